// Section 5 of the panel statics page: the support loads of the hangers and
// of the upper and lower companion parts with their utilisations, marks,
// details and warning texts. The decisions (PKH_HaengerBlock,
// PKH_StuetzenBlock) are separate from the drawing.

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "model/panel/DruckZugAnker.h"
#include "report/hz/PKHPlattenStatik.h"
#include "report/hz/PKHText.h"

namespace {

using karvelo::Contains;

std::string R2(float v) { return Runden(v, 2); }

// A percentage row whose utilisation decides its standard mark.
void Auslastung(PKHAuflagerZeile& z, float u,
                karvelo::Vorzeichen Lesart = karvelo::Vorzeichen::Streng) {
  z.Auslastung = true;
  z.u = u;
  z.Lesart = Lesart;
}

// The mark of a row with utilisation u: its verdict's (core/Wertung.h);
// where the block makes the tick depend on the geometry (`Haken` false) a
// passing utilisation gets a cross.
PKHMarke Regelmarke(float u, bool Haken = true,
                    karvelo::Vorzeichen Lesart = karvelo::Vorzeichen::Streng) {
  const PKHMarke m = PKH_StandardMarke(u, Lesart);
  return m == PKHMarke::Haken && !Haken ? PKHMarke::Kreuz : m;
}

}  // namespace

