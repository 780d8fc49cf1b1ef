// The installation plans of the panel-hanger report.

#include "report/hz/PKHEinbauplan.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/Resources.h"
#include "core/Text.h"
#include "report/ej/PKEText.h"
#include "report/hz/PKHKontext.h"
#include "report/hz/PKHListen.h"
#include "report/kit/FertigteilZeichnung.h"

namespace {

using karvelo::Contains;

constexpr float kLinks = 22;
constexpr float kFuss = 272;  // last baseline above the frame's foot

int32_t Bild(PdfWriter& QP, const char* Name) {
  try {
    const int32_t id = QP.AddImageFromStream(karvelo::OpenResource(Name), 0);
    return id > 0 ? id : 0;
  } catch (const karvelo::ResourceError&) {
    return 0;
  }
}

void Grau(PdfWriter& QP, float x, float y, float b, float h) {
  QP.SetFillColor(0.8, 0.8, 0.8);
  QP.DrawBox(x, y, b, h, 1);
}

}  // namespace

PKHEinbauBilder PKH_EinbauBilderLaden(PdfWriter& QP) {
  PKHEinbauBilder B;
  B.PKHE = Bild(QP, "PKHE");
  B.VKA = Bild(QP, "VKA");
  B.PKM = Bild(QP, "PKM");
  B.Huelse = Bild(QP, "Huelse");
  return B;
}

int32_t PKH_EinbauBild(const PKHEinbauBilder& B, const std::string& Einbauteil) {
  if (Contains(Einbauteil, "HE")) return B.PKHE;
  if (Contains(Einbauteil, "VKA")) return B.VKA;
  if (Contains(Einbauteil, "M")) return B.PKM;
  return B.Huelse;
}

void PKH_PositionSchreiben(const TPdfDokument& Dok, PdfWriter& QP, const std::string& Name) {
  constexpr float kX = 146, kBreite = 23.5f;
  Dok.Schriftartsetzen(QP, 5);
  QP.SetTextAlign(0);
  const double breite = QP.GetTextWidth(Name);
  if (!(breite > kBreite) || breite <= 0) {
    QP.DrawText(kX, 12.5, Name);
    return;
  }
  const double groesse = QP.TextSize();
  const double f = kBreite / breite;
  if (f >= 0.6) {
    QP.SetTextSize(groesse * f);
    QP.DrawText(kX, 12.5, Name);
  } else {
    // Two lines at 60 % between the label and the cell's lower rule.
    QP.SetTextSize(groesse * 0.6);
    QP.DrawTextBox(kX, 9.4, kBreite, 4.5, Name, 0);
  }
  QP.SetTextSize(groesse);
}

