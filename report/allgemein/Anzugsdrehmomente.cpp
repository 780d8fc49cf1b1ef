// The tightening-torque page: five tables of fixed torques.

#include "report/allgemein/Anzugsdrehmomente.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// A cell: its text centred over the columns from x `von` to x `bis`; `stern`
// puts the mark of the curing-time footnote just after the text.
struct Zelle {
  std::string text;
  float von = 0, bis = 0;
  // Honoured only in body row 0 and not for the label; Zeichnen ignores it everywhere else.
  bool stern = false;
};

// Where a vertical rule starts.
enum class Ab { Oben, Kopf2, Zeile0, Zeile1 };

// Holds only x positions and texts. Heights follow from the number of rows, because Zeichnen
// stacks header and body rows one line height apart.
struct Tafel {
  float labelVon = 23, labelBis = 0;            // the grey label column
  // More than one piece sets separate tables side by side that share their rows, with a gap where
  // no band or horizontal rule is drawn.
  std::vector<std::pair<float, float>> breite;  // pieces of every band and rule
  std::vector<std::vector<Zelle>> kopf;         // header rows
  // Every row needs at least its label cell, since Zeichnen reads the front cell without a test.
  std::vector<std::vector<Zelle>> koerper;      // body rows; the first cell is the label
  bool zeile0Grau = false;                      // body row 0 grey over the whole width
  bool zeile0Fett = true;                       // body row 0 bold right of the label
  // A rule has a choice of start only; it always runs down to the foot of the table.
  std::vector<std::pair<float, Ab>> senkrecht;  // vertical rules
};

// The cells of a body row: the label over the label column and one text per
// column between consecutive stops from `ab` on (empty texts print nothing).
std::vector<Zelle> Reihe(const Tafel& t, const std::vector<float>& sp, std::size_t ab,
                         const std::string& label, const std::vector<std::string>& werte) {
  // The table's label column must be set before this is called. Value i spans sp[ab + i] to sp[ab
  // + i + 1], so with stops 20, 23, 34, 73 and ab 2 the first value is centred at 53.5. Values
  // beyond the last stop are dropped, and a short list leaves the remaining columns without cells.
  std::vector<Zelle> r{{label, t.labelVon, t.labelBis}};
  for (std::size_t i = 0; i < werte.size() && ab + i + 1 < sp.size(); ++i) {
    r.push_back({werte[i], sp[ab + i], sp[ab + i + 1]});
  }
  return r;
}

