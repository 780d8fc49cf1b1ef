// One verdict per place of a restraint panel, read alike by the page, the
// statics sheet and the summary of the report written through its entry
// point:
//
// - a profile length at its minimum, then a larger inner cover typed on the
//   page: the cover edit raises the length to its new minimum and says so
//   (it stayed below it, the lever negative, "∞" on page and sheet, no
//   bound); on a 25 cm panel the cover alone did the same by a few mm;
// - a length below its minimum read from a file: a bound named with its
//   value and limit, crossed on the sheet, red in the summary, never "∞";
// - a project file with one anchor section: the panel opens with the
//   anchor the reader adds and a note naming the line; that anchor fails the
//   panel on the page, on the sheet (a cross in its note box) and in the
//   summary (red) until its position is entered (the sheet ticked every row
//   and the summary printed its utilisation black);
// - panels on three anchors (from a file, and the golden project's): a
//   panel and its mirror image read alike on the page and in the report,
//   and an anchor between the outer two makes no panel weaker;
// - anchors equal in every utilisation but their bars: the same one
//   governs and is printed whichever stands first;
// - seeded random restraint layouts (sizes, levels, types, covers, loads,
//   openings, anchors at and beyond their edges, completed anchors,
//   lengths below their minimum, third and fourth anchors (now and then at
//   the place of an outer one), anchors at different heights and anchors of another level, type or
//   length from a file, two alike in designation and turned length but not in cover): page light,
//   sheet marks and summary colour agree at every panel, every anchor is verified with its own data
//   and printed with its own values in the quantity list and on a detail sheet, and the mirror
//   image of every panel reads alike, the same anchors carrying the same shares.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/Ampel.h"
#include "core/Hilfsfunktionen.h"
#include "core/Resources.h"
#include "core/Sprache.h"
#include "core/Textsprache.h"
#include "core/Wertung.h"
#include "dialoglogik/DruckLogik.h"
#include "document/Dokument.h"
#include "document/ProjektDatei.h"
#include "model/panel/EJErgebnis.h"
#include "model/panel/Verformung.h"
#include "pages/Bedienung.h"
#include "pages/PKE_Ansicht.h"
#include "pages/PKE_Oberflaeche.h"
#include "pages/ProjektEditor.h"
#include "report/Berichte.h"
#include "report/PdfWriter.h"
#include "report/ej/PKEBericht.h"
#include "report/ej/PKEZusammenfassung.h"
#include "tests/e2e/E2EHilfen.h"
#include "tests/e2e/EinspannSpiegelVergleich.h"
#include "tests/e2e/MarkenPruefung.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace einspann_verdikte_test {

namespace {

using karvelo::Ampel;
using karvelo::BerichtArt;
using karvelo::Familie;
using karvelo::PdfColor;
using karvelo::PdfOp;
using karvelo::PdfOpKind;
using karvelo::PdfWriter;

constexpr const char* kMarken[] = {"HakenPositiv", "WarnungRot", "HakenNegativ"};
// The labels of the sheet's rows with a mark (blocks 5 and 6), by the index
// of their utilisation.
const std::vector<std::pair<std::size_t, std::string>> kBlattZeilen = {
    {0, "Biegespannung"}, {1, "Querkraft"},   {2, "Normalkraft"},
    {3, "Interaktion"},   {4, "Einspannung"}, {8, "vorh. Verformung"}};

// What the restraint report says of each panel, from its recorded layout:
// the marks of its statics sheet (the sheet and the continuation pages of
// its note box, in page order), the mark of each row of blocks 5 and 6, and
// whether its summary row prints red.
struct Blatt {
  std::vector<std::string> Marken;
  std::map<std::size_t, std::string> Zeilen;
};
struct EJBericht {
  std::vector<Blatt> Blaetter;        // per panel printed, in order
  std::map<std::string, bool> Summe;  // panel name → row red
  // A text of a sheet or of the summary reads infinite.
  bool Unendlich = false;
};

bool Rot(const PdfOp& op) { return op.textColor == PdfColor{1, 0, 0}; }

EJBericht Auslegen(const karvelo::Dokument& d) {
  PdfWriter QP;
  const karvelo::BerichtAngabe& b = karvelo::Bericht(BerichtArt::Einspannanker);
  karvelo::BerichtAufbauen(BerichtArt::Einspannanker, d,
                           std::vector<bool>(static_cast<std::size_t>(b.Abschnitte), true),
                           SpracheOffset, QP);
  std::vector<std::string> bilder;
  for (const char* n : kMarken) bilder.emplace_back(karvelo::OpenResource(n));
  const auto marke = [&](const PdfOp& op) -> std::string {
    if (op.kind != PdfOpKind::Image || op.image <= 0 ||
        static_cast<std::size_t>(op.image) > QP.Images().size()) {
      return "";
    }
    const std::string& daten = QP.Images()[static_cast<std::size_t>(op.image - 1)].data;
    for (std::size_t k = 0; k < bilder.size(); ++k) {
      if (daten == bilder[k]) return kMarken[k];
    }
    return "";
  };
  EJBericht r;
  bool imBlatt = false;
  for (int32_t s = 1; s <= QP.PageCount(); ++s) {
    const std::vector<PdfOp>& ops = QP.Page(s).ops;
    const auto text = [&](const std::string& t, double x, double y) {
      return std::any_of(ops.begin(), ops.end(), [&](const PdfOp& op) {
        return op.kind == PdfOpKind::Text && op.text == t && std::abs(op.x - x) < 0.01 &&
               std::abs(op.y - y) < 0.01;
      });
    };
    const bool blatt = std::any_of(ops.begin(), ops.end(), [](const PdfOp& op) {
      return op.kind == PdfOpKind::Text && op.text.rfind("Anzahl : ", 0) == 0;
    });
    const bool fortsetzung = std::any_of(ops.begin(), ops.end(), [](const PdfOp& op) {
      return op.kind == PdfOpKind::Text && op.text == "Hinweis (Fortsetzung)";
    });
    if (blatt) r.Blaetter.emplace_back();
    imBlatt = blatt || (imBlatt && fortsetzung);
    const bool summe = text("Zusammenfassung", 20, 30);
    if (imBlatt || summe) {
      for (const PdfOp& op : ops) {
        if (op.kind == PdfOpKind::Text && op.text.find("∞") != std::string::npos) {
          r.Unendlich = true;
        }
      }
    }
    if (imBlatt) {
      Blatt& bl = r.Blaetter.back();
      for (const PdfOp& op : ops) {
        const std::string m = marke(op);
        if (m.empty()) continue;
        bl.Marken.push_back(m);
        // A mark stands on the line whose baseline lies 2/3 of its side
        // below its top.
        for (const auto& [k, label] : kBlattZeilen) {
          if (text(label, 85, op.y + 2 * op.h / 3)) bl.Zeilen[k] = m;
        }
      }
    }
    if (summe) {
      for (const PdfOp& name : ops) {
        if (name.kind != PdfOpKind::Text || std::abs(name.x - 23) > 0.01 || name.y < 45) continue;
        r.Summe[name.text] = std::any_of(ops.begin(), ops.end(), [&](const PdfOp& op) {
          return op.kind == PdfOpKind::Text && std::abs(op.y - name.y) < 0.01 && Rot(op);
        });
      }
    }
  }
  return r;
}

bool Versagt(const std::vector<std::string>& marken) {
  return std::any_of(marken.begin(), marken.end(),
                     [](const std::string& m) { return m != "HakenPositiv"; });
}

// A panel's block as the reader gets it, with its second anchor section
// left out (the reader completes it).
std::vector<std::string> OhneZweitenAnker(const TFertigteilEJ& p) {
  std::vector<std::string> block = p.SpeicherText();
  const auto zweiter = std::find(block.begin(), block.end(), "$PKE1");
  if (zweiter != block.end()) block.erase(zweiter, block.end());
  return block;
}

// A panel's block with the profile length of every anchor section set to
// `laenge` (mm), as a file can hold it.
std::vector<std::string> MitLaenge(const TFertigteilEJ& p, float laenge) {
  std::vector<std::string> block = p.SpeicherText();
  for (std::size_t i = 0; i < p.PKE.size(); ++i) {
    const auto kopf = std::find(block.begin(), block.end(), "$PKE" + std::to_string(i));
    const auto zeile = std::find(kopf, block.end(), DateiZahl(p.PKE[i]->GetLaenge()));
    if (zeile != block.end()) *zeile = DateiZahl(laenge);
  }
  return block;
}

template <class T>
T Zeile(const std::vector<T>& zeilen, const std::string& name) {
  for (const T& z : zeilen) {
    if (z.Name == name) return z;
  }
  ADD_FAILURE() << "no row " << name;
  return zeilen.front();
}

// The view of family `familie` the command showed last.
const karvelo::TSeitenAnsicht* Ansicht(const karvelo::TFolgen& f) {
  for (auto it = f.Ansichten.rbegin(); it != f.Ansichten.rend(); ++it) {
    if (it->first == Familie::EJ && it->second.Lichter.count("I_PKE_MaxAusnutzung") > 0) {
      return &it->second;
    }
  }
  ADD_FAILURE() << "no view of the restraint page";
  return nullptr;
}

// An entry of a view's map, with a test failure where it is missing.
template <class M>
typename M::mapped_type Von(const M& karte, const typename M::key_type& name) {
  const auto it = karte.find(name);
  if (it != karte.end()) return it->second;
  ADD_FAILURE() << "missing " << name;
  return {};
}

// The text an edit or label shows after the command: the last view that
// sets it.
std::string Gezeigt(const karvelo::TFolgen& f, const std::string& name) {
  for (auto it = f.Ansichten.rbegin(); it != f.Ansichten.rend(); ++it) {
    const auto t = it->second.Texte.find(name);
    if (it->first == Familie::EJ && t != it->second.Texte.end()) return t->second.Text;
  }
  for (const auto& [feld, text] : f.Texte) {
    if (feld == name) return text;
  }
  ADD_FAILURE() << "no text " << name;
  return {};
}

bool Hat(const std::string& text, const std::string& teil) {
  return text.find(teil) != std::string::npos;
}

class EinspannVerdikteTest : public karvelo::test::GlobalsTest {
 protected:
  void SetUp() override { globals_.InHouse(); }

