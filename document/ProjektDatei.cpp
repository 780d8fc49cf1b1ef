#include "document/ProjektDatei.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Steuerzeichen.h"
#include "core/Text.h"
#include "core/Textsprache.h"
#include "document/Dateiende.h"
#include "document/Formatrevision.h"
#include "document/OhneZahl.h"
#include "model/panel/FertigteilEJ.h"

namespace karvelo {
namespace {

// The header field of the date (KopfFeldName).
constexpr int32_t kKopfFeldDatum = 4;

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kMarker[kFamilien] = {"ftb", "fej", "vka"};
constexpr std::string_view kSchluessel[kFamilien] = {"$Platte", "$Platte", "$VKA"};

bool IstMarker(std::string_view zeile) {
  return zeile == kMarker[0] || zeile == kMarker[1] || zeile == kMarker[2];
}

// UTF-16 code units to UTF-8; unpaired surrogates become U+FFFD.
std::string Utf16ZuUtf8(std::string_view bytes, bool bigEndian) {
  std::u32string cps;
  cps.reserve(bytes.size() / 2);
  const std::size_t n = bytes.size() / 2;
  auto unit = [&](std::size_t i) -> char32_t {
    const auto a = static_cast<unsigned char>(bytes[2 * i]);
    const auto b = static_cast<unsigned char>(bytes[2 * i + 1]);
    return bigEndian ? static_cast<char32_t>((a << 8) | b) : static_cast<char32_t>((b << 8) | a);
  };
  for (std::size_t i = 0; i < n; ++i) {
    const char32_t u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n) {
      const char32_t v = unit(i + 1);
      if (v >= 0xDC00 && v <= 0xDFFF) {
        cps.push_back(0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00));
        ++i;
        continue;
      }
    }
    cps.push_back(u >= 0xD800 && u <= 0xDFFF ? char32_t{0xFFFD} : u);
  }
  if (bytes.size() % 2 != 0) cps.push_back(0xFFFD);
  return Utf32ToUtf8(cps);
}

// Lines of decoded text: CR LF, LF and CR each end a line; a last line
// without line end counts, an empty text has no lines.
std::vector<std::string> Zeilen(std::string_view text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      out.emplace_back(text.substr(start, i - start));
      i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
      start = i;
    } else {
      ++i;
    }
  }
  if (start < text.size()) out.emplace_back(text.substr(start));
  return out;
}

void ZeileAnhaengen(std::string& out, std::string_view zeile) {
  // Line breaks inside one entry (remarks) become line breaks of the file;
  // the text between them is copied in one piece.
  const std::size_t n = zeile.size();
  std::size_t i = 0;
  for (;;) {
    std::size_t umbruch = i;
    while (umbruch < n && zeile[umbruch] != '\r' && zeile[umbruch] != '\n') ++umbruch;
    out.append(zeile.substr(i, umbruch - i));
    out += "\r\n";
    if (umbruch == n) break;
    i = umbruch +
        ((zeile[umbruch] == '\r' && umbruch + 1 < n && zeile[umbruch + 1] == '\n') ? 2 : 1);
  }
}

}  // namespace

std::string_view FamilienMarker(Familie f) { return kMarker[static_cast<int32_t>(f)]; }
std::string_view BlockSchluessel(Familie f) { return kSchluessel[static_cast<int32_t>(f)]; }

namespace {

// How Windows-1252 text can look like UTF-8. In German and English text
// saved as Windows-1252 the bytes 0xC2 to 0xF4 are letters and the signs ×
// and Ø, and the bytes 0x80 to 0xBF are signs (€ „ “ ” – … NBSP ° ² ³ ½ ...)
// and a few letters (Š š Œ œ Ž ž Ÿ). Such a text is valid UTF-8 only where
// each of its high letters stands directly before one to three of these
// signs, as the last letter of a word before a quote, a dash or a
// non-breaking space ("Maß\xA0", "Café–…") or a number's sign before its
// space or superscript ("Ø\xA0" "4×²"). A sequence of a UTF-8 file reads
// so in Windows-1252 only when its first byte is such a letter or sign and
// the bytes after it are such signs: the letters and signs a UTF-8 text
// holds (ä ß é „ – ° Ø ×, ẞ ș ț ʼ ㎡, Greek, Cyrillic, Vietnamese, Chinese
// ...) begin with other bytes or go on with letters (ß is "Ã\x9F",
// – is "â€“", ẞ is "áºž").

// Bytes that, in Windows-1252, follow the sign × or Ø in a number: a
// non-breaking space, ° ± ² ³ µ · ¹ ¼ ½ ¾.
constexpr std::string_view kNachZahlzeichen = "\xA0\xB0\xB1\xB2\xB3\xB5\xB7\xB9\xBC\xBD\xBE";
// Bytes that, in Windows-1252, follow the last letter of a word (or a sign
// after it): those after a number's sign, and € ‚ „ … † ‡ ‰ ‹ ‘ ’ “ ” • – —
// ™ › § © « soft hyphen ® ´ ».
constexpr std::string_view kNachWort =
    "\xA0\xB0\xB1\xB2\xB3\xB5\xB7\xB9\xBC\xBD\xBE"
    "\x80\x82\x84\x85\x86\x87\x89\x8B\x91\x92\x93\x94\x95\x96\x97\x99\x9B"
    "\xA7\xA9\xAB\xAD\xAE\xB4\xBB";

// Letters that end words in German and English text, capitals (CAFÉ, MENÜ)
// included: É Ü ß à ä è é ê ë; and the signs × and Ø of a number.
constexpr std::string_view kWortende = "\xC9\xDC\xDF\xE0\xE4\xE8\xE9\xEA\xEB";
constexpr std::string_view kZahlzeichen = "\xD7\xD8";

// Whether a UTF-8 sequence (its bytes) reads in Windows-1252 as German or
// English text: a word's last letter before signs that follow a word, or ×
// or Ø before a sign of a number.
bool WieCp1252(std::string_view folge) {
  const auto alle = [rest = folge.substr(1)](std::string_view folgen) {
    return std::all_of(rest.begin(), rest.end(),
                       [folgen](char c) { return folgen.find(c) != std::string_view::npos; });
  };
  if (kZahlzeichen.find(folge[0]) != std::string_view::npos) return alle(kNachZahlzeichen);
  return kWortende.find(folge[0]) != std::string_view::npos && alle(kNachWort);
}

// Whether a UTF-8 sequence (its bytes) reads in Windows-1252 as a letter
// (Ä to ÿ; not Â and Ã, which begin the umlauts of UTF-8: "Ã¼" is "ü") before
// signs that follow a word.
bool BuchstabeVorZeichen(std::string_view folge) {
  if (static_cast<unsigned char>(folge[0]) < 0xC4) return false;
  return std::all_of(folge.begin() + 1, folge.end(),
                     [](char c) { return kNachWort.find(c) != std::string_view::npos; });
}

// Whether bytes without a byte order mark are read as Windows-1252 as a
// whole: when they hold no well-formed multi-byte UTF-8 sequence (each high
// byte is a character of its own), or when their multi-byte sequences are
// what Windows-1252 text read as UTF-8 gives: a C1 control (which no text
// of this program holds, but Windows-1252 text read as UTF-8 gives: "Â€"),
// or only sequences that read in Windows-1252 as German or English text
// (WieCp1252), so that a Windows-1252 file whose few high bytes happen to
// pair up as UTF-8 keeps its letters. Otherwise they are UTF-8 (many
// editors and sync tools drop the mark), whatever characters they hold,
// and a byte among them that is no part of a well-formed sequence is a
// stray Windows-1252 character (a line pasted from a Windows-1252 text).
bool Cp1252OhneBom(std::string_view bytes) {
  bool einzeln = false;    // a high byte that is no part of a sequence
  bool steuerung = false;  // a C1 control as a sequence
  for (std::size_t pos = 0; pos < bytes.size();) {
    if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
      ++pos;
      continue;
    }
    // A high byte read alone is no part of a well-formed sequence.
    const std::size_t anfang = pos;
    const char32_t c = NextCodePoint(bytes, pos);
    if (pos - anfang == 1) {
      einzeln = true;
      continue;
    }
    // A C1 control decides nothing beside other high bytes: Windows-1252
    // text read as UTF-8 gives it ("Â€" beside the file's umlauts), and so
    // does a dash or an ellipsis of a UTF-8 text that went through Latin-1
    // once. Letters of UTF-8 beside it make the file UTF-8, and so does a
    // file whose only high bytes are such controls: Windows-1252 text
    // hardly ever pairs "Â" with a sign; the control is named with its
    // line.
    if (c <= 0x9F) {
      steuerung = true;
      continue;
    }
    if (!WieCp1252(bytes.substr(anfang, pos - anfang))) return false;
  }
  return !steuerung || einzeln;
}

