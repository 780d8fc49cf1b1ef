// Project-file block of the channel element and the rows of the load-matrix
// export.

#include <algorithm>
#include <cmath>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "core/Textsprache.h"
#include "model/channel/SchieneFertigteil.h"
#include "model/channel/Wertebereich.h"

namespace {

std::string Dez(float x) { return ZahlText(x); }
std::string Ganz(int64_t x) { return karvelo::IntText(x); }
int32_t Naechste(double x) { return karvelo::RoundToInt32Or(x, 0); }
std::size_t Idx(int32_t i) { return static_cast<std::size_t>(i); }

// A distance or thickness the page shows as not set: not greater than 0.
// The page itself writes -1 for it.
bool NichtGesetztAnders(float v) { return v <= 0 && v != -1; }

}  // namespace

std::vector<std::string> TSchieneFertigteil::SpeicherText() const {
  std::vector<std::string> z;
  const std::size_t n = Schraubenraster.size();
  z.reserve(6 * n + 60);
  z.emplace_back("$VKA");
  z.emplace_back("$Plattendaten");
  z.push_back(PlattenName);
  z.push_back(Ganz(Anzahl));
  z.push_back(Bemerkung);
  const auto schiene = VKA.SpeicherText();
  const auto schraube = VTR.SpeicherText();
  z.insert(z.end(), schiene.begin(), schiene.end());
  z.insert(z.end(), schraube.begin(), schraube.end());
  z.emplace_back("$_BetonGeo");
  for (float v : {Randabstand_c_11, Randabstand_c_12, Randabstand_e_21, Randabstand_e_22, Dicke}) {
    z.push_back(Dez(v));
  }
  z.emplace_back("$_Beton");
  z.push_back(Beton.GetBeton());
  z.push_back(BoolText(Beton.Getgerissen()));
  z.push_back(BoolText(dichteBewehrung));
  z.push_back(Ganz(Randbewehrung));
  z.push_back(Ganz(Bewehrung_Durchmesser));
  z.push_back(Ganz(Bewehrung_Streckgrenze));
  z.push_back(BoolText(kontrolliertesFertigteil));
  z.emplace_back("$_Bewehrung");
  z.push_back(BoolText(ZusatzBewehrung));
  z.push_back(BoolText(guteVerbundbedingung));
  for (int32_t v :
       {Bewehrung_Randabstand, Bewehrung_RandOben, Bewehrung_Anzahl, BuegelBewehrung_Durchmesser,
        BuegelBewehrung_Randabstand, BuegelBewehrung_Abstand}) {
    z.push_back(Ganz(v));
  }
  z.push_back(BoolText(Spaltzugbewehrung));
  z.push_back(BoolText(Zugbewehrung));
  z.push_back(BoolText(Querbewehrung));
  z.push_back(Dez(Bewehrung_Betonueberdeckung));
  z.emplace_back("$_BeiwertLast");
  z.push_back(Dez(Beiwert_Staendige_Last));
  z.push_back(Dez(Beiwert_Veraenderliche_Last));
  z.push_back(BoolText(DesignLasten));
  z.push_back(BoolText(VKA.GetJustierung()));
  z.emplace_back("");
  for (std::size_t i = 0; i < n; ++i) {
    z.push_back("$_Last_" + Ganz(static_cast<int64_t>(i)));
    z.push_back(Dez(Schraubenraster[i]));
    z.push_back(Dez(Veraenderliche_ZugLasten[i]));
    z.push_back(Dez(Staendige_ZugLasten[i]));
    z.push_back(Dez(Veraenderliche_QuerLasten[i]));
    z.push_back(Dez(Staendige_QuerLasten[i]));
  }
  z.resize(6 * n + 60);
  return z;
}

void TSchieneFertigteil::Laden(const karvelo::Section& s) {
  EingabenLaden(s);
  ErgebnisseBerechnen();
}

