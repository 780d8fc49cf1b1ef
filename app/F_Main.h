#pragma once
// The main window TF_Main: menu, toolbar, the family tabs with their trees and
// page containers, the 3D view, start-up and shut-down, the language, the
// commands and the function keys. The input pages, trees, dialogs and the
// document plug in through MainHooks; they see the window only through
// FensterZugang (app/FensterZugang.h) and take the settings and the project
// editor from the running program (pages/Programm.h), which main() makes
// before the window.

#include <QLocale>
#include <QMainWindow>
#include <QSize>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/ComboInhalt.h"
#include "app/Dialoge.h"
#include "app/Ergebnisanzeige.h"
#include "app/FensterZugang.h"
#include "app/MainHooks.h"
#include "app/Start.h"
#include "app/seiten/SeitenController.h"
#include "core/Einstellungen.h"
#include "document/Dokument.h"
#include "graphics/GlApi.h"
#include "graphics/Grafik.h"
#include "pages/Programm.h"
#include "ui/Interaktion.h"

class QTimer;
namespace Ui {
class TF_Main;
}
namespace karvelo {
class GrafikWidget;
}

namespace karvelo {

// What the creation step takes from outside; tests inject their decisions.
struct StartOptionen {
  QString ProgrammOrdner;                // folder of the program: "Lan.ini", "KARVELOstructor.ini"
  QString HomeOrdner;                    // the user's home; the report folder goes below it
  QStringList Argumente;                 // command line after the program name
  std::optional<bool> Hausmodus;         // injected in-house decision (tests); unset: own account
  std::optional<QLocale> Gebietsschema;  // locale for the decimal style; unset: the system's
  bool OpenGL = true;  // false: a plain surface with a recording GL backend (tests)
  // Whether an OpenGL context of the view's format can be made; unset: a
  // real probe then and there. The program starts the probe on a worker
  // thread before the window is built; tests inject a missing OpenGL here.
  std::function<bool()> OpenGLVorhanden;
  // The textures, being decoded on a worker thread that the program starts
  // before the window is built; unset: decoded from step 13 on.
  std::shared_future<TGrafik::Texturen> Texturen;
};

}  // namespace karvelo

class TF_Main : public QMainWindow, public karvelo::FensterZugang {
 public:
  // `programm` outlives the window; the creation step writes the start-up
  // decisions into its settings and starts its editor's project.
  TF_Main(karvelo::TProgramm& programm, karvelo::StartOptionen optionen, QWidget* parent = nullptr);
  ~TF_Main() override;
  TF_Main(const TF_Main&) = delete;
  TF_Main& operator=(const TF_Main&) = delete;

  QWidget& Hauptfenster() override { return *this; }
  karvelo::MainHooks& Hooks() override { return hooks_; }
  // The long-lived dialogs; made once after the creation step (main()).
  karvelo::Dialoge& DialogListe() override { return *dialoge_; }
  Ui::TF_Main& Form() override { return *ui_; }

  // The creation step. False when the program cannot run (no OpenGL): the
  // message has been shown and the caller ends the program. Every hook must
  // be set by then: an empty one raises std::logic_error naming it, before
  // anything else happens.
  bool FormCreate();

  // --- Language ---
  void SpracheSetzen(int32_t offset);
  void MLangGerClick();
  void MLangEngClick();

  // --- Result display for the pages ---
  void SmiliesAktualisieren(float Wert, const QGroupBox& GB, float MaxWert, float Extra,
                            bool Erforderlich);
  void FeldFarbe(QLineEdit& TE, bool Zulaessig);
  void Schriftfarbe(QLabel& lb, float Wert);
  const karvelo::Smilies& Bilder() const override { return smilies_; }

