// The stud-load sweep and the checks that read its matrix take shortcuts
// (only the studs a screw reaches, only the loaded part of each row). These
// tests hold them to the plain definition bit for bit: the same floats in
// the same order of operations, so not a single digit of a result moves.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "model/channel/SchieneFertigteil.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::test::GlobalsTest;

class ChannelSweepTest : public GlobalsTest {};

bool GleicheBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct Fall {
  const char* name;
  const char* profil;
  float laenge;
  int32_t bolzen;  // wished stud count (the layout keeps it within its limits)
  bool justierung;
  std::vector<float> raster, zug, quer;
  int32_t jeder;  // placements compared: every n-th (and the last)
};

// Rooms of the sweep as the definition gives them: nearest(range) or
// nearest(free length less the end distance), never negative.
int32_t Raum(float frei, float bereich) {
  const float r = frei >= bereich ? bereich : frei;
  return std::max(0, static_cast<int32_t>(std::nearbyint(r)));
}

// Every stud and placement of the matrix against the load of the stud from
// the whole group at that placement (Bolzen_Gesamtlast, the plain sum over
// the slots and over all studs), and the maxima with their placements.
void PruefeGegenDefinition(const Fall& f) {
  SCOPED_TRACE(f.name);
  TAnkerschiene a;
  ASSERT_TRUE(a.MaszeSetzen(f.profil, f.laenge));
  int32_t n = f.bolzen;
  a.BolzenRaster_Erstellen(n);
  a.SetJustierung(f.justierung);
  a.Bolzen_MaxLast(f.zug, f.quer, f.raster);

  float summe = 0;
  for (float r : f.raster) summe += r;
  const float e = a.GetBolzenEndAbstand();
  const int32_t pL = Raum(f.raster[0] - e, a.GetBereich());
  const int32_t pR = Raum(f.laenge - summe - e, a.GetBereich());
  const auto& m = a.BolzenLastMatrix;
  ASSERT_EQ(m.size(), static_cast<std::size_t>(n));
  const std::size_t nPlatz = static_cast<std::size_t>(pL + pR) + 1;
  ASSERT_EQ(m[0].size(), nPlatz);
  ASSERT_EQ(a.BolzenLastBereich.size(), m.size());

  std::vector<float> r = f.raster;
  r[0] = f.raster[0] - static_cast<float>(pL);
  std::vector<float> maxZ(m.size(), 0), maxQ(m.size(), 0);
  std::vector<int32_t> idZ(m.size(), 0), idQ(m.size(), 0);
  int32_t abweichungen = 0;
  for (std::size_t j = 0; j < nPlatz; ++j) {
    const bool vergleichen = j % static_cast<std::size_t>(f.jeder) == 0 || j + 1 == nPlatz;
    for (std::size_t i = 0; i < m.size(); ++i) {
      const auto& zelle = m[i][j];
      if (vergleichen) {
        const float p = a.BolzenPosition(static_cast<int32_t>(i));
        const float z = a.Bolzen_Gesamtlast(r, p, f.zug);
        const float q = a.Bolzen_Gesamtlast(r, p, f.quer);
        if ((!GleicheBits(zelle[0], z) || !GleicheBits(zelle[1], q)) && ++abweichungen <= 5) {
          ADD_FAILURE() << "placement " << j << " stud " << i << ": " << zelle[0] << " / "
                        << zelle[1] << ", defined " << z << " / " << q;
        }
      }
      // A cell outside the stud's loaded range holds exactly 0.
      const auto& b = a.BolzenLastBereich[i];
      const bool innen = static_cast<int32_t>(j) >= b[0] && static_cast<int32_t>(j) < b[1];
      if (!innen && (!GleicheBits(zelle[0], 0.0f) || !GleicheBits(zelle[1], 0.0f)) &&
          ++abweichungen <= 5) {
        ADD_FAILURE() << "placement " << j << " stud " << i << " outside [" << b[0] << ", " << b[1]
                      << ") holds " << zelle[0] << " / " << zelle[1];
      }
      if (zelle[0] > maxZ[i]) maxZ[i] = zelle[0], idZ[i] = static_cast<int32_t>(j);
      if (zelle[1] > maxQ[i]) maxQ[i] = zelle[1], idQ[i] = static_cast<int32_t>(j);
    }
    r[0] += 1.0f;
  }
  EXPECT_EQ(abweichungen, 0);
  for (std::size_t i = 0; i < m.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "stud " << i);
    EXPECT_TRUE(GleicheBits(a.BolzenMaxZuglast[i], maxZ[i]));
    EXPECT_TRUE(GleicheBits(a.BolzenMaxQuerlast[i], maxQ[i]));
    EXPECT_EQ(a.BolzenMaxZuglastID[i], idZ[i]);
    EXPECT_EQ(a.BolzenMaxQuerlastID[i], idQ[i]);
  }
}

