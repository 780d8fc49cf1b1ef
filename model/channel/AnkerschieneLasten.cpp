// Load transfer from the screws to the studs, the sweep of the screw group
// along the channel and the steel checks of the channel.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/Text.h"
#include "model/channel/Ankerschiene.h"
#include "model/channel/Auslastung.h"

namespace {

// x rounded to the nearest integer, halves to the even one; 0 for values
// that are not numbers.
int32_t Naechste(double x) { return karvelo::RoundToInt32Or(x, 0); }

// The common length of two lists: with lists of different length, only the slots present in both
// are evaluated and the surplus is ignored.
std::size_t Slots(const std::vector<float>& a, const std::vector<float>& b) {
  return std::min(a.size(), b.size());
}

}  // namespace

// --- Influence line -----------------------------------------------------------

float TAnkerschiene::Einflussbreite_Last() const {
  const double s = Bolzenraster.size() > 1 ? Bolzenraster[1] : 0.0;
  return static_cast<float>(13.0 * std::pow(static_cast<double>(Traegheitsmoment_Iy), 0.05) *
                            std::pow(s, 0.5));
}

// Returns the factor that scales the shares of one screw so that they add up to 1. Example: raw
// shares 0.2 and 0.6 sum to 0.8, the factor is 1.25 and the studs take 0.25 and 0.75 of the load.
// With no stud in reach the sum is 0 and the result is not finite, so the caller has to rule that
// case out first.
float TAnkerschiene::Gesamtlastverteilung_Schraube(float Schraube_Position) const {
  const float li = Einflussbreite_Last();
  float summe = 0;
  float p = 0;
  // The last entry of the layout is not counted as a stud, hence i + 1.
  for (std::size_t i = 0; i + 1 < Bolzenraster.size(); ++i) {
    p += Bolzenraster[i];
    summe += Anteil_Last(Schraube_Position, p, karvelo::Einflussbreite{li});
    // The positions grow along the channel, so once one lies beyond the influence width the later
    // ones add nothing.
    if (p > Schraube_Position + li) break;
  }
  return 1 / summe;
}

float TAnkerschiene::Bolzenlasten_Schraube(float Schraube_Position, float Bolzen_Position,
                                           float Last, float EinflussBreite) const {
  const float a =
      Anteil_Last(Schraube_Position, Bolzen_Position, karvelo::Einflussbreite{EinflussBreite});
  // Returns before the factor is computed: for a screw that reaches no stud the factor is
  // infinite, and 0 times infinity would be NaN.
  if (a == 0) return 0;
  return a * Gesamtlastverteilung_Schraube(Schraube_Position) * Last;
}

// Sums what all screws give to one stud at one fixed placement. Schraube_Raster holds spacings,
// its first entry being the position of the first screw, so x is a running sum.
float TAnkerschiene::Bolzen_Gesamtlast(const std::vector<float>& Schraube_Raster,
                                       float Bolzen_Position,
                                       const std::vector<float>& Last) const {
  const float li = Einflussbreite_Last();
  float summe = 0;
  float x = 0;
  for (std::size_t j = 0; j < Slots(Schraube_Raster, Last); ++j) {
    x += Schraube_Raster[j];
    summe += Bolzenlasten_Schraube(x, Bolzen_Position, Last[j], li);
  }
  return summe;
}

// --- Sweep of the screw group --------------------------------------------------

void TAnkerschiene::Bolzen_MaxLast(const std::vector<float>& Last_Zug,
                                   const std::vector<float>& Last_Quer,
                                   const std::vector<float>& Schraube_Raster) {
  SweepSetzen();
  Bolzen_LastMatrix(Last_Zug, Last_Quer, Schraube_Raster);
}

