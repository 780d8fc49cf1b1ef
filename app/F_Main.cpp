#include "app/F_Main.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QOpenGLContext>
#include <QShowEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/seiten/FamilienSeiten.h"
#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "core/Textsprache.h"
#include "dialoglogik/DateiVorschlag.h"
#include "graphics/GrafikWidget.h"
#include "pages/StandardObjekte.h"
#include "ui/Klartext.h"
#include "ui/Mausrad.h"
#include "ui/QtSprache.h"
#include "ui/Sprachtabelle.h"
#include "ui_F_Main.h"

using karvelo::Familie;
using karvelo::MessageKind;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QString Text(int32_t id) { return Q(GetStringFromResource(id, SpracheOffset)); }

// The notes after opening as a box that fits the screen: of more than eight
// notes on objects the first eight, "und n weitere", and the read-only note
// (the last one) when there is one; the whole list goes to the box's
// details area, which scrolls.
struct HinweisBox {
  QString Text;
  QString Alle;  // empty when the text holds every note
};
HinweisBox HinweiseFuerBox(const std::vector<std::string>& hinweise, bool nurLesen) {
  constexpr std::size_t kSichtbar = 8;
  const QString alle = Q(karvelo::Join(hinweise, "\n\n"));
  const std::size_t objekte = hinweise.size() - (nurLesen && !hinweise.empty() ? 1 : 0);
  if (objekte <= kSichtbar) return {alle, {}};
  const std::vector<std::string> erste(hinweise.begin(),
                                       hinweise.begin() + static_cast<std::ptrdiff_t>(kSichtbar));
  QString text = Q(karvelo::Join(erste, "\n\n")) + "\n\n" +
                 Text(9249).replace("%1", QString::number(objekte - kSichtbar));
  if (nurLesen) text += "\n\n" + Q(hinweise.back());
  return {text, alle};
}

// After a save, the panels it wrote that cannot be verified yet, one
// paragraph each under the save's heading: of more than eight the first
// eight in the box, "und n weitere", every one in its details area.
HinweisBox NichtNachgewiesenFuerBox(const std::vector<std::string>& platten) {
  const QString kopf = Text(platten.size() == 1 ? 9279 : 9250) + "\n\n";
  HinweisBox box = HinweiseFuerBox(platten, false);
  box.Text.prepend(kopf);
  if (!box.Alle.isEmpty()) box.Alle.prepend(kopf);
  return box;
}

}  // namespace

TF_Main::TF_Main(karvelo::TProgramm& programm, karvelo::StartOptionen optionen, QWidget* parent)
    : QMainWindow(parent),
      optionen_(std::move(optionen)),
      dialoge_(std::make_unique<karvelo::Dialoge>(*this)),
      ui_(std::make_unique<Ui::TF_Main>()),
      programm_(programm) {
  ui_->setupUi(this);
  // Extra width goes to the 3D view.
  ui_->SP_Haupt->setStretchFactor(0, 0);
  ui_->SP_Haupt->setStretchFactor(1, 1);
  if (optionen_.HomeOrdner.isEmpty()) optionen_.HomeOrdner = QDir::homePath();
  timer_ = new QTimer(this);
  timer_->setObjectName("Timer_Grafik");
  timer_->setInterval(10);
  connect(timer_, &QTimer::timeout, this,
          [this] { karvelo::guarded(this, [&] { Timer_GrafikTimer(); }); });
  windFilter_ = new karvelo::CB_KeyPress(this);
  // The window sees the function keys and the wheel before its controls.
  qApp->installEventFilter(this);
  // The wheel scrolls the sheet; a list, spin box or slider takes it only
  // with the focus (also in the dialogs and the rows made later).
  qApp->installEventFilter(new karvelo::RadNurMitFokus(this));
  BefehleVerbinden();
  // The family pages, before the creation step: the combo filling, the key
  // filters and the language step find their controls by name.
  seiten_[static_cast<std::size_t>(Familie::HZ)] =
      std::make_unique<karvelo::TPKHController>(*this, programm_);
  seiten_[static_cast<std::size_t>(Familie::EJ)] =
      std::make_unique<karvelo::TPKEController>(*this, programm_);
  seiten_[static_cast<std::size_t>(Familie::VKA)] =
      std::make_unique<karvelo::TVKAController>(*this, programm_);
  // The window's labels show names, designations and remarks of the
  // project (the current panel, the detail names, the page texts): as the
  // characters they are, never as markup.
  karvelo::KlartextLabels(*this);
}

