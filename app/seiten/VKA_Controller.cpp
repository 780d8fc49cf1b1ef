#include "app/seiten/VKA_Controller.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>

#include "app/Dialoge.h"
#include "app/FensterZugang.h"
#include "app/MainHooks.h"
#include "core/Hilfsfunktionen.h"
#include "core/Textsprache.h"
#include "graphics/sketch/Skizzen.h"
#include "model/channel/SchieneErgebnis.h"
#include "pages/Eingabe.h"
#include "pages/Programm.h"
#include "pages/VKA_Ansicht.h"
#include "pages/VKA_Eingaben.h"
#include "ui/Interaktion.h"
#include "ui_F_Main.h"
#include "ui_VKA_Seite.h"

namespace karvelo {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

void Hintergrund(QWidget& w, Rgb c) {
  QPalette p = w.palette();
  p.setColor(QPalette::Base, QColor(c.r, c.g, c.b));
  p.setColor(QPalette::Button, QColor(c.r, c.g, c.b));
  w.setPalette(p);
}

// Row geometry in the scroll box (pixels): columns from x = 35, each edit at
// least 45 wide and 3 apart from the next.
constexpr int kLinks = 35;
constexpr int kMindestBreite = 45;
constexpr int kLuecke = 3;
constexpr int kEditHoehe = 22;
constexpr std::array<int, 5> kEditOben = {20, 50, 80, 110, 140};
// The slots an element has (TSchieneFertigteil's four), all in view.
constexpr int kSichtbareSlots = 4;

// The width of a row's edits: wide enough for the largest load, "100.00",
// within the edit's frame and margins in the page's font, so no digit is
// cut.
int ZeilenBreite(const QWidget& seite) {
  QLineEdit probe;
  probe.setFont(seite.font());
  const QFontMetrics fm(probe.font());
  int text = 0;
  for (const char* t : {"100.00", "100,00"}) {
    text = std::max(text, fm.horizontalAdvance(QString::fromLatin1(t)));
  }
  // Qt's line edit keeps 2 pixels either side of its text, and the cursor
  // takes one more.
  text += 2 * 2 + 2;
  QStyleOptionFrame option;
  option.initFrom(&probe);
  option.lineWidth = probe.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &probe);
  const QSize noetig = probe.style()->sizeFromContents(QStyle::CT_LineEdit, &option,
                                                       QSize(text, fm.height()), &probe);
  return std::max(kMindestBreite, noetig.width());
}

}  // namespace

// --- Set-up ------------------------------------------------------------------------------

TVKAController::TVKAController(FensterZugang& fenster, TProgramm& programm)
    : TSeitenController(fenster, programm, Familie::VKA),
      ui_(std::make_unique<Ui::VKA_Seite>()),
      form_(new QWidget(&fenster.Hauptfenster())) {
  form_->hide();
  ui_->setupUi(form_);
  // The box shows the four slots an element has whole, however wide the
  // page's font makes the edits, so no column scrolls under the pointer.
  // The rows' delete buttons stay whole when a file's element has more
  // slots and the rows need the horizontal scroll bar: the box is that
  // much taller.
  QScrollArea& box = *ui_->ScB_VKA_Schraubenlasten;
  box.setFixedWidth(
      std::max(box.maximumWidth(), kLinks + kSichtbareSlots * Spalte() + 2 * box.frameWidth()));
  box.setFixedHeight(box.maximumHeight() + box.horizontalScrollBar()->sizeHint().height());
  SeitenEinsetzen(*ui_->VKA_Seite_Eingaben, *ui_->VKA_Seite_Ergebnisse,
                  *fenster.Form().PC_Eingaben_VKA, *fenster.Form().PC_VKA_Ergebnisse);
  // Every sheet's tab stays in view: the tab controls ask for the width of
  // all their tabs (with scroll buttons they would ask for at most 200
  // pixels of it, and a narrow language's sheets would hide a tab).
  for (QTabWidget* tabs : {fenster.Form().PC_Eingaben_VKA, fenster.Form().PC_VKA_Ergebnisse}) {
    tabs->setUsesScrollButtons(false);
  }
  zeilenEingaben_ = new TEingabeRahmen(
      this, [this](const QString& name) { return ZeilenControl(name); },
      [this](const std::string& edit, TFolgen f) { Folgen(edit, f); },
      [this] { return programm_.Sprache(); }, [this](bool h) { fenster_.AnsichtHalten(h); });
  EingabenAnmelden();
  SignaleVerbinden();
}

