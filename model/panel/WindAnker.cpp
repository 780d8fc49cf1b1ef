/*
 * Sizes a wind anchor from a table of three types, names it, computes its length, and writes and
 * reads its block of the project file. MaszeSetzen turns a type number or the loads into
 * dimensions; the constructor, Masze and DefaultDetailName go through it. Laden does not size: it
 * takes the stored dimensions and checks type, level and built-in part against the table.
 * SpeicherText and Laden agree on fixed line numbers, so a change to one needs the same change in
 * the other.
 */
#include "model/panel/WindAnker.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "model/channel/Wertebereich.h"
#include "model/panel/ZubehoerBlock.h"

namespace {

struct WindTyp {
  float durchmesser, platte, scheibe, last;
  const char* text;
};

// Row typ - 1 belongs to DetailIndex typ. The text is the level as designations and the stored
// block spell it, with a decimal comma, so it must go with the number beside it.
const WindTyp kTypen[3] = {
    {12, 8, 10, 3.5f, "3,5"},
    {12, 12, 10, 7, "7,0"},
    {16, 12, 12, 7, "7,0"},
};

}  // namespace

TWindAnker::TWindAnker() {
  Dateien.clear();
  ImbusSchraube.MaszeSetzen(8);
  minPosX = 150;
  minPosY = 150;
  // The empty text is no index, so the loads choose the type. The qualified call names this
  // class's version, which is the one a constructor can reach anyway.
  TWindAnker::MaszeSetzen("");
}

void TWindAnker::MaszeSetzen(const std::string& Typ) {
  int32_t typ = 0;
  if (!IstIndex(Typ, typ)) {
    // The sign does not count: loads of -4.2 and 3 give 4.2 and so type 2.
    const float last = std::max(std::fabs(Drucklast), std::fabs(Zuglast));
    typ = last <= 3.5f ? 1 : last <= 7 ? 2 : 3;
  }
  DetailIndex = typ;
  // Guards the table access. With another number the diameter, plate, washer and loads stay as the
  // last sizing left them.
  if (typ >= 1 && typ <= 3) {
    const WindTyp& t = kTypen[typ - 1];
    Durchmesser = t.durchmesser;
    Einbauplatte_Dicke = t.platte;
    // Just the thickness follows the type; the washer's own type is passed back in to keep it.
    MontageScheibe.Masze(62, t.scheibe, MontageScheibe.GetTyp());
    GesetzteLast = t.text;
    ZulaessigeLast = ZulaessigeDruckLast =
        static_cast<float>(static_cast<double>(t.last) * gamma_Q_WD);
  }
  ZulaessigeDruckLastET = ZulaessigeDruckLast;
  // Uses the tube length known so far. In the constructor that is 0, so type 1 with its 8 mm plate
  // gives -4 until Masze sets the length.
  Einbauplatte_RandAbstand = Rohr_Laenge / 2 - Einbauplatte_Dicke / 2;
  Einbauteil = "PK-WAE-" + GesetzteLast;
}

void TWindAnker::Masze(float FTDicke, const std::string& Typ) {
  // Sizing comes first because it sets the plate thickness. It placed the plate with the old tube
  // length, so the distance is computed again below: 180 mm and type 2 give 90 - 6 = 84.
  MaszeSetzen(Typ);
  Rohr_Laenge = FTDicke;
  Einbauplatte_RandAbstand = FTDicke / 2 - Einbauplatte_Dicke / 2;
}

float TWindAnker::GetLaenge() const {
  // The cast makes the whole sum run in double. Type 2 in a 180 mm panel with an air gap of 250
  // gives 10 + 250 + 80 + 84 + 12 + 15 = 451, so 450. Ties go to the even ten: 445 gives 440, 455
  // gives 460.
  const double summe = static_cast<double>(MontageScheibe.GetDicke()) + Luftschicht +
                       Einbindetiefe + Einbauplatte_RandAbstand + Einbauplatte_Dicke + 15;
  return static_cast<float>(10.0 * karvelo::RoundHalfEven(summe / 10.0));
}

std::string TWindAnker::GetAnkerName() const {
  return "PK-WA-" + Runden(Luftschicht, 0) + "/" + Runden(Rohr_Laenge, 0) + "-" + GesetzteLast +
         "-M" + Runden(Durchmesser, 0);
}

std::string TWindAnker::GetAnkerTyp(bool Bindestrich) const {
  return Bindestrich ? "PK-WA" : "PKWA";
}

void TWindAnker::DefaultDetailName(const std::string& Bez, const std::string&, const std::string&) {
  const auto teile = karvelo::Split(Bez, " -");
  // Read from the end: the diameter is last and the level before it. "M16" settles the type alone,
  // as one row has that diameter. An empty or unknown text keeps type 2.
  int32_t typ = 2;
  if (!teile.empty() && teile.back() == "M16") {
    typ = 3;
  } else if (teile.size() >= 2 && teile[teile.size() - 2] == "3,5") {
    typ = 1;
  }
  MaszeSetzen(IndexText(typ));
}

