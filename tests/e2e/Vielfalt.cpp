/*
 * Builds test projects from a seed and drives a real window through its dialogs. One random
 * generator runs through the whole project fill: the two hanger panels draw first, then the two
 * restraint panels, then the channel elements, so adding or removing a draw shifts the values
 * after it. Each filler sets its part's values and ends by recalculating it. The window half picks
 * an object in its family's tree, triggers the controls that open dialogs, lets Qt handle the
 * pending events and reports each step to the caller's callback.
 */
#include "tests/e2e/Vielfalt.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/channel/SchieneFertigteil.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/EinspannAnker.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/ZusatzDetail.h"
#include "ui_F_Main.h"

namespace karvelo::test {
namespace {

// Holds the generator's state, so it is passed by reference: a copy would repeat the same draws
// instead of advancing the shared sequence.
class Wuerfel {
 public:
  explicit Wuerfel(uint32_t seed) : zufall_(seed) {}
  // Gives 0 to n - 1, so n must be at least 1; callers add their own offset, as 1 + Ganz(3) for 1
  // to 3.
  int32_t Ganz(int32_t n) { return std::uniform_int_distribution<int32_t>(0, n - 1)(zufall_); }
  bool Ja() { return Ganz(2) == 0; }
  template <class T, std::size_t N>
  const T& Einer(const std::array<T, N>& a) {
    return a[static_cast<std::size_t>(Ganz(static_cast<int32_t>(N)))];
  }

