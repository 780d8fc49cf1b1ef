/*
 * Chooses and dimensions the tension plate that sits on top of a compression screw, and verifies
 * that plate against the governing tension. MaszeSetzen is the hub: the base class settles the
 * screw, the text is turned into a plate level, and the level fills the load, hole and dimension
 * fields that the calculations read. Lever arms lead to forces and the bending moment, and these
 * to stresses and utilisations. Laden ends in MaszeSetzen, so the plate values read from a file
 * give way to those of the tables.
 */
#include "model/panel/DruckZugAnker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "model/channel/Auslastung.h"
#include "model/channel/Wertebereich.h"
#include "model/panel/TechnischeDaten.h"
#include "model/panel/ZubehoerBlock.h"

namespace {

// A zero divisor and a non-finite quotient both give 0. The verifications therefore test
// WerteEndlich first, as a broken input would otherwise read as a utilisation of 0.
float Quote(double a, double b) {
  if (b == 0) return 0;
  const double q = a / b;
  return std::isfinite(q) ? static_cast<float>(q) : 0.0f;
}

struct PlattenStufe {
  const char* name;
  float last;
  const char* duebel;
  float langloch;
  const char* detail;
};

// The position is the plate's DZIndex and also its row in DZA_TechnischeDaten, so the order must
// match that table, saved files and the level names in GetDZAName. Loads are negative because
// tension is negative here.
const PlattenStufe kStufen[DZA_Platten] = {
    {"PK-DZA-2,0", -2.0f, "FAZ II 10/50 A4", 13, "ZA1"},
    {"PK-DZA-3,5", -3.5f, "FAZ II 12/60 A4", 17, "ZA2"},
    {"PK-DZA-6,0", -6.0f, "FAZ II 16/60 A4", 21, "ZA3"},
};

}  // namespace

TDruckZugAnker::TDruckZugAnker(Detailnamen Namen) : TDruckschraube(Namen) {
  LanglochLaenge = 40;
  if (Hausmodus()) DZAZubehoer.resize(12);
  // The base constructor has run only the screw's version, so the plate fields are filled here.
  TDruckZugAnker::MaszeSetzen("");
}

void TDruckZugAnker::MaszeSetzen(const std::string& Typ) {
  // The screw comes first, because the plate choice and the wall distance below read its
  // Durchmesser. A plate name is no index, so the base returns early and leaves the screw as it
  // is.
  TDruckschraube::MaszeSetzen(Typ);

  int32_t p = 0;
  int32_t k = 0;
  if (Typ == kStufen[0].name) {
    p = 1;
  } else if (Typ == kStufen[1].name) {
    p = 2;
  } else if (Typ == kStufen[2].name) {
    p = 3;
  } else if (Typ.empty()) {
    const float minLast = GetMinLast();
    if (minLast < 0) {
      const double zug = std::fabs(minLast);
      // Takes the smallest plate that covers the tension and accepts the screw. With gamma_Q_WD at
      // 1.5, a tension of 4 kN is above 3 but below 5.25, so an M16 screw gets level 2, while an
      // M20 screw gets level 3.
      if (2.0 * gamma_Q_WD >= zug && Durchmesser <= 12) {
        p = 1;
      } else if (3.5 * gamma_Q_WD >= zug && Durchmesser <= 16) {
        p = 2;
      } else {
        // Also reached when the tension exceeds even the largest plate; CheckDZAZugLast then
        // returns false.
        p = 3;
      }
    }
  } else if (IstIndex(Typ, k)) {
    // The plate stays; an index read from a damaged file that names no plate
    // removes it instead of reading outside the table.
    // Compared before adding, so that an index near the integer limit
    // cannot overflow.
    p = DZIndex >= 0 && DZIndex < DZA_Platten ? DZIndex + 1 : 0;
  }

  DZIndex = p - 1;
  if (p > 0) {
    const PlattenStufe& s = kStufen[p - 1];
    PlattenLast = s.last;
    Duebel = s.duebel;
    LanglochBreite = s.langloch;
  } else {
    PlattenLast = 0;
    Duebel.clear();
    LanglochBreite = 0;
  }

  // M24 and a diameter that cannot be rounded (0) share the default branch.
  switch (karvelo::RoundToInt32Or(Durchmesser, 0)) {
    case 12:
      PWandAbstand = 19;
      PWUS.Masze(30, 6, PWUS.GetTyp());
      break;
    case 16:
      PWandAbstand = 22;
      PWUS.Masze(40, 6, PWUS.GetTyp());
      break;
    case 20:
      PWandAbstand = 28;
      PWUS.Masze(44, 8, PWUS.GetTyp());
      break;
    default:
      PWandAbstand = 28;
      PWUS.Masze(50, 10, PWUS.GetTyp());
      break;
  }

  // This is the column order of DZA_TechnischeDaten, height before width. The file block in
  // SpeicherText and Laden has the width first, so the two lists are not interchangeable.
  float* felder[] = {&sPlatteHoehe,   &sPlatteBreite, &sPlatteDicke, &sDSAbstand,
                     &sDuebelAbstand, &sDornAbstand,  &sDuebel,      &sDorn};
  for (int32_t i = 0; i < 8; ++i) *felder[i] = p > 0 ? DZA_TechnischeDaten[p - 1][i] : 0.0f;

  if (Benennung == Detailnamen::Automatisch) DZAName = p > 0 ? kStufen[p - 1].detail : "";
}

