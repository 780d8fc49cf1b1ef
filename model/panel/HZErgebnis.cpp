#include "model/panel/HZErgebnis.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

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
  if (const auto* a = dynamic_cast<const TDruckZugAnker*>(&t)) {
    s.DS = a->CheckDS();
    s.DZAZuglast = a->CheckDZAZugLast();
    s.PBreite = a->GetPBreite();
    s.PlattenAuslastung = s.MinLast / a->GetPlattenDesignLast();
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
  r.Auslastung = h.Nachweis_Montageteil();
  r.HoeheManuell = h.HoeheManuell;
  r.MinDicke = h.CheckMinDicke(D.Wert);
  r.MinBetondeckung = h.CheckMinBetondeckung(D.Wert);
  r.Randabstand = h.CheckRandabstand(B, H, "WS");
  r.DetailName = h.DetailName;
  r.AnkerName = h.GetAnkerName();
  r.Einbauteil = h.Einbauteil;
  r.Duebel = h.Duebel;
  return r;
}

float KleinererWert(float a, float b) {
  if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<float>::quiet_NaN();
  return a < b ? a : b;
}

TPKHPaarAuslastung PaarAuslastungVon(const TBauteil& P1, const TPKHStuetze& s1,
                                     const TPKHStuetze& s2) {
  TPKHPaarAuslastung u;
  u.Druck =
      std::fabs(karvelo::GroessererWert(s1.MaxLast, s2.MaxLast) / P1.GetZulaessigeDruckLast());
  u.Zug = std::fabs(karvelo::GroessererWert(s1.MinLast, s2.MinLast) / P1.GetZulaessigeDruckLast());
  u.DruckET = karvelo::GroessererWert(s1.MaxLast, s2.MaxLast) / P1.GetZulaessigeDruckLastET();
  u.ZugET = -KleinererWert(s1.MinLast, s2.MinLast) / P1.GetZulaessigeLast();
  return u;
}

// The compression screw line of a pair, whatever the class of its parts.
// Edge distances not kept fail the pair, as they fail its row in the
// report; so does any other bound of the layout it breaks (Lage false).
Ampel DruckschraubenAmpel(const TPKHStuetze& s1, const TPKHStuetze& s2, bool Lage) {
  if (!s1.Drucklast || !s2.Drucklast) return Ampel::Rot;
  for (const TPKHStuetze* s : {&s1, &s2}) {
    if (!s->Zuglast && s->MinLast < 0) return Ampel::Rot;
  }
  if (!s1.MinDicke || !Lage) return Ampel::Rot;
  return s1.Randabstand && s2.Randabstand ? Ampel::Gruen : Ampel::Rot;
}

// The compression-tension line of a pair of such anchors: the part that
// carries the larger tension decides; without tension on either part a
// plate is a reminder (yellow), no plate hides the light.
Ampel DruckZugAmpel(const TPKHStuetze& s1, const TPKHStuetze& s2) {
  const float m1 = s1.MinLast, m2 = s2.MinLast;
  const auto zug = [](const TPKHStuetze& s) {
    if (!s.DZAZuglast) return Ampel::Rot;
    return s.DS ? Ampel::Gruen : Ampel::Rot;
  };
  if (m1 < 0 && m2 > m1) return zug(s1);
  if (m2 >= 0) {
    if (!s1.DS) return Ampel::Rot;
    return s1.PBreite > 0 ? Ampel::Gelb : Ampel::Keine;
  }
  // A load that is no number cannot be shown to hold.
  if (std::isnan(m1) || std::isnan(m2)) return Ampel::Rot;
  return zug(s2);
}

// The tooth anchors of a pair: their utilisation decides (core/Wertung.h);
// a panel too thin for the anchor, edge distances not kept and any other
// bound of the layout the pair breaks fail as well, as they fail its row in
// the report. A passing pair is always a reminder of constructive
// conditions (yellow): the anchor's fit in the joint is the engineer's to
// check.
Ampel ZahnhalteAmpel(const TPKHStuetze& s1, const TPKHStuetze& s2, bool Lage) {
  const float werte[2] = {s1.Auslastung, s2.Auslastung};
  const Ampel a =
      karvelo::AmpelVon(karvelo::WertungVon(werte[karvelo::MassgebendeAuslastung(werte)]));
  if (a == Ampel::Rot || !s1.MinDicke || !Lage) return Ampel::Rot;
  if (!s1.Randabstand || !s2.Randabstand) return Ampel::Rot;
  return Ampel::Gelb;
}

