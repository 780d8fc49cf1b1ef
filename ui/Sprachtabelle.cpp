#include "ui/Sprachtabelle.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QWidget>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"

namespace karvelo {
namespace {

// The tab widget and index of a tab page, or nullptr.
QTabWidget* TabVon(const QWidget& seite, int& index) {
  QWidget* stapel = seite.parentWidget();
  auto* tabs = stapel != nullptr ? qobject_cast<QTabWidget*>(stapel->parentWidget()) : nullptr;
  if (tabs == nullptr) return nullptr;
  index = tabs->indexOf(const_cast<QWidget*>(&seite));
  return index >= 0 ? tabs : nullptr;
}

}  // namespace

unsigned BeschriftbarArt(const QObject& o) {
  if (qobject_cast<const QAction*>(&o) != nullptr) return Menuepunkt;
  if (qobject_cast<const QMenu*>(&o) != nullptr) return Menue;
  const auto* w = qobject_cast<const QWidget*>(&o);
  if (w == nullptr) return 0;
  if (o.objectName().startsWith(QLatin1String("P_"), Qt::CaseInsensitive)) return Tafel;
  if (qobject_cast<const QCheckBox*>(w) != nullptr) return Haekchen;
  if (qobject_cast<const QRadioButton*>(w) != nullptr) return Optionsfeld;
  if (qobject_cast<const QAbstractButton*>(w) != nullptr) return Knopf;
  if (qobject_cast<const QLabel*>(w) != nullptr) return Beschriftung;
  if (qobject_cast<const QGroupBox*>(w) != nullptr) return Gruppe;
  int index = -1;
  if (TabVon(*w, index) != nullptr) return Registerblatt;
  return 0;
}

bool BeschriftungSetzen(QObject& o, const QString& text) {
  if (auto* action = qobject_cast<QAction*>(&o)) {
    action->setText(text);
  } else if (auto* menu = qobject_cast<QMenu*>(&o)) {
    menu->setTitle(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(&o)) {
    button->setText(text);
  } else if (auto* label = qobject_cast<QLabel*>(&o)) {
    label->setText(text);
  } else if (auto* group = qobject_cast<QGroupBox*>(&o)) {
    group->setTitle(text);
  } else if (auto* w = qobject_cast<QWidget*>(&o)) {
    int index = -1;
    QTabWidget* tabs = TabVon(*w, index);
    if (tabs == nullptr) return false;
    tabs->setTabText(index, text);
  } else {
    return false;
  }
  return true;
}

void SpracheAnwenden(QWidget& fenster, const std::vector<std::string>& tabelle, bool dialog,
                     unsigned arten) {
  // Names without regard to case; the first component of a name wins.
  QHash<QString, QObject*> komponenten;
  for (QObject* o : fenster.findChildren<QObject*>()) {
    const QString name = o->objectName().toLower();
    if (!name.isEmpty() && !komponenten.contains(name)) komponenten.insert(name, o);
  }
  ApplyLanguageTable(
      tabelle, dialog,
      [&](const std::string& caption) { fenster.setWindowTitle(QString::fromStdString(caption)); },
      [&](const std::string& name, const std::string& text) {
        QObject* o = komponenten.value(QString::fromStdString(name).toLower(), nullptr);
        if (o == nullptr || (BeschriftbarArt(*o) & arten) == 0) return;
        BeschriftungSetzen(*o, QString::fromStdString(text));
      });
}

void DialogSpracheSetzen(QWidget& dialog, std::string_view name, unsigned arten) {
  SpracheAnwenden(dialog, SprachdateiLesen(LanguageTableName(name, SpracheOffset)), true, arten);
}

}  // namespace karvelo
