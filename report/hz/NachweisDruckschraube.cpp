// The verification pages of a compression screw and their sketch.

#include "report/hz/NachweisDruckschraube.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/ProjektDaten.h"
#include "model/panel/DruckZugAnker.h"
#include "report/hz/NachweisZeile.h"
#include "report/kit/Baugruppen.h"
#include "report/kit/Detailteile.h"
#include "report/kit/Zeichenkit.h"

using namespace karvelo::hznachweis;

namespace {

// Used here for the printed factor alone. The areas and the reference slenderness come from the
// model, so another value here would change the formula shown on the page but not one result.
constexpr float kPi = 3.14159265f;

std::string Pi() { return R(kPi, 2); }
// The room left for pi (set in at stop 4) in front of a "*".
std::string PiLuecke(const TPdfDokument& Dok, PdfWriter& QP) {
  return Luecke(Dok, QP, BuchstabeMitIndex(Dok, QP, "p", ""));
}
std::string Kn(float Wert) { return R(Wert, 2) + " kN"; }
std::string Mm(float Wert) { return R(Wert, 0) + " mm"; }

// The design loads as the checks take them: buckling the amount of the
// largest design load, the concrete pressure and the cast-in part only its
// compression (a tension counts 0).
float KnickLast(const TDruckschraube& DS) { return std::fabs(DS.GetMaxLast()); }
// The load stands first in std::max on purpose: NaN < 0 is false, so a load that cannot be
// computed stays NaN in print. With the arguments swapped it would turn into a harmless-looking 0.
// A largest load of -12 kN gives 0 here but 12 in KnickLast.
float PressungsLast(const TDruckschraube& DS) { return std::max(DS.GetMaxLast(), 0.0f); }
float DurchstanzLast(const TDruckschraube& DS) { return std::max(DS.GetMaxLast(), 0.0f); }

// The head lines of page 1.
void Kopf(const TPdfDokument& Dok, PdfWriter& QP, const TDruckschraube& DS, const std::string& Pl) {
  const float s9 = Spalte(Dok, 9);
  Text(Dok, QP, Spalte(Dok, 1), 30, DS.GetAnkerName(), 0);
  Text(Dok, QP, s9, 30, "Maßgebende Position: " + Pl, 5);
  // Fixed coordinates instead of a column stop: page 2 writes the detail name at the same 146 /
  // 12.5, so both pages carry it in the same place.
  Text(Dok, QP, 146, 12.5f, DS.DetailName, 5);
  Text(Dok, QP, s9, 40, "Material: ", 5);
  Text(Dok, QP, s9 + 20, 40, "1.4362, A4", 5);
  Text(Dok, QP, s9 + 20, 47, "Festigkeitsklasse 70", 5);
  Text(Dok, QP, s9, 54, "Einbauteil: ", 5);
  Text(Dok, QP, s9 + 20, 54, DS.Einbauteil, 5);
}

// The buckling relation D_d / (D_pl,d * kappa) <= 1,0 in its box; also the
// left side of the utilisation row (x = the fraction's left end, y its line).
void KnickBruch(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, float dyZ, float dyN,
                float dyK, float dxZ) {
  // The blanks in the denominator are the room for the index and for kappa, which are drawn
  // separately because they need another size or style. Changing the string moves the gap, so the
  // offsets 2 and 6 and those the callers pass must follow it.
  Dok.WaagerechterBruchstrich_Alt(QP, x, y, "D", "D     *    ", 2, 2);
  Index(Dok, QP, x + dxZ, y - dyZ, "d");
  Index(Dok, QP, x + 2, y + dyN, "pld");
  Text(Dok, QP, x + 6, y + dyK, "k", 11);
}

}  // namespace

std::vector<TGrenzVergleich> PKH_SchraubenGrenzen(const TDruckschraube& DS, float FTBreite,
                                                  float FTHoehe, float FTDicke) {
  const float hef = DS.GetEffVerankerungstiefe();
  // Takes the position as measured from the middle of the panel, so the sign does not matter: with
  // a width of 3000 and an x of -1200 the nearer edge is 1500 - 1200 = 300 away. A screw outside
  // the panel gives a negative distance, which fails against a positive minimum.
  const float c1 = FTBreite / 2 - std::fabs(DS.GetPosX());
  const float c2 = FTHoehe / 2 - std::fabs(DS.GetPosY());
  // As the part's edge and thickness checks compare them (the edge check
  // takes both directions at once; each row keeps its own).
  const float hD = FTDicke - hef, hDmin = DS.GetMinBetondicke() - hef;
  // The order of the rows is a contract: Nachweis_Druckschraube_S2 picks them by index, 0 to 2 for
  // edges and thickness, 3 and up for the two depths. The last field is the row's result; a NaN
  // makes >= false and so fails the row. The fourth row takes hef off both sides: thickness 150,
  // minimum 140 and hef 60 compare 90 with 80. The fifth shows hef on both sides and is a
  // statement, not a test.
  return {
      {"c", "1", c1, "c", "1,min", DS.GetMinPosX(), "{seitlicher Randabstand}",
       c1 >= DS.GetMinPosX()},
      {"c", "2", c2, "c", "2,min", DS.GetMinPosY(), "{seitlicher Randabstand}",
       c2 >= DS.GetMinPosY()},
      {"h", "", FTDicke, "h", "min", DS.GetMinBetondicke(), "{min. Bauteildicke}",
       FTDicke >= DS.GetMinBetondicke()},
      {"h", "D,d", hD, "h", "ef", hDmin, "{eff. Verankerungstiefe}", hD >= hDmin},
      {"h", "Z,d", hef, "h", "ef", hef, "{eff. Verankerungstiefe}", true},
  };
}

