#pragma once
// The start-up decisions of the main window that need no widgets: the
// installation settings, the language preset, the in-house test, the decimal
// style and the report folder.

#include <cstdint>
#include <string>
#include <string_view>

namespace karvelo {

// Installation settings from "KARVELOstructor.ini" beside the program
// (section "Installation"); every value has a default.
struct Einstellungen {
  std::string FirmenZeile = "Brekkstad Befestigungstechnik";  // caption after the version
  std::string HausDomaene = "BREKKSTAD";  // in-house domain word, compared case-sensitively
  std::string KatalogLink = "https://www.brekkstad.example/katalog.pdf";
  std::string UpdateLink = "https://www.brekkstad.example/download";
};
Einstellungen EinstellungenLesen(const std::string& programmOrdner);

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

// `$HOME/TempPDF/<user>/` (without a user: `$HOME/TempPDF/`), with a final
// "/". Not created here.
std::string BerichtOrdnerPfad(std::string_view home, std::string_view benutzer);

}  // namespace karvelo
