// A panel its statics sheet fails reads as failed everywhere in its report,
// and no reason of a sheet is lost: the hanger and restraint reports laid
// out through their entry points with panels that break bounds of their
// layout, read back from the recording backend (texts, colours, marks, every
// line inside the frame) and from the written file (pdftotext, pdfinfo).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Sprache.h"
#include "core/Textsprache.h"
#include "core/Wertung.h"
#include "document/Dokument.h"
#include "model/panel/EJErgebnis.h"
#include "model/panel/FertigteilHZTeile.h"
#include "model/panel/HZErgebnis.h"
#include "report/ej/PKEBericht.h"
#include "report/ej/PKEPlattenStatik.h"
#include "report/ej/PKEZusammenfassung.h"
#include "report/hz/PKHBericht.h"
#include "report/hz/PKHPlattenStatik.h"
#include "tests/report/LayoutPruefung.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::PdfOp;
using karvelo::PdfOpKind;
using karvelo::PdfPage;
using karvelo::test::OpsOf;
using karvelo::test::RunPoppler;
using karvelo::test::TextOps;

constexpr float kZh = 4.5f;
const karvelo::PdfColor kRot{1, 0, 0};
const karvelo::PdfColor kSchwarz{0, 0, 0};

// --- Panels that break bounds -----------------------------------------------------

void Oeffnung(std::vector<TVerformung>& Form, float x, float y, float Seite) {
  TVerformung v;
  v.Setzen(x, y, 0, Seite, Seite, 0);
  Form.push_back(v);
}

// Four openings around a part at x, y: one holding it, one beside it, one
// above and one below it, each nearer than the part's minimum distance
// (beside mX, above mY, below `Unten`); v (mm) moves them apart so that the
// two parts of a pair stand at different distances and are named apart.
void RundUm(std::vector<TVerformung>& Form, float x, float y, float mX, float mY, float Unten,
            float v) {
  Oeffnung(Form, x, y, 4);
  Oeffnung(Form, x + (x >= 0 ? 1.f : -1.f) * (mX / 2 + v + 5), y, 10);
  Oeffnung(Form, x, y + mY / 2 + v + 5, 10);
  Oeffnung(Form, x, y - Unten / 2 - v - 5, 10);
}

// The default panel with the upper supports' distances from the left and
// right edge 195 cm, so that the pair stands 100 mm apart.
void ObenEng(TFertigteilHZ& p) {
  p.PlattenName = "Oben eng";
  p.DZo1().SetPosX(p.GetBreite() / 2 - 1950);
  p.DZo2().SetPosX(-(p.GetBreite() / 2 - 1950));
  p.Neuberechnen();
}

// The default panel 60 mm thick.
void Duenn(TFertigteilHZ& p) {
  p.PlattenName = "Duenn";
  p.SetDicke(60);
  p.Neuberechnen();
}

// A panel that breaks every kind of bound it can at once, most of them on
// each side apart: 60 mm thick; the hangers on each other's side and too
// low; the upper supports at the top edge, one at its side edge, one on the
// wrong side; the lower ones at the bottom edge, one at its side edge, one
// on the wrong side beside its hanger; every part in an opening and too
// near one beside, above and below it.
void Maengel(TFertigteilHZ& p) {
  p.PlattenName = "Viele";
  p.SetDicke(60);
  const float B = p.GetBreite(), H = p.GetHoehe();
  p.PKH1().SetPosX(-10);
  p.PKH2().SetPosX(700);
  p.PKH1().SetPosY(-H / 2 + 300);
  p.PKH2().SetPosY(-H / 2 + 300);
  p.DZo1().SetPosX(B / 2 - 20);
  p.DZo2().SetPosX(30);
  p.DZo1().SetPosY(H / 2 - 20);
  p.DZo2().SetPosY(H / 2 - 30);
  p.DZu1().SetPosX(-15);
  p.DZu2().SetPosX(-B / 2 + 25);
  p.DZu1().SetPosY(-H / 2 + 20);
  p.DZu2().SetPosY(-H / 2 + 30);
  for (int32_t z = 0; z < 6; ++z) {
    const TBauteil& t = p.Bauteil(z);
    const float unten = z < 2 ? karvelo::hz::MinUnten(p.PKH1()) : t.GetMinPosY();
    RundUm(p.Form, t.GetPosX(), t.GetPosY(), t.GetMinPosX(), t.GetMinPosY(), unten,
           static_cast<float>(z));
  }
  p.Neuberechnen();
}

