// The statics basis page of the panel-hanger report: fixed texts and
// typeset formulas in eight blocks and the overview picture.

#include "report/hz/PKHGrundlagen.h"

#include <exception>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Resources.h"
#include "core/Sprache.h"
#include "core/Textsprache.h"
#include "report/hz/PKHKontext.h"
#include "report/hz/PKHStatikSatz.h"
#include "report/hz/PKHText.h"

namespace {

// A piece of a formula: text in a style at x, on the baseline (dy 0) or as
// a subscript (dy 0.5).
struct Stueck {
  Stueck(float x_, const char* t, int32_t s = 3, float d = 0.5f) : x(x_), Text(t), Stil(s), dy(d) {}
  float x;
  const char* Text;
  int32_t Stil;
  float dy;
};

struct Zeile {
  Zeile(std::string z, std::string i, std::string f, std::string e, std::vector<Stueck> s = {})
      : Zeichen(std::move(z)),
        Index(std::move(i)),
        Formel(std::move(f)),
        Erklaerung(std::move(e)),
        Stuecke(std::move(s)) {}
  std::string Zeichen, Index, Formel, Erklaerung;
  std::vector<Stueck> Stuecke;
  // The symbol is a Greek letter (style 4) with its subscript at x 24;
  // otherwise the subscript follows the symbol's width (IndexX 0) or
  // stands at IndexX.
  bool Griechisch = false;
  float IndexX = 25;
  float FormelX = 38;
  // Shift of the pieces (the condition rows of block 6 follow the width of
  // their first word).
  float Versatz = 0;
};

class Seite {
 public:
  Seite(const TPdfDokument& Dok, PdfWriter& QP) : S(Dok, QP) {}

  PKHSatz S;
  float j = 0;
  float rechts = 135;  // sp[4]: the tables end at rechts - 1

  // A block: heading band, rows, closing. `Innen`: the inner column rules
  // (37, and 63 with an explanation column); `Grau`: width of the symbol
  // column.
  void Block(const std::string& Kopf, const std::vector<Zeile>& Zeilen,
             std::initializer_list<float> Innen, float Grau = 15,
             const std::function<void()>& KopfExtra = {},
             const std::function<void(std::size_t)>& NachZeile = {}) {
    const float zh = S.zh, zhv = S.zhv, r = rechts - 1;
    const float k = j;
    S.Grau(22, k - zhv, rechts - 23, zh);
    S.RegelBei(22, r, k - zhv);
    S.Links(8, 23, k, Kopf);
    if (KopfExtra) KopfExtra();
    j += zh;
    for (std::size_t i = 0; i < Zeilen.size(); ++i) {
      const Zeile& z = Zeilen[i];
      S.Grau(22, j - zhv, Grau, zh);
      S.RegelBei(22, r, j - zhv);
      if (z.Griechisch) {
        S.Links(4, 23, j, z.Zeichen);
        S.Links(3, 24, j + 0.5f, z.Index);
      } else {
        S.Links(2, 23, j, z.Zeichen);
        float ix = z.IndexX;
        if (ix == 0) {
          S.Stil(2);
          ix = 23 + static_cast<float>(S.QP.GetTextWidth(z.Zeichen));
        }
        if (!z.Index.empty()) S.Links(3, ix, j + 0.5f, z.Index);
      }
      // A plain text stays in its column; a formula keeps its size, its
      // pieces stand at fixed places.
      bool erklaerung = false;
      for (const float x : Innen) erklaerung = erklaerung || x == 63;
      S.Links(2, z.FormelX, j, z.Formel,
              z.Stuecke.empty() ? (erklaerung ? 63 : r) - 0.5f - z.FormelX : 0);
      if (!z.Erklaerung.empty()) S.Links(2, 64, j, z.Erklaerung, r - 0.5f - 64);
      for (const Stueck& s : z.Stuecke) S.Links(s.Stil, s.x + z.Versatz, j + s.dy, s.Text);
      if (NachZeile) NachZeile(i);
      j += zh;
    }
    S.RegelBei(22, r, j - zhv);
    S.Dok.SpaltenZeichnen(S.QP, k - zhv, j - zhv, 22);
    S.Dok.SpaltenZeichnen(S.QP, k - zhv, j - zhv, r);
    for (const float x : Innen) S.Dok.SpaltenZeichnen(S.QP, k + zh - zhv, j - zhv, x);
    j += zhv;
  }
};

std::string R2(float v) { return Runden(v, 2); }

// "Horizontallast" and the further parts, joined by single blanks.
std::string Horizontal(std::initializer_list<int32_t> Teile) {
  std::string t = PKHText(1223);
  for (const int32_t id : Teile) t += " " + PKHText(id);
  return t;
}

void Bild(const PKHSatz& S) {
  std::string_view daten;
  bool da = true;
  try {
    daten = karvelo::OpenResource("Uebersicht");
  } catch (const std::exception&) {
    da = false;
  }
  if (!da) {
    // The report is written without a window: the missing picture is named
    // where it would stand.
    S.QP.SetTextColor(1, 0, 0);
    S.Mitte(2, 155, 150, GetStringFromResource(300, karvelo::Textsprache()));
    S.QP.SetTextColor(0, 0, 0);
    return;
  }
  // A document that already holds the picture (one report, one page) reuses it.
  int32_t id = 0;
  const auto& bilder = S.QP.Images();
  for (std::size_t i = 0; i < bilder.size() && id == 0; ++i) {
    if (bilder[i].data == daten) id = static_cast<int32_t>(i + 1);
  }
  if (id == 0) id = S.QP.AddImageFromStream(daten, 0);
  if (id <= 0) return;
  S.QP.SelectImage(id);
  S.QP.DrawImage(116, 100, 78, 105);
}

}  // namespace

