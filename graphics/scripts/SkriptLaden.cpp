/*
 * Fills the 3D view's script fields with lines and parsed elements from the resources the part
 * model names. Loading has two phases: Lesen fetches the texts into local arrays, then Setzen
 * moves them into the fields and parses them.
 */
#include "graphics/scripts/SkriptLaden.h"

#include <array>

#include "model/panel/DruckZugAnker.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/Haengezuganker.h"

// Parses the stored Zeilen and not z, whose content has been moved away; lines and elements change
// together here.
void TGrafikSkript::Setzen(std::vector<std::string> z) {
  Zeilen = std::move(z);
  Elemente = karvelo::ParseScript(Zeilen);
}

namespace {

// An empty name stays empty: no resource has it.
std::vector<std::string> Lesen(const std::vector<std::string>& Dateien, std::size_t i,
                               std::string_view Skriptsatz) {
  // An index past the end of Dateien counts as an empty name and so ends in the same resource
  // error.
  const std::string name = i < Dateien.size() ? Dateien[i] : std::string();
  return GrafikDateiOeffnen(name.empty() ? name : std::string(Skriptsatz) + name);
}

}  // namespace

void BauteilKoordinatenLaden(TBauteilSkripte& Skripte, const THaengezuganker& PKH1,
                             const TBauteil* DZo1, const TBauteil* DZu1,
                             std::string_view Skriptsatz) {
  // Read everything first; a missing name raises before anything changes.
  std::array<std::vector<std::string>, 9> h;
  for (std::size_t i = 1; i <= 8; ++i) h[i] = Lesen(PKH1.Dateien, i, Skriptsatz);
  const auto* oben = dynamic_cast<const TDruckZugAnker*>(DZo1);
  const auto* unten = dynamic_cast<const TDruckZugAnker*>(DZu1);
  std::vector<std::string> hdv1, hdv2;
  if (oben) hdv1 = Lesen(oben->Dateien, 1, Skriptsatz);
  if (unten) hdv2 = Lesen(unten->Dateien, 1, Skriptsatz);

  // The position is the index in Dateien, with 0 unused, so PKHEB comes last, apart from PKHE at
  // 5.
  TGrafikSkript* felder[9] = {nullptr,       &Skripte.PKHO,  &Skripte.PKHOV,
                              &Skripte.PKHU, &Skripte.PKHUV, &Skripte.PKHE,
                              &Skripte.PKM1, &Skripte.PKM2,  &Skripte.PKHEB};
  for (std::size_t i = 1; i <= 8; ++i) felder[i]->Setzen(std::move(h[i]));
  if (oben) Skripte.HDV1.Setzen(std::move(hdv1));
  if (unten) Skripte.HDV2.Setzen(std::move(hdv2));
}

void BauteilKoordinatenLaden(TBauteilSkripte& Skripte, const TFertigteilHZ& FT,
                             std::string_view Skriptsatz) {
  BauteilKoordinatenLaden(Skripte, FT.PKH1(), &FT.DZo1(), &FT.DZu1(), Skriptsatz);
}
