// The panel-hanger report of the facade example (tests/data/beispiele) with
// a short and with a very long project name. Every page frame fits the name
// into its cell; the report with a name of 10 000 characters should take
// hardly longer than the one with a short name. The long name is set
// through the model (the reader cuts a name that long to 150 characters);
// the third figure opens the same project from its file bytes, name and
// all, and writes the report of what opened.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Text.h"
#include "document/Dokument.h"
#include "document/ProjektDatei.h"
#include "report/hz/PKHBericht.h"

namespace {

std::string FassadeBytes() {
  std::ifstream in(std::filesystem::path(KARVELO_BEISPIELE) / "fassade.krv", std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), {}};
  if (bytes.empty()) throw std::runtime_error("fassade.krv not found");
  return bytes;
}

// The facade example with `zeichen` characters of project name (0: as the
// file has it).
void Fassade(karvelo::Dokument& d, int64_t zeichen) {
  const karvelo::DateiErgebnis e = d.AusText(FassadeBytes(), "fassade.krv");
  if (!e.Ok()) throw std::runtime_error(e.Meldung);
  if (zeichen > 0) {
    std::string name = "Wohnanlage Am Fördeufer ";
    while (static_cast<int64_t>(name.size()) < zeichen) name += "Bauabschnitt Nord ";
    name.resize(static_cast<std::size_t>(zeichen));
    d.ProjDaten.BV_Addresse(name, "", "Uferweg 3", "24937", "Flensburg");
  }
  for (auto& p : d.FT.Objekte) p->Drucken = true;
}

void Bericht(benchmark::State& state, karvelo::Dokument& d) {
  const auto file = std::filesystem::temp_directory_path() / "karvelo-bench-langer-name.pdf";
  const std::vector<bool> alle(PKHAbschnitte, true);
  for (auto _ : state) {
    if (!PKH_pdfErstellen(d, alle, file.string(), {})) state.SkipWithError("save failed");
  }
  std::filesystem::remove(file);
}

// Argument: the project name's length in characters (0: the example's own).
void BM_HangerReportProjectName(benchmark::State& state) {
  karvelo::Dokument d;
  Fassade(d, state.range(0));
  Bericht(state, d);
}
BENCHMARK(BM_HangerReportProjectName)
    ->Arg(0)
    ->Arg(300)
    ->Arg(3000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

// The project saved with a name of 10 000 characters as a file of another
// tool would hold it, opened and reported.
void BM_HangerReportProjectNameFromFile(benchmark::State& state) {
  karvelo::Dokument quelle;
  Fassade(quelle, 0);
  std::vector<std::string> zeilen = karvelo::DateiZeilen(quelle.DateiText());
  std::string name = "Wohnanlage Am Fördeufer ";
  while (name.size() < 10000) name += "Bauabschnitt Nord ";
  name.resize(10000);
  zeilen.at(2) = name;  // the building project's line
  const std::string bytes = karvelo::ZeilenAlsDatei(zeilen);
  karvelo::Dokument d;
  const karvelo::DateiErgebnis e = d.AusText(bytes, "fassade.krv");
  if (!e.Ok()) throw std::runtime_error(e.Meldung);
  for (auto& p : d.FT.Objekte) p->Drucken = true;
  // The name's characters as opened (the reader cuts it to its field).
  state.counters["name"] =
      static_cast<double>(karvelo::CodePointLength(d.ProjDaten.GetBauvorhaben()));
  Bericht(state, d);
}
BENCHMARK(BM_HangerReportProjectNameFromFile)->Unit(benchmark::kMillisecond);

}  // namespace
