// The restraint-anchor pages without widgets: the nine utilisations and the
// governing check, the lights at their limits, the anchorage check shown as
// the value used, the inputs filled from a panel, the profile lengths with
// the special length, the automatic choice, the edit rows, the wind scope,
// the handrail switch, and panels with fewer than two anchors.

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "core/Textsprache.h"
#include "document/Familie.h"
#include "model/panel/EJErgebnis.h"
#include "model/panel/FertigteilEJ.h"
#include "pages/Eingabe.h"
#include "pages/PKE_Ansicht.h"
#include "pages/PKE_Oberflaeche.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Ampel;
using karvelo::EingabeUebernehmen;
using karvelo::Objektliste;
using karvelo::TEingabe;
using karvelo::TSeitenAnsicht;
using karvelo::TUebernahme;
using Row = TEingabe<TFertigteilEJ>;

class PKE_OberflaecheTest : public karvelo::test::GlobalsTest {
 protected:
  Objektliste<TFertigteilEJ> fe_;
  bool sonderlaenge_ = false;
  std::vector<Row> zeilen_ = karvelo::PKE_Eingaben([this] { return sonderlaenge_; });

  TFertigteilEJ& P() { return fe_.Aktuell(); }
  TFertigteilEJ& Neu() {
    fe_.Objekte.push_back(std::make_unique<TFertigteilEJ>());
    return *fe_.Objekte.back();
  }

  const Row& Zeile(const std::string& name) {
    for (const Row& z : zeilen_) {
      if (z.Name == name) return z;
    }
    ADD_FAILURE() << "no row " << name;
    return zeilen_.front();
  }
  TUebernahme Eingeben(const std::string& name, const std::string& text) {
    return EingabeUebernehmen(Zeile(name), text, fe_);
  }
  static std::string Gezeigt(const TUebernahme& u, const std::string& name) {
    for (const auto& [n, t] : u.Texte) {
      if (n == name) return t;
    }
    ADD_FAILURE() << name << " not shown again";
    return {};
  }

  static std::string Text(const TSeitenAnsicht& a, const std::string& name) {
    const auto it = a.Texte.find(name);
    EXPECT_NE(it, a.Texte.end()) << name;
    return it == a.Texte.end() ? std::string() : it->second.Text;
  }
  template <class Map>
  static auto Wert(const Map& m, const std::string& name) {
    const auto it = m.find(name);
    EXPECT_NE(it, m.end()) << name;
    return it == m.end() ? typename Map::mapped_type{} : it->second;
  }

  static TPKEErgebnis Ergebnis(TFertigteilEJ& p, int32_t ID = 100) {
    p.Neuberechnen();
    return PKE_Ergebnis(p, ID);
  }
};

// --- Results ----------------------------------------------------------------------------------

// Each of the nine utilisations is its check at the combination that governs
// it (3.7 with the minimum-length rule, 4.1 for the characteristic moment
// M_yd / 1.4), and the overview names the first check that reaches the
// largest one.
TEST_F(PKE_OberflaecheTest, UtilisationsAreTheChecksAtTheirCombinationsAndTheFirstMaximumGoverns) {
  struct Fall {
    const char* name;
    std::function<void(TFertigteilEJ&)> einrichten;
  };
  const Fall faelle[] = {
      {"default", [](TFertigteilEJ&) {}},
      {"handrail 2 kN/m",
       [](TFertigteilEJ& p) {
         p.SetHolmLast(2);
         p.SetHolmHoehe(1200);
       }},
      {"low panel", [](TFertigteilEJ& p) { p.SetHoehe(600); }},
      {"level 8, wind inside",
       [](TFertigteilEJ& p) {
         for (auto& a : p.PKE) a->SetLaststufe(8);
         p.SetWindInnenOben(true);
       }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TFertigteilEJ p;
    f.einrichten(p);
    const TPKEErgebnis r = Ergebnis(p);
    const TEinspannAnker& a = *p.PKE[0];
    const TEinspannAuswertung& A = r.Auswertung;
    auto k = [&A](int32_t c) { return static_cast<std::size_t>(A.Kombination(c)); };
    float M_y = 0, x = 0, y = 0, z = 0, w = 0, l_erf = 0;
    const float verankerung = p.Nachweis_Verankerungslaenge(a, A.M_id[k(6)], l_erf, x);
    const float erwartet[9] = {
        p.Nachweis_Biegespannung(a, A.M_yd[k(0)]),
        p.Nachweis_Querkraft(a, A.V_zd[k(1)], A.M_id[k(1)]),
        p.Nachweis_Normalkraft(a, A.N_d[k(2)]),
        p.Nachweis_Interaktion(a, A.N_d[k(3)], A.M_yd[k(3)], M_y)[1],
        p.Nachweis_Einspannung(a, A.M_id[k(4)], x),
        p.Nachweis_Schweisznaht(a, A.M_id[k(5)], x),
        a.GetBewehrung_Min() / 10 > l_erf ? p.Nachweis_Verankerungslaenge_Min(a) : verankerung,
        p.Nachweis_Drucklager(a, A.M_id[k(7)], A.V_zd[k(7)], x, y, z, w),
        p.Nachweis_Verformung(a, A.M_yd[k(8)] / 1.4f, x, y, z, w),
    };
    int32_t erster = 0;
    for (int32_t i = 0; i < 9; ++i) {
      EXPECT_FLOAT_EQ(r.Auslastung[static_cast<std::size_t>(i)], erwartet[i]) << "check " << i;
      if (erwartet[i] > erwartet[erster]) erster = i;
    }
    EXPECT_NUM_NEAR(r.L_erf, l_erf, 1e-6);
    EXPECT_NUM_NEAR(r.w, z, 1e-6);  // the deflection of the last check
    EXPECT_EQ(r.Massgebend, erster);
    EXPECT_EQ(r.MaxAuslastung, erwartet[erster]);
    const TSeitenAnsicht v = karvelo::PKE_Ansicht(r);
    EXPECT_EQ(Text(v, "LB_PKE_MassgebenderNachweis"),
              "maßgebend : " + GetStringFromResource(101 + erster, 0));
    EXPECT_EQ(Text(v, "LB_PKE_MaxAusnutzungWert"), karvelo::ProzentText(erwartet[erster], "%"));
    EXPECT_EQ(Text(v, "LB_PKE_NachweisVerformungWert"), Runden(r.w, 1) + " mm");
  }
}

// The overview light, the deflection lights and the check groups at the
// limits: a utilisation of exactly 1.0 still holds; the deflection is
// yellow up to 1.03; a value that cannot be computed never passes.
TEST_F(PKE_OberflaecheTest, LightsAtTheirLimits) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Fall {
    float u;
    Ampel max, verformung, gruppe;
    karvelo::Rgb wertFarbe;
  };
  const Fall faelle[] = {
      {0.99f, Ampel::Gruen, Ampel::Gruen, Ampel::Gruen, karvelo::kSchwarz},
      // Exactly 1.0 holds: its value is red beside the green light.
      {1.0f, Ampel::Gruen, Ampel::Gruen, Ampel::Gruen, karvelo::kRot},
      {1.02f, Ampel::Rot, Ampel::Gelb, Ampel::Rot, karvelo::kRot},
      {1.03f, Ampel::Rot, Ampel::Gelb, Ampel::Rot, karvelo::kRot},
      {1.031f, Ampel::Rot, Ampel::Rot, Ampel::Rot, karvelo::kRot},
      {nan, Ampel::Rot, Ampel::Rot, Ampel::Rot, karvelo::kRot},
  };
  TFertigteilEJ p;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.u);
    EXPECT_EQ(PKE_MaxAmpel(f.u, true), f.max);
    EXPECT_EQ(PKE_VerformungsAmpel(f.u), f.verformung);
    TPKEErgebnis r = Ergebnis(p);
    r.Auslastung.fill(f.u);
    r.VerformungAmpel = PKE_VerformungsAmpel(f.u);
    const TSeitenAnsicht v = karvelo::PKE_Ansicht(r);
    EXPECT_EQ(Wert(v.Lichter, "I_PKE_Verformung"), f.verformung);
    EXPECT_EQ(Wert(v.Lichter, "I_PKE_NachweisVerformung"), f.verformung);
    for (const char* g : karvelo::PKE_Gruppen) {
      EXPECT_EQ(Wert(v.Gruppen, g).Bild, f.gruppe) << g;
      EXPECT_EQ(Wert(v.Gruppen, g).WertFarbe, f.wertFarbe) << g;
    }
  }
  // The reinforcement that does not fit makes the overview yellow only.
  EXPECT_EQ(PKE_MaxAmpel(0.5f, false), Ampel::Gelb);
  EXPECT_EQ(PKE_MaxAmpel(1.01f, false), Ampel::Rot);
}

