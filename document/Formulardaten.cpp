#include "document/Formulardaten.h"

#include <algorithm>
#include <cmath>
#include <map>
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

namespace {

// The name part of a detail's file, made safe, not yet cut.
std::string Stamm(const TDetail& d) {
  std::string stamm;
  for (char c : d.Name + d.Bezeichnung) {
    const auto u = static_cast<unsigned char>(c);
    stamm += (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) ? '_' : c;
  }
  if (!IsValidUtf8(stamm)) stamm = Cp1252ToUtf8(stamm);
  if (stamm.empty()) stamm = "_";
  if (stamm.front() == '.') stamm.front() = '_';
  return stamm;
}

// `stamm` cut to at most `max` bytes, at a character boundary.
std::string Gekuerzt(std::string stamm, std::size_t max) {
  if (stamm.size() > max) {
    std::size_t n = max;
    while (n > 0 && (static_cast<unsigned char>(stamm[n]) & 0xC0) == 0x80) --n;
    stamm.resize(n);
  }
  return stamm;
}

constexpr std::size_t kStammMax = 250;

}  // namespace

std::string FdfDateiName(const TDetail& d) { return Gekuerzt(Stamm(d), kStammMax) + ".fdf"; }

std::vector<FdfDatei> FdfDateien(const TDetailListe& DetListe) {
  std::vector<FdfDatei> out;
  std::map<std::string, std::size_t> vergeben;  // file name -> the detail that has it
  for (std::size_t i = 0; i < DetListe.Details.size(); ++i) {
    const TDetail& d = DetListe.Details[i];
    FdfDatei f;
    f.Name = FdfDateiName(d);
    const auto frueher = vergeben.find(f.Name);
    if (frueher != vergeben.end()) {
      // Numbered like a copy, within the length limit, on a name no other
      // detail of this export has.
      f.Vorgaenger = static_cast<int32_t>(frueher->second);
      const std::string stamm = Stamm(d);
      for (int32_t n = 2;; ++n) {
        const std::string zusatz = " (" + std::to_string(n) + ")";
        std::string name = Gekuerzt(stamm, kStammMax - zusatz.size()) + zusatz + ".fdf";
        if (vergeben.count(name) == 0) {
          f.Name = std::move(name);
          break;
        }
      }
    }
    vergeben.emplace(f.Name, i);
    out.push_back(std::move(f));
  }
  return out;
}

}  // namespace karvelo

std::vector<std::string> DetailDatenExportieren(const TDetailListe& DetListe,
                                                const TProjektDaten& Projekt,
                                                const std::function<float(int32_t)>& Plattendicke,
                                                const std::filesystem::path& Ordner) {
  karvelo::RemoveStaleTempFiles(Ordner);
  const std::vector<karvelo::FdfDatei> dateien = karvelo::FdfDateien(DetListe);
  std::vector<std::string> hinweise;
  for (std::size_t i = 0; i < dateien.size(); ++i) {
    const TDetail& d = DetListe.Details[i];
    const float dicke = d.PlattenID.empty() ? NAN : Plattendicke(d.PlattenID.front());
    const std::filesystem::path ziel = Ordner / dateien[i].Name;
    karvelo::FileError fehler;
    if (!karvelo::WriteFileAtomic(ziel, karvelo::FdfText(d, Projekt, dicke), nullptr, &fehler)) {
      throw std::runtime_error(karvelo::meldung::SchreibFehler(fehler, ziel.string()));
    }
    if (dateien[i].Vorgaenger >= 0) {
      const TDetail& erster = DetListe.Details[static_cast<std::size_t>(dateien[i].Vorgaenger)];
      auto benannt = [](const TDetail& x) {
        return x.Name.empty() ? x.Bezeichnung : x.Name + " " + x.Bezeichnung;
      };
      hinweise.push_back(karvelo::meldung::FdfUmbenannt(benannt(erster), benannt(d),
                                                        karvelo::FdfDateiName(d), dateien[i].Name));
    }
  }
  return hinweise;
}