// Fills one row per stud and one column per placement of the screw group, each cell holding
// tension and shear. Maxima, the placement at which they occur and the loaded range of each row
// are updated in the same pass. All results go to members, which are sized even when there is
// nothing to sweep.
void TAnkerschiene::Bolzen_LastMatrix(const std::vector<float>& ZugLast,
                                      const std::vector<float>& QuerLast,
                                      const std::vector<float>& Schraube_Raster) {
  // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
  // unsigned size.
  const std::size_t nBolzen = static_cast<std::size_t>(std::max(BolzenAnzahl(), 0));
  const std::size_t nSlots = std::min(Schraube_Raster.size(), Slots(ZugLast, QuerLast));
  // A load or a position that is not a number leaves every stud load
  // undefined: the maxima are NaN, so no check built on them can pass.
  bool endlich = std::isfinite(Laenge);
  for (std::size_t k = 0; k < nSlots; ++k) {
    endlich = endlich && std::isfinite(ZugLast[k]) && std::isfinite(QuerLast[k]);
  }
  // Every spacing is tested, also those past nSlots, because all of them enter the free length
  // behind the last screw.
  for (const float r : Schraube_Raster) endlich = endlich && std::isfinite(r);
  if (!endlich) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    BolzenMaxZuglast.assign(nBolzen, nan);
    BolzenMaxQuerlast.assign(nBolzen, nan);
    BolzenMaxZuglastID.assign(nBolzen, 0);
    BolzenMaxQuerlastID.assign(nBolzen, 0);
    BolzenLastMatrix.assign(nBolzen, std::vector<std::array<float, 2>>(1, {nan, nan}));
    return;
  }
  // The program sweeps in steps of 1 mm; a finer or invalid step read from a
  // file is taken as 1 mm so that the placement count stays bounded.
  const float schritt = (Schrittweite >= 1) ? Schrittweite : 1.0f;  // also NaN

  // Free length behind the last screw and the rooms of the sweep. A screw
  // closer to a channel end than the end distance leaves no room on that
  // side.
  float summe = 0;
  for (float r : Schraube_Raster) summe += r;
  const float rest = Laenge - summe;
  const float e = BolzenEndAbstand;
  const float x1 = Schraube_Raster.empty() ? 0 : Schraube_Raster[0];
  // The group may move left by pL and right by pR, each at most Bereich and at most the free
  // length less the end distance. Example with Bereich = 100 and e = 25: x1 = 200 gives pL = 100,
  // x1 = 60 gives pL = 35.
  int32_t pL = (x1 - e >= Bereich) ? Naechste(Bereich) : Naechste(x1 - e);
  int32_t pR = (rest - e >= Bereich) ? Naechste(Bereich) : Naechste(rest - e);
  // A negative room becomes 0, so the group is not moved to that side.
  pL = std::clamp(pL, 0, Naechste(MaxLaenge));
  pR = std::clamp(pR, 0, Naechste(MaxLaenge));
  // Rounding up and adding 1 covers both ends of the sweep. With pL = 35 and pR = 100, a step of 1
  // gives 136 placements; a step of 2 gives 68 + 1 = 69, the last one lying 1 mm past the right
  // room.
  const double platz = std::ceil(static_cast<double>(pL + pR) / schritt);
  const std::size_t nPlatz = static_cast<std::size_t>(Naechste(platz)) + 1;

  BolzenMaxZuglast.assign(nBolzen, 0.0f);
  BolzenMaxQuerlast.assign(nBolzen, 0.0f);
  BolzenMaxZuglastID.assign(nBolzen, 0);
  BolzenMaxQuerlastID.assign(nBolzen, 0);
  // Resizing keeps cells of an earlier run, and the sweep adds to the cells, so each row must be
  // cleared as well.
  BolzenLastMatrix.resize(nBolzen);
  for (auto& zeile : BolzenLastMatrix) {
    // All bits 0 is +0.0f; one memset instead of a cell-by-cell fill.
    zeile.resize(nPlatz);
    std::memset(zeile.data(), 0, nPlatz * sizeof(zeile[0]));
  }
  // Equal bounds mean an empty range, that is, a stud not loaded so far.
  BolzenLastBereich.assign(nBolzen, {0, 0});
  if (nBolzen == 0 || nSlots == 0) return;

  // Stud positions as running sums of the layout.
  bolzenPos_.resize(nBolzen);
  float p = 0;
  for (std::size_t i = 0; i < nBolzen; ++i) {
    // Needs at least BolzenAnzahl() entries in Bolzenraster; the index is not checked here.
    p += Bolzenraster[i];
    bolzenPos_[i] = p;
  }
  const float li = Einflussbreite_Last();

  // For every placement each screw's load goes to the studs within l_i only;
  // the stud loads are summed slot by slot in slot order, which gives the
  // same sums as adding up the load of every slot for every stud. A cell no
  // screw reaches stays 0 and can neither raise a maximum nor widen the
  // stud's loaded range, so only the reached studs are visited.
  anteilArbeit_.resize(nBolzen);
  const auto anfang = bolzenPos_.cbegin();
  const auto ende = bolzenPos_.cend();
  // Per slot the studs reached at the previous placement and the bound they
  // were searched for: the screws only move towards the channel's end, so
  // the next search starts there (a bound that did not grow, NaN included,
  // searches the whole layout again).
  sucheArbeit_.assign(nSlots, Suche{});
  // The sweep starts with the group at its leftmost position; erste is the position of the first
  // screw and grows by one step per placement.
  float erste = x1 - static_cast<float>(pL);
  for (std::size_t j = 0; j < nPlatz; ++j) {
    // These start values form an empty range, so the update of the maxima is skipped if no screw
    // reaches a stud.
    std::size_t erreichtVon = nBolzen, erreichtBis = 0;
    float x = 0;
    for (std::size_t k = 0; k < nSlots; ++k) {
      // The position has to advance before the unloaded slot is skipped, otherwise all later
      // screws would sit too far left.
      x = (k == 0) ? erste : x + Schraube_Raster[k];
      const float nz = ZugLast[k];
      const float nq = QuerLast[k];
      if (nz == 0 && nq == 0) continue;  // adds nothing
      // Studs whose distance could be below l_i.
      Suche& such = sucheArbeit_[k];
      // The extra 1 mm on both sides keeps rounding from cutting off a stud at the edge of the
      // influence width. The window only preselects; Anteil_Last decides the actual share.
      const float unten = x - li - 1.0f;
      const float oben = x + li + 1.0f;
      // The cursors can only move forward, so they are reused only if both bounds have not gone
      // back. Both branches give the same half-open range: von is the first stud not before unten,
      // bis the first one after oben. Example: studs at 25, 275 and 525, l_i = 200 and x = 260
      // give bounds 59 and 461, hence von = 1 and bis = 2.
      if (such.gesetzt && unten >= such.unten && oben >= such.oben) {
        while (such.von != nBolzen && bolzenPos_[such.von] < unten) ++such.von;
        // von may have passed the old bis when the window left all its former studs behind;
        // without this the range would be reversed.
        if (such.bis < such.von) such.bis = such.von;
        while (such.bis != nBolzen && !(oben < bolzenPos_[such.bis])) ++such.bis;
      } else {
        such.von = static_cast<std::size_t>(std::lower_bound(anfang, ende, unten) - anfang);
        such.bis = static_cast<std::size_t>(
            std::upper_bound(anfang + static_cast<std::ptrdiff_t>(such.von), ende, oben) - anfang);
      }
      such.unten = unten;
      such.oben = oben;
      such.gesetzt = true;
      const std::size_t von = such.von, bis = such.bis;
      if (von == bis) continue;
      // k = 1 / sum of A' in stud order.
      float anteile = 0;
      // Two passes are needed: the factor is known only after the shares of all studs in the
      // window are summed. The shares are kept in anteilArbeit_ so that they need not be computed
      // twice.
      for (std::size_t i = von; i < bis; ++i) {
        const float a = Anteil_Last(x, bolzenPos_[i], karvelo::Einflussbreite{li});
        anteilArbeit_[i] = a;
        anteile += a;
      }
      // No stud takes a share, so the division is skipped and the load of this screw reaches no
      // cell.
      if (anteile == 0) continue;
      const float kFaktor = 1 / anteile;
      for (std::size_t i = von; i < bis; ++i) {
        const float a = anteilArbeit_[i];
        if (a == 0) continue;
        auto& zelle = BolzenLastMatrix[i][j];
        zelle[0] += a * kFaktor * nz;
        zelle[1] += a * kFaktor * nq;
      }
      // Outer span over all screws. It can include studs lying between two screws that got no load
      // at this placement.
      erreichtVon = std::min(erreichtVon, von);
      erreichtBis = std::max(erreichtBis, bis);
    }
    const int32_t platz = static_cast<int32_t>(j);
    for (std::size_t i = erreichtVon; i < erreichtBis; ++i) {
      const auto& zelle = BolzenLastMatrix[i][j];
      // The strict comparison keeps the first placement among equal maxima. A stud whose load
      // never exceeds 0 keeps maximum 0 and placement 0.
      if (zelle[0] > BolzenMaxZuglast[i]) {
        BolzenMaxZuglast[i] = zelle[0];
        BolzenMaxZuglastID[i] = platz;
      }
      if (zelle[1] > BolzenMaxQuerlast[i]) {
        BolzenMaxQuerlast[i] = zelle[1];
        BolzenMaxQuerlastID[i] = platz;
      }
      auto& bereich = BolzenLastBereich[i];
      // The first visit sets the start, each later one only moves the end. A stud visited at
      // placements 3 and 7 gets {3, 8}, so the cells between are included and may be 0.
      if (bereich[0] == bereich[1]) bereich[0] = platz;
      bereich[1] = platz + 1;
    }
    erste += schritt;
  }
}

