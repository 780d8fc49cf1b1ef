#pragma once
// The hanger chooser (TF_Anker): four hanger models in columns, eight load
// classes in rows, 32 radio buttons "RB_<model>_<class number>" and the
// utilisation of the hanger's design load per load class.
//
// The choice travels as text: "PK-" + model + "-" + load class with one
// decimal after a comma ("PK-H1-13,5", "PK-H2A-8,5").

#include <array>
#include <string>
#include <string_view>

#include "dialoglogik/Auslastung.h"

class TFertigteilHZ;

namespace karvelo {

// The models (columns) and load classes (rows) in their order.
inline constexpr std::array<const char*, 4> kAnkerModelle = {"H1", "H2", "H1A", "H2A"};
inline constexpr std::array<int, 8> kAnkerKlassen = {6, 8, 13, 16, 22, 38, 48, 70};
inline constexpr std::array<float, 8> kAnkerLasten = {6.0f,  8.5f,  13.5f, 16.0f,
                                                      22.0f, 38.0f, 48.0f, 70.0f};  // kN

// What the hanger chooser is given and gives back (by value).
struct AnkerAuswahl {
  // Column headings: "PK-H1" ... "PK-H2A", with "S" after the model
  // ("PK-H1S") when the panel's hangers have a non-standard height and angle.
  std::array<std::string, 4> Ueberschriften{"PK-H1", "PK-H2", "PK-H1A", "PK-H2A"};
  std::string Anker;  // the chosen hanger, "PK-H1-13,5"
  float Last = 0;     // the governing hanger's design load, kN
};

// The radio button the text selects: split at "-", "," and "S", "RB_" +
// part 2 + "_" + part 3 ("PK-H1-13,5" gives "RB_H1_13"). "" when the text
// names none of the 32 buttons (then none is selected).
std::string AnkerKnopf(std::string_view Anker);

// The text a button stands for: "RB_H2A_8" gives "PK-H2A-8,5" (",5" for the
// classes 8 and 13, ",0" for the others). "" for any other name.
std::string AnkerAusKnopf(std::string_view knopf);

// The utilisation of `Last` (kN) in each load class, in row order, in the
// hanger form.
std::array<AuslastungAnzeige, 8> AnkerAuslastungen(float Last);

// What the hanger page hands in: headings by the first hanger's height
// option, its type and load class, and the design load of the governing
// hanger (the one with the larger utilisation; the first on a tie).
AnkerAuswahl AnkerAuswahlVorbereiten(const TFertigteilHZ& ft);

// After OK: the text split at "-" and " "; type = parts 1 and 2 joined by
// "-" ("PK-H1"), load class = part 3 ("13,5") go to both hangers
// (SetAnkertyp, SetLastStufe). An empty text or one without these three
// parts changes nothing and gives false. The panel is not recalculated
// here: that is the page's next step.
bool AnkerAuswahlUebernehmen(const AnkerAuswahl& auswahl, TFertigteilHZ& ft);

}  // namespace karvelo
