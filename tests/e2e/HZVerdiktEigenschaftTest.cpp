// One verdict per place of a panel on hangers: in seeded random layouts
// (both load modes, every class of support, hangers on standard inserts or
// on anchor channels, openings, parts placed apart from their mirror image,
// every part with a level, type, plate or size of its own, read back from
// the project file's lines) the page's lights, the statics sheet's marks and
// the summary's colours and crosses agree at every place with the model's
// verdict, a failing panel is never black in the summary, and a light the
// layout turns red names the bound. A layout and its mirror image (left and
// right parts swapped, positions mirrored, read from a file too) get the
// same verdict at every place on every surface, the same lists with the
// same printed values (names, wall distances, hanger heights), the same
// numbered proofs, the same sections on the statics page and the
// installation plan (the hanger the sheet proves, whichever side it stands
// on) and as many pages of their statics sheet; some panels give each hanger of their
// pair a hand-entered height of its own, which the survey lists and a detail sheet draws, and some
// unsymmetric ones each support a load typed of its own. A numbered proof never passes where a
// check of its part fails that the verdict of the part's place counts: its pages then carry a
// failing mark.
//
// The suite runs one seed; KARVELO_HZ_SEEDS sets others for a longer run
// (docs/tests.md). Each seed runs until its first failing panel, and the
// test ends naming the seeds that failed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/Ampel.h"
#include "core/Detail.h"
#include "core/Hilfsfunktionen.h"
#include "core/ProjektDaten.h"
#include "core/Resources.h"
#include "core/Sprache.h"
#include "core/Wertung.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/HZErgebnis.h"
#include "model/panel/TechnischeDaten.h"
#include "model/panel/WindAnker.h"
#include "model/panel/ZahnhalteAnker.h"
#include "pages/PKH_Ansicht.h"
#include "report/PdfWriter.h"
#include "report/details/HZDetailblatt.h"
#include "report/framework/PdfDokument.h"
#include "report/hz/PKHBericht.h"
#include "report/hz/PKHKontext.h"
#include "report/hz/PKHListen.h"
#include "report/hz/PKHNachweise.h"
#include "report/kit/FertigteilZeichnung.h"
#include "report/kit/Zeichenkit.h"
#include "tests/e2e/HZVerdiktLesen.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace hz_verdikt_eigenschaft_test {

