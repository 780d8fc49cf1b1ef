#include "core/Hilfsfunktionen.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>

#include "core/Text.h"

namespace {

// The decimal style of the user's numeric locale, as start-up decides it
// again: "," or "." (never empty, also before start-up has run).
const std::string& KommaVomLocale() {
  static const std::string komma = DezimalstilVon(EinsKommaFuenfImLocale(""));
  return komma;
}

// The separator of the innermost DezimalBereich on this thread; "" when none
// is open.
thread_local std::string aktuellesKomma;
// The in-house mode of the innermost HausBereich on this thread.
thread_local bool aktuellerHausmodus = false;
// The innermost StrichBereich's choice on this thread.
thread_local bool aktuellerStrich = false;

}  // namespace

std::string Versionsnummer;
std::vector<std::string> Bearbeiter;
std::vector<std::string> Adressen;
int32_t SpracheOffset = 0;
int32_t FehlerIndex = 0;

using karvelo::FormatGeneral;
using karvelo::RoundHalfEven;

namespace {

// |k| below this is an integer a double holds exactly.
constexpr double kGanzExakt = 9007199254740992.0;  // 2^53

// The decimal text of the rounded value k / 10^Stellen with exactly Stellen
// decimals, for 1 <= Stellen <= 5 and |k| < 10^15. This is what the general
// formatting below gives for those values, without its detour: the quotient
// has at most 15 significant digits, so its 15-digit text is the digits of k
// with the separator put in, and it is never small or large enough for the
// exponent form.
// Number, then digits, as both rounding helpers.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
std::string FesteStellen(double k, int32_t Stellen, std::string_view komma) {
  const int64_t ganz = static_cast<int64_t>(k);
  char ziffern[24];
  const auto res = std::to_chars(ziffern, ziffern + sizeof ziffern, ganz < 0 ? -ganz : ganz);
  const std::size_t n = static_cast<std::size_t>(res.ptr - ziffern);
  const std::size_t stellen = static_cast<std::size_t>(Stellen);
  std::string text;
  text.reserve(n + stellen + 3);
  if (ganz < 0) text += '-';
  if (n > stellen) {
    text.append(ziffern, n - stellen);
    text.append(komma);
    text.append(ziffern + (n - stellen), stellen);
  } else {
    text += '0';
    text.append(komma);
    text.append(stellen - n, '0');
    text.append(ziffern, n);
  }
  return text;
}

}  // namespace

const std::string& Dezimaltrenner() {
  return aktuellesKomma.empty() ? KommaVomLocale() : aktuellesKomma;
}

DezimalBereich::DezimalBereich(std::string Komma) : vorher_(std::move(Komma)) {
  aktuellesKomma.swap(vorher_);
}

DezimalBereich::~DezimalBereich() { aktuellesKomma.swap(vorher_); }

bool Hausmodus() { return aktuellerHausmodus; }

HausBereich::HausBereich(bool Hausmodus) : vorher_(aktuellerHausmodus) {
  aktuellerHausmodus = Hausmodus;
}

HausBereich::~HausBereich() { aktuellerHausmodus = vorher_; }

bool UnendlichAlsStrich() { return aktuellerStrich; }

StrichBereich::StrichBereich(bool Strich) : vorher_(aktuellerStrich) { aktuellerStrich = Strich; }

StrichBereich::~StrichBereich() { aktuellerStrich = vorher_; }

// Number, then digits, as both rounding helpers.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
std::string Runden(float Zahl, int32_t Stellen) {
  const std::string& trenner = Dezimaltrenner();
  if (!std::isfinite(Zahl)) karvelo::CountNonFiniteFormatted();
  if (std::isnan(Zahl) || (Zahl > 0 && std::isinf(Zahl) && aktuellerStrich)) return "-";
  if (std::isinf(Zahl)) return Zahl > 0 ? "\u221E" : "-\u221E";
  const double z = Zahl;
  if (Stellen <= 0) {
    double k = RoundHalfEven(z);
    if (k == 0) k = 0;  // no "-0"
    // An integer below 2^53 is written with all its digits.
    if (std::fabs(k) < kGanzExakt) return karvelo::IntText(static_cast<int64_t>(k));
    return FormatGeneral(k, "", 17);
  }
  // 10^Stellen is exact in double for every Stellen up to 22, and a float
  // times 10^1..10^4 is exact, so exact halves are seen as halves.
  static constexpr double kZehnHoch[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const double factor = kZehnHoch[std::min(Stellen, 22)];
  double k = RoundHalfEven(z * factor);
  if (k == 0) k = 0;
  // Project files and pages write most numbers with a few decimals; they take
  // the direct way (the same text).
  if (Stellen <= 5 && std::fabs(k) < 1e15 && (trenner == "," || trenner == ".")) {
    return FesteStellen(k, Stellen, trenner);
  }
  std::string text = FormatGeneral(k / factor, trenner, 15);
  const std::size_t sep = trenner.empty() ? std::string::npos : text.find(trenner);
  if (sep == std::string::npos) {
    if (text.find('E') != std::string::npos) return text;  // beyond 15 digits
    text += trenner;
    text.append(static_cast<std::size_t>(Stellen), '0');
  } else {
    const std::size_t decimals = text.size() - sep - trenner.size();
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

std::string DezimalstilVon(std::string_view EinsKommaFuenf) {
  return karvelo::Contains(EinsKommaFuenf, ",") ? "," : ".";
}

std::string SkriptsatzZu(std::string_view Komma) { return Komma == "," ? "" : "P"; }

std::string EinsKommaFuenfImLocale(const char* localeName) {
  locale_t loc = newlocale(LC_NUMERIC_MASK, localeName, static_cast<locale_t>(nullptr));
  if (loc == static_cast<locale_t>(nullptr)) return "1.5";
  const char* radix = nl_langinfo_l(RADIXCHAR, loc);
  std::string text = std::string("1") + (radix != nullptr && *radix != '\0' ? radix : ".") + "5";
  freelocale(loc);
  return text;
}

std::string ZahlText(float Zahl) { return karvelo::FormatShortest(Zahl, Dezimaltrenner()); }

std::string DateiZahl(float Zahl) {
  if (std::isnan(Zahl)) return "-";
  if (std::isinf(Zahl)) return Zahl > 0 ? "\u221E" : "-\u221E";
  return ZahlText(Zahl);
}

std::string BoolText(bool Wert) { return Wert ? "-1" : "0"; }
