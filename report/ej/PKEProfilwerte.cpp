// The profile values page that opens a panel's detailed proof: title and
// detail name, the design basis note, the anchor's pictures, its
// cross-section, material and resistance values, and the summaries of the
// ultimate and serviceability limit states and of the support forces. The
// summaries show the same combination and value as the proof blocks.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Resources.h"
#include "core/Sprache.h"
#include "core/Textsprache.h"
#include "core/Wertung.h"
#include "report/ej/PKEBild.h"
#include "report/ej/PKENachweise.h"
#include "report/ej/PKESatz.h"
#include "report/ej/PKEText.h"

namespace {

// A picture in its box (bx, by, bw, bh) with its caption at (bx + 5, ty)
// and the small triangle before it. A picture that cannot be decoded is
// left out; box and caption are drawn all the same.
void BildKasten(const TPdfDokument& Dok, PdfWriter& QP, const std::string& Name, float bx, float by,
                float bw, float bh, float px, float py, float pw, float ph, float ty,
                const std::string& Titel) {
  const int32_t id = PKE_Bild(QP, Name);
  if (id > 0) {
    QP.SelectImage(id);
    QP.DrawImage(px, py, pw, ph);
  }
  QP.SetLineWidth(0.3);
  QP.DrawBox(bx, by, bw, bh, 0);
  Dok.Schriftartsetzen(QP, 8);
  QP.DrawText(bx + 5, ty, Titel);
  QP.SetLineWidth(0.2);
  QP.DrawLine(bx + 1, ty, bx + 3, ty);
  QP.DrawLine(bx + 1, ty, bx + 2, ty - 2);
  QP.DrawLine(bx + 2, ty - 2, bx + 3, ty);
}

struct WertZeile {
  std::string Bezeichnung, Symbol, Index, Wert, Einheit;
};

// A table of values (sections 2.1 to 2.3) from j on; IndexX gives the
// index column of a row.
template <typename IndexX>
void Werte(const TPdfDokument& Dok, PdfWriter& QP, float& j, const std::string& Titel,
           const std::vector<WertZeile>& Zeilen, IndexX indexX,
           const std::function<void(std::size_t, float)>& Zusatz = {}) {
  const auto& t = Dok.tabs;
  Dok.Schriftartsetzen(QP, 15);
  QP.DrawText(t[1], j, Titel);
  j += Dok.zh;
  for (std::size_t k = 0; k < Zeilen.size(); ++k) {
    const WertZeile& z = Zeilen[k];
    Dok.Schriftartsetzen(QP, 2);
    QP.DrawText(t[2], j, z.Bezeichnung);
    QP.DrawText(t[4], j, z.Symbol);
    QP.DrawText(t[5], j, z.Wert);
    QP.DrawText(t[6] + 5, j, z.Einheit);
    const float x = indexX(z);
    Dok.Schriftartsetzen(QP, 3);
    QP.DrawText(x, j + 0.5f, z.Index);
    if (Zusatz) Zusatz(k, j);
    j += Dok.zh;
  }
}

// The three summary tables share one layout from the left edge x0.
struct Tabelle {
  const TPdfDokument& Dok;
  PdfWriter& QP;
  float sp[8];
  explicit Tabelle(const TPdfDokument& d, PdfWriter& q, float x0) : Dok(d), QP(q) {
    sp[0] = x0;
    sp[1] = x0 + 3;
    sp[2] = sp[1] + 15;
    sp[3] = sp[2] + 25;
    sp[4] = sp[3] + 15;
    sp[5] = sp[4] + 15;
    sp[6] = sp[7] = sp[5];
  }
  float zhv() const { return 0.7f * Dok.zh; }
  float zeile() const { return 1.4f * Dok.zh; }
  // Title, header band; returns the table top.
  float Kopf(float& j, const std::string& Titel) const {
    Dok.Schriftartsetzen(QP, 15);
    QP.DrawText(sp[0], j, Titel);
    j += zeile();
    QP.SetFillColor(0.8, 0.8, 0.8);
    QP.DrawBox(sp[1] - 1, j - zhv(), sp[7] - sp[1], zeile(), 1);
    return j;
  }
  // A row's label band, rule and two first texts (the first column fitted).
  void Zeile(float j, const std::string& a, const std::string& b, bool Regel,
             bool Kopfzeile) const {
    Dok.Schriftartsetzen(QP, 2);
    if (!Kopfzeile) QP.DrawBox(sp[1] - 1, j - zhv(), sp[2] - sp[1], zeile(), 1);
    if (Regel) Dok.TabLinieZeichnen(QP, sp[1] - 1, sp[7] - 1, j - zhv());
    QP.SetTextAlign(0);
    PKE_TextImFeld(QP, sp[1], j, a, sp[2] - sp[1] - 1.5f);
    PKE_TextImFeld(QP, sp[2], j, b, sp[3] - sp[2] - 1.5f);
  }
  void Mitte(float j, const std::string& Text) const {
    QP.SetTextAlign(1);
    PKE_TextImFeld(QP, (sp[3] + sp[4]) / 2 - 1, j, Text, sp[4] - sp[3] - 1.5f);
    QP.SetTextAlign(0);
  }
  // A utilisation in the value column: red where its check fails, as the
  // mark beside it says.
  void Auslastung(float j, const karvelo::Prozent& P) const {
    if (P.Rot) QP.SetTextColor(1, 0, 0);
    Mitte(j, P.Text);
    if (P.Rot) QP.SetTextColor(0, 0, 0);
  }
  void Schluss(float oben, float j) const {
    Dok.TabLinieZeichnen(QP, sp[1] - 1, sp[7] - 1, j - zhv());
    for (int m = 1; m <= 6; ++m) Dok.SpaltenZeichnen(QP, oben - zhv(), j - zhv(), sp[m] - 1);
  }
};

karvelo::Prozent EtaProzent(float eta) { return karvelo::ProzentVon(eta, 1.0f, {2, false, false}); }

}  // namespace