TVKAController::~TVKAController() = default;

const TSchieneFertigteil& TVKAController::Element() const {
  return programm_.Projekt().FM.Aktuell();
}

QWidget* TVKAController::ZeilenControl(const QString& name) const {
  return zeilenControls_.value(name, nullptr);
}

template <class F>
void TVKAController::Handler(F&& f) {
  guarded(&fenster_.Hauptfenster(), std::forward<F>(f));
}

void TVKAController::EingabenAnmelden() {
  TEingabeRahmen& e = Eingaben();
  for (TEingabe<TSchieneFertigteil>& z : VKA_Eingabezeilen()) {
    e.Anmelden(Binden(std::move(z), programm_.Editor()));
  }
  // Entering an edge, the thickness or a hidden reinforcement edit
  // highlights its dimension in the concrete sketch.
  for (const VKA_Rand r : VKA_Raender) Control(VKA_RandEdit(r))->installEventFilter(this);
  for (const char* name : {"TE_VKA_BewehrungAnzahl", "TE_VKA_BewehrungAbstand"}) {
    Control(name)->installEventFilter(this);
  }

  // The special length asks before it removes screws: a row of its own.
  e.Anmelden(BedienEingabe(VKA_SonderlaengeBedienung(), Tastenfilter::Ziffern));
}

void TVKAController::SignaleVerbinden() {
  // The lists, boxes, the slider and the minimum-values button: the rows of
  // the page's table (pages/VKA_Bedienung.cpp).
  BedienungenVerbinden(VKA_Bedienungen());
}

void TVKAController::Zeichnen(const std::string& teil) {
  if (teil == "TrackBar_Einspanngrad") {
    const QSignalBlocker sperre(ui_->TrackBar_Einspanngrad);
    ui_->TrackBar_Einspanngrad->setValue(VKA_EinspanngradPosition(Element().VTR.GetEinspanngrad()));
  } else if (teil == "I_VKA_BetonGrafik") {
    RandSkizze(0);
  } else if (teil == "I_VKA_SchraubenGrafik") {
    SchraubenSkizzeOhneAuswahl();
  } else if (teil == "Schraubenzeilen") {
    ZeilenSchreiben();
  } else if (teil == "Lastmodus") {
    LastModusZeigen();
    ZeilenSchreiben();
  } else if (teil.rfind("VKA_TE_Abstand_", 0) == 0) {
    FokusZurueck(ZeilenControl(Q(teil)));
  } else {
    TSeitenController::Zeichnen(teil);
  }
}

// --- Display ----------------------------------------------------------------------------------

void TVKAController::Anwenden(TSeitenAnsicht a) {
  // Texts of the editable combos (the load factors) are their edit texts.
  for (const auto& [name, t] : a.Texte) {
    auto* cb = qobject_cast<QComboBox*>(Control(Q(name)));
    if (cb != nullptr && cb->isEditable()) cb->setEditText(Q(t.Text));
  }
  // A thread the profile does not offer (a file from elsewhere) selects no
  // item; the combo still shows it, greyed, instead of an empty box.
  const auto gewinde = a.AuswahlText.find("CB_VKA_Schraube");
  if (gewinde != a.AuswahlText.end()) ui_->CB_VKA_Schraube->setPlaceholderText(Q(gewinde->second));
  AnsichtAnwenden(std::move(a));
}

void TVKAController::ObjektZeigen() {
  const SprachBereich sprache(programm_.Sprache());
  SchraubenRaster();
  NameZeigen();
  // The boxes follow the element without running their handlers: showing
  // it changes nothing.
  Anwenden(programm_.Editor().VKA_PlatteZeigen());
  LastModusZeigen();
  ZeilenSchreiben();
  SchraubenSkizzeOhneAuswahl();
  AnkerNeu();
}

