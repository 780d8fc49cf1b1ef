#pragma once
// The print selection (TF_Drucken) without widgets: which section check
// boxes are offered, and the three trees of panels and parts whose nodes
// switch the print flags (`Drucken`) of the objects the family reports
// print.
//
// Every node is tied to the object it stands for (its kind and its panel's
// index), so a click switches that object's flag and nothing else: two
// parts whose detail names contain one another, or parts without a detail
// name, are told apart. A node shows a tick when every flag it stands for
// is on. The flags belong to the project's own objects (the same lists the
// reports read) and keep what the user ticked for as long as the project is
// open: the dialog switches a plain copy of them (TDruckFlaggen), which the
// project takes back when it closes. A family in which nothing is ticked
// has its current object (the one on its page) preselected before the
// dialog shows and before a function key prints (DruckVorauswahl). A family
// report for which no object is ticked is not written: the print command
// says so instead of writing an empty report.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/Dokument.h"
#include "document/Druckauswahl.h"

namespace karvelo {

// --- Section check boxes ----------------------------------------------------------

// Whether the section check box of that name is offered: the staff sections
// in in-house mode only, "Berechnung Übersicht" never, the others always.
bool DruckAbschnittSichtbar(std::string_view checkbox, bool limit);

// The selection as the dialog gives it back: boxes that are not offered are
// off.
TDruckAuswahl DruckAuswahlSichtbar(const TDruckAuswahl& a, bool limit);

// --- Trees of panels and parts -------------------------------------------------------

enum class DruckKnotenArt : int32_t {
  Platte,       // a panel or channel element (a node with children)
  PKH1,         // the first hanger
  DZo1,         // the first upper part
  DZu1,         // the first lower part
  PlatteDZo,    // the plate of the first upper part's compression-tension anchor
  PlatteDZu,    // the plate of the first lower part's
  PlatteBeide,  // one plate shared by both (same plate name): both parts
  Anker,        // the first restraint anchor
  Schiene,      // the channel of an element (switches nothing)
  Schraube,     // its screw (switches nothing)
};

// The three trees, in the order of the dialog's family pages.
enum class DruckBaum : int32_t { HZ = 0, EJ = 1, VKA = 2 };

struct DruckKnoten {
  // A part's detail name (of a plate: the plate's), shown in a column of
  // its own so that the names line up; empty without one and for a panel.
  std::string Detail;
  // The panel's name, the part's anchor or plate name, the channel's or the
  // screw's name.
  std::string Name;
  DruckKnotenArt Art = DruckKnotenArt::Platte;
  int32_t Platte = 0;  // index of its panel in the family's list
  std::vector<DruckKnoten> Kinder;

  // Both in one line: the detail name and five blanks before the name, the
  // name alone without detail name.
  std::string Text() const;
};

// The print flags the trees switch, as plain values: for each object of a
// family, in list order, its own flag and those of the parts its tree node
// stands for (a restraint panel without anchors has no anchor flag).
struct TDruckFlaggen {
  struct HZ {
    bool Platte = false;
    bool PKH1 = false;
    bool DZo1 = false;
    bool DZu1 = false;
    friend bool operator==(const HZ&, const HZ&) = default;
  };
  struct EJ {
    bool Platte = false;
    std::optional<bool> Anker;  // the anchors' detail sheets, chosen together
    friend bool operator==(const EJ&, const EJ&) = default;
  };
  struct VKA {
    bool Platte = false;
    friend bool operator==(const VKA&, const VKA&) = default;
  };
  std::vector<HZ> FT;
  std::vector<EJ> FE;
  std::vector<VKA> FM;
  friend bool operator==(const TDruckFlaggen&, const TDruckFlaggen&) = default;
};

// The project's print flags, and back into the project's objects (an entry
// without its object is left out).
TDruckFlaggen DruckFlaggen(const Dokument& d);
void DruckFlaggenSetzen(Dokument& d, const TDruckFlaggen& f);

// Builds a tree from the project: one root per panel in list order.
// Panel hangers: the first hanger; the first upper part's plate (when it is
// a compression-tension anchor with a plate); the first upper part; the
// first lower part's plate (unless the upper part's plate has the same
// name); the first lower part (unless its anchor name equals the upper
// part's). A part's text is its detail name and five blanks before its
// anchor name (or plate name), the name alone without detail name.
// Restraint anchors: the first anchor. Channel elements: channel and screw.
// The flags are left as they are.
std::vector<DruckKnoten> DruckBaumFuellen(const Dokument& d, DruckBaum baum);

// Whether the node shows a tick: every flag it stands for is on (nodes
// that stand for no flag: never).
bool DruckKnotenAn(const TDruckFlaggen& f, DruckBaum baum, const DruckKnoten& k);

// A click on a node: every flag it stands for becomes the opposite of what
// the node shows. Channel and screw nodes switch nothing.
void DruckKnotenKlick(TDruckFlaggen& f, DruckBaum baum, const DruckKnoten& k);

// The buttons of a family page. "Alle Platten"/"Alle Schienen": every panel's
// flag on. "Alle Details": the flags of the parts the tree stands for on
// (the first hanger, upper and lower part of every panel on hangers; the
// first anchor of every restraint panel; nothing for channels).
// "Auswahl aufheben": all of these off.
void DruckAllePlatten(TDruckFlaggen& f, DruckBaum baum);
void DruckAlleDetails(TDruckFlaggen& f, DruckBaum baum);
void DruckAufheben(TDruckFlaggen& f, DruckBaum baum);

// When no flag of the family's tree is on, the current object of the family
// (the one its page shows) is ticked, with the parts its tree node stands
// for; otherwise nothing changes.
void DruckVorauswahl(Dokument& d, DruckBaum baum);

// Whether the family report `art` has an object to print: a ticked panel
// (element) of its family. Always true for the general documentation.
bool DruckObjektGewaehlt(const Dokument& d, BerichtArt art);

// What the print command says instead of writing a report, in the language
// `Sprache`: for `bericht` (the report's name) that no object of it is
// ticked; without one, that no section of any report is ticked.
std::string DruckNichtsGewaehltText(std::optional<std::string_view> bericht, int32_t Sprache);

}  // namespace karvelo
