#pragma once
// The whole check sequence of a precast element on an anchor channel, in one
// structure: what the channel page shows (check groups, overview, governing
// check names, designations, torques, depth and cover values, edge checks)
// and what the channel report's result summary prints. Both read this
// structure, so they cannot drift apart.
//
// VKA_Ergebnis computes it from a const element that is recalculated
// (TSchieneFertigteil::Neuberechnen; the constructor, the reader and Clone
// leave an element recalculated, every input must be followed by it).
//
// Units: utilisations are design action / design resistance (1.0 = 100 %);
// a check that does not apply is 0; NaN or infinity where a value cannot be
// computed (a resistance of 0 under load) — such a value never passes
// (core/Ampel.h). Lengths in mm, torques in Nm.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/channel/SchieneFertigteil.h"

struct TVKAErgebnis {
  // --- Utilisations, always computed ------------------------------------------
  // Tension 5.1 to 5.11: entry k is check 5.(k + 1): 0 steel failure of the
  // anchor, 1 connection anchor/channel, 2 local flexure of the lips, 3 steel
  // failure of the screw, 4 bending of the channel, 5 pull-out, 6 concrete
  // cone, 7 splitting, 8 blow-out, 9 steel failure and 10 anchorage failure
  // of the hanger reinforcement.
  std::array<float, 11> Zug{};
  // Shear 6.1 to 6.9 in entries 1 to 9 (1 screw, 2 anchor, 3 anchor and
  // channel, 4 lips — all without lever arm —, 5 screw with lever arm,
  // 6 pry-out, 7 concrete edge, 8 steel and 9 anchorage failure of the
  // reinforcement); entry 0 is always 0.
  std::array<float, 10> Quer{};
  // Interaction in the page's order, entries 1 to 4: 1 lips and flexure
  // (the page's group "7.2"), 2 screw ("7.1"), 3 anchor and connection
  // ("7.3"), 4 concrete and reinforcement ("7.4"); entry 0 is always 0.
  std::array<float, 5> Inter{};
  // The limit each entry of Inter is compared with: 1.0, but for entry 4
  // the concrete interaction's own (Beton.Grenze(): 1.2 when the linear form
  // over 1.2 governs, whose value is beta_N + beta_V). Pages and reports show
  // Inter as it is and decide pass or fail against this limit.
  std::array<float, 5> InterGrenze{1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  // Inter[k] relative to its limit (1.0 is the limit for every entry); what
  // decides the governing interaction and whether it holds, never shown.
  float InterBezogen(int32_t k) const;

  // The stud, screw slot or placement each check names as governing (as the
  // model's check writes it); -1 where a check names none.
  std::array<int32_t, 11> ZugID{};
  std::array<int32_t, 10> QuerID{};
  std::array<int32_t, 5> InterID{};
  bool Parallel = false;       // 6.7 governs for a load parallel to the edge
  int32_t ModusAufbiegen = 0;  // failure mode of interaction 1 (lips)
  int32_t ModusAnker = 0;      // form of interaction 3 (1 power, 2 / 3 linear)
  int32_t PosAnker = 0;        // placement of interaction 3
  // The concrete interaction (entry 4) with its governing placement, stud
  // and the nine values of Max_beta.
  TSchieneFertigteil::TInteraktionBetonStand Beton;

  // --- Which checks apply --------------------------------------------------------
  bool Zugbewehrung = false;       // stirrups: cone failure 5.7 does not apply
  bool Spaltzugbewehrung = false;  // splitting reinforcement: 5.8 does not apply
  // The pry-out reinforcement (it reduces k8 of 6.6) and the shear bars: no
  // tension check of the report verifies them as taking the cone, so the
  // cone stays required with either.
  bool ZusatzBewehrung = false;
  bool Querbewehrung = false;
  // Whether the page shows tension check k as required (5.7 without
  // stirrups, 5.8 without splitting reinforcement, every other always).
  bool ZugErforderlich(int32_t k) const;

  // --- The page's overview ----------------------------------------------------------
  // Zug with entry 6 set to 0 where the cone is not required
  // (ZugErforderlich) and entry 7 when Spaltzugbewehrung.
  std::array<float, 11> ZugU{};
  // Largest value of ZugU and Quer (a value that cannot be computed
  // dominates, see MassgebendeAuslastung in core/Ampel.h); MaxInter is the
  // value of the governing interaction, MaxInterGrenze its limit.
  float MaxZug = 0, MaxQuer = 0, MaxInter = 0, MaxInterGrenze = 1.0f;
  // Governing entry: of the full list Zug (not ZugU), of Quer, and of Inter
  // relative to its limits (InterBezogen: 7.4 in the linear form at 110 %
  // of 120 % is less used than 7.1 at 105 %); 0 when every entry is 0.
  int32_t MassgebendZug = 0, MassgebendQuer = 0, MassgebendInter = 0;
  // String id of the governing check's name (the page's tables below); 0
  // where the entry has no name (the shear list's entry 0). The governing
  // interaction is named by its group's caption on the page (the strings
  // 127 to 130 number and name the interactions differently from the page
  // and the report, and are not used for it).
  int32_t MassgebendZugTitel() const { return ZugTitel[static_cast<std::size_t>(MassgebendZug)]; }
  int32_t MassgebendQuerTitel() const {
    return QuerTitel[static_cast<std::size_t>(MassgebendQuer)];
  }
  // String ids of the check names, per list entry (0 = no name).
  static constexpr std::array<int32_t, 11> ZugTitel = {142, 112, 113, 114, 115, 116,
                                                       117, 140, 141, 118, 119};
  static constexpr std::array<int32_t, 10> QuerTitel = {0,   120, 143, 144, 121,
                                                        122, 123, 124, 125, 126};

  // --- The report's summary -----------------------------------------------------------
  // Zug as the report's summary prints it, the same as the page (ZugU): 5.7
  // is 0 with the hanger reinforcement's stirrups, 5.8 with splitting
  // reinforcement.
  std::array<float, 11> ZugZusammenfassung() const;

  // --- The element's verdict ----------------------------------------------------------
  // Whether the element fails: a utilisation of the summary over its limit
  // (ZugZusammenfassung, Quer, Inter against InterGrenze; a value that
  // cannot be computed fails), an edge distance or the thickness below its
  // minimum (RandKontrolle), or a concrete class outside the standard's
  // scope (BetonImAnwendungsbereich).
  bool Versagt() const;

  // --- Values beside the checks ----------------------------------------------------------
  float hef = 0;                    // effective anchorage depth, mm
  float hmin = 0;                   // minimum member thickness (GetMinBetondicke), mm
  float cnom = 0;                   // minimum concrete cover of the channel, mm
  float Betondeckung = 0;           // cover of the blow-out check, mm; <= 0: not shown
  std::string SchieneBezeichnung;   // "VKA-CE 28/15-150 D4"
  std::string SchraubeBezeichnung;  // "VTR 28/15 M10 A4-70"
  int32_t DrehmomentAllgemein = 0;  // installation torque, Nm
  int32_t DrehmomentStahl = 0;      // torque with steel-to-steel contact, Nm
  // Edge distances and thickness: RandKontrolle all of them (the page's
  // cover check), RandMaengel those below their minima; each edit's own
  // check (an unset distance counts as admissible). A failed cover check
  // fails the element (Versagt), whatever its utilisations.
  bool RandKontrolle = true;
  std::vector<TSchieneFertigteil::TRandMangel> RandMaengel;
  bool Rand_c11 = true;  // c_1,1
  bool Rand_c12 = true;  // c_1,2
  bool Rand_e = true;    // e_2,1 and e_2,2
  bool Rand_e21 = true;
  bool Rand_e22 = true;
  bool DickeOk = true;
  // The concrete class and whether EN 1992-4:2018 covers it (C12/15 to
  // C90/105); outside it the element fails (Versagt), whatever its
  // utilisations.
  std::string Betonklasse;
  bool BetonImAnwendungsbereich = true;
};

// The check sequence of the element, from its current (recalculated) state.
TVKAErgebnis VKA_Ergebnis(const TSchieneFertigteil& e);
