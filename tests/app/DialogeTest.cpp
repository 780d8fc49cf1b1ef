// The owner of the long-lived dialogs: each created once, at its first use
// after the main window, and kept (hidden, not freed) between shows.

#include <gtest/gtest.h>

#include <QDialog>
#include <QWidget>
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
  ZweiterDialog(QWidget* p, std::vector<std::string>& log) : QDialog(p) {
    log.push_back("zweiter");
  }
};

// None is made with the window: each at its first use once released, only
// once, and the same object from then on.
TEST(DialogeTest, MadeOnceAtTheirFirstUseAfterTheWindow) {
  QWidget hauptfenster;
  karvelo::Dialoge dialoge(hauptfenster);
  std::vector<std::string> log;
  dialoge.Anmelden(DialogNr::Positionierung,
                   [&](QWidget* p) { return std::make_unique<ZweiterDialog>(p, log); });
  dialoge.Anmelden(DialogNr::Plattendaten,
                   [&](QWidget* p) { return std::make_unique<ErsterDialog>(p, log); });
  // Not released yet: the window's creation step is still running.
  EXPECT_EQ(dialoge.Dialog(DialogNr::Plattendaten), nullptr);
  dialoge.Freigeben();
  dialoge.Freigeben();
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(dialoge.Gemacht(DialogNr::Positionierung));

  auto& zweiter = dialoge.Hole<ZweiterDialog>(DialogNr::Positionierung);
  EXPECT_EQ(log, (std::vector<std::string>{"zweiter"}));
  EXPECT_EQ(zweiter.parentWidget(), &hauptfenster);
  EXPECT_EQ(zweiter.windowModality(), Qt::ApplicationModal);
  EXPECT_FALSE(dialoge.Gemacht(DialogNr::Plattendaten));
  auto& erster = dialoge.Hole<ErsterDialog>(DialogNr::Plattendaten);
  EXPECT_EQ(log, (std::vector<std::string>{"zweiter", "erster"}));
  EXPECT_THROW(dialoge.Hole<ZweiterDialog>(DialogNr::Plattendaten), std::logic_error);
  EXPECT_THROW(dialoge.Hole<ErsterDialog>(DialogNr::Projekt), std::logic_error);
  EXPECT_EQ(dialoge.Dialog(DialogNr::Projekt), nullptr);

  // Closing hides the dialog; the same object is shown next time, and no
  // second one is made.
  erster.show();
  erster.close();
  EXPECT_EQ(&dialoge.Hole<ErsterDialog>(DialogNr::Plattendaten), &erster);
  EXPECT_EQ(dialoge.Dialog(DialogNr::Positionierung), &zweiter);
  EXPECT_EQ(log.size(), 2u);
}

TEST(DialogeTest, RegistrationMistakesAreRefused) {
  QWidget hauptfenster;
  karvelo::Dialoge dialoge(hauptfenster);
  auto fabrik = [](QWidget* p) { return std::make_unique<QDialog>(p); };
  dialoge.Anmelden(DialogNr::Info, fabrik);
  EXPECT_THROW(dialoge.Anmelden(DialogNr::Info, fabrik), std::logic_error);
  dialoge.Freigeben();
  EXPECT_THROW(dialoge.Anmelden(DialogNr::Beton, fabrik), std::logic_error);
}

}  // namespace
