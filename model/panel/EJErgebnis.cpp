#include "model/panel/EJErgebnis.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Wertung.h"
#include "model/panel/EinspannNachweise.h"

using karvelo::Ampel;

Ampel PKE_VerformungsAmpel(float u) {
  const karvelo::Wertung w = karvelo::WertungVon(u);
  // No deflection to check is no excess either.
  if (w == karvelo::Wertung::NichtErforderlich) return Ampel::Gruen;
  return karvelo::AmpelVon(w, karvelo::Nachweisart::Gebrauchstauglichkeit);
}

Ampel PKE_MaxAmpel(float max, bool BewehrungPasst) {
  if (karvelo::AuslastungUeberschritten(max)) return Ampel::Rot;
  return BewehrungPasst ? Ampel::Gruen : Ampel::Gelb;
}

std::vector<TBaumangel> TPKEErgebnis::Kreuze() const {
  std::vector<TBaumangel> r = Baumaengel;
  for (const int32_t regel : Verdikt.Regeln) {
    r.push_back({.Lage = TBaumangel::Ort::Anker,
                 .Text = regel,
                 .Wo = {},
                 .Wert = 0,
                 .Grenze = 0,
                 .MitWerten = false});
  }
  return r;
}

karvelo::Textfolge TPKEErgebnis::AnkerZusatz() const {
  karvelo::Textfolge t;
  if (AnkerUngleich) t.Wort(" (").Id(9545).Wort(" " + std::to_string(MassgebenderAnker + 1) + ")");
  return t;
}

karvelo::Textfolge TPKEErgebnis::Grund() const {
  karvelo::Textfolge t;
  if (!Verdikt.Maengel.empty() && Verdikt.Maengel.front() < Baumaengel.size()) {
    // The first bound by name, and where the panel breaks it at more than
    // one place (the spacing of two pairs of anchors), every one of them:
    // a panel and its mirror image name the same bounds.
    const TBaumangel& erster = Baumaengel[Verdikt.Maengel.front()];
    t = erster.Kurzname();
    for (std::size_t k = 1; k < Verdikt.Maengel.size(); ++k) {
      const std::size_t m = Verdikt.Maengel[k];
      if (m >= Baumaengel.size() || Baumaengel[m].Text != erster.Text || Baumaengel[m].Wo.Leer()) {
        continue;
      }
      t.Wort(",");
      t += Baumaengel[m].Wo;
    }
  } else if (!Verdikt.Regeln.empty()) {
    t.Id(Verdikt.Regeln.front());
  }
  return t;
}

