#pragma once
// Numbers as the program shows and writes them, a few array helpers, and the
// process-wide settings of the running program.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// --- Settings of the running program ---------------------------------------
// All are set during start-up before any panel, dialog or report exists;
// before that, texts are empty and numbers 0. Tests set the ones they rely
// on through karvelo::test::ScopedGlobals and restore them.
//
// Versionsnummer is written at start-up only. Bearbeiter and Adressen are the
// in-house lists the start-up loads for the project dialog. SpracheOffset is
// the language the window shows its own texts and its dialogs in (the
// language command changes it); only the Qt layers read it: the project, the
// pages' editor, the reports and the dialogs' logic take the language from
// their caller (a parameter, or the window's settings, Programmeinstellungen,
// with the texts made in it through core/Textsprache.h), as
// tests/CheckConventions.cmake checks. It is defined here, not in ui/, so
// that the test support of every layer can set and restore it. The number
// style and the in-house mode are taken the same way: see DezimalBereich and
// HausBereich below.
extern std::string Versionsnummer;           // "3.1.89"
extern std::vector<std::string> Bearbeiter;  // staff names (in-house)
extern std::vector<std::string> Adressen;    // client addresses "firm;street;postcode;town"
extern int32_t SpracheOffset;                // the window's language: 0 German, 10000 English
extern int32_t FehlerIndex;                  // number of FehlerAnzeige calls

// The decimal separator numbers are written and read with on the calling
// thread: that of the innermost DezimalBereich open on it, or, when none is
// (or it names none), the one of the user's numeric locale; never empty.
// Whoever is handed the window's settings opens one with their separator
// around the work that writes or reads numbers, together with the language
// (karvelo::EinstellungsBereich, core/Einstellungen.h).
const std::string& Dezimaltrenner();

class DezimalBereich {
 public:
  // `Komma`: "," or "."; "" keeps the separator of the user's locale.
  explicit DezimalBereich(std::string Komma);
  ~DezimalBereich();
  DezimalBereich(const DezimalBereich&) = delete;
  DezimalBereich& operator=(const DezimalBereich&) = delete;

 private:
  std::string vorher_;
};

// In-house mode on the calling thread (staff functions shown, twelve empty
// accessory slots on every new part, the project number on the reports):
// that of the innermost HausBereich open on it; off when none is.
bool Hausmodus();

class HausBereich {
 public:
  explicit HausBereich(bool Hausmodus);
  ~HausBereich();
  HausBereich(const HausBereich&) = delete;
  HausBereich& operator=(const HausBereich&) = delete;

 private:
  bool vorher_;
};

// Whether an infinite value is written as a value not computed on the
// calling thread: that of the innermost StrichBereich open on it; off when
// none is. The values of a panel whose wind value is not given are carried
// as infinite so that they fail; they are not infinitely large but not
// computed, and the restraint page and report write them so. While it is
// on, Runden and the utilisation texts (core/Wertung.h) write +∞ as "-";
// −∞ (a value that is so by definition) stays.
bool UnendlichAlsStrich();

class StrichBereich {
 public:
  explicit StrichBereich(bool Strich);
  ~StrichBereich();
  StrichBereich(const StrichBereich&) = delete;
  StrichBereich& operator=(const StrichBereich&) = delete;

 private:
  bool vorher_;
};

// --- Numbers ----------------------------------------------------------------

// The number as shown everywhere: rounded to `Stellen` decimals (an exact half
// to the even neighbour), written with Dezimaltrenner() and exactly `Stellen`
// decimals.
// `Stellen` <= 0 gives a whole number without separator. A result that rounds
// to zero has no minus sign. NaN gives "-", infinities "∞" and "-∞" (+∞ "-"
// while UnendlichAlsStrich).
std::string Runden(float Zahl, int32_t Stellen);

// The hanger angle rounded to halves: values from n + 0.25 up to below n + 0.5
// go to n + 0.5 (see the table of cases in the tests).
float RundenKommaFuenf(float Zahl);

// Rounded to a multiple of 5 (remainder of the tens below 2.5 adds 0, below
// 7.5 adds 5, else 10), written without decimals.
std::string RundenFuenf(float Zahl);

// Basis to the power Exponent; 0 when Basis is 0; a negative base with a
// fractional exponent gives -(|Basis|^Exponent).
float Potenz(float Basis, float Exponent);

// First index whose element equals the value exactly, -1 when none (NaN never
// matches).
int32_t IndexOf(const std::vector<float>& Data, float Value);
int32_t IndexOf(const std::vector<int32_t>& Data, int32_t Value);

// Sorts ascending in place; always true.
bool ArraySortieren(std::vector<int32_t>& Liste);

// Every "," replaced by ".".
std::string OhneKomma(std::string_view Text);

// Trace hook some dialogs call while they are created; counts, shows nothing.
void FehlerAnzeige(std::string_view Text);

// The decimal separator of a number text: the text of 1.5 as the user's
// locale formats it. "," in it means the comma style, "." otherwise.
std::string DezimalstilVon(std::string_view EinsKommaFuenf);

// The drawing-script set that goes with a decimal separator: "" for ",",
// "P" for ".".
std::string SkriptsatzZu(std::string_view Komma);

// The text the numeric locale named by `localeName` ("" = the environment's
// LC_NUMERIC/LC_ALL/LANG) gives for 1.5; "1.5" when that locale does not exist.
// Does not change the process's locale.
std::string EinsKommaFuenfImLocale(const char* localeName = "");

// Number text for files and exports: the shortest text that reads back as
// the float (FormatShortest) with Dezimaltrenner() as separator ("12,5",
// "0,1" for 0.1f).
std::string ZahlText(float Zahl);

// A decimal of a panel or part block of the project file: the shortest text
// that reads back as the float (ZahlText), so that a project opened from
// its file holds every value the page held, to the last bit; a value that
// is no number (a support load the distribution cannot give, a load not
// given) as the page shows it, "-", and an infinite one as "∞" or "-∞".
// The file readers take these texts back (karvelo::Section::readFloat).
std::string DateiZahl(float Zahl);

// Booleans as the project file writes them: "-1" and "0".
std::string BoolText(bool Wert);