std::vector<std::string> TWindAnker::SpeicherText() const {
  std::vector<std::string> out = KopfText("PK-WA");
  LastZeilenText(out);
  out.push_back(karvelo::IntText(DetailIndex));
  for (float v :
       {Einbindetiefe, Rohr_Durchmesser, Rohr_Laenge, Rohr_Dicke, SchraubenAbstand,
        Einbauplatte_Laenge, Einbauplatte_Breite, Einbauplatte_Dicke, Einbauplatte_RandAbstand,
        Bewehrung_Durchmesser, Bewehrung_Laenge, Stopfen_Dicke, Stopfen_Hoehe}) {
    out.push_back(DateiZahl(v));
  }
  out.push_back(ImbusSchraube.GetName());
  out.push_back(DateiZahl(MontageScheibe.GetDicke()));
  out.push_back(Ankertyp);
  karvelo::ZubehoerSchreiben(out, "Zubehoer", Zubehoer);
  return out;
}

void TWindAnker::WerteBereichPruefen(const std::string& Objekt) const {
  using karvelo::BereichPruefen;
  TBauteil::WerteBereichPruefen(Objekt);
  const std::pair<const char*, float> werte[] = {
      {"Einbindetiefe", Einbindetiefe},
      {"Rohr_Durchmesser", Rohr_Durchmesser},
      {"Rohr_Laenge", Rohr_Laenge},
      {"Rohr_Dicke", Rohr_Dicke},
      {"SchraubenAbstand", SchraubenAbstand},
      {"Einbauplatte_Laenge", Einbauplatte_Laenge},
      {"Einbauplatte_Breite", Einbauplatte_Breite},
      {"Einbauplatte_Dicke", Einbauplatte_Dicke},
      {"Einbauplatte_RandAbstand", Einbauplatte_RandAbstand},
      {"Bewehrung_Durchmesser", Bewehrung_Durchmesser},
      {"Bewehrung_Laenge", Bewehrung_Laenge},
      {"Stopfen_Dicke", Stopfen_Dicke},
      {"Stopfen_Hoehe", Stopfen_Hoehe},
      {"MontageScheibe.Dicke", MontageScheibe.GetDicke()}};
  // The limits admit negative values, which the plate's edge distance takes while the tube length
  // is 0.
  for (const auto& [name, wert] : werte) BereichPruefen(Objekt, name, wert, -1e4f, 1e4f);
}

void TWindAnker::Laden(const karvelo::Section& s) {
  if (s.line(1) != "PK-WA") return;
  KopfLaden(s);
  LastZeilenLaden(s, 19);
  // The block stores one permissible compression load; the built-in part's
  // is the same (as sizing makes it), and the part is not sized again here.
  ZulaessigeDruckLastET = ZulaessigeDruckLast;
  s.readInt(25, DetailIndex);
  // The type of the table, and its level and built-in part as sizing names
  // them: the part is not sized again, so a level text "3.5" would stand in
  // its designation.
  karvelo::GanzzahlPruefen({}, "DetailIndex", DetailIndex, 1, 3, 25);
  // The range check must come before this access, since DetailIndex comes from the file.
  const std::string stufe = kTypen[DetailIndex - 1].text;
  karvelo::KatalogPruefen({}, "GesetzteLast", GesetzteLast, std::vector<std::string>{stufe}, 20);
  karvelo::KatalogPruefen({}, "Einbauteil", Einbauteil, std::vector<std::string>{"PK-WAE-" + stufe},
                          18);
  float* felder[] = {&Einbindetiefe,
                     &Rohr_Durchmesser,
                     &Rohr_Laenge,
                     &Rohr_Dicke,
                     &SchraubenAbstand,
                     &Einbauplatte_Laenge,
                     &Einbauplatte_Breite,
                     &Einbauplatte_Dicke,
                     &Einbauplatte_RandAbstand,
                     &Bewehrung_Durchmesser,
                     &Bewehrung_Laenge,
                     &Stopfen_Dicke,
                     &Stopfen_Hoehe};
  int32_t z = 26;
  for (float* f : felder) s.readFloat(z++, *f);
  float dicke = 0;
  if (s.readFloat(40, dicke)) MontageScheibe.Masze(62, dicke, MontageScheibe.GetTyp());
  Ankertyp = s.line(41);
  karvelo::ZubehoerLesen(s, 42, "Zubehoer", Zubehoer);
}

std::unique_ptr<TBauteil> TWindAnker::Clone() const {
  // The plain copy constructor is protected and out of reach for make_unique, hence the tagged
  // one.
  return std::make_unique<TWindAnker>(*this, KopieTag{});
}