  // --- The open project ---
  // The program's project: the three families with their current objects,
  // the header, the inventory and the open file with its lock. Exists from
  // the creation step on. Read only: the window, its pages, trees and dialog
  // entries change it through the editor's commands.
  const karvelo::Dokument& Projekt() const { return programm_.Projekt(); }
  // The program's editor that owns the project: every change goes through
  // one of its commands, whose answer FolgenAnwenden shows.
  karvelo::TProjektEditor& Editor() { return programm_.Editor(); }
  // Shows what follows a command: trees filled anew, tree entries written,
  // the page views applied to their pages, the part scripts reloaded, the
  // page routines run, the current name shown, then its message (an
  // information box); a question is asked and the command of the answer
  // given runs with its own follow-up and message.
  void FolgenAnwenden(const karvelo::TFolgen& f) override;
  // Opens a project file into the window's project (the command-line
  // argument and the open command). A file another instance holds is
  // refused with its message; a stale lock is taken over after asking; a
  // file that cannot be read raises with the reader's message and leaves the
  // open project as it was.
  void ProjektOeffnen(const QString& pfad);
  // Saves the window's project: under the open path, or (`fragen`, or no
  // path yet) under a name asked in the save dialog with ".krv" appended by
  // the extension rule and string 30 asked before replacing a file. False
  // when cancelled or not written.
  bool ProjektSpeichernUnter(bool fragen);
  // True when the project differs from what was last opened or saved (or
  // from the new project at start): opening another would lose it.
  bool UngesicherteAenderungen();
  // Before the project is left (closing, opening another): when something
  // changed since it was opened or saved, asks string `frage` whether to
  // save; "Ja" saves to the open file (Save As without one). False when the
  // user cancels or the save did not happen: the project stays.
  bool AenderungenSichern(int32_t frage);
  // Records the open project's path and shows it in the caption (empty: none).
  void ProjektPfadSetzen(const QString& pfad);
  // The "project loaded" step, after a load (the families the file held)
  // and for a new project (all three): the trees of those families are
  // filled again (BaumFuellen) and their pages show the current objects;
  // the current object's name of the active family is shown.
  void ProjektGeladen(const std::array<bool, 3>& gelesen) override;
  karvelo::Familie AktuelleFamilie() const override;
  // The family switch of the Options menu (M_PKHClick).
  void FamilieZeigen(karvelo::Familie f) override { M_PKHClick(f); }
  // The current object of a family (drawn, named above the view).
  const TFertigteilBasis* AktuellesObjekt(karvelo::Familie f) const override;
  // Fits the 3D view to the current object of the family shown: the start
  // angles, and the distance and pan at which the whole object with its
  // dimension lines, labels and load arrows fills the view (Zentrieren, a
  // change of family or object, a project opened). With `immer` false
  // (after an input) only when what the frame draws has changed its
  // outline since the last fit, so a turned or zoomed view stays as it is
  // while nothing about the object's size changed. Before the view has a
  // size the fit waits for its first frame; a view still as fitted is
  // fitted again when its size changes.
  void AnsichtEinpassen(bool immer) override;
  void AnsichtEinpassen() { AnsichtEinpassen(true); }

  // --- Pages ---
  // The page controller of a family (made with the window).
  karvelo::TSeitenController& Seite(karvelo::Familie f) {
    return *seiten_[static_cast<std::size_t>(f)];
  }
  // Commits the edit that has the focus, as leaving it would: its page
  // handler takes the value. Menu items and tool buttons take no focus, so
  // every command, a family switch, a tree click and the close query run
  // this first.
  void EingabeAbschliessen() override;
  const std::string& BerichtOrdner() const { return karvelo::BerichtOrdner(); }
  const QString& OeffnenFilter() const { return oeffnenFilter_; }
  const QString& SpeichernFilter() const override { return speichernFilter_; }
  const QString& HomeOrdner() const override { return optionen_.HomeOrdner; }
  const QString& ProjektPfad() const override { return DateiPfad; }
  const karvelo::Einstellungen& Installation() const { return karvelo::Installation(); }
  // The running program: the values the window decided at start (the
  // language also on each switch) and the project editor.
  karvelo::TProgramm& Programm() { return programm_; }
  // What the window was started with (the user's home among them).
  const karvelo::StartOptionen& Optionen() const { return optionen_; }

  // --- 3D view ---
  TGrafik* GrafikAusgabe() override { return grafik_.get(); }
  QWidget* P_Grafik() { return pGrafik_; }
  // The recording backend when started without OpenGL, else nullptr.
  karvelo::GlApiRecorder* Recorder() { return recorder_.get(); }
  // The 10 ms timer runs only while the view turns by itself; otherwise a
  // frame is drawn only when something changed: NeuZeichnen asks for one
  // (several requests before it is drawn give one frame). Every user input
  // in the program, the window becoming active again, a turn, a zoom, a pan
  // and a newly loaded project ask for it; so does anything that changes
  // the object shown without an input.
  void Timer_GrafikTimer();
  void Render();
  void NeuZeichnen() override;
  // No new frame while held (an edit's message is open): the view keeps
  // the frame it shows; a frame asked for meanwhile comes once let go.
  void AnsichtHalten(bool halten) override;
  QTimer* Timer_Grafik() { return timer_; }
  // Frames drawn since the start (tests and measurements).
  int64_t BilderGezeichnet() const { return bilderGezeichnet_; }

