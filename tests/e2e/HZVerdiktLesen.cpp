#include "tests/e2e/HZVerdiktLesen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "model/panel/HZErgebnis.h"
#include "report/PdfWriter.h"
#include "report/framework/PdfDokument.h"
#include "report/hz/PKHBericht.h"
#include "report/hz/PKHKontext.h"

namespace karvelo::test {
namespace {

constexpr double kZh = 4.5;

bool Quer(const PdfPage& s) { return s.width > s.height; }

double Mitte(const PdfOp& op) { return op.x + op.width / 2; }

// The baseline of the row a mark picture stands on (its top lies 2/3 of its
// size above it).
double MarkenZeile(const PdfOp& bild) { return bild.y + 2 * bild.h / 3; }

// The statics sheet of one panel: per place a failing mark in its block.
// The blocks start at the rows whose subscripts are "V,k", "o,G,k" and
// "u,G,k" (drawn 0.5 mm below their row's baseline, left of x 90).
std::array<bool, 3> BlattLesen(const PdfPage& s, const TPdfDokument& dok) {
  std::array<double, 3> anfang{-1, -1, -1};
  for (const PdfOp& op : s.ops) {
    if (op.kind != PdfOpKind::Text || op.x > 90) continue;
    if (op.text == "V,k") anfang[0] = op.y - 0.5;
    if (op.text == "o,G,k") anfang[1] = op.y - 0.5;
    if (op.text == "u,G,k") anfang[2] = op.y - 0.5;
  }
  std::array<bool, 3> r{};
  for (const PdfOp& op : s.ops) {
    if (op.kind != PdfOpKind::Image || op.x < 134 || op.x > 143) continue;
    if (op.image != dok.HakenNegativ && op.image != dok.WarnungRot) continue;
    const double y = MarkenZeile(op);
    for (int32_t o = 2; o >= 0; --o) {
      if (y > anfang[static_cast<std::size_t>(o)] - kZh / 2) {
        r[static_cast<std::size_t>(o)] = true;
        break;
      }
    }
  }
  return r;
}

// The place of a summary line by its label.
int32_t OrtVon(const std::string& label, bool haenger) {
  if (haenger) return kPKHHaengerOrt;
  return label.rfind("oben", 0) == 0 ? kPKHObenOrt : kPKHUntenOrt;
}

}  // namespace

HZGelesen HZBerichtLesen(const std::vector<const TFertigteilHZ*>& FT) {
  TProjektDaten pd;
  TPdfDokument dok;
  PdfWriter qp;
  std::vector<bool> flags(static_cast<std::size_t>(PKHAbschnitte), false);
  flags[kPKHPlattenStatik] = true;
  PKH_BerichtAufbauen(FT, pd, flags, dok, qp);
  HZGelesen g(FT.size());
  std::map<std::string, std::size_t> index;
  for (std::size_t i = 0; i < FT.size(); ++i) index[FT[i]->PlattenName] = i;
  const std::set<std::string> labels = {"links",       "rechts",      "oben links",
                                        "oben rechts", "unten links", "unten rechts"};
  std::size_t blatt = 0;
  for (int32_t n = 1; n <= qp.PageCount(); ++n) {
    const PdfPage& s = qp.Page(n);
    if (!Quer(s)) {
      bool statik = false;
      for (const PdfOp& op : s.ops)
        statik = statik || (op.kind == PdfOpKind::Text && op.text == "V,k");
      if (!statik) {
        // A continuation of the box of geometric conditions.
        if (blatt > 0) ++g[blatt - 1].Seiten;
        continue;
      }
      EXPECT_LT(blatt, FT.size());
      if (blatt >= FT.size()) break;
      const std::array<bool, 3> b = BlattLesen(s, dok);
      for (std::size_t o = 0; o < 3; ++o) g[blatt].Ort[o].Blatt = b[o];
      g[blatt].Seiten = 1;
      ++blatt;
      continue;
    }
    // The summary: a table heading, then per panel its lines (label in
    // column 6, utilisations in columns 10 and 14) and its name in column 1.
    bool haenger = false;
    struct Offen {
      int32_t Ort;
      double y;
      bool Rot = false;
    };
    std::vector<Offen> offen;
    for (const PdfOp& op : s.ops) {
      if (op.kind != PdfOpKind::Text) continue;
      if (op.x > 22.5 && op.x < 24 && op.text.find('.') != std::string::npos && op.size > 8) {
        haenger = op.text.find("Hängezuganker") != std::string::npos;
        continue;
      }
      if (labels.count(op.text) != 0 && std::fabs(Mitte(op) - 125) < 0.5) {
        offen.push_back({OrtVon(op.text, haenger), op.y});
        continue;
      }
      // A utilisation: a percentage, "∞", or "-" where a load is no number.
      const bool wert =
          op.text.find('%') != std::string::npos || op.text == "-" || op.text == "\u221E";
      for (Offen& l : offen) {
        if (std::fabs(op.y - l.y) > 1e-6 || !wert) continue;
        if (std::fabs(Mitte(op) - 197) < 0.5 || std::fabs(Mitte(op) - 269) < 0.5) {
          l.Rot = l.Rot || (op.textColor == PdfColor{1, 0, 0});
        }
      }
      const auto name = index.find(op.text);
      if (name == index.end() || std::fabs(op.x - 23) > 1e-6) continue;
      // The cross in the margin in front of the row, centred on it (0.9 mm
      // above the name's baseline).
      HZReihe reihe;
      for (const PdfOp& bild : s.ops) {
        reihe.Kreuz = reihe.Kreuz ||
                      (bild.kind == PdfOpKind::Image && bild.image == dok.HakenNegativ &&
                       bild.x + bild.w < 22 && std::fabs(bild.y + bild.h / 2 - (op.y - 0.9)) < 1);
      }
      for (const Offen& l : offen) {
        HZOrtGelesen& o = g[name->second].Ort[static_cast<std::size_t>(l.Ort)];
        o.Gefunden = true;
        o.Rot = o.Rot || l.Rot;
        reihe.Rot = reihe.Rot || l.Rot;
      }
      g[name->second].Reihen.push_back(reihe);
      offen.clear();
    }
  }
  EXPECT_EQ(blatt, FT.size());
  return g;
}

}  // namespace karvelo::test