void TDruckZugAnker::DefaultDetailName(const std::string& Bez, const std::string&,
                                       const std::string&) {
  MaszeSetzen(Bez);
}

std::string TDruckZugAnker::GetDZAName(bool Gewinde) const {
  if (sPlatteBreite == 0) return GetAnkerName();
  std::string name = "PK-DZA-";
  name += DZIndex == 0 ? "2,0" : DZIndex == 1 ? "3,5" : "6,0";
  if (Gewinde) name += "-M" + Runden(Durchmesser, 0);
  return name;
}

void TDruckZugAnker::DZAZubehoerUebernehmen(const TZubehoerArray& Zub) {
  karvelo::ZubehoerKopieren(DZAZubehoer, Zub);
}

float TDruckZugAnker::GetPlattenDesignLast() const {
  return static_cast<float>(static_cast<double>(PlattenLast) * gamma_Q_WD);
}

float TDruckZugAnker::Nachweis_Platte() const {
  // Both signs are turned so that a tension gives a positive ratio: -3 kN on a design load of -4
  // kN gives 0.75.
  return Auslastung(-GetMinLast(), -GetPlattenDesignLast());
}

bool TDruckZugAnker::CheckDZAZugLast() const {
  if (!WerteEndlich()) return false;
  const float minLast = GetMinLast();
  // Both values are negative, so the greater one is the weaker: a plate of -3 kN fails a tension
  // of -4 kN, one of -5.25 kN passes.
  if (minLast < 0 && GetPlattenDesignLast() > minLast) return false;
  return Nachweis_Knicken() <= 1;
}

TDruckZugAnker::TGewindeBereich TDruckZugAnker::GetPlattenGewinde() const {
  // Exact comparison works because MaszeSetzen copies these values from kStufen and each is
  // exactly representable as a float.
  if (PlattenLast == -2.0f) return {true, 0, 12};
  if (PlattenLast == -3.5f) return {true, 0, 16};
  if (PlattenLast == -6.0f) return {true, 16, 20};
  return {};
}

bool TDruckZugAnker::CheckDS() const {
  if (!WerteEndlich()) return false;
  const int32_t d = karvelo::RoundToInt32Or(Durchmesser, 0);
  const TGewindeBereich g = GetPlattenGewinde();
  return !g.Platte || (d >= g.Von && d <= g.Bis);
}

float TDruckZugAnker::l1() const {
  return static_cast<float>(static_cast<double>(sPlatteHoehe) - sDuebelAbstand - sDSAbstand);
}

float TDruckZugAnker::l2() const {
  return static_cast<float>(static_cast<double>(sDuebelAbstand) - sDornAbstand);
}

float TDruckZugAnker::LochAbstand() const {
  // Adds to l1 the offset to the end position in the slot: length 40 and width 13 give 20 - 5.5 =
  // 14.5 mm.
  return static_cast<float>(static_cast<double>(l1()) +
                            (LanglochLaenge / 2.0 - (LanglochBreite - 2.0) / 2.0));
}

float TDruckZugAnker::Biegemoment() const {
  return static_cast<float>(std::fabs(static_cast<double>(GetMinLast())) * LochAbstand() / 10.0);
}

float TDruckZugAnker::DuebelLast() const {
  // Lever about the pin: with LochAbstand 60, l2 40 and a load of -4 kN the dowel takes 100 * -4 /
  // 40 = -10 kN, and Dornlast the balance of +6 kN.
  return Quote((static_cast<double>(LochAbstand()) + l2()) * GetMinLast(), l2());
}

float TDruckZugAnker::Dornlast() const {
  if (l2() == 0) return 0;  // no plate: the split does not apply
  return static_cast<float>(static_cast<double>(GetMinLast()) - DuebelLast());
}

float TDruckZugAnker::MaxLochdurchmesser() const { return std::max(sDuebel + 2, LanglochBreite); }

float TDruckZugAnker::Widerstandsmoment() const {
  const double t = sPlatteDicke / 10.0;
  // Net section at the widest hole, in mm times cm², hence the final division by 10. Width 100,
  // hole 17 and thickness 10 mm give 83 / 6 / 10 = 1.38 cm³. Without a plate the thickness makes
  // it 0, which Quote catches in sigma_d.
  return static_cast<float>((static_cast<double>(sPlatteBreite) - MaxLochdurchmesser()) * t * t /
                            6.0 / 10.0);
}

