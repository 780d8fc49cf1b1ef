#pragma once
// A project at building scale, made by repeating the objects of the example
// projects (tests/data/beispiele): at size 1 it holds 200 panels on hangers,
// 50 panels on restraint anchors and 50 channel elements, at size k k times
// as many; every object and every part is chosen for printing. The report
// and quantity benchmarks measure it, and the window's test of long work
// prints it.

#include <cstdint>
#include <filesystem>

namespace karvelo {
class Dokument;
}

namespace karvelo::bench {

// Fills `d` with the project at size `faktor`; `beispiele` is the folder of
// the example projects. Raises std::runtime_error when an example cannot be
// read.
void BaugroesseFuellen(Dokument& d, int32_t faktor, const std::filesystem::path& beispiele);

}  // namespace karvelo::bench
