#pragma once
// One product family of the open project (the panels on hangers, the panels
// on restraint anchors or the channel elements): its objects in list order
// with the index of the current one; and the reader/writer through which the
// project file reaches a family's objects without knowing their class.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Detail.h"
#include "core/Hilfsfunktionen.h"
#include "core/Section.h"
#include "core/Text.h"
#include "core/Textsprache.h"
#include "document/DateiEnde.h"
#include "document/Dateiende.h"
#include "document/Herkunft.h"
#include "document/OhneZahl.h"
#include "document/Parallel.h"
#include "document/ProjektDatei.h"
#include "model/channel/Wertebereich.h"

namespace karvelo {

// A new object of a family with its class's defaults; a panel whose parts
// name details (on hangers) names them as `Namen` says.
template <class T>
std::unique_ptr<T> NeuesObjekt(Detailnamen Namen) {
  if constexpr (std::is_constructible_v<T, Detailnamen>) {
    return std::make_unique<T>(Namen);
  } else {
    return std::make_unique<T>();
  }
}

template <class T>
class Objektliste {
 public:
  // A family always holds at least one object: a new one holds one object
  // with its class's defaults.
  explicit Objektliste(Detailnamen Namen = Detailnamen::Automatisch) {
    Objekte.push_back(NeuesObjekt<T>(Namen));
  }
  Objektliste(const Objektliste&) = delete;
  Objektliste& operator=(const Objektliste&) = delete;

  int32_t Anzahl() const { return static_cast<int32_t>(Objekte.size()); }
  T& operator[](int32_t i) { return *Objekte.at(static_cast<std::size_t>(i)); }
  const T& operator[](int32_t i) const { return *Objekte.at(static_cast<std::size_t>(i)); }
  T& Aktuell() { return (*this)[AktuellIndex]; }
  const T& Aktuell() const { return (*this)[AktuellIndex]; }

  // The objects own their content; callers keep at least one object and a
  // current index within the list.
  std::vector<std::unique_ptr<T>> Objekte;
  int32_t AktuellIndex = 0;
};

// What reading a family's blocks found besides the objects: objects that
// were refused (a block its reader cannot take) and objects whose values were
// corrected by the rule the input page applies. `Nummer` counts the family's
// blocks from 1; `Name` is the object's name as far as it was read.
struct ObjektHinweis {
  int32_t Nummer = 0;
  std::string Name;
  std::string Grund;
};

// The reason to refuse an object whose block does not read back as its
// lines stand, and the note for numbers the object holds otherwise than the
// file, in the user's language (`start`: the file line of the block's key,
// from 1; 0 counts the block's lines from its key line).
std::string BlockMangel(const BlockVergleich& v, const std::vector<std::string>& geschrieben,
                        int32_t start);
std::string BlockAngepasst(const BlockVergleich& v, const std::vector<std::string>& geschrieben,
                           int32_t start);
// The reason to refuse an object whose line `v.Zeile`, which the object
// derives, does not fit the input it follows from: that input's line `k` of
// `zeilen` (HerkunftsZeile) with its field and value, and the line.
std::string PasstNichtZu(std::size_t k, const std::vector<std::string>& zeilen,
                         const BlockVergleich& v, const std::vector<std::string>& geschrieben,
                         int32_t start);
// A line of a block that no object writes, named before the block is read
// (its fields would be shifted, and a range error named instead): a family
// marker inside the block ("Zeile 33: „vka“ gehört nicht dazu"), a control
// character (MangelhafteZeile). `text` is the block's bytes, `zeilen` its
// lines, `start` the file line of its key (from 1). "" when none.
std::string FremdeZeile(const std::vector<std::string>& zeilen, std::string_view text,
                        int32_t start);
// A line at file line `zeile` with invisible characters (ZeilenMangel::
// Unsichtbar: "Zeile 45 enthält ein Steuerzeichen") or longer than `max`
// characters, where the block holds no free text its reader would take
// without them or shorter.
std::string ZeileAbgelehnt(int32_t zeile, ZeilenMangel art, std::size_t max);
// What the reader changed of an object's free texts (FreitextAnpassung),
// for the note of the object; "" for nothing.
std::string FreitexteAngepasst(const std::vector<FreitextAnpassung>& a);
// The finding of a range check with the file line of its field, when the
// field is found in the block (`datei` as the file has it, `geschrieben` as
// the object read from it writes it).
// The line (index in `datei`) of the field a range check names, its part
// taken from the finding ("…, DZu2" and "Laenge": "DZu2.Laenge"); -1 when
// not found. Whether that line holds the value the check found (else the
// value is derived from other lines).
int32_t BereichsZeile(const StoredValueError& e, const std::string& name,
                      const std::vector<std::string>& datei,
                      const std::vector<std::string>& geschrieben);
bool BereichsWertInZeile(const StoredValueError& e, const std::string& zeile);
// A value out of range that the object derives from the input at file line
// `zeile` (its field and value as written): "Zeile 411 (PKH1.sLast):
// „99999999“ ergibt …".
std::string BereichAusZeile(int32_t zeile, const std::string& feld, const std::string& wert,
                            const std::string& befund);
std::string BereichMitZeile(const StoredValueError& e, const std::string& name,
                            const std::vector<std::string>& datei,
                            const std::vector<std::string>& geschrieben, int32_t start);

// The note of a pressure coefficient the file does not hold (NichtGegebenVermerk):
// its line and field, that it must be entered, and that the wind loads are
// no number and the panel is not verified until then.
std::string BeiwertFehltText(int32_t zeile, const std::string& feld);
// The note of q_p not given where the table has none, on line `zeile`
// (NichtGegebenVermerk).
std::string QpNichtGegebenText(int32_t zeile);

// An object refused because a derived value would refuse its save: the
// input at file line `zeile`, its field and value, and the finding.
std::string NichtSpeicherbarText(int32_t zeile, const std::string& feld, const std::string& wert,
                                 const std::string& befund);

// The reason to refuse an object whose reader found a value outside its
// range on line `index` of the file's block (the block's lines as the file
// has them; `start` as for BlockMangel): the file line, the value's name and
// the finding.
std::string BereichZeile(int32_t index, const std::vector<std::string>& block, int32_t start,
                         const std::string& befund);
// The reason to refuse saving an object one of whose lines is a family
// marker (a detail name "fej" would begin a section).
std::string MarkerZeileText(std::string_view zeile);
// The same for a text with a control or invisible character or more
// characters than its field takes (`max`).
std::string TextNichtSpeicherbar(std::string_view zeile, std::size_t max = kTextMax);

// A block that its object does not read as its lines stand.
class BlockUnreadableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
struct LeseBericht {
  std::vector<ObjektHinweis> Abgelehnt;
  std::vector<ObjektHinweis> Korrigiert;
  // Objects read as they stand, with a note (ObjektVermerk).
  std::vector<ObjektHinweis> Vermerkt;
};

// The last object block of a file of the current format is shorter than the
// block its object writes: the file ended early (BlockVollstaendig). Where
// the file's last line has no line end, that line is where it was cut:
// `Zeile` (file line, from 1; 0 when none) and its text `Wert`. Where it has
// its line end but is a key or the start of one (`Schluessel`), the file
// was cut after or inside that key.
class BlockIncompleteError : public std::runtime_error {
 public:
  BlockIncompleteError() : std::runtime_error("the last block ends early") {}
  BlockIncompleteError(int32_t zeile, std::string wert, bool schluessel = false)
      : std::runtime_error("the last block ends early"),
        Zeile(zeile),
        Wert(std::move(wert)),
        Schluessel(schluessel) {}
  int32_t Zeile = 0;
  std::string Wert;
  bool Schluessel = false;
};

// An object that cannot be written so that it reads back the same (a value
// a writer would write as "NAN" or "INF", a value or text its reader would
// not take): no page makes one. The project is not saved; the message names
// the object.
class SaveRefusedError : public std::runtime_error {
 public:
  enum class Grund { NichtEndlich, Ungueltig };
  SaveRefusedError(Grund g, std::string name, std::string detail = {})
      : std::runtime_error("\"" + name + "\" cannot be saved"),
        grund(g),
        objekt(std::move(name)),
        was(std::move(detail)) {}
  Grund grund;
  std::string objekt;
  int32_t nummer = 0;  // the object's place in its list, from 1 (0: unknown)
  std::string was;     // what is wrong, in the user's language (may be empty)
};

// What a range check found, for a message that names the object itself:
// the part (when the check named one, "DZo1: ") and the finding.
inline std::string BereichBefund(const StoredValueError& e, const std::string& name) {
  const std::string kopf = "\"" + name + "\"";
  const std::size_t p = e.Objekt.find(kopf);
  if (p != std::string::npos) {
    const std::string rest = e.Objekt.substr(p + kopf.size());
    if (rest.size() > 2 && rest.compare(0, 2, ", ") == 0) return rest.substr(2) + ": " + e.Befund;
  }
  return e.Befund;
}

// Reads and writes the objects of one family for the project file. Reading
// builds new objects beside the family's current ones; only Uebernehmen
// puts them in, so a file that fails to load changes nothing.
class FamilienLeser {
 public:
  virtual ~FamilienLeser() = default;
  // Writing goes object by object, so that the objects of every family are
  // written side by side (ContainerText); objects share nothing, so
  // BlockBytes may run for several objects at once.
  virtual std::size_t Objektanzahl() const = 0;
  // The file bytes of object i's block (its lines with CR LF, see
  // ZeilenAnhaengen). Raises SaveRefusedError, with the object's number,
  // for an object that would not read back as it is.
  virtual std::string BlockBytes(std::size_t i) const = 0;

