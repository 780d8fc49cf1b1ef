#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "document/Dokument.h"
#include "document/Familien.h"
#include "document/OffeneDatei.h"
#include "document/ProjektDatei.h"
#include "model/channel/SchieneFertigteil.h"
#include "model/panel/EJErgebnis.h"
#include "model/panel/FertigteilEJ.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Objektliste;
using karvelo::test::GlobalsTest;

void Zwei(Objektliste<TFertigteilEJ>& FE) {
  FE[0].PlattenName = "B1";
  FE[0].Anzahl = 3;
  FE.Objekte.push_back(std::make_unique<TFertigteilEJ>());
  FE[1].PlattenName = "B2";
  FE[1].Anzahl = 2;
  FE[1].PKE.push_back(std::make_unique<TEinspannAnker>());
  TZusatzDetail z;
  z.Setzen("", "Muffe M16", "Transportanker", 4, true);
  FE[1].ZusatzDetails.push_back(z);
}

// The second panel's third anchor is a new one of another designation: each
// anchor is listed under its own (n per anchor), and a name written back
// reaches the anchors listed under its detail only.
TEST_F(GlobalsTest, RestraintInventoryDetailsAndWriteBack) {
  Objektliste<TFertigteilEJ> FE;
  Zwei(FE);
  const std::string anker = FE[0].PKE[0]->GetAnkerName();
  ASSERT_EQ(FE[1].PKE[0]->GetAnkerName(), anker);
  ASSERT_EQ(FE[1].PKE[1]->GetAnkerName(), anker);
  const std::string dritter = FE[1].PKE[2]->GetAnkerName();
  ASSERT_NE(dritter, anker);
  TDetailListe inv, zusatz;
  karvelo::InventarEJ(FE, inv, zusatz);
  ASSERT_EQ(inv.GetLaenge(), 2);
  EXPECT_EQ(inv.Details[0].Bezeichnung, anker);
  EXPECT_EQ(inv.Details[0].Anzahl, 3 * 2 + 2 * 2);  // n per anchor
  EXPECT_EQ(inv.Details[0].Montageteil, "");
  EXPECT_EQ(inv.Details[1].Bezeichnung, dritter);
  EXPECT_EQ(inv.Details[1].Anzahl, 2);
  ASSERT_EQ(zusatz.GetLaenge(), 1);
  EXPECT_EQ(zusatz.Details[0].Bezeichnung, "Transportanker");
  EXPECT_EQ(zusatz.Details[0].Einbauteil, "Muffe M16");

  karvelo::DetailListen L;
  karvelo::DetailsSammelnEJ(FE, L);
  EXPECT_EQ(L.EJ_Summe, 5);
  ASSERT_EQ(L.EJ.GetLaenge(), 2);
  EXPECT_EQ(L.EJ.Details[0].Anzahl, 3 * 2 + 2 * 2);  // n per anchor
  EXPECT_EQ(L.EJ.Details[0].Einbauteil, anker);
  EXPECT_EQ(L.EJ.Details[1].Bezeichnung, dritter);
  EXPECT_EQ(L.EJ.Details[1].Anzahl, 2);
  ASSERT_EQ(L.EJ_Zusatz.GetLaenge(), 1);
  EXPECT_EQ(L.EJ_Zusatz.Details[0].Anzahl, 8);                // 4 per panel × 2
  EXPECT_EQ(L.EJ_Zusatz.Details[0].Einbauteil, "Muffe M16");  // a built-in part

  L.EJ.Details[0].Name = "E1";
  L.EJ.Details[1].Name = "E2";
  L.EJ_Zusatz.Details[0].Name = "Z1";
  karvelo::DetailsZurueckEJ(L, FE);
  for (int32_t i = 0; i < 2; ++i) {
    for (const auto& a : FE[i].PKE) {
      EXPECT_EQ(a->DetailName, a->GetAnkerName() == anker ? "E1" : "E2") << a->GetAnkerName();
    }
  }
  EXPECT_EQ(FE[1].ZusatzDetails[0].GetDetail(), "Z1");
}

