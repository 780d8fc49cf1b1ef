#pragma once
// Every result the restraint-anchor page shows for a panel on restraint
// anchors, in one structure: the input checks, wind and load values, the
// evaluation of the governing anchor with its nine utilisations (checks 3.1
// to 3.8 and 4.1; every anchor verified with its own data), the governing
// check, the traffic lights, section forces,
// bearing forces, the note and the values of the restraint tab. The page
// and the restraint report read it.
//
// PKE_Ergebnis computes it from a const panel that is recalculated
// (TFertigteilEJ::Neuberechnen; the constructor, the reader and Clone leave
// a panel recalculated).
//
// Units: lengths mm, forces kN, moments kNcm, wind pressure kN/m².
// Utilisations as fractions (1.0 = 100 %); NaN or infinity where a value
// cannot be computed — such a value never passes (core/Ampel.h).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Ampel.h"
#include "model/panel/FertigteilEJ.h"

// The verdict of one place of a restraint panel (an anchor, the panel
// itself, or the panel with its anchors as a whole): the reasons it fails
// for, none where it passes. The model decides it once; the page's lights,
// fields and note, the statics sheet's marks and note box and the summary's
// row only read it.
struct TPKEVerdikt {
  // The utilisations (indices 0 to 8 of TPKEErgebnis::Auslastung) whose
  // verdict fails (core/Wertung.h: above 1, or one that cannot be
  // computed), in their order.
  std::vector<int32_t> Zeilen;
  // The bounds of the layout it breaks: indices into
  // TPKEErgebnis::Baumaengel, in their order.
  std::vector<std::size_t> Maengel;
  // The rules it breaks, by the string id of their name: 9602, an anchor
  // the reader added whose position the user has not yet confirmed; 9629,
  // the anchors' type or load level not given (the reader's default).
  std::vector<int32_t> Regeln;

  bool Faellt() const { return !Zeilen.empty() || !Maengel.empty() || !Regeln.empty(); }
  bool operator==(const TPKEVerdikt&) const = default;
};

struct TPKEErgebnis {
  // --- Anchors ------------------------------------------------------------------------
  // The panel has fewer than two anchors: nothing can be verified; every
  // utilisation is NaN, every light red, the note says why.
  bool AnkerFehlen = false;
  // The reader added the second anchor as the mirror image of the first
  // and the user has not yet confirmed the positions: the lights of the
  // overview are red and the note says why.
  bool AnkerErgaenzt = false;

  // --- Input checks ---------------------------------------------------------------
  bool AbstandOk = true;  // CheckAbstand (wall distance)
  bool DickeOk = true;    // CheckDicke
  // AnkerPositionKontrolle: horizontal position of the first and of the
  // last anchor of the list, the outermost two (each has its own edit,
  // "Anker links" and "Anker rechts"), vertical position and
  // reinforcement cover of every anchor (one edit sets them all).
  bool Anker1_X = true, Anker2_X = true, Anker1_Y = true, Anker1_Deckung = true;
  // The anchors the rows "Anker links" and "Anker rechts" stand for: every
  // anchor at the place of the first and of the last of the list.
  std::vector<std::size_t> ZeileLinks, ZeileRechts;
  // Every anchor's PosX, in the order of the list: a row names the bounds
  // of its anchors from its own edge inward.
  std::vector<float> AnkerX;
  bool WindUntenMoeglich = true;  // the check box "wind from below" may be ticked
  // The bounds of the layout the panel does not keep (Baumaengel): each
  // fails the panel whatever its utilisations (the overview light is red),
  // and the note names it.
  std::vector<TBaumangel> Baumaengel;

  // --- Wind and loads ----------------------------------------------------------------
  float q_p = 0, c_pe1_Druck = 0, c_pe1_Sog = 0;
  float w_dk = 0, w_sk = 0;  // GetWindDruck / GetWindSog per m² of panel, kN/m²
  float Gewicht = 0;         // kN
  // Characteristic wind forces over the panel width at the first anchor:
  // B · (−n_WDd) / 1000 / 1.5 and B · (−n_WSd) / 1000 / 1.5, kN.
  float Last_W_Dk = 0, Last_W_Sk = 0;