// The restraint panel with its anchors 200 mm apart.
void AnkerEng(TFertigteilEJ& p) {
  p.PlattenName = "Anker eng";
  p.PKE[0]->SetPosX(100);
  p.PKE[1]->SetPosX(-100);
  p.Neuberechnen();
}

// The restraint panel 6 cm thick with its first anchor in an opening.
void AnkerInOeffnung(TFertigteilEJ& p) {
  p.PlattenName = "In Oeffnung";
  p.SetDicke(60);
  Oeffnung(p.Form, p.PKE[0]->GetPosX(), p.PKE[0]->GetPosY(), 4);
  p.Neuberechnen();
}

// A restraint panel that breaks every kind of bound it can at once: 60 mm
// thick, its anchors 200 mm apart, one at the side and top edge, the other
// at the bottom edge, each in an opening and too near one beside, above and
// below it.
void EJMaengel(TFertigteilEJ& p) {
  p.PlattenName = "Viele";
  p.SetDicke(60);
  const float B = p.GetBreite(), H = p.GetHoehe();
  p.PKE[0]->SetPosX(B / 2 - 10);
  p.PKE[1]->SetPosX(B / 2 - 210);
  p.PKE[0]->SetPosY(H / 2 - 10);
  p.PKE[1]->SetPosY(-H / 2 + 10);
  for (std::size_t i = 0; i < p.PKE.size(); ++i) {
    const TEinspannAnker& a = *p.PKE[i];
    RundUm(p.Form, a.GetPosX(), a.GetPosY(), a.GetMinPosX(), a.GetMinPosY(), a.GetMinPosY(),
           static_cast<float>(i));
  }
  p.Neuberechnen();
}

// A document whose hanger panels are a passing default panel followed by one
// panel per setter; every panel chosen for printing.
void HZDokument(karvelo::Dokument& d, const std::vector<void (*)(TFertigteilHZ&)>& Setzen) {
  d.FT[0].PlattenName = "Gut";
  for (auto* s : Setzen) {
    d.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
    s(*d.FT.Objekte.back());
  }
  for (auto& p : d.FT.Objekte) p->Drucken = true;
}

void EJDokument(karvelo::Dokument& d, const std::vector<void (*)(TFertigteilEJ&)>& Setzen) {
  d.FE[0].PlattenName = "Gut";
  for (auto* s : Setzen) {
    d.FE.Objekte.push_back(std::make_unique<TFertigteilEJ>());
    s(*d.FE.Objekte.back());
  }
  for (auto& p : d.FE.Objekte) p->Drucken = true;
}

std::vector<const TFertigteilHZ*> HZPlatten(const karvelo::Dokument& d) {
  std::vector<const TFertigteilHZ*> v;
  for (const auto& p : d.FT.Objekte) v.push_back(p.get());
  return v;
}

std::vector<const TFertigteilEJ*> EJPlatten(const karvelo::Dokument& d) {
  std::vector<const TFertigteilEJ*> v;
  for (const auto& p : d.FE.Objekte) v.push_back(p.get());
  return v;
}

std::vector<bool> Nur(int32_t Abschnitt, int32_t Anzahl) {
  std::vector<bool> f(static_cast<std::size_t>(Anzahl), false);
  f[static_cast<std::size_t>(Abschnitt)] = true;
  return f;
}

bool Quer(const PdfPage& s) { return s.width > s.height; }

double Mitte(const PdfOp& op) { return op.x + op.width / 2; }

// --- The hanger summary as drawn --------------------------------------------------

