#include "app/baum/Projektbaeume.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTreeWidget>
#include <utility>
#include <vector>

#include "app/Dialoge.h"
#include "app/FensterZugang.h"
#include "app/MainHooks.h"
#include "app/baum/Symbole.h"
#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "document/Dokument.h"
#include "document/PlattenNamen.h"
#include "document/Plattenliste.h"
#include "pages/Baum.h"
#include "pages/Programm.h"
#include "pages/ProjektEditor.h"
#include "ui/Interaktion.h"
#include "ui_F_Main.h"

namespace karvelo {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr Familie kAlleFamilien[] = {Familie::HZ, Familie::EJ, Familie::VKA};

// What the user types into a node does not go into the tree directly: the
// name is judged by the document and the node then shows the object's name.
// The rename runs once the editor has closed, so that its messages do not
// open inside the editor's own focus handling.
class NamenDelegate final : public QStyledItemDelegate {
 public:
  NamenDelegate(Projektbaeume& baeume, Familie f, QObject* parent)
      : QStyledItemDelegate(parent), baeume_(baeume), familie_(f) {}

  // A click on the selected node starts the view's delayed edit; when that
  // click was the first of a double click, the timer fires while the panel
  // data dialog is open and the node was left in edit mode behind it.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    if (baeume_.DialogOffen()) return nullptr;
    return QStyledItemDelegate::createEditor(parent, option, index);
  }

  void setModelData(QWidget* editor, QAbstractItemModel* /*model*/,
                    const QModelIndex& index) const override {
    auto* edit = qobject_cast<QLineEdit*>(editor);
    // A name the user did not type is no rename: a click on the selected
    // node opens the edit, and leaving it untouched keeps the name, also
    // an empty one a file holds (renaming to an empty text gives the free
    // default name only where the user emptied it).
    if (edit == nullptr || index.parent().isValid() || !edit->isModified()) return;
    const int32_t zeile = index.row();
    const std::string text = edit->text().toStdString();
    Projektbaeume* b = &baeume_;
    const Familie f = familie_;
    QMetaObject::invokeMethod(
        b,
        [b, f, zeile, text] {
          guarded(qobject_cast<QWidget*>(b->parent()), [&] { b->Umbenennen(f, zeile, text); });
        },
        Qt::QueuedConnection);
  }

 private:
  Projektbaeume& baeume_;
  Familie familie_;
};

int32_t AktuellIndex(const Dokument& d, Familie f) {
  switch (f) {
    case Familie::EJ:
      return d.FE.AktuellIndex;
    case Familie::VKA:
      return d.FM.AktuellIndex;
    case Familie::HZ:
      break;
  }
  return d.FT.AktuellIndex;
}

const TFertigteilBasis& Objekt(const Dokument& d, Familie f, int32_t i) {
  switch (f) {
    case Familie::EJ:
      return d.FE[i];
    case Familie::VKA:
      return d.FM[i];
    case Familie::HZ:
      break;
  }
  return d.FT[i];
}

std::vector<std::string> Namen(const Dokument& d, Familie f) {
  switch (f) {
    case Familie::EJ:
      return PlattenNamen(d.FE);
    case Familie::VKA:
      return PlattenNamen(d.FM);
    case Familie::HZ:
      break;
  }
  return PlattenNamen(d.FT);
}

}  // namespace

Projektbaeume::Projektbaeume(FensterZugang& fenster, TProgramm& programm)
    : QObject(&fenster.Hauptfenster()), fenster_(fenster), programm_(programm) {
  setObjectName(QStringLiteral("Projektbaeume"));
  for (const Familie f : kAlleFamilien) {
    QTreeWidget& baum = Baum(f);
    // A click on the selected node or F2 edits its name; a double click
    // opens the panel data dialog instead.
    baum.setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    baum.setItemDelegate(new NamenDelegate(*this, f, &baum));
    baum.viewport()->installEventFilter(this);
    connect(&baum, &QTreeWidget::itemClicked, this, [this, f](QTreeWidgetItem* k) {
      guarded(&fenster_.Hauptfenster(), [&] { Klick(f, k); });
    });
    connect(&baum, &QTreeWidget::itemDoubleClicked, this, [this, f](QTreeWidgetItem* k) {
      guarded(&fenster_.Hauptfenster(), [&] { Doppelklick(f, k); });
    });
  }
  connect(fenster_.Form().PC_Anker, &QTabWidget::currentChanged, this,
          [this](int seite) { guarded(&fenster_.Hauptfenster(), [&] { PC_AnkerChange(seite); }); });
}

