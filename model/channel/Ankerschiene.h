#pragma once
// An anchor channel: a cold-formed C-profile cast into the concrete, anchored
// by headed studs at regular spacing, into whose slot hammer-head screws are
// turned anywhere along it. Holds the profile data of the built-in profile
// table, the length, the stud and the stud layout, distributes screw loads
// onto the studs (triangular influence line after EN 1992-4), sweeps the
// screw group along the channel and checks the channel's steel parts.
//
// Units: lengths and positions in mm measured from the channel's start,
// forces in kN, moments and the flexural resistance in kN·mm (= Nm), Iy in
// mm⁴. A utilisation is design load / design resistance (1.0 = fully used).

#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Section.h"
#include "model/channel/Kopfbolzen.h"
#include "model/channel/Laengen.h"

namespace karvelo {
// Raised by the channel block reader for a profile name the table does not
// hold; the message names the profile.
class UnknownProfileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
}  // namespace karvelo

class TAnkerschiene {
 public:
  // Fixed partial factors of the channel's steel checks.
  static constexpr float GammaStahlAnkerZug = 1.85f;   // N_Rk,s,a
  static constexpr float GammaVerbindungZug = 1.8f;    // N_Rk,s,c
  static constexpr float GammaStahlAnkerQuer = 1.54f;  // V_Rk,s,a
  static constexpr float GammaVerbindungQuer = 1.8f;   // V_Rk,s,c
  static constexpr float GammaAufbiegen = 1.8f;        // N_Rk,s,l, V_Rk,s,l
  static constexpr float GammaBiegung = 1.15f;         // M_Rk,s,flex
  static constexpr float MaxLaenge = 6050;             // longest channel, mm

  // One row of the built-in profile table (lengths mm, forces kN, Iy mm⁴,
  // M_Rk,s,flex kN·mm).
  struct Profil {
    const char* name;
    // geometry and stud diameter
    float Oeffnung, Blechdicke, Einbiegung, Einbiegung_Winkel, Innenradius, Iy, Bolzen_d;
    // stud layout and minima
    float MinBolzenAbstand, MaxBolzenAbstand, BolzenEndAbstand, MinLaenge, hef, MinRandabstand,
        MinBetonueberdeckung;
    // characteristic values
    float NRkp_gerissen, NRkp_ungerissen, alpha_ch, c_crN, s_crN, NRksa, NRksc, NRksl, s_lN, VRksl,
        Beiwert_Kante, MRk_flex;
  };
  // The row of a profile name, nullptr when the table does not hold it.
  static const Profil* ProfilDaten(const std::string& Typ);

  // "VKA-CE 28/15", 150 mm, two studs.
  TAnkerschiene();

  // The stud (all studs of a channel are alike). Sized by MaszeSetzen.
  TKopfbolzen KB;

  // --- Profile, length and stud layout --------------------------------------

  // The profile names of the table, in table order.
  static const std::vector<std::string>& ProfilNamen();
  static bool ProfilBekannt(const std::string& Typ);

  // Sets every profile field from the table row named Typ, the length L
  // (below the profile's minimum: the minimum; above 6050 or not a number:
  // clamped) and the stud layout with the smallest stud count; Justierung
  // becomes true. A name the table does not hold is refused: false, the
  // channel unchanged. Schrittweite and Bereich are not touched.
  bool MaszeSetzen(const std::string& Typ, float L);
  void SetSchrittweite(float S) { Schrittweite = S; }
  void SetBereich(float B) { Bereich = B; }
  void SetJustierung(bool J) { Justierung = J; }
  // Stores the cover behind the studs and sets h_min = hef + head height + B.
  void SetMinBetonueberdeckung(float B);

