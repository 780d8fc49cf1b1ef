// Seeded random sequences of what an engineer does on the panel-hanger and
// the restraint-anchor pages of a few panels (the fastening-type dialog, the
// hanger chooser, the automatic level, "Pos. anpassen", a height typed by
// hand, sizes, positions, support loads, both load modes, wind values typed
// or not, a carried panel), each followed by a save through the command the
// window's "Speichern" runs (TProjektEditor::Speichern, which writes the
// file) and the file opened again, as the window does. After every step the
// project saves, whatever state it is in, the save names the panels that
// wait as the file opened names them, the file opens without a note on any
// value, and every
// panel opened shows what the page showed: every bound of its layout with
// its value and limit, every place's verdict, every light and every load,
// exactly (a load that is no number as no number).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/FileUtil.h"
#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "dialoglogik/AnkerLogik.h"
#include "dialoglogik/DialogAufrufe.h"
#include "dialoglogik/WarnungLogik.h"
#include "model/panel/Baumangel.h"
#include "model/panel/EJErgebnis.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/HZErgebnis.h"
#include "model/panel/Verdollung.h"
#include "model/panel/ZahnhalteAnker.h"
#include "pages/Bedienung.h"
#include "pages/PKE_Oberflaeche.h"
#include "pages/PKH_Ansicht.h"
#include "pages/PKH_Eingaben.h"
#include "pages/PKH_Teilwechsel.h"
#include "pages/ProjektEditor.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Familie;

karvelo::TEingabe<TFertigteilHZ> Zeile(const std::string& name) {
  for (const auto& z : karvelo::PKH_Eingabezeilen()) {
    if (z.Name == name) return z;
  }
  ADD_FAILURE() << "no row " << name;
  return karvelo::PKH_Eingabezeilen().front();
}

karvelo::TEingabe<TFertigteilEJ> EJZeile(const std::string& name) {
  for (const auto& z : karvelo::PKE_Eingaben([] { return false; })) {
    if (z.Name == name) return z;
  }
  ADD_FAILURE() << "no row " << name;
  return karvelo::PKE_Eingaben([] { return false; }).front();
}

// A part on the edge itself, whose height edit the page disables.
bool AmRand(const TBauteil& t) {
  if (dynamic_cast<const TVerdollung*>(&t) != nullptr) return true;
  const auto* z = dynamic_cast<const TZahnhalteAnker*>(&t);
  return z != nullptr && z->GetPosZ() > 0;
}

// A number exactly, a value that is no number as "nan".
std::string Genau(float v) {
  if (std::isnan(v)) return "nan";
  if (v == 0) return "0";  // -0 is 0
  std::ostringstream s;
  s.precision(9);
  s << v;
  return s.str();
}

// Everything the page and the reports show of a panel on hangers, each
// number exactly: the parts' places, the bounds of the layout with their
// values and limits, each place's verdict with its reasons, the lights,
// the hangers' and the supports' loads, the angles and the note.
std::vector<std::string> Stand(const TFertigteilHZ& p) {
  const TPKHErgebnis r = PKH_Ergebnis(p);
  std::vector<std::string> s;
  const auto zahl = [&s](const char* was, float v) { s.push_back(std::string(was) + Genau(v)); };
  for (int32_t z = TFertigteilHZ::kPKH1; z <= TFertigteilHZ::kDZu2; ++z) {
    zahl("x ", p.Bauteil(z).GetPosX());
    zahl("y ", p.Bauteil(z).GetPosY());
  }
  for (const TBaumangel& m : r.Baumaengel) {
    s.push_back("bound " + m.Beschreibung().Text(karvelo::kDeutsch) + " " + Genau(m.Wert) + " " +
                Genau(m.Grenze));
  }
  for (std::size_t o = 0; o < kPKHOrte; ++o) {
    const TPKHVerdikt& v = r.Verdikt[o];
    std::string g = "place " + std::to_string(o) + (v.Faellt ? " fails" : " passes");
    for (const TPKHGrund grund : v.Gruende) g += " " + std::to_string(static_cast<int32_t>(grund));
    for (const TBaumangel& m : v.Maengel) g += " / " + m.Beschreibung().Text(karvelo::kDeutsch);
    s.push_back(g);
  }
  const auto licht = [&s](const char* was, karvelo::Ampel a) {
    s.push_back(std::string("light ") + was + " " + std::to_string(static_cast<int32_t>(a)));
  };
  licht("PKH", r.Haengerampel);
  licht("PKHE", r.Einbauteilampel);
  licht("VD", r.Verdollung);
  for (std::size_t i = 0; i < 2; ++i) {
    licht("DS", r.Druckschraube[i]);
    licht("DZA", r.DruckZugAnker[i]);
    licht("ZH", r.Zahnhalteanker[i]);
    licht("WA", r.Windanker[i]);
  }
  for (const TPKHHaenger& h : r.Haenger) {
    zahl("hanger ", h.Last);
    zahl("F_h ", h.Drucklast);
    zahl("R ", h.Schraeglast);
    zahl("h ", h.Hoehe);
    zahl("angle ", h.Winkel);
    zahl("u ", h.Auslastung);
  }
  for (const TPKHStuetze& t : r.Stuetze) {
    zahl("G_k ", t.G_k);
    zahl("WD_k ", t.WD_k);
    zahl("WS_k ", t.WS_k);
    zahl("max ", t.MaxLast);
    zahl("min ", t.MinLast);
  }
  zahl("additional ", p.GetZusatzLast());
  zahl("additional pressure ", p.GetZusatzWindDruck());
  zahl("additional suction ", p.GetZusatzWindSog());
  s.push_back("note " + r.WindHinweis.Text(karvelo::kDeutsch));
  for (const std::string& l : karvelo::PKH_Stand(p).Last) s.push_back("shown " + l);
  return s;
}

