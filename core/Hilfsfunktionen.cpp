#include "core/Hilfsfunktionen.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <langinfo.h>
#include <locale.h>

#include "core/Text.h"

std::string Komma;
std::string AnkerDat;
std::string Versionsnummer;
std::string TitelText;
std::string Benutzer;
bool Limit = false;
bool Detailname_Automatisch = false;
std::vector<std::string> Bearbeiter;
std::vector<std::string> Adressen;
int32_t SpracheOffset = 0;
int32_t FehlerIndex = 0;

using karvelo::FormatGeneral;
using karvelo::RoundHalfEven;

std::string Runden(float Zahl, int32_t Stellen) {
  if (std::isnan(Zahl)) return "-";
  if (std::isinf(Zahl)) return Zahl > 0 ? "\u221E" : "-\u221E";
  const double z = Zahl;
  if (Stellen <= 0) {
    double k = RoundHalfEven(z);
    if (k == 0) k = 0;  // no "-0"
    return FormatGeneral(k, "", 17);
  }
  // 10^Stellen is exact in double for every Stellen up to 22, and a float
  // times 10^1..10^4 is exact, so exact halves are seen as halves.
  const double factor = std::pow(10.0, static_cast<double>(std::min(Stellen, 22)));
  double k = RoundHalfEven(z * factor);
  if (k == 0) k = 0;
  std::string text = FormatGeneral(k / factor, Komma, 15);
  const std::size_t sep = Komma.empty() ? std::string::npos : text.find(Komma);
  if (sep == std::string::npos) {
    if (text.find('E') != std::string::npos) return text;  // beyond 15 digits
    text += Komma;
    text.append(static_cast<std::size_t>(Stellen), '0');
  } else {
    const std::size_t decimals = text.size() - sep - Komma.size();
    if (decimals < static_cast<std::size_t>(Stellen)) {
      text.append(static_cast<std::size_t>(Stellen) - decimals, '0');
    }
  }
  return text;
}

float RundenKommaFuenf(float Zahl) {
  const double n = RoundHalfEven(static_cast<double>(Zahl));
  const double m = RoundHalfEven(static_cast<double>(Zahl) + 0.25);
  return static_cast<float>(n >= m ? n : n + 0.5);
}

std::string RundenFuenf(float Zahl) {
  const double z = Zahl;
  if (!std::isfinite(z)) return Runden(Zahl, 0);
  const double b = std::floor(z / 10.0) * 10.0;
  const double r = z - b;
  double sum = b;
  if (r < 2.5) {
    sum += 0;
  } else if (r < 7.5) {
    sum += 5;
  } else {
    sum += 10;
  }
  if (sum == 0) sum = 0;
  return FormatGeneral(sum, "", 17);
}

float Potenz(float Basis, float Exponent) {
  if (Basis == 0) return 0;
  if (Basis < 0 && Exponent != std::trunc(Exponent)) {
    return -std::pow(-Basis, Exponent);
  }
  return std::pow(Basis, Exponent);
}

int32_t IndexOf(const std::vector<float>& Data, float Value) {
  for (std::size_t i = 0; i < Data.size(); ++i) {
    if (Data[i] == Value) return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t IndexOf(const std::vector<int32_t>& Data, int32_t Value) {
  for (std::size_t i = 0; i < Data.size(); ++i) {
    if (Data[i] == Value) return static_cast<int32_t>(i);
  }
  return -1;
}

bool ArraySortieren(std::vector<int32_t>& Liste) {
  std::sort(Liste.begin(), Liste.end());
  return true;
}

std::string OhneKomma(std::string_view Text) { return karvelo::ReplaceAll(Text, ",", "."); }

void FehlerAnzeige(std::string_view /*Text*/) { ++FehlerIndex; }

void DezimalstilSetzen(std::string_view EinsKommaFuenf) {
  if (karvelo::Contains(EinsKommaFuenf, ",")) {
    Komma = ",";
    AnkerDat = "";
  } else {
    Komma = ".";
    AnkerDat = "P";
  }
}

std::string EinsKommaFuenfImLocale(const char* localeName) {
  locale_t loc = newlocale(LC_NUMERIC_MASK, localeName, static_cast<locale_t>(nullptr));
  if (loc == static_cast<locale_t>(nullptr)) return "1.5";
  const char* radix = nl_langinfo_l(RADIXCHAR, loc);
  std::string text = std::string("1") + (radix != nullptr && *radix != '\0' ? radix : ".") + "5";
  freelocale(loc);
  return text;
}

std::string ZahlText(double Zahl) { return FormatGeneral(Zahl, Komma, 15); }

std::string BoolText(bool Wert) { return Wert ? "-1" : "0"; }