// UTF-8 whose bytes that are no part of a well-formed sequence are read one
// by one as Windows-1252 characters. `fremd` gets the lines (from 1) read
// other than as the file's main encoding: where the file is UTF-8 (it has a
// byte order mark, or more multi-byte sequences than such bytes, not all of
// which read in Windows-1252 as a letter before signs), the lines that held
// such bytes; else (a Windows-1252 file with byte pairs that happen to form
// UTF-8), the lines whose bytes were read as UTF-8, and `hauptCp1252` is
// set. A run of such bytes counts as one. CR LF, LF and CR each end a line, as
// Zeilen cuts them.
std::string Utf8MitFremdenBytes(std::string_view bytes, bool mitBom, std::vector<int32_t>& fremd,
                                bool& hauptCp1252) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  std::vector<int32_t> utf8Zeilen;
  std::size_t folgen = 0;
  std::size_t einzelne = 0;
  bool folgenWieText = true;  // every sequence reads in Windows-1252 as a letter before signs
  std::size_t nachFremd = std::string_view::npos;  // the byte after the last stray one
  int32_t zeile = 1;
  for (std::size_t pos = 0; pos < bytes.size();) {
    const char c = bytes[pos];
    if (static_cast<unsigned char>(c) < 0x80) {
      out += c;
      ++pos;
      if (c == '\n' || (c == '\r' && (pos == bytes.size() || bytes[pos] != '\n'))) ++zeile;
      continue;
    }
    const std::size_t n = Utf8SequenceLength(bytes, pos);
    if (n > 0) {
      folgenWieText = folgenWieText && BuchstabeVorZeichen(bytes.substr(pos, n));
      out.append(bytes.substr(pos, n));
      pos += n;
      ++folgen;
      if (utf8Zeilen.empty() || utf8Zeilen.back() != zeile) utf8Zeilen.push_back(zeile);
      continue;
    }
    // A run of such bytes counts once: a character written as two
    // surrogates (CESU-8) is six of them.
    if (pos != nachFremd) ++einzelne;
    out += Cp1252ToUtf8(bytes.substr(pos, 1));
    nachFremd = ++pos;
    if (fremd.empty() || fremd.back() != zeile) fremd.push_back(zeile);
  }
  // Beside stray bytes, sequences each of which reads in Windows-1252 as a
  // letter before signs are the coincidence however many there are
  // (Windows-1252 text whose "Ä" stands before a quote): their lines are
  // the ones to name, as read otherwise than the text around them.
  hauptCp1252 = !mitBom && (einzelne > folgen || folgenWieText);
  if (hauptCp1252) fremd = std::move(utf8Zeilen);
  return out;
}

// A file's text in UTF-8, by its byte order mark; without one, Windows-1252
// when Cp1252OhneBom says so, else UTF-8 with its stray bytes read as
// Windows-1252. The text lies in the bytes where they are UTF-8 already,
// else in a copy of its own.
struct Dekodiert {
  std::string_view Text;
  std::shared_ptr<const std::string> Kopie;
  std::vector<int32_t> FremdeBytes;  // lines (from 1) read other than the main encoding
  bool HauptCp1252 = false;          // ... which is Windows-1252 (see Utf8MitFremdenBytes)
};

Dekodiert Dekodieren(std::string_view bytes) {
  Dekodiert d;
  const auto kopie = [&d](std::string text) {
    d.Kopie = std::make_shared<const std::string>(std::move(text));
    d.Text = *d.Kopie;
  };
  const bool mitBom = bytes.substr(0, 3) == kBom;
  if (mitBom) {
    // A mark written twice (a tool that adds one to a text that has it)
    // holds no text either.
    while (bytes.substr(0, 3) == kBom) bytes.remove_prefix(3);
  } else if (bytes.size() >= 2) {
    const auto a = static_cast<unsigned char>(bytes[0]);
    const auto b = static_cast<unsigned char>(bytes[1]);
    if ((a == 0xFF && b == 0xFE) || (a == 0xFE && b == 0xFF)) {
      kopie(Utf16ZuUtf8(bytes.substr(2), a == 0xFE));
      return d;
    }
  }
  if (!mitBom && Cp1252OhneBom(bytes)) {
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) {
      d.Text = bytes;
    } else {
      kopie(Cp1252ToUtf8(bytes));
    }
  } else if (IsValidUtf8(bytes)) {
    d.Text = bytes;
  } else {
    kopie(Utf8MitFremdenBytes(bytes, mitBom, d.FremdeBytes, d.HauptCp1252));
  }
  return d;
}

}  // namespace

namespace {

bool HatZeilenumbruch(std::string_view e) {
  for (const char c : e) {
    if (c == '\r' || c == '\n') return true;
  }
  return false;
}

}  // namespace

bool MitZeilenumbruch(const std::vector<std::string>& eintraege) {
  for (const auto& e : eintraege) {
    if (HatZeilenumbruch(e)) return true;
  }
  return false;
}

std::vector<std::string> AlsDateiZeilen(const std::vector<std::string>& eintraege) {
  std::vector<std::string> out;
  out.reserve(eintraege.size());
  for (const auto& e : eintraege) {
    if (!HatZeilenumbruch(e)) {
      out.push_back(e);
    } else {
      std::vector<std::string> teile = Zeilen(e);
      if (e.back() == '\r' || e.back() == '\n') teile.emplace_back();
      out.insert(out.end(), teile.begin(), teile.end());
    }
  }
  return out;
}

namespace {

// Index of the last line holding a "$", -1 when none.
int64_t LetzteSchluesselZeile(const std::vector<std::string>& z) {
  for (std::size_t i = z.size(); i > 0; --i) {
    if (z[i - 1].find('$') != std::string::npos) return static_cast<int64_t>(i - 1);
  }
  return -1;
}

// A project block that stands alone at the end of a file is complete when it
// holds the 21 fields, the views key, the count and as many view names.
bool KopfVollstaendig(const std::vector<std::string>& b) {
  if (b.size() < 25 || b[23] != "$Ansichten") return false;
  int32_t n = 0;
  if (!ParseWholeNumber(b[24], n)) return false;
  return n < 1 || b.size() - 25 >= static_cast<std::size_t>(n);
}

}  // namespace

std::vector<std::string> DateiZeilen(std::string_view bytes) {
  return Zeilen(Dekodieren(bytes).Text);
}

std::size_t DateiLaenge(const std::vector<std::string>& zeilen) {
  std::size_t n = 0;
  for (const auto& z : zeilen) n += z.size() + 2;
  return n;
}

void ZeilenAnhaengen(std::string& datei, const std::vector<std::string>& zeilen) {
  for (const auto& z : zeilen) ZeileAnhaengen(datei, z);
}

std::string ZeilenAlsDatei(const std::vector<std::string>& zeilen) {
  std::string out;
  out.reserve(kBom.size() + DateiLaenge(zeilen));
  out += kBom;
  ZeilenAnhaengen(out, zeilen);
  return out;
}

std::vector<std::string> KopfZeilen(const TProjektDaten& k) {
  std::vector<std::string> z;
  z.reserve(25 + k.Ansichten.size());
  z.emplace_back(kMarker[0]);
  z.emplace_back("$Projekt");
  z.push_back(k.GetBauvorhaben());
  z.push_back(k.GetBauvorhabenZ2());
  z.push_back(k.GetAufsteller());
  z.push_back(k.GetAufstellerZ2());
  z.push_back(k.GetDatum());
  z.push_back(k.GetStrasse(false));
  z.push_back(k.GetPLZ(false));
  z.push_back(k.GetOrt(false));
  z.push_back(k.GetA_Strasse(false));
  z.push_back(k.GetA_PLZ(false));
  z.push_back(k.GetA_Ort(false));
  z.push_back(k.GetBauherr());
  z.push_back(k.GetBau_Strasse(false));
  z.push_back(k.GetBau_PLZ(false));
  z.push_back(k.GetBau_Ort(false));
  z.push_back(k.GetAuftraggeber());
  z.push_back(k.GetKunde_Strasse(false));
  z.push_back(k.GetKunde_PLZ(false));
  z.push_back(k.GetKunde_Ort(false));
  z.push_back(k.GetProjektnummer());
  z.push_back(k.GetBearbeiter());
  z.emplace_back("$Ansichten");
  z.push_back(IntText(static_cast<int64_t>(k.Ansichten.size())));
  for (const auto& a : k.Ansichten) z.push_back(a);
  return z;
}

