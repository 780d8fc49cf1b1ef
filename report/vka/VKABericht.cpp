// The driver of the anchor-channel report: section order, the members'
// working copies, page plans, the quantity survey and the file.

#include "report/vka/VKABericht.h"

#include <exception>

#include "core/Hilfsfunktionen.h"
#include "core/ProjektDaten.h"
#include "core/Sprache.h"
#include "core/Textsprache.h"
#include "document/Dokument.h"
#include "report/framework/Stueckzahl.h"
#include "report/vka/VKAText.h"

namespace {

// An index beyond the list counts as not selected, so a shorter list simply leaves out the later
// sections.
bool Flag(const std::vector<bool>& DruckSeite, int32_t i) {
  return i >= 0 && static_cast<std::size_t>(i) < DruckSeite.size() &&
         DruckSeite[static_cast<std::size_t>(i)];
}

std::string Zahl(int32_t n) { return std::to_string(n); }

// A scratch document for dry runs: the report's settings and fonts on a
// writer that is never saved.
struct Probe {
  TPdfDokument Dok;
  PdfWriter QP;
  Probe() {
    QP.CountPagesOnly();
    Dok.DokumentBeginnen(QP);
    // Same order as in VKA_BerichtAufbauen: begin the document, then apply the settings. Line
    // heights and tabs must equal those of the real report, or the dry run would break pages
    // elsewhere and count wrongly.
    VKA_Einstellungen(Dok);
  }
};

// Runs the same KapitelSeite with the same kind of state as NachweiseDrucken, but on the counting
// writer. Both loops must change together, or the printed total no longer fits the pages. A
// chapter takes at least one page, because Ende is only set by drawing one.
int32_t KapitelSeitenAuf(Probe& p, const TVKAKontext& K, int32_t Kapitel) {
  TKapitelStand s;
  int32_t seiten = 0;
  const std::vector<TNachweisBlock>& bloecke = KapitelBloecke(Kapitel);
  while (!s.Ende) {
    p.QP.NewPage();
    KapitelSeite(p.Dok, p.QP, K, Kapitel, bloecke, s);
    ++seiten;
  }
  return seiten;
}

int32_t KapitelSeiten(const TVKAKontext& K, int32_t Kapitel) {
  Probe p;
  return KapitelSeitenAuf(p, K, Kapitel);
}

// Opens the next page, frames it as page Seite of GesSeiten and sets the
// grey fill the pages expect.
void NeueSeite(TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten& PD, int32_t& Seitenzaehler,
               int32_t Seite, const std::string& GesSeiten) {
  // Seitenzaehler runs on through the whole report, while Seite is the number within the current
  // member and is what the frame shows.
  Dok.SeiteBeginnen(QP, Seitenzaehler, false);
  Dok.Rahmen_Zeichnen(QP, PD, Zahl(Seite), GesSeiten, true, true);
  QP.SetFillColor(0.8, 0.8, 0.8);
}

}  // namespace

void VKA_Einstellungen(TPdfDokument& Dok) {
  Dok.kw = 57;
  Dok.zh = 7.8f;
  Dok.zht = 6;
  Dok.oben = 36;
  Dok.oben_u = 42;
  Dok.i_u = 1;
  Dok.i_o = 1.5f;
  // Only ever enlarges the list; tabs[0] is not written below.
  if (Dok.tabs.size() < 10) Dok.tabs.resize(10, 0.0f);
  const float schritte[9] = {20, 4, 15, 8, 12, 5, 15, 5, 43};
  float x = 0;
  for (std::size_t i = 0; i < 9; ++i) {
    // The steps add up to the column positions 20, 24, 39, 47, 59, 64, 79, 84 and 127 in tabs[1]
    // to tabs[9]. Changing one step therefore moves every column to its right.
    x += schritte[i];
    Dok.tabs[i + 1] = x;
  }
}

