#include "model/panel/HZErgebnis.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "core/Wertung.h"
#include "model/channel/Auslastung.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/Plattenmasse.h"
#include "model/panel/Verdollung.h"
#include "model/panel/WindAnker.h"
#include "model/panel/ZahnhalteAnker.h"

namespace {

using karvelo::Ampel;

TPKHTeilArt ArtVon(const TBauteil& t) {
  if (dynamic_cast<const TZahnhalteAnker*>(&t) != nullptr) return TPKHTeilArt::Zahnhalteanker;
  if (dynamic_cast<const TWindAnker*>(&t) != nullptr) return TPKHTeilArt::Windanker;
  if (dynamic_cast<const TVerdollung*>(&t) != nullptr) return TPKHTeilArt::Verdollung;
  return TPKHTeilArt::DruckZugAnker;
}

TPKHStuetze StuetzeVon(const TBauteil& t, karvelo::Plattenbreite B, karvelo::Plattenhoehe H,
                       karvelo::Plattendicke D) {
  TPKHStuetze s;
  s.Art = ArtVon(t);
  s.G_k = t.GetDrucklast();
  s.WD_k = t.GetWindDruck();
  s.WS_k = t.GetWindSog();
  s.MaxLast = t.GetMaxLast();
  s.MinLast = t.GetMinLast();
  s.DesignDruckMax = t.GetDesignDruckMax();
  s.DesignSogMax = t.GetDesignSogMax();
  s.DesignDruckMin = t.GetDesignDruckMin();
  s.DesignSogMin = t.GetDesignSogMin();
  s.gamma_G_sup = t.Getgamma_G_sup();
  s.gamma_G_stb = t.Getgamma_G_stb();
  s.gamma_Q_WD = t.Getgamma_Q_WD();
  s.gamma_Q_WS = t.Getgamma_Q_WS();
  s.ZulaessigeLast = t.GetZulaessigeLast();
  s.ZulaessigeDruckLast = t.GetZulaessigeDruckLast();
  s.ZulaessigeDruckLastET = t.GetZulaessigeDruckLastET();
  s.MinBetondicke = t.GetMinBetondicke();
  s.Drucklast = t.CheckDrucklast();
  s.Zuglast = t.CheckZuglast();
  s.MinDicke = t.CheckMinDicke(D.Wert);
  s.Randabstand = t.CheckRandabstand(B, H);
  if (s.Art == TPKHTeilArt::Zahnhalteanker) {
    // A load acting the other way is no utilisation of a check; a load that
    // is no number fails every check.
    const auto richtung = [](float last) { return std::isnan(last) ? last : std::max(last, 0.0f); };
    const float werte[3] = {::Auslastung(richtung(s.MaxLast), t.GetZulaessigeDruckLast()),
                            ::Auslastung(richtung(-s.MinLast), s.ZulaessigeLast),
                            ::Auslastung(richtung(s.MaxLast), t.GetZulaessigeDruckLastET())};
    s.Auslastung = werte[karvelo::MassgebendeAuslastung(werte)];
  }
  // A compression screw's permissible compression is its buckling
  // resistance (Knickwiderstand).
  s.Druck = std::fabs(s.MaxLast / s.ZulaessigeDruckLast);
  s.Zug = std::fabs(s.MinLast / s.ZulaessigeDruckLast);
  s.DruckET = s.MaxLast / s.ZulaessigeDruckLastET;
  s.ZugET = -s.MinLast / s.ZulaessigeLast;
  if (const auto* a = dynamic_cast<const TDruckZugAnker*>(&t)) {
    s.DS = a->CheckDS();
    s.DZAZuglast = a->CheckDZAZugLast();
    s.PBreite = a->GetPBreite();
    s.PlattenDesignLast = a->GetPlattenDesignLast();
    s.PlattenAuslastung = s.MinLast / s.PlattenDesignLast;
    s.DZAName = a->DZAName;
    s.DZABezeichnung = a->GetDZAName(true);
  }
  if (const auto* v = dynamic_cast<const TVerdollung*>(&t)) {
    s.Laenge = v->GetLaenge();
    s.HuelseOben = v->GetHuelseOben();
  }
  s.DetailName = t.DetailName;
  s.AnkerName = t.GetAnkerName();
  s.Einbauteil = t.Einbauteil;
  s.Duebel = t.Duebel;
  s.EinbauteilName = t.EinbauteilName;
  return s;
}

TPKHHaenger HaengerVon(const THaengezuganker& h, karvelo::Plattenbreite B, karvelo::Plattenhoehe H,
                       karvelo::Plattendicke D) {
  TPKHHaenger r;
  r.Last = h.GetLast();
  r.Drucklast = h.GetDrucklast();
  r.Schraeglast = h.GetSchraeglast();
  r.Hoehe = h.GetHoehe();
  r.Winkel = h.GetWinkel();
  r.GesWinkel = h.GetGesWinkel();
  r.ZulaessigeLast = h.GetZulaessigeLast();
  // A load that is no number (a value not given) is no utilisation either:
  // it fails as a value that cannot be computed, shown as its load is.
  r.Auslastung = std::isnan(r.Last) ? r.Last : h.Nachweis_Montageteil();
  r.HoeheManuell = h.HoeheManuell;
  r.MinDicke = h.CheckMinDicke(D.Wert);
  r.MinBetondeckung = h.CheckMinBetondeckung(D.Wert);
  r.Randabstand = h.CheckRandabstand(B, H, "WS");
  r.DetailName = h.DetailName;
  r.AnkerName = h.GetAnkerName();
  r.Einbauteil = h.Einbauteil;
  r.Duebel = h.Duebel;
  r.EinbauteilName = h.EinbauteilName;
  return r;
}

// A value read as one direction of a load: a finite negative one is a load
// acting the other way, no utilisation (0).
float Richtung(float u) { return std::isfinite(u) && u < 0 ? 0.0f : u; }

// Which of two parts' values governs: 1 (the second) or 0 (the first). The
// first that cannot be shown to pass, else the larger, the second on a tie
// (core/Ampel.h, the second listed first).
int32_t Massgebend(float erster, float zweiter) {
  const float werte[2] = {zweiter, erster};
  return karvelo::MassgebendeAuslastung(werte) == 0 ? 1 : 0;
}

TPKHPaarAuslastung PaarAuslastungVon(const TPKHStuetze& s1, const TPKHStuetze& s2) {
  TPKHPaarAuslastung u;
  const auto paar = [](float a, float b, float& wert, int32_t& teil, bool richtung) {
    teil = richtung ? Massgebend(Richtung(a), Richtung(b)) : Massgebend(a, b);
    // Both acting the other way: the one nearer to acting this way.
    if (richtung && Richtung(a) == 0 && Richtung(b) == 0 && a > b) teil = 0;
    wert = teil == 0 ? a : b;
  };
  paar(s1.Druck, s2.Druck, u.Druck, u.DruckTeil, false);
  paar(s1.Zug, s2.Zug, u.Zug, u.ZugTeil, false);
  paar(s1.DruckET, s2.DruckET, u.DruckET, u.DruckETTeil, true);
  paar(s1.ZugET, s2.ZugET, u.ZugET, u.ZugETTeil, true);
  // The plate row: of the parts with a plate or a tension (or a load that is
  // no number), the one whose plate check governs.
  const auto platte = [](const TPKHStuetze& s) {
    return s.Art == TPKHTeilArt::DruckZugAnker &&
           (s.PBreite > 0 || s.MinLast < 0 || std::isnan(s.MinLast));
  };
  const bool p1 = platte(s1), p2 = platte(s2);
  if (p1 && p2) {
    paar(s1.PlattenAuslastung, s2.PlattenAuslastung, u.Platte, u.PlatteTeil, true);
  } else if (p1 || p2) {
    u.PlatteTeil = p1 ? 0 : 1;
    u.Platte = (p1 ? s1 : s2).PlattenAuslastung;
  }
  return u;
}

// Adds a reason to a place's list, once.
void Grund(std::vector<TPKHGrund>& g, TPKHGrund x) {
  if (std::find(g.begin(), g.end(), x) == g.end()) g.push_back(x);
}

// Red where the list of reasons is not empty, else `sonst`.
Ampel RotWegen(const std::vector<TPKHGrund>& g, Ampel sonst) {
  return g.empty() ? sonst : Ampel::Rot;
}

// The conditions of the layout every line of a pair fails with: the panel
// too thin for its parts, edge distances not kept, any other bound of the
// layout the pair breaks (Lage false), as they fail its rows in the report.
void PaarLage(std::vector<TPKHGrund>& g, const TPKHStuetze& s1, const TPKHStuetze& s2, bool Lage) {
  if (!s1.MinDicke || !s2.MinDicke) Grund(g, TPKHGrund::Dicke);
  if (!s1.Randabstand || !s2.Randabstand) Grund(g, TPKHGrund::Randabstand);
  if (!Lage) Grund(g, TPKHGrund::Lage);
}

// The compression screw line of a pair, whatever the class of its parts:
// the loads each part takes, then the layout. Each red light writes its
// reasons into the pair's list (g).
Ampel DruckschraubenAmpel(const TPKHStuetze& s1, const TPKHStuetze& s2, bool Lage,
                          std::vector<TPKHGrund>& g) {
  std::vector<TPKHGrund> r;
  if (!s1.Drucklast || !s2.Drucklast) Grund(r, TPKHGrund::Auslastung);
  for (const TPKHStuetze* s : {&s1, &s2}) {
    if (!s->Zuglast && s->MinLast < 0) Grund(r, TPKHGrund::Auslastung);
  }
  PaarLage(r, s1, s2, Lage);
  for (const TPKHGrund x : r) Grund(g, x);
  return RotWegen(r, Ampel::Gruen);
}

// The compression-tension line of a pair of such anchors, each part with
// its own plate and its own tension: a part under tension must carry it
// with its plate and fit its screw; a part without tension must fit its
// screw. Red where either part fails; green where a part carries tension;
// without tension on either part a plate is a reminder (yellow), no plate
// hides the light.
Ampel DruckZugAmpel(const TPKHStuetze& s1, const TPKHStuetze& s2, std::vector<TPKHGrund>& g) {
  bool rot = false, zug = false, platte = false;
  for (const TPKHStuetze* s : {&s1, &s2}) {
    platte = platte || s->PBreite > 0;
    if (!s->DS) {
      Grund(g, TPKHGrund::Passung);
      rot = true;
    }
    // A load that is no number cannot be shown to hold.
    if (std::isnan(s->MinLast)) {
      Grund(g, TPKHGrund::Lastverteilung);
      rot = true;
    } else if (s->MinLast < 0) {
      zug = true;
      if (!s->DZAZuglast) {
        Grund(g, TPKHGrund::Auslastung);
        rot = true;
      }
    }
  }
  if (rot) return Ampel::Rot;
  if (zug) return Ampel::Gruen;
  return platte ? Ampel::Gelb : Ampel::Keine;
}

// The tooth anchors of a pair: their utilisation decides (core/Wertung.h),
// then the layout as for the compression screw line. A passing pair is
// always a reminder of constructive conditions (yellow): the anchor's fit
// in the joint is the engineer's to check.
Ampel ZahnhalteAmpel(const TPKHStuetze& s1, const TPKHStuetze& s2, bool Lage,
                     std::vector<TPKHGrund>& g) {
  const float werte[2] = {s1.Auslastung, s2.Auslastung};
  const Ampel a =
      karvelo::AmpelVon(karvelo::WertungVon(werte[karvelo::MassgebendeAuslastung(werte)]));
  std::vector<TPKHGrund> r;
  if (a == Ampel::Rot) Grund(r, TPKHGrund::Auslastung);
  PaarLage(r, s1, s2, Lage);
  for (const TPKHGrund x : r) Grund(g, x);
  return RotWegen(r, Ampel::Gelb);
}

// The dowels: their loads, then the panel thick enough for them and the
// bounds of the layout, which fail them as they fail their row in the
// report.
Ampel VerdollungsAmpel(const TPKHStuetze& s1, const TPKHStuetze& s2, float D, bool Lage,
                       std::vector<TPKHGrund>& g) {
  std::vector<TPKHGrund> r;
  for (const TPKHStuetze* s : {&s1, &s2}) {
    if (!(s->ZulaessigeLast >= s->MaxLast) || !(-s->ZulaessigeLast <= s->MinLast)) {
      Grund(r, TPKHGrund::Auslastung);
    }
    if (s->MinBetondicke > D) Grund(r, TPKHGrund::Dicke);
  }
  PaarLage(r, s1, s2, Lage);
  for (const TPKHGrund x : r) Grund(g, x);
  return RotWegen(r, Ampel::Gruen);
}

// Values are compared for exact equality, as the support-load page does.
TPKHKombination KombiMaxVon(const TPKHStuetze& s) {
  const float x = s.MaxLast;
  TPKHKombination k;
  if (s.DesignDruckMax == x || s.DesignSogMax == x) {
    k.Gefunden = true;
    k.Faktor1 = s.gamma_G_sup;
    k.WindDruck = s.DesignDruckMax == x;
  } else if (s.DesignDruckMin == x || s.DesignSogMin == x) {
    k.Gefunden = true;
    k.Faktor1 = s.gamma_G_stb;
    k.WindDruck = s.DesignDruckMin == x;
  } else {
    k.WindDruck = true;
    return k;
  }
  k.Faktor2 = k.WindDruck ? s.gamma_Q_WD : s.gamma_Q_WS;
  return k;
}

TPKHKombination KombiMinVon(const TPKHStuetze& s) {
  const float x = s.MinLast;
  TPKHKombination k;
  if (s.DesignSogMin == x || s.DesignDruckMin == x) {
    k.Gefunden = true;
    k.Faktor1 = s.gamma_G_stb;
    k.WindDruck = s.DesignDruckMin == x;
  } else if (s.DesignSogMax == x || s.DesignDruckMax == x) {
    k.Gefunden = true;
    k.Faktor1 = s.gamma_G_sup;
    k.WindDruck = s.DesignDruckMax == x;
  } else {
    k.WindDruck = false;
    return k;
  }
  k.Faktor2 = k.WindDruck ? s.gamma_Q_WD : s.gamma_Q_WS;
  return k;
}

// Hands each bound of the panel's list to the places it fails (see
// TPKHVerdikt) and sets the places' layout flags from it.
void MaengelZuordnen(TPKHErgebnis& r) {
  constexpr int32_t kPlattendicke = 9536;
  constexpr int32_t kWandabstand = 9926;
  // A hanger at a level the wall distance does not allow gives the supports
  // no loads (symmetric loads): the wall distance fails them too, by name.
  const bool stufeFehlt =
      r.LastenSymmetrisch && (r.Haenger[0].GesWinkel == 0 || r.Haenger[1].GesWinkel == 0);
  const std::array<bool, kPKHOrte> zuDuenn = {!r.Haenger[0].MinDicke || !r.Haenger[1].MinDicke,
                                              !r.Stuetze[0].MinDicke || !r.Stuetze[1].MinDicke,
                                              !r.Stuetze[2].MinDicke || !r.Stuetze[3].MinDicke};
  const bool einzeln = zuDuenn[0] || zuDuenn[1] || zuDuenn[2];
  for (const TBaumangel& m : r.Baumaengel) {
    using Ort = TBaumangel::Ort;
    std::array<bool, kPKHOrte> an{m.Lage == Ort::Haenger, m.Lage == Ort::Oben,
                                  m.Lage == Ort::Unten};
    if (m.Lage == Ort::Platte && m.Text == kPlattendicke) {
      for (std::size_t o = 0; o < kPKHOrte; ++o) an[o] = zuDuenn[o] || !einzeln;
    } else if (m.Lage == Ort::Platte || (m.Text == kWandabstand && stufeFehlt)) {
      an[kPKHObenOrt] = an[kPKHUntenOrt] = true;
    }
    for (std::size_t o = 0; o < kPKHOrte; ++o) {
      if (an[o]) r.Verdikt[o].Maengel.push_back(m);
    }
  }
  // The thickness fails its places through their parts' own checks (their
  // reason Dicke), the other bounds through the layout.
  const auto lageOk = [&r, &zuDuenn](std::size_t o) {
    for (const TBaumangel& m : r.Verdikt[o].Maengel) {
      if (m.Text != kPlattendicke || !zuDuenn[o]) return false;
    }
    return true;
  };
  r.HaengerLageOk = lageOk(kPKHHaengerOrt);
  r.StuetzenLageOk = {lageOk(kPKHObenOrt), lageOk(kPKHUntenOrt)};
}

}  // namespace