TF_Main::~TF_Main() {
  qApp->removeEventFilter(this);
  timer_->stop();
  // The view's textures go with the context; the view must not outlive it.
  if (glWidget_ != nullptr) glWidget_->makeCurrent();
  grafik_.reset();
  if (glWidget_ != nullptr) glWidget_->doneCurrent();
}

bool TF_Main::FormCreate() {
  // Every part must have plugged in: a hook missed is found here, not when
  // its command is first used.
  hooks_.JederHook([](const char* name, const auto& hook) {
    if (!hook) throw std::logic_error(std::string("main window hook ") + name + " is not set");
  });
  // The start-up decisions go into the running program's settings.
  karvelo::Programmeinstellungen& einstellungen = programm_.Einstellungen();
  // 1. Version and caption.
  Versionsnummer = "3.1.89";
  karvelo::InstallationSetzen(karvelo::EinstellungenLesen(optionen_.ProgrammOrdner.toStdString()));
  titelText_ = karvelo::TitelTextBilden(Versionsnummer, karvelo::Installation().FirmenZeile);
  setWindowTitle(Q(titelText_));
  // 2.
  Scrollen = false;
  Drehen = false;
  FehlerIndex = 0;
  // 4. In-house test on the program's own account.
  {
    std::string user, domain;
    const bool haus = karvelo::UsernameKontrolle(user, domain, karvelo::Installation().HausDomaene);
    einstellungen.Hausmodus = optionen_.Hausmodus.value_or(haus);
    einstellungen.Benutzer = user;
  }
  // 6.-8.
  einstellungen.Sprache = karvelo::SpracheLesen(optionen_.ProgrammOrdner.toStdString());
  SpracheOffset = einstellungen.Sprache;
  DateiName.clear();
  DateiPfad.clear();
  // 9. Decimal style from the user's locale.
  {
    const QLocale loc = optionen_.Gebietsschema.value_or(QLocale::system());
    einstellungen.Komma = DezimalstilVon(loc.toString(1.5).toStdString());
    einstellungen.AnkerDat = SkriptsatzZu(einstellungen.Komma);
  }
  einstellungen.Autor = karvelo::Installation().Autor;
  // The number style and the in-house mode held open on this thread for the
  // window's life (the in-house mode only cleared below when its set-up
  // fails).
  startwerte_.emplace(einstellungen);
  // 10. Traffic-light pictures.
  smilies_.Laden();
  // 11. Report folder, with its parents, below the user's home.
  karvelo::BerichtOrdnerSetzen(
      karvelo::BerichtOrdnerPfad(optionen_.HomeOrdner.toStdString(), einstellungen.Benutzer));
  karvelo::BerichtOrdnerAnlegen();
  // 12. Technical data tables, before any panel exists.
  hooks_.TechnischeDatenSetzen();
  // 13. The OpenGL surface. Its driver takes a while to load; the textures
  // are decoded meanwhile (the program has started both already).
  if (optionen_.OpenGL) {
    texturen_ = optionen_.Texturen.valid()
                    ? optionen_.Texturen
                    : std::async(std::launch::async, &TGrafik::TexturenLesen).share();
    if (!OpenGLPruefen()) return false;
    // The frame stays in the surface between paints, so a paint that draws
    // nothing new (the view held, AnsichtHalten) shows the last one.
    glWidget_ = new karvelo::GrafikWidget(ui_->P_GrafikRahmen);
    pGrafik_ = glWidget_;
    glWidget_->BeiInit = [this](bool ok) {
      if (!ok) {
        Melden(MessageKind::Critical, Text(9030));
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(1); });
        return;
      }
      GrafikErstellen(glWidget_->Gl());
    };
    glWidget_->BeimZeichnen = [this] {
      const qreal r = glWidget_->devicePixelRatioF();
      Zeichnen(int(glWidget_->width() * r), int(glWidget_->height() * r));
    };
  } else {
    pGrafik_ = new QWidget(ui_->P_GrafikRahmen);
    pGrafik_->setFocusPolicy(Qt::ClickFocus);
    recorder_ = std::make_unique<karvelo::GlApiRecorder>();
  }
  pGrafik_->setObjectName("P_Grafik");
  pGrafik_->setMouseTracking(true);
  pGrafik_->installEventFilter(this);
  ui_->P_GrafikRahmen->layout()->addWidget(pGrafik_);
  // 14.-15. Combo lists and file filters.
  karvelo::ComboInit(*this);
  windFilter_->Installieren(*this);
  DateiFilterSetzen();
  // 16.-19. Detail lists and one default object per family with its tree.
  ui_->M_PKH->setChecked(true);
  ui_->PC_Anker->setCurrentIndex(0);
  karvelo::TFolgen start = programm_.Editor().Starten();
  // The objects' sketches go over the start's pictures (step 22).
  const auto skizzen = std::exchange(start.Zeichnen, {});
  FolgenAnwenden(start);
  ProjektGeladen({true, true, true});
  // 20. Language.
  SpracheSetzen(SpracheOffset);
  // 21. The 3D view (with OpenGL it is made once the context exists).
  if (recorder_ != nullptr) GrafikErstellen(*recorder_);
  // 22.-23. Sketches and project header.
  hooks_.SkizzenZeichnen();
  for (const auto& [familie, teil] : skizzen) Seite(familie).Zeichnen(teil);
  hooks_.ProjektDatenErstellen();
  // 24. In-house set-up; any failure leaves in-house mode.
  if (programm_.Einstellungen().Hausmodus) {
    bool ok = false;
    try {
      ok = hooks_.HausEinrichten();
    } catch (...) {
      ok = false;
    }
    if (!ok) {
      einstellungen.Hausmodus = false;
      startwerte_.emplace(einstellungen);
    }
  }
  // 25. Staff controls.
  StaffSichtbarkeit();
  BefehleFreigeben();
  erstellt_ = true;
  // The start project counts as saved as the pages show it.
  programm_.Editor().StandMerken();
  NeuZeichnen();
  // 26.-27. A project named on the command line; its families show their
  // first objects (the pages show the default objects already).
  if (!optionen_.Argumente.isEmpty()) {
    karvelo::guarded(this, [&] { ProjektOeffnen(optionen_.Argumente.first()); });
  }
  return true;
}

