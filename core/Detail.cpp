/*
 * Collects the fastenings of a project's panels into a list with one record per kind, and gives
 * those records names. The merging adds search for the triple of designation, built-in part and
 * mounting part; a hit books the panel on the existing record, a miss appends a record and books
 * the panel on that. Automatic names are built from list positions and checked against the names
 * already in the list, so sorting and clearing old names belong before naming. Positions handed
 * out by the searches hold only until the list is sorted or cleared.
 */
#include "core/Detail.h"

#include <algorithm>
#include <limits>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"

namespace {

// Adds in 64 bits and clamps, because overflow of a signed 32-bit sum is undefined: 2147483647 + 1
// stays 2147483647.
int32_t SaturatedSum(int32_t a, int32_t b) {
  const int64_t s = static_cast<int64_t>(a) + static_cast<int64_t>(b);
  return static_cast<int32_t>(std::clamp<int64_t>(s, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// True when `name` is one of the ", "-separated names of `liste`.
bool ListeEnthaelt(std::string_view liste, std::string_view name) {
  // Compares the text before the next separator, then cuts it off. Looking for "P1" in "P10, P1"
  // rejects "P10" and matches the rest; for the last name `end` is npos and substr takes all that
  // is left.
  while (true) {
    const std::size_t end = liste.find(", ");
    if (liste.substr(0, end) == name) return true;
    if (end == std::string_view::npos) return false;
    liste.remove_prefix(end + 2);
  }
}

}  // namespace

// --- TDetail -------------------------------------------------------------------

// A catalogue record, its fields in the order of the catalogue columns.
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
TDetail::TDetail(std::string_view B, std::string_view N, std::string_view E, std::string_view EN,
                 std::string_view M, std::string_view D, std::string_view P, int32_t A, float W,
                 float H, std::string_view Bem)
    : Bezeichnung(B),
      Name(N),
      Einbauteil(E),
      EinbauteilName(EN),
      Montageteil(M),
      Duebel(D),
      Platten(P),
      Anzahl(A),
      Wandabstand(W),
      Ankerhoehe(H),
      Bemerkung(Bem) {}
// NOLINTEND(bugprone-easily-swappable-parameters)

// A catalogue record, its fields in the order of the catalogue columns.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
void TDetail::PlatteSetzen(std::string_view Pl, int32_t PlID, int32_t A, float vL) {
  if (!Pl.empty() && !ListeEnthaelt(Platten, Pl)) {
    if (!Platten.empty()) Platten += ", ";
    Platten += Pl;
  }
  Anzahl = SaturatedSum(Anzahl, A);
  // The starting value -1 lets a first panel with load 0 govern. A NaN load compares false and
  // leaves the governing panel as it was.
  if (vL > vorhandeneLast) {
    vorhandeneLast = vL;
    maszgebendePlatte = std::string(Pl);
    maszgebendePlatteID = PlID;
  }
  if (std::find(PlattenID.begin(), PlattenID.end(), PlID) == PlattenID.end()) {
    PlattenID.push_back(PlID);
  }
}

void TDetail::PlatteSetzen(std::string_view Pl, int32_t PlID, int32_t A, float vL, float /*zL*/) {
  PlatteSetzen(Pl, PlID, A, vL);
}

void TDetail::ZubehoerUebernehmen(const TZubehoerArray& Zub) {
  // Zub must not be this detail's own Zubehoer, since every slot is emptied here before the loop
  // reads Zub.
  Zubehoer.assign(Zub.size(), std::nullopt);
  for (std::size_t i = 0; i < Zub.size(); ++i) {
    if (Zub[i]) Zubehoer[i] = TZubehoer::NeuTyp(*Zub[i]);
  }
}

void TDetail::AnsichtenSetzen(const std::vector<int32_t>& A) {
  // Resizing keeps the counts already booked: {2, 1} followed by {1, 0, 4} gives {3, 1, 4}.
  AnsichtenAnzahl.resize(A.size(), 0);
  for (std::size_t i = 0; i < A.size(); ++i) {
    AnsichtenAnzahl[i] = SaturatedSum(AnsichtenAnzahl[i], A[i]);
  }
}

std::string TDetail::AnsichtenAusgeben(const std::vector<std::string>& Namen) const {
  std::string s;
  for (std::size_t i = 0; i < Namen.size(); ++i) {
    const int32_t n = i < AnsichtenAnzahl.size() ? AnsichtenAnzahl[i] : 0;
    if (n > 0) {
      if (!s.empty()) s += ',';
      s += Namen[i];
    }
  }
  return s;
}

// --- TDetailListe ----------------------------------------------------------------

int32_t TDetailListe::Finde(std::string_view B, std::string_view E, std::string_view M) const {
  // AddEinzel can append a triple that is already present; the earliest record is then the one
  // that later adds merge into.
  for (std::size_t i = 0; i < Details.size(); ++i) {
    const TDetail& d = Details[i];
    if (d.Bezeichnung == B && d.Einbauteil == E && d.Montageteil == M) {
      return static_cast<int32_t>(i);
    }
  }
  return -1;
}

// A catalogue record, its fields in the order of the catalogue columns.
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
void TDetailListe::Add(std::string_view B, std::string_view N, std::string_view E,
                       std::string_view EN, std::string_view M, std::string_view D,
                       std::string_view P, int32_t A, int32_t PID, float W, float H, float vL,
                       std::string_view Bem, std::string_view DN) {
  // NOLINTEND(bugprone-easily-swappable-parameters)
  const int32_t i = Finde(B, E, M);
  if (i >= 0) {
    Details[static_cast<std::size_t>(i)].PlatteSetzen(P, PID, A, vL);
    return;
  }
  TDetail& d = Details.emplace_back(B, N, E, EN, M, D, P, A, W, H, Bem);
  // The constructor has already stored P and A, so the count passed here is 0; passing A = 3 again
  // would book 6 pieces. The call is still needed for the panel index and the governing load.
  d.PlatteSetzen(P, PID, 0, vL);
  d.DuebelName = std::string(DN);
}

void TDetailListe::Add(std::string_view B, std::string_view N, std::string_view E,
                       std::string_view EN, std::string_view M, std::string_view D,
                       std::string_view P, int32_t A, int32_t PID, float W, float H, float vL,
                       float /*zL*/, std::string_view Bem, std::string_view DN) {
  Add(B, N, E, EN, M, D, P, A, PID, W, H, vL, Bem, DN);
}

void TDetailListe::AddZub(std::string_view B, std::string_view N, std::string_view E,
                          std::string_view EN, std::string_view M, std::string_view D,
                          std::string_view P, int32_t A, int32_t PID, const TZubehoerArray& Zub,
                          float W, float H, float vL, std::string_view Bem, std::string_view DN) {
  // Has to be asked before Add, after which the triple is always found. When it was missing, Add
  // has appended the record, so back() is the new one.
  const bool neu = Finde(B, E, M) < 0;
  Add(B, N, E, EN, M, D, P, A, PID, W, H, vL, Bem, DN);
  if (neu) Details.back().ZubehoerUebernehmen(Zub);
}

void TDetailListe::AddAnsicht(std::string_view B, std::string_view N, std::string_view E,
                              std::string_view EN, std::string_view M, std::string_view D,
                              std::string_view P, int32_t A, int32_t PID,
                              const std::vector<int32_t>& Ansicht) {
  const int32_t i = Finde(B, E, M);
  if (i >= 0) {
    TDetail& d = Details[static_cast<std::size_t>(i)];
    d.PlatteSetzen(P, PID, A, 0);
    // Counts are added by position, so all calls for a list must pass the views in the same order
    // and number; a shorter vector would drop counts already booked.
    d.AnsichtenSetzen(Ansicht);
    return;
  }
  TDetail& d = Details.emplace_back(B, N, E, EN, M, D, P, A, 0.0f, 0.0f, "");
  d.PlatteSetzen(P, PID, 0, 0);
  d.AnsichtenSetzen(Ansicht);
}

void TDetailListe::AddEinzel(std::string_view B, std::string_view N, std::string_view E,
                             std::string_view EN, std::string_view M) {
  // No panel is booked, so the load stays -1 and the first later merge with a load above that
  // governs.
  Details.emplace_back(B, N, E, EN, M, "", "", 0, 0.0f, 0.0f, "");
}

void TDetailListe::Sortieren() {
  // Names move with their records and are not renumbered: a detail called "D4" keeps that name at
  // its new position.
  std::stable_sort(Details.begin(), Details.end(), [](const TDetail& a, const TDetail& b) {
    return karvelo::CompareUtf16(a.Bezeichnung, b.Bezeichnung) < 0;
  });
}

std::vector<std::string> TDetailListe::VorhandeneNamen(std::string_view Bez) const {
  std::vector<std::string> namen;
  for (const TDetail& d : Details) {
    if (d.Bezeichnung == Bez) namen.push_back(d.Name);
  }
  return namen;
}

std::vector<int32_t> TDetailListe::BezeichnungIndex(std::string_view B) const {
  std::vector<int32_t> idx;
  for (std::size_t i = 0; i < Details.size(); ++i) {
    if (Details[i].Bezeichnung == B) idx.push_back(static_cast<int32_t>(i));
  }
  return idx;
}

std::vector<int32_t> TDetailListe::NameExistiert(std::string_view N) const {
  std::vector<int32_t> idx;
  // Without this, an empty N would match every unset name field.
  if (N.empty()) return idx;
  for (std::size_t i = 0; i < Details.size(); ++i) {
    const TDetail& d = Details[i];
    // A detail using N in two fields is listed twice, so the result's size counts uses, not
    // details.
    for (const std::string* f : {&d.Name, &d.EinbauteilName, &d.DuebelName}) {
      if (*f == N) idx.push_back(static_cast<int32_t>(i));
    }
  }
  return idx;
}

void TDetailListe::NamenVergeben(int32_t Index, Detailnamen Namen) {
  if (Namen != Detailnamen::Automatisch) return;
  if (Index < 0 || Index >= GetLaenge()) return;
  TDetail& d = Details[static_cast<std::size_t>(Index)];
  if (d.Name.empty()) {
    // Index 4 gives "D4" and "E4"; a built-in part name already present is overwritten.
    d.Name = "D" + karvelo::IntText(Index);
    d.EinbauteilName = "E" + karvelo::IntText(Index);
    return;
  }
  const std::vector<int32_t> halter = NameExistiert(d.Name);
  // The detail finds itself through its own name, so one hit means the name is unique. Hits are
  // ascending: if the first is Index, no earlier detail holds the name and this one keeps it.
  if (halter.size() <= 1 || halter.front() == Index) return;
  std::string basis = d.Name;
  // Cutting the old suffix keeps names from growing: a second "A.2" is retried as "A.1", "A.2",
  // "A.3" and not as "A.2.1". A name without "." stays whole, blanks included.
  if (basis.find('.') != std::string::npos) basis = basis.substr(0, basis.find_first_of(". "));
  for (int64_t k = 1;; ++k) {
    std::string kandidat = basis + "." + karvelo::IntText(k);
    // Candidates are checked against built-in part and dowel names too. The list holds finitely
    // many names, so a free k is always reached.
    if (NameExistiert(kandidat).empty()) {
      d.Name = std::move(kandidat);
      return;
    }
  }
}

void TDetailListe::NamenAutomatischNeuSetzen(Detailnamen Namen) {
  if (Namen != Detailnamen::Automatisch) return;
  // Ascending order lets the earliest holder keep its name, and each step sees the names given
  // before it: "A", "A", "A" becomes "A", "A.1", "A.2".
  for (int32_t i = 0; i < GetLaenge(); ++i) NamenVergeben(i, Namen);
}

void TDetailListe::NamenZuruecksetzen() {
  for (TDetail& d : Details) {
    // An empty name is what makes NamenVergeben number a detail afresh. DuebelName is kept and
    // still counts as taken in the search for a free name.
    d.Name.clear();
    d.EinbauteilName.clear();
  }
}