TPKHErgebnis PKH_Ergebnis(const TFertigteilHZ& p) {
  TPKHErgebnis r;
  const float B = p.GetBreite(), H = p.GetHoehe(), D = p.GetDicke();
  r.Breite = B;
  r.Hoehe = H;
  r.Dicke = D;
  r.BreiteOk = p.CheckBreite();
  r.DickeOk = p.CheckDicke();
  r.AbstandOk = p.CheckAbstand();
  r.AnkerAbstandOk = p.CheckAnkerAbstand();
  r.AnkerUntenOk = p.CheckAnkerUnten();
  TFertigteilHZ::Lagebefund lage = p.LagePruefen();
  r.Position = lage.Position;
  r.Baumaengel = std::move(lage.Maengel);
  // Where each bound fails: the hangers, the upper or the lower pair; of the
  // panel's own bounds the thickness fails the places whose parts need more
  // (every place where none says so), any other (a line load in the air
  // gap) the supports, whose loads it gives. Sorted once the parts are read.
  r.HaengerLageOk = true;
  r.StuetzenLageOk = {true, true};
  r.q_p = p.Get_q_p();
  r.q_p = p.Get_q_p();
  r.c_pe1_Druck = p.Get_c_pe1_Druck();
  r.c_pe1_Sog = p.Get_c_pe1_Sog();
  r.Flaeche = p.GetFlaeche() / 1000000;
  r.WindDruck = p.GetWindDruck();
  r.WindSog = p.GetWindSog();
  r.WindHinweis = p.EingabeHinweis();
  r.w_dk = r.WindDruck / r.Flaeche;
  r.w_sk = r.WindSog / r.Flaeche;
  r.Gewicht = p.GetGewicht();
  r.LastenSymmetrisch = p.GetLastenSymmetrisch();
  {
    const std::vector<TZusatzLasten>& faelle = p.GetZusatzFaelle();
    const int32_t m = p.GetZusatzMassgebend();
    if (faelle.size() > 1 && m >= 0 && static_cast<std::size_t>(m) < faelle.size()) {
      r.ZusatzAuflager = faelle[static_cast<std::size_t>(m)].Auflager;
      for (std::size_t paar = 0; paar < 2; ++paar) {
        const int32_t k = p.GetPaarFall().at(paar);
        if (k == m || k < 0 || static_cast<std::size_t>(k) >= faelle.size()) continue;
        r.PaarZusatz.at(paar) = {true, faelle[static_cast<std::size_t>(k)]};
      }
    }
  }

  const THaengezuganker& pkh1 = p.PKH1();
  const karvelo::Plattenbreite b{B};
  const karvelo::Plattenhoehe h{H};
  const karvelo::Plattendicke d{D};
  r.Haenger = {HaengerVon(pkh1, b, h, d), HaengerVon(p.PKH2(), b, h, d)};
  for (int32_t i = 0; i < 4; ++i) {
    r.Stuetze[static_cast<std::size_t>(i)] =
        StuetzeVon(p.Bauteil(TFertigteilHZ::kDZo1 + i), b, h, d);
  }
  r.HaengerLast = karvelo::GroessererWert(r.Haenger[0].Last, r.Haenger[1].Last);
  r.HaengerDrucklast = karvelo::GroessererWert(r.Haenger[0].Drucklast, r.Haenger[1].Drucklast);
  {
    const auto winkel = [](const THaengezuganker& x) {
      return x.HoeheManuell ? RundenKommaFuenf(x.GetWinkel()) : x.GetGesWinkel();
    };
    r.HaengerWinkel = {winkel(pkh1), winkel(p.PKH2())};
  }
  {
    // On a tie the side whose own data sort last: the hanger's
    // (designation, type, height, place in height, detail, built-in part),
    // then everything its file block and those of the companion parts of
    // its side hold but the place across. None of it depends on the side,
    // so the sheet names, and its drawings draw (the hanger with the parts
    // of its side), the same side in a panel and in its mirror image; sides
    // alike in all of it leave the first, and they print alike.
    const float werte[2] = {r.Haenger[0].Auslastung, r.Haenger[1].Auslastung};
    r.HaengerMassgebend = static_cast<int32_t>(karvelo::MassgebendeAuslastung(werte));
    const auto ohneX = [](const TBauteil& t) {
      std::vector<std::string> z = t.SpeicherText();
      if (z.size() > 1) z.erase(z.begin() + 1);  // PosX, behind the key
      return z;
    };
    const auto daten = [&ohneX](const THaengezuganker& x, const TBauteil& oben,
                                const TBauteil& unten) {
      return std::make_tuple(x.GetAnkerName(), x.GetAnkerTyp(true), x.GetHoehe(), x.GetPosY(),
                             x.DetailName, x.EinbauteilName, ohneX(x), ohneX(oben), ohneX(unten));
    };
    const auto rang = [](float u) {
      return karvelo::AuslastungGueltig(u) ? u : std::numeric_limits<float>::infinity();
    };
    if (rang(werte[0]) == rang(werte[1]) &&
        daten(p.PKH2(), p.DZo2(), p.DZu2()) > daten(pkh1, p.DZo1(), p.DZu1())) {
      r.HaengerMassgebend = 1;
    }
    r.HaengerPaarAuslastung = werte[r.HaengerMassgebend];
  }

  MaengelZuordnen(r);

  // Hanger: an angle of 0 is a level that does not exist at this air gap
  // (each hanger at its own level). Otherwise the hanger that carries more
  // of its capacity decides (in the unsymmetric mode the second hanger may
  // carry the larger share, and a hanger may hang at a level of its own).
  std::vector<TPKHGrund>& gh = r.Verdikt[kPKHHaengerOrt].Gruende;
  if (r.Haenger[0].GesWinkel == 0 || r.Haenger[1].GesWinkel == 0) {
    r.Haengerampel = Ampel::Rot;
    Grund(gh, TPKHGrund::Niveau);
  } else {
    const float werte[2] = {r.Haenger[0].Auslastung, r.Haenger[1].Auslastung};
    const karvelo::Wertung w = karvelo::WertungVon(werte[karvelo::MassgebendeAuslastung(werte)]);
    // A panel without weight loads no hanger: nothing fails.
    r.Haengerampel = w == karvelo::Wertung::NichtErforderlich ? Ampel::Gruen : karvelo::AmpelVon(w);
    if (r.Haengerampel == Ampel::Rot) Grund(gh, TPKHGrund::Auslastung);
  }

  // Built-in parts, each hanger's by its own kind: a channel is verified
  // apart (white at best); a standard insert is green, or yellow for its
  // cover; the light shows the stronger reminder of the two. Each hanger's
  // thickness and edge distances and the hangers' bounds of the layout
  // (their spacing, their sides, their distance from the edges) fail
  // either.
  const TPKHHaenger& h1 = r.Haenger[0];
  const TPKHHaenger& h2 = r.Haenger[1];
  std::vector<TPKHGrund> einbau;
  if (!h1.MinDicke || !h2.MinDicke) Grund(einbau, TPKHGrund::Dicke);
  if (!h1.Randabstand || !h2.Randabstand) Grund(einbau, TPKHGrund::Randabstand);
  if (!r.BreiteOk) Grund(einbau, TPKHGrund::Plattenbreite);
  if (!r.AnkerAbstandOk || !r.AnkerUntenOk || !r.HaengerLageOk) Grund(einbau, TPKHGrund::Lage);
  for (const TPKHGrund x : einbau) Grund(gh, x);
  if (!einbau.empty()) {
    r.Einbauteilampel = Ampel::Rot;
  } else {
    const auto eigen = [](const TPKHHaenger& h) {
      if (karvelo::Contains(h.Einbauteil, "VKA")) return Ampel::Weiss;
      return h.MinBetondeckung ? Ampel::Gruen : Ampel::Gelb;
    };
    const auto rang = [](Ampel a) { return a == Ampel::Gelb ? 2 : a == Ampel::Weiss ? 1 : 0; };
    const Ampel a1 = eigen(h1), a2 = eigen(h2);
    r.Einbauteilampel = rang(a2) > rang(a1) ? a2 : a1;
  }

  for (std::size_t paar = 0; paar < 2; ++paar) {
    const TPKHStuetze& s1 = r.Stuetze[2 * paar];
    const TPKHStuetze& s2 = r.Stuetze[2 * paar + 1];
    const bool lage = r.StuetzenLageOk[paar];
    std::vector<TPKHGrund>& g = r.Verdikt[static_cast<std::size_t>(kPKHObenOrt) + paar].Gruende;
    r.Druckschraube[paar] = DruckschraubenAmpel(s1, s2, lage, g);
    r.DruckZugAnker[paar] =
        s1.Art == TPKHTeilArt::DruckZugAnker ? DruckZugAmpel(s1, s2, g) : Ampel::Keine;
    r.Zahnhalteanker[paar] =
        s1.Art == TPKHTeilArt::Zahnhalteanker ? ZahnhalteAmpel(s1, s2, lage, g) : Ampel::Keine;
    r.Windanker[paar] = s1.Art == TPKHTeilArt::Windanker ? r.Druckschraube[paar] : Ampel::Keine;
    // The combinations of the part whose design load governs (the larger
    // maximum, the smaller minimum), whichever side it stands on.
    r.KombiMax[paar] = KombiMaxVon(Massgebend(s1.MaxLast, s2.MaxLast) == 1 ? s2 : s1);
    r.KombiMin[paar] = KombiMinVon(Massgebend(-s1.MinLast, -s2.MinLast) == 1 ? s2 : s1);
    r.PaarAuslastung[paar] = PaarAuslastungVon(s1, s2);
  }
  const TPKHStuetze& u1 = r.Stuetze[2];
  const TPKHStuetze& u2 = r.Stuetze[3];
  if (u1.Art == TPKHTeilArt::Verdollung) {
    r.Verdollung =
        VerdollungsAmpel(u1, u2, D, r.StuetzenLageOk[1], r.Verdikt[kPKHUntenOrt].Gruende);
    r.HuelsenGleich = u1.HuelseOben == u2.HuelseOben;
  }
  // A support load that is no number (a wind value not given, a load not
  // typed with unsymmetric loads) cannot be shown to hold: its pair fails
  // for it, whatever its lights made of it.
  for (std::size_t paar = 0; paar < 2; ++paar) {
    for (const TPKHStuetze* s : {&r.Stuetze[2 * paar], &r.Stuetze[2 * paar + 1]}) {
      if (std::isnan(s->G_k) || std::isnan(s->WD_k) || std::isnan(s->WS_k)) {
        Grund(r.Verdikt[static_cast<std::size_t>(kPKHObenOrt) + paar].Gruende,
              TPKHGrund::Lastverteilung);
      }
    }
  }
  for (TPKHVerdikt& v : r.Verdikt) v.Faellt = !v.Gruende.empty();
  return r;
}

bool TPKHVerdikt::Wegen(TPKHGrund g) const {
  return std::find(Gruende.begin(), Gruende.end(), g) != Gruende.end();
}

bool TPKHErgebnis::Faellt() const {
  return std::any_of(Verdikt.begin(), Verdikt.end(), [](const TPKHVerdikt& v) { return v.Faellt; });
}
