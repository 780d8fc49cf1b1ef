// Set-up, setters, screw loads and screw layout of the channel element.

#include "model/channel/SchieneFertigteil.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Textsprache.h"

namespace {

std::size_t Idx(int32_t i) { return static_cast<std::size_t>(i); }

// The smaller of two set values, else the larger (the set one or the unset).
float KleinererGesetzter(float a, float b) {
  if (a > 0 && b > 0) return std::min(a, b);
  return std::max(a, b);
}

}  // namespace

TSchieneFertigteil::TSchieneFertigteil() : TSchieneFertigteil(NurEingaben{}) {
  ErgebnisseBerechnen();
}

TSchieneFertigteil::TSchieneFertigteil(NurEingaben) {
  // String 6003 ("VKA") reads the same in both languages.
  PlattenName = GetStringFromResource(6003, karvelo::kDeutsch) + " 1";
  Bemerkung.clear();
  Anzahl = 1;
  Beton.SetBeton("C20/25");
  Beton.Setgerissen(true);
  SlotsSetzen(4);
  Schraubenraster[0] = VKA.GetLaenge() / 2;
  Staendige_ZugLasten[0] = 3.0f;
  Staendige_QuerLasten[0] = 1.5f;
  DesignLasten = true;
  EingabenAngleichen();
}

bool TSchieneFertigteil::Neuberechnen() {
  const bool bewegt = EingabenAngleichen();
  ErgebnisseBerechnen();
  return bewegt;
}

bool TSchieneFertigteil::EingabenAngleichen() {
  // The screw's head, torques, spacing and resistances follow the channel
  // and the concrete; its thread, material, lever arm, degree of restraint
  // and clamping length stay.
  const float klemm = VTR.GetKlaemmlaenge();
  VTR.MaszeSetzen(VTR.GetGewinde(), VTR.GetMaterial(), VKA.GetName(), Beton.DruckWert());
  VTR.SetKlaemmlaenge(klemm);
  // Every gap before a placed screw is closed, not only what one pass of
  // the gap closing reaches: an element left with a gap (first slot empty,
  // then three screws) would move a screw again at each recalculation, and
  // a saved block would not read back as it was written.
  bool bewegt = false;
  for (std::size_t n = 0; n < Schraubenraster.size() && Schrauben_LeerspalteRaus(); ++n) {
    bewegt = true;
  }
  // The block holds the sweep's step and range, which the stud load sweep
  // sets (to the same values again).
  VKA.SweepSetzen();
  return bewegt;
}

void TSchieneFertigteil::ErgebnisseBerechnen() {
  for (std::size_t i = 0; i < Schraubenraster.size(); ++i)
    Lasten_Berechnen(static_cast<int32_t>(i));
  VKA.Bolzen_MaxLast(ZugLast, QuerLast, Schraubenraster);
  TInteraktionBetonStand s;
  s.Wert = Interaktion_Beton(Schraubenraster, s.Pos, s.ID, s.Max_beta);
  stand74_ = std::move(s);
}

std::unique_ptr<TSchieneFertigteil> TSchieneFertigteil::Clone() const {
  return std::make_unique<TSchieneFertigteil>(*this, CloneTag{});
}

void TSchieneFertigteil::SlotsSetzen(std::size_t n) {
  for (auto* v : {&Schraubenraster, &ZugLast, &QuerLast, &Staendige_ZugLasten,
                  &Veraenderliche_ZugLasten, &Staendige_QuerLasten, &Veraenderliche_QuerLasten}) {
    v->resize(n, 0.0f);
  }
}

// --- Set-up ------------------------------------------------------------------

