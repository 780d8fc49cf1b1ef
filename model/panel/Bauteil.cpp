/*
 * Computes a part's five design loads from its characteristic loads and partial factors, holds
 * their extremes against the permissible loads, and writes and reads the shared lines of a part
 * block. The checks and utilisations all go through GetMaxLast and GetMinLast, which recompute on
 * each call, so a changed load or factor takes effect at once. KopfText and KopfLaden, and
 * likewise LastZeilenText and LastZeilenLaden, are pairs that must agree line by line. The type
 * choice stays with the derived class behind the virtual MaszeSetzen.
 */
#include "model/panel/Bauteil.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "model/channel/Auslastung.h"
#include "model/channel/Wertebereich.h"

TBauteil::TBauteil(Detailnamen Namen) : Benennung(Namen) {
  if (Hausmodus()) Zubehoer.resize(12);
}

bool TBauteil::CheckDrucklast() const {
  // The finiteness test comes first because an infinite permissible load would otherwise pass for
  // every finite load.
  return WerteEndlich() && GetMaxLast() <= ZulaessigeDruckLast;
}

bool TBauteil::CheckZuglast() const {
  return WerteEndlich() && std::fabs(GetMinLast()) <= ZulaessigeLast;
}

void TBauteil::WerteBereichPruefen(const std::string& Objekt) const {
  using karvelo::BereichPruefen;
  BereichPruefen(Objekt, "PosX", PosX, -1e5f, 1e5f);
  BereichPruefen(Objekt, "PosY", PosY, -1e5f, 1e5f);
  BereichPruefen(Objekt, "Luftschicht", Luftschicht, 0, 1e4f);
  BereichPruefen(Objekt, "Durchmesser", Durchmesser, 0, 1000);
  // Loads the distribution cannot give, or not given yet, are no number.
  karvelo::LastBereichPruefen(Objekt, "Drucklast", Drucklast, -1e5f, 1e5f);
  karvelo::LastBereichPruefen(Objekt, "Zuglast", Zuglast, -1e5f, 1e5f);
  karvelo::LastBereichPruefen(Objekt, "WindDruck", WindDruck, -1e5f, 1e5f);
  karvelo::LastBereichPruefen(Objekt, "WindSog", WindSog, -1e5f, 1e5f);
  BereichPruefen(Objekt, "ZulaessigeLast", ZulaessigeLast, -1e5f, 1e5f);
  BereichPruefen(Objekt, "ZulaessigeDruckLast", ZulaessigeDruckLast, -1e5f, 1e5f);
  BereichPruefen(Objekt, "ZulaessigeDruckLastET", ZulaessigeDruckLastET, -1e5f, 1e5f);
  BereichPruefen(Objekt, "gamma_G_sup", gamma_G_sup, 0, 10);
  BereichPruefen(Objekt, "gamma_G_stb", gamma_G_stb, 0, 10);
  BereichPruefen(Objekt, "gamma_Q_WD", gamma_Q_WD, 0, 10);
  BereichPruefen(Objekt, "gamma_Q_WS", gamma_Q_WS, 0, 10);
  BereichPruefen(Objekt, "minPosX", minPosX, 0, 1e5f);
  BereichPruefen(Objekt, "minPosY", minPosY, 0, 1e5f);
  BereichPruefen(Objekt, "minBetondicke", minBetondicke, 0, 1e5f);
}

