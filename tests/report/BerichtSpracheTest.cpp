// A report is written in the language it is asked for, whatever language the
// caller writes its own texts in (the language scope the window opens with
// the language it shows, karvelo::SprachBereich): the example projects'
// reports written in German by an English caller and in English by a German
// one, one after the other and side by side on two threads, say word for
// word what the report says when caller and report share the language.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Textsprache.h"
#include "document/Dokument.h"
#include "report/Berichte.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

namespace karvelo {
namespace {

// Every text the report drew, page by page, with where it stands.
std::vector<std::string> Texte(BerichtArt art, const Dokument& d, int32_t sprache) {
  PdfWriter QP;
  BerichtAufbauen(art, d,
                  std::vector<bool>(static_cast<std::size_t>(Bericht(art).Abschnitte), true),
                  sprache, QP);
  std::vector<std::string> t;
  for (int32_t s = 1; s <= QP.PageCount(); ++s) {
    for (const PdfOp& op : QP.Page(s).ops) {
      if (op.kind != PdfOpKind::Text) continue;
      t.push_back(std::to_string(s) + " " + Runden(static_cast<float>(op.x), 2) + " " +
                  Runden(static_cast<float>(op.y), 2) + " " + op.text);
    }
  }
  return t;
}

bool Enthaelt(const std::vector<std::string>& texte, const std::string& wort) {
  for (const std::string& t : texte) {
    if (t.find(wort) != std::string::npos) return true;
  }
  return false;
}

class BerichtSpracheTest : public test::GlobalsTest {
 protected:
  // Reads an example project from its bytes, every object and part chosen
  // for printing.
  static void Laden(Dokument& d, const std::string& datei) {
    ASSERT_TRUE(karvelo::test::BeispielZumDrucken(datei, d));
  }
};

TEST_F(BerichtSpracheTest, ReportsAreInTheLanguageAskedForWhateverTheCallersLanguage) {
  const struct {
    const char* datei;
    BerichtArt art;
  } faelle[] = {
      {"fassade.krv", BerichtArt::Allgemein},
      {"fassade.krv", BerichtArt::Haengezuganker},
      {"bruestung.krv", BerichtArt::Einspannanker},
      {"schienen.krv", BerichtArt::Ankerschiene},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::string(f.datei) + " " + std::to_string(static_cast<int>(f.art)));
    Dokument d;
    Laden(d, f.datei);
    // As the program writes them: caller and report in one language.
    std::vector<std::string> deutsch, englisch;
    {
      const SprachBereich aufrufer(kDeutsch);
      deutsch = Texte(f.art, d, kDeutsch);
    }
    {
      const SprachBereich aufrufer(kEnglisch);
      englisch = Texte(f.art, d, kEnglisch);
    }
    ASSERT_FALSE(deutsch.empty());
    // The page footer says which (an English report keeps some German pages).
    EXPECT_TRUE(Enthaelt(deutsch, "Seite ") && !Enthaelt(deutsch, "Page "));
    EXPECT_TRUE(Enthaelt(englisch, "Page "));

    // The other language than the caller's.
    {
      const SprachBereich aufrufer(kEnglisch);
      EXPECT_EQ(Texte(f.art, d, kDeutsch), deutsch);
    }
    {
      const SprachBereich aufrufer(kDeutsch);
      EXPECT_EQ(Texte(f.art, d, kEnglisch), englisch);
    }

    // Both at once, each on its own thread with this thread's number style;
    // this thread's language is not touched.
    std::vector<std::string> nebenDeutsch, nebenEnglisch;
    const std::string komma = Dezimaltrenner();
    std::thread a([&] {
      const DezimalBereich zahlen(komma);
      nebenDeutsch = Texte(f.art, d, kDeutsch);
    });
    std::thread b([&] {
      const DezimalBereich zahlen(komma);
      nebenEnglisch = Texte(f.art, d, kEnglisch);
    });
    a.join();
    b.join();
    EXPECT_EQ(nebenDeutsch, deutsch);
    EXPECT_EQ(nebenEnglisch, englisch);
    EXPECT_EQ(Textsprache(), kDeutsch);
  }
}

}  // namespace
}  // namespace karvelo
