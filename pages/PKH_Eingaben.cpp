// The panel-hanger page's inputs without widgets: the edit rows and the model
// side of the combos, check boxes and choosers (see PKH_Eingaben.h).

#include "pages/PKH_Eingaben.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "core/Textsprache.h"
#include "document/Dokument.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/FertigteilHZTeile.h"
#include "model/panel/Verdollung.h"
#include "model/panel/WindAnker.h"
#include "model/panel/WindGrundlage.h"
#include "pages/Feldnamen.h"
#include "pages/PKH_Ansicht.h"
#include "pages/PKH_Teilwechsel.h"

namespace karvelo {
namespace {

using Zeile = TEingabe<TFertigteilHZ>;
using Platte = TFertigteilHZ;

// The largest values the panel's reader takes back (WerteBereichPruefen of
// the panel and its parts), model units.
constexpr float kLastGrenze = 1e5f;       // kN: support and additional loads, positions in mm
constexpr float kEigenlastGrenze = 1e4f;  // kN/m
constexpr float kWichteGrenze = 100;      // kN/m³
constexpr float kRiemchenGrenze = 1000;   // mm
constexpr float kq_pGrenze = 100;         // kN/m²
constexpr float kc_peGrenze = 10;
constexpr float kHaengerHoeheGrenze = 1e4f;  // mm
constexpr float kMaxAbstand = 450;           // mm: the wall distance the page takes

bool Innerhalb(float w, float lo, float hi) { return w >= lo && w <= hi; }

// A row accepts only what it accepted before and what the file keeps: `ok`
// judges the value that would be written.
void Begrenzen(Zeile& e, std::function<bool(const Platte&, float)> ok) {
  auto vorher = std::move(e.Annahme);
  e.Annahme = [vorher = std::move(vorher), ok = std::move(ok)](const Platte& p, float w) {
    TPruefung r = vorher ? vorher(p, w) : TPruefung::Ja(w);
    if (r.Angenommen && !ok(p, r.Wert)) return TPruefung::Nein();
    return r;
  };
}

// As Begrenzen, with the range named in the refusal's message.
void Bereich(Zeile& e, float lo, float hi) {
  auto vorher = std::move(e.Annahme);
  e.Annahme = [vorher = std::move(vorher), lo, hi](const Platte& p, float w) {
    TPruefung r = vorher ? vorher(p, w) : TPruefung::Ja(w);
    if (r.Angenommen && !Innerhalb(r.Wert, lo, hi)) return TPruefung::Ausserhalb(lo, hi);
    return r;
  };
}

Zeile Wert(std::string name, Tastenfilter filter, int32_t stellen, float faktor,
           std::function<void(Platte&, float)> setzen, std::function<float(const Platte&)> lesen) {
  Zeile e;
  e.Name = std::move(name);
  e.Filter = filter;
  e.Stellen = stellen;
  e.Faktor = faktor;
  e.Setzen = std::move(setzen);
  e.Lesen = std::move(lesen);
  return e;
}

// --- Geometry ------------------------------------------------------------------------

// Height, width, thickness: above 0 and not the stored value; the tree
// entry, then the anchor display (the parts moved with the panel).
Zeile Masz(std::string name, void (Platte::*setzen)(float), float (Platte::*lesen)() const) {
  Zeile e = Wert(
      std::move(name), Tastenfilter::Vorzeichenlos, 1, 10,
      [setzen](Platte& p, float mm) { (p.*setzen)(mm); },
      [lesen](const Platte& p) { return (p.*lesen)(); });
  e.Annahme = [lesen](const Platte& p, float mm) {
    return mm > 0 && mm != (p.*lesen)() ? TPruefung::Ja(mm) : TPruefung::Nein();
  };
  e.Nachher = TNachher::BaumAnker;
  return e;
}

// The height: the parts keep their distances from the top and the bottom
// edge, and parts their type puts on an edge go to it. Where a part's field
// shows another value afterwards (an edge part a file held off its edge),
// the message names it and the bounds that step makes worse.
Zeile PlattenHoehe() {
  Zeile e = Masz("TE_FTGeo_Hoehe", &Platte::SetHoehe, &TFertigteil::GetHoehe);
  auto annahme = std::move(e.Annahme);
  e.Annahme = [annahme = std::move(annahme)](const Platte& p, float mm) {
    TPruefung r = annahme(p, mm);
    if (!r.Angenommen || !r.Meldung.empty()) return r;
    const std::unique_ptr<TFertigteilHZ> neu = p.Clone();
    const TPKHStand vorher = PKH_Stand(*neu);
    neu->SetHoehe(r.Wert);
    neu->Neuberechnen();
    if (!PKH_GeaenderteFelder(vorher, PKH_Stand(*neu)).empty())
      r.Meldung = PKH_Veraenderungen(vorher, *neu);
    return r;
  };
  return e;
}

// The width: a part that cannot keep its distance from its side edge on
// the new width is named with the distance it gets.
Zeile Laenge() {
  Zeile e = Masz("TE_FTGeo_Breite", &Platte::SetBreite, &TFertigteil::GetBreite);
  auto annahme = std::move(e.Annahme);
  e.Annahme = [annahme = std::move(annahme)](const Platte& p, float mm) {
    TPruefung r = annahme(p, mm);
    if (!r.Angenommen || !r.Meldung.empty()) return r;
    static constexpr const char* kFelder[6] = {"TE_A_HZA_Links", "TE_A_HZA_Rechts",
                                               "TE_A_DSO_Links", "TE_A_DSO_Rechts",
                                               "TE_A_DSU_Links", "TE_A_DSU_Rechts"};
    for (const auto& [zeile, abstand] : p.BreiteVerschiebt(r.Wert)) {
      const float vorher = zeile % 2 == 0 ? p.GetBreite() / 2 - p.Bauteil(zeile).GetPosX()
                                          : p.GetBreite() / 2 + p.Bauteil(zeile).GetPosX();
      if (r.Meldung.empty()) r.Meldung = Zeichenkette(9660);
      r.Meldung +=
          "\n" +
          ReplaceAll(ReplaceAll(ReplaceAll(Zeichenkette(9661), "%1", Feldname(kFelder[zeile])),
                                "%2", Runden(abstand / 10, 1)),
                     "%3", Runden(vorher / 10, 1));
    }
    return r;
  };
  return e;
}

Zeile Wandabstand() {
  Zeile e = Wert(
      "TE_FTGeo_Abstand", Tastenfilter::Vorzeichenlos, 1, 10,
      [](Platte& p, float mm) { p.SetAbstand(mm); },
      [](const Platte& p) { return p.GetAbstand(); });
  e.Annahme = [](const Platte& p, float mm) {
    std::string meldung;
    if (mm < p.GetMinAbstand()) {
      mm = p.GetMinAbstand();
      meldung = kWandabstandMeldung;
    }
    // The message tells of a value written: a minimum the page cannot take
    // writes nothing and says nothing.
    if (mm > 0 && mm <= kMaxAbstand) return TPruefung::Ja(mm, std::move(meldung));
    return TPruefung::Ausserhalb(p.GetMinAbstand(), kMaxAbstand);
  };
  e.Nachher = TNachher::BaumAnker;
  return e;
}

// --- Anchor positions ----------------------------------------------------------------------

using Teil = TBauteil& (*)(Platte&);
using TeilC = const TBauteil& (*)(const Platte&);

TBauteil& PKH1(Platte& p) { return p.PKH1(); }
TBauteil& PKH2(Platte& p) { return p.PKH2(); }
TBauteil& DZo1(Platte& p) { return p.DZo1(); }
TBauteil& DZo2(Platte& p) { return p.DZo2(); }
TBauteil& DZu1(Platte& p) { return p.DZu1(); }
TBauteil& DZu2(Platte& p) { return p.DZu2(); }
const TBauteil& PKH1c(const Platte& p) { return p.PKH1(); }
const TBauteil& PKH2c(const Platte& p) { return p.PKH2(); }
const TBauteil& DZo1c(const Platte& p) { return p.DZo1(); }
const TBauteil& DZo2c(const Platte& p) { return p.DZo2(); }
const TBauteil& DZu1c(const Platte& p) { return p.DZu1(); }
const TBauteil& DZu2c(const Platte& p) { return p.DZu2(); }

float Breite(const Platte& p) { return p.GetBreite(); }
float Hoehe(const Platte& p) { return p.GetHoehe(); }

// The left distance of a pair's first part (its partner mirrored while the
// right edit is disabled) and the right distance of its second part.
Zeile Links(std::string name, std::string partner, Teil erstes, TeilC erstesC, Teil zweites) {
  return RandabstandEingabe<Platte>(
      std::move(name), Rand::Links, Breite,
      [erstesC](const Platte& p) { return erstesC(p).GetPosX(); },
      [erstes](Platte& p, float x) { erstes(p).SetPosX(x); }, std::move(partner),
      [zweites](Platte& p, float x) { zweites(p).SetPosX(x); });
}

Zeile Rechts(std::string name, Teil zweites, TeilC zweitesC) {
  return RandabstandEingabe<Platte>(
      std::move(name), Rand::Rechts, Breite,
      [zweitesC](const Platte& p) { return zweitesC(p).GetPosX(); },
      [zweites](Platte& p, float x) { zweites(p).SetPosX(x); });
}

// The hangers' height: from the top edge, no lower bound but the file's.
Zeile HaengerHoehe() {
  Zeile e = RandabstandEingabe<Platte>(
      "TE_A_HZA_Hoehe", Rand::Oben, Hoehe, [](const Platte& p) { return p.PKH1().GetPosY(); },
      [](Platte& p, float y) {
        p.PKH1().SetPosY(y);
        p.PKH2().SetPosY(y);
      });
  Begrenzen(e, [](const Platte& p, float d) {
    return std::fabs(RandPosition(Rand::Oben, p.GetHoehe(), d)) <= kLastGrenze;
  });
  return e;
}

// The upper supports stay above the lower ones, the lower below the upper,
// at least the sum of both pairs' minimum distances apart.
float ObenBegrenzt(const Platte& p, float d) {
  const float y = RandPosition(Rand::Oben, p.GetHoehe(), d);
  const float grenze =
      p.DZu1().GetPosY() + karvelo::hz::StuetzenAbstandMin(p.DZo1(), p.DZo2(), p.DZu1(), p.DZu2());
  return y < grenze ? grenze : y;
}

float UntenBegrenzt(const Platte& p, float d) {
  const float y = RandPosition(Rand::Unten, p.GetHoehe(), d);
  const float grenze =
      p.DZo1().GetPosY() - karvelo::hz::StuetzenAbstandMin(p.DZo1(), p.DZo2(), p.DZu1(), p.DZu2());
  return y > grenze ? grenze : y;
}

Zeile StuetzenHoehe(bool oben) {
  Zeile e = RandabstandEingabe<Platte>(
      oben ? "TE_A_DSO_Hoehe" : "TE_A_DSU_Hoehe", oben ? Rand::Oben : Rand::Unten, Hoehe,
      [oben](const Platte& p) { return oben ? p.DZo1().GetPosY() : p.DZu1().GetPosY(); },
      [](Platte&, float) {});
  // The distance is limited before it becomes the position of both parts.
  e.Setzen = [oben](Platte& p, float d) {
    const float y = oben ? ObenBegrenzt(p, d) : UntenBegrenzt(p, d);
    TBauteil& a = oben ? p.DZo1() : p.DZu1();
    TBauteil& b = oben ? p.DZo2() : p.DZu2();
    a.SetPosY(y);
    b.SetPosY(y);
  };
  Begrenzen(e, [oben](const Platte& p, float d) {
    return std::fabs(oben ? ObenBegrenzt(p, d) : UntenBegrenzt(p, d)) <= kLastGrenze;
  });
  return e;
}

// --- Hanger height, joint, support loads ---------------------------------------------------

Zeile HaengerHoeheVonHand() {
  Zeile e = Wert(
      "TE_PKH_Hoehe", Tastenfilter::MitVorzeichen, 1, 10,
      [](Platte& p, float mm) {
        p.PKH1().SetHoehe(mm);
        p.PKH2().SetHoehe(mm);
        // The hangers' angle and loads follow the new height.
        p.PKH1().MaszeSetzen("");
        p.PKH2().MaszeSetzen("");
      },
      [](const Platte& p) { return p.PKH1().GetHoehe(); });
  e.Annahme = [](const Platte& p, float mm) {
    if (!(mm > 0)) return TPruefung::Nein();
    const float luft = p.PKH1().GetLuftschicht();
    return TPruefung::Ja(mm < luft ? luft : mm);
  };
  Bereich(e, 0, kHaengerHoeheGrenze);
  return e;
}

const TVerdollung* Duebel(const TBauteil& t) { return dynamic_cast<const TVerdollung*>(&t); }

Zeile Fuge() {
  Zeile e = Wert(
      "TE_DZu_Fuge", Tastenfilter::Vorzeichenlos, 1, 10,
      [](Platte& p, float mm) {
        for (TBauteil* t : {&p.DZu1(), &p.DZu2()}) {
          if (auto* v = dynamic_cast<TVerdollung*>(t)) v->SetFuge(mm);
        }
      },
      [](const Platte& p) {
        const TVerdollung* v = Duebel(p.DZu1());
        return v != nullptr ? v->GetFuge() : 0.0f;
      });
  e.Annahme = [](const Platte& p, float mm) {
    const bool ok = Duebel(p.DZu1()) != nullptr && mm > 0 && mm <= p.GetMaxFuge();
    return ok ? TPruefung::Ja(mm) : TPruefung::Nein();
  };
  e.Nachher = TNachher::BaumTreiber;
  return e;
}

// The three characteristic loads of one support, typed in with unsymmetric
// loads: TE_DZo1_Last_D_ogk, _owDk, _owSk ...
void Stuetzenlasten(std::vector<Zeile>& z, const std::string& teil, Teil t, TeilC tc) {
  const std::string o = teil.substr(0, 3) == "DZo" ? "o" : "u";
  const std::string kopf = "TE_" + teil + "_Last_D_" + o;
  struct Last {
    const char* endung;
    void (TBauteil::*setzen)(float);
    float (TBauteil::*lesen)() const;
  };
  for (const Last& l : {Last{"gk", &TBauteil::SetDrucklast, &TBauteil::GetDrucklast},
                        Last{"wDk", &TBauteil::SetWindDruck, &TBauteil::GetWindDruck},
                        Last{"wSk", &TBauteil::SetWindsog, &TBauteil::GetWindSog}}) {
    Zeile e = Wert(
        kopf + l.endung, Tastenfilter::MitVorzeichen, 2, 1,
        [t, s = l.setzen](Platte& p, float w) { (t(p).*s)(w); },
        [tc, g = l.lesen](const Platte& p) { return (tc(p).*g)(); });
    Bereich(e, -kLastGrenze, kLastGrenze);
    z.push_back(std::move(e));
  }
}

// --- Wind values and other loads ----------------------------------------------------------

Zeile Windwert(std::string name, Tastenfilter filter, Handwind art,
               void (TFertigteil::*setzen)(float), float (TFertigteil::*lesen)() const, float lo,
               float hi) {
  Zeile e = Wert(
      name, filter, 2, 1, [setzen](Platte& p, float w) { (p.*setzen)(w); },
      [lesen](const Platte& p) { return (p.*lesen)(); });
  e.AllesMarkieren = false;
  e.Bereich = Geltung::AlleObjekte;
  Bereich(e, lo, hi);
  // A typed 0 is the value not given, said in words (both pages alike).
  auto bereich = std::move(e.Annahme);
  e.Annahme = [bereich = std::move(bereich), art, name = std::move(name)](const Platte& p,
                                                                          float w) {
    const TPruefung r = bereich(p, w);
    return r.Angenommen ? HandwindAnnahme(p, art, name, r.Wert) : r;
  };
  return e;
}

Zeile Last(std::string name, Tastenfilter filter, int32_t stellen, float faktor,
           void (TFertigteil::*setzen)(float), float (TFertigteil::*lesen)() const, float lo,
           float hi) {
  Zeile e = Wert(
      std::move(name), filter, stellen, faktor, [setzen](Platte& p, float w) { (p.*setzen)(w); },
      [lesen](const Platte& p) { return (p.*lesen)(); });
  Bereich(e, lo, hi);
  return e;
}

}  // namespace

std::vector<TEingabe<TFertigteilHZ>> PKH_Eingabezeilen() {
  using F = Tastenfilter;
  std::vector<Zeile> z;
  // Geometry.
  z.push_back(PlattenHoehe());
  z.push_back(Laenge());
  z.push_back(Masz("TE_FTGeo_Dicke", &Platte::SetDicke, &TFertigteil::GetDicke));
  z.push_back(Wandabstand());

  // Anchor positions.
  z.push_back(Links("TE_A_HZA_Links", "TE_A_HZA_Rechts", PKH1, PKH1c, PKH2));
  z.push_back(Rechts("TE_A_HZA_Rechts", PKH2, PKH2c));
  z.push_back(HaengerHoehe());
  z.push_back(Links("TE_A_DSO_Links", "TE_A_DSO_Rechts", DZo1, DZo1c, DZo2));
  z.push_back(Rechts("TE_A_DSO_Rechts", DZo2, DZo2c));
  z.push_back(StuetzenHoehe(true));
  z.push_back(Links("TE_A_DSU_Links", "TE_A_DSU_Rechts", DZu1, DZu1c, DZu2));
  z.push_back(Rechts("TE_A_DSU_Rechts", DZu2, DZu2c));
  z.push_back(StuetzenHoehe(false));

  // Hanger height, joint, support loads.
  z.push_back(HaengerHoeheVonHand());
  z.push_back(Fuge());
  Stuetzenlasten(z, "DZo1", DZo1, DZo1c);
  Stuetzenlasten(z, "DZo2", DZo2, DZo2c);
  Stuetzenlasten(z, "DZu1", DZu1, DZu1c);
  Stuetzenlasten(z, "DZu2", DZu2, DZu2c);

  // Wind: every panel.
  z.push_back(Windwert("TE_q_ds", F::Vorzeichenlos, Handwind::q_p, &TFertigteil::Set_q_p,
                       &TFertigteil::Get_q_p, 0, kq_pGrenze));
  z.push_back(Windwert("TE_Last_c_pe1_Druck", F::Vorzeichenlos, Handwind::c_pe1_Druck,
                       &TFertigteil::Set_c_pe1_Druck, &TFertigteil::Get_c_pe1_Druck, -kc_peGrenze,
                       kc_peGrenze));
  Zeile sog =
      Windwert("TE_Last_c_pe1_Sog", F::MitVorzeichen, Handwind::c_pe1_Sog,
               &TFertigteil::Set_c_pe1_Sog, &TFertigteil::Get_c_pe1_Sog, -kc_peGrenze, kc_peGrenze);
  sog.VorzeichenUmkehr = true;
  // Suction is negative: a positive entry is taken as its suction.
  auto grenze = std::move(sog.Annahme);
  sog.Annahme = [grenze = std::move(grenze)](const Platte& p, float c) {
    return grenze(p, c > 0 ? -c : c);
  };
  z.push_back(std::move(sog));

  // Other loads.
  Zeile wichte = Last("TE_PKH_Betonwichte", F::Vorzeichenlos, 1, 1, &TFertigteil::SetBetonwichte,
                      &TFertigteil::GetBetonwichte, 0, kWichteGrenze);
  wichte.AllesMarkieren = false;
  Begrenzen(wichte, [](const Platte&, float w) { return w > 0; });
  z.push_back(std::move(wichte));
  z.push_back(Last("TE_FT_RiemchenWichte", F::Vorzeichenlos, 1, 1, &TFertigteil::SetRiemchenWichte,
                   &TFertigteil::GetRiemchenWichte, 0, kWichteGrenze));
  z.push_back(Last("TE_FT_RiemchenDicke", F::Vorzeichenlos, 1, 10, &TFertigteil::SetRiemchenDicke,
                   &TFertigteil::GetRiemchenDicke, 0, kRiemchenGrenze));
  z.push_back(Last("TE_FH_Eigenlast", F::Vorzeichenlos, 1, 1, &TFertigteil::SetEigenlast,
                   &TFertigteil::GetEigenlast, -kEigenlastGrenze, kEigenlastGrenze));
  Zeile lage = Last("TE_FH_Lage", F::Vorzeichenlos, 1, 10, &TFertigteil::SetLage,
                    &TFertigteil::GetLage, -kLastGrenze, kLastGrenze);
  // The line load stands on the structural wall: measured from its front
  // face, never nearer than the wall distance (0: on the panel's edge).
  auto lageGrenze = std::move(lage.Annahme);
  lage.Annahme = [lageGrenze = std::move(lageGrenze)](const Platte& p, float mm) {
    if (mm != 0 && !(mm >= p.GetAbstand())) return TPruefung::Nein(kLageMeldung);
    return lageGrenze(p, mm);
  };
  z.push_back(std::move(lage));
  z.push_back(Last("TE_FH_ZusatzGewicht", F::MitVorzeichen, 2, 1, &TFertigteil::SetZusatzLast,
                   &TFertigteil::GetZusatzLast, -kLastGrenze, kLastGrenze));
  z.push_back(Last("TE_FH_ZusatzWindDruck", F::MitVorzeichen, 2, 1,
                   &TFertigteil::SetZusatzWindDruck, &TFertigteil::GetZusatzWindDruck, -kLastGrenze,
                   kLastGrenze));
  z.push_back(Last("TE_FH_ZusatzWindSog", F::MitVorzeichen, 2, 1, &TFertigteil::SetZusatzWindSog,
                   &TFertigteil::GetZusatzWindSog, -kLastGrenze, kLastGrenze));
  return z;
}

// --- Wind ----------------------------------------------------------------------------------

bool PKH_WindzoneSetzen(Objektliste<TFertigteilHZ>& FT, int32_t item) {
  if (item < 0 || item > 4) return false;
  for (auto& p : FT.Objekte) {
    p->SetWindLastZone(item + 1);
    p->SetGelaendeart(0);
  }
  return true;
}

bool PKH_GebaeudehoeheSetzen(Objektliste<TFertigteilHZ>& FT, int32_t item) {
  static constexpr float kHoehen[4] = {8000, 15000, 20000, 30000};
  if (item < 0 || item > 3) return false;
  for (auto& p : FT.Objekte) p->SetGebaeudehoehe(kHoehen[item]);
  return true;
}

bool PKH_GelaendeartSetzen(Objektliste<TFertigteilHZ>& FT, int32_t item, std::string* Meldung) {
  const auto n = static_cast<int32_t>(PKH_Gelaendearten(FT.Aktuell().GetWindLastZone()).size());
  if (item < 0 || item >= n) return false;
  std::vector<const TFertigteil*> platten;
  for (const auto& p : FT.Objekte) platten.push_back(p.get());
  const std::string m = GelaendeSetzen(
      platten, item, [&FT](std::size_t i, int32_t g) { FT.Objekte[i]->SetGelaendeart(g); });
  if (Meldung != nullptr) *Meldung = m;
  return true;
}

std::string GelaendeSetzen(const std::vector<const TFertigteil*>& platten, int32_t item,
                           const std::function<void(std::size_t, int32_t)>& setzen) {
  std::vector<std::string> behalten;
  for (std::size_t i = 0; i < platten.size(); ++i) {
    const TFertigteil& p = *platten[i];
    if (item < static_cast<int32_t>(PKH_Gelaendearten(p.GetWindLastZone()).size())) {
      setzen(i, item);
    } else if (p.GetGelaendeart() != item) {
      behalten.push_back(PlattenBezeichnung(p, i));
    }
  }
  if (behalten.empty()) return {};
  return PlatzhalterFuellen(Zeichenkette(9734), {Join(behalten, ", ")});
}

bool PKH_WandverhaeltnisSetzen(Objektliste<TFertigteilHZ>& FT, int32_t item) {
  static constexpr float kVerhaeltnis[3] = {5.0f, 1.0f, 0.25f};
  if (item < 0 || item > 2) return false;
  for (auto& p : FT.Objekte) p->SetWandverhaeltnis(kVerhaeltnis[item]);
  return true;
}

void PKH_WandseiteDruckSetzen(Objektliste<TFertigteilHZ>& FT, const std::string& text) {
  for (auto& p : FT.Objekte) p->SetWandseiteDruck(text);
}

void PKH_WandseiteSogSetzen(Objektliste<TFertigteilHZ>& FT, const std::string& text) {
  for (auto& p : FT.Objekte) p->SetWandseiteSog(text);
}

TSeitenAnsicht PKH_GelaendeListe(const TFertigteilHZ& P) {
  TSeitenAnsicht a;
  std::vector<std::string> texte;
  for (int32_t id : PKH_Gelaendearten(P.GetWindLastZone())) texte.push_back(Zeichenkette(id));
  a.Listen["CB_W_Gelaendeart"] = std::move(texte);
  a.Auswahl["CB_W_Gelaendeart"] = P.GetGelaendeart();
  return a;
}

void PKH_WindFreigabe(const TFertigteilHZ& P, TSeitenAnsicht& a) {
  a.Aktiv["TE_q_ds"] = P.q_p_VonHand();
  const bool sonstige = P.GetWindLastZone() == 5;
  a.Aktiv["TE_Last_c_pe1_Druck"] = sonstige;
  a.Aktiv["TE_Last_c_pe1_Sog"] = sonstige;
  const std::string hinweis(TrimBlanks(P.EingabeHinweis().Text(Textsprache())));
  for (const char* n : {"LB_W_Hinweis", "LB_Gesamtlast_Hinweis"}) {
    a.Text(n, hinweis, Rgb{255, 0, 0});
    a.Sichtbar[n] = !hinweis.empty();
  }
}

int32_t GelaendeListenBreite(int32_t zone) {
  if (zone == 4) return 300;
  if (zone == 2 || zone == 3) return 180;
  return 0;
}

// --- Parts ---------------------------------------------------------------------------------------

void PKH_PaarAngleichen(const Dokument& d, TBauteil& erstes, TBauteil& zweites) {
  const std::string a = d.DetailKontrolle(erstes.GetAnkerName(), erstes.Einbauteil);
  // A second part of another designation (a hanger at a level of its own)
  // is a detail of its own: it takes the name of its own designation.
  if (zweites.GetAnkerName() != erstes.GetAnkerName() || zweites.Einbauteil != erstes.Einbauteil) {
    const std::string b = d.DetailKontrolle(zweites.GetAnkerName(), zweites.Einbauteil);
    if (!b.empty()) zweites.DetailName = b;
    if (!a.empty()) erstes.DetailName = a;
    return;
  }
  if (a.empty() || a == erstes.DetailName) return;
  erstes.DetailName = a;
  zweites.DetailName = a;
}

void PKH_PlattenAngleichen(const Dokument& d, TBauteil& erstes, TBauteil& zweites) {
  auto* a = dynamic_cast<TDruckZugAnker*>(&erstes);
  auto* b = dynamic_cast<TDruckZugAnker*>(&zweites);
  if (a == nullptr || b == nullptr) return;
  const std::string name = d.DetailKontrolle(a->GetDZAName(true), "");
  // A plate of another designation is a detail of its own.
  if (b->GetDZAName(true) != a->GetDZAName(true)) {
    const std::string zweiter = d.DetailKontrolle(b->GetDZAName(true), "");
    if (!zweiter.empty()) b->DZAName = zweiter;
    if (!name.empty()) a->DZAName = name;
    return;
  }
  if (name.empty() || name == a->DZAName) return;
  a->DZAName = name;
  b->DZAName = name;
}

bool PKH_WandabstandAnheben(TFertigteilHZ& P) {
  if (!(P.GetMinAbstand() > P.GetAbstand())) return false;
  P.SetAbstand(P.GetMinAbstand());
  return true;
}

void PKH_StandardEinbauteil(TFertigteilHZ& P) {
  for (THaengezuganker* h : {&P.PKH1(), &P.PKH2()})
    h->SetEinbauteil("PK-HE-" + h->GesetzteLast, "");
}

bool PKH_PlatteSetzen(TFertigteilHZ& P, bool oben, const std::string& text) {
  auto* a = dynamic_cast<TDruckZugAnker*>(oben ? &P.DZo1() : &P.DZu1());
  auto* b = dynamic_cast<TDruckZugAnker*>(oben ? &P.DZo2() : &P.DZu2());
  if (a == nullptr || b == nullptr) return false;
  a->MaszeSetzen(text);
  b->MaszeSetzen(text);
  return true;
}

bool PKH_WindAnkerSetzen(TFertigteilHZ& P, bool oben, int32_t item) {
  auto* a = dynamic_cast<TWindAnker*>(oben ? &P.DZo1() : &P.DZu1());
  auto* b = dynamic_cast<TWindAnker*>(oben ? &P.DZo2() : &P.DZu2());
  if (a == nullptr || b == nullptr || item < 0 || item > 2) return false;
  const std::string typ = IntText(item + 1);
  a->Masze(P.GetDicke(), typ);
  b->Masze(P.GetDicke(), typ);
  return true;
}

bool PKH_VerdollungSetzen(TFertigteilHZ& P, int32_t item) {
  auto* a = dynamic_cast<TVerdollung*>(&P.DZu1());
  auto* b = dynamic_cast<TVerdollung*>(&P.DZu2());
  if (a == nullptr || b == nullptr || item < 0 || item > 2) return false;
  a->MaszeSetzen(IntText(item));
  b->MaszeSetzen(IntText(item));
  return true;
}

void PKH_TeilsicherheitSetzen(Objektliste<TFertigteilHZ>& FT, bool aktiv) {
  for (auto& p : FT.Objekte) {
    for (TBauteil* t : {&p->DZo1(), &p->DZo2(), &p->DZu1(), &p->DZu2()}) t->SetGammaAktiv(aktiv);
  }
}

// --- Additional panel
// ------------------------------------------------------------------------------

namespace {

constexpr const char* kZusatzFelder[3] = {"TE_FH_ZusatzGewicht", "TE_FH_ZusatzWindDruck",
                                          "TE_FH_ZusatzWindSog"};

// The current panel's link to its additional panel released on both sides
// (TFertigteilHZ::ZusPlatteLoesen); the sentence that names what became of
// its additional loads where it had a link, else "".
std::string ZusPlatteLoesen(Objektliste<TFertigteilHZ>& FT) {
  TFertigteilHZ& P = FT.Aktuell();
  const int32_t alt = P.GetZusPlattenIndex();
  const std::string name = P.GetZusPlattenName();
  if (alt >= 0 && alt < FT.Anzahl()) FT[alt].VerbindungLoesen(FT.AktuellIndex);
  const std::array<bool, 3> entfernt = P.ZusPlatteLoesen();
  if (alt < 0) return {};
  return PKH_FreigabeMeldung(FT, name, {{FT.AktuellIndex, entfernt}});
}

// The item of CB_PKH_ZusPlatte the current panel's link selects, as the
// page shows it: the panel linked, else "manuell" when an additional load
// is typed in, else none (-1).
int32_t ZusPlatteAuswahl(const Objektliste<TFertigteilHZ>& FT,
                         const std::vector<int32_t>& VDPlattenIndex) {
  const TFertigteilHZ& P = FT.Aktuell();
  if (P.GetZusPlattenIndex() >= 0) {
    for (std::size_t k = 0; k < VDPlattenIndex.size(); ++k) {
      if (VDPlattenIndex[k] == P.GetZusPlattenIndex()) return static_cast<int32_t>(k + 1);
    }
    return -1;
  }
  return P.GetZusatzLast() != 0 || P.GetZusatzWindDruck() != 0 || P.GetZusatzWindSog() != 0 ? 0
                                                                                            : -1;
}

void ZusatzZeigen(TSeitenAnsicht& a, const TFertigteilHZ& P, bool aktiv) {
  const float werte[3] = {P.GetZusatzLast(), P.GetZusatzWindDruck(), P.GetZusatzWindSog()};
  for (int i = 0; i < 3; ++i) {
    a.Text(kZusatzFelder[i], Runden(werte[i], 2));
    a.Aktiv[kZusatzFelder[i]] = aktiv;
  }
}

}  // namespace

std::string PKH_FreigabeMeldung(const Objektliste<TFertigteilHZ>& FT, const std::string& getragen,
                                const std::vector<HZFreigabe>& Freigaben) {
  std::vector<std::string> saetze;
  for (const HZFreigabe& f : Freigaben) {
    if (f.Traeger < 0 || f.Traeger >= FT.Anzahl()) continue;
    const TFertigteilHZ& t = FT[f.Traeger];
    // Each load by its name: the value it keeps, or that it was no number
    // and is 0 now.
    const float werte[3] = {t.GetZusatzLast(), t.GetZusatzWindDruck(), t.GetZusatzWindSog()};
    constexpr int32_t kNamen[3] = {9879, 9883, 9884};
    std::vector<std::string> lasten;
    for (std::size_t k = 0; k < 3; ++k) {
      const std::string name = Zeichenkette(kNamen[k]);
      lasten.push_back(f.Entfernt[k] ? PlatzhalterFuellen(Zeichenkette(9878), {name})
                                     : PlatzhalterFuellen(Zeichenkette(9877),
                                                          {name, Runden(werte[k], 2) + " kN"}));
    }
    saetze.push_back(
        PlatzhalterFuellen(Zeichenkette(9898), {t.PlattenName, getragen, Join(lasten, ", ")}));
  }
  return Join(saetze, "\n");
}

TSeitenAnsicht PKH_ZusPlatteGewaehlt(Objektliste<TFertigteilHZ>& FT, int32_t item,
                                     const std::string& text,
                                     const std::vector<int32_t>& VDPlattenIndex,
                                     std::string* Meldung) {
  TSeitenAnsicht a;
  TFertigteilHZ& P = FT.Aktuell();
  const int32_t ich = FT.AktuellIndex;
  // Either language's word for "typed in by hand" counts.
  const bool manuell =
      text == GetStringFromResource(6005, 0) || text == GetStringFromResource(16005, 0);
  if (manuell) {
    const std::string m = ZusPlatteLoesen(FT);
    if (Meldung != nullptr) *Meldung = m;
    ZusatzZeigen(a, P, true);
    return a;
  }
  if (item > 0 && static_cast<std::size_t>(item) <= VDPlattenIndex.size()) {
    const int32_t v = VDPlattenIndex[static_cast<std::size_t>(item - 1)];
    if (v >= 0 && v < FT.Anzahl() && v != ich && HZTraegt(FT, v, ich)) {
      // A panel carrying this one cannot rest on it as well: the list
      // shows the link as it was.
      a.Auswahl["CB_PKH_ZusPlatte"] = ZusPlatteAuswahl(FT, VDPlattenIndex);
      ZusatzZeigen(a, P, a.Auswahl["CB_PKH_ZusPlatte"] == 0);
      return a;
    }
    if (v >= 0 && v < FT.Anzahl() && v != ich) {
      if (v != P.GetZusPlattenIndex()) ZusPlatteLoesen(FT);
      P.SetZusPlatte(v, text);
      TFertigteilHZ& unten = FT[v];
      unten.SetVerbindung(ich);
      // The load cases as that panel's inputs give them now: this panel is
      // verified for each and shows the one that governs.
      unten.Neuberechnen();
      ZusatzFaelleGeben(P, unten);
      P.Neuberechnen();
    }
  }
  ZusatzZeigen(a, P, false);
  return a;
}

std::string PKH_ZusPlatteVerweigert(const Objektliste<TFertigteilHZ>& FT, int32_t item,
                                    const std::vector<int32_t>& VDPlattenIndex) {
  if (item <= 0 || static_cast<std::size_t>(item) > VDPlattenIndex.size()) return {};
  const int32_t v = VDPlattenIndex[static_cast<std::size_t>(item - 1)];
  if (v < 0 || v >= FT.Anzahl() || v == FT.AktuellIndex || !HZTraegt(FT, v, FT.AktuellIndex))
    return {};
  return ReplaceAll(Zeichenkette(9393), "%1", FT[v].PlattenName);
}

TSeitenAnsicht PKH_ZusatzLoeschen(Objektliste<TFertigteilHZ>& FT) {
  TSeitenAnsicht a;
  TFertigteilHZ& P = FT.Aktuell();
  ZusPlatteLoesen(FT);
  P.SetZusatzLast(0);
  P.SetZusatzWindDruck(0);
  P.SetZusatzWindSog(0);
  ZusatzZeigen(a, P, false);
  a.Auswahl["CB_PKH_ZusPlatte"] = -1;
  return a;
}

}  // namespace karvelo