// The load sweep writes into the element, so it runs on a clone and the caller's element stays
// unchanged. The results are then evaluated on the swept clone, and the context is built from
// both. Members are initialised in the order of their declaration, so f_, e_ and k_ must be
// declared in this order.
TVKAArbeitskopie::TVKAArbeitskopie(const TSchieneFertigteil& F)
    : f_([&F] {
        std::unique_ptr<TSchieneFertigteil> c = F.Clone();
        c->VKA.Bolzen_MaxLast(c->ZugLast, c->QuerLast, c->Schraubenraster);
        return c;
      }()),
      e_(VKA_Ergebnis(*f_)),
      k_{*f_, e_} {}

int32_t Zugbeanspruchung_Seiten(const TVKAKontext& K) { return KapitelSeiten(K, kKapitelZug); }
int32_t Querbeanspruchung_Seiten(const TVKAKontext& K) { return KapitelSeiten(K, kKapitelQuer); }
int32_t Interaktion_Seiten(const TVKAKontext& K) { return KapitelSeiten(K, kKapitelInteraktion); }

// Gives the last page of each of the seven sections, so the final entry is the member's page
// total. Chapters of 4, 5 and 2 pages give 1, 2, 3, 7, 12, 14, 15. Cover, load distribution, load
// positions and summary count as one page each; if one of them grows in NachweiseDrucken, this sum
// must follow.
std::array<int32_t, 7> Seitenzahlen(const TVKAKontext& K) {
  // One scratch document serves all three chapters, which saves setting it up again for each.
  Probe p;
  const int32_t T = KapitelSeitenAuf(p, K, kKapitelZug);
  const int32_t Q = KapitelSeitenAuf(p, K, kKapitelQuer);
  const int32_t I = KapitelSeitenAuf(p, K, kKapitelInteraktion);
  return {1, 2, 3, 3 + T, 3 + T + Q, 3 + T + Q + I, 4 + T + Q + I};
}

// Prints one member in full and returns the last page of each section, laid out like the result of
// Seitenzahlen. GesSeiten is printed as given, so it must have been worked out beforehand.
std::array<int32_t, 7> NachweiseDrucken(TPdfDokument& Dok, PdfWriter& QP, const TVKAKontext& K,
                                        const TProjektDaten& PD, const std::string& GesSeiten,
                                        int32_t& Seitenzaehler, TVKABerichtStand& B) {
  std::array<int32_t, 7> ende{};
  int32_t seite = 1;
  // 1. Cover.
  Dok.SeiteBeginnen(QP, Seitenzaehler, false);
  Dok.Rahmen_Zeichnen(QP, PD, "1", GesSeiten, true, true);
  NachweiseDruck_Deckblatt(Dok, QP, K, B);
  ende[0] = seite++;
  // 2. Load distribution 4.1, one page.
  int32_t start = 0, bis = 4, lStart = 0, lBis = 4;
  bool blockEnde = false;
  NeueSeite(Dok, QP, PD, Seitenzaehler, seite, GesSeiten);
  NachweiseDruck_Anker_Lastverteilung(Dok, QP, K, start, bis, lStart, lBis, blockEnde);
  ende[1] = seite++;
  // 3. Governing load positions 4.2 to 4.4, one page.
  NeueSeite(Dok, QP, PD, Seitenzaehler, seite, GesSeiten);
  NachweiseDruck_Anker_MaxLast(Dok, QP, K, blockEnde);
  ende[2] = seite++;
  // 4. to 6. The proof chapters, page after page until each ends.
  const int32_t kapitel[3] = {kKapitelZug, kKapitelQuer, kKapitelInteraktion};
  for (int32_t c = 0; c < 3; ++c) {
    // Each chapter starts with a fresh state; a used one would have Ende set and skip the chapter.
    TKapitelStand stand;
    const std::vector<TNachweisBlock>& bloecke = KapitelBloecke(kapitel[c]);
    while (!stand.Ende) {
      NeueSeite(Dok, QP, PD, Seitenzaehler, seite, GesSeiten);
      KapitelSeite(Dok, QP, K, kapitel[c], bloecke, stand);
      ++seite;
    }
    // seite already names the next page here: a chapter on pages 4 and 5 leaves it at 6 and
    // records 5.
    ende[static_cast<std::size_t>(3 + c)] = seite - 1;
  }
  // 7. Summary.
  NeueSeite(Dok, QP, PD, Seitenzaehler, seite, GesSeiten);
  NachweiseDruck_Zusammenfassung(Dok, QP, K, 8);
  // Not incremented after the summary, so seite is both the last page and the member's total.
  ende[6] = seite;
  return ende;
}