void TSchieneFertigteil::MaszeUebernehmen(const std::string& Name,
                                          const TSchieneFertigteil& VKA_FT) {
  PlattenName = Name;
  SetDicke(VKA_FT.Dicke);
  SetRandabstand_c_11(VKA_FT.Randabstand_c_11);
  SetRandabstand_c_12(VKA_FT.Randabstand_c_12);
  Beton.SetBeton(VKA_FT.Beton.GetBeton());
  Beton.Setgerissen(VKA_FT.Beton.Getgerissen());
  SetdichteBewehrung(VKA_FT.dichteBewehrung);
  SetZusatzBewehrung(VKA_FT.ZusatzBewehrung);
  SetRandbewehrung(VKA_FT.Randbewehrung);
  SetSpaltzugbewehrung(VKA_FT.Spaltzugbewehrung);
  SetZugbewehrung(VKA_FT.Zugbewehrung);
  SetQuerbewehrung(VKA_FT.Querbewehrung);
  SetBewehrung_Durchmesser(VKA_FT.Bewehrung_Durchmesser);
  SetBewehrung_Anzahl(VKA_FT.Bewehrung_Anzahl);
  SetBewehrung_Streckgrenze(VKA_FT.Bewehrung_Streckgrenze);
  SetkontrolliertesFertigteil(VKA_FT.kontrolliertesFertigteil);
  SetBeiwert_Staendige_Last(VKA_FT.Beiwert_Staendige_Last);
  SetBeiwert_Veraenderliche_Last(VKA_FT.Beiwert_Veraenderliche_Last);
  SetDesignLasten(VKA_FT.DesignLasten);

  SchieneSetzen(VKA_FT.VKA.GetName(), VKA_FT.VKA.GetLaenge());
  int32_t n = VKA_FT.VKA.BolzenAnzahl();
  VKA.BolzenRaster_Erstellen(n);
  VKA.SetSchrittweite(VKA_FT.VKA.GetSchrittweite());
  VKA.SetBereich(VKA_FT.VKA.GetBereich());
  VKA.SetJustierung(VKA_FT.VKA.GetJustierung());
  VKA.SetMinBetonueberdeckung(VKA_FT.VKA.GetMinBetonueberdeckung());

  // The end distances derive c_2,1 and c_2,2 from the first stud of the
  // channel just copied, and keep the profile's minimum.
  SetRandabstand_e_21(VKA_FT.Randabstand_e_21);
  SetRandabstand_e_22(VKA_FT.Randabstand_e_22);
  // The end distances (e) are the user's, at least the new channel's
  // minimum; the distances from the end studs (c) follow from them with the
  // new channel's stud raster, as a project file derives them.
  const float minEnde = VKA.GetMinRandabstandSchiene();
  if (Randabstand_e_21 > 0) SetRandabstand_e_21(std::max(Randabstand_e_21, minEnde));
  if (Randabstand_e_22 > 0) SetRandabstand_e_22(std::max(Randabstand_e_22, minEnde));

  VTR.MaszeSetzen(VKA_FT.VTR.GetGewinde(), VKA_FT.VTR.GetMaterial(), VKA_FT.VKA.GetName(),
                  Beton.DruckWert());
  VTR.SetHebelarm(VKA_FT.VTR.GetHebelarm());
  VTR.SetKlaemmlaenge(VKA_FT.VTR.GetKlaemmlaenge());
  VTR.SetEinspanngrad(VKA_FT.VTR.GetEinspanngrad());

  // Every slot of the source, also beyond four, so no screw is lost.
  SlotsSetzen(std::max(Schraubenraster.size(), VKA_FT.Schraubenraster.size()));
  for (std::size_t i = 0; i < VKA_FT.Schraubenraster.size(); ++i) {
    Schraubenraster[i] = VKA_FT.Schraubenraster[i];
    Staendige_ZugLasten[i] = VKA_FT.Staendige_ZugLasten[i];
    Veraenderliche_ZugLasten[i] = VKA_FT.Veraenderliche_ZugLasten[i];
    Staendige_QuerLasten[i] = VKA_FT.Staendige_QuerLasten[i];
    Veraenderliche_QuerLasten[i] = VKA_FT.Veraenderliche_QuerLasten[i];
    Lasten_Berechnen(static_cast<int32_t>(i));
  }
  // The stirrups' diameter, cover and bond are not copied: where the copy's
  // reinforcement needs a thicker member, its set thickness follows (as the
  // stirrups' box does).
  DickeAnMindestdicke();
}