// Writes page 1 from top to bottom with j as the current line in mm: a block draws its row at j,
// then j is moved on. Greek letters, indices, bars and roots are set afterwards into gaps that the
// row's strings leave, so a changed string usually needs changed offsets too. The results are the
// model's; the formulas around them are text. The two unnamed parameters, concrete name and
// strength, do not matter on this page.
void Nachweis_Druckschraube(const TPdfDokument& Dok, PdfWriter& QP, const TDruckschraube& DS,
                            const std::string& Pl, const std::string&, float) {
  const float zh = Dok.zh;
  const float s4 = Spalte(Dok, 4);
  QP.SetTextColor(0, 0, 0);
  Kopf(Dok, QP, DS, Pl);

  float j = 40;
  Ueberschrift(Dok, QP, "1. System", j);
  // Keeps the room for the sketch that DruckschraubeNachweisSeite1 draws into the box y 40 to 70;
  // the next heading then stands at 80. Move one and the other has to move as well.
  j += 40;

  Ueberschrift(Dok, QP, "2. Belastung", j);
  j += zh;
  {
    TFormelZeile z;
    z.Symbol = "F";
    z.Index = "d";
    z.Term1 = Kn(DS.GetMaxLast());
    z.Info = "{Drucklast, design}";
    FormelZeile(Dok, QP, z, j);
  }
  j += zh;
  // A tension, which the screw passes on to the wall only through a plate:
  // the plate's own page proves it; without a plate the screw cannot take
  // it (the verdict of its place fails).
  if (DS.GetMinLast() < 0) {
    // The pointer form of the cast gives null for a screw that is not a TDruckZugAnker instead of
    // throwing. The null test must stay in front of the ||, since it keeps the width from being
    // read through a null pointer.
    const auto* dza = dynamic_cast<const TDruckZugAnker*>(&DS);
    const bool platte = dza == nullptr || dza->GetPBreite() > 0;
    TFormelZeile z;
    z.Symbol = "Z";
    z.Index = "d";
    z.Term1 = Kn(-DS.GetMinLast());
    z.Info = platte ? "{Zuglast, design}" : "{Zuglast, design: ohne Zugplatte nicht aufnehmbar}";
    if (!platte) z.InfoDx = kMarkenRaum;
    FormelZeile(Dok, QP, z, j);
    if (!platte) {
      // Infinity lies above every limit, so the mark shows a failure however small the tension is.
      // The note was moved by InfoDx because this row has a mark as well.
      Dok.Nachweishaken(QP, Spalte(Dok, 9), j, std::numeric_limits<float>::infinity(), 5.5f, 0);
    }
  }
  j += 2 * zh;

  // 3.1 Section values of the core.
  Ueberschrift(Dok, QP, "3.1 Querschnittswerte", j);
  j += zh;
  // The model's diameter is in mm, the page prints cm: 13.6 becomes 1.36. The area and radius rows
  // reuse this string, so they show the same digits, while their results come from the model and
  // not from the rounded text.
  const std::string d3 = R(DS.GetKerndurchmesser() / 10, 2);
  {
    TFormelZeile z;
    z.Symbol = "d";
    z.Index = "3";
    z.Wert = d3 + " cm";
    z.Info = "{Kerndurchmesser M" + R(DS.GetDurchmesser(), 0) + "}";
    FormelZeile(Dok, QP, z, j);
  }
  j += 1.5f * zh;
  {
    TFormelZeile z;
    z.Symbol = "A";
    z.Index = "3";
    z.Term1 = PiLuecke(Dok, QP) + "* ";
    z.Z1 = "d  \u00B2";
    z.N1 = "4";
    z.Term2 = Pi() + " * ";
    z.Z2 = "(" + d3 + " cm)\u00B2";
    z.N2 = "4";
    z.Wert = R(DS.Spannungsquerschnitt(), 2) + " cm\u00B2";
    z.Info = "{Kernquerschnitt}";
    // The returned widths tell where the fractions begin behind the leading terms: b.w from stop 4
    // in the symbolic column, b.w2 from stop 6 in the numeric one. Offsets built on them stay
    // right when the text in front changes its length. With 1.36 cm the row reads 3.14 * 1.36² / 4
    // = 1.45 cm².
    const TZeilenBreiten b = FormelZeile(Dok, QP, z, j);
    Text(Dok, QP, s4, j, "p", 11);
    Index(Dok, QP, s4 + b.w + 1.5f, j - 1, "3");
  }
  j += 1.5f * zh;
  {
    TFormelZeile z;
    z.Symbol = "i";
    z.Z1 = "d  ";
    z.N1 = "4";
    z.Z2 = d3 + " cm";
    z.N2 = "4";
    z.Wert = R(DS.Traegheitsradius(), 3) + " cm";
    z.Info = "{Trägheitsradius}";
    const TZeilenBreiten b = FormelZeile(Dok, QP, z, j);
    Index(Dok, QP, s4 + b.w + 1.5f, j - 1, "3");
  }
  j += 1.5f * zh;
  {
    TFormelZeile z;
    z.Symbol = "b";
    z.Wert = R(DS.GetLuftschicht() / 10, 2) + " cm";
    z.Info = "{Wandabstand}";
    FormelZeile(Dok, QP, z, j);
  }
  j += 1.5f * zh;
  j += 0.5f * zh;

  // 3.2 Material values, each with its unit kN/cm².
  Ueberschrift(Dok, QP, "3.2 Materialkenngrößen", j);
  j += zh;
  struct Material {
    const char* Symbol;
    const char* Index;
    std::string Wert;
    const char* Info;
  };
  const Material material[] = {
      {"f", "y,k", R(DS.GetMaterialStreckgrenze(), 2), "{Streckgrenze}"},
      {"E", "", R(DS.GetEModul(), 0), "{E-Modul}"},
  };
  for (const Material& m : material) {
    TFormelZeile z;
    z.Symbol = m.Symbol;
    z.Index = m.Index;
    z.Term1 = m.Wert;
    z.Info = m.Info;
    FormelZeile(Dok, QP, z, j);
    // The value is printed as a plain term without a unit, so the unit fraction is placed 1 mm
    // behind its measured width. That way it follows both a short strength and a longer modulus.
    EinheitBruch(Dok, QP, s4 + Breite(Dok, QP, m.Wert) + 1, j);
    j += 1.5f * zh;
  }
  j += 0.5f * zh;

  Ueberschrift(Dok, QP, "4.0 Nachweise - Grenzzustände der Tragfähigkeit", j);
  j += zh;
  Ueberschrift(Dok, QP, "4.1 Knicknachweis", j);
  j += 2 * zh;
  RelationsKasten(Dok, QP, j);
  KnickBruch(Dok, QP, Spalte(Dok, 2), j, 1, 1.5f, 1, 5);
  Text(Dok, QP, Spalte(Dok, 3) + 5, j, std::string(TPdfDokument::KleinerGleich));
  Text(Dok, QP, s4 + 5, j, Zahl("1,0"));
  j += 1.5f * zh;

  // Slenderness.
  const float betaK = DS.GetbetaK();
  {
    TFormelZeile z;
    z.Symbol = "b";
    z.SymbolStil = 4;
    z.Index = "k";
    z.IndexDx = 1.5f;
    z.Wert = R(betaK, 1);
    // An exact comparison: a factor of exactly 1 is named case 2, any other value case 1, even one
    // that misses 1 by a rounding error.
    z.Info = betaK != 1 ? "{Eulerfall 1}" : "{Eulerfall 2}";
    FormelZeile(Dok, QP, z, j);
  }
  j += 1.5f * zh;
  {
    TFormelZeile z;
    z.Symbol = "s";
    z.IndexDx = 1.5f;
    z.Term1 = "    * (b + 2 cm)";
    // The 2 cm are literals in both terms, while the result is the model's Eulerstablaenge. If the
    // model's allowance changes, both strings have to change with it. For a gap of 60 mm and a
    // factor of 2 the row reads 2.0 * (6.00 cm + 2 cm) = 16 cm.
    z.Term2 = R(betaK, 1) + " * (" + R(DS.GetLuftschicht() / 10, 2) + " cm + 2 cm)";
    z.Wert = R(DS.Eulerstablaenge(), 2) + " cm";
    FormelZeile(Dok, QP, z, j);
    Text(Dok, QP, s4, j, "b", 11);
    Index(Dok, QP, s4 + 1.5f, j + 0.5f, "k");
  }
  j += 1.5f * zh;
  {
    TFormelZeile z;
    z.Symbol = "l";
    z.SymbolStil = 4;
    z.Index = "k";
    z.IndexDx = 1.5f;
    z.Z1 = "s  ";
    z.N1 = "i";
    z.Z2 = R(DS.Eulerstablaenge(), 2) + " cm";
    z.N2 = R(DS.Traegheitsradius(), 3) + " cm";
    // Buckling length over radius of gyration, both in cm, so the result has no unit: 16 / 0.34 =
    // 47.06.
    z.Wert = R(DS.lamdaU(), 2);
    z.Info = "{Schlankheitsgrad}";
    const TZeilenBreiten b = FormelZeile(Dok, QP, z, j);
    Index(Dok, QP, s4 + b.w + 1.5f, j - 1, "k");
  }
  j += 1.5f * zh + zh;
  {
    TFormelZeile z;
    z.Symbol = "l";
    z.SymbolStil = 4;
    z.Index = "a";
    z.IndexDx = 1.5f;
    z.Term1 = PiLuecke(Dok, QP) + "*   ";
    z.Z1 = "E ";
    z.N1 = "f";
    z.Term2 = Pi() + " *   ";
    z.Z2 = R(DS.GetEModul(), 0);
    z.N2 = R(DS.GetMaterialStreckgrenze(), 2);
    z.Einheit2Z = z.Einheit2N = true;
    z.Wert = R(DS.lamdaA(), 2);
    z.Info = "{Bezugsschlankheitsgrad}";
    const TZeilenBreiten b = FormelZeile(Dok, QP, z, j);
    Text(Dok, QP, s4, j, "p", 11);
    Index(Dok, QP, s4 + b.w + 2, j + 1.5f, "y,k");
    // The root starts half a millimetre before the fraction, in the blanks that end Term1 and
    // Term2. Its length is measured from the text passed in; the added "0" makes it a little
    // longer than the numerator. In numbers: E = 20000 and a yield strength of 45 give 3.14 *
    // sqrt(444.4), about 66.2.
    Dok.Wurzelzeichen_Alt(QP, s4 + b.w - 0.5f, j + 0.5f, z.Z1 + "0", 2, 6);
    Dok.Wurzelzeichen_Alt(QP, Spalte(Dok, 6) + b.w2 - 0.5f, j + 0.5f, z.Z2 + " cm\u00B2 0", 2, 12);
  }
  j += 1.5f * zh + zh;
  {
    TFormelZeile z;
    z.Symbol = "l";
    z.SymbolStil = 4;
    z.Index = "k";
    z.IndexDx = 1.5f;
    z.Z1 = "l ";
    z.N1 = "l";
    z.Z1Stil = z.N1Stil = 4;
    z.Z2 = R(DS.lamdaU(), 2);
    z.N2 = R(DS.lamdaA(), 2);
    z.Wert = R(DS.lamdak(), 2);
    z.Info = "{bezogener Schlankheitsgrad}";
    const TZeilenBreiten b = FormelZeile(Dok, QP, z, j);
    // The bar alone tells this symbol from the slenderness two rows up, which has the same letter
    // and the same index k. The value is the quotient of the two rows before: 47.06 / 66.2 = 0.71.
    Querstrich(QP, Spalte(Dok, 2), j - 2);
    Index(Dok, QP, s4 + b.w + 1.5f, j - 1, "k");
    Index(Dok, QP, s4 + b.w + 1.5f, j + 1.5f, "a");
  }
  j += 1.5f * zh;
  j += 0.5f * zh;

  // Buckling curve c.
  Text(Dok, QP, Spalte(Dok, 1), j, "Knickspannungslinie c", 5);
  j += zh;
  // Formatted once and used in the rows for k and kappa, so a reader can follow the same digits
  // from one row into the next.
  const std::string lk = R(DS.lamdak(), 2);
  const std::string K = R(DS.BeiwertK(), 2);
  {
    TFormelZeile z;
    z.Symbol = "a";
    z.SymbolStil = 4;
    z.Wert = R(DS.GetalphaWert(), 2);
    z.Info = "{Querschnittsparameter}";
    FormelZeile(Dok, QP, z, j);
  }
  j += 1.5f * zh;
  {
    // The template leaves a gap for alpha and each lambda with its bar and
    // index; the letters stand at the measured starts of the gaps.
    const std::string vorA = Zahl("0,5 * [ 1 + ");
    const std::string gapA = Luecke(Dok, QP, BuchstabeMitIndex(Dok, QP, "a", ""));
    const std::string gapL = Luecke(Dok, QP, BuchstabeMitIndex(Dok, QP, "l", "k"));
    const std::string vorL1 = vorA + gapA + "* ( ";
    const std::string vorL2 = vorL1 + gapL + Zahl("- 0,13 ) + ");
    TFormelZeile z;
    z.Symbol = "k";
    z.Term1 = vorL2 + gapL + "\u00B2 ]";
    // The numeric twin of the term above; 0,5 and 0,13 are literals in both and have to match what
    // the model's BeiwertK computes. With alpha 0.49 and lambda 0.71: 0.5 * [1 + 0.49 * 0.58 +
    // 0.504] = 0.89.
    z.Term2 = Zahl("0,5 * [ 1 + ") + R(DS.GetalphaWert(), 2) + " * (" + lk + Zahl(" - 0,13 ) + ") +
              lk + "\u00B2 ]";
    z.Wert = K;
    z.v2 = 13;
    z.vE = 1.8f * 13;
    const float xA = s4 + Breite(Dok, QP, vorA);
    const float xL1 = s4 + Breite(Dok, QP, vorL1);
    const float xL2 = s4 + Breite(Dok, QP, vorL2);
    FormelZeile(Dok, QP, z, j);
    Text(Dok, QP, xA, j, "a", 11);
    for (float x : {xL1, xL2}) {
      Text(Dok, QP, x, j, "l", 11);
      Querstrich(QP, x, j - 2);
      Index(Dok, QP, x + 1.5f, j + 0.5f, "k");
    }
  }
  j += 1.5f * zh;
  {
    // The denominators leave room for the root's stroke and for lambda with
    // its bar and index; the root spans what follows its stroke.
    const float wurzel = 1.5f;
    const std::string vorW = "k + ";
    const std::string gapW = Luecke(Dok, QP, wurzel);
    const std::string vorL = vorW + gapW + "k\u00B2 - ";
    const std::string gapL = Luecke(Dok, QP, BuchstabeMitIndex(Dok, QP, "l", "k"));
    const std::string vorW2 = K + " + ";
    // Serves both as the end of the denominator and as the text that measures its root, so the
    // stroke covers exactly these digits. With 0.89 and 0.71 the row reads 1 / (0.89 + sqrt(0.89²
    // - 0.71²)), about 0.70.
    const std::string unterW2 = K + "\u00B2 - " + lk + "\u00B2";
    TFormelZeile z;
    z.Symbol = "k";
    z.SymbolStil = 4;
    z.Z1 = "1";
    z.N1 = vorL + gapL + "\u00B2";
    z.Z2 = "1";
    z.N2 = vorW2 + gapW + unterW2;
    z.Wert = R(DS.kappa(), 2);
    // Measured straight from the column stop because the denominator is far wider than the
    // numerator "1" and so begins at the stop itself. A numerator wider than the denominator would
    // shift it, and these positions would no longer fit. The 0.3 mm taken off let the root begin
    // just before its text.
    const float xW = s4 + Breite(Dok, QP, vorW + gapW) - 0.3f;
    const float xL = s4 + Breite(Dok, QP, vorL);
    const float xW2 = Spalte(Dok, 6) + Breite(Dok, QP, vorW2 + gapW) - 0.3f;
    FormelZeile(Dok, QP, z, j);
    Dok.Wurzelzeichen_Alt(QP, xW, j + 2.2f, "k\u00B2 - " + gapL + "\u00B2", 2, 3);
    Text(Dok, QP, xL, j + 1.5f, "l", 11);
    Index(Dok, QP, xL + 1.5f, j + 2, "k");
    Querstrich(QP, xL, j - 0.15f);
    Dok.Wurzelzeichen_Alt(QP, xW2, j + 2.2f, unterW2, 2, 3);
  }
  j += 1.5f * zh + zh;
  {
    TFormelZeile z;
    z.Symbol = "D";
    z.Index = "pld";
    z.Term1 = "A  * ";
    z.Z1 = "f   ";
    z.N1 = Zahl("1,1  ");
    z.Term2 = R(DS.Spannungsquerschnitt(), 2) + " cm\u00B2 * ";
    z.Z2 = R(DS.GetMaterialStreckgrenze(), 2);
    z.N2 = Zahl("1,1");
    z.Einheit2Z = true;
    // cm² times kN/cm² leaves kN: 1.45 * 45 / 1.1 = 59.3 kN. The 1,1 is only text in both
    // denominators; the model's DruckkraftPlastisch has to divide by the same factor for the row
    // to be true.
    z.Wert = Kn(DS.DruckkraftPlastisch());
    FormelZeile(Dok, QP, z, j);
    Index(Dok, QP, s4 + 2, j + 0.5f, "3");
    Index(Dok, QP, s4 + 6, j - 1, "y,k");
  }
  j += 1.5f * zh + zh;
  const float eta = DS.Nachweis_Knicken();
  {
    TFormelZeile z;
    z.Symbol = "h";
    z.SymbolStil = 4;
    // Shows the amount of the load, as the buckling check takes it: 20 kN over 59.3 kN * 0.70
    // gives 0.48. The mark below gets the unrounded eta, so near the limit it can decide on digits
    // that the row does not show.
    z.Z2 = Kn(KnickLast(DS));
    z.N2 = Kn(DS.DruckkraftPlastisch()) + " * " + R(DS.kappa(), 2);
    z.Wert = Auslastungszahl(eta);
    FormelZeile(Dok, QP, z, j);
    Text(Dok, QP, Spalte(Dok, 3), j, "=");
    // The symbolic side is drawn by hand, which is why Z1 and N1 stay empty and the equals sign is
    // set separately. The denominator's index and kappa stand half a millimetre lower than in the
    // box at the head of this section.
    KnickBruch(Dok, QP, s4, j, 1, 2, 1.5f, 5);
  }
  Dok.Nachweishaken(QP, Spalte(Dok, 9), j, eta, 5.5f, 0);
  // The helpers switch fonts for headings, indices and Greek letters; ending on style 2 gives the
  // caller a known font.
  Dok.Schriftartsetzen(QP, 2);
}