std::vector<std::string> ContainerZeilen(
    const TProjektDaten& kopf, const std::array<std::vector<std::string>, 3>& objektZeilen) {
  std::vector<std::string> z = KopfZeilen(kopf);
  const std::vector<std::string> format = FormatZeilen();
  z.reserve(z.size() + format.size() + objektZeilen[0].size() + objektZeilen[1].size() +
            objektZeilen[2].size() + 2);
  z.insert(z.end(), format.begin(), format.end());
  z.insert(z.end(), objektZeilen[0].begin(), objektZeilen[0].end());
  z.emplace_back(kMarker[1]);
  z.insert(z.end(), objektZeilen[1].begin(), objektZeilen[1].end());
  z.emplace_back(kMarker[2]);
  z.insert(z.end(), objektZeilen[2].begin(), objektZeilen[2].end());
  return z;
}

std::string ContainerBytes(const TProjektDaten& kopf,
                           const std::array<std::vector<std::string>, 3>& objektBloecke) {
  std::vector<std::string> kopfZeilen = KopfZeilen(kopf);
  const std::vector<std::string> format = FormatZeilen();
  kopfZeilen.insert(kopfZeilen.end(), format.begin(), format.end());
  std::size_t n = kBom.size() + DateiLaenge(kopfZeilen) + kMarker[1].size() + kMarker[2].size() + 4;
  for (const auto& familie : objektBloecke) {
    for (const auto& b : familie) n += b.size();
  }
  std::string out;
  out.reserve(n);
  out += kBom;
  ZeilenAnhaengen(out, kopfZeilen);
  auto bloecke = [&out](const std::vector<std::string>& familie) {
    for (const auto& b : familie) out += b;
  };
  bloecke(objektBloecke[0]);
  ZeileAnhaengen(out, kMarker[1]);
  bloecke(objektBloecke[1]);
  ZeileAnhaengen(out, kMarker[2]);
  bloecke(objektBloecke[2]);
  return out;
}

namespace {

// Whether a marker line followed by `naechste` (nullptr: the file ends) may
// begin a section: a section holds nothing, or begins with the project
// block, or with its first object.
bool SektionDarfBeginnen(std::string_view marker, const std::string_view* naechste) {
  if (naechste == nullptr || IstMarker(*naechste) || *naechste == "$Projekt") return true;
  return *naechste == (marker == kMarker[2] ? kSchluessel[2] : kSchluessel[0]);
}

// One line of a text, read in place: its text without the line end, and
// where the next line begins (the text's size after the last line).
struct TextZeile {
  std::string_view Inhalt;
  std::size_t Naechste = 0;
};

// The line that begins at `pos`; CR LF, LF and CR each end a line, as
// Zeilen splits.
TextZeile ZeileAb(std::string_view text, std::size_t pos) {
  std::size_t i = pos;
  while (i < text.size() && text[i] != '\r' && text[i] != '\n') ++i;
  TextZeile z{text.substr(pos, i - pos), i};
  if (i < text.size()) {
    z.Naechste = i + ((text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1);
  }
  return z;
}

// A section of the text: the bytes [Von, Bis) and the index of its first
// line among the file's lines.
struct Sektion {
  std::size_t Von = 0;
  std::size_t Bis = 0;
  int32_t ErsteZeile = 0;
};

// The sections of a text (see ProjektDatei.h): the first one holds the
// lines before the first marker that begins a section, and may be empty.
std::vector<Sektion> SektionenTeilen(std::string_view text) {
  std::vector<Sektion> out(1);
  int32_t nr = 0;
  for (std::size_t pos = 0; pos < text.size(); ++nr) {
    const TextZeile z = ZeileAb(text, pos);
    if (IstMarker(z.Inhalt)) {
      bool beginnt = nr == 0;
      if (!beginnt) {
        if (z.Naechste < text.size()) {
          const std::string_view naechste = ZeileAb(text, z.Naechste).Inhalt;
          beginnt = SektionDarfBeginnen(z.Inhalt, &naechste);
        } else {
          beginnt = SektionDarfBeginnen(z.Inhalt, nullptr);
        }
      }
      if (beginnt) {
        out.back().Bis = pos;
        out.push_back({pos, pos, nr});
      }
    }
    pos = z.Naechste;
  }
  out.back().Bis = text.size();
  return out;
}

// The family a section belongs to by its first line; none for the lines
// before the first marker (except the old channel files).
std::optional<Familie> SektionsFamilie(std::string_view text, const Sektion& s,
                                       bool letzteSektion) {
  if (s.Von == s.Bis) return std::nullopt;
  const std::string_view erste = ZeileAb(text.substr(0, s.Bis), s.Von).Inhalt;
  if (erste == kMarker[0]) return Familie::HZ;
  if (erste == kMarker[1]) return Familie::EJ;
  if (erste == kMarker[2]) return Familie::VKA;
  if (erste == "VKA" && letzteSektion) return Familie::VKA;
  return std::nullopt;
}

// A family section cut into its leading block (when an object key follows)
// and its object blocks (at least one).
struct FamilienBloecke {
  std::optional<std::string_view> Kopfblock;
  std::vector<DateiBlock> Objekte;
};

FamilienBloecke SektionZerlegen(std::string_view text, const Sektion& s, Familie f) {
  const std::string_view key = BlockSchluessel(f);
  const std::string_view t = text.substr(s.Von, s.Bis - s.Von);
  std::vector<DateiBlock> bloecke;
  std::size_t anfang = 0;
  int32_t startzeile = s.ErsteZeile + 1;
  int32_t nr = s.ErsteZeile;
  for (std::size_t pos = 0; pos < t.size(); ++nr) {
    const TextZeile z = ZeileAb(t, pos);
    if (z.Inhalt == key) {
      bloecke.push_back({t.substr(anfang, pos - anfang), startzeile, std::nullopt});
      anfang = pos;
      startzeile = nr + 1;
    }
    pos = z.Naechste;
  }
  bloecke.push_back({t.substr(anfang), startzeile, std::nullopt});
  FamilienBloecke out;
  if (bloecke.size() > 1) {
    out.Kopfblock = bloecke.front().Text;
    out.Objekte.assign(bloecke.begin() + 1, bloecke.end());
  } else {
    out.Objekte = std::move(bloecke);
  }
  return out;
}

// Line ends a tool changed in every line of a file, so that no line reads
// as the program wrote it: CR CR LF after every line (a text converted to
// CR LF twice), or a blank or a tab at the end of every line, the marker
// line included (a tool that pads lines). The text is read without them,
// in a copy of its own.
ContainerInhalt::Zeilenende ZeilenendenBereinigen(Dekodiert& d) {
  const std::string_view text = d.Text;
  const auto kopie = [&d](std::string neu) {
    d.Kopie = std::make_shared<const std::string>(std::move(neu));
    d.Text = *d.Kopie;
  };
  std::size_t lf = 0;
  std::size_t crcrlf = 0;
  std::size_t lfcr = 0;
  std::size_t cr = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') ++cr;
    if (text[i] != '\n') continue;
    ++lf;
    if (i >= 2 && text[i - 1] == '\r' && text[i - 2] == '\r') ++crcrlf;
    if (i + 1 < text.size() && text[i + 1] == '\r') ++lfcr;
  }
  // LF CR after every line (the two bytes of a line end swapped): read as
  // CR LF.
  if (lf > 0 && lfcr == lf && cr == lf && text[0] != '\r') {
    std::string neu(text);
    for (std::size_t i = 0; i + 1 < neu.size(); ++i) {
      if (neu[i] == '\n' && neu[i + 1] == '\r') {
        neu[i] = '\r';
        neu[i + 1] = '\n';
        ++i;
      }
    }
    kopie(std::move(neu));
    return ContainerInhalt::Zeilenende::LfCr;
  }
  if (lf > 0 && crcrlf == lf && cr == 2 * lf) {
    std::string neu;
    neu.reserve(text.size() - lf);
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\r') continue;
      neu += text[i];
    }
    kopie(std::move(neu));
    return ContainerInhalt::Zeilenende::CrCrLf;
  }
  // A padded marker line is what tells such a file: no file the program
  // wrote begins with one.
  const std::string_view erste = ZeileAb(text, 0).Inhalt;
  if (erste.size() < 2 || (erste.back() != ' ' && erste.back() != '\t'))
    return ContainerInhalt::Zeilenende::Ok;
  // The older channel files begin with "VKA".
  const std::string_view marker = erste.substr(0, erste.size() - 1);
  if (!IstMarker(marker) && marker != "VKA") return ContainerInhalt::Zeilenende::Ok;
  const char zeichen = erste.back();
  std::vector<std::string_view> zeilen;
  for (std::size_t pos = 0; pos < text.size();) {
    const TextZeile z = ZeileAb(text, pos);
    if (z.Inhalt.empty() || z.Inhalt.back() != zeichen) return ContainerInhalt::Zeilenende::Ok;
    zeilen.push_back(z.Inhalt.substr(0, z.Inhalt.size() - 1));
    pos = z.Naechste;
  }
  std::string neu;
  neu.reserve(text.size());
  for (const std::string_view z : zeilen) {
    neu.append(z);
    neu += "\r\n";
  }
  kopie(std::move(neu));
  return zeichen == ' ' ? ContainerInhalt::Zeilenende::Leerzeichen
                        : ContainerInhalt::Zeilenende::Tabulator;
}

}  // namespace