Projektbaeume::~Projektbaeume() = default;

Projektbaeume* Projektbaeume::Von(QWidget& fenster) {
  return fenster.findChild<Projektbaeume*>(QStringLiteral("Projektbaeume"),
                                           Qt::FindDirectChildrenOnly);
}

QTreeWidget& Projektbaeume::Baum(Familie f) const {
  Ui::TF_Main& u = fenster_.Form();
  switch (f) {
    case Familie::EJ:
      return *u.TV_Projekt_PKE;
    case Familie::VKA:
      return *u.TV_Projekt_VKA;
    case Familie::HZ:
      break;
  }
  return *u.TV_Projekt;
}

std::optional<Familie> Projektbaeume::FamilieVon(const QObject* viewport) const {
  for (const Familie f : kAlleFamilien) {
    if (Baum(f).viewport() == viewport) return f;
  }
  return std::nullopt;
}

int32_t Projektbaeume::Index(const QTreeWidgetItem* knoten) {
  if (knoten == nullptr || knoten->parent() != nullptr || knoten->treeWidget() == nullptr)
    return -1;
  return knoten->treeWidget()->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(knoten));
}

// --- Trees ---------------------------------------------------------------------------

QTreeWidgetItem* Projektbaeume::NeuerKnoten(Familie f, const BaumKnoten& knoten) {
  auto* k = new QTreeWidgetItem(&Baum(f));
  k->setText(0, Q(knoten.Text));
  k->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
  // The panel-hanger tree shows the panel symbol at its objects.
  if (f == Familie::HZ) k->setIcon(0, BaumSymbol());
  KinderSchreiben(*k, knoten.Kinder);
  return k;
}

void Projektbaeume::KinderSchreiben(QTreeWidgetItem& knoten,
                                    const std::vector<std::string>& texte) {
  const int alt = knoten.childCount();
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const int n = static_cast<int>(i);
    if (n < alt) {
      knoten.child(n)->setText(0, Q(texte[i]));
    } else {
      auto* kind = new QTreeWidgetItem(&knoten);
      kind->setText(0, Q(texte[i]));
      kind->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
  }
  while (knoten.childCount() > static_cast<int>(texte.size())) {
    delete knoten.takeChild(knoten.childCount() - 1);
  }
}

void Projektbaeume::Fuellen(Familie f) {
  QTreeWidget& baum = Baum(f);
  baum.clear();
  const Dokument& d = programm_.Projekt();
  for (int32_t i = 0; i < ObjektAnzahl(d, f); ++i)
    NeuerKnoten(f, {ObjektName(d, f, i), ObjektKinder(d, f, i)});
  KnotenWaehlen(f, AktuellIndex(programm_.Projekt(), f));
}

void Projektbaeume::KnotenWaehlen(Familie f, int32_t index) {
  QTreeWidget& baum = Baum(f);
  QTreeWidgetItem* k = baum.topLevelItem(index);
  if (k != nullptr) baum.setCurrentItem(k);
}

void Projektbaeume::EintragSchreiben(const TBaumEintrag& e) {
  QTreeWidget& baum = Baum(e.F);
  QTreeWidgetItem* k = baum.topLevelItem(e.Index);
  if (k == nullptr && e.Index == baum.topLevelItemCount()) {
    // A new object: its node is appended.
    k = NeuerKnoten(e.F, e.Knoten);
  } else if (k == nullptr) {
    Fuellen(e.F);
    return;
  } else {
    k->setText(0, Q(e.Knoten.Text));
    KinderSchreiben(*k, e.Knoten.Kinder);
  }
  baum.setCurrentItem(k);
}

// --- Family switch ------------------------------------------------------------------

void Projektbaeume::FamilieGewechselt(Familie f) {
  KnotenWaehlen(f, AktuellIndex(programm_.Projekt(), f));
}

void Projektbaeume::PC_AnkerChange(int seite) {
  const Familie f = seite == 1 ? Familie::EJ : seite == 2 ? Familie::VKA : Familie::HZ;
  // The menu's switch moved the tab itself: nothing more to do. Before the
  // window's creation step there is no project to show.
  if (f == fenster_.AktuelleFamilie() || fenster_.AktuellesObjekt(f) == nullptr) return;
  fenster_.EingabeAbschliessen();
  fenster_.FamilieZeigen(f);
}

// --- Commands ------------------------------------------------------------------------

