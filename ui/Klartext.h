#pragma once
// Texts from a project file (names, remarks, designations, view names, the
// project header) are the user's own characters. Qt's labels and message
// boxes guess rich text from the text itself (Qt::AutoText), so a panel
// named "<a href=…>…</a>" would show as a link that opens the desktop's
// opener, and "<h1>…" as a heading; the program's own texts hold no markup.
// Every widget that can show such a text therefore shows plain characters.

#include <QString>

class QLabel;
class QWidget;

namespace karvelo {

// `label` shows its text as the characters it holds (line breaks kept).
void Klartext(QLabel& label);

// Every label of `wurzel` (itself included) that guesses its format shows
// plain characters from now on, also after a later setText. Labels that a
// form marks as rich text keep it: they hold the program's own formula
// captions (indices as <sub>) and are never given a project text.
void KlartextLabels(QWidget& wurzel);

// A tooltip that shows `text` as the characters it holds, blanks and line
// breaks kept. Qt guesses a tooltip's format from its text and has no plain
// mode, so the text goes escaped into a paragraph that keeps its blanks.
QString KlartextTooltip(const QString& text);

}  // namespace karvelo