  // Reading goes block by block in three steps, so that the blocks of every
  // family are read side by side: LesenBeginnen with the number of blocks,
  // BlockLesen for each block (for several blocks at once), LesenBeenden.
  // Each block is read into a new object. A block whose reader raises is
  // refused and the others are read; when every block is refused the family
  // gets one default object. Every block is compared with what its object
  // writes (BlockVergleichen): a block its object does not read as its lines
  // stand is refused, numbers the object holds otherwise than the file are
  // noted as corrections (with the block's line numbers in the file). With
  // `pruefen` (the last block of the file) the block is checked against what
  // its object writes and BlockIncompleteError raised when it ends early. The
  // family is not touched.
  virtual void LesenBeginnen(std::size_t bloecke) = 0;
  // Returns true when the block took the file's last line without line end
  // (DateiBlock::OhneZeilenende) as its last line.
  virtual bool BlockLesen(std::size_t i, const DateiBlock& block, bool pruefen) = 0;
  // Notes what the blocks gave, in block order: the refused objects and the
  // corrections.
  virtual void LesenBeenden(LeseBericht& bericht) = 0;
  // Replaces the family's objects by the ones read, current index 0.
  virtual void Uebernehmen() noexcept = 0;
  // Drops the objects read.
  virtual void Verwerfen() noexcept = 0;
};

// Reads one block into a new object: through `Laden(lines)` or, for classes
// that read a section object, `Laden(karvelo::Section)`.
template <class T>
void ObjektLaden(T& o, const std::vector<std::string>& block) {
  if constexpr (requires { o.Laden(block); }) {
    o.Laden(block);
  } else {
    o.Laden(Section::Ansicht(block));
  }
}

// The object the save's check reads a block back into: where the class can
// leave its results out (they are not written), a new object of its inputs
// only that reads the block without recalculating (`T::NurEingaben`,
// `EingabenLaden`); else a new object read as opening the file reads it.
template <class T>
std::unique_ptr<T> KontrollObjekt() {
  if constexpr (requires { T(typename T::NurEingaben{}); }) {
    return std::make_unique<T>(typename T::NurEingaben{});
  } else {
    return NeuesObjekt<T>(Detailnamen::AusDatei);
  }
}
template <class T>
void KontrollLaden(T& o, const std::vector<std::string>& block) {
  if constexpr (requires { o.EingabenLaden(Section(block)); }) {
    o.EingabenLaden(Section::Ansicht(block));
  } else {
    ObjektLaden(o, block);
  }
}

// After an object was read, where a family needs it, its
// `FamilieNachLaden(T&, zeilen, start)` (found by argument-dependent lookup)
// corrects the object and returns what it changed ("" for nothing), naming
// the lines of `zeilen` (the block as the file holds it; `start` the file
// line of its key), or raises to refuse it.
template <class T>
std::string ObjektNachLaden(T& o, const std::vector<std::string>& zeilen, int32_t start);

// Whether a family's FamilieNachLaden leaves the values it changes to the
// reader's note, which then names every line the corrected object writes
// otherwise than the file (and none of the values the reader held on the
// way); a family whose correction names its lines itself keeps false.
template <class T>
struct NachLadenEndstandNennen : std::false_type {};

template <class T>
std::string ObjektNachLaden(T& o, const std::vector<std::string>& zeilen, int32_t start) {
  if constexpr (requires { FamilieNachLaden(o, zeilen, start); }) {
    return FamilieNachLaden(o, zeilen, start);
  } else {
    return {};
  }
}

// After an object was read and corrected, where a family needs it, its
// `FamilieVermerk(const T&)` (found by argument-dependent lookup) names what
// the object holds as read but the user must know of (a finding with the
// field and the value, so the note names the file line), or nothing.
template <class T>
std::optional<StoredValueError> ObjektVermerk(const T& o) {
  if constexpr (requires { FamilieVermerk(o); }) {
    return FamilieVermerk(o);
  } else {
    return std::nullopt;
  }
}

// Where a family's reader completes what a block lacks, the object writes
// more than the block held: its `FamilieDateiBlock(o, zeilen, geschrieben)`
// (found by argument-dependent lookup) gives what the object writes
// (`geschrieben`, as file lines) of the lines the block (`zeilen`) held,
// which the block is then compared with; `FamilieErgaenzt(o, zeilen,
// start)` names what was added and where ("" for nothing; `start` the file
// line of the block's key), noted with the object as it opens.
template <class T>
std::vector<std::string> DateiBlockVonObjekt(const T& o, const std::vector<std::string>& zeilen,
                                             std::vector<std::string> geschrieben) {
  if constexpr (requires { FamilieDateiBlock(o, zeilen, std::move(geschrieben)); }) {
    return FamilieDateiBlock(o, zeilen, std::move(geschrieben));
  } else {
    return geschrieben;
  }
}
template <class T>
std::string ObjektErgaenzt(const T& o, const std::vector<std::string>& zeilen, int32_t start) {
  if constexpr (requires { FamilieErgaenzt(o, zeilen, start); }) {
    return FamilieErgaenzt(o, zeilen, start);
  } else {
    return {};
  }
}

// Where a family's object holds what its block does not (a carrier's load
// cases, which the project gives it when it opens), its
// `FamilieKontrolle(o, gelesen)` (found by argument-dependent lookup) gives
// the object read back from o's block what o holds beyond it, so that the
// block is written as the opened project holds it.
template <class T>
void ObjektKontrolle(const T& o, T& gelesen) {
  if constexpr (requires { FamilieKontrolle(o, gelesen); }) FamilieKontrolle(o, gelesen);
}

// After every block of a family was read, where a family needs it, its
// `FamilieVerknuepfen(objekte, neuIndex, bloecke)` (found by
// argument-dependent lookup) holds the links between its objects against
// the objects read: `objekte` in their new order, `neuIndex` the new index
// of each block's object (by block, -1 for a refused one: the file's
// indexes count blocks), `bloecke` each object's block (for the file lines
// its notes name). It returns a note per object ("" for none).
template <class T>
std::vector<std::string> ObjekteVerknuepfen(const std::vector<T*>& objekte,
                                            const std::vector<int32_t>& neuIndex,
                                            const std::vector<DateiBlock>& bloecke) {
  if constexpr (requires { FamilieVerknuepfen(objekte, neuIndex, bloecke); }) {
    return FamilieVerknuepfen(objekte, neuIndex, bloecke);
  } else {
    return std::vector<std::string>(objekte.size());
  }
}

// What a new object writes whose parts are of the classes a block names
// (`zeilen`, as the file holds it): where the parts' classes vary (the
// supports of a panel on hangers), its `FamilieNeuGeschrieben(neu, zeilen)`
// (found by argument-dependent lookup) gives it; else what a new object
// writes.
template <class T>
std::vector<std::string> NeuGeschrieben(const std::vector<std::string>& zeilen) {
  const std::unique_ptr<T> neu = NeuesObjekt<T>(Detailnamen::AusDatei);
  if constexpr (requires { FamilieNeuGeschrieben(*neu, zeilen); }) {
    return FamilieNeuGeschrieben(*neu, zeilen);
  } else {
    return AlsDateiZeilen(neu->SpeicherText());
  }
}

// Before an object is written, where a family needs it, its
// `FamilieVorSpeichern(const T&)` raises SaveRefusedError for an object
// its reader would not take back as it is.
template <class T>
void ObjektVorSpeichern(const T& o) {
  if constexpr (requires { FamilieVorSpeichern(o); }) FamilieVorSpeichern(o);
}

// The reader/writer of a family whose class has a default constructor (the
// object of a fresh block), `SpeicherText()` (its lines), a `PlattenName`
// and a `Laden` as ObjektLaden takes it.
template <class T>
class FamilienFormat final : public FamilienLeser {
 public:
  explicit FamilienFormat(Objektliste<T>& familie) : familie_(familie) {}

  std::size_t Objektanzahl() const override { return familie_.Objekte.size(); }

  // Each block is checked by reading it back into a new object, which costs
  // as much as opening the object. The block is made straight into its
  // bytes. It is read back the way opening the file reads it: with the names
  // it holds, whatever the project's choice of automatic naming.
  std::string BlockBytes(std::size_t i) const override {
    try {
      const std::vector<std::string> s = Block(*familie_.Objekte.at(i));
      std::string datei;
      datei.reserve(DateiLaenge(s));
      ZeilenAnhaengen(datei, s);
      return datei;
    } catch (SaveRefusedError& v) {
      v.nummer = static_cast<int32_t>(i + 1);
      throw;
    }
  }

