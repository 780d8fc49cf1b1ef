#pragma once
// One additional detail line of a panel: a built-in part (cast into the
// panel) or an assembly part that the engineer adds by hand to the panel's
// detail inventory, besides the calculated fastening parts.

#include <cstdint>
#include <string>
#include <vector>

#include "core/Section.h"
#include "core/Zubehoer.h"

class TZusatzDetail {
 public:
  // `Neu`: empty texts, count 0, assembly part, no accessory slots.
  TZusatzDetail() = default;

  void Setzen(const std::string& D, const std::string& E, const std::string& B, int32_t A, bool M);
  void SetDetail(const std::string& D) { Detail = D; }
  // As TBauteil::ZubehoerUebernehmen.
  void ZubehoerUebernehmen(const TZubehoerArray& Zub);

  const std::string& GetDetail() const { return Detail; }
  const std::string& GetEinbauteil() const { return Einbauteil; }
  int32_t GetAnzahl() const { return Anzahl; }
  const std::string& GetBemerkung() const { return Bemerkung; }
  bool GetEM() const { return EM; }

  // The "$Zusatz" block: key, Detail, Einbauteil, Anzahl, Bemerkung, EM
  // ("-1"/"0"), then, with accessory slots, "Zubehoer", the slot count and one
  // accessory line per slot. Six lines without slots.
  std::vector<std::string> SpeicherText() const;
  // Reads a block whose line 0 is the "$Zusatz" line. EM reads as false when
  // line 5 is no Boolean; a count line that is no integer keeps the count
  // (0 for a new line). Accessories only when line 6 is "Zubehoer".
  void Laden(const karvelo::Section& s);

  TZubehoerArray Zubehoer;  // accessory slots; a slot may be empty

 private:
  std::string Detail;      // detail name
  std::string Einbauteil;  // designation of the part
  int32_t Anzahl = 0;      // pieces per panel
  std::string Bemerkung;   // description
  bool EM = false;         // true: built-in part; false: assembly part
};
