#include "model/panel/EinspannAnker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "model/channel/Wertebereich.h"
#include "model/panel/EinspannAnkerDaten.h"
#include "model/panel/ZubehoerBlock.h"

namespace {

// The lines every block ends with after its values and accessory tail:
// empty ones, the material's line among them.
constexpr std::size_t FuellZeilen = 51;
// The material a new anchor has; its line stays empty for it.
const char* const StandardMaterial = "1.4362";
// Section line of the accessory marker; the material follows the accessory
// tail, which takes two lines (marker and count) also when it is empty.
constexpr int32_t ZubehoerZeile = 50;

}  // namespace

TEinspannAnker::TEinspannAnker() {
  Dateien.clear();
  Ankertyp = "PK-EJ";
  DetailIndex = 0;
  Laststufe = 1;
  BewehrungBetondeckung = 25;
  SetMaterial(StandardMaterial);
  MaszeSetzen("");
}

void TEinspannAnker::MaszeSetzen(const std::string& Typ) {
  int32_t k = 0;
  if (!Typ.empty() && IstIndex(Typ, k) && k < std::numeric_limits<int32_t>::max()) {
    DetailIndex = k;
    Laststufe = k + 1;
  }
  DuebelAbstand = 65;
  DruckpunktAbstand = 50;
  ProfilBetonAbstand = HatJ() ? 15.0f : 10.0f;
  minPosX = 120;
  minPosY = 50;
  LangLoch = Laststufe <= 1 ? "14x80" : Laststufe <= 4 ? "18x80" : "22x80";

  if (const TEinspannStufe* s = EinspannStufe(Laststufe)) {
    ProfilHoehe = s->ProfilHoehe;
    ProfilBreite = s->ProfilBreite;
    ProfilUBreite = s->ProfilUBreite;
    ProfilDicke = s->ProfilDicke;
    BewehrungLaenge = s->BewehrungLaenge;
    BewehrungDurchmesser = s->BewehrungDurchmesser;
    BewehrungAbstand = s->BewehrungAbstand;
    BewehrungQuerschnitt = s->BewehrungQuerschnitt;
    BewehrungVorne = s->BewehrungVorne;
    Bewehrung_Grundwert = s->Bewehrung_Grundwert;
    Bewehrung_Min = s->Bewehrung_Min;
    MaxDuebel = s->MaxDuebel;
    LangLoch = s->LangLoch;
    Druckschraube = s->Druckschraube;
    Durchmesser = s->Durchmesser;
    DUSBreite = s->DUSBreite;
    NahtDicke = s->NahtDicke;
    NahtLaenge = s->NahtLaenge;
    NahtMaxLaenge = s->NahtMaxLaenge;
    Delta_L = s->Delta_L;
    A_Querschnitt = s->A_Querschnitt;
    I_y = s->I_y;
    I_z = s->I_z;
    W_y_el = s->W_y_el;
    W_z_el = s->W_z_el;
    M_plyd = s->M_plyd;
    M_plzd = s->M_plzd;
    N_pld = s->N_pld;
    V_plzd = s->V_plzd;
    V_Rd = s->V_Rd;
    StandardLaengen = s->StandardLaengen;
    if (ProfilBetonAbstand == 15) {
      DVP.Masze(s->DVP_J_Breite, s->DVP_J_Dicke, "");
      SchraubBlock.Masze(s->SchraubBlock_J_Breite, s->SchraubBlock_J_Dicke, "");
    } else {
      DVP.Masze(s->DVP_Breite, s->DVP_Dicke, "");
      SchraubBlock.Masze(0, 0, "");
    }
  }
  int32_t gewinde = 0;
  if (MaxDuebel.size() > 1 && karvelo::ParseInt(std::string_view(MaxDuebel).substr(1), gewinde))
    gezUS.MaszeSetzen(gewinde, "gez");

  MaxLaenge = 2000;
  BewehrungStreckgrenze = 43.5f;
  NahtStreckgrenze = 34.55f;
  Bewehrung_BeiwertAlpha = 1;
  MinBetondickeSetzen();
  Laenge = StandardLaengen[static_cast<std::size_t>(StandardLaengeIndex(Luftschicht))];
  BewehrungVersatz = HatA() ? ProfilHoehe - BewehrungLaenge : 0.0f;
}

