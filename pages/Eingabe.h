#pragma once
// How the family pages take numbers: the key filters, the reading of a typed
// number, and the commit of an edit as one table row per edit. No Qt: the
// widget side (app/seiten/Eingaben.h) only forwards the events of the edits
// to what is decided here and shows the answer.
//
// Every numeric edit of a page is one row, an TEingabe<T> for the page's
// object class T (TFertigteilHZ, TFertigteilEJ, TSchieneFertigteil):
//
//   TEingabe<TFertigteilHZ> e;
//   e.Name = "TE_FTGeo_Hoehe";                 // the edit's object name
//   e.Filter = Tastenfilter::Vorzeichenlos;    // keys the edit takes
//   e.Stellen = 1;                             // decimals shown
//   e.Faktor = 10;                             // cm on the page, mm in the model
//   e.Annahme = [](const TFertigteilHZ& p, float mm) {   // mm: model units
//     return mm > 0 && mm != p.GetHoehe() ? TPruefung::Ja(mm) : TPruefung::Nein();
//   };
//   e.Setzen = [](TFertigteilHZ& p, float mm) { p.SetHoehe(mm); };
//   e.Lesen = [](const TFertigteilHZ& p) { return p.GetHoehe(); };
//   e.Nachher = TNachher::BaumAnker;           // rewrite the tree entry, then
//                                              // the anchor display routine
//
// The page binds its rows once to the project editor (Binden,
// pages/ProjektEditor.h) and hands them to the widget side
// (TEingabeRahmen::Anmelden), which installs the key filter, selects the
// whole text on entry and commits on leaving through the editor's one input
// command (TProjektEditor::Eingabe). The commit (EingabeUebernehmen) runs, in
// this order:
//
//  1. read the text as a number, "," or "." as the decimal separator
//     (Zahlart); a text that is no number writes nothing and says so (the
//     field named, the value in force kept); an empty edit takes `Ersatz`
//     when the row has one, else it shows the value in force again;
//  2. multiply by Faktor (page unit → model unit);
//  3. ask Annahme with the current object: refuse, accept, or accept another
//     value (raised to a minimum, negated) with or without a message;
//  4. write with Setzen into the current object, or into every object of the
//     family (Bereich AlleObjekte: the values the program keeps project-wide,
//     such as the wind data of the hanger page, live in every object); a row
//     with a Partner whose edit is disabled writes the partner too
//     (PartnerSetzen: the mirrored part of the symmetric mode);
//  5. show again what the model holds, whether or not anything was written:
//     Lesen / Faktor with Stellen decimals (Runden), so a refused entry is
//     replaced by the value in force; the partner's edit gets the same text;
//     AuchZeigen lists further edits whose values the write changed. A
//     number that is not what the edit shows now never goes by silently:
//     when the row has no message of its own, the commit names the field and
//     the limit that was used in its place (raised or cut by the row or the
//     model), or, for a refused number, the admissible range where the row
//     knows it and the value that stays (Feldname, pages/Feldnamen.h);
//     the row's Nebenwirkung then adds what else the write changed;
//  6. the editor runs the follow-up Nachher (pages/Nachher.h; a Baum
//     variant rewrites the object's tree entry first only when a value was
//     written) and so ends in the family's driver; the page shows the
//     message and the texts of step 5 before what follows.
//
// Edges and centre: positions of parts are held from the panel centre, the
// pages show distances from the edges; RandPosition / RandAbstand convert
// (see Rand) and RandabstandEingabe builds the row of such an edit.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/Familie.h"
#include "pages/Nachher.h"

class TFertigteil;
class TFertigteilHZ;
class TFertigteilEJ;
class TSchieneFertigteil;

