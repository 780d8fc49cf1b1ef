/*
 * Turns named pictures from the program's resources into icons, for the toolbar's actions and as
 * one shared tree symbol, with an empty icon standing in for a picture that is missing or cannot
 * be decoded.
 */
#include "app/baum/Symbole.h"

#include <QAction>
#include <QPixmap>
#include <QToolBar>
#include <string_view>

#include "app/FensterZugang.h"
#include "core/Resources.h"
#include "ui_F_Main.h"

namespace karvelo {
namespace {

QIcon Symbol(const char* name) {
  if (!ResourceExists(name)) return {};
  const std::string_view daten = OpenResource(name);
  QPixmap bild;
  if (!bild.loadFromData(reinterpret_cast<const uchar*>(daten.data()),
                         static_cast<uint>(daten.size()))) {
    return {};
  }
  return QIcon(bild);
}

// The tooltip shows the caption, which the language table sets.
void TooltipFolgtBeschriftung(QAction& a) {
  a.setToolTip(a.text());
  // Setting the tooltip emits changed again; the comparison ends that recursion, since both texts
  // then agree.
  QObject::connect(&a, &QAction::changed, &a, [&a] {
    if (a.toolTip() != a.text()) a.setToolTip(a.text());
  });
}

}  // namespace

QIcon BaumSymbol() {
  // Loaded on the first call, because a QPixmap needs the running GUI application; an empty result
  // is kept as well.
  static const QIcon symbol = Symbol("Symbol_Platte");
  return symbol;
}

void SymboleSetzen(FensterZugang& fenster) {
  Ui::TF_Main& u = fenster.Form();
  const std::pair<QAction*, const char*> knoepfe[] = {
      {u.TBtn_New, "Symbol_Neu"},
      {u.TBtn_Open, "Symbol_Oeffnen"},
      {u.TBtn_Save, "Symbol_Speichern"},
      {u.TBtn_Loeschen, "Symbol_Loeschen"},
      {u.TBtn_Print, "Symbol_Drucken"},
      {u.TBtn_Sortieren, "Symbol_Sortieren"},
      {u.TBtn_ProjektDaten, "Symbol_Projektdaten"},
      {u.TBtn_Details, "Symbol_Details"},
      {u.TBtn_Zentrieren, "Symbol_Zentrieren"},
      {u.TBtn_Lastmatrix_Speichern, "Symbol_Lastmatrix"},
  };
  for (const auto& [action, name] : knoepfe) {
    action->setIcon(Symbol(name));
    TooltipFolgtBeschriftung(*action);
  }
  u.TB_Hauptmenue->setIconSize(QSize(24, 24));
  // Qt still draws the text of a button whose icon is null, so a failed load stays usable here.
  u.TB_Hauptmenue->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

}  // namespace karvelo