void Nachweis_Druckschraube_S2(const TPdfDokument& Dok, PdfWriter& QP, const TDruckschraube& DS,
                               const std::string&, const std::string& Beton, float Betonguete,
                               float FTHoehe, float FTBreite, float FTDicke) {
  const float zh = Dok.zh;
  const float s2 = Spalte(Dok, 2), s4 = Spalte(Dok, 4), s6 = Spalte(Dok, 6);
  QP.SetTextColor(0, 0, 0);
  Text(Dok, QP, 146, 12.5f, DS.DetailName, 5);

  float j = 30;
  Ueberschrift(Dok, QP, "4.2 Teilflächenpressung Ortbeton", j);
  j += 2 * zh;
  RelationsKasten(Dok, QP, j);
  Dok.WaagerechterBruchstrich_Alt(QP, s2, j, "D    ", "D    ", 2, 2);
  Text(Dok, QP, Spalte(Dok, 3) + 5, j, std::string(TPdfDokument::KleinerGleich));
  Text(Dok, QP, s4 + 5, j, Zahl("1,0"));
  Index(Dok, QP, s2 + 2, j - 1, "d");
  Index(Dok, QP, s2 + 2, j + 1.5f, "Rdu");
  j += 1.5f * zh;

  const float dp = DS.DruckPlatte.GetDurchmesser();
  const std::string d = R(dp / 10, 2);
  // The distribution circle has three times the plate's diameter. This factor and the text "3 * b"
  // are set here, but the two areas come from the model, so the three must agree. A plate of 50 mm
  // gives 5 cm and 15 cm, areas of 19.63 and 176.71 cm².
  const std::string d3 = R(3 * dp / 10, 2);
  // The strength is expected in kN/cm², the unit printed behind it: 25 N/mm² must arrive as 2.5.
  const std::string fck = R(Betonguete, 2);
  const std::string fcd = R(DS.Beton_fcd(Betonguete), 2);
  const std::string A0 = R(DS.GetDruckflaeche(), 2);
  const std::string A1 = R(DS.GetVerteilungsflaeche(), 2);
  const float DRdu = DS.TeilflaechenLast(Betonguete);
  // Draws at the current j, which it captures by reference, but does not advance it; each caller
  // does that itself. The row is taken by value, and its IndexDx is overwritten with 1.5, so
  // setting that field before the call has no effect.
  auto zeile = [&](TFormelZeile z) {
    z.IndexDx = 1.5f;
    const TZeilenBreiten b = FormelZeile(Dok, QP, z, j);
    return b;
  };
  {
    TFormelZeile z;
    z.Symbol = "f";
    z.Index = "ck";
    z.Wert = fck;
    z.WertEinheit = true;
    z.Info = "{Betongüte Ortbeton " + Beton + "}";
    zeile(z);
  }
  j += 1.5f * zh;
  {
    TFormelZeile z;
    z.Symbol = "a";
    z.SymbolStil = 4;
    z.Wert = Zahl("0,85");
    z.Info = "{Normalbeton}";
    zeile(z);
  }
  j += 1.5f * zh;
  {
    TFormelZeile z;
    z.Symbol = "g";
    z.SymbolStil = 4;
    z.Index = "c";
    z.Wert = Zahl("1,5");
    z.Info = "{Teilsicherheitsbeiwert}";
    zeile(z);
  }
  j += 1.5f * zh;
  {
    TFormelZeile z;
    z.Symbol = "f";
    z.Index = "cd";
    z.Term1 = "   * ";
    z.Z1 = "f   ";
    z.N1 = "g   ";
    z.N1Stil = 4;
    z.Term2 = Zahl("0,85 * ");
    z.Z2 = fck;
    z.N2 = Zahl("1,5");
    z.Einheit2Z = true;
    z.Wert = fcd;
    z.WertEinheit = true;
    const TZeilenBreiten b = zeile(z);
    // A term has a single style, so alpha cannot be part of Term1; it goes into the blanks at its
    // start. The factors 0,85 and 1,5 are literals that have to match Beton_fcd: 0.85 * 2.5 / 1.5
    // = 1.42.
    Text(Dok, QP, s4, j, "a", 11);
    Index(Dok, QP, s4 + b.w + 1.5f, j - 1, "ck");
    Index(Dok, QP, s4 + b.w + 1.5f, j + 2, "c");
  }
  j += 1.5f * zh;
  {
    TFormelZeile z;
    z.Symbol = "b";
    z.Index = "1";
    z.Wert = d + " cm";
    z.Info = "{Druckplattendurchmesser}";
    zeile(z);
  }
  j += 1.5f * zh;
  {
    TFormelZeile z;
    z.Symbol = "b";
    z.Index = "2";
    z.Term1 = "3 * b";
    z.Term2 = "3 * " + d + " cm";
    z.Wert = d3 + " cm";
    const TZeilenBreiten b = zeile(z);
    Index(Dok, QP, s4 + b.w + 0.5f, j + 0.5f, "1");
  }
  j += 1.5f * zh;
  struct Flaeche {
    const char* Index;
    const char* bIndex;
    std::string Durchmesser;
    std::string Wert;
    const char* Info;
  };
  const Flaeche flaechen[] = {
      {"c0", "1", d, A0, "{Belastungsfläche}"},
      {"c1", "2", d3, A1, "{Verteilungsfläche}"},
  };
  // Both circles use the same row, pi * b² / 4, and differ in diameter, result and indices. The
  // loop advances j after each one, so the next block starts without a step of its own.
  for (const Flaeche& f : flaechen) {
    TFormelZeile z;
    z.Symbol = "A";
    z.Index = f.Index;
    z.Term1 = PiLuecke(Dok, QP) + "* ";
    z.Z1 = "b   \u00B2";
    z.N1 = "4";
    z.Term2 = Pi() + " * ";
    z.Z2 = "(" + f.Durchmesser + " cm)\u00B2";
    z.N2 = "4";
    z.Wert = f.Wert + " cm\u00B2";
    z.Info = f.Info;
    const TZeilenBreiten b = zeile(z);
    Text(Dok, QP, s4, j, "p", 11);
    Index(Dok, QP, s4 + b.w + 1.5f, j - 1, f.bIndex);
    j += 1.5f * zh;
  }
  {
    TFormelZeile z;
    z.Symbol = "D";
    z.Index = "Rdu";
    z.Term1 = "A   * f   *   ";
    z.Z1 = "A    ";
    z.N1 = "A    ";
    z.Term2 = A0 + " cm\u00B2 * " + fcd + "         *   ";
    z.Z2 = A1 + " cm\u00B2";
    z.N2 = A0 + " cm\u00B2";
    z.Wert = Kn(DRdu);
    z.vE = 10;
    z.Info = "{aufnehmbare Teilflächenlast}";
    const TZeilenBreiten b = zeile(z);
    Index(Dok, QP, s4 + 2, j + 0.5f, "c0");
    Index(Dok, QP, s4 + 5.5f, j + 0.5f, "cd");
    Index(Dok, QP, s4 + 11.5f, j - 1, "c1");
    Index(Dok, QP, s4 + 11.5f, j + 2, "c0");
    // The unit of the concrete strength goes into the run of blanks behind it in Term2, reached by
    // stepping 7 mm back from the fraction. Shorten the blanks and the unit runs into its
    // neighbours. The root of the area ratio is 3 for a threefold diameter, so 19.63 * 1.42 * 3
    // gives about 83.5 kN.
    EinheitBruch(Dok, QP, s6 + b.w2 - 7, j);
    Dok.Wurzelzeichen_Alt(QP, s4 + b.w - 0.5f, j + 0.5f, z.Z1, 2, 6);
    Dok.Wurzelzeichen_Alt(QP, s6 + b.w2 - 0.5f, j + 0.5f, z.Z2, 2, 6);
  }
  j += 1.5f * zh;
  const float etaP = DS.Nachweis_Betonpressung(Betonguete);
  {
    TFormelZeile z;
    z.Symbol = "h";
    z.SymbolStil = 4;
    z.Z1 = "D ";
    z.N1 = "D    ";
    // The load with tension cut to 0, as the check counts it. Printing the raw largest load would
    // show a negative numerator beside a utilisation that ignores it.
    z.Z2 = Kn(PressungsLast(DS));
    z.N2 = Kn(DRdu);
    z.Wert = Auslastungszahl(etaP);
    zeile(z);
    Index(Dok, QP, s4 + 3, j - 1, "d");
    Index(Dok, QP, s4 + 2, j + 2, "Rdu");
  }
  Dok.Nachweishaken(QP, Spalte(Dok, 9), j, etaP, 5.5f, 0);
  j += 1.5f * zh;  // the row's own advance
  j += 1.5f * zh;  // and the space after the mark

  Ueberschrift(Dok, QP, "4.3 Nachweis Einbauteil", j);
  j += zh;
  const TUnterlegscheibe& DVP = DS.DS2_DruckPlatte;
  // Width goes in before height here, the reverse of this function's own parameter order. All
  // three are floats, so a mix-up compiles and silently swaps the two edge distances.
  const std::vector<TGrenzVergleich> grenzen = PKH_SchraubenGrenzen(DS, FTBreite, FTHoehe, FTDicke);
  // Unlike zeile, this also advances j. The index is not checked; it must stay below the number of
  // rows that PKH_SchraubenGrenzen returns.
  const auto grenze = [&](std::size_t i) {
    GrenzVergleichsZeile(Dok, QP, grenzen[i], j);
    j += 1.5f * zh;
  };
  // The resistance of the cast-in part against compression and tension as
  // the model's checks compare them, with the two utilisations.
  const auto lasten = [&] {
    // The permissible tension is held as a negative number and is negated for print, while the
    // compression is positive already. Both resistances then stand on the page as amounts.
    for (const auto& [Symbol, Wert] : {std::pair{"D", Kn(DS.GetZulaessigeDruckLastET())},
                                       std::pair{"Z", Kn(-DS.GetZulaessigeLast())}}) {
      TFormelZeile z;
      z.Symbol = Symbol;
      z.Index = "Rd";
      z.Wert = Wert;
      z.Info = "{aufnehmbare Last}";
      zeile(z);
      j += 1.5f * zh;
    }
    // Compression first, then tension, each against the resistance printed above it. Tension does
    // not relieve the compression row, as DurchstanzLast counts it as 0.
    const float etaD = DS.Nachweis_Durchstanzen();
    {
      TFormelZeile z;
      z.Symbol = "h";
      z.SymbolStil = 4;
      z.Z1 = z.N1 = "D   ";
      z.Z2 = Kn(DurchstanzLast(DS));
      z.N2 = Kn(DS.GetZulaessigeDruckLastET());
      z.Wert = Auslastungszahl(etaD);
      zeile(z);
      Index(Dok, QP, s4 + 1.5f, j - 1, "d");
      Index(Dok, QP, s4 + 1.5f, j + 2, "Rd");
      Dok.Nachweishaken(QP, Spalte(Dok, 9), j, etaD, 5.5f, 0);
    }
    j += 1.5f * zh;
    const float etaZ = DS.Nachweis_HuelseZiehen();
    {
      TFormelZeile z;
      z.Symbol = "h";
      z.SymbolStil = 4;
      z.Z1 = z.N1 = "Z   ";
      // With tension (a utilisation above 0, or one that cannot be
      // computed) the numbers; without, the note.
      const bool zug = !(etaZ <= 0);
      if (zug) {
        z.Z2 = Kn(DS.GetMinLast());
        z.N2 = Kn(-DS.GetZulaessigeLast());
        z.Wert = Auslastungszahl(etaZ);
      } else {
        z.Info = "{keine Zuglasten vorhanden}";
      }
      zeile(z);
      Index(Dok, QP, s4 + 1.5f, j - 1, "d");
      Index(Dok, QP, s4 + 1.5f, j + 2, "Rd");
      if (zug) Dok.Nachweishaken(QP, Spalte(Dok, 9), j, etaZ, 5.5f, 0);
    }
    j += 1.5f * zh;
  };
  // Both branches end in the same load rows but show different bounds. With a distribution plate
  // come its dimensions and the first three bounds; without one come the two relation boxes and
  // all the bounds, with the minimum concrete class between the third and the fourth.
  if (DVP.GetDurchmesser() != 0) {
    for (const char* t : {"Durch die Anordnung einer Druckverteilerplatte (DVP)",
                          "kann der Durchstanzkegel vergrößert werden."}) {
      Text(Dok, QP, Spalte(Dok, 1), j, t);
      j += zh;
    }
    // Must match the sketch box in DruckschraubeNachweisSeite2, which is placed at a fixed height
    // and does not follow j. Lines added above this point would push the text into the drawing.
    j += 6 * zh;  // the sketch with the punching cone
    for (const char* t :
         {"Der Durchstanznachweis ist unter Ansatz der vorhandenen Randbedingungen",
          "(Plattenbewehrung, Betondeckung, Durchstanzbewehrung, Betongüte, Randabstände etc.)",
          "seperat vom zuständigen Planer nach dem aktuellen Stand der Technik und",
          "Normen zu führen."}) {
      Text(Dok, QP, Spalte(Dok, 1), j, t);
      j += zh;
    }
    j += 1.5f * zh;
    struct Platte {
      const char* Symbol;
      std::string Wert;
      const char* Info;
    };
    const Platte platte[] = {
        {"B", Mm(DVP.GetDurchmesser()), "{Breite der Druckverteilerplatte}"},
        {"L", Mm(DVP.GetDurchmesser()), "{Länge der Druckverteilerplatte}"},
        {"t", Mm(DVP.GetDicke()), "{Dicke der Druckverteilerplatte}"},
    };
    for (const Platte& p : platte) {
      TFormelZeile z;
      z.Symbol = p.Symbol;
      z.Index = "DVP";
      z.Term1 = p.Wert;
      z.Info = p.Info;
      zeile(z);
      j += zh;
    }
    // The part's own bounds and loads, which its verdict counts with the
    // distribution plate too: the edge distances and the thickness the
    // screw needs, and the loads of its cast-in part or coupling.
    j += 0.5f * zh;
    for (std::size_t i = 0; i < 3; ++i) grenze(i);
    lasten();
  } else {
    Text(Dok, QP, Spalte(Dok, 1), j,
         "Das Einbauteil wir durch die allgemeine bauaufsichtliche Zulassung Z-00.0-0000 "
         "geregelt. Es wird überprüft ob die geforderten Randbedingungen eingehalten sind.");
    j += zh;
    j += zh;
    for (const char* B : {"D    ", "Z    "}) {
      RelationsKasten(Dok, QP, j);
      Dok.WaagerechterBruchstrich_Alt(QP, s2, j, B, B, 2, 2);
      Text(Dok, QP, Spalte(Dok, 3) + 5, j, std::string(TPdfDokument::KleinerGleich));
      Text(Dok, QP, s4 + 5, j, Zahl("1,0"));
      Index(Dok, QP, s2 + 2, j - 1, "d");
      Index(Dok, QP, s2 + 2, j + 1.5f, "Rd");
      // The letter picks the spacing: two lines between the compression and the tension box, one
      // and a half from the tension box to the first bound.
      j += B[0] == 'D' ? 2 * zh : 1.5f * zh;
    }
    // c1, c2, h; the minimum concrete class; the two anchorage depths.
    for (std::size_t i = 0; i < 3; ++i) grenze(i);
    {
      TFormelZeile z;
      z.Wert = DS.GetMinBetonGuete();
      z.Info = "{min. Betongüte}";
      zeile(z);
      j += 1.5f * zh;
    }
    for (std::size_t i = 3; i < grenzen.size(); ++i) grenze(i);
    lasten();
  }

  j += 1.5f * zh;
  Ueberschrift(Dok, QP, "5. Anmerkung", j);
  j += zh;
  Text(Dok, QP, Spalte(Dok, 1), j,
       "Spalt- und Randzugkräfte müssen durch die Bewehrung aufgenommen werden.");
  Dok.Schriftartsetzen(QP, 2);
}

