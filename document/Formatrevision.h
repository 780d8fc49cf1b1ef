#pragma once
// The revision of the project file's format, so that a version that meets a
// file of a newer format than it knows does not overwrite values it cannot
// read. The writer puts three lines after the project block's facade views:
// "$Format", the revision and the version of the program that wrote the
// file. Files of earlier versions end the project block with the views
// (revision 1); those versions open a file with the lines read-only, as a
// project block that does not read back as it stands (docs/project-files.md,
// "Mixed versions").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace karvelo {

// The revision this version writes and reads, and the first one that wrote
// the lines (a file that says 1 or 0 was written by none).
inline constexpr int32_t kFormatRevision = 2;
inline constexpr int32_t kErsteFormatRevision = 2;
inline constexpr std::string_view kFormatSchluessel = "$Format";

// The lines the writer puts after the project block's views: the key, the
// revision and the program version (Versionsnummer).
std::vector<std::string> FormatZeilen();

// What a file says of its format.
struct Formatangabe {
  int32_t Revision = 1;  // 1: a file of an earlier version, without the lines
  std::string Version;   // the program version that wrote it
};

// The format lines of a project block (`block`, from its marker line on)
// that begin at index `ab` (the line after the header's last view): none
// when that line is not "$Format". The revision is 0 when its line is no
// whole number above 0 (the lines are damaged).
std::optional<Formatangabe> FormatLesen(const std::vector<std::string>& block, std::size_t ab);

}  // namespace karvelo