// The same of a restraint panel: the anchors' places, the verdicts, lights
// and utilisations, and the note.
std::vector<std::string> Stand(const TFertigteilEJ& p) {
  const TPKEErgebnis r = PKE_Ergebnis(p, 100);
  std::vector<std::string> s;
  for (const auto& a : p.PKE) s.push_back("x " + Genau(a->GetPosX()) + " " + Genau(a->GetPosY()));
  for (const TBaumangel& m : r.Baumaengel) {
    s.push_back("bound " + m.Beschreibung().Text(karvelo::kDeutsch) + " " + Genau(m.Wert) + " " +
                Genau(m.Grenze));
  }
  s.push_back(std::string(r.Verdikt.Faellt() ? "fails" : "passes"));
  for (const float u : r.Auslastung) s.push_back("u " + Genau(u));
  s.push_back("light " + std::to_string(static_cast<int32_t>(r.MaxAmpel)) + " " +
              std::to_string(static_cast<int32_t>(r.VerformungAmpel)) + " " +
              std::to_string(static_cast<int32_t>(r.ProfilAmpel)));
  s.push_back("note " + r.Hinweis.Text(karvelo::kDeutsch));
  return s;
}

// The entries in which two states differ, for the message.
std::string Unterschied(const std::vector<std::string>& gezeigt,
                        const std::vector<std::string>& geoeffnet) {
  std::string u;
  for (std::size_t i = 0; i < std::max(gezeigt.size(), geoeffnet.size()); ++i) {
    const std::string a = i < gezeigt.size() ? gezeigt[i] : "(none)";
    const std::string b = i < geoeffnet.size() ? geoeffnet[i] : "(none)";
    if (a != b) u += "\n  page: " + a + "\n  file: " + b;
  }
  return u;
}

class Verlauf {
 public:
  explicit Verlauf(uint32_t seed)
      : zufall_(seed), ordner_(karvelo::test::EigenerOrdner("karvelo-gespeichert")) {
    ed_.PKH_PlatteZeigen();
    ed_.Neu(Familie::HZ, 0, "Platte 2");
    ed_.Neu(Familie::HZ, 0, "Platte 3");
    ed_.Neu(Familie::EJ, 0, "Brüstung 2");
    dialoge_.WarnungZeigen = [](const karvelo::WarnungAnzeige&) { return true; };
  }

