/*
 * Sizes the anchors of the PK-Z families, names them, and writes and reads their block of the
 * project file. MaszeSetzen does the sizing from three things, the family in Ankertyp, the load in
 * Last and the air gap, and sets plate, slot, channel, screws and length from them. The
 * constructor, DefaultDetailName and Laden all end in it, so whatever it derives replaces what
 * they set before. SpeicherText and Laden share fixed line numbers and must be changed together.
 */
#include "model/panel/ZahnhalteAnker.h"

#include <iterator>
#include <utility>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "model/channel/Wertebereich.h"
#include "model/panel/ZubehoerBlock.h"

namespace {

struct ZahnTyp {
  const char* familie;
  float last;
  const char* code;
};

// The row number is the DetailIndex stored in files and the index DefaultDetailName writes out as
// a digit, so rows must keep their places. Rows of one family must stay adjacent, because Familien
// drops just neighbouring repeats.
const ZahnTyp kTypen[9] = {
    // clang-format off
    {"PK-ZH", 3.5f, "ZH1"}, {"PK-ZH", 7, "ZH2"}, {"PK-ZK", 3.5f, "ZK1"},
    {"PK-ZK", 7, "ZK2"},    {"PK-ZL", 3.5f, "ZL1"}, {"PK-ZL", 7, "ZL2"},
    {"PK-ZW", 3.5f, "ZW1"}, {"PK-ZW", 7, "ZW2"},  {"PK-ZWO", 1, "ZO1"},
    // clang-format on
};

}  // namespace

TZahnhalteAnker::TZahnhalteAnker(Detailnamen Namen)
    : TBauteil(Namen), VTR(std::make_unique<THKSchraube>()) {
  Dateien.assign(3, std::string());
  minPosY = 0;
  Material = "1.4362";
  minPosZ = 0;
  DuebelRandabstand = 50;
  LanglochAbstand = 45;
  // Row 1, so a new anchor starts as PK-ZH with 7 kN.
  TZahnhalteAnker::MaszeSetzen("1");
}

// Written out because VTR is a unique_ptr and cannot be copied by default: the copy gets a screw
// of its own, or none. A new member has to be added to this list, or copies and clones lose its
// value.
TZahnhalteAnker::TZahnhalteAnker(const TZahnhalteAnker& o)
    : TBauteil(o),
      VKA(o.VKA),
      VTR(o.VTR != nullptr ? std::make_unique<THKSchraube>(*o.VTR) : nullptr),
      Schraube(o.Schraube),
      buendig(o.buendig),
      PosZ(o.PosZ),
      Ankerlaenge(o.Ankerlaenge),
      Blechdicke(o.Blechdicke),
      Breite(o.Breite),
      Hoehe(o.Hoehe),
      Knotenblechdicke(o.Knotenblechdicke),
      KnotenblechBreite(o.KnotenblechBreite),
      Last(o.Last),
      LanglochBreite(o.LanglochBreite),
      LanglochLaenge(o.LanglochLaenge),
      Rundloch(o.Rundloch),
      LanglochAbstand(o.LanglochAbstand),
      RundlochAbstand(o.RundlochAbstand),
      DuebelRandabstand(o.DuebelRandabstand),
      minPosZ(o.minPosZ) {}

