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

#include "app/F_Main.h"
#include "app/seiten/FamilienSeiten.h"
#include "core/Textsprache.h"
#include "document/Plattenliste.h"
#include "graphics/sketch/Skizzen.h"
#include "model/panel/EJErgebnis.h"
#include "pages/PKE_Ansicht.h"
#include "pages/PKE_Oberflaeche.h"
#include "ui/Interaktion.h"
#include "ui_F_Main.h"
#include "ui_PKE_Seite.h"

namespace karvelo {
namespace {

std::string S(const QString& q) { return q.toStdString(); }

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

TPKEController::TPKEController(TF_Main& fenster)
    : TSeitenController(fenster, Familie::EJ),
      ui_(std::make_unique<Ui::PKE_Seite>()),
      form_(new QWidget(&fenster)) {
  form_->hide();
  ui_->setupUi(form_);
  for (const auto& [name, text] : kBreitesteWerte) {
    if (auto* te = form_->findChild<QLineEdit*>(QLatin1String(name)))
      GanzZeigen(*te, QLatin1String(text));
  }
  SeitenEinsetzen(*ui_->PKE_Seite_Eingaben, *ui_->PKE_Seite_Ergebnisse,
                  *fenster.Form().PC_Eingaben_PKE, *fenster.Form().PC_PKE_Ergebnisse);
  for (TEingabe<TFertigteilEJ>& e : PKE_Eingaben([this] { return Sonderlaenge(); })) {
    Eingaben().Anmelden(Binden<TFertigteilEJ>(
        std::move(e), [this]() -> Objektliste<TFertigteilEJ>& { return fenster_.Projekt().FE; }));
  }
  Verbinden();
}

TPKEController::~TPKEController() = default;

bool TPKEController::Sonderlaenge() const {
  return ui_->CB_PKE_ProfilLaenge->currentIndex() == PKE_SonderlaengeIndex;
}

// --- Display ---------------------------------------------------------------------------

void TPKEController::ObjektZeigen() {
  const SprachBereich sprache(fenster_.Programm().Sprache);
  Dokument& d = fenster_.Projekt();
  TFertigteilEJ& p = d.FE.Aktuell();
  if (fenster_.AktuelleFamilie() == Familie::EJ) {
    fenster_.Form().LB_AktuellePlatte->setText(QString::fromStdString(p.PlattenName));
  }
  PKE_AnkerAngleichen(p);
  TSeitenAnsicht a = PKE_PlatteNeuAnsicht(p);
  // A dialog that is not there leaves its button disabled.
  const DialogAufrufe& aufrufe = fenster_.DialogListe().Aufrufe();
  a.Aktiv["Btn_PKE_Beton"] = static_cast<bool>(aufrufe.BetonWaehlen);
  a.Aktiv["Btn_PKE_Aufdickung"] = static_cast<bool>(aufrufe.AufdickungZeigen);
  AnsichtAnwenden(std::move(a));
  if (const int32_t breite = PKE_GelaendeListenBreite(p.GetWindLastZone()); breite > 0) {
    ui_->CB_PKE_W_Gelaendeart->view()->setMinimumWidth(breite);
  }
  PKE_Skizzen(ui_->I_Grafik_PKE, ui_->I_PKE_Windlast, ui_->I_PKE_Lasten1, ui_->I_PKE_Lasten2, p);
  AnkerNeu(100);
}

void TPKEController::AnkerNeu(int32_t ID) {
  fenster_.FolgenAnwenden(fenster_.Editor().AnkerNeu(Familie::EJ, ID));
}

void TPKEController::RechenErgebnisse(int32_t ID) {
  fenster_.FolgenAnwenden(fenster_.Editor().Nachrechnen(Familie::EJ, ID));
}

void TPKEController::NachAnsichten(const TFolgen& folgen) {
  if (folgen.WindUntenGeaendert) WindSkizze();
}

void TPKEController::WindSkizze() {
  PKE_WindSkizze(ui_->I_PKE_Windlast, fenster_.Projekt().FE.Aktuell());
}

void TPKEController::LastSkizze() {
  PKE_LastSkizze(ui_->I_PKE_Lasten1, fenster_.Projekt().FE.Aktuell());
}

void TPKEController::AnkerGeaendert(int32_t ID) {
  Dokument& d = fenster_.Projekt();
  DetailNamenAngleichen(d, Familie::EJ, d.FE.AktuellIndex);
  fenster_.FolgenAnwenden(fenster_.Editor().BaumEintrag(Familie::EJ));
  AnkerNeu(ID);
}

// --- Lists, check boxes, buttons -------------------------------------------------------------

void TPKEController::Verbinden() {
  // Every handler runs guarded: an error is shown, the program goes on.
  auto guard = [this](auto f) {
    // The page's texts in the window's language.
    return [this, f](auto... args) {
      guarded(&fenster_, [&] {
        const SprachBereich sprache(fenster_.Programm().Sprache);
        f(args...);
      });
    };
  };
  auto platte = [this]() -> TFertigteilEJ& { return fenster_.Projekt().FE.Aktuell(); };
  auto familie = [this]() -> Objektliste<TFertigteilEJ>& { return fenster_.Projekt().FE; };
  // The length a type or step change carries over: the length edit's
  // number while the special item is shown.
  auto laenge = [this] {
    std::optional<std::string> text;
    if (Sonderlaenge()) text = S(ui_->TE_PKE_ProfilLaenge->text());
    return PKE_MitgenommeneLaenge(text);
  };

  // Anchor data, into both anchors.
  connect(ui_->CB_PKE_Ankertyp, &QComboBox::activated, this, guard([=, this](int i) {
            PKE_AnkertypSetzen(platte(), S(ui_->CB_PKE_Ankertyp->itemText(i)), laenge());
            ui_->TE_PKE_ProfilLaenge->setEnabled(false);
            AnkerGeaendert(100);
          }));
  connect(ui_->CB_PKE_Profiltyp, &QComboBox::activated, this, guard([=, this](int i) {
            PKE_LaststufeSetzen(platte(), i + 1, laenge());
            ui_->TE_PKE_ProfilLaenge->setEnabled(false);
            AnkerGeaendert(100);
          }));
  connect(ui_->CB_PKE_Material, &QComboBox::activated, this, guard([=, this](int i) {
            PKE_MaterialSetzen(platte(), S(ui_->CB_PKE_Material->itemText(i)));
            RechenErgebnisse(100);
          }));
  connect(
      ui_->CB_PKE_ProfilLaenge, &QComboBox::activated, this, guard([=, this](int i) {
        ui_->TE_PKE_ProfilLaenge->setText(QString::fromStdString(PKE_LaengeWaehlen(platte(), i)));
        ui_->TE_PKE_ProfilLaenge->setEnabled(i == PKE_SonderlaengeIndex);
        Dokument& d = fenster_.Projekt();
        DetailNamenAngleichen(d, Familie::EJ, d.FE.AktuellIndex);
        fenster_.FolgenAnwenden(fenster_.Editor().BaumEintrag(Familie::EJ));
        RechenErgebnisse(100);
      }));
  connect(ui_->Btn_PKE_Laststufe, &QPushButton::clicked, this, guard([=, this](bool) {
            const int32_t stufe = platte().AnkerSetzen();
            AnkerGeaendert(stufe);
          }));
  connect(ui_->Ch_PKE_Edelstahlbewehrung, &QCheckBox::clicked, this, guard([=, this](bool an) {
            PKE_EdelstahlSetzen(platte(), an);
            AnkerGeaendert(100);
          }));
  connect(ui_->Ch_PKE_BetondeckungInnen, &QCheckBox::clicked, this, guard([=, this](bool an) {
            AnsichtAnwenden(PKE_StandardDeckungSetzen(platte(), an));
            RechenErgebnisse(100);
          }));

  // Wall concrete of every restraint panel, thickenings of the current one.
  connect(ui_->Btn_PKE_Beton, &QPushButton::clicked, this, guard([=, this](bool) {
            const DialogAufrufe& aufrufe = fenster_.DialogListe().Aufrufe();
            std::string klasse = platte().GetWandBeton();
            if (aufrufe.BetonWaehlen && aufrufe.BetonWaehlen(klasse))
              PKE_WandbetonSetzen(familie(), klasse);
            ui_->Btn_PKE_Beton->setText(QString::fromStdString(platte().GetWandBeton()));
            RechenErgebnisse(100);
          }));
  connect(ui_->Btn_PKE_Aufdickung, &QPushButton::clicked, this, guard([=, this](bool) {
            const DialogAufrufe& aufrufe = fenster_.DialogListe().Aufrufe();
            if (aufrufe.AufdickungZeigen) aufrufe.AufdickungZeigen(platte());
            RechenErgebnisse(100);
          }));

  // Wind: zone, terrain and height of every restraint panel, the rest of
  // the current one.
  connect(ui_->CB_PKE_W_Windlastzone, &QComboBox::activated, this, guard([=, this](int i) {
            PKE_WindzoneSetzen(familie(), i);
            AnsichtAnwenden(PKE_WindAnsicht(platte()));
            if (const int32_t b = PKE_GelaendeListenBreite(i + 1); b > 0) {
              ui_->CB_PKE_W_Gelaendeart->view()->setMinimumWidth(b);
            }
            RechenErgebnisse(100);
          }));
  connect(ui_->CB_PKE_W_Gebaeudehoehe, &QComboBox::activated, this, guard([=, this](int i) {
            PKE_GebaeudehoeheSetzen(familie(), i);
            TSeitenAnsicht a;
            PKE_WindFelderAktiv(a, platte());
            AnsichtAnwenden(std::move(a));
            RechenErgebnisse(100);
          }));
  connect(ui_->CB_PKE_W_Gelaendeart, &QComboBox::activated, this, guard([=, this](int i) {
            PKE_GelaendeartSetzen(familie(), i);
            TSeitenAnsicht a;
            PKE_WindFelderAktiv(a, platte());
            AnsichtAnwenden(std::move(a));
            RechenErgebnisse(100);
          }));
  connect(ui_->CB_PKE_W_hd, &QComboBox::activated, this, guard([=, this](int i) {
            PKE_WandverhaeltnisSetzen(platte(), i);
            RechenErgebnisse(100);
          }));
  connect(ui_->CB_PKE_W_Wandflaeche_Druck, &QComboBox::activated, this, guard([=, this](int i) {
            platte().SetWandseiteDruck(S(ui_->CB_PKE_W_Wandflaeche_Druck->itemText(i)));
            RechenErgebnisse(100);
          }));
  connect(ui_->CB_PKE_W_Wandflaeche_Sog, &QComboBox::activated, this, guard([=, this](int i) {
            platte().SetWandseiteSog(S(ui_->CB_PKE_W_Wandflaeche_Sog->itemText(i)));
            RechenErgebnisse(100);
          }));
  connect(ui_->Ch_PKE_Wind_Innen_Oben, &QCheckBox::clicked, this, guard([=, this](bool an) {
            platte().SetWindInnenOben(an);
            RechenErgebnisse(100);
            WindSkizze();
          }));
  connect(ui_->Ch_PKE_Wind_Innen_Unten, &QCheckBox::clicked, this, guard([=, this](bool an) {
            platte().SetWindInnenUnten(an);
            RechenErgebnisse(100);
            WindSkizze();
          }));

  // Handrail load and railing.
  connect(ui_->Ch_PKE_HolmLastAnsetzen, &QCheckBox::clicked, this, guard([=, this](bool an) {
            AnsichtAnwenden(PKE_HolmlastAnsetzen(platte(), an, S(ui_->CB_PKE_q_k->currentText())));
            RechenErgebnisse(100);
            LastSkizze();
          }));
  connect(ui_->CB_PKE_q_k, &QComboBox::activated, this, guard([=, this](int i) {
            PKE_HolmlastSetzen(platte(), S(ui_->CB_PKE_q_k->itemText(i)));
            RechenErgebnisse(100);
            LastSkizze();
          }));
  connect(ui_->Ch_Ueberlagerung_Windlast, &QCheckBox::clicked, this, guard([=, this](bool an) {
            platte().SetHolmWindUeberlagerung(an);
            RechenErgebnisse(100);
          }));
  connect(ui_->Ch_PKE_Gelaender_geschlossen, &QCheckBox::clicked, this, guard([=, this](bool an) {
            platte().SetGelaenderGeschlossen(an);
            RechenErgebnisse(100);
            LastSkizze();
          }));
}

}  // namespace karvelo
