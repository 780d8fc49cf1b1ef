#pragma once
// A restraint panel as its file holds it against its mirror image and
// against every order of the anchors that stand at one place: the surfaces
// that name no anchor by its place in the list read alike, and those that
// do name the same anchors, numbered as each list has them.
//
// Compared, each after loading the panel from its block: the verdict, the
// governing anchor's printed data and every utilisation as the sheet
// prints it, the bounds and the governing entry by name (their anchor
// numbers mapped), the page's rows "Anker links" and "Anker rechts" (the
// outermost anchors; swapped in the mirror image) with their colours and
// tooltips, the places of every anchor and the verdict after a width, a
// smaller height and an edit of each position row, and the statics sheet's
// drawing: the section (drawn alone, every operation at its coordinates),
// and the whole drawing's texts and lines by their heights (a mirror image
// moves them sideways only), the section's title naming its anchor by the
// number each list gives it.

#include <cstdint>
#include <string>
#include <vector>

namespace karvelo::test {

// A panel's file block as its mirror image: the anchor sections in reverse
// order, each at −PosX, and every form at −X. The same panel seen from the
// other side: every verdict must be the same.
std::vector<std::string> EinspannSpiegelbild(const std::vector<std::string>& block);

// `block`: the panel's section of the project file (anchors in decreasing
// X), `spiegel`: its mirror image as a file holds it (the anchors in the
// other order, each at −PosX, the forms at −X). Records failures; returns
// how many orders of anchors at one place besides the file's were compared.
int32_t EinspannSpiegelVergleichen(const std::vector<std::string>& block,
                                   const std::vector<std::string>& spiegel);

}  // namespace karvelo::test
