// The restraint-anchor pages filled from a panel, the rows of their numeric
// edits and what their lists, check boxes and buttons write.

#include "pages/PKE_Oberflaeche.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/FeldWorte.h"
#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "core/Textsprache.h"
#include "model/panel/FertigteilEJ.h"
#include "pages/Feldnamen.h"
#include "pages/PKH_Ansicht.h"
#include "pages/PKH_Eingaben.h"

namespace karvelo {
namespace {

std::string Cm(float mm) { return Runden(mm / 10, 1); }

constexpr float kStandardDeckung = PKE_StandardDeckung;
// A length typed in is carried over a type or step change only above this, mm.
constexpr float kMitnahmeMinimum = 10;
// Building heights written for the four height classes, mm.
constexpr float kHoehen[4] = {8000, 15000, 20000, 30000};

TEinspannAnker* Anker(TFertigteilEJ& P, std::size_t i) {
  return i < P.PKE.size() ? P.PKE[i].get() : nullptr;
}
const TEinspannAnker* Anker(const TFertigteilEJ& P, std::size_t i) {
  return i < P.PKE.size() ? P.PKE[i].get() : nullptr;
}

template <class F>
void JederAnker(TFertigteilEJ& P, F&& f) {
  for (auto& a : P.PKE) f(*a);
}

// A value of the anchors the user sets (type, level, length, ...): where
// the reader gave the anchors their defaults (the file held none), they are
// the user's from now on and are saved as the panel's own.
template <class F>
void AnkerwerteSetzen(TFertigteilEJ& P, F&& f) {
  JederAnker(P, std::forward<F>(f));
  P.AnkerwerteBestaetigen();
}

TEingabe<TFertigteilEJ> Zeile(std::string name, int32_t stellen, float faktor,
                              std::function<void(TFertigteilEJ&, float)> setzen,
                              std::function<float(const TFertigteilEJ&)> lesen) {
  TEingabe<TFertigteilEJ> e;
  e.Name = std::move(name);
  e.Stellen = stellen;
  e.Faktor = faktor;
  e.Setzen = std::move(setzen);
  e.Lesen = std::move(lesen);
  return e;
}

TPruefung Positiv(float wert) { return wert > 0 ? TPruefung::Ja(wert) : TPruefung::Nein(); }

// A size of the panel itself: above 0 and another value than the stored one.
// The tree entry is rewritten, then the anchor display runs.
TEingabe<TFertigteilEJ> Groesse(std::string name, std::function<void(TFertigteilEJ&, float)> setzen,
                                std::function<float(const TFertigteilEJ&)> lesen) {
  TEingabe<TFertigteilEJ> e = Zeile(std::move(name), 1, 10, std::move(setzen), lesen);
  e.Annahme = [lesen](const TFertigteilEJ& p, float mm) {
    return mm > 0 && mm != lesen(p) ? TPruefung::Ja(mm) : TPruefung::Nein();
  };
  e.Nachher = TNachher::BaumAnker;
  return e;
}

float ErsteLaenge(const TFertigteilEJ& p) {
  const TEinspannAnker* a = Anker(p, 0);
  return a != nullptr ? a->GetLaenge() : 0.0f;
}

float ErsteDeckung(const TFertigteilEJ& p) {
  const TEinspannAnker* a = Anker(p, 0);
  return a != nullptr ? a->GetBewehrungBetondeckung() : 0.0f;
}

// A limit used in place of a value, as the commit of an edit names it
// (pages/Eingabe.h): the field, the value and the limit, 9801 for a value
// cut to a maximum, 9802 for one raised to a minimum.
std::string GrenzMeldung(const std::string& Feld, const std::string& Wert, const std::string& Gilt,
                         bool Angehoben) {
  std::string t = GetStringFromResource(Angehoben ? 9802 : 9801, Textsprache());
  const std::string werte[3] = {Feldname(Feld), Wert, Gilt};
  for (std::size_t i = 0; i < 3; ++i) t = ReplaceAll(t, "%" + std::to_string(i + 1), werte[i]);
  return t;
}

}  // namespace

std::string PKE_DeckungsMeldung(const TFertigteilEJ& p, float mm) {
  const TEinspannAnker* a = Anker(p, 0);
  if (a == nullptr) return {};
  std::unique_ptr<TBauteil> kopie = a->Clone();
  auto& k = static_cast<TEinspannAnker&>(*kopie);
  k.SetBewehrungBetondeckung(mm);
  const float laenge = a->GetLaenge();
  k.SetLaenge(laenge);
  const std::string vorher = EingabeText(laenge, 1, 0), nachher = EingabeText(k.GetLaenge(), 1, 0);
  if (vorher == nachher) return {};
  std::string t;
  const float deckung = k.GetBewehrungBetondeckung();
  if (EingabeText(deckung, 10, 1) != EingabeText(mm, 10, 1)) {
    t = GrenzMeldung("TE_PKE_BetondeckungInnen", EingabeText(mm, 10, 1),
                     EingabeText(deckung, 10, 1), deckung > mm) +
        "\n";
  }
  return t + GrenzMeldung("TE_PKE_ProfilLaenge", vorher, nachher, k.GetLaenge() > laenge);
}

namespace {

// The anchor a position row shows and edits: "Anker links" the first of the
// list, "Anker rechts" the last (the list runs in decreasing X, so these are
// the outermost anchors however many stand between); nothing where the
// panel has no such anchor.
std::optional<std::size_t> ZeilenAnker(const TFertigteilEJ& P, bool rechts) {
  if (!rechts) return P.PKE.empty() ? std::nullopt : std::optional<std::size_t>(0);
  return P.PKE.size() < 2 ? std::nullopt : std::optional<std::size_t>(P.PKE.size() - 1);
}

const TEinspannAnker* ZeilenAnkerVon(const TFertigteilEJ& P, bool rechts) {
  const auto i = ZeilenAnker(P, rechts);
  return i ? P.PKE[*i].get() : nullptr;
}

// The horizontal position of the outermost anchor on one side as a distance
// from its edge, with the fallback beside the centre of gravity. Entering a
// position confirms anchors the reader added. A position past the
// neighbour is named (PKE_UeberholMeldung).
TEingabe<TFertigteilEJ> AnkerPosition(std::string name, bool rechts) {
  const Rand rand = rechts ? Rand::Rechts : Rand::Links;
  auto breite = [](const TFertigteilEJ& p) { return p.GetBreite(); };
  auto position = [rechts](const TFertigteilEJ& p) {
    const TEinspannAnker* a = ZeilenAnkerVon(p, rechts);
    return a != nullptr ? a->GetPosX() : 0.0f;
  };
  auto setzen = [rechts](TFertigteilEJ& p, float x) {
    const auto i = ZeilenAnker(p, rechts);
    if (!i) return;
    // Every anchor at the row's place moves with it (two at one place stand
    // one above the other): which of them the list names last decides
    // nothing.
    const float platz = p.PKE[*i]->GetPosX();
    const auto stellen = [&](float neu) {
      for (auto& a : p.PKE) {
        if (a->GetPosX() == platz) a->SetPosX(neu);
      }
    };
    stellen(x);
    // The anchors keep the centre of gravity between them: an anchor placed
    // beyond it goes 100 mm beside it on its own side.
    if (!p.CheckAnkerSchwerpunkt(100)) {
      const float xs = p.GetSchwerpunkt().X;
      const float neu = rechts ? xs - 100 : xs + 100;
      for (auto& a : p.PKE) {
        if (a->GetPosX() == x) a->SetPosX(neu);
      }
    }
    p.AnkerErgaenzungQuittieren();
  };
  TEingabe<TFertigteilEJ> e =
      RandabstandEingabe<TFertigteilEJ>(std::move(name), rand, breite, position, setzen);
  e.Nebenwirkung =
      [rechts](const TFertigteilEJ&) -> std::function<std::string(const TFertigteilEJ&)> {
    return [rechts](const TFertigteilEJ& p) { return PKE_UeberholMeldung(p, rechts); };
  };
  return e;
}

// A row that writes the anchors' data into every anchor: its message names
// the anchors whose values the page did not show (PKE_AngleichMeldung).
void Angleichend(TEingabe<TFertigteilEJ>& e) {
  e.Nebenwirkung = [](const TFertigteilEJ& vorher) {
    return
        [w = PKE_Ankerwerte(vorher)](const TFertigteilEJ& p) { return PKE_AngleichMeldung(w, p); };
  };
}

// A size of the panel that moves anchors the page does not show: its
// message names them (PKE_BewegungsMeldung).
void Bewegend(TEingabe<TFertigteilEJ>& e) {
  e.Nebenwirkung =
      [](const TFertigteilEJ& vorher) -> std::function<std::string(const TFertigteilEJ&)> {
    // Two anchors move as the page shows them: nothing to name.
    if (vorher.PKE.size() < 3) return {};
    return
        [w = PKE_Ankerwerte(vorher)](const TFertigteilEJ& p) { return PKE_BewegungsMeldung(w, p); };
  };
}

}  // namespace

// --- Filling the page -----------------------------------------------------------------

int32_t PKE_GelaendeListenBreite(int32_t Zone) {
  if (Zone == 4) return 300;
  if (Zone == 2 || Zone == 3) return 180;
  return 0;
}

void PKE_WindFelderAktiv(TSeitenAnsicht& a, const TFertigteilEJ& P) {
  const bool zone5 = P.GetWindLastZone() == 5;
  a.Aktiv["TE_PKE_W_q_p"] = zone5 || P.q_p_VonHand();
  a.Aktiv["TE_PKE_W_c_pe1_Druck"] = zone5;
  a.Aktiv["TE_PKE_W_c_pe1_Sog"] = zone5;
}

TSeitenAnsicht PKE_WindAnsicht(const TFertigteilEJ& P) {
  TSeitenAnsicht a;
  const int32_t zone = P.GetWindLastZone();
  std::vector<std::string> gelaende;
  for (int32_t id : PKH_Gelaendearten(zone)) gelaende.push_back(Zeichenkette(id));
  a.Listen["CB_PKE_W_Gelaendeart"] = std::move(gelaende);
  a.Auswahl["CB_PKE_W_Gelaendeart"] = P.GetGelaendeart();
  a.Auswahl["CB_PKE_W_Windlastzone"] = zone - 1;
  a.Auswahl["CB_PKE_W_Gebaeudehoehe"] = PKH_Hoehenklasse(P.GetGebaeudehoehe());
  const float hd = P.GetWandverhaeltnis();
  a.Auswahl["CB_PKE_W_hd"] = hd == 1.0f ? 1 : hd == 0.25f ? 2 : 0;
  a.AuswahlText["CB_PKE_W_Wandflaeche_Druck"] = P.GetWandseiteDruck();
  a.AuswahlText["CB_PKE_W_Wandflaeche_Sog"] = P.GetWandseiteSog();
  PKE_WindFelderAktiv(a, P);
  return a;
}

TSeitenAnsicht PKE_PlatteNeuAnsicht(const TFertigteilEJ& P) {
  TSeitenAnsicht a = PKE_WindAnsicht(P);
  // Geometry in cm, the wall concrete on its button.
  a.Text("TE_FEGeo_Breite", Cm(P.GetBreite()));
  a.Text("TE_FEGeo_Hoehe", Cm(P.GetHoehe()));
  a.Text("TE_FEGeo_Dicke", Cm(P.GetDicke()));
  a.Text("TE_FEGeo_Abstand", Cm(P.GetAbstand()));
  a.Text("TE_FEGeo_Beton", Cm(P.GetDecke()));
  a.Text("Btn_PKE_Beton", P.GetWandBeton());

  // Cover: the standard one is ticked and not typed.
  const float deckung = ErsteDeckung(P);
  const bool standard = deckung == kStandardDeckung;
  a.Text("TE_PKE_BetondeckungInnen", Cm(deckung));
  a.Aktiv["TE_PKE_BetondeckungInnen"] = !standard;
  a.Haken["Ch_PKE_BetondeckungInnen"] = standard;

  a.Haken["Ch_PKE_Wind_Innen_Oben"] = P.GetWindInnenOben();
  a.Haken["Ch_PKE_Wind_Innen_Unten"] = P.GetWindInnenUnten();

  a.Text("TE_PKE_Betonwichte", Runden(P.GetBetonwichte(), 1));
  a.Text("TE_PKE_KlinkerDicke", Cm(P.GetRiemchenDicke()));
  a.Text("TE_PKE_Klinker", Runden(P.GetRiemchenWichte(), 1));

  // Handrail load and railing.
  const bool holm = P.GetHolmLast() != 0 || P.GetGelaenderHoehe() != 0;
  a.Haken["Ch_PKE_HolmLastAnsetzen"] = holm;
  a.Aktiv["CB_PKE_q_k"] = holm;
  a.Aktiv["TE_PKE_Lastangriffshoehe"] = holm;
  a.AuswahlText["CB_PKE_q_k"] = Runden(P.GetHolmLast(), 1);
  a.Text("TE_PKE_Lastangriffshoehe", Cm(P.GetHolmHoehe()));
  a.Aktiv["Ch_Ueberlagerung_Windlast"] = holm;
  a.Haken["Ch_Ueberlagerung_Windlast"] = P.GetHolmWindUeberlagerung();
  a.Text("TE_PKE_Gelaenderhoehe", Cm(P.GetGelaenderHoehe()));
  a.Text("TE_Gelaendergewicht", Runden(P.GetGelaenderGewicht(), 1));
  a.Aktiv["TE_PKE_Gelaenderhoehe"] = false;
  a.Aktiv["TE_Gelaendergewicht"] = false;
  a.Haken["Ch_PKE_Gelaender_geschlossen"] = P.GetGelaenderGeschlossen();

  // Vertical line load.
  a.Text("TE_PKE_Lage", Cm(P.GetLage()));
  a.Text("TE_PKE_Eigenlast", Runden(P.GetEigenlast(), 2));

  const TEinspannAnker* erster = Anker(P, 0);
  a.Haken["Ch_PKE_Edelstahlbewehrung"] = erster != nullptr && erster->GetBewehrung_Edelstahl();
  return a;
}

std::vector<std::string> PKE_Laengenliste(const TEinspannAnker& A,
                                          const std::string& Sonderlaenge) {
  std::vector<std::string> l;
  for (float s : A.GetStandardLaengen()) l.push_back(Runden(s, 0));
  l.push_back(Sonderlaenge);
  return l;
}

int32_t PKE_LaengenIndex(const TEinspannAnker& A) {
  const std::string laenge = Runden(A.GetLaenge(), 0);
  const auto standard = A.GetStandardLaengen();
  for (std::size_t i = 0; i < standard.size(); ++i) {
    if (Runden(standard[i], 0) == laenge) return static_cast<int32_t>(i);
  }
  return PKE_SonderlaengeIndex;
}

TSeitenAnsicht PKE_AnkerNeuAnsicht(const TFertigteilEJ& P, const std::string& Sonderlaenge) {
  TSeitenAnsicht a;
  const float B = P.GetBreite();
  const float H = P.GetHoehe();
  const TEinspannAnker* erster = Anker(P, 0);
  // "Anker rechts": the last anchor of the list, the outermost on the right.
  const TEinspannAnker* zweiter = ZeilenAnkerVon(P, true);
  // Distances from the left, right and bottom edge; an anchor that is not
  // there shows nothing and takes nothing.
  a.Text("TE_PKE_AnkerPos1", erster ? Cm(RandAbstand(Rand::Links, B, erster->GetPosX())) : "");
  a.Text("TE_PKE_AnkerPos3", zweiter ? Cm(RandAbstand(Rand::Rechts, B, zweiter->GetPosX())) : "");
  // The height row writes every anchor; where a file gave them heights of
  // their own it shows the lowest (the one the handrail load's height is
  // measured from), whatever the order of the list.
  a.Text("TE_A_PKE_d", erster ? Cm(RandAbstand(Rand::Unten, H, P.HolmBezugY())) : "");
  a.Aktiv["TE_PKE_AnkerPos1"] = erster != nullptr;
  a.Aktiv["TE_PKE_AnkerPos3"] = zweiter != nullptr;
  a.Aktiv["TE_A_PKE_d"] = erster != nullptr;
  if (erster == nullptr) {
    a.Auswahl["CB_PKE_Ankertyp"] = -1;
    a.Auswahl["CB_PKE_Profiltyp"] = -1;
    a.Auswahl["CB_PKE_Material"] = -1;
    a.Listen["CB_PKE_ProfilLaenge"] = {};
    a.Text("TE_PKE_ProfilLaenge", "");
    a.Aktiv["TE_PKE_ProfilLaenge"] = false;
    return a;
  }
  a.AuswahlText["CB_PKE_Ankertyp"] = erster->GetAnkerTyp(true);
  a.Auswahl["CB_PKE_Profiltyp"] = erster->GetLaststufe() - 1;
  a.AuswahlText["CB_PKE_Material"] = erster->Material;
  a.Listen["CB_PKE_ProfilLaenge"] = PKE_Laengenliste(*erster, Sonderlaenge);
  const int32_t index = PKE_LaengenIndex(*erster);
  a.Auswahl["CB_PKE_ProfilLaenge"] = index;
  a.Text("TE_PKE_ProfilLaenge", Runden(erster->GetLaenge(), 0));
  a.Aktiv["TE_PKE_ProfilLaenge"] = index == PKE_SonderlaengeIndex;
  return a;
}

// --- What a step changes at the anchors --------------------------------------------------

namespace {

// The value of a float to the last bit.
std::string Genau(float v) {
  char b[32];
  const auto r = std::to_chars(std::begin(b), std::end(b), v);
  return std::string(b, r.ptr);
}

// The fields of an anchor that are its own whatever the page does: its
// horizontal place.
bool EigenerWert(const std::string& Feld) { return Feld == "PosX"; }
bool Platz(const std::string& Feld) { return Feld == "PosX" || Feld == "PosY"; }

// "„Einspannanker 2: Material“: 1.4062 statt 1.4362" for every anchor
// whose value of a field `nehmen` takes changed.
template <class F>
std::string Aenderungen(const TPKEAnkerwerte& vorher, const TPKEAnkerwerte& nachher, F&& nehmen) {
  std::string t;
  for (std::size_t i = 0; i < vorher.size() && i < nachher.size(); ++i) {
    for (std::size_t f = 0; f < vorher[i].size() && f < nachher[i].size(); ++f) {
      const TPKEAnkerwert& a = vorher[i][f];
      const TPKEAnkerwert& b = nachher[i][f];
      if (a.Genau == b.Genau || !nehmen(f)) continue;
      const std::string feld = FeldWorte("PKE" + std::to_string(i) + "." + a.Feld);
      t += "\n" + ReplaceAll(ReplaceAll(ReplaceAll(Zeichenkette(9724), "%1", feld), "%2", b.Text),
                             "%3", a.Text);
    }
  }
  return t;
}

}  // namespace

TPKEAnkerwerte PKE_Ankerwerte(const TFertigteilEJ& P) {
  TPKEAnkerwerte w;
  const float B = P.GetBreite(), H = P.GetHoehe();
  for (const auto& a : P.PKE) {
    const float laenge = a->GetLaenge(), luft = a->GetLuftschicht();
    const float deckung = a->GetBewehrungBetondeckung();
    const bool edelstahl = a->GetBewehrung_Edelstahl();
    const float x = a->GetPosX(), y = a->GetPosY();
    w.push_back({
        {"Ankertyp", a->GetAnkerTyp(true), a->GetAnkerTyp(true)},
        {"Laststufe", IntText(a->GetLaststufe()), IntText(a->GetLaststufe())},
        {"Material", a->Material, a->Material},
        {"Laenge", Runden(laenge, 0) + " mm", Genau(laenge)},
        {"Luftschicht", Cm(luft) + " cm", Genau(luft)},
        {"BewehrungBetondeckung", Cm(deckung) + " cm", Genau(deckung)},
        {"Bewehrung_Edelstahl", Zeichenkette(edelstahl ? 9606 : 9607), edelstahl ? "1" : "0"},
        {"PosX", ReplaceAll(Zeichenkette(9608), "%1", Cm(RandAbstand(Rand::Links, B, x))),
         Genau(x)},
        {"PosY", ReplaceAll(Zeichenkette(9611), "%1", Cm(RandAbstand(Rand::Unten, H, y))),
         Genau(y)},
    });
  }
  return w;
}

std::string PKE_AngleichMeldung(const TPKEAnkerwerte& Vorher, const TFertigteilEJ& P) {
  if (Vorher.empty()) return {};
  const TPKEAnkerwerte nachher = PKE_Ankerwerte(P);
  if (nachher.empty()) return {};
  // The page shows the first anchor's values. A change is named where the
  // anchors differed before (the page did not show the others' values), and
  // where an anchor now holds another value than the page shows: the same
  // step can give anchors of their own air gaps or minimum lengths
  // different lengths, and the verdict may take either.
  const auto verschieden = [](const TPKEAnkerwerte& w, std::size_t f) {
    return std::any_of(w.begin(), w.end(), [&](const std::vector<TPKEAnkerwert>& a) {
      return f < a.size() && a[f].Genau != w[0][f].Genau;
    });
  };
  bool jetztVerschieden = false;
  std::string t;
  for (std::size_t i = 0; i < Vorher.size() && i < nachher.size(); ++i) {
    for (std::size_t f = 0; f < Vorher[i].size() && f < nachher[i].size(); ++f) {
      const TPKEAnkerwert& a = Vorher[i][f];
      const TPKEAnkerwert& b = nachher[i][f];
      if (a.Genau == b.Genau || EigenerWert(a.Feld)) continue;
      const bool anders = f < nachher[0].size() && b.Genau != nachher[0][f].Genau;
      if (!anders && !verschieden(Vorher, f)) continue;
      jetztVerschieden = jetztVerschieden || verschieden(nachher, f);
      const std::string feld = FeldWorte("PKE" + std::to_string(i) + "." + a.Feld);
      t += "\n" + ReplaceAll(ReplaceAll(ReplaceAll(Zeichenkette(9724), "%1", feld), "%2", b.Text),
                             "%3", a.Text);
    }
  }
  if (t.empty()) return t;
  return Zeichenkette(jetztVerschieden ? 9625 : 9605) + t;
}

std::string PKE_BewegungsMeldung(const TPKEAnkerwerte& Vorher, const TFertigteilEJ& P) {
  if (P.PKE.size() < 3 || Vorher.empty()) return {};
  const std::string t = Aenderungen(Vorher, PKE_Ankerwerte(P),
                                    [&Vorher](std::size_t f) { return Platz(Vorher[0][f].Feld); });
  return t.empty() ? t : Zeichenkette(9723) + t;
}

std::string PKE_UeberholMeldung(const TFertigteilEJ& P, bool Rechts) {
  const auto i = ZeilenAnker(P, Rechts);
  if (!i || P.PKE.size() < 2) return {};
  // The neighbour towards the middle of the list, past the anchors at the
  // row's own place.
  const float x = P.PKE[*i]->GetPosX();
  std::size_t n = *i;
  while (P.PKE[n]->GetPosX() == x) {
    if (Rechts ? n == 0 : n + 1 == P.PKE.size()) return {};
    n = Rechts ? n - 1 : n + 1;
  }
  const float xn = P.PKE[n]->GetPosX();
  if (!(Rechts ? x > xn : x < xn)) return {};
  const float B = P.GetBreite();
  const Rand rand = Rechts ? Rand::Rechts : Rand::Links;
  const std::string ort = Zeichenkette(Rechts ? 9619 : 9608);
  std::string t = Zeichenkette(9617);
  const std::string werte[4] = {
      IntText(static_cast<int64_t>(*i + 1)), ReplaceAll(ort, "%1", Cm(RandAbstand(rand, B, x))),
      IntText(static_cast<int64_t>(n + 1)), ReplaceAll(ort, "%1", Cm(RandAbstand(rand, B, xn)))};
  for (std::size_t k = 0; k < 4; ++k) t = ReplaceAll(t, "%" + std::to_string(k + 1), werte[k]);
  return t;
}

// --- Numeric edits --------------------------------------------------------------------------

std::vector<TEingabe<TFertigteilEJ>> PKE_Eingaben(std::function<bool()> Sonderlaenge) {
  std::vector<TEingabe<TFertigteilEJ>> z;

  // Geometry.
  // The railing stands on the panel's top edge: a new height keeps the
  // railing height, so the handrail's load point (at the top edge while no
  // railing height is given) moves with the top edge.
  {
    TEingabe<TFertigteilEJ> e = Groesse(
        "TE_FEGeo_Hoehe",
        [](TFertigteilEJ& p, float mm) {
          const float gelaender = p.GetGelaenderHoehe();
          p.SetHoehe(mm);
          p.SetGelaenderHoehe(gelaender);
        },
        [](const TFertigteilEJ& p) { return p.GetHoehe(); });
    e.AuchZeigen.push_back({"TE_PKE_Lastangriffshoehe",
                            [](const TFertigteilEJ& p) { return p.GetHolmHoehe(); }, 10, 1});
    Bewegend(e);
    z.push_back(std::move(e));
  }
  {
    TEingabe<TFertigteilEJ> e = Groesse(
        "TE_FEGeo_Breite", [](TFertigteilEJ& p, float mm) { p.SetBreite(mm); },
        [](const TFertigteilEJ& p) { return p.GetBreite(); });
    Bewegend(e);
    z.push_back(std::move(e));
  }
  z.push_back(Groesse(
      "TE_FEGeo_Dicke", [](TFertigteilEJ& p, float mm) { p.SetDicke(mm); },
      [](const TFertigteilEJ& p) { return p.GetDicke(); }));
  z.push_back(Groesse(
      "TE_FEGeo_Beton", [](TFertigteilEJ& p, float mm) { p.SetDecke(mm); },
      [](const TFertigteilEJ& p) { return p.GetDecke(); }));
  {
    // The wall distance: at most 30 cm outside in-house mode. The model
    // gives the anchors the standard length of the new air gap; a length
    // typed in (the special item shown) is kept.
    TEingabe<TFertigteilEJ> e = Groesse(
        "TE_FEGeo_Abstand",
        [Sonderlaenge](TFertigteilEJ& p, float mm) {
          const float laenge = ErsteLaenge(p);
          p.SetAbstand(mm);
          if (Sonderlaenge && Sonderlaenge())
            JederAnker(p, [laenge](TEinspannAnker& a) { a.SetLaenge(laenge); });
        },
        [](const TFertigteilEJ& p) { return p.GetAbstand(); });
    e.Annahme = [](const TFertigteilEJ& p, float mm) {
      const bool ok = mm > 0 && (mm <= 300 || Hausmodus()) && mm != p.GetAbstand();
      return ok ? TPruefung::Ja(mm) : TPruefung::Nein();
    };
    Angleichend(e);
    z.push_back(std::move(e));
  }

  // Anchor positions: the two horizontal ones, the height of both anchors
  // (the load point of the handrail load follows), the cover.
  z.push_back(AnkerPosition("TE_PKE_AnkerPos1", false));
  z.push_back(AnkerPosition("TE_PKE_AnkerPos3", true));
  {
    TEingabe<TFertigteilEJ> e = RandabstandEingabe<TFertigteilEJ>(
        "TE_A_PKE_d", Rand::Unten, [](const TFertigteilEJ& p) { return p.GetHoehe(); },
        // The lowest anchor's height, whatever its place in the list: the
        // one the handrail load's height is measured from.
        [](const TFertigteilEJ& p) { return p.HolmBezugY(); },
        [](TFertigteilEJ& p, float y) {
          if (p.PKE.empty()) return;
          p.SetAnkerPosY(y);
          p.AnkerErgaenzungQuittieren();
        });
    e.AuchZeigen.push_back({"TE_PKE_Lastangriffshoehe",
                            [](const TFertigteilEJ& p) { return p.GetHolmHoehe(); }, 10, 1});
    e.AuchZeigen.push_back({"TE_PKE_Gelaenderhoehe",
                            [](const TFertigteilEJ& p) { return p.GetGelaenderHoehe(); }, 10, 1});
    Angleichend(e);
    z.push_back(std::move(e));
  }
  {
    // The cover moves the embedment depth and so the profile's minimum
    // length: a length the new minimum passes is raised to it, and the
    // message says so as the length edit would.
    TEingabe<TFertigteilEJ> e = Zeile(
        "TE_PKE_BetondeckungInnen", 1, 10,
        [](TFertigteilEJ& p, float mm) {
          AnkerwerteSetzen(p, [mm](TEinspannAnker& a) {
            a.SetBewehrungBetondeckung(mm);
            a.SetLaenge(a.GetLaenge());
          });
        },
        ErsteDeckung);
    e.Annahme = [](const TFertigteilEJ& p, float mm) {
      TPruefung r = Positiv(mm);
      if (r.Angenommen) r.Meldung = PKE_DeckungsMeldung(p, mm);
      return r;
    };
    e.AuchZeigen.push_back({"TE_PKE_ProfilLaenge", ErsteLaenge, 1, 0});
    // The length list and the designation follow a raised length.
    e.Nachher = TNachher::BaumAnker;
    Angleichend(e);
    z.push_back(std::move(e));
  }

  // The profile length typed in (mm; the model keeps it within the
  // anchor's limits). The designation changes: tree entry and detail names.
  {
    TEingabe<TFertigteilEJ> e = Zeile(
        "TE_PKE_ProfilLaenge", 0, 1,
        [](TFertigteilEJ& p, float mm) {
          AnkerwerteSetzen(p, [mm](TEinspannAnker& a) { a.SetLaenge(mm); });
        },
        ErsteLaenge);
    e.Annahme = [](const TFertigteilEJ&, float mm) { return Positiv(mm); };
    e.Nachher = TNachher::BaumTreiber;
    Angleichend(e);
    z.push_back(std::move(e));
  }

  // Wind values of the current panel, typed where the table has none.
  {
    TEingabe<TFertigteilEJ> e = Zeile(
        "TE_PKE_W_q_p", 2, 1, [](TFertigteilEJ& p, float q) { p.Set_q_p(q); },
        [](const TFertigteilEJ& p) { return p.Get_q_p(); });
    e.AllesMarkieren = false;
    // A typed 0 is the value not given, said in words (both pages alike).
    e.Annahme = [](const TFertigteilEJ& p, float q) {
      return HandwindAnnahme(p, Handwind::q_p, "TE_PKE_W_q_p", q);
    };
    z.push_back(std::move(e));
  }
  {
    TEingabe<TFertigteilEJ> e = Zeile(
        "TE_PKE_W_c_pe1_Druck", 2, 1, [](TFertigteilEJ& p, float c) { p.Set_c_pe1_Druck(c); },
        [](const TFertigteilEJ& p) { return p.Get_c_pe1_Druck(); });
    e.AllesMarkieren = false;
    e.Annahme = [](const TFertigteilEJ& p, float c) {
      return HandwindAnnahme(p, Handwind::c_pe1_Druck, "TE_PKE_W_c_pe1_Druck", c);
    };
    z.push_back(std::move(e));
  }
  {
    // Suction pulls: a positive coefficient is taken negated.
    TEingabe<TFertigteilEJ> e = Zeile(
        "TE_PKE_W_c_pe1_Sog", 2, 1, [](TFertigteilEJ& p, float c) { p.Set_c_pe1_Sog(c); },
        [](const TFertigteilEJ& p) { return p.Get_c_pe1_Sog(); });
    e.Filter = Tastenfilter::MitVorzeichen;
    e.AllesMarkieren = false;
    e.VorzeichenUmkehr = true;
    e.Annahme = [](const TFertigteilEJ& p, float c) {
      return HandwindAnnahme(p, Handwind::c_pe1_Sog, "TE_PKE_W_c_pe1_Sog", c > 0 ? -c : c);
    };
    z.push_back(std::move(e));
  }

  // Load point of the handrail load, above the anchors: an empty edit
  // counts 0, and the point lies at least at the panel's top edge.
  {
    TEingabe<TFertigteilEJ> e = Zeile(
        "TE_PKE_Lastangriffshoehe", 1, 10, [](TFertigteilEJ& p, float mm) { p.SetHolmHoehe(mm); },
        [](const TFertigteilEJ& p) { return p.GetHolmHoehe(); });
    e.Ersatz = 0;
    e.Annahme = [](const TFertigteilEJ& p, float mm) {
      const float oben = p.GetHoehe() / 2 - p.HolmBezugY();
      return TPruefung::Ja(std::max(mm, oben));
    };
    e.AuchZeigen.push_back({"TE_PKE_Gelaenderhoehe",
                            [](const TFertigteilEJ& p) { return p.GetGelaenderHoehe(); }, 10, 1});
    z.push_back(std::move(e));
  }

  // Vertical line load and unit weights.
  z.push_back(Zeile(
      "TE_PKE_Lage", 1, 10, [](TFertigteilEJ& p, float mm) { p.SetLage(mm); },
      [](const TFertigteilEJ& p) { return p.GetLage(); }));
  z.push_back(Zeile(
      "TE_PKE_Eigenlast", 2, 1, [](TFertigteilEJ& p, float q) { p.SetEigenlast(q); },
      [](const TFertigteilEJ& p) { return p.GetEigenlast(); }));
  {
    TEingabe<TFertigteilEJ> e = Zeile(
        "TE_PKE_Betonwichte", 1, 1, [](TFertigteilEJ& p, float g) { p.SetBetonwichte(g); },
        [](const TFertigteilEJ& p) { return p.GetBetonwichte(); });
    e.Annahme = [](const TFertigteilEJ&, float g) { return Positiv(g); };
    z.push_back(std::move(e));
  }
  z.push_back(Zeile(
      "TE_PKE_Klinker", 1, 1, [](TFertigteilEJ& p, float g) { p.SetRiemchenWichte(g); },
      [](const TFertigteilEJ& p) { return p.GetRiemchenWichte(); }));
  z.push_back(Zeile(
      "TE_PKE_KlinkerDicke", 1, 10, [](TFertigteilEJ& p, float mm) { p.SetRiemchenDicke(mm); },
      [](const TFertigteilEJ& p) { return p.GetRiemchenDicke(); }));
  return z;
}

// --- Lists, check boxes, buttons -----------------------------------------------------------

float PKE_MitgenommeneLaenge(std::optional<std::string_view> Sonderlaenge) {
  if (!Sonderlaenge) return 0;
  const std::optional<double> l = EingabeZahl(*Sonderlaenge, Zahlart::Dezimal, Dezimaltrenner());
  return l ? static_cast<float>(*l) : 0.0f;
}

void PKE_AnkertypSetzen(TFertigteilEJ& P, const std::string& Typ, float Laenge) {
  AnkerwerteSetzen(P, [&](TEinspannAnker& a) {
    a.SetAnkertyp(Typ);
    if (Laenge > kMitnahmeMinimum) a.SetLaenge(Laenge);
  });
  P.AnkertypBestaetigen();
}

void PKE_LaststufeSetzen(TFertigteilEJ& P, int32_t Stufe, float Laenge) {
  AnkerwerteSetzen(P, [&](TEinspannAnker& a) {
    a.SetLaststufe(Stufe);
    if (Laenge > kMitnahmeMinimum) a.SetLaenge(Laenge);
  });
  P.LaststufeBestaetigen();
}

void PKE_MaterialSetzen(TFertigteilEJ& P, const std::string& Material) {
  AnkerwerteSetzen(P, [&](TEinspannAnker& a) { a.SetMaterial(Material); });
}

std::string PKE_LaengeWaehlen(TFertigteilEJ& P, int32_t Index) {
  const TEinspannAnker* erster = Anker(P, 0);
  if (erster == nullptr) return {};
  float laenge = erster->GetLaenge();
  const auto standard = erster->GetStandardLaengen();
  if (Index >= 0 && Index < static_cast<int32_t>(standard.size())) {
    laenge = standard[static_cast<std::size_t>(Index)];
  }
  AnkerwerteSetzen(P, [laenge](TEinspannAnker& a) { a.SetLaenge(laenge); });
  return Runden(ErsteLaenge(P), 0);
}

void PKE_EdelstahlSetzen(TFertigteilEJ& P, bool Edelstahl) {
  AnkerwerteSetzen(P, [Edelstahl](TEinspannAnker& a) { a.SetBewehrung_Edelstahl(Edelstahl); });
}

TSeitenAnsicht PKE_StandardDeckungSetzen(TFertigteilEJ& P, bool Standard) {
  if (Standard) {
    AnkerwerteSetzen(P, [](TEinspannAnker& a) {
      a.SetBewehrungBetondeckung(kStandardDeckung);
      a.SetLaenge(a.GetLaenge());
    });
  }
  TSeitenAnsicht a;
  a.Aktiv["TE_PKE_BetondeckungInnen"] = !Standard;
  a.Text("TE_PKE_BetondeckungInnen", Cm(ErsteDeckung(P)));
  return a;
}

void PKE_WindzoneSetzen(Objektliste<TFertigteilEJ>& FE, int32_t Index) {
  if (Index < 0) return;
  for (auto& p : FE.Objekte) {
    p->SetWindLastZone(Index + 1);
    p->SetGelaendeart(0);
  }
}

void PKE_GebaeudehoeheSetzen(Objektliste<TFertigteilEJ>& FE, int32_t Index) {
  if (Index < 0 || Index > 3) return;
  for (auto& p : FE.Objekte) p->SetGebaeudehoehe(kHoehen[Index]);
}

std::string PKE_GelaendeartSetzen(Objektliste<TFertigteilEJ>& FE, int32_t Index) {
  if (Index < 0) return {};
  std::vector<const TFertigteil*> platten;
  for (const auto& p : FE.Objekte) platten.push_back(p.get());
  return GelaendeSetzen(platten, Index,
                        [&FE](std::size_t i, int32_t g) { FE.Objekte[i]->SetGelaendeart(g); });
}

void PKE_WandverhaeltnisSetzen(TFertigteilEJ& P, int32_t Index) {
  P.SetWandverhaeltnis(Index == 1 ? 1.0f : Index == 2 ? 0.25f : 5.0f);
}

TSeitenAnsicht PKE_HolmlastAnsetzen(TFertigteilEJ& P, bool An, std::string_view qk) {
  TSeitenAnsicht a;
  a.Aktiv["CB_PKE_q_k"] = An;
  a.Aktiv["TE_PKE_Lastangriffshoehe"] = An;
  a.Aktiv["Ch_Ueberlagerung_Windlast"] = An;
  if (An) {
    if (P.GetHolmLast() == 0 && P.GetGelaenderHoehe() == 0) {
      // The load point nobody gave yet: the top edge as it is now.
      P.SetGelaenderHoehe(0);
      const std::optional<double> q = EingabeZahl(qk, Zahlart::Dezimal, Dezimaltrenner());
      P.SetHolmLast(q ? static_cast<float>(*q) : 0.5f);
      P.SetHolmWindUeberlagerung(true);
      a.Haken["Ch_Ueberlagerung_Windlast"] = true;
      a.AuswahlText["CB_PKE_q_k"] = Runden(P.GetHolmLast(), 1);
      a.Text("TE_PKE_Lastangriffshoehe", Cm(P.GetHolmHoehe()));
      a.Text("TE_PKE_Gelaenderhoehe", Cm(P.GetGelaenderHoehe()));
    }
  } else {
    P.SetHolmLast(0);
    P.SetGelaenderHoehe(0);
    a.Text("TE_PKE_Lastangriffshoehe", Cm(P.GetHolmHoehe()));
    a.Text("TE_PKE_Gelaenderhoehe", Cm(P.GetGelaenderHoehe()));
  }
  return a;
}

void PKE_HolmlastSetzen(TFertigteilEJ& P, std::string_view qk) {
  if (const std::optional<double> q = EingabeZahl(qk, Zahlart::Dezimal, Dezimaltrenner())) {
    P.SetHolmLast(static_cast<float>(*q));
  }
}

void PKE_WandbetonSetzen(Objektliste<TFertigteilEJ>& FE, const std::string& Klasse) {
  for (auto& p : FE.Objekte) p->SetWandBeton(Klasse);
}

}  // namespace karvelo