  std::string Bericht(karvelo::Dokument& d) {
    for (auto& p : d.FE.Objekte) p->Drucken = true;
    return karvelo::test::BerichtAllerAbschnitte(d, BerichtArt::Einspannanker, ordner_);
  }
  QStringList RoteTexte() {
    return karvelo::test::RoteTexte(
        ordner_.Pfad(std::string(karvelo::Bericht(BerichtArt::Einspannanker).DateiName)));
  }

  // The panel's verdict read through the report entry point and its layout:
  // the summary's utilisation is red exactly where the panel fails, and so
  // is a cross or warning on its sheet.
  void BerichtWiePage(karvelo::Dokument& d, bool faellt) {
    if (d.FE[0].PlattenName.empty()) d.FE[0].PlattenName = "Brüstung 1";
    const TPKEErgebnis r = PKE_Ergebnis(d.FE[0]);
    Bericht(d);
    const QString prozent = QString::fromStdString(PKE_AuslastungText(r.MaxAuslastung));
    EXPECT_EQ(RoteTexte().contains(prozent), faellt) << prozent.toStdString();
    const EJBericht b = Auslegen(d);
    ASSERT_EQ(b.Blaetter.size(), 1u);
    EXPECT_EQ(Versagt(b.Blaetter[0].Marken), faellt);
    EXPECT_EQ(Von(b.Summe, d.FE[0].PlattenName), faellt);
    EXPECT_FALSE(b.Unendlich);
  }

  karvelo::test::Arbeitsordner ordner_;
};

// Made on the page: the length at its minimum, then the inner cover typed.
TEST_F(EinspannVerdikteTest, CoverThatRaisesTheMinimumLengthRaisesTheLengthAndSaysSo) {
  struct Fall {
    const char* name;
    const char* dicke;   // the panel's thickness typed first (cm), or nullptr
    const char* laenge;  // the profile length typed next (mm), or nullptr
    const char* deckung;
  };
  const Fall faelle[] = {
      {"length at its minimum, cover 12 cm", nullptr, "1", "12"},
      {"25 cm panel, length at its minimum, cover 2,6 cm", "25", "1", "2,6"},
      {"25 cm panel, length at its minimum, cover 3,5 cm", "25", "1", "3,5"},
      {"25 cm panel, length at its minimum, cover 5 cm", "25", "1", "5"},
  };
  const auto zeilen = karvelo::PKE_Eingaben([] { return true; });
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    karvelo::TProjektEditor ed;
    ed.Nachrechnen(Familie::EJ);
    TFertigteilEJ& p = ed.Projekt().FE[0];
    if (f.dicke != nullptr) ed.Eingabe(Zeile(zeilen, "TE_FEGeo_Dicke"), f.dicke);
    if (f.laenge != nullptr) {
      const karvelo::TFolgen l = ed.Eingabe(Zeile(zeilen, "TE_PKE_ProfilLaenge"), f.laenge);
      EXPECT_TRUE(Hat(l.Meldung, "Verwendet wird " + Runden(p.PKE[0]->GetMinLaenge(), 0)))
          << l.Meldung;
    }
    const float vorher = p.PKE[0]->GetLaenge();
    karvelo::DialogAufrufe dialoge;
    karvelo::TBedienEreignis haken;
    haken.Haken = false;
    for (const karvelo::TBedienung& z : karvelo::PKE_Bedienungen()) {
      if (z.Control == "Ch_PKE_BetondeckungInnen") ed.Bedienen(Familie::EJ, z, haken, dialoge);
    }
    const karvelo::TFolgen folgen =
        ed.Eingabe(Zeile(zeilen, "TE_PKE_BetondeckungInnen"), f.deckung);
    // Every anchor takes the new minimum, and the message names the length.
    const float minimum = p.PKE[0]->GetMinLaenge();
    ASSERT_GT(minimum, vorher);
    for (const auto& a : p.PKE) EXPECT_EQ(a->GetLaenge(), a->GetMinLaenge());
    EXPECT_TRUE(Hat(folgen.Meldung, "„Profillänge“: " + Runden(vorher, 0)) &&
                Hat(folgen.Meldung, "Verwendet wird " + Runden(minimum, 0) + "."))
        << folgen.Meldung;
    EXPECT_GT(p.PKE[0]->GetDrehLaenge(), 0);
    // The page shows the raised length and no infinite utilisation.
    const karvelo::TSeitenAnsicht* v = Ansicht(folgen);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Gezeigt(folgen, "TE_PKE_ProfilLaenge"), Runden(minimum, 0));
    EXPECT_FALSE(Hat(Von(v->Texte, "LB_PKE_MaxAusnutzungWert").Text, "∞"));
    // The length at its minimum leaves its lever 1 mm beyond the adjustment:
    // the panel fails by its utilisations, alike on page, sheet and summary.
    EXPECT_EQ(Von(v->Lichter, "I_PKE_MaxAusnutzung"), Ampel::Rot);
    BerichtWiePage(ed.Projekt(), true);
  }
}

// The standard cover ticked after a smaller one is a cover as well: the
// length at the smaller cover's minimum is raised with its message.
TEST_F(EinspannVerdikteTest, StandardCoverTickedRaisesTheLengthAsATypedCoverDoes) {
  const auto zeilen = karvelo::PKE_Eingaben([] { return true; });
  karvelo::TProjektEditor ed;
  ed.Nachrechnen(Familie::EJ);
  TFertigteilEJ& p = ed.Projekt().FE[0];
  const auto haken = [&](bool an) {
    karvelo::DialogAufrufe dialoge;
    karvelo::TBedienEreignis e;
    e.Haken = an;
    karvelo::TFolgen f;
    for (const karvelo::TBedienung& z : karvelo::PKE_Bedienungen()) {
      if (z.Control == "Ch_PKE_BetondeckungInnen") f = ed.Bedienen(Familie::EJ, z, e, dialoge);
    }
    return f;
  };
  haken(false);
  ed.Eingabe(Zeile(zeilen, "TE_PKE_BetondeckungInnen"), "2");
  ed.Eingabe(Zeile(zeilen, "TE_PKE_ProfilLaenge"), "1");
  const float vorher = p.PKE[0]->GetLaenge();
  ASSERT_EQ(vorher, p.PKE[0]->GetMinLaenge());
  const karvelo::TFolgen f = haken(true);
  ASSERT_EQ(p.PKE[0]->GetBewehrungBetondeckung(), 25);
  for (const auto& a : p.PKE) EXPECT_EQ(a->GetLaenge(), a->GetMinLaenge());
  EXPECT_GT(p.PKE[0]->GetLaenge(), vorher);
  EXPECT_TRUE(Hat(f.Meldung, "„Profillänge“: " + Runden(vorher, 0)) &&
              Hat(f.Meldung, "Verwendet wird " + Runden(p.PKE[0]->GetLaenge(), 0) + "."))
      << f.Meldung;
  EXPECT_TRUE(PKE_Ergebnis(p).Baumaengel.empty());
}

// A length below its minimum that only a file can bring: a bound with its
// value and limit, named where the page gave "∞" and the governing shear.
TEST_F(EinspannVerdikteTest, LengthBelowItsMinimumFromAFileIsANamedBound) {
  karvelo::Dokument d;
  TFertigteilEJ& p = d.FE[0];
  const float minimum = p.PKE[0]->GetMinLaenge();
  p.Laden(MitLaenge(TFertigteilEJ(), minimum - 60));
  ASSERT_EQ(p.PKE[0]->GetLaenge(), minimum - 60);
  const TPKEErgebnis r = PKE_Ergebnis(p);
  const std::string bound = "Profillänge der Einspannanker: " + Runden(minimum - 60, 0) + " mm < " +
                            Runden(minimum, 0) + " mm";
  ASSERT_EQ(r.Baumaengel.size(), 1u);
  EXPECT_EQ(r.Baumaengel[0].Beschreibung().Text(karvelo::kDeutsch), bound);
  // Both anchors, the panel as a whole: red with the bound named.
  ASSERT_EQ(r.AnkerVerdikte.size(), 2u);
  for (const TPKEVerdikt& v : r.AnkerVerdikte) EXPECT_EQ(v.Maengel, std::vector<std::size_t>{0});
  EXPECT_TRUE(r.PlattenVerdikt.Maengel.empty());
  const karvelo::TSeitenAnsicht v = karvelo::PKE_Ansicht(r);
  EXPECT_EQ(Von(v.Lichter, "I_PKE_MaxAusnutzung"), Ampel::Rot);
  for (const auto& [name, t] : v.Texte) EXPECT_FALSE(Hat(t.Text, "∞")) << name;
  EXPECT_EQ(Von(v.Texte, "LB_PKE_MassgebenderNachweis").Text,
            "maßgebend : Profillänge der Einspannanker");
  EXPECT_TRUE(Hat(Von(v.Texte, "LB_PKE_Hinweis").Text, bound))
      << Von(v.Texte, "LB_PKE_Hinweis").Text;
  EXPECT_TRUE(Hat(Von(v.Tipps, "I_PKE_MaxAusnutzung"), bound));
  EXPECT_TRUE(Hat(Von(v.Tipps, "I_PKE_Profil"), bound));

  BerichtWiePage(d, true);
  EXPECT_TRUE(karvelo::test::ZeilenMit(d, BerichtArt::Einspannanker, "Profillänge der").size() > 0);
  bool kreuz = false;
  for (const auto& z :
       karvelo::test::ZeilenMit(d, BerichtArt::Einspannanker, Runden(minimum - 60, 0) + " mm <")) {
    kreuz = kreuz || std::count(z.Marken.begin(), z.Marken.end(), "HakenNegativ") > 0;
  }
  EXPECT_TRUE(kreuz);
}

