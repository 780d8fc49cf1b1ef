#include "model/channel/Wertebereich.h"

#include <array>
#include <cmath>
#include <utility>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "core/Textsprache.h"

namespace karvelo {
namespace {

constexpr int32_t kMeldungBereich = 9110;
constexpr int32_t kMeldungBeton = 9111;
constexpr int32_t kMeldungWind = 9112;
constexpr int32_t kMeldungNichtGeoeffnet = 9113;
constexpr int32_t kMeldungBolzen = 9115;
constexpr int32_t kMeldungZeileBereich = 9116;

std::string Text(int32_t id) { return GetStringFromResource(id, Textsprache()); }

// The message text with %1, %2, … replaced in order.
std::string Meldung(int32_t id, std::initializer_list<std::string> Werte) {
  std::string t = Text(id);
  int32_t n = 1;
  for (const std::string& w : Werte) t = ReplaceAll(t, "%" + std::to_string(n++), w);
  return t;
}

std::string Zahl(double v) {
  if (std::isnan(v)) return "NaN";
  return FormatGeneral(v, Dezimaltrenner(), 7);
}

}  // namespace

StoredValueError::StoredValueError(std::string objekt, std::string befund, std::string feld,
                                   std::string wert)
    : std::runtime_error(objekt + ": " + befund + " " + Text(kMeldungNichtGeoeffnet)),
      Objekt(std::move(objekt)),
      Befund(std::move(befund)),
      Feld(std::move(feld)),
      Wert(std::move(wert)) {}

std::string ObjektText(int32_t ArtId, const std::string& Name, std::string_view Teil) {
  std::string t = Text(ArtId) + " \"" + Name + "\"";
  if (!Teil.empty()) t += ", " + std::string(Teil);
  return t;
}

void BereichPruefen(const std::string& Objekt, std::string_view Groesse, float Wert, float Min,
                    float Max) {
  if (Wert >= Min && Wert <= Max) return;
  throw StoredValueError(
      Objekt, Meldung(kMeldungBereich, {std::string(Groesse), Zahl(Wert), Zahl(Min), Zahl(Max)}),
      std::string(Groesse), Zahl(Wert));
}

// The range, then the line it was read from, as BereichPruefen takes them.
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
void ZeilenBereichPruefen(const std::string& Objekt, std::string_view Groesse, float Wert,
                          float Min, float Max, int32_t Zeile, const std::string& DateiText) {
  // NOLINTEND(bugprone-easily-swappable-parameters)
  if (Wert >= Min && Wert <= Max) return;
  StoredValueError e(
      Objekt, Meldung(kMeldungBereich, {std::string(Groesse), Zahl(Wert), Zahl(Min), Zahl(Max)}));
  e.Zeile = Zeile;
  e.ZeilenBefund = Meldung(kMeldungZeileBereich, {DateiText, Zahl(Min), Zahl(Max)});
  throw e;
}

void GanzzahlPruefen(const std::string& Objekt, std::string_view Groesse, int32_t Wert, int32_t Min,
                     int32_t Max) {
  if (Wert >= Min && Wert <= Max) return;
  throw StoredValueError(
      Objekt,
      Meldung(kMeldungBereich, {std::string(Groesse), IntText(Wert), IntText(Min), IntText(Max)}),
      std::string(Groesse), IntText(Wert));
}

bool BetonklasseBekannt(std::string_view Klasse) {
  Klasse = TrimBlanks(Klasse);
  static constexpr std::array<std::string_view, 15> kKlassen = {
      "C12/15", "C16/20", "C20/25", "C25/30", "C30/37", "C35/45",  "C40/50",  "C45/55",
      "C50/60", "C55/67", "C60/75", "C70/85", "C80/95", "C90/105", "C100/115"};
  for (const std::string_view k : kKlassen) {
    if (k == Klasse) return true;
  }
  return false;
}

void BetonklassePruefen(const std::string& Objekt, const std::string& Klasse) {
  if (BetonklasseBekannt(Klasse)) return;
  throw StoredValueError(Objekt, Meldung(kMeldungBeton, {Klasse}));
}

void KopfbolzenPruefen(const std::string& Objekt, float Durchmesser) {
  for (const float d : {6.0f, 8.0f, 10.0f, 13.0f}) {
    if (Durchmesser == d) return;
  }
  throw StoredValueError(Objekt,
                         Meldung(kMeldungBolzen, {"Kopfbolzen.Durchmesser", Zahl(Durchmesser)}),
                         "Kopfbolzen.Durchmesser", Zahl(Durchmesser));
}

void WindzonePruefen(const std::string& Objekt, int32_t Windlastzone, int32_t Gelaendeart) {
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
  throw StoredValueError(Objekt,
                         Meldung(kMeldungWind, {IntText(Windlastzone), IntText(Gelaendeart)}));
}

}  // namespace karvelo
