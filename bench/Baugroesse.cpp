#include "bench/Baugroesse.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "document/Dokument.h"

namespace karvelo::bench {
namespace {

// The objects of every family of every example project, as read.
struct Vorlagen {
  std::vector<std::unique_ptr<TFertigteilHZ>> FT;
  std::vector<std::unique_ptr<TFertigteilEJ>> FE;
  std::vector<std::unique_ptr<TSchieneFertigteil>> FM;
};

Vorlagen Beispiele(const std::filesystem::path& ordner) {
  Vorlagen out;
  for (const char* name : {"fassade.krv", "bruestung.krv", "schienen.krv", "altbestand.ftb"}) {
    std::ifstream in(ordner / name, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    Dokument d;
    const DateiErgebnis e = d.AusText(bytes, name);
    if (!e.Ok()) throw std::runtime_error(std::string(name) + ": " + e.Meldung);
    if (e.Gelesen[0])
      for (const auto& p : d.FT.Objekte) out.FT.push_back(p->Clone());
    if (e.Gelesen[1])
      for (const auto& p : d.FE.Objekte) out.FE.push_back(p->Clone());
    if (e.Gelesen[2])
      for (const auto& p : d.FM.Objekte) out.FM.push_back(p->Clone());
  }
  if (out.FT.empty() || out.FE.empty() || out.FM.empty())
    throw std::runtime_error("an example family is empty");
  return out;
}

// n objects repeating the templates in turn; the copies after the first
// round get the round's number after their name, as a facade's further
// storeys would.
template <typename T>
void Wiederholen(std::vector<std::unique_ptr<T>>& ziel,
                 const std::vector<std::unique_ptr<T>>& vorlagen, int32_t n) {
  ziel.clear();
  for (int32_t i = 0; i < n; ++i) {
    const std::size_t k = static_cast<std::size_t>(i) % vorlagen.size();
    auto o = vorlagen[k]->Clone();
    const auto runde = static_cast<std::size_t>(i) / vorlagen.size();
    if (runde > 0) o->PlattenName += " " + std::to_string(runde + 1);
    o->Drucken = true;
    ziel.push_back(std::move(o));
  }
}

}  // namespace

void BaugroesseFuellen(Dokument& d, int32_t faktor, const std::filesystem::path& beispiele) {
  const Vorlagen v = Beispiele(beispiele);
  Wiederholen(d.FT.Objekte, v.FT, 200 * faktor);
  Wiederholen(d.FE.Objekte, v.FE, 50 * faktor);
  Wiederholen(d.FM.Objekte, v.FM, 50 * faktor);
  for (auto& p : d.FT.Objekte)
    for (int32_t r = TFertigteilHZ::kPKH1; r <= TFertigteilHZ::kDZu2; ++r)
      p->Bauteil(r).Drucken = true;
  for (auto& p : d.FE.Objekte)
    for (auto& a : p->PKE) a->Drucken = true;
}

}  // namespace karvelo::bench
