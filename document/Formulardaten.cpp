#include "document/Formulardaten.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/FileUtil.h"
#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "document/Meldungen.h"

namespace karvelo {
namespace {

void Escapen(std::string& out, char c) {
  switch (c) {
    case '(':
    case ')':
    case '\\':
      out += '\\';
      out += c;
      break;
    case '\r':
      out += "\\r";
      break;
    case '\n':
      out += "\\n";
      break;
    default:
      out += c;
  }
}

std::string Feld(std::string_view name, std::string_view wert) {
  return "<</T(" + FdfWert(name) + ")/V(" + FdfWert(wert) + ")>>";
}

}  // namespace

std::string FdfWert(std::string_view utf8) {
  std::string out;
  // Plain ASCII reads the same in every PDF text encoding. Anything else
  // goes as UTF-16BE: PDF readers take the bytes of a literal string as
  // PDFDocEncoding, where "€", "„", "“", "–" and "™" sit elsewhere than in
  // Windows-1252.
  const bool ascii = std::all_of(utf8.begin(), utf8.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) {
    for (char c : utf8) Escapen(out, c);
    return out;
  }
  std::string roh = "\xFE\xFF";
  for (char32_t cp : Utf8ToUtf32(utf8)) {
    auto einheit = [&roh](uint32_t u) {
      roh += static_cast<char>((u >> 8) & 0xFF);
      roh += static_cast<char>(u & 0xFF);
    };
    if (cp >= 0x10000) {
      const uint32_t v = static_cast<uint32_t>(cp) - 0x10000;
      einheit(0xD800 + (v >> 10));
      einheit(0xDC00 + (v & 0x3FF));
    } else {
      einheit(static_cast<uint32_t>(cp));
    }
  }
  for (char c : roh) Escapen(out, c);
  return out;
}

std::string FdfText(const TDetail& d, const TProjektDaten& kopf, float plattendicke) {
  const std::string dicke = std::isnan(plattendicke) ? std::string() : Runden(plattendicke, 0);
  std::string f = "<</FDF<</Fields[";
  f += Feld("Anzahl", IntText(d.Anzahl));
  f += Feld("Bearbeiter", "");
  f += Feld("Benennung", d.Bezeichnung);
  f += Feld("Datum", kopf.GetDatum());
  f += Feld("Detail 1", d.Name);
  f += Feld("Hinweis", "");
  f += Feld("Kunde", kopf.GetAuftraggeber());
  f += Feld("Material", "");
  f += Feld("Plattendicke-M12K", dicke);
  f += Feld("Position", d.Platten);
  f += Feld("Projekt", kopf.GetBauvorhaben());
  f += Feld("Schalenabstand", Runden(d.Wandabstand, 0));
  f += "]>>/Type/Catalog>>";
  std::string t;
  t += "%FDF-1.2\r\n";
  t += "%\xE2\xE3\xCF\xD3\r\n";
  t += "1 0 obj\r\n";
  t += f + "\r\n";
  t += "endobj\r\n";
  t += "trailer\r\n";
  t += "<</Root 1 0 R>>\r\n";
  t += "%%EOF\r\n";
  return t;
}

std::string FdfDateiName(const TDetail& d) {
  std::string stamm;
  for (char c : d.Name + d.Bezeichnung) {
    const auto u = static_cast<unsigned char>(c);
    stamm += (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) ? '_' : c;
  }
  if (!IsValidUtf8(stamm)) stamm = Cp1252ToUtf8(stamm);
  if (stamm.empty()) stamm = "_";
  if (stamm.front() == '.') stamm.front() = '_';
  constexpr std::size_t kMax = 250;
  if (stamm.size() > kMax) {
    std::size_t n = kMax;
    while (n > 0 && (static_cast<unsigned char>(stamm[n]) & 0xC0) == 0x80) --n;
    stamm.resize(n);
  }
  return stamm + ".fdf";
}

}  // namespace karvelo

void DetailDatenExportieren(const TDetailListe& DetListe, const TProjektDaten& Projekt,
                            const std::function<float(int32_t)>& Plattendicke,
                            const std::filesystem::path& Ordner) {
  for (const TDetail& d : DetListe.Details) {
    const float dicke = d.PlattenID.empty() ? NAN : Plattendicke(d.PlattenID.front());
    const std::filesystem::path ziel = Ordner / karvelo::FdfDateiName(d);
    karvelo::FileError fehler;
    if (!karvelo::WriteFileAtomic(ziel, karvelo::FdfText(d, Projekt, dicke), nullptr, &fehler)) {
      throw std::runtime_error(karvelo::meldung::SchreibFehler(fehler, ziel.string()));
    }
  }
}