void TSchieneFertigteil::EingabenLaden(const karvelo::Section& s) {
  // Sections begin at every line that contains "$"; the lines before the
  // first such line form a section too. A section is read whole, whatever
  // its length.
  int32_t anfang = 0;
  LastZeilen zeilen;
  for (int32_t i = 1; i <= s.size(); ++i) {
    if (i == s.size() || s.line(i).find('$') != std::string::npos) {
      AbschnittLaden(s.sub(anfang, i - anfang), anfang, zeilen);
      anfang = i;
    }
  }
  SeitenzustandLesen();
  // The load inputs first, by their lines: their ranges follow from the load
  // mode and the factors, which may stand in any section.
  LastBereichePruefen(karvelo::ObjektText(karvelo::kObjektElement, PlattenName), &s, &zeilen);
  WerteBereichPruefen();
  KatalogtextePruefen();
  // The screw is sized for the loaded channel and concrete (the clamping
  // length read is kept); Laden then computes the design loads anew (computed
  // slot by slot as the blocks came, maybe before the load factors were
  // read) and the results.
  EingabenAngleichen();
}

void TSchieneFertigteil::SeitenzustandLesen() {
  // A distance or thickness that is not set reads as the page shows and
  // writes it: -1 ("-26" from an end distance set through c2,1 = -1 would
  // otherwise be kept until the element is shown).
  if (NichtGesetztAnders(Randabstand_c_11)) SetRandabstand_c_11(-1);
  if (NichtGesetztAnders(Randabstand_c_12)) SetRandabstand_c_12(-1);
  if (NichtGesetztAnders(Randabstand_e_21)) SetRandabstand_e_21(-1);
  if (NichtGesetztAnders(Randabstand_e_22)) SetRandabstand_e_22(-1);
  if (NichtGesetztAnders(Dicke)) SetDicke(-1);
  // Uncracked concrete takes no edge reinforcement: the page shows "ohne"
  // for straight bars or stirrups and the check takes none.
  if (!Beton.Getgerissen() && (Randbewehrung == 2 || Randbewehrung == 3)) SetRandbewehrung(1);
  // A variable load beside design loads is a load no check takes (the page
  // hides its edits); beside a design load it is dropped, so the next save
  // writes 0. Where it is the element's only load, LastBereichePruefen
  // refuses the element: it would read as having none.
  if (!DesignLasten) return;
  bool designLast = false;
  for (std::size_t i = 0; i < Schraubenraster.size(); ++i) {
    // Only a placed screw carries a load.
    designLast = designLast || (Schraubenraster[i] > 0 &&
                                (Staendige_ZugLasten[i] != 0 || Staendige_QuerLasten[i] != 0));
  }
  if (!designLast) return;
  for (std::size_t i = 0; i < Schraubenraster.size(); ++i) {
    if (Veraenderliche_ZugLasten[i] == 0 && Veraenderliche_QuerLasten[i] == 0) continue;
    Veraenderliche_ZugLasten[i] = 0;
    Veraenderliche_QuerLasten[i] = 0;
    Lasten_Berechnen(static_cast<int32_t>(i));
  }
}

