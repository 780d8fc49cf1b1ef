// Invariant of all three families: an input that is not a number never lets
// a check pass. Each input of the default object is set to NaN in turn; the
// object is recalculated as its page does it, and then every check either
// fails or the input was refused (the stored value is still a number).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "model/channel/SchieneFertigteil.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/FertigteilHZ.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace na_n_invariant_test {

namespace {

// Comparisons such as <, <=, > and >= with this value are false, so a check passes or fails on NaN
// according to how its condition is written: `last <= grenze` fails, while `!(last > grenze)`
// would pass. The tests below tell the two apart.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// One check as the page shows it: its name and whether it passes.
struct Pruefung {
  // Also serves as a filter key: the test of typed support loads picks its checks by the start of
  // this text, so the wording built in PruefungenHZ and the filter there must change together.
  std::string name;
  // True means the check was passed. With a NaN input in place this has to be false.
  bool bestanden;
};

// A utilisation passes below 1 (so NaN fails here only where the model
// leaves it NaN, which the tests below also reject).
bool Unter1(float u) { return u < 1 && !std::isnan(u); }

// One input: how to set it to NaN and how to read back what was stored.
template <typename T>
struct Eingabe {
  std::string name;
  // May do more than store the NaN: some inputs first switch the object into a state in which the
  // value counts, such as wind zone 5 for q_p.
  std::function<void(T&)> setzen;
  // Decides whether the input is tested at all. A NaN read back means it was stored and the checks
  // must fail; a number means the setter refused it, and InvarianteFuer skips the input.
  std::function<float(const T&)> lesen;
};

// --- Panel on hangers ---------------------------------------------------------

std::vector<Pruefung> PruefungenHZ(TFertigteilHZ& p) {
  // Has to run before any check is collected: the load checks below compare what this call
  // computes from the inputs, and without it they would judge the loads from before the NaN was
  // set.
  p.Ankerlasten();
  std::vector<Pruefung> r;
  // The parts' checks get the panel's dimensions as arguments, so a NaN width, height or thickness
  // reaches them through these copies.
  const float B = p.GetBreite(), H = p.GetHoehe(), D = p.GetDicke();
  const float f = p.GetWandBetonguete();
  r.push_back({"CheckBreite", p.CheckBreite()});
  r.push_back({"CheckDicke", p.CheckDicke()});
  r.push_back({"CheckAbstand", p.CheckAbstand()});
  r.push_back({"CheckAnkerAbstand", p.CheckAnkerAbstand()});
  r.push_back({"CheckAnkerUnten", p.CheckAnkerUnten()});
  const auto pos = p.AnkerPositionKontrolle();
  // Index 0 of each entry is the horizontal verdict and index 1 the vertical one, kept as two
  // checks so that a failure names the direction.
  for (std::size_t z = 0; z < pos.size(); ++z) {
    r.push_back({"Position " + std::to_string(z) + " X", pos[z][0]});
    r.push_back({"Position " + std::to_string(z) + " Y", pos[z][1]});
  }
  for (const THaengezuganker* h : {&p.PKH1(), &p.PKH2()}) {
    // Written as permissible >= actual so that NaN on either side gives false. The negated form
    // `!(GetLast() > GetZulaessigeLast())` would count NaN as passed.
    r.push_back({"hanger load", h->GetZulaessigeLast() >= h->GetLast()});
    r.push_back({"Nachweis_Montageteil", Unter1(h->Nachweis_Montageteil())});
    r.push_back({"hanger CheckMinDicke", h->CheckMinDicke(D)});
    r.push_back({"hanger CheckMinBetondeckung", h->CheckMinBetondeckung(D)});
    r.push_back({"hanger CheckRandabstand",
                 h->CheckRandabstand(karvelo::Plattenbreite{B}, karvelo::Plattenhoehe{H}, "WS")});
  }
  // Runs over the four supports, which relies on their ids being consecutive from kDZo1 to kDZu2.
  // The id goes into the check's name, followed by a space, so that "part 2 " cannot match a
  // longer number such as "part 20 ".
  for (int32_t z = TFertigteilHZ::kDZo1; z <= TFertigteilHZ::kDZu2; ++z) {
    const TBauteil& t = p.Bauteil(z);
    const std::string n = "part " + std::to_string(z) + " ";
    r.push_back({n + "CheckDrucklast", t.CheckDrucklast()});
    r.push_back({n + "CheckZuglast", t.CheckZuglast()});
    r.push_back({n + "CheckMinDicke", t.CheckMinDicke(D)});
    r.push_back({n + "CheckRandabstand",
                 t.CheckRandabstand(karvelo::Plattenbreite{B}, karvelo::Plattenhoehe{H})});
    // The pointer form of dynamic_cast gives null for a support of another type. Such a part
    // contributes just the four checks above, and nothing is dereferenced.
    if (const auto* d = dynamic_cast<const TDruckZugAnker*>(&t)) {
      r.push_back({n + "CheckDS", d->CheckDS()});
      r.push_back({n + "CheckDZAZugLast", d->CheckDZAZugLast()});
      r.push_back({n + "Nachweis_sigma", Unter1(d->Nachweis_sigma())});
      r.push_back({n + "Nachweis_tau", Unter1(d->Nachweis_tau())});
      r.push_back({n + "Nachweis_Knicken", Unter1(d->Nachweis_Knicken())});
      r.push_back({n + "Nachweis_Betonpressung", Unter1(d->Nachweis_Betonpressung(f))});
      r.push_back({n + "Nachweis_Durchstanzen", Unter1(d->Nachweis_Durchstanzen())});
      r.push_back({n + "Nachweis_HuelseZiehen", Unter1(d->Nachweis_HuelseZiehen())});
    }
  }
  return r;
}

// For a plain setter and getter pair. Both member pointers are copied into the lambdas, which run
// long after this function has returned. T is named at the call, so a pointer to a member
// inherited from a base class converts to one of T.
template <typename T>
Eingabe<T> Wert(const std::string& name, void (T::*set)(float), float (T::*get)() const) {
  return {name, [set](T& o) { (o.*set)(NaN); }, [get](const T& o) { return (o.*get)(); }};
}

// The inputs that both panel families share; each family's test appends its own to the returned
// list. T must derive from TFertigteil, because most entries go through pointers to that class's
// members.
template <typename T>
std::vector<Eingabe<T>> PlattenEingaben() {
  using F = TFertigteil;
  std::vector<Eingabe<T>> e;
  // Takes pointers to members of the base class and applies them to the derived object. It holds
  // the list by reference and is used just within this function, while the lambdas it stores copy
  // the pointers.
  const auto basis = [&e](const std::string& n, void (F::*set)(float), float (F::*get)() const) {
    e.push_back({n, [set](T& o) { (o.*set)(NaN); }, [get](const T& o) { return (o.*get)(); }});
  };
  // This and the next three inputs are called by name on T rather than through `basis`, so a
  // setter or getter that T declares itself is the one tested.
  e.push_back({"Breite", [](T& o) { o.SetBreite(NaN); }, [](const T& o) { return o.GetBreite(); }});
  e.push_back({"Hoehe", [](T& o) { o.SetHoehe(NaN); }, [](const T& o) { return o.GetHoehe(); }});
  e.push_back({"Dicke", [](T& o) { o.SetDicke(NaN); }, [](const T& o) { return o.GetDicke(); }});
  e.push_back(
      {"Abstand", [](T& o) { o.SetAbstand(NaN); }, [](const T& o) { return o.GetAbstand(); }});
  basis("Betonwichte", &F::SetBetonwichte, &F::GetBetonwichte);
  basis("Gebaeudehoehe", &F::SetGebaeudehoehe, &F::GetGebaeudehoehe);
  basis("Wandverhaeltnis", &F::SetWandverhaeltnis, &F::GetWandverhaeltnis);
  basis("RiemchenDicke", &F::SetRiemchenDicke, &F::GetRiemchenDicke);
  basis("RiemchenWichte", &F::SetRiemchenWichte, &F::GetRiemchenWichte);
  basis("Lage", &F::SetLage, &F::GetLage);
  basis("Eigenlast", &F::SetEigenlast, &F::GetEigenlast);
  basis("ZusatzLast", &F::SetZusatzLast, &F::GetZusatzLast);
  basis("ZusatzWindDruck", &F::SetZusatzWindDruck, &F::GetZusatzWindDruck);
  basis("ZusatzWindSog", &F::SetZusatzWindSog, &F::GetZusatzWindSog);
  // The hand-entered wind values count where the site needs them (zone 5).
  e.push_back({"q_p",
               [](T& o) {
                 o.SetWindLastZone(5);
                 o.Set_q_p(NaN);
               },
               [](const T& o) { return o.Get_q_p(); }});
  e.push_back({"c_pe1_Druck",
               [](T& o) {
                 o.SetWindLastZone(5);
                 // A number is entered for q_p so that the coefficient is the one value that is
                 // NaN. With q_p left out, wind-dependent checks could fail for that reason and
                 // prove nothing about the coefficient. The same holds for the suction value
                 // below.
                 o.Set_q_p(0.5f);
                 o.Set_c_pe1_Druck(NaN);
               },
               [](const T& o) { return o.Get_c_pe1_Druck(); }});
  e.push_back({"c_pe1_Sog",
               [](T& o) {
                 o.SetWindLastZone(5);
                 o.Set_q_p(0.5f);
                 o.Set_c_pe1_Sog(NaN);
               },
               [](const T& o) { return o.Get_c_pe1_Sog(); }});
  // One input for each argument of Setzen, the others keeping usable numbers: i = 3 gives
  // Setzen(300, 100, 0, NaN, 500, 0). Reading back returns NaN regardless of the object, so these
  // inputs are never taken as refused and the checks run for all six.
  for (int i = 0; i < 6; ++i) {
    e.push_back({"form value " + std::to_string(i),
                 [i](T& o) {
                   float w[6] = {300, 100, 0, 400, 500, 0};
                   w[i] = NaN;
                   TVerformung f;
                   f.Setzen(w[0], w[1], w[2], w[3], w[4], w[5]);
                   o.Form.push_back(f);
                 },
                 [](const T&) { return NaN; }});
  }
  return e;
}

// `pruefen` takes the object by non-const reference, recalculates it where its family needs that
// and returns the checks. Each input gets a newly constructed object, so neither a NaN nor a
// switched mode carries over to the next one.
template <typename T, typename Pruefen>
void InvarianteFuer(const std::vector<Eingabe<T>>& eingaben, Pruefen pruefen) {
  {
    T o;  // the default object passes at least some checks
    const auto r = pruefen(o);
    // Guards against an empty proof: if the default object passed nothing, every expectation below
    // would hold without the NaN having any effect. A failing ASSERT returns from this function,
    // so no input is tried then.
    ASSERT_TRUE(std::any_of(r.begin(), r.end(), [](const Pruefung& p) { return p.bestanden; }));
  }
  for (const auto& e : eingaben) {
    SCOPED_TRACE(e.name);
    T o;
    e.setzen(o);
    // Read before `pruefen` recalculates, so it shows what the setter itself stored. std::isnan is
    // needed because NaN compares unequal even to itself.
    if (!std::isnan(e.lesen(o))) continue;  // refused: nothing to check
    // Demands that the whole list fails, not just the checks of the part that was set: a NaN PosX
    // of one support must also fail CheckDicke and the checks of the other supports.
    for (const Pruefung& p : pruefen(o)) EXPECT_FALSE(p.bestanden) << p.name;
  }
}

class NaNInvariant : public karvelo::test::GlobalsTest {};

TEST_F(NaNInvariant, HangerPanelChecksNeverPassWithAnInputThatIsNotANumber) {
  std::vector<Eingabe<TFertigteilHZ>> e = PlattenEingaben<TFertigteilHZ>();
  // Covers the hangers and the supports, again by consecutive ids. The lambdas capture z by value
  // because they run in InvarianteFuer, after the loop variable is gone.
  for (int32_t z = TFertigteilHZ::kPKH1; z <= TFertigteilHZ::kDZu2; ++z) {
    e.push_back({"PosX of part " + std::to_string(z),
                 [z](TFertigteilHZ& o) { o.Bauteil(z).SetPosX(NaN); },
                 [z](const TFertigteilHZ& o) { return o.Bauteil(z).GetPosX(); }});
    e.push_back({"PosY of part " + std::to_string(z),
                 [z](TFertigteilHZ& o) { o.Bauteil(z).SetPosY(NaN); },
                 [z](const TFertigteilHZ& o) { return o.Bauteil(z).GetPosY(); }});
  }
  InvarianteFuer(e, PruefungenHZ);
}

// Support loads typed in by hand (unsymmetric mode) are inputs of the part:
// each of its checks fails.
TEST_F(NaNInvariant, TypedSupportLoadsThatAreNotANumberFailTheirPart) {
  const std::vector<std::function<void(TBauteil&)>> lasten = {
      [](TBauteil& t) { t.SetDrucklast(NaN); }, [](TBauteil& t) { t.SetWindDruck(NaN); },
      [](TBauteil& t) { t.SetWindsog(NaN); }};
  for (std::size_t i = 0; i < lasten.size(); ++i) {
    SCOPED_TRACE(i);
    TFertigteilHZ p;
    // With symmetric loads the supports' compression comes from their hangers, so a typed value is
    // an input in this mode only. It is set before the load, and PruefungenHZ recalculates
    // afterwards.
    p.SetLastenSymmetrisch(false);
    lasten[i](p.DZo1());
    for (const Pruefung& c : PruefungenHZ(p)) {
      // rfind with position 0 looks at the start of the string alone, so this is a prefix test.
      // The number has to be the id of DZo1, the part loaded above. Other parts, the hangers and
      // the "Position 2" entries are left out, as they may still pass.
      if (c.name.rfind("part 2 ", 0) == 0) {
        EXPECT_FALSE(c.bestanden) << c.name;
      }
    }
  }
}

// --- Panel on restraint anchors --------------------------------------------------

std::vector<Pruefung> PruefungenEJ(TFertigteilEJ& p) {
  std::vector<Pruefung> r;
  TEinspannAuswertung A;
  // Comes before Auslastungen, which needs both results: the index picks the anchor out of PKE,
  // and the same A is handed on.
  const int32_t i = p.AnkerIndex(A);
  const std::array<float, 9> u = p.Auslastungen(*p.PKE[static_cast<std::size_t>(i)], A);
  for (std::size_t c = 0; c < u.size(); ++c)
    r.push_back({"utilisation " + std::to_string(c), Unter1(u[c])});
  const auto pos = p.AnkerPositionKontrolle();
  for (std::size_t a = 0; a < pos.size(); ++a) {
    for (std::size_t k = 0; k < 3; ++k)
      r.push_back({"position " + std::to_string(a) + "/" + std::to_string(k), pos[a][k]});
  }
  r.push_back({"CheckAnkerAbstand", p.CheckAnkerAbstand(100)});
  r.push_back({"CheckAnkerSchwerpunkt", p.CheckAnkerSchwerpunkt(100)});
  r.push_back({"CheckAnkerDruckpunkt", p.CheckAnkerDruckpunkt(100)});
  r.push_back({"CheckDicke", p.CheckDicke()});
  r.push_back({"CheckAbstand", p.CheckAbstand()});
  // A level of 0 or more counts as found, so with a NaN input the search has to return a negative
  // number.
  r.push_back({"AnkerSetzen finds a level", p.AnkerSetzen() >= 0});
  return r;
}

TEST_F(NaNInvariant, RestraintPanelChecksNeverPassWithAnInputThatIsNotANumber) {
  using P = TFertigteilEJ;
  std::vector<Eingabe<P>> e = PlattenEingaben<P>();
  e.push_back(Wert<P>("Decke", &P::SetDecke, &P::GetDecke));
  e.push_back(Wert<P>("HolmLast", &P::SetHolmLast, &P::GetHolmLast));
  e.push_back(Wert<P>("HolmHoehe", &P::SetHolmHoehe, &P::GetHolmHoehe));
  e.push_back(Wert<P>("GelaenderHoehe", &P::SetGelaenderHoehe, &P::GetGelaenderHoehe));
  e.push_back(Wert<P>("GelaenderGewicht", &P::SetGelaenderGewicht, &P::GetGelaenderGewicht));
  // Set through the panel but read back at the first anchor: the input counts as stored only if
  // the value arrives there.
  e.push_back({"AnkerPosY", [](P& o) { o.SetAnkerPosY(NaN); },
               [](const P& o) { return o.PKE[0]->GetPosY(); }});
  // Sets each anchor's position directly, without the panel's SetAnkerPosY, so a NaN that sits in
  // just one of the two anchors is covered too.
  for (std::size_t a = 0; a < 2; ++a) {
    e.push_back({"PosX of anchor " + std::to_string(a), [a](P& o) { o.PKE[a]->SetPosX(NaN); },
                 [a](const P& o) { return o.PKE[a]->GetPosX(); }});
    e.push_back({"PosY of anchor " + std::to_string(a), [a](P& o) { o.PKE[a]->SetPosY(NaN); },
                 [a](const P& o) { return o.PKE[a]->GetPosY(); }});
  }
  e.push_back({"anchor length", [](P& o) { o.PKE[0]->SetLaenge(NaN); },
               [](const P& o) { return o.PKE[0]->GetLaenge(); }});
  e.push_back({"anchor cover", [](P& o) { o.PKE[0]->SetBewehrungBetondeckung(NaN); },
               [](const P& o) { return o.PKE[0]->GetBewehrungBetondeckung(); }});
  InvarianteFuer(e, PruefungenEJ);
}

// --- Element on an anchor channel ------------------------------------------------

// Recalculates as the page does and collects the checks of its result groups.
std::vector<Pruefung> PruefungenVKA(TSchieneFertigteil& e) {
  // The order matters: loads are recalculated for each index first, and only then does
  // Bolzen_MaxLast receive the load lists. Checks 6.2 and 6.3 read VKA.BolzenMaxQuerlast, so they
  // belong after both steps.
  for (int32_t i = 0; i < static_cast<int32_t>(e.ZugLast.size()); ++i) e.Lasten_Berechnen(i);
  e.VKA.Bolzen_MaxLast(e.ZugLast, e.QuerLast, e.Schraubenraster);
  // Largest value, or NaN as soon as one is met. std::max(m, NaN) returns m, so {3, NaN, 5} would
  // come out as 5 and hide the bad load; here the second element ends the search. An empty list
  // gives 0, and starting from v[0] keeps a list of negative values right: {-3, -1} gives -1.
  auto groesste = [](const std::vector<float>& v) {
    float m = v.empty() ? 0.0f : v[0];
    for (float x : v) {
      if (std::isnan(x)) return x;
      m = std::max(m, x);
    }
    return m;
  };
  const std::string profil = e.VKA.GetName();
  // Handed to the checks and reused from call to call; their values are not looked at here, as the
  // returned utilisation alone decides.
  int32_t id = 0, pos = 0, modus = 0;
  bool parallel = false;
  std::vector<float> beta;
  std::vector<Pruefung> r;
  // Passing means strictly below 1: 0.99 passes, while 1.0 and NaN do not.
  auto u = [&r](const char* n, float w) { r.push_back({n, Unter1(w)}); };
  u("5.1", e.VKA.Stahlversagen_Bolzen_Zug());
  u("5.2", e.VKA.Verbindung_Schiene_Bolzen_Zug());
  u("5.3", e.VKA.Aufbiegen_Zug_Relevant(e.Schraubenraster, e.ZugLast, id));
  u("5.4", e.VTR.Stahlversagen_Zug(groesste(e.ZugLast), profil));
  u("5.5", e.VKA.Biegung_Ankerschiene(e.ZugLast, e.Schraubenraster));
  u("5.6", e.Herausziehen_Betonversagen());
  u("5.7", e.Kegelfoermiger_Betonausbruch(id));
  u("5.8", e.Beton_Spalten(id));
  u("5.9", e.LokalerBetonausbruch(id));
  u("5.10", e.Stahlversagen_Zusatzbewehrung_Nachweis());
  u("5.11", e.Verbundversagen_Rueckhaengebewehrung());
  u("6.1", e.VTR.Stahlversagen_Quer(groesste(e.QuerLast), profil));
  const karvelo::Hebelarm hebel{e.VTR.GetHebelarm()};
  u("6.2", e.VKA.Querlast_Stahlversagen_Anker(groesste(e.VKA.BolzenMaxQuerlast), hebel));
  u("6.3", e.VKA.Querlast_Stahlversagen_Anker_Schiene(groesste(e.VKA.BolzenMaxQuerlast), hebel));
  u("6.4", e.VKA.Aufbiegen_Quer_Relevant(e.Schraubenraster, e.QuerLast, e.VTR.GetHebelarm(), id));
  u("6.5", e.VTR.Stahlversagen_Quer_Max(e.QuerLast, e.ZugLast, profil, id));
  u("6.6", e.Rueckwaertiger_Betonausbruch(id));
  u("6.7", e.Betonkantenbruch(id, parallel));
  u("6.8", e.Querlast_Stahlversagen_Zusatzbewehrung());
  u("6.9", e.Querlast_Verbundversagen_Zusatzbewehrung());
  u("7.1", e.Interaktion_Stahlversagen_Schraube(id));
  u("7.2", e.Interaktion_Lokales_Aufbiegen_Schiene(id, modus));
  u("7.3", e.Interaktion_Stahlversagen_Anker_Schiene(e.Schraubenraster, pos, id, modus));
  u("7.4", e.Interaktion_Beton(e.Schraubenraster, pos, id, beta));
  r.push_back({"CheckDicke", e.CheckDicke()});
  for (int32_t rand : {4, 30, 10, 15})
    r.push_back({"CheckRandabstand " + std::to_string(rand), e.CheckRandabstand(rand)});
  return r;
}

TEST_F(NaNInvariant, ChannelElementChecksNeverPassWithAnInputThatIsNotANumber) {
  using E = TSchieneFertigteil;
  // The screw position is written straight into the vector, so no setter can refuse it and its
  // checks run. Element 0 must exist, which means the default element needs at least one screw.
  std::vector<Eingabe<E>> e = {
      Wert<E>("Dicke", &E::SetDicke, &E::GetDicke),
      Wert<E>("c_11", &E::SetRandabstand_c_11, &E::GetRandabstand_c_11),
      Wert<E>("c_12", &E::SetRandabstand_c_12, &E::GetRandabstand_c_12),
      Wert<E>("e_21", &E::SetRandabstand_e_21, &E::GetRandabstand_e_21),
      Wert<E>("e_22", &E::SetRandabstand_e_22, &E::GetRandabstand_e_22),
      Wert<E>("Betonueberdeckung", &E::SetBewehrung_Betonueberdeckung,
              &E::GetBewehrung_Betonueberdeckung),
      Wert<E>("Beiwert staendig", &E::SetBeiwert_Staendige_Last, &E::GetBeiwert_Staendige_Last),
      Wert<E>("Beiwert veraenderlich", &E::SetBeiwert_Veraenderliche_Last,
              &E::GetBeiwert_Veraenderliche_Last),
      {"lever arm", [](E& o) { o.VTR.SetHebelarm(NaN); },
       [](const E& o) { return o.VTR.GetHebelarm(); }},
      {"screw position", [](E& o) { o.Schraubenraster[0] = NaN; },
       [](const E& o) { return o.Schraubenraster[0]; }},
  };
  // Pointers to the four load vectors, so that one pair of lambdas serves them all. As with the
  // screw position, element 0 is written directly and must exist in the default element.
  const std::vector<std::pair<const char*, std::vector<float> E::*>> lasten = {
      {"permanent tension", &E::Staendige_ZugLasten},
      {"variable tension", &E::Veraenderliche_ZugLasten},
      {"permanent shear", &E::Staendige_QuerLasten},
      {"variable shear", &E::Veraenderliche_QuerLasten}};
  for (const auto& [name, feld] : lasten) {
    // The init capture gives each lambda its own copy of the member pointer; a structured binding
    // cannot be captured by plain name before C++20.
    e.push_back({name,
                 [feld = feld](E& o) {
                   // Switched for these four inputs only; the others run with the default
                   // element's setting.
                   o.SetDesignLasten(false);
                   (o.*feld)[0] = NaN;
                 },
                 [feld = feld](const E& o) { return (o.*feld)[0]; }});
  }
  InvarianteFuer(e, PruefungenVKA);
}

}  // namespace

}  // namespace na_n_invariant_test
