/*
 * Dimensions a joint dowel and moves it to and from its file block. MaszeSetzen is the centre: it
 * turns a type index into diameter, loads, panel thickness, sleeves, length and detail names, and
 * both the constructor and DefaultDetailName end in it. The sleeve texts carry meaning, because
 * the word "Oval" in them decides the type index and the length. Laden bypasses MaszeSetzen, keeps
 * the stored values and works out only the index again.
 */
#include "model/panel/Verdollung.h"

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "model/channel/Wertebereich.h"
#include "model/panel/ZubehoerBlock.h"

namespace {

const char* const kRundUnten = "Rundhülse Ø 40x100";

// Rounding lets the diameter drive a switch; the fallback 0 matches none of the three sizes.
int32_t Gerundet(float d) { return karvelo::RoundToInt32Or(d, 0); }

}  // namespace

// The order is relied on by MaszeSetzen, which takes entry 0 as the round and entry 1 as the oval
// sleeve; 12 mm has no second entry.
std::vector<std::string> TVerdollung::HuelsenOben(float Durchmesser) {
  switch (Gerundet(Durchmesser)) {
    case 12:
      return {"Rundhülse Ø 12,5x85"};
    case 16:
      return {"Rundhülse Ø 16x100", "Ovalhülse 44/18x100"};
    case 20:
      return {"Rundhülse Ø 20x140", "Ovalhülse 46/21x140"};
    default:
      return {};
  }
}

std::vector<std::string> TVerdollung::HuelsenUnten() { return {kRundUnten, "Ovalhülse 60/32x120"}; }

std::vector<std::string> TVerdollung::HuelsenUntenInDatei() {
  std::vector<std::string> h = HuelsenUnten();
  // The empty text stands for a dowel stored without a mortar sleeve; it is added here so that
  // HuelsenUnten stays a list of real sleeves.
  h.emplace_back();
  return h;
}

TVerdollung::TVerdollung(Detailnamen Namen) : TBauteil(Namen) {
  Dateien.clear();
  minPosY = 0;
  PosZ = 50;
  Fuge = 20;
  HuelseUntenName.clear();
  Material = "1.4362";
  // Runs last because the length depends on Fuge and because it fills in the lower sleeve and the
  // names. The class is named explicitly since a virtual call in a constructor does not reach a
  // derived class.
  TVerdollung::MaszeSetzen("");
}

void TVerdollung::MaszeSetzen(const std::string& Typ) {
  int32_t i = 0;
  if (IstIndex(Typ, i)) {
    DetailIndex = i;
    if (i == 0) {
      Durchmesser = 12;
    } else if (i == 1 || i == 3) {
      Durchmesser = 16;
    } else if (i == 2 || i == 4) {
      Durchmesser = 20;
    }
  }
  // Taken only after the index may have changed the diameter, so that loads and sleeves fit the
  // new size.
  const int32_t d = Gerundet(Durchmesser);
  const std::vector<std::string> huelsen = HuelsenOben(Durchmesser);
  if (d == 12) {
    ZulaessigeLast = ZulaessigeDruckLast = 1.5f;
    minBetondicke = 100;
    HuelseOben = huelsen[0];
  } else if (d == 16) {
    ZulaessigeLast = ZulaessigeDruckLast = 3.75f;
    minBetondicke = 100;
    // Only index 1 selects the round sleeve here; any other index at 16 mm, including the initial
    // 0, gives the oval one.
    HuelseOben = huelsen[DetailIndex == 1 ? 0 : 1];
  } else if (d == 20) {
    ZulaessigeLast = ZulaessigeDruckLast = 7.5f;
    minBetondicke = 120;
    HuelseOben = huelsen[DetailIndex == 2 ? 0 : 1];
  }
  ZulaessigeDruckLastET = ZulaessigeDruckLast;
  // Must come before Duebel and Laenge are set, as both depend on the lower sleeve.
  if (HuelseUnten.empty()) HuelseUnten = kRundUnten;
  Einbauteil = HuelseOben;
  Duebel = HuelseUnten;
  Laenge = GetLaenge();

  // Names are replaced only in automatic mode; otherwise those already set stay.
  if (Benennung == Detailnamen::Automatisch) {
    if (d == 12) {
      DetailName = "V1";
      EinbauteilName = "PH1";
    } else if (d == 16) {
      DetailName = "V2";
      EinbauteilName = DetailIndex == 1 ? "PH2" : "PH2.1";
    } else {
      DetailName = "V3";
      EinbauteilName = DetailIndex == 2 ? "PH3" : "PH3.1";
    }
    HuelseUntenName = "MHR";
  }
}

void TVerdollung::SetFuge(float F) {
  Fuge = F;
  // With a joint of 20 and diameter 16 this gives 20 + 100 + 80 = 200 mm. A later MaszeSetzen
  // replaces it with the value of GetLaenge.
  Laenge = static_cast<float>(static_cast<double>(F) + 100 + 5.0 * Durchmesser);
}

void TVerdollung::SetHuelseOben(const std::string& H) {
  HuelseOben = H;
  Einbauteil = H;
  const bool oval = karvelo::Contains(H, "Oval");
  const int32_t d = Gerundet(Durchmesser);
  // At 12 mm the index stays as it is, since that size has only one upper sleeve.
  if (d == 16) {
    DetailIndex = oval ? 3 : 1;
  } else if (d == 20) {
    DetailIndex = oval ? 4 : 2;
  }
}

void TVerdollung::SetHuelseUnten(const std::string& H) {
  HuelseUnten = H;
  Duebel = H;
}

