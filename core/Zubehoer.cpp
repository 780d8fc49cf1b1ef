/*
 * Builds accessory items, writes and reads them as text lines, merges them into packing lists and
 * spreads them over global lists. Text given to the constructor or SetPL passes through
 * ZubehoerText, so that it holds none of the characters SplitZubehoerZeile cuts at; SpeicherText
 * and Laden must therefore agree on the order of the seven fields. The catalogue and set lists are
 * shared globals: the two Fuellen functions clear and refill them from one complete list, and the
 * accessors hand out references to the globals themselves, so a caller sees later refills.
 */
#include "core/Zubehoer.h"

#include <algorithm>
#include <limits>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"

using karvelo::Contains;

std::vector<TZubehoer> Zub_FHB, Zub_UKA, Zub_FIS, Zub_FVerbund, Zub_FAnker, Zub_FSonstig,
    Zub_HVerbund, Zub_HAnker, Zub_HSonstig, Zub_Sonstig, Zub_VTR, Zub_SKM, Zub_SKS, Zub_DS2,
    Zub_DS3, Zub_USgez, Zub_US125, Zub_US9021, Zub_USsonstig;

std::vector<TSet> KPE_Sets, KPH1_Sets, KPH1A_Sets, KPH2_Sets, KPH2A_Sets;

