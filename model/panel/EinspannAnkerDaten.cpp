/*
 * Keeps one constant row of dimensions and resistances per load level, fixed at compile time, and
 * hands out pointers into that table. A caller fetches the row for its level and picks a profile
 * length from the row's StandardLaengen with the index derived from the air gap. The remaining
 * functions are plain arithmetic on concrete cover and panel thickness and do not read the table.
 */
#include "model/panel/EinspannAnkerDaten.h"

#include <cstddef>

namespace {

// clang-format off
constexpr std::array<TEinspannStufe, EinspannStufenAnzahl> Stufen{{
  // h    c    b   t  l_b  d_s  i   A_s  vorne l_rqd l_min  Dübel  Langloch  Druckschraube  D  DUS  a  Naht max  dL   A      I_y      I_z      W_y    W_z    M_plyd M_plzd N_pld V_plzd V_Rd  Standardlängen           DVP J    Block J  DVP
  {45,  102, 62, 3, 350, 10, 40, 0.79f, 5,  360, 216, "M12", "14x80", "M16x40", 16, 50, 3, 35, 33, 34, 487,  139941,  264882,  6220,  6160,  275,  280,  177, 52.9f,  17.5f, {400, 450, 500, 600}, 40, 6,  54, 12, 70, 5},
  {48,  106, 62, 3, 400, 10, 40, 0.79f, 7,  360, 216, "M16", "18x80", "M16x40", 16, 65, 3, 40, 36, 32, 529,  175900,  344000,  7328,  7320,  321,  333,  192, 56.7f,  18.7f, {450, 500, 550, 650}, 40, 6,  54, 12, 70, 5},
  {55,  126, 76, 4, 450, 12, 50, 1.13f, 7,  430, 258, "M16", "18x80", "M20x40", 20, 65, 4, 45, 39, 32, 798,  340700,  687600,  12390, 12730, 550,  579,  290, 85.7f,  28.3f, {500, 550, 600, 700}, 40, 8,  66, 12, 70, 5},
  {66,  134, 76, 4, 500, 14, 60, 1.54f, 7,  500, 300, "M16", "18x80", "M24x50", 24, 65, 4, 45, 50, 32, 950,  593575,  1072900, 17987, 17305, 790,  787,  346, 104.1f, 34.4f, {550, 600, 650, 750}, 50, 8,  66, 12, 70, 5},
  {70,  138, 78, 5, 525, 14, 70, 1.54f, 7,  500, 300, "M20", "22x80", "M30x60", 30, 90, 4, 55, 50, 30, 1235, 842722,  1534760, 24078, 23612, 1072, 1073, 449, 136.5f, 45.0f, {550, 600, 650, 750}, 70, 10, 66, 15, 90, 5},
  {83,  148, 78, 5, 600, 16, 75, 2.01f, 8,  570, 342, "M20", "22x80", "M30x60", 30, 90, 5, 60, 63, 30, 1445, 1401930, 2250970, 33782, 30835, 1493, 1401, 525, 163.8f, 54.0f, {600, 650, 700, 800}, 70, 10, 66, 15, 90, 5},
  {84,  160, 80, 6, 625, 16, 90, 2.01f, 8,  570, 342, "M20", "22x80", "M30x60", 30, 90, 5, 60, 60, 30, 1730, 1674320, 2777130, 39865, 37529, 1785, 1706, 629, 196.5f, 64.8f, {650, 700, 750, 850}, 70, 10, 66, 15, 90, 5},
  {85,  190, 90, 8, 700, 20, 90, 3.14f, 10, 710, 426, "M20", "22x80", "M30x60", 30, 90, 6, 60, 53, 30, 2322, 2186660, 4647530, 51451, 56677, 2366, 2576, 844, 258.7f, 85.4f, {700, 750, 800, 900}, 70, 10, 72, 15, 90, 5},
}};
// clang-format on

}  // namespace

const TEinspannStufe* EinspannStufe(int32_t Laststufe) {
  // Levels count from 1 but rows from 0. The range check must come before the subtraction, because
  // level 0 would otherwise turn into a huge unsigned index.
  if (Laststufe < 1 || Laststufe > EinspannStufenAnzahl) return nullptr;
  // The row has static storage, so the pointer stays valid and the caller must not free it.
  return &Stufen[static_cast<std::size_t>(Laststufe - 1)];
}

int32_t StandardLaengeIndex(float Luftschicht) {
  // Each limit belongs to the lower class: 40 gives 0, 40.5 gives 1. On level 1, a gap of 120
  // gives index 2, the 550 mm profile.
  if (Luftschicht <= 40) return 0;
  if (Luftschicht <= 100) return 1;
  if (Luftschicht <= 140) return 2;
  return 3;
}

float EinspannMindestDeckung(bool Edelstahl) { return Edelstahl ? 20.0f : 25.0f; }

float EinspannMinBetondicke(float BewehrungAbstand, float BewehrungVorne,
                            float BewehrungBetondeckung, bool Edelstahl) {
  // Level 1 with an inner cover of 20 and non-stainless bars needs 40 + 5 + 20 + 25 = 90 mm. The
  // inner cover is used as passed, without the lower bound of EinspannDeckungBegrenzt.
  return BewehrungAbstand + BewehrungVorne + BewehrungBetondeckung +
         EinspannMindestDeckung(Edelstahl);
}

// Testing for >= sends NaN to the 20 branch; the reversed test B < 20 would let it through.
float EinspannDeckungBegrenzt(float B) { return B >= 20 ? B : 20.0f; }
