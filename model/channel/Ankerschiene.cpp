// Profile table, stud layout and project-file block of the anchor channel.
// The load transfer and the steel checks are in AnkerschieneLasten.cpp.

#include "model/channel/Ankerschiene.h"

#include <cmath>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "core/Textsprache.h"

namespace {

// Every row is complete. The other maker's rows ("HTA-CE") publish no steel
// resistance of the stud itself; their stud-to-channel connection governs the
// stud in tension, so N_Rk,s,a takes the row's N_Rk,s,c.
constexpr TAnkerschiene::Profil kProfile[] = {
    // name            Oeff  t    Einb  Wi  ri   Iy     d    smin smax e   Lmin hef  cmin cover
    //                 NRkp,cr NRkp,ucr a_ch ccrN scrN NRksa NRksc NRksl slN VRksl Kante MRk
    {"VKA-CE 28/15", 12,    2.3f,  2.3f, 90,  2.3f,  3874, 6,  50, 200, 25,   100, 45, 40, 25,
     9.4f,           13.2f, 0.81f, 111,  223, 15.3f, 18,   18, 56, 18,  3.1f, 432},
    {"VKA-CE 38/17", 18, 3,     3,   90,  3,     7787, 8,  50, 200, 25,   100, 72, 50, 23,
     13.6f,          19, 0.87f, 164, 328, 27.1f, 28,   28, 76, 30,  6.2f, 836},
    {"VKA-CE 40/25", 18, 2.5f,  5.4f, 48,  2.5f,  19095, 8,  50, 250, 25,   100, 80, 50, 25,
     13.6f,          19, 0.89f, 178,  356, 27.1f, 20,    20, 80, 31,  5.9f, 1262},
    {"VKA-CE 50/31", 22,    3,     7.39f, 48,  3,     44781, 10, 50,  250, 25,   100, 99, 75, 24,
     18.4f,          25.8f, 0.91f, 206,   413, 42.4f, 32,    32, 100, 59,  4.2f, 2528},
    {"VKA-CE 52/34", 22,    4,     7.8f, 48,  3,     70663, 13, 80,  250, 35,   150, 151, 100, 26,
     32.2f,          45.1f, 0.97f, 258,  516, 71.7f, 76,    76, 106, 74,  4.7f, 3297},
    {"VKA-CE 53/34", 22,    4.5f,  7.7f, 48,  3,     76681, 13, 80,  250, 35,   150, 151, 100, 26,
     32.2f,          45.1f, 0.97f, 258,  516, 71.7f, 76,    76, 106, 74,  4.7f, 3297},
    {"HTA-CE 28/15", 12,   2.5f,  2.5f, 90,  2.5f, 4060, 6, 50, 200, 25,   100, 45, 40, 30,
     7.6f,           7.6f, 0.81f, 111,  223, 9,    9,    9, 42, 9,   2.5f, 324},
    {"HTA-CE 38/17", 18,    3,     3,   90,  3,  8547, 8,  50, 200, 25, 100, 76, 50, 30,
     11.7f,          11.7f, 0.88f, 171, 342, 18, 18,   18, 52, 18,  3,  593},
    {"HTA-CE 40/22", 18,    2.4f,  6,   48,  2.4f, 19759, 8,  50, 250, 25, 150, 79, 50, 30,
     13.5f,          13.5f, 0.88f, 176, 352, 20,   20,    20, 65, 20,  3,  1080},
    {"HTA-CE 40/25", 18,    2.5f,  5.4f, 48,  2.5f, 19097, 8,  50, 250, 25, 150, 79, 50, 30,
     13.5f,          13.5f, 0.88f, 176,  352, 20,   20,    20, 65, 20,  3,  1071},
    {"HTA-CE 49/30", 22,    3,     7.39f, 48,  3,  41827, 10, 50, 250, 25,   150, 94, 75, 30,
     21.1f,          21.1f, 0.91f, 199,   399, 31, 31,    31, 81, 31,  3.5f, 1708},
    {"HTA-CE 50/30", 22.5f, 3,     7.85f, 48,  3,  51904, 10, 50, 250, 25,   150, 94, 75, 30,
     21.1f,          21.1f, 0.91f, 199,   399, 31, 31,    31, 81, 31,  3.5f, 2081},
    {"HTA-CE 52/34", 22.5f, 4,     7.85f, 48,  4,  93262, 13, 80, 250, 35,   150, 155, 100, 30,
     25.7f,          25.7f, 0.98f, 260,   521, 55, 55,    55, 88, 55,  3.5f, 3445},
    {"HTA-CE 54/33", 22,    4.5f,  7.9f, 48,  4.5f, 72079, 13, 80, 250, 35,   150, 155, 100, 30,
     25.7f,          25.7f, 0.98f, 260,  521, 55,   55,    55, 88, 55,  3.5f, 2984},
};

}  // namespace