  // The block of one object as the file gets it. A block is written the way
  // its reader takes it back: numbers are written with fewer places than an
  // object holds, and some readers derive values from others (a hanger
  // recomputes its loads from its level); the block of what the reader makes
  // of the first block is written instead, so that opening the file and
  // saving it again gives the same bytes. The object itself is not changed.
  // What a reader computes that no block holds (a channel element's stud
  // loads and interactions) is not computed for this (KontrollObjekt).
  static std::vector<std::string> Block(const T& o) {
    ObjektVorSpeichern(o);
    // Only what the blocks write counts: a reader's recalculation may
    // format a value that is not finite for a text of its own (a hint of
    // the page) that no block holds.
    uint64_t nichtEndlich = 0;
    auto schreiben = [&nichtEndlich](const T& x) {
      const uint64_t vorher = NonFiniteFormatted();
      std::vector<std::string> z = x.SpeicherText();
      nichtEndlich += NonFiniteFormatted() - vorher;
      return z;
    };
    std::vector<std::string> s = schreiben(o);
    // The first line of the block last read back that holds no number
    // where the reader does not take one (-1: none).
    int32_t ohneZahlFalsch = -1;
    for (int runde = 0; runde < 3; ++runde) {
      const std::unique_ptr<T> neu = KontrollObjekt<T>();
      T& gelesen = *neu;
      try {
        // The block as the file holds it (a remark of several lines as its
        // lines); most blocks are read as they are.
        std::vector<std::string> alsDatei;
        if (MitZeilenumbruch(s)) alsDatei = AlsDateiZeilen(s);
        const std::vector<std::string>& block = alsDatei.empty() ? s : alsDatei;
        std::vector<const std::string*> ohneZahl;
        const OhneZahlBereich ohneZahlen(ohneZahl);
        KontrollLaden(gelesen, block);
        ObjektKontrolle(o, gelesen);
        ohneZahlFalsch = OhneZahlUnzulaessig(block, ohneZahl);
      } catch (const std::bad_alloc&) {
        throw;
      } catch (const StoredValueError& e) {
        // The message names the object already; the reader's closing
        // sentence (the file is not opened) does not belong to a save.
        throw SaveRefusedError(SaveRefusedError::Grund::Ungueltig, o.PlattenName,
                               BereichBefund(e, o.PlattenName));
      } catch (const std::exception& e) {
        // A block its own reader refuses is never written.
        throw SaveRefusedError(SaveRefusedError::Grund::Ungueltig, o.PlattenName, e.what());
      }
      std::vector<std::string> t = schreiben(gelesen);
      if (t == s) break;
      s = std::move(t);
    }
    // A value that is no number is written as the page shows it ("-",
    // DateiZahl), so that a panel waiting for a value (q_p, a pressure
    // coefficient, support loads to be typed, a layout the loads cannot be
    // distributed on) is saved as it stands and opens so. A block written
    // otherwise ("NAN", "INF") would read back as the field's default
    // without a word: such a writer is refused.
    if (nichtEndlich != 0)
      throw SaveRefusedError(SaveRefusedError::Grund::NichtEndlich, o.PlattenName);
    // "-" stands only where the reader takes it back (OhneZahlErlaubt); a
    // value no page makes anywhere else would refuse the object on opening.
    if (ohneZahlFalsch >= 0)
      throw SaveRefusedError(SaveRefusedError::Grund::NichtEndlich, o.PlattenName);
    // A text equal to a family marker (a detail name "fej") would begin a
    // section where the block goes on; a control character or an overlong
    // text would refuse the object when the file is opened. The refusal
    // names the limit of the line's field: a name (the object's own, or the
    // panel a panel on hangers carries) holds kNamenMax characters.
    auto markerPruefen = [&o](const std::vector<std::string>& zeilen) {
      for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const std::string& z = zeilen[i];
        if (IstFamilienMarker(z)) {
          throw SaveRefusedError(SaveRefusedError::Grund::Ungueltig, o.PlattenName,
                                 MarkerZeileText(z));
        }
        if (ZeilePruefen(z) != ZeilenMangel::Keiner) {
          const bool name = NamensZeile(zeilen, static_cast<int32_t>(i));
          throw SaveRefusedError(SaveRefusedError::Grund::Ungueltig, o.PlattenName,
                                 TextNichtSpeicherbar(z, name ? kNamenMax : kTextMax));
        }
      }
    };
    if (MitZeilenumbruch(s)) {
      markerPruefen(AlsDateiZeilen(s));
    } else {
      markerPruefen(s);
    }
    // A name longer than the reader takes would come back cut.
    if (o.PlattenName.size() > kNamenMax && CodePointLength(o.PlattenName) > kNamenMax) {
      throw SaveRefusedError(SaveRefusedError::Grund::Ungueltig, o.PlattenName,
                             TextNichtSpeicherbar(o.PlattenName, kNamenMax));
    }
    return s;
  }
  void LesenBeginnen(std::size_t bloecke) override {
    neu_.clear();
    gelesen_.clear();
    gelesen_.resize(bloecke);
  }
  bool BlockLesen(std::size_t i, const DateiBlock& block, bool pruefen) override {
    gelesen_.at(i) = EinenBlockLesen(block, pruefen, static_cast<int32_t>(i + 1));
    gelesen_.at(i).Block = block;
    return gelesen_.at(i).OhneZeilenendeGenommen;
  }
  // Runs while the blocks' bytes are there (the links' notes read them).
  void LesenBeenden(LeseBericht& bericht) override {
    neu_.reserve(gelesen_.size());
    std::vector<int32_t> neuIndex(gelesen_.size(), -1);
    std::vector<T*> objekte;
    std::vector<DateiBlock> bloecke;
    std::vector<std::size_t> herkunft;  // the block of each object read
    for (std::size_t i = 0; i < gelesen_.size(); ++i) {
      BlockGelesen& g = gelesen_[i];
      if (g.Objekt == nullptr) {
        bericht.Abgelehnt.push_back(
            {static_cast<int32_t>(i + 1), std::move(g.Name), std::move(g.Grund)});
        continue;
      }
      neuIndex[i] = static_cast<int32_t>(neu_.size());
      objekte.push_back(g.Objekt.get());
      bloecke.push_back(g.Block);
      herkunft.push_back(i);
      neu_.push_back(std::move(g.Objekt));
    }
    const std::vector<std::string> verknuepft = ObjekteVerknuepfen(objekte, neuIndex, bloecke);
    for (std::size_t k = 0; k < herkunft.size(); ++k) {
      std::string& korrektur = gelesen_[herkunft[k]].Korrektur;
      if (k < verknuepft.size() && !verknuepft[k].empty())
        korrektur += (korrektur.empty() ? "" : "; ") + verknuepft[k];
      if (!korrektur.empty()) {
        bericht.Korrigiert.push_back(
            {static_cast<int32_t>(herkunft[k] + 1), objekte[k]->PlattenName, std::move(korrektur)});
      }
      std::string& vermerk = gelesen_[herkunft[k]].Vermerk;
      if (!vermerk.empty()) {
        bericht.Vermerkt.push_back(
            {static_cast<int32_t>(herkunft[k] + 1), objekte[k]->PlattenName, std::move(vermerk)});
      }
    }
    gelesen_.clear();
    if (neu_.empty()) neu_.push_back(NeuesObjekt<T>(Detailnamen::AusDatei));
  }
  void Uebernehmen() noexcept override {
    if (neu_.empty()) return;
    familie_.Objekte.swap(neu_);
    familie_.AktuellIndex = 0;
    neu_.clear();
  }
  void Verwerfen() noexcept override {
    neu_.clear();
    gelesen_.clear();
  }

 private:
  // What reading one block gave: the object, or (none) the reason it was
  // refused with the name as far as it was read; the corrections made.
  struct BlockGelesen {
    std::unique_ptr<T> Objekt;
    std::string Name;
    std::string Grund;
    std::string Korrektur;
    std::string Vermerk;  // a note on what the object holds as read
    DateiBlock Block;
    bool OhneZeilenendeGenommen = false;  // the file's last line without line end is a value
  };