// Where the moment reverses, the compression bearing is pulled. Its check
// is judged by the size of the force, as every other restraint check: the
// pulled panel (a line load of 2,5 kN/m 1 m outside the panel) shows its
// ratio |D_d| / D_Rd with a green light like the pressed one, where it once
// showed red with "∞" and governed the panel.
TEST_F(PKE_OberflaecheTest, PulledCompressionBearingShowsTheRatioOfItsForce) {
  struct Fall {
    const char* name;
    float Eigenlast, Lage;
    bool gezogen;
  };
  for (const Fall& f : {Fall{"pressed", 0, 0, false}, Fall{"pulled", 2.5f, -1000, true}}) {
    SCOPED_TRACE(f.name);
    TFertigteilEJ p;
    p.SetEigenlast(f.Eigenlast);
    p.SetLage(f.Lage);
    for (auto& a : p.PKE) a->SetLaststufe(4);
    const TPKEErgebnis r = Ergebnis(p);
    const TEinspannAuswertung& A = r.Auswertung;
    const auto c = static_cast<std::size_t>(A.Kombination(7));
    float D_d = 0, D_Rd = 0, y = 0, z = 0;
    p.Nachweis_Drucklager(*p.PKE[0], A.M_id[c], A.V_zd[c], D_d, D_Rd, y, z);
    const float verhaeltnis = std::fabs(D_d) / D_Rd;
    ASSERT_LT(verhaeltnis, 1);
    EXPECT_EQ(r.DrucklagerGezogen, f.gezogen);
    EXPECT_EQ(r.D_d_Drucklager, D_d);
    const TSeitenAnsicht v = karvelo::PKE_Ansicht(r);
    const karvelo::ErgebnisZeile g = Wert(v.Gruppen, "GB_PKE_Drucklager");
    EXPECT_EQ(r.Auslastung[7], verhaeltnis);
    EXPECT_EQ(g.Bild, Ampel::Gruen);
    EXPECT_EQ(g.WertFarbe, karvelo::kSchwarz);
    EXPECT_EQ(g.Wert, Runden(verhaeltnis * 100, 1) + " %");
    EXPECT_LT(r.MaxAuslastung, 1);
    EXPECT_EQ(Wert(v.Lichter, "I_PKE_MaxAusnutzung"), Ampel::Gruen);
  }
}

// The anchorage check shows the utilisation the largest one is taken from:
// the minimum-length ratio where it replaces the required length, and still
// shown (yellow) when the bars do not fit the panel height, where it may
// govern; an empty group there named a governing check without a value.
TEST_F(PKE_OberflaecheTest, AnchorageCheckShowsTheValueUsed) {
  TFertigteilEJ p;
  const TEinspannAnker& a = *p.PKE[0];
  TPKEErgebnis r = Ergebnis(p);
  ASSERT_TRUE(r.VerankerungMinimum);  // the default anchor needs its minimum length
  EXPECT_FLOAT_EQ(r.Auslastung[6], a.GetBewehrung_Min() / a.GetBewehrungLaenge());
  EXPECT_GT(a.GetBewehrung_Min() / 10, r.L_erf);
  TSeitenAnsicht v = karvelo::PKE_Ansicht(r);
  EXPECT_EQ(Wert(v.Gruppen, "GB_PKE_Verankerungslaenge").Wert,
            Runden(r.Auslastung[6] * 100, 1) + " %");
  EXPECT_EQ(Wert(v.Gruppen, "GB_PKE_Verankerungslaenge").Bild, Ampel::Gruen);

  // A low panel: the bars stick out at the top, and 3.7 governs.
  p.SetHoehe(600);
  r = Ergebnis(p);
  ASSERT_FALSE(r.BewehrungHoehePasst);
  EXPECT_TRUE(r.VerankerungGelb);
  EXPECT_EQ(r.Massgebend, 6);
  v = karvelo::PKE_Ansicht(r);
  EXPECT_EQ(Text(v, "LB_PKE_MassgebenderNachweis"), "maßgebend : 3.7 Verankerungslänge");
  EXPECT_EQ(Wert(v.Gruppen, "GB_PKE_Verankerungslaenge").Wert,
            Runden(r.MaxAuslastung * 100, 1) + " %");
  EXPECT_EQ(Wert(v.Gruppen, "GB_PKE_Verankerungslaenge").Bild, Ampel::Gelb);
  // Bars that do not fit the panel cannot be built: the overview fails.
  EXPECT_EQ(Wert(v.Lichter, "I_PKE_MaxAusnutzung"), Ampel::Rot);
}

