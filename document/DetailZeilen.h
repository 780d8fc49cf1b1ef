#pragma once
// The rows of the details command, as the family files make and read them
// back (document/Familien.h: DetailsSammeln*, DetailsZurueck*). Every part
// stands in the lists as a row of its own values (its names, dowel and
// accessories), merged with the parts that print alike (AddGleich,
// core/DetailDruck.h). After the dialog each part finds its row again by
// those values in the lists as the project gives them now (the dialog is
// modal: the project is as it was when they were handed in), and takes
// from the same row of the lists handed back only the fields the user
// changed there.

#include <cstdint>
#include <string>

#include "core/Detail.h"

class TZusatzDetail;

namespace karvelo {

struct ZeilenPaar {
  const TDetail* Vorher = nullptr;
  const TDetail* Nachher = nullptr;
  explicit operator bool() const { return Vorher != nullptr && Nachher != nullptr; }
};
// `vorher` in the order of `nachher`: both hold the same rows, as made or
// sorted by designation as the dialog shows them.
void WieGereiht(TDetailListe& vorher, const TDetailListe& nachher);
// The row `teil` was listed in, before and after; empty when none.
ZeilenPaar ZeileVon(const TDetailListe& vorher, const TDetailListe& nachher, const TDetail& teil);
// A name the user changed in the row: `ziel` takes it; true when it did.
bool NameUebernehmen(const std::string& vorher, const std::string& nachher, std::string& ziel);
// Whether the user changed the row's accessories.
bool ZubehoerGeaendert(const ZeilenPaar& z);
// The row of an additional detail of a panel named `platte` of `n` pieces,
// and what of it the user changed back into the detail.
TDetail ZusatzDetailZeile(const TZusatzDetail& z, const std::string& platte, int32_t n);
void ZusatzDetailZurueck(const TDetailListe& vorher, const TDetailListe& nachher, TZusatzDetail& z,
                         const std::string& platte, int32_t n);

}  // namespace karvelo