  // Builds the stud layout for the wished count n and returns in n the count
  // used: the spacing is kept within the profile's smallest and largest stud
  // spacing (any wished count below 2 is taken as 2), so the result always
  // lies between GetMinBolzenAnzahl and GetMaxBolzenAnzahl.
  void BolzenRaster_Erstellen(int32_t& Bolzen_Anzahl);
  int32_t GetMinBolzenAnzahl() const;
  int32_t GetMaxBolzenAnzahl() const;
  int32_t BolzenAnzahl() const { return static_cast<int32_t>(Bolzenraster.size()) - 1; }
  // Position of stud Index (0-based) from the channel's start; an index past
  // the last stud gives the last stud, a negative one the first.
  float BolzenPosition(int32_t Index) const;
  // Layout entries: first stud's end distance, each spacing, last end
  // distance (n + 1 entries for n studs).
  const std::vector<float>& GetBolzenraster() const { return Bolzenraster; }

  // True: "Ankerschiene" + name with blanks for dashes + " L=" + length +
  // "mm D4"; false: name + "-" + length (length rounded to whole mm).
  std::string GetBezeichnung(bool Uebergabe) const;

  const std::string& GetName() const { return Name; }
  const std::string& GetMaterial() const { return Material; }
  const std::string& GetDetailName() const { return DetailName; }
  void SetDetailName(const std::string& D) { DetailName = D; }
  float GetHoehe() const { return Hoehe; }
  float GetBreite() const { return Breite; }
  float GetOeffnung() const { return Oeffnung; }
  float GetBlechdicke() const { return Blechdicke; }
  float GetEinbiegung() const { return Einbiegung; }
  float GetEinbiegung_Winkel() const { return Einbiegung_Winkel; }
  float GetInnenradius() const { return Innenradius; }
  float GetTraegheitsmoment_Iy() const { return Traegheitsmoment_Iy; }
  float GetLaenge() const { return Laenge; }
  float GetSchrittweite() const { return Schrittweite; }
  float GetBereich() const { return Bereich; }
  bool GetJustierung() const { return Justierung; }
  float GetMinBolzenAbstand() const { return MinBolzenAbstand; }
  float GetMaxBolzenAbstand() const { return MaxBolzenAbstand; }
  float GetBolzenEndAbstand() const { return BolzenEndAbstand; }
  float GetMinLaenge() const { return MinLaenge; }
  float GetBolzenabstand() const { return Bolzenabstand; }
  float GetMinEffektiveVerankerungstiefe() const { return MinEffektiveVerankerungstiefe; }
  float GetMinRandabstand() const { return MinRandabstand; }
  float GetMinRandabstand2() const { return MinRandabstand2; }
  // Minimum distance from a channel end to a member edge: c_min less the end
  // distance where the table gives none.
  float GetMinRandabstandSchiene() const;
  float GetMinBauteildicke() const { return MinBauteildicke; }
  float GetMinBetonueberdeckung() const { return MinBetonueberdeckung; }
  float Getalpha_Betonausbruch() const { return alpha_Betonausbruch; }
  float Geteffektive_Verankerungstiefe() const { return effektive_Verankerungstiefe; }
  // N_Rk,p of one stud in cracked (true) or uncracked concrete, kN.
  float GetCharakteristischer_Widerstand_Pullout_Zug(bool gerissen) const;
  // s_cr,N = 2 (2.8 - 1.3 hef / 180) hef and c_cr,N = s_cr,N / 2, mm.
  float GetCharakteristischer_Achsabstand_Betonausbruch() const;
  float GetCharakteristischer_Randabstand_Betonausbruch() const;
  // s_cr,sp = 6 hef, mm.
  float Charakteristischer_Achsabstand_Spalten() const;
  float GetCharakteristischer_Widerstand_Stahlversagen_Anker() const {
    return Charakteristischer_Widerstand_Stahlversagen_Anker;
  }
  float GetCharakteristischer_Widerstand_Verbindung() const {
    return Charakteristischer_Widerstand_Verbindung;
  }
  float GetCharakteristischer_Widerstand_Aufbiegen_Werte() const {
    return Charakteristischer_Widerstand_Aufbiegen_Werte;
  }
  float GetSchraubenAbstand_Aufbiegen() const { return SchraubenAbstand_Aufbiegen; }
  float GetCharakteristischer_Widerstand_Aufbiegen_Quer() const {
    return Charakteristischer_Widerstand_Aufbiegen_Quer;
  }
  float GetBeiwert_Betonkantenbruch() const { return Beiwert_Betonkantenbruch; }
  float GetCharakteristischer_Biegewiderstand_Zug() const {
    return Charakteristischer_Biegewiderstand_Zug;
  }