void TVKAController::AnkerNeu() {
  const SprachBereich sprache(programm_.Sprache());
  TVKAAnkerNeu n = programm_.Editor().VKA_AnkerNeu();
  {
    const QSignalBlocker sperre(ui_->TrackBar_Einspanngrad);
    ui_->TrackBar_Einspanngrad->setValue(n.Einspanngrad);
  }
  Anwenden(std::move(n.Ansicht));
  RechenErgebnisse();
}

void TVKAController::VorAnsichten(const TFolgen& folgen) {
  // The rows exist before the results are written to them (also when the
  // language step comes first).
  SchraubenRaster();
  verschoben_ = folgen.SchraubenVerschoben;
  if (verschoben_) ZeilenSchreiben();
}

void TVKAController::SpracheGewechselt() {
  RechenErgebnisse();
  // A sheet asks to be as wide as its content is (TBlatt), and the
  // captions and results of the language changed that content; but the
  // sheet's own layout keeps what the sheet asked for before until it is
  // told. So the sheets, the tab controls and the family tab ask anew, and
  // the window shares its width out by what they need now (the English "N"
  // sheet is wider than the German one).
  for (QTabWidget* tabs : {fenster_.Form().PC_Eingaben_VKA, fenster_.Form().PC_VKA_Ergebnisse}) {
    for (QScrollArea* blatt : tabs->findChildren<QScrollArea*>()) blatt->updateGeometry();
    tabs->updateGeometry();
  }
  if (QLayout* l = fenster_.Form().TS_VKA->layout()) l->invalidate();
}

void TVKAController::LastModusZeigen() {
  const TVKALastModus m = VKA_LastModus(Element().GetDesignLasten());
  Hintergrund(*ui_->CB_VKA_staendig, m.Staendig);
  Hintergrund(*ui_->CB_VKA_veraenderlich, m.Veraenderlich);
  // kopf_: Abstand 0, Zuglast 0, 1, Zuglast_Index 0, 1, Querlast 0, 1,
  // Querlast_Index 0, 1.
  if (kopf_.size() == 9) {
    kopf_[3]->setText(Q(m.Index));
    kopf_[7]->setText(Q(m.Index));
    for (std::size_t k : {2u, 4u, 6u, 8u}) kopf_[k]->setVisible(m.Charakteristisch);
  }
  for (Zeile& z : zeilen_) {
    for (QLineEdit* te : {z.Zug.data(), z.Quer.data()}) Hintergrund(*te, m.Staendig);
    for (QLineEdit* te : {z.ZugQ.data(), z.QuerQ.data()}) {
      Hintergrund(*te, m.Veraenderlich);
      te->setVisible(m.Charakteristisch);
    }
  }
}

void TVKAController::ZeilenSchreiben() {
  const std::vector<TVKAZeile> texte = VKA_Zeilen(Element());
  const bool veraenderlich = !Element().GetDesignLasten();
  for (std::size_t i = 0; i < zeilen_.size() && i < texte.size(); ++i) {
    Zeile& z = zeilen_[i];
    z.Abstand->setText(Q(texte[i].Abstand));
    z.Zug->setText(Q(texte[i].Zug));
    z.ZugQ->setText(Q(texte[i].ZugQ));
    z.Quer->setText(Q(texte[i].Quer));
    z.QuerQ->setText(Q(texte[i].QuerQ));
    z.ZugQ->setVisible(veraenderlich);
    z.QuerQ->setVisible(veraenderlich);
  }
}

void TVKAController::SchraubenSkizze(int32_t index) {
  VKA_SchraubenSkizze(ui_->I_VKA_SchraubenGrafik, Element(), index);
}

void TVKAController::SchraubenSkizzeOhneAuswahl() {
  // An index past the last screw highlights none.
  SchraubenSkizze(VKA_SchraubenAnzahl(Element()) + 1);
}

