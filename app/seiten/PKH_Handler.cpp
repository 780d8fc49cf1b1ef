// The inputs of the panel-hanger page: every numeric edit as a row of the
// input framework, and the handlers of the combo boxes, buttons and check
// boxes. What a handler changes in the model is decided in
// pages/PKH_Eingaben.h and in the dialogs' logic (dialoglogik/); here the
// widgets' events are forwarded, the choosers opened through the window's
// DialogAufrufe, and each handler ends in the page's driver (RechenErgebnisse)
// or in the anchor display (AnkerNeu), which runs it.
//
// User choices react to `activated` (combos) and `clicked` (buttons, and the
// check boxes that ask first, so the page setting them from the model never
// opens a notice); the manual-height box also follows `toggled`.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "app/Dialoge.h"
#include "app/F_Main.h"
#include "app/seiten/FamilienSeiten.h"
#include "core/Hilfsfunktionen.h"
#include "core/Textsprache.h"
#include "dialoglogik/DialogAufrufe.h"
#include "document/Plattenliste.h"
#include "graphics/sketch/Skizzen.h"
#include "model/panel/FertigteilHZ.h"
#include "pages/PKH_Eingaben.h"
#include "ui/Interaktion.h"

namespace karvelo {
namespace {

// The Delete key in a plate combo removes the plate; other keys go on.
class EntfernenTaste final : public QObject {
 public:
  EntfernenTaste(QObject* eltern, std::function<void()> entfernen)
      : QObject(eltern), entfernen_(std::move(entfernen)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
      entfernen_();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> entfernen_;
};

}  // namespace

void TPKHController::BaumNeu() {
  fenster_.FolgenAnwenden(fenster_.Editor().BaumEintrag(Familie::HZ));
}

void TPKHController::GelaendeBreiteSetzen() {
  auto* cb = qobject_cast<QComboBox*>(Control("CB_W_Gelaendeart"));
  if (cb == nullptr) return;
  const int32_t breite = GelaendeListenBreite(fenster_.Projekt().FT.Aktuell().GetWindLastZone());
  if (breite > 0) cb->view()->setMinimumWidth(breite);
}

void TPKHController::EinbauteilSetzen() {
  const auto& waehlen = fenster_.DialogListe().Aufrufe().EinbauteilWaehlen;
  if (!waehlen) return;
  TFertigteilHZ& P = fenster_.Projekt().FT.Aktuell();
  EinbauteilAuswahl a = EinbauteilVorbereiten(P);
  if (!waehlen(a)) return;
  EinbauteilUebernehmen(a, P);
  BaumNeu();
  RechenErgebnisse();
}

void TPKHController::HandlerVerbinden() {
  QWidget* fenster = &fenster_;
  auto FT = [this]() -> Objektliste<TFertigteilHZ>& { return fenster_.Projekt().FT; };
  auto P = [this]() -> TFertigteilHZ& { return fenster_.Projekt().FT.Aktuell(); };
  auto aufrufe = [this]() -> DialogAufrufe& { return fenster_.DialogListe().Aufrufe(); };
  auto melden = [fenster](const char* text) {
    CurrentInteraktion().Message(fenster, MessageKind::Information,
                                 QStringLiteral("KARVELOstructor"), QString::fromUtf8(text),
                                 QMessageBox::Ok, QMessageBox::Ok);
  };
  // The notice before an option; false (Cancel, or no notice box) keeps the
  // option as it was.
  auto warnung = [aufrufe](WarnungOption option, bool ein) {
    const auto& zeigen = aufrufe().WarnungZeigen;
    return zeigen && zeigen(WarnungFuer(option, ein));
  };
  auto knopf = [this, fenster](const char* name, std::function<void()> f) {
    if (auto* b = qobject_cast<QAbstractButton*>(Control(name))) {
      QObject::connect(b, &QAbstractButton::clicked, this, [fenster, f] { guarded(fenster, f); });
    }
  };
  // A check box that asks first: `f` gets the new state and returns whether
  // it stands; otherwise the box goes back without running its handler.
  auto frage = [this, fenster](const char* name, std::function<bool(bool)> f,
                               std::function<void()> danach) {
    auto* b = qobject_cast<QAbstractButton*>(Control(name));
    if (b == nullptr) return;
    QObject::connect(b, &QAbstractButton::clicked, this, [b, fenster, f, danach](bool haken) {
      guarded(fenster, [&] {
        // Set from code the box runs no click handler; a handler of its
        // state (the height box's) follows it back.
        if (!f(haken)) b->setChecked(!haken);
        danach();
      });
    });
  };
  auto auswahl = [this, fenster](const char* name, std::function<void(int, const std::string&)> f) {
    if (auto* cb = qobject_cast<QComboBox*>(Control(name))) {
      QObject::connect(cb, &QComboBox::activated, this, [cb, fenster, f](int i) {
        guarded(fenster, [&] { f(i, cb->itemText(i).toStdString()); });
      });
    }
  };

  // --- Numeric edits -------------------------------------------------------------------------
  for (TEingabe<TFertigteilHZ>& z : PKH_Eingabezeilen()) {
    Eingaben().Anmelden(Binden<TFertigteilHZ>(std::move(z), FT));
  }

  // --- Wind (every panel) --------------------------------------------------------------------
  auswahl("CB_W_Windlastzone", [this, FT](int i, const std::string&) {
    const SprachBereich sprache(fenster_.Programm().Sprache);
    if (!PKH_WindzoneSetzen(FT(), i)) return;
    AnsichtAnwenden(PKH_GelaendeListe(FT().Aktuell()));
    GelaendeBreiteSetzen();
    RechenErgebnisse();
  });
  auswahl("CB_W_Gebaeudehoehe", [this, FT](int i, const std::string&) {
    if (PKH_GebaeudehoeheSetzen(FT(), i)) RechenErgebnisse();
  });
  auswahl("CB_W_Gelaendeart", [this, FT](int i, const std::string&) {
    if (PKH_GelaendeartSetzen(FT(), i)) RechenErgebnisse();
  });
  auswahl("CB_W_hd", [this, FT](int i, const std::string&) {
    if (PKH_WandverhaeltnisSetzen(FT(), i)) RechenErgebnisse();
  });
  auswahl("CB_W_Wandflaeche_Druck", [this, FT](int, const std::string& t) {
    PKH_WandseiteDruckSetzen(FT(), t);
    RechenErgebnisse();
  });
  auswahl("CB_W_Wandflaeche_Sog", [this, FT](int, const std::string& t) {
    PKH_WandseiteSogSetzen(FT(), t);
    RechenErgebnisse();
  });

  // --- Hanger --------------------------------------------------------------------------------
  knopf("Btn_PKH_Anker", [this, P, aufrufe, melden] {
    const auto& waehlen = aufrufe().AnkerWaehlen;
    if (!waehlen) return;
    AnkerAuswahl a = AnkerAuswahlVorbereiten(P());
    if (!waehlen(a) || !AnkerAuswahlUebernehmen(a, P())) return;
    // The new hanger may need a larger wall distance: it is raised before
    // the names, the tree and the results follow, so all of them show the
    // corrected distance.
    Dokument& d = fenster_.Projekt();
    d.HZNeuberechnen(d.FT.AktuellIndex);
    const bool angehoben = PKH_WandabstandAnheben(P());
    PKH_PaarAngleichen(d, P().PKH1(), P().PKH2());
    BaumNeu();
    TSeitenAnsicht abstand;
    abstand.Text("TE_FTGeo_Abstand", EingabeText(P().GetAbstand(), 10, 1));
    AnsichtAnwenden(std::move(abstand));
    AnkerNeu();
    if (angehoben) melden(kWandabstandMeldung);
  });
  knopf("Btn_PKH_LastStufe", [this, P] {
    for (THaengezuganker* h : {&P().PKH1(), &P().PKH2()}) h->SetLastStufe("");
    PKH_PaarAngleichen(fenster_.Projekt(), P().PKH1(), P().PKH2());
    BaumNeu();
    AnkerNeu();
  });
  if (auto* hoehe = qobject_cast<QAbstractButton*>(Control("Ch_PKH_Hoehe"))) {
    QObject::connect(hoehe, &QAbstractButton::toggled, this, [this](bool haken) {
      if (QWidget* te = Control("TE_PKH_Hoehe")) te->setEnabled(haken);
    });
  }
  frage(
      "Ch_PKH_Hoehe",
      [P, warnung](bool haken) {
        if (!warnung(WarnungOption::Hoehe, haken)) return false;
        P().PKH1().HoeheManuell = haken;
        P().PKH2().HoeheManuell = haken;
        return true;
      },
      [this] { RechenErgebnisse(); });
  frage(
      "Ch_PKH_Einbauteil",
      [this, P, warnung](bool haken) {
        if (!warnung(WarnungOption::Einbauteil, haken)) return false;
        if (!haken) {
          PKH_StandardEinbauteil(P());
          BaumNeu();
          RechenErgebnisse();
        }
        return true;
      },
      [this] {
        auto* box = qobject_cast<QAbstractButton*>(Control("Ch_PKH_Einbauteil"));
        const bool eigenes = box != nullptr && box->isChecked();
        if (QWidget* b = Control("Btn_PKH_Einbauteil")) b->setEnabled(eigenes);
        if (eigenes) EinbauteilSetzen();
      });
  knopf("Btn_PKH_Einbauteil", [this] { EinbauteilSetzen(); });

  // --- Fastening types and positions ---------------------------------------------------------
  knopf("Btn_PKH_Fertigteil", [this, P, aufrufe] {
    const auto& waehlen = aufrufe().FT_TypWaehlen;
    if (!waehlen) return;
    FT_TypAuswahl a = FT_TypVorbereiten(P());
    if (!waehlen(a)) return;
    FT_TypUebernehmen(a, P());
    PKH_Skizze(qobject_cast<QLabel*>(Control("I_Grafik")), P());
    BaumNeu();
    AnkerNeu();
  });
  knopf("Btn_PKH_PositionSetzen", [this, P] {
    P().BauteilNeuSetzen(P().GetHoehe(), 0);
    AnkerNeu();
  });

  // --- Supports: screws, tooth anchors, plates, wind anchors, dowels -------------------------
  for (const bool oben : {true, false}) {
    knopf(oben ? "Btn_DZo" : "Btn_DZu", [this, FT, P, aufrufe, oben] {
      const auto& waehlen = aufrufe().DruckschraubeWaehlen;
      if (!waehlen) return;
      std::optional<DruckschraubenAuswahl> a =
          DruckschraubenVorbereiten(FT(), FT().AktuellIndex, oben);
      if (!a || !waehlen(*a) || !DruckschraubenUebernehmen(*a, P(), oben)) return;
      PKH_PaarAngleichen(fenster_.Projekt(), oben ? P().DZo1() : P().DZu1(),
                         oben ? P().DZo2() : P().DZu2());
      BaumNeu();
      AnkerNeu();
    });
    knopf(oben ? "Btn_DZo_ZH" : "Btn_DZu_ZH", [this, FT, P, aufrufe, oben] {
      const auto& waehlen = aufrufe().ZahnhalteAnkerWaehlen;
      if (!waehlen) return;
      std::optional<ZahnhalteAnkerAuswahl> a =
          ZahnhalteAnkerVorbereiten(FT(), FT().AktuellIndex, oben);
      if (!a || !waehlen(*a) || !ZahnhalteAnkerUebernehmen(*a, P(), oben)) return;
      PKH_PaarAngleichen(fenster_.Projekt(), oben ? P().DZo1() : P().DZu1(),
                         oben ? P().DZo2() : P().DZu2());
      BaumNeu();
      AnkerNeu();
    });
    const char* combo = oben ? "CB_DZo" : "CB_DZu";
    auswahl(combo, [this, P, oben](int, const std::string& text) {
      if (!PKH_PlatteSetzen(P(), oben, text)) return;
      PKH_PlattenAngleichen(fenster_.Projekt(), oben ? P().DZo1() : P().DZu1(),
                            oben ? P().DZo2() : P().DZu2());
      BaumNeu();
      RechenErgebnisse();
    });
    if (auto* cb = qobject_cast<QComboBox*>(Control(combo))) {
      cb->installEventFilter(new EntfernenTaste(cb, [this, P, oben, cb, fenster] {
        guarded(fenster, [&] {
          cb->setCurrentIndex(-1);
          if (!PKH_PlatteSetzen(P(), oben, "-")) return;
          BaumNeu();
          RechenErgebnisse();
        });
      }));
    }
    auswahl(oben ? "CB_DZo_WA" : "CB_DZu_WA", [this, P, oben](int i, const std::string&) {
      if (!PKH_WindAnkerSetzen(P(), oben, i)) return;
      TSeitenAnsicht a;
      a.Text(oben ? "LB_DZo_WindAnker" : "LB_DZu_WindAnker",
             (oben ? P().DZo1() : P().DZu1()).GetAnkerName());
      AnsichtAnwenden(std::move(a));
      BaumNeu();
      RechenErgebnisse();
    });
  }
  auswahl("CB_DZu_VD", [this, P](int i, const std::string&) {
    if (!PKH_VerdollungSetzen(P(), i)) return;
    PKH_PaarAngleichen(fenster_.Projekt(), P().DZu1(), P().DZu2());
    BaumNeu();
    RechenErgebnisse();
  });
  knopf("Btn_PKH_VDHuelse", [this, P, aufrufe] {
    const auto& waehlen = aufrufe().VDHuelseWaehlen;
    std::optional<VDHuelseAuswahl> a = VDHuelseVorbereiten(P());
    if (!waehlen || !a || !waehlen(*a) || !VDHuelseUebernehmen(*a, P())) return;
    BaumNeu();
    RechenErgebnisse();
  });

  // --- Thickenings and openings --------------------------------------------------------------
  knopf("Btn_Aufdickung", [this, P, aufrufe] {
    const auto& zeigen = aufrufe().AufdickungZeigen;
    if (!zeigen) return;
    // The dialog edits the panel itself and has no cancel.
    zeigen(P());
    RechenErgebnisse();
  });

  // --- Additional panel ----------------------------------------------------------------------
  auswahl("CB_PKH_ZusPlatte", [this, FT](int i, const std::string& text) {
    const SprachBereich sprache(fenster_.Programm().Sprache);
    AnsichtAnwenden(PKH_ZusPlatteGewaehlt(FT(), i, text, vdPlattenIndex_));
    RechenErgebnisse();
  });
  knopf("Btn_PKH_ZusatzLoeschen", [this, FT] {
    const SprachBereich sprache(fenster_.Programm().Sprache);
    AnsichtAnwenden(PKH_ZusatzLoeschen(FT()));
    RechenErgebnisse();
  });

  // --- Loads: unsymmetric supports, partial safety factors -----------------------------------
  frage(
      "Ch_PKH_LastenUnsymmetrisch",
      [P, warnung](bool haken) {
        if (!warnung(WarnungOption::LastenUnsymmetrisch, haken)) return false;
        P().SetLastenSymmetrisch(!haken);
        return true;
      },
      [this] { AnkerNeu(); });
  frage(
      "Ch_PKH_Teilsicherheitsbeiwerte",
      [FT, warnung](bool haken) {
        if (!warnung(WarnungOption::Teilsicherheitsbeiwerte, haken)) return false;
        PKH_TeilsicherheitSetzen(FT(), haken);
        return true;
      },
      [this] { RechenErgebnisse(); });
}

}  // namespace karvelo
