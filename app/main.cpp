// The program's main block: the application, the main window (its creation
// step runs completely before any dialog exists), then the event loop.

#include <QApplication>
#include <QDir>

#include "app/Anschluesse.h"
#include "app/F_Main.h"
#include "app/Fenster.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("KARVELOstructor"));
  QApplication::setApplicationVersion(QStringLiteral("3.1.89"));

  karvelo::StartOptionen optionen;
  optionen.ProgrammOrdner = QCoreApplication::applicationDirPath();
  optionen.HomeOrdner = QDir::homePath();
  optionen.Argumente = QCoreApplication::arguments().mid(1);

  TF_Main fenster(optionen);
  karvelo::AnschluesseSetzen(fenster);
  if (!fenster.FormCreate()) return 1;
  // The dialogs, after the main window, each living until the program ends.
  fenster.DialogListe().Erstellen();
  karvelo::FensterEinpassen(fenster);
  fenster.show();
  return app.exec();
}
