#include "dialogs/TF_Warnung.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <utility>
#include <vector>

#include "dialogs/Eingabefelder.h"
#include "ui/Sprachtabelle.h"
#include "ui_TF_Warnung.h"

namespace {

// A symbol of a notice (α, ≤, an index) on a label of its own. The notice's
// text leaves a gap of blanks for it; an index is set smaller and lower.
struct Zeichen {
  const char* name;
  QString text;
  bool index = false;
  int abstand = 0;  // px after the symbol before it in the same gap
};

// The symbols standing in one gap: after the letter before the gap (an
// index) or centred in it.
struct Luecke {
  std::vector<Zeichen> zeichen;
  bool direkt = false;
};

// Keeps the symbols of a notice over the gaps of its text: the n-th run of
// two or more blanks holds the n-th group. The gaps lie on the first line of
// the text (the labels are wide enough for that), which is set left- or
// centre-aligned at the top of the label.
class Luecken final : public QObject {
 public:
  Luecken(QLabel& text, std::vector<Luecke> luecken) : QObject(&text), text_(text) {
    for (Luecke& l : luecken) {
      Gruppe g;
      g.direkt = l.direkt;
      for (const Zeichen& z : l.zeichen) {
        auto* label = new QLabel(z.text, &text);
        label->setObjectName(QString::fromLatin1(z.name));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        g.labels.emplace_back(label, z);
      }
      gruppen_.push_back(std::move(g));
    }
    text.installEventFilter(this);
  }

  void Platzieren() {
    const QString t = text_.text();
    const QFontMetrics fm(text_.font());
    const int m = text_.margin();
    const QRect r = text_.contentsRect().adjusted(m, m, -m, -m);
    // The first line: up to the first line break of a non-wrapping label;
    // a centred label is a single line.
    int x0 = r.left();
    if (text_.alignment() & Qt::AlignHCenter) x0 += (r.width() - fm.horizontalAdvance(t)) / 2;
    std::size_t g = 0;
    for (int i = 0; i < t.size() && g < gruppen_.size();) {
      if (t[i] != ' ' || i + 1 >= t.size() || t[i + 1] != ' ') {
        ++i;
        continue;
      }
      int j = i;
      while (j < t.size() && t[j] == ' ') ++j;
      const int links = x0 + fm.horizontalAdvance(t.left(i));
      const int breite = fm.horizontalAdvance(t.mid(i, j - i));
      Setzen(gruppen_[g], links, breite, r.top(), fm);
      ++g;
      i = j;
    }
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Resize || e->type() == QEvent::Show ||
        e->type() == QEvent::FontChange) {
      Platzieren();
    }
    return false;
  }

 private:
  struct Gruppe {
    std::vector<std::pair<QLabel*, Zeichen>> labels;
    bool direkt = false;
  };

  void Setzen(Gruppe& g, int links, int breite, int oben, const QFontMetrics& fm) {
    int gesamt = 0;
    for (auto& [label, z] : g.labels) {
      QFont f = text_.font();
      if (z.index) f.setPointSizeF(f.pointSizeF() * 0.75);
      label->setFont(f);
      gesamt += z.abstand + QFontMetrics(f).horizontalAdvance(z.text) + 1;
    }
    int x = g.direkt ? links + 1 : links + std::max(0, (breite - gesamt) / 2);
    for (auto& [label, z] : g.labels) {
      const QFontMetrics zm(label->font());
      x += z.abstand;
      // An index sits lower: its baseline about a third of the letters'
      // height below the line's.
      const int y = z.index ? oben + fm.ascent() - zm.ascent() + fm.ascent() / 3 : oben;
      const int b = zm.horizontalAdvance(z.text) + 1;
      label->setGeometry(x, y, b, zm.height());
      label->show();
      x += b;
    }
  }

  QLabel& text_;
  std::vector<Gruppe> gruppen_;
};

}  // namespace

TF_Warnung::TF_Warnung(QWidget* parent)
    : DialogBasis(parent, "Warnung", karvelo::Knopf | karvelo::Beschriftung),
      ui_(std::make_unique<Ui::TF_Warnung>()) {
  ui_->setupUi(this);
  OkAbbrechen(ui_->Btn_OK, ui_->Btn_Abbr);
  karvelo::BildEinpassen(*ui_->I_FE, karvelo::DialogBild("DlgStandardeinbauteil"));
  // "Der Anschlusswinkel α muss ≤ 45° …", "k = tan α / tan α_vorh ≤ 1,0" and
  // "f < f_min + 20mm": the symbols on labels of their own in the gaps.
  const QString alpha = QStringLiteral("\u03B1");
  const QString kleiner = QStringLiteral("\u2264");
  const int blank = QFontMetrics(ui_->LB_Formel->font()).horizontalAdvance(' ');
  luecken_.push_back(
      new Luecken(*ui_->LB_Zulassung, {{{{"LB_alpha", alpha}}}, {{{"LB_Kleiner", kleiner}}}}));
  luecken_.push_back(
      new Luecken(*ui_->LB_Formel, {{{{"LB_Formel_alpha_1", alpha}}},
                                    {{{"LB_Formel_alpha_2", alpha},
                                      {"LB_Index", QStringLiteral("vorh"), true},
                                      {"LB_Formel_Kleiner", kleiner, false, blank}}}}));
  luecken_.push_back(new Luecken(*ui_->LB_Einbauteil_Ein,
                                 {{{{"LB_Einbauteil_Index", QStringLiteral("min"), true}}, true}}));
  Anzeige(-1);
}

TF_Warnung::~TF_Warnung() = default;

void TF_Warnung::Anzeige(int32_t tafel) {
  QWidget* tafeln[] = {ui_->P_Hoehe_Ein, ui_->P_HoeheAus, ui_->P_Einbauteil_Ein,
                       ui_->P_EinbauteilAus};
  for (int32_t i = 0; i < 4; ++i) tafeln[i]->setVisible(i == tafel);
}

void TF_Warnung::FormShow() {
  // The caller's notice stays, whatever the language table says.
  ui_->LB_Aus->setText(QString::fromStdString(AusText));
  adjustSize();
  for (QObject* l : luecken_) static_cast<Luecken*>(l)->Platzieren();
}