bool IstFamilienMarker(std::string_view zeile) { return IstMarker(zeile); }

std::vector<std::string> BlockZeilen(std::string_view text) { return Zeilen(text); }

std::string_view OhneSteuerzeichenAmEnde(std::string_view zeile) {
  std::size_t ende = zeile.size();
  while (ende > 0) {
    std::size_t anfang = ende - 1;
    while (anfang > 0 && (static_cast<unsigned char>(zeile[anfang]) & 0xC0) == 0x80) --anfang;
    std::size_t pos = anfang;
    const char32_t c = NextCodePoint(zeile, pos);
    if (!IsTextControl(c) || c == U'\t') break;
    ende = anfang;
  }
  return zeile.substr(0, ende);
}

bool KopfLesen(const std::vector<std::string>& b, TProjektDaten& kopf) {
  static const std::string leer;
  auto L = [&](std::size_t i) -> const std::string& { return i < b.size() ? b[i] : leer; };
  if (L(1) != "$Projekt") return false;
  kopf.Setzen(L(2), L(3), L(4), L(5), L(21), L(6));
  kopf.BV_Addresse(L(2), L(3), L(7), L(8), L(9));
  kopf.A_Addresse(L(4), L(5), L(10), L(11), L(12));
  kopf.Bau_Addresse(L(13), L(14), L(15), L(16));
  kopf.Kunde_Addresse(L(17), L(18), L(19), L(20));
  kopf.SetBearbeiter(L(22));
  int32_t n = 0;
  if (L(23) == "$Ansichten" && ParseWholeNumber(L(24), n)) {
    kopf.Ansichten.clear();
    // The count is checked against the lines the block really has.
    const std::size_t vorhanden = b.size() > 25 ? b.size() - 25 : 0;
    const std::size_t anzahl = n < 1 ? 0 : std::min(static_cast<std::size_t>(n), vorhanden);
    kopf.Ansichten.assign(b.begin() + 25, b.begin() + 25 + static_cast<std::ptrdiff_t>(anzahl));
  }
  return true;
}