void TSchieneFertigteil::WerteBereichPruefen() const {
  using karvelo::BereichPruefen;
  const std::string o = karvelo::ObjektText(karvelo::kObjektElement, PlattenName);
  // Distances and the thickness are -1 when not set.
  BereichPruefen(o, "Dicke", Dicke, -1.0f, 1e4f);
  BereichPruefen(o, "c_11", Randabstand_c_11, -1.0f, 1e5f);
  BereichPruefen(o, "c_12", Randabstand_c_12, -1.0f, 1e5f);
  BereichPruefen(o, "c_21", Randabstand_c_21, -1.0f, 1e5f);
  BereichPruefen(o, "c_22", Randabstand_c_22, -1.0f, 1e5f);
  BereichPruefen(o, "e_21", Randabstand_e_21, -1e5f, 1e5f);
  BereichPruefen(o, "e_22", Randabstand_e_22, -1e5f, 1e5f);
  karvelo::BetonklassePruefen(o, "Beton", Beton.GetBeton());
  karvelo::GanzzahlPruefen(o, "Anzahl", Anzahl, 0, kStueckzahlMax);
  // The page's three choices (none, straight bars, stirrups) and the
  // supplementary reinforcement the report names.
  karvelo::GanzzahlPruefen(o, "Randbewehrung", Randbewehrung, 1, 4);
  // The studs of the profile tables; another diameter would take the data
  // of the nearest larger stud without a word.
  karvelo::KopfbolzenPruefen(o, VKA.KB.GetDurchmesser());
  // Shear reinforcement is bars: without a diameter its steel and bond
  // would be proved with no area (6.8 and 6.9 "∞").
  karvelo::GanzzahlPruefen(o, "Bewehrung_Durchmesser", Bewehrung_Durchmesser, Querbewehrung ? 1 : 0,
                           100);
  // Tension reinforcement is stirrups: without a diameter nothing would be
  // checked in place of the concrete cone.
  karvelo::GanzzahlPruefen(o, "BuegelBewehrung_Durchmesser", BuegelBewehrung_Durchmesser,
                           Zugbewehrung ? 1 : 0, 100);
  // A diameter belongs to its reinforcement: the bars or stirrups of an
  // element without them would be proved (or fail) all the same.
  karvelo::OhneBewehrungPruefen(o, "Bewehrung_Durchmesser", Bewehrung_Durchmesser, "Querbewehrung",
                                Querbewehrung);
  karvelo::OhneBewehrungPruefen(o, "BuegelBewehrung_Durchmesser", BuegelBewehrung_Durchmesser,
                                "Zugbewehrung", Zugbewehrung);
  // The reinforcement steel's f_yk: the proofs of the stirrups and bars
  // hold for 400 to 600 N/mm² (EN 1992-1-1, 3.2.2(3); the page takes 500).
  // With 0 the stirrups' anchorage length would be no number.
  karvelo::GanzzahlPruefen(o, "Bewehrung_Streckgrenze", Bewehrung_Streckgrenze, MinStreckgrenze,
                           MaxStreckgrenze);
  karvelo::GanzzahlPruefen(o, "Bewehrung_Anzahl", Bewehrung_Anzahl, 0, 100);
  karvelo::GanzzahlPruefen(o, "Bewehrung_Randabstand", Bewehrung_Randabstand, 0, 10000);
  karvelo::GanzzahlPruefen(o, "Bewehrung_RandOben", Bewehrung_RandOben, 0, 10000);
  karvelo::GanzzahlPruefen(o, "BuegelBewehrung_Randabstand", BuegelBewehrung_Randabstand, 0, 10000);
  karvelo::GanzzahlPruefen(o, "BuegelBewehrung_Abstand", BuegelBewehrung_Abstand, 0, 10000);
  BereichPruefen(o, "Bewehrung_Betonueberdeckung", Bewehrung_Betonueberdeckung, 0.0f, 1000.0f);
  BereichPruefen(o, "Schraube.Hebelarm", VTR.GetHebelarm(), 0, 1e4f, 4);
  // The clamping length has no input: the screw's sizing gives 30, 40 or
  // 50 mm by its thread, and the sketches draw the screw with it (line 5 of
  // the screw's block).
  BereichPruefen(o, "Schraube.Klaemmlaenge", VTR.GetKlaemmlaenge(), THKSchraube::MinKlaemmlaenge,
                 THKSchraube::MaxKlaemmlaenge, 5);
  // The degree of restraint divides the moment of a shear with lever arm:
  // 1 for a screw free to turn, 2 for one fully restrained; a larger one
  // would take the screw's shear resistance beyond what any fixture gives
  // (line 6 of the screw's block).
  BereichPruefen(o, "Schraube.Einspanngrad", VTR.GetEinspanngrad(), 1, 2, 6);
  for (std::size_t i = 0; i < Schraubenraster.size(); ++i) {
    BereichPruefen(o, "Schraubenraster", Schraubenraster[i], 0, 1e5f);
  }
  LastBereichePruefen(o, nullptr, nullptr);
}