// --- Filling the page ---------------------------------------------------------------------------

TEST_F(PKE_OberflaecheTest, DefaultPanelFillsTheInputs) {
  TSeitenAnsicht a = karvelo::PKE_PlatteNeuAnsicht(P());
  EXPECT_EQ(Text(a, "TE_FEGeo_Breite"), "300,0");
  EXPECT_EQ(Text(a, "TE_FEGeo_Hoehe"), "100,0");
  EXPECT_EQ(Text(a, "TE_FEGeo_Abstand"), "10,0");
  EXPECT_EQ(Text(a, "TE_FEGeo_Beton"), "20,0");
  EXPECT_EQ(Text(a, "Btn_PKE_Beton"), "C20/25");
  EXPECT_FALSE(Wert(a.Haken, "Ch_PKE_HolmLastAnsetzen"));
  EXPECT_FALSE(Wert(a.Aktiv, "CB_PKE_q_k"));
  EXPECT_FALSE(Wert(a.Aktiv, "TE_PKE_Gelaenderhoehe"));
  EXPECT_EQ(Wert(a.Listen, "CB_PKE_W_Gelaendeart"),
            std::vector<std::string>{GetStringFromResource(1, 0)});
  EXPECT_EQ(Wert(a.Auswahl, "CB_PKE_W_Windlastzone"), P().GetWindLastZone() - 1);

  a = karvelo::PKE_AnkerNeuAnsicht(P(), "Sonderlänge");
  EXPECT_EQ(Text(a, "TE_PKE_AnkerPos1"), "60,0");
  EXPECT_EQ(Text(a, "TE_PKE_AnkerPos3"), "60,0");
  EXPECT_EQ(Text(a, "TE_A_PKE_d"), "30,0");
  EXPECT_EQ(Wert(a.AuswahlText, "CB_PKE_Ankertyp"), "PK-EJ");
  EXPECT_EQ(Wert(a.Auswahl, "CB_PKE_Profiltyp"), 0);
  EXPECT_EQ(Wert(a.AuswahlText, "CB_PKE_Material"), "1.4362");
}

// Cover: exactly 25 mm is the standard (ticked, not typed); 25.1 mm is typed.
TEST_F(PKE_OberflaecheTest, StandardCoverIsTickedAndNotTyped) {
  for (const auto& [deckung, standard] : {std::pair{25.0f, true}, std::pair{25.1f, false}}) {
    SCOPED_TRACE(deckung);
    for (auto& a : P().PKE) a->SetBewehrungBetondeckung(deckung);
    const TSeitenAnsicht a = karvelo::PKE_PlatteNeuAnsicht(P());
    EXPECT_EQ(Wert(a.Haken, "Ch_PKE_BetondeckungInnen"), standard);
    EXPECT_EQ(Wert(a.Aktiv, "TE_PKE_BetondeckungInnen"), !standard);
  }
  // Ticking "standard" puts both anchors back to 25 mm.
  const TSeitenAnsicht a = karvelo::PKE_StandardDeckungSetzen(P(), true);
  for (const auto& anker : P().PKE) EXPECT_EQ(anker->GetBewehrungBetondeckung(), 25);
  EXPECT_EQ(Text(a, "TE_PKE_BetondeckungInnen"), "2,5");
  EXPECT_FALSE(Wert(a.Aktiv, "TE_PKE_BetondeckungInnen"));
}

// The length list: the four standard lengths and the special item; a length
// that is none of them selects the special item and opens the edit.
TEST_F(PKE_OberflaecheTest, ProfileLengthsAndTheSpecialLength) {
  const TEinspannAnker& a = *P().PKE[0];
  const auto standard = a.GetStandardLaengen();
  EXPECT_EQ(
      karvelo::PKE_Laengenliste(a, "Sonderlänge"),
      (std::vector<std::string>{Runden(standard[0], 0), Runden(standard[1], 0),
                                Runden(standard[2], 0), Runden(standard[3], 0), "Sonderlänge"}));
  struct Fall {
    float laenge;
    int32_t index;
  };
  for (const Fall f :
       {Fall{standard[2], 2}, Fall{standard[0] + 7, karvelo::PKE_SonderlaengeIndex}}) {
    SCOPED_TRACE(f.laenge);
    for (auto& anker : P().PKE) anker->SetLaenge(f.laenge);
    const TSeitenAnsicht v = karvelo::PKE_AnkerNeuAnsicht(P(), "Sonderlänge");
    EXPECT_EQ(Wert(v.Auswahl, "CB_PKE_ProfilLaenge"), f.index);
    EXPECT_EQ(Wert(v.Aktiv, "TE_PKE_ProfilLaenge"), f.index == karvelo::PKE_SonderlaengeIndex);
    EXPECT_EQ(Text(v, "TE_PKE_ProfilLaenge"), Runden(f.laenge, 0));
  }
  // Choosing a standard item writes its length into both anchors; the
  // special item keeps the length for the edit.
  EXPECT_EQ(karvelo::PKE_LaengeWaehlen(P(), 3), Runden(standard[3], 0));
  for (const auto& anker : P().PKE) EXPECT_EQ(anker->GetLaenge(), standard[3]);
  EXPECT_EQ(karvelo::PKE_LaengeWaehlen(P(), karvelo::PKE_SonderlaengeIndex),
            Runden(standard[3], 0));
}

