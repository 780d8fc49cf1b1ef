// The driver of the general documentation: the packing lists per facade
// view, the page total by a dry run of the layout, the pages and the file.

#include "report/allgemein/Allgemein.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/ProjektDaten.h"
#include "core/Sprache.h"
#include "core/Textsprache.h"
#include "document/Dokument.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/Verdollung.h"
#include "report/allgemein/AllgemeinSeiten.h"
#include "report/details/HZDetailblatt.h"
#include "report/framework/Stueckzahl.h"

namespace {

// One entry a part makes in a detail list, with its accessories.
struct Eintrag {
  // Eintragen passes these texts on to TDetailListe::AddAnsicht in exactly this order. Eintraege
  // fills them by position too, so a reordered field would silently swap columns.
  std::string B, N, E, EN, M, D;
  // Borrowed from the part, not owned. The part must outlive the entry, and each entry has to set
  // it, because Eintragen dereferences it without a test.
  const TZubehoerArray* Zub = nullptr;
};

// Position of a part on the panel. It decides only which text goes into D, and for upper dowels
// also the short form of E.
enum class Lage { Haenger, Oben, Unten };

// The entries of one part: the part itself, and the anchor plate of a
// compression-tension anchor that has one.
std::vector<Eintrag> Eintraege(const TBauteil& t, Lage lage) {
  // Gives one entry, or two when a plate is present. A part that is neither a hanger nor a
  // TVerdollung keeps D empty in its main entry; for an anchor with a plate the Duebel text then
  // appears on the plate entry instead.
  std::vector<Eintrag> e;
  const std::string name = t.GetAnkerName();
  Eintrag haupt{name, t.DetailName, t.Einbauteil, t.EinbauteilName, name, "", &t.Zubehoer};
  if (lage == Lage::Haenger) {
    haupt.D = t.Duebel;
  } else if (dynamic_cast<const TVerdollung*>(&t) != nullptr) {
    if (lage == Lage::Oben) {
      // E is replaced by the short text before any comparison, so GleicheEintraege sees the short
      // form for upper dowels.
      haupt.E = HuelseKurztext(t.Einbauteil, true);
      haupt.D = HuelseKurztext(t.Duebel, false);
    } else {
      haupt.D = t.Duebel;
    }
  }
  e.push_back(std::move(haupt));
  if (const auto* d = dynamic_cast<const TDruckZugAnker*>(&t);
      d != nullptr && d->GetPBreite() > 0) {
    // A plate width of 0 means there is no plate, so the anchor makes its main entry only.
    const std::string platte = d->GetDZAName(true);
    e.push_back({platte, d->DZAName, "", "", platte, t.Duebel, &d->DZAZubehoer});
  }
  return e;
}

// Two parts make the same entries when every entry agrees in the keys the
// detail list merges by.
bool GleicheEintraege(const std::vector<Eintrag>& a, const std::vector<Eintrag>& b) {
  // A part with a plate never equals one without, even if their main entries agree.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Entries are compared position by position, which works because Eintraege puts the plate
    // last. N, EN, D and the accessories are not compared: where they differ, those of the first
    // part are entered for both.
    if (a[i].B != b[i].B || a[i].E != b[i].E || a[i].M != b[i].M) return false;
  }
  return true;
}

using karvelo::stueck::Mal;

// Both lists get the same count, so accessories stay in step with their details. A plate brings
// its own accessories under its own N.
void Eintragen(const std::vector<Eintrag>& e, const TFertigteilHZ& p, int32_t index, int32_t anzahl,
               const std::vector<int32_t>& proAnsicht, TDetailListe& DL, TZubehoerListe& ZL) {
  for (const Eintrag& x : e) {
    DL.AddAnsicht(x.B, x.N, x.E, x.EN, x.M, x.D, p.PlattenName, anzahl, index, proAnsicht);
    ZL.Add(*x.Zub, x.N, anzahl);
  }
}

// The panel's parts pair by pair into one view's lists with `n` pieces per
// part position (`proAnsicht`: the pieces per view for the views column).
void PlatteEintragen(const TFertigteilHZ& p, int32_t index, int32_t n,
                     const std::vector<int32_t>& proAnsicht, TDetailListe& DL, TZubehoerListe& ZL) {
  // Runs parallel to lagen below: pair k is read with position k, so both arrays must keep the
  // same order.
  const std::pair<const TBauteil*, const TBauteil*> paare[3] = {
      {&p.PKH1(), &p.PKH2()}, {&p.DZo1(), &p.DZo2()}, {&p.DZu1(), &p.DZu2()}};
  const Lage lagen[3] = {Lage::Haenger, Lage::Oben, Lage::Unten};
  // Scales the views column by the same factor as the count. Mal is used instead of a bare product
  // because a count beyond 32 bits has to raise an error and not wrap.
  const auto mal = [](const std::vector<int32_t>& v, int32_t f) {
    std::vector<int32_t> r(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) r[i] = Mal(v[i], f);
    return r;
  };
  for (int32_t k = 0; k < 3; ++k) {
    const auto erster = Eintraege(*paare[k].first, lagen[k]);
    const auto zweiter = Eintraege(*paare[k].second, lagen[k]);
    if (GleicheEintraege(erster, zweiter)) {
      // With 4 pieces in view 0 and 2 in view 1, equal hangers enter view 0 once with count 8 and
      // column {8, 4}. Unequal ones make two entries of 4, each with {4, 2}.
      Eintragen(erster, p, index, Mal(n, 2), mal(proAnsicht, 2), DL, ZL);
    } else {
      Eintragen(erster, p, index, n, proAnsicht, DL, ZL);
      Eintragen(zweiter, p, index, n, proAnsicht, DL, ZL);
    }
  }
}