namespace {

// Places after the decimal separator of a number as written; 0 for a whole
// number.
int32_t Stellen(std::string_view zahl) {
  const std::size_t p = zahl.find_first_of(",.");
  if (p == std::string_view::npos) return 0;
  int32_t n = 0;
  for (std::size_t i = p + 1; i < zahl.size() && zahl[i] >= '0' && zahl[i] <= '9'; ++i) ++n;
  return n;
}

// The same drawing script for the other decimal style.
bool GleichesSkript(const std::string& a, const std::string& b) {
  return a.size() == b.size() + 1 && a[0] == 'P' && a.compare(1, std::string::npos, b) == 0 &&
         b.rfind("Grafik", 0) == 0;
}

// The same accessory line with its price in the other decimal style: the
// line holds the price in the separator of the workstation that wrote it
// ("Mutter#A1#0.00#2#1#1#1"), and the item reads either, so a file written
// with "." holds what a "," workstation writes ("…#0,00#…"). Every other
// field must stand as it is; the price must read as the same float.
bool GleicheZubehoerZeile(std::string_view datei, std::string_view geschrieben) {
  constexpr std::size_t kFelder = 7;
  const std::vector<std::string> a = Split(datei, "#");
  const std::vector<std::string> b = Split(geschrieben, "#");
  if (a.size() != kFelder || b.size() != kFelder) return false;
  for (std::size_t i = 0; i < kFelder; ++i) {
    if (i != 2 && a[i] != b[i]) return false;
  }
  float x = 0;
  float y = 0;
  return a[2] != b[2] && ParseDecimal(a[2], x) && ParseDecimal(b[2], y) && std::isfinite(x) &&
         x == y;
}

// The header field (KopfFeldMax) of line `i` of a project block; -1 for the
// keys and the view count.
int32_t KopfFeld(std::size_t i) {
  if (i < 2 || i == 23 || i == 24) return -1;
  return static_cast<int32_t>(i < 23 ? i - 2 : i - 25 + 21);
}

// Whether line `i` of a project block is a field the reader would not take
// as it stands: a control or invisible character, or more characters than
// its field takes (KopfFeldMax).
bool KopfFeldUnzulaessig(const std::string& z, std::size_t i) {
  const int32_t feld = KopfFeld(i);
  if (feld < 0) return false;
  return ZeilePruefen(z) != ZeilenMangel::Keiner || CodePointLength(z) > KopfFeldMax(feld);
}

// Whether a line is a number with a fraction ("20,4", "0.5"; not "20,0").
bool IstBruch(const std::string& zeile) {
  double x = 0;
  return ParseDecimal(zeile, x) && std::isfinite(x) && x != std::trunc(x);
}

// A line that holds a decimal: a number, or one written as no number
// ("-", "∞", "-∞": DateiZahl).
bool ZahlZeile(const std::string& zeile) {
  double x = 0;
  return ParseDecimal(zeile, x) || IstOhneZahl(zeile);
}

// Whether a block was written with three places of every decimal, as
// earlier versions wrote the panels' blocks ("4200,000"): it holds a
// decimal of three places that ends in a zero, which the shortest text of a
// float never does.
bool DreiStellen(const std::vector<std::string>& block) {
  return std::any_of(block.begin(), block.end(), [](const std::string& z) {
    double x = 0;
    return z.size() > 4 && z.back() == '0' && (z[z.size() - 4] == ',' || z[z.size() - 4] == '.') &&
           Stellen(z) == 3 && ParseDecimal(z, x);
  });
}

// Whether a line of the file holds what the object writes there. Model
// values are floats: a number is the same value when it reads as the same
// float, whatever its text ("1,35", "1,35000002384186", "4200,000"). In a
// block of three places (`dreiStellen`) a number the object holds with more
// places is the file's value in its own rounding where the version that
// wrote it would have written the file's text for it (Runden to three
// places of the float); any other value the save writes differently from
// the file is another value, however close.
bool GleicheZeile(const std::string& datei, const std::string& geschrieben,
                  bool dreiStellen = false) {
  if (datei == geschrieben) return true;
  if (GleichesSkript(datei, geschrieben) || GleichesSkript(geschrieben, datei)) return true;
  if (GleicheZubehoerZeile(datei, geschrieben)) return true;
  double x = 0;
  double y = 0;
  if (!ParseDecimal(geschrieben, y) || !ParseDecimal(datei, x)) return false;
  constexpr double kFloatMax = std::numeric_limits<float>::max();
  if (std::fabs(x) > kFloatMax || std::fabs(y) > kFloatMax) return false;
  if (static_cast<float>(x) == static_cast<float>(y)) return true;
  if (!dreiStellen || Stellen(datei) != 3 || std::fabs(x) >= 1e12) return false;
  const double gehalten = static_cast<float>(y);
  return RoundHalfEven(gehalten * 1000) == RoundHalfEven(x * 1000);
}

// The first line (index in the block, from 1) where a project block differs
// from what its header writes; 0 when none.
int32_t KopfZeileAbweichend(const std::vector<std::string>& block, const TProjektDaten& kopf) {
  if (block.size() < 2 || block[1] != "$Projekt") return block.size() > 1 ? 1 : 0;
  std::vector<std::string> soll = KopfZeilen(kopf);
  // The format lines after the views, as they stand where the revision is
  // one (a newer format's header is compared only so far).
  std::size_t ende = block.size();
  if (const std::optional<Formatangabe> f = FormatLesen(block, soll.size());
      f && f->Revision >= kErsteFormatRevision && soll.size() + 3 <= block.size() &&
      ZeilePruefen(f->Version) == ZeilenMangel::Keiner) {
    soll.insert(soll.end(), block.begin() + static_cast<std::ptrdiff_t>(soll.size()),
                block.begin() + static_cast<std::ptrdiff_t>(soll.size() + 3));
    if (f->Revision > kFormatRevision) ende = soll.size();
  }
  const std::size_t n = std::max(ende, soll.size());
  for (std::size_t i = 2; i < ende; ++i) {
    if (KopfFeldUnzulaessig(block[i], i)) return static_cast<int32_t>(i);
  }
  for (std::size_t i = 1; i < n; ++i) {
    if (i >= ende || i >= soll.size() || !GleicheZeile(block[i], soll[i]))
      return static_cast<int32_t>(i);
  }
  return 0;
}

// A text without the blanks at its ends: blanks, tabs and the spaces a
// word processor pastes (no-break, narrow no-break, figure and the other
// typographic spaces, the ideographic space).
std::string_view OhneRandLeerraum(std::string_view text) {
  const auto leer = [](char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == 0xA0 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000;
  };
  for (;;) {
    std::size_t pos = 0;
    if (text.empty() || !leer(NextCodePoint(text, pos))) break;
    text.remove_prefix(pos);
  }
  for (;;) {
    std::size_t anfang = text.size();
    while (anfang > 0 && (static_cast<unsigned char>(text[anfang - 1]) & 0xC0) == 0x80) --anfang;
    if (anfang == 0) {
      std::size_t pos = 0;
      if (!text.empty() && leer(NextCodePoint(text, pos)) && pos == text.size()) text = {};
      break;
    }
    --anfang;
    std::size_t pos = anfang;
    if (!leer(NextCodePoint(text, pos)) || pos != text.size()) break;
    text.remove_suffix(text.size() - anfang);
  }
  return text;
}

// Whether header field `feld` (KopfFeldMax) is an address field (street,
// postcode, town) holding its placeholder in the language the setters
// compare with.
bool IstPlatzhalter(int32_t feld, const std::string& text) {
  switch (feld) {
    case 5:
    case 8:
    case 12:
    case 16:
      return text == ::PlatzhalterStrasse(Textsprache());
    case 6:
    case 9:
    case 13:
    case 17:
      return text == ::PlatzhalterPLZ(Textsprache());
    case 7:
    case 10:
    case 14:
    case 18:
      return text == ::PlatzhalterOrt(Textsprache());
    default:
      return false;
  }
}

// The header fields and view names of a project block (its lines from the
// marker on; `ersteZeile`: the marker's index among the file's lines) as
// the reader keeps them: without invisible characters, cut to their
// length. Returns what it changed.
std::vector<FreitextAnpassung> KopfBereinigen(std::vector<std::string>& block, int32_t ersteZeile) {
  std::vector<FreitextAnpassung> out;
  if (block.size() < 2 || block[1] != "$Projekt") return out;
  std::size_t ende = std::min<std::size_t>(block.size(), 23);
  int32_t n = 0;
  if (block.size() > 24 && block[23] == "$Ansichten" && ParseWholeNumber(block[24], n) && n > 0) {
    ende = std::min(block.size(), 25 + static_cast<std::size_t>(n));
  }
  for (std::size_t i = 2; i < ende; ++i) {
    const int32_t feld = KopfFeld(i);
    if (feld < 0) continue;
    FreitextAnpassung a;
    std::string t;
    if (feld == kKopfFeldDatum) {
      // A date is a date without invisible characters and the blanks around
      // it: they go before its length counts, so that " 12.03.2026" keeps
      // its last digit, and a cut that ends in a blank ("2x FAZ II 16/25"
      // to "2x FAZ II ") loses it too, so that the date as saved reads back
      // as it stands.
      const std::string sichtbar = FreitextBereinigt(block[i], std::string::npos, a);
      const std::string_view ohne = OhneRandLeerraum(sichtbar);
      a.Leerzeichen = ohne.size() != sichtbar.size();
      t = FreitextBereinigt(ohne, KopfFeldMax(feld), a);
      const std::string_view gekuerzt = OhneRandLeerraum(t);
      if (gekuerzt.size() != t.size()) {
        a.Leerzeichen = true;
        t = std::string(gekuerzt);
      }
    } else if (IstPlatzhalter(feld, block[i])) {
      // The address fields' setters keep what they had for their
      // placeholder (their edit shows it where the field is empty): read so,
      // the field would keep the open project's address and the header
      // read back otherwise than it stands.
      a.Platzhalter = true;
    } else {
      t = FreitextBereinigt(block[i], KopfFeldMax(feld), a);
    }
    if (!a.Unsichtbar && !a.Leerzeichen && a.Gekuerzt == 0 && !a.Platzhalter) continue;
    block[i] = std::move(t);
    a.Zeile = ersteZeile + static_cast<int32_t>(i) + 1;
    a.Feld = KopfFeldName(feld);
    out.push_back(std::move(a));
  }
  return out;
}

}  // namespace

namespace {

// The lines of a block without its accessory blocks that hold no item (the
// marker, the slot count and as many empty lines): the lines of `Block`
// whose indexes `Index` holds.
struct OhneLeereZubehoere {
  const std::vector<std::string>* Block = nullptr;
  std::vector<int32_t> Index;
  std::size_t size() const { return Index.size(); }
  const std::string& operator[](std::size_t k) const {
    return (*Block)[static_cast<std::size_t>(Index[k])];
  }
};
OhneLeereZubehoere LeereZubehoereWeg(const std::vector<std::string>& z) {
  OhneLeereZubehoere out{&z, {}};
  out.Index.reserve(z.size());
  for (std::size_t i = 0; i < z.size(); ++i) {
    int32_t n = 0;
    if ((z[i] == "Zubehoer" || z[i] == "DZAZubehoer") && i + 1 < z.size() &&
        ParseWholeNumber(z[i + 1], n) && n >= 0 &&
        i + 2 + static_cast<std::size_t>(n) <= z.size()) {
      const auto von = z.begin() + static_cast<std::ptrdiff_t>(i + 2);
      if (std::all_of(von, von + n, [](const std::string& x) { return x.empty(); })) {
        i += 1 + static_cast<std::size_t>(n);
        continue;
      }
    }
    out.Index.push_back(static_cast<int32_t>(i));
  }
  return out;
}

}  // namespace

bool GleicherDateiWert(const std::string& datei, const std::string& geschrieben,
                       const std::vector<std::string>& block) {
  return GleicheZeile(datei, geschrieben, DreiStellen(block));
}

std::size_t VergleichsLaenge(const std::vector<std::string>& block) {
  return LeereZubehoereWeg(block).size();
}