// On entry j is the baseline of the first row, on return the baseline one row below the last,
// where the callers put their footnote.
void Zeichnen(const TPdfDokument& Dok, PdfWriter& QP, const Tafel& t, float& j) {
  // A row's upper edge lies 0.7 of a line height above its baseline, which leaves 0.3 below the
  // text.
  const float zh = Dok.zh, zhv = 0.7f * zh;
  // Keeps the starting baseline, because j moves on while the vertical rules are drawn last and
  // need the top.
  const float k = j;
  const auto band = [&](float oben) {
    for (const auto& [von, bis] : t.breite) QP.DrawBox(von, oben, bis - von, zh, 1);
  };
  const auto regel = [&](float y) {
    for (const auto& [von, bis] : t.breite) Dok.TabLinieZeichnen(QP, von, bis, y);
  };
  // Reads j by reference, so it always writes on the current row. The midpoint is right only while
  // text alignment 1 is set.
  const auto mitte = [&](const Zelle& z) { QP.DrawText((z.von + z.bis) / 2, j, z.text); };

  QP.SetTextAlign(1);
  Dok.Schriftartsetzen(QP, 6);
  QP.SetFillColor(0.8, 0.8, 0.8);
  for (const auto& reihe : t.kopf) {
    // The grey band goes first, then the rule, then the text, since a later band would cover them.
    band(j - zhv);
    regel(j - zhv);
    for (const Zelle& z : reihe) mitte(z);
    j += zh;
  }
  for (std::size_t i = 0; i < t.koerper.size(); ++i) {
    const auto& reihe = t.koerper[i];
    QP.SetFillColor(0.8, 0.8, 0.8);
    // Only the first body row can be grey across the whole width; all others get grey behind the
    // label alone.
    if (i == 0 && t.zeile0Grau) {
      band(j - zhv);
    } else {
      QP.DrawBox(t.labelVon, j - zhv, t.labelBis - t.labelVon, zh, 1);
    }
    regel(j - zhv);
    Dok.Schriftartsetzen(QP, 6);
    mitte(reihe.front());
    // Has to run before the style changes below, as the text width is measured in style 6. The
    // tables that set marks keep zeile0Fett on, so this is also the style their text is drawn in.
    if (i == 0) {
      for (std::size_t c = 1; c < reihe.size(); ++c) {
        if (!reihe[c].stern) continue;
        const float w = static_cast<float>(QP.GetTextWidth(reihe[c].text));
        // Half the text width right of the cell's middle, plus 1 mm. A text 10 mm wide in a cell
        // from 34 to 73 ends at 58.5, so its mark is centred at 59.5, raised by 0.5 mm.
        QP.DrawText((w + reihe[c].von + reihe[c].bis) / 2 + 1, j - 0.5f, "*");
      }
    }
    // The label is already drawn in style 6; from here the values of the row use style 5, except
    // in a bold first row.
    if (i > 0 || !t.zeile0Fett) Dok.Schriftartsetzen(QP, 5);
    for (std::size_t c = 1; c < reihe.size(); ++c) mitte(reihe[c]);
    j += zh;
  }
  // j already stands one row further, so this is the lower edge of the last row.
  regel(j - zhv);
  const float kopf = static_cast<float>(t.kopf.size());
  for (const auto& [x, ab] : t.senkrecht) {
    // Oben keeps this value. With two header rows, Kopf2 starts one line height lower, Zeile0 two
    // and Zeile1 three. With a single header row, Kopf2 and Zeile0 coincide.
    float von = k - zhv;
    if (ab == Ab::Kopf2) von = k + zh - zhv;
    if (ab == Ab::Zeile0) von = k + kopf * zh - zhv;
    if (ab == Ab::Zeile1) von = k + (kopf + 1) * zh - zhv;
    Dok.SpaltenZeichnen(QP, von, j - zhv, x);
  }
  // Puts back left alignment, which the next table's caller relies on for plain text.
  QP.SetTextAlign(0);
}

// Does not move j; the caller adds the distance to whatever follows.
void Fussnote(const TPdfDokument& Dok, PdfWriter& QP, float j, const std::string& text) {
  QP.SetTextAlign(0);
  Dok.Schriftartsetzen(QP, 2);
  QP.DrawText(23, j, text);
}

const char* const kAushaertung = "* Aushärtezeiten sind zu beachten";

void FischerTafel(const TPdfDokument& Dok, PdfWriter& QP, float& j) {
  // The stops from index 2 on bound the value columns, which is why the rows are built with ab 2.
  const std::vector<float> sp = {20, 23, 34, 73, 112, 151, 190};
  Tafel t;
  t.labelBis = sp[2];
  t.breite = {{23, 190}};
  t.zeile0Grau = true;
  t.kopf = {{{"Fischer-Dübel", 23, 190}},
            {{"Bolzenanker", 34, 73}, {"Patronen- und Injektionssystem", 73, 190}}};
  auto r0 = Reihe(t, sp, 2, "", {"FAZ II", "FHB II-AS", "FHB II-AL", "RG M/FIS A"});
  // Starts at 2 to pass over the label and the first value column, whose anchors carry no
  // curing-time mark.
  for (std::size_t c = 2; c < r0.size(); ++c) r0[c].stern = true;
  // Row 0 holds the column names and serves as a third header line. A blank value keeps its place:
  // in the M8 row it holds the second column free, so that 15 stays in the third.
  t.koerper = {r0,
               Reihe(t, sp, 2, "M8", {"20", "", "15", "10"}),
               Reihe(t, sp, 2, "M10", {"45", "15", "20", "20"}),
               Reihe(t, sp, 2, "M12", {"60", "30", "40", "40"}),
               Reihe(t, sp, 2, "M16", {"110", "50", "60", "60"}),
               Reihe(t, sp, 2, "M20", {"200", "100", "100", "120"}),
               Reihe(t, sp, 2, "M24", {"270", "100", "100", "150"})};
  // The rules at 112 and 151 start only at body row 0, because the header cell above them spans 73
  // to 190.
  t.senkrecht = {{23, Ab::Oben},  {190, Ab::Oben},   {34, Ab::Kopf2},
                 {73, Ab::Kopf2}, {112, Ab::Zeile0}, {151, Ab::Zeile0}};
  Zeichnen(Dok, QP, t, j);
  Fussnote(Dok, QP, j, kAushaertung);
  j += 2 * Dok.zh;
}