const TAnkerschiene::Profil* TAnkerschiene::ProfilDaten(const std::string& Typ) {
  for (const auto& p : kProfile) {
    if (Typ == p.name) return &p;
  }
  return nullptr;
}

TAnkerschiene::TAnkerschiene() { MaszeSetzen("VKA-CE 28/15", 150); }

const std::vector<std::string>& TAnkerschiene::ProfilNamen() {
  static const std::vector<std::string> namen = [] {
    std::vector<std::string> v;
    for (const auto& p : kProfile) v.emplace_back(p.name);
    return v;
  }();
  return namen;
}

bool TAnkerschiene::ProfilBekannt(const std::string& Typ) { return ProfilDaten(Typ) != nullptr; }

void TAnkerschiene::ProfilSetzen(const Profil& p) {
  Oeffnung = p.Oeffnung;
  Blechdicke = p.Blechdicke;
  Einbiegung = p.Einbiegung;
  Einbiegung_Winkel = p.Einbiegung_Winkel;
  Innenradius = p.Innenradius;
  Traegheitsmoment_Iy = p.Iy;
  KB.MaszeSetzen(p.Bolzen_d);
  MinBolzenAbstand = p.MinBolzenAbstand;
  MaxBolzenAbstand = p.MaxBolzenAbstand;
  BolzenEndAbstand = p.BolzenEndAbstand;
  MinLaenge = p.MinLaenge;
  MinEffektiveVerankerungstiefe = p.hef;
  MinRandabstand = p.MinRandabstand;
  MinRandabstandSchiene = 0;
  MinBetonueberdeckung = p.MinBetonueberdeckung;
  Charakteristischer_Widerstand_Pullout_Zug = p.NRkp_gerissen;
  Charakteristischer_Widerstand_Pullout_Zug_ungerissen = p.NRkp_ungerissen;
  alpha_Betonausbruch = p.alpha_ch;
  Charakteristischer_Randabstand_Betonausbruch = p.c_crN;
  Charakteristischer_Achsabstand_Betonausbruch = p.s_crN;
  Charakteristischer_Widerstand_Stahlversagen_Anker = p.NRksa;
  Charakteristischer_Widerstand_Verbindung = p.NRksc;
  Charakteristischer_Widerstand_Aufbiegen_Werte = p.NRksl;
  SchraubenAbstand_Aufbiegen = p.s_lN;
  Charakteristischer_Widerstand_Aufbiegen_Quer = p.VRksl;
  Beiwert_Betonkantenbruch = p.Beiwert_Kante;
  Charakteristischer_Biegewiderstand_Zug = p.MRk_flex;
}

bool TAnkerschiene::MaszeSetzen(const std::string& Typ, float L) {
  const Profil* p = ProfilDaten(Typ);
  if (p == nullptr) return false;

  // Width and height are the numbers of the name: "VKA-CE 28/15".
  const auto teile = karvelo::Split(Typ, " /");
  if (teile.size() > 1) karvelo::ParseDecimal(teile[1], Breite);
  if (teile.size() > 2) karvelo::ParseDecimal(teile[2], Hoehe);
  Name = Typ;
  Material = "1.4362";
  MinBetonueberdeckung = 30;
  ProfilSetzen(*p);

  if (!(L >= MinLaenge)) {  // also NaN
    Laenge = MinLaenge;
  } else if (L > MaxLaenge) {
    Laenge = MaxLaenge;
  } else {
    Laenge = L;
  }
  MinBauteildicke = MinEffektiveVerankerungstiefe + KB.GetKopfHoehe() + MinBetonueberdeckung;
  MinRandabstand2 = MinRandabstand;
  effektive_Verankerungstiefe = MinEffektiveVerankerungstiefe;
  int32_t n = GetMinBolzenAnzahl();
  BolzenRaster_Erstellen(n);
  Justierung = true;
  return true;
}

void TAnkerschiene::SetMinBetonueberdeckung(float B) {
  MinBetonueberdeckung = B;
  MinBauteildicke = MinEffektiveVerankerungstiefe + KB.GetKopfHoehe() + B;
}

int32_t TAnkerschiene::GetMinBolzenAnzahl() const {
  const double k =
      std::ceil(static_cast<double>((Laenge - 2 * BolzenEndAbstand) / MaxBolzenAbstand));
  return k > 0 ? karvelo::RoundToInt32Or(k, 1) + 1 : 2;
}