// The dowels: their loads, then the panel thick enough for them and the
// bounds of the layout, which fail them as they fail their row in the
// report.
Ampel VerdollungsAmpel(const TPKHStuetze& s1, const TPKHStuetze& s2, float D, bool Lage) {
  for (const TPKHStuetze* s : {&s1, &s2}) {
    if (!(s->ZulaessigeLast >= s->MaxLast) || !(-s->ZulaessigeLast <= s->MinLast)) {
      return Ampel::Rot;
    }
  }
  if (s1.MinBetondicke > D || !Lage || !s1.Randabstand || !s2.Randabstand) return Ampel::Rot;
  return Ampel::Gruen;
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
  // The panel's thickness fails the parts whose minimum it breaks through
  // their own thickness checks (MinDicke), not here; any other bound of the
  // panel itself (a line load in the air gap) fails the supports, whose
  // loads it gives.
  constexpr int32_t kPlattendicke = 9536;
  for (const TBaumangel& m : r.Baumaengel) {
    using Ort = TBaumangel::Ort;
    if (m.Lage == Ort::Haenger) r.HaengerLageOk = false;
    if (m.Lage == Ort::Oben) r.StuetzenLageOk[0] = false;
    if (m.Lage == Ort::Unten) r.StuetzenLageOk[1] = false;
    if (m.Lage == Ort::Platte && m.Text != kPlattendicke) r.StuetzenLageOk = {false, false};
  }
  r.q_p = p.Get_q_p();
  r.c_pe1_Druck = p.Get_c_pe1_Druck();
  r.c_pe1_Sog = p.Get_c_pe1_Sog();
  r.Flaeche = p.GetFlaeche() / 1000000;
  r.WindDruck = p.GetWindDruck();
  r.WindSog = p.GetWindSog();
  r.WindHinweis = p.WindHinweis();
  r.w_dk = r.WindDruck / r.Flaeche;
  r.w_sk = r.WindSog / r.Flaeche;
  r.Gewicht = p.GetGewicht();
  r.LastenSymmetrisch = p.GetLastenSymmetrisch();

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
  r.HaengerWinkel = pkh1.HoeheManuell ? RundenKommaFuenf(pkh1.GetWinkel()) : pkh1.GetGesWinkel();
  r.HaengerPaarAuslastung = r.HaengerLast / r.Haenger[0].ZulaessigeLast;
  if (std::isinf(r.Haenger[0].Auslastung) || std::isinf(r.Haenger[1].Auslastung)) {
    r.HaengerPaarAuslastung = std::numeric_limits<float>::infinity();
  }

  // Hanger: an angle of 0 is a level that does not exist at this air gap.
  // Otherwise the hanger that carries more of its capacity decides (in the
  // unsymmetric mode the second hanger may carry the larger share).
  if (r.Haenger[0].GesWinkel == 0) {
    r.Haengerampel = Ampel::Rot;
  } else {
    const float werte[2] = {r.Haenger[0].Auslastung, r.Haenger[1].Auslastung};
    const karvelo::Wertung w = karvelo::WertungVon(werte[karvelo::MassgebendeAuslastung(werte)]);
    // A panel without weight loads no hanger: nothing fails.
    r.Haengerampel = w == karvelo::Wertung::NichtErforderlich ? Ampel::Gruen : karvelo::AmpelVon(w);
  }

  // Built-in part: a channel is verified apart (white at best); a standard
  // insert is green, or yellow for the cover. The hangers' bounds of the
  // layout (their spacing, their side, their distance from the bottom edge)
  // fail either.
  const TPKHHaenger& h1 = r.Haenger[0];
  const TPKHHaenger& h2 = r.Haenger[1];
  if (karvelo::Contains(h1.Einbauteil, "VKA")) {
    const bool alle = h1.MinDicke && h1.Randabstand && h2.Randabstand && r.BreiteOk &&
                      r.AnkerAbstandOk && r.AnkerUntenOk && r.HaengerLageOk;
    r.Einbauteilampel = alle ? Ampel::Weiss : Ampel::Rot;
  } else if (!h1.Randabstand || !h2.Randabstand || !r.BreiteOk || !r.AnkerAbstandOk ||
             !h1.MinDicke || !r.AnkerUntenOk || !r.HaengerLageOk) {
    r.Einbauteilampel = Ampel::Rot;
  } else if (!h1.MinBetondeckung) {
    r.Einbauteilampel = Ampel::Gelb;
  } else {
    r.Einbauteilampel = Ampel::Gruen;
  }

  for (std::size_t paar = 0; paar < 2; ++paar) {
    const TPKHStuetze& s1 = r.Stuetze[2 * paar];
    const TPKHStuetze& s2 = r.Stuetze[2 * paar + 1];
    const bool lage = r.StuetzenLageOk[paar];
    r.Druckschraube[paar] = DruckschraubenAmpel(s1, s2, lage);
    r.DruckZugAnker[paar] =
        s1.Art == TPKHTeilArt::DruckZugAnker ? DruckZugAmpel(s1, s2) : Ampel::Keine;
    r.Zahnhalteanker[paar] =
        s1.Art == TPKHTeilArt::Zahnhalteanker ? ZahnhalteAmpel(s1, s2, lage) : Ampel::Keine;
    r.Windanker[paar] = s1.Art == TPKHTeilArt::Windanker ? r.Druckschraube[paar] : Ampel::Keine;
    r.KombiMax[paar] = KombiMaxVon(s1);
    r.KombiMin[paar] = KombiMinVon(s1);
    r.PaarAuslastung[paar] =
        PaarAuslastungVon(p.Bauteil(TFertigteilHZ::kDZo1 + 2 * static_cast<int32_t>(paar)), s1, s2);
  }
  const TPKHStuetze& u1 = r.Stuetze[2];
  const TPKHStuetze& u2 = r.Stuetze[3];
  if (u1.Art == TPKHTeilArt::Verdollung) {
    r.Verdollung = VerdollungsAmpel(u1, u2, D, r.StuetzenLageOk[1]);
    r.HuelsenGleich = u1.HuelseOben == u2.HuelseOben;
  }
  return r;
}