  // One step chosen at random; returns what it did, for the trace.
  std::string Schritt() {
    const int32_t k = Ganz(0, 19);
    const TFertigteilHZ& p = P();
    const bool sym = p.GetLastenSymmetrisch();
    switch (k) {
      case 0: {
        static const char* oben[] = {"DS", "ZH", "ZW", "WA"};
        static const char* haenger[] = {"_H", "HA"};
        static const char* unten[] = {"DS", "VD", "ZW", "WA"};
        const std::string o = oben[Ganz(0, 3)], h = haenger[Ganz(0, 1)], u = unten[Ganz(0, 3)];
        dialoge_.FT_TypWaehlen = [=](karvelo::FT_TypAuswahl& a) {
          a.DZo = o;
          a.PKH = h;
          a.DZu = u;
          return true;
        };
        Bedienen("Btn_PKH_Fertigteil", {});
        return "types " + o + " " + h + " " + u;
      }
      case 1: {
        const std::string anker = karvelo::AnkerAusKnopf(
            std::string("RB_") + karvelo::kAnkerModelle.at(static_cast<std::size_t>(Ganz(0, 3))) +
            "_" + std::to_string(karvelo::kAnkerKlassen.at(static_cast<std::size_t>(Ganz(0, 7)))));
        dialoge_.AnkerWaehlen = [anker](karvelo::AnkerAuswahl& a) {
          a.Anker = anker;
          return true;
        };
        Bedienen("Btn_PKH_Anker", {});
        return "hanger " + anker;
      }
      case 2:
        return Tippen("TE_FTGeo_Breite", Zahl(150, 600));
      case 3:
        return Tippen("TE_FTGeo_Hoehe", Zahl(60, 400));
      case 4: {
        const float H = p.GetHoehe() / 10;
        const int32_t i = Ganz(0, 2);
        static const char* felder[] = {"TE_A_HZA_Hoehe", "TE_A_DSO_Hoehe", "TE_A_DSU_Hoehe"};
        if ((i == 1 && AmRand(p.DZo1())) || (i == 2 && AmRand(p.DZu1()))) return "edge part";
        return Tippen(felder[i], Zahl(5, std::max(6.0f, H - 5)));
      }
      case 5: {
        static const char* links[] = {"TE_A_HZA_Links", "TE_A_DSO_Links", "TE_A_DSU_Links"};
        static const char* rechts[] = {"TE_A_HZA_Rechts", "TE_A_DSO_Rechts", "TE_A_DSU_Rechts"};
        const int32_t i = Ganz(0, 2);
        const float B = p.GetBreite() / 10;
        const bool rechtsSeite = !sym && Ganz(0, 1) == 1;
        return Tippen(rechtsSeite ? rechts[i] : links[i], Zahl(5, std::max(6.0f, B / 2 - 5)));
      }
      case 6:
        if (sym) return "loads only unsymmetric";
        return Tippen(karvelo::kPKHLastFelder.at(static_cast<std::size_t>(Ganz(0, 11))),
                      Zahl(-10, 10, 2));
      case 7: {
        karvelo::TBedienEreignis e;
        e.Haken = sym;
        Bedienen("Ch_PKH_LastenUnsymmetrisch", e);
        return sym ? "unsymmetric" : "symmetric";
      }
      case 8:
        ed_.Waehlen(Familie::HZ, Ganz(0, 2));
        ed_.PKH_PlatteZeigen();
        ed_.AnkerNeu(Familie::HZ);
        return "panel " + std::to_string(ed_.Projekt().FT.AktuellIndex);
      case 9: {
        karvelo::TBedienEreignis e;
        e.Index = Ganz(0, 1) == 0 ? 1 : 4;  // zone 2 or "Sonstige"
        Bedienen("CB_W_Windlastzone", e);
        return "zone " + std::to_string(e.Index + 1);
      }
      case 10: {
        if (p.GetWindLastZone() != 5) return "no hand values";
        static const char* felder[] = {"TE_q_ds", "TE_Last_c_pe1_Druck", "TE_Last_c_pe1_Sog"};
        return Tippen(felder[Ganz(0, 2)], Zahl(0.5, 1.5, 2));
      }
      case 11:
        Bedienen("Btn_PKH_LastStufe", {});
        return "automatic level";
      case 12:
        Bedienen("Btn_PKH_PositionSetzen", {});
        return "Pos. anpassen";
      case 13: {
        karvelo::TBedienEreignis e;
        e.Haken = !p.PKH1().HoeheManuell;
        Bedienen("Ch_PKH_Hoehe", e);
        return e.Haken ? "height by hand" : "standard height";
      }
      case 14:
        if (!p.PKH1().HoeheManuell) return "height not by hand";
        return Tippen("TE_PKH_Hoehe", Zahl(10, 40));
      case 15: {
        // Another panel carries this one, or the link is released.
        const karvelo::TPKHPlatteNeu neu = ed_.PKH_PlatteZeigen();
        const auto& liste = neu.Ansicht.Listen.at("CB_PKH_ZusPlatte");
        karvelo::TBedienEreignis e;
        e.Index = Ganz(0, static_cast<int32_t>(liste.size()) - 1);
        e.Text = liste.at(static_cast<std::size_t>(e.Index));
        e.ListenObjekte = &neu.VDPlattenIndex;
        Bedienen("CB_PKH_ZusPlatte", e);
        return "carried by " + e.Text;
      }
      case 16:
        return Tippen(Ganz(0, 1) == 0 ? "TE_FTGeo_Dicke" : "TE_FTGeo_Abstand", Zahl(8, 30));
      case 17: {
        // The restraint page: a panel, its wind zone, its values by hand.
        ed_.Waehlen(Familie::EJ, Ganz(0, 1));
        ed_.PKE_PlatteZeigen();
        ed_.AnkerNeu(Familie::EJ);
        karvelo::TBedienEreignis e;
        e.Index = Ganz(0, 1) == 0 ? 1 : 4;
        BedienenEJ("CB_PKE_W_Windlastzone", e);
        return "restraint zone " + std::to_string(e.Index + 1);
      }
      case 18: {
        static const char* felder[] = {"TE_PKE_W_q_p", "TE_PKE_W_c_pe1_Druck",
                                       "TE_PKE_W_c_pe1_Sog"};
        const char* f = felder[Ganz(0, 2)];
        ed_.Eingabe(EJZeile(f), Zahl(0.5, 1.5, 2));
        return std::string("restraint ") + f;
      }
      default: {
        const TFertigteilEJ& e = ed_.Projekt().FE.Aktuell();
        const char* f = Ganz(0, 1) == 0 ? "TE_PKE_AnkerPos1" : "TE_FEGeo_Breite";
        const float B = e.GetBreite() / 10;
        ed_.Eingabe(EJZeile(f), std::strcmp(f, "TE_FEGeo_Breite") == 0
                                    ? Zahl(60, 400)
                                    : Zahl(5, std::max(6.0f, B / 2 - 5)));
        return std::string("restraint ") + f;
      }
    }
  }

