/*
 * Formats dates, holds the project header with its addresses, and fills the records behind report
 * sheets and detail drawings. Address texts run in a circle: the getters can show a placeholder
 * for an empty field, and the setters refuse that same placeholder, so an untouched input stays
 * empty. Both sides ask karvelo::Textsprache at the moment of the call, so the calling thread's
 * language must be the same for showing and storing. SetZubehoer sorts accessories into slots,
 * dowel and cartridge, and then derives the dowel's drill hole from the cartridge.
 */
#include "core/ProjektDaten.h"

#include <algorithm>
#include <ctime>
#include <limits>

#include "core/Sprache.h"
#include "core/Text.h"
#include "core/Textsprache.h"

// --- Date ------------------------------------------------------------------------

namespace {

std::string ZweiStellen(int32_t n) {
  std::string s = karvelo::IntText(n);
  return s.size() < 2 ? "0" + s : s;
}

}  // namespace

// Year, month, day: calendar order.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
std::string DatumText(int32_t Jahr, int32_t Monat, int32_t Tag, int32_t SprachOffset) {
  std::string jahr = karvelo::IntText(Jahr);
  // The size test also keeps the unsigned 4 - size() from wrapping for longer years; 987 becomes
  // "0987".
  if (jahr.size() < 4) jahr.insert(0, 4 - jahr.size(), '0');
  // Any offset other than 0 takes the slash: 5 March 2024 is "05.03.2024" for 0 and "05/03/2024"
  // for 1.
  const char* trenner = SprachOffset == 0 ? "." : "/";
  return ZweiStellen(Tag) + trenner + ZweiStellen(Monat) + trenner + jahr;
}

std::string DatumHeute(int32_t SprachOffset) {
  const std::time_t jetzt = std::time(nullptr);
  std::tm t{};
  // localtime_r fills the local t, so threads do not share a result buffer; if it fails, the date
  // is left empty.
  if (localtime_r(&jetzt, &t) == nullptr) return std::string();
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 mean March 2024.
  return DatumText(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, SprachOffset);
}

// --- TProjektDaten ------------------------------------------------------------------

std::string PlatzhalterStrasse(int32_t Sprache) { return GetStringFromResource(180, Sprache); }
std::string PlatzhalterPLZ(int32_t Sprache) { return GetStringFromResource(181, Sprache); }
std::string PlatzhalterOrt(int32_t Sprache) { return GetStringFromResource(182, Sprache); }

namespace {

// The placeholders of the language the calling thread writes in.
std::string PlatzhalterStrasse() { return ::PlatzhalterStrasse(karvelo::Textsprache()); }
// The leading :: is needed: in this unnamed namespace the overload without parameters hides the
// global one from unqualified lookup.
std::string PlatzhalterPLZ() { return ::PlatzhalterPLZ(karvelo::Textsprache()); }
std::string PlatzhalterOrt() { return ::PlatzhalterOrt(karvelo::Textsprache()); }

// Stores `wert` unless it is the placeholder.
void SetzenOhnePlatzhalter(std::string& feld, std::string_view wert,
                           const std::string& platzhalter) {
  // The match is exact, so "plz" in lower case is stored as a real text, and so is the placeholder
  // of another language.
  if (wert != platzhalter) feld = wert;
}

std::string MitPlatzhalter(const std::string& feld, bool Default, const std::string& platzhalter) {
  return Default && feld.empty() ? platzhalter : feld;
}

// The field, or "" when it holds the placeholder.
std::string OhnePlatzhalter(const std::string& feld, const std::string& platzhalter) {
  // A field can hold the current placeholder if it was stored while another language was set.
  return feld == platzhalter ? std::string() : feld;
}

// "Weg 1", "12345" and "Ulm" give "Weg 1, 12345 Ulm"; without a postcode the result is "Weg 1,
// Ulm".
std::string EinzeiligeAdresse(const std::string& strasse, const std::string& plz,
                              const std::string& ort) {
  std::string s = OhnePlatzhalter(strasse, PlatzhalterStrasse());
  std::string t = OhnePlatzhalter(plz, PlatzhalterPLZ());
  const std::string o = OhnePlatzhalter(ort, PlatzhalterOrt());
  if (!o.empty()) {
    if (!t.empty()) t += ' ';
    t += o;
  }
  if (!s.empty()) s += ", ";
  return s + t;
}

}  // namespace

// The language is used for the date format alone and is not kept; a later change of language does
// not reformat Datum.
TProjektDaten::TProjektDaten(int32_t Sprache) : Datum(DatumHeute(Sprache)) {}