 private:
  std::mt19937 zufall_;
};

constexpr std::array<const char*, 7> kNamen = {"", "D1", "D2", "E1", "H1", "Z.1", "Lang.12345"};

// Accessory slots: a few items in random slots (up to twelve in in-house
// mode), or none.
TZubehoerArray Zubehoer(Wuerfel& w, bool hausmodus) {
  // In-house mode makes no draw here, so one seed gives different later values in the two modes;
  // otherwise there are 0 to 2 slots.
  const int32_t plaetze = hausmodus ? 12 : w.Ganz(3);
  TZubehoerArray z(static_cast<std::size_t>(plaetze));
  static const std::array<TZubehoer, 4> kArtikel = {
      TZubehoer::Neu("Mutter", "A1", "1", 2, 1, 1, 0.5f),
      TZubehoer::Neu("Scheibe", "A2", "10", 4, 2, 1, 1.25f),
      TZubehoer::Neu("Schraube M16", "B7", "1", 1, 3, 2, 2.0f, 16, 80),
      TZubehoer::Neu("Dübel", "C3", "5", 2, 4, 2, 0.75f),
  };
  for (auto& slot : z) {
    // A slot is filled on one draw in three, about 4 of 12; the others stay default-constructed,
    // which leaves gaps between items.
    if (w.Ganz(3) == 0) slot = w.Einer(kArtikel);
  }
  return z;
}

void HZPlatte(TFertigteilHZ& p, Wuerfel& w, bool hausmodus) {
  p.SetLastenSymmetrisch(false);
  // Draws of 0 to 4 put the first hanger at 1000 to 1400 and the second at -900 to -1300.
  p.PKH1().SetPosX(static_cast<float>(1000 + 100 * w.Ganz(5)));
  p.PKH2().SetPosX(static_cast<float>(-900 - 100 * w.Ganz(5)));
  static const std::array<const char*, 3> kStufen = {"8,5", "15,0", "38,0"};
  p.PKH2().SetLastStufe(w.Einer(kStufen));
  if (w.Ja()) {
    p.PKH2().HoeheManuell = true;
    p.PKH2().SetHoehe(static_cast<float>(25 + w.Ganz(10)));
  }
  p.PKH1().BewehrungEdelstahl = w.Ja();
  static const std::array<const char*, 3> kPlatten = {"PK-DZA-2,0", "PK-DZA-6,0", "PK-DZA-4,0"};
  if (w.Ja()) {
    p.DZo1().MaszeSetzen(w.Einer(kPlatten));
    p.DZo2().MaszeSetzen(w.Einer(kPlatten));
    p.DZo2().SetPosX(-1500);
  }
  static const std::array<const char*, 3> kDuebel = {"", "Schwerlastanker M16", "M12"};
  // Relies on the part indices being consecutive with the hangers first: those up to kPKH2 also
  // get a dowel.
  for (int32_t r = TFertigteilHZ::kPKH1; r <= TFertigteilHZ::kDZu2; ++r) {
    TBauteil& t = p.Bauteil(r);
    t.DetailName = w.Einer(kNamen);
    t.EinbauteilName = w.Einer(kNamen);
    if (r <= TFertigteilHZ::kPKH2) t.Duebel = w.Einer(kDuebel);
    t.Zubehoer = Zubehoer(w, hausmodus);
    // Parts of this type carry a second name and accessory list, drawn apart from the ones set
    // above.
    if (auto* d = dynamic_cast<TDruckZugAnker*>(&t)) {
      d->DZAName = w.Einer(kNamen);
      d->DZAZubehoer = Zubehoer(w, hausmodus);
    }
  }
  for (int32_t k = w.Ganz(3); k > 0; --k) {
    TZusatzDetail z;
    z.Setzen(w.Einer(kNamen), w.Ja() ? "Muffe M16" : "Konsole",
             w.Ja() ? "Transportanker" : "Winkel", 1 + w.Ganz(3), w.Ja());
    z.Zubehoer = Zubehoer(w, hausmodus);
    p.ZusatzDetails.push_back(z);
  }
  // Comes last so that the results rest on all the values set above.
  p.Neuberechnen();
}

void EJPlatte(TFertigteilEJ& p, Wuerfel& w, bool hausmodus, int32_t anker) {
  // Only adds anchors: a panel that already has more than `anker` keeps them, and the loop below
  // fills those too.
  while (static_cast<int32_t>(p.PKE.size()) < anker)
    p.PKE.push_back(std::make_unique<TEinspannAnker>());
  struct Anker {
    const char* typ;
    int32_t stufe;
    float x, luft, laenge;
  };
  static const std::array<Anker, 3> kAnker = {
      Anker{"PK-EJ", 3, 900, 100, 777},
      Anker{"PK-EA", 2, -900, 120, 0},
      Anker{"PK-E", 4, 0, 110, 905},
  };
  static const std::array<const char*, 2> kMaterial = {"1.4062", "1.4362"};
  static const std::array<const char*, 3> kDuebel = {"", "M12", "M16"};
  // Anchor i stands at -900 + 900 * i: -900, 0 and 900 for three anchors. The index is made signed
  // there because unsigned arithmetic would wrap the negative start.
  for (std::size_t i = 0; i < p.PKE.size(); ++i) {
    const Anker& a = w.Einer(kAnker);
    TEinspannAnker& e = *p.PKE[i];
    e.SetAnkertyp(a.typ);
    e.SetLaststufe(a.stufe);
    e.SetLuftschicht(a.luft);
    // A length of 0 in the table means that none is set, so the anchor keeps the one it has.
    if (a.laenge > 0) e.SetLaenge(a.laenge);
    // Each anchor at a place of its own.
    e.SetPosX(static_cast<float>(-900 + 900 * static_cast<int32_t>(i)));
    e.SetPosY(static_cast<float>(-150 - 50 * w.Ganz(3)));
    e.SetBewehrungBetondeckung(static_cast<float>(25 + w.Ganz(30)));
    e.SetBewehrung_Edelstahl(w.Ja());
    e.SetMaterial(w.Einer(kMaterial));
    e.DetailName = w.Einer(kNamen);
    e.Duebel = w.Einer(kDuebel);
    e.SetGammaAktiv(w.Ja());
    e.Zubehoer = Zubehoer(w, hausmodus);
  }
  for (int32_t k = w.Ganz(2); k > 0; --k) {
    TZusatzDetail z;
    z.Setzen(w.Einer(kNamen), "Muffe M16", "Transportanker", 1 + w.Ganz(3), w.Ja());
    z.Zubehoer = Zubehoer(w, hausmodus);
    p.ZusatzDetails.push_back(z);
  }
  p.Neuberechnen();
}

}  // namespace

// Expects `d` to hold exactly one object per family: index 0 is used unchecked, and the object
// appended to each list is addressed as index 1.
void VielfaltProjekt(Dokument& d, uint32_t seed, bool hausmodus) {
  Wuerfel w(seed);
  d.FT[0].PlattenName = "Paare";
  d.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
  d.FT[1].PlattenName = "Paare 2";
  d.FT[1].Anzahl = 1 + w.Ganz(4);
  for (auto& p : d.FT.Objekte) HZPlatte(*p, w, hausmodus);

  d.FE[0].PlattenName = "Zwei Anker";
  d.FE.Objekte.push_back(std::make_unique<TFertigteilEJ>());
  d.FE[1].PlattenName = "Drei Anker";
  d.FE[1].Anzahl = 1 + w.Ganz(4);
  EJPlatte(d.FE[0], w, hausmodus, 2);
  EJPlatte(d.FE[1], w, hausmodus, 3);

  d.FM[0].PlattenName = "Schiene";
  d.FM.Objekte.push_back(std::make_unique<TSchieneFertigteil>());
  d.FM[1].PlattenName = "Schiene 2";
  d.FM[1].Anzahl = 1 + w.Ganz(4);
  for (auto& e : d.FM.Objekte) {
    e->VKA.SetDetailName(w.Einer(kNamen));
    e->Neuberechnen();
  }
}

}  // namespace karvelo::test

