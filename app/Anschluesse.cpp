#include "app/Anschluesse.h"

#include "app/F_Main.h"

namespace karvelo {

// Each part of the program that plugs into the main window sets its hooks
// here (see app/MainHooks.h); a command whose hook stays empty is disabled.
void AnschluesseSetzen(TF_Main& /*fenster*/) {}

}  // namespace karvelo