void TSchieneFertigteil::LastBereichePruefen(const std::string& o, const karvelo::Section* Block,
                                             const LastZeilen* Zeilen) const {
  // The lines the values were read from; none known without the block.
  const LastZeilen* const lz = Block != nullptr ? Zeilen : nullptr;
  const auto pruefen = [&](const char* feld, float wert, float min, float max, int32_t z) {
    if (z >= 0) {
      karvelo::ZeilenBereichPruefen(o, feld, wert, min, max, z, Block->line(z));
    } else {
      karvelo::BereichPruefen(o, feld, wert, min, max);
    }
  };
  // The factors first: the range of a design load follows from them.
  pruefen("Beiwert_Staendige_Last", Beiwert_Staendige_Last, MinBeiwert, MaxBeiwert,
          lz != nullptr ? lz->Beiwert[0] : -1);
  pruefen("Beiwert_Veraenderliche_Last", Beiwert_Veraenderliche_Last, MinBeiwert, MaxBeiwert,
          lz != nullptr ? lz->Beiwert[1] : -1);
  struct Liste {
    const char* feld;
    const std::vector<float>* werte;
    bool veraenderlich;
  };
  // In the order of the block's lines (LastZeilen).
  const std::array<Liste, 4> listen = {
      {{"Veraenderliche_ZugLasten", &Veraenderliche_ZugLasten, true},
       {"Staendige_ZugLasten", &Staendige_ZugLasten, false},
       {"Veraenderliche_QuerLasten", &Veraenderliche_QuerLasten, true},
       {"Staendige_QuerLasten", &Staendige_QuerLasten, false}}};
  for (std::size_t i = 0; i < Schraubenraster.size(); ++i) {
    for (std::size_t k = 0; k < listen.size(); ++k) {
      const Liste& l = listen[k];
      const float wert = (*l.werte)[i];
      const int32_t z = lz != nullptr && i < lz->Last.size() ? lz->Last[i][k] : -1;
      // A variable load beside design loads is a load no check takes (the
      // page hides its edits): the element would read as having none.
      if (DesignLasten && l.veraenderlich) {
        karvelo::OhneLastPruefen(o, l.feld, wert, z, z >= 0 ? Block->line(z) : std::string());
      }
      pruefen(l.feld, wert, 0, MaxEingabeLast(l.veraenderlich), z);
    }
  }
}

void TSchieneFertigteil::KatalogtextePruefen() const {
  // The screw's thread and steel grade as the page offers them and the
  // resistance tables hold them: any other text would take the tables'
  // fall-back row (gamma_Ms 1.0).
  const std::string o = karvelo::ObjektText(karvelo::kObjektElement, PlattenName);
  karvelo::KatalogPruefen(o, "Schraube.Gewinde", VTR.GetGewinde(),
                          THKSchraube::GewindeFuer(VKA.GetName()));
  karvelo::KatalogPruefen(o, "Schraube.Material", VTR.GetMaterial(),
                          THKSchraube::MaterialienFuer(VKA.GetName()));
}