void HiltiTafel(const TPdfDokument& Dok, PdfWriter& QP, float& j) {
  // Hilti 23-125.2 (label 23-34), MKT 127.2-157.6, Upat 159.6-190.
  const std::vector<float> sp = {20, 23, 34, 64.4f, 94.8f, 125.2f};
  Tafel t;
  t.labelBis = sp[2];
  // Three tables in one, with gaps of 2 mm between them. Only the first has a label column, and
  // its sizes apply to all three.
  t.breite = {{23, 125.2f}, {127.2f, 157.6f}, {159.6f, 190}};
  t.zeile0Grau = true;
  t.kopf = {
      {{"Hilti-Dübel", 23, 125.2f}, {"MKT-Dübel", 127.2f, 157.6f}, {"Upat-Dübel", 159.6f, 190}},
      {{"Bolzenanker", 34, 64.4f},
       {"Patronen- und Injektionssystem", 64.4f, 125.2f},
       {"Bolzenanker", 127.2f, 157.6f},
       {"Bolzenanker", 159.6f, 190}}};
  // The two outer tables are not consecutive stops of sp, so their cells are appended by hand.
  // With three values for the first table, a row holds the label at 0, these at 1 to 3 and the
  // outer two at 4 and 5.
  const auto reihe = [&](const std::string& label, const std::vector<std::string>& hilti,
                         const std::string& mkt, const std::string& upat) {
    auto r = Reihe(t, sp, 2, label, hilti);
    r.push_back({mkt, 127.2f, 157.6f});
    r.push_back({upat, 159.6f, 190});
    return r;
  };
  auto r0 = reihe("", {"HST3-R", "HVU2 + HAS(-E)", "HIT Z-R"}, "BZ plus", "Ankerbolzen MAX");
  // Indexes 2 and 3 are the second and third value of the first table; they shift if a column is
  // put in before them.
  r0[2].stern = true;
  r0[3].stern = true;
  t.koerper = {r0,
               reihe("M8", {"20", "10", "10"}, "20", "20"),
               reihe("M10", {"45", "20", "25"}, "35", "45"),
               reihe("M12", {"60", "40", "40"}, "50", "60"),
               reihe("M16", {"110", "80", "80"}, "110", "110"),
               reihe("M20", {"180", "150", "150"}, "200", "200"),
               reihe("M24", {"300", "", ""}, "290", "270")};
  // Each of the three pieces needs its own left and right edge, since the horizontal rules stop at
  // the gaps.
  t.senkrecht = {{23, Ab::Oben},     {125.2f, Ab::Oben}, {127.2f, Ab::Oben},
                 {157.6f, Ab::Oben}, {159.6f, Ab::Oben}, {190, Ab::Oben},
                 {34, Ab::Kopf2},    {64.4f, Ab::Kopf2}, {94.8f, Ab::Zeile0}};
  Zeichnen(Dok, QP, t, j);
  Fussnote(Dok, QP, j, kAushaertung);
  j += 2 * Dok.zh;
}