  // Reads one block into a new object (`pruefen`: the file's last block,
  // checked for an early end; `nummer`: the block's place, from 1).
  static BlockGelesen EinenBlockLesen(const DateiBlock& b, bool pruefen, int32_t nummer) {
    BlockGelesen g;
    std::vector<std::string> zeilen = BlockZeilen(b.Text);
    // A last line without line end that is not taken as a value, where the
    // block turns out to end early after all: the file was cut there.
    const std::string_view rest =
        b.OhneZeilenende ? OhneSteuerzeichenAmEnde(*b.OhneZeilenende) : std::string_view();
    const int32_t restZeile = b.Startzeile + static_cast<int32_t>(zeilen.size());
    // The end of the file's last block as an editor left it is made whole
    // first, so that the block is read as every other block is, with every
    // repair the reader makes to a block. Whether the block is whole then
    // (as it stands or made so at its end): what its reader refuses is the
    // element's own, never a cut file; only a value added empty at the end
    // that the element does not take empty is named as possibly cut.
    EndeBefund ende;
    std::string ueberzaehlig;  // lines after the end that refuse the block
    bool ganz = !pruefen;
    // No block ends with a key line: every key is followed by the lines of
    // its block, never by empty lines alone. A file whose last line is a
    // key, or the start of one given a line end ("$Schr" of "$Schraube"),
    // was cut there, also where more line ends or lines of no value (blanks)
    // follow it; read on, the object would be named by the defaults of what it lost.
    if (pruefen && (!b.OhneZeilenende || OhneWert(*b.OhneZeilenende))) {
      std::size_t k = zeilen.size();
      while (k > 0 && OhneWert(zeilen[k - 1])) --k;
      if (k > 0 && zeilen[k - 1].starts_with('$')) {
        throw BlockIncompleteError(b.Startzeile + static_cast<int32_t>(k) - 1, zeilen[k - 1], true);
      }
    }
    // Bytes after the file's last line end that are no value of the block:
    // what an interrupted write leaves, so the file may have been cut there.
    int32_t streu = 0;
    if (pruefen) {
      ende = EndeAngleichen(zeilen, b, g.OhneZeilenendeGenommen, ganz, ueberzaehlig);
      streu = b.OhneZeilenende && !g.OhneZeilenendeGenommen ? restZeile : 0;
      HalbesEndeNennen(ende, zeilen, b, streu);
    }
    const bool offen = !ganz;
    std::vector<const std::string*> brueche;   // lines with a fraction read as whole numbers
    std::vector<const std::string*> ohneZahl;  // lines read as no number
    int32_t ohneZahlZeile = -1;                // the first of them that its field does not take
    // Objects read from a file keep the detail names the file holds.
    auto o = NeuesObjekt<T>(Detailnamen::AusDatei);
    std::optional<std::size_t> leerErgaenzt;  // a line added at the end that refused the object
    try {
      // A line that belongs to no block is named as itself, not by what
      // the fields it shifts would say.
      // Line ends another program added after the last value are line
      // ends, whatever their kind: named with the end, not as a control
      // character inside a line.
      const std::string_view ohneFremdeEnden =
          b.FremdeEndenAb > 0 ? b.Text.substr(0, b.Text.find_last_not_of("\r\n") + 1) : b.Text;
      if (std::string fremd = FremdeZeile(zeilen, ohneFremdeEnden, b.Startzeile); !fremd.empty()) {
        if (offen &&
            !BlockVollstaendig(zeilen, NeuesObjekt<T>(Detailnamen::AusDatei)->SpeicherText()))
          throw BlockIncompleteError();
        // The note names the object as far as its block gives a name, read
        // without the stray marker lines (which shift the lines behind them:
        // the panel's name would be read from the line before it).
        std::vector<std::string> ohneMarker;
        ohneMarker.reserve(zeilen.size());
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
          if (i == 0 || !IstFamilienMarker(zeilen[i])) ohneMarker.push_back(zeilen[i]);
        }
        try {
          ObjektLaden(*o, ohneMarker);
        } catch (const std::bad_alloc&) {
          throw;
        } catch (const std::exception&) {
          // the line is what the note names
        }
        throw BlockUnreadableError(fremd);
      }
      const std::vector<FreitextAnpassung> angepasst =
          FreitexteBereinigen(zeilen, b.Startzeile, offen);
      try {
        const GanzzahlBereich ganzzahlen(brueche);
        const OhneZahlBereich ohneZahlen(ohneZahl);
        ObjektLaden(*o, zeilen);
      } catch (const std::exception&) {
        ohneZahlZeile = OhneZahlUnzulaessig(zeilen, ohneZahl);
        // A block cut short may also fail to read: judged against what a
        // new object with the parts the block names writes, it is a cut
        // file rather than a damaged object. A value refused in a part
        // shorter than a new object's (a dowel's diameter in the last
        // panel) is the object's own.
        if (offen && !BlockVollstaendig(zeilen, NeuGeschrieben<T>(zeilen)))
          throw BlockIncompleteError();
        throw;
      }
      // "-" (or "∞") where the writer writes no such text: no number, as
      // any other text there.
      ohneZahlZeile = OhneZahlUnzulaessig(zeilen, ohneZahl);
      ohneZahl.clear();
      // A fraction where a whole number is read: the field kept what it
      // had, and the block does not say what it holds.
      const std::string bruch =
          ohneZahlZeile >= 0 ? std::string() : Bruchzeile(brueche, zeilen, b.Startzeile);
      // Where the file's last block ends early after it, the cut comes
      // first: what its last line holds ("-" of "-3,5") may be what the cut
      // left.
      std::size_t letzte = zeilen.size();
      while (letzte > 1 && zeilen[letzte - 1].empty()) --letzte;
      const bool amEnde = static_cast<std::size_t>(ohneZahlZeile) + 1 == letzte ||
                          (!bruch.empty() && std::find(brueche.begin(), brueche.end(),
                                                       &zeilen[letzte - 1]) != brueche.end());
      if (offen && amEnde && !BlockVollstaendig(zeilen, NeuGeschrieben<T>(zeilen)))
        throw BlockIncompleteError();
      if (ohneZahlZeile >= 0)
        throw BlockUnreadableError(OhneZahlText(zeilen, ohneZahlZeile, b.Startzeile));
      if (!bruch.empty()) throw BlockUnreadableError(bruch);
      brueche.clear();
      std::vector<std::string> geschrieben = o->SpeicherText();
      if (MitZeilenumbruch(geschrieben)) geschrieben = AlsDateiZeilen(geschrieben);
      geschrieben = DateiBlockVonObjekt(*o, zeilen, std::move(geschrieben));
      // The object must hold what the block's lines say. The file's last
      // block may end without the empty values its object writes last (an
      // editor trimmed the blank lines at the end of the file), or with
      // empty lines beyond them: read without them, it holds the same.
      if (offen) {
        ende = LetztenBlockAngleichen(zeilen, geschrieben, b.Startzeile);
        HalbesEndeNennen(ende, zeilen, b, streu);
      }
      const NichtGegeben beiwert = NichtGegebenVermerk(*o, zeilen, geschrieben, b.Startzeile);
      const BlockVergleich v = BlockVergleichen(zeilen, geschrieben);
      if (v.Fehler != BlockVergleich::Art::Gleich) {
        // The last line the file holds, empty or cut short where the
        // object writes another value: a cut right before that value or
        // inside it, given a line end, leaves it so.
        // So is an empty one followed by empty lines only, whatever number
        // of line ends a cut before it was given.
        const auto gehalten = static_cast<int32_t>(
            ende.Anzahl > 0 ? ende.Ab - b.Startzeile : static_cast<int32_t>(zeilen.size()));
        const bool letzte = ende.Entfernt.empty() && v.Zeile.Index == gehalten - 1;
        const bool leerBisEnde = v.Zeile.Datei.empty() && LeerBis(zeilen, v.Zeile.Index, gehalten);
        int32_t leerAb = std::min(v.Zeile.Index, gehalten);
        while (leerAb > 1 && zeilen[static_cast<std::size_t>(leerAb) - 1].empty()) --leerAb;
        if (pruefen && (letzte || leerBisEnde) &&
            (v.Fehler == BlockVergleich::Art::Unlesbar ||
             v.Fehler == BlockVergleich::Art::KeineZahl)) {
          leerErgaenzt = static_cast<std::size_t>(v.Zeile.Index);
          const std::string feld = BlockFeld(geschrieben, v.Zeile.IndexGeschrieben);
          const int32_t zeile = b.Startzeile + v.Zeile.Index;
          throw BlockUnreadableError(
              !letzte                 ? LeerBisEndeAbgelehnt(zeile, feld, b.Startzeile + leerAb)
              : v.Zeile.Datei.empty() ? LeerErgaenztAbgelehnt(zeile, feld, true)
                                      : AmEndeAbgelehnt(zeile, feld, v.Zeile.Datei));
        }
        // A line the object derives (a drawing script) refuses it by the
        // input it follows from, where one is found.
        if (const std::optional<std::size_t> k = HerkunftsZeile(v, zeilen, &Schreibt))
          throw BlockUnreadableError(PasstNichtZu(*k, zeilen, v, geschrieben, b.Startzeile));
        throw BlockUnreadableError(BlockMangel(v, geschrieben, b.Startzeile));
      }
      GanzzahlFelderPruefen(v, zeilen, geschrieben, b.Startzeile);
      // What the object's reader completed at the file's end may be what a
      // cut took (a restraint panel cut before its anchor blocks): the end
      // names the last value and that objects after it may be missing.
      std::string ergaenzt = ObjektErgaenzt(*o, zeilen, b.Startzeile);
      if (pruefen && !ergaenzt.empty()) {
        ende.Vervollstaendigt = true;
        if (ende.WertZeile == 0) LetzterWert(zeilen, zeilen.size(), b.Startzeile, ende);
      }
      std::string korrektur = FreitexteAngepasst(angepasst);
      if (!ende.Leer())
        korrektur += (korrektur.empty() ? "" : "; ") + EndeText(ende, o->PlattenName, nummer);
      NachrechnungPruefen(*o, zeilen, b.Startzeile);
      // What the family corrects after reading (a part of the panel's edge
      // put on it) changes the object again: the note names the lines the
      // opened object writes otherwise than the file, not the values the
      // reader held on the way.
      const std::vector<std::string> gelesen = o->SpeicherText();
      std::string nachher = ObjektNachLaden(*o, zeilen, b.Startzeile);
      BlockVergleich genannt = v;
      std::vector<std::string> jetzt;
      if (std::vector<std::string> s = o->SpeicherText();
          NachLadenEndstandNennen<T>::value && s != gelesen) {
        if (MitZeilenumbruch(s)) s = AlsDateiZeilen(s);
        jetzt = DateiBlockVonObjekt(*o, zeilen, std::move(s));
        genannt = BlockVergleichen(zeilen, jetzt);
      }
      if (const std::string zahlen =
              BlockAngepasst(genannt, jetzt.empty() ? geschrieben : jetzt, b.Startzeile);
          !zahlen.empty())
        korrektur += (korrektur.empty() ? "" : "; ") + zahlen;
      if (!nachher.empty()) korrektur += (korrektur.empty() ? "" : "; ") + nachher;
      g.Korrektur = std::move(korrektur);
      if (const std::optional<StoredValueError> v = ObjektVermerk(*o)) {
        g.Vermerk = BereichMitZeile(*v, o->PlattenName, zeilen, geschrieben, b.Startzeile);
      }
      if (!ergaenzt.empty()) g.Vermerk += (g.Vermerk.empty() ? "" : "; ") + ergaenzt;
      if (!beiwert.Zustand.empty()) g.Vermerk += (g.Vermerk.empty() ? "" : "; ") + beiwert.Zustand;
      if (!ueberzaehlig.empty()) throw BlockUnreadableError(ueberzaehlig);
      g.Objekt = std::move(o);
    } catch (const BlockIncompleteError& e) {
      if (e.Zeile == 0 && !rest.empty() && !g.OhneZeilenendeGenommen)
        throw BlockIncompleteError(restZeile, std::string(rest));
      throw;
    } catch (const std::bad_alloc&) {
      throw;
    } catch (const StoredValueError& e) {
      // The note names the object and, where it is found, the line; the
      // reader's closing sentence (the file is not opened) does not hold
      // when the rest of it opens.
      g.Name = o->PlattenName;
      std::vector<std::string> geschrieben;
      try {
        geschrieben = AlsDateiZeilen(o->SpeicherText());
      } catch (const std::bad_alloc&) {
        throw;
      } catch (const std::exception&) {
        geschrieben.clear();
      }
      bool gehalten = false;
      int32_t leerAb = 0;
      leerErgaenzt = LeerErgaenzteZeile(e, o->PlattenName, zeilen, geschrieben, ende, b.Startzeile,
                                        pruefen, gehalten, leerAb);
      // A fraction in a field of whole numbers, which its reader did not
      // take, is what the range check then found wanting ("12,4" as a
      // diameter left at 0): named as itself; so is a text of no number
      // where no such text stands ("-" as a handrail load).
      if (ohneZahlZeile >= 0) {
        g.Grund = OhneZahlText(zeilen, ohneZahlZeile, b.Startzeile);
      } else if (std::string bruch = Bruchzeile(brueche, zeilen, b.Startzeile); !bruch.empty()) {
        g.Grund = std::move(bruch);
      } else if (leerErgaenzt) {
        // A value the end lacked, added empty, which the object does not
        // take empty (a catalogue name): the file may have been cut right
        // before it, which is no fault of the element's.
        const int32_t zeile = b.Startzeile + static_cast<int32_t>(*leerErgaenzt);
        const std::string feld = BlockFeld(zeilen, static_cast<int32_t>(*leerErgaenzt));
        g.Grund = leerAb > 0 ? LeerBisEndeAbgelehnt(zeile, feld, b.Startzeile + leerAb)
                             : LeerErgaenztAbgelehnt(zeile, feld, gehalten);
      } else if (e.Zeile >= 0) {
        g.Grund = BereichZeile(e.Zeile, zeilen, b.Startzeile, e.ZeilenBefund);
      } else {
        // A value the object derives (a hanger's load from its load
        // level) is named by the input it comes from.
        const int32_t i = BereichsZeile(e, o->PlattenName, zeilen, geschrieben);
        const std::optional<std::size_t> quelle =
            i >= 0 && BereichsWertInZeile(e, zeilen[static_cast<std::size_t>(i)]) ? std::nullopt
                                                                                  : Urheber(zeilen);
        if (quelle) {
          g.Grund = BereichAusZeile(b.Startzeile + static_cast<int32_t>(*quelle),
                                    BlockFeld(zeilen, static_cast<int32_t>(*quelle)),
                                    zeilen[*quelle], BereichBefund(e, o->PlattenName));
        } else {
          g.Grund = BereichMitZeile(e, o->PlattenName, zeilen, geschrieben, b.Startzeile);
        }
      }
    } catch (const std::exception& e) {
      g.Name = o->PlattenName;
      g.Grund = e.what();
    }
    // The end of a refused element's block is named too: what was added or
    // taken there is no part of why it was refused (unless it is: a value
    // added empty, named as such above); lines after it refuse it as well.
    if (g.Objekt == nullptr) {
      const auto anhaengen = [&g](const std::string& zusatz) {
        if (zusatz.empty() || g.Grund == zusatz) return;
        if (!g.Grund.empty() && g.Grund.back() == '.') g.Grund.pop_back();
        g.Grund += (g.Grund.empty() ? "" : "; ") + zusatz;
      };
      anhaengen(ueberzaehlig);
      if (!ende.Leer() && !leerErgaenzt) anhaengen(EndeText(ende, g.Name, nummer));
    }
    return g;
  }

  // The line of `zeilen` that a range check `e` found wanting, where it is
  // one of the lines added empty at the block's end (`ende`; `start` the
  // file line of the block's key), else none.
  //
  // The last line the file held counts as well where it is empty (`pruefen`:
  // the file's last block): a cut right before that value, given a line end
  // (as an editor saves a file), leaves it so. `gehalten` says which it is.
  // So do the empty lines the file held before it, after its last value
  // that is not empty: a cut given several line ends leaves them so
  // (`leerAb`: the index of the first of them where the line is one of
  // them and not the file's last, else 0; where empty lines after the
  // block were dropped, its last line is not the file's).
  static std::optional<std::size_t> LeerErgaenzteZeile(
      const StoredValueError& e, const std::string& name, const std::vector<std::string>& zeilen,
      const std::vector<std::string>& geschrieben, const EndeBefund& ende, int32_t start,
      bool pruefen, bool& gehalten, int32_t& leerAb) {
    gehalten = false;
    leerAb = 0;
    if (!pruefen || zeilen.size() < 2) return std::nullopt;
    // The lines the file held, and with them the last one and the empty
    // ones before it.
    const int32_t ab = ende.Anzahl > 0 ? ende.Ab - start : static_cast<int32_t>(zeilen.size());
    int32_t von = ab - 1;
    while (von > 1 && zeilen[static_cast<std::size_t>(von) - 1].empty()) --von;
    const int32_t bis = ab + ende.Anzahl;
    if (von < 1 || static_cast<std::size_t>(bis) > zeilen.size()) return std::nullopt;
    const auto passt = [&e](const std::string& feld) {
      return !e.Feld.empty() && (feld == e.Feld || feld.ends_with("." + e.Feld));
    };
    int32_t i = e.Zeile >= 0 ? e.Zeile : BereichsZeile(e, name, zeilen, geschrieben);
    // An empty value is found by its field alone (the object read that far
    // writes no line to find it by).
    for (int32_t k = von; (i < von || i >= bis) && k < bis; ++k) {
      if (zeilen[static_cast<std::size_t>(k)].empty() && passt(BlockFeld(zeilen, k))) i = k;
    }
    if (i < von || i >= bis || !zeilen[static_cast<std::size_t>(i)].empty()) return std::nullopt;
    const bool letzte = i == ab - 1 && ende.Entfernt.empty();
    gehalten = letzte;
    if (i < ab && !letzte) leerAb = von;
    return static_cast<std::size_t>(i);
  }

  // The line of a block whose number gives the value a range check found
  // wanting although no line holds it: the first number line that, set to
  // 0, makes the object read without any finding. None for a block too
  // long to try line by line.
  static std::optional<std::size_t> Urheber(const std::vector<std::string>& zeilen) {
    constexpr std::size_t kZeilenMax = 4000;
    if (zeilen.size() > kZeilenMax) return std::nullopt;
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
      double x = 0;
      if (!ParseDecimal(zeilen[i], x) || x == 0) continue;
      const std::string feld = BlockFeld(zeilen, static_cast<int32_t>(i));
      if (feld.empty() || feld.find(' ') != std::string::npos) continue;
      std::vector<std::string> probe = zeilen;
      probe[i] = "0";
      const std::unique_ptr<T> p = NeuesObjekt<T>(Detailnamen::AusDatei);
      try {
        ObjektLaden(*p, probe);
      } catch (const std::bad_alloc&) {
        throw;
      } catch (const std::exception&) {
        continue;
      }
      return i;
    }
    return std::nullopt;
  }

  // A panel whose file holds no value where the page asks for one by hand
  // (a pressure coefficient of wind zone 5, or q_p where the table has
  // none: 0, which older versions computed with as a value of 0) opens
  // with the value not given: its wind loads, and the loads it derives from
  // them, are no number until one is entered. Loads of a block written from
  // a value of 0 (the panel on hangers writes its support loads) are taken
  // as the object computes them, no number, each line named
  // (BlockVergleichen), so that the save writes nothing the note did not
  // name; the value not given is a state the project holds, named on every
  // open (`Zustand`); so are a family's own values not given
  // (FamilieNichtGegeben: a restraint panel's anchor type and level).
  struct NichtGegeben {
    std::string Zustand;
  };
  static NichtGegeben NichtGegebenVermerk(const T& o, const std::vector<std::string>& zeilen,
                                          const std::vector<std::string>& geschrieben,
                                          int32_t start) {
    std::vector<std::string> teile;
    if constexpr (requires { FamilieNichtGegeben(o, zeilen, start); }) {
      if (std::string t = FamilieNichtGegeben(o, zeilen, start); !t.empty())
        teile.push_back(std::move(t));
    }
    if constexpr (requires { o.c_pe1_Druck_Fehlt(); }) {
      const bool qp = o.q_p_Fehlt();
      if (qp) {
        const int32_t i = FeldZeile(zeilen, geschrieben, "q_p");
        if (i >= 0) teile.push_back(QpNichtGegebenText(start + i));
      }
      for (const auto& [fehlt, feld] : {std::pair{o.c_pe1_Druck_Fehlt(), "c_pe1_Druck"},
                                        std::pair{o.c_pe1_Sog_Fehlt(), "c_pe1_Sog"}}) {
        if (!fehlt) continue;
        const int32_t i = FeldZeile(zeilen, geschrieben, feld);
        if (i >= 0) teile.push_back(BeiwertFehltText(start + i, feld));
      }
    }
    NichtGegeben r;
    r.Zustand = Join(teile, "; ");
    return r;
  }

  // A fraction where the object writes a whole number (v.Ganzzahlig) is no
  // value of a field of whole numbers, whether the reader reads it as a
  // number it rounds or not at all: the object is refused, naming the
  // line, the field and the value. A field with decimals the writer rounds
  // away ("20,04" where one place is written), and a value the object
  // derives or sets itself whatever the line says, keep what they have.
  // Which a field is, the object tells: a field of whole numbers writes
  // back the whole numbers it reads (two of them, so that a value derived
  // from elsewhere does not pass), and a whole number for one with a
  // quarter.
  static void GanzzahlFelderPruefen(const BlockVergleich& v, const std::vector<std::string>& zeilen,
                                    const std::vector<std::string>& geschrieben, int32_t start) {
    for (const BlockZeile& z : v.Ganzzahlig) {
      const auto i = static_cast<std::size_t>(z.Index);
      const auto k = static_cast<std::size_t>(z.IndexGeschrieben);
      double x = 0;
      if (i >= zeilen.size() || !ParseDecimal(zeilen[i], x) || std::fabs(x) > 1e9) continue;
      // What the object writes in that line when the line reads `wert`.
      const auto schreibt = [&](const std::string& wert) -> std::optional<std::string> {
        std::vector<std::string> probe = zeilen;
        probe[i] = wert;
        try {
          const std::unique_ptr<T> p = NeuesObjekt<T>(Detailnamen::AusDatei);
          ObjektLaden(*p, probe);
          std::vector<std::string> g =
              DateiBlockVonObjekt(*p, probe, AlsDateiZeilen(p->SpeicherText()));
          if (k < g.size()) return std::move(g[k]);
        } catch (const std::bad_alloc&) {
          throw;
        } catch (const std::exception&) {
        }
        return std::nullopt;
      };
      const auto m = static_cast<int64_t>(std::trunc(x));
      const auto gleich = [&](int64_t n) { return schreibt(IntText(n)) == IntText(n); };
      if (!gleich(m) || !(gleich(m + 1) || gleich(m - 1))) continue;
      const bool punkt = zeilen[i].find('.') != std::string::npos;
      const std::optional<std::string> viertel =
          schreibt((x < 0 && m == 0 ? "-" : "") + IntText(m) + (punkt ? ".25" : ",25"));
      int32_t ganz = 0;
      if (!viertel || !ParseInt(*viertel, ganz)) continue;
      BlockVergleich f;
      f.Fehler = BlockVergleich::Art::KeineGanzeZahl;
      f.Zeile = z;
      throw BlockUnreadableError(BlockMangel(f, geschrieben, start));
    }
  }

  // The first of `brueche` (lines of `zeilen` that held a fraction where
  // the reader read a whole number) as the refusal names it: its file line
  // (`start`: the file line of the block's key), field and value; "" for
  // none.
  static std::string Bruchzeile(const std::vector<const std::string*>& brueche,
                                const std::vector<std::string>& zeilen, int32_t start) {
    for (const std::string* z : brueche) {
      if (zeilen.empty() || z < zeilen.data() || z >= zeilen.data() + zeilen.size()) continue;
      BlockVergleich v;
      v.Fehler = BlockVergleich::Art::KeineGanzeZahl;
      v.Zeile.Index = static_cast<int32_t>(z - zeilen.data());
      v.Zeile.IndexGeschrieben = v.Zeile.Index;
      v.Zeile.Datei = *z;
      return BlockMangel(v, zeilen, start);
    }
    return {};
  }

  // Line `i` of `zeilen` (`start`: the file line of the block's key), a
  // text of no number its field does not take, as the refusal names it.
  static std::string OhneZahlText(const std::vector<std::string>& zeilen, int32_t i,
                                  int32_t start) {
    BlockVergleich v;
    v.Fehler = BlockVergleich::Art::KeineZahl;
    v.Zeile.Index = i;
    v.Zeile.IndexGeschrieben = i;
    v.Zeile.Datei = zeilen[static_cast<std::size_t>(i)];
    return BlockMangel(v, zeilen, start);
  }

  // What the end of the file's last block lacked or held beyond what its
  // object writes (none for a block whole as it stands).
  using Ende = EndeBefund;

  // Lines from `n` on were added to block `z` (file line of its key
  // `start`): the note names them, the texts among them (`texte`) and the
  // last value the file gives before them. That is the last line that is
  // not empty (an empty line with its line end lost nothing); the key line
  // itself only when the block gives no value.
  static Ende Ergaenzt(const std::vector<std::string>& z, std::size_t n, std::size_t soll,
                       int32_t start, std::vector<std::string> texte) {
    Ende e;
    e.Ab = start + static_cast<int32_t>(n);
    e.Anzahl = static_cast<int32_t>(soll - n);
    e.Texte = std::move(texte);
    LetzterWert(z, n, start, e);
    return e;
  }

  // The last value the file gives of block `z` (whole, as its object writes
  // it), which held its first `n` lines (file line of its key `start`):
  // the last line that is not empty (an empty line with its line end lost
  // nothing); the key line itself only when the block gives no value. The
  // empty texts among the empty lines the file held after it are named with
  // it: a cut right before a text, given line ends, leaves it empty.
  static void LetzterWert(const std::vector<std::string>& z, std::size_t n, int32_t start,
                          Ende& e) {
    const std::size_t k = std::min(n, z.size());
    std::size_t wert = k;
    while (wert > 1 && z[wert - 1].empty()) --wert;
    e.LeereTexte.clear();
    if (wert > 0) {
      e.WertZeile = start + static_cast<int32_t>(wert - 1);
      e.WertFeld = BlockFeld(z, static_cast<int32_t>(wert - 1));
      e.Wert = z[wert - 1];
    }
    // Every text among the empty lines after it: a cut inside that value or
    // right before any of them, given as many line ends, leaves them so, and
    // each may have held a text the cut took.
    if (wert < k) {
      for (const std::size_t t : TextZeilen(z, wert, k)) {
        e.LeereTexte.emplace_back(start + static_cast<int32_t>(t),
                                  BlockFeld(z, static_cast<int32_t>(t)));
      }
    }
  }

  // Whether lines [von, bis) of `z` are all empty (and there are any).
  static bool LeerBis(const std::vector<std::string>& z, int32_t von, int32_t bis) {
    if (von < 1 || von >= bis || static_cast<std::size_t>(bis) > z.size()) return false;
    return std::all_of(z.begin() + von, z.begin() + bis,
                       [](const std::string& x) { return x.empty(); });
  }

  // The file's last line ends in a lone CR (b.HalbesZeilenende), or its
  // last lines in line ends another program added (b.FremdeEndenAb): the
  // end names it with the last value of block `zeilen` (as read so far).
  // So do stray bytes after the last line end at file line `streu` (0: none).
  static void HalbesEndeNennen(Ende& e, const std::vector<std::string>& zeilen, const DateiBlock& b,
                               int32_t streu) {
    if (b.HalbesZeilenende == 0 && b.FremdeEndenAb == 0 && streu == 0) return;
    e.Streu = streu;
    e.HalbesEnde = b.HalbesZeilenende;
    e.FremdeEndenAb = b.FremdeEndenAb;
    e.FremdeEnden = b.FremdeEnden;
    if (e.WertZeile == 0 && e.OhneEndeZeile == 0)
      LetzterWert(zeilen, zeilen.size(), b.Startzeile, e);
  }

  // The block `z` made whole at its end, as for a whole block: lines missing
  // at its end that its object writes empty are added, empty lines beyond
  // what it writes are dropped, and lines beyond it that hold more (a line
  // added after the file's end) are taken off and named as the lines that
  // do not belong to the block. Only the layout counts here (the lines its
  // object writes, the keys and their places), not whether each value is
  // one the object takes: a value the element refuses is judged when the
  // block is read, as in a block whose end nobody touched (one added here
  // empty, as possibly cut: LeerErgaenzteZeile). `ohneEnde`: z's
  // last line is the one without line end; it must be what the object
  // writes there, to the letter (a number cut short, "175," of "175,5",
  // reads as another value). None when the block cannot be made whole so.
  static std::optional<Ende> Angleichen(std::vector<std::string>& z, const DateiBlock& b,
                                        bool ohneEnde) {
    std::optional<std::vector<std::string>> gelesen = Schreibt(z);
    if (!gelesen) return std::nullopt;
    const std::vector<std::string>& geschrieben = *gelesen;
    if (ohneEnde && (z.size() > geschrieben.size() || geschrieben[z.size() - 1] != z.back()))
      return std::nullopt;
    const auto ganz = [&geschrieben](const std::vector<std::string>& x) {
      const BlockVergleich::Art f = BlockVergleichen(x, geschrieben).Fehler;
      return f != BlockVergleich::Art::Vorzeitig && f != BlockVergleich::Art::Ueberzaehlig;
    };
    if (ganz(z)) return Ende{};
    const auto leer = [](auto von, auto bis) {
      return std::all_of(von, bis, [](const std::string& x) { return x.empty(); });
    };
    // The length the block needs: the written block's, or (where the file
    // leaves out empty accessory blocks) the compared length's difference.
    const auto n = static_cast<int64_t>(z.size());
    const int64_t laengen[] = {static_cast<int64_t>(geschrieben.size()),
                               n + static_cast<int64_t>(VergleichsLaenge(geschrieben)) -
                                   static_cast<int64_t>(VergleichsLaenge(z))};
    for (const int64_t soll : laengen) {
      if (soll > n && leer(geschrieben.end() - (soll - n), geschrieben.end())) {
        std::vector<std::string> probe = z;
        probe.resize(static_cast<std::size_t>(soll));
        if (!ganz(probe)) continue;
        z = std::move(probe);
        // Lines the object writes empty may be fillers that hold nothing, or
        // texts that are empty: a cut right before such a text ends alike
        // as a trimmed empty one, so the texts are named to be checked.
        std::vector<std::string> werte;
        for (const std::size_t i :
             TextZeilen(z, static_cast<std::size_t>(n), static_cast<std::size_t>(soll))) {
          werte.push_back(FeldText(b.Startzeile + static_cast<int32_t>(i),
                                   BlockFeld(geschrieben, static_cast<int32_t>(i))));
        }
        return Ergaenzt(z, static_cast<std::size_t>(n), static_cast<std::size_t>(soll),
                        b.Startzeile, std::move(werte));
      }
      if (soll >= 1 && soll < n && leer(z.begin() + soll, z.end())) {
        std::vector<std::string> probe(z.begin(), z.begin() + soll);
        if (!ganz(probe)) continue;
        z = std::move(probe);
        Ende e;
        e.Entfernt = LeereZeilenEntfernt(b.Startzeile + static_cast<int32_t>(soll),
                                         static_cast<int32_t>(n - soll));
        LetzterWert(z, z.size(), b.Startzeile, e);
        return e;
      }
    }
    // Whole without the lines after its end: the block is read as a whole
    // one, so that what its reader refuses is named by its line, and the
    // lines after it refuse it as well, named as themselves.
    for (const int64_t soll : laengen) {
      if (ohneEnde || soll < 1 || soll >= n) continue;
      std::vector<std::string> probe(z.begin(), z.begin() + soll);
      if (!ganz(probe)) continue;
      BlockVergleich v;
      v.Fehler = BlockVergleich::Art::Ueberzaehlig;
      v.Zeile = {static_cast<int32_t>(soll),
                 static_cast<int32_t>(geschrieben.size()),
                 z[static_cast<std::size_t>(soll)],
                 {}};
      Ende e;
      e.Ueberzaehlig = BlockMangel(v, geschrieben, b.Startzeile);
      z = std::move(probe);
      return e;
    }
    return std::nullopt;
  }

  // What the object read from block `z` writes (as file lines), also where
  // its reader refuses a value (it writes what it read until then); none
  // when it cannot write. Inputs only: the values it derives are not what
  // decides the block's layout.
  static std::optional<std::vector<std::string>> Schreibt(const std::vector<std::string>& z) {
    const std::unique_ptr<T> o = KontrollObjekt<T>();
    try {
      KontrollLaden(*o, z);
    } catch (const std::bad_alloc&) {
      throw;
    } catch (const std::exception&) {
      // the object as far as it was read
    }
    try {
      return DateiBlockVonObjekt(*o, z, AlsDateiZeilen(o->SpeicherText()));
    } catch (const std::bad_alloc&) {
      throw;
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }

  // The lines [von, bis) of block `z` (lines its object writes empty) that
  // hold a text the object takes: it writes back a text put there as it
  // reads it. The others are fillers its reader does not read, or fields
  // that take no text but an empty one.
  static std::vector<std::size_t> TextZeilen(const std::vector<std::string>& z, std::size_t von,
                                             std::size_t bis) {
    static const std::string kProbe = "Probe";
    const auto nimmt = [&z](const std::vector<std::string>& probe, std::size_t i) {
      const std::optional<std::vector<std::string>> g = Schreibt(probe);
      return g && g->size() == z.size() && (*g)[i] == kProbe;
    };
    std::vector<std::size_t> out;
    std::vector<std::string> alle = z;
    for (std::size_t i = von; i < bis; ++i) alle[i] = kProbe;
    if (const std::optional<std::vector<std::string>> g = Schreibt(alle);
        g && g->size() == z.size()) {
      for (std::size_t i = von; i < bis; ++i) {
        if ((*g)[i] == kProbe) out.push_back(i);
      }
      return out;
    }
    // A text that refuses the block where it stands beside the others: one
    // line at a time.
    for (std::size_t i = von; i < bis; ++i) {
      std::vector<std::string> probe = z;
      probe[i] = kProbe;
      if (nimmt(probe, i)) out.push_back(i);
    }
    return out;
  }

  // The file's last block whose end an editor touched: the empty values its
  // object writes last trimmed, empty lines added after it, its final line
  // end removed (its last line comes as `b.OhneZeilenende`, which may as
  // well be bytes left after the file's end). Judged against what the
  // block's object writes, before anything else is read or repaired, with
  // or without that line: `zeilen` become the whole block, `genommen` says
  // whether that line is one of its values and `ganz` whether the block is
  // whole now. Returns the note ("" for none). Lines after the block's end
  // that hold more than empty values are taken off; `ueberzaehlig` gets
  // the reason they give to refuse the block. A block that stays short or
  // long is left as it is.
  //
  // A last line without line end is a value only where the block is whole
  // with it exactly as it stands (named, since a file cut right after a
  // value ends alike). Where lines of its block are missing after it, the
  // file was cut inside that block, maybe inside that very value, whether
  // the line reads as a value there or not: BlockIncompleteError, naming
  // the line. A DOS end-of-file byte (any control characters) after it is
  // no part of it.
  static Ende EndeAngleichen(std::vector<std::string>& zeilen, const DateiBlock& b, bool& genommen,
                             bool& ganz, std::string& ueberzaehlig) {
    const std::string_view wert =
        b.OhneZeilenende ? OhneSteuerzeichenAmEnde(*b.OhneZeilenende) : std::string_view();
    if (wert.empty()) {
      const std::optional<Ende> e = Angleichen(zeilen, b, false);
      ganz = e.has_value();
      if (e) ueberzaehlig = e->Ueberzaehlig;
      return e.value_or(Ende{});
    }
    const int32_t zeile = b.Startzeile + static_cast<int32_t>(zeilen.size());
    if (ZeilePruefen(wert) != ZeilenMangel::Steuerzeichen) {
      std::vector<std::string> mit = zeilen;
      mit.emplace_back(wert);
      if (const std::optional<Ende> e = Angleichen(mit, b, true)) {
        if (e->Anzahl > 0) throw BlockIncompleteError(zeile, std::string(wert));
        zeilen = std::move(mit);
        genommen = true;
        ganz = true;
        Ende gelesen;
        gelesen.OhneEndeZeile = zeile;
        gelesen.Wert = zeilen.back();
        return gelesen;
      }
    }
    const std::optional<Ende> e = Angleichen(zeilen, b, false);
    if (e && e->Anzahl > 0) throw BlockIncompleteError(zeile, std::string(wert));
    ganz = e.has_value();
    if (e) ueberzaehlig = e->Ueberzaehlig;
    return e.value_or(Ende{});
  }

  // The file's last block against what its object writes (`geschrieben`):
  // lines missing at its end that the object writes empty are added, empty
  // lines beyond its end are dropped, each with a note (returned; `start`
  // the file line of the block's key). A block that lacks anything else
  // ended early (BlockIncompleteError).
  static Ende LetztenBlockAngleichen(std::vector<std::string>& zeilen,
                                     const std::vector<std::string>& geschrieben, int32_t start) {
    const auto leer = [](auto von, auto bis) {
      return std::all_of(von, bis, [](const std::string& z) { return z.empty(); });
    };
    const BlockVergleich v = BlockVergleichen(zeilen, geschrieben);
    const auto n = static_cast<std::size_t>(v.Zeile.Index);
    const auto g = static_cast<std::size_t>(v.Zeile.IndexGeschrieben);
    if (v.Fehler == BlockVergleich::Art::Vorzeitig && n == zeilen.size() &&
        g <= geschrieben.size() &&
        leer(geschrieben.begin() + static_cast<std::ptrdiff_t>(g), geschrieben.end())) {
      const std::size_t fehlend = geschrieben.size() - g;
      zeilen.resize(zeilen.size() + fehlend);
      return Ergaenzt(zeilen, n, n + fehlend, start, {});
    }
    // Whole as compared (an accessory block without items, which a part
    // made in in-house mode writes with empty slots, counts as none).
    if (v.Fehler == BlockVergleich::Art::Gleich) return {};
    if (!BlockVollstaendig(zeilen, geschrieben)) throw BlockIncompleteError();
    if (v.Fehler == BlockVergleich::Art::Ueberzaehlig && g == geschrieben.size() &&
        n < zeilen.size() && leer(zeilen.begin() + static_cast<std::ptrdiff_t>(n), zeilen.end())) {
      const auto ueber = static_cast<int32_t>(zeilen.size() - n);
      zeilen.resize(n);
      Ende e;
      e.Entfernt = LeereZeilenEntfernt(start + static_cast<int32_t>(n), ueber);
      LetzterWert(zeilen, zeilen.size(), start, e);
      return e;
    }
    return {};
  }

  // The free texts of a block (texts its object takes as they stand: names,
  // remarks, designations, detail names) as the reader keeps them: without
  // invisible characters and no longer than their field (a name kNamenMax:
  // NamensZeile; any other text kTextMax; FreitextBereinigt). `zeilen` are
  // changed; what was changed is returned, with the file lines (`start`:
  // the file line of the block's key). A line is a free text when the
  // object, read from the block as it stands, writes it back as it stands:
  // a catalogue text (a part, a profile, a concrete class) is checked
  // against its list, and a number with such a character is none. Such a
  // line that is no free text refuses the object, named by its line
  // (`pruefen`: the file's last block, whose early end is named instead).
  // A block that does not read back for another reason is left as it is
  // for its reader to refuse.
  static std::vector<FreitextAnpassung> FreitexteBereinigen(std::vector<std::string>& zeilen,
                                                            int32_t start, bool pruefen) {
    struct Kandidat {
      std::size_t Index = 0;
      ZeilenMangel Art = ZeilenMangel::Keiner;
      std::size_t Max = kTextMax;
    };
    std::vector<Kandidat> kandidaten;
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
      const std::string& z = zeilen[i];
      const ZeilenMangel m = ZeilePruefen(z);
      if (m == ZeilenMangel::Unsichtbar || m == ZeilenMangel::ZuLang) {
        kandidaten.push_back({i, m, kTextMax});
      } else if (m == ZeilenMangel::Keiner && z.size() > kNamenMax &&
                 NamensZeile(zeilen, static_cast<int32_t>(i)) && CodePointLength(z) > kNamenMax) {
        kandidaten.push_back({i, ZeilenMangel::ZuLang, kNamenMax});
      }
    }
    if (kandidaten.empty()) return {};
    for (Kandidat& k : kandidaten) {
      if (NamensZeile(zeilen, static_cast<int32_t>(k.Index))) k.Max = kNamenMax;
    }
    const auto zeile = [start](std::size_t i) { return start + static_cast<int32_t>(i); };
    const auto ablehnen = [&](const Kandidat& k) {
      if (pruefen &&
          !BlockVollstaendig(zeilen, NeuesObjekt<T>(Detailnamen::AusDatei)->SpeicherText()))
        throw BlockIncompleteError();
      throw BlockUnreadableError(ZeileAbgelehnt(zeile(k.Index), k.Art, k.Max));
    };
    std::vector<std::string> bereinigt = zeilen;
    std::vector<FreitextAnpassung> angepasst;
    for (const Kandidat& k : kandidaten) {
      FreitextAnpassung a;
      bereinigt[k.Index] = FreitextBereinigt(zeilen[k.Index], k.Max, a);
      a.Zeile = zeile(k.Index);
      a.Feld = BlockFeld(zeilen, static_cast<int32_t>(k.Index));
      if (a.Feld.empty()) a.Feld = "$";
      angepasst.push_back(std::move(a));
    }
    // The block as it stands, read and written back.
    const auto lesbar = [](const std::vector<std::string>& block) -> std::optional<BlockVergleich> {
      const std::unique_ptr<T> o = NeuesObjekt<T>(Detailnamen::AusDatei);
      try {
        ObjektLaden(*o, block);
      } catch (const std::bad_alloc&) {
        throw;
      } catch (const std::exception&) {
        return std::nullopt;
      }
      std::vector<std::string> geschrieben = o->SpeicherText();
      if (MitZeilenumbruch(geschrieben)) geschrieben = AlsDateiZeilen(geschrieben);
      return BlockVergleichen(block, DateiBlockVonObjekt(*o, block, std::move(geschrieben)));
    };
    if (const std::optional<BlockVergleich> v = lesbar(zeilen)) {
      if (v->Fehler != BlockVergleich::Art::Gleich) {
        // The line that does not read back: one of these refuses the
        // object as such a line; another is for the block's reader.
        for (const Kandidat& k : kandidaten) {
          if (static_cast<std::size_t>(v->Zeile.Index) == k.Index) ablehnen(k);
        }
        return {};
      }
    } else if (lesbar(bereinigt)) {
      // The reader refuses a text with such a character that it takes
      // without it: a catalogue text. Named is the first line that alone
      // with its character makes the reader refuse the block.
      for (const Kandidat& k : kandidaten) {
        std::vector<std::string> probe = bereinigt;
        probe[k.Index] = zeilen[k.Index];
        if (!lesbar(probe)) ablehnen(k);
      }
      ablehnen(kandidaten.front());
    } else {
      return {};
    }
    zeilen = std::move(bereinigt);
    return angepasst;
  }

  // The values the object derives from its inputs (the loads on its parts)
  // are saved as well: an input that gives a derived value the save would
  // refuse (an additional dead load of 100000) is refused here as the
  // pages refuse it, naming the input. The input is found by putting, line
  // by line, the value a new object writes in its place. A value that is
  // not a number (wind loads that wait for q_p) is saved as such and named
  // by the save.
  static void NachrechnungPruefen(const T& o, const std::vector<std::string>& zeilen,
                                  int32_t start) {
    if constexpr (requires { o.WerteBereichPruefen(); }) {
      const auto befund = [](const T& x) -> std::optional<StoredValueError> {
        try {
          x.WerteBereichPruefen();
        } catch (const StoredValueError& e) {
          return e;
        }
        return std::nullopt;
      };
      const std::optional<StoredValueError> e = befund(o);
      if (!e || e->Wert == "NaN") return;
      const std::vector<std::string> neu =
          AlsDateiZeilen(NeuesObjekt<T>(Detailnamen::AusDatei)->SpeicherText());
      for (std::size_t i = 1; i < zeilen.size() && i < neu.size(); ++i) {
        const std::string feld = BlockFeld(zeilen, static_cast<int32_t>(i));
        double x = 0;
        if (zeilen[i] == neu[i] || feld.find(' ') != std::string::npos ||
            feld != BlockFeld(neu, static_cast<int32_t>(i)) || !ParseDecimal(zeilen[i], x))
          continue;
        std::vector<std::string> probe = zeilen;
        probe[i] = neu[i];
        const std::unique_ptr<T> p = NeuesObjekt<T>(Detailnamen::AusDatei);
        try {
          ObjektLaden(*p, probe);
        } catch (const std::bad_alloc&) {
          throw;
        } catch (const std::exception&) {
          continue;
        }
        if (befund(*p)) continue;
        throw BlockUnreadableError(NichtSpeicherbarText(
            start + static_cast<int32_t>(i), feld, zeilen[i], BereichBefund(*e, o.PlattenName)));
      }
      throw BlockUnreadableError(
          BereichMitZeile(*e, o.PlattenName, zeilen, AlsDateiZeilen(o.SpeicherText()), start));
    }
  }

  Objektliste<T>& familie_;
  std::vector<BlockGelesen> gelesen_;  // per block, between LesenBeginnen and LesenBeenden
  std::vector<std::unique_ptr<T>> neu_;
};

}  // namespace karvelo