  ~Verlauf() {
    ed_.Schliessen();
    std::error_code fehler;
    std::filesystem::remove_all(ordner_, fehler);
  }
  Verlauf(const Verlauf&) = delete;
  Verlauf& operator=(const Verlauf&) = delete;

  // Saves as the window's "Speichern" does and opens the file again as the
  // window does; every panel shows what the page showed. Counts the panels
  // saved while waiting for a value.
  void GespeichertPruefen(const std::string& schritt) {
    const std::string datei = (ordner_ / "Projekt.krv").string();
    std::string text;
    try {
      const karvelo::TFolgen r = ed_.Speichern(datei);
      const karvelo::DateiErgebnis& g = ed_.LetzteDatei();
      if (!g.Ok() || r.Frage.has_value() || !r.Meldung.empty()) {
        ADD_FAILURE() << schritt << ": not saved: " << g.Meldung << r.Meldung;
        return;
      }
      EXPECT_FALSE(ed_.UngesicherteAenderungen()) << schritt;
      ASSERT_TRUE(karvelo::ReadFile(datei, text)) << schritt;
      gespeichert_ = g.Hinweise;
    } catch (const std::exception& x) {
      ADD_FAILURE() << schritt << ": not saved: " << x.what();
      return;
    }
    karvelo::TProjektEditor wieder;
    const karvelo::DateiErgebnis e = wieder.Projekt().AusText(text, "Projekt.krv");
    ASSERT_TRUE(e.Ok()) << schritt << ": " << e.Meldung;
    // The save named the panels that wait as the opened file names them.
    EXPECT_EQ(gespeichert_, wieder.Projekt().NichtNachgewiesen()) << schritt;
    // Only states the project holds are named, never a value read otherwise.
    for (const std::string& h : e.Hinweise) {
      bool zustand = false;
      for (const std::string& z : e.Zustandshinweise) zustand = zustand || z == h;
      EXPECT_TRUE(zustand) << schritt << ": " << h;
    }
    // The window shows each family's current object on its page.
    wieder.Waehlen(Familie::HZ, ed_.Projekt().FT.AktuellIndex);
    wieder.PKH_PlatteZeigen();
    wieder.AnkerNeu(Familie::HZ);
    wieder.Waehlen(Familie::EJ, ed_.Projekt().FE.AktuellIndex);
    wieder.PKE_PlatteZeigen();
    wieder.AnkerNeu(Familie::EJ);
    const auto& FT = ed_.Projekt().FT;
    ASSERT_EQ(wieder.Projekt().FT.Anzahl(), FT.Anzahl());
    for (int32_t i = 0; i < FT.Anzahl(); ++i) {
      if (!PKH_Ergebnis(FT[i]).WindHinweis.Leer()) ++wartend;
      for (const std::string& l : karvelo::PKH_Stand(FT[i]).Last) ohneZahl += l == "-" ? 1 : 0;
      const std::vector<std::string> gezeigt = Stand(FT[i]);
      const std::vector<std::string> geoeffnet = Stand(wieder.Projekt().FT[i]);
      EXPECT_TRUE(geoeffnet == gezeigt)
          << schritt << ": panel " << i << Unterschied(gezeigt, geoeffnet);
    }
    const auto& FE = ed_.Projekt().FE;
    ASSERT_EQ(wieder.Projekt().FE.Anzahl(), FE.Anzahl());
    for (int32_t i = 0; i < FE.Anzahl(); ++i) {
      if (!PKE_Ergebnis(FE[i], 100).WindHinweis.Leer()) ++wartend;
      const std::vector<std::string> gezeigt = Stand(FE[i]);
      const std::vector<std::string> geoeffnet = Stand(wieder.Projekt().FE[i]);
      EXPECT_TRUE(geoeffnet == gezeigt)
          << schritt << ": restraint " << i << Unterschied(gezeigt, geoeffnet);
    }
  }

