/*
 * Turns numbers and string ids into finished display text and tells whether a view holds any
 * entry.
 */
#include "pages/SeitenAnsicht.h"

#include <cmath>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Textsprache.h"
#include "core/Wertung.h"

namespace karvelo {

void TSeitenAnsicht::Kraft(const std::string& name, float wert) {
  const KraftText k = SchriftfarbeVon(wert);
  Texte[name] = {k.Text, k.Farbe};
}

std::string ProzentText(float Wert, const std::string& Einheit) {
  // Only the exact unit " %" passes true here.
  return ProzentVon(Wert, 1.0f, {1, Einheit == " %", false}).Text;
}

std::string Zeichenkette(int32_t id) {
  return id == 0 ? std::string() : GetStringFromResource(id, Textsprache());
}

bool TSeitenAnsicht::Leer() const {
  // A new map must join this chain, or a view filling only that map counts as empty.
  return Texte.empty() && Gruppen.empty() && Lichter.empty() && Feldfarben.empty() &&
         Sichtbar.empty() && Aktiv.empty() && Haken.empty() && Listen.empty() && Auswahl.empty() &&
         AuswahlText.empty() && Bilder.empty() && Tipps.empty();
}

}  // namespace karvelo