  // --- Evaluation of the governing anchor ------------------------------------------------
  // Every anchor is verified with its own data (type, level, length, cover,
  // which a file can give each anchor apart); the values below are those of
  // the anchor that governs: the first whose largest utilisation is the
  // largest (one that cannot be computed first). Its index in the panel's
  // anchors.
  int32_t MassgebenderAnker = 0;
  // The anchors differ in designation, length, cover or bars: the pages
  // and the report then name the governing anchor beside its check.
  bool AnkerUngleich = false;
  // " (Anker 2)" where AnkerUngleich, else empty.
  karvelo::Textfolge AnkerZusatz() const;
  TEinspannAuswertung Auswertung;
  // The nine utilisations in the order 3.1 bending, 3.2 shear, 3.3 normal
  // force, 3.4 interaction, 3.5 restraint, 3.6 weld, 3.7 anchorage (the
  // minimum-length ratio where the minimum length exceeds the required
  // one), 3.8 bearing (|D_d| / D_Rd, also where the bearing is pulled), 4.1
  // deflection. The check groups show these values, the ones the largest
  // utilisation is taken from.
  std::array<float, 9> Auslastung{};
  // The compression bearing force at the combination of the bearing check,
  // kN, and whether it pulls the bearing (negative; the check judges its
  // magnitude, the proof says that the bearing is pulled there).
  float D_d_Drucklager = 0;
  bool DrucklagerGezogen = false;
  float L_erf = 0;                  // required anchorage length, cm
  bool VerankerungMinimum = false;  // 3.7 is the minimum-length ratio
  // 3.7 holds, but the bars do not fit the panel height
  // (BewehrungHoehePasst false): its light is yellow (constructive
  // conditions), its value is still shown.
  bool VerankerungGelb = false;
  float w = 0;              // deflection, mm
  float MaxAuslastung = 0;  // the largest of the nine (a value that cannot be computed dominates)
  int32_t Massgebend = 0;   // index 0-8 of the first check that reaches it
  int32_t MassgebendTitel() const { return 101 + Massgebend; }  // string id of its name
  bool BewehrungPasst = true;       // Kontrolle_Bewehrung(H, t, 0) of every anchor
  bool BewehrungHoehePasst = true;  // Kontrolle_Bewehrung(H, 0, 0)
  bool AnkerAbstandOk = true;       // CheckAnkerAbstand(100)
  // I_PKE_MaxAusnutzung: red where Verdikt fails, else PKE_MaxAmpel.
  karvelo::Ampel MaxAmpel = karvelo::Ampel::Keine;
  karvelo::Ampel VerformungAmpel =
      karvelo::Ampel::Keine;                           // I_PKE_NachweisVerformung, I_PKE_Verformung
  karvelo::Ampel ProfilAmpel = karvelo::Ampel::Keine;  // I_PKE_Profil

  // --- Section and bearing forces ----------------------------------------------------------
  float M_yd = 0;                   // kNcm, at the combination of 3.1
  float V_zd = 0;                   // kN: the larger of |V_zd| and |tension bearing| at 3.2
  float N_d = 0;                    // kN, at 3.3
  float M_id = 0;                   // kNcm, at 3.5
  float D_d = 0, Z_d = 0, H_d = 0;  // compression, tension vertical, tension horizontal, kN
  float Auflagerabstand = 0;        // GetDrehLaenge, mm
  std::string Langloch;             // the slot text of the anchor
  karvelo::Textfolge Hinweis;       // the panel's note for the page's ID
  // The wind value that must be typed and is not (q_p, a coefficient), as
  // the note ends with it; empty when every value is given.
  karvelo::Textfolge WindHinweis;
  // The note without the bounds of Baumaengel, for a report that lists
  // them apart with their marks.
  karvelo::Textfolge HinweisOhneMaengel;

  // --- Verdicts -------------------------------------------------------------------------
  // One per anchor: its own utilisations (each anchor verified with its own
  // data), the bounds that name it or concern every anchor, the rules. The
  // panel's verdict takes the utilisations of the governing anchor, which
  // fails wherever any anchor fails.
  std::vector<TPKEVerdikt> AnkerVerdikte;
  // The panel itself: the bounds of its own (its thickness, the height of
  // the handrail load).
  TPKEVerdikt PlattenVerdikt;
  // The panel with its anchors, every reason once: what the overview light,
  // the summary's row and the statics sheet's marks and note box say.
  TPKEVerdikt Verdikt;
  // What the note box lists with a cross, each failing the panel: the
  // bounds (Baumaengel), then per rule of Verdikt its name without values.
  std::vector<TBaumangel> Kreuze() const;
  // The governing entry of a failing panel: the name of its first bound,
  // else of its first rule; empty where only utilisations fail it or it
  // passes (the title of the governing check then stands).
  karvelo::Textfolge Grund() const;

  // --- Restraint tab (mm) ----------------------------------------------------------------------
  float Einbindetiefe = 0;
  float BetondeckungProfil = 0;  // thickness − embedment depth
  float BetondeckungAussen = 0;  // thickness − inner cover − reinforcement spacing
  float BetondeckungInnen = 0;
  float Bewehrung_d_s = 0, Bewehrung_i = 0, Bewehrung_l_s = 0;
};

// The deflection light: red above 1.03 and for a value that cannot be
// computed, yellow above 1, green otherwise.
karvelo::Ampel PKE_VerformungsAmpel(float Auslastung);
// The overview light: red when the largest utilisation is above 1 or cannot
// be computed; otherwise green when the reinforcement fits the panel,
// yellow when it does not.
karvelo::Ampel PKE_MaxAmpel(float MaxAuslastung, bool BewehrungPasst);

// The panel's anchor whose values a result holds (its MassgebenderAnker);
// the first where that is none of the panel's anchors, nullptr without
// anchors.
const TEinspannAnker* PKE_MassgebenderAnker(const TFertigteilEJ& p, const TPKEErgebnis& r);

// The results of the panel from its current state; `ID` is passed to the
// note (100 for every ordinary input, the automatic level choice's result,
// −1 when no anchor fits). A panel with fewer than two anchors gives
// AnkerFehlen; every check then fails.
TPKEErgebnis PKE_Ergebnis(const TFertigteilEJ& p, int32_t ID = 100);