bool TSchieneFertigteil::SchieneSetzen(const std::string& Typ, float L) {
  if (!VKA.MaszeSetzen(Typ, L)) return false;
  VKA_MinRaender(Bewehrung_Randabstand);
  return true;
}

void TSchieneFertigteil::VKA_MinRaender(int32_t BewehrungBetondeckung) {
  VKA.MaszeSetzen(VKA.GetName(), VKA.GetLaenge());
  SetBewehrung_Randabstand(BewehrungBetondeckung);
  SetBewehrung_RandOben(BewehrungBetondeckung);
  SetBuegelBewehrung_Randabstand(BewehrungBetondeckung);
  // Every row of the profile table has non-negative minima, so they need no
  // clamping here.
  const float minRand = VKA.GetMinRandabstand();
  if (Randabstand_c_11 > 0 && Randabstand_c_11 < minRand) Randabstand_c_11 = minRand;
  if (Randabstand_c_12 > 0 && Randabstand_c_12 < minRand) Randabstand_c_12 = minRand;
  // The end distances (e) are the user's, at least the new channel's
  // minimum; the distances from the end studs (c) follow from them with the
  // new channel's stud raster, as a project file derives them.
  const float minEnde = VKA.GetMinRandabstandSchiene();
  if (Randabstand_e_21 > 0) SetRandabstand_e_21(std::max(Randabstand_e_21, minEnde));
  if (Randabstand_e_22 > 0) SetRandabstand_e_22(std::max(Randabstand_e_22, minEnde));
  const float minDicke = VKA.GetMinBauteildicke();
  if (Dicke > 0 && Dicke < minDicke) Dicke = minDicke;
}

bool TSchieneFertigteil::GetRandKontrolle() const { return RandMaengel().empty(); }

std::vector<TSchieneFertigteil::TRandMangel> TSchieneFertigteil::RandMaengel() const {
  const TRandMangel werte[] = {
      {TRandGroesse::c_11, Randabstand_c_11, VKA.GetMinRandabstand()},
      {TRandGroesse::c_12, Randabstand_c_12, VKA.GetMinRandabstand2()},
      {TRandGroesse::e_21, Randabstand_e_21, VKA.GetMinRandabstandSchiene()},
      {TRandGroesse::e_22, Randabstand_e_22, VKA.GetMinRandabstandSchiene()},
      // The thickness the page prints as the minimum: with tension
      // reinforcement the stirrups below the channel and their cover need
      // more than the channel itself.
      {TRandGroesse::Dicke, Dicke, GetMinBetondicke()},
  };
  std::vector<TRandMangel> m;
  for (const TRandMangel& w : werte) {
    if (w.Wert > 0 && !(w.Wert >= w.Minimum)) m.push_back(w);
  }
  return m;
}

bool TSchieneFertigteil::DickeAnMindestdicke() {
  // The minimum with tension reinforcement follows the stud loads (the
  // stirrups' anchorage length grows with their utilisation).
  ErgebnisseBerechnen();
  const float minimum = GetMinBetondicke();
  if (!(Dicke > 0) || !std::isfinite(minimum) || !(Dicke < minimum)) return false;
  Dicke = minimum;
  return true;
}

bool TSchieneFertigteil::BetonImAnwendungsbereich() const {
  return Beton.DruckWert() <= MaxBetonDruck;
}

float TSchieneFertigteil::GetRandabstand_c_min() const {
  float r = -1;
  for (float c : {Randabstand_c_11, Randabstand_c_21, Randabstand_c_22}) {
    if (c > 0 && (r < 0 || c <= r)) r = c;
  }
  return r;
}

