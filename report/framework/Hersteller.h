#pragma once
// The maker's fixed data printed by the page frames and the detail-sheet
// frame. Every report takes these values from here and nowhere else.

#include <string>

namespace hersteller {

inline constexpr const char* Name = "Torvald Brekkstad";
inline constexpr const char* Rechtsform = "GmbH & Co. KG";
inline constexpr const char* Strasse = "Kaiweg 12";
inline constexpr const char* PLZ_Ort = "24937 Flensburg";
inline constexpr const char* Telefon = "+49 461 1234-0";
inline constexpr const char* Fax = "+49 461 1234-99";
inline constexpr const char* Web = "www.brekkstad.example";
inline constexpr const char* Produkt = "KARVELOstructor";

// The street line of the page header: street, postcode and town.
inline std::string Adresszeile() { return std::string(Strasse) + ", " + PLZ_Ort; }

// The postal address block of the detail-sheet title block: company, street,
// postcode and town, telephone, fax, separated by runs of blanks so that the
// 32 mm wide text box breaks it into its lines.
inline std::string Adressblock() {
  const std::string lauf(40, ' ');  // longer than the box is wide
  return std::string(Name) + " " + Rechtsform + lauf + Strasse + lauf + PLZ_Ort + lauf + "Tel. " +
         Telefon + lauf + "Fax " + Fax;
}

}  // namespace hersteller
