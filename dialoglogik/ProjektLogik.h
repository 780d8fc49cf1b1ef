#pragma once
// The project data dialog (TF_Projekt): the project header's texts as the
// dialog's edits show them, the rules of its OK, the client address list
// and the date check.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/ProjektDaten.h"
#include "document/ProjektDatei.h"

namespace karvelo {

// The texts of the dialog's edits and combos.
struct ProjektFelder {
  std::string Bauvorhaben, Strasse, PLZ, Ort;
  std::string Aufsteller, A_Strasse, A_PLZ, A_Ort;
  std::string Bauherr, Bau_Strasse, Bau_PLZ, Bau_Ort;
  std::string Auftraggeber, Kunde_Strasse, Kunde_PLZ, Kunde_Ort;
  std::string Projektnummer, Datum, Bearbeiter;
};

// Control name and field, in the dialog's tab order ("TE_Bauvorhaben" ...
// "CB_Auftraggeber" ... "CB_Bearbeiter"). The dialog fills and reads its
// controls through this list.
struct ProjektFeld {
  const char* Name;
  std::string ProjektFelder::*Feld;
};
const std::array<ProjektFeld, 19>& ProjektFeldListe();

// What the dialog shows of a header in the language `Sprache` (the
// window's): every text as stored (an empty street, postcode or town
// empty: its edit shows ProjektPlatzhalter as a hint) and the date in its
// form (DatumInSprache).
ProjektFelder ProjektFelderZeigen(const TProjektDaten& PD, int32_t Sprache);
// The hint an empty edit shows in the language `Sprache`, drawn in the
// colour of hints, not of typed text: "Straße", "PLZ" and "Ort" (strings
// 180 to 182) for the street, postcode and town edits of the four
// addresses; "" for every other control.
std::string ProjektPlatzhalter(std::string_view Name, int32_t Sprache);

// The most characters a field's control takes: the date and the project
// number 10, the others kNamenMax (KopfFeldMax).
std::size_t ProjektFeldMax(const ProjektFeld& feld);

// A text that would break the project file ("$", a line break, a section
// marker as a line) or that it would not keep as it is (a control or
// invisible character, more characters than ProjektFeldMax): the control's
// name, the refusal and the field's length.
struct ProjektFeldFehler {
  std::string Name;
  FreitextFehler Fehler = FreitextFehler::Keiner;
  std::size_t Max = kTextMax;
};
std::optional<ProjektFeldFehler> ProjektFelderPruefen(const ProjektFelder& f);

// OK: building project and author with empty second lines, project number
// and date; the four addresses, where a street, postcode or town still
// showing its placeholder (of the language `Sprache` the dialog showed)
// keeps the stored value and any other text ("" too) is stored; the staff
// member only in in-house mode (`hausmodus`). Outside it the staff controls
// are hidden and empty: the stored staff member stays.
void ProjektFelderUebernehmen(const ProjektFelder& f, TProjektDaten& PD, bool hausmodus,
                              int32_t Sprache);

// A row of the client address list: company, street, postcode, town,
// separated by ";" or "$". The company: the first field.
std::string AdresseFirma(std::string_view zeile);
// Street, postcode and town of a row with more than three fields; nothing
// for a shorter row.
std::optional<std::array<std::string, 3>> AdresseAnschrift(std::string_view zeile);

// A valid date as the header keeps it: day and month of one or two digits,
// a year of two or four digits, separated by "." (the German form) or "/"
// (the English form), the same separator twice; the day must exist in
// that month ("31.02.2024" and "" are refused).
bool DatumGueltig(std::string_view text);
// A valid date (DatumGueltig) written in the form of the language `Sprache`
// (DatumText: "dd.MM.yyyy" in German, "dd/MM/yyyy" in English), the form
// the reports print; any other text as it stands.
std::string DatumInSprache(std::string_view text, int32_t Sprache);

}  // namespace karvelo