PKHAuflagerBlock PKH_HaengerBlock(const TFertigteilHZ& /*FT*/, const TPKHErgebnis& E) {
  PKHAuflagerBlock b;
  const TPKHHaenger& h1 = E.Haenger[0];
  const TPKHHaenger& h2 = E.Haenger[1];
  // Both hangers' thickness and edge checks: in the unsymmetric mode the
  // second hanger need not mirror the first.
  const bool dicke = h1.MinDicke && h2.MinDicke, rand = h1.Randabstand && h2.Randabstand;
  const bool winkel = h1.GesWinkel != 0 && h2.GesWinkel != 0;
  // The rest of the hangers' verdict that is no utilisation: the bounds of
  // the layout (spacing, sides, edges), named in the page's box of
  // geometric conditions, and a panel too narrow for the hangers.
  const TPKHVerdikt& v = E.Verdikt[kPKHHaengerOrt];
  const bool lage = !v.Wegen(TPKHGrund::Lage) && !v.Wegen(TPKHGrund::Plattenbreite);

  // Row 1: the hanger whose own utilisation governs (the two may hang at
  // different levels), with its permissible load and its name.
  const float u1 = E.HaengerPaarAuslastung;
  const TPKHHaenger& g1 = E.Haenger[static_cast<std::size_t>(E.HaengerMassgebend)];
  PKHAuflagerZeile z1{"F", "V,k", R2(h2.Last), R2(h1.Last), R2(g1.ZulaessigeLast)};
  Auslastung(z1, u1);
  z1.Detail = g1.DetailName;
  z1.Marke = PKH_StandardMarke(u1);
  z1.Fett = true;
  b.Zeilen.push_back(z1);
  b.Zeilen.push_back({"F", "H,k", R2(h2.Drucklast), R2(h1.Drucklast), ""});
  b.Zeilen.push_back({"R", "k", R2(h2.Schraeglast), R2(h1.Schraeglast), ""});

  // Row 4: each hanger's built-in part by its own kind. A channel is
  // verified on its own: a reminder when its edge distances and the
  // thickness hold, a cross otherwise. A standard insert: its own
  // utilisation, the geometry, then its cover.
  // Each hanger's own utilisation; the governing hanger's is row 1's.
  const auto auslastung = [&E](std::size_t i) {
    return static_cast<int32_t>(i) == E.HaengerMassgebend ? E.HaengerPaarAuslastung
                                                          : E.Haenger[i].Auslastung;
  };
  const auto schiene = [](const TPKHHaenger& h) { return Contains(h.Einbauteil, "VKA"); };
  const auto marke = [&](std::size_t i) {
    const TPKHHaenger& h = E.Haenger[i];
    if (schiene(h)) return rand && dicke && lage ? PKHMarke::WarnungGelb : PKHMarke::Kreuz;
    const float u = auslastung(i);
    if (std::isnan(u) || u > 1 || !dicke || !rand || !winkel || !lage) return PKHMarke::Kreuz;
    if (!h.MinBetondeckung) return PKHMarke::WarnungGelb;
    return u > 0 ? PKH_StandardMarke(u) : PKHMarke::Keine;
  };
  const auto rang = [](PKHMarke m) {
    switch (m) {
      case PKHMarke::Kreuz:
        return 4;
      case PKHMarke::WarnungRot:
        return 3;
      case PKHMarke::WarnungGelb:
        return 2;
      case PKHMarke::Haken:
        return 1;
      default:
        return 0;
    }
  };
  // The built-in part whose mark says more governs; on a tie the hanger
  // whose utilisation governs row 1.
  const std::array<PKHMarke, 2> m = {marke(0), marke(1)};
  std::size_t g = static_cast<std::size_t>(E.HaengerMassgebend);
  if (rang(m[0]) != rang(m[1])) g = rang(m[1]) > rang(m[0]) ? 1 : 0;
  const TPKHHaenger& g4 = E.Haenger[g];
  b.Schiene = schiene(g4);
  PKHAuflagerZeile z4{"V", "Rk"};
  z4.Fett = true;
  z4.Detail = g4.EinbauteilName;
  z4.Marke = m[g];
  if (!b.Schiene) {
    z4.Wert2 = z1.Wert2;
    z4.Wert1 = z1.Wert1;
    z4.Zul = R2(g4.ZulaessigeLast);
    Auslastung(z4, auslastung(g));
  }
  b.Zeilen.push_back(z4);

  // The warning text: always for a channel, for a standard built-in part
  // unless every check holds.
  const bool deckung = (schiene(h1) || h1.MinBetondeckung) && (schiene(h2) || h2.MinBetondeckung);
  if (b.Schiene) {
    b.Warnung = rand && dicke ? 1024 : 1023;
  } else if (!(dicke && rand && winkel && deckung)) {
    if (!dicke && !rand) {
      b.Warnung = 1025;
    } else if (!dicke) {
      b.Warnung = 1026;
    } else if (!rand) {
      b.Warnung = 1027;
    } else if (!deckung) {
      b.Warnung = 1028;
    } else {
      b.Warnung = 1029;  // no hanger of this level fits the wall distance
    }
  }
  return b;
}

