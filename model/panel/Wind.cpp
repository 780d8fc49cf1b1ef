#include "model/panel/Wind.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "model/panel/Fertigteil.h"

namespace {

constexpr std::array<std::array<float, 3>, 8> kQp = {{
    {0.50f, 0.65f, 0.75f},  // zone 1, inland
    {0.65f, 0.80f, 0.90f},  // zone 2, inland
    {0.85f, 1.00f, 1.10f},  // zone 2, coast and Baltic islands
    {0.80f, 0.95f, 1.10f},  // zone 3, inland
    {1.05f, 1.20f, 1.30f},  // zone 3, coast and Baltic islands
    {0.95f, 1.15f, 1.30f},  // zone 4, inland
    {1.25f, 1.40f, 1.55f},  // zone 4, coast of North and Baltic Sea, Baltic islands
    {1.40f, 0.0f, 0.0f},    // zone 4, North Sea islands (only up to 10 m)
}};

constexpr std::array<std::array<float, 5>, 3> kCpe1 = {{
    {-1.7f, -1.1f, -0.7f, 1.0f, -0.7f},  // h/d = 5
    {-1.4f, -1.1f, -0.5f, 1.0f, -0.5f},  // h/d = 1
    {-1.4f, -1.1f, -0.5f, 1.0f, -0.5f},  // h/d = 0.25
}};

int32_t Verhaeltniszeile(float Wandverhaeltnis) {
  if (Wandverhaeltnis == 5.0f) return 0;
  if (Wandverhaeltnis == 1.0f) return 1;
  return 2;
}

}  // namespace

const std::array<std::array<float, 3>, 8> q_p_Tabelle = kQp;
const std::array<std::array<float, 5>, 3> c_pe1_Tabelle = kCpe1;

int32_t WindHoehenklasse(float GebaeudehoeheMM) {
  if (std::isnan(GebaeudehoeheMM)) return 4;
  if (GebaeudehoeheMM <= 10000.0f) return 1;
  if (GebaeudehoeheMM <= 18000.0f) return 2;
  if (GebaeudehoeheMM <= 25000.0f) return 3;
  return 4;
}

// Wind zone, then terrain category: the order of the wind table.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
int32_t WindTabellenZeile(int32_t Windlastzone, int32_t Gelaendeart) {
  switch (Windlastzone) {
    case 1:
      return Gelaendeart == 0 ? 0 : -1;
    case 2:
      return (Gelaendeart == 0 || Gelaendeart == 1) ? 1 + Gelaendeart : -1;
    case 3:
      return (Gelaendeart == 0 || Gelaendeart == 1) ? 3 + Gelaendeart : -1;
    case 4:
      return (Gelaendeart >= 0 && Gelaendeart <= 2) ? 5 + Gelaendeart : -1;
    default:
      return -1;
  }
}

// --- Wind methods of the panel ----------------------------------------------

bool TFertigteil::q_p_VonHand() const {
  if (iWindlastzone == 5) return true;
  const int32_t k = WindHoehenklasse(sGebaeudehoehe);
  if (k == 4) return true;
  const int32_t r = WindTabellenZeile(iWindlastzone, iGelaendeart);
  if (r < 0) return true;
  // A cell without a value (North Sea islands above 10 m) has no table q_p.
  return !(q_p_Tabelle[static_cast<std::size_t>(r)][static_cast<std::size_t>(k - 1)] > 0.0f);
}

float TFertigteil::Get_q_p() const {
  if (q_p_VonHand()) return q_p;
  const int32_t k = WindHoehenklasse(sGebaeudehoehe);
  const int32_t r = WindTabellenZeile(iWindlastzone, iGelaendeart);
  return q_p_Tabelle[static_cast<std::size_t>(r)][static_cast<std::size_t>(k - 1)];
}

float TFertigteil::Get_c_pe1_Druck() const {
  if (iWindlastzone == 5) return c_pe1_Druck;
  return c_pe1_Tabelle[static_cast<std::size_t>(Verhaeltniszeile(sWandverhaeltnis))][3];
}

namespace {

constexpr std::array<std::string_view, 1> kDruckflaechen = {"D"};
constexpr std::array<std::string_view, 4> kSogflaechen = {"A", "B", "C", "E"};
constexpr std::array<int32_t, 4> kSogSpalten = {0, 1, 2, 4};

}  // namespace

std::span<const std::string_view> TFertigteil::Druckflaechen() { return kDruckflaechen; }

std::span<const std::string_view> TFertigteil::Sogflaechen() { return kSogflaechen; }

int32_t TFertigteil::SogSpalte(std::string_view Seite) {
  for (std::size_t i = 0; i < kSogflaechen.size(); ++i) {
    if (kSogflaechen[i] == Seite) return kSogSpalten[i];
  }
  return -1;
}

float TFertigteil::Get_c_pe1_Sog() const {
  if (iWindlastzone == 5) return c_pe1_Sog;
  // A text the page does not offer is never read from a file; a panel
  // given one in code takes area A.
  const int32_t spalte = std::max(SogSpalte(WandseiteSog), 0);
  return c_pe1_Tabelle[static_cast<std::size_t>(Verhaeltniszeile(sWandverhaeltnis))]
                      [static_cast<std::size_t>(spalte)];
}

bool TFertigteil::q_p_Fehlt() const { return q_p_VonHand() && !(q_p > 0.0f); }

// A coefficient of 0 is the value a panel holds until one is typed: the
// page offers no way to mean "no wind" by it (q_p alike).
bool TFertigteil::c_pe1_Druck_Fehlt() const {
  return iWindlastzone == 5 && (c_pe1_Druck == 0.0f || std::isnan(c_pe1_Druck));
}

bool TFertigteil::c_pe1_Sog_Fehlt() const {
  return iWindlastzone == 5 && (c_pe1_Sog == 0.0f || std::isnan(c_pe1_Sog));
}

karvelo::Textfolge TFertigteil::WindHinweis() const {
  karvelo::Textfolge t;
  if (q_p_Fehlt()) t.Id(9101);
  if (c_pe1_Druck_Fehlt()) t.Id(9730);
  if (c_pe1_Sog_Fehlt()) t.Id(9731);
  return t;
}

float TFertigteil::GetWindDruck() const {
  if (q_p_Fehlt() || c_pe1_Druck_Fehlt()) return std::numeric_limits<float>::quiet_NaN();
  return Get_q_p() * (sHoehe / 1000.0f * (sBreite / 1000.0f)) * Get_c_pe1_Druck();
}

float TFertigteil::GetWindSog() const {
  if (q_p_Fehlt() || c_pe1_Sog_Fehlt()) return std::numeric_limits<float>::quiet_NaN();
  return Get_q_p() * (sHoehe / 1000.0f * (sBreite / 1000.0f)) * Get_c_pe1_Sog();
}
