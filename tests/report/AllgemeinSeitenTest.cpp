// The pages of the general documentation on the recorded pages: notes,
// preliminary remarks, cover, catalogue, closing remark, squared sheet and
// packing lists, and the sections the driver puts together.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Detail.h"
#include "core/Hilfsfunktionen.h"
#include "core/ProjektDaten.h"
#include "core/Resources.h"
#include "core/Sprache.h"
#include "core/Textsprache.h"
#include "core/Zubehoer.h"
#include "report/allgemein/Allgemein.h"
#include "report/allgemein/AllgemeinSeiten.h"
#include "report/details/HZDetailblatt.h"
#include "tests/report/KitTestSupport.h"
#include "tests/report/ReportTestSupport.h"

namespace {

using karvelo::PdfOp;
using karvelo::PdfOpKind;
using karvelo::test::FindText;
using karvelo::test::OpsOf;
using karvelo::test::TextOps;

class AllgemeinSeitenTest : public karvelo::test::KitTest {
 protected:
  const PdfOp* Text(const std::string& t) const { return FindText(Seite(), t); }
  void ExpectText(const std::string& t, double x, double y) const {
    const PdfOp* op = Text(t);
    ASSERT_NE(op, nullptr) << t;
    EXPECT_NUM_NEAR(op->x, x, 1e-4) << t;
    EXPECT_NUM_NEAR(op->y, y, 1e-4) << t;
  }
  // Horizontal rules at height y (page mm) from x a to b.
  bool Regel(double a, double b, double y) const {
    for (const PdfOp* l : OpsOf(Seite(), PdfOpKind::Line)) {
      if (std::abs(l->y - y) < 1e-3 && std::abs(l->y2 - y) < 1e-3 && std::abs(l->x - a) < 1e-3 &&
          std::abs(l->x2 - b) < 1e-3)
        return true;
    }
    return false;
  }
  // Text boxes are recorded as their lines; the first line of a text.
  const PdfOp* Beginnt(const std::string& anfang) const {
    for (const PdfOp* op : TextOps(Seite()))
      if (op->text.rfind(anfang, 0) == 0) return op;
    return nullptr;
  }
  TProjektDaten pd_;
};

// --- Notes and preliminary remarks ------------------------------------------------

TEST_F(AllgemeinSeitenTest, NotesPlaceTwentyFourRowsInSixSectionsAboveTheSignature) {
  Hinweise(doc_, qp_);
  ExpectText("Hinweise", 23, 30);
  ExpectText("1. Druckschraube PK-DS", 23, 30 + 4.5 + 3.15);
  ExpectText("2. Druck-Zug-Anker PK-DZA", 23, 30 + 4.5 + 3.15 + 4.5 + 2 * 7.65 + 3.15);
  int32_t nummern = 0;
  for (const PdfOp* op : TextOps(Seite())) {
    const std::string& t = op->text;
    nummern += t.size() == 3 && t[1] == '.' && t[0] >= '1' && t[0] <= '6';
  }
  EXPECT_EQ(nummern, 24);
  EXPECT_TRUE(Regel(22, 192, 260.85));  // closing rule of the last section
  EXPECT_TRUE(Regel(30, 60, 268));
  EXPECT_TRUE(Regel(120, 180, 268));
  ExpectText("Datum", 30, 272);
  ExpectText("Unterschrift", 120, 272);
  // The subscripts stand in the gaps their rows leave, in the small style.
  const PdfOp* min = Text("min");
  ASSERT_NE(min, nullptr);
  EXPECT_NUM_NEAR(min->x, 29.5 + 33.7, 1e-4);
  EXPECT_NUM_NEAR(min->size, 4, 1e-9);
  const PdfOp* zeile = Beginnt("Wenn die Plattendicke f kleiner als f");
  ASSERT_NE(zeile, nullptr);
  EXPECT_NUM_NEAR(zeile->size, 6, 1e-9);
  qp_.SelectFont(zeile->font);
  qp_.SetTextSize(zeile->size);
  EXPECT_LE(zeile->x + qp_.GetTextWidth("Wenn die Plattendicke f kleiner als f"), min->x);
  EXPECT_GE(zeile->x + qp_.GetTextWidth("Wenn die Plattendicke f kleiner als f     "),
            min->x + min->width);
  // The row after a subscript is again in the row style.
  const PdfOp* danach = Beginnt("Aussparungen und Öffnungen");
  ASSERT_NE(danach, nullptr);
  EXPECT_NUM_NEAR(danach->size, 6, 1e-9);
  const PdfOp* ed = Text("Ed");
  const PdfOp* rd = Text("Rd");
  ASSERT_NE(ed, nullptr);
  ASSERT_NE(rd, nullptr);
  const PdfOp* v = Beginnt("dass die einwirkende Schubkraft V");
  ASSERT_NE(v, nullptr);
  EXPECT_NUM_NEAR(v->y, ed->y - 0.4, 0.3);  // lowered below the row's second line
  EXPECT_LE(v->x + qp_.GetTextWidth("dass die einwirkende Schubkraft V") - 0.1, ed->x);
}

TEST_F(AllgemeinSeitenTest, NotesInEnglishHaveTheirTranslatedTitles) {
  const karvelo::SprachBereich textsprache(karvelo::kEnglisch);
  Hinweise(doc_, qp_);
  EXPECT_NE(Text("Notes"), nullptr);
  EXPECT_NE(Text("1. pressure screw PK-DS"), nullptr);
  EXPECT_NE(Text("6. Clamping anchor PK-E"), nullptr);
  EXPECT_NE(Text("signature"), nullptr);
}

TEST_F(AllgemeinSeitenTest, PreliminaryRemarksTickBoxesOnlyForTheSixLoads) {
  Vorbemerkungen(doc_, qp_, pd_);
  ExpectText("Vorbemerkungen", 20, 30);
  int32_t kaestchen = 0;
  for (const PdfOp* b : OpsOf(Seite(), PdfOpKind::Box)) {
    if (b->option == 0 && b->x == 33) {
      ++kaestchen;
      EXPECT_NUM_NEAR(b->w, 3.15, 1e-4);
    }
  }
  EXPECT_EQ(kaestchen, 6);
  const double y12 = 30 + 4.5 + 3.15 + 4.5;  // item 1.2
  ExpectText("1.2.", 23, y12);
  ExpectText("Eigengewicht aus Stb.-Fassade", 37.5, y12 + 4.5);
  ExpectText("Sonstige Lasten:", 37.5, y12 + 6 * 4.5);
  ExpectText("DIN EN ISO 3506", 33, y12 + 9 * 4.5 + 10 * 4.5);
  ExpectText("Nichtrostende Stähle", 53, y12 + 9 * 4.5 + 5 * 4.5);
}

// --- Cover, catalogue, closing remark ----------------------------------------------

TEST_F(AllgemeinSeitenTest, CoverBlocksPictureAndDateAtTheirPlaces) {
  pd_.BV_Addresse("Hafenspeicher", "", "Kai 1", "24937", "Flensburg");
  pd_.Kunde_Addresse("Betonwerk Süd", "Werkstraße 3", "80331", "München");
  Deckblatt(doc_, qp_, pd_);
  ExpectText("Statische Berechnung", 20, 40);
  ExpectText("1. Projekt:", 23, 60);
  ExpectText("Hafenspeicher", 23, 64.5);
  ExpectText("2. Bauherr:", 23, 91.5);
  ExpectText("3. Auftraggeber:", 23, 123);
  ExpectText("Betonwerk Süd", 23, 127.5);
  ExpectText("München", 38, 127.5 + 3 * 4.5);
  ExpectText("4. Aufsteller:", 23, 154.5);
  ExpectText("Hängezuganker", 125, 91.5 + 19 * 4.5);
  ExpectText("Flensburg, den " + DatumHeute(0), 115, 255);
  // The owner without address shows the labels with empty values.
  EXPECT_EQ(OpsOf(Seite(), PdfOpKind::Image).size(), 1u);
  const auto bild = OpsOf(Seite(), PdfOpKind::Image).front();
  EXPECT_NUM_NEAR(bild->x, 115, 1e-4);
  EXPECT_NUM_NEAR(bild->y, 91.5 + 9 - 3.15, 1e-4);
  EXPECT_NUM_NEAR(bild->w, 76.5, 1e-4);
  // Outside in-house mode no project number.
  EXPECT_EQ(Text("5. Projektnummer:"), nullptr);
}

TEST_F(AllgemeinSeitenTest, ProjectNumberBoxOnlyInHouse) {
  globals_.InHouse();
  pd_.SetProjektnummer("P-17");
  Deckblatt(doc_, qp_, pd_);
  ExpectText("5. Projektnummer:", 121, 60);
  const PdfOp* nr = Text("P-17");
  ASSERT_NE(nr, nullptr);
  EXPECT_EQ(nr->align, 1);
  EXPECT_NUM_NEAR(nr->size, 30, 1e-9);
  Neu();
  Detailkatalog(doc_, qp_, pd_);
  EXPECT_NE(Text("6. Projektnummer:"), nullptr);
}

TEST_F(AllgemeinSeitenTest, CatalogueGridOfSixFramedPicturesNotesAndRevisionRow) {
  Detailkatalog(doc_, qp_, pd_);
  ExpectText("Detailkatalog", 20, 40);
  EXPECT_EQ(OpsOf(Seite(), PdfOpKind::Image).size(), 6u);
  int32_t rahmen = 0;
  for (const PdfOp* b : OpsOf(Seite(), PdfOpKind::Box)) rahmen += b->w == 35 && b->h == 35;
  EXPECT_EQ(rahmen, 6);
  ExpectText("ZUVO Fertigteilbefestigung", 125, 92.85 + 105 + 2.25);
  ExpectText("4. Hinweise:", 23, 210);
  ExpectText("5. Stand:", 23, 214.5 + 4 * 9 + 4.5);
  for (const char* n : {"4.1", "4.2", "4.3", "4.4"}) EXPECT_NE(Text(n), nullptr) << n;
  EXPECT_NE(Text(DatumHeute(0)), nullptr);
  // Six revision cells of 28 mm.
  const double g = 214.5 + 4 * 9 + 9;
  int32_t zellen = 0;
  for (const PdfOp* l : OpsOf(Seite(), PdfOpKind::Line))
    zellen += l->x == l->x2 && std::abs(l->y - (g - 3.15)) < 1e-3;
  EXPECT_EQ(zellen, 7);
}

TEST_F(AllgemeinSeitenTest, CataloguePictureThatCannotBeDecodedLeavesItsFrame) {
  static const unsigned char kKaputt[] = {'k', 'e', 'i', 'n', ' ', 'P', 'N', 'G'};
  static const karvelo::ResourceEntry kEintrag[] = {{"DruckPKG", kKaputt, sizeof kKaputt}};
  const std::string vorher(karvelo::OpenResource("DruckPKG"));
  karvelo::RegisterResources("test-kaputt", kEintrag, 1);
  Detailkatalog(doc_, qp_, pd_);
  // Restore the real picture for the other tests.
  static std::string kopie;
  kopie = vorher;
  static karvelo::ResourceEntry zurueck[1];
  zurueck[0] = {"DruckPKG", reinterpret_cast<const unsigned char*>(kopie.data()), kopie.size()};
  karvelo::RegisterResources("test-zurueck", zurueck, 1);
  EXPECT_EQ(OpsOf(Seite(), PdfOpKind::Image).size(), 5u);
  int32_t rahmen = 0;
  for (const PdfOp* b : OpsOf(Seite(), PdfOpKind::Box)) rahmen += b->w == 35 && b->h == 35;
  EXPECT_EQ(rahmen, 6);
}

TEST_F(AllgemeinSeitenTest, ClosingRemarkBoxesAndFillInLines) {
  Anmerkung(doc_, qp_);
  ExpectText("Anmerkung", 20, 40);
  ExpectText("Flensburg, den " + DatumHeute(0), 23, 170);
  ExpectText("Hinweis:", 23, 230);
  ExpectText("Statische Berechnung wird fortgesetzt", 29, 235);
  ExpectText("Anlagen:", 23, 250);
  ExpectText("Positionspläne", 29, 255);
  ExpectText("Detailkatalog", 29, 260);
  int32_t kaestchen = 0;
  for (const PdfOp* b : OpsOf(Seite(), PdfOpKind::Box)) kaestchen += b->w == 4 && b->h == 4;
  EXPECT_EQ(kaestchen, 6);
  // Fill-in lines after "Positionspläne" and the two empty entries.
  EXPECT_TRUE(Regel(30, 79, 265.5));
  EXPECT_TRUE(Regel(30, 79, 270.5));
  int32_t linien = 0;
  for (const PdfOp* l : OpsOf(Seite(), PdfOpKind::Line)) linien += l->x2 == 79;
  EXPECT_EQ(linien, 3);
}

TEST_F(AllgemeinSeitenTest, EnglishPagesWriteTheGermanPlaceLineWithAGermanDate) {
  // "Flensburg, den " has no English text; an English date after it would
  // mix both languages in one line.
  const karvelo::SprachBereich textsprache(karvelo::kEnglisch);
  Anmerkung(doc_, qp_);
  EXPECT_NE(Text("note"), nullptr);  // the page is the English one
  ExpectText("Flensburg, den " + DatumHeute(karvelo::kDeutsch), 23, 170);
}

// --- Squared sheet --------------------------------------------------------------------

TEST_F(AllgemeinSeitenTest, SquaredSheetGridLeavesTheFrameEdgesFree) {
  Karos(doc_, qp_);
  int32_t senkrecht = 0, waagerecht = 0;
  for (const PdfOp* l : OpsOf(Seite(), PdfOpKind::Line)) {
    EXPECT_EQ(l->lineColor, (karvelo::PdfColor{0.8, 0.8, 0.8}));
    if (l->x == l->x2) {
      ++senkrecht;
      EXPECT_GT(l->x, 15);
      EXPECT_LT(l->x, 195);
    } else {
      ++waagerecht;
      EXPECT_GT(l->y, 23);
      EXPECT_LT(l->y, 275);
    }
  }
  EXPECT_EQ(senkrecht, 35);
  EXPECT_EQ(waagerecht, 50);
}

// --- Packing lists --------------------------------------------------------------------

class PacklisteTest : public AllgemeinSeitenTest {
 protected:
  void Detail(const std::string& b, const std::string& platten) {
    details_.AddAnsicht(b, "N" + b, "", "", b, "", platten, 2, 0, {1, 0});
  }
  void Zubehoer(const std::string& b) {
    zubehoer_.Add(std::vector<TZubehoer>{TZubehoer::Neu(b, "A" + b, "P", 1, 1, 1, 1)}, "D1", 3);
  }
  void Seite1() { Packliste(doc_, qp_, details_, zubehoer_, {"Nord", "Süd"}, stand_, " Nord"); }
  TDetailListe details_;
  TZubehoerListe zubehoer_;
  PacklisteStand stand_;
};

TEST_F(PacklisteTest, EmptyDetailListAndThreeAccessoriesOnOnePage) {
  for (const char* z : {"Z1", "Z2", "Z3"}) Zubehoer(z);
  Seite1();
  EXPECT_EQ(stand_.Index, 3);
  ExpectText("Packliste Nord", 23, 30);
  ExpectText("1. Montageteilliste", 23, 39);
  ExpectText("Detail", 23, 43.5);
  ExpectText("PL", 188, 43.5);
  ExpectText("2. Zubehörliste", 23, 52.5);
  ExpectText("Artikelnummer", 23, 57);
  ExpectText("AZ1", 23, 61.5);
  ExpectText("Z3", 40, 70.5);
  ExpectText("3", 78, 61.5);
  ExpectText("P", 188, 61.5);
}

TEST_F(PacklisteTest, LongPanelNamesWrapIntoATallerRow) {
  Detail("PK-H1", std::string(120, 'x'));
  Detail("PK-H2", "P2");
  Seite1();
  ExpectText("PK-H1", 40, 48);
  ExpectText("PK-H2", 40, 48 + 4.5 + 2 * 3.15);  // 120 characters: 3 lines
  const PdfOp* grau = nullptr;
  for (const PdfOp* b : OpsOf(Seite(), PdfOpKind::Box))
    if (b->w == 17 && std::abs(b->y - (48 - 3.15)) < 1e-3) grau = b;
  ASSERT_NE(grau, nullptr);
  EXPECT_NUM_NEAR(grau->h, 10.8, 1e-4);
  ExpectText("Nord", 138, Text("Nord")->y);  // the views column holds the detail's view
}

TEST_F(PacklisteTest, EntriesPrintInDesignationOrder) {
  Detail("B", "P");
  Detail("A", "P");
  Seite1();
  EXPECT_LT(Text("A")->y, Text("B")->y);
}

TEST_F(PacklisteTest, ARowThatWouldEndBelowTheFootGoesToTheNextPageWithItsHeaders) {
  for (int32_t i = 0; i < 50; ++i) Detail("PK-" + std::to_string(100 + i), "P");
  Seite1();
  EXPECT_EQ(stand_.Index, 1);
  EXPECT_EQ(stand_.Zeile, 49);  // 49 one-line rows fit, baselines 48 to 264
  ExpectText("PK-148", 40, 264);
  Neu();
  Seite1();
  ExpectText("Packliste Nord", 23, 30);
  ExpectText("1. Montageteilliste", 23, 39);
  ExpectText("PK-149", 40, 48);
  EXPECT_EQ(stand_.Index, 3);
  ExpectText("2. Zubehörliste", 23, 52.5 + 4.5);
}

TEST_F(PacklisteTest, DetailListEndingExactlyOnAPageStartsTheAccessoryTableBelowIt) {
  for (int32_t i = 0; i < 49; ++i) Detail("PK-" + std::to_string(100 + i), "P");
  Zubehoer("Z1");
  Seite1();
  // The accessory title and header are drawn below the last row; the first
  // accessory row does not fit and goes to the next page with them again.
  EXPECT_EQ(stand_.Index, 2);
  EXPECT_EQ(stand_.Zeile, 0);
  EXPECT_NE(Text("2. Zubehörliste"), nullptr);
  EXPECT_EQ(Text("Z1"), nullptr);
  Neu();
  Seite1();
  ExpectText("2. Zubehörliste", 23, 39);
  ExpectText("Z1", 40, 48);
  EXPECT_EQ(stand_.Index, 3);
}

// --- Sections put together --------------------------------------------------------------

class AbschnitteTest : public karvelo::test::GlobalsTest {
 protected:
  int32_t Zeichnen(const std::vector<bool>& flags, const std::string& ges) {
    doc_.DokumentBeginnen(qp_);
    listen_.Details.resize(1);
    listen_.Zubehoer.resize(1);
    return AllgemeinSeitenZeichnen(doc_, qp_, pd_, flags, listen_, ges);
  }
  std::string Seitenzeile(int32_t seite) const {
    for (const PdfOp* op : TextOps(qp_.Page(seite)))
      if (op->text.rfind("Seite ", 0) == 0) return op->text;
    return "";
  }
  bool Kopf(int32_t seite) const { return FindText(qp_.Page(seite), "Bauvorhaben:") != nullptr; }
  karvelo::PdfWriter qp_;
  TPdfDokument doc_;
  TProjektDaten pd_;
  AllgemeinListen listen_;
};

TEST_F(AbschnitteTest, NotesAloneIsPageOneOfOne) {
  const std::vector<bool> flags = {true, false, false, false, false};
  EXPECT_EQ(Allgemein_SeitenZahl(flags, listen_, pd_), 1);
  EXPECT_EQ(Zeichnen(flags, "1 Allgemein"), 1);
  EXPECT_EQ(Seitenzeile(1), "Seite 1/1 Allgemein");
}

TEST_F(AbschnitteTest, FourSectionsMakeSixPagesWithoutHeaderOnCoverAndCatalogue) {
  const std::vector<bool> flags = {true, true, true, true, false};
  EXPECT_EQ(Allgemein_SeitenZahl(flags, listen_, pd_), 6);
  ASSERT_EQ(Zeichnen(flags, "6 Allgemein"), 6);
  EXPECT_TRUE(Kopf(1));
  EXPECT_TRUE(Kopf(2));
  EXPECT_FALSE(Kopf(3));  // cover
  EXPECT_FALSE(Kopf(4));  // catalogue
  EXPECT_TRUE(Kopf(5));   // closing remark
  EXPECT_TRUE(Kopf(6));   // squared sheet
  EXPECT_EQ(Seitenzeile(5), "Seite 5/6 Allgemein");
  EXPECT_EQ(Seitenzeile(6), "");  // the squared sheet has no page line
  EXPECT_NE(FindText(qp_.Page(3), "Statische Berechnung"), nullptr);
  EXPECT_NE(FindText(qp_.Page(5), "Anmerkung"), nullptr);
  // The grid lies under the frame.
  const auto& ops = qp_.Page(6).ops;
  const auto grau = std::find_if(ops.begin(), ops.end(), [](const PdfOp& o) {
    return o.kind == PdfOpKind::Line && o.lineColor == karvelo::PdfColor{0.8, 0.8, 0.8};
  });
  const auto schwarz = std::find_if(ops.begin(), ops.end(), [](const PdfOp& o) {
    return o.kind == PdfOpKind::Box && o.w == 180 && o.h == 270;
  });
  ASSERT_NE(grau, ops.end());
  ASSERT_NE(schwarz, ops.end());
  EXPECT_LT(grau - ops.begin(), schwarz - ops.begin());
}

TEST_F(AbschnitteTest, OneViewHasNoSuffixAndAViewWithoutEntriesPrintsNothing) {
  pd_.Ansichten = {"Nord"};
  listen_.Details.resize(1);
  listen_.Details[0].AddAnsicht("PK-H1", "D1", "", "", "PK-H1", "", "P1", 2, 0, {1});
  const std::vector<bool> flags = {false, false, false, false, true};
  ASSERT_EQ(Zeichnen(flags, "1 Allgemein"), 1);
  EXPECT_NE(FindText(qp_.Page(1), "Packliste"), nullptr);

  // Three views, the middle one empty: two packing lists with suffixes.
  karvelo::PdfWriter qp;
  TPdfDokument dok;
  dok.DokumentBeginnen(qp);
  TProjektDaten pd;
  pd.Ansichten = {"Nord", "Ost", "Süd"};
  AllgemeinListen L;
  L.Details.resize(3);
  L.Zubehoer.resize(3);
  L.Details[0].AddAnsicht("PK-H1", "D1", "", "", "PK-H1", "", "P1", 2, 0, {1, 0, 0});
  L.Details[2].AddAnsicht("PK-H1", "D1", "", "", "PK-H1", "", "P2", 2, 1, {0, 0, 1});
  EXPECT_EQ(Allgemein_SeitenZahl(flags, L, pd), 2);
  ASSERT_EQ(AllgemeinSeitenZeichnen(dok, qp, pd, flags, L, "2 Allgemein"), 2);
  EXPECT_NE(FindText(qp.Page(1), "Packliste Nord"), nullptr);
  EXPECT_NE(FindText(qp.Page(2), "Packliste Süd"), nullptr);
}

// --- Sleeve short texts -----------------------------------------------------------------

TEST(HuelseKurztext, ShortensFromTheEleventhCharacterWithThePositionPrefix) {
  EXPECT_EQ(HuelseKurztext("Rundhülse Ø 12,5x85", true), "P-Rh Ø 12,5x85");
  EXPECT_EQ(HuelseKurztext("Ovalhülse 44/18x100", true), "R-Oh 44/18x100");
  EXPECT_EQ(HuelseKurztext("Rundhülse Ø 40x100", false), "M-Rh Ø 40x100");
  EXPECT_EQ(HuelseKurztext("Ovalhülse 46/21x140", false), "M-Oh 46/21x140");
  EXPECT_EQ(HuelseKurztext("", false), "M-Oh ");
}

}  // namespace
