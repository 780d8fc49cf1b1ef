// The pages of the restraint-anchor report on the recording backend: the
// summary, the grouped quantity table, the load-case page, and the driver's
// run over its section table.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "core/Textsprache.h"
#include "core/Wertung.h"
#include "document/Dokument.h"
#include "model/panel/EJErgebnis.h"
#include "report/ej/PKEBericht.h"
#include "report/ej/PKEMassen.h"
#include "report/ej/PKENachweisRechnung.h"
#include "report/ej/PKEZusammenfassung.h"
#include "report/framework/MassenTabelle.h"
#include "tests/report/EinspannProjekt.h"
#include "tests/report/KitTestSupport.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace einspann_seiten_test {

namespace {

using karvelo::PdfOpKind;
using karvelo::test::FindText;
using karvelo::test::OpsOf;
using karvelo::test::TextOps;

std::vector<bool> Nur(int32_t abschnitt) {
  std::vector<bool> f(PKEAbschnitte, false);
  f[static_cast<std::size_t>(abschnitt)] = true;
  return f;
}

std::vector<const TFertigteilEJ*> Platten(const karvelo::Dokument& d) {
  std::vector<const TFertigteilEJ*> v;
  for (const auto& p : d.FE.Objekte) v.push_back(p.get());
  return v;
}

// A document holding n default restraint panels named "P1", "P2", ...
void Standard(karvelo::Dokument& d, int32_t n) {
  for (int32_t i = 1; i < n; ++i) d.FE.Objekte.push_back(std::make_unique<TFertigteilEJ>());
  for (int32_t i = 0; i < n; ++i) d.FE[i].PlattenName = "P" + std::to_string(i + 1);
}

// The texts of a page that start with `anfang`, in drawing order.
std::vector<std::string> Texte(const karvelo::PdfPage& s, const std::string& anfang) {
  std::vector<std::string> v;
  for (const karvelo::PdfOp* op : TextOps(s)) {
    if (op->text.rfind(anfang, 0) == 0) v.push_back(op->text);
  }
  return v;
}

std::string Seitenzeile(const karvelo::PdfPage& page) {
  const auto z = Texte(page, "Seite ");
  return z.empty() ? "" : z.front();
}

class EinspannSeitenTest : public karvelo::test::GlobalsTest {
 protected:
  EinspannSeitenTest() {
    dok_.DokumentBeginnen(qp_);
    PKE_DokumentEinrichten(dok_);
  }
  int32_t Zeichnen(const karvelo::Dokument& d, const std::vector<bool>& flags,
                   const std::string& ges = "") {
    TProjektDaten pd = d.ProjDaten;
    const auto fe = Platten(d);
    return PKE_SeitenZeichnen(dok_, qp_, pd, fe, PKE_Ergebnisse(fe), PKE_ListenErstellen(fe), flags,
                              ges);
  }

  TPdfDokument dok_;
  karvelo::PdfWriter qp_;
};

// --- Summary -------------------------------------------------------------------------

TEST_F(EinspannSeitenTest, SummaryPageHolds48PanelsAndTheNextPageTheRest) {
  struct Fall {
    int32_t Platten, Seiten;
  };
  for (const Fall f : {Fall{1, 1}, Fall{48, 1}, Fall{49, 2}, Fall{97, 3}}) {
    SCOPED_TRACE(f.Platten);
    karvelo::Dokument d;
    Standard(d, f.Platten);
    EXPECT_EQ(PKE_Seitenzahl(Platten(d), d.ProjDaten, Nur(kPKEStatik)), f.Seiten);
  }
  karvelo::Dokument d;
  Standard(d, 49);
  const auto fe = Platten(d);
  const auto e = PKE_Ergebnisse(fe);
  const auto fett = PKE_MassgebendePlatten(fe, e);
  int32_t zeile = 0;
  PKE_Zusammenfassung(dok_, qp_, fe, e, fett, zeile);
  EXPECT_EQ(zeile, 48);
  EXPECT_NE(FindText(qp_.Page(1), "P48"), nullptr);
  EXPECT_EQ(FindText(qp_.Page(1), "P49"), nullptr);
  qp_.NewPage();
  PKE_Zusammenfassung(dok_, qp_, fe, e, fett, zeile);
  EXPECT_EQ(zeile, 49);
  EXPECT_NE(FindText(qp_.Page(2), "P49"), nullptr);
  // All 49 share one detail and one result: only the first is bold.
  EXPECT_EQ(FindText(qp_.Page(1), "P1")->face, karvelo::PdfFace::Bold);
  EXPECT_EQ(FindText(qp_.Page(1), "P2")->face, karvelo::PdfFace::Regular);
  EXPECT_EQ(FindText(qp_.Page(2), "P49")->face, karvelo::PdfFace::Regular);
}

TEST_F(EinspannSeitenTest, GoverningPanelOfEachDetailIsTheMostUtilisedAndTheFirstOnATie) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Fall {
    const char* Name;
    std::vector<std::pair<std::string, float>> Platten;  // detail name, governing utilisation
    std::vector<bool> Fett;
  };
  const Fall faelle[] = {
      {"largest wins", {{"E1", 0.5f}, {"E1", 0.7f}, {"E1", 0.6f}}, {false, true, false}},
      {"tie keeps the first", {{"E1", 0.7f}, {"E1", 0.7f}}, {true, false}},
      {"a value that cannot be computed governs", {{"E1", 2.0f}, {"E1", nan}}, {false, true}},
      {"each detail its own", {{"E1", 0.2f}, {"E2", 0.1f}, {"E1", 0.3f}}, {false, true, true}},
      {"single panel", {{"E5", 0}}, {true}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Name);
    std::vector<std::unique_ptr<TFertigteilEJ>> p;
    std::vector<const TFertigteilEJ*> fe;
    std::vector<TPKEErgebnis> e(f.Platten.size());
    for (std::size_t i = 0; i < f.Platten.size(); ++i) {
      p.push_back(std::make_unique<TFertigteilEJ>());
      p.back()->PKE[0]->DetailName = f.Platten[i].first;
      e[i].MaxAuslastung = f.Platten[i].second;
      fe.push_back(p.back().get());
    }
    EXPECT_EQ(PKE_MassgebendePlatten(fe, e), f.Fett);
  }
  // A panel without anchors governs nothing.
  TFertigteilEJ ohne;
  ohne.PKE.clear();
  EXPECT_EQ(PKE_MassgebendePlatten({&ohne}, {TPKEErgebnis{}}), std::vector<bool>{false});
}