std::string TEinspannAnker::GetAnkerName() const {
  return Ankertyp + (Bewehrung_Edelstahl ? "S" : "") + "-" + karvelo::IntText(Laststufe) + "-" +
         Runden(Laenge, 0);
}

std::string TEinspannAnker::GetAnkerTyp(bool Bindestrich) const {
  if (Bindestrich) return Ankertyp;
  std::string r;
  for (char c : Ankertyp)
    if (c != '-') r += c;
  return r;
}

std::vector<std::string> TEinspannAnker::SpeicherText() const {
  std::vector<std::string> z = KopfText("PK-E");
  const float werte1[] = {Laenge,
                          GetEinbindetiefe(),
                          DuebelAbstand,
                          DruckpunktAbstand,
                          ProfilBetonAbstand,
                          ProfilHoehe,
                          ProfilBreite,
                          ProfilUBreite,
                          ProfilDicke,
                          BewehrungLaenge,
                          BewehrungDurchmesser,
                          BewehrungAbstand,
                          BewehrungVersatz,
                          BewehrungVorne};
  for (float w : werte1) z.push_back(DateiZahl(w));
  z.push_back(Ankertyp);
  z.push_back(karvelo::IntText(Laststufe));
  z.push_back(MaxDuebel);
  z.push_back(Druckschraube);
  z.push_back(DateiZahl(DUSBreite));
  z.push_back(DateiZahl(DVP.GetDurchmesser()));
  z.push_back(DateiZahl(DVP.GetDicke()));
  z.push_back(DateiZahl(gezUS.GetDurchmesser()));
  z.push_back(DateiZahl(gezUS.GetDicke()));
  z.push_back(DateiZahl(BewehrungBetondeckung));
  z.push_back(BoolText(Bewehrung_Edelstahl));
  LastZeilenText(z);
  // The block keeps the length it always had: the material takes the place
  // of an empty line.
  const std::size_t laenge = z.size() + (Zubehoer.empty() ? 0 : 2 + Zubehoer.size()) + FuellZeilen;
  if (Zubehoer.empty()) {
    z.resize(z.size() + 2);
  } else {
    karvelo::ZubehoerSchreiben(z, "Zubehoer", Zubehoer);
  }
  z.push_back(Material == StandardMaterial ? std::string() : Material);
  z.resize(laenge);
  return z;
}

void TEinspannAnker::WerteBereichPruefen(const std::string& Objekt) const {
  using karvelo::BereichPruefen;
  TBauteil::WerteBereichPruefen(Objekt);
  BereichPruefen(Objekt, "Laenge", Laenge, 0, 1e5f);
  BereichPruefen(Objekt, "DUSBreite", DUSBreite, -1e4f, 1e4f);
  BereichPruefen(Objekt, "BewehrungBetondeckung", BewehrungBetondeckung, 0, 1e4f);
  BereichPruefen(Objekt, "DVP", DVP.GetDurchmesser(), 0, 1e4f);
  BereichPruefen(Objekt, "DVP.Dicke", DVP.GetDicke(), 0, 1e4f);
  BereichPruefen(Objekt, "gezUS", gezUS.GetDurchmesser(), 0, 1e4f);
  BereichPruefen(Objekt, "gezUS.Dicke", gezUS.GetDicke(), 0, 1e4f);
}

std::vector<std::string> TEinspannAnker::Ankertypen() {
  return {"PK-E", "PK-EJ", "PK-EA", "PK-EJA"};
}

std::vector<std::string> TEinspannAnker::Materialien() { return {StandardMaterial, "1.4062"}; }

