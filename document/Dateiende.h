#pragma once
// How the lines at the end of a project file end. The writer ends every
// line, the last one too, with CR LF; a file cut between the CR and the LF
// of a line, or one to whose end another program added line ends of its
// own (an editor's Enter, `echo >>`), ends otherwise, which the reader names
// as an end that may have been cut.

#include <cstdint>
#include <string>
#include <string_view>

namespace karvelo {

struct Dateiende {
  // The last line ends in a lone CR and every line end before it among the
  // empty lines at the end in CR LF: half a line end, as a file cut between
  // the CR and the LF of its last line has. Its file line (from 1); 0 else.
  int32_t HalbesZeilenende = 0;
  // From this file line (from 1) on, the line ends after the file's last
  // value are other than CR LF (a lone LF or CR, not only as the half line
  // end above): line ends another program added, maybe to a file cut
  // short. 0 else. `Arten` names the kinds other than CR LF ("LF", "CR",
  // "CR, LF" in the order they first come).
  int32_t FremdeEndenAb = 0;
  std::string Arten;
};

// The end of `text`, the decoded file without the stray bytes after its
// last line end. Only a file whose lines end in CR LF is judged: in one
// whose lines end otherwise throughout, the end is as its lines are.
Dateiende EndeDerZeilen(std::string_view text);

// Where stray bytes begin that stand after half a line end and have line
// ends of their own (a lone CR, a NUL byte or a blank, then CR LF: a file
// cut between a CR and its LF, given line ends by another program): the
// start of the file's last line that holds anything, when that line holds
// no value (OhneWert), follows a lone CR and is followed only by line ends,
// in a file whose lines end in CR LF; npos else.
std::size_t StreuNachHalbemEnde(std::string_view text);

// Whether a line holds no value: nothing but blanks, tabs, no-break spaces
// and control characters (what a key hit or an interrupted write leaves
// after a file's end).
bool OhneWert(std::string_view zeile);

}  // namespace karvelo