TEST_F(EinspannSeitenTest, SummaryRowShowsTheModelsGoverningCheckAndUtilisation) {
  karvelo::Dokument d;
  karvelo::test::EinspannProjektFuellen(d, 6);
  const auto fe = Platten(d);
  const auto e = PKE_Ergebnisse(fe);
  int32_t zeile = 0;
  PKE_Zusammenfassung(dok_, qp_, fe, e, PKE_MassgebendePlatten(fe, e), zeile);
  const karvelo::PdfPage& s = qp_.Page(1);
  for (std::size_t i = 0; i < fe.size(); ++i) {
    SCOPED_TRACE(i);
    const TPKEErgebnis r = PKE_Ergebnis(*fe[i]);
    const karvelo::PdfOp* name = FindText(s, fe[i]->PlattenName);
    ASSERT_NE(name, nullptr);
    const karvelo::PdfOp* wert = nullptr;
    for (const karvelo::PdfOp* op : TextOps(s)) {
      if (op->y == name->y && op->text == PKE_AuslastungText(r.MaxAuslastung)) wert = op;
    }
    EXPECT_NE(wert, nullptr) << PKE_AuslastungText(r.MaxAuslastung);
    EXPECT_NE(FindText(s, PKE_NachweisName(r.Massgebend)), nullptr);
  }
  EXPECT_EQ(PKE_AuslastungText(std::numeric_limits<float>::quiet_NaN()), "-");
  EXPECT_EQ(PKE_AuslastungText(std::numeric_limits<float>::infinity()), "\u221E");
  EXPECT_EQ(PKE_AuslastungText(0.6171f), "61,7%");
}

// A panel whose compression bearing is pulled (the moment reversed) is
// listed with its utilisation like any other, the bearing judged by the size
// of its force; it once showed a cross in place of a percentage and governed
// its detail.
TEST_F(EinspannSeitenTest, SummaryListsAPulledCompressionBearingByItsPercentage) {
  karvelo::Dokument d;
  Standard(d, 2);
  d.FE[1].SetEigenlast(2.5f);  // 2,5 kN/m, 1 m outside the panel: pulls the bearing
  d.FE[1].SetLage(-1000);
  for (auto& a : d.FE[1].PKE) a->SetLaststufe(4);
  d.FE[1].Neuberechnen();
  const auto fe = Platten(d);
  const auto e = PKE_Ergebnisse(fe);
  ASSERT_FALSE(e[0].DrucklagerGezogen);
  ASSERT_TRUE(e[1].DrucklagerGezogen);
  int32_t zeile = 0;
  PKE_Zusammenfassung(dok_, qp_, fe, e, PKE_MassgebendePlatten(fe, e), zeile);
  const karvelo::PdfPage& s = qp_.Page(1);
  EXPECT_TRUE(OpsOf(s, PdfOpKind::Image).empty());
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const karvelo::PdfOp* name = FindText(s, fe[i]->PlattenName);
    ASSERT_NE(name, nullptr);
    bool gefunden = false;
    for (const karvelo::PdfOp* op : TextOps(s)) {
      if (op->y == name->y && op->text == PKE_AuslastungText(e[i].MaxAuslastung)) gefunden = true;
    }
    EXPECT_TRUE(gefunden) << PKE_AuslastungText(e[i].MaxAuslastung);
  }
}

TEST_F(EinspannSeitenTest, LongPanelNameIsSetSmallerToStayInItsColumn) {
  karvelo::Dokument d;
  Standard(d, 1);
  d.FE[0].PlattenName = "Brüstungsplatte Nordseite Achse 12 bis 14 über dem Eingang";
  const auto fe = Platten(d);
  const auto e = PKE_Ergebnisse(fe);
  int32_t zeile = 0;
  PKE_Zusammenfassung(dok_, qp_, fe, e, PKE_MassgebendePlatten(fe, e), zeile);
  const auto namen = Texte(qp_.Page(1), "Brüstungsplatte");
  ASSERT_EQ(namen.size(), 1u);
  const karvelo::PdfOp* op = FindText(qp_.Page(1), namen[0]);
  EXPECT_LE(op->x + op->width, 44.0);
  EXPECT_NE(namen[0].find("\u2026"), std::string::npos);
}

