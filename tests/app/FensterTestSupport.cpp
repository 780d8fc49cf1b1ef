/*
 * Builds the main window for widget tests. TestFenster connects the program's real parts before
 * FormCreate, which refuses empty hooks. Tests that build their own window call LeereHooksFuellen
 * first instead.
 */
#include "tests/app/FensterTestSupport.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <functional>

#include "app/Anschluesse.h"

namespace karvelo::test {
namespace {

template <class R, class... A>
void Leerlauf(std::function<R(A...)>& hook) {
  if (!hook) hook = [](A...) { return R(); };
}

}  // namespace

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

void LeereHooksFuellen(TF_Main& w) {
  MainHooks& h = w.Hooks();
  // Must come before the sweep below, which would fill this hook with one returning false, a
  // failed set-up.
  if (!h.HausEinrichten) h.HausEinrichten = [] { return true; };
  h.JederHook([](const char*, auto& hook) { Leerlauf(hook); });
}

std::unique_ptr<TF_Main> TestFenster(const QTemporaryDir& programm, const QTemporaryDir& home,
                                     bool hausmodus, bool dialoge) {
  auto w =
      std::make_unique<karvelo::test::TestHauptfenster>(TestOptionen(programm, home, hausmodus));
  AnschluesseSetzen(*w, w->Programm());
  // A failed start is recorded, yet the window is still returned.
  EXPECT_TRUE(w->FormCreate());
  if (dialoge) w->DialogListe().Freigeben();
  return w;
}

}  // namespace karvelo::test