// One part line of a summary row: its label and the colours of its two
// utilisations (assembly part, built-in part).
struct Linie {
  std::string Label;
  karvelo::PdfColor Montage{0.5, 0.5, 0.5}, Einbau{0.5, 0.5, 0.5};
};
// Per table heading, per panel: its lines and whether a cross stands in
// front of its row.
struct Reihe {
  std::vector<Linie> Linien;
  bool Kreuz = false;
};
using Zusammenfassung = std::map<std::string, std::map<std::string, Reihe>>;

Zusammenfassung HZZusammenfassung(const karvelo::PdfWriter& qp, const TPdfDokument& dok,
                                  const std::vector<const TFertigteilHZ*>& FT) {
  const std::set<std::string> labels = {"links",       "rechts",      "oben links",
                                        "oben rechts", "unten links", "unten rechts"};
  std::set<std::string> namen;
  for (const auto* p : FT) namen.insert(p->PlattenName);
  Zusammenfassung z;
  for (int32_t n = 1; n <= qp.PageCount(); ++n) {
    const PdfPage& s = qp.Page(n);
    if (!Quer(s)) continue;
    std::string tabelle;
    std::vector<Linie> offen;
    std::vector<double> offenY;
    for (const PdfOp* op : TextOps(s)) {
      if (op->x > 22.5 && op->x < 24 && op->text.find('.') != std::string::npos && op->size > 8) {
        tabelle = op->text;  // "1.Hängezuganker"
        continue;
      }
      if (labels.count(op->text) != 0 && std::fabs(Mitte(*op) - 125) < 0.5) {
        offen.push_back({op->text});
        offenY.push_back(op->y);
        continue;
      }
      for (std::size_t i = 0; i < offen.size(); ++i) {
        // A utilisation: a percentage, or "-" / "∞" where it has no number
        // or is infinite (a tension on a part without plate).
        const bool wert =
            op->text.find('%') != std::string::npos || op->text == "-" || op->text == "\u221E";
        if (std::fabs(op->y - offenY[i]) > 1e-6 || !wert) continue;
        if (std::fabs(Mitte(*op) - 197) < 0.5) offen[i].Montage = op->textColor;
        if (std::fabs(Mitte(*op) - 269) < 0.5) offen[i].Einbau = op->textColor;
      }
      if (namen.count(op->text) != 0 && std::fabs(op->x - 23) < 1e-6) {
        Reihe& r = z[tabelle][op->text];
        r.Linien = offen;
        // The cross in the margin in front of the row, centred on it.
        for (const PdfOp* bild : OpsOf(s, PdfOpKind::Image)) {
          if (bild->image == dok.HakenNegativ && bild->x + bild->w < 22 &&
              std::fabs(bild->y + bild->h / 2 - (op->y - 0.7 * kZh + kZh / 2)) < 0.5) {
            r.Kreuz = true;
          }
        }
        offen.clear();
        offenY.clear();
      }
    }
  }
  return z;
}

// The findings of the layout check on a page but index marks set small on
// purpose.
std::vector<karvelo::test::LayoutBefund> AlleBefunde(const PdfPage& s) {
  std::vector<karvelo::test::LayoutBefund> r;
  for (const karvelo::test::LayoutBefund& b : karvelo::test::LayoutPruefen(s)) {
    if (b.Regel == "Schrift zu klein" && b.Text.size() <= 7) continue;
    r.push_back(b);
  }
  return r;
}

std::vector<std::string> Beschreibungen(const std::vector<karvelo::test::LayoutBefund>& v) {
  std::vector<std::string> r;
  for (const auto& b : v) r.push_back(b.Beschreibung());
  return r;
}

// Those that concern the notes: every text or line outside the frame, every
// text box that drops lines, and every finding in the right column below
// the panel drawing (x from 156, y from 126). (The panel drawing of openings
// this close to the parts sets dimension texts on its own lines; that is not
// the notes' concern.)
std::vector<std::string> Befunde(const PdfPage& s) {
  std::vector<karvelo::test::LayoutBefund> r;
  for (const karvelo::test::LayoutBefund& b : AlleBefunde(s)) {
    if (b.Regel == "Außerhalb des Rahmens" || b.Regel == "Text abgeschnitten" ||
        (b.Ort.x1 > 156 && b.Ort.y1 > 126)) {
      r.push_back(b);
    }
  }
  return Beschreibungen(r);
}

