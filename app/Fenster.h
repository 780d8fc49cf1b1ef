#pragma once
// The main window's start size and place: the form's size, made to fit the
// screen's available area (what the task bars leave, in the screen's logical
// pixels, so a scaled display counts), with room for the window frame, and
// centred there.

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace karvelo {

// The client geometry for a form of size `form` on `verfuegbar`, leaving
// `rahmen` for the window frame. A form smaller than the area keeps its size.
QRect StartGeometrie(QSize form, const QRect& verfuegbar, const QMargins& rahmen);

// Applies StartGeometrie to the window on its screen (before it is shown);
// the window's minimum size is lowered where it would not fit.
void FensterEinpassen(QWidget& fenster);

}  // namespace karvelo
