#pragma once
// Qt's own standard texts (the buttons of message boxes, the file dialogs)
// in the program's language: German from Qt's translations (Debian's
// qt6-translations-l10n), English as Qt has them built in.

#include <cstdint>

namespace karvelo {

// Installs Qt's German translations for the offset 0, removes them for any
// other offset. Needs the application object. False when the German
// translations could not be found (Qt's texts then stay English).
bool QtSpracheSetzen(int32_t spracheOffset);

}  // namespace karvelo
