// Reports of the example projects (tests/data/beispiele) with long texts.
// First the panel-hanger report of the facade example with a short and
// with a very long project name: every page frame fits the name into its
// cell, and the report with a name of 10 000 characters should take hardly
// longer than the one with a short name. The long name is set through the
// model (the reader cuts a name that long to 150 characters); the next
// figure opens the same project from its file bytes, name and all, and
// writes the report of what opened. Then each family's report (and the
// general documentation) with every free text at its longest, which should
// take at most twice as long as the report of the example's own texts:
// every place that breaks or shortens a text measures it in one pass.

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Text.h"
#include "document/Dokument.h"
#include "document/Familie.h"
#include "document/ProjektDatei.h"
#include "report/allgemein/Allgemein.h"
#include "report/ej/PKEBericht.h"
#include "report/hz/PKHBericht.h"
#include "report/vka/VKABericht.h"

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

void HaengerBericht(benchmark::State& state, karvelo::Dokument& d) {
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
  HaengerBericht(state, d);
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
  HaengerBericht(state, d);
}
BENCHMARK(BM_HangerReportProjectNameFromFile)->Unit(benchmark::kMillisecond);

// --- Every free text at its longest -----------------------------------------
//
// The family reports of the example projects with every free text of the
// file (header fields, view names, names, remarks, detail names,
// designations, the texts of the additional details and of the accessory
// items) as long as the reader keeps it: 32 767 characters, names and header
// fields cut by the reader to their fields. A free text is found as the
// reader finds one: a line of an object's block that the object, read from
// the block with a long text in that line, writes back as it stands. Every
// part of every panel and every panel get two accessory items. Argument 0:
// the example's own texts; 1: long texts of words with blanks, hyphens and
// slashes (every break a cell may try); 2: long texts without a blank.

constexpr std::size_t kFreitextMax = 32767;

std::string LangerText(int64_t art, std::size_t zeichen) {
  const std::string stueck =
      art == 1 ? "Ankerschiene HTA-CE 40/22 Nord-Ost Fördeufer " : "Ankerschiene-HTA/CE4022";
  std::string t;
  std::size_t n = 0;
  while (n < zeichen) {
    t += stueck;
    n += karvelo::CodePointLength(stueck);
  }
  return karvelo::CodePointSubstr(t, 0, zeichen);
}

// An accessory item whose three texts share a line of at most kFreitextMax
// characters.
TZubehoer Zubehoerteil(int64_t art, int32_t k) {
  if (art == 0) {
    return k == 0 ? TZubehoer::Neu("Ankerstange FIS A M12x160 A4", "095446", "P", 2, 3, 1, 4.1f)
                  : TZubehoer::Neu("Injektionsmörtel FIS V 360 S", "094404", "P", 1, 2, 1, 12.5f);
  }
  const std::string t = LangerText(art, kFreitextMax / 4);
  return TZubehoer::Neu(t, t, t, 1 + k, 3 - k, 1, 4.1f);
}

template <class T>
std::vector<std::string> Dateizeilen(const T& o) {
  return karvelo::AlsDateiZeilen(o.SpeicherText());
}

// The object's block with every free text replaced by `lang`.
template <class T>
std::vector<std::string> MitLangenTexten(const T& o, const std::string& lang, int32_t& anzahl) {
  std::vector<std::string> z = Dateizeilen(o);
  const auto zurueck = [](const std::vector<std::string>& block) {
    const std::unique_ptr<T> n = karvelo::NeuesObjekt<T>(Detailnamen::AusDatei);
    karvelo::ObjektLaden(*n, block);
    return Dateizeilen(*n);
  };
  std::vector<std::size_t> frei;
  for (std::size_t i = 1; i < z.size(); ++i) {
    double zahl = 0;
    if ((!z[i].empty() && z[i][0] == '$') || karvelo::ParseDecimal(z[i], zahl) ||
        z[i].find_first_of("#?") != std::string::npos || z[i].find("§") != std::string::npos)
      continue;
    std::vector<std::string> probe = z;
    probe[i] = lang;
    try {
      const std::vector<std::string> w = zurueck(probe);
      if (i < w.size() && w[i] == lang) frei.push_back(i);
    } catch (const std::exception&) {
    }
  }
  for (const std::size_t i : frei) z[i] = lang;
  anzahl += static_cast<int32_t>(frei.size());
  return z;
}

