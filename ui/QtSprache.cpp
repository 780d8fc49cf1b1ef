#include "ui/QtSprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace karvelo {

bool QtSpracheSetzen(int32_t spracheOffset) {
  // One translator for the whole run, owned by the application object.
  static QTranslator* deutsch = nullptr;
  static bool geladen = false;
  if (deutsch == nullptr) {
    deutsch = new QTranslator(QCoreApplication::instance());
    geladen = deutsch->load(QStringLiteral("qtbase_de"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  }
  if (spracheOffset != 0) {
    QCoreApplication::removeTranslator(deutsch);
    return true;
  }
  if (geladen) QCoreApplication::installTranslator(deutsch);
  return geladen;
}

}  // namespace karvelo
