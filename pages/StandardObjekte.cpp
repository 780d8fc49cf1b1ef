/*
 * Names the start project's default objects and gives their parts detail names, family by family,
 * looking them up after an inventory rebuild.
 */
#include "pages/StandardObjekte.h"

#include "core/Hilfsfunktionen.h"
#include "document/Dokument.h"
#include "pages/SeitenAnsicht.h"

namespace karvelo {
namespace {

void PaarAngleichen(const Dokument& d, TBauteil& erstes, TBauteil& zweites) {
  const std::string name = d.DetailKontrolle(erstes.GetAnkerName(), erstes.Einbauteil);
  // Only the first part is compared: if it already has the name, the second keeps its own, even a
  // different one.
  if (!name.empty() && name != erstes.DetailName) {
    erstes.DetailName = name;
    zweites.DetailName = name;
  }
}

}  // namespace

void StandardObjekteBenennen(Dokument& d) {
  TFertigteilHZ& ft = d.FT.Aktuell();
  ft.PlattenName = Zeichenkette(6001) + " 1";
  d.InventarErstellen();
  PaarAngleichen(d, ft.PKH1(), ft.PKH2());
  PaarAngleichen(d, ft.DZo1(), ft.DZo2());
  PaarAngleichen(d, ft.DZu1(), ft.DZu2());

  TFertigteilEJ& fe = d.FE.Aktuell();
  fe.PlattenName = Zeichenkette(6002) + " 1";
  d.InventarErstellen();
  // front() needs at least one anchor, so an empty list skips the lookup.
  if (!fe.PKE.empty()) {
    const std::string name = d.DetailKontrolle(fe.PKE.front()->GetAnkerName(), "");
    if (!name.empty() && name != fe.PKE.front()->DetailName) {
      // Later anchors are overwritten without comparing their own names.
      for (auto& anker : fe.PKE) anker->DetailName = name;
    }
  }

  TSchieneFertigteil& fm = d.FM.Aktuell();
  d.InventarErstellen();
  const std::string name = d.DetailKontrolle(fm.VKA.GetName(), "");
  if (!name.empty() && name != fm.VKA.GetDetailName()) fm.VKA.SetDetailName(name);
}

}  // namespace karvelo
