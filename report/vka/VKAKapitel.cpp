// The chapter tables of the proof blocks and the chapter driver that places
// them on pages (the fill rule of VKABlock.h).

#include <algorithm>
#include <cmath>

#include "report/vka/NachweisSatz.h"
#include "report/vka/VKABlock.h"
#include "report/vka/VKANachweise.h"
#include "report/vka/VKAText.h"

// The chapters' lists of proof files, in any order (the table is sorted by
// block number). A new proof file adds its function here.
const std::vector<TNachweisBlock>& KapitelBloecke(int32_t Kapitel) {
  static const std::vector<TNachweisBlock> zug = BlockTabelle({
      Bloecke_5_Stahl(),
      Bloecke_5_Zug(),
  });
  static const std::vector<TNachweisBlock> quer = BlockTabelle({Bloecke_6_Quer()});
  static const std::vector<TNachweisBlock> interaktion = BlockTabelle({Bloecke_7_Interaktion()});
  static const std::vector<TNachweisBlock> keine;
  switch (Kapitel) {
    case kKapitelZug:
      return zug;
    case kKapitelQuer:
      return quer;
    case kKapitelInteraktion:
      return interaktion;
    default:
      return keine;
  }
}

std::vector<TNachweisBlock> BlockTabelle(const std::vector<std::vector<TNachweisBlock>>& Teile) {
  std::vector<TNachweisBlock> t;
  for (const auto& teil : Teile) t.insert(t.end(), teil.begin(), teil.end());
  std::stable_sort(t.begin(), t.end(), [](const TNachweisBlock& a, const TNachweisBlock& b) {
    return a.Nummer < b.Nummer;
  });
  return t;
}

std::string KapitelTitel(int32_t Kapitel) {
  switch (Kapitel) {
    case kKapitelZug:
      return "5. " + VKAText(3125) + "EN 1992-4:2018" + VKAText(3126);
    case kKapitelQuer:
      return "6. " + VKAText(3127) + "EN 1992-4:2018" + VKAText(3128);
    case kKapitelInteraktion:
      return "7. " + VKAText(3129) + "EN 1992-4:2018" + VKAText(3130);
    default:
      return "";
  }
}

float BlockHoeheVon(const TNachweisBlock& B, const TPdfDokument& Dok, const TVKAKontext& K) {
  if (B.Hoehe == nullptr) return 0;
  const float h = B.Hoehe(Dok, K);
  return (std::isfinite(h) && h > 0) ? h : 0.0f;
}

namespace {

// The first entry of number n whose condition holds, or nullptr.
const TNachweisBlock* Eintrag(const std::vector<TNachweisBlock>& Bloecke, int32_t n,
                              const TVKAKontext& K) {
  const auto von =
      std::lower_bound(Bloecke.begin(), Bloecke.end(), n,
                       [](const TNachweisBlock& b, int32_t nummer) { return b.Nummer < nummer; });
  for (auto it = von; it != Bloecke.end() && it->Nummer == n; ++it) {
    if (it->Gilt == nullptr || it->Gilt(K)) return &*it;
  }
  return nullptr;
}

void Titel(const TPdfDokument& Dok, PdfWriter& QP, int32_t Kapitel, float& j) {
  Dok.SchriftartsetzenNeu(QP, 0);
  QP.SetTextColor(0, 0, 0);
  QP.DrawText(Dok.tabs.at(1), j, KapitelTitel(Kapitel));
  j += Dok.zh;
}

}  // namespace

void KapitelSeite(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, int32_t Kapitel,
                  const std::vector<TNachweisBlock>& Bloecke, TKapitelStand& Stand) {
  float j = Dok.oben;
  VKASeitenkopf(Dok, QP, K.F);
  if (Stand.Ende) return;
  // The title goes with the first block the chapter draws, on its first page.
  bool titelOffen = Stand.Block <= 1;
  bool leer = true;
  const int32_t letzte = Bloecke.empty() ? 0 : Bloecke.back().Nummer;
  while (true) {
    if (Stand.Block > letzte || Stand.Block <= kKapitelEnde) {
      Stand.Ende = true;
      break;
    }
    const TNachweisBlock* b = Eintrag(Bloecke, Stand.Block, K);
    if (b == nullptr) {
      ++Stand.Block;
      continue;
    }
    const float L = BlockHoeheVon(*b, Dok, K);
    const float titel = titelOffen ? Dok.zh : 0.0f;
    if (!leer && j + titel + L > kSeitenGrenze) return;
    if (titelOffen) {
      Titel(Dok, QP, Kapitel, j);
      titelOffen = false;
    }
    const float start = j;
    if (b->Zeichnen != nullptr) {
      float jb = j;
      b->Zeichnen(Dok, QP, K, jb);
    }
    j = start + L + b->Nachlauf;
    leer = false;
    // Numbers only move forward: a next number that does not ends the
    // chapter rather than drawing the same blocks again.
    Stand.Block = b->Weiter;
    if (b->Weiter <= b->Nummer || b->Weiter > letzte) {
      Stand.Ende = true;
      break;
    }
    if (b->SeiteSchliessen) return;
  }
  // A chapter without any block that applies still shows its title.
  if (titelOffen) Titel(Dok, QP, Kapitel, j);
}

namespace {

void Kapitel(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K, int32_t Nr, int32_t& Block,
             bool& Ende) {
  TKapitelStand s{Block, Ende};
  KapitelSeite(Dok, QP, K, Nr, KapitelBloecke(Nr), s);
  Block = s.Block;
  Ende = s.Ende;
}

}  // namespace

void NachweiseDruck_Zugbeanspruchung(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K,
                                     int32_t& Block, bool& Ende) {
  Kapitel(Dok, QP, K, kKapitelZug, Block, Ende);
}

void NachweiseDruck_Querbeanspruchung(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K,
                                      int32_t& Block, bool& Ende) {
  Kapitel(Dok, QP, K, kKapitelQuer, Block, Ende);
}

void NachweiseDruck_Interaktion(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K,
                                int32_t& Block, bool& Ende) {
  Kapitel(Dok, QP, K, kKapitelInteraktion, Block, Ende);
}