void TZahnhalteAnker::MaszeSetzen(const std::string& Typ) {
  std::string code;
  int32_t i = 0;
  // Three kinds of text: a number picks a table row, another text is taken as the family and keeps
  // Last, and an empty text sizes again with the present family and load.
  if (IstIndex(Typ, i)) {
    DetailIndex = i;
    // Guards the table access; with a number outside 0 to 8 family and load stay as they were.
    if (i >= 0 && i < 9) {
      Ankertyp = kTypen[i].familie;
      Last = kTypen[i].last;
      code = kTypen[i].code;
    }
  } else if (!Typ.empty()) {
    Ankertyp = Typ;
  }

  // Multiplied in double and rounded to float once; all three permissible loads are the same.
  ZulaessigeLast = ZulaessigeDruckLast = ZulaessigeDruckLastET =
      static_cast<float>(static_cast<double>(Last) * gamma_Q_WD);

  // Two load steps decide the hole, slot and channel sizes: up to 3.5 kN, which takes in the 1 kN
  // of PK-ZWO, and above.
  const bool klein = Last <= 3.5f;
  Blechdicke = 5;
  LanglochLaenge = 70;
  Breite = klein ? 30 : 35;
  LanglochBreite = klein ? 11 : 13;
  Rundloch = klein ? 11 : 13;
  Einbauteil = klein ? "VKA-CE 28/15" : "VKA-CE 38/17";
  // Must be sized before the family branches: the last of them reads the channel's sheet
  // thickness, and PK-ZH passes Einbauteil to its screw.
  VKA.MaszeSetzen(Einbauteil, 150);

  // The family's edge distance comes first: the "PK-ZH" plate is sized with
  // it, also in the first run after a change of family.
  DuebelRandabstand = (Ankertyp == "PK-ZW" || Ankertyp == "PK-ZWO") ? 0 : 80;

  const float luft = Luftschicht;
  if (Ankertyp == "PK-ZH") {
    // The distance the plate bridges, with the 80 set above: an air gap of 120 gives 200.
    const float s = luft + DuebelRandabstand;
    if (klein) {
      // Up to 300 the plate is 5 mm thick and widens in steps, 29 up to 200, 34 up to 225, then
      // 46. Beyond 300 it is 6 mm and 34 wide, so an air gap of 240 gives s = 320 and that last
      // plate.
      Blechdicke = s > 300 ? 6 : 5;
      if (s <= 200) {
        Breite = 29;
      } else if (s <= 225) {
        Breite = 34;
      } else {
        Breite = Blechdicke == 6 ? 34 : 46;
      }
    } else {
      // An air gap of 250 gives s = 330, so 8 mm thick and 34 wide.
      Blechdicke = s > 175 ? 8 : 5;
      // The narrow plate up to 125, the wide one up to 175; the thicker plate
      // from there is narrow again up to 350 and wide beyond.
      Breite = (s <= 125 || (s > 175 && s <= 350)) ? 34.0f : 46.0f;
    }
  }

  // The screw is 1 mm smaller than its round hole: 11 gives 10 and 13 gives 12.
  Schraube.MaszeSetzen(karvelo::RoundToInt32Or(static_cast<double>(Rundloch) - 1, 10));
  Schraube.SetKlaemmlaenge(30);
  // Cleared before the branches, so that a change of family leaves no gusset or flush setting of
  // the former one behind.
  Knotenblechdicke = 0;
  KnotenblechBreite = 0;
  buendig = false;

  if (Ankertyp == "PK-ZW") {
    PosZ = 50;
    Hoehe = 70;
    RundlochAbstand = Hoehe / 2;
    Knotenblechdicke = 3;
    KnotenblechBreite = 35;
    VTR.reset();
  } else if (Ankertyp == "PK-ZWO") {
    PosZ = 50;
    Hoehe = 70;
    RundlochAbstand = Hoehe / 2;
    VTR.reset();
  } else if (Ankertyp == "PK-ZH") {
    PosZ = 0;
    Hoehe = 0;
    const std::string gewinde = klein ? "M10" : "M12";
    // PK-ZH is the one family with this screw. The other branches reset the pointer, so code using
    // VTR has to allow for null.
    VTR = std::make_unique<THKSchraube>();
    VTR->MaszeSetzen(gewinde, "A4-70", Einbauteil, 20);
    VTR->SetKlaemmlaenge(60);
    // With the edge distance of 80, flush means an air gap below 75 for the small load step and
    // below 125 for the large one.
    buendig = luft + DuebelRandabstand < (klein ? 155.0f : 205.0f);
    // Negative by intent of the formula: a clamping length of 60 gives 5 - 30 = -25.
    RundlochAbstand = 5 - VTR->GetKlaemmlaenge() / 2;
  } else if (Ankertyp == "PK-ZL") {
    PosZ = 50;
    Hoehe = 0;
    RundlochAbstand = 30;
    VTR.reset();
  } else {
    // PK-ZK, and also a family text that matched no branch above.
    PosZ = 0;
    Hoehe = 0;
    RundlochAbstand = VKA.GetBlechdicke() - 10;
    VTR.reset();
  }

  // Needs PosZ from the branch taken. An air gap of 250 gives 250 + 0 + 80 = 330 for PK-ZH and 250
  // + 50 + 0 = 300 for PK-ZW.
  Ankerlaenge = luft + PosZ + DuebelRandabstand;
  // Entry 1 is written next, so the list must have its three places even if it was shortened
  // elsewhere.
  if (Dateien.size() < 3) Dateien.resize(3);
  Dateien[1].clear();

  // Names chosen by the user are left alone, and so is an automatic name that already contains the
  // row's code.
  if (Benennung == Detailnamen::Automatisch &&
      (code.empty() || !karvelo::Contains(DetailName, code))) {
    DetailName = code;
    EinbauteilName = "A" + code;
  }
}