class BerichtBefundTest : public karvelo::test::GlobalsTest {};

// --- Item: the summaries show what the sheets fail --------------------------------

// A panel whose statics page crosses a row or names a bound prints, in the
// landscape summary, the utilisations of the failed place red (as one above
// 100 % prints) and a cross in front of its row; a passing panel and the
// places a failing panel passes stay black. The page count stays the one
// the layout counts.
TEST_F(BerichtBefundTest, HangerSummaryPrintsWhatTheStaticsPageFailsRedAndMarksThePanel) {
  karvelo::Dokument d;
  HZDokument(d, {&ObenEng, &Duenn, &Maengel});
  const auto ft = HZPlatten(d);
  const std::vector<TPKHErgebnis> e = PKH_Ergebnisse(ft);
  // The pair 100 mm apart breaks its spacing only; its utilisations pass.
  ASSERT_EQ(e[1].Baumaengel.size(), 1u);
  EXPECT_EQ(e[1].Baumaengel[0].Lage, TBaumangel::Ort::Oben);
  ASSERT_FALSE(e[2].Baumaengel.empty());
  ASSERT_TRUE(e[0].Baumaengel.empty());

  TPdfDokument dok;
  karvelo::PdfWriter qp;
  PKH_BerichtAufbauen(ft, d.ProjDaten, Nur(kPKHPlattenStatik, PKHAbschnitte), dok, qp);
  EXPECT_EQ(qp.PageCount(), PKH_Seitenzahl(ft, d.ProjDaten, Nur(kPKHPlattenStatik, PKHAbschnitte)));
  for (int32_t n = 1; n <= qp.PageCount(); ++n) {
    if (Quer(qp.Page(n))) {
      EXPECT_EQ(Beschreibungen(AlleBefunde(qp.Page(n))), std::vector<std::string>{});
    }
  }
  const Zusammenfassung z = HZZusammenfassung(qp, dok, ft);
  ASSERT_FALSE(z.empty());
  for (const auto& [tabelle, reihen] : z) {
    SCOPED_TRACE(tabelle);
    for (const auto& [name, reihe] : reihen) {
      SCOPED_TRACE(name);
      ASSERT_FALSE(reihe.Linien.empty());
      bool gekreuzt = false;
      for (const Linie& l : reihe.Linien) {
        SCOPED_TRACE(l.Label);
        // What the sheet fails: the upper pair of the narrow panel, every
        // place of the thin one (its thickness fails every part) and of the
        // one that breaks bounds at every place.
        const bool rot = name == "Duenn" || name == "Viele" ||
                         (name == "Oben eng" && l.Label.rfind("oben", 0) == 0);
        EXPECT_EQ(l.Montage, rot ? kRot : kSchwarz);
        EXPECT_EQ(l.Einbau, rot ? kRot : kSchwarz);
        gekreuzt = gekreuzt || rot;
      }
      // The cross stands in front of a row that lists a failed place: not
      // in front of the narrow panel's hangers, which pass.
      EXPECT_EQ(reihe.Kreuz, gekreuzt);
    }
  }
  // Every panel stands in the hanger table, the narrow panel's upper
  // supports in the compression-screw table.
  ASSERT_EQ(z.count("1.Hängezuganker"), 1u);
  EXPECT_EQ(z.at("1.Hängezuganker").size(), ft.size());
  ASSERT_EQ(z.count("2.Druckschraube"), 1u);
  EXPECT_EQ(z.at("2.Druckschraube").at("Oben eng").Linien.size(), 4u);

  // The written file reads the same rows and counts its pages by the layout.
  karvelo::test::TempFolder tmp;
  const auto pdf = tmp.path() / "hz.pdf";
  ASSERT_TRUE(PKH_pdfErstellen(ft, d.ProjDaten, pdf.string(), Nur(kPKHPlattenStatik, PKHAbschnitte),
                               [](const std::string&) {}));
  EXPECT_EQ(karvelo::test::InfoField(RunPoppler("pdfinfo", "", pdf), "Pages"),
            std::to_string(qp.PageCount()));
  const std::string text = RunPoppler("pdftotext", "-q -layout", pdf);
  EXPECT_NE(text.find("oben links"), std::string::npos);
  EXPECT_NE(text.find("Oben eng"), std::string::npos);
}