// Gives the half-open range of columns worth reading in row k. An unknown row gives an empty
// range, and if the ranges do not match the matrix in number the whole row is returned. Bounds are
// cut to the row: {3, 8} on a row of 6 cells becomes {3, 6}.
std::array<std::size_t, 2> TAnkerschiene::BolzenLastZeile(std::size_t k) const {
  if (k >= BolzenLastMatrix.size()) return {0, 0};
  const std::size_t n = BolzenLastMatrix[k].size();
  if (BolzenLastBereich.size() != BolzenLastMatrix.size()) return {0, n};
  const auto& b = BolzenLastBereich[k];
  const std::size_t von = static_cast<std::size_t>(std::max(b[0], 0));
  const std::size_t bis = static_cast<std::size_t>(std::max(b[1], 0));
  return {std::min(von, n), std::min(std::max(von, bis), n)};
}

float TAnkerschiene::MaxBolzenZuglast() const {
  float m = 0;
  for (float v : BolzenMaxZuglast) {
    // std::max(m, v) would keep m when v is NaN, because the comparison is false; the undefined
    // load would vanish from the result. It is therefore returned at once.
    if (std::isnan(v)) return v;
    m = std::max(m, v);
  }
  return m;
}

float TAnkerschiene::MaxBolzenQuerlast() const {
  float m = 0;
  for (float v : BolzenMaxQuerlast) {
    // As for tension, NaN has to be passed on explicitly or the maximum would hide it.
    if (std::isnan(v)) return v;
    m = std::max(m, v);
  }
  return m;
}

