// The owner of the long-lived dialogs: created once, after the main window,
// in the fixed order, and kept (hidden, not freed) between shows.

#include <QDialog>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Dialoge.h"

namespace {

using karvelo::DialogNr;

class ErsterDialog final : public QDialog {
 public:
  ErsterDialog(QWidget* p, std::vector<std::string>& log) : QDialog(p) { log.push_back("erster"); }
};
class ZweiterDialog final : public QDialog {
 public:
  ZweiterDialog(QWidget* p, std::vector<std::string>& log) : QDialog(p) { log.push_back("zweiter"); }
};

TEST(DialogeTest, MadeOnceInTheFixedOrderWhateverTheRegistrationOrder) {
  QWidget hauptfenster;
  karvelo::Dialoge dialoge(hauptfenster);
  std::vector<std::string> log;
  // Registered in the reverse order of their creation.
  dialoge.Anmelden(DialogNr::Positionierung,
                   [&](QWidget* p) { return std::make_unique<ZweiterDialog>(p, log); });
  dialoge.Anmelden(DialogNr::Plattendaten,
                   [&](QWidget* p) { return std::make_unique<ErsterDialog>(p, log); });
  EXPECT_EQ(dialoge.Dialog(DialogNr::Plattendaten), nullptr);
  dialoge.Erstellen();
  dialoge.Erstellen();
  EXPECT_EQ(log, (std::vector<std::string>{"erster", "zweiter"}));

  auto& erster = dialoge.Hole<ErsterDialog>(DialogNr::Plattendaten);
  EXPECT_EQ(erster.parentWidget(), &hauptfenster);
  EXPECT_THROW(dialoge.Hole<ZweiterDialog>(DialogNr::Plattendaten), std::logic_error);
  EXPECT_THROW(dialoge.Hole<ErsterDialog>(DialogNr::Projekt), std::logic_error);

  // Closing hides the dialog; the same object is shown next time.
  erster.show();
  erster.close();
  EXPECT_EQ(&dialoge.Hole<ErsterDialog>(DialogNr::Plattendaten), &erster);
}

TEST(DialogeTest, RegistrationMistakesAreRefused) {
  QWidget hauptfenster;
  karvelo::Dialoge dialoge(hauptfenster);
  auto fabrik = [](QWidget* p) { return std::make_unique<QDialog>(p); };
  dialoge.Anmelden(DialogNr::Info, fabrik);
  EXPECT_THROW(dialoge.Anmelden(DialogNr::Info, fabrik), std::logic_error);
  dialoge.Erstellen();
  EXPECT_THROW(dialoge.Anmelden(DialogNr::Beton, fabrik), std::logic_error);
}

}  // namespace
