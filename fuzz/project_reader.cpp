// libFuzzer target over the whole project-file reader: the container with
// its checks, encodings and sections, the project block and the object
// readers of all three families. Whatever it accepts is recomputed as the
// input pages do and written; the written file must read back without a
// refused or corrected object and write the very same bytes again. The
// notes of a state the project holds, which every open of its file gives
// (DateiErgebnis::Zustandshinweise: panels of a family computed with
// different wind data, a restraint panel whose completed anchor waits for
// its position, a value not given), are the only notes its written file
// may give, and only those the input gave too: a state the round trip
// made is a finding, one the input held is not; and every state the input
// gave the written file must give again (a restraint panel whose anchors
// the reader added asks again for all it asked for): a state the round
// trip lost is a finding too. A panel that waits for a value (a wind value
// not given, support loads to be typed, a layout the loads cannot be
// distributed on) is written as it stands, its loads that are no number as
// "-", and reads back so. Only what no page makes (a value beyond the
// reader's range that a recalculation gives) is refused by the save, with
// a message naming the object, and has no round trip.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "document/Dokument.h"
#include "document/ProjektDatei.h"
#include "pages/ProjektEditor.h"

namespace {

// Prints where two written files part (line numbers and a few lines of each)
// and stops: the fuzzer keeps the input.
[[noreturn]] void Befund(const std::string& was, const std::string& a, const std::string& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  std::size_t zeile = 1;
  std::size_t anfang = 0;
  for (std::size_t k = 0; k < i; ++k) {
    if (a[k] == '\n') {
      ++zeile;
      anfang = k + 1;
    }
  }
  std::size_t von = anfang;
  for (int n = 0; n < 6 && von > 0; ++n) von = a.rfind('\n', von - 2) + 1;
  std::fprintf(stderr, "round trip: %s at line %zu\n--- first:\n%s\n--- second:\n%s\n", was.c_str(),
               zeile, a.substr(von, i - von + 300).c_str(),
               b.size() > von ? b.substr(von, i - von + 300).c_str() : "");
  // KARVELO_FUZZ_DUMP=folder keeps both files for a diff.
  if (const char* ordner = std::getenv("KARVELO_FUZZ_DUMP")) {
    for (const auto& [name, text] : {std::pair{"/first.krv", &a}, std::pair{"/second.krv", &b}}) {
      if (FILE* f = std::fopen((std::string(ordner) + name).c_str(), "wb")) {
        std::fwrite(text->data(), 1, text->size(), f);
        std::fclose(f);
      }
    }
  }
  std::abort();
}

// The lines every object writes of itself, without the save's reading back.
std::vector<std::string> Roh(const karvelo::Dokument& d) {
  std::array<std::vector<std::string>, 3> z;
  auto anhaengen = [](std::vector<std::string>& ziel, std::vector<std::string> s) {
    ziel.insert(ziel.end(), s.begin(), s.end());
  };
  for (const auto& o : d.FT.Objekte) anhaengen(z[0], o->SpeicherText());
  for (const auto& o : d.FE.Objekte) anhaengen(z[1], o->SpeicherText());
  for (const auto& o : d.FM.Objekte) anhaengen(z[2], o->SpeicherText());
  return karvelo::AlsDateiZeilen(karvelo::ContainerZeilen(d.ProjDaten, z));
}

// Saving writes what the reader makes of each block. That may move numbers
// by their rounding (a value derived again from a rounded one), never
// anything else: every text line, every line count and every whole number
// stays as the objects wrote it.
void NurRundung(const std::vector<std::string>& roh, const std::string& gespeichert) {
  const std::vector<std::string> neu = karvelo::DateiZeilen(gespeichert);
  auto text = [](const std::vector<std::string>& z) {
    std::string t;
    for (const auto& l : z) t += l + "\r\n";
    return t;
  };
  if (neu.size() != roh.size()) Befund("saving changed the line count", text(roh), text(neu));
  for (std::size_t i = 0; i < neu.size(); ++i) {
    if (neu[i] == roh[i]) continue;
    double a = 0, b = 0;
    const bool zahlen = karvelo::ParseDecimal(roh[i], a) && karvelo::ParseDecimal(neu[i], b);
    const double grenze = 0.01 + 1e-3 * std::max(std::fabs(a), std::fabs(b));
    if (!zahlen || std::fabs(a - b) > grenze) {
      Befund("saving changed line " + std::to_string(i + 1) + " beyond rounding", text(roh),
             text(neu));
    }
  }
}

// A note without the numbers of the lines it names: the input's lines may
// lie elsewhere than the written file's (an older format, an end an editor
// touched), the state they name is the same. So may the number of an
// object without a name (a refused block before it counts in the input).
std::string OhneZeilennummern(const std::string& h) {
  std::string out;
  out.reserve(h.size());
  for (std::size_t i = 0; i < h.size(); ++i) {
    const char c = h[i];
    if (c >= '0' && c <= '9' &&
        (out.ends_with("Zeile ") || out.ends_with("line ") || out.ends_with("Nr. ") ||
         out.ends_with("no. ") || out.ends_with("Platte ") || out.ends_with("panel "))) {
      while (i + 1 < h.size() && h[i + 1] >= '0' && h[i + 1] <= '9') ++i;
      out += '#';
      continue;
    }
    out += c;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool eingerichtet = [] {
    SpracheOffset = 0;
    return true;
  }();
  (void)eingerichtet;
  // The German number style of a started program, outside in-house mode.
  const DezimalBereich komma(",");
  karvelo::TProjektEditor editor;
  karvelo::Dokument& d = editor.Projekt();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const karvelo::DateiErgebnis gelesen = d.AusText(bytes);
  if (!gelesen.Ok()) return 0;
  std::vector<std::string> gehalten;
  for (const std::string& h : gelesen.Zustandshinweise) gehalten.push_back(OhneZeilennummern(h));
  (void)editor.AllesNachrechnen();
  std::string erster;
  try {
    erster = d.DateiText();
  } catch (const std::exception&) {
    return 0;  // refused with a message naming the object: nothing written
  }
  NurRundung(Roh(d), erster);
  // What the writer wrote, the reader takes back whole and unchanged: no
  // object left out or corrected, and the same bytes when written again.
  karvelo::TProjektEditor wieder;
  karvelo::Dokument& e = wieder.Projekt();
  const karvelo::DateiErgebnis r = e.AusText(erster);
  if (!r.Ok()) Befund("written file refused: " + r.Meldung, erster, "");
  // Notes of a state the project holds (an object read as it stands with a
  // note on what it holds, panels with different wind data, a value not
  // given) are given on every open of its file, and so on this one, where
  // the input held that state; one the input did not give is a state the
  // round trip made. Any other note names what the written file held
  // otherwise than the program writes it.
  std::vector<std::string> gegeben;
  for (const std::string& h : r.Hinweise) {
    const bool zustand = std::find(r.Zustandshinweise.begin(), r.Zustandshinweise.end(), h) !=
                         r.Zustandshinweise.end();
    if (!zustand) Befund("written file noted: " + h, erster, "");
    gegeben.push_back(OhneZeilennummern(h));
    if (std::find(gehalten.begin(), gehalten.end(), gegeben.back()) == gehalten.end())
      Befund("the round trip made a state: " + h, erster, "");
  }
  // What the reader added to the input (an anchor, the defaults of both
  // anchors) is asked for again until the user confirms it: written as the
  // file's own, it would pass unasked.
  for (const std::string& h : gehalten) {
    if (std::find(gegeben.begin(), gegeben.end(), h) == gegeben.end())
      Befund("the round trip lost a state: " + h, erster, "");
  }
  std::string zweiter;
  try {
    zweiter = e.DateiText();
  } catch (const std::exception& x) {
    Befund(std::string("second write refused: ") + x.what(), erster, "");
  }
  // The same bytes read the same: every further open gives the same notes.
  if (zweiter != erster) Befund("bytes differ", erster, zweiter);
  // The project read back recomputes without harm.
  (void)wieder.AllesNachrechnen();
  return 0;
}