void TSchieneFertigteil::SetDesignLasten(bool d) {
  if (d == DesignLasten) return;
  DesignLasten = d;
  const float gG = Beiwert_Staendige_Last;
  const float gQ = Beiwert_Veraenderliche_Last;
  // A design load as characteristic loads: permanent as far as the page
  // takes one, the rest variable (within MaxLast too while the design load
  // is one the page can make, MaxDesignLast).
  const auto aufteilen = [gG, gQ](float& staendig, float& veraenderlich) {
    const float design = staendig;
    staendig = design / gG;
    veraenderlich = 0;
    if (staendig > MaxLast) {
      staendig = MaxLast;
      veraenderlich = std::min((design - gG * MaxLast) / gQ, MaxLast);
    }
  };
  for (std::size_t i = 0; i < ZugLast.size(); ++i) {
    if (d) {
      Staendige_ZugLasten[i] = Staendige_ZugLasten[i] * gG + Veraenderliche_ZugLasten[i] * gQ;
      Staendige_QuerLasten[i] = Staendige_QuerLasten[i] * gG + Veraenderliche_QuerLasten[i] * gQ;
      Veraenderliche_ZugLasten[i] = 0;
      Veraenderliche_QuerLasten[i] = 0;
    } else {
      aufteilen(Staendige_ZugLasten[i], Veraenderliche_ZugLasten[i]);
      aufteilen(Staendige_QuerLasten[i], Veraenderliche_QuerLasten[i]);
    }
    Lasten_Berechnen(static_cast<int32_t>(i));
  }
}

float TSchieneFertigteil::MaxDesignLast() const {
  return MaxLast * Beiwert_Staendige_Last + MaxLast * Beiwert_Veraenderliche_Last;
}

float TSchieneFertigteil::MaxEingabeLast(bool Veraenderlich) const {
  if (!DesignLasten) return MaxLast;
  return Veraenderlich ? 0.0f : MaxDesignLast();
}

void TSchieneFertigteil::SetRandabstand_e_21(float e) {
  Randabstand_e_21 = e;
  Randabstand_c_21 = e > 0 ? e + VKA.GetBolzenraster().front() : -1;
}

void TSchieneFertigteil::SetRandabstand_e_22(float e) {
  Randabstand_e_22 = e;
  Randabstand_c_22 = e > 0 ? e + VKA.GetBolzenraster().front() : -1;
}

void TSchieneFertigteil::SetRandabstand_c_21(float c) {
  Randabstand_c_21 = c;
  Randabstand_e_21 = c - VKA.GetBolzenraster().front();
}

void TSchieneFertigteil::SetRandabstand_c_22(float c) {
  Randabstand_c_22 = c;
  Randabstand_e_22 = c - VKA.GetBolzenraster().front();
}

void TSchieneFertigteil::SetZugbewehrung(bool B) {
  Zugbewehrung = B;
  BuegelBewehrung_Durchmesser = B ? 6 : 0;
  const float minimum = GetMinBetondicke();
  if (minimum > Dicke && Dicke > 0) Dicke = minimum;
}

void TSchieneFertigteil::SetQuerbewehrung(bool B) {
  Querbewehrung = B;
  Bewehrung_Durchmesser = B ? 6 : 0;
}

void TSchieneFertigteil::SetBewehrung_Randabstand(int32_t RA) {
  Bewehrung_Randabstand = std::max(RA, 25);
}

void TSchieneFertigteil::SetBewehrung_RandOben(int32_t RO) {
  Bewehrung_RandOben = std::max(RO, VKA.GetHoehe() > 25 ? 35 : 25);
}

void TSchieneFertigteil::SetBuegelBewehrung_Randabstand(int32_t RS) {
  BuegelBewehrung_Randabstand = std::max(RS, 30);
}

void TSchieneFertigteil::SetBewehrung_Anzahl(int32_t RAnz) {
  if (RAnz > 0) Bewehrung_Anzahl = RAnz;
}