void TSchieneFertigteil::AbschnittLaden(const karvelo::Section& a, int32_t Beginn,
                                        LastZeilen& Zeilen) {
  const std::string& kopf = a.line(0);
  if (kopf == "$Schiene" || kopf == "$_Schiene") {
    karvelo::KatalogPruefen(karvelo::ObjektText(karvelo::kObjektElement, PlattenName),
                            "Schiene.Name", a.line(1), TAnkerschiene::ProfilNamen());
    VKA.Laden(a);
  } else if (kopf == "$Kopfbolzen") {
    VKA.KB.Laden(a);
  } else if (kopf == "$Schraube") {
    VTR.Laden(a);
  } else if (kopf == "$_Schraube") {
    // The profile name in place of line 5; the other lines are read where
    // they lie (judged by the file's table of values that are no number).
    if (a.size() > 5) {
      VTR.Laden(a.mitErsetzt({{5, VKA.GetName()}}));
    } else {
      std::vector<std::string> zeilen = a.lines();
      zeilen.resize(6);
      zeilen[5] = VKA.GetName();
      VTR.Laden(karvelo::Section(std::move(zeilen)));
    }
  } else if (kopf == "$Plattendaten") {
    a.readText(1, PlattenName);
    a.readInt(2, Anzahl);
    a.readText(3, Bemerkung);
    for (int32_t i = 4; i < a.size(); ++i) Bemerkung += "\r\n" + a.line(i);
  } else if (kopf == "$_BetonGeo") {
    float v = 0;
    if (a.readFloat(1, v)) SetRandabstand_c_11(v);
    if (a.readFloat(2, v)) SetRandabstand_c_12(v);
    if (a.readFloat(3, v)) SetRandabstand_e_21(v);
    if (a.readFloat(4, v)) SetRandabstand_e_22(v);
    if (a.readFloat(5, v)) SetDicke(v);
  } else if (kopf == "$_Beton") {
    Beton.SetBeton(a.line(1));
    bool b = false;
    if (a.readBool(2, b)) Beton.Setgerissen(b);
    a.readBool(3, dichteBewehrung);
    a.readInt(4, Randbewehrung);
    a.readInt(5, Bewehrung_Durchmesser);
    a.readInt(6, Bewehrung_Streckgrenze);
    a.readBool(7, kontrolliertesFertigteil);
  } else if (kopf == "$_Bewehrung") {
    bool b = false;
    if (a.readBool(1, b)) SetZusatzBewehrung(b);
    if (a.readBool(2, b)) SetguteVerbundbedingung(b);
    a.readInt(3, Bewehrung_Randabstand);
    a.readInt(4, Bewehrung_RandOben);
    a.readInt(5, Bewehrung_Anzahl);
    a.readInt(6, BuegelBewehrung_Durchmesser);
    a.readInt(7, BuegelBewehrung_Randabstand);
    a.readInt(8, BuegelBewehrung_Abstand);
    a.readBool(9, Spaltzugbewehrung);
    a.readBool(10, Zugbewehrung);
    a.readBool(11, Querbewehrung);
    a.readFloat(12, Bewehrung_Betonueberdeckung);
  } else if (kopf == "$_BeiwertLast") {
    if (a.readFloat(1, Beiwert_Staendige_Last)) Zeilen.Beiwert[0] = Beginn + 1;
    if (a.readFloat(2, Beiwert_Veraenderliche_Last)) Zeilen.Beiwert[1] = Beginn + 2;
    a.readBool(3, DesignLasten);
    bool j = false;
    if (a.readBool(4, j)) VKA.SetJustierung(j);
  } else if (kopf.find("$_Last_") != std::string::npos) {
    const auto teile = karvelo::Split(kopf, " _");
    int32_t slot = -1;
    if (teile.empty() || !karvelo::ParseInt(teile.back(), slot) || slot < 0 ||
        slot >= MaxSchraubenSlots) {
      const std::string text =
          GetStringFromResource(9020, karvelo::Textsprache()) + " \"" + kopf + "\"";
      karvelo::ChannelBlockError e(text);
      e.Zeile = Beginn;
      e.ZeilenBefund = text;
      throw e;
    }
    const std::size_t i = static_cast<std::size_t>(slot);
    if (i >= Schraubenraster.size()) SlotsSetzen(i + 1);
    a.readFloat(1, Schraubenraster[i]);
    // The loads are checked once the block is read (LastBereichePruefen): a
    // negative load (a shear acting the other way, a screw pressing the
    // channel) or one beyond the page's range refuses the element, naming
    // the line.
    if (Zeilen.Last.size() <= i) Zeilen.Last.resize(i + 1, {-1, -1, -1, -1});
    std::vector<float>* const lasten[] = {&Veraenderliche_ZugLasten, &Staendige_ZugLasten,
                                          &Veraenderliche_QuerLasten, &Staendige_QuerLasten};
    for (int32_t k = 0; k < 4; ++k) {
      if (a.readFloat(k + 2, (*lasten[k])[i])) Zeilen.Last[i][Idx(k)] = Beginn + k + 2;
    }
    Lasten_Berechnen(slot);
  }
}