TEST_F(ChannelSweepTest, MatrixAndMaximaEqualThePlainDefinitionBitForBit) {
  const std::vector<Fall> faelle{
      {"default element",
       "VKA-CE 28/15",
       150,
       2,
       true,
       {75, 0, 0, 0},
       {3, 0, 0, 0},
       {1.5f, 0, 0, 0},
       1},
      {"half millimetres, an empty slot, negative and zero loads",
       "VKA-CE 38/17",
       1200,
       14,
       true,
       {110.5f, 60, 0, 230.25f},
       {2.5f, -1, 0, 4},
       {0.5f, 3, 0.75f, 0},
       1},
      {"screws far apart on a short channel",
       "VKA-CE 52/34",
       900,
       4,
       true,
       {40, 700, 0, 0},
       {6, 1e-3f, 0, 0},
       {2, 2, 0, 0},
       1},
      {"fixed group",
       "VKA-CE 40/25",
       2550,
       12,
       false,
       {300, 150, 150, 150},
       {1, 2, 3, 4},
       {4, 3, 2, 1},
       1},
      {"longest channel, smallest spacing",
       "VKA-CE 28/15",
       6050,
       1000,
       true,
       {100, 150, 200, 150},
       {3, 2.5f, 4, 1.5f},
       {1, 0.5f, 2, 1},
       97},
  };
  for (const auto& f : faelle) PruefeGegenDefinition(f);
}

// Results of the element's checks that read the load matrix, every float by
// its bits and every index.
std::vector<std::string> MatrixErgebnisse(TSchieneFertigteil& ft) {
  std::vector<std::string> aus;
  auto bits = [&](const char* name, float v) {
    uint32_t u = 0;
    std::memcpy(&u, &v, sizeof u);
    aus.push_back(std::string(name) + " " + std::to_string(u));
  };
  int32_t pos = -1, id = -1, modus = -1;
  bits("Interaktion_Stahlversagen_Anker_Schiene",
       ft.Interaktion_Stahlversagen_Anker_Schiene(ft.Schraubenraster, pos, id, modus));
  aus.push_back(std::to_string(pos) + " " + std::to_string(id) + " " + std::to_string(modus));
  std::vector<float> beta;
  pos = id = -1;
  bits("Interaktion_Beton", ft.Interaktion_Beton(ft.Schraubenraster, pos, id, beta));
  aus.push_back(std::to_string(pos) + " " + std::to_string(id));
  for (float b : beta) bits("beta", b);
  id = -1;
  bits("Kegelfoermiger_Betonausbruch", ft.Kegelfoermiger_Betonausbruch(id));
  bits("Beton_Spalten", ft.Beton_Spalten(id));
  bits("Rueckwaertiger_Betonausbruch", ft.Rueckwaertiger_Betonausbruch(id));
  bool parallel = false;
  bits("Betonkantenbruch", ft.Betonkantenbruch(id, parallel));
  aus.push_back(std::to_string(id) + " " + std::to_string(parallel));
  for (int32_t j = -1; j <= ft.N_7_4_Platzierungen(); ++j) {
    for (int32_t k = -1; k <= ft.N_7_4_Eintraege(); ++k) {
      for (float v : ft.N_7_4_Werte(j, k)) {
        if (v != 0) bits((std::to_string(j) + "/" + std::to_string(k)).c_str(), v);
      }
    }
  }
  return aus;
}

TEST_F(ChannelSweepTest, ChecksReadingOnlyTheLoadedRangeGiveTheResultsOfWholeRows) {
  // Without the loaded ranges the checks read every cell of every row; the
  // results, the governing placements and the concrete table must not differ.
  struct Variante {
    const char* name;
    bool zugbewehrung, querbewehrung;
    int32_t hebel;
  };
  for (const Variante& v : {Variante{"no reinforcement", false, false, 0},
                            Variante{"both reinforcements", true, true, 0},
                            Variante{"shear bars only, lever arm", false, true, 20}}) {
    SCOPED_TRACE(v.name);
    TSchieneFertigteil ft;
    ft.SchieneSetzen("VKA-CE 38/17", 2400);
    int32_t n = 20;
    ft.VKA.BolzenRaster_Erstellen(n);
    ft.Schraubenraster = {200, 150, 0, 420};
    ft.Staendige_ZugLasten = {3, 2.5f, 0, 4};
    ft.Staendige_QuerLasten = {1, 0.5f, 0, 2};
    ft.SetRandabstand_c_11(100);
    ft.SetRandabstand_e_21(50);
    ft.SetRandabstand_e_22(50);
    ft.SetDicke(180);
    ft.SetZugbewehrung(v.zugbewehrung);
    ft.SetQuerbewehrung(v.querbewehrung);
    ft.VTR.SetHebelarm(static_cast<float>(v.hebel));
    for (int32_t i = 0; i < 4; ++i) ft.Lasten_Berechnen(i);
    ft.VKA.Bolzen_MaxLast(ft.ZugLast, ft.QuerLast, ft.Schraubenraster);
    const auto bereiche = MatrixErgebnisse(ft);
    ft.VKA.BolzenLastBereich.clear();  // whole rows
    EXPECT_EQ(MatrixErgebnisse(ft), bereiche);
  }
}

}  // namespace