// Each member handed in gets an entry, whatever its Drucken flag says. PlattenAnzahl is reset
// first, so its value on entry does not matter.
TDetailListe VKA_MassenListe(const std::vector<const TSchieneFertigteil*>& FM,
                             int32_t& PlattenAnzahl) {
  TDetailListe IL;
  PlattenAnzahl = 0;
  for (std::size_t i = 0; i < FM.size(); ++i) {
    const TSchieneFertigteil& F = *FM[i];
    // The index i is passed before the list is sorted, so it refers to the member's place in FM
    // and not to the sorted order.
    IL.Add(F.VKA.GetBezeichnung(false), F.VKA.GetDetailName(),
           F.VTR.GetName() + "-" + F.VTR.GetGewinde(), "", F.Beton.GetBeton(), "", F.PlattenName,
           F.Anzahl, static_cast<int32_t>(i), static_cast<float>(F.GetSchraubeAnzahl()),
           F.VTR.GetHebelarm(), 0, "", "");
    PlattenAnzahl = karvelo::stueck::Plus(PlattenAnzahl, F.Anzahl);
  }
  IL.Sortieren();
  return IL;
}

int32_t VKA_MassenSeiten(const TDetailListe& IL, int32_t PlattenAnzahl) {
  Probe p;
  // Replaces the proof line heights set by Probe with those VKA_SeitenZeichnen uses for the
  // survey. The two pairs of values must stay equal, or the count differs from the printed pages.
  p.Dok.zh = 4.5f;
  p.Dok.zht = 4.0f;
  int32_t index = 1, zeile = 0, seiten = 0;
  // The body runs before the test, so an empty list still takes one page. index and zeile carry
  // the position from page to page and must start as they do when printing.
  do {
    p.QP.NewPage();
    VKA_Massenermittlung(p.Dok, p.QP, IL, PlattenAnzahl, index, zeile);
    ++seiten;
  } while (zeile < IL.GetLaenge());
  return seiten;
}

// Prints the selected sections: for each member the full report and then the short form, and the
// quantity survey once at the end. Returns the number of pages over all members.
int32_t VKA_SeitenZeichnen(TPdfDokument& Dok, PdfWriter& QP,
                           const std::vector<const TSchieneFertigteil*>& FM,
                           const TProjektDaten& PD, const std::vector<bool>& DruckSeite,
                           TVKABerichtStand& B) {
  int32_t seiten = 0;
  // A copy, because the position shown in the frame changes with each member.
  TProjektDaten pd = PD;
  const std::string suffix(VKASeitenSuffix);
  const bool jeElement = Flag(DruckSeite, kVKAStatik) || Flag(DruckSeite, kVKAKurz);
  karvelo::Fortschritt* verlauf = QP.Progress();
  if (verlauf != nullptr) {
    int32_t elemente = 0;
    for (const TSchieneFertigteil* F : FM) {
      // Uses the same conditions as the loop below, so the announced number equals the calls of
      // ObjektFertig. With only the survey selected it is 0.
      if (jeElement && F != nullptr && F->Drucken) ++elemente;
    }
    verlauf->PhaseBeginnen(karvelo::Fortschritt::Phase::Objekte, elemente);
  }
  for (const TSchieneFertigteil* F : FM) {
    if (F == nullptr || !F->Drucken) continue;
    pd.Position = F->PlattenName;
    // Lives for one pass of the loop: K refers into it, and its memory is released before the next
    // member.
    const TVKAArbeitskopie kopie(*F);
    const TVKAKontext& K = kopie.K();
    if (Flag(DruckSeite, kVKAStatik)) {
      // The total stands in the frame of the first page, so the pages are counted in a dry run
      // before anything of this member is drawn.
      const std::array<int32_t, 7> plan = Seitenzahlen(K);
      NachweiseDrucken(Dok, QP, K, pd, Zahl(plan[6]) + suffix, seiten, B);
    }
    if (Flag(DruckSeite, kVKAKurz)) {
      // The short form consists of the cover and the summary, so its total is fixed and needs no
      // dry run.
      const std::string ges = "2" + suffix;
      NeueSeite(Dok, QP, pd, seiten, 1, ges);
      NachweiseDruck_Deckblatt(Dok, QP, K, B);
      NeueSeite(Dok, QP, pd, seiten, 2, ges);
      NachweiseDruck_Zusammenfassung(Dok, QP, K, 4);
    }
    // Cleared so that the survey pages do not carry the last member's position.
    pd.Position.clear();
    if (verlauf != nullptr && jeElement) verlauf->ObjektFertig();
  }
  if (Flag(DruckSeite, kVKAMassenermittlung)) {
    // The smaller line heights stay set on the document, so the survey has to come after all proof
    // pages.
    Dok.zh = 4.5f;
    Dok.zht = 4.0f;
    int32_t anzahl = 0;
    const TDetailListe IL = VKA_MassenListe(FM, anzahl);
    const std::string ges = Zahl(VKA_MassenSeiten(IL, anzahl)) + suffix;
    int32_t index = 1, zeile = 0, seite = 1;
    do {
      Dok.SeiteBeginnen(QP, seiten, false);
      Dok.Rahmen_Zeichnen(QP, pd, Zahl(seite++), ges, true, true);
      VKA_Massenermittlung(Dok, QP, IL, anzahl, index, zeile);
    } while (zeile < IL.GetLaenge());
  }
  return seiten;
}