const TFertigteilBasis* TF_Main::AktuellesObjekt(Familie f) const {
  if (!programm_.Editor().Gestartet()) return nullptr;
  switch (f) {
    case Familie::EJ:
      return &Projekt().FE.Aktuell();
    case Familie::VKA:
      return &Projekt().FM.Aktuell();
    case Familie::HZ:
      break;
  }
  return &Projekt().FT.Aktuell();
}

void TF_Main::AnsichtEinpassen(bool immer) {
  if (grafik_ == nullptr || pGrafik_ == nullptr) {
    einpassenOffen_ = true;  // the view made later fits at its first frame
    return;
  }
  const qreal r = glWidget_ != nullptr ? glWidget_->devicePixelRatioF() : 1.0;
  const int breite = int(pGrafik_->width() * r), hoehe = int(pGrafik_->height() * r);
  if (breite > 0 && hoehe > 0) {
    Einpassen(breite, hoehe, immer);
  } else {
    einpassenOffen_ = einpassenOffen_ || immer;
  }
  NeuZeichnen();
}

void TF_Main::Einpassen(int breite, int hoehe, bool immer) {
  TGrafik& g = *grafik_;
  const TGrafik::Kamera k = g.Einpassung(breite, hoehe, AktuellesObjekt(AktuelleFamilie()));
  const QSize groesse(breite, hoehe);
  // At the same size a new fit means a new outline. At another size that
  // cannot be told: the view is fitted anew only when the user has not
  // turned, zoomed or panned it since the last fit.
  const bool anwenden =
      immer || einpassenOffen_ || (groesse == umrissGroesse_ ? !(k == umriss_) : WieEingepasst());
  if (anwenden) {
    g.angle_x = 0;
    g.angle_y = TGrafik::kStartWinkel;
    g.KameraSetzen(k);
    kamera_ = k;
  }
  umriss_ = k;
  umrissGroesse_ = groesse;
  einpassenOffen_ = false;
}