// A project file with one anchor section: the panel opens with the anchor
// its reader added and a note naming the line where the section is
// missing, and fails everywhere until a position is entered on the page,
// then passes everywhere.
TEST_F(EinspannVerdikteTest, AnchorTheReaderAddedFailsThePanelUntilItsPositionIsEntered) {
  std::vector<std::string> z = karvelo::DateiZeilen(karvelo::Dokument().DateiText());
  const auto zweiter = std::find(z.begin(), z.end(), "$PKE1");
  ASSERT_NE(zweiter, z.end());
  const std::string fehlt = "ab Zeile " + std::to_string(zweiter - z.begin() + 1) +
                            " fehlt der Block des zweiten Einspannankers";
  z.erase(zweiter, std::find(zweiter, z.end(), "vka"));
  const std::string pfad = ordner_.Pfad("ein-anker.krv");
  std::ofstream(pfad, std::ios::binary) << karvelo::ZeilenAlsDatei(z);
  karvelo::TProjektEditor ed;
  ed.Oeffnen(pfad);
  const karvelo::DateiErgebnis& e = ed.LetzteDatei();
  ASSERT_TRUE(e.Ok()) << e.Meldung;
  EXPECT_FALSE(ed.Projekt().Datei.NurLesen());
  EXPECT_TRUE(std::any_of(e.Hinweise.begin(), e.Hinweise.end(), [&](const std::string& h) {
    return Hat(h, fehlt);
  })) << ::testing::PrintToString(e.Hinweise);
  TFertigteilEJ& p = ed.Projekt().FE[0];
  ASSERT_EQ(p.PKE.size(), 2u);
  ASSERT_TRUE(p.GetAnkerErgaenzt());
  karvelo::TFolgen folgen = ed.Nachrechnen(Familie::EJ);
  const karvelo::TSeitenAnsicht* v = Ansicht(folgen);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(Von(v->Lichter, "I_PKE_MaxAusnutzung"), Ampel::Rot);
  const std::string regel = GetStringFromResource(9602, 0);
  EXPECT_TRUE(Hat(Von(v->Tipps, "I_PKE_MaxAusnutzung"), regel));
  const TPKEErgebnis r = PKE_Ergebnis(p);
  EXPECT_LT(r.MaxAuslastung, 1);  // no utilisation fails it
  EXPECT_EQ(r.AnkerVerdikte[1].Regeln, std::vector<int32_t>{9602});
  BerichtWiePage(ed.Projekt(), true);
  // The summary names the rule in its governing column.
  EXPECT_EQ(PKE_ZeilenBefund(r).Nachweis, regel);
  // Saved before the position is entered, the panel opens completed and
  // unverified again (it once opened as an ordinary panel, green).
  {
    const std::string gespeichert = ordner_.Pfad("ein-anker-gespeichert.krv");
    ed.Speichern(gespeichert);
    ASSERT_TRUE(ed.LetzteDatei().Ok()) << ed.LetzteDatei().Meldung;
    // A copy: the editor that saved it holds the file's lock.
    const std::string kopie = ordner_.Pfad("ein-anker-kopie.krv");
    std::ofstream(kopie, std::ios::binary) << karvelo::test::DateiLesen(gespeichert);
    karvelo::TProjektEditor wieder;
    wieder.Oeffnen(kopie);
    ASSERT_TRUE(wieder.LetzteDatei().Ok()) << wieder.LetzteDatei().Meldung;
    EXPECT_TRUE(std::any_of(
        wieder.LetzteDatei().Hinweise.begin(), wieder.LetzteDatei().Hinweise.end(),
        [](const std::string& h) { return Hat(h, "fehlt der Block des zweiten Einspannankers"); }))
        << ::testing::PrintToString(wieder.LetzteDatei().Hinweise);
    TFertigteilEJ& w = wieder.Projekt().FE[0];
    ASSERT_EQ(w.PKE.size(), 2u);
    EXPECT_TRUE(w.GetAnkerErgaenzt());
    EXPECT_EQ(w.PKE[0]->GetPosX(), p.PKE[0]->GetPosX());
    EXPECT_EQ(w.PKE[1]->GetPosX(), p.PKE[1]->GetPosX());
    const karvelo::TSeitenAnsicht a = karvelo::PKE_Ansicht(PKE_Ergebnis(w));
    EXPECT_EQ(Von(a.Lichter, "I_PKE_MaxAusnutzung"), Ampel::Rot);
    BerichtWiePage(wieder.Projekt(), true);
  }

  folgen = ed.Eingabe(Zeile(karvelo::PKE_Eingaben([] { return false; }), "TE_PKE_AnkerPos3"), "60");
  v = Ansicht(folgen);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(Von(v->Lichter, "I_PKE_MaxAusnutzung"), Ampel::Gruen);
  BerichtWiePage(ed.Projekt(), false);
}

// A panel whose anchors a file gives different data (the second at level 1
// beside a first at its standard level; the second 330 mm long): each
// anchor is verified with its own, the second governs, the panel reads as
// one with both anchors like the second, and the page, the sheet and the
// summary say the same, the sheet naming the second anchor's designation.
// Once the panel passed at the first anchor's values, and the second
// anchor's designation stood on no page of the report.
TEST_F(EinspannVerdikteTest, EachAnchorIsVerifiedWithItsOwnDataFromAFile) {
  struct Fall {
    const char* name;
    std::function<void(TEinspannAnker&)> aendern;
  };
  // Both anchors at level 3, then the second changed.
  const Fall faelle[] = {
      {"second anchor at level 1", [](TEinspannAnker& a) { a.SetLaststufe(1); }},
      {"second anchor 330 mm long", [](TEinspannAnker& a) { a.SetLaenge(330); }},
  };
  const auto stufe3 = [](TFertigteilEJ& p) {
    for (const auto& a : p.PKE) a->SetLaststufe(3);
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    karvelo::Dokument quelle;
    TFertigteilEJ& q = quelle.FE[0];
    q.PlattenName = "Anker";
    stufe3(q);
    f.aendern(*q.PKE[1]);
    q.Neuberechnen();
    karvelo::Dokument d;
    const auto r = d.AusText(quelle.DateiText());
    ASSERT_TRUE(r.Ok()) << r.Meldung;
    TFertigteilEJ& p = d.FE[0];
    ASSERT_NE(p.PKE[0]->GetAnkerName(), p.PKE[1]->GetAnkerName());
    // The same panel with both anchors like the second.
    TFertigteilEJ beide;
    stufe3(beide);
    f.aendern(*beide.PKE[0]);
    f.aendern(*beide.PKE[1]);
    beide.Neuberechnen();
    const TPKEErgebnis soll = PKE_Ergebnis(beide);
    const TPKEErgebnis e = PKE_Ergebnis(p);
    EXPECT_EQ(e.MassgebenderAnker, 1);
    EXPECT_TRUE(e.AnkerUngleich);
    EXPECT_EQ(e.Verdikt.Faellt(), soll.Verdikt.Faellt());
    EXPECT_EQ(e.Verdikt.Zeilen, soll.Verdikt.Zeilen);
    EXPECT_EQ(PKE_AuslastungText(e.MaxAuslastung), PKE_AuslastungText(soll.MaxAuslastung));
    EXPECT_EQ(e.AnkerVerdikte[1].Zeilen, soll.AnkerVerdikte[1].Zeilen);
    // Every check of the governing anchor with its own levers (shear and
    // the vertical tension bearing took the first anchor's, the dead-load
    // moment its pressure point): as in the panel whose anchors are all
    // like it.
    for (std::size_t k = 0; k < e.Auslastung.size(); ++k) {
      EXPECT_EQ(PKE_AuslastungText(e.Auslastung[k]), PKE_AuslastungText(soll.Auslastung[k])) << k;
    }
    EXPECT_FLOAT_EQ(e.Z_d, soll.Z_d);
    EXPECT_FLOAT_EQ(e.V_zd, soll.V_zd);
    // The page names the anchor whose values it shows.
    const karvelo::TSeitenAnsicht v = karvelo::PKE_Ansicht(e);
    EXPECT_TRUE(Hat(Von(v.Texte, "LB_PKE_MassgebenderNachweis").Text, "(Anker 2)"))
        << Von(v.Texte, "LB_PKE_MassgebenderNachweis").Text;
    EXPECT_EQ(Von(v.Lichter, "I_PKE_MaxAusnutzung") == Ampel::Rot, e.Verdikt.Faellt());
    BerichtWiePage(d, e.Verdikt.Faellt());
    EXPECT_FALSE(
        karvelo::test::ZeilenMit(d, BerichtArt::Einspannanker, p.PKE[1]->GetAnkerName()).empty());
  }
}