void TVKAController::RandSkizze(int32_t index) { VKA_RandSkizze(ui_->I_VKA_BetonGrafik, index); }

void TVKAController::FokusZurueck(QWidget* edit) {
  // After the event that asked has ended: a focus change inside a focus-out
  // would start another one.
  QTimer::singleShot(0, this, [e = QPointer<QWidget>(edit)] {
    if (e == nullptr || !e->isVisible()) return;
    e->setFocus(Qt::OtherFocusReason);
    if (auto* te = qobject_cast<QLineEdit*>(e.data())) te->selectAll();
  });
}

// --- Screw rows ----------------------------------------------------------------------------------

void TVKAController::SchraubenRaster() {
  const auto l = static_cast<int32_t>(Element().Schraubenraster.size());
  const auto h = static_cast<int32_t>(zeilen_.size());
  for (int32_t i = h - 1; i >= l; --i) ZeileFreigeben(i);
  if (kopf_.empty()) KopfErzeugen();
  if (h != l) zeilen_.resize(static_cast<std::size_t>(l));
  for (int32_t i = h; i < l; ++i) ZeileErzeugen(i);
  if (h != l) {
    QWidget* inhalt = ui_->ScB_VKA_Schraubenlasten_Inhalt;
    const QSize sicht = ui_->ScB_VKA_Schraubenlasten->maximumViewportSize();
    inhalt->resize(std::max(sicht.width(), kLinks + Spalte() * l), 195);
    LastModusZeigen();
  }
}

int TVKAController::Breite() {
  if (breite_ == 0) breite_ = ZeilenBreite(*ui_->ScB_VKA_Schraubenlasten_Inhalt);
  return breite_;
}

int TVKAController::Spalte() { return Breite() + kLuecke; }

void TVKAController::KopfErzeugen() {
  QWidget* inhalt = ui_->ScB_VKA_Schraubenlasten_Inhalt;
  struct Kopf {
    const char* name;
    int oben;
    const char* text;
    bool index;
    bool sichtbar;
  } const koepfe[] = {
      {"VKA_LB_Abstand_0", 20, "a", false, true},
      {"VKA_LB_Zuglast_0", 50, "N", false, true},
      {"VKA_LB_Zuglast_1", 80, "N", false, false},
      {"VKA_LB_Zuglast_Index_0", 55, "d", true, true},
      {"VKA_LB_Zuglast_Index_1", 85, "Q,k", true, false},
      {"VKA_LB_Querlast_0", 110, "V", false, true},
      {"VKA_LB_Querlast_1", 140, "V", false, false},
      {"VKA_LB_Querlast_Index_0", 115, "d", true, true},
      {"VKA_LB_Querlast_Index_1", 145, "Q,k", true, false},
  };
  for (const Kopf& k : koepfe) {
    auto* lb = new QLabel(QString::fromUtf8(k.text), inhalt);
    lb->setObjectName(k.name);
    if (k.index) {
      QFont f = lb->font();
      f.setPointSize(7);
      lb->setFont(f);
      lb->setGeometry(15, k.oben + 2, 20, 16);
    } else {
      lb->setGeometry(5, k.oben + 2, 12, 16);
    }
    lb->setVisible(k.sichtbar);
    kopf_.push_back(lb);
    zeilenControls_.insert(lb->objectName(), lb);
  }
}