// Works byte by byte: "§" is two bytes in UTF-8 (C2 A7) and becomes one "-", so the result can be
// shorter than the input, while "\r\n" becomes two blanks. "A#1§2" gives "A-1-2".
std::string ZubehoerText(std::string_view Text) {
  std::string out;
  out.reserve(Text.size());
  for (std::size_t i = 0; i < Text.size(); ++i) {
    const char c = Text[i];
    if (c == '#' || c == '?' || c == '$') {
      // C2 also starts other characters, such as "°" (C2 B0), so the second byte has to be tested
      // too. The length test keeps a C2 at the very end from reading past the text; it is then
      // copied as it is.
      out += '-';
    } else if (c == '\r' || c == '\n') {
      out += ' ';
    } else if (c == '\xC2' && i + 1 < Text.size() && Text[i + 1] == '\xA7') {  // "§"
      out += '-';
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

// Leaves all values to the member initialisers, so type and maker start at -1, whereas Laden puts
// 0 for a type or maker it cannot read.
TZubehoer::TZubehoer() = default;

// A catalogue record, its fields in the order of the catalogue columns.
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
TZubehoer::TZubehoer(std::string_view B, std::string_view ANr, std::string_view P, int32_t Anz,
                     int32_t T, int32_t H, float Pr, int32_t Du, int32_t Drm, int32_t Bt,
                     int32_t BD, int32_t V, int32_t VA)
    : Bezeichnung(ZubehoerText(B)),
      Artikelnummer(ZubehoerText(ANr)),
      Preis(Pr),
      Anzahl(Anz),
      PL(ZubehoerText(P)),
      Typ(T),
      Hersteller(H),
      KatalogDurchmesser(Du),
      Drehmoment(Drm),
      Bohrlochtiefe(Bt),
      BohrlochDurchmesser(BD),
      Verbindung(V),
      VerbindungAnzahl(VA) {}
// NOLINTEND(bugprone-easily-swappable-parameters)

TZubehoer TZubehoer::NeuTyp(const TZubehoer& Z) {
  TZubehoer copy = Z;
  copy.Details.clear();
  return copy;
}

void TZubehoer::AddDetail(std::string_view D) {
  // Details holds "name, name, "; compare whole names, not substrings.
  std::string_view rest = Details;
  // Cuts one name off the front per round. With Details "DE1, " and D "E1" the only item is "DE1",
  // no match, so the result is "DE1, E1, ".
  while (!rest.empty()) {
    const std::size_t end = rest.find(", ");
    const std::string_view item = rest.substr(0, end);
    if (item == D) return;
    // Has to come before the cut below: npos + 2 wraps round to 1, and the loop would go on one
    // character at a time.
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 2);
  }
  Details.append(D);
  Details += ", ";
}

void TZubehoer::SetPL(std::string_view P) { PL = ZubehoerText(P); }

std::string TZubehoer::GetDetails() const {
  // Guards the unsigned subtraction below, which would wrap for an empty text. "D1, D2, " has 8
  // characters, of which the first 6 are returned.
  if (Details.size() < 2) return std::string();
  return Details.substr(0, Details.size() - 2);
}

float TZubehoer::Durchmesser() const {
  struct Regel {
    std::string_view a, b;
    float d;
  };
  // The order of the rows is part of the rule. "M12x120/30" gives 12 because the M12 row comes
  // before the "20/" row, which "120/" would match as well. The bare hole sizes stand last, since
  // two digits turn up easily inside other numbers.
  static constexpr Regel regeln[] = {
      {"M24", "M 24", 24}, {"M20", "M 20", 20}, {"M16", "M 16", 16}, {"M12", "M 12", 12},
      {"M10", "M 10", 10}, {"M8", "M 8", 8},    {"20/", "20x", 20},  {"16/", "16x", 16},
      {"12/", "12x", 12},  {"10/", "10x", 10},  {"8/", "8x", 8},     {"21", "", 20},
      {"17", "", 16},      {"13", "", 12},      {"11", "10,5", 10},
  };
  for (const Regel& r : regeln) {
    // An empty b means that the row has no second spelling; it is skipped so that it cannot count
    // as a match.
    if (Contains(Bezeichnung, r.a) || (!r.b.empty() && Contains(Bezeichnung, r.b))) return r.d;
  }
  return 0;
}

// Catalogue values and detail names are not written, and the price keeps only two decimals, so an
// item read back by Laden is not a full copy.
std::string TZubehoer::SpeicherText() const {
  std::string s = Bezeichnung;
  s += '#';
  s += Artikelnummer;
  s += '#';
  s += Runden(Preis, 2);
  s += '#';
  s += karvelo::IntText(Anzahl);
  s += '#';
  s += PL;
  s += '#';
  s += karvelo::IntText(Typ);
  s += '#';
  s += karvelo::IntText(Hersteller);
  return s;
}

namespace {

// Splits at "#", "?" and the UTF-8 "§".
std::vector<std::string> SplitZubehoerZeile(std::string_view line) {
  // Starting with one empty part means that f[0] exists even for an empty line. Two separators in
  // a row give an empty field, which keeps the later fields at their positions.
  std::vector<std::string> parts(1);
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '#' || c == '?') {
      parts.emplace_back();
    } else if (c == '\xC2' && i + 1 < line.size() && line[i + 1] == '\xA7') {
      parts.emplace_back();
      ++i;
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

}  // namespace

void TZubehoer::Laden(std::string_view Zeile) {
  const std::vector<std::string> f = SplitZubehoerZeile(Zeile);
  // The line holds none of these values; without the reset, an item that is loaded again would
  // keep those of its former content.
  KatalogDurchmesser = Drehmoment = Bohrlochtiefe = BohrlochDurchmesser = 0;
  Verbindung = VerbindungAnzahl = 0;
  Details.clear();
  // Has to be called with n before f[n - 1] is read. Checking field by field, not once at the top,
  // is what leaves the earlier fields set when it throws.
  auto fehlt = [&](std::size_t n) {
    if (f.size() < n) {
      throw karvelo::AccessoryLineError("accessory line with " + std::to_string(f.size()) +
                                        " of 7 fields");
    }
  };
  Bezeichnung = f[0];
  fehlt(2);
  Artikelnummer = f[1];
  fehlt(3);
  float preis = 0;
  Preis = karvelo::ParseDecimal(f[2], preis) ? preis : 0.0f;
  fehlt(4);
  int32_t n = 0;
  Anzahl = karvelo::ParseInt(f[3], n) ? n : 1;
  fehlt(5);
  PL = f[4];
  fehlt(6);
  Typ = karvelo::ParseInt(f[5], n) ? n : 0;
  fehlt(7);
  Hersteller = karvelo::ParseInt(f[6], n) ? n : 0;
}

// --- TZubehoerListe ----------------------------------------------------------

namespace {

// The product of two int32_t values always fits into 64 bits, so it is formed there and clamped
// afterwards: 100000 x 30000 = 3000000000 becomes 2147483647.
int32_t SaturatedProduct(int32_t a, int32_t b) {
  const int64_t p = static_cast<int64_t>(a) * static_cast<int64_t>(b);
  return static_cast<int32_t>(std::clamp<int64_t>(p, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

int32_t SaturatedSum(int32_t a, int32_t b) {
  const int64_t s = static_cast<int64_t>(a) + static_cast<int64_t>(b);
  return static_cast<int32_t>(std::clamp<int64_t>(s, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

void TZubehoerListe::AddEins(const TZubehoer& z, std::string_view Detail, int32_t Anz) {
  // Pieces, not packs: Anz 3 and an item count of 4 make 12, and an existing entry of 5 rises to
  // 17.
  const int32_t stueck = SaturatedProduct(Anz, z.GetAnzahl());
  for (TZubehoer& e : Zubehoer) {
    // Only these two texts decide. Price, packing unit, type and the other values of a later match
    // are dropped; the entry keeps those of the item that came first.
    if (e.GetBezeichnung() == z.GetBezeichnung() && e.GetArtikelnummer() == z.GetArtikelnummer()) {
      e.SetAnzahl(SaturatedSum(e.GetAnzahl(), stueck));
      e.AddDetail(Detail);
      return;
    }
  }
  TZubehoer neu = TZubehoer::NeuTyp(z);
  neu.SetAnzahl(stueck);
  neu.AddDetail(Detail);
  Zubehoer.push_back(std::move(neu));
}

void TZubehoerListe::Add(const TZubehoerArray& Zub, std::string_view Detail, int32_t Anz) {
  for (const std::optional<TZubehoer>& z : Zub) {
    if (z) AddEins(*z, Detail, Anz);
  }
}

void TZubehoerListe::Add(const std::vector<TZubehoer>& Zub, std::string_view Detail, int32_t Anz) {
  for (const TZubehoer& z : Zub) AddEins(z, Detail, Anz);
}

// Add appends new entries at the end and does not keep the order, so sorting belongs after the
// last Add.
void TZubehoerListe::Sortieren() {
  std::stable_sort(Zubehoer.begin(), Zubehoer.end(), [](const TZubehoer& a, const TZubehoer& b) {
    return karvelo::CompareUtf16(a.GetBezeichnung(), b.GetBezeichnung()) < 0;
  });
}

// --- Catalogues and set lists --------------------------------------------------

std::vector<TZubehoer>& ZubKatalogListe(ZubKatalog k) {
  // A new enumerator needs a case here and in GehoertZuKatalog, and a higher ZubKatalogAnzahl.
  // Without the case here, filling it would clear and overwrite Zub_FHB through the last return.
  switch (k) {
    case ZubKatalog::FHB:
      return Zub_FHB;
    case ZubKatalog::UKA:
      return Zub_UKA;
    case ZubKatalog::FIS:
      return Zub_FIS;
    case ZubKatalog::FVerbund:
      return Zub_FVerbund;
    case ZubKatalog::FAnker:
      return Zub_FAnker;
    case ZubKatalog::FSonstig:
      return Zub_FSonstig;
    case ZubKatalog::HVerbund:
      return Zub_HVerbund;
    case ZubKatalog::HAnker:
      return Zub_HAnker;
    case ZubKatalog::HSonstig:
      return Zub_HSonstig;
    case ZubKatalog::Sonstig:
      return Zub_Sonstig;
    case ZubKatalog::DS2:
      return Zub_DS2;
    case ZubKatalog::DS3:
      return Zub_DS3;
    case ZubKatalog::VTR:
      return Zub_VTR;
    case ZubKatalog::SKM:
      return Zub_SKM;
    case ZubKatalog::SKS:
      return Zub_SKS;
    case ZubKatalog::USgez:
      return Zub_USgez;
    case ZubKatalog::US125:
      return Zub_US125;
    case ZubKatalog::US9021:
      return Zub_US9021;
    case ZubKatalog::USsonstig:
      return Zub_USsonstig;
  }
  return Zub_FHB;  // not reached
}

namespace {

bool Hat(std::string_view text, std::string_view part) {
  return Contains(karvelo::ToLowerAscii(text), karvelo::ToLowerAscii(part));
}

bool Beginnt(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         karvelo::EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

// Text begins with `first` and contains `then` somewhere after it.
bool BeginntUndDann(std::string_view text, std::string_view first, std::string_view then) {
  // Searching only behind the prefix keeps the two parts from overlapping: for "U-Scheibe" with
  // "U" and "Sch" the text searched is "-Scheibe".
  return Beginnt(text, first) && Hat(text.substr(first.size()), then);
}

}  // namespace

bool GehoertZuKatalog(ZubKatalog k, const TZubehoer& z) {
  const int32_t h = z.GetHersteller();
  const int32_t t = z.GetTyp();
  const std::string& b = z.GetBezeichnung();
  // The blank or hyphen is required, so "FISV" alone does not count.
  const bool fis = Hat(b, "FIS ") || Hat(b, "FIS-");
  // With maker 1, type 17 and no "FIS " an item is in FVerbund but not in FSonstig; type 18 puts
  // it in both. Type 27 with "FIS " goes to FIS and FSonstig, but not to FVerbund.
  switch (k) {
    case ZubKatalog::FHB:
      return h == 1 && Hat(b, "FHB");
    case ZubKatalog::UKA:
      return h == 1 && Hat(b, "UKA");
    case ZubKatalog::FIS:
      return t == 27 && h == 1 && fis;
    case ZubKatalog::FVerbund:
      return h == 1 && t > 16 && !fis;
    case ZubKatalog::FAnker:
      return h == 1 && t == 16;
    case ZubKatalog::FSonstig:
      return h == 1 && (t < 15 || t > 17);
    case ZubKatalog::HVerbund:
      return h == 2 && t == 15;
    case ZubKatalog::HAnker:
      return h == 2 && t == 16;
    case ZubKatalog::HSonstig:
      return h == 2 && t != 15 && t != 16;
    case ZubKatalog::Sonstig:
      // Maker -1, the value of an item built without data, is not accepted here.
      return (h == 0 || h > 2) && t >= 15 && t <= 17;
    case ZubKatalog::VTR:
      return t == 25;
    case ZubKatalog::SKM:
      return t == 14 && Hat(b, "mut");
    case ZubKatalog::SKS:
      return t == 14 && Hat(b, "schr");
    case ZubKatalog::DS2:
      return t == 23 && BeginntUndDann(b, "Druckverteilerpl", "Rdl");
    case ZubKatalog::DS3:
      return t == 13 && Hat(b, "DS3");
    case ZubKatalog::USgez:
      return t == 23 && Beginnt(b, "gez");
    case ZubKatalog::US125:
      return t == 26 && Hat(b, "DIN 125");
    case ZubKatalog::US9021:
      return t == 26 && Hat(b, "DIN 9021");
    case ZubKatalog::USsonstig:
      return (t == 23 || t == 26) && BeginntUndDann(b, "U", "Sch") && !Beginnt(b, "gez") &&
             !Hat(b, "DIN 125") && !Hat(b, "DIN 9021") && !Hat(b, "gekr");
  }
  return false;
}

void ZubehoerKatalogeFuellen(const std::vector<TZubehoer>& Alle) {
  // Relies on the enumerators running from 0 without gaps up to ZubKatalogAnzahl - 1.
  for (int32_t i = 0; i < ZubKatalogAnzahl; ++i) {
    const auto k = static_cast<ZubKatalog>(i);
    std::vector<TZubehoer>& liste = ZubKatalogListe(k);
    // Makes a repeated call replace the content, not add to it. Alle must not be one of these
    // global lists, as it would be emptied here before it is read.
    liste.clear();
    for (const TZubehoer& z : Alle) {
      if (GehoertZuKatalog(k, z)) liste.push_back(z);
    }
  }
}

std::vector<TSet>& SetListeGlobal(SetListe s) {
  switch (s) {
    case SetListe::KPE:
      return KPE_Sets;
    case SetListe::KPH1:
      return KPH1_Sets;
    case SetListe::KPH1A:
      return KPH1A_Sets;
    case SetListe::KPH2:
      return KPH2_Sets;
    case SetListe::KPH2A:
      return KPH2A_Sets;
  }
  return KPE_Sets;  // not reached
}

std::string_view SetListeSuchtext(SetListe s) {
  // The closing hyphen separates the variants: "PKH1A-6" contains "PKH1A-" but not "PKH1-".
  switch (s) {
    case SetListe::KPE:
      return "PKE";
    case SetListe::KPH1:
      return "PKH1-";
    case SetListe::KPH1A:
      return "PKH1A-";
    case SetListe::KPH2:
      return "PKH2-";
    case SetListe::KPH2A:
      return "PKH2A-";
  }
  return "";
}

void SetListenFuellen(const std::vector<TSet>& Alle) {
  for (SetListe s :
       {SetListe::KPE, SetListe::KPH1, SetListe::KPH1A, SetListe::KPH2, SetListe::KPH2A}) {
    std::vector<TSet>& liste = SetListeGlobal(s);
    liste.clear();
    for (const TSet& set : Alle) {
      // Each list is tested on its own, so a set whose name holds two of the search texts is
      // copied into both lists, and one with none of them into no list.
      if (Hat(set.GetName(), SetListeSuchtext(s))) liste.push_back(set);
    }
  }
}