// The negative test comes before the cast, which would turn -1 into a huge index. A flag beyond
// the end of the array reads as off.
bool Flag(const std::vector<bool>& DruckSeite, int32_t i) {
  return i >= 0 && static_cast<std::size_t>(i) < DruckSeite.size() &&
         DruckSeite[static_cast<std::size_t>(i)];
}

std::string Zahl(int32_t n) { return std::to_string(n); }

}  // namespace

AllgemeinListen AllgemeinListenErstellen(const std::vector<const TFertigteilHZ*>& FT,
                                         const TProjektDaten& PD) {
  const std::size_t ansichten = PD.Ansichten.size();
  // Without views there is still one list, which takes the whole project.
  const std::size_t n = ansichten == 0 ? 1 : ansichten;
  AllgemeinListen L;
  L.Details.resize(n);
  L.Zubehoer.resize(n);
  for (std::size_t i = 0; i < FT.size(); ++i) {
    const TFertigteilHZ& p = *FT[i];
    const int32_t index = static_cast<int32_t>(i);
    // The panel's pieces per view, one entry per view of the project.
    std::vector<int32_t> proAnsicht(ansichten, 0);
    // Bounded by both lengths: views the panel does not mention stay 0, and surplus entries of the
    // panel are ignored.
    for (std::size_t l = 0; l < ansichten && l < p.Ansichten.size(); ++l)
      proAnsicht[l] = p.Ansichten[l];
    // Only here does p.Anzahl count; with views the pieces come from p.Ansichten alone.
    if (ansichten == 0) {
      PlatteEintragen(p, index, p.Anzahl, proAnsicht, L.Details[0], L.Zubehoer[0]);
      continue;
    }
    // A panel in several views brings each view the pieces it has there.
    for (std::size_t l = 0; l < ansichten; ++l) {
      // Pieces {3, 0, 2} fill list 0 with 3 and list 2 with 2 and leave list 1 untouched, while
      // both calls get the full {3, 0, 2} for the views column.
      if (proAnsicht[l] <= 0) continue;
      PlatteEintragen(p, index, proAnsicht[l], proAnsicht, L.Details[l], L.Zubehoer[l]);
    }
  }
  return L;
}

int32_t AllgemeinSeitenZeichnen(TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten& PD,
                                const std::vector<bool>& DruckSeite, AllgemeinListen& L,
                                const std::string& GesSeiten) {
  // Nothing in this function changes the counter except SeiteBeginnen, so the page has to be
  // opened before its number is printed in the frame.
  int32_t seite = 0;
  const auto neueSeite = [&](bool Vers, bool Kopf) {
    Dok.SeiteBeginnen(QP, seite, false);
    Dok.Rahmen_Zeichnen(QP, PD, Zahl(seite), GesSeiten, Vers, Kopf);
  };
  if (Flag(DruckSeite, kAllgHinweise)) {
    neueSeite(true, true);
    Hinweise(Dok, QP);
  }
  if (Flag(DruckSeite, kAllgVorbemerkungen)) {
    neueSeite(true, true);
    Vorbemerkungen(Dok, QP, PD);
  }
  if (Flag(DruckSeite, kAllgProjektdaten)) {
    neueSeite(true, false);
    Deckblatt(Dok, QP, PD);
    neueSeite(true, false);
    Detailkatalog(Dok, QP, PD);
    neueSeite(true, true);
    Anmerkung(Dok, QP);
  }
  if (Flag(DruckSeite, kAllgKaros)) {
    // The grid first, the frame over it; the sheet carries no page number.
    Dok.SeiteBeginnen(QP, seite, false);
    Karos(Dok, QP);
    // The sheet still counts as a page. With all sections on it is page 6, and the packing lists
    // start on page 7.
    Dok.Rahmen_Zeichnen(QP, PD, Zahl(seite), GesSeiten, false, true);
  }
  if (Flag(DruckSeite, kAllgPackliste)) {
    const std::size_t n = std::min(L.Details.size(), L.Zubehoer.size());
    for (std::size_t l = 0; l < n; ++l) {
      // The loop below opens a page before it prints, so a view with nothing to list must be
      // skipped here or it would produce an empty page.
      if (L.Details[l].GetLaenge() == 0 && L.Zubehoer[l].GetLaenge() == 0) continue;
      // A single view needs no name in the title, so the suffix appears only from two views on.
      const std::string suffix = PD.Ansichten.size() > 1 && l < PD.Ansichten.size()
                                     ? " " + PD.Ansichten[l]
                                     : std::string();
      // Each view starts afresh at its detail table. Packliste advances the state and leaves it
      // where the next page has to go on.
      PacklisteStand stand;
      while (stand.Index < 3) {
        neueSeite(true, true);
        Packliste(Dok, QP, L.Details[l], L.Zubehoer[l], PD.Ansichten, stand, suffix);
      }
    }
  }
  return seite;
}

