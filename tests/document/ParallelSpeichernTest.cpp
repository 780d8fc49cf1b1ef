// The project file's blocks are made and checked on several threads. The
// bytes, and which object a refused save names, must be those of making them
// one after the other.

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Textsprache.h"
#include "document/Dokument.h"
#include "document/Parallel.h"
#include "document/ProjektDatei.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Dokument;
using karvelo::FamilienFormat;
using karvelo::JeIndexParallel;

class ParallelSpeichernTest : public karvelo::test::GlobalsTest {
 protected:
  // Enough objects of each family that their blocks are made side by side,
  // with different values, so a block in the wrong place would show.
  static void Fuellen(Dokument& d) {
    d.FT.Objekte.clear();
    for (int i = 0; i < 40; ++i) {
      auto p = std::make_unique<TFertigteilHZ>();
      p->PlattenName = "P" + std::to_string(i + 1);
      p->SetBreite(2500.0f + 37.5f * static_cast<float>(i));
      if (i % 3 == 1) p->BauteileInit("ZH", "H1", "VD");
      p->Ankerlasten();
      d.FT.Objekte.push_back(std::move(p));
    }
    d.FE.Objekte.clear();
    for (int i = 0; i < 30; ++i) {
      auto p = std::make_unique<TFertigteilEJ>();
      p->PlattenName = "B" + std::to_string(i + 1);
      p->SetBreite(1800.0f + 50.0f * static_cast<float>(i));
      d.FE.Objekte.push_back(std::move(p));
    }
    d.FM.Objekte.clear();
    for (int i = 0; i < 20; ++i) {
      auto e = std::make_unique<TSchieneFertigteil>();
      e->PlattenName = "VKA " + std::to_string(i + 1);
      e->Staendige_ZugLasten[0] = 1.0f + 0.25f * static_cast<float>(i);
      e->Lasten_Berechnen(0);
      d.FM.Objekte.push_back(std::move(e));
    }
  }

  // The file as the blocks give it, made one object after the other.
  template <class T>
  static std::vector<std::string> NacheinanderZeilen(const karvelo::Objektliste<T>& liste) {
    std::vector<std::string> z;
    for (const auto& o : liste.Objekte) {
      const auto b = FamilienFormat<T>::Block(*o);
      z.insert(z.end(), b.begin(), b.end());
    }
    return z;
  }
};

TEST_F(ParallelSpeichernTest, BlocksMadeSideBySideGiveTheBytesOfOneAfterTheOther) {
  Dokument d;
  Fuellen(d);
  const std::string nacheinander = karvelo::ZeilenAlsDatei(karvelo::ContainerZeilen(
      d.ProjDaten, {NacheinanderZeilen(d.FT), NacheinanderZeilen(d.FE), NacheinanderZeilen(d.FM)}));
  EXPECT_EQ(d.DateiText(), nacheinander);
}

// The helper threads write and read numbers and make parts as the calling
// thread does, whatever the machine's locale says.
TEST_F(ParallelSpeichernTest, HelperThreadsTakeTheCallersLanguageNumberStyleAndInHouseMode) {
  for (const char* komma : {",", "."}) {
    for (const bool haus : {false, true}) {
      for (const int32_t sprache : {karvelo::kDeutsch, karvelo::kEnglisch}) {
        SCOPED_TRACE(std::string(komma) + (haus ? " in-house " : " ") + std::to_string(sprache));
        globals_.Separator(komma);
        globals_.InHouse(haus);
        const karvelo::SprachBereich bereich(sprache);
        const auto r = JeIndexParallel(64, [](std::size_t) {
          return std::make_tuple(Runden(1.5f, 1), TFertigteilEJ().PKE[0]->Zubehoer.size(),
                                 karvelo::Textsprache());
        });
        for (const auto& [text, slots, s] : r) {
          EXPECT_EQ(text, std::string("1") + komma + "5");
          EXPECT_EQ(slots, haus ? 12u : 0u);
          EXPECT_EQ(s, sprache);
        }
      }
    }
  }
}

TEST_F(ParallelSpeichernTest, TheFirstObjectInListOrderThatCannotBeSavedIsNamed) {
  Dokument d;
  Fuellen(d);
  d.FM[11].Staendige_QuerLasten[0] = NAN;  // "VKA 12"
  d.FM[17].Staendige_QuerLasten[0] = NAN;  // "VKA 18"
  d.FM[3].Staendige_QuerLasten[0] = NAN;   // "VKA 4", the first
  try {
    d.DateiText();
    FAIL() << "saved";
  } catch (const std::exception& e) {
    const std::string m = e.what();
    EXPECT_NE(m.find("VKA 4"), std::string::npos) << m;
    EXPECT_EQ(m.find("VKA 12"), std::string::npos) << m;
    EXPECT_EQ(m.find("VKA 18"), std::string::npos) << m;
  }
}

TEST(JeIndexParallel, ResultsInIndexOrderEachIndexOnceAndTheLowestFailureRaised) {
  for (const std::size_t n : {0u, 1u, 15u, 16u, 17u, 200u}) {
    SCOPED_TRACE(n);
    std::vector<std::atomic<int>> aufrufe(n);
    const auto r = JeIndexParallel(n, [&](std::size_t i) {
      ++aufrufe[i];
      return std::to_string(i * i);
    });
    ASSERT_EQ(r.size(), n);
    for (std::size_t i = 0; i < n; ++i) {
      EXPECT_EQ(r[i], std::to_string(i * i));
      EXPECT_EQ(aufrufe[i].load(), 1);
    }
    if (n < 2) continue;
    try {
      JeIndexParallel(n, [&](std::size_t i) -> int {
        if (i == n - 1 || i == n / 2) throw std::runtime_error(std::to_string(i));
        return 0;
      });
      FAIL() << "nothing raised";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), std::to_string(n / 2));
    }
  }
}

}  // namespace
