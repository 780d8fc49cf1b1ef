#include <cstdint>
#include <string>

#include "core/Sprache.h"

extern int32_t SpracheOffset;

// The dialog's message in the window's language, fetched behind its back.
std::string Meldung() { return GetStringFromResource(40, SpracheOffset); }