// One panel, 270,5 × 120 cm, 18 cm thick, wall distance 10 cm, q_p 1,644,
// held by a PK-EJ-3-550 and a PK-E-3-550 212 mm above its lower edge under
// a 20 cm slab, "Wind unten" ticked: the PK-EJ's bearing (15 mm from the
// concrete) lies below the slab's underside, the PK-E's (10 mm) above it,
// so the anchors disagree whether wind from below can act. Here it relieves
// the governing deflection (4.1): 100,06 % without it, 99,97 % with it. The
// first anchor decided: PK-EJ first failed, PK-E first passed. Whichever
// stands first, each anchor now counts the worse, the box stays enabled and
// ticked, and page, sheet and summary fail alike.
TEST_F(EinspannVerdikteTest,
       WindFromBelowWhereTheAnchorsDisagreeCountsTheWorseWhicheverStandsFirst) {
  const auto datei = [](bool ejZuerst, bool windUnten) {
    karvelo::Dokument q;
    TFertigteilEJ& p = q.FE[0];
    p.PlattenName = "Brüstung";
    p.SetHoehe(1200);
    p.SetBreite(2705);
    p.SetDicke(180);
    p.SetAbstand(100);
    p.Set_q_p(1.644f);
    p.PKE[0]->SetAnkertyp(ejZuerst ? "PK-EJ" : "PK-E");
    p.PKE[1]->SetAnkertyp(ejZuerst ? "PK-E" : "PK-EJ");
    for (const auto& a : p.PKE) {
      a->SetLaststufe(3);
      a->SetLaenge(550);
    }
    p.SetAnkerPosY(-388);
    // As a file holds it.
    p.SetWindInnenUnten(windUnten);
    return q.DateiText();
  };
  // The same panel with the box clear: wind from below is the relief here.
  karvelo::Dokument ohne;
  ASSERT_TRUE(ohne.AusText(datei(true, false)).Ok());
  const TPKEErgebnis soll = PKE_Ergebnis(ohne.FE[0]);
  ASSERT_EQ(soll.Massgebend, 8);
  ASSERT_GT(soll.MaxAuslastung, 1);
  const std::string prozent = PKE_AuslastungText(soll.MaxAuslastung);
  const std::string seite = Von(karvelo::PKE_Ansicht(soll).Texte, "LB_PKE_MaxAusnutzungWert").Text;
  for (const bool ejZuerst : {true, false}) {
    SCOPED_TRACE(ejZuerst ? "PK-EJ first" : "PK-E first");
    // From a file.
    karvelo::Dokument d;
    ASSERT_TRUE(d.AusText(datei(ejZuerst, true)).Ok());
    TFertigteilEJ& p = d.FE[0];
    ASSERT_NE(p.WindUntenMoeglich(*p.PKE[0]), p.WindUntenMoeglich(*p.PKE[1]));
    EXPECT_TRUE(p.GetWindInnenUnten());
    const TPKEErgebnis r = PKE_Ergebnis(p);
    EXPECT_TRUE(r.WindUntenMoeglich);
    EXPECT_EQ(PKE_AuslastungText(r.MaxAuslastung), prozent);
    EXPECT_TRUE(r.Verdikt.Faellt());
    // Each anchor with its own worse case: here each as with the box clear.
    const auto texte = [](const TFertigteilEJ& t, const TEinspannAnker& a) {
      std::vector<std::string> r;
      for (const float u : t.Auslastungen(a, t.Auswerten(a))) r.push_back(PKE_AuslastungText(u));
      return r;
    };
    const TFertigteilEJ& o = ohne.FE[0];
    for (const auto& a : p.PKE) {
      for (const auto& b : o.PKE) {
        if (b->GetAnkerName() == a->GetAnkerName()) {
          EXPECT_EQ(texte(p, *a), texte(o, *b)) << a->GetAnkerName();
        }
      }
    }
    BerichtWiePage(d, true);
    // Through the page: opened, then the box cleared and ticked again.
    const std::string pfad = ordner_.Pfad(ejZuerst ? "ej-zuerst.krv" : "e-zuerst.krv");
    std::ofstream(pfad, std::ios::binary) << datei(ejZuerst, true);
    karvelo::TProjektEditor ed;
    ed.Oeffnen(pfad);
    ASSERT_TRUE(ed.LetzteDatei().Ok()) << ed.LetzteDatei().Meldung;
    const auto pruefen = [&](const karvelo::TFolgen& folgen, bool haken) {
      SCOPED_TRACE(haken ? "ticked" : "cleared");
      const karvelo::TSeitenAnsicht* v = Ansicht(folgen);
      ASSERT_NE(v, nullptr);
      EXPECT_EQ(Von(v->Texte, "LB_PKE_MaxAusnutzungWert").Text, seite);
      EXPECT_EQ(Von(v->Lichter, "I_PKE_MaxAusnutzung"), Ampel::Rot);
      EXPECT_EQ(ed.Projekt().FE[0].GetWindInnenUnten(), haken);
      EXPECT_TRUE(Von(v->Aktiv, std::string("Ch_PKE_Wind_Innen_Unten")));
    };
    const auto klicken = [&](bool haken) {
      karvelo::DialogAufrufe dialoge;
      karvelo::TBedienEreignis e;
      e.Haken = haken;
      karvelo::TFolgen f;
      for (const karvelo::TBedienung& z : karvelo::PKE_Bedienungen()) {
        if (z.Control == "Ch_PKE_Wind_Innen_Unten") f = ed.Bedienen(Familie::EJ, z, e, dialoge);
      }
      return f;
    };
    pruefen(ed.Nachrechnen(Familie::EJ), true);
    pruefen(klicken(false), false);
    pruefen(klicken(true), true);
  }
}

// Anchors 3 mm apart beside the centre of gravity: the lever rule gives
// them loads without measure. No page, sheet or summary shows "∞" beside
// the bound that is the cause (the interaction read "∞"); the governing
// entry names the bound.
TEST_F(EinspannVerdikteTest, AnchorsWithoutSpacingShowNoInfinityBesideTheirBound) {
  karvelo::Dokument d;
  TFertigteilEJ& p = d.FE[0];
  p.PKE[0]->SetPosX(600);
  p.PKE[1]->SetPosX(597);
  p.Neuberechnen();
  const TPKEErgebnis r = PKE_Ergebnis(p);
  ASSERT_FALSE(r.Baumaengel.empty());
  EXPECT_EQ(r.Baumaengel[0].Kurzname().Text(karvelo::kDeutsch), "Abstand der Einspannanker");
  const karvelo::TSeitenAnsicht v = karvelo::PKE_Ansicht(r);
  for (const auto& [name, t] : v.Texte) EXPECT_FALSE(Hat(t.Text, "∞")) << name << " " << t.Text;
  for (const auto& [name, g] : v.Gruppen) EXPECT_FALSE(Hat(g.Wert, "∞")) << name;
  EXPECT_EQ(Von(v.Texte, "LB_PKE_MassgebenderNachweis").Text,
            "maßgebend : Abstand der Einspannanker");
  BerichtWiePage(d, true);
}

// Anchors within the cover at the top edge their bars run to: the room for
// the bars is named in words, not as a negative distance.
TEST_F(EinspannVerdikteTest, ReinforcementRoomOnTheWrongSideIsSaidInWords) {
  TFertigteilEJ p;
  const float H = p.GetHoehe();
  for (const auto& a : p.PKE) a->SetBewehrungBetondeckung(64);
  p.SetAnkerPosY(H / 2 - 50);
  p.Neuberechnen();
  const float bedarf = p.PKE[0]->GetBewehrungLaenge();
  const std::vector<TBaumangel> m = p.Baumaengel();
  std::vector<std::string> texte;
  for (const TBaumangel& b : m) texte.push_back(b.Beschreibung().Text(karvelo::kDeutsch));
  EXPECT_NE(std::find(texte.begin(), texte.end(),
                      "Platz für die Anschlussbewehrung in der Plattenhöhe: 14 mm in der "
                      "Betondeckung am oberen Rand statt mindestens " +
                          Runden(bedarf, 0) + " mm darunter"),
            texte.end())
      << ::testing::PrintToString(texte);
  for (const std::string& t : texte) EXPECT_FALSE(Hat(t, ": -")) << t;
  bool gefunden = false;
  for (const TBaumangel& b : m) {
    gefunden = gefunden || Hat(b.Beschreibung().Text(karvelo::kEnglisch),
                               ": 14 mm within the cover at the top edge instead of at least " +
                                   Runden(bedarf, 0) + " mm below");
  }
  EXPECT_TRUE(gefunden);
}

// Each field coloured and each light turned red for a bound names it in its
// tooltip; a colour or light without a bound has none.
TEST_F(EinspannVerdikteTest, FieldsAndLightsABoundColoursNameIt) {
  struct Fall {
    const char* name;
    std::function<void(TFertigteilEJ&)> aendern;
    std::vector<std::string> tipps;  // controls whose tooltip names the bound
    const char* bound;
  };
  const Fall faelle[] = {
      {"anchors 200 mm apart",
       [](TFertigteilEJ& p) {
         p.PKE[0]->SetPosX(100);
         p.PKE[1]->SetPosX(-100);
       },
       {"TE_PKE_AnkerPos1", "TE_PKE_AnkerPos3", "I_PKE_MaxAusnutzung", "I_PKE_Profil"},
       "Abstand der Einspannanker: 200 mm < 380 mm"},
      {"panel 6 cm thick",
       [](TFertigteilEJ& p) { p.SetDicke(60); },
       {"TE_FEGeo_Dicke", "TE_PKE_BetondeckungInnen", "I_PKE_MaxAusnutzung"},
       "Plattendicke: 60 mm < 95 mm"},
      // The cover the bars need more of than the panel's thickness leaves:
      // the inner cover field turns orange for the same bound.
      {"an inner cover of 7,2 cm",
       [](TFertigteilEJ& p) {
         for (auto& a : p.PKE) a->SetBewehrungBetondeckung(72);
       },
       {"TE_FEGeo_Dicke", "TE_PKE_BetondeckungInnen", "I_PKE_MaxAusnutzung"},
       "Plattendicke: 120 mm < 142 mm"},
      {"anchors 30 mm below the top edge",
       [](TFertigteilEJ& p) { p.SetAnkerPosY(470); },
       {"TE_A_PKE_d", "I_PKE_MaxAusnutzung"},
       "Abstand der Einspannanker vom oberen Rand: 30 mm < 50 mm"},
      // The first anchor stands at x 900, y -200: an opening from x 960 to
      // 1160 beside it colours both its fields.
      {"an opening 60 mm beside the first anchor",
       [](TFertigteilEJ& p) { p.Form.emplace_back().Setzen(1060, -200, 0, 200, 200, 0); },
       {"TE_PKE_AnkerPos1", "TE_A_PKE_d", "I_PKE_MaxAusnutzung"},
       "Einspannanker neben einer Öffnung (Anker 1): 60 mm < 120 mm"},
  };
  const char* alle[] = {"TE_PKE_AnkerPos1",        "TE_PKE_AnkerPos3",    "TE_A_PKE_d",
                        "TE_FEGeo_Dicke",          "I_PKE_MaxAusnutzung", "I_PKE_Profil",
                        "TE_PKE_BetondeckungInnen"};
  {
    const karvelo::TSeitenAnsicht v = karvelo::PKE_Ansicht(PKE_Ergebnis(TFertigteilEJ()));
    for (const char* c : alle) EXPECT_EQ(Von(v.Tipps, std::string(c)), "") << c;
  }
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TFertigteilEJ p;
    f.aendern(p);
    p.Neuberechnen();
    const karvelo::TSeitenAnsicht v = karvelo::PKE_Ansicht(PKE_Ergebnis(p));
    for (const char* c : alle) {
      const bool soll = std::find(f.tipps.begin(), f.tipps.end(), c) != f.tipps.end();
      EXPECT_EQ(Hat(Von(v.Tipps, std::string(c)), f.bound), soll) << c;
    }
  }
}

// The anchors differ in what each brings of its own (designation, length,
// cover, bars): the page then names the anchor whose values it shows.
bool AnkerVerschieden(const TFertigteilEJ& p) {
  const TEinspannAnker& a = *p.PKE.front();
  return std::any_of(p.PKE.begin(), p.PKE.end(), [&a](const auto& e) {
    return e->GetAnkerName() != a.GetAnkerName() || e->GetLaenge() != a.GetLaenge() ||
           e->GetBewehrungBetondeckung() != a.GetBewehrungBetondeckung() ||
           e->GetBewehrung_Edelstahl() != a.GetBewehrung_Edelstahl();
  });
}