bool TF_Main::WieEingepasst() const {
  const TGrafik& g = *grafik_;
  return g.angle_x == 0 && g.angle_y == TGrafik::kStartWinkel && g.AktuelleKamera() == kamera_;
}

void TF_Main::ProjektGeladen(const std::array<bool, 3>& gelesen) {
  for (int32_t i = 0; i < karvelo::kFamilien; ++i) {
    if (!gelesen[static_cast<std::size_t>(i)]) continue;
    const auto f = static_cast<Familie>(i);
    hooks_.BaumFuellen(f);
    Seite(f).ObjektZeigen();
  }
  const TFertigteilBasis* aktuell = AktuellesObjekt(AktuelleFamilie());
  ui_->LB_AktuellePlatte->setText(aktuell != nullptr ? Q(aktuell->PlattenName) : QString());
  AnsichtEinpassen();
}

void TF_Main::EingabeAbschliessen() {
  QWidget* w = QApplication::focusWidget();
  if (w == nullptr || w->window() != this) return;
  // The edits commit on losing the focus; the command takes none, so the
  // edit is told as if it lost it (a reason the pages do not ignore).
  QFocusEvent weg(QEvent::FocusOut, Qt::OtherFocusReason);
  QCoreApplication::sendEvent(w, &weg);
}