int32_t Allgemein_SeitenZahl(const std::vector<bool>& DruckSeite, const AllgemeinListen& L,
                             const TProjektDaten& PD, karvelo::Fortschritt* Verlauf) {
  PdfWriter probe;
  // Set before the document is begun, so that the writer is in counting mode for the whole dry
  // run.
  probe.CountPagesOnly(Verlauf);
  TPdfDokument dok;
  dok.DokumentBeginnen(probe);
  // The layout sorts the lists it is given, so the count works on a copy and leaves the caller's
  // lists alone.
  AllgemeinListen kopie = L;
  return AllgemeinSeitenZeichnen(dok, probe, PD, DruckSeite, kopie, "");
}

void Allgemein_BerichtAufbauen(const std::vector<const TFertigteilHZ*>& FT, const TProjektDaten& PD,
                               const std::vector<bool>& DruckSeite, TPdfDokument& Dok,
                               PdfWriter& QP) {
  Dok.DokumentBeginnen(QP);
  Dok.DokumentInfoSetzen(QP, "FertigteilStatik Allgemein", PD);
  AllgemeinListen L = AllgemeinListenErstellen(FT, PD);
  // Sorting comes before the count, so the dry run and the real drawing start from the same row
  // order and break pages alike.
  for (TDetailListe& d : L.Details) d.Sortieren();
  for (TZubehoerListe& z : L.Zubehoer) z.Sortieren();
  // The total must be known before the first real page, since each frame prints it.
  const int32_t seiten = Allgemein_SeitenZahl(DruckSeite, L, PD, QP.Progress());
  QP.BeginPhase(karvelo::Fortschritt::Phase::Seiten, seiten);
  const std::string ges = Zahl(seiten) + std::string(AllgemeinSeitenSuffix);
  AllgemeinSeitenZeichnen(Dok, QP, PD, DruckSeite, L, ges);
}

bool Allgemein_pdfErstellen(const std::vector<const TFertigteilHZ*>& FT,
                            const std::vector<const TFertigteilEJ*>&, const TProjektDaten& PD,
                            const std::string& FilePath, const std::vector<bool>& DruckSeite,
                            const MeldungAnzeigen& Anzeigen, karvelo::Fortschritt* Verlauf) {
  try {
    PdfWriter QP;
    TPdfDokument Dok;
    // The document has been handed Anzeigen, so no further message is added here.
    if (!Dok.DateiBeginnen(QP, FilePath, Anzeigen)) return false;
    // Must precede the layout, which fetches the progress object back from QP for the page count.
    QP.SetProgress(Verlauf);
    Allgemein_BerichtAufbauen(FT, PD, DruckSeite, Dok, QP);
    return Dok.DokumentSpeichern(QP, FilePath, Anzeigen);
  } catch (const karvelo::CancelledError&) {
    // Stopped by its user: the file being written was dropped with the writer.
  } catch (const std::exception& e) {
    MeldungSicherAnzeigen(Anzeigen, e.what());
  } catch (...) {
    // Something thrown that is no std::exception carries no text, so a fixed string and the path
    // stand in.
    MeldungSicherAnzeigen(Anzeigen,
                          GetStringFromResource(9317, karvelo::Textsprache()) + "\n" + FilePath);
  }
  // Reached only through one of the handlers.
  return false;
}

bool Allgemein_pdfErstellen(const karvelo::Dokument& Projekt, const std::vector<bool>& DruckSeite,
                            const std::string& FilePath, const MeldungAnzeigen& Anzeigen,
                            karvelo::Fortschritt* Verlauf) {
  // The pointers are borrowed from Projekt and used only during this call. Note that the overload
  // called below takes the path before the flags, the reverse of this one.
  std::vector<const TFertigteilHZ*> ft;
  for (const auto& p : Projekt.FT.Objekte) ft.push_back(p.get());
  std::vector<const TFertigteilEJ*> fe;
  for (const auto& p : Projekt.FE.Objekte) fe.push_back(p.get());
  return Allgemein_pdfErstellen(ft, fe, Projekt.ProjDaten, FilePath, DruckSeite, Anzeigen, Verlauf);
}