// The restraint summary's governing column names the first bound a panel
// breaks instead of a passing check, in red; a failing utilisation prints
// red; a passing panel stays black.
TEST_F(BerichtBefundTest, RestraintSummaryNamesTheBoundAndPrintsFailingEntriesRed) {
  karvelo::Dokument d;
  EJDokument(d, {&AnkerEng, &AnkerInOeffnung, [](TFertigteilEJ& p) {
                   // A panel whose governing check fails: the wind far beyond
                   // what the anchors carry.
                   p.PlattenName = "Ueberlastet";
                   p.SetBreite(p.GetBreite() * 3);
                   p.Neuberechnen();
                 }});
  const auto fe = EJPlatten(d);
  const std::vector<TPKEErgebnis> e = PKE_Ergebnisse(fe);
  ASSERT_TRUE(e[0].Baumaengel.empty());
  ASSERT_FALSE(e[1].Baumaengel.empty());
  ASSERT_FALSE(e[2].Baumaengel.empty());
  ASSERT_TRUE(e[3].Baumaengel.empty());
  ASSERT_GT(e[3].MaxAuslastung, 1.03f);
  ASSERT_LE(e[0].MaxAuslastung, 1.0f);

  TPdfDokument dok;
  karvelo::PdfWriter qp;
  PKE_BerichtAufbauen(fe, d.ProjDaten, Nur(kPKEStatik, PKEAbschnitte), dok, qp);
  const PdfPage* seite = nullptr;
  for (int32_t n = 1; n <= qp.PageCount() && seite == nullptr; ++n) {
    if (karvelo::test::FindText(qp.Page(n), "Plattenübersicht") != nullptr) seite = &qp.Page(n);
  }
  ASSERT_NE(seite, nullptr);
  EXPECT_EQ(Beschreibungen(AlleBefunde(*seite)), std::vector<std::string>{});
  const int32_t sprache = karvelo::Textsprache();
  for (std::size_t i = 0; i < fe.size(); ++i) {
    SCOPED_TRACE(fe[i]->PlattenName);
    const PdfOp* name = nullptr;
    for (const PdfOp* op : TextOps(*seite)) {
      if (op->text == fe[i]->PlattenName && std::fabs(op->x - 23) < 1e-6) name = op;
    }
    ASSERT_NE(name, nullptr);
    const PdfOp *nachweis = nullptr, *auslastung = nullptr;
    for (const PdfOp* op : TextOps(*seite)) {
      if (std::fabs(op->y - name->y) > 1e-6) continue;
      if (std::fabs(Mitte(*op) - 152) < 0.5) nachweis = op;
      if (std::fabs(Mitte(*op) - 179) < 0.5) auslastung = op;
    }
    ASSERT_NE(nachweis, nullptr);
    ASSERT_NE(auslastung, nullptr);
    const bool faellt = i != 0;
    EXPECT_EQ(nachweis->textColor, faellt ? kRot : kSchwarz);
    EXPECT_EQ(auslastung->textColor, faellt ? kRot : kSchwarz);
    EXPECT_EQ(nachweis->text, e[i].Baumaengel.empty()
                                  ? PKE_NachweisName(e[i].Massgebend)
                                  : e[i].Baumaengel.front().Name().Text(sprache));
  }
}

// --- Item: no reason is lost from a sheet ------------------------------------------

// The texts of the right column (x 157 to 194) of a page below its header,
// in drawing order, joined by blanks.
std::string RechteSpalte(const PdfPage& s) {
  std::string t;
  for (const PdfOp* op : TextOps(s)) {
    if (op->x >= 157 && op->x < 194 && op->y > 25 && op->y < 276) t += op->text + " ";
  }
  return t;
}

