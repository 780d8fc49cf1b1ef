// Errors of the file system in the user's language.

#include <gtest/gtest.h>

#include <cerrno>

#include "core/SystemFehler.h"
#include "tests/support/TestSupport.h"

namespace {

class SystemFehlerTest : public karvelo::test::GlobalsTest {};

// Passes the language with each call, so one run checks both columns of the table without
// switching a global setting.
TEST_F(SystemFehlerTest, CommonErrorsHaveTextsInBothLanguages) {
  struct Fall {
    int nummer;
    const char* deutsch;
    const char* englisch;
  };
  // EACCES and EPERM are separate numbers that share one text; the rows keep either from dropping
  // to the numbered fallback.
  const Fall faelle[] = {
      {ENOENT, "Datei oder Ordner nicht gefunden", "No such file or folder"},
      {EACCES, "Keine Berechtigung", "Permission denied"},
      {EPERM, "Keine Berechtigung", "Permission denied"},
      {ENOSPC, "Kein Platz mehr auf dem Datenträger", "No space left on the disk"},
      {EROFS, "Das Dateisystem ist schreibgeschützt", "The file system is read-only"},
      {ENOTDIR, "Ein Teil des Pfades ist kein Ordner", "A part of the path is not a folder"},
  };
  for (const Fall& f : faelle) {
    // Names the failing row by its English text, since the error numbers differ between platforms
    // and would say little in a log.
    SCOPED_TRACE(f.englisch);
    EXPECT_EQ(karvelo::SystemFehlerText(f.nummer, karvelo::kDeutsch), f.deutsch);
    EXPECT_EQ(karvelo::SystemFehlerText(f.nummer, karvelo::kEnglisch), f.englisch);
  }
  // Any other error is named by its number.
  EXPECT_EQ(karvelo::SystemFehlerText(EXDEV, karvelo::kEnglisch),
            "System error " + std::to_string(EXDEV));
}

}  // namespace