// --- Steel checks of the studs ------------------------------------------------

float TAnkerschiene::Stahlversagen_Bolzen_Zug() const {
  // The most loaded stud of the whole sweep is set against the resistance divided by its partial
  // factor, so Bolzen_MaxLast has to run first.
  return Auslastung(MaxBolzenZuglast(),
                    Charakteristischer_Widerstand_Stahlversagen_Anker / GammaStahlAnkerZug);
}

float TAnkerschiene::Verbindung_Schiene_Bolzen_Zug() const {
  return Auslastung(MaxBolzenZuglast(),
                    Charakteristischer_Widerstand_Verbindung / GammaVerbindungZug);
}

// Breite must match a listed value exactly; any other width gets 74.
float TAnkerschiene::Querlast_Stahlversagen_Anker_Charakteristischer_Widerstand() const {
  if (Breite == 28) return 18;
  if (Breite == 38) return 30;
  if (Breite == 40) return 31;
  if (Breite == 50) return 59;
  return 74;
}

float TAnkerschiene::Querlast_Stahlversagen_Anker_Schiene_Charakteristischer_Widerstand() const {
  return Querlast_Stahlversagen_Anker_Charakteristischer_Widerstand();
}

float TAnkerschiene::Querlast_Stahlversagen_Anker(float Last_Quer, karvelo::Hebelarm Hebel) const {
  // Must come before the test for a lever arm: NaN != 0 is true, so an undefined lever arm would
  // otherwise return 0 and look like an unloaded stud.
  if (std::isnan(Hebel.Wert)) return std::numeric_limits<float>::infinity();
  // With a lever arm this check does not apply; the 0 means "not relevant", not "no load".
  if (Hebel.Wert != 0) return 0;
  return Auslastung(Last_Quer, Querlast_Stahlversagen_Anker_Charakteristischer_Widerstand() /
                                   GammaStahlAnkerQuer);
}