void EinbauPlan(const TPdfDokument& Dok, PdfWriter& QP, const TFertigteilHZ& FT,
                const TDetailListe& IL, const PKHEinbauBilder& B) {
  const float zh = Dok.zh, zhv = 0.7f * zh;
  QP.SetTextColor(0, 0, 0);
  QP.SetTextAlign(0);
  PKH_PositionSchreiben(Dok, QP, FT.PlattenName);
  Dok.Schriftartsetzen(QP, 1);
  QP.DrawText(23, 30, "Anzahl : " + karvelo::IntText(FT.Anzahl));
  QP.SetLineWidth(0.2);

  const auto zusatz = static_cast<float>(FT.ZusatzDetails.size());
  // Never above the panel drawing (box down to y 125): with very many
  // additional details the last rows are cut at the frame's foot instead.
  const float j0 = FT.ZusatzDetails.empty() ? 200 : std::max(200 - (zusatz + 3) * zh, 128.0f);

  // 1. Installation instructions.
  // The heavier hanger decides, whichever side it stands on: its insert
  // needs the washer and nut.
  const std::string befestigen =
      FT.PKH1().GetLast() > 22.0f || FT.PKH2().GetLast() > 22.0f
          ? " mit U-Scheibe und Mutter an Hilfskonstruktion / Schalung befestigen"
          : " mit Nägeln an Hilfskonstruktion befestigen";
  const std::pair<const char*, std::string> hinweise[6] = {
      {"1.1", "Hängezuganker PK-HE"},
      {"1.1.1", "Verankerungsbewehrung in die seitlichen Bleche einhängen"},
      {"1.1.2", "Einbauteil PK-HE" + befestigen},
      {"1.2", "Hülsendübel PK-M"},
      {"1.2.1", "Nagelteller mit Nägeln an Hilfskonstruktion befestigen"},
      {"1.2.2", "Hülsendübel PK-M auf Nagelteller drehen"},
  };
  constexpr float kR1 = 112;
  Grau(QP, kLinks, j0 - zhv, 90, zh);
  Dok.TabLinieZeichnen(QP, kLinks, kR1, j0 - zhv);
  Dok.Schriftartsetzen(QP, 8);
  QP.DrawText(23, j0, "1. Einbauhinweise");
  float j = j0 + zh;
  Dok.Schriftartsetzen(QP, 2);
  for (const auto& [nr, text] : hinweise) {
    const bool titel = std::string(nr).size() == 3;
    Grau(QP, kLinks, j - zhv, titel ? 90 : 7, zh);
    Dok.TabLinieZeichnen(QP, kLinks, kR1, j - zhv);
    QP.DrawText(23, j, nr);
    QP.DrawText(30, j, text);
    j += zh;
  }
  Dok.TabLinieZeichnen(QP, kLinks, kR1, j - zhv);
  Dok.SpaltenZeichnen(QP, j0 - zhv, j - zhv, kLinks);
  Dok.SpaltenZeichnen(QP, j0 - zhv, j - zhv, kR1);
  Dok.SpaltenZeichnen(QP, j0 + zh - zhv, j - zhv, 29);
  j += zh;

  // 2. The fastening details with their sketches.
  const auto l = static_cast<float>(IL.GetLaenge());
  const float rechts = 40 + 27 * l;
  const float k = j;
  Grau(QP, kLinks, k - zhv, 18 + 27 * l, zh);
  Dok.TabLinieZeichnen(QP, kLinks, rechts, k - zhv);
  Dok.Schriftartsetzen(QP, 8);
  QP.DrawText(23, k, "2. Verwendete ZUVO-Fertigteilbefestigungen");
  Grau(QP, kLinks, k + zh - zhv, 18, 7 * zh);
  Dok.Schriftartsetzen(QP, 2);
  QP.DrawText(23, k + zh, "Skizze");
  Dok.Schriftartsetzen(QP, 8);
  QP.DrawText(23, k + 6 * zh, "Detail");
  Dok.Schriftartsetzen(QP, 2);
  QP.DrawText(23, k + 7 * zh, "Einbauteil");
  for (int32_t c = 0; c < IL.GetLaenge(); ++c) {
    const TDetail& d = IL.Details[static_cast<std::size_t>(c)];
    const float x = 41 + 27 * static_cast<float>(c);
    const int32_t bild = PKH_EinbauBild(B, d.Einbauteil);
    if (bild > 0) {
      QP.SelectImage(bild);
      QP.DrawImage(x, k + zh - zhv, 5 * zh, 5 * zh);
    }
    Dok.Schriftartsetzen(QP, 8);
    PKE_TextImFeld(QP, x, k + 6 * zh, d.Name, 25);
    Dok.Schriftartsetzen(QP, 2);
    PKE_TextImFeld(QP, x, k + 7 * zh, d.Einbauteil, 25);
  }
  for (const float y : {k + zh - zhv, k + 6 * zh - zhv, k + 7 * zh - zhv, k + 8 * zh - zhv}) {
    Dok.TabLinieZeichnen(QP, kLinks, rechts, y);
  }
  Dok.SpaltenZeichnen(QP, k - zhv, k + 8 * zh - zhv, kLinks);
  Dok.SpaltenZeichnen(QP, k - zhv, k + 8 * zh - zhv, rechts);
  for (int32_t c = 0; c < IL.GetLaenge(); ++c) {
    Dok.SpaltenZeichnen(QP, k + zh - zhv, k + 8 * zh - zhv, 40 + 27 * static_cast<float>(c));
  }
  j = k + 8 * zh;

  // 3. Additional built-in parts.
  if (FT.ZusatzDetails.empty()) return;
  constexpr float kR3 = 192;
  j += zh;
  const float k3 = j;
  Grau(QP, kLinks, j - zhv, 170, zh);
  Dok.TabLinieZeichnen(QP, kLinks, kR3, j - zhv);
  Dok.Schriftartsetzen(QP, 8);
  QP.DrawText(23, j, "3. Zusätzliche Einbauteile");
  j += zh;
  Grau(QP, kLinks, j - zhv, 170, zh);
  Dok.TabLinieZeichnen(QP, kLinks, kR3, j - zhv);
  QP.DrawText(23, j, "Detail");
  QP.DrawText(30, j, "Einbauteil");
  QP.DrawText(63, j, "Anzahl");
  QP.DrawText(73, j, "Bemerkung");
  j += zh;
  for (const TZusatzDetail& z : FT.ZusatzDetails) {
    if (!z.GetEM()) continue;
    if (j > kFuss) break;
    Grau(QP, kLinks, j - zhv, 7, zh);
    Dok.TabLinieZeichnen(QP, kLinks, kR3, j - zhv);
    Dok.Schriftartsetzen(QP, 8);
    PKE_TextImFeld(QP, 23, j, z.GetDetail(), 5.5f);
    Dok.Schriftartsetzen(QP, 2);
    PKE_TextImFeld(QP, 30, j, z.GetEinbauteil(), 31.5f);
    QP.DrawText(63, j, karvelo::IntText(z.GetAnzahl()));
    PKE_TextImFeld(QP, 73, j, z.GetBemerkung(), 118.5f);
    j += zh;
  }
  Dok.TabLinieZeichnen(QP, kLinks, kR3, j - zhv);
  Dok.SpaltenZeichnen(QP, k3 - zhv, j - zhv, kLinks);
  Dok.SpaltenZeichnen(QP, k3 - zhv, j - zhv, kR3);
  for (const float x : {29.0f, 62.0f, 72.0f}) Dok.SpaltenZeichnen(QP, k3 + zh - zhv, j - zhv, x);
}

void PKH_EinbauplaeneAbschnitt(PKHKontext& K) {
  const PKHEinbauBilder B = PKH_EinbauBilderLaden(K.QP);
  for (std::size_t i = 0; i < K.FT.size(); ++i) {
    const TFertigteilHZ& p = *K.FT[i];
    K.SeiteOeffnen();
    EinbauPlan(K.Dok, K.QP, p, PKH_EinbauListe(p, static_cast<int32_t>(i)), B);
    // The section's callout names the hanger the statics sheet proves.
    FertigteilZeichnung(K.Dok, K.QP, p, 20, 35, 170, 90, true, K.Ergebnis(i).HaengerMassgebend);
  }
}