TProjektDaten::TProjektDaten() : TProjektDaten(karvelo::Textsprache()) {}

// Replaces all six texts, even with empty ones, so an empty Dat also clears the date set by the
// constructor. The addresses, Bauherr, Auftraggeber and Bearbeiter stay as they are.
void TProjektDaten::Setzen(std::string_view BV, std::string_view BV2, std::string_view A,
                           std::string_view A2, std::string_view PNr, std::string_view Dat) {
  Bauvorhaben = BV;
  BauvorhabenZ2 = BV2;
  Aufsteller = A;
  AufstellerZ2 = A2;
  Projektnummer = PNr;
  Datum = Dat;
}

// The lines of one address, in the order of an address.
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
void TProjektDaten::BV_Addresse(std::string_view BV, std::string_view BV2, std::string_view NSt,
                                std::string_view NPLZ, std::string_view NOrt) {
  // NOLINTEND(bugprone-easily-swappable-parameters)
  Bauvorhaben = BV;
  // The name lines are stored without a placeholder test; only street, postcode and town go
  // through it.
  BauvorhabenZ2 = BV2;
  SetzenOhnePlatzhalter(Strasse, NSt, PlatzhalterStrasse());
  SetzenOhnePlatzhalter(PLZ, NPLZ, PlatzhalterPLZ());
  SetzenOhnePlatzhalter(Ort, NOrt, PlatzhalterOrt());
}

// The lines of one address, in the order of an address.
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
void TProjektDaten::A_Addresse(std::string_view A, std::string_view A2, std::string_view NSt,
                               std::string_view NPLZ, std::string_view NOrt) {
  // NOLINTEND(bugprone-easily-swappable-parameters)
  Aufsteller = A;
  AufstellerZ2 = A2;
  SetzenOhnePlatzhalter(A_Strasse, NSt, PlatzhalterStrasse());
  SetzenOhnePlatzhalter(A_PLZ, NPLZ, PlatzhalterPLZ());
  SetzenOhnePlatzhalter(A_Ort, NOrt, PlatzhalterOrt());
}

// The lines of one address, in the order of an address.
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
void TProjektDaten::Bau_Addresse(std::string_view B, std::string_view NSt, std::string_view NPLZ,
                                 std::string_view NOrt) {
  // NOLINTEND(bugprone-easily-swappable-parameters)
  Bauherr = B;
  SetzenOhnePlatzhalter(Bau_Strasse, NSt, PlatzhalterStrasse());
  SetzenOhnePlatzhalter(Bau_PLZ, NPLZ, PlatzhalterPLZ());
  SetzenOhnePlatzhalter(Bau_Ort, NOrt, PlatzhalterOrt());
}

// The lines of one address, in the order of an address.
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
void TProjektDaten::Kunde_Addresse(std::string_view A, std::string_view NSt, std::string_view NPLZ,
                                   std::string_view NOrt) {
  // NOLINTEND(bugprone-easily-swappable-parameters)
  Auftraggeber = A;
  SetzenOhnePlatzhalter(Kunde_Strasse, NSt, PlatzhalterStrasse());
  SetzenOhnePlatzhalter(Kunde_PLZ, NPLZ, PlatzhalterPLZ());
  SetzenOhnePlatzhalter(Kunde_Ort, NOrt, PlatzhalterOrt());
}

std::string TProjektDaten::GetStrasse(bool Default) const {
  return MitPlatzhalter(Strasse, Default, PlatzhalterStrasse());
}
std::string TProjektDaten::GetPLZ(bool Default) const {
  return MitPlatzhalter(PLZ, Default, PlatzhalterPLZ());
}
std::string TProjektDaten::GetOrt(bool Default) const {
  return MitPlatzhalter(Ort, Default, PlatzhalterOrt());
}
std::string TProjektDaten::GetA_Strasse(bool Default) const {
  return MitPlatzhalter(A_Strasse, Default, PlatzhalterStrasse());
}
std::string TProjektDaten::GetA_PLZ(bool Default) const {
  return MitPlatzhalter(A_PLZ, Default, PlatzhalterPLZ());
}
std::string TProjektDaten::GetA_Ort(bool Default) const {
  return MitPlatzhalter(A_Ort, Default, PlatzhalterOrt());
}
std::string TProjektDaten::GetBau_Strasse(bool Default) const {
  return MitPlatzhalter(Bau_Strasse, Default, PlatzhalterStrasse());
}
std::string TProjektDaten::GetBau_PLZ(bool Default) const {
  return MitPlatzhalter(Bau_PLZ, Default, PlatzhalterPLZ());
}
std::string TProjektDaten::GetBau_Ort(bool Default) const {
  return MitPlatzhalter(Bau_Ort, Default, PlatzhalterOrt());
}
std::string TProjektDaten::GetKunde_Strasse(bool Default) const {
  return MitPlatzhalter(Kunde_Strasse, Default, PlatzhalterStrasse());
}
std::string TProjektDaten::GetKunde_PLZ(bool Default) const {
  return MitPlatzhalter(Kunde_PLZ, Default, PlatzhalterPLZ());
}
std::string TProjektDaten::GetKunde_Ort(bool Default) const {
  return MitPlatzhalter(Kunde_Ort, Default, PlatzhalterOrt());
}