PKHAuflagerBlock PKH_StuetzenBlock(const TFertigteilHZ& FT, const TPKHErgebnis& E, bool Oben) {
  PKHAuflagerBlock b;
  const int32_t z = Oben ? TFertigteilHZ::kDZo1 : TFertigteilHZ::kDZu1;
  const TBauteil& P1 = FT.Bauteil(z);
  const TBauteil& P2 = FT.Bauteil(z + 1);
  const TPKHStuetze& s1 = E.Stuetze[Oben ? 0 : 2];
  const TPKHStuetze& s2 = E.Stuetze[Oben ? 1 : 3];
  const std::string o = Oben ? "o" : "u";
  const bool dza = dynamic_cast<const TDruckZugAnker*>(&P1) != nullptr &&
                   dynamic_cast<const TDruckZugAnker*>(&P2) != nullptr;
  // The tick that needs the geometry needs what the pair's verdict says of
  // it: the thickness, the edge distances and the pair's other bounds of the
  // layout (spacing, sides, clearance from the hangers), named in the page's
  // box of geometric conditions.
  const bool rand = s1.Randabstand && s2.Randabstand;
  const TPKHVerdikt& v = E.Verdikt[Oben ? kPKHObenOrt : kPKHUntenOrt];
  const bool geometrie =
      !v.Wegen(TPKHGrund::Dicke) && !v.Wegen(TPKHGrund::Randabstand) && !v.Wegen(TPKHGrund::Lage);
  // Each row shows the part whose own utilisation governs it (the two parts
  // may hold different types, plates and loads): its permissible value and
  // its name.
  const TPKHPaarAuslastung& paar = E.PaarAuslastung[Oben ? 0 : 1];
  const auto teil = [&](int32_t t) -> const TPKHStuetze& { return t == 0 ? s1 : s2; };

  b.Zeilen.push_back({"D", o + ",G,k", R2(s2.G_k), R2(s1.G_k), ""});
  b.Zeilen.push_back({"D", o + ",WD,k", R2(s2.WD_k), R2(s1.WD_k), ""});
  b.Zeilen.push_back({"D", o + ",WS,k", R2(s2.WS_k), R2(s1.WS_k), ""});

  // Row 4: the largest design load against the permissible compression (a
  // compression screw's buckling resistance).
  const TPKHStuetze& d4 = teil(paar.DruckTeil);
  PKHAuflagerZeile r4{"D", o + ",d max", R2(s2.MaxLast), R2(s1.MaxLast),
                      R2(d4.ZulaessigeDruckLast)};
  r4.Fett = true;
  r4.Detail = d4.DetailName;
  float u4 = paar.Druck;
  bool u4Leer = false;

  // Row 5: the smallest design load; a utilisation only for a
  // compression-tension anchor (its plate) and an upper tooth anchor.
  PKHAuflagerZeile r5{"D", o + ",d min", R2(s2.MinLast), R2(s1.MinLast), ""};
  r5.Fett = true;
  float u5 = 0;
  bool u5Zeigen = false;

  const auto gezogen = [](const TPKHStuetze& s) {
    return std::fabs(s.MinLast) > std::fabs(s.MaxLast);
  };
  if (dza) {
    if (s2.MaxLast < 0 && s1.MaxLast < 0) {
      u4 = 0;
      u4Leer = true;
      r4.Zul.clear();
    }
    // The plate whose check governs, or a tension without plate.
    if (paar.PlatteTeil >= 0) {
      const TPKHStuetze& A = teil(paar.PlatteTeil);
      // Tension over the plate's (negative) design load: a check of tension
      // only, 0 under compression.
      r5.Zul = R2(A.PlattenDesignLast);
      u5 = paar.Platte;
      u5Zeigen = true;
      Auslastung(r5, u5, karvelo::Vorzeichen::Richtung);
      if (A.PlattenDesignLast == 0 && !std::isnan(u5)) {
        r5.ProzentText = "-";
        r5.ProzentRot = true;
      }
      if (A.PBreite != 0) r5.Detail = A.DZAName;
    }
  } else if (Oben && s1.Art == TPKHTeilArt::Zahnhalteanker && (gezogen(s1) || gezogen(s2))) {
    // A tooth anchor pulled more than pressed: the tension row governs; the
    // compression row stays while the other part is pressed more.
    if (gezogen(s1) && gezogen(s2)) {
      u4 = 0;
      u4Leer = true;
    }
    const TPKHStuetze& A = teil(paar.ZugTeil);
    r5.Zul = R2(-A.ZulaessigeDruckLast);
    u5 = paar.Zug;
    u5Zeigen = true;
    Auslastung(r5, u5);
    r5.Detail = A.DetailName;
  }

  if (!u4Leer) Auslastung(r4, u4);
  // The lower block's tick of row 4 needs the geometry.
  r4.Marke = u4Leer ? PKHMarke::Keine : Regelmarke(u4, Oben || geometrie);
  if (u5Zeigen) {
    r5.Marke = Regelmarke(u5, true, r5.Lesart);
    if (!std::isnan(u5) && !(u5 > 0) && dza && (s1.MinLast < 0 || s2.MinLast < 0)) {
      r5.Marke = PKHMarke::Kreuz;  // tension the anchor cannot take
    }
  } else if (dza && (s1.MinLast < 0 || s2.MinLast < 0)) {
    r5.Marke = PKHMarke::Kreuz;
  }
  b.Zeilen.push_back(r4);
  b.Zeilen.push_back(r5);

  // Rows 6 and 7: compression and tension on the built-in part.
  const auto zeigen = [](float v, bool druck) {
    return std::isnan(v) || (druck ? v > 0 : v < 0) ? R2(v) : std::string();
  };
  const TPKHStuetze& d6 = teil(paar.DruckETTeil);
  PKHAuflagerZeile r6{"D", o + ",R,d", zeigen(s2.MaxLast, true), zeigen(s1.MaxLast, true),
                      R2(d6.ZulaessigeDruckLastET)};
  r6.Fett = true;
  r6.Detail = d6.EinbauteilName;
  float u6 = paar.DruckET;
  const TPKHStuetze& d7 = teil(paar.ZugETTeil);
  PKHAuflagerZeile r7{"Z", o + ",R,d", zeigen(s2.MinLast, false), zeigen(s1.MinLast, false),
                      R2(-d7.ZulaessigeLast)};
  r7.Fett = true;
  r7.Detail = d7.EinbauteilName;
  float u7 = paar.ZugET;
  for (auto [r, u] : {std::pair{&r6, &u6}, std::pair{&r7, &u7}}) {
    if (std::isnan(*u) || *u > 0) {
      Auslastung(*r, *u);
    } else {
      *u = 0;
    }
  }
  // The upper block's tick of row 6 needs the geometry.
  r6.Marke = Regelmarke(u6, !Oben || geometrie);
  r7.Marke = Regelmarke(u7);
  b.Zeilen.push_back(r6);
  b.Zeilen.push_back(r7);

  // The warning text, drawn unless each part's thickness and edge distance
  // hold and neither is a compression screw of series 3; the text is that
  // of the first part that asks for it.
  const auto frei = [](const TPKHStuetze& s) {
    return s.MinDicke && s.Randabstand && !Contains(s.AnkerName, "DS3");
  };
  if (!frei(s1) || !frei(s2)) {
    const TPKHStuetze& w = frei(s1) ? s2 : s1;
    const std::string& name = w.AnkerName;
    if (Oben && Contains(name, "VD")) {
      b.Warnung = 1031;
    } else if (!Contains(name, "DS1")) {
      b.Warnung = 1035;
    } else if (!w.MinDicke && (Oben ? !rand : !w.Randabstand)) {
      b.Warnung = 1032;
    } else if (w.MinDicke) {
      b.Warnung = 1034;
    } else {
      b.Warnung = 1033;
    }
  }
  return b;
}