void TEinspannAnker::Laden(const karvelo::Section& eingabe) {
  // The block's own lines, also where it is shorter than the block the
  // anchor writes (a line past its end reads as empty): a line the reader
  // does not take, or reads as no number, is named as the block's line,
  // never as a line of a copy. The anchor reads its decimals as they stand.
  const karvelo::Section s = eingabe.withoutRounding();
  if (s.line(1) != "PK-E") {
    MaszeSetzen(IndexText(Laststufe - 1));
    return;
  }
  // Section line k + 1 holds block line k.
  KopfLaden(s);
  // A restraint anchor is cast in without a built-in part (sizing never
  // names one): a text there would be printed in the mass list as one, such
  // as a detail name that took its line.
  karvelo::KatalogPruefen({}, "Einbauteil", Einbauteil, std::vector<std::string>{std::string()},
                          18);
  float laenge = 0;
  s.readFloat(19, laenge);
  float* felder[] = {&DuebelAbstand,    &DruckpunktAbstand, &ProfilBetonAbstand,
                     &ProfilHoehe,      &ProfilBreite,      &ProfilUBreite,
                     &ProfilDicke,      &BewehrungLaenge,   &BewehrungDurchmesser,
                     &BewehrungAbstand, &BewehrungVersatz,  &BewehrungVorne};
  int32_t i = 21;
  for (float* f : felder) s.readFloat(i++, *f);
  // The sizing reads the letters "J" and "A" of the type: "pk-ej" would be
  // taken as "PK-E". A section that ends before the line keeps the type.
  if (eingabe.size() > 33) {
    s.readText(33, Ankertyp);
    karvelo::KatalogPruefen({}, "Ankertyp", Ankertyp, Ankertypen(), 33);
  }
  // A level the table does not have is no level of this anchor: refused,
  // naming its line, rather than kept at the current one (the values the
  // level gives would then not be the file's).
  int32_t stufe = 0;
  int64_t weit = 0;
  const bool stufeGelesen = s.readInt(34, stufe);
  if (stufeGelesen) {
    if (EinspannStufe(stufe) == nullptr)
      karvelo::GanzzahlPruefen({}, "Laststufe", stufe, 1, EinspannStufenAnzahl, 34);
    Laststufe = stufe;
  } else if (karvelo::ParseInt(s.line(34), weit)) {
    // Beyond the range of whole numbers the reader takes: no level either.
    karvelo::GanzzahlPruefen({}, "Laststufe", weit, 1, EinspannStufenAnzahl, 34);
  } else if (float zahl = 0; karvelo::ParseDecimal(s.line(34), zahl) &&
                             !(std::isfinite(zahl) && zahl != std::trunc(zahl))) {
    // A number written otherwise than as a whole number ("3e0", "inf") is
    // no level either: named by its own line, rather than by the values the
    // level kept gives (a fraction is named as one by the block's reader, a
    // text that is no number as such).
    std::vector<std::string> stufen;
    for (int32_t k = 1; k <= EinspannStufenAnzahl; ++k) stufen.push_back(karvelo::IntText(k));
    karvelo::KatalogPruefen({}, "Laststufe", s.line(34), stufen, 34);
  }
  s.readText(35, MaxDuebel);
  s.readText(36, Druckschraube);
  // The dowel thread and the pressure screw follow from the level (the
  // level sets them anew): where the file's are another level's, the level
  // is what does not belong, and is named.
  if (const TEinspannStufe* t = EinspannStufe(Laststufe); t != nullptr && stufeGelesen) {
    karvelo::StufenWertPruefen({}, "Laststufe", Laststufe, "MaxDuebel", MaxDuebel, t->MaxDuebel,
                               34);
    karvelo::StufenWertPruefen({}, "Laststufe", Laststufe, "Druckschraube", Druckschraube,
                               t->Druckschraube, 34);
  }
  s.readFloat(37, DUSBreite);
  float b = 0, d = 0;
  if (s.readFloat(38, b) && s.readFloat(39, d)) DVP.Masze(b, d, "");
  if (s.readFloat(40, b) && s.readFloat(41, d)) gezUS.Masze(b, d, "gez");
  float deckung = BewehrungBetondeckung;
  if (s.readFloat(42, deckung)) BewehrungBetondeckung = EinspannDeckungBegrenzt(deckung);
  s.readBool(43, Bewehrung_Edelstahl);
  s.readFloat(44, ZulaessigeDruckLast);
  s.readText(45, GesetzteLast);
  s.readText(46, Duebel);
  s.readFloat(47, gamma_Q_WS);
  s.readBool(48, GammaAktiv);
  s.readText(49, EinbauteilName);
  const int32_t ende = karvelo::ZubehoerLesen(s, ZubehoerZeile, "Zubehoer", Zubehoer);
  // The profile steel: f_y,k follows from it. A file of an earlier version
  // has no such line (an empty filler there): the standard material.
  const int32_t materialZeile = ende == ZubehoerZeile ? ZubehoerZeile + 2 : ende;
  std::string material = s.line(materialZeile);
  if (material.empty()) material = StandardMaterial;
  karvelo::KatalogPruefen({}, "Material", material, Materialien(), materialZeile);
  SetMaterial(material);

  MaszeSetzen(IndexText(Laststufe - 1));
  if (laenge > 0) Laenge = laenge;
}

