#pragma once
// What a family page shows after a calculation, as plain data keyed by the
// object names of its controls (the names the pages' Designer forms and the
// language tables use). A page controller (app/seiten/) computes it from the
// family's result structure and applies it to the widgets by name; the
// decisions are tested here without widgets. A name the page does not hold
// (yet) is skipped when applied.
//
// Numbers are already texts: rounded with Runden and the decimal separator
// Dezimaltrenner(), units appended where the page writes them.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Ampel.h"

namespace karvelo {

// The text of a label, edit or button, and the font colour where the page
// sets one (unset: the colour stays).
struct TAnzeigeText {
  std::string Text;
  std::optional<Rgb> Farbe;
  friend bool operator==(const TAnzeigeText&, const TAnzeigeText&) = default;
};

struct TSeitenAnsicht {
  std::map<std::string, TAnzeigeText> Texte;     // label, edit or button caption by name
  std::map<std::string, ErgebnisZeile> Gruppen;  // result group (GB_…) → its three controls
  std::map<std::string, Ampel> Lichter;          // picture (I_…); Keine clears it
  std::map<std::string, Rgb> Feldfarben;         // edit background (white / orange)
  std::map<std::string, bool> Sichtbar;          // shown or hidden
  std::map<std::string, bool> Aktiv;             // enabled or disabled
  std::map<std::string, bool> Haken;  // check box state (set without running its handler)
  // Combo boxes: the items a list is refilled with (before the selection
  // is set), the item selected by index (-1: none) or by its text (none
  // when no item has it). Setting them runs no handler of the page.
  std::map<std::string, std::vector<std::string>> Listen;
  std::map<std::string, int32_t> Auswahl;
  std::map<std::string, std::string> AuswahlText;
  // Image labels: the name of the picture shown ("" clears it; a picture
  // that does not exist shows nothing). The page pictures are the resources
  // "Seite_" + name (tools/pictures), apart from the report pictures of the
  // same names.
  std::map<std::string, std::string> Bilder;
  // Tooltips by control name ("" clears one): what a coloured field or a
  // red light stands for, where the page says it.
  std::map<std::string, std::string> Tipps;

  // Convenience for the view functions.
  void Text(const std::string& name, std::string text) { Texte[name] = {std::move(text), {}}; }
  void Text(const std::string& name, std::string text, Rgb farbe) {
    Texte[name] = {std::move(text), farbe};
  }
  // A force label: two decimals and " kN", red for tension (SchriftfarbeVon).
  void Kraft(const std::string& name, float wert);
  void Feld(const std::string& name, bool zulaessig) { Feldfarben[name] = FeldFarbeVon(zulaessig); }
  // Whether the view sets nothing.
  bool Leer() const;
};

// `Wert` × 100 with one decimal and `Einheit` (" %" or "%": "50,0 %"), as
// core/Wertung.h writes it: "-" alone for NaN or a negative value, "∞" for an
// infinite one.
std::string ProzentText(float Wert, const std::string& Einheit);

// A text of the string table in the current language; "" for id 0.
std::string Zeichenkette(int32_t id);

}  // namespace karvelo