// Runs of white space as one blank.
std::string Einfach(const std::string& t) {
  std::string r;
  for (const char c : t) {
    const bool leer = c == ' ' || c == '\n' || c == '\t';
    if (leer && (r.empty() || r.back() == ' ')) continue;
    r += leer ? ' ' : c;
  }
  while (!r.empty() && r.back() == ' ') r.pop_back();
  return r;
}

int32_t Kreuze(const PdfPage& s, const TPdfDokument& dok) {
  int32_t n = 0;
  for (const PdfOp* op : OpsOf(s, PdfOpKind::Image)) {
    n += op->image == dok.HakenNegativ && op->x > 157 ? 1 : 0;
  }
  return n;
}

// The panel that breaks the most bounds: its statics page lists as many as
// the column holds above the used fastenings, says that the list goes on,
// and the following pages list the rest, every bound by name with its value
// and a cross, in order, none twice; every line inside the frame; the page
// total counts the continuation pages.
TEST_F(BerichtBefundTest, HangerSheetListsEveryBoundOfTheMostBrokenPanelOnFollowingPages) {
  karvelo::Dokument d;
  HZDokument(d, {&Maengel});
  d.FT[0].Drucken = false;
  const auto ft = HZPlatten(d);
  const TPKHErgebnis e = PKH_Ergebnis(*ft[1]);
  ASSERT_GE(e.Baumaengel.size(), 30u);

  TPdfDokument dok;
  karvelo::PdfWriter qp;
  const std::vector<bool> flags = Nur(kPKHPlattenStatik, PKHAbschnitte);
  PKH_BerichtAufbauen(ft, d.ProjDaten, flags, dok, qp);
  const int32_t gesamt = PKH_Seitenzahl(ft, d.ProjDaten, flags);
  EXPECT_EQ(qp.PageCount(), gesamt);
  std::string spalte;
  int32_t kreuze = 0, hochkant = 0;
  for (int32_t n = 1; n <= qp.PageCount(); ++n) {
    const PdfPage& s = qp.Page(n);
    SCOPED_TRACE(n);
    EXPECT_EQ(Befunde(s), std::vector<std::string>{});
    EXPECT_TRUE(s.cuts.empty());
    if (Quer(s)) continue;
    ++hochkant;
    spalte += RechteSpalte(s);
    kreuze += Kreuze(s, dok);
  }
  EXPECT_GE(hochkant, 2);  // the statics page and at least one continuation
  EXPECT_EQ(kreuze, static_cast<int32_t>(e.Baumaengel.size()));
  const int32_t sprache = karvelo::Textsprache();
  spalte = Einfach(spalte);
  std::size_t ab = 0;
  for (const TBaumangel& m : e.Baumaengel) {
    const std::string t = Einfach(m.Beschreibung().Text(sprache));
    const std::size_t bei = spalte.find(t, ab);
    ASSERT_NE(bei, std::string::npos) << t << "\nin: " << spalte.substr(ab);
    ab = bei + t.size();
  }
  EXPECT_NE(spalte.find("Fortsetzung von der vorigen Seite"), std::string::npos);
  EXPECT_NE(spalte.find("Fortsetzung auf der nächsten Seite"), std::string::npos);

  karvelo::test::TempFolder tmp;
  const auto pdf = tmp.path() / "hz.pdf";
  ASSERT_TRUE(PKH_pdfErstellen(ft, d.ProjDaten, pdf.string(), flags, [](const std::string&) {}));
  EXPECT_EQ(karvelo::test::InfoField(RunPoppler("pdfinfo", "", pdf), "Pages"),
            std::to_string(gesamt));
  const std::string text = RunPoppler("pdftotext", "-q -layout", pdf);
  EXPECT_NE(text.find("Seite 2/" + std::to_string(gesamt)), std::string::npos);
}

