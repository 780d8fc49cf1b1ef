#pragma once
// The facade views dialog (TF_Ansichten): a grid of the panels on hangers
// and then the restraint panels (rows) over the facade views (columns), each
// cell the pieces of that panel in that view, each row with its total. The
// data is the document's AnsichtenDaten (document/Ansichten.h); OK hands it
// back to the document, which writes views and piece counts.
//
// Controls made at run time, indexes from 0 in decimal: per row
// "LB_Ue_HZ_Platten_<r>" and "LB_Ue_HZ_PlattenAnzahl_<r>" (EJ likewise, the
// restraint rows counted on their own), per column "LB_Ue_Ansichten_<k>" and
// "TE_Ue_Ansichten_<k>", per cell "TE_HZ_AnsichtAnzahl_<r>_<k>" and
// "TE_EJ_AnsichtAnzahl_<r>_<k>".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/Ansichten.h"
#include "document/ProjektDatei.h"

namespace karvelo {

// Sets the number of views to anz: names kept or dropped at the end, new
// views with an empty name; every row of both tables gets anz cells, the
// counts in range kept, new cells 0. A negative anz changes nothing (with no
// view left, "-" does nothing).
void AnsichtenAnzahlSetzen(AnsichtenDaten& d, int32_t anz);

// The sum of a row's counts (held within the range of a piece count).
int32_t GesamtAnzahl(const std::vector<int32_t>& zeile);

// A typed count: digits (the edit takes at most three); anything else, and
// an empty text, counts 0.
int32_t AnsichtAnzahlLesen(std::string_view text);

// The column heading in the language `Sprache`: string 150 ("Ansicht" /
// "View"), a blank and the column counted from 1.
std::string AnsichtUeberschrift(int32_t spalte, int32_t Sprache);
// The name an emptied view name edit gets: "Ansicht " and the column counted
// from 1, in both languages.
std::string AnsichtStandardName(int32_t spalte);

// The cell a count edit stands for, from its name.
struct AnsichtZelle {
  bool EJ = false;  // a restraint panel's row
  int32_t Zeile = 0;
  int32_t Spalte = 0;
};
// The name split at " " and "_": the last part the column, the one before
// it the row; "EJ" in the name a restraint row. Nothing when the parts are
// no numbers.
std::optional<AnsichtZelle> AnsichtZelleAusName(std::string_view name);

// Writes a typed count into its cell; false (nothing written) for a cell
// outside the tables.
bool AnsichtAnzahlSetzen(AnsichtenDaten& d, const AnsichtZelle& z, int32_t anzahl);

// The first view name that would break the project file ("$", a line
// break, a section marker) or that it would not keep as it is (a control
// or invisible character, more than 25 characters: KopfFeldMax), with its
// column; nothing when all can be stored. OK refuses to close while there
// is one.
struct AnsichtNameFehler {
  int32_t Spalte = 0;
  FreitextFehler Fehler = FreitextFehler::Keiner;
};
std::optional<AnsichtNameFehler> AnsichtenNamenPruefen(const AnsichtenDaten& d);

}  // namespace karvelo
