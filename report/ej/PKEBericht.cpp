// The driver of the restraint-anchor report: the lists and results it reads,
// the run over the section table, the page total by a dry run, the file.

#include "report/ej/PKEBericht.h"

#include <cstdint>
#include <exception>
#include <utility>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Textsprache.h"
#include "document/Dokument.h"
#include "report/ej/PKEMassen.h"
#include "report/framework/ListenEintrag.h"
#include "report/framework/Stueckzahl.h"

namespace {

using karvelo::stueck::Mal;
using karvelo::stueck::Plus;

bool Flag(const std::vector<bool>& DruckSeite, int32_t i) {
  return i >= 0 && static_cast<std::size_t>(i) < DruckSeite.size() &&
         DruckSeite[static_cast<std::size_t>(i)];
}

std::string GesamtText(int32_t seiten) {
  return std::to_string(seiten) + std::string(PKESeitenSuffix);
}

}  // namespace

void PKE_DokumentEinrichten(TPdfDokument& Dok) {
  Dok.kw = 30;
  const float stops[9] = {20, 23, 38, 48, 58, 63, 78, 83, 126};
  if (Dok.tabs.size() < 10) Dok.tabs.resize(10, 0);
  for (std::size_t k = 0; k < 9; ++k) Dok.tabs[k + 1] = stops[k];
}

PKEListen PKE_ListenErstellen(const std::vector<const TFertigteilEJ*>& FE) {
  PKEListen L;
  // The quantity list merges two anchors only where their rows print alike
  // (a cover of its own gives a turned length of its own).
  const TMassenTabelle tabelle = PKE_MassenTabelle(0);
  const TDetailGleich massen = [&tabelle](const TDetail& a, const TDetail& b) {
    return MassenGleich(tabelle, a, b);
  };
  // A detail sheet draws its anchor's cover, air gap and turned length and,
  // in its panel, its height: two anchors that differ in any of these get a
  // sheet each. (Anchors of other panels are drawn in the governing panel,
  // at its anchor's height.)
  std::size_t platte = 0;
  const auto anker = [&FE](int32_t p, int32_t k) -> const TEinspannAnker* {
    if (p < 0 || static_cast<std::size_t>(p) >= FE.size()) return nullptr;
    const auto& v = FE[static_cast<std::size_t>(p)]->PKE;
    if (k < 0 || static_cast<std::size_t>(k) >= v.size()) return nullptr;
    return v[static_cast<std::size_t>(k)].get();
  };
  const TDetailGleich blatt = [&](const TDetail& alt, const TDetail& neu) {
    const TEinspannAnker* a = anker(alt.maszgebendePlatteID, alt.maszgebendesTeil);
    const TEinspannAnker* b = anker(static_cast<int32_t>(platte), neu.maszgebendesTeil);
    if (a == nullptr || b == nullptr) return NamenUndMasseGleich(alt, neu);
    const bool eigeneHoehe =
        alt.maszgebendePlatteID == static_cast<int32_t>(platte) && a->GetPosY() != b->GetPosY();
    return NamenUndMasseGleich(alt, neu) &&
           a->GetBewehrungBetondeckung() == b->GetBewehrungBetondeckung() &&
           a->Material == b->Material && !eigeneHoehe;
  };
  for (std::size_t i = 0; i < FE.size(); ++i) {
    platte = i;
    const TFertigteilEJ& p = *FE[i];
    const auto id = static_cast<int32_t>(i);
    L.PlattenAnzahl = Plus(L.PlattenAnzahl, p.Anzahl);
    // Each anchor by its own designation (a file can give the anchors of a
    // panel different ones); anchors that print alike add up to one row.
    for (std::size_t k = 0; k < p.PKE.size(); ++k) {
      const TEinspannAnker* a = p.PKE[k].get();
      TDetail m(a->GetAnkerName(), a->DetailName, "LL " + a->GetLangLoch(), "",
                a->GetBewehrung_Edelstahl() ? "B500 NR" : "B500", a->Duebel, p.PlattenName,
                p.Anzahl, a->GetLuftschicht(), a->GetDrehLaenge(), "");
      m.maszgebendesTeil = static_cast<int32_t>(k);
      ListenEintrag(L.Massen, massen, std::move(m), id, 0);
      if (a->Drucken) {
        TDetail z(a->GetAnkerName(), a->DetailName, a->Einbauteil, a->EinbauteilName,
                  a->GetAnkerName(), a->Duebel, p.PlattenName, p.Anzahl, a->GetLuftschicht(),
                  a->GetDrehLaenge(), "");
        z.maszgebendesTeil = static_cast<int32_t>(k);
        ListenEintrag(L.Zeichnungen, blatt, std::move(z), id, 0);
      }
    }
    for (const TZusatzDetail& z : p.ZusatzDetails) {
      TDetail m((z.GetEM() ? "XX_" : "ZZ_") + z.GetEinbauteil(), z.GetDetail(), z.GetBemerkung(),
                "", z.GetEinbauteil(), "", p.PlattenName, Mal(z.GetAnzahl(), p.Anzahl), 0, 0, "");
      ListenEintrag(L.Massen, massen, std::move(m), id, 0);
    }
  }
  // Rows of one designation in the order of what they print (a cover of
  // their own gives a turned length of their own), not of the anchors.
  MassenSortieren(tabelle, L.Massen);
  L.Zeichnungen.Sortieren();
  return L;
}