BlockVergleich BlockVergleichen(const std::vector<std::string>& dateiBlock,
                                const std::vector<std::string>& geschriebenBlock) {
  const OhneLeereZubehoere datei = LeereZubehoereWeg(dateiBlock);
  const OhneLeereZubehoere geschrieben = LeereZubehoereWeg(geschriebenBlock);
  BlockVergleich v;
  auto zeile = [&](std::size_t i) {
    const auto ende = [](const OhneLeereZubehoere& z, std::size_t k) {
      return k < z.size() ? z.Index[k] : static_cast<int32_t>(z.Block->size());
    };
    return BlockZeile{ende(datei, i), ende(geschrieben, i),
                      i < datei.size() ? datei[i] : std::string(),
                      i < geschrieben.size() ? geschrieben[i] : std::string()};
  };
  // The writer writes no marker line inside a block: where the file has one,
  // even where a text takes it (a remark line), the block holds a line that
  // does not belong to it.
  for (std::size_t i = 1; i < datei.size(); ++i) {
    if (IstMarker(datei[i])) {
      v.Fehler = BlockVergleich::Art::Ueberzaehlig;
      v.Zeile = zeile(i);
      return v;
    }
  }
  const std::size_t n = std::min(datei.size(), geschrieben.size());
  const bool drei = DreiStellen(dateiBlock);
  if (datei.size() != geschrieben.size()) {
    // A line lost or added: the first line that differs shows where. Where
    // every line before the end reads as its object writes it but for the
    // numbers the reader brings into their range (an older file's values),
    // the lines were lost or added at the end.
    const auto wieGeschrieben = [drei](const std::string& a, const std::string& b) {
      return GleicheZeile(a, b, drei) || (ZahlZeile(a) && ZahlZeile(b));
    };
    std::size_t i = 0;
    while (i < n && wieGeschrieben(datei[i], geschrieben[i])) ++i;
    if (i < n) {
      i = 0;
      while (i < n && GleicheZeile(datei[i], geschrieben[i], drei)) ++i;
    }
    v.Fehler = datei.size() < geschrieben.size() ? BlockVergleich::Art::Vorzeitig
                                                 : BlockVergleich::Art::Ueberzaehlig;
    v.Zeile = zeile(i);
    return v;
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (datei[i] != geschrieben[i] && IstBruch(datei[i])) {
      int32_t ganz = 0;
      if (ParseInt(geschrieben[i], ganz)) v.Ganzzahlig.push_back(zeile(i));
    }
    if (GleicheZeile(datei[i], geschrieben[i], drei)) continue;
    // A value the object holds as no number ("-") where the file holds a
    // number, or the other way round, is a value the object derives anew
    // (support loads of a layout they cannot be distributed on, in a file
    // of an earlier version): taken as the object holds it, and named.
    const bool zahlErwartet = ZahlZeile(geschrieben[i]);
    // A text of no number stands only where the writer writes one (a
    // whole number, a flag, a length never is one): elsewhere it is no
    // number as any other text.
    const bool zahl = ZahlZeile(datei[i]) &&
                      (!IstOhneZahl(datei[i]) ||
                       OhneZahlErlaubt(BlockFeld(geschriebenBlock, zeile(i).IndexGeschrieben),
                                       datei[i], TraegtPlatte(dateiBlock)));
    if (zahlErwartet && zahl) {
      v.Angepasst.push_back(zeile(i));
      continue;
    }
    v.Fehler = zahlErwartet ? BlockVergleich::Art::KeineZahl : BlockVergleich::Art::Unlesbar;
    v.Zeile = zeile(i);
    return v;
  }
  return v;
}

bool NamensZeile(const std::vector<std::string>& block, int32_t index) {
  if (index < 2 || index >= static_cast<int32_t>(block.size())) return false;
  if (BlockFeld(block, index) == "PlattenName") return true;
  return block[static_cast<std::size_t>(index) - 2] == "$ZusPlatte" &&
         block[static_cast<std::size_t>(index) - 1].find('$') == std::string::npos &&
         block[static_cast<std::size_t>(index)].find('$') == std::string::npos;
}

namespace {

// `datei` with each anchor block's key line that the program does not
// write ("$PKE%0") as the key of the anchor it is read into ("$PKE0"), in
// `kopie`; `datei` itself where it holds none.
const std::vector<std::string>& AnkerSchluesselGerichtet(const std::vector<std::string>& datei,
                                                         std::vector<std::string>& kopie) {
  int32_t anker = 0;
  for (std::size_t i = 0; i < datei.size(); ++i) {
    if (datei[i].find("$PKE") == std::string::npos) continue;
    if (!TFertigteilEJ::AnkerSchluessel(datei[i])) {
      if (kopie.empty()) kopie = datei;
      kopie[i] = "$" + TFertigteilEJ::AnkerPlatz(datei[i], anker);
    }
    ++anker;
  }
  return kopie.empty() ? datei : kopie;
}

}  // namespace

int32_t FeldZeile(const std::vector<std::string>& dateiZeilen,
                  const std::vector<std::string>& geschrieben, std::string_view feld,
                  std::string_view wert, int32_t unterzeile) {
  if (feld.empty()) return -1;
  std::vector<std::string> kopie;
  const std::vector<std::string>& datei = AnkerSchluesselGerichtet(dateiZeilen, kopie);
  // A field of a sub-block ("DZo1.Einbauteil", "Schraube.Material") whose
  // reader knows its line: that line of the sub-block ("$DZo1",
  // "$Schraube") when it holds the value. The value as the message shows it
  // may be the number the line reads as ("1E8" for "99999999").
  const std::size_t punkt = feld.find('.');
  const std::string unterblock =
      punkt == std::string_view::npos ? std::string() : "$" + std::string(feld.substr(0, punkt));
  const auto haelt = [&wert](const std::string& zeile) {
    float gelesen = 0;
    float gezeigt = 0;
    return zeile == wert ||
           (ParseDecimal(zeile, gelesen) && ParseDecimal(wert, gezeigt) && gelesen == gezeigt);
  };
  if (!unterblock.empty() && unterzeile > 0 && !wert.empty()) {
    for (std::size_t i = 0; i < datei.size(); ++i) {
      const std::size_t genau = i + static_cast<std::size_t>(unterzeile);
      if (datei[i] == unterblock && genau < datei.size() && haelt(datei[genau])) {
        return static_cast<int32_t>(genau);
      }
    }
  }
  int32_t erste = -1;
  for (std::size_t k = 1; k < geschrieben.size(); ++k) {
    if (BlockFeld(geschrieben, static_cast<int32_t>(k)) != feld) continue;
    // The same key line in the file, counted from the block's start.
    std::size_t schluessel = k;
    while (schluessel > 0 && geschrieben[schluessel].find('$') == std::string::npos) --schluessel;
    std::size_t wievielte = 0;
    for (std::size_t i = 0; i < schluessel; ++i) {
      if (geschrieben[i] == geschrieben[schluessel]) ++wievielte;
    }
    std::size_t i = 0;
    for (std::size_t gefunden = 0; i < datei.size(); ++i) {
      if (datei[i] == geschrieben[schluessel] && gefunden++ == wievielte) break;
    }
    const std::size_t z = i + (k - schluessel);
    if (i >= datei.size() || z >= datei.size()) continue;
    // The file's own layout names the line so too (a part of another class
    // in the file has other fields at the same place).
    if (BlockFeld(datei, static_cast<int32_t>(z)) != feld) continue;
    if (wert.empty() || datei[z] == wert) return static_cast<int32_t>(z);
    if (erste < 0) erste = static_cast<int32_t>(z);
  }
  if (erste >= 0) return erste;
  // Else the first line of the sub-block that holds the value.
  if (unterblock.empty() || wert.empty()) return -1;
  for (std::size_t i = 0; i < datei.size(); ++i) {
    if (datei[i] != unterblock) continue;
    for (std::size_t z = i + 1; z < datei.size() && datei[z].find('$') == std::string::npos; ++z) {
      if (datei[z] == wert) return static_cast<int32_t>(z);
    }
  }
  return -1;
}

ZeilenMangel ZeilePruefen(std::string_view zeile) {
  if (HasTextControl(zeile)) {
    return HasOnlyInvisibleFormat(zeile) ? ZeilenMangel::Unsichtbar : ZeilenMangel::Steuerzeichen;
  }
  if (zeile.size() <= kTextMax) return ZeilenMangel::Keiner;
  return CodePointLength(zeile) > kTextMax ? ZeilenMangel::ZuLang : ZeilenMangel::Keiner;
}

int32_t MangelhafteZeile(std::string_view text) {
  const bool crlf = text.find("\r\n") != std::string_view::npos;
  int32_t nr = 0;
  for (std::size_t pos = 0; pos < text.size(); ++nr) {
    const TextZeile z = ZeileAb(text, pos);
    const std::size_t ende = pos + z.Inhalt.size();
    // A CR that ends the text ends its last line (a file whose last line
    // feed was lost).
    const bool einsamesCr =
        crlf && ende + 1 < text.size() && text[ende] == '\r' && z.Naechste == ende + 1;
    if (einsamesCr || ZeilePruefen(z.Inhalt) == ZeilenMangel::Steuerzeichen) return nr;
    pos = z.Naechste;
  }
  return -1;
}

