#pragma once
// The name the save dialog proposes for the open project. A project read
// from a file of an older single-family version (".ftb", ".fej", ".vka") is
// never written over that file or beside it under a doubled extension: it
// is saved as a project file (".krv") of the same name in the same folder,
// chosen by the user in the save dialog.

#include <string>
#include <string_view>

namespace karvelo {

// Whether `pfad` names a project file of this version: its extension is
// exactly "krv" (compared with case, as the save's extension rule does).
// An empty path is none.
bool KrvDatei(std::string_view pfad);

// The name the save dialog proposes: the path itself for a project file,
// the same folder and name with ".krv" in place of an older file's
// extension ("/p/altbestand.ftb" gives "/p/altbestand.krv"); "" without a
// path. A project file opened read-only (`nurLesen`) is never written over:
// its folder alone ("/p/"), so that the user names another file.
std::string SpeichernVorschlag(std::string_view pfad, bool nurLesen = false);

}  // namespace karvelo