// The restraint panel that breaks the most bounds: its note box lists every
// bound with a cross (and every failing check the sheet has no row for),
// then every line of the note (the cover notes among
// them), growing to the frame and going on on the following page; every
// line inside the frame, the page total counting the continuation.
TEST_F(BerichtBefundTest, RestraintNoteBoxListsEveryBoundAndEveryNoteLine) {
  karvelo::Dokument d;
  EJDokument(d, {&EJMaengel});
  d.FE[0].Drucken = false;
  const auto fe = EJPlatten(d);
  const TPKEErgebnis e = PKE_Ergebnis(*fe[1]);
  ASSERT_GE(e.Baumaengel.size(), 10u);
  const int32_t sprache = karvelo::Textsprache();
  const std::string notiz = PKE_HinweisText(e);
  for (const int32_t id : {61, 62, 65}) {
    ASSERT_NE(notiz.find(GetStringFromResource(id, sprache).substr(0, 20)), std::string::npos)
        << id;
  }

  TPdfDokument dok;
  karvelo::PdfWriter qp;
  const std::vector<bool> flags = Nur(kPKEStatik, PKEAbschnitte);
  PKE_BerichtAufbauen(fe, d.ProjDaten, flags, dok, qp);
  const int32_t gesamt = PKE_Seitenzahl(fe, d.ProjDaten, flags);
  EXPECT_EQ(qp.PageCount(), gesamt);
  std::string spalte;
  int32_t kreuze = 0, blaetter = 0;
  for (int32_t n = 1; n <= qp.PageCount(); ++n) {
    const PdfPage& s = qp.Page(n);
    SCOPED_TRACE(n);
    EXPECT_EQ(Befunde(s), std::vector<std::string>{});
    EXPECT_TRUE(s.cuts.empty());
    if (karvelo::test::FindText(s, "Plattenübersicht") != nullptr) continue;
    ++blaetter;
    spalte += RechteSpalte(s);
    kreuze += Kreuze(s, dok);
  }
  EXPECT_GE(blaetter, 2);
  // Every bound, then the failing checks the sheet prints no row for.
  const std::vector<TBaumangel> liste = PKE_KastenKreuze(e);
  EXPECT_EQ(kreuze, static_cast<int32_t>(liste.size()));
  spalte = Einfach(spalte);
  std::size_t ab = 0;
  for (const TBaumangel& m : liste) {
    const std::string t = Einfach(m.Beschreibung().Text(sprache));
    const std::size_t bei = spalte.find(t, ab);
    ASSERT_NE(bei, std::string::npos) << t << "\nin: " << spalte.substr(ab);
    ab = bei + t.size();
  }
  EXPECT_NE(spalte.find(Einfach(notiz), ab), std::string::npos)
      << Einfach(notiz) << "\nin: " << spalte.substr(ab);
  EXPECT_NE(spalte.find("Hinweis (Fortsetzung)"), std::string::npos);

  karvelo::test::TempFolder tmp;
  const auto pdf = tmp.path() / "ej.pdf";
  ASSERT_TRUE(PKE_pdfErstellen(fe, d.ProjDaten, pdf.string(), flags, [](const std::string&) {}));
  EXPECT_EQ(karvelo::test::InfoField(RunPoppler("pdfinfo", "", pdf), "Pages"),
            std::to_string(gesamt));
}