  // --- Commands (menu and toolbar) ---
  void M_NeuClick();
  void M_OeffnenClick();
  void M_SpeichernClick();
  void M_SpeichernUnterClick();
  void M_DruckenClick();
  void M_CloseClick();
  void M_FDFClick();
  void M_PKHClick(karvelo::Familie familie);
  void M_SortierenClick();
  void M_AnsichtenClick();
  void M_AutomatischDrehenClick();
  void MKatalogClick();
  void MUpdatesClick();
  void MHerstellerClick();
  void MProgrammClick();
  void M_MErmClick();
  void M_PKE_PositionierungClick();
  void TBtn_LoeschenClick();
  void TBtn_ProjektDatenClick();
  void TBtn_DetailsClick();
  void TBtn_ZentrierenClick();
  void TBtn_Lastmatrix_SpeichernClick();
  // Save (with a name asked first when `fragen`); false when not saved.
  bool DateiSpeichernUnter(bool fragen);

  bool Scrollen = false;  // the mouse wheel zooms the view
  bool Drehen = false;    // the view turns by itself
  int32_t PX = 0, PY = 0, DX = 0, DY = 0;
  int32_t FrameCount = 0;
  QString DateiName;  // file name part of the open project
  QString DateiPfad;  // full path of the open project, empty when none

 protected:
  void closeEvent(QCloseEvent* event) override;
  // The first time the window is shown, the family pages get the width
  // they ask for and the 3D view the rest (never below its minimum).
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool FormCloseQuery();
  void FormClose();
  bool FormShortCut(int key);
  void Grafik_MouseDown(int x, int y);
  void P_GrafikMouseMove(int x, int y, Qt::MouseButtons buttons);
  void FormMouseWheel(int delta);
  bool OpenGLPruefen();
  void Zeichnen(int breite, int hoehe);
  void GrafikErstellen(karvelo::GlApi& gl);
  void BefehleVerbinden();
  void BefehleFreigeben();
  void StaffSichtbarkeit();
  void WebLink(const std::string& link);
  void Melden(karvelo::MessageKind kind, const QString& text);

  karvelo::StartOptionen optionen_;
  karvelo::MainHooks hooks_;
  std::unique_ptr<karvelo::Dialoge> dialoge_;
  std::unique_ptr<Ui::TF_Main> ui_;
  karvelo::Smilies smilies_;
  karvelo::TProgramm& programm_;
  // The program's number style and in-house mode on this thread from the
  // start-up on.
  std::optional<karvelo::Startwerte> startwerte_;
  std::string titelText_;  // caption: product, version, company line
  std::array<std::unique_ptr<karvelo::TSeitenController>, 3> seiten_;
  karvelo::CB_KeyPress* windFilter_ = nullptr;
  QString oeffnenFilter_, speichernFilter_;
  // The file types of the open and save dialogs in the window's language.
  void DateiFilterSetzen();

  QWidget* pGrafik_ = nullptr;
  karvelo::GrafikWidget* glWidget_ = nullptr;
  std::unique_ptr<karvelo::GlApiRecorder> recorder_;
  std::unique_ptr<TGrafik> grafik_;
  // The textures, decoded on a worker thread while the window and the OpenGL
  // driver start up; taken by the first view made (later views decode anew).
  std::shared_future<TGrafik::Texturen> texturen_;
  QTimer* timer_ = nullptr;
  bool renderFehlerGemeldet_ = false;
  bool neuZeichnenGeplant_ = false;
  // AnsichtHalten: how deep it is held, and a frame asked for meanwhile.
  int32_t gehalten_ = 0;
  bool nachHalten_ = false;
  // The fit of the view: waiting for a frame with a size; the fit last
  // computed and its viewport size; the camera the last fit set.
  bool einpassenOffen_ = true;
  QSize umrissGroesse_;
  TGrafik::Kamera umriss_;
  TGrafik::Kamera kamera_;
  void Einpassen(int breite, int hoehe, bool immer);
  // The camera stands as the last fit set it.
  bool WieEingepasst() const;
  int64_t bilderGezeichnet_ = 0;
  bool erstellt_ = false;
  // Wheel events travel up the widget chain as copies; one turn of the wheel
  // is handled once.
  quint64 letzteRadZeit_ = 0;
  QPointF letzteRadPosition_;
  bool radGesehen_ = false;
  bool breitenVerteilt_ = false;
};
