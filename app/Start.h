#pragma once
// The start-up decisions of the main window that need no widgets: the
// language preset, the in-house test and the caption. The installation
// settings and the report folder are in core/Einstellungen.h.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Einstellungen.h"

namespace karvelo {

// The language offset preset by "Lan.ini" in the program's folder (section
// "Vorbelegung", key "Sprache"). A missing file, section or key, a value
// that is no integer and any value other than 0 or 10000 give 0 (German).
int32_t SpracheLesen(const std::string& programmOrdner);

// The domain of an account: the part before "\" of "DOMAIN\user", the part
// after "@" of "user@REALM", otherwise the host's DNS domain in capitals.
std::string DomaeneVonKonto(std::string_view konto, std::string_view hostDomaene);

// The in-house test on the program's own process: User and Domain are the
// account this program runs under and its domain; the result is true when
// Domain contains `hausDomaene` (case-sensitive). An empty domain word never
// matches.
bool UsernameKontrolle(std::string& User, std::string& Domain, std::string_view hausDomaene);

// The caption: "KARVELOstructor " + version + 55 blanks + company line.
std::string TitelTextBilden(std::string_view version, std::string_view firmenZeile);

}  // namespace karvelo
