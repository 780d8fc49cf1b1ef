#include "report/PdfRessourcen.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

// The file the pass reads and mends: bytes at an offset, and blanks written
// back in place.
class Quelle {
 public:
  virtual ~Quelle() = default;
  virtual std::size_t Groesse() const = 0;
  // Up to n bytes from `von` (fewer at the end; none on a read failure).
  virtual std::string Lesen(std::size_t von, std::size_t n) const = 0;
  virtual bool Schreiben(std::size_t von, std::string_view daten) = 0;
};

class TextQuelle final : public Quelle {
 public:
  explicit TextQuelle(std::string& pdf) : pdf_(pdf) {}
  std::size_t Groesse() const override { return pdf_.size(); }
  std::string Lesen(std::size_t von, std::size_t n) const override {
    return von >= pdf_.size() ? std::string() : pdf_.substr(von, n);
  }
  bool Schreiben(std::size_t von, std::string_view daten) override {
    pdf_.replace(von, daten.size(), daten);
    return true;
  }

 private:
  std::string& pdf_;
};

class DateiQuelle final : public Quelle {
 public:
  DateiQuelle(int fd, std::size_t groesse) : fd_(fd), groesse_(groesse) {}
  std::size_t Groesse() const override { return groesse_; }
  std::string Lesen(std::size_t von, std::size_t n) const override {
    std::string out;
    if (von >= groesse_) return out;
    out.resize(std::min(n, groesse_ - von));
    std::size_t gelesen = 0;
    while (gelesen < out.size()) {
      const ssize_t r = ::pread(fd_, out.data() + gelesen, out.size() - gelesen,
                                static_cast<off_t>(von + gelesen));
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) break;
      gelesen += static_cast<std::size_t>(r);
    }
    out.resize(gelesen);
    return out;
  }
  bool Schreiben(std::size_t von, std::string_view daten) override {
    std::size_t geschrieben = 0;
    while (geschrieben < daten.size()) {
      const ssize_t r = ::pwrite(fd_, daten.data() + geschrieben, daten.size() - geschrieben,
                                 static_cast<off_t>(von + geschrieben));
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) return false;
      geschrieben += static_cast<std::size_t>(r);
    }
    return true;
  }

 private:
  int fd_;
  std::size_t groesse_;
};

// The byte offsets of the objects in use, from the file's last classic
// cross-reference table; empty when there is none to read.
std::vector<std::size_t> Objektanfaenge(const Quelle& q) {
  std::vector<std::size_t> out;
  const std::size_t groesse = q.Groesse();
  // "startxref", the offset and "%%EOF" stand in the file's last bytes.
  constexpr std::size_t kSchluss = 1024;
  const std::size_t schlussAb = groesse > kSchluss ? groesse - kSchluss : 0;
  const std::string schluss = q.Lesen(schlussAb, kSchluss);
  const std::size_t sx = schluss.rfind("startxref");
  if (sx == std::string::npos) return out;
  std::size_t i = sx + 9;
  Ueberspringen(schluss, i);
  long xref = 0;
  if (!Zahl(schluss, i, xref) || xref < 0 || static_cast<std::size_t>(xref) >= groesse) return out;
  // The table up to the end of the file: 20 bytes per object.
  const std::string pdf = q.Lesen(static_cast<std::size_t>(xref), groesse);
  i = 0;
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
      if (art == 'n' && stelle > 0 && static_cast<std::size_t>(stelle) < groesse) {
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
// dictionary part (only that part: a search never runs into the rest of the
// file, so the pass stays linear in the file's size).
int32_t ObjektBereinigen(std::string& teil) {
  static constexpr std::string_view kArten[] = {"/XObject", "/Pattern", "/Shading", "/Font"};
  int32_t entfernt = 0;
  const std::string_view s(teil);
  const std::size_t ende = s.size();
  for (std::string_view art : kArten) {
    for (std::size_t i = s.find(art); i != std::string_view::npos;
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
        for (std::size_t k = e->von; k < e->bis; ++k) teil[k] = ' ';
        ++entfernt;
      }
    }
  }
  return entfernt;
}

// The dictionary part of the object at `anfang`: up to its "stream" keyword
// or its "endobj", whichever comes first (the end of the file without
// either). Read in growing pieces, so a stream's data is never read.
std::string Woerterbuch(const Quelle& q, std::size_t anfang) {
  std::string teil;
  std::size_t stueck = 4096;
  for (;;) {
    const std::string mehr = q.Lesen(anfang + teil.size(), stueck);
    const bool schluss = mehr.size() < stueck;
    teil += mehr;
    std::size_t ende = teil.find("endobj");
    const bool endobj = ende != std::string::npos;
    if (!endobj) ende = teil.size();
    bool stream = false;
    for (std::size_t st = teil.find("stream"); st != std::string::npos && st < ende;
         st = teil.find("stream", st + 6)) {
      const std::size_t nach = st + 6;
      if (nach >= teil.size()) break;  // the byte after it is still to be read
      // The keyword itself, not "endstream" nor part of a name.
      const bool wort = (st == 0 || Leer(teil[st - 1]) || teil[st - 1] == '>') &&
                        (teil[nach] == '\r' || teil[nach] == '\n');
      if (wort) {
        ende = st;
        stream = true;
        break;
      }
    }
    if (endobj || stream || schluss) {
      teil.resize(ende);
      return teil;
    }
    stueck *= 2;
  }
}

int32_t Bereinigen(Quelle& q) {
  const std::vector<std::size_t> anfaenge = Objektanfaenge(q);
  int32_t entfernt = 0;
  for (const std::size_t anfang : anfaenge) {
    std::string teil = Woerterbuch(q, anfang);
    const int32_t n = ObjektBereinigen(teil);
    if (n == 0) continue;
    if (!q.Schreiben(anfang, teil)) return -1;
    entfernt += n;
  }
  return entfernt;
}

}  // namespace

int32_t DoppelteRessourcenEntfernen(std::string& pdf) {
  TextQuelle q(pdf);
  return Bereinigen(q);
}

int32_t DoppelteRessourcenEntfernen(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || st.st_size < 0) return -1;
  DateiQuelle q(fd, static_cast<std::size_t>(st.st_size));
  return Bereinigen(q);
}

}  // namespace karvelo::pdf