void TEinspannAnker::DefaultDetailName(const std::string&, const std::string&, const std::string&) {
}

void TEinspannAnker::SetAnkertyp(const std::string& A) {
  Ankertyp = A;
  MaszeSetzen("");
}

void TEinspannAnker::SetLaststufe(int32_t L) {
  if (L == std::numeric_limits<int32_t>::min()) return;
  Laststufe = L;
  DetailIndex = L - 1;
  MaszeSetzen(IndexText(L - 1));
}

void TEinspannAnker::SetLaenge(float L) {
  const float minimum = GetMinLaenge();
  Laenge = L >= minimum ? L : minimum;
  if (Laenge > MaxLaenge) Laenge = MaxLaenge;
}

void TEinspannAnker::SetBewehrungBetondeckung(float B) {
  BewehrungBetondeckung = EinspannDeckungBegrenzt(B);
  MinBetondickeSetzen();
}

void TEinspannAnker::SetBewehrung_Edelstahl(bool B) {
  Bewehrung_Edelstahl = B;
  MinBetondickeSetzen();
}

void TEinspannAnker::SetMaterial(const std::string& M) {
  Material = M;
  f_yk = M == "1.4362" ? 400.0f : 450.0f;
  E_Modul = 200000;
}

void TEinspannAnker::MinBetondickeSetzen() {
  minBetondicke = EinspannMinBetondicke(BewehrungAbstand, BewehrungVorne, BewehrungBetondeckung,
                                        Bewehrung_Edelstahl);
}

float TEinspannAnker::GetEinbindetiefe() const {
  return BewehrungVorne + BewehrungAbstand + BewehrungBetondeckung;
}

float TEinspannAnker::GetDrehLaenge() const {
  return Laenge - GetEinbindetiefe() - Luftschicht - DruckpunktAbstand - DuebelAbstand;
}

float TEinspannAnker::GetDruckpunktBewehrungAbstand() const {
  return GetEinbindetiefe() - BewehrungVorne - BewehrungAbstand / 2 + Luftschicht +
         DruckpunktAbstand;
}

float TEinspannAnker::GetReduzierteDVPBreite() const {
  return std::min(DVP.GetDurchmesser(), 2 * DVP.GetDicke() + ProfilUBreite - 4 * ProfilDicke);
}

float TEinspannAnker::GetNahtFlaeche() const { return NahtDicke * NahtLaenge; }

float TEinspannAnker::GetMinLaenge() const {
  return GetEinbindetiefe() + Luftschicht + DruckpunktAbstand + DuebelAbstand + Delta_L + 1;
}

bool TEinspannAnker::Kontrolle_Bewehrung(karvelo::Plattenhoehe Hoehe, karvelo::Plattendicke Dicke,
                                         int32_t InnenAussen) const {
  const float FTHoehe = Hoehe.Wert, FTDicke = Dicke.Wert;
  bool ok = true;
  if (FTHoehe > 0) {
    if (HatA()) {
      if (PosY - (BewehrungLaenge - ProfilHoehe) < -FTHoehe / 2 + BewehrungBetondeckung) ok = false;
    } else {
      if (PosY + BewehrungLaenge > FTHoehe / 2 - BewehrungBetondeckung) ok = false;
    }
  }
  if (FTDicke > 0) {
    const float c = EinspannMindestDeckung(Bewehrung_Edelstahl);
    const bool innen = BewehrungBetondeckung >= c;
    const bool aussen = !(FTDicke - GetEinbindetiefe() + BewehrungVorne < c);
    if (InnenAussen == 1) {
      ok = ok && innen;
    } else if (InnenAussen == 2) {
      ok = ok && aussen;
    } else {
      ok = ok && innen && aussen;
    }
  }
  return ok;
}

std::unique_ptr<TBauteil> TEinspannAnker::Clone() const {
  return std::make_unique<TEinspannAnker>(*this, KopieTag{});
}
