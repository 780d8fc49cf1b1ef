#include "report/PdfRessourcen.h"

#include <charconv>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

namespace karvelo::pdf {
namespace {

bool Leer(char c) {
  return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

// PDF delimiters end a name.
bool Trenner(char c) {
  return Leer(c) || c == '/' || c == '<' || c == '>' || c == '[' || c == ']' || c == '(' ||
         c == ')' || c == '{' || c == '}' || c == '%';
}

void Ueberspringen(std::string_view s, std::size_t& i) {
  while (i < s.size() && Leer(s[i])) ++i;
}

bool Zahl(std::string_view s, std::size_t& i, long& wert) {
  const auto [p, ec] = std::from_chars(s.data() + i, s.data() + s.size(), wert);
  if (ec != std::errc() || p == s.data() + i) return false;
  i = static_cast<std::size_t>(p - s.data());
  return true;
}

// The byte offsets of the objects in use, from the file's last classic
// cross-reference table; empty when there is none to read.
std::vector<std::size_t> Objektanfaenge(std::string_view pdf) {
  std::vector<std::size_t> out;
  const std::size_t sx = pdf.rfind("startxref");
  if (sx == std::string_view::npos) return out;
  std::size_t i = sx + 9;
  Ueberspringen(pdf, i);
  long xref = 0;
  if (!Zahl(pdf, i, xref) || xref < 0 || static_cast<std::size_t>(xref) >= pdf.size()) return out;
  i = static_cast<std::size_t>(xref);
  if (pdf.compare(i, 4, "xref") != 0) return out;
  i += 4;
  for (;;) {
    Ueberspringen(pdf, i);
    long erstes = 0, anzahl = 0;
    if (pdf.compare(i, 7, "trailer") == 0) break;
    if (!Zahl(pdf, i, erstes)) return {};
    Ueberspringen(pdf, i);
    if (!Zahl(pdf, i, anzahl) || anzahl < 0) return {};
    for (long k = 0; k < anzahl; ++k) {
      long stelle = 0, generation = 0;
      Ueberspringen(pdf, i);
      if (!Zahl(pdf, i, stelle)) return {};
      Ueberspringen(pdf, i);
      if (!Zahl(pdf, i, generation)) return {};
      Ueberspringen(pdf, i);
      if (i >= pdf.size()) return {};
      const char art = pdf[i++];
      if (art == 'n' && stelle > 0 && static_cast<std::size_t>(stelle) < pdf.size()) {
        out.push_back(static_cast<std::size_t>(stelle));
      } else if (art != 'n' && art != 'f') {
        return {};
      }
    }
  }
  return out;
}

// One "/name n g R" entry of a dictionary: where it stands and what it names.
struct Eintrag {
  std::size_t von = 0, bis = 0;
  std::string name;
  std::pair<long, long> ziel;
};

// Reads the entries of the dictionary whose "<<" is at `i`; false when it
// holds anything else or does not end before `ende`.
bool EintraegeLesen(std::string_view s, std::size_t i, std::size_t ende,
                    std::vector<Eintrag>& eintraege) {
  i += 2;
  for (;;) {
    Ueberspringen(s, i);
    if (i + 1 >= ende) return false;
    if (s[i] == '>' && s[i + 1] == '>') return true;
    if (s[i] != '/') return false;
    Eintrag e;
    e.von = i;
    ++i;
    const std::size_t nameAnfang = i;
    while (i < ende && !Trenner(s[i])) ++i;
    e.name = std::string(s.substr(nameAnfang, i - nameAnfang));
    Ueberspringen(s, i);
    if (!Zahl(s, i, e.ziel.first)) return false;
    Ueberspringen(s, i);
    if (!Zahl(s, i, e.ziel.second)) return false;
    Ueberspringen(s, i);
    if (i >= ende || s[i] != 'R') return false;
    e.bis = ++i;
    eintraege.push_back(std::move(e));
  }
}

// Blanks the repeats in the resource dictionaries of one object's
// dictionary part, s[von, ende).
int32_t ObjektBereinigen(std::string& pdf, std::size_t von, std::size_t ende) {
  static constexpr std::string_view kArten[] = {"/XObject", "/Pattern", "/Shading", "/Font"};
  int32_t entfernt = 0;
  const std::string_view s(pdf);
  for (std::string_view art : kArten) {
    for (std::size_t i = s.find(art, von); i != std::string_view::npos && i < ende;
         i = s.find(art, i + art.size())) {
      std::size_t j = i + art.size();
      if (j < ende && !Trenner(s[j])) continue;  // a longer name
      Ueberspringen(s, j);
      if (s.compare(j, 2, "<<") != 0) continue;  // a reference to the dictionary
      std::vector<Eintrag> eintraege;
      if (!EintraegeLesen(s, j, ende, eintraege)) continue;
      std::map<std::string, std::pair<long, long>> erste;
      std::vector<const Eintrag*> doppelt;
      bool widerspruch = false;
      for (const Eintrag& e : eintraege) {
        const auto [it, neu] = erste.emplace(e.name, e.ziel);
        if (neu) continue;
        if (it->second != e.ziel) widerspruch = true;
        doppelt.push_back(&e);
      }
      if (widerspruch) continue;
      for (const Eintrag* e : doppelt) {
        for (std::size_t k = e->von; k < e->bis; ++k) pdf[k] = ' ';
        ++entfernt;
      }
    }
  }
  return entfernt;
}

}  // namespace

int32_t DoppelteRessourcenEntfernen(std::string& pdf) {
  const std::vector<std::size_t> anfaenge = Objektanfaenge(pdf);
  int32_t entfernt = 0;
  for (const std::size_t anfang : anfaenge) {
    // The object's dictionary ends where its stream or the object ends.
    std::size_t ende = pdf.find("endobj", anfang);
    if (ende == std::string::npos) ende = pdf.size();
    for (std::size_t st = pdf.find("stream", anfang); st != std::string::npos && st < ende;
         st = pdf.find("stream", st + 6)) {
      const std::size_t nach = st + 6;
      // The keyword itself, not "endstream" nor part of a name.
      const bool wort = (st == 0 || Leer(pdf[st - 1]) || pdf[st - 1] == '>') && nach < pdf.size() &&
                        (pdf[nach] == '\r' || pdf[nach] == '\n');
      if (wort) {
        ende = st;
        break;
      }
    }
    entfernt += ObjektBereinigen(pdf, anfang, ende);
  }
  return entfernt;
}

}  // namespace karvelo::pdf