PKHBefund PKH_Befund(const TFertigteilHZ& FT, const TPKHErgebnis& E) {
  PKHBefund b;
  b.Bloecke = {PKH_HaengerBlock(FT, E), PKH_StuetzenBlock(FT, E, true),
               PKH_StuetzenBlock(FT, E, false)};
  b.Baumaengel = !E.Baumaengel.empty();
  // The verdict of each place is the model's; the page shows it. A place
  // that fails shows a failing mark in its block: where none of its rows'
  // utilisations fails, the row whose tick needs the geometry (the built-in
  // part of the hangers, the upper pair's compression on its built-in part,
  // the lower pair's largest design load) carries the cross.
  constexpr std::array<std::size_t, 3> kGeometrieZeile = {3, 5, 3};
  for (std::size_t o = 0; o < b.Bloecke.size(); ++o) {
    b.Gekreuzt[o] = E.Verdikt[o].Faellt;
    std::vector<PKHAuflagerZeile>& zeilen = b.Bloecke[o].Zeilen;
    const bool markiert = std::any_of(zeilen.begin(), zeilen.end(), [](const PKHAuflagerZeile& z) {
      return z.Marke == PKHMarke::Kreuz || z.Marke == PKHMarke::WarnungRot;
    });
    if (b.Gekreuzt[o] && !markiert && kGeometrieZeile[o] < zeilen.size()) {
      zeilen[kGeometrieZeile[o]].Marke = PKHMarke::Kreuz;
    }
  }
  return b;
}