std::string TZahnhalteAnker::GetLangloch() const {
  return "gez. LL " + Runden(LanglochBreite, 0) + "x" + Runden(LanglochLaenge, 0);
}

std::string TZahnhalteAnker::GetAnkerName() const {
  // A designation is a product name: its decimal separator is "," in every
  // language, like the hanger levels' ("PK-ZH-330-7,0" beside "PK-H2-180-48,0").
  return Ankertyp + "-" + Runden(Ankerlaenge, 0) + "-" +
         karvelo::ReplaceAll(Runden(Last, 1), Dezimaltrenner(), ",");
}

std::string TZahnhalteAnker::GetAnkerTyp(bool Bindestrich) const {
  return Bindestrich ? Ankertyp : karvelo::ReplaceAll(Ankertyp, "-", "");
}

void TZahnhalteAnker::DefaultDetailName(const std::string& Bez, const std::string&,
                                        const std::string&) {
  const auto teile = karvelo::Split(Bez, " -");
  // A part the designation lacks reads as empty text instead of reaching past the end.
  auto teil = [&](std::size_t i) { return i < teile.size() ? teile[i] : std::string(); };
  // "PK-ZH-330-7,0" splits into PK, ZH, 330 and 7,0, so family and load are parts 1 and 3, and the
  // index becomes "1". For a known family the row then sets Last again. An unknown one leaves the
  // index empty, and the sizing uses the load read here with the present family.
  karvelo::ParseDecimal(teil(3), Last);
  const bool gross = Last > 3.5f;
  const std::string f = teil(1);
  std::string index;
  if (f == "ZWO") {
    index = "8";
  } else if (f == "ZW") {
    index = gross ? "7" : "6";
  } else if (f == "ZL") {
    index = gross ? "5" : "4";
  } else if (f == "ZK") {
    index = gross ? "3" : "2";
  } else if (f == "ZH") {
    index = gross ? "1" : "0";
  }
  MaszeSetzen(index);
}

std::vector<std::string> TZahnhalteAnker::SpeicherText() const {
  std::vector<std::string> out = KopfText("PK-Z");
  LastZeilenText(out);
  out.push_back(karvelo::IntText(DetailIndex));
  for (float v :
       {PosZ, Ankerlaenge, Blechdicke, Breite, Hoehe, Knotenblechdicke, KnotenblechBreite, Last}) {
    out.push_back(DateiZahl(v));
  }
  out.push_back(Schraube.GetName());
  out.push_back(GetLangloch());
  for (float v : {Rundloch, LanglochAbstand, RundlochAbstand, DuebelRandabstand}) {
    out.push_back(DateiZahl(v));
  }
  out.push_back(Ankertyp);
  out.push_back(VKA.GetName() + "?" + Runden(VKA.GetLaenge(), 0));
  out.push_back(VTR ? VTR->GetGewinde() + "?" + VTR->GetMaterial() + "?" + VTR->GetName()
                    : std::string());
  karvelo::ZubehoerSchreiben(out, "Zubehoer", Zubehoer);
  return out;
}