std::size_t KopfFeldMax(int32_t feld) {
  if (feld >= 21) return 25;                            // a view name
  if (feld == kKopfFeldDatum || feld == 19) return 10;  // Datum, Projektnummer
  return kNamenMax;
}

std::string KopfFeldName(int32_t feld) {
  static constexpr std::string_view kNamen[21] = {
      "Bauvorhaben", "BauvorhabenZ2", "Aufsteller", "AufstellerZ2", "Datum",         "Strasse",
      "PLZ",         "Ort",           "A_Strasse",  "A_PLZ",        "A_Ort",         "Bauherr",
      "Bau_Strasse", "Bau_PLZ",       "Bau_Ort",    "Auftraggeber", "Kunde_Strasse", "Kunde_PLZ",
      "Kunde_Ort",   "Projektnummer", "Bearbeiter"};
  if (feld >= 21) return "Ansichten";
  if (feld < 0) return {};
  return std::string(kNamen[feld]);
}

std::string FreitextBereinigt(std::string_view text, std::size_t max, FreitextAnpassung& a) {
  std::string t(text);
  if (HasOnlyInvisibleFormat(t)) {
    t = WithoutInvisibleFormat(t);
    a.Unsichtbar = true;
  }
  if (t.size() > max && CodePointLength(t) > max) {
    t = CodePointSubstr(t, 0, max);
    a.Gekuerzt = max;
  }
  return t;
}

int32_t KopfNichtLesbar(const TProjektDaten& kopf) {
  const std::vector<std::string> z = KopfZeilen(kopf);
  for (std::size_t i = 2; i < z.size(); ++i) {
    if (i == 23 || i == 24) continue;  // "$Ansichten" and the count
    const std::string& t = z[i];
    if (t.find_first_of("\r\n") != std::string::npos || IstMarker(t) || t == kSchluessel[0] ||
        t == "$Projekt" || KopfFeldUnzulaessig(t, i))
      return static_cast<int32_t>(i < 23 ? i - 2 : i - 25 + 21);
  }
  return -1;
}

namespace {

// The first line of a text whose line end is two of them where the writer
// writes one: CR CR LF (a CR before the CR LF), or LF CR (a CR after an LF
// that does not begin a CR LF). Each makes an empty line that belongs to
// no value, and shifts the lines after it. Line ends after the last value
// shift nothing: they are a cut's end given line ends (Dateiende).
struct GemischtesEnde {
  int32_t Zeile = 0;  // from 1
  std::string Text;
  std::string Ende;
};
std::optional<GemischtesEnde> GemischtesZeilenende(std::string_view text) {
  const std::size_t letzterWert = text.find_last_not_of("\r\n");
  int32_t nr = 1;
  for (std::size_t pos = 0; pos < text.size(); ++nr) {
    const TextZeile z = ZeileAb(text, pos);
    const std::size_t e = pos + z.Inhalt.size();
    if (letzterWert == std::string_view::npos || e > letzterWert) break;
    const std::string_view ende = text.substr(e, 3);
    if (ende == "\r\r\n") return GemischtesEnde{nr, std::string(z.Inhalt), "CR CR LF"};
    if (ende.substr(0, 2) == "\n\r" && ende != "\n\r\n")
      return GemischtesEnde{nr, std::string(z.Inhalt), "LF CR"};
    pos = z.Naechste;
  }
  return std::nullopt;
}

// ContainerAnsehen for the decoded text.
void SektionenAnsehen(ContainerInhalt& out, std::string_view bytes, std::string_view text,
                      bool alleFamilien);

}  // namespace

ContainerInhalt ContainerAnsehen(std::string_view bytes, const TProjektDaten& bisherigerKopf,
                                 bool alleFamilien) {
  ContainerInhalt out;
  out.Kopf = bisherigerKopf;
  // A file of the current format is read where it lies; only other
  // encodings (and bytes that are not UTF-8) are decoded into a text of
  // their own.
  Dekodiert d = Dekodieren(bytes);
  out.Zeilenenden = ZeilenendenBereinigen(d);
  const std::string_view text = d.Text;
  out.Dekodiert = std::move(d.Kopie);
  out.FremdeBytes = std::move(d.FremdeBytes);
  out.FremdeBytesUtf8 = d.HauptCp1252;
  SektionenAnsehen(out, bytes, text, alleFamilien);
  // A section that seems to end early or to be missing, in a file where a
  // line ends twice (an empty line that belongs to no value shifts the
  // lines after it, a marker among them): that line is what is wrong.
  if ((out.Befund == ContainerBefund::Abgeschnitten && out.SchnittZeile == 0) ||
      out.Befund == ContainerBefund::SektionFehlt) {
    if (std::optional<GemischtesEnde> m = GemischtesZeilenende(text)) {
      out.Befund = ContainerBefund::Zeilenende;
      out.SchnittZeile = m->Zeile;
      out.SchnittWert = std::move(m->Text);
      out.Zeilenendung = std::move(m->Ende);
    }
  }
  return out;
}