namespace {

// The anchor the reader added as the mirror image of the first, named by
// the rule until the user confirms the positions.
constexpr int32_t kErgaenzt = 9602;
// The anchors' type or load level not given (the file held none): the
// reader's default stands in for it until the user sets it.
constexpr int32_t kNichtGegeben = 9629;

// The utilisations (indices 0 to 8) whose verdict fails.
std::vector<int32_t> Versagt(const std::array<float, 9>& u) {
  std::vector<int32_t> zeilen;
  for (std::size_t k = 0; k < u.size(); ++k) {
    if (karvelo::WertungVersagt(karvelo::WertungVon(u[k])))
      zeilen.push_back(static_cast<int32_t>(k));
  }
  return zeilen;
}

// The verdict of every place from the utilisations of each anchor (Je, in
// the order of the anchors; the panel's are those of the governing anchor,
// r.Auslastung), the bounds with the anchors each concerns (none: the
// panel's own) and the completed anchor (Ergaenzt its index, on whichever
// side the reader added it; −1 for none).
void VerdikteBilden(TPKEErgebnis& r, const std::vector<std::array<float, 9>>& Je,
                    const std::vector<std::vector<std::size_t>>& MaengelAnker, std::size_t Anker,
                    int32_t Ergaenzt) {
  r.AnkerVerdikte.assign(Anker, TPKEVerdikt{});
  for (std::size_t i = 0; i < Anker; ++i) {
    r.AnkerVerdikte[i].Zeilen = Versagt(i < Je.size() ? Je[i] : r.Auslastung);
  }
  r.PlattenVerdikt = {};
  r.Verdikt = {};
  r.Verdikt.Zeilen = Versagt(r.Auslastung);
  for (std::size_t m = 0; m < r.Baumaengel.size(); ++m) {
    r.Verdikt.Maengel.push_back(m);
    const bool eigen = m >= MaengelAnker.size() || MaengelAnker[m].empty();
    if (eigen) {
      r.PlattenVerdikt.Maengel.push_back(m);
      continue;
    }
    for (const std::size_t i : MaengelAnker[m]) {
      if (i < Anker) r.AnkerVerdikte[i].Maengel.push_back(m);
    }
  }
  if (Ergaenzt >= 0 && static_cast<std::size_t>(Ergaenzt) < Anker) {
    r.AnkerVerdikte[static_cast<std::size_t>(Ergaenzt)].Regeln.push_back(kErgaenzt);
    r.Verdikt.Regeln.push_back(kErgaenzt);
  }
}

// A utilisation that stands on the profile's lever, as no number where it
// is infinite or negative.
void KeineZahl(float& u) {
  if (!std::isfinite(u) || u < 0) u = std::numeric_limits<float>::quiet_NaN();
}

// A panel whose loads cannot be distributed: no value, every light red.
TPKEErgebnis OhneAnker(const TFertigteilEJ& p) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  TPKEErgebnis r;
  r.AnkerFehlen = true;
  r.AbstandOk = p.CheckAbstand();
  r.DickeOk = p.CheckDicke();
  r.Anker1_X = r.Anker2_X = r.Anker1_Y = r.Anker1_Deckung = false;
  r.WindUntenMoeglich = p.WindUntenMoeglich();
  r.q_p = p.Get_q_p();
  r.c_pe1_Druck = p.Get_c_pe1_Druck();
  r.c_pe1_Sog = p.Get_c_pe1_Sog();
  const float flaeche = p.GetFlaeche() / 1000000;
  r.w_dk = p.GetWindDruck() / flaeche;
  r.w_sk = p.GetWindSog() / flaeche;
  r.Gewicht = p.GetGewicht();
  r.Last_W_Dk = r.Last_W_Sk = nan;
  r.Auslastung.fill(nan);
  r.L_erf = r.w = r.MaxAuslastung = nan;
  r.Massgebend = 0;
  r.BewehrungPasst = r.BewehrungHoehePasst = r.AnkerAbstandOk = false;
  r.MaxAmpel = r.VerformungAmpel = r.ProfilAmpel = Ampel::Rot;
  r.D_d_Drucklager = nan;
  r.M_yd = r.V_zd = r.N_d = r.M_id = r.D_d = r.Z_d = r.H_d = r.Auflagerabstand = nan;
  r.Einbindetiefe = r.BetondeckungProfil = r.BetondeckungAussen = r.BetondeckungInnen = nan;
  r.Bewehrung_d_s = r.Bewehrung_i = r.Bewehrung_l_s = nan;
  r.Hinweis = karvelo::Textfolge().Id(9600);
  r.HinweisOhneMaengel = r.Hinweis;
  VerdikteBilden(r, {}, {}, p.PKE.size(), -1);
  return r;
}

// The spacing of the restraint anchors (the bound's name id).
constexpr int32_t kAnkerAbstand = 9540;

// Whether a bound takes the lever of the loads away: the two anchors that
// carry them by the lever rule (LastAnker, the outermost) closer than the
// spacing, which the spacing bound then names (every neighbour stands
// closer still).
bool OhneHebel(const TFertigteilEJ& p, const std::vector<TBaumangel>& Maengel) {
  if (p.PKE.size() < 2) return true;
  const auto [a, b] = p.LastAnker();
  const float hebel = p.PKE[a]->GetPosX() - p.PKE[b]->GetPosX();
  return std::any_of(Maengel.begin(), Maengel.end(), [hebel](const TBaumangel& m) {
    return m.Text == kAnkerAbstand && !(hebel >= m.Grenze);
  });
}

}  // namespace

const TEinspannAnker* PKE_MassgebenderAnker(const TFertigteilEJ& p, const TPKEErgebnis& r) {
  if (p.PKE.empty()) return nullptr;
  const auto i = static_cast<std::size_t>(r.MassgebenderAnker);
  return r.MassgebenderAnker >= 0 && i < p.PKE.size() ? p.PKE[i].get() : p.PKE.front().get();
}