std::vector<TPKEErgebnis> PKE_Ergebnisse(const std::vector<const TFertigteilEJ*>& FE) {
  std::vector<TPKEErgebnis> e;
  e.reserve(FE.size());
  for (const TFertigteilEJ* p : FE) e.push_back(PKE_Ergebnis(*p, 100));
  return e;
}

int32_t PKE_SeitenZeichnen(TPdfDokument& Dok, PdfWriter& QP, TProjektDaten& PD,
                           const std::vector<const TFertigteilEJ*>& FE,
                           const std::vector<TPKEErgebnis>& Ergebnisse, const PKEListen& Listen,
                           const std::vector<bool>& DruckSeite, const std::string& GesSeiten,
                           const std::vector<PKEAbschnittEintrag>& tabelle,
                           const MeldungAnzeigen& Anzeigen) {
  PKEKontext K(Dok, QP, PD, FE, Ergebnisse, Listen, GesSeiten);
  K.Anzeigen = Anzeigen;
  std::size_t i = 0;
  while (i < tabelle.size()) {
    if (tabelle[i].Bereich == PKEBereich::Bericht) {
      if (Flag(DruckSeite, tabelle[i].Flag)) tabelle[i].Zeichnen(K);
      ++i;
      continue;
    }
    // A block of per-panel sections: all of them for one chosen panel, then
    // the next panel.
    std::size_t ende = i;
    bool gewaehlt = false;
    while (ende < tabelle.size() && tabelle[ende].Bereich == PKEBereich::Platte) {
      gewaehlt = gewaehlt || Flag(DruckSeite, tabelle[ende].Flag);
      ++ende;
    }
    if (gewaehlt) {
      const std::string position = PD.Position;
      for (std::size_t p = 0; p < FE.size(); ++p) {
        if (!FE[p]->Drucken) continue;
        K.Platte = static_cast<int32_t>(p);
        PD.Position = FE[p]->PlattenName;
        // A wind value not given leaves the values that depend on it not
        // computed: "-", as the panel's note says, not infinitely large.
        const StrichBereich strich(!Ergebnisse[p].WindHinweis.Leer());
        for (std::size_t k = i; k < ende; ++k) {
          if (Flag(DruckSeite, tabelle[k].Flag)) tabelle[k].Zeichnen(K);
        }
        PD.Position = position;
      }
      K.Platte = -1;
    }
    i = ende;
  }
  return K.Seiten;
}