namespace {

using karvelo::Ampel;

// The lights of each place on the page.
const std::vector<std::vector<std::string>> kLichter = {
    {"I_PKH", "I_PKHE"},
    {"I_DZo_DS", "I_DZo", "I_DZo_ZH", "I_DZo_WA"},
    {"I_DZu_DS", "I_DZu", "I_DZu_ZH", "I_DZu_WA", "I_DZu_VD"}};

bool SeiteRot(const karvelo::TSeitenAnsicht& a, std::size_t ort) {
  for (const std::string& n : kLichter[ort]) {
    const auto l = a.Lichter.find(n);
    if (l != a.Lichter.end() && l->second == Ampel::Rot) return true;
  }
  return false;
}

// The lights of a place as the page shows them (a light not set: absent).
std::map<std::string, Ampel> Lichter(const karvelo::TSeitenAnsicht& a, std::size_t ort) {
  std::map<std::string, Ampel> m;
  for (const std::string& n : kLichter[ort]) {
    const auto l = a.Lichter.find(n);
    if (l != a.Lichter.end()) m[n] = l->second;
  }
  return m;
}

// A part's own data, as a file can give each part of a pair: a hanger its
// type and level, a compression-tension anchor its plate or screw, a tooth
// anchor, wind anchor or dowel its size. Each part is varied on its own.
void EigeneDaten(std::mt19937& g, TFertigteilHZ& p, int32_t z) {
  const auto wahl = [&g](int32_t k) { return std::uniform_int_distribution<int32_t>(0, k - 1)(g); };
  TBauteil& t = p.Bauteil(z);
  if (auto* h = dynamic_cast<THaengezuganker*>(&t)) {
    const char* typen[] = {"PK-H1", "PK-H2", "PK-H1A", "PK-H2A"};
    const char* stufen[] = {"6,0", "8,5", "13,5", "16,0", "22,0", "38,0", "48,0", "70,0"};
    if (wahl(2) == 0) h->SetAnkertyp(typen[wahl(4)]);
    h->SetLastStufe(stufen[wahl(8)]);
  } else if (auto* a = dynamic_cast<TDruckZugAnker*>(&t)) {
    const char* platten[] = {"PK-DZA-2,0", "PK-DZA-3,5", "PK-DZA-6,0", "-"};
    if (wahl(2) == 0) {
      a->MaszeSetzen(platten[wahl(4)]);
    } else {
      a->MaszeSetzen(std::to_string(wahl(DS_Typen)));
    }
  } else if (auto* w = dynamic_cast<TWindAnker*>(&t)) {
    w->Masze(p.GetDicke(), std::to_string(1 + wahl(3)));
  } else if (dynamic_cast<TZahnhalteAnker*>(&t) != nullptr) {
    t.MaszeSetzen(std::to_string(wahl(9)));
  } else {
    t.MaszeSetzen(std::to_string(wahl(5)));
  }
}

// A random panel as a file may hold it: its size, load mode, classes of
// support, a line load, openings, every part placed on its own (the
// heights of a pair taken from either part, the reader puts them at one),
// and every part with data of its own.
std::unique_ptr<TFertigteilHZ> Zufallsplatte(std::mt19937& g, const std::string& name) {
  const auto zahl = [&g](float a, float b) {
    return std::uniform_real_distribution<float>(a, b)(g);
  };
  const auto wahl = [&g](int32_t k) { return std::uniform_int_distribution<int32_t>(0, k - 1)(g); };
  auto p = std::make_unique<TFertigteilHZ>();
  p->PlattenName = name;
  const char* klassen[][3] = {
      {"DS", "H1", "DS"}, {"ZH", "H1", "VD"}, {"DS", "H1", "VD"}, {"WA", "H1A", "WA"}};
  const auto& k = klassen[wahl(4)];
  p->BauteileInit(k[0], k[1], k[2]);
  p->SetBreite(std::round(zahl(700, 5000)));
  p->SetHoehe(std::round(zahl(1200, 4000)));
  p->SetDicke(std::round(zahl(60, 200)));
  p->SetAbstand(std::round(zahl(80, 250)));
  p->SetLastenSymmetrisch(wahl(2) == 0);
  if (wahl(3) == 0) {
    p->SetEigenlast(zahl(0.5f, 3));
    p->SetLage(std::round(zahl(50, 300)));
  }
  const float B = p->GetBreite(), H = p->GetHoehe();
  for (int32_t i = wahl(3); i > 0; --i) {
    TVerformung v;
    v.Setzen(zahl(-B / 2, B / 2), zahl(-H / 2, H / 2), 0, zahl(100, H / 2), zahl(100, B / 2), 0);
    p->Form.push_back(v);
  }
  // Some panels hang on anchor channels, each hanger on its own (a file can
  // hold two different ones).
  if (wahl(3) == 0) {
    const char* schienen[] = {"VKA-CE 28/15", "VKA-CE 38/17", "VKA-CE 50/31", "VKA-CE 52/34"};
    const char* erste = schienen[wahl(4)];
    p->PKH1().SetEinbauteil(erste, "");
    p->PKH2().SetEinbauteil(wahl(2) == 0 ? erste : schienen[wahl(4)], "");
  }
  p->Neuberechnen();
  // Most parts near their standard place, some anywhere on the panel.
  for (int32_t z = TFertigteilHZ::kPKH1; z <= TFertigteilHZ::kDZu2; ++z) {
    TBauteil& t = p->Bauteil(z);
    if (wahl(2) == 0) continue;
    const bool weit = wahl(4) == 0;
    t.SetPosX(std::round(weit ? zahl(-B / 2, B / 2) : t.GetPosX() + zahl(-300, 300)));
    t.SetPosY(std::round(weit ? zahl(-H / 2, H / 2) : t.GetPosY() + zahl(-300, 300)));
  }
  p->Neuberechnen();
  // Each part holds data of its own, as a file can give it.
  for (int32_t z = TFertigteilHZ::kPKH1; z <= TFertigteilHZ::kDZu2; ++z) {
    if (wahl(3) == 0) EigeneDaten(g, *p, z);
  }
  // With unsymmetric loads, some panels type each support's load of its
  // own: a dead load that may pull, a wind pressure that may be negative, a
  // suction that may press (the page takes any number).
  if (!p->GetLastenSymmetrisch() && wahl(3) != 0) {
    for (int32_t z = TFertigteilHZ::kDZo1; z <= TFertigteilHZ::kDZu2; ++z) {
      TBauteil& t = p->Bauteil(z);
      t.SetDrucklast(std::round(zahl(-6, 14) * 10) / 10);
      t.SetWindDruck(std::round(zahl(-3, 6) * 10) / 10);
      t.SetWindsog(std::round(zahl(-5, 3) * 10) / 10);
    }
    p->Neuberechnen();
  }
  // Some pairs of hangers with hand-entered heights of their own (a file
  // holds each), around the air gap and well above it.
  if (wahl(3) == 0) {
    for (THaengezuganker* h : {&p->PKH1(), &p->PKH2()}) {
      h->HoeheManuell = true;
      h->SetHoehe(std::round(zahl(p->GetAbstand() - 20, p->GetAbstand() + 400)));
    }
  }
  // Through the file's lines, as the reader takes them.
  auto gelesen = std::make_unique<TFertigteilHZ>();
  gelesen->Laden(p->SpeicherText());
  return gelesen;
}

// A number of the file negated as text (exactly).
std::string Negiert(const std::string& zahl) {
  if (zahl.empty() || zahl.find_first_not_of("0,.") == std::string::npos) return zahl;
  return zahl.front() == '-' ? zahl.substr(1) : "-" + zahl;
}

// The mirror image of a panel as its file holds it: the left and the right
// part of each pair swapped (PKH1 with PKH2, DZo1 with DZo2, DZu1 with
// DZu2), every part and opening at its mirrored X, read back.
std::unique_ptr<TFertigteilHZ> Spiegelbild(const TFertigteilHZ& p, const std::string& name) {
  std::vector<std::string> z = p.SpeicherText();
  std::map<std::string, std::vector<std::string>> bloecke;
  const std::set<std::string> teile = {"$PKH1", "$PKH2", "$DZo1", "$DZo2", "$DZu1", "$DZu2"};
  std::vector<std::string> vorne, reihe;
  for (std::size_t i = 0; i < z.size(); ++i) {
    if (teile.count(z[i]) == 0) {
      if (reihe.empty()) vorne.push_back(z[i]);
      continue;
    }
    std::size_t ende = i + 1;
    while (ende < z.size() && teile.count(z[ende]) == 0) ++ende;
    std::vector<std::string> b(z.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                               z.begin() + static_cast<std::ptrdiff_t>(ende));
    b.at(1) = Negiert(b.at(1));  // X, behind the part's class key
    bloecke[z[i]] = b;
    reihe.push_back(z[i]);
    i = ende - 1;
  }
  EXPECT_EQ(reihe.size(), 6u);
  // Openings and thickenings: line 1 of a "$Form" block is their centre's X.
  for (std::size_t i = 0; i + 1 < vorne.size(); ++i) {
    if (vorne[i] == "$Form") vorne[i + 1] = Negiert(vorne[i + 1]);
  }
  const std::map<std::string, std::string> partner = {{"$PKH1", "$PKH2"}, {"$PKH2", "$PKH1"},
                                                      {"$DZo1", "$DZo2"}, {"$DZo2", "$DZo1"},
                                                      {"$DZu1", "$DZu2"}, {"$DZu2", "$DZu1"}};
  std::vector<std::string> s = vorne;
  for (const std::string& key : reihe) {
    s.push_back(key);
    const std::vector<std::string>& b = bloecke.at(partner.at(key));
    s.insert(s.end(), b.begin(), b.end());
  }
  auto m = std::make_unique<TFertigteilHZ>();
  m->Laden(s);
  m->PlattenName = name;
  m->Drucken = p.Drucken;
  m->PKH1().Drucken = p.PKH1().Drucken;
  return m;
}

// The sleeves a row of two dowels lists joined by "$" (first part's, then
// second's), in an order of their own: the row names the same sleeves
// whichever side each stands on.
std::string Huelsen(const std::string& text) {
  std::vector<std::string> teile;
  std::size_t a = 0;
  for (std::size_t b = text.find('$'); b != std::string::npos; b = text.find('$', a)) {
    teile.push_back(text.substr(a, b - a));
    a = b + 1;
  }
  teile.push_back(text.substr(a));
  std::sort(teile.begin(), teile.end());
  std::string r;
  for (const std::string& t : teile) r += (r.empty() ? "" : "$") + t;
  return r;
}

// A list as the report counts and prints it: each entry's designation,
// names, built-in and mounting part, dowel, wall distance, height, count and
// the governing load it records (a proof list's governing utilisation), in
// an order of their own.
std::vector<std::string> Eintraege(const TDetailListe& l) {
  std::vector<std::string> e;
  for (const TDetail& d : l.Details) {
    e.push_back(d.Bezeichnung + " | " + d.Name + " | " + Huelsen(d.EinbauteilName) + " | " +
                Huelsen(d.Einbauteil) + " | " + d.Montageteil + " | " + d.Duebel + " | " +
                Runden(d.Wandabstand, 1) + " | " + Runden(d.Ankerhoehe, 1) + " | " +
                std::to_string(d.Anzahl) + " | " + Runden(d.vorhandeneLast, 2));
  }
  std::sort(e.begin(), e.end());
  return e;
}

// The marks of the reports' proofs, by the name of their picture.
constexpr const char* kMarken[] = {"HakenPositiv", "WarnungRot", "HakenNegativ"};

// The numbered proofs of a panel as the report prints them: the texts and
// marks ("<HakenNegativ>") of its verification pages (a report of this panel
// alone, section 5), page by page, the governing panel's name written as
// "<Platte>".
std::vector<std::vector<std::string>> Nachweise(const TFertigteilHZ& p) {
  std::vector<bool> flags(static_cast<std::size_t>(PKHAbschnitte), false);
  flags[kPKHDetailnachweise] = true;
  TProjektDaten pd;
  TPdfDokument dok;
  karvelo::PdfWriter qp;
  PKH_BerichtAufbauen({&p}, pd, flags, dok, qp);
  std::vector<std::vector<std::string>> seiten;
  for (int32_t n = 1; n <= qp.PageCount(); ++n) {
    seiten.emplace_back();
    for (const karvelo::PdfOp& op : qp.Page(n).ops) {
      if (op.kind == karvelo::PdfOpKind::Image && op.image > 0 &&
          static_cast<std::size_t>(op.image) <= qp.Images().size()) {
        const std::string& daten = qp.Images()[static_cast<std::size_t>(op.image - 1)].data;
        for (const char* m : kMarken) {
          if (daten == karvelo::OpenResource(m))
            seiten.back().push_back("<" + std::string(m) + ">");
        }
      }
      if (op.kind != karvelo::PdfOpKind::Text) continue;
      const bool name = op.text == "Maßgebende Position: " + p.PlattenName;
      const std::string t = name ? "Maßgebende Position: <Platte>" : op.text;
      seiten.back().push_back(t);
    }
  }
  return seiten;
}

// Whether a check of a part fails (core/Wertung.h: beyond its limit, or a
// value that cannot be a utilisation).
bool Versagt(float u) { return karvelo::WertungVersagt(karvelo::WertungVon(u)); }

// The checks of each part that the verdict of its place counts (the model's
// own, as the place's verdict reads them), the number of them that fail,
// each one a proof marks on its own: a screw its buckling, the compression
// and the tension of its cast-in part, a tension without a plate, its edge
// distances and its thickness; a plate its load level with its screw's fit
// (one utilisation); a hanger its load on its level, its edge distances and
// its thickness. A load that is no number fails them all (one).
int32_t SchraubeVersagt(const TDruckZugAnker& a, const TFertigteilHZ& p) {
  if (std::isnan(a.GetMinLast()) || std::isnan(a.GetMaxLast())) return 1;
  const bool zug = a.GetMinLast() < 0;
  const float m = a.GetMaxLast();
  const bool versagt[] = {!(m <= a.GetZulaessigeDruckLast()) || (zug && a.Nachweis_Knicken() > 1),
                          !(m <= a.GetZulaessigeDruckLastET()),
                          zug && !(-a.GetMinLast() <= a.GetZulaessigeLast()),
                          zug && !(a.GetPBreite() > 0),
                          !(p.GetBreite() / 2 - std::fabs(a.GetPosX()) >= a.GetMinPosX()),
                          !(p.GetHoehe() / 2 - std::fabs(a.GetPosY()) >= a.GetMinPosY()),
                          !(p.GetDicke() >= a.GetMinBetondicke())};
  return static_cast<int32_t>(std::count(std::begin(versagt), std::end(versagt), true));
}
int32_t PlatteVersagt(const TDruckZugAnker& a) {
  return std::isnan(a.GetMinLast()) || !a.CheckDS() ||
                 (a.GetMinLast() < 0 && a.GetPlattenDesignLast() > a.GetMinLast())
             ? 1
             : 0;
}
int32_t HaengerVersagt(const THaengezuganker& h, const TFertigteilHZ& p) {
  if (std::isnan(h.GetLast())) return 1;
  const karvelo::Plattenbreite B{p.GetBreite()};
  const karvelo::Plattenhoehe H{p.GetHoehe()};
  const bool versagt[] = {h.GetGesWinkel() == 0 || Versagt(h.Nachweis_Montageteil()),
                          !h.CheckRandabstand(B, H, "W"), !h.CheckRandabstand(B, H, "S"),
                          !h.CheckMinDicke(p.GetDicke())};
  return static_cast<int32_t>(std::count(std::begin(versagt), std::end(versagt), true));
}

// A numbered proof never passes where a check of its part fails that the
// verdict of the part's place counts: the pages of every detail one of
// whose parts fails such a check carry a failing mark (a red warning or a
// cross), and at least one for each such check of the part they prove. The
// pages of the panel's report: two per screw detail, then one per plate
// detail, then one per hanger detail, each group in its list's order.
void NachweiseWieVerdikt(const TFertigteilHZ& p,
                         const std::vector<std::vector<std::string>>& seiten) {
  const std::vector<const TFertigteilHZ*> ft = {&p};
  const TDetailListe S = PKH_SchraubenNachweisListe(ft), P = PKH_PlattenNachweisListe(ft),
                     H = PKH_HaengerNachweisListe(ft);
  ASSERT_EQ(seiten.size(),
            static_cast<std::size_t>(2 * S.GetLaenge() + P.GetLaenge() + H.GetLaenge()));
  std::size_t seite = 0;
  // The detail's pages from `seite` on (n of them): the failing marks they
  // carry against the parts of the detail that fail, and the checks that
  // fail of the part they prove.
  const auto pruefen = [&](const TDetail& d, std::size_t n, bool teilVersagt, int32_t gezeigt) {
    int32_t marken = 0;
    for (std::size_t i = seite; i < seite + n; ++i) {
      for (const std::string& t : seiten[i]) {
        if (t == "<WarnungRot>" || t == "<HakenNegativ>") ++marken;
      }
    }
    EXPECT_TRUE(!teilVersagt || marken > 0) << d.Bezeichnung << ": a part fails, its proof passes";
    EXPECT_GE(marken, gezeigt) << d.Bezeichnung << ": checks the proven part fails";
    seite += n;
  };
  const auto stuetzen = [&p](const auto& passt, const auto& versagt) {
    bool v = false;
    for (int32_t z = TFertigteilHZ::kDZo1; z <= TFertigteilHZ::kDZu2; ++z) {
      const auto* a = dynamic_cast<const TDruckZugAnker*>(&p.Bauteil(z));
      if (a != nullptr && passt(*a)) v = v || versagt(*a) > 0;
    }
    return v;
  };
  for (const TDetail& d : S.Details) {
    SCOPED_TRACE("screw proof");
    const TDruckZugAnker* a = PKH_NachweisSchraube(d, p);
    pruefen(d, 2,
            stuetzen(
                [&](const TDruckZugAnker& x) {
                  return x.GetAnkerName() == d.Bezeichnung && x.Einbauteil == d.Einbauteil;
                },
                [&](const TDruckZugAnker& x) { return SchraubeVersagt(x, p); }),
            a != nullptr ? SchraubeVersagt(*a, p) : 0);
  }
  for (const TDetail& d : P.Details) {
    SCOPED_TRACE("plate proof");
    const TDruckZugAnker* a = PKH_NachweisPlatte(d, p);
    pruefen(d, 1,
            stuetzen(
                [&](const TDruckZugAnker& x) {
                  return x.GetPBreite() > 0 && x.GetPHoehe() > 0 &&
                         x.GetDZAName(true) == d.Bezeichnung;
                },
                [](const TDruckZugAnker& x) { return PlatteVersagt(x); }),
            a != nullptr ? PlatteVersagt(*a) : 0);
  }
  for (const TDetail& d : H.Details) {
    SCOPED_TRACE("hanger proof");
    bool v = false;
    for (const THaengezuganker* h : {&p.PKH1(), &p.PKH2()}) {
      if (h->GetAnkerName() == d.Bezeichnung && h->Einbauteil == d.Einbauteil) {
        v = v || HaengerVersagt(*h, p) > 0;
      }
    }
    const THaengezuganker* h = PKH_NachweisHaenger(d, p);
    pruefen(d, 1, v, h != nullptr ? HaengerVersagt(*h, p) : 0);
  }
}

// Every list the report makes of one panel.
std::map<std::string, std::vector<std::string>> Listen(const TFertigteilHZ& p) {
  const std::vector<const TFertigteilHZ*> ft = {&p};
  const PKHListen l = PKH_ListenErstellen(ft);
  return {{"quantity survey", Eintraege(l.Massen)},
          {"detail sheets", Eintraege(l.Zeichnungen)},
          {"statics page", Eintraege(PKH_StatikListe(p, 0))},
          {"installation plan", Eintraege(PKH_EinbauListe(p, 0))},
          {"screw proofs", Eintraege(PKH_SchraubenNachweisListe(ft))},
          {"plate proofs", Eintraege(PKH_PlattenNachweisListe(ft))},
          {"hanger proofs", Eintraege(PKH_HaengerNachweisListe(ft))}};
}

// What each surface says of a panel, place by place, for the comparison
// with its mirror image.
struct Verdikte {
  std::array<bool, kPKHOrte> Faellt{};
  std::array<std::set<TPKHGrund>, kPKHOrte> Gruende;
  std::array<std::map<std::string, Ampel>, kPKHOrte> Lichter;
  karvelo::test::HZPlatteGelesen Bericht;
  std::map<std::string, std::vector<std::string>> Listen;
  std::vector<std::vector<std::string>> Nachweise;
  std::string Maengel;  // the bounds the panel breaks, for the trace
  // The section of the statics page and of the installation plan, each
  // operation with its text and coordinates: it draws the hanger the
  // sheet's table proves.
  std::vector<std::string> Schnitt;
};

// The panel's section as both pages draw it, through the hanger the
// statics sheet proves, at one scale and place.
std::vector<std::string> Schnitte(const TFertigteilHZ& p, const TPKHErgebnis& e) {
  std::vector<std::string> r;
  const auto mm = [](double v) { return std::to_string(std::lround(v * 1000)); };
  for (const bool plan : {false, true}) {
    karvelo::PdfWriter qp;
    TPdfDokument dok;
    dok.DokumentBeginnen(qp);
    {
      SkalierteZeichnung z(dok, qp, 0.05f);
      FertigteilSeite(dok, qp, p, 1000, 1500, plan, e.HaengerMassgebend);
    }
    for (const karvelo::PdfOp& op : qp.Page(1).ops) {
      r.push_back(std::to_string(static_cast<int>(op.kind)) + " " + op.text + " " + mm(op.x) + " " +
                  mm(op.y) + " " + mm(op.x2) + " " + mm(op.y2) + " " + mm(op.w) + " " + mm(op.h));
    }
  }
  return r;
}

// The model, the page and the report of one panel agree; returns what they
// say. `faellt`, `haelt` count the places.
Verdikte Pruefen(const TFertigteilHZ& p, const karvelo::test::HZPlatteGelesen& bericht,
                 int32_t& faellt, int32_t& haelt) {
  Verdikte r;
  const TPKHErgebnis e = PKH_Ergebnis(p);
  const karvelo::TSeitenAnsicht a = karvelo::PKH_Ansicht(e);
  for (std::size_t o = 0; o < kPKHOrte; ++o) {
    SCOPED_TRACE(o);
    const bool f = e.Verdikt[o].Faellt;
    (f ? faellt : haelt) += 1;
    r.Faellt[o] = f;
    r.Gruende[o] = {e.Verdikt[o].Gruende.begin(), e.Verdikt[o].Gruende.end()};
    r.Lichter[o] = Lichter(a, o);
    EXPECT_EQ(f, !e.Verdikt[o].Gruende.empty());
    // A place that fails for its layout names the bound it breaks.
    const TPKHVerdikt& v = e.Verdikt[o];
    if (v.Wegen(TPKHGrund::Dicke) || v.Wegen(TPKHGrund::Randabstand) || v.Wegen(TPKHGrund::Lage) ||
        v.Wegen(TPKHGrund::Plattenbreite)) {
      EXPECT_FALSE(v.Maengel.empty());
    }
    EXPECT_EQ(SeiteRot(a, o), f);
    EXPECT_EQ(bericht.Ort[o].Blatt, f);
    // Every place that can fail has its lines in the summary, red where it
    // fails.
    EXPECT_TRUE(bericht.Ort[o].Gefunden);
    if (bericht.Ort[o].Gefunden) {
      EXPECT_EQ(bericht.Ort[o].Rot, f);
    }
  }
  // A light the layout turns red names the bound: the built-in part's
  // light is red for the hangers' layout only.
  if (a.Lichter.at("I_PKHE") == Ampel::Rot) {
    EXPECT_FALSE(a.Tipps.at("I_PKHE").empty());
    EXPECT_FALSE(e.Verdikt[kPKHHaengerOrt].Maengel.empty());
  }
  // Every bound reads as the user reads it: no negative distance.
  for (const TBaumangel& m : e.Baumaengel) {
    const std::string t = m.Beschreibung().Text(karvelo::kDeutsch);
    for (std::size_t k = t.find(" -"); k != std::string::npos; k = t.find(" -", k + 1)) {
      EXPECT_FALSE(k + 2 < t.size() && std::isdigit(static_cast<unsigned char>(t[k + 2]))) << t;
    }
  }
  // A failing panel is never black in the summary: a row of it is
  // crossed, and every crossed row prints a line red.
  bool gekreuzt = false;
  for (const karvelo::test::HZReihe& reihe : bericht.Reihen) {
    EXPECT_EQ(reihe.Kreuz, reihe.Rot);
    gekreuzt = gekreuzt || reihe.Kreuz;
  }
  EXPECT_EQ(gekreuzt, e.Faellt());
  // The survey lists every hanger with its own height, and a detail sheet
  // draws each at its own height (a sheet draws the part its list
  // records): two hangers of their own heights are never one row or one
  // sheet that prints one of them.
  const PKHListen listen = PKH_ListenErstellen({&p});
  for (const THaengezuganker* h : {&p.PKH1(), &p.PKH2()}) {
    const std::string hoehe = Runden(h->GetHoehe() / 10, 1);
    EXPECT_TRUE(std::any_of(listen.Massen.Details.begin(), listen.Massen.Details.end(),
                            [&](const TDetail& d) {
                              return d.Bezeichnung == h->GetAnkerName() &&
                                     Runden(d.Ankerhoehe / 10, 1) == hoehe;
                            }))
        << h->GetAnkerName() << " h = " << hoehe << " cm";
    EXPECT_TRUE(std::any_of(listen.Zeichnungen.Details.begin(), listen.Zeichnungen.Details.end(),
                            [&](const TDetail& d) {
                              const auto* x = dynamic_cast<const THaengezuganker*>(
                                  HZDetailblattWahl(d, p).Teil);
                              return x != nullptr && x->GetAnkerName() == h->GetAnkerName() &&
                                     x->GetHoehe() == h->GetHoehe();
                            }))
        << "detail sheet of " << h->GetAnkerName() << " h = " << h->GetHoehe() << " mm";
  }
  r.Bericht = bericht;
  r.Listen = Listen(p);
  r.Nachweise = Nachweise(p);
  NachweiseWieVerdikt(p, r.Nachweise);
  for (const TBaumangel& m : e.Baumaengel)
    r.Maengel += m.Beschreibung().Text(karvelo::kDeutsch) + "; ";
  r.Schnitt = Schnitte(p, e);
  return r;
}

// A layout and its mirror image: one verdict at every place on every
// surface, the same lists.
void GleichGespiegelt(const Verdikte& a, const Verdikte& b) {
  SCOPED_TRACE("bounds: " + a.Maengel + " | mirror image: " + b.Maengel);
  for (std::size_t o = 0; o < kPKHOrte; ++o) {
    SCOPED_TRACE(o);
    EXPECT_EQ(a.Faellt[o], b.Faellt[o]);
    EXPECT_EQ(a.Gruende[o], b.Gruende[o]);
    EXPECT_EQ(a.Lichter[o], b.Lichter[o]);
    EXPECT_EQ(a.Bericht.Ort[o].Blatt, b.Bericht.Ort[o].Blatt);
    EXPECT_EQ(a.Bericht.Ort[o].Rot, b.Bericht.Ort[o].Rot);
    EXPECT_EQ(a.Bericht.Ort[o].Gefunden, b.Bericht.Ort[o].Gefunden);
  }
  std::vector<bool> kreuzeA, kreuzeB;
  for (const auto& r : a.Bericht.Reihen) kreuzeA.push_back(r.Kreuz);
  for (const auto& r : b.Bericht.Reihen) kreuzeB.push_back(r.Kreuz);
  EXPECT_EQ(kreuzeA, kreuzeB);
  // The statics sheet takes as many continuation pages either way.
  EXPECT_EQ(a.Bericht.Seiten, b.Bericht.Seiten);
  // Both pages' sections draw the same hanger with the same callout.
  EXPECT_TRUE(a.Schnitt == b.Schnitt) << "the sections differ";
  for (const auto& [name, liste] : a.Listen) EXPECT_EQ(liste, b.Listen.at(name)) << name;
  // The numbered proofs print the parts that govern them, on either side.
  ASSERT_EQ(a.Nachweise.size(), b.Nachweise.size());
  for (std::size_t i = 0; i < a.Nachweise.size(); ++i) {
    const std::vector<std::string>& x = a.Nachweise[i];
    const std::vector<std::string>& y = b.Nachweise[i];
    const auto [u, v] = std::mismatch(x.begin(), x.end(), y.begin(), y.end());
    EXPECT_TRUE(u == x.end() && v == y.end())
        << "proof page " << i + 1 << ", text " << (u - x.begin()) << ": \""
        << (u != x.end() ? *u : "") << "\" / \"" << (v != y.end() ? *v : "") << "\"";
  }
}

class HZVerdiktEigenschaftTest : public karvelo::test::GlobalsTest {};

TEST_F(HZVerdiktEigenschaftTest, PageSheetAndSummaryAgreeWithTheModelAndWithTheMirrorImage) {
  constexpr int32_t kLayouts = 400;
  int32_t faellt = 0, haelt = 0;
  std::vector<uint32_t> gescheitert;
  const std::vector<uint32_t> seeds = karvelo::test::Seeds("KARVELO_HZ_SEEDS", {20261216u});
  for (const uint32_t seed : seeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const int32_t vorher = karvelo::test::Fehlschlaege();
    // A seed that raises (a file the program wrote that does not read back)
    // fails with the message; the next seed runs.
    const auto lauf = [&] {
      std::mt19937 g(seed);
      // Each layout, then its mirror image.
      std::vector<std::unique_ptr<TFertigteilHZ>> platten;
      for (int32_t n = 0; n < kLayouts; ++n) {
        platten.push_back(Zufallsplatte(g, "P" + std::to_string(n)));
        platten.back()->Drucken = true;
        // The hangers' sheets too, as the print dialog chooses them.
        platten.back()->PKH1().Drucken = true;
        platten.push_back(Spiegelbild(*platten.back(), "S" + std::to_string(n)));
      }
      std::vector<const TFertigteilHZ*> ft;
      for (const auto& p : platten) ft.push_back(p.get());
      const karvelo::test::HZGelesen bericht = karvelo::test::HZBerichtLesen(ft);
      ASSERT_EQ(bericht.size(), ft.size());
      for (std::size_t i = 0; i + 1 < ft.size(); i += 2) {
        SCOPED_TRACE(ft[i]->PlattenName);
        const Verdikte a = Pruefen(*ft[i], bericht[i], faellt, haelt);
        const Verdikte b = Pruefen(*ft[i + 1], bericht[i + 1], faellt, haelt);
        GleichGespiegelt(a, b);
        if (karvelo::test::Fehlschlaege() != vorher) break;
      }
    };
    try {
      lauf();
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
    if (karvelo::test::Fehlschlaege() != vorher) gescheitert.push_back(seed);
  }
  std::string liste;
  for (const uint32_t s : gescheitert) liste += " " + std::to_string(s);
  EXPECT_TRUE(gescheitert.empty())
      << gescheitert.size() << " of " << seeds.size() << " seeds failed:" << liste;
  // The layouts reach both verdicts often enough to say something.
  EXPECT_GT(faellt, 100 * static_cast<int32_t>(seeds.size()));
  EXPECT_GT(haelt, 100 * static_cast<int32_t>(seeds.size()));
}

}  // namespace

}  // namespace hz_verdikt_eigenschaft_test