// A type or step change carries a typed length over only while the special
// length is shown and only above 10 mm; otherwise the type's own length.
TEST_F(PKE_OberflaecheTest, TypeChangeCarriesOnlyASpecialLengthAbove10mm) {
  struct Fall {
    const char* name;
    std::optional<std::string> sonder;
    bool mitgenommen;
  };
  const Fall faelle[] = {{"special 1234", std::string("1234"), true},
                         {"standard shown", std::nullopt, false},
                         {"special 8", std::string("8"), false},
                         {"special unreadable", std::string(""), false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TFertigteilEJ p;
    for (auto& a : p.PKE) a->SetLaenge(1234);
    const float l = karvelo::PKE_MitgenommeneLaenge(f.sonder);
    karvelo::PKE_AnkertypSetzen(p, "PK-E", l);
    TEinspannAnker frisch;
    frisch.SetLuftschicht(p.GetAbstand());
    frisch.SetAnkertyp("PK-E");
    const float erwartet =
        f.mitgenommen ? std::min(1234.0f, p.PKE[0]->GetMaxLaenge()) : frisch.GetLaenge();
    for (const auto& a : p.PKE) {
      EXPECT_EQ(a->GetAnkerTyp(true), "PK-E");
      EXPECT_EQ(a->GetLaenge(), erwartet);
    }
    karvelo::PKE_LaststufeSetzen(p, 3, l);
    for (const auto& a : p.PKE) EXPECT_EQ(a->GetLaststufe(), 3);
    if (f.mitgenommen) {
      EXPECT_EQ(p.PKE[1]->GetLaenge(), std::min(1234.0f, p.PKE[1]->GetMaxLaenge()));
    }
  }
}

// The automatic choice: the smallest level that holds, a higher one when the
// first does not, and none (the note says so through ID -1).
TEST_F(PKE_OberflaecheTest, AutomaticChoiceFoundSteppedUpOrNone) {
  struct Fall {
    const char* name;
    float holmlast;
    bool gefunden;
  };
  for (const Fall& f : {Fall{"default", 0, true}, Fall{"handrail 1 kN/m", 1, true},
                        Fall{"handrail 2 kN/m", 2, true}, Fall{"handrail 30", 30, false}}) {
    SCOPED_TRACE(f.name);
    TFertigteilEJ p;
    p.SetHolmLast(f.holmlast);
    p.SetHolmHoehe(1200);
    for (auto& a : p.PKE) a->SetLaststufe(2);
    const int32_t k = p.AnkerSetzen();
    const TPKEErgebnis r = Ergebnis(p, k);
    const std::string nichts = GetStringFromResource(63, 0);
    if (f.gefunden) {
      ASSERT_GE(k, 0);
      for (const auto& a : p.PKE) EXPECT_EQ(a->GetLaststufe(), k + 1);
      EXPECT_LT(r.MaxAuslastung, 1);
      EXPECT_EQ(r.Hinweis.Text(karvelo::kDeutsch).find(nichts), std::string::npos);
      if (k > 0) {
        // The level below does not hold: the choice stepped up.
        TFertigteilEJ q;
        q.SetHolmLast(f.holmlast);
        q.SetHolmHoehe(1200);
        for (auto& a : q.PKE) a->SetLaststufe(k);
        EXPECT_GE(Ergebnis(q).MaxAuslastung, 1);
      }
    } else {
      EXPECT_EQ(k, -1);
      for (const auto& a : p.PKE) EXPECT_EQ(a->GetLaststufe(), 2);  // unchanged
      EXPECT_NE(r.Hinweis.Text(karvelo::kDeutsch).find(nichts), std::string::npos);
      // The page's note begins with its first word, not with the blank
      // that joins the note's texts.
      const std::string hinweis = Text(karvelo::PKE_Ansicht(r), "LB_PKE_Hinweis");
      EXPECT_EQ(hinweis, karvelo::TrimBlanks(r.Hinweis.Text(karvelo::kDeutsch)));
      EXPECT_TRUE(hinweis.starts_with("Es konnte kein passender Einspannanker")) << hinweis;
    }
  }
  // The handrail loads of 1 and 2 kN/m need more than level 1; at 2 kN/m
  // the compression bearing is pulled in some combinations, judged by the
  // size of its force like every other check.
  TFertigteilEJ p;
  p.SetHolmLast(1);
  p.SetHolmHoehe(1200);
  EXPECT_GT(p.AnkerSetzen(), 0);
  p.SetHolmLast(2);
  EXPECT_GT(p.AnkerSetzen(), 0);
}

// --- Edit rows -----------------------------------------------------------------------------------

TEST_F(PKE_OberflaecheTest, WallDistanceAtMost30cmOutsideInHouseMode) {
  struct Fall {
    bool haus;
    const char* text;
    float erwartet;
  };
  for (const Fall f : {Fall{false, "30", 300}, Fall{false, "30,5", 100}, Fall{true, "30,5", 305},
                       Fall{false, "0", 100}}) {
    SCOPED_TRACE(std::string(f.text) + (f.haus ? " in-house" : ""));
    globals_.InHouse(f.haus);
    P().SetAbstand(100);
    const TUebernahme u = Eingeben("TE_FEGeo_Abstand", f.text);
    EXPECT_EQ(P().GetAbstand(), f.erwartet);
    EXPECT_EQ(Gezeigt(u, "TE_FEGeo_Abstand"), Runden(f.erwartet / 10, 1));
    EXPECT_EQ(u.Geschrieben, f.erwartet != 100);
    EXPECT_EQ(u.Meldung.empty(), u.Geschrieben) << u.Meldung;  // a refusal says so
    // The tree entry only after a write.
    EXPECT_EQ(u.Nachher, u.Geschrieben ? karvelo::TNachher::BaumAnker : karvelo::TNachher::Anker);
    for (const auto& a : P().PKE) EXPECT_EQ(a->GetLuftschicht(), f.erwartet);
  }
}

// A typed length survives a change of the wall distance; a standard length
// follows the new air gap.
TEST_F(PKE_OberflaecheTest, CustomLengthSurvivesTheWallDistance) {
  for (bool sonder : {true, false}) {
    SCOPED_TRACE(sonder);
    TFertigteilEJ& p = P();
    p.SetAbstand(100);
    for (auto& a : p.PKE) a->SetLaenge(777);
    sonderlaenge_ = sonder;
    Eingeben("TE_FEGeo_Abstand", "20");
    TEinspannAnker frisch;
    frisch.SetLuftschicht(200);
    for (const auto& a : p.PKE) EXPECT_EQ(a->GetLaenge(), sonder ? 777 : frisch.GetLaenge());
  }
}

// A horizontal position moves its own anchor; one that would leave the
// centre of gravity outside the anchors goes 100 mm beside it.
TEST_F(PKE_OberflaecheTest, AnchorPositionsKeepTheCentreOfGravityBetweenThem) {
  struct Fall {
    const char* edit;
    const char* text;
    std::size_t anker;
    float x;
  };
  // Panel 3000 wide, centre of gravity at 0.
  const Fall faelle[] = {
      {"TE_PKE_AnkerPos1", "50", 0, 1000},  // 1500 - 500
      {"TE_PKE_AnkerPos1", "145", 0, 100},  // 1500 - 1450 = 50: beside the centre
      {"TE_PKE_AnkerPos3", "100", 1, -500},
      {"TE_PKE_AnkerPos3", "149", 1, -100},  // -10: beside the centre
      {"TE_PKE_AnkerPos3", "150", 1, -900},  // half the length: refused
      {"TE_PKE_AnkerPos1", "0", 0, 900},     // refused
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.edit) + " " + f.text);
    TFertigteilEJ& p = P();
    p.PKE[0]->SetPosX(900);
    p.PKE[1]->SetPosX(-900);
    const TUebernahme u = Eingeben(f.edit, f.text);
    EXPECT_FLOAT_EQ(p.PKE[f.anker]->GetPosX(), f.x);
    EXPECT_FLOAT_EQ(p.PKE[1 - f.anker]->GetPosX(), f.anker == 0 ? -900 : 900);
    EXPECT_EQ(Gezeigt(u, f.edit), Runden((1500 - std::fabs(f.x)) / 10, 1));
  }
}