namespace karvelo {

// --- Keys ---------------------------------------------------------------------------

enum class Tastenfilter : uint8_t {
  // Digits, Backspace and the separator Dezimaltrenner() once; Enter moves the focus
  // to the next control (which commits the edit). Minus and every other
  // character are discarded.
  Vorzeichenlos,
  // As above, with "-" taken anywhere and any number of times; Enter is
  // discarded.
  MitVorzeichen,
  // Digits and Backspace only; Enter moves on (whole millimetres).
  Ziffern,
  // Every key passes.
  Alle,
};

enum class TastenWirkung : uint8_t {
  Durchlassen,    // the edit takes the key
  Verwerfen,      // the key is dropped
  NaechstesFeld,  // the key is dropped and the focus moves to the next control
};

// What a key does in an edit with the filter `f`. `zeichen`: the text the
// key types (UTF-8; empty for keys that type nothing); `enter`: the key is
// Enter or Return; `text`: the text the key is typed into, that is the
// edit's text less the selection the key replaces (a separator typed over
// a selected "12,5" starts a new number and is taken); `komma`: the decimal
// separator in force. Both "," and "." are
// taken as the separator, once in the text, whichever `komma` is: engineers
// type both, and a dropped separator would change the number's meaning
// ("13.5" read as 135). Keys that type no printable character (cursor keys,
// Delete, Tab, Backspace, shortcuts such as copy and paste) pass; pasted
// text is held to TextZulaessig.
TastenWirkung TasteFiltern(Tastenfilter f, std::string_view zeichen, bool enter,
                           std::string_view text, std::string_view komma);

// Whether the edit may hold `text` as a whole under the filter `f`: the
// rule a pasted (or dropped) text meets, so that it passes the same filter
// as typed text. Vorzeichenlos: digits and one separator ("," or ".");
// MitVorzeichen: also "-" anywhere; Ziffern: digits only; Alle: anything.
// The empty text is always allowed.
bool TextZulaessig(Tastenfilter f, std::string_view text);

// --- Numbers --------------------------------------------------------------------------

enum class Zahlart : uint8_t { Dezimal, Ganzzahl };

// The number in a typed text: blanks around it ignored, an optional sign,
// digits with at most one decimal separator (Dezimal; "," or ".", whichever
// `komma` is; at least one digit, ",5" and "5," are numbers), no group
// separators, no exponent. Ganzzahl takes digits only, within int32_t.
// std::nullopt for everything else ("", "-", "1-2", "1,2,3", "1.2.3",
// "1.000,5", "1e5") and for a value a float cannot hold. "-0" is 0, without
// its sign.
std::optional<double> EingabeZahl(std::string_view text, Zahlart art, std::string_view komma);

// --- Rows ----------------------------------------------------------------------------------

// The answer of an acceptance rule.
struct TPruefung {
  bool Angenommen = false;
  float Wert = 0;       // what is written, model units
  std::string Meldung;  // an information box shown first ("" none)
  // A refusal for a value outside a known range names it (model units).
  std::optional<std::pair<float, float>> Bereich;
  // A refusal for a distance that reaches the centre line or beyond names
  // the reason and the limit it must stay below (model units).
  std::optional<float> BisMitte;

