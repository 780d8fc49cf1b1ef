#pragma once
// What the three project trees show: one top-level node per object of a
// family, in list order, with the object's name, and as its children the
// texts of its parts. The nodes stand for the objects by their position; the
// children are texts only.
//
// A part's text is its detail name, five blanks and its designation when it
// has a detail name, else its designation alone (the plate of a
// compression-tension anchor with its plate name DZAName).

#include <string>
#include <string_view>
#include <vector>

#include "document/Familie.h"

class TFertigteilHZ;
class TFertigteilEJ;
class TSchieneFertigteil;

namespace karvelo {

struct BaumKnoten {
  std::string Text;                 // the object's name
  std::vector<std::string> Kinder;  // its parts
};

// "D1     PK-H1-22,0" or the designation alone.
std::string TeilText(std::string_view detailName, std::string_view bezeichnung);

// Panel on hangers: the first hanger; the upper part's plate when the upper
// part is a compression-tension anchor with a plate (width above 0); the
// upper part; the lower part's plate when it has one and the upper part is
// no such anchor or has another plate designation; the lower part when its
// designation differs from the upper part's.
std::vector<std::string> BaumKinder(const TFertigteilHZ& p);
// Panel on restraint anchors: its first anchor (none without anchors).
std::vector<std::string> BaumKinder(const TFertigteilEJ& p);
// Channel element: its channel, then its screw.
std::vector<std::string> BaumKinder(const TSchieneFertigteil& e);

template <class T>
std::vector<BaumKnoten> BaumKnotenListe(const Objektliste<T>& liste) {
  std::vector<BaumKnoten> knoten;
  knoten.reserve(liste.Objekte.size());
  for (const auto& o : liste.Objekte) knoten.push_back({o->PlattenName, BaumKinder(*o)});
  return knoten;
}

}  // namespace karvelo