// On three anchors the rows "Anker links" and "Anker rechts" show and edit
// the first and the last of the list, the outermost anchors (the list runs
// in decreasing X): on 900 / 300 / −900 "Anker rechts" read 180,0 cm (the
// middle anchor) and typing 50 cm moved the middle anchor past the right
// one without a word. A typed position past the neighbour is named.
TEST_F(PKE_OberflaecheTest, AnchorRowsOnThreeAnchorsEditTheOutermostAndNameAPlacePastTheNeighbour) {
  const auto drei = [this](float mitte) -> TFertigteilEJ& {
    TFertigteilEJ& p = P();
    while (p.PKE.size() < 3) p.PKE.push_back(std::make_unique<TEinspannAnker>());
    p.PKE[0]->SetPosX(900);
    p.PKE[1]->SetPosX(mitte);
    p.PKE[2]->SetPosX(-900);
    for (auto& a : p.PKE) a->SetPosY(-200);
    p.Neuberechnen();
    return p;
  };
  {
    TFertigteilEJ& p = drei(300);
    const TSeitenAnsicht a = karvelo::PKE_AnkerNeuAnsicht(p, "Sonderlänge");
    EXPECT_EQ(Text(a, "TE_PKE_AnkerPos1"), "60,0");
    EXPECT_EQ(Text(a, "TE_PKE_AnkerPos3"), "60,0");
    const TUebernahme u = Eingeben("TE_PKE_AnkerPos3", "50");
    EXPECT_FLOAT_EQ(p.PKE[2]->GetPosX(), -1000);
    EXPECT_FLOAT_EQ(p.PKE[1]->GetPosX(), 300);
    EXPECT_EQ(Gezeigt(u, "TE_PKE_AnkerPos3"), "50,0");
    EXPECT_EQ(u.Meldung, "");
    // The field's colour is the last anchor's: its side edge.
    p.PKE[2]->SetPosX(-1450);
    const TPKEErgebnis r = Ergebnis(p);
    EXPECT_TRUE(r.Anker1_X);
    EXPECT_FALSE(r.Anker2_X);
  }
  {
    // Past the neighbour: anchor 3 at 130 cm from the right edge (−200)
    // beyond anchor 2 at −300; the centre of gravity stays between them.
    TFertigteilEJ& p = drei(-300);
    const TUebernahme u = Eingeben("TE_PKE_AnkerPos3", "130");
    EXPECT_FLOAT_EQ(p.PKE[2]->GetPosX(), -200);
    EXPECT_EQ(u.Meldung,
              "Einspannanker 3 steht damit 130,0 cm vom rechten Rand und ist an Einspannanker 2 "
              "(120,0 cm vom rechten Rand) vorbei: ihr Abstand gilt mit vertauschten Seiten.");
    // And the left one past its neighbour, in English.
    TFertigteilEJ& q = drei(300);
    karvelo::SprachBereich englisch(karvelo::kEnglisch);
    const TUebernahme v = Eingeben("TE_PKE_AnkerPos1", "130");
    EXPECT_FLOAT_EQ(q.PKE[0]->GetPosX(), 200);
    EXPECT_EQ(v.Meldung,
              "Restraint anchor 1 now stands 130,0 cm from the left edge, past restraint anchor 2 "
              "(120,0 cm from the left edge): their spacing counts with swapped sides.");
  }
}

// A position row names the bounds of its anchors from its own edge inward,
// so that the right row of a panel and the left row of its mirror image
// read alike: with two anchors at the right-hand place and a third 300 mm
// beside them, "Anker rechts" listed the spacing 300 mm (Anker 2/3) before
// the 0 mm of the two at its place (Anker 3/4), the mirror image's "Anker
// links" the other way round.
TEST_F(PKE_OberflaecheTest, APositionRowNamesItsBoundsFromItsOwnEdgeInward) {
  const auto platte = [](const std::vector<float>& x) {
    auto p = std::make_unique<TFertigteilEJ>();
    while (p->PKE.size() < x.size()) p->PKE.push_back(std::make_unique<TEinspannAnker>());
    for (std::size_t i = 0; i < x.size(); ++i) {
      p->PKE[i]->SetPosX(x[i]);
      p->PKE[i]->SetPosY(-200);
      p->PKE[i]->SetLuftschicht(p->GetAbstand());
    }
    p->Neuberechnen();
    return p;
  };
  const auto tipp = [](const TFertigteilEJ& p, const std::string& feld) {
    const TSeitenAnsicht a = karvelo::PKE_Ansicht(PKE_Ergebnis(p));
    const auto it = a.Tipps.find(feld);
    return it == a.Tipps.end() ? std::string() : it->second;
  };
  const auto p = platte({1000, -500, -800, -800});
  const auto m = platte({800, 800, 500, -1000});
  for (const auto& [q, feld] :
       {std::pair{p.get(), "TE_PKE_AnkerPos3"}, std::pair{m.get(), "TE_PKE_AnkerPos1"}}) {
    SCOPED_TRACE(feld);
    const std::string t = tipp(*q, feld);
    const std::size_t null = t.find(": 0 mm < 380 mm");
    const std::size_t drei = t.find(": 300 mm < 380 mm");
    ASSERT_NE(null, std::string::npos) << t;
    ASSERT_NE(drei, std::string::npos) << t;
    EXPECT_LT(null, drei) << t;
  }
  // Each anchor's row of the other side names neither spacing at its place.
  EXPECT_EQ(tipp(*p, "TE_PKE_AnkerPos1").find(": 0 mm"), std::string::npos);
}

