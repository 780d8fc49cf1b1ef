/*
 * Keeps the view names and the two count tables of AnsichtenDaten at matching sizes and translates
 * the dialog's texts into cells and counts. AnsichtenAnzahlSetzen gives the tables their size;
 * AnsichtAnzahlSetzen only writes inside it. AnsichtZelleAusName supplies the cell and
 * AnsichtAnzahlLesen the count for such a write.
 */
#include "dialoglogik/AnsichtenLogik.h"

#include <limits>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "dialoglogik/Zahleingabe.h"

namespace karvelo {
namespace {

void TabelleAnpassen(std::vector<std::vector<int32_t>>& t, std::size_t zeilen,
                     std::size_t spalten) {
  t.resize(zeilen);
  for (auto& z : t) z.resize(spalten, 0);
}

}  // namespace

void AnsichtenAnzahlSetzen(AnsichtenDaten& d, int32_t anz) {
  if (anz < 0) return;
  const auto n = static_cast<std::size_t>(anz);
  d.Ansichten.resize(n);
  // The row count comes from the panel lists, so a call with an unchanged anz still brings the
  // tables into line after panels were added or removed.
  TabelleAnpassen(d.HZ_AnsichtAnzahl, d.HZ_Platten.size(), n);
  TabelleAnpassen(d.EJ_AnsichtAnzahl, d.EJ_Platten.size(), n);
}

int32_t GesamtAnzahl(const std::vector<int32_t>& zeile) {
  // Summed in 64 bits and clamped only at the end, so 2147483647 + 1 gives 2147483647 and does not
  // overflow.
  int64_t s = 0;
  for (int32_t a : zeile) s += a;
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(s > kMax ? kMax : (s < kMin ? kMin : s));
}

int32_t AnsichtAnzahlLesen(std::string_view text) { return DialogGanzzahl(text).value_or(0); }

std::string AnsichtUeberschrift(int32_t spalte, int32_t Sprache) {
  return GetStringFromResource(150, Sprache) + " " + std::to_string(spalte + 1);
}

std::string AnsichtStandardName(int32_t spalte) { return "Ansicht " + std::to_string(spalte + 1); }

std::optional<AnsichtZelle> AnsichtZelleAusName(std::string_view name) {
  const std::vector<std::string> t = Split(name, " _");
  if (t.size() < 2) return std::nullopt;
  // Counted from the end, so the number of parts in front does not matter:
  // "TE_EJ_AnsichtAnzahl_2_0" gives row 2, column 0 and EJ true.
  const auto spalte = DialogGanzzahl(t[t.size() - 1]);
  const auto zeile = DialogGanzzahl(t[t.size() - 2]);
  if (!spalte || !zeile) return std::nullopt;
  return AnsichtZelle{Contains(name, "EJ"), *zeile, *spalte};
}

bool AnsichtAnzahlSetzen(AnsichtenDaten& d, const AnsichtZelle& z, int32_t anzahl) {
  auto& t = z.EJ ? d.EJ_AnsichtAnzahl : d.HZ_AnsichtAnzahl;
  // A cell made from a control name has not been compared with the tables yet, so the row is
  // checked here before it is used as an index, and the column below against that row's own
  // length.
  if (z.Zeile < 0 || z.Spalte < 0 || static_cast<std::size_t>(z.Zeile) >= t.size()) return false;
  auto& zeile = t[static_cast<std::size_t>(z.Zeile)];
  if (static_cast<std::size_t>(z.Spalte) >= zeile.size()) return false;
  zeile[static_cast<std::size_t>(z.Spalte)] = anzahl;
  return true;
}

std::optional<AnsichtNameFehler> AnsichtenNamenPruefen(const AnsichtenDaten& d) {
  for (std::size_t k = 0; k < d.Ansichten.size(); ++k) {
    const FreitextFehler f = FreitextPruefen(d.Ansichten[k], false, KopfFeldMax(21));
    // Stops at the first name refused; the column is counted from 0, unlike in the headings.
    if (f != FreitextFehler::Keiner) return AnsichtNameFehler{static_cast<int32_t>(k), f};
  }
  return std::nullopt;
}

}  // namespace karvelo