TEST_F(GlobalsTest, RestraintPanelsRoundTripThroughTheContainer) {
  Objektliste<TFertigteilEJ> FE;
  Zwei(FE);
  karvelo::FamilienFormat<TFertigteilEJ> f(FE);
  // The channel section follows the restraint section in every file; it is
  // written here with its one default element.
  Objektliste<TSchieneFertigteil> FM;
  karvelo::FamilienFormat<TSchieneFertigteil> m(FM);
  TProjektDaten kopf;
  const std::string text = karvelo::ContainerText(kopf, {nullptr, &f, &m});
  Objektliste<TFertigteilEJ> neu;
  karvelo::FamilienFormat<TFertigteilEJ> g(neu);
  ASSERT_TRUE(karvelo::ProjektEinlesen(text, kopf, {nullptr, &g, nullptr}).Ok());
  ASSERT_EQ(neu.Anzahl(), 2);
  EXPECT_EQ(neu[1].PlattenName, "B2");
  EXPECT_EQ(neu[1].PKE.size(), 3u);
  EXPECT_EQ(neu[1].ZusatzDetails.size(), 1u);
  EXPECT_EQ(neu[1].SpeicherText(), FE[1].SpeicherText());
}

// The restraint anchors' material is in the file: a project saved with
// "1.4062" opens with it and saves the same bytes; a file of an earlier
// version, which held no material (an empty line in its place), opens with
// the standard material and no note; a material the page does not offer
// refuses the panel, naming the line in words.
TEST_F(GlobalsTest, TheAnchorsMaterialOpensAsSaved) {
  karvelo::Dokument quelle;
  quelle.FE[0].PlattenName = "B1";
  for (auto& a : quelle.FE[0].PKE) a->SetMaterial("1.4062");
  const std::vector<std::string> datei = karvelo::DateiZeilen(quelle.DateiText());
  // The material lines: block line 51 of each anchor (no accessory slots).
  std::vector<std::size_t> zeilen;
  for (std::size_t i = 0; i < datei.size(); ++i) {
    if (datei[i].rfind("$PKE", 0) == 0) zeilen.push_back(i + 1 + 51);
  }
  ASSERT_EQ(zeilen.size(), 2u);
  struct Fall {
    const char* was;
    const char* zeile;
    const char* material;  // "" refused
    float f_yk;
  };
  const Fall faelle[] = {
      {"as saved", "1.4062", "1.4062", 450},
      {"a file of an earlier version", "", "1.4362", 400},
      {"a material the page does not offer", "1.4571", "", 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    std::vector<std::string> z = datei;
    for (const std::size_t i : zeilen) z[i] = f.zeile;
    const std::string text = karvelo::ZeilenAlsDatei(z);
    karvelo::Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(text, "b.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    if (std::string(f.material).empty()) {
      ASSERT_EQ(e.Hinweise.size(), 1u) << ::testing::PrintToString(e.Hinweise);
      // By its line and field, as the file's other lines are named.
      const std::string name = "Zeile " + std::to_string(zeilen[0] + 1) +
                               " (Einspannanker 1: Material): „1.4571“ ist keiner der "
                               "vorgesehenen Werte (1.4362, 1.4062)";
      EXPECT_NE(e.Hinweise[0].find(name), std::string::npos) << e.Hinweise[0];
      EXPECT_NE(e.Hinweise[0].find("„B1“"), std::string::npos) << e.Hinweise[0];
      for (const auto& p : d.FE.Objekte) EXPECT_NE(p->PlattenName, "B1");
      continue;
    }
    EXPECT_TRUE(e.Hinweise.empty()) << ::testing::PrintToString(e.Hinweise);
    for (const auto& a : d.FE[0].PKE) {
      EXPECT_EQ(a->Material, f.material);
      EXPECT_EQ(a->Getf_yk(), f.f_yk);
    }
    EXPECT_TRUE(d.DateiText() == text) << "saved again, the file changed";
  }
}

// A restraint panel whose block lacks anchor blocks opens with them
// completed, as its reader completes them, and a note naming the panel and
// the file line where they are missing; the project stays writable and
// saving writes the completed panel. Cases: the second anchor of a panel
// amid the file, its first one (the file's anchor then lies left of the
// added one), both, and the file's last panel (a project whose restraint
// section comes last, an older restraint-only file, and such a file whose
// trailing empty lines an editor trimmed).
TEST_F(GlobalsTest, RestraintPanelWithoutAnAnchorBlockOpensCompletedWithANote) {
  const std::vector<std::string> quelle = karvelo::DateiZeilen(
      karvelo::test::DateiLesen(karvelo::test::TestDataDir() + "/beispiele/bruestung.krv"));
  // Lines [von, bis] of the example, counted from 1.
  const auto zeilen = [&quelle](int32_t von, int32_t bis) {
    return std::vector<std::string>(quelle.begin() + von - 1, quelle.begin() + bis);
  };
  const auto plus = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const auto gekuerzt = [](std::vector<std::string> a) {
    while (!a.empty() && a.back().empty()) a.pop_back();
    return a;
  };
  struct Fall {
    const char* name;
    std::vector<std::string> datei;
    std::string pfad;
    std::string platte;
    int32_t zeile;  // where the note says the anchor block is missing
    bool beide;
  };
  const std::vector<std::string> ohneLetzten =
      plus(zeilen(1, 332), plus(zeilen(1592, 1676), zeilen(333, 1490)));
  const std::vector<std::string> altEJ = plus({"fej"}, zeilen(1346, 1490));
  const std::vector<std::string> ohneAnkerLetzten =
      plus(zeilen(1, 332), plus(zeilen(1592, 1676), zeilen(333, 1389)));
  const std::vector<std::string> ohneAnkerAltEJ = plus({"fej"}, zeilen(1346, 1389));
  const std::vector<Fall> faelle = {
      {"second anchor amid the file", plus(zeilen(1, 478), zeilen(580, 1676)), "b.krv",
       "Attika Nord 1", 479, false},
      {"first anchor amid the file", plus(zeilen(1, 377), zeilen(479, 1676)), "b.krv",
       "Attika Nord 1", 479, false},
      {"both anchors amid the file", plus(zeilen(1, 377), zeilen(580, 1676)), "b.krv",
       "Attika Nord 1", 378, true},
      {"last panel of a project", ohneLetzten, "b.krv", "Brüstung Loggia 3. OG",
       static_cast<int32_t>(ohneLetzten.size()) + 1, false},
      {"older restraint file", altEJ, "alt.fej", "Brüstung Loggia 3. OG",
       static_cast<int32_t>(altEJ.size()) + 1, false},
      {"older restraint file trimmed", gekuerzt(altEJ), "alt.fej", "Brüstung Loggia 3. OG",
       static_cast<int32_t>(altEJ.size()) + 1, false},
      {"both anchors of the last panel of a project", ohneAnkerLetzten, "b.krv",
       "Brüstung Loggia 3. OG", static_cast<int32_t>(ohneAnkerLetzten.size()) + 1, true},
      {"both anchors in an older restraint file", ohneAnkerAltEJ, "alt.fej",
       "Brüstung Loggia 3. OG", static_cast<int32_t>(ohneAnkerAltEJ.size()) + 1, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    karvelo::Dokument d(Detailnamen::AusDatei);
    const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(f.datei), f.pfad);
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    EXPECT_FALSE(d.Datei.NurLesen());
    const auto it = std::find_if(d.FE.Objekte.begin(), d.FE.Objekte.end(),
                                 [&f](const auto& p) { return p->PlattenName == f.platte; });
    ASSERT_NE(it, d.FE.Objekte.end());
    const TFertigteilEJ& p = **it;
    ASSERT_EQ(p.PKE.size(), 2u);
    EXPECT_TRUE(p.GetAnkerErgaenzt());
    EXPECT_EQ(p.PKE[0]->GetPosX(), -p.PKE[1]->GetPosX());
    EXPECT_GT(p.PKE[0]->GetPosX(), p.PKE[1]->GetPosX());
    EXPECT_TRUE(PKE_Ergebnis(p).AnkerErgaenzt);
    const std::string note =
        "ab Zeile " + std::to_string(f.zeile) +
        (f.beide ? " fehlen die Blöcke beider Einspannanker" : " fehlt der Block des zweiten");
    const auto hinweis =
        std::find_if(e.Hinweise.begin(), e.Hinweise.end(), [&](const std::string& h) {
          return h.find("„" + f.platte + "“") != std::string::npos &&
                 h.find(note) != std::string::npos;
        });
    ASSERT_NE(hinweis, e.Hinweise.end()) << ::testing::PrintToString(e.Hinweise);
    EXPECT_NE(hinweis->find("Spiegelbild"), std::string::npos) << *hinweis;
    EXPECT_NE(hinweis->find("bestätigt"), std::string::npos) << *hinweis;
    for (const std::string& h : e.Hinweise)
      EXPECT_EQ(h.find("schreibgeschützt"), std::string::npos) << h;

    // Saved before the positions are confirmed, the panel is written as it
    // was read: it opens completed, with the same note and the same anchors
    // (it once opened as an ordinary panel with nothing left to confirm),
    // asking again for all it asked for; where the file held no anchor, for
    // type and level too (the default anchor once passed for the file's).
    karvelo::Dokument g(Detailnamen::AusDatei);
    const karvelo::DateiErgebnis w = g.AusText(d.DateiText(), "b.krv");
    ASSERT_TRUE(w.Ok()) << w.Meldung;
    ASSERT_EQ(w.Hinweise.size(), 1u) << ::testing::PrintToString(w.Hinweise);
    EXPECT_NE(w.Hinweise[0].find("Spiegelbild"), std::string::npos) << w.Hinweise[0];
    EXPECT_NE(w.Hinweise[0].find(note.substr(note.find(" fehl"))), std::string::npos)
        << w.Hinweise[0];
    const std::vector<std::string> block = p.SpeicherText();
    EXPECT_EQ(std::count_if(block.begin(), block.end(),
                            [](const std::string& z) { return z.rfind("$PKE", 0) == 0; }),
              f.beide ? 0 : 1);
    const auto q = std::find_if(g.FE.Objekte.begin(), g.FE.Objekte.end(),
                                [&f](const auto& x) { return x->PlattenName == f.platte; });
    ASSERT_NE(q, g.FE.Objekte.end());
    EXPECT_TRUE((*q)->GetAnkerErgaenzt());
    EXPECT_EQ((*q)->SpeicherText(), p.SpeicherText());
    ASSERT_EQ((*q)->PKE.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ((*q)->PKE[i]->GetPosX(), p.PKE[i]->GetPosX());
    // Where the file held no anchor, a value the user gives the anchors (the
    // stainless box) makes them the user's: saved, the panel holds its first
    // anchor with it, and the position of the second is asked for. Their
    // type and level stay the reader's until the user sets each: saved as
    // not given ("-"), they open with the defaults and are asked for again,
    // named by their lines; a level set is the user's, the type still asked.
    if (f.beide) {
      karvelo::Dokument werte(Detailnamen::AusDatei);
      ASSERT_TRUE(werte.AusText(karvelo::ZeilenAlsDatei(f.datei), f.pfad).Ok());
      TFertigteilEJ& x = **std::find_if(werte.FE.Objekte.begin(), werte.FE.Objekte.end(),
                                        [&f](const auto& y) { return y->PlattenName == f.platte; });
      for (auto& a : x.PKE) a->SetBewehrung_Edelstahl(true);
      x.AnkerwerteBestaetigen();
      const struct {
        const char* was;
        std::function<void(TFertigteilEJ&)> setzen;
        bool typ;    // asked for after the save
        bool stufe;  // asked for after the save
      } schritte[] = {
          {"the stainless box", [](TFertigteilEJ&) {}, true, true},
          {"then the level",
           [](TFertigteilEJ& y) {
             for (auto& a : y.PKE) a->SetLaststufe(4);
             y.LaststufeBestaetigen();
           },
           true, false},
          {"then the type",
           [](TFertigteilEJ& y) {
             for (auto& a : y.PKE) a->SetAnkertyp("PK-E");
             y.AnkertypBestaetigen();
           },
           false, false},
      };
      for (const auto& schritt : schritte) {
        SCOPED_TRACE(schritt.was);
        schritt.setzen(x);
        EXPECT_TRUE(x.GetAnkerErgaenzt());
        karvelo::Dokument v(Detailnamen::AusDatei);
        const karvelo::DateiErgebnis r = v.AusText(werte.DateiText(), "b.krv");
        ASSERT_TRUE(r.Ok()) << r.Meldung;
        ASSERT_EQ(r.Hinweise.size(), 1u) << ::testing::PrintToString(r.Hinweise);
        const std::string& h = r.Hinweise[0];
        EXPECT_NE(h.find("fehlt der Block des zweiten"), std::string::npos) << h;
        EXPECT_EQ(h.find("(Einspannanker 1: Ankertyp): „-“, nicht gegeben; bis er gewählt ist, "
                         "gilt der Vorgabewert „PK-EJ“") != std::string::npos,
                  schritt.typ)
            << h;
        EXPECT_EQ(h.find("(Einspannanker 1: Laststufe): „-“, nicht gegeben; bis sie gewählt ist, "
                         "gilt der Vorgabewert „1“") != std::string::npos,
                  schritt.stufe)
            << h;
        const TFertigteilEJ& y =
            **std::find_if(v.FE.Objekte.begin(), v.FE.Objekte.end(),
                           [&f](const auto& z) { return z->PlattenName == f.platte; });
        EXPECT_TRUE(y.GetAnkerErgaenzt());
        EXPECT_FALSE(y.GetVorgabeAnker());
        EXPECT_EQ(y.GetAnkertypOffen(), schritt.typ);
        EXPECT_EQ(y.GetLaststufeOffen(), schritt.stufe);
        for (const auto& a : y.PKE) {
          EXPECT_TRUE(a->GetBewehrung_Edelstahl());
          EXPECT_EQ(a->GetLaststufe(), schritt.stufe ? 1 : 4);
          EXPECT_EQ(a->GetAnkerTyp(true), schritt.typ ? "PK-EJ" : "PK-E");
        }
        // Saved again as it was read.
        EXPECT_EQ(v.DateiText(), werte.DateiText());
      }
    }
    // Confirmed and saved, it holds both anchors and reads back without a
    // note; where the file held no anchor, their type and level are still
    // the reader's, saved as not given in both blocks and named by the
    // first one's lines.
    (*it)->AnkerErgaenzungQuittieren();
    karvelo::Dokument h(Detailnamen::AusDatei);
    const karvelo::DateiErgebnis b = h.AusText(d.DateiText(), "b.krv");
    ASSERT_TRUE(b.Ok()) << b.Meldung;
    if (f.beide) {
      ASSERT_EQ(b.Hinweise.size(), 1u) << ::testing::PrintToString(b.Hinweise);
      for (const char* feld : {"Ankertyp", "Laststufe"}) {
        EXPECT_NE(
            b.Hinweise[0].find(std::string("(Einspannanker 1: ") + feld + "): „-“, nicht gegeben"),
            std::string::npos)
            << b.Hinweise[0];
      }
      EXPECT_EQ(b.Hinweise[0].find("Einspannanker 2"), std::string::npos) << b.Hinweise[0];
    } else {
      EXPECT_TRUE(b.Hinweise.empty()) << ::testing::PrintToString(b.Hinweise);
    }
    const auto r = std::find_if(h.FE.Objekte.begin(), h.FE.Objekte.end(),
                                [&f](const auto& x) { return x->PlattenName == f.platte; });
    ASSERT_NE(r, h.FE.Objekte.end());
    EXPECT_FALSE((*r)->GetAnkerErgaenzt());
    EXPECT_EQ((*r)->GetAnkertypOffen(), f.beide);
    EXPECT_EQ((*r)->GetLaststufeOffen(), f.beide);
    EXPECT_EQ((*r)->SpeicherText(), p.SpeicherText());
  }
}

// A key of an anchor block written otherwise than the program writes it
// ("$PKE" and the anchor's number) is not the key: with one anchor block
// as with two, the panel is refused by the key's line, and no note names a
// field by the written key. A panel whose one block is the second anchor's
// ("$PKE1", the first one's lost) opens as before.
TEST_F(GlobalsTest, AnAnchorKeyWrittenOtherwiseIsRefusedByItsLineWithOneBlockAsWithTwo) {
  const std::vector<std::string> quelle = karvelo::DateiZeilen(
      karvelo::test::DateiLesen(karvelo::test::TestDataDir() + "/beispiele/bruestung.krv"));
  ASSERT_EQ(quelle[377], "$PKE0");
  ASSERT_EQ(quelle[478], "$PKE1");
  // The example, and the example without the second anchor block of its
  // first panel.
  std::vector<std::string> einer(quelle.begin(), quelle.begin() + 478);
  einer.insert(einer.end(), quelle.begin() + 579, quelle.end());
  // The first anchor's level line, which may say the level is not given.
  ASSERT_EQ(quelle[333], "$Platte");
  ASSERT_EQ(
      karvelo::BlockFeld(std::vector<std::string>(quelle.begin() + 333, quelle.end()), 411 - 333),
      "PKE0.Laststufe");
  const auto ablehnung = [](const std::vector<std::string>& datei) {
    karvelo::Dokument d(Detailnamen::AusDatei);
    const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(datei), "b.krv");
    for (const std::string& h : e.Hinweise) {
      if (h.find("„Attika Nord 1“ konnte nicht gelesen werden") != std::string::npos) return h;
    }
    return std::string();
  };
  std::vector<std::string> ohneStufe = einer;
  ohneStufe[411] = "-";
  const std::string stufeOffen = ablehnung(ohneStufe);
  EXPECT_NE(stufeOffen.find("Zeile 412: Einspannanker 1: Laststufe = 1"), std::string::npos)
      << stufeOffen;
  // The first anchor's tension load written "∞", refused by its line.
  std::size_t zug = 378;
  while (zug < 478 &&
         karvelo::BlockFeld(std::vector<std::string>(quelle.begin() + 333, quelle.end()),
                            static_cast<int32_t>(zug - 333)) != "PKE0.Zuglast")
    ++zug;
  ASSERT_LT(zug, 478u);
  std::vector<std::string> unendlich = einer;
  unendlich[zug] = "\u221E";
  const std::string zugUnendlich = ablehnung(unendlich);
  EXPECT_NE(zugUnendlich.find("Zeile " + std::to_string(zug + 1) +
                              " (Einspannanker 1: Zuglast): „\u221E“ ist keine Zahl"),
            std::string::npos)
      << zugUnendlich;
  for (const char* key : {"$PKE%0", "$PKEx", "$PKE", "$PKE 0", "$PKE00", "$PKE-0", "$PKE+0",
                          "$PKE0 ", " $PKE0", "x$PKE0", "$PKE0x", "$PKE1x", "$PKE01"}) {
    std::vector<std::string> meldungen;
    for (const int fall : {0, 1, 2, 3}) {
      // One block, one block whose level is not given, two blocks, one
      // block whose anchor's tension load is "∞".
      SCOPED_TRACE(std::string("\"") + key + "\" case " + std::to_string(fall));
      std::vector<std::string> datei = fall == 2 ? quelle : einer;
      datei[377] = key;
      if (fall == 1) datei[411] = "-";
      if (fall == 3) datei[zug] = "\u221E";
      karvelo::Dokument d(Detailnamen::AusDatei);
      const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(datei), "b.krv");
      ASSERT_TRUE(e.Ok()) << e.Meldung;
      std::string abgelehnt;
      for (const std::string& h : e.Hinweise) {
        if (h.find("„Attika Nord 1“ konnte nicht gelesen werden") != std::string::npos)
          abgelehnt = h;
        EXPECT_EQ(h.find(std::string(key).substr(1) + "."), std::string::npos) << h;
      }
      // Where the block is refused by another line before its key is
      // compared (the level not given, whose default the other values do
      // not fit), as under the right key.
      if (fall == 1) {
        EXPECT_EQ(abgelehnt, stufeOffen);
      } else if (fall == 3) {
        EXPECT_EQ(abgelehnt, zugUnendlich);
      } else {
        EXPECT_NE(abgelehnt.find("Zeile 378 (Kennzeile „$PKE0“): „" + std::string(key) + "“"),
                  std::string::npos)
            << ::testing::PrintToString(e.Hinweise);
      }
      meldungen.push_back(abgelehnt);
      EXPECT_EQ(std::count_if(d.FE.Objekte.begin(), d.FE.Objekte.end(),
                              [](const auto& p) { return p->PlattenName == "Attika Nord 1"; }),
                0);
    }
    EXPECT_EQ(meldungen[0], meldungen[2]);
  }
  // The second anchor's block alone, under its own key or the first's.
  for (const char* key : {"$PKE1", "$PKE0"}) {
    SCOPED_TRACE(key);
    std::vector<std::string> datei(quelle.begin(), quelle.begin() + 377);
    datei.insert(datei.end(), quelle.begin() + 478, quelle.end());
    datei[377] = key;
    karvelo::Dokument d(Detailnamen::AusDatei);
    const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(datei), "b.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    for (const std::string& h : e.Hinweise)
      EXPECT_EQ(h.find("konnte nicht gelesen werden"), std::string::npos) << h;
  }
}

}  // namespace