// The height moves both anchors and the load point of the handrail load
// with them; the load point is never below the top edge.
TEST_F(PKE_OberflaecheTest, AnchorHeightAndLoadPoint) {
  TFertigteilEJ& p = P();  // 1000 high, anchors at -200, load point 700
  TUebernahme u = Eingeben("TE_A_PKE_d", "20");
  for (const auto& a : p.PKE) EXPECT_EQ(a->GetPosY(), -300);
  EXPECT_EQ(Gezeigt(u, "TE_A_PKE_d"), "20,0");
  EXPECT_EQ(Gezeigt(u, "TE_PKE_Lastangriffshoehe"), Runden(p.GetHolmHoehe() / 10, 1));
  EXPECT_EQ(p.GetHolmHoehe(), 800);  // the railing keeps its height

  u = Eingeben("TE_PKE_Lastangriffshoehe", "30");  // below the top edge: raised
  EXPECT_EQ(p.GetHolmHoehe(), 800);
  EXPECT_EQ(Gezeigt(u, "TE_PKE_Lastangriffshoehe"), "80,0");
  u = Eingeben("TE_PKE_Lastangriffshoehe", "110");
  EXPECT_EQ(p.GetHolmHoehe(), 1100);
  EXPECT_EQ(Gezeigt(u, "TE_PKE_Gelaenderhoehe"), "30,0");
  u = Eingeben("TE_PKE_Lastangriffshoehe", "x");  // no number: refused, named
  EXPECT_EQ(p.GetHolmHoehe(), 1100);
  EXPECT_NE(u.Meldung.find("Höhe des Lastangriffs"), std::string::npos) << u.Meldung;
  u = Eingeben("TE_PKE_Lastangriffshoehe", "");  // empty: 0, raised
  EXPECT_EQ(p.GetHolmHoehe(), 800);
}

TEST_F(PKE_OberflaecheTest, AnchorDataRowsWriteBothAnchors) {
  Eingeben("TE_PKE_BetondeckungInnen", "3,5");
  for (const auto& a : P().PKE) EXPECT_EQ(a->GetBewehrungBetondeckung(), 35);
  Eingeben("TE_PKE_BetondeckungInnen", "0");  // refused
  for (const auto& a : P().PKE) EXPECT_EQ(a->GetBewehrungBetondeckung(), 35);

  const TUebernahme u = Eingeben("TE_PKE_ProfilLaenge", "523");
  for (const auto& a : P().PKE) EXPECT_EQ(a->GetLaenge(), 523);
  EXPECT_EQ(Gezeigt(u, "TE_PKE_ProfilLaenge"), "523");
  EXPECT_TRUE(karvelo::MitBaum(u.Nachher));  // the designation changed
  Eingeben("TE_PKE_ProfilLaenge", "99999");  // cut to the anchor's maximum
  EXPECT_EQ(P().PKE[0]->GetLaenge(), P().PKE[0]->GetMaxLaenge());

  karvelo::PKE_MaterialSetzen(P(), "1.4062");
  karvelo::PKE_EdelstahlSetzen(P(), true);
  for (const auto& a : P().PKE) {
    EXPECT_EQ(a->Material, "1.4062");
    EXPECT_TRUE(a->GetBewehrung_Edelstahl());
  }
}

// Sizes are written when they are new and above 0; suction coefficients are
// negative whatever is typed.
TEST_F(PKE_OberflaecheTest, SizesAndWindValues) {
  struct Fall {
    const char* edit;
    const char* text;
    std::function<float(const TFertigteilEJ&)> wert;
    float erwartet;
    const char* gezeigt;
  };
  const Fall faelle[] = {
      {"TE_FEGeo_Hoehe", "120", [](const TFertigteilEJ& p) { return p.GetHoehe(); }, 1200, "120,0"},
      {"TE_FEGeo_Hoehe", "-", [](const TFertigteilEJ& p) { return p.GetHoehe(); }, 1200, "120,0"},
      {"TE_FEGeo_Breite", "250", [](const TFertigteilEJ& p) { return p.GetBreite(); }, 2500,
       "250,0"},
      {"TE_FEGeo_Dicke", "14", [](const TFertigteilEJ& p) { return p.GetDicke(); }, 140, "14,0"},
      {"TE_FEGeo_Beton", "22", [](const TFertigteilEJ& p) { return p.GetDecke(); }, 220, "22,0"},
      {"TE_PKE_W_c_pe1_Sog", "1,4", [](const TFertigteilEJ& p) { return p.Get_c_pe1_Sog(); }, -1.4f,
       "-1,40"},
      {"TE_PKE_W_c_pe1_Sog", "-1,1", [](const TFertigteilEJ& p) { return p.Get_c_pe1_Sog(); },
       -1.1f, "-1,10"},
      {"TE_PKE_W_q_p", "0,85", [](const TFertigteilEJ& p) { return p.Get_q_p(); }, 0.85f, "0,85"},
      {"TE_PKE_Eigenlast", "1,25", [](const TFertigteilEJ& p) { return p.GetEigenlast(); }, 1.25f,
       "1,25"},
      {"TE_PKE_Lage", "5", [](const TFertigteilEJ& p) { return p.GetLage(); }, 50, "5,0"},
      {"TE_PKE_Betonwichte", "0", [](const TFertigteilEJ& p) { return p.GetBetonwichte(); }, 25,
       "25,0"},
      {"TE_PKE_KlinkerDicke", "1,5", [](const TFertigteilEJ& p) { return p.GetRiemchenDicke(); },
       15, "1,5"},
  };
  P().SetWindLastZone(5);  // the hand-entered wind values count
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.edit) + " " + f.text);
    const TUebernahme u = Eingeben(f.edit, f.text);
    EXPECT_FLOAT_EQ(f.wert(P()), f.erwartet);
    EXPECT_EQ(Gezeigt(u, f.edit), f.gezeigt);
  }
}

// --- Wind scope and lists ------------------------------------------------------------------------

