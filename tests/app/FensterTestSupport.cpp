#include "tests/app/FensterTestSupport.h"

#include <gtest/gtest.h>

#include <QLocale>

#include "app/Anschluesse.h"

namespace karvelo::test {

StartOptionen TestOptionen(const QTemporaryDir& programm, const QTemporaryDir& home,
                           bool hausmodus) {
  StartOptionen o;
  o.ProgrammOrdner = programm.path();
  o.HomeOrdner = home.path();
  o.Hausmodus = hausmodus;
  o.Gebietsschema = QLocale(QLocale::German, QLocale::Germany);
  o.OpenGL = false;
  return o;
}

std::unique_ptr<TF_Main> TestFenster(const QTemporaryDir& programm, const QTemporaryDir& home,
                                     bool hausmodus, bool dialoge) {
  auto w = std::make_unique<TF_Main>(TestOptionen(programm, home, hausmodus));
  AnschluesseSetzen(*w);
  EXPECT_TRUE(w->FormCreate());
  if (dialoge) w->DialogListe().Freigeben();
  return w;
}

}  // namespace karvelo::test
