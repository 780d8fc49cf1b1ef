#pragma once
// The input a refused derived line follows from. An object writes some
// lines from its inputs (a hanger's drawing script from its type, level
// and angle, the angle from its air gap): where such a line in the file is
// not what the object writes, the line at fault is the input that gives
// another one, which a refusal names, rather than the line it only
// affects.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/ProjektDatei.h"

namespace karvelo {

// What the object read from a block writes (as file lines), or none.
using BlockSchreiber =
    std::function<std::optional<std::vector<std::string>>(const std::vector<std::string>&)>;

// The line of block `zeilen` (as the file holds it) that its refused line
// `v.Zeile` follows from, where that line is a text the object derives and
// writes otherwise (BlockVergleich::Art::Unlesbar): of the number lines of
// the same sub-block (from the key line above it to the next) which, set
// to twice or half its value, 100 more or less, or the value the same line
// holds in another sub-block of the same kind (the pair's other part),
// make the object write the refused line as the file holds it, the one
// with which it writes the most other lines of the block as the file holds
// them (the first of equal ones): the value that was changed gives back
// what it derives too, another input only the refused line. Lines the
// object writes otherwise too (v.Angepasst) are derived values themselves,
// never the input. None where no such line is found.
std::optional<std::size_t> HerkunftsZeile(const BlockVergleich& v,
                                          const std::vector<std::string>& zeilen,
                                          const BlockSchreiber& schreibt);

}  // namespace karvelo