void SchienenTafel(const TPdfDokument& Dok, PdfWriter& QP, float& j) {
  std::vector<float> sp = {20, 23};
  // Gives 13 stops from 46 to 190 and so 12 columns of 12 mm. The bound lies half a millimetre
  // past the last stop so that it is included.
  for (float x = 46; x <= 190.5f; x += 12) sp.push_back(x);
  Tafel t;
  t.labelBis = 46;
  t.breite = {{23, 190}};
  t.zeile0Fett = false;
  t.kopf = {{{"Hammerkopfschraube", 46, 94}, {"Hakenkopfschraube", 94, 190}},
            {{"VTR", 23, 46},
             {"28/15", 46, 70},
             {"38/17", 70, 94},
             {"40/25", 94, 118},
             {"50/30", 118, 190}}};
  std::vector<Zelle> profil = {{"Profil", 23, 46}};
  const char* const kProfile[] = {"28/15", "38/17", "40/25", "50/31", "52/34", "53/34"};
  // A profile covers two of the 12 mm columns, one for each kind of note: p = 1 spans 70 to 94.
  for (int32_t p = 0; p < 6; ++p) profil.push_back({kProfile[p], 46.0f + 24 * p, 70.0f + 24 * p});
  // The first row is built by hand because its cells are twice as wide as the stops. The note
  // marks are ordinary cell texts and do not use stern. The six M10 values end at 118, and leading
  // blanks push values right: the 70 of M12 lands in 82 to 94.
  t.koerper = {
      profil,
      Reihe(t, sp, 2, "Hinweis",
            {"1*", "2*", "1*", "2*", "1*", "2*", "1*", "2*", "1*", "2*", "1*", "2*"}),
      Reihe(t, sp, 2, "M10", {"13", "40", "15", "40", "15", "15"}),
      Reihe(t, sp, 2, "M12", {"", "", "25", "70", "25", "25", "25", "25", "25", "25", "25", "25"}),
      Reihe(t, sp, 2, "M16", {"", "", "", "", "45", "65", "60", "65", "60", "65", "60", "65"}),
      Reihe(t, sp, 2, "M20", {"", "", "", "", "", "", "75", "130", "120", "130", "120", "130"})};
  // Rules that split a profile into its two notes start at body row 1, below the profile names.
  // Those at 142 and 166 start at row 0, as the header above spans 118 to 190.
  t.senkrecht = {{23, Ab::Oben},    {46, Ab::Oben},   {94, Ab::Oben},    {190, Ab::Oben},
                 {70, Ab::Kopf2},   {118, Ab::Kopf2}, {142, Ab::Zeile0}, {166, Ab::Zeile0},
                 {58, Ab::Zeile1},  {82, Ab::Zeile1}, {106, Ab::Zeile1}, {130, Ab::Zeile1},
                 {154, Ab::Zeile1}, {178, Ab::Zeile1}};
  Zeichnen(Dok, QP, t, j);
  Fussnote(Dok, QP, j, "1* Allgemein, Anbauteil direkt gegen Beton / Ankerschiene");
  // A shorter step keeps the two footnotes together as one block.
  j += 0.7f * Dok.zh;
  Fussnote(Dok, QP, j, "2* Stahl-Stahl, Anbauteil mittels U-Scheibe etc. gegen Ankerschiene");
  j += 2 * Dok.zh;
}

void HaengerTafel(const TPdfDokument& Dok, PdfWriter& QP, float& j) {
  // The column from 55 to 70 takes the units; eight size columns of 15 mm follow up to 190.
  std::vector<float> sp = {20, 23, 55, 70};
  for (float x = 85; x <= 190.5f; x += 15) sp.push_back(x);
  Tafel t;
  t.labelBis = 55;
  t.breite = {{23, 190}};
  t.kopf = {{{"Hängezuganker PK-H Montageteil - Einbauteil", 23, 190}}, {{"Größe", 70, 190}}};
  // Row 0 is an ordinary data row here, so zeile0Grau stays off, though its values are still drawn
  // bold.
  t.koerper = {
      Reihe(t, sp, 2, "Q", {"[kN]", "6,0", "8,5", "13,5", "16,0", "22,0", "38,0", "48,0", "70,0"}),
      Reihe(t, sp, 2, "T   ", {"[Nm]", "15", "25", "60", "60", "120", "240", "240", "420"}),
      Reihe(t, sp, 2, "M", {"[-]", "M10", "M12", "M16", "M16", "M20", "M20", "M20", "M24"}),
      Reihe(t, sp, 2, "Schlüsselweite", {"[-]", "17", "19", "24", "24", "30", "30", "30", "36"})};
  t.senkrecht = {{23, Ab::Oben}, {190, Ab::Oben}, {55, Ab::Kopf2}, {70, Ab::Kopf2}};
  for (float x = 85; x <= 175.5f; x += 15) t.senkrecht.push_back({x, Ab::Zeile0});
  // Taken before Zeichnen moves j. The 3 is two header rows plus body row 0, so it must change
  // with the number of header rows.
  const float zeile1 = j + 3 * Dok.zh;  // baseline of body row 1 (two header rows)
  Zeichnen(Dok, QP, t, j);
  Dok.Schriftartsetzen(QP, 7);
  QP.SetTextAlign(1);
  // Subscript to the T in the label. The blanks after that T shift it left of the column's middle
  // at 39, and the subscript fills the room at 40.5, half a millimetre lower.
  QP.DrawText(40.5, zeile1 + 0.5f, "inst");
  QP.SetTextAlign(0);
  j += 2 * Dok.zh;
}