bool TF_Main::ProjektSpeichernUnter(bool fragen) {
  karvelo::Interaktion& ui = karvelo::CurrentInteraktion();
  QString ziel;
  // A project opened read-only, or read from a file of an older version, is
  // saved under a name the user confirms.
  if (!fragen && !DateiPfad.isEmpty() && !Projekt().Datei.NurLesen() &&
      karvelo::KrvDatei(DateiPfad.toStdString())) {
    ziel = DateiPfad;
  } else {
    // A file of an older version is kept as it is: the project is proposed
    // as a project file of its name beside it. A file opened read-only is
    // never written over: the dialog proposes no name, and its own is
    // refused.
    const bool nurLesen = Projekt().Datei.NurLesen();
    const QString vorschlag = Q(karvelo::SpeichernVorschlag(DateiPfad.toStdString(), nurLesen));
    for (;;) {
      const QString name = ui.SaveFileName(this, QString(), vorschlag, speichernFilter_);
      if (name.isEmpty()) return false;
      ziel = Q(karvelo::MitKrvEndung(name.toStdString()));
      if (nurLesen && Projekt().Datei.IstOffeneDatei(ziel.toStdString())) {
        ui.Message(this, MessageKind::Warning, QStringLiteral("KARVELOstructor"),
                   Text(9276) + "\n" + ziel, QMessageBox::Ok, QMessageBox::Ok);
        continue;
      }
      // Only a file is asked about: a folder (or anything else that is no
      // file) under the name is refused by the save at once, with its
      // message, rather than offered for replacing.
      const QFileInfo vorhanden(ziel);
      if (!vorhanden.exists() || !vorhanden.isFile()) break;
      if (ui.Message(this, MessageKind::Information, QStringLiteral("KARVELOstructor"), Text(30),
                     QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes) {
        break;
      }
    }
  }
  // The editor writes the file and records it as saved; a stale lock is
  // asked about, a target held elsewhere refused.
  FolgenAnwenden(Editor().Speichern(ziel.toStdString()));
  if (!Editor().LetzteDatei().Ok()) return false;
  ProjektPfadSetzen(Q(Projekt().Datei.DateiPfad()));
  // Saved as they stand: the panels that still wait for a value, each with
  // what it needs.
  if (const std::vector<std::string>& offen = Editor().LetzteDatei().Hinweise; !offen.empty()) {
    const HinweisBox box = NichtNachgewiesenFuerBox(offen);
    ui.MessageDetails(this, MessageKind::Information, QStringLiteral("KARVELOstructor"), box.Text,
                      box.Alle);
  }
  return true;
}

bool TF_Main::UngesicherteAenderungen() { return Editor().UngesicherteAenderungen(); }

bool TF_Main::AenderungenSichern(int32_t frage) {
  if (!UngesicherteAenderungen()) return true;
  const auto antwort = karvelo::CurrentInteraktion().Message(
      this, MessageKind::Question, QStringLiteral("KARVELOstructor"), Text(frage),
      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
  // "Ja" saves where the project came from; Save As only without a file.
  if (antwort == QMessageBox::Yes) return DateiSpeichernUnter(false);
  return antwort == QMessageBox::No;
}

void TF_Main::ProjektOeffnen(const QString& pfad) {
  // The editor reads the file into an empty project (the header open
  // before comes back when the file is not read); a stale lock is asked
  // about, a file held elsewhere refused.
  FolgenAnwenden(Editor().Oeffnen(pfad.toStdString()));
  if (!Editor().LetzteDatei().Ok()) return;
  // Objects left out or corrected, a project opened read-only.
  const std::vector<std::string> hinweise = Editor().LetzteDatei().Hinweise;
  ProjektPfadSetzen(Q(Projekt().Datei.DateiPfad()));
  ProjektGeladen({true, true, true});
  // Showing the objects may have changed them: the project counts as saved
  // as the pages show it.
  Editor().StandMerken();
  // The 3D view shows the part scripts of the opened project's current
  // panel on hangers.
  karvelo::TFolgen ansicht;
  ansicht.SkripteNeu = Projekt().FT.AktuellIndex;
  FolgenAnwenden(ansicht);
  NeuZeichnen();
  if (!hinweise.empty()) {
    const HinweisBox box = HinweiseFuerBox(hinweise, Projekt().Datei.NurLesen());
    karvelo::CurrentInteraktion().MessageDetails(
        this, MessageKind::Information, QStringLiteral("KARVELOstructor"), box.Text, box.Alle);
  }
}

bool TF_Main::OpenGLPruefen() {
  bool vorhanden = false;
  if (optionen_.OpenGLVorhanden) {
    vorhanden = optionen_.OpenGLVorhanden();
  } else {
    QOpenGLContext probe;
    probe.setFormat(karvelo::GrafikWidget::Format());
    vorhanden = probe.create();
  }
  if (vorhanden) return true;
  Melden(MessageKind::Critical, Text(9030));
  return false;
}

void TF_Main::GrafikErstellen(karvelo::GlApi& gl) {
  // A view made again for a new context (the surface moved to another
  // window or screen) keeps the camera and the part scripts of the old one;
  // only the textures belong to the context and are loaded anew.
  std::unique_ptr<TGrafik> alt = std::move(grafik_);
  grafik_ = std::make_unique<TGrafik>(gl);
  if (alt != nullptr) {
    grafik_->angle_x = alt->angle_x;
    grafik_->angle_y = alt->angle_y;
    grafik_->KameraSetzen(alt->AktuelleKamera());
    grafik_->Skripte = std::move(alt->Skripte);
  }
  // Dimension labels no smaller on the screen than the window's own text:
  // a glyph cell as high as the font's ascent, so that the digits stand
  // about as high as the digits of the pages.
  const qreal r = glWidget_ != nullptr ? glWidget_->devicePixelRatioF() : 1.0;
  grafik_->SetMindestSchrift(float(QFontMetricsF(font()).ascent() * r));
  if (texturen_.valid()) {
    // Taken once, by the first view: the texels are not kept after their
    // upload (the start options hold the same decoding).
    const std::shared_future<TGrafik::Texturen> texturen = std::exchange(texturen_, {});
    optionen_.Texturen = {};
    grafik_->TexturenLaden(texturen.get());
  } else {
    grafik_->LoadTextures(optionen_.ProgrammOrdner.toStdString());
  }
  // A view made anew shows the current panel on hangers.
  hooks_.GrafikLaden(Projekt().FT.Aktuell());
  if (alt == nullptr) Scrollen = false;
  NeuZeichnen();
}

void TF_Main::StaffSichtbarkeit() {
  for (const char* name : {"Ch_PKH_Einbauteil", "Ch_PKH_LastenUnsymmetrisch"}) {
    if (auto* w = findChild<QWidget*>(name)) w->setVisible(programm_.Einstellungen().Hausmodus);
  }
  ui_->M_Ansichten->setVisible(programm_.Einstellungen().Hausmodus);
  ui_->M_MErm->setVisible(programm_.Einstellungen().Hausmodus);
  ui_->M_Extra->menuAction()->setVisible(programm_.Einstellungen().Hausmodus);
  ui_->TBtn_Lastmatrix_Speichern->setVisible(programm_.Einstellungen().Hausmodus);
}

void TF_Main::Melden(MessageKind kind, const QString& text) {
  karvelo::CurrentInteraktion().Message(this, kind, QStringLiteral("KARVELOstructor"), text,
                                        QMessageBox::Ok, QMessageBox::Ok);
}

void TF_Main::ProjektPfadSetzen(const QString& pfad) {
  DateiPfad = pfad;
  DateiName = pfad.isEmpty() ? QString() : QFileInfo(pfad).fileName();
  setWindowTitle(pfad.isEmpty() ? Q(titelText_) : Q(titelText_) + QString(55, ' ') + pfad);
}

Familie TF_Main::AktuelleFamilie() const {
  if (ui_->M_PKE->isChecked()) return Familie::EJ;
  if (ui_->M_VKA->isChecked()) return Familie::VKA;
  return Familie::HZ;
}

// --- Language ------------------------------------------------------------------

void TF_Main::DateiFilterSetzen() {
  // The file types in the window's language ("KRV-Dateien", "KRV files").
  auto typ = [](const char* endung) {
    const QString gross = QString::fromLatin1(endung).toUpper();
    return Text(9885).replace(QStringLiteral("%1"), gross) + QStringLiteral(" (*.") +
           QString::fromLatin1(endung) + QStringLiteral(" *.") + gross + QStringLiteral(")");
  };
  speichernFilter_ = typ("krv");
  oeffnenFilter_ = speichernFilter_ + ";;" + typ("ftb") + ";;" + typ("fej") + ";;" + typ("vka");
}

void TF_Main::SpracheSetzen(int32_t offset) {
  SpracheOffset = offset;
  DateiFilterSetzen();
  // 1. Qt's own texts (message box buttons, file dialogs) and the table of
  // the language.
  karvelo::QtSpracheSetzen(offset);
  const std::vector<std::string> tabelle = SprachdateiLesen(offset != 0 ? "english" : "deutsch");
  // 2. Wind combos; their previous choice is not kept.
  for (const char* name : {"CB_W_Windlastzone", "CB_PKE_W_Windlastzone"}) {
    if (auto* cb = findChild<QComboBox*>(name)) {
      cb->clear();
      cb->addItems({"1", "2", "3", "4", Text(131)});
    }
  }
  for (const char* name : {"CB_W_Gelaendeart", "CB_PKE_W_Gelaendeart"}) {
    if (auto* cb = findChild<QComboBox*>(name)) {
      cb->clear();
      cb->addItem(Text(1));
    }
  }
  // 3. Captions by component name, without regard to case.
  karvelo::SpracheAnwenden(*this, tabelle, false, karvelo::AlleArten);
  // 4.-5. Sketch and results (check titles, state texts) in the new
  // language.
  hooks_.WindDruckZeichnen();
  if (programm_.Editor().Gestartet()) {
    for (auto& seite : seiten_) seite->SpracheGewechselt();
  }
}

void TF_Main::MLangGerClick() {
  programm_.Einstellungen().Sprache = karvelo::kDeutsch;
  SpracheSetzen(programm_.Sprache());
}

void TF_Main::MLangEngClick() {
  programm_.Einstellungen().Sprache = karvelo::kEnglisch;
  SpracheSetzen(programm_.Sprache());
}

// --- Result display --------------------------------------------------------------

void TF_Main::SmiliesAktualisieren(float Wert, const QGroupBox& GB, float MaxWert, float Extra,
                                   bool Erforderlich) {
  const karvelo::SprachBereich sprache(programm_.Sprache());
  karvelo::SmiliesAnwenden(*this, smilies_, GB,
                           karvelo::SmiliesEntscheiden(Wert, MaxWert, Extra, Erforderlich));
}

void TF_Main::FeldFarbe(QLineEdit& TE, bool Zulaessig) {
  karvelo::FeldFarbeAnwenden(TE, Zulaessig);
}

void TF_Main::Schriftfarbe(QLabel& lb, float Wert) { karvelo::SchriftfarbeAnwenden(lb, Wert); }

// --- Closing and keys ---------------------------------------------------------------

void TF_Main::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (breitenVerteilt_ || event->spontaneous()) return;
  breitenVerteilt_ = true;
  // The engineer starts with the panel's length, its number selected so
  // that typing replaces it.
  if (QWidget* laenge = Seite(Familie::HZ).Control(QStringLiteral("TE_FTGeo_Breite"))) {
    laenge->setFocus(Qt::OtherFocusReason);
  }
  // The pages take the width they ask for, but leave the 3D view at least
  // two fifths of the window as long as their inputs and results keep the
  // width they ask for: the project tree gives way first, down to its
  // least width.
  QSplitter& sp = *ui_->SP_Haupt;
  const int gesamt = sp.width() - sp.handleWidth();
  const int rechtsMin =
      std::max(ui_->P_Rechts->minimumSizeHint().width(), ui_->P_Rechts->minimumWidth());
  const int wunsch = ui_->PC_Anker->sizeHint().width();
  int baumSpielraum = 0;
  for (const QTreeWidget* baum : {ui_->TV_Projekt, ui_->TV_Projekt_PKE, ui_->TV_Projekt_VKA}) {
    const int spielraum = baum->sizeHint().width() - baum->minimumWidth();
    baumSpielraum = baumSpielraum == 0 ? spielraum : std::min(baumSpielraum, spielraum);
  }
  const int noetig = wunsch - std::max(baumSpielraum, 0);
  int links = std::min(wunsch, gesamt - std::max(rechtsMin, gesamt * 2 / 5));
  links = std::min(std::max(links, noetig), gesamt - rechtsMin);
  if (links > 0 && links != sp.sizes().value(0)) {
    sp.setSizes({links, gesamt - links});
    // The pages' trees take what the inputs and results leave them.
    const int baumBreite = std::max(0, links - (wunsch - ui_->TV_Projekt->sizeHint().width()));
    for (QTreeWidget* baum : {ui_->TV_Projekt, ui_->TV_Projekt_PKE, ui_->TV_Projekt_VKA}) {
      if (baumBreite < baum->sizeHint().width())
        baum->setMaximumWidth(std::max(baum->minimumWidth(), baumBreite));
    }
  }
}

void TF_Main::closeEvent(QCloseEvent* event) {
  karvelo::guarded(this, [&] { EingabeAbschliessen(); });
  bool schliessen = false;
  const bool ok = karvelo::guarded(this, [&] { schliessen = FormCloseQuery(); });
  if (!ok || !schliessen) {
    event->ignore();
    return;
  }
  karvelo::guarded(this, [&] { FormClose(); });
  timer_->stop();
  event->accept();
}

bool TF_Main::FormCloseQuery() { return AenderungenSichern(5); }

void TF_Main::FormClose() { programm_.Editor().Schliessen(); }

bool TF_Main::FormShortCut(int key) {
  switch (key) {
    case Qt::Key_F6:
    case Qt::Key_F7:
    case Qt::Key_F8:
      EingabeAbschliessen();
      hooks_.EinzelBericht(key - Qt::Key_F1 + 1);
      return true;
    case Qt::Key_F9:
      if (!programm_.Einstellungen().Hausmodus) return true;
      EingabeAbschliessen();
      hooks_.EinzelBericht(9);
      return true;
    default:
      return false;
  }
}

bool TF_Main::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  const bool inFenster = widget != nullptr && widget->window() == this;
  switch (event->type()) {
    // An input may have changed what the view shows: one frame after it
    // was handled (the request is drawn by the event loop afterwards).
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::WindowActivate:
      if (erstellt_ && widget != nullptr) NeuZeichnen();
      break;
    case QEvent::KeyPress:
      if (inFenster && erstellt_) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
          bool behandelt = false;
          karvelo::guarded(this, [&] { behandelt = FormShortCut(key->key()); });
          if (behandelt) return true;
        }
      }
      break;
    case QEvent::Wheel:
      if (inFenster && erstellt_) {
        auto* rad = static_cast<QWheelEvent*>(event);
        const bool kopie = radGesehen_ && rad->timestamp() == letzteRadZeit_ &&
                           rad->globalPosition() == letzteRadPosition_;
        if (!kopie) {
          radGesehen_ = true;
          letzteRadZeit_ = rad->timestamp();
          letzteRadPosition_ = rad->globalPosition();
          karvelo::guarded(this, [&] { FormMouseWheel(rad->angleDelta().y()); });
        }
      }
      // Not marked handled: the sheet under the mouse still scrolls, and a
      // list the user has given the focus still takes it (RadNurMitFokus).
      break;
    case QEvent::MouseButtonPress:
      if (watched == pGrafik_) {
        auto* m = static_cast<QMouseEvent*>(event);
        karvelo::guarded(this,
                         [&] { Grafik_MouseDown(int(m->position().x()), int(m->position().y())); });
      } else if (inFenster && (watched == ui_->TV_Projekt->viewport() ||
                               watched == ui_->TV_Projekt_PKE->viewport() ||
                               watched == ui_->TV_Projekt_VKA->viewport())) {
        Scrollen = false;
      }
      break;
    case QEvent::Enter:
      if (watched == ui_->TV_Projekt || watched == ui_->TV_Projekt_PKE ||
          watched == ui_->TV_Projekt_VKA) {
        Scrollen = false;
      }
      break;
    case QEvent::MouseMove:
      if (watched == pGrafik_) {
        auto* m = static_cast<QMouseEvent*>(event);
        karvelo::guarded(this, [&] {
          P_GrafikMouseMove(int(m->position().x()), int(m->position().y()), m->buttons());
        });
      }
      break;
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}