float TDruckZugAnker::sigma_d() const { return Quote(Biegemoment(), Widerstandsmoment()); }

// The plate's bending is verified against a fixed material factor of 1.1,
// whatever the screw's own gammaMaterial.
constexpr double kGammaPlatte = 1.1;

float TDruckZugAnker::f_yd() const {
  return static_cast<float>(MaterialStreckgrenze / kGammaPlatte);
}

float TDruckZugAnker::Nachweis_sigma() const {
  if (!WerteEndlich()) return std::numeric_limits<float>::infinity();
  return Quote(sigma_d(), MaterialStreckgrenze / kGammaPlatte);
}

float TDruckZugAnker::tau_d() const {
  const double flaeche =
      (static_cast<double>(sPlatteBreite) - (sDuebel + 2.0)) * sPlatteDicke / 100.0;
  // The factor 1.5 is the peak over the mean shear stress of a rectangular section.
  return Quote(std::fabs(static_cast<double>(GetMinLast())) * 1.5, flaeche);
}

float TDruckZugAnker::tau_Rd() const {
  // Shear uses the screw's gammaMaterial, unlike the bending check with its fixed 1.1.
  return Quote(MaterialStreckgrenze, std::sqrt(3.0) * gammaMaterial);
}

float TDruckZugAnker::Nachweis_tau() const {
  if (!WerteEndlich()) return std::numeric_limits<float>::infinity();
  return Quote(tau_d(), tau_Rd());
}

std::vector<std::string> TDruckZugAnker::SpeicherText() const {
  std::vector<std::string> out = KopfText("PK-DZA");
  SchraubeText(out);
  for (float v : {sPlatteBreite, sPlatteHoehe, sPlatteDicke, sDSAbstand, sDuebelAbstand,
                  sDornAbstand, sDuebel, sDorn, PlattenLast}) {
    out.push_back(DateiZahl(v));
  }
  out.push_back(karvelo::IntText(DZIndex));
  out.push_back(DZAName);
  LastZeilenText(out);
  karvelo::ZubehoerSchreiben(out, "Zubehoer", Zubehoer);
  karvelo::ZubehoerSchreiben(out, "DZAZubehoer", DZAZubehoer);
  out.emplace_back();
  return out;
}

void TDruckZugAnker::WerteBereichPruefen(const std::string& Objekt) const {
  using karvelo::BereichPruefen;
  TDruckschraube::WerteBereichPruefen(Objekt);
  const std::pair<const char*, float> werte[] = {{"sPlatteBreite", sPlatteBreite},
                                                 {"sPlatteHoehe", sPlatteHoehe},
                                                 {"sPlatteDicke", sPlatteDicke},
                                                 {"sDSAbstand", sDSAbstand},
                                                 {"sDuebelAbstand", sDuebelAbstand},
                                                 {"sDornAbstand", sDornAbstand},
                                                 {"sDuebel", sDuebel},
                                                 {"sDorn", sDorn}};
  for (const auto& [name, wert] : werte) BereichPruefen(Objekt, name, wert, -1e4f, 1e4f);
  BereichPruefen(Objekt, "PlattenLast", PlattenLast, -1e4f, 1e4f);
}

void TDruckZugAnker::Laden(const karvelo::Section& s) {
  if (s.line(1) != "PK-DZA") return;
  SchraubeLaden(s);
  float* felder[] = {&sPlatteBreite, &sPlatteHoehe, &sPlatteDicke, &sDSAbstand, &sDuebelAbstand,
                     &sDornAbstand,  &sDuebel,      &sDorn,        &PlattenLast};
  int32_t zeile = 23;
  for (float* f : felder) s.readFloat(zeile++, *f);
  s.readInt(32, DZIndex);
  // No plate (-1) or one of the table's three.
  karvelo::GanzzahlPruefen({}, "DZIndex", DZIndex, -1, DZA_Platten - 1, 32);
  DZAName = s.line(33);
  LastZeilenLaden(s, 34);
  // The plate's accessories follow the screw's, whose number varies, so the second read starts at
  // the line the first one returns.
  const int32_t k = karvelo::ZubehoerLesen(s, 40, "Zubehoer", Zubehoer);
  karvelo::ZubehoerLesen(s, k, "DZAZubehoer", DZAZubehoer);
  // Passing the index keeps the saved screw and plate; an empty text would choose both anew from
  // the loads.
  MaszeSetzen(IndexText(DetailIndex));
}

std::unique_ptr<TBauteil> TDruckZugAnker::Clone() const {
  return std::make_unique<TDruckZugAnker>(*this, KopieTag{});
}
