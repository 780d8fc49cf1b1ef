#pragma once
// What the end of a project file's last block showed of a cut or an edit,
// and the notes that name it: kept apart from the family reader so that the
// reader's header stays readable.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace karvelo {

// What the end of the file's last block lacked or held beyond what its
// object writes, as its note names it (EndeText).
struct EndeBefund {
  // `Anzahl` lines missing at its end from file line `Ab` on, which its
  // object writes empty, were added; `Texte` names those of them that hold
  // texts (FeldText), added empty.
  int32_t Ab = 0;
  int32_t Anzahl = 0;
  std::vector<std::string> Texte;
  // The file's last line, at file line `OhneEndeZeile` (0: none), has no
  // line end and was read as the value `Wert`.
  int32_t OhneEndeZeile = 0;
  // Where lines were added: the last value the file gives before them (its
  // file line, field and text). A file cut inside that value and ended
  // with a line end (as an editor saves it) ends alike.
  int32_t WertZeile = 0;
  std::string WertFeld;
  std::string Wert;
  // The texts among the empty lines the file held after that value (file
  // line and field each): a cut inside the value or right before a text,
  // given several line ends, empties each of them, so each is named with it.
  std::vector<std::pair<int32_t, std::string>> LeereTexte;
  // Empty lines beyond the block were dropped (LeereZeilenEntfernt).
  std::string Entfernt;
  // Lines after the block's end that hold more than an empty value (a
  // comment an editor added): the reason to refuse the block, which is read
  // without them ("" for none). Named beside the block's own refusal.
  std::string Ueberzaehlig;
  // The file's last line, file line `HalbesEnde` (0: none), ends in a lone
  // CR (DateiBlock::HalbesZeilenende): the file may have been cut there.
  int32_t HalbesEnde = 0;
  // From file line `FremdeEndenAb` on (0: none), the line ends after the
  // file's last value are of the kinds `FremdeEnden` rather than CR LF
  // (DateiBlock::FremdeEndenAb): another program added them, maybe to a
  // file cut short.
  int32_t FremdeEndenAb = 0;
  std::string FremdeEnden;
  // Bytes that are no value stand after the file's last line end, at file
  // line `Streu` (0: none): an interrupted write leaves such, so the file
  // may have been cut right before them.
  int32_t Streu = 0;
  // The object's reader completed what the block lacks at the file's end
  // (a restraint panel's anchor blocks): the file may have been cut there.
  bool Vervollstaendigt = false;
  bool Leer() const {
    return Anzahl == 0 && OhneEndeZeile == 0 && Entfernt.empty() && HalbesEnde == 0 &&
           FremdeEndenAb == 0 && Streu == 0 && !Vervollstaendigt;
  }
};
// The note of the end (`name`, `nummer`: the object whose block it ends,
// its place from 1). Where the file may have been cut (a last line without
// line end read as a value, lines added, a last line ended by a lone CR,
// blocks the object's reader completed), the value to check is named, and
// that objects after this one may be missing: the format has no end marker.
std::string EndeText(const EndeBefund& e, std::string_view name, int32_t nummer);
// A field as notes name it: "Zeile 947 (DZu2.EinbauteilName)".
std::string FeldText(int32_t zeile, const std::string& feld);
// A value the object does not take where the end of the file's last block
// lacked its line (file line `zeile`, field `feld`) and the line was added
// empty, or (`gehalten`) where that line is the last one the file holds and
// is empty: the file may have been cut right before it; not the element's
// own fault.
std::string LeerErgaenztAbgelehnt(int32_t zeile, const std::string& feld, bool gehalten = false);
// The same where that empty line is one of the empty lines from file line
// `ab` up to the file's end (a cut right before a value, or before a text
// ahead of it, given several line ends).
std::string LeerBisEndeAbgelehnt(int32_t zeile, const std::string& feld, int32_t ab);
// A value the object does not take on the last line the file holds (file
// line `zeile`, field `feld`, text `wert`): the file may have been cut
// inside it.
std::string AmEndeAbgelehnt(int32_t zeile, const std::string& feld, const std::string& wert);
// The last block of the file holds `anzahl` empty lines from file line
// `zeile` on beyond what its object writes: they are dropped.
std::string LeereZeilenEntfernt(int32_t zeile, int32_t anzahl);

}  // namespace karvelo