// Zone, terrain and building height go into every restraint panel; h/d,
// the wall areas and the hand-entered values into the current one.
TEST_F(PKE_OberflaecheTest, ProjectWideAndPerPanelWindValues) {
  TFertigteilEJ& zweite = Neu();
  TFertigteilEJ& erste = P();
  karvelo::PKE_WindzoneSetzen(fe_, 3);  // zone 4
  karvelo::PKE_GelaendeartSetzen(fe_, 2);
  karvelo::PKE_GebaeudehoeheSetzen(fe_, 2);
  karvelo::PKE_WandverhaeltnisSetzen(erste, 1);
  erste.SetWandseiteSog("C");
  Eingeben("TE_PKE_W_q_p", "1,2");
  for (const TFertigteilEJ* p : {&erste, &zweite}) {
    EXPECT_EQ(p->GetWindLastZone(), 4);
    EXPECT_EQ(p->GetGelaendeart(), 2);
    EXPECT_EQ(p->GetGebaeudehoehe(), 20000);
  }
  EXPECT_EQ(erste.GetWandverhaeltnis(), 1.0f);
  EXPECT_EQ(zweite.GetWandverhaeltnis(), TFertigteilEJ().GetWandverhaeltnis());
  EXPECT_EQ(zweite.GetWandseiteSog(), TFertigteilEJ().GetWandseiteSog());
  // A new zone starts every panel on the first terrain.
  karvelo::PKE_WindzoneSetzen(fe_, 1);
  EXPECT_EQ(zweite.GetGelaendeart(), 0);

  // The wind sheet: the zone's terrains, the hand-entered values where they
  // count.
  struct Fall {
    int32_t zone;
    int32_t hoehe;
    std::size_t gelaende;
    bool qp, cpe;
  };
  for (const Fall f :
       {Fall{1, 0, 1, false, false}, Fall{2, 0, 2, false, false}, Fall{4, 0, 3, false, false},
        Fall{1, 3, 1, true, false}, Fall{5, 0, 1, true, true}}) {
    SCOPED_TRACE(f.zone * 10 + f.hoehe);
    karvelo::PKE_WindzoneSetzen(fe_, f.zone - 1);
    karvelo::PKE_GebaeudehoeheSetzen(fe_, f.hoehe);
    const TSeitenAnsicht a = karvelo::PKE_WindAnsicht(erste);
    EXPECT_EQ(Wert(a.Listen, "CB_PKE_W_Gelaendeart").size(), f.gelaende);
    EXPECT_EQ(Wert(a.Aktiv, "TE_PKE_W_q_p"), f.qp);
    EXPECT_EQ(Wert(a.Aktiv, "TE_PKE_W_c_pe1_Druck"), f.cpe);
    EXPECT_EQ(Wert(a.Aktiv, "TE_PKE_W_c_pe1_Sog"), f.cpe);
    EXPECT_EQ(Wert(a.Auswahl, "CB_PKE_W_Gebaeudehoehe"), f.hoehe);
  }
  EXPECT_EQ(karvelo::PKE_GelaendeListenBreite(4), 300);
  EXPECT_EQ(karvelo::PKE_GelaendeListenBreite(3), 180);
  EXPECT_EQ(karvelo::PKE_GelaendeListenBreite(1), 0);
}

TEST_F(PKE_OberflaecheTest, WallConcreteOfEveryPanel) {
  TFertigteilEJ& zweite = Neu();
  karvelo::PKE_WandbetonSetzen(fe_, "C30/37");
  EXPECT_EQ(P().GetWandBeton(), "C30/37");
  EXPECT_EQ(zweite.GetWandBeton(), "C30/37");
}

// The handrail switch: ticked on a panel without handrail load and railing
// it applies the list's load (0.5 kN/m when the list shows none) with the
// wind overlay; unticked it removes load and railing.
TEST_F(PKE_OberflaecheTest, HandrailSwitch) {
  TFertigteilEJ& p = P();
  p.SetHolmWindUeberlagerung(false);
  TSeitenAnsicht a = karvelo::PKE_HolmlastAnsetzen(p, true, "");
  EXPECT_EQ(p.GetHolmLast(), 0.5f);
  EXPECT_TRUE(p.GetHolmWindUeberlagerung());
  EXPECT_EQ(Wert(a.AuswahlText, "CB_PKE_q_k"), "0,5");
  EXPECT_TRUE(Wert(a.Haken, "Ch_Ueberlagerung_Windlast"));
  EXPECT_TRUE(Wert(a.Aktiv, "CB_PKE_q_k"));
  EXPECT_TRUE(Wert(a.Aktiv, "Ch_Ueberlagerung_Windlast"));

  karvelo::PKE_HolmlastSetzen(p, "2,0");
  EXPECT_EQ(p.GetHolmLast(), 2.0f);
  a = karvelo::PKE_HolmlastAnsetzen(p, true, "1,0");  // a load is set: kept
  EXPECT_EQ(p.GetHolmLast(), 2.0f);

  p.SetGelaenderHoehe(300);
  a = karvelo::PKE_HolmlastAnsetzen(p, false, "2,0");
  EXPECT_EQ(p.GetHolmLast(), 0);
  EXPECT_EQ(p.GetGelaenderHoehe(), 0);
  EXPECT_FALSE(Wert(a.Aktiv, "TE_PKE_Lastangriffshoehe"));
  EXPECT_FALSE(Wert(a.Aktiv, "Ch_Ueberlagerung_Windlast"));
  EXPECT_FALSE(Wert(karvelo::PKE_PlatteNeuAnsicht(p).Haken, "Ch_PKE_HolmLastAnsetzen"));

  a = karvelo::PKE_HolmlastAnsetzen(p, true, "1,0");
  EXPECT_EQ(p.GetHolmLast(), 1.0f);
  EXPECT_TRUE(Wert(karvelo::PKE_PlatteNeuAnsicht(p).Haken, "Ch_PKE_HolmLastAnsetzen"));
}

// --- Fewer than two anchors ----------------------------------------------------------------------