void TZahnhalteAnker::WerteBereichPruefen(const std::string& Objekt) const {
  using karvelo::BereichPruefen;
  TBauteil::WerteBereichPruefen(Objekt);
  const std::pair<const char*, float> werte[] = {{"PosZ", PosZ},
                                                 {"Ankerlaenge", Ankerlaenge},
                                                 {"Blechdicke", Blechdicke},
                                                 {"Breite", Breite},
                                                 {"Hoehe", Hoehe},
                                                 {"Knotenblechdicke", Knotenblechdicke},
                                                 {"KnotenblechBreite", KnotenblechBreite},
                                                 {"Last", Last},
                                                 {"Rundloch", Rundloch},
                                                 {"LanglochAbstand", LanglochAbstand},
                                                 {"RundlochAbstand", RundlochAbstand},
                                                 {"DuebelRandabstand", DuebelRandabstand}};
  // Negative values must pass, as RundlochAbstand is -25 for PK-ZH.
  for (const auto& [name, wert] : werte) BereichPruefen(Objekt, name, wert, -1e4f, 1e4f);
}

std::vector<std::string> TZahnhalteAnker::Familien() {
  std::vector<std::string> f;
  for (const ZahnTyp& t : kTypen) {
    // Compares with the last entry alone, which is enough while the table keeps a family's rows
    // together. The result is the five families in table order.
    if (f.empty() || f.back() != t.familie) f.emplace_back(t.familie);
  }
  return f;
}

void TZahnhalteAnker::Laden(const karvelo::Section& s) {
  if (s.line(1) != "PK-Z") return;
  KopfLaden(s);
  LastZeilenLaden(s, 19);
  s.readInt(25, DetailIndex);
  // The upper limit follows the table's size, at present 8.
  karvelo::GanzzahlPruefen({}, "DetailIndex", DetailIndex, 0,
                           static_cast<int32_t>(std::size(kTypen)) - 1, 25);
  float* felder[] = {&PosZ,  &Ankerlaenge,      &Blechdicke,        &Breite,
                     &Hoehe, &Knotenblechdicke, &KnotenblechBreite, &Last};
  int32_t z = 26;
  for (float* f : felder) s.readFloat(z++, *f);
  float* felder2[] = {&Rundloch, &LanglochAbstand, &RundlochAbstand, &DuebelRandabstand};
  z = 36;
  for (float* f : felder2) s.readFloat(z++, *f);
  Ankertyp = s.line(40);
  // The sizing reads the family by its exact name: another text would size
  // the part as none of them.
  karvelo::KatalogPruefen({}, "Ankertyp", Ankertyp, Familien(), 40);
  const auto schiene = karvelo::Split(s.line(41), "?");
  if (schiene.size() >= 2) {
    float laenge = 150;
    karvelo::ParseDecimal(schiene[1], laenge);
    VKA.MaszeSetzen(schiene[0], laenge);
  }
  const auto schraube = karvelo::Split(s.line(42), "?");
  if (schraube.size() >= 3) {
    VTR = std::make_unique<THKSchraube>();
    VTR->MaszeSetzen(schraube[0], schraube[1], schraube[2], 20);
    VTR->SetKlaemmlaenge(60);
  }
  karvelo::ZubehoerLesen(s, 43, "Zubehoer", Zubehoer);
  // Has to come last: it sizes from the Ankertyp and Last just read and replaces the plate,
  // channel, screw and length values taken from the file. LanglochAbstand and DetailIndex are not
  // touched by it and stay as read.
  MaszeSetzen("");
}

std::unique_ptr<TBauteil> TZahnhalteAnker::Clone() const {
  // The tag selects the constructor meant for cloning; the screw is duplicated with the rest, so
  // the two anchors share nothing through VTR.
  return std::make_unique<TZahnhalteAnker>(*this, KopieTag{});
}