  int32_t wartend = 0;   // panels saved while they wait for a value
  int32_t ohneZahl = 0;  // support loads saved as no number

 private:
  TFertigteilHZ& P() { return ed_.Projekt().FT.Aktuell(); }
  int32_t Ganz(int32_t a, int32_t b) {
    return std::uniform_int_distribution<int32_t>(a, b)(zufall_);
  }
  std::string Zahl(double a, double b, int32_t stellen = 1) {
    return Runden(static_cast<float>(std::uniform_real_distribution<double>(a, b)(zufall_)),
                  stellen);
  }

  std::string Tippen(const std::string& feld, const std::string& text) {
    const bool sym = P().GetLastenSymmetrisch();
    ed_.Eingabe(Zeile(feld), text, !sym);
    return feld + " " + text;
  }

  void Bedienen(const std::string& control, const karvelo::TBedienEreignis& e) {
    for (const auto& z : karvelo::PKH_Bedienungen()) {
      if (z.Control == control) {
        ed_.Bedienen(Familie::HZ, z, e, dialoge_);
        return;
      }
    }
    ADD_FAILURE() << "no row " << control;
  }
  void BedienenEJ(const std::string& control, const karvelo::TBedienEreignis& e) {
    for (const auto& z : karvelo::PKE_Bedienungen()) {
      if (z.Control == control) {
        ed_.Bedienen(Familie::EJ, z, e, dialoge_);
        return;
      }
    }
    ADD_FAILURE() << "no row " << control;
  }

  std::mt19937 zufall_;
  std::filesystem::path ordner_;
  std::vector<std::string> gespeichert_;  // what the last save named
  karvelo::TProjektEditor ed_;
  karvelo::DialogAufrufe dialoge_;
};

class GespeichertEigenschaftTest : public karvelo::test::GlobalsTest {};

TEST_F(GespeichertEigenschaftTest, EveryStepSavesAndTheFileOpensToWhatThePageShowed) {
  int32_t wartend = 0, ohneZahl = 0;
  // Each seed runs until its first failure; the failing ones are listed.
  std::vector<uint32_t> gescheitert;
  const std::vector<uint32_t> seeds =
      karvelo::test::Seeds("KARVELO_GESPEICHERT_SEEDS", {20260121u, 5u, 77u, 1212u});
  for (const uint32_t seed : seeds) {
    SCOPED_TRACE(seed);
    const int32_t vorher = karvelo::test::Fehlschlaege();
    const auto fehler = [vorher] { return karvelo::test::Fehlschlaege() != vorher; };
    Verlauf v(seed);
    for (int32_t i = 0; i < 100 && !fehler(); ++i) {
      const std::string schritt = v.Schritt();
      v.GespeichertPruefen(std::to_string(i) + " " + schritt);
    }
    if (fehler()) gescheitert.push_back(seed);
    wartend += v.wartend;
    ohneZahl += v.ohneZahl;
  }
  std::string liste;
  for (const uint32_t s : gescheitert) liste += " " + std::to_string(s);
  EXPECT_TRUE(gescheitert.empty())
      << gescheitert.size() << " of " << seeds.size() << " seeds fail:" << liste;
  // The sequences reach panels saved while they wait for a value, and
  // support loads saved as no number.
  EXPECT_GT(wartend, 0);
  EXPECT_GT(ohneZahl, 0);
}

}  // namespace
