#include "graphics/Szenen.h"

#include "graphics/Grafik.h"

// The frame tests the classes in this order: the panel on hangers, the panel
// on restraint anchors, the element on an anchor channel. Each family
// registers itself from its own file (graphics/szenen/).
void TGrafik::StandardSzenenAnmelden() {
  karvelo::SzeneHZAnmelden(*this);
  karvelo::SzeneEJAnmelden(*this);
  karvelo::SzeneVKAAnmelden(*this);
}
