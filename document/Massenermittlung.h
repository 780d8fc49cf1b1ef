#pragma once
// The lists the quantity transfer stores: the fastening details of the
// chosen families with their counts and accessories, and the additional
// positions (the panels' additional parts and the anchor-channel elements).
// Not sorted and not named automatically: the details carry the names
// stored in the parts.

#include "core/Detail.h"
#include "document/Dokument.h"

namespace karvelo {

struct MassenListen {
  TDetailListe Det;  // hanger parts and restraint anchors
  TDetailListe Zus;  // additional parts and channel elements
  bool Leer() const { return Det.Details.empty() && Zus.Details.empty(); }
};

// PKH: per panel on hangers the entries of the details command (both
// hangers with the first one's accessories, each part of the upper and
// lower pairs, the plates of compression-tension anchors) and its
// additional parts (count x panel count). PKE: per restraint panel its first
// anchor (count: panel count x anchors) and its additional parts. VKA: per
// channel element one additional position, designation = the channel's
// transfer designation, built-in part = the profile name, count = the
// element's count. Entries with the same designation, built-in part and
// mounting part are merged over all families.
MassenListen MassenermittlungListen(const Dokument& dok, bool PKH, bool PKE, bool VKA);

}  // namespace karvelo