void PKH_StatischeGrundlagen(const TPdfDokument& Dok, PdfWriter& QP, const TFertigteilHZ& FT) {
  Seite P(Dok, QP);
  PKHSatz& S = P.S;
  const float zh = S.zh, zhv = S.zhv;
  QP.SetTextAlign(0);
  Bild(S);

  S.Links(0, 20, 30, PKHText(1200));
  QP.SetLineWidth(0.2);
  QP.SetFillColor(0.8, 0.8, 0.8);
  P.j = 30 + 1.5f * zh;
  S.Links(2, 23, P.j, PKHText(1201));
  P.j += 0.7f * zh;
  S.Links(2, 23, P.j, PKHText(1202));
  P.j += 0.7f * zh;
  S.Links(2, 23, P.j, PKHText(1203));
  P.j += 0.7f * zh + zh;

  // 1. Actions.
  P.Block(PKHText(1204),
          {{"G", "k", PKHText(1205), ""},
           {"W", "k", PKHText(1206), ""},
           {"W", "D,k", "c      * q    * " + PKHText(1208), "", {{39.5f, "pe,1"}, {45.5f, "p"}}},
           {"W", "S,k", "c      * q    * " + PKHText(1209), "", {{39.5f, "pe,1"}, {45.5f, "p"}}}},
          {37}, 15, {}, [&](std::size_t i) {
            if (i != 1) return;
            // The second line of row 2.
            P.j += zhv;
            S.Grau(22, P.j - 0.6f * zhv, 15, zhv);
            S.Links(2, 38, P.j, PKHText(1207));
          });

  // From here on the tables are 95 mm wide.
  P.rechts = 118;
  const TBauteil& o = FT.DZo1();
  S.Stil(8);
  const std::string teil = PKHText(1210);
  S.Links(8, 23, P.j, teil);
  if (o.GetGammaAktiv()) {
    S.Stil(8);
    S.Links(8, 23 + static_cast<float>(QP.GetTextWidth(teil)), P.j, PKHText(1211));
  }
  P.j += zh;

  Zeile g1{"g", "G,sup", R2(o.Getgamma_G_sup()), PKHText(1213)};
  Zeile g2{"g", "Q", R2(o.Getgamma_Q_WD()), PKHText(1214)};
  g1.Griechisch = g2.Griechisch = true;
  P.Block(PKHText(1212), {g1, g2}, {37, 63});
  Zeile g3{"g", "G,stb", R2(o.Getgamma_G_stb()), PKHText(1216)};
  Zeile g4{"g", "Q", R2(o.Getgamma_Q_WS()), PKHText(1214)};
  g3.Griechisch = g4.Griechisch = true;
  P.Block(PKHText(1215), {g3, g4}, {37, 63});

  S.Links(8, 23, P.j, PKHText(1217));
  P.j += zh;

  // 4. Hanger: V_d = γ_G · G_k, H_d = V_d · tan α, R_d = √(V_d² + H_d²).
  Zeile v{"V", "d", "    * G", PKHText(1219), {{39, "G"}, {44, "k"}, {38, "g", 4, 0}}};
  Zeile h{"H", "d", "V  * tan", PKHText(1220), {{39.5f, "d"}, {45.5f, "a", 4, 0}}};
  Zeile r{"R", "d", "V \u00B2 + H \u00B2", PKHText(1221), {{40.5f, "d"}, {46, "d"}}};
  r.FormelX = 39;
  P.Block(PKHText(1218), {v, h, r}, {37, 63}, 15, {}, [&](std::size_t i) {
    if (i == 2) Dok.Wurzelzeichen(QP, 38.5f, P.j, "V \u00B2 + H \u00B2", 2, 3);
  });

  // 5. Compression screws.
  const auto d = [](const char* z, const char* i, const char* f, std::string e,
                    std::vector<Stueck> st) {
    Zeile x{z, i, f, std::move(e), std::move(st)};
    x.IndexX = 0;
    return x;
  };
  const std::vector<Stueck> gk = {{39, "G,sup"}, {47, "k"}, {38, "g", 4, 0}};
  const std::vector<Stueck> wd = {{39, "Q"}, {44, "D,k"}, {38, "g", 4, 0}};
  const std::vector<Stueck> ws = {{39, "Q"}, {44, "S,k"}, {38, "g", 4, 0}};
  P.Block(PKHText(1222),
          {d("D", "o,d", "D       + D", Horizontal({1120}), {{39.5f, "o,G,d"}, {47, "o,W,d"}}),
           d("D", "u,d", "D       + D", Horizontal({1121}), {{39.5f, "u,G,d"}, {47, "u,W,d"}}),
           d("D", "o,G,d", "         * G", Horizontal({1120, 1224}), gk),
           d("max. D", "o,W,d", "    * W", Horizontal({1120, 1225}), wd),
           d("min. D", "o,W,d", "    * W", Horizontal({1120, 1226}), ws),
           d("D", "u,G,d", "         * G", Horizontal({1121, 1224}), gk),
           d("max. D", "u,W,d", "    * W", Horizontal({1121, 1225}), wd),
           d("min. D", "u,W,d", "    * W", Horizontal({1121, 1226}), ws)},
          {37, 63}, 15, {}, [&](std::size_t i) {
            if (i != 1) return;
            // The two totals stand apart from the six components.
            S.RegelBei(22, 117, P.j + zh - zhv);
            P.j += zhv;
          });

  // 6. Positional safety: if γ_G,stb · min D_G,k + γ_Q · min D_W,k < 0 a
  // suction anchor is needed.
  // The formula's pieces are placed for the German "Wenn"; another word
  // moves them by the difference of the widths.
  S.Stil(2);
  const float versatz =
      static_cast<float>(QP.GetTextWidth(PKHText(1230)) - QP.GetTextWidth("Wenn"));
  const std::string wenn = PKHText(1230) + "         * min D       +     * min D      <0";
  Zeile l1{
      wenn,
      "",
      "",
      PKHText(1228),
      {{30, "G,stb"}, {41, "o,G,k"}, {48, "Q"}, {56, "o,W,k"}, {29, "g", 4, 0}, {47, "g", 4, 0}}};
  Zeile l2{
      wenn,
      "",
      "",
      PKHText(1229),
      {{30, "G,stb"}, {41, "u,G,k"}, {48, "Q"}, {56, "u,W,k"}, {29, "g", 4, 0}, {47, "g", 4, 0}}};
  l1.Versatz = l2.Versatz = versatz;
  P.Block(PKHText(1227), {l1, l2}, {63}, 41);

  S.Links(8, 23, P.j, PKHText(1231));
  P.j += zh;

  // 7. ΣM_A = 0 and 8. ΣH = 0, then the lever arms.
  P.Block("7.    M  = 0 :",
          {d("D", "u,G,d", "(H  * h  + V  * s) / h", "",
             {{40.5f, "d"}, {44, "2"}, {48.5f, "d"}, {56, "1"}}),
           d("max D", "u,d", "D       + max D", "", {{39.5f, "u,G,d"}, {52, "u,W,d"}}),
           d("min D", "u,d", "D       - min D", "", {{39.5f, "u,G,d"}, {51, "u,W,d"}})},
          {37}, 15, [&] {
            S.Links(11, 25.5f, P.j, "S");
            S.Links(9, 29, P.j + 0.5f, "A");
          });
  P.Block("8.    H  = 0 :",
          {d("D", "o,G,d", "H  - D", "", {{39.5f, "d"}, {44, "u,G,d"}}),
           d("max D", "o,d", "D       + max D", "", {{39.5f, "o,G,d"}, {52, "o,W,d"}}),
           d("min D", "o,d", "D       - min D", "", {{39.5f, "o,G,d"}, {51, "o,W,d"}})},
          {37}, 15, [&] { S.Links(11, 25.5f, P.j, "S"); });
  Zeile m1{"h", "1", PKHText(1232), ""};
  Zeile m2{"h", "2", PKHText(1233), ""};
  Zeile m3{"s", "", PKHText(1234), ""};
  for (Zeile* m : {&m1, &m2, &m3}) m->IndexX = 24.5f;
  P.Block("mit:", {m1, m2, m3}, {37});
}

void PKH_GrundlagenAbschnitt(PKHKontext& K) {
  K.SeiteOeffnen();
  PKH_StatischeGrundlagen(K.Dok, K.QP, *K.FT.at(0));
}