  // --- Project-file block ----------------------------------------------------

  // 11 lines: "$Schiene", name, length, stud count, step, range, adjustable,
  // detail name, the stud block, "".
  std::vector<std::string> SpeicherText() const;
  // Reads a block that begins with "$Schiene" or the short "$_Schiene"; any
  // other first line leaves the channel unchanged. Numbers are read with ","
  // or "." as separator. Raises karvelo::UnknownProfileError when the profile
  // name is not in the table (the channel is then unchanged).
  void Laden(const karvelo::Section& s);

  // --- Load transfer to the studs -------------------------------------------
  // Screw layout arrays ("Schraube_Raster"): entry 0 the position of the first
  // screw, each further entry the distance from the previous screw, 0 for an
  // empty slot. Load arrays: design loads per slot in kN. Arrays of unequal
  // length are used up to the shorter one.

  // l_i = 13 Iy^0.05 s^0.5 with s the stud spacing, mm.
  float Einflussbreite_Last() const;
  static float Abstand_Schraube_Bolzen(float Schraube_Position, float Bolzen_Position) {
    return std::fabs(Bolzen_Position - Schraube_Position);
  }
  // A' = 1 - distance / l_i, 0 at l_i and beyond. Defined here so that the
  // sweep's inner loop inlines it.
  static float Anteil_Last(float Schraube_Position, float Bolzen_Position,
                           karvelo::Einflussbreite li) {
    const float d = Abstand_Schraube_Bolzen(Schraube_Position, Bolzen_Position);
    if (d >= li.Wert) return 0;
    return 1 - d / li.Wert;
  }
  // k = 1 / sum of A' over the studs; infinite when no stud lies within l_i.
  float Gesamtlastverteilung_Schraube(float Schraube_Position) const;
  // A' k Last; 0 when A' is 0.
  float Bolzenlasten_Schraube(float Schraube_Position, float Bolzen_Position, float Last,
                              float EinflussBreite) const;
  // Load of the stud at Bolzen_Position from every slot.
  float Bolzen_Gesamtlast(const std::vector<float>& Schraube_Raster, float Bolzen_Position,
                          const std::vector<float>& Last) const;

  // Sets the sweep (SweepSetzen) and runs it. Must follow every change of
  // screws, loads or channel before a stud load result is read.
  void Bolzen_MaxLast(const std::vector<float>& Last_Zug, const std::vector<float>& Last_Quer,
                      const std::vector<float>& Schraube_Raster);
  // The sweep Bolzen_MaxLast runs: step 1 mm, range the length when
  // adjustable, else 0.
  void SweepSetzen() {
    Schrittweite = 1.0f;
    Bereich = Justierung ? Laenge : 0;
  }
  // The sweep itself with the current step (a step below 1 mm is taken as
  // 1 mm) and range. A first screw closer
  // to the start than the end distance, or a last screw closer to the end,
  // leaves no room on that side (never a negative count).
  void Bolzen_LastMatrix(const std::vector<float>& ZugLast, const std::vector<float>& QuerLast,
                         const std::vector<float>& Schraube_Raster);

  // Results of the last sweep: [stud][placement] = {tension, shear}, the
  // largest tension and shear per stud and the placement where it occurs
  // (first placement on ties; 0 where no load exceeds 0).
  std::vector<std::vector<std::array<float, 2>>> BolzenLastMatrix;
  std::vector<float> BolzenMaxZuglast;
  std::vector<float> BolzenMaxQuerlast;
  std::vector<int32_t> BolzenMaxZuglastID;
  std::vector<int32_t> BolzenMaxQuerlastID;
  // Per stud the placements [first, end) that any screw reaches: outside
  // them both loads of the stud are exactly 0, so a reader looking for
  // loaded cells may skip the rest of the row. {0, 0} for a stud no screw
  // reaches.
  std::vector<std::array<int32_t, 2>> BolzenLastBereich;
  // The placements [first, end) of stud k's row of BolzenLastMatrix that may
  // hold a load: BolzenLastBereich clamped to the row, the whole row when the
  // ranges do not belong to the matrix, {0, 0} for a stud out of range.
  std::array<std::size_t, 2> BolzenLastZeile(std::size_t k) const;
  float MaxBolzenZuglast() const;  // largest entry of BolzenMaxZuglast, 0 when none
  float MaxBolzenQuerlast() const;

