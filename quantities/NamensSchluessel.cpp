#include "quantities/NamensSchluessel.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <QList>
#include <QString>
#include <vector>

namespace karvelo {
namespace {

QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Full case folding (ß → ss, ﬃ → ffi), which Qt's toCaseFolded does not do:
// it folds each character to one.
QString Gefaltet(const QString& text) {
  if (text.isEmpty()) return text;
  const auto* quelle = reinterpret_cast<const UChar*>(text.utf16());
  const auto laenge = static_cast<int32_t>(text.size());
  // A character folds to at most three.
  std::vector<UChar> ziel(static_cast<std::size_t>(laenge) * 3 + 1);
  UErrorCode status = U_ZERO_ERROR;
  const int32_t n = u_strFoldCase(ziel.data(), static_cast<int32_t>(ziel.size()), quelle, laenge,
                                  U_FOLD_CASE_DEFAULT, &status);
  // Should the library refuse, Qt's one-to-one folding still compares case.
  if (U_FAILURE(status)) return text.toCaseFolded();
  return QString(reinterpret_cast<const QChar*>(ziel.data()), n);
}

// `text` without its default-ignorable code points, every run of white
// space in it one blank, none at its ends.
QString Sichtbar(const QString& text) {
  QString out;
  out.reserve(text.size());
  bool zwischenraum = false;
  for (const uint c : text.toUcs4()) {
    const auto z = static_cast<UChar32>(c);
    if (u_hasBinaryProperty(z, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) continue;
    if (u_isUWhiteSpace(z)) {
      zwischenraum = true;
      continue;
    }
    if (zwischenraum && !out.isEmpty()) out += QLatin1Char(' ');
    zwischenraum = false;
    const auto zeichen = static_cast<char32_t>(c);
    out += QString::fromUcs4(&zeichen, 1);
  }
  return out;
}

// `text` (in NFD) without the dot above (U+0307) of an "i": the one full
// case folding leaves of "İ", and one typed after an "i". The dot belongs to
// the "i" while no other mark above stands between them.
QString OhnePunktUeberI(const QString& text) {
  QString out;
  out.reserve(text.size());
  bool nachI = false;
  for (const uint c : text.toUcs4()) {
    const auto z = static_cast<UChar32>(c);
    const uint8_t klasse = u_getCombiningClass(z);
    if (z == 0x0307 && nachI) {
      nachI = false;
      continue;
    }
    if (klasse == 0) {
      nachI = z == 'i';
    } else if (klasse == 230) {
      nachI = false;
    }
    const auto zeichen = static_cast<char32_t>(c);
    out += QString::fromUcs4(&zeichen, 1);
  }
  return out;
}

}  // namespace

std::string NameBereinigt(std::string_view name) { return Q(name).trimmed().toStdString(); }

std::string NamensSchluessel(std::string_view name) {
  const QString nfc = Sichtbar(Q(name)).normalized(QString::NormalizationForm_C);
  const QString nfd = Gefaltet(nfc).normalized(QString::NormalizationForm_D);
  return OhnePunktUeberI(nfd).normalized(QString::NormalizationForm_C).toStdString();
}

std::string SchluesselSpeicherform(std::string_view schluessel, const Zeichenvorrat& vorrat) {
  if (vorrat.Alle()) return std::string(schluessel);
  std::string out;
  out.reserve(schluessel.size());
  for (const uint c : Q(schluessel).toUcs4()) {
    const auto z = static_cast<char32_t>(c);
    if (const auto form = vorrat.Zerlegt(z)) {
      out += QString::fromUcs4(form->data(), static_cast<qsizetype>(form->size())).toStdString();
      continue;
    }
    out += kFremdMarke;
    for (int stelle = 5; stelle >= 0; --stelle) {
      out += static_cast<char>('A' + ((c >> (4 * stelle)) & 0xFU));
    }
  }
  return out;
}

}  // namespace karvelo