// --- Quantity list ---------------------------------------------------------------------

TEST_F(EinspannSeitenTest, NameListTakesOneLinePer50Characters) {
  EXPECT_EQ(MassenZeilen(""), 1);
  EXPECT_EQ(MassenZeilen(std::string(50, 'a')), 1);
  EXPECT_EQ(MassenZeilen(std::string(51, 'a')), 2);
  EXPECT_EQ(MassenZeilen(std::string(120, 'a')), 3);
  // Characters, not bytes.
  std::string umlaute;
  for (int i = 0; i < 50; ++i) umlaute += "ü";
  EXPECT_EQ(MassenZeilen(umlaute), 1);

  // A row with a 120-character list is zh + 2 zhv high, its detail cell
  // shaded over that height.
  TDetailListe IL;
  IL.Add("PK-EJ-1-450", "E1", "LL 14x80", "", "B500", "", std::string(120, 'x'), 2, 0, 100, 165, 0,
         "", "");
  TMassenStand stand;
  MassenSeite(dok_, qp_, PKE_MassenTabelle(1), IL, stand);
  EXPECT_EQ(stand.Zeile, 1);
  bool zelle = false;
  for (const karvelo::PdfOp* op : OpsOf(qp_.Page(1), PdfOpKind::Box)) {
    if (op->x == 22 && std::fabs(op->w - 8) < 1e-9) {
      EXPECT_NEAR(op->h, 4.5 + 2 * 0.7 * 4.5, 1e-5);
      zelle = true;
    }
  }
  EXPECT_TRUE(zelle);
}

TEST_F(EinspannSeitenTest, QuantityGroupsFollowTheSortedDesignations) {
  karvelo::Dokument d;
  karvelo::test::EinspannProjektFuellen(d, 12);
  const PKEListen L = PKE_ListenErstellen(Platten(d));
  TMassenStand stand;
  MassenSeite(dok_, qp_, PKE_MassenTabelle(L.PlattenAnzahl), L.Massen, stand);
  EXPECT_EQ(stand.Zeile, L.Massen.GetLaenge());
  const std::vector<std::string> titel = {
      "1. Einspannanker - Standardausführung", "2. Einspannanker - Standardausführung - Attika",
      "3. Einspannanker - mit Justierung", "4. Einspannanker - mit Justierung - Attika",
      // The stainless PK-EJS rows sort after PK-EJA and open their group again.
      "5. Einspannanker - mit Justierung", "6. Zusätzliche Einbauteile",
      "7. Zusätzliche Montageteile"};
  std::vector<std::string> gezeichnet;
  for (const karvelo::PdfOp* op : TextOps(qp_.Page(1))) {
    if (op->text.size() > 3 && op->text[1] == '.' && op->text[2] == ' ')
      gezeichnet.push_back(op->text);
  }
  EXPECT_EQ(gezeichnet, titel);
  EXPECT_NE(FindText(qp_.Page(1), "Plattenanzahl : " + std::to_string(L.PlattenAnzahl)), nullptr);
  // Part rows without "XX_"/"ZZ_", with their remark.
  EXPECT_NE(FindText(qp_.Page(1), "Kranöse RD 16"), nullptr);
  EXPECT_NE(FindText(qp_.Page(1), "Transportanker"), nullptr);
  EXPECT_EQ(Texte(qp_.Page(1), "XX_").size(), 0u);
}

TEST_F(EinspannSeitenTest, QuantityRowsCountAnchorsTimesPiecesAndMergeByDesignation) {
  karvelo::Dokument d;
  Standard(d, 3);
  d.FE[0].Anzahl = 2;
  d.FE[1].Anzahl = 3;
  // Stainless bars in every anchor of the third panel, as the page sets
  // them (each anchor is listed by its own data).
  for (auto& a : d.FE[2].PKE) {
    a->SetBewehrung_Edelstahl(true);
    a->MaszeSetzen("");
  }
  TZusatzDetail z;
  z.Setzen("X1", "Kranöse RD 16", "", 4, true);
  d.FE[1].ZusatzDetails.push_back(z);
  for (auto& p : d.FE.Objekte) p->Neuberechnen();
  const PKEListen L = PKE_ListenErstellen(Platten(d));
  EXPECT_EQ(L.PlattenAnzahl, 6);
  ASSERT_EQ(L.Massen.GetLaenge(), 3);
  const TDetail& anker = L.Massen.Details[0];
  EXPECT_EQ(anker.Bezeichnung, d.FE[0].PKE[0]->GetAnkerName());
  EXPECT_EQ(anker.Anzahl, 2 * 2 + 2 * 3);
  EXPECT_EQ(anker.Platten, "P1, P2");
  EXPECT_EQ(anker.Einbauteil, "LL " + d.FE[0].PKE[0]->GetLangLoch());
  EXPECT_EQ(anker.Montageteil, "B500");
  EXPECT_EQ(anker.Ankerhoehe, d.FE[0].PKE[0]->GetDrehLaenge());
  EXPECT_EQ(L.Massen.Details[1].Montageteil, "B500 NR");
  EXPECT_EQ(L.Massen.Details[2].Bezeichnung, "XX_Kranöse RD 16");
  EXPECT_EQ(L.Massen.Details[2].Anzahl, 12);
  // No anchor is chosen for printing: no detail sheet.
  EXPECT_EQ(L.Zeichnungen.GetLaenge(), 0);
  // A panel whose second anchor has a level of its own (as a file can give
  // it) lists each anchor under its own designation; the second once
  // counted as the first.
  d.FE[0].PKE[1]->SetLaststufe(2);
  d.FE[0].Neuberechnen();
  const PKEListen M = PKE_ListenErstellen(Platten(d));
  int32_t zweite = 0;
  for (const TDetail& det : M.Massen.Details) {
    if (det.Bezeichnung != d.FE[0].PKE[1]->GetAnkerName()) continue;
    ++zweite;
    EXPECT_EQ(det.Anzahl, d.FE[0].Anzahl);
    EXPECT_EQ(det.Platten, "P1");
  }
  EXPECT_EQ(zweite, 1);
  EXPECT_EQ(M.Massen.Details[0].Anzahl, 2 + 2 * 3);
}