// Same resistance and same handling of the lever arm as for the stud itself, but divided by the
// partial factor of the connection.
float TAnkerschiene::Querlast_Stahlversagen_Anker_Schiene(float Last_Quer,
                                                          karvelo::Hebelarm Hebel) const {
  if (std::isnan(Hebel.Wert)) return std::numeric_limits<float>::infinity();
  if (Hebel.Wert != 0) return 0;
  return Auslastung(
      Last_Quer,
      Querlast_Stahlversagen_Anker_Schiene_Charakteristischer_Widerstand() / GammaVerbindungQuer);
}

// --- Local flexure of the lips ------------------------------------------------

float TAnkerschiene::Charakteristischer_Widerstand_Aufbiegen_Faktor(float Schraubenabstand) const {
  // Spacing 0 stands for "no neighbour" and gives no reduction. Otherwise the factor falls
  // linearly from 1 at the limit spacing towards 0.5 for screws very close together; at half the
  // limit it is 0.75.
  if (Schraubenabstand == 0 || Schraubenabstand > SchraubenAbstand_Aufbiegen) return 1;
  return (Schraubenabstand / SchraubenAbstand_Aufbiegen + 1) / 2;
}

// Both neighbours reduce the resistance independently. Half the limit spacing on both sides leaves
// 0.75 * 0.75 = 0.5625 of the base value, on one side only 0.75.
float TAnkerschiene::Charakteristischer_Widerstand_Aufbiegen(float SchraubenabstandL,
                                                             float SchraubenabstandR) const {
  return Charakteristischer_Widerstand_Aufbiegen_Werte *
         Charakteristischer_Widerstand_Aufbiegen_Faktor(SchraubenabstandL) *
         Charakteristischer_Widerstand_Aufbiegen_Faktor(SchraubenabstandR);
}

float TAnkerschiene::Aufbiegen_Zug(float SchraubenAbstandLinks, float SchraubenAbstandRechts,
                                   float Last_Zug) const {
  return Auslastung(Last_Zug, Charakteristischer_Widerstand_Aufbiegen(SchraubenAbstandLinks,
                                                                      SchraubenAbstandRechts) /
                                  GammaAufbiegen);
}

namespace {

// Left and right spacing of slot i: the first slot has no left neighbour
// (its entry is its position), the last no right one.
// Left, then right neighbour: the order along the channel.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
void Nachbarn(const std::vector<float>& r, std::size_t i, float& links, float& rechts) {
  // Entry i is the distance to the previous screw, so the right spacing is found in entry i + 1.
  // For {100, 150, 200} slot 0 gets 0 and 150, slot 1 gets 150 and 200, slot 2 gets 200 and 0. The
  // 0 leads to factor 1.
  links = (i > 0) ? r[i] : 0;
  rechts = (i + 1 < r.size()) ? r[i + 1] : 0;
}

}  // namespace

// Finds the slot with the highest utilisation in lip flexure. ID is written only when a slot
// exceeds 0, so the caller must set it beforehand.
float TAnkerschiene::Aufbiegen_Zug_Relevant(const std::vector<float>& Schrauben_Raster,
                                            const std::vector<float>& Last_Zug, int32_t& ID) const {
  float maxWert = 0;
  for (std::size_t i = 0; i < Slots(Schrauben_Raster, Last_Zug); ++i) {
    // An entry of 0 marks a slot that is not evaluated; this holds for the first slot too.
    if (Schrauben_Raster[i] == 0) continue;
    float l = 0, r = 0;
    Nachbarn(Schrauben_Raster, i, l, r);
    const float u = Aufbiegen_Zug(l, r, Last_Zug[i]);
    if (u > maxWert) {
      maxWert = u;
      ID = static_cast<int32_t>(i);
    }
  }
  return maxWert;
}

// Shear uses the same spacing reduction as tension; only the base resistance differs.
float TAnkerschiene::Charakteristischer_Widerstand_Aufbiegen_Quer_Faktor(
    float Schraubenabstand) const {
  return Charakteristischer_Widerstand_Aufbiegen_Faktor(Schraubenabstand);
}

