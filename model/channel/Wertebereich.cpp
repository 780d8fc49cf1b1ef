/*
 * Checks values read from a project file and refuses a bad one by throwing a StoredValueError.
 * Each check returns silently when the value is acceptable; otherwise it builds a message from a
 * string resource, with field names put into words, and adds the raw field name, the value or the
 * line position as far as it has them. The checks keep no state between calls, but their messages
 * depend on the text language, which has to be set before they run. Catalogue checks share one
 * exact text comparison, which the concrete classes use as well.
 */
#include "model/channel/Wertebereich.h"

#include <array>
#include <cmath>
#include <utility>

#include "core/FeldWorte.h"
#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "core/Textsprache.h"

namespace karvelo {
namespace {

// The order of the values passed to Meldung has to fit the placeholders of the text: here %1 is
// the quantity, %2 the value, %3 and %4 the limits.
constexpr int32_t kMeldungBereich = 9110;
constexpr int32_t kMeldungWind = 9112;
constexpr int32_t kMeldungNichtGeoeffnet = 9113;
constexpr int32_t kMeldungBolzen = 9115;
// Fills ZeilenBefund, so its %1 is the text of the line and not the name of the quantity.
constexpr int32_t kMeldungZeileBereich = 9116;
constexpr int32_t kMeldungKatalog = 9117;
constexpr int32_t kMeldungPaarKlasse = 9118;
constexpr int32_t kMeldungStufenWert = 9119;
constexpr int32_t kMeldungZeileKatalog = 9121;
constexpr int32_t kMeldungOhneLast = 9130;
constexpr int32_t kMeldungZeileOhneLast = 9131;
constexpr int32_t kMeldungOhneBewehrung = 9320;

std::string Text(int32_t id) { return GetStringFromResource(id, Textsprache()); }

// The message text with %1, %2, … replaced in order.
std::string Meldung(int32_t id, std::initializer_list<std::string> Werte) {
  std::string t = Text(id);
  int32_t n = 1;
  // Replacing %1 would also hit the start of %10, so this scheme carries at most nine values; the
  // longest list passed here has five.
  for (const std::string& w : Werte) t = ReplaceAll(t, "%" + std::to_string(n++), w);
  return t;
}

// A field as the message names it: in words (core/FeldWorte.h).
std::string W(std::string_view Feld) { return FeldWorte(Feld); }

std::string Zahl(double v) {
  // A NaN reaches this point because the range checks refuse it; it gets a fixed spelling that
  // does not depend on the decimal separator.
  if (std::isnan(v)) return "NaN";
  return FormatGeneral(v, Dezimaltrenner(), 7);
}

}  // namespace

// The base class is initialised first, so what() is joined from objekt and befund before the
// members move those strings away.
StoredValueError::StoredValueError(std::string objekt, std::string befund, std::string feld,
                                   std::string wert)
    : std::runtime_error(objekt + ": " + befund + " " + Text(kMeldungNichtGeoeffnet)),
      Objekt(std::move(objekt)),
      Befund(std::move(befund)),
      Feld(std::move(feld)),
      Wert(std::move(wert)) {}

std::string ObjektText(int32_t ArtId, const std::string& Name, std::string_view Teil) {
  std::string t = Text(ArtId) + " \"" + Name + "\"";
  if (!Teil.empty()) t += ", " + TeilWorte(Teil);
  return t;
}

void PaarKlassePruefen(const std::string& Objekt, const std::string& Klasse,
                       std::string_view Partner, const std::string& PartnerKlasse) {
  if (Klasse == PartnerKlasse) return;
  StoredValueError e(
      Objekt, Meldung(kMeldungPaarKlasse, {W("Klasse"), Klasse, TeilWorte(Partner), PartnerKlasse}),
      "Klasse", Klasse);
  // The class stands in the line right after the part's key line, which counts as 0.
  e.Unterzeile = 1;
  throw e;
}

// The range, then the line of a part's block it was read from.
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
void BereichPruefen(const std::string& Objekt, std::string_view Groesse, float Wert, float Min,
                    float Max, int32_t Unterzeile) {
  // NOLINTEND(bugprone-easily-swappable-parameters)
  if (Wert >= Min && Wert <= Max) return;
  StoredValueError e(Objekt,
                     Meldung(kMeldungBereich, {W(Groesse), Zahl(Wert), Zahl(Min), Zahl(Max)}),
                     std::string(Groesse), Zahl(Wert));
  e.Unterzeile = Unterzeile;
  throw e;
}

// NOLINTBEGIN(bugprone-easily-swappable-parameters)
void LastBereichPruefen(const std::string& Objekt, std::string_view Groesse, float Wert, float Min,
                        float Max) {
  // NOLINTEND(bugprone-easily-swappable-parameters)
  if (!std::isfinite(Wert)) return;
  BereichPruefen(Objekt, Groesse, Wert, Min, Max);
}

// The range, then the line it was read from, as BereichPruefen takes them.
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
void ZeilenBereichPruefen(const std::string& Objekt, std::string_view Groesse, float Wert,
                          float Min, float Max, int32_t Zeile, const std::string& DateiText) {
  // NOLINTEND(bugprone-easily-swappable-parameters)
  if (Wert >= Min && Wert <= Max) return;
  // Feld and Wert stay empty here; the place is given by the line index instead, and TeilPruefen
  // adds no part name to an empty field.
  StoredValueError e(Objekt,
                     Meldung(kMeldungBereich, {W(Groesse), Zahl(Wert), Zahl(Min), Zahl(Max)}));
  e.Zeile = Zeile;
  // Quotes the line's own text, so the note shows the value as the file has it and not as Zahl
  // formats it.
  e.ZeilenBefund = Meldung(kMeldungZeileBereich, {DateiText, Zahl(Min), Zahl(Max)});
  throw e;
}

// The value, then the line it was read from.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
void OhneLastPruefen(const std::string& Objekt, std::string_view Groesse, float Wert, int32_t Zeile,
                     const std::string& DateiText) {
  // Negative zero equals 0 and passes; NaN does not and is refused.
  if (Wert == 0) return;
  StoredValueError e(Objekt, Meldung(kMeldungOhneLast, {W(Groesse), Zahl(Wert)}),
                     std::string(Groesse), Zahl(Wert));
  // A negative index means the line is unknown; the error then carries just field and value.
  if (Zeile >= 0) {
    e.Zeile = Zeile;
    e.ZeilenBefund = Meldung(kMeldungZeileOhneLast, {DateiText});
  }
  throw e;
}

void OhneBewehrungPruefen(const std::string& Objekt, std::string_view Groesse, int32_t Wert,
                          std::string_view SchalterFeld, bool Schalter) {
  // A non-zero diameter is accepted when the switch is on; its size is not checked here.
  if (Wert == 0 || Schalter) return;
  throw StoredValueError(
      Objekt, Meldung(kMeldungOhneBewehrung, {W(Groesse), IntText(Wert), W(SchalterFeld)}),
      std::string(Groesse), IntText(Wert));
}

// The range, then the line of a part's block it was read from.
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
void GanzzahlPruefen(const std::string& Objekt, std::string_view Groesse, int64_t Wert, int32_t Min,
                     int32_t Max, int32_t Unterzeile) {
  // NOLINTEND(bugprone-easily-swappable-parameters)
  if (Wert >= Min && Wert <= Max) return;
  StoredValueError e(
      Objekt, Meldung(kMeldungBereich, {W(Groesse), IntText(Wert), IntText(Min), IntText(Max)}),
      std::string(Groesse), IntText(Wert));
  e.Unterzeile = Unterzeile;
  throw e;
}

void StufenWertPruefen(const std::string& Objekt, std::string_view Groesse, int32_t Stufe,
                       std::string_view Feld, const std::string& Wert, std::string_view Soll,
                       int32_t Unterzeile) {
  if (Wert.empty() || Wert == Soll) return;
  // The mismatch is in Feld, yet the error carries the level as its field and value, because the
  // level's line is the one to be named.
  StoredValueError e(
      Objekt,
      Meldung(kMeldungStufenWert, {W(Groesse), IntText(Stufe), W(Feld), Wert, std::string(Soll)}),
      std::string(Groesse), IntText(Stufe));
  e.Unterzeile = Unterzeile;
  throw e;
}

namespace {

std::string Katalogliste(std::span<const std::string_view> Katalog) {
  std::string t;
  for (const std::string_view k : Katalog) {
    if (!t.empty()) t += ", ";
    // An empty entry is shown as a pair of quotes. This also keeps t non-empty after the first
    // entry, so the separator test works: an empty entry and "A4-50" give "", A4-50.
    t += k.empty() ? std::string("\"\"") : std::string(k);
  }
  return t;
}

}  // namespace

// The parameter Text hides the function of that name here; the resource lookup still happens
// inside Meldung. An empty text passes only if the catalogue has an empty entry, and an empty
// catalogue refuses every text.
void KatalogPruefen(const std::string& Objekt, std::string_view Feld, const std::string& Text,
                    std::span<const std::string_view> Katalog, int32_t Unterzeile) {
  for (const std::string_view k : Katalog) {
    if (k == Text) return;
  }
  StoredValueError e(Objekt, Meldung(kMeldungKatalog, {W(Feld), Text, Katalogliste(Katalog)}),
                     std::string(Feld), Text);
  e.Unterzeile = Unterzeile;
  e.ZeilenBefund = Meldung(kMeldungZeileKatalog, {Text, Katalogliste(Katalog)});
  throw e;
}

void KatalogPruefen(const std::string& Objekt, std::string_view Feld, const std::string& Text,
                    const std::vector<std::string>& Katalog, int32_t Unterzeile) {
  // The views point into the caller's strings, which outlive this call; the error copies what it
  // needs.
  std::vector<std::string_view> k(Katalog.begin(), Katalog.end());
  KatalogPruefen(Objekt, Feld, Text, std::span<const std::string_view>(k), Unterzeile);
}

std::span<const std::string_view> Betonklassen() {
  // Static storage keeps the returned span valid after the function returns.
  static constexpr std::array<std::string_view, 9> kKlassen = {
      "C12/15", "C16/20", "C20/25", "C25/30", "C30/37", "C35/45", "C40/50", "C45/55", "C50/60"};
  return kKlassen;
}

std::span<const std::string_view> BetonklassenDerTabellen() {
  // The first nine entries are those of Betonklassen, so a class offered there also passes
  // BetonklassePruefen. A class added there has to be added here too.
  static constexpr std::array<std::string_view, 15> kKlassen = {
      "C12/15", "C16/20", "C20/25", "C25/30", "C30/37", "C35/45",  "C40/50",  "C45/55",
      "C50/60", "C55/67", "C60/75", "C70/85", "C80/95", "C90/105", "C100/115"};
  return kKlassen;
}

void BetonklassePruefen(const std::string& Objekt, std::string_view Feld,
                        const std::string& Klasse) {
  KatalogPruefen(Objekt, Feld, Klasse, BetonklassenDerTabellen());
}

void KopfbolzenPruefen(const std::string& Objekt, float Durchmesser) {
  // Comparing floats with == works because these four whole numbers are exact in float; 10.01 or
  // NaN matches none and is refused.
  for (const float d : {6.0f, 8.0f, 10.0f, 13.0f}) {
    if (Durchmesser == d) return;
  }
  throw StoredValueError(Objekt,
                         Meldung(kMeldungBolzen, {W("Kopfbolzen.Durchmesser"), Zahl(Durchmesser)}),
                         "Kopfbolzen.Durchmesser", Zahl(Durchmesser));
}

void WindzonePruefen(const std::string& Objekt, int32_t Windlastzone, int32_t Gelaendeart) {
  // Stays false for a zone without a case, so an unknown zone is refused whatever the terrain.
  bool ok = false;
  switch (Windlastzone) {
    case 1:
      ok = Gelaendeart == 0;
      break;
    case 2:
    case 3:
      ok = Gelaendeart == 0 || Gelaendeart == 1;
      break;
    case 4:
    case 5:
      ok = Gelaendeart >= 0 && Gelaendeart <= 2;
      break;
    default:
      break;
  }
  if (ok) return;
  // The terrain category is named where the wind zone is one there is.
  const bool zone = Windlastzone >= 1 && Windlastzone <= 5;
  // Zone 7 with terrain 0 reports Windlastzone and 7; zone 1 with terrain 2 reports Gelaendeart
  // and 2. The message shows both numbers either way.
  throw StoredValueError(
      Objekt, Meldung(kMeldungWind, {IntText(Windlastzone), IntText(Gelaendeart)}),
      zone ? "Gelaendeart" : "Windlastzone", IntText(zone ? Gelaendeart : Windlastzone));
}

}  // namespace karvelo