void Projektbaeume::NeuesObjekt(Familie f, int32_t indexAlt) {
  const Dokument& d = programm_.Projekt();
  // The name dialog (TF_PlattenName). Without it the proposed free name is
  // taken as it is.
  const auto& frage = fenster_.DialogListe().Aufrufe().PlattenNameFragen;
  bool gefragt = false;
  const auto fragen = [&](const std::string& text) -> std::optional<std::string> {
    if (!frage) {
      if (gefragt) return std::nullopt;
      gefragt = true;
      return text;
    }
    std::string name = text;
    if (!frage(name)) return std::nullopt;
    return name;
  };
  const std::optional<std::string> name = NeuenNamenErfragen(
      f, Namen(d, f), programm_.Sprache(), fragen, [this](const std::string& m) { Melden(m); });
  if (!name) return;
  fenster_.FolgenAnwenden(programm_.Editor().Neu(f, indexAlt, *name));
  fenster_.AnsichtEinpassen(true);
}

void Projektbaeume::Loeschen(Familie f) {
  fenster_.FolgenAnwenden(programm_.Editor().LoeschenFragen(f));
}

void Projektbaeume::Sortieren() { fenster_.FolgenAnwenden(programm_.Editor().Sortieren()); }

// --- Tree events -----------------------------------------------------------------------

void Projektbaeume::Klick(Familie f, QTreeWidgetItem* knoten) {
  const int32_t i = Index(knoten);
  const Dokument& d = programm_.Projekt();
  if (i < 0 || i >= ObjektAnzahl(d, f) || i == AktuellIndex(d, f)) return;
  fenster_.EingabeAbschliessen();
  fenster_.FolgenAnwenden(programm_.Editor().Waehlen(f, i));
  fenster_.AnsichtEinpassen(true);
}

void Projektbaeume::Doppelklick(Familie f, QTreeWidgetItem* knoten) {
  const int32_t i = Index(knoten);
  const Dokument& d = programm_.Projekt();
  if (i < 0 || i >= ObjektAnzahl(d, f)) return;
  Klick(f, knoten);
  const std::string alt = Objekt(d, f, i).PlattenName;
  bool ok = false;
  {
    dialogOffen_ = true;
    struct Zurueck {
      bool& b;
      ~Zurueck() { b = false; }
    } zurueck{dialogOffen_};
    ok = fenster_.Hooks().PlattendatenZeigen(f, i);
  }
  if (!ok) return;
  TFolgen r = programm_.Editor().PlattendatenName(f, i, alt);
  // A name given way is said before the tree shows the old one again.
  if (!r.Meldung.empty()) Melden(std::exchange(r.Meldung, {}));
  NameZeigen(f, i);
  fenster_.FolgenAnwenden(r);
  fenster_.NeuZeichnen();
}

void Projektbaeume::Umbenennen(Familie f, int32_t index, const std::string& text) {
  if (index < 0 || index >= ObjektAnzahl(programm_.Projekt(), f)) return;
  TFolgen r = programm_.Editor().Umbenennen(f, index, text);
  // A refused name is said before the tree shows the name in force.
  if (!r.Meldung.empty()) Melden(std::exchange(r.Meldung, {}));
  NameZeigen(f, index);
  fenster_.FolgenAnwenden(r);
}

void Projektbaeume::NameGeaendert(Familie f, int32_t index) {
  NameZeigen(f, index);
  fenster_.FolgenAnwenden(programm_.Editor().NameGeaendert(f, index));
}

void Projektbaeume::NameZeigen(Familie f, int32_t index) {
  if (QTreeWidgetItem* k = Baum(f).topLevelItem(index)) {
    k->setText(0, Q(Objekt(programm_.Projekt(), f, index).PlattenName));
  }
}

void Projektbaeume::Melden(const std::string& text) {
  CurrentInteraktion().Message(&fenster_.Hauptfenster(), MessageKind::Information,
                               QStringLiteral("KARVELOstructor"), Q(text), QMessageBox::Ok,
                               QMessageBox::Ok);
}

bool Projektbaeume::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    const auto* m = static_cast<QMouseEvent*>(event);
    if (m->button() == Qt::RightButton) {
      if (const std::optional<Familie> f = FamilieVon(watched)) {
        // A right click copies the current object; the selection stays.
        guarded(&fenster_.Hauptfenster(), [&] {
          fenster_.EingabeAbschliessen();
          NeuesObjekt(*f, AktuellIndex(programm_.Projekt(), *f));
        });
        return true;
      }
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace karvelo