// Draws the side view in the real millimetres of the parts and lets the scale bring it onto the
// page. Lengths wrapped in Z.Papier are meant in paper millimetres, so text offsets and dimension
// lines keep their distance at any scale. Kegel chooses between the punching cone with its
// dimension and the labelled view with the wall gap.
void NachweisDS_Zeichnen(TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Breite,
                         float Hoehe, const TDruckschraube& DS, bool Kegel) {
  const float t = DS.GetMinBetondicke(), L = DS.GetLuftschicht();
  const float D = DS.DS2_DruckPlatte.GetDurchmesser();
  const float dS = DS.GetDurchmesser();

  TBetonFT FT;
  FT.SetBetonFT("", 200, t, false, false, 0, 50, 10);
  // The cone widens by the panel thickness on either side of the plate, so it needs 2 * t + D; the
  // 30 leave 15 mm of concrete beyond each end. With t = 140 and D = 100 the panel becomes 410
  // high. This has to happen before the wall is set up, which copies the panel's height.
  if (Kegel) FT.SetHoehe(2 * t + D + 30);
  TBetonWand Wand;
  Wand.SetBetonWand("", FT.GetHoehe(), 70, false, false, false);
  const float HW = Wand.GetHoehe(), HF = FT.GetHoehe();

  // The scale follows the width alone: wall, gap and panel together fill Breite. A gap of 60 and a
  // panel of 140 make 270 mm, so a box of 50 gives about 0.185. Hoehe only places the centre line
  // and does not limit the drawing. The sum must not be 0, and the 70 is the wall thickness set
  // above.
  SkalierteZeichnung Z(Dok, QP, Breite / (70 + t + L));
  const float s = Z.S();
  const float c = (Hoehe / 2 + PosY) / s;
  // Page positions are divided by the scale to get drawing units. As the parts fill the box width
  // exactly, this comes out as PosX / s, the left edge of the box.
  const float x0 = (Breite / 2 + PosX) / s - (70 + t + L) / 2;

  BetonZeichnen(Dok, QP, x0, c - HW / 2, Wand);
  const float xw = x0 + 70;
  Fertigteil(Dok, QP, xw + L, c - HF / 2, FT);
  // The depth of 10 appears again in SetBetonFT, in the start of the sleeve and in the short
  // dimension below. They describe the same recess and have to change together.
  Nagelteller(Dok, QP, xw + L, c, 50, 10);
  Druckschraube(Dok, QP, xw, c, DS);
  Huelse(Dok, QP, xw + L + 10, c, 0, DS.Einbauteil, 0);

  if (Kegel) {
    Dok.SchwarzStrichel(QP, 0.2f, 1.5f);
    // Going t across and t up or down makes each edge of the cone run at 45 degrees from the rim
    // of the plate to the far face of the panel.
    QP.DrawLine(xw + L, c + D / 2, xw + L + t, c + D / 2 + t);
    QP.DrawLine(xw + L, c - D / 2, xw + L + t, c - D / 2 - t);
    // Back to the solid pen before the dimension and the label, which would otherwise be drawn
    // with the dashes of the cone.
    Dok.SchwarzSolid(QP, 0.25f);
    MaszketteSenkrecht(Dok, QP, xw + L + t + Z.Papier(3), c - t - D / 2, 2 * t + D, 0,
                       "Durchstanzkegel", "", 2, 7, false, 1);
    TextVerweis(Dok, QP, xw + L - DS.DS2_DruckPlatte.GetDicke() / 2, c - dS, xw + L - Z.Papier(10),
                c - dS - Z.Papier(8), "DVP", 2, -1);
  } else {
    Dok.SchwarzSolid(QP, 0.25f);
    const float yK = c + HW / 2 + Z.Papier(5);
    MaszketteWaagerecht(Dok, QP, xw, yK, L, 0, "b", "", 2, 7, false, 1);
    MaszketteWaagerecht(Dok, QP, xw + L, yK, 10, 0, "", "", 2, 7, false, 1);
    // A screw without sleeve (series 3) has nothing to name there.
    if (!DS.Einbauteil.empty()) {
      TextVerweis(Dok, QP, xw + L + 30, c - dS / 2, xw + L + 30 + Z.Papier(5),
                  c - HF / 2 - Z.Papier(3), DS.Einbauteil, 2, 1);
    }
    // The leader gets an empty label because its text needs two lines; they are written separately
    // just below, 3 mm apart on paper.
    TextVerweis(Dok, QP, xw + L + 5, c - dS, xw + L - Z.Papier(10), c - dS - Z.Papier(8), "", 2,
                -1);
    Text(Dok, QP, xw + L - Z.Papier(23), c - dS - Z.Papier(10), "Aussparung durch");
    Text(Dok, QP, xw + L - Z.Papier(23), c - dS - Z.Papier(7), "Nagelteller");
  }

  Dok.Schriftartsetzen(QP, 2);
  const float yL = c + HW / 2 + Z.Papier(2);
  QP.SetTextAlign(2);
  QP.DrawText(xw + L + t, yL, "Fertigteil");
  // Back to alignment 0 for the left label, and for whoever draws next: text set with the other
  // alignment would land on the wrong side of its position.
  QP.SetTextAlign(0);
  QP.DrawText(x0, yL, "Ortbeton");
}