TPKEErgebnis PKE_Ergebnis(const TFertigteilEJ& p, int32_t ID) {
  if (p.PKE.size() < 2) return OhneAnker(p);
  TPKEErgebnis r;
  const float B = p.GetBreite(), H = p.GetHoehe(), t = p.GetDicke();

  r.AbstandOk = p.CheckAbstand();
  r.DickeOk = p.CheckDicke();
  const auto pos = p.AnkerPositionKontrolle();
  // The page's rows "Anker links" and "Anker rechts": the first and the
  // last of the list, the outermost anchors (the list runs in decreasing X),
  // each with every anchor at its place (one above the other), so that no
  // order of the list decides.
  for (std::size_t i = 0; i < p.PKE.size(); ++i) {
    if (p.PKE[i]->GetPosX() == p.PKE.front()->GetPosX()) r.ZeileLinks.push_back(i);
    if (p.PKE[i]->GetPosX() == p.PKE.back()->GetPosX()) r.ZeileRechts.push_back(i);
  }
  for (const auto& a : p.PKE) r.AnkerX.push_back(a->GetPosX());
  if (r.ZeileLinks.empty()) r.ZeileLinks = {0};
  if (r.ZeileRechts.empty()) r.ZeileRechts = {p.PKE.size() - 1};
  r.Anker1_X = std::all_of(r.ZeileLinks.begin(), r.ZeileLinks.end(),
                           [&pos](std::size_t i) { return pos[i][0]; });
  r.Anker2_X = std::all_of(r.ZeileRechts.begin(), r.ZeileRechts.end(),
                           [&pos](std::size_t i) { return pos[i][0]; });
  // The height and the cover are edited for every anchor at once: their
  // fields stand for every anchor, whichever stands first.
  r.Anker1_Y = std::all_of(pos.begin(), pos.end(), [](const auto& e) { return e[1]; });
  r.Anker1_Deckung = std::all_of(pos.begin(), pos.end(), [](const auto& e) { return e[2]; });
  r.WindUntenMoeglich = p.WindUntenMoeglich();
  std::vector<std::vector<std::size_t>> maengelAnker;
  r.Baumaengel = p.Baumaengel(maengelAnker);

  r.q_p = p.Get_q_p();
  r.c_pe1_Druck = p.Get_c_pe1_Druck();
  r.c_pe1_Sog = p.Get_c_pe1_Sog();
  const float flaeche = p.GetFlaeche() / 1000000;
  r.w_dk = p.GetWindDruck() / flaeche;
  r.w_sk = p.GetWindSog() / flaeche;
  r.Gewicht = p.GetGewicht();

  // Every anchor is verified with its own data (type, level, length, cover:
  // a file can give the anchors of a panel different ones); the panel's
  // values are those of the anchor that governs, the first with the
  // largest utilisation (one that cannot be computed first).
  const bool ohneHebel = OhneHebel(p, r.Baumaengel);
  struct Je {
    TEinspannAuswertung A;
    std::array<float, 9> U{};
    TEinspannZwischenwerte Z;
  };
  std::vector<Je> je(p.PKE.size());
  std::vector<std::array<float, 9>> jeU(p.PKE.size());
  std::vector<float> groesste(p.PKE.size());
  for (std::size_t i = 0; i < p.PKE.size(); ++i) {
    const TEinspannAnker& e = *p.PKE[i];
    je[i].A = p.Auswerten(e);
    je[i].U = p.Auslastungen(e, je[i].A, &je[i].Z);
    // A profile shorter than its minimum leaves its bearing forces no
    // lever (or the shortest of levers), and anchors closer than their
    // spacing leave the lever rule none: a utilisation that stands on it is
    // no number where it would be infinite or negative, and the bound names
    // the cause.
    if (ohneHebel || !(e.GetLaenge() >= e.GetMinLaenge())) {
      for (float& u : je[i].U) KeineZahl(u);
    }
    jeU[i] = je[i].U;
    groesste[i] = je[i].U[karvelo::MassgebendeAuslastung(std::span<const float>(je[i].U))];
  }
  // The anchor that governs: the largest of its largest utilisation, then
  // check by check in their order the larger, so that anchors alike in
  // their largest one (a check their differences do not touch) give the
  // same one whichever stands first. Anchors equal in every utilisation may
  // still differ in what the pages print of them (stainless bars, bars
  // running downward, the material): of those, the one whose own data sort
  // last (designation, type, material, cover, length, height, distance from
  // the centre of gravity, detail, dowel, then its distances from the other
  // anchors, nearest first), none of which depends on the order of the list
  // or on the side, so that a panel and its mirror image name and show the
  // same anchor (two outer anchors alike, at one distance from the centre
  // of gravity, still differ in their neighbours). Only anchors alike in
  // all of it leave the earlier, and they show alike.
  const auto rang = [](float u) {
    return karvelo::AuslastungGueltig(u) ? u : std::numeric_limits<float>::infinity();
  };
  const auto schluessel = [&](std::size_t i) {
    std::array<float, 10> k{};
    k[0] = rang(groesste[i]);
    for (std::size_t c = 0; c < 9; ++c) k[c + 1] = rang(jeU[i][c]);
    return k;
  };
  const float xs = p.GetSchwerpunkt().X;
  const auto daten = [&](std::size_t i) {
    const TEinspannAnker& e = *p.PKE[i];
    std::vector<float> nachbarn;
    for (const auto& b : p.PKE) {
      if (b.get() != &e) nachbarn.push_back(std::fabs(e.GetPosX() - b->GetPosX()));
    }
    std::sort(nachbarn.begin(), nachbarn.end());
    return std::make_tuple(e.GetAnkerName(), e.GetAnkerTyp(true), e.Material,
                           e.GetBewehrungBetondeckung(), e.GetLaenge(), e.GetPosY(),
                           std::fabs(e.GetPosX() - xs), e.DetailName, e.Duebel, nachbarn);
  };
  std::size_t g = 0;
  for (std::size_t i = 1; i < p.PKE.size(); ++i) {
    const auto ki = schluessel(i), kg = schluessel(g);
    if (ki > kg || (ki == kg && daten(i) > daten(g))) g = i;
  }
  r.MassgebenderAnker = static_cast<int32_t>(g);
  const TEinspannAnker& a = *p.PKE[g];
  for (const auto& e : p.PKE) {
    const TEinspannAnker& erster = *p.PKE.front();
    r.AnkerUngleich = r.AnkerUngleich || e->GetAnkerName() != erster.GetAnkerName() ||
                      e->GetLaenge() != erster.GetLaenge() ||
                      e->GetBewehrungBetondeckung() != erster.GetBewehrungBetondeckung() ||
                      e->GetBewehrung_Edelstahl() != erster.GetBewehrung_Edelstahl();
  }
  r.Last_W_Dk = B * (-p.Normalkraft_n_WDd(a)) / 1000 / 1.5f;
  r.Last_W_Sk = B * (-p.Normalkraft_n_WSd(a)) / 1000 / 1.5f;
  r.Auswertung = std::move(je[g].A);
  const TEinspannAuswertung& A = r.Auswertung;
  auto k = [&A](int32_t c) { return static_cast<std::size_t>(A.Kombination(c)); };
  const TEinspannZwischenwerte& z = je[g].Z;
  r.Auslastung = je[g].U;
  r.L_erf = z.L_erf;
  r.VerankerungMinimum = z.VerankerungMinimum;
  r.w = z.w;
  r.D_d_Drucklager = z.D_d;
  r.DrucklagerGezogen = z.D_d < 0;

  const std::size_t m = karvelo::MassgebendeAuslastung(std::span<const float>(r.Auslastung));
  r.Massgebend = static_cast<int32_t>(m);
  r.MaxAuslastung = r.Auslastung[m];
  // The bars of every anchor: one that does not fit makes the reminder.
  r.BewehrungPasst = r.BewehrungHoehePasst = true;
  for (const auto& e : p.PKE) {
    r.BewehrungPasst = r.BewehrungPasst && e->Kontrolle_Bewehrung(karvelo::Plattenhoehe{H},
                                                                  karvelo::Plattendicke{t}, 0);
    r.BewehrungHoehePasst =
        r.BewehrungHoehePasst &&
        e->Kontrolle_Bewehrung(karvelo::Plattenhoehe{H}, karvelo::Plattendicke{0}, 0);
  }
  r.AnkerAbstandOk = p.CheckAnkerAbstand(100);
  // Anchors the reader added are the program's guess, not the engineer's
  // design: nothing passes until their positions are confirmed.
  r.AnkerErgaenzt = p.GetAnkerErgaenzt();
  int32_t ergaenzt = -1;
  if (r.AnkerErgaenzt) {
    ergaenzt = p.GetErgaenzterAnker() >= 0 ? p.GetErgaenzterAnker()
                                           : static_cast<int32_t>(p.PKE.size()) - 1;
  }
  VerdikteBilden(r, jeU, maengelAnker, p.PKE.size(), ergaenzt);
  if (!r.AnkerErgaenzt && (p.GetAnkertypOffen() || p.GetLaststufeOffen())) {
    for (TPKEVerdikt& v : r.AnkerVerdikte) v.Regeln.push_back(kNichtGegeben);
    r.Verdikt.Regeln.push_back(kNichtGegeben);
  }
  // The overview light is the panel's verdict; the profile light that of
  // the anchors' profiles: their utilisations and rules, and of their
  // bounds the spacing and the side edges.
  r.MaxAmpel = r.Verdikt.Faellt() ? Ampel::Rot : PKE_MaxAmpel(r.MaxAuslastung, r.BewehrungPasst);
  const bool profilFaellt =
      std::any_of(r.AnkerVerdikte.begin(), r.AnkerVerdikte.end(),
                  [](const TPKEVerdikt& v) { return !v.Zeilen.empty() || !v.Regeln.empty(); });
  r.VerformungAmpel = PKE_VerformungsAmpel(r.Auslastung[8]);
  r.ProfilAmpel = profilFaellt || !r.AnkerAbstandOk ? Ampel::Rot : Ampel::Gruen;
  r.VerankerungGelb = !karvelo::AuslastungUeberschritten(r.Auslastung[6]) && !r.BewehrungHoehePasst;

  r.M_yd = A.M_yd[k(0)];
  r.V_zd = karvelo::GroessererWert(std::fabs(A.V_zd[k(1)]),
                                   std::fabs(p.Zuglager_Vertikal(a, A.M_id[k(1)], A.V_zd[k(1)])));
  r.N_d = A.N_d[k(2)];
  r.M_id = A.M_id[k(4)];
  r.D_d = p.Drucklager_Vertikal(a, A.M_id[k(9)], A.V_zd[k(9)]);
  r.Z_d = p.Zuglager_Vertikal(a, A.M_id[k(10)], A.V_zd[k(10)]);
  r.H_d = p.Zuglager_Horizontal(a, A.N_d[k(11)]);
  r.Auflagerabstand = a.GetDrehLaenge();
  r.Langloch = a.GetLangLoch();
  // The note: the bounds found above, then the rest.
  r.HinweisOhneMaengel = p.Hinweistext(ID, false);
  r.WindHinweis = p.WindHinweis();
  r.Hinweis = MaengelSaetze(r.Baumaengel);
  r.Hinweis += r.HinweisOhneMaengel;
  if (const int32_t id = p.ErgaenztHinweisId(); id != 0) {
    // Anchors the reader added wait for their positions, and their type and
    // level as well where the user has not set each.
    r.Hinweis.Id(id);
    r.HinweisOhneMaengel.Id(id);
  }

  r.Einbindetiefe = a.GetEinbindetiefe();
  r.BetondeckungProfil = t - r.Einbindetiefe;
  r.BetondeckungAussen = t - a.GetBewehrungBetondeckung() - a.GetBewehrungAbstand();
  r.BetondeckungInnen = a.GetBewehrungBetondeckung();
  r.Bewehrung_d_s = a.GetBewehrungDurchmesser();
  r.Bewehrung_i = a.GetBewehrungAbstand();
  r.Bewehrung_l_s = a.GetBewehrungLaenge();
  return r;
}