// The entries of a list: designation, name and pieces.
std::vector<std::string> Eintraege(const TDetailListe& L) {
  std::vector<std::string> r;
  for (const TDetail& d : L.Details) {
    r.push_back(d.Bezeichnung + " | " + d.Name + " | " + std::to_string(d.Anzahl));
  }
  std::sort(r.begin(), r.end());
  return r;
}

// Every anchor of a project as the report prints it: a row of the quantity
// list with its own detail, air gap and turned length, and a detail sheet
// that draws an anchor of its designation with its own cover, air gap and
// turned length (to the millimetre, as the sheet's chains print them) and,
// on a sheet of its own panel, at its own height (a sheet of another panel
// draws that panel's anchor).
void JederAnkerGedruckt(const std::vector<const TFertigteilEJ*>& fe, const PKEListen& l) {
  const auto masse = [](const TEinspannAnker& a) {
    return a.GetAnkerName() + " | " + Runden(a.GetBewehrungBetondeckung(), 0) + " | " +
           Runden(a.GetLuftschicht(), 0) + " | " + Runden(a.GetDrehLaenge(), 0);
  };
  for (std::size_t i = 0; i < fe.size(); ++i) {
    for (const auto& a : fe[i]->PKE) {
      SCOPED_TRACE(fe[i]->PlattenName + ": " + masse(*a));
      const auto zeile = [&](const TDetail& d) {
        return d.Bezeichnung == a->GetAnkerName() && d.Name == a->DetailName &&
               Runden(d.Wandabstand / 10, 1) == Runden(a->GetLuftschicht() / 10, 1) &&
               Runden(d.Ankerhoehe, 1) == Runden(a->GetDrehLaenge(), 1);
      };
      const auto blatt = [&](const TDetail& d) {
        const auto j = static_cast<std::size_t>(d.maszgebendePlatteID);
        const auto k = static_cast<std::size_t>(d.maszgebendesTeil);
        if (j >= fe.size() || k >= fe[j]->PKE.size()) return false;
        const TEinspannAnker& b = *fe[j]->PKE[k];
        return masse(b) == masse(*a) &&
               (j != i || Runden(b.GetPosY(), 0) == Runden(a->GetPosY(), 0));
      };
      EXPECT_TRUE(std::any_of(l.Massen.Details.begin(), l.Massen.Details.end(), zeile))
          << "quantity list: turned length " << Runden(a->GetDrehLaenge(), 1);
      EXPECT_TRUE(!a->Drucken ||
                  std::any_of(l.Zeichnungen.Details.begin(), l.Zeichnungen.Details.end(), blatt))
          << "detail sheet: height " << Runden(a->GetPosY(), 0);
    }
  }
}

// A default panel's project file with its anchors at the places `x` (mm, in
// that order), as a file holds them; its name `name`.
std::string AnkerDatei(const std::vector<float>& x, const std::string& name) {
  karvelo::Dokument q;
  TFertigteilEJ& p = q.FE[0];
  p.PlattenName = name;
  while (p.PKE.size() < x.size()) p.PKE.push_back(std::make_unique<TEinspannAnker>());
  for (std::size_t i = 0; i < x.size(); ++i) {
    TEinspannAnker& a = *p.PKE[i];
    a.SetPosX(x[i]);
    a.SetPosY(p.PKE[0]->GetPosY());
    a.SetLuftschicht(p.GetAbstand());
  }
  p.Neuberechnen();
  return q.DateiText();
}