// --- Drawing -------------------------------------------------------------------------

namespace {

constexpr float kLabel = 79, kL = 84, kR = 152;

void ZeileZeichnen(const PKHSatz& S, float y, const PKHAuflagerZeile& z) {
  S.GrauZeile(kL, y, 14);
  const int32_t stil = z.Fett ? 8 : 2;
  S.Symbol(85, y, z.Zeichen, z.Index, 2, stil, z.Fett ? 9 : 3);
  S.Mitte(stil, 102.5f, y, z.Wert2, 8.5f);
  S.Mitte(stil, 111.5f, y, z.Wert1, 8.5f);
  S.Mitte(stil, 120.5f, y, z.Zul, 8.5f);
  if (z.Auslastung) {
    if (!z.ProzentText.empty()) {
      if (z.ProzentRot) S.QP.SetTextColor(1, 0, 0);
      S.Mitte(stil, 129.5f, y, z.ProzentText, 8.5f);
      S.QP.SetTextColor(0, 0, 0);
    } else {
      const PKHProzent p = PKH_ProzentText(z.u, z.Lesart);
      if (p.Rot) S.QP.SetTextColor(1, 0, 0);
      S.Mitte(stil, 129.5f, y, p.Text, 8.5f);
      S.QP.SetTextColor(0, 0, 0);
    }
  }
  PKH_MarkeZeichnen(S, 136, y, z.Marke);
  S.Mitte(stil, 147.5f, y, z.Detail, 8.5f);
}

// A block label turned to read upwards at x 82 from the baseline y. A label,
// not an index: the style's bold face at a readable size; where it would
// then reach above `oben` (the top of the rows it names), it starts lower.
void Beschriftung(const PKHSatz& S, float y, const std::string& t, float oben) {
  S.Dok.SchriftartsetzenLesbar(S.QP, 9);
  const float laenge = static_cast<float>(S.QP.GetTextWidth(t));
  S.QP.DrawRotatedText(82, std::max(y, oben + 0.3f + laenge), 90, t);
}

float HaengerZeichnen(const PKHSatz& S, const PKHAuflagerBlock& b, float j) {
  const float zh = S.zh;
  const float y0 = j;
  for (std::size_t r = 0; r < b.Zeilen.size(); ++r) {
    const float y = y0 + zh * static_cast<float>(r);
    switch (r) {
      case 0:
        S.Regel(kLabel, kR, y);
        break;
      case 1:
        S.Regel(kL, 93, y);
        S.Regel(98, kR, y);
        break;
      case 2:
        S.Regel(kL, 93, y);
        S.Regel(98, 116, y);
        break;
      default:
        S.Regel(kLabel, 93, y);
        S.Regel(98, kR, y);
        break;
    }
    ZeileZeichnen(S, y, b.Zeilen[r]);
    if (r == 0 && b.Warnung != 0) {
      S.Kasten(2, 116.5f, y + S.zhk, 35.5f, 2 * zh, PKHText(b.Warnung), 0);
    }
    if (r == 2) S.Mitte(2, 95.5f, y - zh / 2, "[kN]");
    if (r == 3 && b.Schiene) {
      S.Mitte(2, 107, y, "s. F      und F    ");
      S.Links(3, 104, y + 0.5f, "V,k");
      S.Links(3, 113, y + 0.5f, "H,k");
    }
  }
  const float ende = y0 + zh * 4;
  S.Regel(kLabel, kR, ende);
  for (const float x : {kLabel, 93.f, 98.f, 116.f}) S.Senkrecht(x, y0, ende);
  S.Senkrecht(107, y0, b.Schiene ? y0 + 3 * zh : ende);
  for (const float x : {125.f, 134.f, 143.f}) {
    S.Senkrecht(x, y0, y0 + zh);
    S.Senkrecht(x, y0 + 3 * zh, ende);
  }
  Beschriftung(S, y0 + 2 * zh, PKHText(1022), y0 - S.zhv);
  Beschriftung(S, y0 + 3 * zh, "ET", y0 + 3 * zh - S.zhv);
  return ende;
}

float StuetzenZeichnen(const PKHSatz& S, const PKHAuflagerBlock& b, float j, bool Oben) {
  const float zh = S.zh;
  const float y0 = j;
  if (b.Warnung != 0) S.Kasten(2, 117, y0 - S.zhv, 35, 3 * zh, PKHText(b.Warnung), 0);
  for (std::size_t r = 0; r < b.Zeilen.size(); ++r) {
    const float y = y0 + zh * static_cast<float>(r);
    if (r == 0) {
      S.Regel(kLabel, kR, y);
    } else if (r == 1 || r == 2) {
      S.Regel(kL, 93, y);
      S.Regel(98, 116, y);
    } else if (r == 5) {
      S.Regel(kLabel, 93, y);
      S.Regel(98, kR, y);
    } else {
      S.Regel(kL, 93, y);
      S.Regel(98, kR, y);
    }
    ZeileZeichnen(S, y, b.Zeilen[r]);
    if (r == 3) S.Mitte(2, 95.5f, y, "[kN]");
  }
  const float ende = y0 + zh * static_cast<float>(b.Zeilen.size());
  for (const float x : {kLabel, 93.f, 98.f, 107.f, 116.f}) S.Senkrecht(x, y0, ende);
  for (const float x : {125.f, 134.f, 143.f}) S.Senkrecht(x, y0 + 3 * zh, ende);
  S.Regel(kLabel, kR, ende);
  Beschriftung(S, y0 + 4 * zh - S.zhv, PKHText(Oben ? 1030 : 1036), y0 - S.zhv);
  Beschriftung(S, y0 + 6 * zh - 0.5f * zh, PKHText(1037), y0 + 5 * zh - S.zhv);
  return ende;
}

}  // namespace

