#include "app/seiten/Eingaben.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QValidator>
#include <QWidget>
#include <stdexcept>
#include <utility>

#include "core/Hilfsfunktionen.h"
#include "core/Textsprache.h"
#include "ui/Interaktion.h"

namespace karvelo {
namespace {

QLineEdit* ZeilenEdit(QWidget& w) {
  if (auto* te = qobject_cast<QLineEdit*>(&w)) return te;
  if (auto* cb = qobject_cast<QComboBox*>(&w)) return cb->lineEdit();
  return nullptr;
}

// The key filter's rule for a whole text, so that a pasted or dropped text
// passes the same filter as typed text: a text the filter would not let
// the keys type leaves the edit as it was.
class TFilterPruefung final : public QValidator {
 public:
  TFilterPruefung(Tastenfilter f, QObject* eltern) : QValidator(eltern), filter_(f) {}
  State validate(QString& text, int&) const override {
    return TextZulaessig(filter_, text.toStdString()) ? Acceptable : Invalid;
  }

 private:
  Tastenfilter filter_;
};

// The text `zeile` would hold after `einfuegen` replaced its selection (or
// went in at the cursor).
QString NachEinfuegen(const QLineEdit& zeile, const QString& einfuegen) {
  QString t = zeile.text();
  int pos = zeile.cursorPosition();
  if (zeile.hasSelectedText()) {
    pos = zeile.selectionStart();
    t.remove(pos, zeile.selectedText().size());
  }
  t.insert(pos, einfuegen);
  return t;
}

}  // namespace

QString FeldText(const QWidget& edit) {
  if (auto* te = qobject_cast<const QLineEdit*>(&edit)) return te->text();
  if (auto* cb = qobject_cast<const QComboBox*>(&edit)) return cb->currentText();
  return {};
}

void FeldTextSetzen(QWidget& edit, const QString& text) {
  if (auto* te = qobject_cast<QLineEdit*>(&edit)) {
    te->setText(text);
  } else if (auto* cb = qobject_cast<QComboBox*>(&edit); cb != nullptr && cb->isEditable()) {
    cb->setEditText(text);
  }
}

TEingabeRahmen::TEingabeRahmen(QObject* eltern, std::function<QWidget*(const QString&)> suchen,
                               std::function<void(const std::string&, TFolgen)> folgen,
                               std::function<int32_t()> sprache,
                               std::function<void(bool)> ansichtHalten)
    : QObject(eltern),
      suchen_(std::move(suchen)),
      folgen_(std::move(folgen)),
      sprache_(std::move(sprache)),
      halten_(std::move(ansichtHalten)) {}

void TEingabeRahmen::Anmelden(TEingabeBindung bindung) {
  const QString name = QString::fromStdString(bindung.Name);
  QWidget* w = suchen_ ? suchen_(name) : nullptr;
  if (w == nullptr ||
      (qobject_cast<QLineEdit*>(w) == nullptr && qobject_cast<QComboBox*>(w) == nullptr)) {
    throw std::logic_error("the page holds no edit " + bindung.Name);
  }
  Eintrag e;
  e.Filter = bindung.Filter;
  e.AllesMarkieren = bindung.AllesMarkieren;
  e.Bindung = std::move(bindung);
  Installieren(*w, std::move(e));
}

void TEingabeRahmen::Filtern(QWidget& edit, Tastenfilter filter, bool allesMarkieren) {
  Eintrag e;
  e.Filter = filter;
  e.AllesMarkieren = allesMarkieren;
  e.Bindung.Name = edit.objectName().toStdString();
  Installieren(edit, std::move(e));
}

void TEingabeRahmen::Installieren(QWidget& edit, Eintrag eintrag) {
  if (eintraege_.count(&edit) == 0) {
    edit.installEventFilter(this);
    connect(&edit, &QObject::destroyed, this, [this](QObject* o) {
      eintraege_.erase(o);
      ohneKlick_.erase(o);
      gehabt_.erase(o);
      vorher_.erase(o);
      verworfen_.erase(o);
      verwerfGrund_.erase(o);
      enterText_.erase(o);
      ganzGetippt_.erase(o);
    });
  }
  QLineEdit* zeile = ZeilenEdit(edit);
  if (eintrag.Filter != Tastenfilter::Alle && zeile != nullptr) {
    auto* pruefung = new TFilterPruefung(eintrag.Filter, zeile);
    if (auto* cb = qobject_cast<QComboBox*>(&edit)) {
      cb->setValidator(pruefung);
    } else {
      zeile->setValidator(pruefung);
    }
  }
  felder_[edit.objectName()] = &edit;
  eintraege_[&edit] = std::move(eintrag);
}

void TEingabeRahmen::Merken(QWidget& edit) {
  // An edit the user has not changed shows the program's text (perhaps a
  // new one since the last key).
  const QLineEdit* zeile = ZeilenEdit(edit);
  if (vorher_.count(&edit) == 0 || (zeile != nullptr && !zeile->isModified())) {
    vorher_[&edit] = FeldText(edit);
    // A text the program showed since is not one the user typed whole.
    ganzGetippt_.erase(&edit);
  }
}

void TEingabeRahmen::Zuruecknehmen(QWidget& edit) {
  if (const auto v = vorher_.find(&edit); v != vorher_.end()) {
    FeldTextSetzen(edit, v->second);
    vorher_.erase(v);
  }
  verworfen_.erase(&edit);
  verwerfGrund_.erase(&edit);
  ganzGetippt_.erase(&edit);
  if (QLineEdit* zeile = ZeilenEdit(edit)) {
    zeile->setModified(false);
    zeile->selectAll();
  }
}

void TEingabeRahmen::Verwerfen(QWidget& edit, const std::string& zeichen,
                               const std::string& grund) {
  Merken(edit);
  if (verworfen_[&edit].empty()) verwerfGrund_[&edit] = grund;
  verworfen_[&edit] += zeichen;
}

bool TEingabeRahmen::Uebernehmen(QWidget& edit) {
  const auto it = eintraege_.find(&edit);
  if (it == eintraege_.end() || !it->second.Bindung.Eingabe) return false;
  // A message box of the commit, or a follow-up that disables the edit,
  // moves the focus again: that is no second commit.
  if (inUebernahme_) return true;
  inUebernahme_ = true;
  struct Zurueck {
    bool& b;
    ~Zurueck() { b = false; }
  } zurueck{inUebernahme_};

  const SprachBereich sprache(sprache_ ? sprache_() : Textsprache());
  const TEingabeBindung& b = it->second.Bindung;
  bool partnerAktiv = true;
  if (!b.Partner.empty()) {
    QWidget* p = suchen_ ? suchen_(QString::fromStdString(b.Partner)) : nullptr;
    partnerAktiv = p == nullptr || p->isEnabled();
  }
  // What the user typed or pasted and the filter refused: the entry is
  // not the number the user meant, so nothing is taken.
  const std::string verworfen = std::exchange(verworfen_[&edit], std::string());
  const std::string grund = std::exchange(verwerfGrund_[&edit], std::string());
  const bool gemerkt = vorher_.count(&edit) > 0;
  const QString vorher = gemerkt ? vorher_[&edit] : FeldText(edit);
  verworfen_.erase(&edit);
  verwerfGrund_.erase(&edit);
  vorher_.erase(&edit);
  QLineEdit* zeile = ZeilenEdit(edit);
  // Whether the user changed the text since the program last showed one:
  // QLineEdit's modified flag, which every text set from code clears; and
  // whether the text now differs from the one shown when the user began (a
  // key typed and taken back, "0" and Backspace, leaves the text shown).
  const bool getippt = zeile != nullptr && zeile->isModified();
  const bool anders = !gemerkt || FeldText(edit) != vorher;
  // A text the user typed whole, over the whole field selected (or into an
  // emptied one), is what the user means, also when it reads as the text
  // shown: "38,5" typed over a shown "38,5" (38,4558 stored) sets 38,5.
  const bool ganz = ganzGetippt_.erase(&edit) > 0;
  const bool schreiben = getippt && (anders || ganz) && verworfen.empty();
  // From the write until the commit's message is closed the model holds the
  // new value, but the results and the 3D view's fit follow only after the
  // message: the view keeps the frame it shows until then, as the results
  // keep theirs.
  struct Loslassen {
    const std::function<void(bool)>& h;
    bool gehalten = false;
    void operator()() {
      if (std::exchange(gehalten, false) && h) h(false);
    }
    ~Loslassen() { (*this)(); }
  } loslassen{halten_};
  if (schreiben && halten_) {
    halten_(true);
    loslassen.gehalten = true;
  }
  TFolgen r;
  if (!verworfen.empty()) {
    // Nothing is written and nothing follows: the message and the text
    // before the typing.
    TUebernahme u = EingabeVerworfen(b.Name, verworfen, vorher.toStdString(), grund);
    r.Texte = std::move(u.Texte);
    r.Meldung = std::move(u.Meldung);
  } else if (schreiben) {
    r = b.Eingabe(FeldText(edit).toStdString(), partnerAktiv);
  }
  // else: the text is still the one shown, often a value rounded from the
  // one stored (38,5 for 384,558 mm), reached by keys taken back ("0" and
  // Backspace). Taking it would change the design by the rounding with
  // nobody having meant a new value; the page only draws what leaving an
  // edit draws (an empty answer follows).
  if (zeile != nullptr) zeile->setModified(false);
  // The commit's own message and texts first, then what follows it.
  if (!r.Meldung.empty()) {
    CurrentInteraktion().Message(
        edit.window(), MessageKind::Information, QStringLiteral("KARVELOstructor"),
        QString::fromStdString(r.Meldung), QMessageBox::Ok, QMessageBox::Ok);
  }
  loslassen();
  for (const auto& [name, text] : r.Texte) {
    QWidget* w =
        name == b.Name ? &edit : (suchen_ ? suchen_(QString::fromStdString(name)) : nullptr);
    if (w != nullptr) FeldTextSetzen(*w, QString::fromStdString(text));
  }
  r.Meldung.clear();
  r.Texte.clear();
  if (folgen_) folgen_(b.Name, std::move(r));
  return true;
}

bool TEingabeRahmen::eventFilter(QObject* watched, QEvent* event) {
  const auto it = eintraege_.find(watched);
  if (it == eintraege_.end()) return QObject::eventFilter(watched, event);
  auto* edit = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::KeyPress: {
      ohneKlick_.erase(watched);
      // Before any key reaches the edit: the text it showed (shortcuts, as
      // Ctrl+X, change it too).
      Merken(*edit);
      auto* k = static_cast<QKeyEvent*>(event);
      QLineEdit* zeile = ZeilenEdit(*edit);
      // The reason a refused key gets is said in the program's language, as
      // the message it goes into.
      const SprachBereich sprache(sprache_ ? sprache_() : Textsprache());
      // Escape takes the typing back: the text shown when it began, and
      // nothing is committed on leaving.
      if (k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier) {
        Zuruecknehmen(*edit);
        return true;
      }
      // The text a key or a paste goes into: a selection is replaced by it.
      QString rest = zeile != nullptr ? zeile->text() : QString();
      if (zeile != nullptr && zeile->hasSelectedText()) {
        rest.remove(zeile->selectionStart(), zeile->selectedText().size());
      }
      // Whether the edit takes `neu` in place of its selection: a text longer
      // than the edit holds is refused as a key the filter refuses (the edit
      // would drop its end without a sign).
      const auto passt = [&](const QString& neu) {
        return zeile == nullptr || rest.size() + neu.size() <= zeile->maxLength();
      };
      // A paste from the keyboard is refused as a typed key would be: the
      // edit stays, and leaving it says what could not be entered. (Other
      // ways of pasting meet the validator, which keeps the edit as it is.)
      if (k->matches(QKeySequence::Paste) && it->second.Filter != Tastenfilter::Alle) {
        const QString neu = QGuiApplication::clipboard()->text();
        if (zeile != nullptr) {
          const bool zulaessig =
              TextZulaessig(it->second.Filter, NachEinfuegen(*zeile, neu).toStdString());
          if (!zulaessig || !passt(neu)) {
            Verwerfen(*edit, neu.toStdString(),
                      VerwerfGrund(it->second.Filter, neu.toStdString(), rest.toStdString(),
                                   zulaessig, zeile->maxLength()));
            return true;
          }
        }
        if (rest.isEmpty() && !neu.isEmpty()) ganzGetippt_.insert(watched);
        return false;
      }
      // Undone or redone, the text is no longer the one typed.
      if (k->matches(QKeySequence::Undo) || k->matches(QKeySequence::Redo)) {
        ganzGetippt_.erase(watched);
      }
      // Other shortcuts (copy, undo, select all) are the edit's own.
      if ((k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) != 0) return false;
      const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
      const std::string text = rest.toStdString();
      const std::string zeichen = k->text().toStdString();
      const bool druckbar = !zeichen.empty() &&
                            static_cast<unsigned char>(zeichen.front()) >= 0x20 &&
                            zeichen.front() != 0x7f;
      switch (TasteFiltern(it->second.Filter, zeichen, enter, text, Dezimaltrenner())) {
        case TastenWirkung::Durchlassen:
          if (druckbar && !passt(k->text())) {
            Verwerfen(*edit, zeichen,
                      VerwerfGrund(it->second.Filter, zeichen, text, true, zeile->maxLength()));
            return true;
          }
          // The first character of a text typed whole: over the whole field
          // selected, or into an emptied one.
          if (druckbar && rest.isEmpty()) ganzGetippt_.insert(watched);
          return false;
        case TastenWirkung::Verwerfen:
          if (druckbar) {
            Verwerfen(*edit, zeichen,
                      VerwerfGrund(it->second.Filter, zeichen, text, false,
                                   zeile != nullptr ? zeile->maxLength() : 0));
          }
          return true;
        case TastenWirkung::NaechstesFeld: {
          // Leaving commits: here, at once, so that Enter commits also when
          // the window cannot hand the focus on (it is not the active one);
          // the focus-out that follows commits only a text changed since.
          guarded(edit->window(), [&] { Uebernehmen(*edit); });
          enterText_[watched] = FeldText(*edit);
          // A Tab moves on as the user's would.
          QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
          QCoreApplication::sendEvent(edit, &tab);
          return true;
        }
      }
      return true;
    }
    case QEvent::FocusIn: {
      const auto grund = static_cast<QFocusEvent*>(event)->reason();
      const bool erstesMal = gehabt_.insert(watched).second;
      const bool vomProgramm =
          grund == Qt::OtherFocusReason || (grund == Qt::ActiveWindowFocusReason && erstesMal);
      if (it->second.AllesMarkieren && vomProgramm) {
        // The focus the program gives an edit (at start, or back after a
        // message): the text is selected, and the user's first click into
        // the edit selects it again instead of placing the cursor inside
        // the number, so that typing replaces the number.
        ohneKlick_.insert(watched);
        if (QLineEdit* zeile = ZeilenEdit(*edit)) zeile->selectAll();
      } else if (it->second.AllesMarkieren && grund != Qt::ActiveWindowFocusReason &&
                 grund != Qt::PopupFocusReason) {
        // After the mouse press that brought the focus has placed the cursor.
        QTimer::singleShot(0, edit, [e = QPointer<QWidget>(edit)] {
          if (e == nullptr || !e->hasFocus()) return;
          if (QLineEdit* zeile = ZeilenEdit(*e)) zeile->selectAll();
        });
      }
      return false;
    }
    case QEvent::ContextMenu:
      // Its undo may take the typing back.
      ganzGetippt_.erase(watched);
      [[fallthrough]];
    case QEvent::InputMethod:
    case QEvent::Drop:
      // The other ways a text changes: composed characters, a dropped text,
      // the context menu's paste, cut or undo.
      Merken(*edit);
      return false;
    case QEvent::MouseButtonPress:
      // The middle button pastes the selection.
      if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) Merken(*edit);
      return false;
    case QEvent::MouseButtonRelease: {
      if (ohneKlick_.erase(watched) > 0 && edit->hasFocus()) {
        if (QLineEdit* zeile = ZeilenEdit(*edit)) zeile->selectAll();
      }
      return false;
    }
    case QEvent::FocusOut: {
      ohneKlick_.erase(watched);
      const auto grund = static_cast<QFocusEvent*>(event)->reason();
      if (grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason) return false;
      if (const auto e = enterText_.find(watched); e != enterText_.end()) {
        const bool gleich = e->second == FeldText(*edit);
        enterText_.erase(e);
        if (gleich) return false;  // committed by Enter already
      }
      guarded(edit->window(), [&] { Uebernehmen(*edit); });
      return false;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace karvelo
