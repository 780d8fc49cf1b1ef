#pragma once
// Every member of the objects of the three families as text, one line per
// member, "place.member = value", each number to the last bit: the
// panels' and elements' own values, each part's (and each washer's, nut's,
// screw's, channel's, stud's, accessory's, form's and additional detail's),
// the values derived from them included. Two objects with equal dumps hold
// the same values, whatever a file or a verdict reads of them.
//
// Left out, because no project file holds them by design: the print
// selection's flags (the print dialog's, taken anew each time it is shown)
// and whether parts name their details automatically (the project's choice:
// names read from a file are kept, TBauteil::Benennung); a hanger's channel
// and screw where it is not cast in on a channel (what an earlier choice
// left, which nothing reads).

#include <string>
#include <vector>

class TFertigteilHZ;
class TFertigteilEJ;
class TSchieneFertigteil;

namespace karvelo::test {

std::vector<std::string> Mitglieder(const TFertigteilHZ& p);
std::vector<std::string> Mitglieder(const TFertigteilEJ& p);
std::vector<std::string> Mitglieder(const TSchieneFertigteil& e);

// The lines in which two dumps differ, "member: a → b", for a message; ""
// when they are equal.
std::string MitgliederUnterschied(const std::vector<std::string>& a,
                                  const std::vector<std::string>& b);

}  // namespace karvelo::test
