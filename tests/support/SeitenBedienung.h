#pragma once

// Drives a row of a page's input table the way the window does, for tests
// that make states through the page instead of setting the model directly.

#include <map>
#include <string>

#include "pages/Bedienung.h"
#include "pages/ProjektEditor.h"

namespace karvelo::test {

// Runs the row `name` of the channel page's table for event `art`: a box or
// radio button turned to `an`; the page's controls hold `felder` (a list its
// chosen item), every other text "". A question is answered with OK. A row
// that does not exist fails the test and answers an empty result.
TFolgen VKA_Bedienen(TProjektEditor& ed, const std::string& name, TBedienArt art, bool an,
                     const std::map<std::string, std::string>& felder = {});

}  // namespace karvelo::test