namespace {

void SektionenAnsehen(ContainerInhalt& out, std::string_view bytes, std::string_view text,
                      bool alleFamilien) {
  if (text.empty()) {
    out.Befund = ContainerBefund::KeinProjekt;
    return;
  }
  const std::string_view erste = ZeileAb(text, 0).Inhalt;
  if (!(IstMarker(erste) || erste == "VKA")) {
    out.Befund = ContainerBefund::KeinProjekt;
    return;
  }
  const std::vector<Sektion> sektionen = SektionenTeilen(text);
  std::optional<Familie> letzte;
  bool letzteHatObjekt = false;
  for (std::size_t i = 0; i < sektionen.size(); ++i) {
    const bool istLetzte = i + 1 == sektionen.size();
    const std::optional<Familie> f = SektionsFamilie(text, sektionen[i], istLetzte);
    if (!f) continue;
    FamilienBloecke b = SektionZerlegen(text, sektionen[i], *f);
    if (istLetzte) {
      letzte = f;
      letzteHatObjekt = b.Kopfblock.has_value();
      // A last section without any object: when it holds a project block,
      // that block must be whole.
      const std::string_view nurKopf = b.Objekte.front().Text;
      const TextZeile z0 = ZeileAb(nurKopf, 0);
      if (!letzteHatObjekt && z0.Naechste < nurKopf.size() &&
          ZeileAb(nurKopf, z0.Naechste).Inhalt == "$Projekt" &&
          !KopfVollstaendig(Zeilen(nurKopf))) {
        out.Befund = ContainerBefund::Abgeschnitten;
        out.Sektion = f;
      }
    }
    if (b.Kopfblock) {
      std::vector<std::string> kopfblock = Zeilen(*b.Kopfblock);
      std::vector<FreitextAnpassung> angepasst = KopfBereinigen(kopfblock, sektionen[i].ErsteZeile);
      if (KopfLesen(kopfblock, out.Kopf)) {
        out.KopfGelesen = true;
        out.KopfAngepasst = std::move(angepasst);
        out.Format = FormatLesen(kopfblock, KopfZeilen(out.Kopf).size()).value_or(Formatangabe{});
      }
      const int32_t abweichung = KopfZeileAbweichend(kopfblock, out.Kopf);
      if (abweichung > 0 && out.KopfAbweichung == 0)
        out.KopfAbweichung = sektionen[i].ErsteZeile + abweichung + 1;
    }
    const auto fi = static_cast<std::size_t>(*f);
    auto& bloecke = out.Texte[fi];
    if (bloecke) {
      // An earlier section of this family: the later one replaces it.
      const auto objekte = static_cast<int32_t>(bloecke->size());
      const bool leer =
          objekte == 1 && ZeileAb(bloecke->front().Text, 0).Inhalt != BlockSchluessel(*f);
      out.Ersetzt.push_back({*f, leer ? 0 : objekte});
    }
    out.Startzeilen[fi].clear();
    for (const DateiBlock& o : b.Objekte) out.Startzeilen[fi].push_back(o.Startzeile);
    bloecke = std::move(b.Objekte);
  }
  if (out.Befund != ContainerBefund::Ok) return;
  // The writer ends every line, the last one too, with CR LF. Bytes after
  // the last line end are the last line whose line end an editor removed,
  // or bytes it left there (a DOS end-of-file byte, a key hit): the last
  // object block, checked against what its object writes, is whole with
  // them as its last line or without them; stray ones are dropped and
  // named. Control characters alone are stray in any case. Else the last
  // line was cut.
  // So are such bytes after half a line end that were given line ends of
  // their own: they and their line ends are stray, the file ends at the CR.
  const std::size_t streuAb = StreuNachHalbemEnde(text);
  if ((text.back() != '\n' && text.back() != '\r') || streuAb != std::string_view::npos) {
    const std::size_t ende = text.find_last_of("\r\n");
    const std::size_t ab = streuAb != std::string_view::npos ? streuAb
                           : ende == std::string_view::npos  ? 0
                                                             : ende + 1;
    const std::string_view rest = text.substr(ab);
    const std::u32string zeichen = Utf8ToUtf32(rest);
    const bool nurSteuerzeichen = std::all_of(
        zeichen.begin(), zeichen.end(), [](char32_t c) { return IsTextControl(c) && c != U'\t'; });
    // A cut at the start of a block or a section leaves the start of its
    // key or marker: that is no stray byte, the file lost what followed.
    const bool blockAnfang =
        rest.find('$') != std::string_view::npos ||
        std::any_of(std::begin(kMarker), std::end(kMarker),
                    [rest](std::string_view m) { return m.substr(0, rest.size()) == rest; });
    auto* bloecke = letzte ? &out.Texte[static_cast<std::size_t>(*letzte)] : nullptr;
    // After half a line end (a lone CR in a file of CR LF lines) no value
    // follows: what stands there is stray, and the file may have been cut
    // between that CR and its LF.
    const bool nachHalbemEnde =
        ab > 0 && text[ab - 1] == '\r' && text.substr(0, ab).find("\r\n") != std::string_view::npos;
    const bool abtrennbar = ab > 0 && !blockAnfang && bloecke != nullptr && bloecke->has_value() &&
                            (*bloecke)->back().Text.size() > rest.size() &&
                            (letzteHatObjekt || nurSteuerzeichen);
    int32_t zeile = 1;
    for (std::size_t i = 0; i < ab; ++i) {
      if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == ab || text[i + 1] != '\n'))) ++zeile;
    }
    if (!abtrennbar) {
      out.Befund = ContainerBefund::Abgeschnitten;
      out.Sektion = letzte;
      // A key or a marker begun: the line where the file was cut.
      if (blockAnfang && !nurSteuerzeichen) {
        out.SchnittZeile = zeile;
        out.SchnittWert = std::string(OhneSteuerzeichenAmEnde(rest));
      }
      return;
    }
    DateiBlock& letzter = (*bloecke)->back();
    letzter.Text = letzter.Text.substr(0, letzter.Text.size() - rest.size());
    // Whether they are the last line whose line end was removed is for the
    // block's reader to judge: the block must be whole with them.
    if (letzteHatObjekt && !nachHalbemEnde) letzter.OhneZeilenende = rest;
    // The bytes of the last line that holds anything, with the line ends
    // after it.
    const std::size_t rohInhalt = bytes.find_last_not_of("\r\n");
    const std::size_t rohEnde = rohInhalt == std::string_view::npos
                                    ? std::string_view::npos
                                    : bytes.find_last_of("\r\n", rohInhalt);
    out.Nachspann = {
        zeile, std::string(rest),
        std::string(bytes.substr(rohEnde == std::string_view::npos ? 0 : rohEnde + 1))};
  }
  // A lone CR at the end of a file whose lines end in CR LF is half a line
  // end: a copy cut between the CR and the LF of a line reads as cut right
  // after that line, at a block's end too. So are line ends of other kinds
  // after the last value (a cut given line ends by another program).
  // Judged on what is left once the stray bytes after the last line end
  // are taken off. The last block's reader names them, and the last value
  // and object read.
  if (letzte && out.Texte[static_cast<std::size_t>(*letzte)].has_value()) {
    const std::string_view ohneRest =
        text.substr(0, text.size() - (out.Nachspann ? out.Nachspann->Text.size() : 0));
    const Dateiende ende = EndeDerZeilen(ohneRest);
    DateiBlock& letzter = out.Texte[static_cast<std::size_t>(*letzte)]->back();
    letzter.HalbesZeilenende = ende.HalbesZeilenende;
    letzter.FremdeEndenAb = ende.FremdeEndenAb;
    letzter.FremdeEnden = ende.Arten;
  }
  if (alleFamilien) {
    for (int32_t f = 0; f < kFamilien; ++f) {
      if (!out.Texte[static_cast<std::size_t>(f)]) out.Fehlend.push_back(static_cast<Familie>(f));
    }
    if (!out.Fehlend.empty()) {
      out.Befund = ContainerBefund::SektionFehlt;
      return;
    }
  }
  if (letzte) {
    // The writer writes at least one object into every section, in every
    // version and with or without the byte order mark.
    if (!letzteHatObjekt) {
      out.Befund = ContainerBefund::Abgeschnitten;
      out.Sektion = letzte;
      return;
    }
    out.KontrolleLetzterBlock = letzte;
  }
}

}  // namespace

ContainerInhalt ContainerLesen(std::string_view bytes, const TProjektDaten& bisherigerKopf,
                               bool alleFamilien) {
  ContainerInhalt out = ContainerAnsehen(bytes, bisherigerKopf, alleFamilien);
  for (std::size_t f = 0; f < out.Texte.size(); ++f) {
    if (!out.Texte[f]) continue;
    auto& bloecke = out.Bloecke[f].emplace();
    bloecke.reserve(out.Texte[f]->size());
    for (const DateiBlock& b : *out.Texte[f]) bloecke.push_back(Zeilen(b.Text));
  }
  out.Texte = {};
  out.Dekodiert.reset();
  return out;
}

bool IstKrvDatei(std::string_view pfad) {
  const std::string name = DateiNameVon(pfad);
  const std::size_t punkt = name.rfind('.');
  return punkt != std::string::npos && EqualsNoCase(std::string_view(name).substr(punkt), ".krv");
}

bool BlockVollstaendig(const std::vector<std::string>& gelesen,
                       const std::vector<std::string>& geschrieben) {
  const std::vector<std::string> soll = AlsDateiZeilen(geschrieben);
  const int64_t g = LetzteSchluesselZeile(gelesen);
  if (g < 0) return gelesen.size() >= soll.size();
  // The same key line in the written block: everything it writes from there
  // on must be present.
  const std::string& schluessel = gelesen[static_cast<std::size_t>(g)];
  for (std::size_t s = soll.size(); s > 0; --s) {
    if (soll[s - 1] == schluessel) {
      return gelesen.size() - static_cast<std::size_t>(g) >= soll.size() - (s - 1);
    }
  }
  return true;  // a key this writer does not write: nothing to compare
}

std::string MitKrvEndung(std::string_view ziel) {
  const std::size_t punkt = ziel.rfind('.');
  if (punkt != std::string_view::npos && ziel.substr(punkt + 1) == "krv") return std::string(ziel);
  return std::string(ziel) + ".krv";
}

std::string DateiNameVon(std::string_view pfad) {
  const std::size_t s = pfad.rfind('/');
  return std::string(s == std::string_view::npos ? pfad : pfad.substr(s + 1));
}

std::string MitCsvEndung(std::string_view ziel) {
  const std::size_t s = ziel.rfind('/');
  const std::size_t nameAb = s == std::string_view::npos ? 0 : s + 1;
  const std::string_view name = ziel.substr(nameAb);
  if (name == "csv") return std::string(ziel);
  const std::size_t punkt = name.rfind('.');
  if (punkt == std::string_view::npos) return std::string(ziel) + ".csv";
  return std::string(ziel.substr(0, nameAb + punkt + 1)) + "csv";
}

FreitextFehler FreitextPruefen(std::string_view text, bool mehrzeilig, std::size_t max) {
  if (text.find('$') != std::string_view::npos) return FreitextFehler::Dollar;
  const bool umbruch = text.find_first_of("\r\n") != std::string_view::npos;
  if (umbruch && !mehrzeilig) return FreitextFehler::Zeilenumbruch;
  const std::vector<std::string> zeilen = Zeilen(text);
  for (const auto& z : zeilen) {
    if (IstMarker(z)) return FreitextFehler::Markerzeile;
  }
  for (const auto& z : zeilen) {
    if (HasTextControl(z)) return FreitextFehler::Steuerzeichen;
  }
  for (const auto& z : zeilen) {
    if (z.size() > max && CodePointLength(z) > max) return FreitextFehler::ZuLang;
  }
  return FreitextFehler::Keiner;
}

}  // namespace karvelo