void SchraubenTafel(const TPdfDokument& Dok, PdfWriter& QP, float& j) {
  std::vector<float> sp = {20, 23};
  // Seven stops from 58 to 190 make six columns of 22 mm, one for each thread size.
  for (float x = 58; x <= 190.5f; x += 22) sp.push_back(x);
  Tafel t;
  t.labelBis = 58;
  t.breite = {{23, 190}};
  t.zeile0Grau = true;
  t.kopf = {{{"handelsübliche Schrauben und Muttern ohne Schmierung in A2 und A4*", 23, 190}}};
  t.koerper = {Reihe(t, sp, 2, "", {"M8", "M10", "M12", "M16", "M20", "M24"}),
               Reihe(t, sp, 2, "Festigkeitsklasse 50", {"7,1", "14", "24", "59", "114", "198"}),
               Reihe(t, sp, 2, "Festigkeitsklasse 70", {"16", "32", "56", "135", "280", "455"}),
               Reihe(t, sp, 2, "Festigkeitsklasse 80", {"22", "43", "75", "180", "370", "605"})};
  t.senkrecht = {{23, Ab::Oben}, {190, Ab::Oben}};
  // There is one header row only, so these rules begin directly beneath it.
  for (float x = 58; x <= 168.5f; x += 22) t.senkrecht.push_back({x, Ab::Zeile0});
  Zeichnen(Dok, QP, t, j);
  // The friction coefficient's letter mu goes into the gap of blanks.
  Fussnote(Dok, QP, j,
           "* Die Anzugsdrehmomente berücksichtigen eine Reibungszahl von     = 0,12 (Quelle: "
           "www.bossard.com)");
  Dok.Schriftartsetzen(QP, 4);
  // The x position is fitted to the gap in the sentence above as set in style 2 from x 23; a
  // change to its wording or style means finding a new one.
  QP.DrawText(87, j, "m");
  j += 2 * Dok.zh;
}

}  // namespace

void Anzugsdrehmomente(const TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten&) {
  QP.SetLineWidth(0.2);
  QP.SetTextAlign(0);
  Dok.Schriftartsetzen(QP, 0);
  QP.DrawText(19, 30,
              "Anzugsdrehmomente für ZUVO - Hängezuganker, Hammerkopfschrauben und Dübel [Nm]");
  // One running baseline for the whole page: each table starts where the one before left j, so the
  // order of the calls is the order on the sheet. Nothing here tests for the page foot or opens a
  // new page.
  float j = 40;
  FischerTafel(Dok, QP, j);
  HiltiTafel(Dok, QP, j);
  SchienenTafel(Dok, QP, j);
  HaengerTafel(Dok, QP, j);
  SchraubenTafel(Dok, QP, j);
  Dok.Schriftartsetzen(QP, 15);
  QP.DrawText(23, j, "Hinweise:");
  j += Dok.zh;
  Dok.Schriftartsetzen(QP, 5);
  QP.DrawText(23, j,
              "- Wir empfehlen die Verwendung von Keramikpaste um einer möglichen "
              "Kaltverschweißung vorzubeugen.");
  j += Dok.zh;
  QP.DrawText(23, j,
              "- Die angegebenen Tabellenwerte sind mit den aktuellen Zulassungen abzugleichen.");
  QP.SetFillColor(0.8, 0.8, 0.8);
}
