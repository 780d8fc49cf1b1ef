#pragma once
// The accessory tail of the part and additional-detail blocks of the project
// file: a marker line ("Zubehoer", "DZAZubehoer"), the slot count, and one
// accessory line per slot (empty for an empty slot).

#include <cstdint>
#include <string>
#include <vector>

#include "core/Section.h"
#include "core/Zubehoer.h"

namespace karvelo {

// Appends Marker, the slot count and the slot lines; nothing without slots.
void ZubehoerSchreiben(std::vector<std::string>& out, const std::string& Marker,
                       const TZubehoerArray& Zub);

// Reads a tail whose marker is expected at section line i. When line i is
// Marker: the count at i + 1 resizes the slots when it parses (a negative
// count gives 0 slots, a count beyond the lines present is cut to them), then
// each slot k reads line i + 2 + k: a non-empty line is read into the slot's
// item (created when the slot is empty), an empty line empties the slot.
// Returns the section index after the tail, or i (changing nothing) when line
// i is not Marker. A malformed accessory line raises
// karvelo::AccessoryLineError, as TZubehoer::Laden does.
int32_t ZubehoerLesen(const Section& s, int32_t i, const std::string& Marker, TZubehoerArray& Zub);

// Takes over copies of Zub: Ziel grows to Zub's length (never shrinks); each
// slot of Zub's length holds a copy of Zub's item (TZubehoer::NeuTyp) or is
// emptied; later slots keep their items.
void ZubehoerKopieren(TZubehoerArray& Ziel, const TZubehoerArray& Zub);

}  // namespace karvelo