float TAnkerschiene::Charakteristischer_Widerstand_Aufbiegen_Quer_Berechnung(
    float SchraubenabstandL, float SchraubenabstandR) const {
  return Charakteristischer_Widerstand_Aufbiegen_Quer *
         Charakteristischer_Widerstand_Aufbiegen_Quer_Faktor(SchraubenabstandL) *
         Charakteristischer_Widerstand_Aufbiegen_Quer_Faktor(SchraubenabstandR);
}

float TAnkerschiene::Aufbiegen_Quer(float SchraubenAbstandLinks, float SchraubenAbstandRechts,
                                    float Last_Quer, karvelo::Hebelarm Hebel) const {
  // Tested first for the same reason as in the stud checks: NaN would otherwise count as a lever
  // arm and return 0.
  if (std::isnan(Hebel.Wert)) return std::numeric_limits<float>::infinity();
  if (Hebel.Wert != 0) return 0;
  return Auslastung(Last_Quer, Charakteristischer_Widerstand_Aufbiegen_Quer_Berechnung(
                                   SchraubenAbstandLinks, SchraubenAbstandRechts) /
                                   GammaAufbiegen);
}

// Counterpart of the tension search, with one lever arm for all slots. If it is NaN, each
// evaluated slot gives infinity and ID names the first of them, since later equal values do not
// replace it.
float TAnkerschiene::Aufbiegen_Quer_Relevant(const std::vector<float>& Schrauben_Raster,
                                             const std::vector<float>& Last_Quer, float Hebel,
                                             int32_t& ID) const {
  float maxWert = 0;
  for (std::size_t i = 0; i < Slots(Schrauben_Raster, Last_Quer); ++i) {
    if (Schrauben_Raster[i] == 0) continue;
    float l = 0, r = 0;
    Nachbarn(Schrauben_Raster, i, l, r);
    const float u = Aufbiegen_Quer(l, r, Last_Quer[i], karvelo::Hebelarm{Hebel});
    if (u > maxWert) {
      maxWert = u;
      ID = static_cast<int32_t>(i);
    }
  }
  return maxWert;
}

// --- Bending of the channel --------------------------------------------------

std::vector<float> TAnkerschiene::Schraube_Normiert(const std::vector<float>& Schrauben,
                                                    float& Rasterlaenge) const {
  std::vector<float> u(Schrauben.size(), 0.0f);
  // Positions relative to the first screw, whose own entry is left out: {80, 100, 150} becomes {0,
  // 100, 250}.
  for (std::size_t j = 1; j < Schrauben.size(); ++j) u[j] = u[j - 1] + Schrauben[j];
  const float letzte = u.empty() ? 0 : u.back();
  const float s = Bolzenraster.size() > 1 ? Bolzenraster[1] : 0;
  // Shift range that moves the group completely through one field: at shift 0 the first screw
  // stands on the right support, at group length plus s the last one has reached the left support.
  // For a last position of 250 and s = 250 this is 500.
  Rasterlaenge = Justierung ? static_cast<float>(std::ceil(letzte)) + s : 0;
  return u;
}

// Support reaction of a single load on a simply supported span. Abstand is measured to the
// opposite support, and FeldLaenge must not be 0.
float TAnkerschiene::Auflagerbelastung(float Last, float Abstand, float FeldLaenge) {
  return Last * Abstand / FeldLaenge;
}

// Moment under each screw for one field taken as a simply supported beam of span s, with the group
// shifted left by i. SNorm must ascend, since the slot order decides which side of a section a
// load is on.
std::vector<float> TAnkerschiene::Biegung_Schiene_Moment(const std::vector<float>& Last,
                                                         const std::vector<float>& SNorm,
                                                         int32_t i) const {
  const std::size_t n = Slots(Last, SNorm);
  std::vector<float> M(n, 0.0f);
  const float s = Bolzenraster.size() > 1 ? Bolzenraster[1] : 0;
  // Written as a negation so that a NaN spacing is caught too; it also protects the division by s.
  if (!(s > 0)) return M;
  // Reactions of each load at the left (A) and right (B) support.
  std::vector<float> a(n), b(n), A(n, 0.0f), B(n, 0.0f);
  for (std::size_t j = 0; j < n; ++j) {
    a[j] = s - static_cast<float>(i) + SNorm[j];
    b[j] = s - a[j];
    // Loads outside the field keep reactions of 0 and so add nothing to the moments. A further
    // slot still at position 0 is left out as well.
    if ((j == 0 || SNorm[j] > 0) && a[j] >= 0 && b[j] >= 0) {
      A[j] = Auflagerbelastung(Last[j], b[j], s);
      B[j] = Auflagerbelastung(Last[j], a[j], s);
    }
  }
  for (std::size_t j = 0; j < n; ++j) {
    if (!(a[j] > 0 && b[j] > 0)) continue;
    float m = 0;
    // Loads to the right of section j act through the left reaction, the others, including load j
    // itself, through the right one. Example: s = 250, i = 150, SNorm = {0, 50} and two loads of
    // 10 put them at 100 and 150; M[0] = 150 * 4 + 100 * 4 = 1000.
    for (std::size_t k = 0; k < n; ++k) m += (j < k) ? a[j] * A[k] : b[j] * B[k];
    M[j] = m;
  }
  return M;
}

