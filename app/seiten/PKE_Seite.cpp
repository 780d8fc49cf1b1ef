// The restraint-anchor page controller: the page's widgets wired to the
// decisions of pages/PKE_Oberflaeche.h and pages/PKE_Ansicht.h.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "app/Dialoge.h"
#include "app/FensterZugang.h"
#include "app/MainHooks.h"
#include "app/seiten/FamilienSeiten.h"
#include "core/Textsprache.h"
#include "document/Plattenliste.h"
#include "graphics/sketch/Skizzen.h"
#include "model/panel/EJErgebnis.h"
#include "pages/PKE_Ansicht.h"
#include "pages/PKE_Oberflaeche.h"
#include "pages/Programm.h"
#include "ui/Interaktion.h"
#include "ui_F_Main.h"
#include "ui_PKE_Seite.h"

namespace karvelo {
namespace {

// The widest text each numeric edit can show: its quantity at the end of
// the range a project keeps (a sign where the value may be negative), in
// the edit's unit and decimals.
constexpr std::pair<const char*, const char*> kBreitesteWerte[] = {
    // clang-format off
    {"TE_FEGeo_Hoehe", "10000,0"},           {"TE_FEGeo_Breite", "10000,0"},
    {"TE_FEGeo_Dicke", "1000,0"},            {"TE_FEGeo_Beton", "1000,0"},
    {"TE_FEGeo_Abstand", "1000,0"},          {"TE_PKE_AnkerPos1", "15000,0"},
    {"TE_PKE_AnkerPos3", "15000,0"},         {"TE_A_PKE_d", "15000,0"},
    {"TE_PKE_BetondeckungInnen", "1000,0"},  {"TE_PKE_ProfilLaenge", "100000"},
    {"TE_PKE_W_q_p", "100,00"},              {"TE_PKE_W_c_pe1_Druck", "-10,00"},
    {"TE_PKE_W_c_pe1_Sog", "-10,00"},        {"TE_PKE_Lastangriffshoehe", "-10000,0"},
    {"TE_PKE_Gelaenderhoehe", "-10000,0"},   {"TE_Gelaendergewicht", "-10000,0"},
    {"TE_PKE_Lage", "-10000,0"},             {"TE_PKE_Eigenlast", "-10000,00"},
    {"TE_PKE_Betonwichte", "100,0"},         {"TE_PKE_Klinker", "100,0"},
    {"TE_PKE_KlinkerDicke", "100,0"},
    // clang-format on
};

// Makes an edit show `text` whole: Qt cuts a shown text at the typing
// limit, so the limit is raised to it, and the edit is made wide enough.
void GanzZeigen(QLineEdit& te, const QString& text) {
  if (te.maxLength() < text.size()) te.setMaxLength(static_cast<int>(text.size()));
  // The edit's size hint is room for 17 "x" plus its frame and margins.
  const QFontMetrics fm = te.fontMetrics();
  const int rand = te.sizeHint().width() - 17 * fm.horizontalAdvance(QLatin1Char('x'));
  te.setMinimumWidth(std::max(te.minimumWidth(), rand + fm.horizontalAdvance(text)));
}

}  // namespace

TPKEController::TPKEController(FensterZugang& fenster, TProgramm& programm)
    : TSeitenController(fenster, programm, Familie::EJ),
      ui_(std::make_unique<Ui::PKE_Seite>()),
      form_(new QWidget(&fenster.Hauptfenster())) {
  form_->hide();
  ui_->setupUi(form_);
  for (const auto& [name, text] : kBreitesteWerte) {
    if (auto* te = form_->findChild<QLineEdit*>(QLatin1String(name)))
      GanzZeigen(*te, QLatin1String(text));
  }
  SeitenEinsetzen(*ui_->PKE_Seite_Eingaben, *ui_->PKE_Seite_Ergebnisse,
                  *fenster.Form().PC_Eingaben_PKE, *fenster.Form().PC_PKE_Ergebnisse);
  for (TEingabe<TFertigteilEJ>& e : PKE_Eingaben([this] { return Sonderlaenge(); })) {
    Eingaben().Anmelden(Binden(std::move(e), programm_.Editor()));
  }
  BedienungenVerbinden(PKE_Bedienungen());
}

TPKEController::~TPKEController() = default;

bool TPKEController::Sonderlaenge() const {
  return ui_->CB_PKE_ProfilLaenge->currentIndex() == PKE_SonderlaengeIndex;
}

// --- Display ---------------------------------------------------------------------------

void TPKEController::ObjektZeigen() {
  const SprachBereich sprache(programm_.Sprache());
  NameZeigen();
  // The anchors take the first one's data before the panel shows (the
  // editor).
  TSeitenAnsicht a = programm_.Editor().PKE_PlatteZeigen();
  // A dialog that is not there leaves its button disabled.
  const DialogAufrufe& aufrufe = fenster_.DialogListe().Aufrufe();
  a.Aktiv["Btn_PKE_Beton"] = static_cast<bool>(aufrufe.BetonWaehlen);
  a.Aktiv["Btn_PKE_Aufdickung"] = static_cast<bool>(aufrufe.AufdickungZeigen);
  AnsichtAnwenden(std::move(a));
  GelaendeBreiteSetzen();
  const TFertigteilEJ& p = programm_.Projekt().FE.Aktuell();
  PKE_Skizzen(ui_->I_Grafik_PKE, ui_->I_PKE_Windlast, ui_->I_PKE_Lasten1, ui_->I_PKE_Lasten2, p);
  AnkerNeu(100);
}

void TPKEController::AnkerNeu(int32_t ID) {
  fenster_.FolgenAnwenden(programm_.Editor().AnkerNeu(Familie::EJ, ID));
}

void TPKEController::RechenErgebnisse(int32_t ID) {
  fenster_.FolgenAnwenden(programm_.Editor().Nachrechnen(Familie::EJ, ID));
}

void TPKEController::NachAnsichten(const TFolgen& folgen) {
  if (folgen.WindUntenGeaendert) WindSkizze();
}

void TPKEController::WindSkizze() {
  PKE_WindSkizze(ui_->I_PKE_Windlast, programm_.Projekt().FE.Aktuell());
}

void TPKEController::LastSkizze() {
  PKE_LastSkizze(ui_->I_PKE_Lasten1, programm_.Projekt().FE.Aktuell());
}

void TPKEController::GelaendeBreiteSetzen() {
  if (const int32_t breite =
          PKE_GelaendeListenBreite(programm_.Projekt().FE.Aktuell().GetWindLastZone());
      breite > 0) {
    ui_->CB_PKE_W_Gelaendeart->view()->setMinimumWidth(breite);
  }
}

void TPKEController::Zeichnen(const std::string& teil) {
  if (teil == "I_PKE_Windlast") {
    WindSkizze();
  } else if (teil == "I_PKE_Lasten1") {
    LastSkizze();
  } else if (teil == "CB_PKE_W_Gelaendeart") {
    GelaendeBreiteSetzen();
  } else {
    TSeitenController::Zeichnen(teil);
  }
}

}  // namespace karvelo