std::vector<std::string> TSchieneFertigteil::LastenSpeicherText(
    const std::vector<float>& Schraube_Raster) const {
  std::vector<std::string> zeilen(
      static_cast<std::size_t>(std::max(0, 2 * Naechste(static_cast<double>(VKA.GetLaenge())))));
  const std::size_t nBolzen = static_cast<std::size_t>(std::max(VKA.BolzenAnzahl(), 0));
  const std::size_t nSlots = Schraube_Raster.size();
  const auto& bolzen = BolzenPositionen();

  // Placements as in the stud-load sweep; the rooms never go negative.
  std::vector<float> raster = Schraube_Raster;
  const float x1 = raster.empty() ? 0 : raster[0];
  float summe = 0;
  for (float r : raster) summe += r;
  const float rest = VKA.GetLaenge() - summe;
  const float e = VKA.GetBolzenEndAbstand();
  const float bereich = VKA.GetBereich();
  const int32_t grenze = Naechste(TAnkerschiene::MaxLaenge);
  const int32_t pL =
      std::clamp(x1 - e >= bereich ? Naechste(bereich) : Naechste(x1 - e), 0, grenze);
  const int32_t pR =
      std::clamp(rest - e >= bereich ? Naechste(bereich) : Naechste(rest - e), 0, grenze);
  const float schritt = VKA.GetSchrittweite();
  int32_t zaehlerSchritt = 1;
  int32_t obergrenze = pL + pR;
  if (schritt < 1) {
    obergrenze = (schritt > 0)
                     ? std::min(Naechste((pL + pR) / static_cast<double>(schritt)), 4 * grenze)
                     : pL + pR;
  } else {
    zaehlerSchritt = std::max(1, Naechste(schritt));
  }
  const float vorschub = (schritt > 0) ? schritt : 1.0f;

  std::size_t zeile = 0;
  auto setzen = [&](std::string text) {
    if (zeile >= zeilen.size()) zeilen.resize(zeile + 1);
    zeilen[zeile++] = std::move(text);
  };
  std::string kopf = "Position; ";
  for (std::size_t k = 1; k <= nBolzen; ++k)
    kopf += ";Zuglast Bolzen " + Ganz(static_cast<int64_t>(k));
  kopf += "; ";
  for (std::size_t k = 1; k <= nBolzen; ++k)
    kopf += ";Querlast Bolzen " + Ganz(static_cast<int64_t>(k));
  kopf += "; ;Position";
  for (std::size_t j = 1; j <= nSlots; ++j)
    kopf += ";Biegemoment Schraube " + Ganz(static_cast<int64_t>(j));
  setzen(kopf);

  float rasterLaenge = 0;
  const std::vector<float> normiert = VKA.Schraube_Normiert(raster, rasterLaenge);
  const float s = VKA.GetBolzenraster().size() > 1 ? VKA.GetBolzenraster()[1] : 0;
  if (!raster.empty()) raster[0] = x1 - static_cast<float>(pL);
  for (int32_t i = 0; i <= obergrenze; i += zaehlerSchritt) {
    std::string z = Dez(raster.empty() ? 0 : raster[0]) + "; ";
    for (std::size_t k = 0; k < nBolzen; ++k)
      z += ";" + Dez(VKA.Bolzen_Gesamtlast(raster, bolzen[k], ZugLast));
    z += "; ";
    for (std::size_t k = 0; k < nBolzen; ++k)
      z += ";" + Dez(VKA.Bolzen_Gesamtlast(raster, bolzen[k], QuerLast));
    z += "; ;" + Ganz(Naechste(static_cast<double>(s) - i + e));
    for (float m : VKA.Biegung_Schiene_Moment(ZugLast, normiert, i)) z += ";" + Dez(m);
    setzen(z);
    if (!raster.empty()) raster[0] += vorschub;
  }
  zeile += 3;

  std::string bolzenKopf;
  std::string spalten = "Position";
  for (std::size_t k = 1; k <= nBolzen; ++k) {
    bolzenKopf += ";Bolzen " + Ganz(static_cast<int64_t>(k)) + std::string(12, ';');
    spalten += ";Zuglast;Querlast;5_6;5_7;5_8;5_9;5_10;5_11;6_6;6_7;6_8;6_9;";
  }
  setzen(bolzenKopf);
  setzen(spalten);
  for (int32_t j = 0; j < N_7_4_Platzierungen(); ++j) {
    std::string z = Ganz(Naechste(static_cast<double>(j) + e));
    for (std::size_t k = 0; k < nBolzen && k < static_cast<std::size_t>(N_7_4_Eintraege()); ++k) {
      for (float v : N_7_4_Werte(j, static_cast<int32_t>(k))) z += ";" + Dez(v);
      z += ";";
    }
    setzen(z);
  }
  return zeilen;
}