void DruckschraubeNachweisSeite1(TPdfDokument& Dok, PdfWriter& QP, const TDruckschraube& DS,
                                 const std::string& Pl, const std::string& Beton,
                                 float Betonguete) {
  Nachweis_Druckschraube(Dok, QP, DS, Pl, Beton, Betonguete);
  // The box starts at the same 40 mm as the text's first heading and lies in the gap kept below
  // it. Text and drawing share no variable for this, so the numbers must be kept in step by hand.
  NachweisDS_Zeichnen(Dok, QP, 40, 40, 50, 30, DS, false);
}

void DruckschraubeNachweisSeite2(TPdfDokument& Dok, PdfWriter& QP, const TDruckschraube& DS,
                                 const std::string& Pl, const std::string& Beton, float Betonguete,
                                 float FTHoehe, float FTBreite, float FTDicke) {
  Nachweis_Druckschraube_S2(Dok, QP, DS, Pl, Beton, Betonguete, FTHoehe, FTBreite, FTDicke);
  // The cone is drawn only with a distribution plate, the case in which the text keeps six lines
  // free for it. Without a plate the same area holds the text of the approval checks, and a sketch
  // would cover it.
  if (DS.DS2_DruckPlatte.GetDurchmesser() > 0) {
    NachweisDS_Zeichnen(Dok, QP, 130, 130, 50, 30, DS, true);
  }
}