int32_t TAnkerschiene::BiegeSchritt() const {
  const int32_t w = Naechste(Schrittweite);
  // At least 1, because the sweep adds this value to its counter and would not end with 0. A NaN
  // step is rounded to 0 and so becomes 1 too.
  return w < 1 ? 1 : w;
}

// Raises the values already in MaxLastSumme instead of starting afresh, so several shift ranges
// can be combined by repeated calls. The caller has to clear both lists before the first one.
void TAnkerschiene::MaxLastWertAlle(const std::vector<float>& Last, const std::vector<float>& SNorm,
                                    std::vector<float>& MaxLastSumme, std::vector<float>& Pos,
                                    Versatzbereich Versatz) const {
  const std::size_t n = Slots(Last, SNorm);
  if (MaxLastSumme.size() < n) MaxLastSumme.resize(n, 0.0f);
  if (Pos.size() < n) Pos.resize(n, 0.0f);
  const float s = Bolzenraster.size() > 1 ? Bolzenraster[1] : 0;
  const int32_t schritt = BiegeSchritt();
  // The 64-bit counter cannot overflow when the last step goes past an end close to the 32-bit
  // limit. A start beyond the end runs no step.
  for (int64_t i = Versatz.Start; i <= Versatz.Ende; i += schritt) {
    const auto M = Biegung_Schiene_Moment(Last, SNorm, static_cast<int32_t>(i));
    for (std::size_t j = 0; j < n; ++j) {
      if (M[j] > MaxLastSumme[j]) {
        MaxLastSumme[j] = M[j];
        // Distance of the first screw from the left support of the field at this shift, also for
        // the later slots.
        Pos[j] = s - static_cast<float>(i);
      }
    }
  }
}

// Outputs in the order slot value, slot, position of the other sweeps.
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
void TAnkerschiene::MaxLastWert(const std::vector<float>& Last, const std::vector<float>& SNorm,
                                float& MaxLastSumme, int32_t& ID, float& Pos,
                                Versatzbereich Versatz) const {
  // NOLINTEND(bugprone-easily-swappable-parameters)
  std::vector<float> proSlot, posSlot;
  MaxLastWertAlle(Last, SNorm, proSlot, posSlot, Versatz);
  for (std::size_t j = 0; j < proSlot.size(); ++j) {
    // MaxLastSumme is read as the value to beat; ID and Pos stay untouched if no slot exceeds it.
    if (proSlot[j] > MaxLastSumme) {
      MaxLastSumme = proSlot[j];
      ID = static_cast<int32_t>(j);
      Pos = posSlot[j];
    }
  }
}