void TVKAController::ZeileErzeugen(int32_t i) {
  QWidget* inhalt = ui_->ScB_VKA_Schraubenlasten_Inhalt;
  const int links = kLinks + Spalte() * i;
  const QString n = QString::number(i);
  Zeile& z = zeilen_[static_cast<std::size_t>(i)];
  auto merken = [this](QWidget* w) {
    zeilenControls_.insert(w->objectName(), w);
    w->show();
  };

  z.Nr = new QLabel(QString::number(i + 1) + ".", inhalt);
  z.Nr->setObjectName("VKA_LB_SchraubeLast_" + n);
  z.Nr->setAlignment(Qt::AlignCenter);
  z.Nr->setGeometry(links, 2, Breite(), 16);
  merken(z.Nr);

  auto edit = [&](const QString& name, int zeile) {
    auto* te = new QLineEdit(inhalt);
    te->setObjectName(name + n);
    te->setAlignment(Qt::AlignCenter);
    te->setGeometry(links, kEditOben[static_cast<std::size_t>(zeile)], Breite(), kEditHoehe);
    te->installEventFilter(this);  // entering highlights the screw
    merken(te);
    return te;
  };
  z.Abstand = edit("VKA_TE_Abstand_", 0);
  z.Zug = edit("VKA_TE_Zuglast_", 1);
  z.ZugQ = edit("VKA_TE_ZuglastQ_", 2);
  z.Quer = edit("VKA_TE_Querlast_", 3);
  z.QuerQ = edit("VKA_TE_QuerlastQ_", 4);

  z.Loeschen = new QPushButton(QStringLiteral("-"), inhalt);
  z.Loeschen->setObjectName("VKA_Btn_LastLoeschen_" + n);
  QFont fett = z.Loeschen->font();
  fett.setBold(true);
  z.Loeschen->setFont(fett);
  z.Loeschen->setFocusPolicy(Qt::NoFocus);
  z.Loeschen->setGeometry(links + (Breite() - 25) / 2, 170, 25, 22);
  merken(z.Loeschen);
  connect(z.Loeschen, &QPushButton::clicked, this,
          [this, zeile = std::make_shared<const TBedienung>(VKA_LastLoeschenBedienung(i))] {
            Bedienen(*zeile, {});
          });

  // Commits: the spacing, which may ask first, is a row of its own; the
  // loads are edit rows.
  zeilenEingaben_->Anmelden(BedienEingabe(VKA_AbstandBedienung(i), Tastenfilter::Ziffern));
  for (const VKA_LastArt art :
       {VKA_LastArt::Zug, VKA_LastArt::ZugQ, VKA_LastArt::Quer, VKA_LastArt::QuerQ}) {
    TEingabeBindung b = Binden(VKA_LastEingabe(art, i), programm_.Editor());
    b.Eingabe = [this, art, name = Q(b.Name), eingabe = b.Eingabe](std::string_view text, bool p) {
      TFolgen r = eingabe(text, p);
      if (VKA_LastGekappt(Element(), art, text)) FokusZurueck(ZeilenControl(name));
      return r;
    };
    zeilenEingaben_->Anmelden(std::move(b));
  }
}

void TVKAController::ZeileFreigeben(int32_t i) {
  Zeile& z = zeilen_[static_cast<std::size_t>(i)];
  for (QWidget* w : std::initializer_list<QWidget*>{z.Nr, z.Abstand, z.Zug, z.ZugQ, z.Quer, z.QuerQ,
                                                    z.Loeschen}) {
    if (w == nullptr) continue;
    zeilenControls_.remove(w->objectName());
    // Freed once the event that may come from one of them has ended; until
    // then it takes no input and commits nothing.
    w->removeEventFilter(zeilenEingaben_);
    w->removeEventFilter(this);
    w->setObjectName(QString());
    w->hide();
    w->deleteLater();
  }
  z = Zeile{};
}

bool TVKAController::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    const auto grund = static_cast<QFocusEvent*>(event)->reason();
    if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) {
      const std::string name = watched->objectName().toStdString();
      Handler([&] {
        if (name.rfind("VKA_TE_", 0) == 0) {
          SchraubenSkizze(VKA_ZeilenIndex(name));
        } else {
          RandSkizze(VKA_RandSkizzenIndex(name));
        }
      });
    }
  }
  return TSeitenController::eventFilter(watched, event);
}

void TVKAController::Folgen(const std::string& n, const TFolgen& f) {
  TSeitenController::Folgen(n, f);
  if (n.rfind("VKA_TE_", 0) == 0) {
    // A row: the screw sketch.
    SchraubenSkizzeOhneAuswahl();
  } else {
    for (const VKA_Rand r : VKA_Raender) {
      if (n == VKA_RandEdit(r)) RandSkizze(0);
    }
  }
}

}  // namespace karvelo