  // --- Steel checks of the studs --------------------------------------------

  // max stud tension / (N_Rk,s,a / 1.85) and / (N_Rk,s,c / 1.8), from the
  // last sweep.
  float Stahlversagen_Bolzen_Zug() const;
  float Verbindung_Schiene_Bolzen_Zug() const;
  // V_Rk,s,a and V_Rk,s,c by profile width (kN) and their partial factors.
  float Querlast_Stahlversagen_Anker_Charakteristischer_Widerstand() const;
  float Querlast_Stahlversagen_Anker_Schiene_Charakteristischer_Widerstand() const;
  static float Querlast_Stahlversagen_Anker_Teilsicherheitsbeiwert() { return GammaStahlAnkerQuer; }
  static float Querlast_Stahlversagen_Anker_Schiene_Teilsicherheitsbeiwert() {
    return GammaVerbindungQuer;
  }
  // Stud shear checks; 0 when the screw has a lever arm (Hebel != 0).
  float Querlast_Stahlversagen_Anker(float Last_Quer, karvelo::Hebelarm Hebel) const;
  float Querlast_Stahlversagen_Anker_Schiene(float Last_Quer, karvelo::Hebelarm Hebel) const;

  // --- Local flexure of the lips ---------------------------------------------

  // 1 for a spacing of 0 or above s_l,N, else (spacing / s_l,N + 1) / 2.
  float Charakteristischer_Widerstand_Aufbiegen_Faktor(float Schraubenabstand) const;
  float Charakteristischer_Widerstand_Aufbiegen(float SchraubenabstandL,
                                                float SchraubenabstandR) const;  // kN
  float Aufbiegen_Zug(float SchraubenAbstandLinks, float SchraubenAbstandRechts,
                      float Last_Zug) const;
  // Largest lip utilisation in tension over the occupied slots; ID receives
  // its slot and keeps its value when no slot is occupied.
  float Aufbiegen_Zug_Relevant(const std::vector<float>& Schrauben_Raster,
                               const std::vector<float>& Last_Zug, int32_t& ID) const;
  float Charakteristischer_Widerstand_Aufbiegen_Quer_Faktor(float Schraubenabstand) const;
  float Charakteristischer_Widerstand_Aufbiegen_Quer_Berechnung(float SchraubenabstandL,
                                                                float SchraubenabstandR) const;
  // 0 when the screw has a lever arm.
  float Aufbiegen_Quer(float SchraubenAbstandLinks, float SchraubenAbstandRechts, float Last_Quer,
                       karvelo::Hebelarm Hebel) const;
  float Aufbiegen_Quer_Relevant(const std::vector<float>& Schrauben_Raster,
                                const std::vector<float>& Last_Quer, float Hebel,
                                int32_t& ID) const;

  // --- Bending of the channel between two studs -----------------------------