  static TPruefung Ja(float wert, std::string meldung = {}) {
    return {true, wert, std::move(meldung), {}, {}};
  }
  static TPruefung Nein(std::string meldung = {}) { return {false, 0, std::move(meldung), {}, {}}; }
  static TPruefung Ausserhalb(float von, float bis) {
    TPruefung p;
    p.Bereich = std::pair{von, bis};
    return p;
  }
  static TPruefung UeberMitte(float mitte) {
    TPruefung p;
    p.BisMitte = mitte;
    return p;
  }
};

enum class Geltung : uint8_t {
  Objekt,       // the family's current object
  AlleObjekte,  // every object of the family (project-wide settings)
};

// A further edit shown again after the commit (its value changed with the
// write): model value / Faktor with Stellen decimals.
template <class T>
struct TAnzeigeFeld {
  std::string Name;
  std::function<float(const T&)> Lesen;
  float Faktor = 1;
  int32_t Stellen = 1;
};

template <class T>
struct TEingabe {
  std::string Name;  // object name of the edit
  Tastenfilter Filter = Tastenfilter::Vorzeichenlos;
  bool AllesMarkieren = true;  // select the whole text on entry
  Zahlart Art = Zahlart::Dezimal;
  int32_t Stellen = 1;  // decimals shown
  float Faktor = 1;     // model units per page unit (10: cm → mm)
  Geltung Bereich = Geltung::Objekt;
  // Page value taken for an empty edit (a few edits read 0, -1 or a fixed
  // default); unset: nothing is written. A text that is no number is never
  // replaced by it.
  std::optional<float> Ersatz;
  // The row writes the negative of a positive entry by design (a suction
  // coefficient): that is no limit to announce.
  bool VorzeichenUmkehr = false;
  // Acceptance with the current object; `wert` in model units. Unset: every
  // number is written as it is.
  std::function<TPruefung(const T& objekt, float wert)> Annahme;
  std::function<void(T& objekt, float wert)> Setzen;
  std::function<float(const T& objekt)> Lesen;
  // The mirrored partner: while the edit named Partner is disabled, an
  // accepted value is also written by PartnerSetzen and the partner edit
  // shows this edit's new text.
  std::string Partner;
  std::function<void(T& objekt, float wert)> PartnerSetzen;
  std::vector<TAnzeigeFeld<T>> AuchZeigen;
  // What the write changed beyond the edit's own value that the page does
  // not show (anchors of a restraint panel other than those its fields
  // show): called with the object before the write, it answers with what
  // words the change from the object after it ("" nothing to say). Its
  // words follow the commit's own message.
  std::function<std::function<std::string(const T& nachher)>(const T& vorher)> Nebenwirkung;
  // What follows a commit; every commit ends in the driver, Keiner only
  // where a page calls its driver itself.
  TNachher Nachher = TNachher::Treiber;
};

// What one commit did and what the page shows and runs next.
struct TUebernahme {
  std::string Name;                                        // the edit committed
  std::vector<std::pair<std::string, std::string>> Texte;  // edit name → text shown again
  std::string Meldung;                                     // shown first ("" none)
  bool Geschrieben = false;                                // a value reached the model
  // The value went into every object of the family (AlleObjekte): each of
  // them is recalculated, not only the one shown.
  bool AlleObjekte = false;
  // The row's follow-up; without the tree entry when nothing was written.
  TNachher Nachher = TNachher::Treiber;
};

// The commit of one row with the edit's `text` into `familie` (the current
// object, or all for AlleObjekte). `partnerAktiv`: whether the partner's
// edit is enabled (then the partner is left alone). Raises only what a
// setter raises.
template <class T>
TUebernahme EingabeUebernehmen(const TEingabe<T>& e, std::string_view text, Objektliste<T>& familie,
                               bool partnerAktiv = true);

// The commit of an edit that was given characters its key filter refused
// (`verworfen`: the dropped keys, or a pasted text the filter would not
// take). Dropping them would change the number's meaning ("1e999" read as
// 1999, "-5" as 5, "1.2.3" as 1.23), so nothing is written: the message
// names the field and the refused characters, and the edit shows `vorher`,
// its text before the typing, again. No follow-up runs.
// `grund`: why they were refused (VerwerfGrund), said in the message; ""
// leaves the reason out.
TUebernahme EingabeVerworfen(std::string_view name, std::string_view verworfen,
                             std::string_view vorher, std::string_view grund = {});

// Why the edit with the filter `f` refused `zeichen` (a typed key or a
// pasted text) typed into `text` (the edit's text less the selection it
// replaces), in the language of the calling thread: `zuLang` when the
// characters are allowed but the edit has no room for them (it holds
// `maxLaenge` characters; digits after a decimal separator are decimals
// with no room), else the first character the filter refuses (a letter, a
// minus sign where none is allowed, a second decimal separator, a
// separator in a field of whole numbers).
std::string VerwerfGrund(Tastenfilter f, std::string_view zeichen, std::string_view text,
                         bool zuLang, int32_t maxLaenge);

// The text an edit shows for a model value: wert / faktor with `stellen`
// decimals and Dezimaltrenner().
std::string EingabeText(float wert, float faktor, int32_t stellen);

// --- Wind values typed by hand ------------------------------------------------------------------

// The wind values both panel pages take by hand where the tables have none:
// q_p (a building above 25 m, wind zone "Sonstige") and the pressure
// coefficient of either side (wind zone "Sonstige").
enum class Handwind : uint8_t { q_p, c_pe1_Druck, c_pe1_Sog };

// The decimals the edits of these values show.
inline constexpr int32_t kHandwindStellen = 2;

// The one rule of both pages for such a value `wert` (suction already
// negated) typed into the edit `edit` of panel `p`: every number is taken
// as the edit shows it (kHandwindStellen decimals; a value with more is
// rounded, and the answer says so), and a 0 where the value is typed by
// hand is the value a panel holds until one is typed, that is, not given.
// Its answer says so in the user's words: what is missing then (the wind
// load of that side, the checks that depend on it, the save) and what to
// type.
TPruefung HandwindAnnahme(const TFertigteil& p, Handwind art, std::string_view edit, float wert);

// --- Edges and centre ----------------------------------------------------------------------------

// Which edge a distance is measured from. Positions are held from the panel
// centre, x positive towards the edge the page shows on the left, y up; B
// (width) for Links/Rechts, H (height) for Oben/Unten; all in mm:
//   Links:  x = B/2 - d    d = |B/2 - x|
//   Rechts: x = -B/2 + d   d = |B/2 + x|
//   Oben:   y = H/2 - d    d = |H/2 - y|
//   Unten:  y = -H/2 + d   d = |H/2 + y|
enum class Rand : uint8_t { Links, Rechts, Oben, Unten };

float RandPosition(Rand rand, float ausdehnung, float abstand);
float RandAbstand(Rand rand, float ausdehnung, float position);
// A horizontal distance keeps the part in its own half of the panel: above
// 0 and below B/2 (NaN never).
bool RandabstandZulaessig(float ausdehnung, float abstand);

// The row of an edit that shows the distance of a part from an edge, in cm
// (Faktor 10, 1 decimal, unsigned filter, follow-up the driver):
// `ausdehnung` is B or H of the object, `position`/`setzePosition` read and
// write the part's centre-based coordinate. Accepted: for Links/Rechts as
// RandabstandZulaessig, for Oben/Unten any distance above 0. With
// `setzePartner` and `partner` (the partner edit's name) the mirrored part
// follows while that edit is disabled: it is placed at the distance from the
// opposite edge.
template <class T>
TEingabe<T> RandabstandEingabe(std::string name, Rand rand,
                               std::function<float(const T&)> ausdehnung,
                               std::function<float(const T&)> position,
                               std::function<void(T&, float)> setzePosition,
                               std::string partner = {},
                               std::function<void(T&, float)> setzePartner = {});

extern template TUebernahme EingabeUebernehmen(const TEingabe<TFertigteilHZ>&, std::string_view,
                                               Objektliste<TFertigteilHZ>&, bool);
extern template TUebernahme EingabeUebernehmen(const TEingabe<TFertigteilEJ>&, std::string_view,
                                               Objektliste<TFertigteilEJ>&, bool);
extern template TUebernahme EingabeUebernehmen(const TEingabe<TSchieneFertigteil>&,
                                               std::string_view, Objektliste<TSchieneFertigteil>&,
                                               bool);
extern template TEingabe<TFertigteilHZ> RandabstandEingabe(
    std::string, Rand, std::function<float(const TFertigteilHZ&)>,
    std::function<float(const TFertigteilHZ&)>, std::function<void(TFertigteilHZ&, float)>,
    std::string, std::function<void(TFertigteilHZ&, float)>);
extern template TEingabe<TFertigteilEJ> RandabstandEingabe(
    std::string, Rand, std::function<float(const TFertigteilEJ&)>,
    std::function<float(const TFertigteilEJ&)>, std::function<void(TFertigteilEJ&, float)>,
    std::string, std::function<void(TFertigteilEJ&, float)>);

}  // namespace karvelo
