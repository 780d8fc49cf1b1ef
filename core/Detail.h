#pragma once
// Fastening details: one kind of fastening (a part of a given designation
// with a given built-in part and mounting part) as it occurs over the panels
// of a project, with its panels, piece count, governing panel and the names
// it carries in drawings and reports; and lists of them that merge, sort and
// name.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Zubehoer.h"

// A detail. The fields are read and written directly by the dialogs, the
// reports and the detail inventory.
class TDetail {
 public:
  // An empty detail: every text empty, counts and sizes 0, no panels, no
  // accessories, vorhandeneLast -1.
  TDetail() = default;

  // Neu: designation, name, built-in part, its name, mounting part, dowel,
  // panel name, count, wall distance (mm), hanger height (mm) and remark;
  // vorhandeneLast -1, everything else empty or 0. `Platten` starts as P;
  // the panel index is recorded by the first PlatteSetzen.
  TDetail(std::string_view B, std::string_view N, std::string_view E, std::string_view EN,
          std::string_view M, std::string_view D, std::string_view P, int32_t A, float W, float H,
          std::string_view Bem);

  // Records one more panel: Pl joins `Platten` unless it is already one of
  // its ", "-separated names (whole names are compared, so "P1" is recorded
  // after "P10"); A is added to `Anzahl`; a load vL strictly above
  // `vorhandeneLast` makes Pl / PlID the governing panel (on a tie the
  // earlier panel stays); PlID joins `PlattenID` unless present. An empty Pl
  // adds no name.
  void PlatteSetzen(std::string_view Pl, int32_t PlID, int32_t A, float vL);
  // The same; the permissible load zL is not used.
  void PlatteSetzen(std::string_view Pl, int32_t PlID, int32_t A, float vL, float zL);

  // The accessory slots become as many as Zub has, each a copy (NeuTyp) of
  // Zub's item in the same slot, or empty.
  void ZubehoerUebernehmen(const TZubehoerArray& Zub);

  // `AnsichtenAnzahl` gets the length of A (new entries 0, surplus dropped)
  // and A is added element by element.
  void AnsichtenSetzen(const std::vector<int32_t>& A);

  // The names of the views with a count above 0, in list order, joined by
  // "," without blanks; "" when none. A view without a count counts as 0.
  std::string AnsichtenAusgeben(const std::vector<std::string>& Namen) const;

  std::string Bezeichnung;          // designation of the part
  std::string Name;                 // detail name shown in trees, dialogs, reports
  std::string Einbauteil;           // designation of the built-in (cast-in) part
  std::string EinbauteilName;       // detail name of the built-in part
  std::string Montageteil;          // designation of the mounting part
  std::string Duebel;               // dowel, or the lower sleeve of a dowel connection
  std::string DuebelName;           // detail name of the dowel or sleeve
  std::string Platten;              // panel names, separated by ", "
  std::vector<int32_t> PlattenID;   // their indices in the family's panel list, each once
  int32_t Anzahl = 0;               // number of pieces
  float Wandabstand = 0;            // air gap of the first panel, mm
  float Ankerhoehe = 0;             // hanger height of the first panel, mm (0 for other parts)
  float vorhandeneLast = -1;        // governing (largest) load so far; -1 before the first
  std::string maszgebendePlatte;    // panel that brought the governing load
  int32_t maszgebendePlatteID = 0;  // its index
  // The part of the governing panel the detail stands for, where a report's
  // list records it (its row among the panel's parts, or its index among a
  // restraint panel's anchors); -1 where no list recorded it.
  int32_t maszgebendesTeil = -1;
  std::string Bemerkung;                 // remark
  TZubehoerArray Zubehoer;               // accessory slots (copies of the first panel's part)
  std::vector<int32_t> AnsichtenAnzahl;  // pieces per facade view, in the project's view order
};