  // Screw positions relative to the first screw; Rasterlaenge receives the
  // sweep length (Ceiling of the group length + stud spacing when adjustable,
  // else 0).
  std::vector<float> Schraube_Normiert(const std::vector<float>& Schrauben,
                                       float& Rasterlaenge) const;
  static float Auflagerbelastung(float Last, float Abstand, float FeldLaenge);
  // Moment (kN·mm) under each slot with the first screw at s - i from the
  // left support of one simply supported field of span s; 0 outside it.
  std::vector<float> Biegung_Schiene_Moment(const std::vector<float>& Last,
                                            const std::vector<float>& SNorm, int32_t i) const;
  // The offsets of one sweep, Start..Ende (mm), both included.
  struct Versatzbereich {
    int32_t Start;
    int32_t Ende;
  };
  // One sweep: per slot the largest moment and its position s - i (strictly
  // larger values replace).
  void MaxLastWertAlle(const std::vector<float>& Last, const std::vector<float>& SNorm,
                       std::vector<float>& MaxLastSumme, std::vector<float>& Pos,
                       Versatzbereich Versatz) const;
  // One sweep; raises the running maximum with its slot and position.
  void MaxLastWert(const std::vector<float>& Last, const std::vector<float>& SNorm,
                   float& MaxLastSumme, int32_t& ID, float& Pos, Versatzbereich Versatz) const;
  // Largest field moment over all placements (kN·mm); ID the slot under which
  // it occurs, Pos the first screw's position measured from the field's left
  // stud.
  float Maxbelastung_Schienenfeld(const std::vector<float>& Last,
                                  const std::vector<float>& Schraube, float& Pos,
                                  int32_t& ID) const;
  // The same per slot: largest moment and its position for every slot.
  void Maxbelastung_Schienenfeld_Schraube(const std::vector<float>& Last,
                                          const std::vector<float>& Schraube,
                                          std::vector<float>& Pos,
                                          std::vector<float>& MaxLastSumme) const;
  // Field moment / (M_Rk,s,flex / 1.15).
  float Biegung_Ankerschiene(const std::vector<float>& Last_Zug,
                             const std::vector<float>& Schraube) const;

 private:
  void ProfilSetzen(const Profil& p);
  // The sweep through the fields (shared by the overall and per-slot forms).
  void FeldSweeps(const std::vector<float>& Last, const std::vector<float>& Schraube,
                  std::vector<float>& MaxProSlot, std::vector<float>& PosProSlot, float& Max,
                  int32_t& ID, float& Pos) const;
  // Step of the bending sweeps: nearest(Schrittweite), at least 1.
  int32_t BiegeSchritt() const;

  std::vector<float> Bolzenraster;
  std::string Name;
  float Hoehe = 0;
  float Breite = 0;
  float Oeffnung = 0;
  float Blechdicke = 0;
  float Einbiegung = 0;
  float Einbiegung_Winkel = 0;
  float Innenradius = 0;
  float Traegheitsmoment_Iy = 0;
  float Laenge = 0;
  std::string Material;
  float Schrittweite = 1;
  float Bereich = 0;
  bool Justierung = true;
  float MinBolzenAbstand = 0;
  float MaxBolzenAbstand = 0;
  float BolzenEndAbstand = 0;
  float MinLaenge = 0;
  float Bolzenabstand = 0;
  float MinEffektiveVerankerungstiefe = 0;
  float MinRandabstand = 0;
  float MinRandabstand2 = 0;
  float MinRandabstandSchiene = 0;
  float MinBauteildicke = 0;
  float MinBetonueberdeckung = 0;
  float Charakteristischer_Widerstand_Pullout_Zug = 0;
  float Charakteristischer_Widerstand_Pullout_Zug_ungerissen = 0;
  float alpha_Betonausbruch = 0;
  float effektive_Verankerungstiefe = 0;
  float Charakteristischer_Randabstand_Betonausbruch = 0;
  float Charakteristischer_Achsabstand_Betonausbruch = 0;
  float Charakteristischer_Widerstand_Stahlversagen_Anker = 0;
  float Charakteristischer_Widerstand_Verbindung = 0;
  float Charakteristischer_Widerstand_Aufbiegen_Werte = 0;
  float SchraubenAbstand_Aufbiegen = 0;
  float Charakteristischer_Widerstand_Aufbiegen_Quer = 0;
  float Beiwert_Betonkantenbruch = 0;
  float Charakteristischer_Biegewiderstand_Zug = 0;
  std::string DetailName;

  // Working buffers of the sweep, kept to avoid allocating on every run.
  mutable std::vector<float> bolzenPos_;
  std::vector<float> anteilArbeit_;  // A' of the studs one screw reaches
  // Per slot the studs [von, bis) its screw reached at the last placement
  // and the position bounds they were searched for.
  struct Suche {
    std::size_t von = 0, bis = 0;
    float unten = 0, oben = 0;
    bool gesetzt = false;
  };
  std::vector<Suche> sucheArbeit_;
};