namespace karvelo::test {
namespace {

// The page buttons that open a dialog.
constexpr const char* kSeitenDialoge[] = {
    "Btn_Aufdickung",   "Btn_PKH_Fertigteil", "Btn_PKH_Anker",     "Btn_PKH_Einbauteil",
    "Btn_DZo",          "Btn_DZo_ZH",         "Btn_DZu",           "Btn_DZu_ZH",
    "Btn_PKH_VDHuelse", "Btn_PKE_Beton",      "Btn_PKE_Aufdickung"};

}  // namespace

// Any family other than HZ and EJ counts as the channel family.
int32_t DialogeFensterTest::Anzahl(Familie f) const {
  const Dokument& d = w_->Projekt();
  return f == Familie::HZ ? d.FT.Anzahl() : f == Familie::EJ ? d.FE.Anzahl() : d.FM.Anzahl();
}

// `objekt` must be a valid index, and the tree's top-level nodes must stand in the order of the
// objects, since it picks the node directly.
void DialogeFensterTest::DialogeOeffnen(Familie f, int32_t objekt,
                                        const std::function<void(const std::string&)>& nach) {
  BaumKlick(f, objekt);
  nach("showing the object");
  for (const char* name : kSeitenDialoge) {
    auto* b = qobject_cast<QAbstractButton*>(w_->Seite(f).Control(name));
    // A name that the family's page lacks, or that is no button, is skipped, so one list serves
    // all families.
    if (b == nullptr) continue;
    // The sheet that holds it shown, as the user chooses its tab.
    for (QWidget* x = b; x->parentWidget() != nullptr; x = x->parentWidget()) {
      // The walk goes up to the window, so nested stacks are each switched to the page that leads
      // to the button.
      if (auto* stapel = qobject_cast<QStackedWidget*>(x->parentWidget()))
        stapel->setCurrentWidget(x);
    }
    QApplication::processEvents();
    // Tested after the pages are switched, because a button on a page behind another one reports
    // itself as not visible.
    if (!b->isVisible() || !b->isEnabled()) continue;
    b->click();
    QApplication::processEvents();
    nach(name);
  }
  QTreeWidget& baum = Baum(f);
  QTreeWidgetItem* k = baum.topLevelItem(objekt);
  // Brings the node into the viewport first, since the double click is sent to the centre of its
  // visible rectangle.
  baum.scrollToItem(k);
  QTest::mouseDClick(baum.viewport(), Qt::LeftButton, {}, baum.visualItemRect(k).center());
  QApplication::processEvents();
  nach("the panel data dialog");
  w_->Form().TBtn_Details->trigger();
  QApplication::processEvents();
  nach("the details dialog");
}

void DialogeFensterTest::FensterDialogeOeffnen(
    const std::function<void(const std::string&)>& nach) {
  for (QAction* a :
       {w_->Form().TBtn_ProjektDaten, w_->Form().M_Ansichten, w_->Form().M_PKE_Positionierung}) {
    // The family is chosen before the test below, so that the action is judged in the state it has
    // for restraint panels.
    if (a == w_->Form().M_PKE_Positionierung) FamilieWaehlen(Familie::EJ);
    if (!a->isEnabled() || !a->isVisible()) continue;
    a->trigger();
    QApplication::processEvents();
    nach(a->objectName().toStdString());
  }
}

}  // namespace karvelo::test