// Three anchors, as a file can hold them. The loads went to the first two
// in the list, a third got nothing, and the shares of the first two could
// extrapolate: the default panel on 900 / −900 / −1300 passed at 91,6 %,
// its mirror image 1300 / 900 / −900 failed at 2011 % (V_zd 77,8 kN) with no
// bound named, and a third anchor at 0 between ±1300 made the panel fail at
// 183 %. The two anchors that stand furthest out carry them now, by the
// lever rule, and the note names them: a panel and its mirror image read
// alike on the page and in the report, and an anchor between the outer two
// makes no panel weaker.
TEST_F(EinspannVerdikteTest, ThreeAnchorsGetOneVerdictWhicheverWayTheyStand) {
  struct Fall {
    const char* name;
    std::vector<float> x, gleich;  // the anchors, and a layout that reads alike
  };
  const Fall faelle[] = {
      {"900 / -900 / -1300 and its mirror image", {900, -900, -1300}, {1300, 900, -900}},
      {"a third anchor between two at +-1300", {1300, 0, -1300}, {1300, -1300}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    karvelo::Dokument d, g;
    ASSERT_TRUE(d.AusText(AnkerDatei(f.x, "Drei")).Ok());
    ASSERT_TRUE(g.AusText(AnkerDatei(f.gleich, "Gleich")).Ok());
    ASSERT_EQ(d.FE[0].PKE.size(), 3u);
    const TPKEErgebnis r = PKE_Ergebnis(d.FE[0]), rg = PKE_Ergebnis(g.FE[0]);
    const karvelo::TSeitenAnsicht v = karvelo::PKE_Ansicht(r), vg = karvelo::PKE_Ansicht(rg);
    // Every row of the page, its lights and its check groups alike; the
    // note names the anchors that carry (a panel on two needs no word).
    for (const auto& [name, t] : v.Texte) {
      if (name != "LB_PKE_Hinweis") {
        EXPECT_EQ(Von(vg.Texte, name).Text, t.Text) << name;
      }
    }
    EXPECT_EQ(vg.Lichter, v.Lichter);
    for (const auto& [name, gr] : v.Gruppen) {
      EXPECT_EQ(Von(vg.Gruppen, name).Wert, gr.Wert) << name;
      EXPECT_EQ(Von(vg.Gruppen, name).Bild, gr.Bild) << name;
    }
    EXPECT_TRUE(Hat(Von(v.Texte, "LB_PKE_Hinweis").Text,
                    "Die Lasten sind nach dem Hebelgesetz auf die äußeren Einspannanker verteilt "
                    "(Anker 1, 3); jeder Einspannanker ist mit dem größeren Anteil nachgewiesen."))
        << Von(v.Texte, "LB_PKE_Hinweis").Text;
    // The report through its entry point: the summary's utilisation and
    // colour and the sheet's marks as the page's.
    const bool faellt = r.Verdikt.Faellt();
    EXPECT_EQ(Von(v.Lichter, "I_PKE_MaxAusnutzung") == Ampel::Rot, faellt);
    BerichtWiePage(d, faellt);
    BerichtWiePage(g, faellt);
    const std::string prozent = PKE_AuslastungText(r.MaxAuslastung);
    for (karvelo::Dokument* dok : {&d, &g}) {
      const auto zeilen = karvelo::test::ZeilenMit(*dok, BerichtArt::Einspannanker, prozent);
      EXPECT_TRUE(std::any_of(zeilen.begin(), zeilen.end(), [&](const auto& z) {
        return Hat(z.Text, dok->FE[0].PlattenName);
      })) << prozent;
    }
  }
}

// The golden project's "Brüstung 3" stands on 900 / −900 / −1300: stored it
// read 73,3 %, as its mirror image 1569,8 %. Both now read alike on the
// page and in the summary.
TEST_F(EinspannVerdikteTest, GoldenPanelOnThreeAnchorsReadsAsItsMirrorImage) {
  karvelo::Dokument quelle;
  ASSERT_TRUE(quelle
                  .AusText(karvelo::test::DateiLesen(std::string(KARVELO_SOURCE_DIR) +
                                                     "/tests/data/golden/projekt.krv"))
                  .Ok());
  const TFertigteilEJ* b3 = nullptr;
  for (const auto& p : quelle.FE.Objekte) {
    if (p->PlattenName == "Brüstung 3") b3 = p.get();
  }
  ASSERT_NE(b3, nullptr);
  ASSERT_EQ(b3->PKE.size(), 3u);
  karvelo::Dokument d;
  d.FE.Objekte.clear();
  for (const auto& block :
       {b3->SpeicherText(), karvelo::test::EinspannSpiegelbild(b3->SpeicherText())}) {
    auto p = std::make_unique<TFertigteilEJ>();
    p->Laden(block);
    p->PlattenName = d.FE.Objekte.empty() ? "Brüstung 3" : "Brüstung 3 gespiegelt";
    d.FE.Objekte.push_back(std::move(p));
  }
  const TPKEErgebnis r = PKE_Ergebnis(d.FE[0]), rm = PKE_Ergebnis(*d.FE.Objekte[1]);
  const std::string prozent = PKE_AuslastungText(r.MaxAuslastung);
  EXPECT_EQ(PKE_AuslastungText(rm.MaxAuslastung), prozent);
  const karvelo::TSeitenAnsicht v = karvelo::PKE_Ansicht(r), vm = karvelo::PKE_Ansicht(rm);
  for (const char* t :
       {"LB_PKE_MaxAusnutzungWert", "LB_PKE_Schnittgr_V_zd_Wert", "LB_PKE_Schnittgr_M_yd_Wert",
        "LB_PKE_Schnittgr_N_d_Wert", "LB_PKE_Schnittgr_M_id_Wert", "LB_PKE_Hinweis"}) {
    EXPECT_EQ(Von(vm.Texte, t).Text, Von(v.Texte, t).Text) << t;
  }
  Bericht(d);
  const auto zeilen = karvelo::test::ZeilenMit(d, BerichtArt::Einspannanker, prozent);
  for (const char* name : {"Brüstung 3 ", "Brüstung 3 gespiegelt"}) {
    EXPECT_TRUE(std::any_of(zeilen.begin(), zeilen.end(),
                            [&](const auto& z) { return Hat(z.Text + " ", name); }))
        << name << " " << prozent;
  }
}

// The default panel with the first anchor's bars of stainless steel: both
// anchors have the same utilisations, and the first governed, so the
// profile page printed "PK-EJS-1-450 … (aus Edelstahl mit Zulassung)" and
// its mirror image "PK-EJ-1-450". The same anchor governs either way.
TEST_F(EinspannVerdikteTest, AnchorsOfEqualUtilisationsShowTheSameOneWhicheverStandsFirst) {
  std::vector<std::vector<std::string>> gedruckt;
  for (const std::size_t edelstahl : {0u, 1u}) {
    SCOPED_TRACE("stainless anchor " + std::to_string(edelstahl + 1));
    karvelo::Dokument q;
    q.FE[0].PlattenName = "Edelstahl";
    q.FE[0].PKE[edelstahl]->SetBewehrung_Edelstahl(true);
    q.FE[0].Neuberechnen();
    karvelo::Dokument d;
    ASSERT_TRUE(d.AusText(q.DateiText()).Ok());
    const TFertigteilEJ& p = d.FE[0];
    const TPKEErgebnis r = PKE_Ergebnis(p);
    ASSERT_EQ(r.Auslastung,
              p.Auslastungen(*p.PKE[1 - edelstahl], p.Auswerten(*p.PKE[1 - edelstahl])));
    EXPECT_EQ(r.MassgebenderAnker, static_cast<int32_t>(edelstahl));
    // The page names it by its number.
    EXPECT_TRUE(Hat(Von(karvelo::PKE_Ansicht(r).Texte, "LB_PKE_MassgebenderNachweis").Text,
                    "(Anker " + std::to_string(edelstahl + 1) + ")"));
    // The report prints its designation and bars where it prints the
    // governing anchor's, and only its.
    Bericht(d);
    std::vector<std::string> zeilen;
    for (const char* t : {"Profil :", "(aus Edelstahl", "Bezeichnung", "Einbauteil"}) {
      for (const auto& z : karvelo::test::ZeilenMit(d, BerichtArt::Einspannanker, t)) {
        zeilen.push_back(z.Text);
      }
    }
    EXPECT_TRUE(std::any_of(zeilen.begin(), zeilen.end(), [](const std::string& z) {
      return Hat(z, "(aus Edelstahl mit Zulassung)");
    }));
    for (const std::string& z : zeilen) EXPECT_FALSE(Hat(z, "PK-EJ-1-450")) << z;
    gedruckt.push_back(zeilen);
  }
  EXPECT_EQ(gedruckt[0], gedruckt[1]);
}

// Anchors (0-based) as a note numbers them: "1, 2, 4".
std::string Nummern(const std::vector<std::size_t>& anker) {
  std::string t;
  for (const std::size_t i : anker) t += (t.empty() ? "" : ", ") + std::to_string(i + 1);
  return t;
}

// Two numbers alike to the last digit (both no number counts as alike).
bool Gleich(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// The largest of an anchor's nine utilisations, one that cannot be
// computed as infinite (as the verdict counts it).
float Groesste(const std::array<float, 9>& u) {
  float m = -std::numeric_limits<float>::infinity();
  for (const float v : u)
    m = std::isnan(v) ? std::numeric_limits<float>::infinity() : std::max(m, v);
  return m;
}

// What the pages print of the anchor a result names as governing: its
// designation, material, cover, bars, length, height and distance from the
// centre of gravity, none of which depends on the side.
std::string MassgebendGedruckt(const TFertigteilEJ& p, const TPKEErgebnis& r) {
  const TEinspannAnker* a = PKE_MassgebenderAnker(p, r);
  if (a == nullptr) return "";
  return a->GetAnkerName() + " " + a->Material + " " + Runden(a->GetBewehrungBetondeckung(), 3) +
         (a->GetBewehrung_Edelstahl() ? " S " : " ") + Runden(a->GetLaenge(), 3) + " " +
         Runden(a->GetPosY(), 3) + " " + Runden(std::fabs(a->GetPosX() - p.GetSchwerpunkt().X), 3);
}

// The bounds a result names, by name (their anchors' numbers follow the
// order of the list), sorted.
std::vector<int32_t> MaengelNamen(const TPKEErgebnis& r) {
  std::vector<int32_t> n;
  for (const TBaumangel& m : r.Baumaengel) n.push_back(m.Text);
  std::sort(n.begin(), n.end());
  return n;
}

// One seeded project of twelve random restraint panels (sizes, levels,
// types, covers, bars, loads, openings, wind from below, anchors at and
// beyond their edges, completed anchors, lengths below their minimum,
// third and fourth anchors, anchors at different heights under a handrail
// load, thicknesses some anchors need more of than others, anchors with
// data of their own, and two anchors whose lengths make up for their
// covers), each as its file block.
std::vector<std::vector<std::string>> ZufallsPlatten(uint32_t seed) {
  std::mt19937 zufall(seed);
  const auto gleich = [&](float a, float b) {
    return std::uniform_real_distribution<float>(a, b)(zufall);
  };
  const auto ganz = [&](int32_t a, int32_t b) {
    return std::uniform_int_distribution<int32_t>(a, b)(zufall);
  };
  const std::vector<std::string> typen = TEinspannAnker::Ankertypen();
  const auto typ = [&] { return typen[static_cast<std::size_t>(ganz(0, 3))]; };
  const auto deckung = [&] { return ganz(0, 1) == 0 ? 25.0f : gleich(20, 60); };
  // A panel read back from its block as changed.
  const auto gelesen = [](const std::vector<std::string>& block) {
    auto q = std::make_unique<TFertigteilEJ>();
    q->Laden(block);
    return q;
  };
  std::vector<std::vector<std::string>> bloecke;
  for (int32_t n = 0; n < 12; ++n) {
    auto p = std::make_unique<TFertigteilEJ>();
    p->PlattenName = "P" + std::to_string(seed) + "-" + std::to_string(n);
    p->SetBreite(gleich(1000, 4000));
    p->SetHoehe(gleich(600, 2000));
    p->SetDicke(gleich(140, 260));
    p->SetAbstand(gleich(20, 250));
    const int32_t stufe = ganz(2, 8);
    const std::string t = typ();
    const float c = deckung();
    const float B = p->GetBreite();
    for (std::size_t i = 0; i < p->PKE.size(); ++i) {
      TEinspannAnker& a = *p->PKE[i];
      a.SetAnkertyp(t);
      a.SetLaststufe(stufe);
      a.SetBewehrungBetondeckung(c);
      const float rand = gleich(90, B / 2 - 250);
      a.SetPosX(i == 0 ? B / 2 - rand : -(B / 2 - rand));
    }
    // Mostly low, now and then where the bearing of a "J" anchor (15 mm
    // from the concrete) lies below the slab's underside and that of
    // another type (10 mm) above it: the anchors disagree whether wind from
    // below can act.
    const bool strittig = ganz(0, 2) == 0;
    if (strittig) {
      p->SetAnkerPosY(-p->GetHoehe() / 2 + p->GetDecke() + gleich(10.5f, 14.5f));
      // Mostly one anchor of each kind.
      if (ganz(0, 2) > 0) {
        const bool j = t.find('J') != std::string::npos;
        p->PKE[static_cast<std::size_t>(ganz(0, 1))]->SetAnkertyp(
            j ? (ganz(0, 1) == 0 ? "PK-E" : "PK-EA") : (ganz(0, 1) == 0 ? "PK-EJ" : "PK-EJA"));
      }
      if (ganz(0, 3) > 0) p->SetWindInnenUnten(true);
    } else {
      p->SetAnkerPosY(-p->GetHoehe() / 2 + gleich(40, 300));
      if (ganz(0, 2) == 0) p->SetWindInnenUnten(true);
    }
    if (ganz(0, 2) == 0) p->SetHolmLast(gleich(0.3f, 1.5f));
    // A third anchor now and then, and now and then a fourth, anywhere
    // across the width (between the two or beyond one of them, at times
    // nearer to a neighbour than the spacing), in the order of the list,
    // with the others' data or data of its own.
    for (int32_t z = ganz(0, 2) == 0 ? ganz(1, 4) : 0; z > 0; z -= 3) {
      auto a = std::make_unique<TEinspannAnker>();
      a->SetAnkertyp(ganz(0, 2) == 0 ? typ() : t);
      a->SetLaststufe(ganz(0, 2) == 0 ? std::clamp(stufe - ganz(-1, 2), 1, 8) : stufe);
      a->SetBewehrungBetondeckung(ganz(0, 2) == 0 ? deckung() : c);
      if (ganz(0, 4) == 0) a->SetBewehrung_Edelstahl(true);
      a->SetLuftschicht(p->GetAbstand());
      // Now and then at the place of an outer anchor (one above the other,
      // as a file can hold them): two anchors at one outermost place.
      const int32_t platz = ganz(0, 5);
      a->SetPosX(platz == 0   ? p->PKE.front()->GetPosX()
                 : platz == 1 ? p->PKE.back()->GetPosX()
                              : gleich(-B / 2 + 90, B / 2 - 90));
      a->SetPosY(p->PKE[0]->GetPosY());
      const auto stelle = std::find_if(p->PKE.begin(), p->PKE.end(),
                                       [&a](const auto& e) { return e->GetPosX() < a->GetPosX(); });
      p->PKE.insert(stelle, std::move(a));
    }
    // Anchors at different heights now and then, as a file holds them; with
    // a handrail load, mostly at a height between the tops of their
    // levers, which the lowest anchor's lever alone sets a bound to.
    if (!strittig && ganz(0, 1) == 0) {
      const float H = p->GetHoehe();
      float unten = H / 2, oben = -H / 2;
      for (auto& a : p->PKE) {
        a->SetPosY(std::clamp(a->GetPosY() + gleich(-150, 150), -H / 2 + 40, H / 2 - 60));
        unten = std::min(unten, a->GetPosY());
        oben = std::max(oben, a->GetPosY());
      }
      if (ganz(0, 1) == 0) {
        p->SetHolmLast(gleich(0.3f, 1.5f));
        p->SetHolmHoehe(ganz(0, 3) == 0 ? H / 2 - unten + gleich(0, 300)
                                        : gleich(H / 2 - oben, H / 2 - unten));
      }
    }
    if (ganz(0, 2) == 0) {
      p->SetEigenlast(gleich(0.5f, 5));
      p->SetLage(gleich(50, 400));
    }
    if (ganz(0, 2) == 0) {
      TVerformung& o = p->Form.emplace_back();
      o.Setzen(gleich(-B / 2, B / 2), gleich(-p->GetHoehe() / 2, p->GetHoehe() / 2), 0,
               gleich(100, 600), gleich(100, 600), 0);
    }
    p->Neuberechnen();
    // The last panel as the page makes it (anchors at their standard
    // places, the level the program chooses), its second anchor a level
    // below in the file: it alone fails.
    if (n == 7) {
      p = std::make_unique<TFertigteilEJ>();
      p->PlattenName = "P" + std::to_string(seed) + "-" + std::to_string(n);
      p->SetBreite(gleich(1500, 4000));
      p->SetHolmLast(gleich(0.3f, 1.5f));
      p->Neuberechnen();
      const int32_t k = p->AnkerSetzen();
      if (k > 0) p->PKE[1]->SetLaststufe(k);
      p->Neuberechnen();
      p = gelesen(p->SpeicherText());
    }
    // From a file: a completed second anchor, a length below the minimum,
    // anchors with data of their own — each of type, level (size), cover,
    // bars and length on its own, on either anchor — or two anchors whose
    // lengths make up for their covers.
    switch (n == 7 ? -1 : ganz(0, 7)) {
      case 2:
      case 3:
      case 4: {
        TEinspannAnker& b =
            *p->PKE[static_cast<std::size_t>(ganz(0, static_cast<int32_t>(p->PKE.size()) - 1))];
        bool geaendert = false;
        while (!geaendert) {
          if (ganz(0, 2) == 0) {
            b.SetAnkertyp(typ());
            geaendert = true;
          }
          if (ganz(0, 2) == 0) {
            // Mostly weaker than the other: a level or a few below.
            b.SetLaststufe(std::clamp(stufe - ganz(-1, 3), 1, 8));
            geaendert = true;
          }
          if (ganz(0, 2) == 0) {
            b.SetBewehrungBetondeckung(deckung());
            geaendert = true;
          }
          if (ganz(0, 3) == 0) {
            b.SetBewehrung_Edelstahl(!b.GetBewehrung_Edelstahl());
            geaendert = true;
          }
          if (ganz(0, 3) == 0) {
            b.SetLaenge(gleich(b.GetMinLaenge(), b.GetMinLaenge() + 300));
            geaendert = true;
          }
        }
        p->Neuberechnen();
        p = gelesen(p->SpeicherText());
        break;
      }
      case 5: {
        // Two anchors alike but for their covers, a millimetre apart, and
        // their lengths, by as much (449,5 and 450,5 mm are both "450"):
        // one designation, one turned length, a sheet each.
        TEinspannAnker& e = *p->PKE.front();
        TEinspannAnker& b = *p->PKE.back();
        b.SetAnkertyp(e.GetAnkerTyp(true));
        b.SetLaststufe(e.GetLaststufe());
        b.SetBewehrung_Edelstahl(e.GetBewehrung_Edelstahl());
        b.SetPosY(e.GetPosY());
        e.SetBewehrungBetondeckung(std::round(e.GetBewehrungBetondeckung()));
        b.SetBewehrungBetondeckung(e.GetBewehrungBetondeckung() + 1);
        const float n = 2 * std::ceil(b.GetMinLaenge() / 2 + gleich(0, 100));
        e.SetLaenge(n - 0.5f);
        b.SetLaenge(n + 0.5f);
        p->Neuberechnen();
        p = gelesen(p->SpeicherText());
        break;
      }
      case 0:
        p = gelesen(OhneZweitenAnker(*p));
        break;
      case 1:
        p = gelesen(MitLaenge(*p, p->PKE[0]->GetMinLaenge() - gleich(1, 80)));
        break;
      default:
        break;
    }
    // Now and then a thickness that some anchors need more of than others
    // (their levels, covers and bars differ).
    float duenn = p->GetMaxDicke(), dick = 0;
    for (const auto& a : p->PKE) {
      duenn = std::min(duenn, a->GetMinBetondicke());
      dick = std::max(dick, a->GetMinBetondicke());
    }
    if (n != 7 && dick > duenn && ganz(0, 1) == 0) {
      p->SetDicke(gleich(duenn, dick));
      p->Neuberechnen();
    }
    bloecke.push_back(p->SpeicherText());
  }
  return bloecke;
}

// Seeded random layouts: at every panel the page's overview light, the
// sheet's marks and the summary's colour say the same, each row of the
// sheet carries the mark of the page's group of that check, and the mirror
// image of every panel (its anchors in the other order) gets the same
// verdict at every place of the page, the sheet and the summary, the same
// lists, the same governing anchor, every anchor's utilisations to the last
// digit, the same colours of the fields that stand for every anchor, the
// same bounds and the same note. Where the anchors disagree whether wind
// from below can act, each counts the worse case. The lists print every
// anchor with its own values.
TEST_F(EinspannVerdikteTest, PageSheetAndSummaryAgreeAtEveryPanelOfRandomLayouts) {
  const char* gruppen[] = {"GB_PKE_Biegenachweis_M_yd", "GB_PKE_Querkraftnachweis_V_zd",
                           "GB_PKE_Normalkraftnachweis_N_d", "GB_PKE_Interaktion",
                           "GB_PKE_Einspannmoment_M_zd"};
  int32_t gefallen = 0, bestanden = 0;
  // Panels that keep every bound and rule, whose first anchor passes with
  // its own data and another fails.
  int32_t nurAndere = 0;
  // Panels whose anchors differ only by their cover or bars, and panels
  // whose anchors disagree whether wind from below can act, with it ticked.
  int32_t nurDeckung = 0, windStrittig = 0;
  // Panels on more than two anchors, and panels whose anchors stand at
  // different heights.
  int32_t mehrAnker = 0, hoehen = 0;
  // Panels with two anchors at one outermost place, and the other orders
  // of anchors at one place compared.
  int32_t gleichAussen = 0, folgen = 0;
  // Anchors checked for the wind from below where the anchors disagree, and
  // of them those whose largest utilisation is the same with it and
  // without it while others differ.
  int32_t windGeprueft = 0, windGleichstand = 0;
  std::vector<uint32_t> gescheitert;
  // The suite's six seeds, or those KARVELO_EINSPANN_SEEDS names for a
  // longer run (docs/tests.md).
  const std::vector<uint32_t> seeds =
      karvelo::test::Seeds("KARVELO_EINSPANN_SEEDS", {20261216u, 1u, 2u, 3u, 4u, 5u});
  for (const uint32_t seed : seeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const int32_t vorher = karvelo::test::Fehlschlaege();
    karvelo::Dokument d, s;
    d.FE.Objekte.clear();
    s.FE.Objekte.clear();
    for (const std::vector<std::string>& block : ZufallsPlatten(seed)) {
      // The page rows, the edits, the bound labels and the drawing against
      // the mirror image and every order of anchors at one place.
      folgen += karvelo::test::EinspannSpiegelVergleichen(
          block, karvelo::test::EinspannSpiegelbild(block));
      for (auto [dok, b] :
           {std::pair{&d, block}, std::pair{&s, karvelo::test::EinspannSpiegelbild(block)}}) {
        auto p = std::make_unique<TFertigteilEJ>();
        p->Laden(b);
        p->Drucken = true;
        dok->FE.Objekte.push_back(std::move(p));
      }
    }
    // Every panel's anchor details chosen in the print dialog as well.
    for (karvelo::Dokument* dok : {&d, &s}) {
      karvelo::TDruckFlaggen f = karvelo::DruckFlaggen(*dok);
      for (auto& e : f.FE) e.Anker = true;
      karvelo::DruckFlaggenSetzen(*dok, f);
    }
    const EJBericht b = Auslegen(d);
    const EJBericht bs = Auslegen(s);
    ASSERT_EQ(b.Blaetter.size(), d.FE.Objekte.size());
    ASSERT_EQ(bs.Blaetter.size(), s.FE.Objekte.size());
    for (std::size_t i = 0; i < d.FE.Objekte.size(); ++i) {
      const TFertigteilEJ& p = *d.FE.Objekte[i];
      const TFertigteilEJ& m = *s.FE.Objekte[i];
      SCOPED_TRACE(p.PlattenName);
      const TPKEErgebnis r = PKE_Ergebnis(p);
      const karvelo::TSeitenAnsicht v = karvelo::PKE_Ansicht(r);
      const bool seite = Von(v.Lichter, "I_PKE_MaxAusnutzung") == Ampel::Rot;
      EXPECT_EQ(seite, r.Verdikt.Faellt());
      EXPECT_EQ(Versagt(b.Blaetter[i].Marken), seite);
      EXPECT_EQ(Von(b.Summe, p.PlattenName), seite);
      // Row by row: the sheet's mark is the page group's verdict.
      for (std::size_t k = 0; k < 5; ++k) {
        const Ampel bild = Von(v.Gruppen, std::string(gruppen[k])).Bild;
        const auto mk = b.Blaetter[i].Zeilen.find(k);
        const std::string mark = mk == b.Blaetter[i].Zeilen.end() ? "" : mk->second;
        EXPECT_EQ(mark == "HakenPositiv", bild == Ampel::Gruen) << k << " " << mark;
      }
      // The deflection: green, yellow in the 3 % band, red beyond, as the
      // sheet's tick, red warning and cross.
      if (r.Auslastung[8] != 0) {
        const std::map<Ampel, std::string> marke = {{Ampel::Gruen, "HakenPositiv"},
                                                    {Ampel::Gelb, "WarnungRot"},
                                                    {Ampel::Rot, "HakenNegativ"}};
        const auto licht = marke.find(Von(v.Lichter, std::string("I_PKE_Verformung")));
        ASSERT_NE(licht, marke.end());
        EXPECT_EQ(Von(b.Blaetter[i].Zeilen, std::size_t{8}), licht->second);
      }
      // Every anchor is verified with its own data: the panel fails where
      // one of its anchors or the panel itself fails, and its values are
      // those of the anchor that fails most.
      bool einer = r.PlattenVerdikt.Faellt();
      for (const TPKEVerdikt& a : r.AnkerVerdikte) einer = einer || a.Faellt();
      EXPECT_EQ(einer, r.Verdikt.Faellt());
      ASSERT_GE(r.MassgebenderAnker, 0);
      ASSERT_LT(static_cast<std::size_t>(r.MassgebenderAnker), r.AnkerVerdikte.size());
      EXPECT_EQ(r.Verdikt.Zeilen,
                r.AnkerVerdikte[static_cast<std::size_t>(r.MassgebenderAnker)].Zeilen);
      for (const TPKEVerdikt& a : r.AnkerVerdikte) {
        EXPECT_TRUE(a.Zeilen.empty() || !r.Verdikt.Zeilen.empty());
      }
      // An anchor that fails a check with its own data fails the panel.
      std::vector<bool> allein;
      for (const auto& a : p.PKE) {
        const std::array<float, 9> u = p.Auslastungen(*a, p.Auswerten(*a));
        allein.push_back(std::any_of(u.begin(), u.end(), [](float x) {
          return karvelo::WertungVersagt(karvelo::WertungVon(x));
        }));
        EXPECT_TRUE(!allein.back() || r.Verdikt.Faellt()) << a->GetAnkerName();
      }
      if (!allein.front() && std::count(allein.begin(), allein.end(), true) > 0 &&
          r.Baumaengel.empty() && r.Verdikt.Regeln.empty()) {
        ++nurAndere;
      }
      // Where the length below its minimum is the cause, it is named, and
      // nothing reads infinite.
      if (!(p.PKE[0]->GetLaenge() >= p.PKE[0]->GetMinLaenge())) {
        EXPECT_TRUE(seite);
        for (const auto& [name, t] : v.Texte) EXPECT_FALSE(Hat(t.Text, "∞")) << name;
      }
      // Where the anchors differ in what each brings of its own, the page
      // names the one whose check governs, and only there.
      const std::string massgebend = Von(v.Texte, "LB_PKE_MassgebenderNachweis").Text;
      // (Where a bound or rule governs, its name stands there.)
      if (r.Grund().Leer()) {
        EXPECT_EQ(Hat(massgebend, "(Anker " + std::to_string(r.MassgebenderAnker + 1) + ")"),
                  AnkerVerschieden(p))
            << massgebend;
      }
      if (std::all_of(p.PKE.begin(), p.PKE.end(),
                      [&p](const auto& a) {
                        const TEinspannAnker& e = *p.PKE[0];
                        return a->GetAnkerTyp(true) == e.GetAnkerTyp(true) &&
                               a->GetLaststufe() == e.GetLaststufe() &&
                               a->GetLaenge() == e.GetLaenge();
                      }) &&
          AnkerVerschieden(p)) {
        ++nurDeckung;
      }
      if (p.GetWindInnenUnten() && p.WindUntenStrittig()) ++windStrittig;

      // The mirror image: the same verdict at every place.
      SCOPED_TRACE("mirror image");
      ASSERT_EQ(m.PKE.size(), p.PKE.size());
      const TPKEErgebnis rm = PKE_Ergebnis(m);
      const karvelo::TSeitenAnsicht vm = karvelo::PKE_Ansicht(rm);
      EXPECT_EQ(rm.Verdikt.Zeilen, r.Verdikt.Zeilen);
      EXPECT_EQ(rm.Verdikt.Regeln, r.Verdikt.Regeln);
      EXPECT_EQ(rm.Baumaengel.size(), r.Baumaengel.size());
      const std::size_t n = p.PKE.size();
      for (std::size_t j = 0; j < n; ++j) {
        EXPECT_EQ(rm.AnkerVerdikte[n - 1 - j].Zeilen, r.AnkerVerdikte[j].Zeilen) << j;
        EXPECT_EQ(rm.AnkerVerdikte[n - 1 - j].Faellt(), r.AnkerVerdikte[j].Faellt()) << j;
      }
      EXPECT_EQ(PKE_AuslastungText(rm.MaxAuslastung), PKE_AuslastungText(r.MaxAuslastung));
      for (std::size_t k = 0; k < r.Auslastung.size(); ++k) {
        EXPECT_EQ(PKE_AuslastungText(rm.Auslastung[k]), PKE_AuslastungText(r.Auslastung[k])) << k;
      }
      EXPECT_EQ(vm.Lichter, v.Lichter);
      for (const auto& [name, g] : v.Gruppen) {
        EXPECT_EQ(Von(vm.Gruppen, name).Bild, g.Bild) << name;
        EXPECT_EQ(Von(vm.Gruppen, name).Wert, g.Wert) << name;
      }
      EXPECT_EQ(Von(vm.Aktiv, std::string("Ch_PKE_Wind_Innen_Unten")),
                Von(v.Aktiv, std::string("Ch_PKE_Wind_Innen_Unten")));
      EXPECT_EQ(m.GetWindInnenUnten(), p.GetWindInnenUnten());
      EXPECT_EQ(bs.Blaetter[i].Marken, b.Blaetter[i].Marken);
      EXPECT_EQ(bs.Blaetter[i].Zeilen, b.Blaetter[i].Zeilen);
      EXPECT_EQ(Von(bs.Summe, m.PlattenName), Von(b.Summe, p.PlattenName));
      // The same anchor governs and shows, and every anchor's utilisations
      // are the same to the last digit.
      EXPECT_EQ(MassgebendGedruckt(m, rm), MassgebendGedruckt(p, r));
      for (std::size_t j = 0; j < n; ++j) {
        const TEinspannAnker& a = *p.PKE[j];
        const TEinspannAnker& am = *m.PKE[n - 1 - j];
        const std::array<float, 9> u = p.Auslastungen(a, p.Auswerten(a));
        const std::array<float, 9> um = m.Auslastungen(am, m.Auswerten(am));
        for (std::size_t k = 0; k < u.size(); ++k) {
          EXPECT_TRUE(Gleich(um[k], u[k]))
              << "anchor " << j + 1 << " check " << k << ": " << u[k] << " mirrored " << um[k];
        }
      }
      // The fields that stand for every anchor, the bounds by name, and the
      // note besides the bounds.
      for (const char* f : {"TE_A_PKE_d", "TE_PKE_BetondeckungInnen", "TE_FEGeo_Dicke"}) {
        EXPECT_TRUE(Von(vm.Feldfarben, std::string(f)) == Von(v.Feldfarben, std::string(f))) << f;
      }
      EXPECT_EQ(MaengelNamen(rm), MaengelNamen(r));
      // The same anchors carry, each with the same share (anchors at one
      // outermost place alike), and the note names them, by their numbers
      // in the list: in the mirror image numbered from the other end.
      const std::vector<float> anteile = p.Anker_LastVerteilung(1, 0);
      const std::vector<float> anteileM = m.Anker_LastVerteilung(1, 0);
      EXPECT_TRUE(std::equal(anteile.begin(), anteile.end(), anteileM.rbegin(), anteileM.rend()));
      std::vector<std::size_t> tragend;
      for (const std::size_t j : p.TragendeAnker()) tragend.push_back(n - 1 - j);
      std::sort(tragend.begin(), tragend.end());
      EXPECT_EQ(m.TragendeAnker(), tragend);
      std::string hinweis = r.HinweisOhneMaengel.Text(karvelo::kDeutsch);
      const std::string hinweisM = rm.HinweisOhneMaengel.Text(karvelo::kDeutsch);
      if (n > 2) {
        const std::string a = "verteilt (Anker " + Nummern(p.TragendeAnker()) + ")";
        const std::string am = "verteilt (Anker " + Nummern(tragend) + ")";
        ASSERT_TRUE(Hat(hinweis, a)) << hinweis;
        hinweis.replace(hinweis.find(a), a.size(), am);
        if (p.TragendeAnker().size() > 2) ++gleichAussen;
      }
      EXPECT_EQ(hinweisM, hinweis);
      // Wind from below where the anchors disagree: each anchor counts the
      // worse of the panel without it (the box cleared) and, where its own
      // bearing lets it act, with it (as where every anchor lets it act);
      // where neither is worse, the ticked box's.
      if (p.GetWindInnenUnten() && p.WindUntenStrittig()) {
        auto ohne = p.Clone();
        ohne->SetWindInnenUnten(false);
        for (const auto& a : p.PKE) {
          SCOPED_TRACE(a->GetAnkerName());
          const std::array<float, 9> u = p.Auslastungen(*a, p.Auswerten(*a));
          const std::array<float, 9> uOhne = ohne->Auslastungen(*a, ohne->Auswerten(*a));
          EXPECT_GE(Groesste(u), Groesste(uOhne));
          if (!p.WindUntenMoeglich(*a)) continue;
          auto alle = p.Clone();
          for (auto& e : alle->PKE) {
            e->SetAnkertyp(a->GetAnkerTyp(true));
            e->SetPosY(a->GetPosY());
          }
          const std::array<float, 9> uMit = alle->Auslastungen(*a, alle->Auswerten(*a));
          const std::array<float, 9>& soll = Groesste(uOhne) > Groesste(uMit) ? uOhne : uMit;
          for (std::size_t k = 0; k < u.size(); ++k) {
            EXPECT_TRUE(Gleich(u[k], soll[k])) << k << ": " << u[k] << " instead of " << soll[k];
          }
          ++windGeprueft;
          if (Groesste(uOhne) == Groesste(uMit) && uOhne != uMit) ++windGleichstand;
        }
      }
      if (p.PKE.size() > 2) ++mehrAnker;
      if (std::any_of(p.PKE.begin(), p.PKE.end(),
                      [&p](const auto& a) { return a->GetPosY() != p.PKE[0]->GetPosY(); })) {
        ++hoehen;
      }
      (seite ? gefallen : bestanden) += 1;
    }
    // The lists of both projects: every anchor under its own designation.
    std::vector<const TFertigteilEJ*> fd, fs;
    for (const auto& p : d.FE.Objekte) fd.push_back(p.get());
    for (const auto& p : s.FE.Objekte) fs.push_back(p.get());
    const PKEListen ld = PKE_ListenErstellen(fd), ls = PKE_ListenErstellen(fs);
    EXPECT_EQ(Eintraege(ls.Massen), Eintraege(ld.Massen));
    EXPECT_EQ(Eintraege(ls.Zeichnungen), Eintraege(ld.Zeichnungen));
    JederAnkerGedruckt(fd, ld);
    JederAnkerGedruckt(fs, ls);
    if (karvelo::test::Fehlschlaege() != vorher) gescheitert.push_back(seed);
  }
  std::string liste;
  for (const uint32_t sd : gescheitert) liste += " " + std::to_string(sd);
  EXPECT_TRUE(gescheitert.empty())
      << gescheitert.size() << " of " << seeds.size() << " seeds fail:" << liste;
  // The layouts reach both verdicts, anchors that fail where the first
  // passes, anchors that differ only by cover or bars, and anchors that
  // disagree about the wind from below.
  EXPECT_GT(gefallen, 0);
  EXPECT_GT(bestanden, 0);
  EXPECT_GT(nurAndere, 0);
  EXPECT_GT(nurDeckung, 0);
  EXPECT_GT(windStrittig, 0);
  EXPECT_GT(mehrAnker, 0);
  EXPECT_GT(hoehen, 0);
  EXPECT_GT(gleichAussen, 0);
  EXPECT_GT(folgen, 0);
}

}  // namespace

}  // namespace einspann_verdikte_test