int32_t TAnkerschiene::GetMaxBolzenAnzahl() const {
  const double k =
      std::floor(static_cast<double>((Laenge - 2 * BolzenEndAbstand) / MinBolzenAbstand));
  return k > 0 ? karvelo::RoundToInt32Or(k, 1) + 1 : 2;
}

void TAnkerschiene::BolzenRaster_Erstellen(int32_t& Bolzen_Anzahl) {
  // A count below 2 (also one read from a damaged file) cannot describe a
  // layout; it is taken as 2 and then brought within the spacing limits.
  int32_t n = Bolzen_Anzahl < 2 ? 2 : Bolzen_Anzahl;
  const float frei = Laenge - 2 * BolzenEndAbstand;
  float s = frei / static_cast<float>(n - 1);
  if (s < MinBolzenAbstand) {
    n = GetMaxBolzenAnzahl();
    s = frei / static_cast<float>(n - 1);
  } else if (s > MaxBolzenAbstand) {
    n = GetMinBolzenAnzahl();
    s = frei / static_cast<float>(n - 1);
  }
  Bolzenabstand = s;
  Bolzenraster.assign(static_cast<std::size_t>(n) + 1, s);
  Bolzenraster.front() = BolzenEndAbstand;
  Bolzenraster.back() = BolzenEndAbstand;
  Bolzen_Anzahl = n;
}

float TAnkerschiene::BolzenPosition(int32_t Index) const {
  const int32_t letzter = BolzenAnzahl() - 1;
  if (Index > letzter) Index = letzter;
  if (Index < 0) Index = 0;
  float summe = 0;
  for (int32_t i = 0; i <= Index; ++i) summe += Bolzenraster[static_cast<std::size_t>(i)];
  return summe;
}

std::string TAnkerschiene::GetBezeichnung(bool Uebergabe) const {
  if (Uebergabe) {
    return "Ankerschiene" + karvelo::ReplaceAll(Name, "-", " ") + " L=" + Runden(Laenge, 0) +
           "mm D4";
  }
  return Name + "-" + Runden(Laenge, 0);
}

float TAnkerschiene::GetMinRandabstandSchiene() const {
  if (MinRandabstandSchiene != 0) return MinRandabstandSchiene;
  return MinRandabstand - BolzenEndAbstand;
}

float TAnkerschiene::GetCharakteristischer_Widerstand_Pullout_Zug(bool gerissen) const {
  return gerissen ? Charakteristischer_Widerstand_Pullout_Zug
                  : Charakteristischer_Widerstand_Pullout_Zug_ungerissen;
}

float TAnkerschiene::GetCharakteristischer_Achsabstand_Betonausbruch() const {
  const float hef = MinEffektiveVerankerungstiefe;
  return 2 * (2.8f - 1.3f * hef / 180) * hef;
}

float TAnkerschiene::GetCharakteristischer_Randabstand_Betonausbruch() const {
  return 0.5f * GetCharakteristischer_Achsabstand_Betonausbruch();
}

float TAnkerschiene::Charakteristischer_Achsabstand_Spalten() const {
  return 6 * MinEffektiveVerankerungstiefe;
}

std::vector<std::string> TAnkerschiene::SpeicherText() const {
  std::vector<std::string> z;
  z.reserve(11);
  z.emplace_back("$Schiene");
  z.push_back(Name);
  z.push_back(ZahlText(Laenge));
  z.push_back(karvelo::IntText(BolzenAnzahl()));
  z.push_back(ZahlText(Schrittweite));
  z.push_back(ZahlText(Bereich));
  z.push_back(BoolText(Justierung));
  z.push_back(DetailName);
  for (auto& l : KB.SpeicherText()) z.push_back(std::move(l));
  z.emplace_back("");
  return z;
}

void TAnkerschiene::Laden(const karvelo::Section& s) {
  const std::string& kopf = s.line(0);
  const bool kurz = kopf == "$_Schiene";
  if (kopf != "$Schiene" && !kurz) return;

  const std::string& profil = s.line(1);
  if (!ProfilBekannt(profil)) {
    throw karvelo::UnknownProfileError(GetStringFromResource(9021, karvelo::Textsprache()) + " \"" +
                                       profil + "\"");
  }
  float laenge = 200;
  s.readFloat(2, laenge);
  MaszeSetzen(profil, laenge);
  int32_t n = 2;
  s.readInt(3, n);
  BolzenRaster_Erstellen(n);
  if (kurz) return;

  s.readFloat(4, Schrittweite);
  s.readFloat(5, Bereich);
  s.readBool(6, Justierung);
  s.readText(7, DetailName);
  if (s.line(8) == "$Kopfbolzen") KB.Laden(s.sub(8, 2));
}
