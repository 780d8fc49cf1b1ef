// The driver of the panel-hanger report: the lists and results it reads, the
// run over the section table, the page total by a dry run, the file.

#include "report/hz/PKHBericht.h"

#include <exception>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Textsprache.h"
#include "document/Dokument.h"
#include "report/hz/PKHListen.h"

namespace {

bool Flag(const std::vector<bool>& DruckSeite, int32_t i) {
  return i >= 0 && static_cast<std::size_t>(i) < DruckSeite.size() &&
         DruckSeite[static_cast<std::size_t>(i)];
}

std::string GesamtText(int32_t seiten) {
  return std::to_string(seiten) + std::string(PKHSeitenSuffix);
}

int32_t Probelauf(const std::vector<const TFertigteilHZ*>& FT,
                  const std::vector<TPKHErgebnis>& Ergebnisse, const PKHListen& Listen,
                  const TProjektDaten& PD, const std::vector<bool>& DruckSeite,
                  karvelo::Fortschritt* Verlauf = nullptr) {
  PdfWriter probe;
  probe.CountPagesOnly(Verlauf);
  TPdfDokument dok;
  dok.DokumentBeginnen(probe);
  PKH_DokumentEinrichten(dok);
  return PKH_SeitenZeichnen(dok, probe, PD, FT, Ergebnisse, Listen, DruckSeite, "");
}

}  // namespace

void PKH_DokumentEinrichten(TPdfDokument& Dok) {
  const float stops[9] = {20, 23, 28, 33, 53, 58, 88, 93, 126};
  if (Dok.tabs.size() < 10) Dok.tabs.resize(10, 0);
  for (std::size_t k = 0; k < 9; ++k) Dok.tabs[k + 1] = stops[k];
}

std::vector<TPKHErgebnis> PKH_Ergebnisse(const std::vector<const TFertigteilHZ*>& FT) {
  std::vector<TPKHErgebnis> e;
  e.reserve(FT.size());
  for (const TFertigteilHZ* p : FT) e.push_back(PKH_Ergebnis(*p));
  return e;
}

int32_t PKH_SeitenZeichnen(TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten& PD,
                           const std::vector<const TFertigteilHZ*>& FT,
                           const std::vector<TPKHErgebnis>& Ergebnisse, const PKHListen& Listen,
                           const std::vector<bool>& DruckSeite, const std::string& GesSeiten,
                           const std::vector<PKHAbschnittEintrag>& tabelle) {
  PKHKontext K(Dok, QP, PD, FT, Ergebnisse, Listen, GesSeiten);
  std::size_t i = 0;
  while (i < tabelle.size()) {
    if (tabelle[i].Bereich == PKHBereich::Bericht) {
      if (Flag(DruckSeite, tabelle[i].Flag)) tabelle[i].Zeichnen(K);
      ++i;
      continue;
    }
    // A block of per-panel sections: all of them for one chosen panel, then
    // the next panel.
    std::size_t ende = i;
    bool gewaehlt = false;
    while (ende < tabelle.size() && tabelle[ende].Bereich == PKHBereich::Platte) {
      gewaehlt = gewaehlt || Flag(DruckSeite, tabelle[ende].Flag);
      ++ende;
    }
    if (gewaehlt) {
      for (std::size_t p = 0; p < FT.size(); ++p) {
        if (!FT[p]->Drucken) continue;
        K.Platte = static_cast<int32_t>(p);
        for (std::size_t k = i; k < ende; ++k) {
          if (Flag(DruckSeite, tabelle[k].Flag)) tabelle[k].Zeichnen(K);
        }
      }
      K.Platte = -1;
    }
    i = ende;
  }
  return K.Seiten;
}

int32_t PKH_Seitenzahl(const std::vector<const TFertigteilHZ*>& FT, const TProjektDaten& PD,
                       const std::vector<bool>& DruckSeite) {
  const PKHListen L = PKH_ListenErstellen(FT);
  return Probelauf(FT, PKH_Ergebnisse(FT), L, PD, DruckSeite);
}

void PKH_BerichtAufbauen(const std::vector<const TFertigteilHZ*>& FT, const TProjektDaten& PD,
                         const std::vector<bool>& DruckSeite, TPdfDokument& Dok, PdfWriter& QP) {
  const PKHListen L = PKH_ListenErstellen(FT);
  const std::vector<TPKHErgebnis> E = PKH_Ergebnisse(FT);
  const int32_t seiten = Probelauf(FT, E, L, PD, DruckSeite, QP.Progress());
  QP.BeginPhase(karvelo::Fortschritt::Phase::Seiten, seiten);
  const std::string ges = GesamtText(seiten);
  Dok.DokumentBeginnen(QP);
  Dok.DokumentInfoSetzen(QP, "FertigteilStatik Hängezuganker", PD);
  PKH_DokumentEinrichten(Dok);
  PKH_SeitenZeichnen(Dok, QP, PD, FT, E, L, DruckSeite, ges);
}

bool PKH_pdfErstellen(const std::vector<const TFertigteilHZ*>& FT, const TProjektDaten& PD,
                      const std::string& FilePath, const std::vector<bool>& DruckSeite,
                      const MeldungAnzeigen& Anzeigen, karvelo::Fortschritt* Verlauf) {
  try {
    // Each finished page goes into the file at once: memory stays the same
    // however many panels the report has.
    PdfWriter QP;
    TPdfDokument Dok;
    if (!Dok.DateiBeginnen(QP, FilePath, Anzeigen)) return false;
    QP.SetProgress(Verlauf);
    PKH_BerichtAufbauen(FT, PD, DruckSeite, Dok, QP);
    return Dok.DokumentSpeichern(QP, FilePath, Anzeigen);
  } catch (const karvelo::CancelledError&) {
    // Stopped by its user: the file being written was dropped with the writer.
  } catch (const std::exception& e) {
    MeldungSicherAnzeigen(Anzeigen,
                          GetStringFromResource(9500, karvelo::Textsprache()) + " " + e.what());
  } catch (...) {
    MeldungSicherAnzeigen(Anzeigen, GetStringFromResource(9500, karvelo::Textsprache()));
  }
  return false;
}

bool PKH_pdfErstellen(const karvelo::Dokument& Projekt, const std::vector<bool>& DruckSeite,
                      const std::string& FilePath, const MeldungAnzeigen& Anzeigen,
                      karvelo::Fortschritt* Verlauf) {
  std::vector<const TFertigteilHZ*> ft;
  ft.reserve(Projekt.FT.Objekte.size());
  for (const auto& p : Projekt.FT.Objekte) ft.push_back(p.get());
  return PKH_pdfErstellen(ft, Projekt.ProjDaten, FilePath, DruckSeite, Anzeigen, Verlauf);
}