std::string TProjektDaten::GetBVAdresse() const { return EinzeiligeAdresse(Strasse, PLZ, Ort); }
std::string TProjektDaten::GetA_Adresse() const {
  return EinzeiligeAdresse(A_Strasse, A_PLZ, A_Ort);
}

// --- TKundenDaten --------------------------------------------------------------------

TKundenDaten::TKundenDaten() : Zubehoer(12) {}

// Touches neither the accessory slots nor dowel and cartridge, so it may be called before or after
// SetZubehoer.
void TKundenDaten::SetKundenDaten(bool C, bool P, float A, std::string_view M, std::string_view Z) {
  CE = C;
  Pruefung = P;
  Abstand = A;
  Material = M;
  ZusatzText = Z;
}

void TKundenDaten::SetZubehoer(const TZubehoerArray& Zub, int32_t /*Typ*/) {
  // The slots are emptied before Zub is read, so Zub must not be this object's own Zubehoer.
  Zubehoer.assign(Zub.size(), std::nullopt);
  Duebel = TZubehoer();
  Patrone = TZubehoer();
  for (std::size_t i = 1; i < Zub.size(); ++i) {
    if (!Zub[i]) continue;
    const TZubehoer& z = *Zub[i];
    Zubehoer[i] = TZubehoer::NeuTyp(z);
    // The name test applies to any type: a type 16 item with "Patrone" in its designation is
    // copied to its slot but becomes neither dowel nor cartridge.
    const bool patrone = karvelo::Contains(karvelo::ToLowerAscii(z.GetBezeichnung()), "patrone");
    const int32_t t = z.GetTyp();
    if (t == 15 && patrone) {
      Patrone = TZubehoer::NeuTyp(z);
    } else if (!patrone && (t == 15 || t == 16 || t == 17 || t == 27 || t == 33)) {
      Duebel = TZubehoer::NeuTyp(z);
    }
  }
  // This waits until the loop is done because dowel and cartridge can stand in either order in
  // Zub.
  if (!Patrone.GetBezeichnung().empty() && Patrone.GetBohrlochtiefe() > 0) {
    // The product is formed in 64 bits and clamped: depth 90 with 2 connections gives 180, while
    // 2000000000 with 2 would exceed int32_t and becomes 2147483647.
    const int64_t tiefe = static_cast<int64_t>(Patrone.GetBohrlochtiefe()) *
                          static_cast<int64_t>(Duebel.GetVerbindungAnzahl());
    Duebel.SetBohrlochtiefe(static_cast<int32_t>(std::clamp<int64_t>(
        tiefe, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
    Duebel.SetBohrlochDurchmesser(Patrone.GetBohrlochDurchmesser());
  }
}

// --- TBetonWand, TBetonFT ------------------------------------------------------------------

// Height, then width: the wall's dimensions in the order of its fields.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
void TBetonWand::SetBetonWand(std::string_view Guete, float H, float B, bool RO, bool RU, bool RS) {
  // Also replaces the default "C20/25", even when Guete is empty.
  BetonGuete = Guete;
  Hoehe = H;
  Breite = B;
  RandOben = RO;
  RandUnten = RU;
  RandSeite = RS;
}

// Sliver, then nail plate sizes, in the order of the fields they set.
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
void TBetonFT::SetBetonFT(std::string_view Guete, float H, float B, bool RO, bool RU, float S,
                          float NB, float NT) {
  // NOLINTEND(bugprone-easily-swappable-parameters)
  SetBetonWand(Guete, H, B, RO, RU, false);
  // The call above also sets RandSeite back to false if an earlier SetBetonWand on this panel had
  // set it.
  Scherbe = S;
  NageltellerBreite = NB;
  NageltellerTiefe = NT;
}