void PKE_StatischeBerechnung(const TPdfDokument& Dok, PdfWriter& QP, const PKENachweisDaten& D,
                             const std::function<void(const std::string&)>& Melden) {
  const TEinspannAnker& a = D.Anker;
  const auto& t = Dok.tabs;
  const float zh = Dok.zh;
  QP.SetTextColor(0, 0, 0);
  QP.SetTextAlign(0);
  QP.SetLineWidth(0.2);

  // 1. Title.
  float j = 30;
  Dok.Schriftartsetzen(QP, 0);
  QP.DrawText(t[1], 30, "Brekkstad-Bemessungsprogramm KARVELOstructor " + Versionsnummer);

  // 2. The detail name in a capsule on the title line, centred on x 180.
  if (!a.DetailName.empty()) {
    Dok.Schriftartsetzen(QP, 16);
    const float W = static_cast<float>(QP.GetTextWidth(a.DetailName));
    const float h = static_cast<float>(QP.GetTextHeight());
    QP.SetFillColor(1, 1, 1);
    QP.StartPath(180 - W / 2, j - h / 2);
    QP.AddLineToPath(180 + W / 2, j - h / 2);
    QP.AddArcToPath(180 + W / 2, j, 180);
    QP.AddLineToPath(180 - W / 2, j + h / 2);
    QP.AddArcToPath(180 - W / 2, j, 180);
    QP.ClosePath();
    QP.DrawPath(2);
    QP.SetTextAlign(1);
    QP.DrawText(180, j + 2, a.DetailName);
    QP.SetTextAlign(0);
  }

  // 3. Note on the design basis.
  j = 42;
  Dok.Schriftartsetzen(QP, 15);
  QP.DrawText(t[1], j, "1. Anmerkung");
  j += zh;
  Dok.Schriftartsetzen(QP, 8);
  QP.DrawTextBox(
      t[2], j - zh, 165, 15,
      "Die Bemessung erfolgt nach der DIN 18800 (11.90). Es wird die Bemessung für die "
      "maßgebenden Schnittgrößen geführt. Der Anwender ist gehalten, alle Eingabedaten "
      "und Bemessungsergebnisse anhand geltender Unterlagen (Normen und Zulassungen) auf "
      "Plausibilität zu überprüfen. ",
      0);
  j += 20;

  // 4. Designation, isometric picture of the anchor type and the profile
  // scheme; a missing picture is reported and ends this step.
  {
    Dok.Schriftartsetzen(QP, 6);
    QP.DrawText(130, j, a.GetAnkerName());
    Dok.Schriftartsetzen(QP, 8);
    const std::string typ = a.GetAnkerTyp(false);
    if (!karvelo::ResourceExists(typ) || !karvelo::ResourceExists("Profilschema")) {
      if (Melden) Melden(GetStringFromResource(300, karvelo::Textsprache()));
    }
    if (karvelo::ResourceExists(typ)) {
      BildKasten(Dok, QP, typ, 115, 70, 77.5f, 65, 120, 75, 67.5f, 55, 138, "Isometrie");
      if (karvelo::ResourceExists("Profilschema")) {
        BildKasten(Dok, QP, "Profilschema", 115, 140, 77.5f, 42.5f, 120, 145, 67.5f, 32.5f, 186,
                   "Profilquerschnitt");
      }
    }
  }
  QP.SetLineWidth(0.2);

  // 5. Cross-section, material and resistance values.
  const auto mm = [](float v) { return Runden(v, 0); };
  const std::vector<WertZeile> quer = {
      {"Profil :", a.GetAnkerName(), "", "", ""},
      {"Profilbreite :", "c", "", mm(a.GetProfilBreite()), " mm"},
      {"", "b", "", mm(a.GetProfilUBreite()), " mm"},
      {"Profilhöhe :", "h", "", mm(a.GetProfilHoehe()), " mm"},
      {"Profildicke :", "t", "", mm(a.GetProfilDicke()), " mm"},
      {"Profillänge :", "l", "", mm(a.GetLaenge()), " mm"},
      {"Einbindetiefe :", "t", "e", mm(a.GetEinbindetiefe()), " mm"},
      {"Anschlußbewehrung :", "d", "s", mm(a.GetBewehrungDurchmesser()), " mm"},
      {"Verankerungslänge :", "l", "b", mm(a.GetBewehrungLaenge()), " mm"},
      {"äußerer Stababstand :", "i", "", mm(a.GetBewehrungAbstand()), " mm"},
      {"Auflagerabstand :", "y", "", mm(a.GetDrehLaenge()), " mm"},
      {"Querschnittsfläche :", "A", "", mm(a.GetA_Querschnitt()), " mm\u00B2"},
      {"Trägheitsmoment :", "I", "y", mm(a.GetI_y()), " mm"},
      {"", "I", "z", mm(a.GetI_z()), " mm"},
      {"Widerstandsmoment :", "W", "y,eI", mm(a.GetW_y_el()), " mm\u00B3"},
      {"", "W", "z,eI", mm(a.GetW_z_el()), " mm\u00B3"},
      {"DVP-Breite :", "b", "FP", mm(a.GetDVP().GetDurchmesser()), " mm"},
      {"DVP-Dicke :", "t", "FP", mm(a.GetDVP().GetDicke()), " mm"},
  };
  Werte(
      Dok, QP, j, "2.1 Querschnittswerte", quer,
      [&](const WertZeile& z) {
        Dok.Schriftartsetzen(QP, 2);
        return t[4] + static_cast<float>(QP.GetTextWidth(z.Symbol)) + 0.5f;
      },
      [&](std::size_t k, float y) {
        Dok.Schriftartsetzen(QP, 3);
        if (k == 12 || k == 13) QP.DrawText(t[6] + 9.5f, y - 0.5f, "4");
        if (k == 7 && a.GetBewehrung_Edelstahl()) {
          QP.DrawText(t[6] + 15, y - 0.5f,
                      a.GetBewehrungDurchmesser() > 14 ? "(aus Edelstahl ohne Zulassung)"
                                                       : "(aus Edelstahl mit Zulassung)");
        }
      });
  j += 0.7f * zh;
  Werte(Dok, QP, j, "2.2 Materialkenngrößen",
        {{"Streckgrenze :", "f", "y,k", Runden(a.Getf_yk(), 1), " N/mm\u00B2"},
         {"E-Modul :", "", "", Runden(a.GetE_Modul(), 0), " N/mm\u00B2"}},
        [&](const WertZeile&) { return t[4] + 1; });
  j += 0.7f * zh;
  Werte(Dok, QP, j, "2.3 Tragfähigkeitswerte",
        {{"Plastisches Moment :", "M", "pl,y,d", Runden(a.GetM_plyd(), 0), " kNcm"},
         {"", "M", "pl,z,d", Runden(a.GetM_plzd(), 0), " kNcm"},
         {"Plastische Normalkraft :", "N", "pl,d", Runden(a.GetN_pld(), 0), " kN"},
         {"Plastische Querkraft :", "V", "pl,z,d", Runden(a.GetV_plzd(), 1), " kN"}},
        [&](const WertZeile&) { return t[4] + 2; });

  // 6. The summaries, with the values of the proof blocks.
  const PKENachweisWerte w = PKE_NachweisWerte(D);
  QP.SetLineWidth(0.2);

  // 3.0 ultimate limit state.
  float links = 0;  // the line below it
  {
    const Tabelle T(Dok, QP, 20);
    j = 205;
    const float oben = T.Kopf(j, "3.0 Ergebniszusammenfassung - GZT");
    static const char* const zeilen[8][2] = {{"3.1", "Biegespannung"},     {"3.2", "Querkraft"},
                                             {"3.3", "Normalkraft"},       {"3.4", "Interaktion"},
                                             {"3.5", "Einspannung"},       {"3.6", "Schweißnaht"},
                                             {"3.7", "Verankerungslänge"}, {"3.8", "Drucklager"}};
    T.Zeile(j, "Abschnitt", "Nachweis", true, true);
    T.Mitte(j, "Auslastung");
    QP.DrawText(T.sp[4], j, "Ergebnis");
    j += T.zeile();
    for (std::size_t i = 0; i < 8; ++i) {
      T.Zeile(j, zeilen[i][0], zeilen[i][1], true, false);
      T.Auslastung(j, EtaProzent(w.Eta[i]));
      Dok.Nachweishaken(QP, T.sp[4] + 5, j, w.Eta[i], zh, 0);
      j += T.zeile();
    }
    T.Schluss(oben, j);
    links = j;
  }

  // 4.0 serviceability, beside it.
  const Tabelle T(Dok, QP, 120);
  j = 205;
  {
    const float oben = T.Kopf(j, "4.0 Ergebniszusammenfassung - GZG");
    T.Zeile(j, "Abschnitt", "Nachweis", true, true);
    T.Mitte(j, "Auslastung");
    QP.DrawText(T.sp[4], j, "Ergebnis");
    j += T.zeile();
    T.Zeile(j, "4.1", "Verformung", true, false);
    T.Auslastung(j, EtaProzent(w.Eta[8]));
    Dok.Nachweishaken(QP, T.sp[4] + 5, j, w.Eta[8], zh, 0);
    j += T.zeile();
    // The deflection itself, in the same cell as its utilisation.
    T.Zeile(j, "", "", false, false);
    T.Mitte(j, Runden(w.w_vorh, 2) + " mm");
    j += T.zeile();
    T.Schluss(oben, j);
  }

  // 5.0 support forces, under 4.0.
  j += zh;
  {
    const float oben = T.Kopf(j, "5.0 Auflagerkräfte");
    T.Zeile(j, "Abschnitt", "Bezeichnung", true, true);
    QP.DrawText(T.sp[3], j, "Lastart");
    QP.DrawText(T.sp[4], j, "Last");
    j += T.zeile();
    static const char* const zeilen[3][4] = {{"5.1", "Drucklager", "D", "V,d"},
                                             {"5.2", "Zuglager - Vertikallast", "Z", "V,d"},
                                             {"5.3", "Zuglager - Horizontallast", "Z", "H,d"}};
    for (std::size_t i = 0; i < 3; ++i) {
      T.Zeile(j, zeilen[i][0], zeilen[i][1], true, false);
      Dok.Schriftartsetzen(QP, 2);
      QP.DrawText(T.sp[3], j, zeilen[i][2]);
      QP.DrawText(T.sp[4], j, Runden(w.Lager[i], 2) + " kN");
      Dok.Schriftartsetzen(QP, 3);
      QP.DrawText(T.sp[3] + 2, j + 0.5f, zeilen[i][3]);
      j += T.zeile();
    }
    T.Schluss(oben, j);
  }
  // Below both tables, the combinations in which the compression bearing of
  // 5.1 is pulled.
  PKE_DrucklagerGezogenZeile(Dok, QP, D.A, 20, std::max(links, j) + 0.5f * zh, 170);
  QP.SetFillColor(0.8, 0.8, 0.8);
  QP.SetLineWidth(0.2);
  QP.SetTextAlign(0);
}
