#include "quantities/Zeichenvorrat.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include <QList>
#include <QString>
#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace karvelo {
namespace {

// PostgreSQL's single-byte server encodings and the names ICU knows their
// tables by.
constexpr std::array<std::pair<std::string_view, const char*>, 25> kEinzelbyte = {{
    {"LATIN1", "ISO-8859-1"},     {"LATIN2", "ISO-8859-2"},     {"LATIN3", "ISO-8859-3"},
    {"LATIN4", "ISO-8859-4"},     {"LATIN5", "ISO-8859-9"},     {"LATIN6", "ISO-8859-10"},
    {"LATIN7", "ISO-8859-13"},    {"LATIN8", "ISO-8859-14"},    {"LATIN9", "ISO-8859-15"},
    {"LATIN10", "ISO-8859-16"},   {"ISO_8859_5", "ISO-8859-5"}, {"ISO_8859_6", "ISO-8859-6"},
    {"ISO_8859_7", "ISO-8859-7"}, {"ISO_8859_8", "ISO-8859-8"}, {"WIN866", "ibm-866"},
    {"WIN874", "windows-874"},    {"WIN1250", "windows-1250"},  {"WIN1251", "windows-1251"},
    {"WIN1252", "windows-1252"},  {"WIN1253", "windows-1253"},  {"WIN1254", "windows-1254"},
    {"WIN1255", "windows-1255"},  {"WIN1256", "windows-1256"},  {"WIN1257", "windows-1257"},
    {"WIN1258", "windows-1258"},
}};

struct Schliessen {
  void operator()(UConverter* c) const { ucnv_close(c); }
};
using Wandler = std::unique_ptr<UConverter, Schliessen>;

Wandler Oeffnen(const char* name) {
  UErrorCode status = U_ZERO_ERROR;
  Wandler w(ucnv_open(name, &status));
  if (U_FAILURE(status)) return nullptr;
  // A byte or character without a mapping is an error, not a substitute.
  ucnv_setToUCallBack(w.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  ucnv_setFromUCallBack(w.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  if (U_FAILURE(status)) return nullptr;
  return w;
}

// The characters beyond ASCII that the single-byte set `icuName` holds both
// ways (a byte that reads as the character and the character written as
// that byte); nothing when ICU does not know the set as a single-byte one.
std::optional<std::vector<char32_t>> Einzelbytezeichen(const char* icuName) {
  const Wandler w = Oeffnen(icuName);
  if (!w || ucnv_getMaxCharSize(w.get()) != 1) return std::nullopt;
  std::vector<char32_t> out;
  for (int b = 0x80; b <= 0xFF; ++b) {
    const char byte = static_cast<char>(b);
    std::array<UChar, 4> zeichen{};
    UErrorCode status = U_ZERO_ERROR;
    ucnv_resetToUnicode(w.get());
    const int32_t n = ucnv_toUChars(w.get(), zeichen.data(), static_cast<int32_t>(zeichen.size()),
                                    &byte, 1, &status);
    if (U_FAILURE(status) || n != 1) continue;
    std::array<char, 4> zurueck{};
    status = U_ZERO_ERROR;
    ucnv_resetFromUnicode(w.get());
    const int32_t m = ucnv_fromUChars(w.get(), zurueck.data(), static_cast<int32_t>(zurueck.size()),
                                      zeichen.data(), 1, &status);
    if (U_FAILURE(status) || m != 1 || zurueck[0] != byte) continue;
    out.push_back(zeichen[0]);
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

Zeichenvorrat Zeichenvorrat::PostgreSql(std::string_view kodierung) {
  Zeichenvorrat v;
  // SQL_ASCII keeps the bytes it is given: UTF-8 as it is.
  if (kodierung.empty() || kodierung == "UTF8" || kodierung == "SQL_ASCII") return v;
  v.name_ = std::string(kodierung);
  v.art_ = Art::Unbekannt;
  const auto* it = std::find_if(kEinzelbyte.begin(), kEinzelbyte.end(),
                                [&](const auto& e) { return e.first == kodierung; });
  if (it == kEinzelbyte.end()) return v;
  if (auto zeichen = Einzelbytezeichen(it->second)) {
    v.art_ = Art::Bekannt;
    v.zeichen_ = std::move(*zeichen);
  }
  return v;
}

bool Zeichenvorrat::Haelt(char32_t c) const {
  if (art_ == Art::Alle || c < 0x80) return true;
  return art_ == Art::Bekannt && std::binary_search(zeichen_.begin(), zeichen_.end(), c);
}

std::optional<char32_t> Zeichenvorrat::Fremdes(std::string_view text) const {
  if (art_ != Art::Bekannt) return std::nullopt;
  const QString q = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  for (const char32_t c : q.toUcs4()) {
    if (!Haelt(c)) return c;
  }
  return std::nullopt;
}

}  // namespace karvelo