// Two anchors of one designation that print differently (a cover or an air
// gap of their own, as a file can give them) were listed in the order of
// their blocks, so that the mirror image listed them the other way round.
// The rows follow what they print: by turned length, by wall distance (9,0
// before 10,0 cm), whichever anchor stands first.
TEST_F(EinspannSeitenTest, QuantityRowsOfOneDesignationFollowWhatTheyPrint) {
  struct Fall {
    const char* name;
    std::function<void(TEinspannAnker&, int32_t)> eigen;  // anchor k's own data
    std::function<float(const TDetail&)> wert;            // the value that differs
  };
  const Fall faelle[] = {
      {"covers of their own",
       [](TEinspannAnker& a, int32_t k) { a.SetBewehrungBetondeckung(k == 0 ? 29.0f : 25.0f); },
       [](const TDetail& t) { return t.Ankerhoehe; }},
      {"air gaps of their own",
       [](TEinspannAnker& a, int32_t k) {
         a.SetLuftschicht(k == 0 ? 100.0f : 90.0f);
         a.SetLaenge(450);
       },
       [](const TDetail& t) { return t.Wandabstand; }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::vector<std::vector<float>> reihen;
    for (const bool gespiegelt : {false, true}) {
      TFertigteilEJ p;
      p.PlattenName = "P1";
      for (int32_t k = 0; k < 2; ++k) {
        f.eigen(*p.PKE[static_cast<std::size_t>(k)], gespiegelt ? 1 - k : k);
      }
      p.Neuberechnen();
      ASSERT_EQ(p.PKE[0]->GetAnkerName(), p.PKE[1]->GetAnkerName());
      const PKEListen L = PKE_ListenErstellen({&p});
      std::vector<float> r;
      for (const TDetail& t : L.Massen.Details) r.push_back(f.wert(t));
      ASSERT_EQ(r.size(), 2u);
      reihen.push_back(r);
    }
    EXPECT_EQ(reihen[0], reihen[1]);
    EXPECT_LT(reihen[0][0], reihen[0][1]);
  }
}

TEST_F(EinspannSeitenTest, QuantityListPrintsEveryRowBeyondTheHundredth) {
  TDetailListe IL;
  for (int32_t i = 0; i < 150; ++i) {
    IL.Add("PK-EJ-1-" + std::to_string(1000 + i), "E" + std::to_string(i + 1), "LL 14x80", "",
           "B500", "", "P" + std::to_string(i + 1), 2, i, 100, 165, 0, "", "");
  }
  const TMassenTabelle T = PKE_MassenTabelle(150);
  TMassenStand stand;
  int32_t zeilen = 0, seiten = 0;
  while (stand.Zeile < IL.GetLaenge()) {
    if (seiten > 0) qp_.NewPage();
    ++seiten;
    ASSERT_LT(seiten, 10);
    zeilen += MassenSeite(dok_, qp_, T, IL, stand);
  }
  EXPECT_EQ(zeilen, 150);
  EXPECT_EQ(seiten, qp_.PageCount());
  EXPECT_NE(FindText(qp_.Page(seiten), "E150"), nullptr);
  // Every page ends inside the body and opens its group again.
  for (int32_t s = 1; s <= seiten; ++s) {
    for (const karvelo::PdfOp* op : TextOps(qp_.Page(s))) EXPECT_LE(op->y, 270.0);
    EXPECT_EQ(Texte(qp_.Page(s), std::to_string(s) + ". Einspannanker").size(), 1u);
  }
}

// The table as another family describes it: the newer style table, one
// group without a stainless key, and a row limit per page.
TEST_F(EinspannSeitenTest, GroupedTableWithNewerStylesAndARowLimitPerPage) {
  TMassenTabelle T;
  T.NeueStile = true;
  T.Titel = "Massenermittlung";
  T.Anzahlzeile = "Plattenanzahl : 31";
  T.Gruppen = {{"VKA", "", "_VKA", "Ankerschienen", 0}};
  T.Arten = {{{{23, "Detail"}, {31, "Bezeichnung"}}, {30, 52}}};
  T.ListeX = 123;
  T.ListeBreite = 68;
  T.MaxZeilenProSeite = 30;
  T.Zellen = [](const TDetail& d, const TMassenGruppe&) {
    return std::vector<TMassenZelle>{{23, d.Name, 8}, {31, d.Bezeichnung, 2}};
  };
  TDetailListe IL;
  for (int32_t i = 0; i < 31; ++i) {
    IL.Add("VKA 28/15-" + std::to_string(100 + i), "S" + std::to_string(i + 1), "", "", "", "",
           "M" + std::to_string(i + 1), 1, i, 0, 0, 0, "", "");
  }
  TMassenStand stand;
  EXPECT_EQ(MassenSeite(dok_, qp_, T, IL, stand), 30);
  EXPECT_EQ(stand.Zeile, 30);
  EXPECT_EQ(stand.Index, 2);
  EXPECT_DOUBLE_EQ(FindText(qp_.Page(1), "Massenermittlung")->size, 13.9);
  EXPECT_NE(FindText(qp_.Page(1), "1. Ankerschienen"), nullptr);
  qp_.NewPage();
  EXPECT_EQ(MassenSeite(dok_, qp_, T, IL, stand), 1);
  EXPECT_EQ(stand.Zeile, 31);
  EXPECT_NE(FindText(qp_.Page(2), "2. Ankerschienen"), nullptr);
  EXPECT_NE(FindText(qp_.Page(2), "S31"), nullptr);
}

// A cell that does not fit at 5 pt is broken after the last hyphen, slash
// or blank that lets its first line fit at 5 pt (the blank left out), and
// its rest goes on one line lower; without such a break it keeps one line.
// The starts of a text are measured in one pass, so a text as long as a
// line of the project file may be is broken alike.
TEST_F(EinspannSeitenTest, ACellBreaksAfterTheLastBreakThatLetsItsFirstLineFit) {
  std::string woerter, bindestriche;
  while (karvelo::CodePointLength(woerter) < 32767) woerter += "Ankerschiene HTA-CE 40/22 Süd ";
  while (karvelo::CodePointLength(bindestriche) < 32767) bindestriche += "PK-WA-180/120-";
  woerter = karvelo::CodePointSubstr(woerter, 0, 32767);
  bindestriche = karvelo::CodePointSubstr(bindestriche, 0, 32767);
  enum class Art { Passt, Gebrochen, Gekuerzt };
  struct Fall {
    const char* name;
    std::string text;
    float breite;
    Art art;
  };
  const Fall faelle[] = {
      {"fits", "VKA 28/15", 30, Art::Passt},
      {"a designation", "PK-WA-180/120-3,5-M12", 8, Art::Gebrochen},
      {"words", "Ankerschiene HTA-CE 40/22 Nord-Ost", 15, Art::Gebrochen},
      {"no break", "Ankerschienenbefestigung", 4, Art::Gekuerzt},
      {"the last character is a hyphen", "Ankerschienenbefestigung-", 6, Art::Gekuerzt},
      {"words of 32767 characters", woerter, 18, Art::Gebrochen},
      {"hyphens and slashes of 32767 characters", bindestriche, 12, Art::Gebrochen},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TMassenTabelle T;
    T.Titel = "Massenermittlung";
    T.Gruppen = {{"VKA", "", "", "Ankerschienen", 0}};
    T.Arten = {{{{23, "Detail"}, {31, "Bezeichnung"}}, {30, 52}}};
    T.Zellen = [&f](const TDetail& d, const TMassenGruppe&) {
      return std::vector<TMassenZelle>{{31, d.Name, 2, 0, f.breite}};
    };
    TDetailListe IL;
    IL.Add("VKA 28/15-100", f.text, "", "", "", "", "M1", 1, 0, 0, 0, 0, "", "");
    karvelo::PdfWriter qp;
    TPdfDokument dok;
    dok.DokumentBeginnen(qp);
    PKE_DokumentEinrichten(dok);
    TMassenStand stand;
    ASSERT_EQ(MassenSeite(dok, qp, T, IL, stand), 1);
    std::vector<const karvelo::PdfOp*> zelle;
    for (const karvelo::PdfOp* op : TextOps(qp.Page(1))) {
      if (std::fabs(op->x - 31) < 1e-6 && op->text != "Bezeichnung") zelle.push_back(op);
    }
    ASSERT_FALSE(zelle.empty());
    // The first line as measured at 5 pt in the cell's style.
    karvelo::PdfWriter mass;
    dok.font_ID = dok.SchriftartenID(mass);
    dok.Schriftartsetzen(mass, 2);
    const double faktor = std::min(1.0, TPdfDokument::kKleinsteSchrift / mass.TextSize());
    const auto passt = [&](const std::string& t) {
      return mass.GetTextWidth(t) * faktor <= f.breite;
    };
    // The break candidates, by the byte after them.
    std::vector<std::size_t> brueche;
    for (std::size_t i = 1; i < f.text.size(); ++i) {
      const char c = f.text[i - 1];
      if (c == '-' || c == '/' || c == ' ') brueche.push_back(i);
    }
    const auto erste = [&](std::size_t i) {
      return f.text.substr(0, f.text[i - 1] == ' ' ? i - 1 : i);
    };
    if (passt(f.text)) {
      EXPECT_EQ(f.art, Art::Passt);
      ASSERT_EQ(zelle.size(), 1u);
      EXPECT_EQ(zelle[0]->text, f.text);
      continue;
    }
    std::size_t bruch = 0;
    for (std::size_t i : brueche) {
      if (passt(erste(i))) bruch = i;
      if (!passt(erste(i))) break;  // the widths of the starts never decrease
    }
    if (bruch == 0) {
      EXPECT_EQ(f.art, Art::Gekuerzt);
      ASSERT_EQ(zelle.size(), 1u);
      EXPECT_TRUE(zelle[0]->text.ends_with("\u2026")) << zelle[0]->text;
      continue;
    }
    EXPECT_EQ(f.art, Art::Gebrochen);
    ASSERT_EQ(zelle.size(), 2u);
    EXPECT_EQ(zelle[0]->text, erste(bruch));
    EXPECT_GT(zelle[1]->y, zelle[0]->y);
    const std::string& rest = zelle[1]->text;
    const std::string ohneEnde = rest.ends_with("\u2026") ? rest.substr(0, rest.size() - 3) : rest;
    EXPECT_TRUE(f.text.substr(bruch).starts_with(ohneEnde)) << rest;
  }
}

TEST_F(EinspannSeitenTest, RowTallerThanAPageIsCutAtTheFootAndTheListGoesOn) {
  TDetailListe IL;
  std::string viele;
  for (int32_t i = 0; i < 400; ++i)
    viele += (i ? ", " : "") + std::string("Platte ") + std::to_string(i);
  IL.Add("PK-E-1-450", "E1", "LL 14x80", "", "B500", "", viele, 2, 0, 100, 165, 0, "", "");
  IL.Add("PK-E-2-500", "E2", "LL 18x80", "", "B500", "", "P2", 2, 1, 100, 165, 0, "", "");
  ASSERT_GT(MassenZeilen(viele), 70);
  const TMassenTabelle T = PKE_MassenTabelle(2);
  TMassenStand stand;
  EXPECT_EQ(MassenSeite(dok_, qp_, T, IL, stand), 1);
  EXPECT_EQ(stand.Zeile, 1);
  for (const karvelo::PdfOp* op : OpsOf(qp_.Page(1), PdfOpKind::Box))
    EXPECT_LE(op->y + op->h, 275 + 1e-4);
  qp_.NewPage();
  EXPECT_EQ(MassenSeite(dok_, qp_, T, IL, stand), 1);
  EXPECT_EQ(stand.Zeile, 2);
  EXPECT_NE(FindText(qp_.Page(2), "E2"), nullptr);
}

TEST_F(EinspannSeitenTest, RowsOfNoGroupAreLeftOutWithoutAPageOfTheirOwn) {
  TDetailListe IL;
  IL.Add("PK-E-1-450", "E1", "LL 14x80", "", "B500", "", "P1", 2, 0, 100, 165, 0, "", "");
  IL.Add("HTA-CE 40/22", "F1", "", "", "", "", "P2", 2, 1, 0, 0, 0, "", "");
  TMassenStand stand;
  EXPECT_EQ(MassenSeite(dok_, qp_, PKE_MassenTabelle(2), IL, stand), 1);
  EXPECT_EQ(stand.Zeile, 2);
  EXPECT_EQ(FindText(qp_.Page(1), "F1"), nullptr);
  EXPECT_EQ(MassenGruppe(PKE_MassenTabelle(2), "XX_PK-E-1-450"), 4);
  EXPECT_EQ(MassenGruppe(PKE_MassenTabelle(2), "PK-EJAS-1-450"), 3);
}

// --- Load-case page ---------------------------------------------------------------------

TEST_F(EinspannSeitenTest, InteractionBeyond100000PrintsInfinity) {
  EXPECT_EQ(PKE_InteraktionText(150000), "\u221E");
  EXPECT_EQ(PKE_InteraktionText(-150000), "-\u221E");
  EXPECT_EQ(PKE_InteraktionText(100000), "100000,00");
  EXPECT_EQ(PKE_InteraktionText(-100000), "-100000,00");
  EXPECT_EQ(PKE_InteraktionText(-std::numeric_limits<float>::infinity()), "-\u221E");
  EXPECT_EQ(PKE_InteraktionText(std::numeric_limits<float>::quiet_NaN()), "-");
  EXPECT_EQ(PKE_InteraktionText(0.114f), "0,11");
}

TEST_F(EinspannSeitenTest, LoadCasePageShowsTheModelsCombinationsAndGoverningCases) {
  TFertigteilEJ p;
  p.PlattenName = "Attika 1";
  p.SetHolmLast(1.0f);
  p.Neuberechnen();
  const TPKEErgebnis e = PKE_Ergebnis(p);
  PKE_NachweisRechnung(dok_, qp_, p, e);
  const karvelo::PdfPage& s = qp_.Page(1);
  EXPECT_NE(FindText(s, "Nachweisrechnung  für Attika 1"), nullptr);
  // Numbered 1 to 26, as every page numbers the combinations.
  for (int32_t i = 0; i < 26; ++i) {
    EXPECT_NE(FindText(s, "Lastfall " + std::to_string(i + 1)), nullptr) << i;
    EXPECT_NE(FindText(s, PKE_KombinationsText(i)), nullptr) << i;
  }
  const TEinspannAuswertung& A = e.Auswertung;
  // Each combination's row carries the model's values.
  const karvelo::PdfOp* zeile = FindText(s, "Lastfall 4");
  bool m = false;
  for (const karvelo::PdfOp* op : TextOps(s)) {
    if (op->y == zeile->y && op->text == Runden(A.M_yd[3], 2) + " kNcm") m = true;
  }
  EXPECT_TRUE(m);
  // The last column names the combination that governs each check with the
  // model's value there: a combination found over all 26 need not be one of
  // the six columns, and the table still prints it.
  const auto faelle = Texte(s, "Lastfall ");
  const std::vector<std::string> letzte(faelle.end() - 12, faelle.end());
  for (int32_t c = 0; c < 12; ++c) {
    const std::string nr = "Lastfall " + std::to_string(A.Kombination(c) + 1) + ": ";
    const std::string wert = c < 9 ? karvelo::ProzentVon(e.Auslastung[static_cast<std::size_t>(c)],
                                                         1.0f, {2, true, false})
                                         .Text
                                   : Runden(c == 9    ? e.D_d
                                            : c == 10 ? e.Z_d
                                                      : e.H_d,
                                            2) +
                                         " kN";
    EXPECT_EQ(letzte[static_cast<std::size_t>(c)], nr + wert) << c;
  }
  for (std::size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(Texte(s, "LF " + std::to_string(A.LF[k] + 1)).empty(), false);
  }
  // The page stays inside the frame.
  for (const karvelo::PdfOp* op : OpsOf(s, PdfOpKind::Line))
    EXPECT_LT(std::max(op->y, op->y2), 275.0);
  for (const karvelo::PdfOp* op : TextOps(s)) EXPECT_LE(op->x + op->width, 190.0) << op->text;
}

// --- The driver ---------------------------------------------------------------------------

TEST_F(EinspannSeitenTest, PageTotalIsThePagesDrawnWhateverTheSectionsAndPanels) {
  std::vector<std::vector<bool>> flags;
  for (int32_t a = 0; a < PKEAbschnitte; ++a) flags.push_back(Nur(a));
  flags.emplace_back(PKEAbschnitte, true);
  flags.emplace_back(PKEAbschnitte, false);
  flags.push_back({true, true, true, true, true, true, true, true, true, true});  // ten flags
  flags.push_back({false, true});  // shorter than the sections
  for (const int32_t n : {1, 5, 49}) {
    for (const int32_t jede : {0, 2, 1}) {
      karvelo::Dokument d;
      karvelo::test::EinspannProjektFuellen(d, n);
      if (jede > 0) karvelo::test::EinspannAlleWaehlen(d, jede);
      for (const auto& f : flags) {
        if (karvelo::test::kSanitizer && n == 49 && f != std::vector<bool>(PKEAbschnitte, true))
          continue;
        SCOPED_TRACE(testing::Message()
                     << n << " panels, every " << jede << ", flags " << f.size());
        karvelo::PdfWriter qp;
        TPdfDokument dok;
        dok.DokumentBeginnen(qp);
        PKE_DokumentEinrichten(dok);
        TProjektDaten pd = d.ProjDaten;
        const auto fe = Platten(d);
        const int32_t total = PKE_Seitenzahl(fe, d.ProjDaten, f);
        const std::string ges = std::to_string(total) + " PK-E";
        const int32_t seiten = PKE_SeitenZeichnen(dok, qp, pd, fe, PKE_Ergebnisse(fe),
                                                  PKE_ListenErstellen(fe), f, ges);
        EXPECT_EQ(seiten, total);
        EXPECT_EQ(qp.PageCount(), std::max(total, 1));
        for (int32_t s = 1; s <= total; ++s) {
          EXPECT_EQ(Seitenzeile(qp.Page(s)), "Seite " + std::to_string(s) + "/" + ges) << s;
        }
      }
    }
  }
}

TEST_F(EinspannSeitenTest, DetailSheetsStartOnTheFirstPageAndEndWithTheTorquePage) {
  karvelo::Dokument d;
  karvelo::test::EinspannProjektFuellen(d, 6);
  karvelo::test::EinspannAlleWaehlen(d);
  // Two panels share the first panel's anchor detail (every anchor of the
  // sixth panel, as the page sets them, with the detail's name).
  for (auto& a : d.FE[5].PKE) {
    a->SetAnkertyp(d.FE[0].PKE[0]->GetAnkerTyp(true));
    a->SetBewehrung_Edelstahl(d.FE[0].PKE[0]->GetBewehrung_Edelstahl());
    a->MaszeSetzen(karvelo::IntText(0));
    a->DetailName = d.FE[0].PKE[0]->DetailName;
  }
  d.FE[5].Neuberechnen();
  ASSERT_EQ(d.FE[5].PKE[0]->GetAnkerName(), d.FE[0].PKE[0]->GetAnkerName());
  const PKEListen L = PKE_ListenErstellen(Platten(d));
  const int32_t seiten = Zeichnen(d, Nur(kPKEKundenzeichnungen), "x");
  EXPECT_EQ(seiten, L.Zeichnungen.GetLaenge() + 1);
  EXPECT_EQ(qp_.PageCount(), seiten);
  EXPECT_NE(FindText(qp_.Page(1), "Benennung:"), nullptr);
  EXPECT_EQ(Texte(qp_.Page(seiten), "Anzugsdrehmomente").empty(), false);
  // The shared detail is one sheet, drawn with the first of its panels.
  int32_t gemeinsam = 0;
  for (const TDetail& det : L.Zeichnungen.Details) {
    if (det.Bezeichnung == d.FE[0].PKE[0]->GetAnkerName()) {
      ++gemeinsam;
      EXPECT_EQ(det.maszgebendePlatteID, 0);
      EXPECT_EQ(det.Anzahl, 2 * (d.FE[0].Anzahl + d.FE[5].Anzahl));
    }
  }
  EXPECT_EQ(gemeinsam, 1);
  // No anchor chosen: the torque page alone.
  karvelo::test::EinspannAlleWaehlen(d, 1000);
  for (auto& a : d.FE[0].PKE) a->Drucken = false;
  EXPECT_EQ(PKE_Seitenzahl(Platten(d), d.ProjDaten, Nur(kPKEKundenzeichnungen)), 1);
}

TEST_F(EinspannSeitenTest, PanelBlocksRunPerChosenPanelWithItsNameInTheHeader) {
  karvelo::Dokument d;
  Standard(d, 4);
  d.FE[1].Drucken = true;
  d.FE[3].Drucken = true;
  d.ProjDaten.Position = "vorher";
  std::vector<std::string> protokoll;
  const auto eintrag = [&](const std::string& name) {
    return [&protokoll, name](PKEKontext& K) {
      K.SeiteOeffnen();
      protokoll.push_back(name + ":" + std::to_string(K.Platte) + ":" + K.PD.Position);
    };
  };
  const std::vector<PKEAbschnittEintrag> tabelle = {
      {0, PKEBereich::Bericht, "a", eintrag("a")}, {5, PKEBereich::Platte, "u", eintrag("u")},
      {1, PKEBereich::Platte, "s", eintrag("s")},  {4, PKEBereich::Platte, "d", eintrag("d")},
      {6, PKEBereich::Bericht, "n", eintrag("n")},
  };
  TProjektDaten pd = d.ProjDaten;
  const auto fe = Platten(d);
  const int32_t seiten =
      PKE_SeitenZeichnen(dok_, qp_, pd, fe, PKE_Ergebnisse(fe), PKE_ListenErstellen(fe),
                         {true, true, false, false, false, true, true}, "", tabelle);
  const std::vector<std::string> erwartet = {"a:-1:vorher", "u:1:P2", "s:1:P2",
                                             "u:3:P4",      "s:3:P4", "n:-1:vorher"};
  EXPECT_EQ(protokoll, erwartet);
  EXPECT_EQ(seiten, 6);
  EXPECT_EQ(pd.Position, "vorher");
}

TEST_F(EinspannSeitenTest, PanelsWithFewerThanTwoAnchorsArePrinted) {
  karvelo::Dokument d;
  Standard(d, 3);
  d.FE[1].PKE.resize(1);  // a single anchor, as older files may hold
  d.FE[2].PKE.clear();    // none at all
  karvelo::test::EinspannAlleWaehlen(d);
  const std::vector<bool> alle(PKEAbschnitte, true);
  const int32_t total = PKE_Seitenzahl(Platten(d), d.ProjDaten, alle);
  EXPECT_EQ(Zeichnen(d, alle, "x"), total);
  const PKEListen L = PKE_ListenErstellen(Platten(d));
  ASSERT_EQ(L.Massen.GetLaenge(), 1);
  EXPECT_EQ(L.Massen.Details[0].Anzahl, 2 + 1);
  karvelo::test::TempFolder tmp;
  EXPECT_TRUE(PKE_pdfErstellen(d, alle, (tmp.path() / "r.pdf").string(), {}));
}

TEST_F(EinspannSeitenTest, PrintingLeavesTheProjectUnchanged) {
  karvelo::Dokument d;
  karvelo::test::EinspannProjektFuellen(d, 5);
  karvelo::test::EinspannAlleWaehlen(d);
  const std::string vorher = d.DateiText();
  const std::string position = d.ProjDaten.Position;
  karvelo::test::TempFolder tmp;
  ASSERT_TRUE(PKE_pdfErstellen(d, std::vector<bool>(PKEAbschnitte, true),
                               (tmp.path() / "r.pdf").string(), {}));
  EXPECT_EQ(d.DateiText(), vorher);
  EXPECT_EQ(d.ProjDaten.Position, position);
}

TEST_F(EinspannSeitenTest, EnglishReportKeepsItsGermanPagesAndTranslatesThePageWord) {
  karvelo::Dokument d;
  karvelo::test::EinspannProjektFuellen(d, 4);
  karvelo::test::EinspannAlleWaehlen(d);
  const karvelo::SprachBereich textsprache(10000);
  karvelo::test::TempFolder tmp;
  const auto pdf = tmp.path() / "FertigteilStatik_Einspannanker_en.pdf";
  const std::vector<bool> alle(PKEAbschnitte, true);
  ASSERT_TRUE(PKE_pdfErstellen(d, alle, pdf.string(), {}));
  karvelo::test::SheetAufheben(pdf);
  const int32_t total = PKE_Seitenzahl(Platten(d), d.ProjDaten, alle);
  const std::string text =
      karvelo::test::Squeezed(karvelo::test::RunPoppler("pdftotext", "-q -layout", pdf));
  EXPECT_NE(text.find(GetStringFromResource(305, 10000) + " 1/" + std::to_string(total) + " PK-E"),
            std::string::npos);
  for (const char* deutsch :
       {"Zusammenfassung", "Massenermittlung", "Nachweisrechnung", "Anzugsdrehmomente"}) {
    EXPECT_NE(text.find(deutsch), std::string::npos) << deutsch;
  }
}

}  // namespace

}  // namespace einspann_seiten_test