float TVerdollung::GetLaenge() const {
  const bool oval = karvelo::Contains(HuelseUnten, "Oval");
  // A joint of exactly 10 mm counts as wide. A narrower one shortens the 12 and 16 mm dowels by 10
  // mm but leaves the 20 mm dowel alone; an oval lower sleeve adds 20 mm at each size.
  const bool breit = !(Fuge < 10);
  switch (Gerundet(Durchmesser)) {
    case 12:
      return oval ? (breit ? 200.0f : 190.0f) : (breit ? 180.0f : 170.0f);
    case 16:
      return oval ? (breit ? 220.0f : 210.0f) : (breit ? 200.0f : 190.0f);
    case 20:
      return oval ? 240.0f : 220.0f;
    default:
      return 0;
  }
}

std::string TVerdollung::GetAnkerName() const {
  return "PK-VD-" + Runden(Durchmesser, 0) + "x" + Runden(GetLaenge(), 0);
}

std::string TVerdollung::GetAnkerTyp(bool Bindestrich) const {
  return Bindestrich ? "PK-VD" : "PKVD";
}

void TVerdollung::DefaultDetailName(const std::string& Bez, const std::string& Einb,
                                    const std::string& Einb2) {
  int32_t index = karvelo::Contains(Bez, "12x") ? 0 : karvelo::Contains(Bez, "16x") ? 1 : 2;
  if (karvelo::Contains(Einb, "Oval")) index += 2;
  // Set before MaszeSetzen, which copies it to Duebel and derives the length from its shape; an
  // empty Einb2 ends up as the round sleeve.
  HuelseUnten = Einb2;
  MaszeSetzen(IndexText(index));
}

std::vector<std::string> TVerdollung::SpeicherText() const {
  // Laden reads these lines by fixed number, PosZ at 19 through HuelseUnten at 23, so adding or
  // moving one means changing both methods.
  std::vector<std::string> out = KopfText("PK-VD");
  out.push_back(DateiZahl(PosZ));
  out.push_back(DateiZahl(Fuge));
  out.push_back(DateiZahl(Laenge));
  out.push_back(HuelseOben);
  out.push_back(HuelseUnten);
  LastZeilenText(out);
  out.push_back(HuelseUntenName);
  karvelo::ZubehoerSchreiben(out, "Zubehoer", Zubehoer);
  out.emplace_back();
  return out;
}

void TVerdollung::WerteBereichPruefen(const std::string& Objekt) const {
  using karvelo::BereichPruefen;
  TBauteil::WerteBereichPruefen(Objekt);
  BereichPruefen(Objekt, "PosZ", PosZ, -1e4f, 1e4f);
  BereichPruefen(Objekt, "Fuge", Fuge, 0, 1e4f);
  BereichPruefen(Objekt, "Laenge", Laenge, 0, 1e4f);
}

void TVerdollung::Laden(const karvelo::Section& s) {
  if (s.line(1) != "PK-VD") return;
  KopfLaden(s);
  ZulaessigeDruckLast = ZulaessigeDruckLastET = ZulaessigeLast;
  s.readFloat(19, PosZ);
  s.readFloat(20, Fuge);
  s.readFloat(21, Laenge);
  HuelseOben = s.line(22);
  HuelseUnten = s.line(23);
  if (s.readFloat(24, ZulaessigeDruckLast)) ZulaessigeDruckLastET = ZulaessigeDruckLast;
  if (!s.line(25).empty()) GesetzteLast = s.line(25);
  Duebel = s.line(26);
  s.readFloat(27, gamma_Q_WS);
  s.readBool(28, GammaAktiv);
  EinbauteilName = s.line(29);
  HuelseOben = Einbauteil;
  int32_t schwanz = 30;
  // In the older form the accessory key stands where the sleeve name would be; schwanz then stays
  // at 30, otherwise the accessories start at 31.
  if (s.line(30) != "Zubehoer") {
    HuelseUntenName = s.line(30);
    schwanz = 31;
  }
  // Only the three dowel sizes have sleeves, a length and a type: another
  // diameter (also one that rounds to a size, 12,5 or 11,99) is named as
  // itself, before the sleeve it has none for.
  if (Durchmesser != 12 && Durchmesser != 16 && Durchmesser != 20) {
    karvelo::KatalogPruefen({}, "Durchmesser", s.line(5),
                            std::vector<std::string>{"12", "16", "20"}, 5);
  }
  // The sleeves as the sleeve chooser offers them: the length and the type
  // index read "Oval" in them, and a detail names them.
  karvelo::KatalogPruefen({}, "Einbauteil", Einbauteil, HuelsenOben(Durchmesser), 18);
  karvelo::KatalogPruefen({}, "HuelseUnten", HuelseUnten, HuelsenUntenInDatei(), 23);
  // The list holds just the lower sleeve because Duebel has to mirror it, as SetHuelseUnten and
  // MaszeSetzen keep it.
  karvelo::KatalogPruefen({}, "Duebel", Duebel, std::vector<std::string>{HuelseUnten}, 26);
  // The index is rebuilt from the sleeve shape and diameter: an oval sleeve at 16 mm gives 3, a
  // round one at 20 mm gives 2.
  const bool oval = karvelo::Contains(HuelseOben, "Oval");
  switch (Gerundet(Durchmesser)) {
    case 12:
      DetailIndex = 0;
      break;
    case 16:
      DetailIndex = oval ? 3 : 1;
      break;
    default:
      DetailIndex = oval ? 4 : 2;
      break;
  }
  karvelo::ZubehoerLesen(s, schwanz, "Zubehoer", Zubehoer);
}

std::unique_ptr<TBauteil> TVerdollung::Clone() const {
  // Goes through the public tag constructor because make_unique cannot call the protected copy
  // constructor.
  return std::make_unique<TVerdollung>(*this, KopieTag{});
}