float PKH_Auflagerlasten(const PKHSatz& S, const TFertigteilHZ& FT, const TPKHErgebnis& E, float j,
                         int32_t& id) {
  const float zh = S.zh;
  const float titel = j;
  S.GrauZeile(kL, j, 68);
  S.Regel(kL, kR, j);
  S.Links(8, 85, j, std::to_string(id) + PKHText(1017));
  ++id;
  j += zh;

  // Header row.
  S.GrauZeile(kL, j, 68);
  S.Regel(kL, kR, j);
  S.Mitte(2, 107, j, PKHText(1018), 17.5f);
  S.Mitte(2, 120.5f, j, PKHText(1019), 8.5f);
  S.Mitte(2, 138.5f, j, PKHText(1020), 8.5f);
  S.Mitte(2, 147.5f, j, PKHText(1021), 8.5f);
  S.Mitte(4, 129.5f, j, "h");
  for (const float x : {98.f, 116.f, 125.f, 134.f, 143.f}) S.Senkrecht(x, j, j + zh);
  j += zh;

  const PKHBefund befund = PKH_Befund(FT, E);
  j = HaengerZeichnen(S, befund.Bloecke[kPKHOrtHaenger], j);
  j += S.zhk;
  j = StuetzenZeichnen(S, befund.Bloecke[kPKHOrtOben], j, true);
  j += S.zhk;
  j = StuetzenZeichnen(S, befund.Bloecke[kPKHOrtUnten], j, false);
  S.Senkrecht(kL, titel, j);
  S.Senkrecht(kR, titel, j);
  return j;
}
