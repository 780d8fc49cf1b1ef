#pragma once
// A bound of a panel's layout that the panel does not keep, so that it
// cannot be built as it stands: parts closer to each other than their own
// minimum spacing, a part closer to an edge than its minimum edge distance,
// a panel thinner than its parts need, bars that do not fit into the panel.
// Such a panel fails whatever its utilisations: the page lights it red and
// the report names each bound beside its value and its limit with a cross.
//
// A bound holds when its value reaches its limit (Wert >= Grenze); lengths
// in mm. The name is a string id (the model's texts, ids 9520 to 9559) with
// an optional addition naming where (a side, an anchor), put into words by
// the page or report in the language it is written in. A part inside an
// opening has no distance to give: its name says all (MitWerten false).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Textsprache.h"

class TVerformung;

struct TBaumangel {
  // Where the bound lies: a panel on hangers names the hangers, the upper
  // or the lower pair of supports, or the panel itself; a restraint panel
  // its anchors or the panel.
  enum class Ort : int32_t { Haenger, Oben, Unten, Anker, Platte };

  Ort Lage = Ort::Platte;
  int32_t Text = 0;       // string id of the bound's name
  karvelo::Textfolge Wo;  // " (links)", " (Anker 1, 2)"; empty where the name says all
  float Wert = 0;         // mm
  float Grenze = 0;       // mm; the bound holds from Grenze on
  // false: no value and limit belong to the bound (a part inside an
  // opening); Werte is empty and the description is the name alone.
  bool MitWerten = true;
  // The values in words where they read so (NegativBenennen,
  // GegenseiteBenennen): ": 150 mm außerhalb der Platte statt mindestens
  // 100 mm innerhalb"; empty otherwise.
  karvelo::Textfolge Worte{};

  // The name with its addition and its values in words: "Abstand der
  // Abstützungen oben", "Abstand der Einspannanker: 600 mm mit vertauschten
  // Seiten statt mindestens 380 mm".
  karvelo::Textfolge Name() const;
  // The name with its addition alone, as a governing check is named.
  karvelo::Textfolge Kurzname() const;
  // The value below its limit, "100 mm < 200 mm": each with the fewest
  // decimals (none at least) that still show the value below the limit
  // (49,6 mm < 50,0 mm, never 50 mm < 50 mm). Numbers with Dezimaltrenner().
  // Empty without values.
  std::string Werte() const;
  // "Abstand der Abstützungen oben: 100 mm < 200 mm"; the name alone
  // without values ("Hängezuganker in einer Öffnung (links)").
  karvelo::Textfolge Beschreibung() const;

  // The bound as the mirror image of its panel names it: the side of a
  // pair's part exchanged (" (rechts)" for " (links)" and back), all else
  // alike. A page that sets a bound makes room for the longer of the two,
  // so that a panel and its mirror image take the same pages.
  TBaumangel Gespiegelt() const;

  bool operator==(const TBaumangel&) const = default;
};

// The bounds as sentences of a note, each by name with its value and
// limit: " Abstand der Einspannanker: 200 mm < 380 mm."
karvelo::Textfolge MaengelSaetze(const std::vector<TBaumangel>& Maengel);

// What one part of a pair shows for a bound: whether it breaks it, with
// its value and limit.
struct TSeitenBefund {
  bool Verletzt = false;
  float Wert = 0, Grenze = 0;
};
// Appends the bound to the list where a pair of parts breaks it (a, b: the
// first and the second part): one entry without addition where both break
// it alike, else one per part that breaks it with its side (" (links)" for
// the first, " (rechts)" for the second), the one that falls short by more
// first (on a tie the smaller value; the first part where the two are
// alike), not in side order. Zusatz stands between the name and the side
// (" über einer Öffnung"); MitWerten as in TBaumangel.
void PaarMangel(std::vector<TBaumangel>& Liste, TBaumangel::Ort Lage, int32_t Text,
                const TSeitenBefund& a, const TSeitenBefund& b,
                const karvelo::Textfolge& Zusatz = {}, bool MitWerten = true);

// A distance that lies on the wrong side of what it is measured from (Wert
// below 0), put into words as the user reads it: from an edge, outside the
// panel (": 150 mm außerhalb der Platte statt mindestens 100 mm
// innerhalb"); from the centre line, on the other side of it (": 700 mm auf
// der anderen Seite der Plattenmitte"); a pair's spacing, with the sides
// swapped (": 110 mm mit vertauschten Seiten statt mindestens 400 mm"). Whole millimetres;
// MitWerten becomes false. Other bounds and values of 0 and above stay as they are. PaarMangel
// applies it to every entry it adds.
void NegativBenennen(TBaumangel& m);

// A bound broken the other way round: the part stands beyond what it must
// keep its distance from (Wert < 0, the distance on the wrong side), so
// "-926 mm < 100 mm" would read as nonsense. The bound is named `Text`
// with its values in words after its addition, in whole millimetres:
// ": 926 mm darüber statt mindestens 100 mm darunter", or without a least
// distance (Grenze 0) ": 2710 mm darüber statt darunter" (Darueber: the part
// stands above where it must stay below; else below where it must stay
// above). Wert and Grenze stay as they were; MitWerten becomes false, the
// name says all.
void GegenseiteBenennen(TBaumangel& m, int32_t Text, bool Darueber);

// --- Parts near an opening ----------------------------------------------------
//
// A part stands too near an opening when it lies within the opening widened
// by its minimum distances: mX beside the opening, mY below it and `Oben`
// above it (a hanger keeps the room below it that it keeps above the panel's
// bottom edge, both free edges of the concrete; a companion part or an
// anchor its mY).
// Beside and above (or below) at once, the distance named is the one that
// falls short by less, the nearer way out; on a tie, beside. Inside the
// opening there is no distance (Wert and Grenze 0).

// Where the part stands to the opening it comes too near.
enum class Oeffnungslage : int32_t { Ueber, Unter, Neben, In };
inline constexpr int32_t kOeffnungslagen = 4;

// Per place (Oeffnungslage) the nearest opening of `Form` the part at x, y
// comes too near, with the distance and the minimum it falls short of;
// thickenings do not count.
using TOeffnungsBefunde = std::array<TSeitenBefund, kOeffnungslagen>;
TOeffnungsBefunde OeffnungsBefunde(const std::vector<TVerformung>& Form, float x, float y, float mX,
                                   float mY, float Oben);
// Whether the part comes too near any opening.
bool OeffnungNah(const TOeffnungsBefunde& Befunde);

// The word of the place, " über einer Öffnung", as the addition of a bound.
karvelo::Textfolge OeffnungsZusatz(Oeffnungslage Lage);
