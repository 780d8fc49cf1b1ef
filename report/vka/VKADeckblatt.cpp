// The cover of a member's statics and of its short report.

#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Resources.h"
#include "core/Text.h"
#include "report/vka/NachweisSatz.h"
#include "report/vka/VKASeiten.h"
#include "report/vka/VKASkizzen.h"
#include "report/vka/VKAText.h"

namespace {

// One line of the input table: label, value and what goes into the value's
// gaps.
struct Eingabezeile {
  std::string Label;
  std::string Wert;
  // One entry per gap in Wert, in the order the gaps stand in the string; an entry can hold
  // several parts. The row with string 3048 passes three entries: a sign, a sign, then the index
  // "s" followed by a sign. A change to the gaps of a string needs the same change here.
  std::vector<TLuecke> Luecken;
};

TLueckenTeil Zeichen(std::string_view z) { return {std::string(z), 5, false}; }
TLueckenTeil Index(const char* i) { return {i, 2, true}; }

// The profile picture of the maker's channels, added once per report.
int32_t Profilbild(PdfWriter& QP, const std::string& Name, TVKABerichtStand& B) {
  // The stored result may be -1 from an earlier failure; it is returned as it is, so a picture
  // that failed is neither loaded nor reported a second time under that name.
  if (auto it = B.Bilder.find(Name); it != B.Bilder.end()) return it->second;
  int32_t id = -1;
  try {
    id = QP.AddImageFromStream(karvelo::OpenResource(Name), 0);
  } catch (const std::exception&) {
    id = -1;
  }
  // A writer that returns 0 or less counts as a failure just like an exception, so callers only
  // need to test for an id above 0.
  if (id <= 0) {
    id = -1;
    if (B.Anzeigen) {
      try {
        B.Anzeigen(VKAText(300));
      } catch (...) {
        // A failing notifier must not stop the report.
      }
    }
  }
  B.Bilder[Name] = id;
  return id;
}

}  // namespace