void TSchieneFertigteil::SetBewehrung_Betonueberdeckung(float BewBeton) {
  Bewehrung_Betonueberdeckung = BewBeton;
  const float minimum = GetMinBetondicke();
  if (minimum > Dicke) Dicke = minimum;
}

// --- Screw loads and layout ------------------------------------------------------

bool TSchieneFertigteil::EingabenEndlich() const {
  for (const float v :
       {Dicke, Randabstand_c_11, Randabstand_c_12, Randabstand_c_21, Randabstand_c_22,
        Randabstand_e_21, Randabstand_e_22, Bewehrung_Betonueberdeckung, Beiwert_Staendige_Last,
        Beiwert_Veraenderliche_Last, VKA.GetLaenge(), VTR.GetHebelarm(), VTR.GetEinspanngrad()}) {
    if (!std::isfinite(v)) return false;
  }
  for (const auto* feld : {&Schraubenraster, &Staendige_ZugLasten, &Veraenderliche_ZugLasten,
                           &Staendige_QuerLasten, &Veraenderliche_QuerLasten}) {
    for (const float v : *feld) {
      if (!std::isfinite(v)) return false;
    }
  }
  return true;
}

float TSchieneFertigteil::GerichteteLast(int32_t Index, bool Zug) const {
  if (Index < 0 || Idx(Index) >= Schraubenraster.size()) return 0;
  const std::size_t i = Idx(Index);
  // No load is defined while an input is not a number; every check that
  // takes one fails.
  if (!EingabenEndlich()) return std::numeric_limits<float>::quiet_NaN();
  if (!(Schraubenraster[i] > 0)) return 0;
  const std::vector<float>& staendig = Zug ? Staendige_ZugLasten : Staendige_QuerLasten;
  const std::vector<float>& veraenderlich =
      Zug ? Veraenderliche_ZugLasten : Veraenderliche_QuerLasten;
  if (DesignLasten) return staendig[i];
  return Beiwert_Staendige_Last * staendig[i] + Beiwert_Veraenderliche_Last * veraenderlich[i];
}

float TSchieneFertigteil::GerichteteZugLast(int32_t Index) const {
  return GerichteteLast(Index, true);
}

float TSchieneFertigteil::GerichteteQuerLast(int32_t Index) const {
  return GerichteteLast(Index, false);
}

void TSchieneFertigteil::Lasten_Berechnen(int32_t Index) {
  if (Index < 0 || Idx(Index) >= Schraubenraster.size()) return;
  const std::size_t i = Idx(Index);
  // A pressing screw carries no tension (NaN stays NaN); a shear is
  // verified by its magnitude.
  const float n = GerichteteZugLast(Index);
  ZugLast[i] = n < 0 ? 0.0f : n;
  QuerLast[i] = std::fabs(GerichteteQuerLast(Index));
}

bool TSchieneFertigteil::NurDruck() const {
  bool drueckt = false;
  for (std::size_t i = 0; i < Schraubenraster.size(); ++i) {
    const float n = GerichteteZugLast(static_cast<int32_t>(i));
    if (!(n <= 0)) return false;
    if (n < 0) drueckt = true;
  }
  return drueckt;
}

int32_t TSchieneFertigteil::GetSchraubeAnzahl() const {
  return static_cast<int32_t>(std::count_if(Schraubenraster.begin(), Schraubenraster.end(),
                                            [](float r) { return r != 0; }));
}

bool TSchieneFertigteil::AbstandPruefen(float Abstand, int32_t Index) const {
  if (Index == 0 && Abstand < VKA.GetBolzenEndAbstand()) return false;
  if (Index > 0 && Abstand < VTR.GetMinAbstand()) return false;
  return true;
}