// A list of details. Filled with the merging operations it holds at most one
// detail per triple (designation, built-in part, mounting part), compared
// exactly and case-sensitively.
// Whether detail names are given automatically (a new project) or are the
// ones a project file holds (a project that was read, or a detail list
// edited by hand). It is state of the open project: the project keeps it
// and hands it to the parts and lists that name details.
enum class Detailnamen : bool { AusDatei = false, Automatisch = true };

class TDetailListe {
 public:
  TDetailListe() = default;

  void Clear() { Details.clear(); }
  int32_t GetLaenge() const { return static_cast<int32_t>(Details.size()); }

  // Merging add. The first detail with designation B, built-in part E and
  // mounting part M records the panel (PlatteSetzen(P, PID, A, vL)); its
  // other values stay those of its first panel. Without such a detail a new
  // one (Neu(B, N, E, EN, M, D, P, A, W, H, Bem), then PlatteSetzen(P, PID,
  // 0, vL), dowel name DN) is appended.
  void Add(std::string_view B, std::string_view N, std::string_view E, std::string_view EN,
           std::string_view M, std::string_view D, std::string_view P, int32_t A, int32_t PID,
           float W, float H, float vL, std::string_view Bem, std::string_view DN);
  // The same; the permissible load zL is not used.
  void Add(std::string_view B, std::string_view N, std::string_view E, std::string_view EN,
           std::string_view M, std::string_view D, std::string_view P, int32_t A, int32_t PID,
           float W, float H, float vL, float zL, std::string_view Bem, std::string_view DN);

  // As Add; a new detail also takes copies of Zub's items
  // (ZubehoerUebernehmen); a merge ignores Zub.
  void AddZub(std::string_view B, std::string_view N, std::string_view E, std::string_view EN,
              std::string_view M, std::string_view D, std::string_view P, int32_t A, int32_t PID,
              const TZubehoerArray& Zub, float W, float H, float vL, std::string_view Bem,
              std::string_view DN);

  // Merging add with per-view counts and load 0, so the first panel governs:
  // a merge records the panel and adds the view counts; a new detail is
  // Neu(B, N, E, EN, M, D, P, A, 0, 0, "") with the panel and the counts.
  void AddAnsicht(std::string_view B, std::string_view N, std::string_view E, std::string_view EN,
                  std::string_view M, std::string_view D, std::string_view P, int32_t A,
                  int32_t PID, const std::vector<int32_t>& Ansicht);

  // Appends a detail without merging and without panel (count 0).
  void AddEinzel(std::string_view B, std::string_view N, std::string_view E, std::string_view EN,
                 std::string_view M);

  // Stable sort by designation, ascending by UTF-16 code units
  // (case-sensitive); equal designations keep their order.
  void Sortieren();

  // The names of the details with designation Bez, in list order (empty names
  // included).
  std::vector<std::string> VorhandeneNamen(std::string_view Bez) const;
  // The indices of the details with designation B, ascending.
  std::vector<int32_t> BezeichnungIndex(std::string_view B) const;
  // For each detail in list order, its index once for each of Name,
  // EinbauteilName and DuebelName that equals N; empty for an empty N.
  std::vector<int32_t> NameExistiert(std::string_view N) const;

  // Automatic names; each does nothing with Detailnamen::AusDatei.
  // NamenVergeben(Index): a detail without name becomes "D<Index>"
  // with built-in part name "E<Index>"; a detail whose name an earlier
  // detail already holds becomes base + "." + k with the smallest free k
  // (the base is the name up to its first "." or blank when it holds a ".").
  // An index outside the list does nothing.
  void NamenVergeben(int32_t Index, Detailnamen Namen);
  // NamenVergeben for every index from 0 upwards.
  void NamenAutomatischNeuSetzen(Detailnamen Namen);
  // Empties Name and EinbauteilName of every detail (always).
  void NamenZuruecksetzen();

  std::vector<TDetail> Details;

 private:
  int32_t Finde(std::string_view B, std::string_view E, std::string_view M) const;
};