// The example `datei` as the reader opens it with every free text of kind
// `art` (0: as it is), everything chosen for printing. Returns the number
// of free texts made long in the objects' blocks.
int32_t MitFreitexten(karvelo::Dokument& d, const char* datei, int64_t art) {
  std::ifstream in(std::filesystem::path(KARVELO_BEISPIELE) / datei, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  karvelo::Dokument q;
  karvelo::DateiErgebnis e = q.AusText(bytes, datei);
  if (!e.Ok()) throw std::runtime_error(std::string(datei) + ": " + e.Meldung);
  const auto teile = [art](TZubehoerArray& zub) {
    zub = {Zubehoerteil(art, 0), Zubehoerteil(art, 1)};
  };
  for (auto& p : q.FT.Objekte) {
    for (int32_t r = TFertigteilHZ::kPKH1; r <= TFertigteilHZ::kDZu2; ++r)
      teile(p->Bauteil(r).Zubehoer);
    for (TZusatzDetail& z : p->ZusatzDetails) teile(z.Zubehoer);
  }
  for (auto& p : q.FE.Objekte) {
    for (auto& a : p->PKE) teile(a->Zubehoer);
    for (TZusatzDetail& z : p->ZusatzDetails) teile(z.Zubehoer);
  }
  std::string text = q.DateiText();
  int32_t anzahl = 0;
  if (art > 0) {
    const std::string lang = LangerText(art, kFreitextMax);
    std::array<std::vector<std::string>, 3> bloecke;
    const auto anhaengen = [&lang, &anzahl](const auto& objekte, std::vector<std::string>& ziel) {
      for (const auto& p : objekte) {
        const std::vector<std::string> b = MitLangenTexten(*p, lang, anzahl);
        ziel.insert(ziel.end(), b.begin(), b.end());
      }
    };
    anhaengen(q.FT.Objekte, bloecke[0]);
    anhaengen(q.FE.Objekte, bloecke[1]);
    anhaengen(q.FM.Objekte, bloecke[2]);
    std::vector<std::string> zeilen = karvelo::ContainerZeilen(q.ProjDaten, bloecke);
    // The 21 header fields and the view names (the reader cuts them to
    // their fields).
    for (std::size_t i = 2; i < 23; ++i) zeilen[i] = lang;
    for (std::size_t i = 0; i < q.ProjDaten.Ansichten.size(); ++i) zeilen[25 + i] = lang;
    text = karvelo::ZeilenAlsDatei(zeilen);
  }
  e = d.AusText(text, datei);
  if (!e.Ok()) throw std::runtime_error(std::string(datei) + " as reopened: " + e.Meldung);
  for (auto& p : d.FT.Objekte) {
    p->Drucken = true;
    for (int32_t r = TFertigteilHZ::kPKH1; r <= TFertigteilHZ::kDZu2; ++r)
      p->Bauteil(r).Drucken = true;
  }
  for (auto& p : d.FE.Objekte) {
    p->Drucken = true;
    for (auto& a : p->PKE) a->Drucken = true;
  }
  for (auto& p : d.FM.Objekte) p->Drucken = true;
  return anzahl;
}

enum class Bericht { HZ, EJ, VKA, Allgemein };

void BM_ReportLongTexts(benchmark::State& state, Bericht b) {
  static constexpr const char* kDatei[] = {"fassade.krv", "bruestung.krv", "schienen.krv",
                                           "fassade.krv"};
  karvelo::Dokument d;
  state.counters["long_texts"] = MitFreitexten(d, kDatei[static_cast<int>(b)], state.range(0));
  const auto file = std::filesystem::temp_directory_path() /
                    ("karvelo-bench-freitexte-" + std::to_string(static_cast<int>(b)) + ".pdf");
  for (auto _ : state) {
    bool ok = false;
    switch (b) {
      case Bericht::HZ:
        ok = PKH_pdfErstellen(d, std::vector<bool>(PKHAbschnitte, true), file.string(), {});
        break;
      case Bericht::EJ:
        ok = PKE_pdfErstellen(d, std::vector<bool>(PKEAbschnitte, true), file.string(), {});
        break;
      case Bericht::VKA:
        ok = VKA_pdfErstellen(d, std::vector<bool>(VKAAbschnitte, true), file.string(), {});
        break;
      case Bericht::Allgemein:
        ok = Allgemein_pdfErstellen(d, std::vector<bool>(AllgemeinAbschnitte, true), file.string(),
                                    {});
        break;
    }
    if (!ok) state.SkipWithError("save failed");
  }
  std::filesystem::remove(file);
}
BENCHMARK_CAPTURE(BM_ReportLongTexts, Hanger, Bericht::HZ)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReportLongTexts, Restraint, Bericht::EJ)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReportLongTexts, Channel, Bericht::VKA)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReportLongTexts, General, Bericht::Allgemein)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
