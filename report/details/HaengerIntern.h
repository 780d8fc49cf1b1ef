#pragma once
// The hanger's script measures as the side and front views read them (not
// for report pages). Each reader returns false when the script of its slot
// is missing or cannot be read; fields that do not parse keep 0.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "model/panel/Haengezuganker.h"

namespace karvelo::details {

// The script name of a slot; empty when the hanger holds none.
std::string Skript(const THaengezuganker& Det, std::size_t Slot);
bool IstA(const THaengezuganker& Det);  // type with "A"
bool Ist2(const THaengezuganker& Det);  // type with "2"
// A nut or washer size for a diameter, rounded to whole millimetres (halves
// to even); 0 for a size that is not a number.
int32_t Gewinde(float D);

struct H1Masze {
  float Oben = 0, Unten = 0, Tiefe = 0, Breite = 0, BlDicke = 0;
};
bool H1Lesen(const THaengezuganker& Det, std::size_t Slot, H1Masze& m);

struct H1AMasze {
  float Laenge = 0, Ueberstand = 0, Breite = 0, BlDicke = 0, WinkelBreite = 0, WinkelBl = 0;
};
bool H1ALesen(const THaengezuganker& Det, H1AMasze& m);

struct H2Masze {
  float Oben = 0, Unten = 0, Tiefe = 0, Breite = 0, BlDicke = 0, LLBreite = 0, LLAbstand = 0;
};
bool H2Lesen(const THaengezuganker& Det, H2Masze& m);

// Runs a reader of script values; false when it raises (a missing or
// unreadable script).
bool SkriptLesen(const std::function<void()>& Leser);

}  // namespace karvelo::details