// A panel without its two anchors shows why nothing can be verified, with
// failing lights, and its inputs take nothing for the missing anchor.
TEST_F(PKE_OberflaecheTest, FewerThanTwoAnchorsShowANoteAndFailingLights) {
  for (std::size_t anzahl : {std::size_t{1}, std::size_t{0}}) {
    SCOPED_TRACE(anzahl);
    TFertigteilEJ& p = P();
    p.PKE.resize(anzahl);
    const TPKEErgebnis r = PKE_Ergebnis(p);
    EXPECT_TRUE(r.AnkerFehlen);
    EXPECT_EQ(r.Hinweis.Text(karvelo::kDeutsch), GetStringFromResource(9600, 0));
    const TSeitenAnsicht v = karvelo::PKE_Ansicht(r);
    for (const char* licht : {"I_PKE_MaxAusnutzung", "I_PKE_Profil", "I_PKE_NachweisVerformung"}) {
      EXPECT_EQ(Wert(v.Lichter, licht), Ampel::Rot) << licht;
    }
    for (const char* g : karvelo::PKE_Gruppen) EXPECT_EQ(Wert(v.Gruppen, g).Bild, Ampel::Rot) << g;
    EXPECT_EQ(Text(v, "LB_PKE_MaxAusnutzungWert"), "-");
    EXPECT_EQ(Text(v, "LB_PKE_MassgebenderNachweis"), "maßgebend : -");
    EXPECT_EQ(Text(v, "LB_PKE_Hinweis"), r.Hinweis.Text(karvelo::kDeutsch));

    const TSeitenAnsicht a = karvelo::PKE_AnkerNeuAnsicht(p, "Sonderlänge");
    EXPECT_EQ(Text(a, "TE_PKE_AnkerPos3"), "");
    EXPECT_FALSE(Wert(a.Aktiv, "TE_PKE_AnkerPos3"));
    for (const char* edit :
         {"TE_PKE_AnkerPos1", "TE_PKE_AnkerPos3", "TE_A_PKE_d", "TE_PKE_ProfilLaenge",
          "TE_PKE_BetondeckungInnen", "TE_FEGeo_Abstand", "TE_PKE_Lastangriffshoehe"}) {
      Eingeben(edit, "20");
    }
    karvelo::PKE_AnkertypSetzen(p, "PK-E", 0);
    karvelo::PKE_LaengeWaehlen(p, 1);
    EXPECT_EQ(p.PKE.size(), anzahl);
  }
}

// Anchors the reader added keep the lights red with a note until a position
// is entered.
TEST_F(PKE_OberflaecheTest, AnchorsAddedOnReadingFailUntilAPositionIsEntered) {
  std::vector<std::string> block = TFertigteilEJ().SpeicherText();
  const auto zweiter = std::find(block.begin(), block.end(), "$PKE1");
  ASSERT_NE(zweiter, block.end());
  block.erase(zweiter, block.end());
  TFertigteilEJ& p = P();
  p.Laden(block);
  ASSERT_TRUE(p.GetAnkerErgaenzt());
  TPKEErgebnis r = Ergebnis(p);
  EXPECT_TRUE(r.AnkerErgaenzt);
  EXPECT_EQ(r.MaxAmpel, Ampel::Rot);
  EXPECT_EQ(r.ProfilAmpel, Ampel::Rot);
  EXPECT_LT(r.MaxAuslastung, 1);  // the values themselves are shown
  EXPECT_NE(r.Hinweis.Text(karvelo::kDeutsch).find(GetStringFromResource(9601, 0)),
            std::string::npos);

  Eingeben("TE_PKE_AnkerPos3", "60");
  r = Ergebnis(p);
  EXPECT_FALSE(r.AnkerErgaenzt);
  EXPECT_EQ(r.MaxAmpel, Ampel::Gruen);
  EXPECT_EQ(r.Hinweis.Text(karvelo::kDeutsch).find(GetStringFromResource(9601, 0)),
            std::string::npos);
}

// Anchors the reader gave its defaults (the file held no anchor block) ask
// for type, level and positions; the panel is saved without them. A value
// typed for the anchors makes them the user's (saved as the panel's first
// anchor, the added one's position still asked for), but not their type and
// level, which are asked for until the user sets each (saved as not given,
// "-"); a value of the panel does not; a position confirms all.
TEST_F(PKE_OberflaecheTest, AnchorsWithTheReadersDefaultsAskForTypeLevelAndPosition) {
  std::vector<std::string> block = TFertigteilEJ().SpeicherText();
  block.erase(std::find(block.begin(), block.end(), "$PKE0"), block.end());
  const auto anker = [](const TFertigteilEJ& p) {
    const std::vector<std::string> z = p.SpeicherText();
    return std::count_if(z.begin(), z.end(),
                         [](const std::string& l) { return l.rfind("$PKE", 0) == 0; });
  };
  const auto hinweis = [](TFertigteilEJ& p, int32_t id) {
    return Ergebnis(p).Hinweis.Text(karvelo::kDeutsch).find(GetStringFromResource(id, 0)) !=
           std::string::npos;
  };
  for (const char* edit : {"TE_PKE_ProfilLaenge", "TE_PKE_BetondeckungInnen"}) {
    SCOPED_TRACE(edit);
    TFertigteilEJ& p = P();
    p.Laden(block);
    ASSERT_TRUE(p.GetVorgabeAnker());
    EXPECT_TRUE(hinweis(p, 9604));
    EXPECT_EQ(anker(p), 0);
    Eingeben("TE_FEGeo_Abstand", "12");
    EXPECT_TRUE(p.GetVorgabeAnker());
    EXPECT_EQ(anker(p), 0);
    Eingeben(edit, "4");
    EXPECT_FALSE(p.GetVorgabeAnker());
    EXPECT_TRUE(p.GetAnkerErgaenzt());
    EXPECT_TRUE(hinweis(p, 9604));
    EXPECT_EQ(anker(p), 1);
    // Type and level, each as the user sets it.
    const auto typUndStufe = [](const TFertigteilEJ& x) {
      const std::vector<std::string> z = x.SpeicherText();
      const auto a = std::find(z.begin(), z.end(), "$PKE0") + 1;
      return std::make_pair(*(a + TEinspannAnker::kTypZeile), *(a + TEinspannAnker::kStufeZeile));
    };
    EXPECT_EQ(typUndStufe(p), std::make_pair(std::string("-"), std::string("-")));
    karvelo::PKE_LaststufeSetzen(p, 3, 0);
    EXPECT_TRUE(hinweis(p, 9613));
    EXPECT_EQ(typUndStufe(p), std::make_pair(std::string("-"), std::string("3")));
    karvelo::PKE_AnkertypSetzen(p, "PK-E", 0);
    EXPECT_TRUE(hinweis(p, 9601));
    EXPECT_EQ(typUndStufe(p), std::make_pair(std::string("PK-E"), std::string("3")));
    EXPECT_TRUE(p.GetAnkerErgaenzt());
    Eingeben("TE_PKE_AnkerPos3", "60");
    EXPECT_FALSE(p.GetAnkerErgaenzt());
    EXPECT_FALSE(hinweis(p, 9601) || hinweis(p, 9604));
    EXPECT_EQ(anker(p), 2);
  }
}

}  // namespace