// Draws at fixed positions on the current page and opens no page itself. B serves only the profile
// picture: its cache of ids and the notifier for a failed load.
void NachweiseDruck_Deckblatt(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K,
                              TVKABerichtStand& B) {
  const TSchieneFertigteil& F = K.F;
  const TAnkerschiene& vka = F.VKA;
  const THKSchraube& vtr = F.VTR;
  const float t1 = Dok.tabs.at(1), t2 = Dok.tabs.at(2);
  QP.SetTextColor(0, 0, 0);

  // 1. Program line, 2. page head.
  Dok.SchriftartsetzenNeu(QP, 0);
  QP.DrawText(t1, 36, VKAText(3020) + Versionsnummer);
  VKASeitenkopf(Dok, QP, F);

  // 3. The detail name in a label with semicircular ends.
  const std::string& detail = vka.GetDetailName();
  if (!detail.empty()) {
    const float s = 40;
    Dok.SchriftartsetzenNeu(QP, 16);
    // Measured after the font is set, since the label is built from these sizes. With w = 30 and h
    // = 8 the straight edges run from x = 165 to 195 at y = 36 and 44, and the half circles around
    // (195, 40) and (165, 40) widen the label to 161 and 199.
    const double w = QP.GetTextWidth(detail), h = QP.GetTextHeight();
    QP.SetFillColor(1, 1, 1);
    QP.SetLineWidth(0.3);
    QP.StartPath(180 - w / 2, s - h / 2);
    QP.AddLineToPath(180 + w / 2, s - h / 2);
    QP.AddArcToPath(180 + w / 2, s, 180);
    QP.AddLineToPath(180 - w / 2, s + h / 2);
    QP.AddArcToPath(180 - w / 2, s, 180);
    QP.ClosePath();
    QP.DrawPath(2);
    QP.SetTextAlign(1);
    QP.DrawText(180, s + 2, detail);
    // The alignment stays set in the writer; without this reset the texts placed at t1 below would
    // be centred on it.
    QP.SetTextAlign(0);
  }

  // 4. Chapter 1: the disclaimer.
  Dok.SchriftartsetzenNeu(QP, 0);
  QP.DrawText(t1, 48, "1. " + VKAText(3021));
  Dok.SchriftartsetzenNeu(QP, 6);
  QP.DrawTextBox(t2, 50, 170, 30,
                 VKAText(3022) + "ETA-00/0000" + VKAText(3023) + " " + VKAText(3024) + " " +
                     VKAText(3025) + " " + VKAText(3026),
                 1);

  // 5. The profile picture of the maker's own channels.
  if (karvelo::Contains(vka.GetName(), "VKA")) {
    // The resource name, which is also the cache key, comes from the rounded width: width 50 asks
    // for "SCHIENE50". Members of equal width therefore share one picture.
    const int32_t bild = Profilbild(QP, "SCHIENE" + Runden(vka.GetBreite(), 0), B);
    if (bild > 0) {
      QP.SelectImage(bild);
      QP.DrawImage(140, 85, 42.5, 35);
      QP.SetLineWidth(0.3);
      QP.DrawBox(140, 85, 42.5, 35, 0);
    }
  }

  // 6. Chapter 2: input data.
  Dok.SchriftartsetzenNeu(QP, 0);
  QP.DrawText(t1, 82, VKAText(3027));
  const bool dicht = F.GetdichteBewehrung();
  const bool zugQuer = F.GetZugbewehrung() || F.GetQuerbewehrung();
  // The star refers to the footnote at the page foot, so both depend on the same condition. Where
  // both flags are set, dicht wins in the row text, its second line and the footnote alike.
  const std::string stern = (dicht || zugQuer) ? "*" : "";
  const int32_t rand = F.GetRandbewehrung();
  const std::string_view kg = TPdfDokument::KleinerGleich, gg = TPdfDokument::GroeszerGleich;

  std::vector<Eingabezeile> z;
  // The number printed is the entries of the bolt grid less one: 4 entries give 3. An empty grid
  // subtracts nothing, because the unsigned size would wrap around.
  z.push_back(
      {VKAText(3028),
       vka.GetName() + " - " + Runden(vka.GetLaenge(), 0) + " D4" + ", " +
           std::to_string(vka.GetBolzenraster().size() - (vka.GetBolzenraster().empty() ? 0 : 1)) +
           VKAText(3034),
       {}});
  z.push_back(
      {VKAText(3029), vtr.GetName() + " " + vtr.GetGewinde() + " " + vtr.GetMaterial(), {}});
  // An empty label makes this a continuation of the screw row above it.
  if (vtr.GetHebelarm() > 0) {
    z.push_back({"",
                 VKAText(3035) + Runden(vtr.GetHebelarm(), 0) + VKAText(3036) +
                     Runden(vtr.GetEinspanngrad(), 1) + ")",
                 {{{"a", 12, false}, {"M", 2, true}}}});
  }
  z.push_back({VKAText(3030), "EN 1992-4:2018, EOTA TR047, ETA-00/0000", {}});
  z.push_back({VKAText(3031),
               F.Beton.GetBeton() + VKAText(F.Beton.Getgerissen() ? 3038 : 3039) +
                   VKAText(F.GetkontrolliertesFertigteil() ? 3040 : 3041),
               {}});
  z.push_back({VKAText(3032) + stern, VKAText(dicht ? 3043 : (zugQuer ? 3047 : 3045)), {}});
  if (dicht) {
    z.push_back({"", VKAText(3044), {{Index("s")}}});
  } else if (zugQuer) {
    z.push_back({"", VKAText(3048), {{Zeichen(gg)}, {Zeichen(gg)}, {Index("s"), Zeichen(kg)}}});
  }
  std::string randText;
  switch (rand) {
    case 1:
      randText = VKAText(3049);
      break;
    case 2:
      randText = VKAText(3050);
      break;
    case 3:
      randText = VKAText(3052);
      break;
    case 4:
      randText = VKAText(3055);
      break;
    // Any other value leaves the text empty; the row still appears with its label.
    default:
      break;
  }
  z.push_back({VKAText(3033) + stern, randText, {}});
  if (rand == 2 || rand == 3) {
    z.push_back({"", VKAText(rand == 2 ? 3051 : 3053), {{Index("s"), Zeichen(gg)}}});
  }
  if (rand == 3) {
    z.push_back({"", VKAText(3054), {{Zeichen(kg)}, {Zeichen(kg)}, {Index("1")}}});
  }

  // 7. The rows, 5 mm apart.
  float s = 88;
  for (const Eingabezeile& e : z) {
    // Only a row with neither label nor value is dropped, and it takes no space; continuation rows
    // have a value and stay.
    if (e.Label.empty() && e.Wert.empty()) continue;
    Dok.SchriftartsetzenNeu(QP, 5);
    QP.DrawText(t2, s, e.Label);
    LueckenText(Dok, QP, t2 + 38, s, e.Wert, 5, e.Luecken);
    s += 5;
  }

  // 8. Footnote on the reinforcement marked with "*".
  if (dicht || zugQuer) {
    Dok.SchriftartsetzenNeu(QP, 2);
    QP.DrawText(t1, 273, VKAText(dicht ? 3042 : 3046));
  }

  // 9., 10. Headings of the loads and the unit note.
  Dok.SchriftartsetzenNeu(QP, 0);
  QP.DrawText(t1, 149, VKAText(3056));
  QP.DrawText(t1, 209, VKAText(3057));
  Dok.SchriftartsetzenNeu(QP, 2);
  QP.SetTextAlign(2);
  QP.DrawText(193, 273, VKAText(3061));
  QP.SetTextAlign(0);

  // 11. The system sketch.
  System_Zeichnen(Dok, QP, 105, 177, F);
}