namespace {

int32_t Probelauf(const std::vector<const TFertigteilEJ*>& FE,
                  const std::vector<TPKEErgebnis>& Ergebnisse, const PKEListen& Listen,
                  const TProjektDaten& PD, const std::vector<bool>& DruckSeite,
                  karvelo::Fortschritt* Verlauf = nullptr) {
  PdfWriter probe;
  probe.CountPagesOnly(Verlauf);
  TPdfDokument dok;
  dok.DokumentBeginnen(probe);
  PKE_DokumentEinrichten(dok);
  TProjektDaten pd = PD;
  return PKE_SeitenZeichnen(dok, probe, pd, FE, Ergebnisse, Listen, DruckSeite, "");
}

}  // namespace

int32_t PKE_Seitenzahl(const std::vector<const TFertigteilEJ*>& FE, const TProjektDaten& PD,
                       const std::vector<bool>& DruckSeite) {
  const PKEListen L = PKE_ListenErstellen(FE);
  return Probelauf(FE, PKE_Ergebnisse(FE), L, PD, DruckSeite);
}

void PKE_BerichtAufbauen(const std::vector<const TFertigteilEJ*>& FE, const TProjektDaten& PD,
                         const std::vector<bool>& DruckSeite, TPdfDokument& Dok, PdfWriter& QP,
                         const MeldungAnzeigen& Anzeigen) {
  const PKEListen L = PKE_ListenErstellen(FE);
  const std::vector<TPKEErgebnis> E = PKE_Ergebnisse(FE);
  const int32_t seiten = Probelauf(FE, E, L, PD, DruckSeite, QP.Progress());
  QP.BeginPhase(karvelo::Fortschritt::Phase::Seiten, seiten);
  const std::string ges = GesamtText(seiten);
  Dok.DokumentBeginnen(QP);
  Dok.DokumentInfoSetzen(QP, "FertigteilStatik Einspannanker", PD);
  PKE_DokumentEinrichten(Dok);
  TProjektDaten pd = PD;
  PKE_SeitenZeichnen(Dok, QP, pd, FE, E, L, DruckSeite, ges, PKE_Abschnitte(), Anzeigen);
}

bool PKE_pdfErstellen(const std::vector<const TFertigteilEJ*>& FE, const TProjektDaten& PD,
                      const std::string& FilePath, const std::vector<bool>& DruckSeite,
                      const MeldungAnzeigen& Anzeigen, karvelo::Fortschritt* Verlauf) {
  const MeldungAnzeigen melden = [&](const std::string& text) {
    MeldungSicherAnzeigen(Anzeigen, text);
  };
  try {
    // Each finished page goes into the file at once: memory stays the same
    // however many panels the report has.
    PdfWriter QP;
    TPdfDokument Dok;
    if (!Dok.DateiBeginnen(QP, FilePath, Anzeigen)) return false;
    QP.SetProgress(Verlauf);
    PKE_BerichtAufbauen(FE, PD, DruckSeite, Dok, QP, melden);
    return Dok.DokumentSpeichern(QP, FilePath, Anzeigen);
  } catch (const karvelo::CancelledError&) {
    // Stopped by its user: the file being written was dropped with the writer.
  } catch (const std::exception& e) {
    melden(GetStringFromResource(9480, karvelo::Textsprache()) + " " + e.what());
  } catch (...) {
    melden(GetStringFromResource(9480, karvelo::Textsprache()));
  }
  return false;
}

bool PKE_pdfErstellen(const karvelo::Dokument& Projekt, const std::vector<bool>& DruckSeite,
                      const std::string& FilePath, const MeldungAnzeigen& Anzeigen,
                      karvelo::Fortschritt* Verlauf) {
  std::vector<const TFertigteilEJ*> fe;
  fe.reserve(Projekt.FE.Objekte.size());
  for (const auto& p : Projekt.FE.Objekte) fe.push_back(p.get());
  return PKE_pdfErstellen(fe, Projekt.ProjDaten, FilePath, DruckSeite, Anzeigen, Verlauf);
}
