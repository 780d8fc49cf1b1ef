#pragma once
// The values of a project file as messages name them: in the reader's
// words, never by the keys of the file's layout. A note on opening or a
// refusal names the line and the value it holds; the file's own names of
// its values ("Staendige_QuerLast[3]", "PKE0.Bewehrung_Edelstahl",
// "c_pe1_Druck") mean nothing to an engineer, in either language.

#include <string>
#include <string_view>

namespace karvelo {

// The words of a stored value in the language of the calling thread
// (karvelo::Textsprache), from the field a block's layout names it by
// (document/BlockFeld.h, the model's range checks):
//  - a field of a part, "Platz.Feld": the part as the page names it, then
//    the field ("DZu2.Drucklast": "Abstützung unten rechts: ständige
//    Last"; "PKE0.Laenge": "Einspannanker 1: Länge");
//  - a field of a screw's loads, "Feld[i]": the field and the screw
//    ("Staendige_QuerLast[3]": "ständige Querlast der Schraube 4");
//  - a block's key line "$Platte": named as the line the file holds
//    („Kennzeile „$Platte““); an empty line a layout leaves, "$Weiter + 9":
//    "Leerzeile nach „$Weiter“";
//  - no field ("" or "$", a line beyond the block's values): "kein Wert des
//    Blocks".
// A field the table does not know stays as it is.
std::string FeldWorte(std::string_view Feld);

// A fastening part by its place in its panel ("PKH1" … "DZu2", "PKE0" …),
// as the pages name it ("Hängezuganker links", "Einspannanker 1"); another
// text stays as it is.
std::string TeilWorte(std::string_view Platz);

}  // namespace karvelo
