// A value the user has not given is no number and fails, named, rather than
// 0 and passing: the pressure coefficients of wind zone "Sonstige" on the
// facade and the parapet example, made through the page rows as an
// engineer makes them. A terrain chosen on a page goes only into the
// panels whose wind zone offers it, and the panels keeping their own are
// named.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/Text.h"
#include "core/Textsprache.h"
#include "dialoglogik/DialogAufrufe.h"
#include "document/ProjektDatei.h"
#include "model/panel/EJErgebnis.h"
#include "model/panel/HZErgebnis.h"
#include "pages/Bedienung.h"
#include "pages/PKE_Oberflaeche.h"
#include "pages/PKH_Eingaben.h"
#include "pages/ProjektEditor.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace nicht_gegeben_test {

namespace {

namespace fs = std::filesystem;
using karvelo::Contains;
using karvelo::Familie;

std::string Beispiel(const std::string& name) {
  std::ifstream datei(karvelo::test::TestDataDir() + "/beispiele/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(datei), {}};
}

template <class T>
karvelo::TEingabe<T> Zeile(const std::vector<karvelo::TEingabe<T>>& zeilen,
                           const std::string& name) {
  for (const auto& z : zeilen) {
    if (z.Name == name) return z;
  }
  ADD_FAILURE() << "no row " << name;
  return zeilen.front();
}

class NichtGegebenTest : public karvelo::test::GlobalsTest {
 protected:
  NichtGegebenTest() { ordner_ = karvelo::test::EigenerOrdner("karvelo-nicht-gegeben"); }
  ~NichtGegebenTest() override {
    std::error_code fehler;
    fs::remove_all(ordner_, fehler);
  }

  // A list or box of family f's page, as the window runs it.
  karvelo::TFolgen Bedienen(karvelo::TProjektEditor& ed, Familie f, const std::string& control,
                            int32_t index) {
    const std::vector<karvelo::TBedienung> tabelle =
        f == Familie::HZ ? karvelo::PKH_Bedienungen() : karvelo::PKE_Bedienungen();
    karvelo::TBedienEreignis e;
    e.Index = index;
    e.FeldText = [](const std::string&) { return std::string(); };
    const karvelo::DialogAufrufe dialoge;
    for (const auto& z : tabelle) {
      if (z.Control == control && z.Art == karvelo::TBedienArt::Auswahl)
        return ed.Bedienen(f, z, e, dialoge);
    }
    ADD_FAILURE() << "no row " << control;
    return {};
  }

  // What a save names: the panels it wrote that cannot be verified yet,
  // one line each ("" for none), or the failure when it was not written.
  std::string Speichern(karvelo::TProjektEditor& ed, const std::string& name) {
    try {
      ed.Speichern((ordner_ / name).string());
    } catch (const std::runtime_error& e) {
      return std::string("not saved: ") + e.what();
    }
    if (!ed.LetzteDatei().Ok()) return "not saved: " + ed.LetzteDatei().Meldung;
    return karvelo::Join(ed.LetzteDatei().Hinweise, "\n");
  }

  fs::path ordner_;
};

// Wind zone "Sonstige" with q_p typed and the coefficients untouched: every
// panel of the facade example is computed with no wind of either side, its
// supports fail, the note names the coefficients, and a save writes the
// project naming every panel with them; typed in, every panel is computed
// with them and the save names none.
TEST_F(NichtGegebenTest, CoefficientsNotGivenLeaveEveryHangerPanelFailingAndNamed) {
  karvelo::TProjektEditor ed;
  ASSERT_TRUE(ed.Projekt().AusText(Beispiel("fassade.krv"), "fassade.krv").Ok());
  const auto zeilen = karvelo::PKH_Eingabezeilen();
  Bedienen(ed, Familie::HZ, "CB_W_Windlastzone", 4);
  ed.Eingabe(Zeile(zeilen, "TE_q_ds"), "0,8");
  const auto& FT = ed.Projekt().FT;
  ASSERT_EQ(FT.Anzahl(), 7);
  for (int32_t i = 0; i < FT.Anzahl(); ++i) {
    SCOPED_TRACE(FT[i].PlattenName);
    const TPKHErgebnis r = PKH_Ergebnis(FT[i]);
    EXPECT_FLOAT_EQ(r.q_p, 0.8f);
    EXPECT_TRUE(std::isnan(r.w_dk) && std::isnan(r.w_sk));
    EXPECT_TRUE(r.Verdikt[kPKHObenOrt].Faellt && r.Verdikt[kPKHUntenOrt].Faellt);
    EXPECT_EQ(r.WindHinweis.Text(karvelo::kDeutsch),
              " c_pe,1 (Druck) muss eingegeben werden. c_pe,1 (Sog) muss eingegeben werden.");
  }
  const std::string gespeichert = Speichern(ed, "sonstige.krv");
  ASSERT_EQ(ed.LetzteDatei().Hinweise.size(), 7u) << gespeichert;
  for (int32_t i = 0; i < FT.Anzahl(); ++i) {
    EXPECT_TRUE(Contains(gespeichert, "Platte „" + FT[i].PlattenName +
                                          "“ (Hängezuganker): c_pe,1 (Druck) muss eingegeben "
                                          "werden. c_pe,1 (Sog) muss eingegeben werden."))
        << gespeichert;
  }

  // One side given: the other side's loads still wait for their value.
  ed.Eingabe(Zeile(zeilen, "TE_Last_c_pe1_Druck"), "1");
  EXPECT_EQ(PKH_Ergebnis(FT[3]).WindHinweis.Text(karvelo::kDeutsch),
            " c_pe,1 (Sog) muss eingegeben werden.");
  EXPECT_TRUE(PKH_Ergebnis(FT[3]).Verdikt[kPKHObenOrt].Faellt);

  ed.Eingabe(Zeile(zeilen, "TE_Last_c_pe1_Sog"), "1,4");
  for (int32_t i = 0; i < FT.Anzahl(); ++i) {
    const TPKHErgebnis r = PKH_Ergebnis(FT[i]);
    EXPECT_TRUE(r.WindHinweis.Leer()) << FT[i].PlattenName;
    EXPECT_FLOAT_EQ(r.w_dk, 0.8f);
    EXPECT_FLOAT_EQ(r.w_sk, -1.12f);
  }
  EXPECT_EQ(Speichern(ed, "sonstige.krv"), "");
  ed.Schliessen();
}

// The same on the parapet example, where each panel keeps its own q_p and
// coefficients: a panel whose coefficients were never typed fails, named,
// whether q_p is typed or not.
TEST_F(NichtGegebenTest, CoefficientsNotGivenLeaveEveryRestraintPanelFailingAndNamed) {
  karvelo::TProjektEditor ed;
  ASSERT_TRUE(ed.Projekt().AusText(Beispiel("bruestung.krv"), "bruestung.krv").Ok());
  const auto zeilen = karvelo::PKE_Eingaben([] { return false; });
  Bedienen(ed, Familie::EJ, "CB_PKE_W_Windlastzone", 4);
  ed.Eingabe(Zeile(zeilen, "TE_PKE_W_q_p"), "0,8");
  const auto& FE = ed.Projekt().FE;
  for (int32_t i = 0; i < FE.Anzahl(); ++i) {
    SCOPED_TRACE(FE[i].PlattenName);
    const TPKEErgebnis r = PKE_Ergebnis(FE[i], 100);
    EXPECT_TRUE(r.Verdikt.Faellt());
    EXPECT_TRUE(
        Contains(r.Hinweis.Text(karvelo::kDeutsch), "c_pe,1 (Druck) muss eingegeben werden."))
        << r.Hinweis.Text(karvelo::kDeutsch);
  }
  ed.Eingabe(Zeile(zeilen, "TE_PKE_W_c_pe1_Druck"), "1");
  ed.Eingabe(Zeile(zeilen, "TE_PKE_W_c_pe1_Sog"), "1,4");
  const TPKEErgebnis r = PKE_Ergebnis(FE.Aktuell(), 100);
  EXPECT_FALSE(Contains(r.Hinweis.Text(karvelo::kDeutsch), "muss eingegeben werden"))
      << r.Hinweis.Text(karvelo::kDeutsch);
  EXPECT_FLOAT_EQ(r.w_dk, 0.8f);
  ed.Schliessen();
}

// A restraint project whose panels wait for wind values is saved as it
// stands, as a hanger project is: the save names every panel that waits and
// everything each is to be given, and the file opens to the same panels
// waiting with the same notes. Each panel typed in, the save names none.
// Regression: the save was refused naming the first such panel only.
TEST_F(NichtGegebenTest, ARestraintProjectWithValuesNotGivenIsSavedNamingEveryPanelThatWaits) {
  karvelo::TProjektEditor ed;
  ASSERT_TRUE(ed.Projekt().AusText(Beispiel("bruestung.krv"), "bruestung.krv").Ok());
  ASSERT_EQ(Speichern(ed, "bruestung.krv"), "");
  const auto zeilen = karvelo::PKE_Eingaben([] { return false; });
  Bedienen(ed, Familie::EJ, "CB_PKE_W_Windlastzone", 4);
  auto& FE = ed.Projekt().FE;
  ed.Waehlen(Familie::EJ, 1);
  ed.Eingabe(Zeile(zeilen, "TE_PKE_W_q_p"), "0,8");
  const std::vector<std::string> erwartet = [&FE] {
    std::vector<std::string> e;
    for (int32_t i = 0; i < FE.Anzahl(); ++i) {
      e.push_back("Platte „" + FE[i].PlattenName +
                  "“ (Einspannanker):" + (i == 1 ? "" : " q_p muss eingegeben werden.") +
                  " c_pe,1 (Druck) muss eingegeben werden. c_pe,1 (Sog) muss eingegeben werden.");
    }
    return e;
  }();
  ASSERT_EQ(Speichern(ed, "bruestung.krv"), karvelo::Join(erwartet, "\n"));
  // The file holds the panels as the page showed them.
  karvelo::Dokument wieder;
  const karvelo::DateiErgebnis e = wieder.AusText(
      [this] {
        std::ifstream f(ordner_ / "bruestung.krv", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
      }(),
      "bruestung.krv");
  ASSERT_TRUE(e.Ok()) << e.Meldung;
  EXPECT_EQ(e.Hinweise, e.Zustandshinweise);
  EXPECT_EQ(wieder.NichtNachgewiesen(), erwartet);
  for (int32_t i = 0; i < FE.Anzahl(); ++i) {
    EXPECT_EQ(PKE_Ergebnis(wieder.FE[i], 100).Hinweis, PKE_Ergebnis(FE[i], 100).Hinweis);
  }
  for (int32_t i = 0; i < FE.Anzahl(); ++i) {
    ed.Waehlen(Familie::EJ, i);
    ed.Eingabe(Zeile(zeilen, "TE_PKE_W_q_p"), "0,8");
    ed.Eingabe(Zeile(zeilen, "TE_PKE_W_c_pe1_Druck"), "1");
    ed.Eingabe(Zeile(zeilen, "TE_PKE_W_c_pe1_Sog"), "1,4");
  }
  EXPECT_EQ(Speichern(ed, "bruestung.krv"), "");
  ed.Schliessen();
}

// A 0 typed where a wind value is typed by hand means on both pages what
// the value not typed means: it is taken, the panel waits for the value and
// cannot be verified until it is entered (a save names it), and the answer
// says so in the user's words and what to type, naming no internal field
// or range. The value typed again, the save names nothing.
TEST_F(NichtGegebenTest, ATypedZeroIsAValueNotGivenOnBothPagesAndSaysSo) {
  struct Fall {
    Familie f;
    const char* edit;
    const char* hinweis;  // what the panel's wind note names then
  };
  const Fall faelle[] = {
      {Familie::HZ, "TE_q_ds", "q_p muss eingegeben werden."},
      {Familie::HZ, "TE_Last_c_pe1_Druck", "c_pe,1 (Druck) muss eingegeben werden."},
      {Familie::HZ, "TE_Last_c_pe1_Sog", "c_pe,1 (Sog) muss eingegeben werden."},
      {Familie::EJ, "TE_PKE_W_q_p", "q_p muss eingegeben werden."},
      {Familie::EJ, "TE_PKE_W_c_pe1_Druck", "c_pe,1 (Druck) muss eingegeben werden."},
      {Familie::EJ, "TE_PKE_W_c_pe1_Sog", "c_pe,1 (Sog) muss eingegeben werden."},
  };
  const std::map<std::string, std::string> antworten = {
      {"q_p",
       "„Geschwindigkeitsdruck q_p“: 0 gilt als nicht eingegeben. Ohne q_p gibt es keine "
       "Windlast, jeder Nachweis, der von ihr abhängt, ist nicht erfüllt, und die Platte lässt "
       "sich erst nachweisen, wenn q_p eingegeben ist. Bitte geben Sie den Geschwindigkeitsdruck "
       "in kN/m² ein, einen Wert über 0."},
      {"Druck",
       "„c_pe,1 Druck“: 0 gilt als nicht eingegeben. Ohne c_pe,1 der Druckseite gibt es keine "
       "Windlast aus Winddruck, jeder Nachweis, der von ihr abhängt, ist nicht erfüllt, und die "
       "Platte lässt sich erst nachweisen, wenn der Beiwert eingegeben ist. Bitte geben Sie den "
       "Außendruckbeiwert der Druckseite ein, einen Wert über 0 (die Tabelle nennt für die "
       "Wandfläche D 1,0)."},
      {"Sog",
       "„c_pe,1 Sog“: 0 gilt als nicht eingegeben. Ohne c_pe,1 der Sogseite gibt es keine "
       "Windlast aus Windsog, jeder Nachweis, der von ihr abhängt, ist nicht erfüllt, und die "
       "Platte lässt sich erst nachweisen, wenn der Beiwert eingegeben ist. Bitte geben Sie den "
       "Außendruckbeiwert der Sogseite ein; ein Wert über 0 wird als Sog genommen (1,4 wird zu "
       "-1,40)."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.edit);
    const bool hz = f.f == Familie::HZ;
    karvelo::TProjektEditor ed;
    ASSERT_TRUE(ed.Projekt()
                    .AusText(Beispiel(hz ? "fassade.krv" : "bruestung.krv"),
                             hz ? "fassade.krv" : "bruestung.krv")
                    .Ok());
    Bedienen(ed, f.f, hz ? "CB_W_Windlastzone" : "CB_PKE_W_Windlastzone", 4);
    // Every value given, on every panel (the restraint page keeps them per panel).
    const std::vector<std::pair<std::string, std::string>> werte = {
        {hz ? "TE_q_ds" : "TE_PKE_W_q_p", "0,8"},
        {hz ? "TE_Last_c_pe1_Druck" : "TE_PKE_W_c_pe1_Druck", "0,8"},
        {hz ? "TE_Last_c_pe1_Sog" : "TE_PKE_W_c_pe1_Sog", "1,4"}};
    const auto tippen = [&](const std::string& edit, const std::string& text) {
      if (hz) return ed.Eingabe(Zeile(karvelo::PKH_Eingabezeilen(), edit), text);
      return ed.Eingabe(Zeile(karvelo::PKE_Eingaben([] { return false; }), edit), text);
    };
    const int32_t n = karvelo::ObjektAnzahl(ed.Projekt(), f.f);
    for (int32_t i = 0; i < (hz ? 1 : n); ++i) {
      ed.Waehlen(f.f, i);
      for (const auto& [edit, text] : werte) tippen(edit, text);
    }
    ASSERT_EQ(Speichern(ed, "null.krv"), "");

    const karvelo::TFolgen r = tippen(f.edit, "0");
    const std::string art = Contains(f.edit, "q_p") || Contains(f.edit, "q_ds") ? "q_p"
                            : Contains(f.edit, "Druck")                         ? "Druck"
                                                                                : "Sog";
    EXPECT_EQ(r.Meldung, antworten.at(art));
    ASSERT_FALSE(r.Texte.empty());
    EXPECT_EQ(r.Texte.front(), std::pair(std::string(f.edit), std::string("0,00")));
    const TFertigteil& p =
        hz ? static_cast<const TFertigteil&>(ed.Projekt().FT.Aktuell()) : ed.Projekt().FE.Aktuell();
    EXPECT_TRUE(Contains(p.WindHinweis().Text(karvelo::kDeutsch), f.hinweis))
        << p.WindHinweis().Text(karvelo::kDeutsch);
    const std::string gespeichert = Speichern(ed, "null.krv");
    EXPECT_TRUE(Contains(gespeichert,
                         std::string(hz ? " (Hängezuganker): " : " (Einspannanker): ") + f.hinweis))
        << gespeichert;
    EXPECT_FALSE(Contains(gespeichert, "not saved")) << gespeichert;

    // The English answer says the same.
    karvelo::TFolgen en;
    {
      const karvelo::SprachBereich englisch(karvelo::kEnglisch);
      en = tippen(f.edit, "0");
    }
    EXPECT_TRUE(en.Meldung.find("0 counts as not entered") != std::string::npos) << en.Meldung;

    for (const auto& [edit, text] : werte) {
      if (edit == f.edit) tippen(edit, text);
    }
    EXPECT_EQ(Speichern(ed, "null.krv"), "");
    ed.Schliessen();
  }
}

// A restraint file written in wind zone "Sonstige" by an earlier version,
// one panel with q_p typed and no panel with its coefficients, opens with
// each value not given named as what the project holds, not as an
// adjustment, on every open; saved as it stands, it opens with the same
// notes, as what the fuzz target does with a file it reads (recompute,
// write, open again) finds.
TEST_F(NichtGegebenTest, ARestraintFileWithValuesNotGivenOpensNamingThemAsItsState) {
  std::vector<std::string> z = karvelo::DateiZeilen(Beispiel("bruestung.krv"));
  const auto fej = std::find(z.begin(), z.end(), "fej");
  ASSERT_NE(fej, z.end());
  std::vector<std::size_t> bloecke;
  for (auto it = fej; it != z.end() && *it != "vka"; ++it) {
    if (*it == "$Platte") bloecke.push_back(static_cast<std::size_t>(it - z.begin()));
  }
  ASSERT_GE(bloecke.size(), 2u);
  for (const std::size_t b : bloecke) z.at(b + 7) = "5";  // wind zone "Sonstige"
  z.at(bloecke[1] + 9) = "0,800";                         // q_p on the second panel
  const std::string datei = karvelo::ZeilenAlsDatei(z);
  const std::string zweite = z.at(bloecke[1] + 19);
  for (int runde = 0; runde < 2; ++runde) {
    SCOPED_TRACE(runde);
    karvelo::TProjektEditor ed;
    const karvelo::DateiErgebnis e = ed.Projekt().AusText(datei, "bruestung.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    ASSERT_EQ(e.Hinweise.size(), bloecke.size()) << karvelo::Join(e.Hinweise, "\n");
    EXPECT_EQ(e.Hinweise, e.Zustandshinweise);
    const auto nr = [](std::size_t i) { return std::to_string(i + 1); };
    EXPECT_EQ(e.Hinweise[1],
              "Platte „" + zweite + "“ wurde geöffnet, bitte beachten Sie: Zeile " +
                  nr(bloecke[1] + 11) +
                  " (c_pe,1 Druck): der Druckbeiwert ist in Windlastzone „Sonstige“ nicht "
                  "eingegeben; bis er eingegeben ist, sind die Windlasten keine Zahl und die "
                  "Platte ist nicht nachgewiesen; Zeile " +
                  nr(bloecke[1] + 10) +
                  " (c_pe,1 Sog): der Sogbeiwert ist in Windlastzone „Sonstige“ nicht "
                  "eingegeben; bis er eingegeben ist, sind die Windlasten keine Zahl und die "
                  "Platte ist nicht nachgewiesen");
    EXPECT_TRUE(
        Contains(e.Hinweise[0],
                 "Zeile " + nr(bloecke[0] + 9) +
                     " (Geschwindigkeitsdruck q_p): q_p ist nicht eingegeben, und die Tabelle "
                     "gibt für Windlastzone und Gebäudehöhe keinen an"))
        << e.Hinweise[0];
    for (const std::string& h : e.Hinweise) EXPECT_FALSE(Contains(h, "angepasst")) << h;
    // Recomputed as the pages do and saved, it opens with the same notes.
    (void)ed.AllesNachrechnen();
    karvelo::Dokument wieder;
    const karvelo::DateiErgebnis w = wieder.AusText(ed.Projekt().DateiText(), "bruestung.krv");
    ASSERT_TRUE(w.Ok()) << w.Meldung;
    EXPECT_EQ(w.Hinweise, e.Hinweise);
  }
  // In English the note names the zone as the English list does.
  const karvelo::SprachBereich englisch(karvelo::kEnglisch);
  karvelo::TProjektEditor en;
  const karvelo::DateiErgebnis e = en.Projekt().AusText(datei, "bruestung.krv");
  ASSERT_TRUE(e.Ok()) << e.Meldung;
  const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
  EXPECT_TRUE(Contains(hinweise, "was opened, please note: line " +
                                     std::to_string(bloecke[1] + 12) +
                                     " (c_pe,1 pressure): the pressure coefficient is not entered "
                                     "in wind zone \"Other\"; until it is entered, the wind "
                                     "loads are no number and the panel is not verified"))
      << hinweise;
  EXPECT_FALSE(Contains(hinweise, "Sonstige")) << hinweise;
}

// A file an older version wrote in zone "Sonstige" without coefficients
// (computed as 0) opens with the coefficients not given: the panel's wind
// loads are no number, and so are the support loads the file held from
// that 0, each line named with the file's value; the panel fails until
// they are entered, and the save writes what the note named, nothing else.
// Regression: the note said the support loads stayed as the file held
// them, and the save then wrote "-" in their lines unnamed.
TEST_F(NichtGegebenTest, AFileWithoutTheCoefficientsOpensWithThemNotGiven) {
  std::vector<std::string> z = karvelo::DateiZeilen(Beispiel("fassade.krv"));
  // Panel 0's block: the zone on line 38, q_p on 40, c_pe,1 on 41 and 42.
  ASSERT_EQ(z.at(37), "2");
  ASSERT_EQ(z.at(39), "0");
  z.at(37) = "5";
  z.at(39) = "0,8";
  karvelo::Dokument d;
  const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(z), "fassade.krv");
  ASSERT_TRUE(e.Ok()) << e.Meldung;
  const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
  EXPECT_TRUE(Contains(hinweise,
                       "Zeile 41 (c_pe,1 Sog): der Sogbeiwert ist in Windlastzone "
                       "„Sonstige“ nicht eingegeben; bis er eingegeben ist, sind die Windlasten "
                       "keine Zahl und die Platte ist nicht nachgewiesen"))
      << hinweise;
  EXPECT_TRUE(Contains(hinweise, "Zeile 42 (c_pe,1 Druck)")) << hinweise;
  EXPECT_FALSE(Contains(hinweise, "bleiben")) << hinweise;
  ASSERT_EQ(d.FT.Anzahl(), 7);
  EXPECT_TRUE(PKH_Ergebnis(d.FT[0]).Verdikt[kPKHObenOrt].Faellt);
  EXPECT_TRUE(std::isnan(d.FT[0].GetWindDruck()));
  // Every line the save writes otherwise than the file is named with both
  // values, and only those.
  const std::vector<std::string> gespeichert = karvelo::DateiZeilen(d.DateiText());
  ASSERT_EQ(gespeichert.size(), z.size());
  int32_t anders = 0;
  for (std::size_t i = 0; i < z.size(); ++i) {
    if (gespeichert[i] == z[i]) continue;
    ++anders;
    EXPECT_TRUE(Contains(hinweise, "Zeile " + std::to_string(i + 1) + " (")) << i + 1;
    EXPECT_TRUE(Contains(hinweise, ": " + gespeichert[i] + " statt " + z[i] + " aus der Datei"))
        << i + 1 << ": " << gespeichert[i] << " / " << z[i] << "\n"
        << hinweise;
  }
  EXPECT_GT(anders, 0);
  // Opened again, the loads are as the save wrote them: only the state.
  karvelo::Dokument wieder;
  const karvelo::DateiErgebnis w = wieder.AusText(d.DateiText(), "fassade.krv");
  ASSERT_TRUE(w.Ok()) << w.Meldung;
  const std::string nochmal = karvelo::Join(w.Hinweise, "\n");
  EXPECT_FALSE(Contains(nochmal, "aus der Datei")) << nochmal;
  EXPECT_TRUE(Contains(nochmal, "Zeile 41 (c_pe,1 Sog)")) << nochmal;
}

// A project of mixed wind zones (from a file): a terrain chosen on one
// panel's page goes only into the panels whose zone offers it; the others
// keep theirs, are named, and the project still saves. Both pages alike.
TEST_F(NichtGegebenTest, ATerrainGoesOnlyIntoPanelsWhoseZoneOffersIt) {
  struct Fall {
    const char* datei;
    Familie f;
    const char* zone;     // the zone combo
    const char* terrain;  // the terrain combo
  };
  const Fall faelle[] = {
      {"fassade.krv", Familie::HZ, "CB_W_Windlastzone", "CB_W_Gelaendeart"},
      {"bruestung.krv", Familie::EJ, "CB_PKE_W_Windlastzone", "CB_PKE_W_Gelaendeart"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.datei);
    karvelo::TProjektEditor ed;
    ASSERT_TRUE(ed.Projekt().AusText(Beispiel(f.datei), f.datei).Ok());
    // Zone 2 everywhere, then the last panel to zone 1 as a file may hold it.
    Bedienen(ed, f.f, f.zone, 1);
    const int32_t n = karvelo::ObjektAnzahl(ed.Projekt(), f.f);
    TFertigteil& letzte = f.f == Familie::HZ ? static_cast<TFertigteil&>(ed.Projekt().FT[n - 1])
                                             : static_cast<TFertigteil&>(ed.Projekt().FE[n - 1]);
    letzte.SetWindLastZone(1);
    const std::string name = letzte.PlattenName;
    const karvelo::TFolgen r = Bedienen(ed, f.f, f.terrain, 1);
    EXPECT_EQ(r.Meldung,
              "Diese Platten behalten ihre Geländeart, weil ihre Windlastzone die gewählte nicht "
              "anbietet: „" +
                  name + "“.");
    for (int32_t i = 0; i + 1 < n; ++i) {
      const TFertigteil& p = f.f == Familie::HZ
                                 ? static_cast<const TFertigteil&>(ed.Projekt().FT[i])
                                 : ed.Projekt().FE[i];
      EXPECT_EQ(p.GetGelaendeart(), 1) << p.PlattenName;
    }
    EXPECT_EQ(letzte.GetGelaendeart(), 0);
    EXPECT_FALSE(letzte.q_p_Fehlt());
    EXPECT_EQ(Speichern(ed, "gemischt.krv"), "");
    ed.Schliessen();
  }
}

}  // namespace

}  // namespace nicht_gegeben_test