// Spacing, slot and channel length of the one slot checked.
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
bool TSchieneFertigteil::SchienenLaengePruefen(float Abstand, int32_t Index,
                                               float VKALaenge) const {
  // NOLINTEND(bugprone-easily-swappable-parameters)
  float summe = Abstand;
  for (std::size_t i = 0; i < Schraubenraster.size(); ++i) {
    if (static_cast<int32_t>(i) != Index) summe += Schraubenraster[i];
  }
  const float laenge = VKALaenge > 0 ? VKALaenge : VKA.GetLaenge();
  return summe <= laenge - VKA.GetBolzenEndAbstand();
}

bool TSchieneFertigteil::Schrauben_LeerspalteRaus() {
  const int32_t n = static_cast<int32_t>(Schraubenraster.size()) - 1;
  if (n <= 0) return false;
  bool bewegt = false;
  for (int32_t j = n; j >= 1; --j) {
    const std::size_t a = Idx(j), b = Idx(j - 1);
    if (Schraubenraster[a] != 0 && Schraubenraster[b] == 0) {
      for (auto* v : {&Schraubenraster, &Staendige_ZugLasten, &Veraenderliche_ZugLasten,
                      &Staendige_QuerLasten, &Veraenderliche_QuerLasten}) {
        (*v)[b] = (*v)[a];
        (*v)[a] = 0;
      }
      Lasten_Berechnen(j - 1);
      Lasten_Berechnen(j);
      bewegt = true;
    }
  }
  return bewegt;
}

bool TSchieneFertigteil::SchraubenLageGueltig() const {
  const float li = VKA.Einflussbreite_Last();
  const auto& bolzen = BolzenPositionen();
  float x = 0;
  for (std::size_t i = 0; i < Schraubenraster.size(); ++i) {
    const float r = Schraubenraster[i];
    x += r;
    if (r == 0) continue;  // empty slot
    const int32_t index = static_cast<int32_t>(i);
    if (!std::isfinite(r) || !AbstandPruefen(r, index) || !SchienenLaengePruefen(r, index, 0)) {
      return false;
    }
    const bool erreichbar = std::any_of(bolzen.begin(), bolzen.end(), [&](float p) {
      return TAnkerschiene::Anteil_Last(x, p, karvelo::Einflussbreite{li}) > 0;
    });
    if (!erreichbar) return false;
  }
  return true;
}

// --- Edge helpers ---------------------------------------------------------------------

float TSchieneFertigteil::MinRand_c1() const {
  return KleinererGesetzter(Randabstand_c_11, Randabstand_c_12);
}

float TSchieneFertigteil::MinRand_c2() const {
  return KleinererGesetzter(Randabstand_c_21, Randabstand_c_22);
}

float TSchieneFertigteil::MinRand_c() const {
  return KleinererGesetzter(MinRand_c1(), MinRand_c2());
}

float TSchieneFertigteil::Rand_VorneHinten(float BolzenPos, const std::string& VH) const {
  if (VH == "V") return Randabstand_c_21 > 0 ? BolzenPos + Randabstand_e_21 : 0;
  return Randabstand_c_22 > 0 ? VKA.GetLaenge() - BolzenPos + Randabstand_e_22 : 0;
}

// --- Shared helpers ---------------------------------------------------------------------

const std::vector<float>& TSchieneFertigteil::BolzenPositionen() const {
  const auto& raster = VKA.GetBolzenraster();
  const std::size_t n = raster.empty() ? 0 : raster.size() - 1;
  bolzenPos_.resize(n);
  float p = 0;
  for (std::size_t i = 0; i < n; ++i) {
    p += raster[i];
    bolzenPos_[i] = p;
  }
  return bolzenPos_;
}

float TSchieneFertigteil::MaxZugLast() const {
  float m = 0;
  for (float v : ZugLast) m = std::max(m, v);
  return m;
}

float TSchieneFertigteil::MaxQuerLast() const {
  float m = 0;
  for (float v : QuerLast) m = std::max(m, v);
  return m;
}