// A restraint anchor beyond an edge of the panel and anchors on each
// other's side read in words, whole millimetres, in both languages: in the
// model's list and in the note box of the statics sheet (they read "-150 mm
// < 120 mm", a distance that is no distance); the summary's governing check
// names the bound alone.
TEST_F(BerichtBefundTest, RestraintDistancesOnTheWrongSideReadInWords) {
  struct Fall {
    const char* name;
    void (*setzen)(TFertigteilEJ&);
    std::string deutsch, englisch;
  };
  const Fall faelle[] = {
      {"first anchor 150 mm beyond its side edge",
       [](TFertigteilEJ& p) { p.PKE[0]->SetPosX(p.GetBreite() / 2 + 150); },
       "Seitlicher Randabstand der Einspannanker (Anker 1): 150 mm außerhalb der Platte statt "
       "mindestens 120 mm innerhalb",
       "Side edge distance of the restraint anchors (anchor 1): 150 mm outside the panel instead "
       "of at least 120 mm inside"},
      {"anchors 30,4 mm above the top edge",
       [](TFertigteilEJ& p) { p.SetAnkerPosY(p.GetHoehe() / 2 + 30.4f); },
       "Abstand der Einspannanker vom oberen Rand: 30 mm außerhalb der Platte statt mindestens 50 "
       "mm innerhalb",
       "Distance of the restraint anchors from the top edge: 30 mm outside the panel instead of "
       "at least 50 mm inside"},
      {"anchors 20 mm below the bottom edge",
       [](TFertigteilEJ& p) { p.SetAnkerPosY(-p.GetHoehe() / 2 - 20); },
       "Abstand der Einspannanker vom unteren Rand: 20 mm außerhalb der Platte statt mindestens "
       "50 mm innerhalb",
       "Distance of the restraint anchors from the bottom edge: 20 mm outside the panel instead "
       "of at least 50 mm inside"},
      {"anchors on each other's side",
       [](TFertigteilEJ& p) {
         p.PKE[0]->SetPosX(-300);
         p.PKE[1]->SetPosX(300);
       },
       "Abstand der Einspannanker: 600 mm mit vertauschten Seiten statt mindestens 380 mm",
       "Spacing of the restraint anchors: 600 mm with their sides swapped instead of at least 380 "
       "mm"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    karvelo::Dokument d;
    EJDokument(d, {f.setzen});
    d.FE[0].Drucken = false;
    TFertigteilEJ& p = d.FE[1];
    p.Neuberechnen();
    const TPKEErgebnis e = PKE_Ergebnis(p);
    for (const auto& [sprache, soll] :
         {std::pair{karvelo::kDeutsch, f.deutsch}, std::pair{karvelo::kEnglisch, f.englisch}}) {
      SCOPED_TRACE(sprache);
      std::vector<std::string> liste;
      for (const TBaumangel& m : e.Baumaengel) {
        liste.push_back(m.Beschreibung().Text(sprache));
        EXPECT_EQ(liste.back().find(" -"), std::string::npos) << liste.back();
      }
      EXPECT_NE(std::find(liste.begin(), liste.end(), soll), liste.end())
          << ::testing::PrintToString(liste);
      // The sheet's box, written in that language.
      const karvelo::SprachBereich bereich(sprache);
      TPdfDokument dok;
      karvelo::PdfWriter qp;
      PKE_BerichtAufbauen(EJPlatten(d), d.ProjDaten, Nur(kPKEStatik, PKEAbschnitte), dok, qp);
      std::string spalte;
      for (int32_t n = 1; n <= qp.PageCount(); ++n) spalte += RechteSpalte(qp.Page(n));
      EXPECT_NE(Einfach(spalte).find(soll), std::string::npos) << Einfach(spalte);
      // The summary names the governing bound by its name, not its values.
      const std::string nachweis = PKE_ZeilenBefund(e).Nachweis;
      EXPECT_EQ(nachweis, e.Baumaengel.front().Kurzname().Text(sprache));
      EXPECT_EQ(nachweis.find(':'), std::string::npos) << nachweis;
    }
  }
}

// The two reports of the failing panels above, to look at.
TEST_F(BerichtBefundTest, GenerateTheFailingPanelsReportsToLookAt) {
  const char* ordner = std::getenv("KARVELO_BERICHT_DIR");
  if (ordner == nullptr) GTEST_SKIP() << "KARVELO_BERICHT_DIR not set";
  karvelo::Dokument d;
  HZDokument(d, {&ObenEng, &Duenn, &Maengel});
  EXPECT_TRUE(PKH_pdfErstellen(HZPlatten(d), d.ProjDaten, std::string(ordner) + "/hz-befund.pdf",
                               Nur(kPKHPlattenStatik, PKHAbschnitte), [](const std::string&) {}));
  karvelo::Dokument e;
  EJDokument(e, {&AnkerEng, &AnkerInOeffnung, &EJMaengel});
  EXPECT_TRUE(PKE_pdfErstellen(EJPlatten(e), e.ProjDaten, std::string(ordner) + "/ej-befund.pdf",
                               Nur(kPKEStatik, PKEAbschnitte), [](const std::string&) {}));
}

}  // namespace