bool TBauteil::WerteEndlich() const {
  for (const float v : {PosX, PosY, Luftschicht, Durchmesser, Drucklast, Zuglast, WindDruck,
                        WindSog, gamma_G_sup, gamma_G_stb, gamma_Q_WD, gamma_Q_WS, ZulaessigeLast,
                        ZulaessigeDruckLast, ZulaessigeDruckLastET}) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

void TBauteil::SetDrucklast(float NeuD) {
  Drucklast = NeuD;
  // The design loads read Drucklast alone; Zuglast only has to be finite and is stored with the
  // block.
  Zuglast = NeuD;
}

void TBauteil::SetLuftschicht(float NeuL) {
  Luftschicht = NeuL;
  // The new gap must be in the field before this virtual call, since the derived class recomputes
  // from the fields.
  MaszeSetzen(IndexText(DetailIndex));
}

// Overwrites factors set one by one before, so individual values have to be set after this call.
void TBauteil::SetGammaAktiv(bool b) {
  GammaAktiv = b;
  gamma_G_sup = 1.35f;
  gamma_G_stb = 1.0f;
  gamma_Q_WD = 1.5f;
  gamma_Q_WS = b ? 1.2f : 1.5f;
}

// Each combination is evaluated in double and rounded once to float.
float TBauteil::GetDesignLast() const {
  // A product of two floats is exact in double, so the products add no rounding of their own.
  return static_cast<float>(static_cast<double>(Drucklast) * gamma_G_sup);
}

float TBauteil::GetDesignDruckMax() const {
  return static_cast<float>(static_cast<double>(Drucklast) * gamma_G_sup +
                            static_cast<double>(WindDruck) * gamma_Q_WD);
}

float TBauteil::GetDesignDruckMin() const {
  return static_cast<float>(static_cast<double>(Drucklast) * gamma_G_stb +
                            static_cast<double>(WindDruck) * gamma_Q_WD);
}

float TBauteil::GetDesignSogMax() const {
  return static_cast<float>(static_cast<double>(Drucklast) * gamma_G_sup +
                            static_cast<double>(WindSog) * gamma_Q_WS);
}

float TBauteil::GetDesignSogMin() const {
  // The lower factor on the permanent load lets suction govern: with G = 10, WS = -8 and the
  // default factors this gives 10 - 12 = -2 kN, while GetDesignSogMax gives 13.5 - 12 = 1.5 kN.
  return static_cast<float>(static_cast<double>(Drucklast) * gamma_G_stb +
                            static_cast<double>(WindSog) * gamma_Q_WS);
}

float TBauteil::GetMaxLast() const {
  const float w[] = {GetDesignLast(), GetDesignDruckMax(), GetDesignDruckMin(), GetDesignSogMax(),
                     GetDesignSogMin()};
  float m = w[0];
  for (float v : w) {
    // Comparisons with NaN are false, so without this test a NaN would be passed over. The loop
    // starts at w[0] again, which covers the first value too.
    if (std::isnan(v)) return v;
    if (v > m) m = v;
  }
  return m;
}

float TBauteil::GetMinLast() const {
  const float w[] = {GetDesignLast(), GetDesignDruckMax(), GetDesignDruckMin(), GetDesignSogMax(),
                     GetDesignSogMin()};
  float m = w[0];
  for (float v : w) {
    if (std::isnan(v)) return v;
    if (v < m) m = v;
  }
  return m;
}

bool TBauteil::CheckMinDicke(float BTDicke) const {
  return WerteEndlich() && BTDicke >= minBetondicke;
}

bool TBauteil::CheckRandabstand(karvelo::Plattenbreite BTBreite,
                                karvelo::Plattenhoehe BTHoehe) const {
  // A part beyond the edge gives a negative distance and fails like one too close: at width 3000
  // and PosX -1480 the distance is 1500 - 1480 = 20 mm, below a minimum of 50. A NaN minimum,
  // which WerteEndlich does not look at, also makes the comparison false.
  return WerteEndlich() && BTBreite.Wert / 2 - std::fabs(PosX) >= minPosX &&
         BTHoehe.Wert / 2 - std::fabs(PosY) >= minPosY;
}

float TBauteil::Nachweis_Drucklast() const {
  return Auslastung(std::fabs(GetMaxLast()), ZulaessigeDruckLast);
}

float TBauteil::Nachweis_DrucklastET() const {
  return Auslastung(GetMaxLast(), ZulaessigeDruckLastET);
}

// The sign is turned so that tension counts as positive: a smallest load of -2 kN enters as 2.
float TBauteil::Nachweis_ZuglastET() const { return Auslastung(-GetMinLast(), ZulaessigeLast); }

void TBauteil::ZubehoerUebernehmen(const TZubehoerArray& Zub) {
  karvelo::ZubehoerKopieren(Zubehoer, Zub);
}

std::vector<std::string> TBauteil::KopfText(const std::string& Schluessel) const {
  // The position in this list is the file format: entry k is read back from section line k + 1.
  // gamma_Q_WS is not among them; it travels with LastZeilenText.
  return {Schluessel,
          DateiZahl(PosX),
          DateiZahl(PosY),
          DateiZahl(Luftschicht),
          DateiZahl(Durchmesser),
          DateiZahl(Drucklast),
          DateiZahl(Zuglast),
          DateiZahl(WindDruck),
          DateiZahl(WindSog),
          DateiZahl(ZulaessigeLast),
          DateiZahl(gamma_G_sup),
          DateiZahl(gamma_G_stb),
          DateiZahl(gamma_Q_WD),
          DateiZahl(minPosX),
          DateiZahl(minPosY),
          DateiZahl(minBetondicke),
          DetailName,
          Einbauteil};
}

void TBauteil::KopfLaden(const karvelo::Section& s) {
  float* felder[] = {&PosX,        &PosY,       &Luftschicht, &Durchmesser,    &Drucklast,
                     &Zuglast,     &WindDruck,  &WindSog,     &ZulaessigeLast, &gamma_G_sup,
                     &gamma_G_stb, &gamma_Q_WD, &minPosX,     &minPosY,        &minBetondicke};
  int32_t zeile = 2;
  for (float* f : felder) s.readFloat(zeile++, *f);
  DetailName = s.line(17);
  Einbauteil = s.line(18);
}

void TBauteil::LastZeilenText(std::vector<std::string>& out) const {
  out.push_back(DateiZahl(ZulaessigeDruckLast));
  out.push_back(GesetzteLast);
  out.push_back(Duebel);
  out.push_back(DateiZahl(gamma_Q_WS));
  out.push_back(BoolText(GammaAktiv));
  out.push_back(EinbauteilName);
}

void TBauteil::LastZeilenLaden(const karvelo::Section& s, int32_t ab) {
  // The offsets from ab follow the push order in LastZeilenText, so both change together.
  s.readFloat(ab, ZulaessigeDruckLast);
  GesetzteLast = s.line(ab + 1);
  Duebel = s.line(ab + 2);
  s.readFloat(ab + 3, gamma_Q_WS);
  s.readBool(ab + 4, GammaAktiv);
  EinbauteilName = s.line(ab + 5);
}

void TeilLaden(TBauteil& t, const karvelo::Section& s, const std::string& Platte,
               const std::string& Platz) {
  try {
    t.Laden(s);
  } catch (const karvelo::StoredValueError& e) {
    // The part knows neither its panel nor its place, so the error is rebuilt with both: field
    // "PosX" at place "PKH1" becomes "PKH1.PosX". An empty field stays empty rather than turning
    // into "PKH1.".
    karvelo::StoredValueError f(karvelo::ObjektText(karvelo::kObjektPlatte, Platte, Platz),
                                e.Befund, e.Feld.empty() ? e.Feld : Platz + "." + e.Feld, e.Wert);
    // These two are not constructor arguments and would be lost unless carried over by hand.
    f.Unterzeile = e.Unterzeile;
    f.ZeilenBefund = e.ZeilenBefund;
    throw f;
  }
}

namespace {

constexpr std::string_view kSkriptStamm = "Grafik3D";

}  // namespace

std::string SkriptNameInDatei(const std::string& Name) {
  // substr on the view stops at the end of a shorter name, so short and empty names simply compare
  // unequal and come back unchanged.
  if (std::string_view(Name).substr(0, kSkriptStamm.size()) != kSkriptStamm) return Name;
  // The set follows the decimal separator in force at the time of the call, so it has to be the
  // file's own when the name is written.
  return SkriptsatzZu(Dezimaltrenner()) + Name;
}

std::string SkriptNameAusDatei(const std::string& Zeile) {
  // The length test comes first, which keeps Zeile[0] and substr(1) within the text even for an
  // empty line.
  if (Zeile.size() > kSkriptStamm.size() && Zeile[0] == 'P' &&
      std::string_view(Zeile).substr(1, kSkriptStamm.size()) == kSkriptStamm) {
    return Zeile.substr(1);
  }
  return Zeile;
}

std::string TBauteil::IndexText(int32_t i) { return karvelo::IntText(i); }

bool TBauteil::IstIndex(const std::string& Typ, int32_t& i) { return karvelo::ParseInt(Typ, i); }