// Outputs in the order slot value, slot, position of the other sweeps.
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
void TAnkerschiene::FeldSweeps(const std::vector<float>& Last, const std::vector<float>& Schraube,
                               std::vector<float>& MaxProSlot, std::vector<float>& PosProSlot,
                               float& Max, int32_t& ID, float& Pos) const {
  // NOLINTEND(bugprone-easily-swappable-parameters)
  const std::size_t n = Slots(Last, Schraube);
  // Cleared before the early return, so the lists have one entry per slot even without a field,
  // and the sweeps below start from 0.
  MaxProSlot.assign(n, 0.0f);
  PosProSlot.assign(n, 0.0f);
  // Since the last entry is not a stud, three entries are the least that gives two studs and thus
  // one field.
  if (n == 0 || Bolzenraster.size() < 3) return;
  const float s = Bolzenraster[1];
  const float e = BolzenEndAbstand;
  float R = 0;
  const std::vector<float> u = Schraube_Normiert(Schraube, R);
  bool einzeln = true;
  for (std::size_t j = 0; j < n; ++j) einzeln = einzeln && u[j] == 0;

  auto sweep = [&](int32_t ende, int32_t start) {
    MaxLastWertAlle(Last, u, MaxProSlot, PosProSlot, {.Start = start, .Ende = ende});
  };
  const int32_t felder = BolzenAnzahl() - 1;
  const int32_t sGanz = Naechste(s);
  if (Justierung && einzeln) {
    // For a single screw the worst position is known, so no sweep is needed: midspan with F * s /
    // 4. A load of 10 on s = 250 gives 625 at position 125.
    MaxProSlot[0] = Last[0] * s / 4;
    PosProSlot[0] = s / 2;
  } else if (Justierung && Laenge - 2 * e > R) {
    // The length between the end distances exceeds the shift range, so one full pass through a
    // single field is enough.
    sweep(Naechste(R), 0);
  } else if (Justierung) {
    // Here only part of the range is swept, repeated for each field one spacing further on. With a
    // length of 500 between the end distances, R = 600 and s = 250 the shifts run from 100 to 250,
    // then from 350 to 500.
    int32_t start = Naechste(std::fabs(Laenge - 2 * e - R));
    int32_t ende = sGanz;
    for (int32_t f = 0; f < felder; ++f) {
      sweep(ende, start);
      start += sGanz;
      ende += sGanz;
    }
  } else {
    const float x1 = Schraube[0];
    // Without adjustment the group stays put, so each field needs just one shift. With x1 = 100, e
    // = 25 and s = 250 the first shift is 175, which puts the first screw at 75; the next is 425
    // and puts it at -175, seen from the second field.
    int32_t i = Naechste(s - (x1 - e));
    for (int32_t f = 0; f < felder; ++f) {
      sweep(i, i);
      i += sGanz;
    }
  }
  for (std::size_t j = 0; j < n; ++j) {
    if (MaxProSlot[j] > Max) {
      Max = MaxProSlot[j];
      ID = static_cast<int32_t>(j);
      Pos = PosProSlot[j];
    }
  }
  // The position found in a sweep refers to the field concerned. For a fixed group it is replaced
  // by the first screw's distance from the end distance, whichever field governs.
  if (!Justierung) Pos = Schraube[0] - e;
}

float TAnkerschiene::Maxbelastung_Schienenfeld(const std::vector<float>& Last,
                                               const std::vector<float>& Schraube, float& Pos,
                                               int32_t& ID) const {
  std::vector<float> proSlot, posSlot;
  float maxWert = 0;
  // ID and Pos may stay as the caller passed them, for instance if there is no field, so they need
  // a value beforehand.
  FeldSweeps(Last, Schraube, proSlot, posSlot, maxWert, ID, Pos);
  return maxWert;
}

void TAnkerschiene::Maxbelastung_Schienenfeld_Schraube(const std::vector<float>& Last,
                                                       const std::vector<float>& Schraube,
                                                       std::vector<float>& Pos,
                                                       std::vector<float>& MaxLastSumme) const {
  float maxWert = 0, p = 0;
  int32_t id = 0;
  // Only the values per slot are wanted here; the overall maximum is discarded. Note the order:
  // FeldSweeps takes the moments before the positions.
  FeldSweeps(Last, Schraube, MaxLastSumme, Pos, maxWert, id, p);
}

float TAnkerschiene::Biegung_Ankerschiene(const std::vector<float>& Last_Zug,
                                          const std::vector<float>& Schraube) const {
  for (const auto* v : {&Last_Zug, &Schraube}) {
    for (const float x : *v) {
      // A NaN moment fails each "greater than" comparison and would leave the maximum at 0, as if
      // the channel carried nothing. Infinity makes the undefined input show up as a failed check.
      if (std::isnan(x)) return std::numeric_limits<float>::infinity();
    }
  }
  float pos = 0;
  int32_t id = 0;
  return Auslastung(Maxbelastung_Schienenfeld(Last_Zug, Schraube, pos, id),
                    Charakteristischer_Biegewiderstand_Zug / GammaBiegung);
}
