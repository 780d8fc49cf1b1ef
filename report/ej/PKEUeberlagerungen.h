#pragma once
// The labels of the restraint report's 26 load combinations, in the order of
// the model's combinations (TEinspannAuswertung). Plain data on purpose: the
// statics sheet names its governing combinations with them, and the picture
// generator (tools/pictures) lists the same labels on the statics-basis page.

#include <cstdint>

inline constexpr int32_t kPKEUeberlagerungen = 26;

inline constexpr const char* kPKEUeberlagerungTexte[kPKEUeberlagerungen] = {
    "1,35 * Gk",
    "0,9 * Gk",
    "1,35 * Gk + 1,5 * WD,k",
    "1,35 * Gk + 1,5 * WS,k",
    "1,35 * Gk + (+)qk",
    "1,35 * Gk + (-)qk * 0,5",
    "0,9 * Gk + 1,5 * WD,k",
    "0,9 * Gk + 1,5 * WS,k",
    "0,9 * Gk + (+)qk",
    "0,9 * Gk + (-)qk * 0,5",
    "1,35 * Gk + WDd + 0,7 *(+)qk",
    "1,35 * Gk + WDd + 0,7 *(-)qk*0,5",
    "1,35 * Gk + WSd + 0,7 *(+)qk",
    "1,35 * Gk + WSd + 0,7 *(-)qk*0,5",
    "1,35 * Gk + (+)qk + 0,6 * 1,5 * WD,k",
    "1,35 * Gk + (-)qk * 0,5 + 0,6 * 1,5 * WD,k",
    "1,35 * Gk + (+)qk + 0,6 * 1,5 * WS,k",
    "1,35 * Gk + (-)qk * 0,5 + 0,6 * 1,5 * WS,k",
    "0,9 * Gk + WDd + 0,7 *(+)qk",
    "0,9 * Gk + WDd + 0,7 *(-)qk * 0,5",
    "0,9 * Gk + WSd + 0,7 *(+)qk",
    "0,9 * Gk + WSd + 0,7 *(-)qk * 0,5",
    "0,9 * Gk + (+)qk + 0,6 * 1,5 * WD,k",
    "0,9 * Gk + (-)qk * 0,5 + 0,6 * 1,5 * WD,k",
    "0,9 * Gk + (+)qk + 0,6 * 1,5 * WS,k",
    "0,9 * Gk + (-)qk * 0,5 + 0,6 * 1,5 * WS,k",
};