void VKA_BerichtAufbauen(const std::vector<const TSchieneFertigteil*>& FM, const TProjektDaten& PD,
                         const std::vector<bool>& DruckSeite, TPdfDokument& Dok, PdfWriter& QP,
                         const MeldungAnzeigen& Anzeigen) {
  Dok.DokumentBeginnen(QP);
  VKA_Einstellungen(Dok);
  Dok.DokumentInfoSetzen(QP, "Statik VKA", PD);
  // One state serves all members of the report, and it carries the message callback to the pages.
  TVKABerichtStand B;
  B.Anzeigen = Anzeigen;
  VKA_SeitenZeichnen(Dok, QP, FM, PD, DruckSeite, B);
}

bool VKA_pdfErstellen(const std::vector<const TSchieneFertigteil*>& FM, const TProjektDaten& PD,
                      const std::string& FilePath, const std::vector<bool>& DruckSeite,
                      const MeldungAnzeigen& Anzeigen, karvelo::Fortschritt* Verlauf) {
  try {
    // Each finished page goes into the file at once: memory stays the same
    // however many members the report has.
    PdfWriter QP;
    TPdfDokument Dok;
    if (!Dok.DateiBeginnen(QP, FilePath, Anzeigen)) return false;
    // Must come before the pages are built, since VKA_SeitenZeichnen fetches the progress from the
    // writer. A null Verlauf means no progress is reported.
    QP.SetProgress(Verlauf);
    VKA_BerichtAufbauen(FM, PD, DruckSeite, Dok, QP, Anzeigen);
    return Dok.DokumentSpeichern(QP, FilePath, Anzeigen);
  } catch (const karvelo::CancelledError&) {
    // Stopped by its user: the file being written was dropped with the writer.
  } catch (const std::exception& e) {
    // A cancel is caught before this handler and shows no message; the caller only sees false, as
    // with any failure.
    MeldungSicherAnzeigen(Anzeigen, e.what());
  } catch (...) {
    MeldungSicherAnzeigen(Anzeigen,
                          GetStringFromResource(9317, karvelo::Textsprache()) + "\n" + FilePath);
  }
  return false;
}

bool VKA_pdfErstellen(const karvelo::Dokument& Projekt, const std::vector<bool>& DruckSeite,
                      const std::string& FilePath, const MeldungAnzeigen& Anzeigen,
                      karvelo::Fortschritt* Verlauf) {
  std::vector<const TSchieneFertigteil*> fm;
  // The list only borrows the pointers; the project keeps ownership and must outlive the call.
  for (const auto& f : Projekt.FM.Objekte) fm.push_back(f.get());
  return VKA_pdfErstellen(fm, Projekt.ProjDaten, FilePath, DruckSeite, Anzeigen, Verlauf);
}
