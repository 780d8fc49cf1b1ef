// A restraint panel against its mirror image and every order of its anchors
// at one place (tests/e2e/EinspannSpiegelVergleich.h).

#include "tests/e2e/EinspannSpiegelVergleich.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Textsprache.h"
#include "document/Familie.h"
#include "model/panel/EJErgebnis.h"
#include "model/panel/FertigteilEJ.h"
#include "pages/Eingabe.h"
#include "pages/PKE_Ansicht.h"
#include "pages/PKE_Oberflaeche.h"
#include "pages/SeitenAnsicht.h"
#include "report/PdfWriter.h"
#include "report/ej/PKEBericht.h"
#include "report/ej/PKEPlattenStatik.h"
#include "report/ej/PKEZeichnung.h"
#include "report/ej/PKEZusammenfassung.h"
#include "report/framework/PdfDokument.h"
#include "report/kit/Zeichenkit.h"

namespace karvelo::test {

namespace {

using karvelo::PdfOp;
using karvelo::PdfOpKind;

// How the anchors of one list stand in another: Nummer[k] is the number
// (1-based) that the anchor numbered k + 1 here has in the panel compared
// with.
// A text names an anchor by its place: anchors at one place (one above the
// other) are named alike, by the first number among them (Platz, indexed by
// the numbers of the panel compared with).
struct Zuordnung {
  std::vector<int32_t> Nummer;
  std::vector<int32_t> Platz;
  int32_t Von(int32_t k) const {
    return k >= 1 && static_cast<std::size_t>(k) <= Nummer.size()
               ? Nummer[static_cast<std::size_t>(k - 1)]
               : k;
  }
  int32_t PlatzVon(int32_t k) const {
    const int32_t v = Von(k);
    return v >= 1 && static_cast<std::size_t>(v) <= Platz.size()
               ? Platz[static_cast<std::size_t>(v - 1)]
               : v;
  }
};

// A text that names anchors by their numbers ("(Anker 1/2)", "(Anker 1, 2,
// 3)", "Schnitt (Anker 2) :") with the numbers of the panel compared with:
// each group's numbers mapped and sorted, the groups sorted and set after
// the text with the groups taken out, so that the order in which a list
// names places does not count.
std::string Kanonisch(const std::string& text, const Zuordnung& z) {
  static const std::regex gruppe("Anker ([0-9]+(?:(?:/|, )[0-9]+)*)");
  static const std::regex zahl("[0-9]+");
  std::vector<std::string> gruppen;
  std::string rest;
  auto anfang = text.cbegin();
  for (std::sregex_iterator it(text.begin(), text.end(), gruppe), ende; it != ende; ++it) {
    rest.append(anfang, (*it)[0].first);
    rest += "Anker #";
    anfang = (*it)[0].second;
    const std::string zahlen = (*it)[1].str();
    const bool paar = zahlen.find('/') != std::string::npos;
    std::vector<int32_t> n;
    for (std::sregex_iterator z2(zahlen.begin(), zahlen.end(), zahl), e2; z2 != e2; ++z2) {
      n.push_back(z.PlatzVon(std::stoi(z2->str())));
    }
    std::sort(n.begin(), n.end());
    std::string g;
    for (const int32_t k : n) g += (g.empty() ? "" : paar ? "/" : ", ") + std::to_string(k);
    gruppen.push_back(g);
  }
  rest.append(anfang, text.cend());
  std::sort(gruppen.begin(), gruppen.end());
  for (const std::string& g : gruppen) rest += " [" + g + "]";
  return rest;
}

// A coordinate to a thousandth of a millimetre, as text.
std::string Mm(double v) { return std::to_string(std::lround(v * 1000)); }

// The statics sheet's drawing of q with the section through its governing
// anchor, by heights: each text with its height, each line with the heights
// of its ends, each box with its top and height; sorted (a mirror image
// moves them sideways only). The section's
// title with its anchor number mapped.
std::vector<std::string> ZeichnungNachHoehen(const TFertigteilEJ& q, const TPKEErgebnis& r,
                                             const Zuordnung& z) {
  PdfWriter qp;
  TPdfDokument dok;
  dok.DokumentBeginnen(qp);
  PKE_DokumentEinrichten(dok);
  PKE_FertigteilZeichnung(dok, qp, q, static_cast<std::size_t>(std::max(r.MassgebenderAnker, 0)),
                          20, 35, 170, 90, false);
  std::vector<std::string> s;
  for (const PdfOp& op : qp.Page(1).ops) {
    switch (op.kind) {
      case PdfOpKind::Text:
        s.push_back("T " + Kanonisch(op.text, z) + " @" + Mm(op.y) + " " + Mm(op.angle));
        break;
      case PdfOpKind::Line:
        // (Lengths across come from places mirrored about the centre, a
        // float's last bit apart: the chains' texts carry them.)
        s.push_back("L " + Mm(std::min(op.y, op.y2)) + " " + Mm(std::max(op.y, op.y2)));
        break;
      case PdfOpKind::Box:
        s.push_back("B " + Mm(op.y) + " " + Mm(op.h));
        break;
      default:
        s.push_back("O " + std::to_string(static_cast<int>(op.kind)) + " " + Mm(op.y));
        break;
    }
  }
  std::sort(s.begin(), s.end());
  return s;
}

// The section alone, drawn at one scale and place: every operation with its
// coordinates and text, in the order drawn.
std::vector<std::string> Schnitt(const TFertigteilEJ& q, const TPKEErgebnis& r) {
  PdfWriter qp;
  TPdfDokument dok;
  dok.DokumentBeginnen(qp);
  PKE_DokumentEinrichten(dok);
  {
    SkalierteZeichnung z(dok, qp, 0.05f);
    PKE_FertigteilSeite(dok, qp, q, static_cast<std::size_t>(std::max(r.MassgebenderAnker, 0)),
                        1000, 1500, false);
  }
  std::vector<std::string> s;
  for (const PdfOp& op : qp.Page(1).ops) {
    s.push_back(std::to_string(static_cast<int>(op.kind)) + " " + op.text + " " + Mm(op.x) + " " +
                Mm(op.y) + " " + Mm(op.x2) + " " + Mm(op.y2) + " " + Mm(op.w) + " " + Mm(op.h));
  }
  return s;
}

std::string TextVon(const TSeitenAnsicht& a, const std::string& name) {
  const auto it = a.Texte.find(name);
  return it == a.Texte.end() ? std::string("?") : it->second.Text;
}

template <class M>
typename M::mapped_type Eintrag(const M& m, const typename M::key_type& k) {
  const auto it = m.find(k);
  return it == m.end() ? typename M::mapped_type{} : it->second;
}

// Everything compared of one panel: with `spiegel`, the page rows' left and
// right swapped; anchor places in the order of the panel compared with
// (`z`), X negated back in a mirror image.
struct Oberflaechen {
  std::vector<std::string> Werte;
  std::vector<std::string> Zeichnung;
  std::vector<std::string> Schnitt;
};

void Ergebnisse(std::vector<std::string>& w, const std::string& was, const TFertigteilEJ& q,
                const Zuordnung& z) {
  const TPKEErgebnis r = PKE_Ergebnis(q);
  std::string zeilen;
  for (const int32_t k : r.Verdikt.Zeilen) zeilen += std::to_string(k) + " ";
  for (const int32_t k : r.Verdikt.Regeln) zeilen += "R" + std::to_string(k) + " ";
  w.push_back(was + " verdict " + (r.Verdikt.Faellt() ? "fails " : "holds ") + zeilen);
  for (float u : r.Auslastung) w.push_back(was + " utilisation " + PKE_AuslastungText(u));
  w.push_back(was + " governing entry " + Kanonisch(r.Grund().Text(kDeutsch), z));
  std::vector<std::string> maengel;
  for (const TBaumangel& m : r.Baumaengel) {
    maengel.push_back(Kanonisch(m.Beschreibung().Text(kDeutsch), z));
  }
  std::sort(maengel.begin(), maengel.end());
  for (const std::string& m : maengel) w.push_back(was + " bound " + m);
  w.push_back(was + " summary " + Kanonisch(PKE_ZeilenBefund(r).Nachweis, z));
}

Oberflaechen Erfassen(const TFertigteilEJ& p, bool spiegel, const Zuordnung& z) {
  Oberflaechen o;
  std::vector<std::string>& w = o.Werte;
  const TPKEErgebnis r = PKE_Ergebnis(p);
  Ergebnisse(w, "as read", p, z);
  const TEinspannAnker* g = PKE_MassgebenderAnker(p, r);
  w.push_back("governing " + g->GetAnkerName() + " " + g->DetailName + " " +
              std::to_string(g->GetLaenge()) + " " + std::to_string(g->GetPosY()));
  w.push_back("note " + Kanonisch(PKE_HinweisText(r), z));
  // The rows "Anker links" and "Anker rechts", their colours and tooltips.
  const TSeitenAnsicht zeilen = PKE_AnkerNeuAnsicht(p, "Sonderlänge");
  const TSeitenAnsicht ansicht = PKE_Ansicht(r);
  const std::string links = spiegel ? "TE_PKE_AnkerPos3" : "TE_PKE_AnkerPos1";
  const std::string rechts = spiegel ? "TE_PKE_AnkerPos1" : "TE_PKE_AnkerPos3";
  for (const auto& [name, feld] : {std::pair{"left", links}, std::pair{"right", rechts}}) {
    w.push_back(std::string("row ") + name + " " + TextVon(zeilen, feld) + " colour " +
                std::to_string(Eintrag(ansicht.Feldfarben, feld) == FeldFarbeVon(true)) + " " +
                Kanonisch(Eintrag(ansicht.Tipps, feld), z));
  }
  w.push_back("row height " + TextVon(zeilen, "TE_A_PKE_d"));

  // The edits, each on a copy: every anchor's place afterwards, the rows
  // and the verdict.
  const std::vector<TEingabe<TFertigteilEJ>> eingaben = PKE_Eingaben([] { return false; });
  const auto zeile = [&](const std::string& name) -> const TEingabe<TFertigteilEJ>& {
    for (const auto& e : eingaben) {
      if (e.Name == name) return e;
    }
    ADD_FAILURE() << "no row " << name;
    return eingaben.front();
  };
  const std::string breite = Runden(p.GetBreite() / 10 * 0.83f, 1);
  const std::string hoehe = Runden(p.GetHoehe() / 10 * 0.71f, 1);
  const struct {
    const char* Was;
    std::string Feld, Text;
  } edits[] = {{"width", "TE_FEGeo_Breite", breite},
               {"height", "TE_FEGeo_Hoehe", hoehe},
               {"left row", links, "37,5"},
               {"right row", rechts, "41,5"}};
  for (const auto& e : edits) {
    Objektliste<TFertigteilEJ> fe;
    fe.Objekte.clear();
    fe.Objekte.push_back(p.Clone());
    fe.AktuellIndex = 0;
    const TUebernahme u = EingabeUebernehmen(zeile(e.Feld), e.Text, fe);
    TFertigteilEJ& q = fe.Aktuell();
    q.Neuberechnen();
    const std::string was = e.Was;
    w.push_back(was + " written " + std::to_string(u.Geschrieben) + " says " +
                std::to_string(!u.Meldung.empty()));
    std::vector<std::string> plaetze(q.PKE.size());
    for (std::size_t i = 0; i < q.PKE.size(); ++i) {
      const float x = q.PKE[i]->GetPosX();
      const auto k = static_cast<std::size_t>(z.Von(static_cast<int32_t>(i + 1)) - 1);
      if (k < plaetze.size()) {
        plaetze[k] = std::to_string(spiegel ? -x : x) + " " + std::to_string(q.PKE[i]->GetPosY());
      }
    }
    for (std::size_t k = 0; k < plaetze.size(); ++k) {
      w.push_back(was + " anchor " + std::to_string(k + 1) + " at " + plaetze[k]);
    }
    const TSeitenAnsicht nachher = PKE_AnkerNeuAnsicht(q, "Sonderlänge");
    w.push_back(was + " rows " + TextVon(nachher, links) + " " + TextVon(nachher, rechts) + " " +
                TextVon(nachher, "TE_A_PKE_d"));
    Ergebnisse(w, was, q, z);
  }
  o.Zeichnung = ZeichnungNachHoehen(p, r, z);
  o.Schnitt = Schnitt(p, r);
  return o;
}

// The first difference of two lists, for the message.
std::string Unterschied(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return "at " + std::to_string(i) + ": \"" + (i < a.size() ? a[i] : "") + "\" / \"" +
         (i < b.size() ? b[i] : "") + "\"";
}

void Gleich(const Oberflaechen& a, const Oberflaechen& b) {
  EXPECT_TRUE(a.Werte == b.Werte) << Unterschied(a.Werte, b.Werte);
  EXPECT_TRUE(a.Zeichnung == b.Zeichnung) << "drawing " << Unterschied(a.Zeichnung, b.Zeichnung);
  EXPECT_TRUE(a.Schnitt == b.Schnitt) << "section " << Unterschied(a.Schnitt, b.Schnitt);
}

std::unique_ptr<TFertigteilEJ> Gelesen(const std::vector<std::string>& block) {
  auto p = std::make_unique<TFertigteilEJ>();
  p->Laden(block);
  p->Neuberechnen();
  return p;
}

// The block with its anchor sections in the order `folge` (new place i
// holds the anchor section folge[i]).
std::vector<std::string> Umgestellt(const std::vector<std::string>& block,
                                    const std::vector<std::size_t>& folge) {
  std::vector<std::string> kopf;
  std::vector<std::vector<std::string>> anker;
  for (const std::string& z : block) {
    if (z.rfind("$PKE", 0) == 0) anker.emplace_back();
    (anker.empty() ? kopf : anker.back()).push_back(z);
  }
  for (std::size_t i = 0; i < folge.size() && i < anker.size(); ++i) {
    std::vector<std::string> a = anker[folge[i]];
    a[0] = "$PKE" + std::to_string(i);
    kopf.insert(kopf.end(), a.begin(), a.end());
  }
  return kopf;
}

}  // namespace

std::vector<std::string> EinspannSpiegelbild(const std::vector<std::string>& block) {
  std::vector<std::string> kopf;
  std::vector<std::vector<std::string>> anker;
  for (const std::string& z : block) {
    if (z.rfind("$PKE", 0) == 0) {
      anker.emplace_back();
    }
    (anker.empty() ? kopf : anker.back()).push_back(z);
  }
  // The number with the other sign, as written.
  const auto negiert = [](const std::string& z) -> std::string {
    if (z.empty() || z == "0") return z;
    return z[0] == '-' ? z.substr(1) : "-" + z;
  };
  for (std::size_t i = 0; i + 1 < kopf.size(); ++i) {
    if (kopf[i] == "$Form") kopf[i + 1] = negiert(kopf[i + 1]);
  }
  std::reverse(anker.begin(), anker.end());
  for (std::size_t i = 0; i < anker.size(); ++i) {
    anker[i][0] = "$PKE" + std::to_string(i);
    // The section's marker, the part's key, then PosX.
    if (anker[i].size() > 2) anker[i][2] = negiert(anker[i][2]);
    kopf.insert(kopf.end(), anker[i].begin(), anker[i].end());
  }
  return kopf;
}

int32_t EinspannSpiegelVergleichen(const std::vector<std::string>& block,
                                   const std::vector<std::string>& spiegel) {
  const auto p = Gelesen(block);
  const auto m = Gelesen(spiegel);
  const std::size_t n = p->PKE.size();
  if (m->PKE.size() != n || n < 2) {
    ADD_FAILURE() << "the mirror image holds " << m->PKE.size() << " anchors of " << n;
    return 0;
  }
  // The places: the first number of the anchors at each PosX of the panel,
  // or alike in all the pages print of them and in their distance from the
  // centre of gravity (which of two such anchors a page names as governing
  // is the list's: they show alike).
  const float xs = p->GetSchwerpunkt().X;
  const auto gleichwertig = [&](const TEinspannAnker& a, const TEinspannAnker& b) {
    return a.GetPosX() == b.GetPosX() ||
           (a.GetAnkerName() == b.GetAnkerName() && a.GetAnkerTyp(true) == b.GetAnkerTyp(true) &&
            a.Material == b.Material &&
            a.GetBewehrungBetondeckung() == b.GetBewehrungBetondeckung() &&
            a.GetBewehrung_Edelstahl() == b.GetBewehrung_Edelstahl() &&
            a.GetLaenge() == b.GetLaenge() && a.GetPosY() == b.GetPosY() &&
            std::fabs(a.GetPosX() - xs) == std::fabs(b.GetPosX() - xs) &&
            a.DetailName == b.DetailName && a.Duebel == b.Duebel);
  };
  std::vector<int32_t> platz(n);
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t j = 0;
    while (j < i && !gleichwertig(*p->PKE[j], *p->PKE[i])) ++j;
    platz[i] = static_cast<int32_t>(j + 1);
  }
  Zuordnung gleich, gespiegelt;
  gleich.Platz = gespiegelt.Platz = platz;
  for (std::size_t i = 0; i < n; ++i) {
    gleich.Nummer.push_back(static_cast<int32_t>(i + 1));
    gespiegelt.Nummer.push_back(static_cast<int32_t>(n - i));
  }
  const Oberflaechen soll = Erfassen(*p, false, gleich);
  {
    SCOPED_TRACE("mirror image");
    Gleich(soll, Erfassen(*m, true, gespiegelt));
  }
  // Every order of the anchors that stand at one place (as the file lists
  // them, next to each other).
  std::vector<std::size_t> folge(n);
  std::iota(folge.begin(), folge.end(), 0);
  std::vector<std::pair<std::size_t, std::size_t>> gruppen;
  for (std::size_t i = 0; i < n;) {
    std::size_t j = i + 1;
    while (j < n && p->PKE[j]->GetPosX() == p->PKE[i]->GetPosX()) ++j;
    if (j - i > 1) gruppen.emplace_back(i, j);
    i = j;
  }
  if (gruppen.empty()) return 0;
  int32_t verglichen = 0;
  // Each group through its orders, the others as read (a panel holds one or
  // two such groups of two or three).
  const std::function<void(std::size_t)> durch = [&](std::size_t g) {
    if (g == gruppen.size()) {
      if (std::is_sorted(folge.begin(), folge.end())) return;
      SCOPED_TRACE("anchors in the order " +
                   std::accumulate(folge.begin(), folge.end(), std::string(),
                                   [](std::string s, std::size_t k) {
                                     return s + " " + std::to_string(k + 1);
                                   }));
      Zuordnung z;
      z.Platz = platz;
      for (const std::size_t k : folge) z.Nummer.push_back(static_cast<int32_t>(k + 1));
      Gleich(soll, Erfassen(*Gelesen(Umgestellt(block, folge)), false, z));
      ++verglichen;
      return;
    }
    const auto [a, b] = gruppen[g];
    std::sort(folge.begin() + static_cast<std::ptrdiff_t>(a),
              folge.begin() + static_cast<std::ptrdiff_t>(b));
    do {
      durch(g + 1);
    } while (std::next_permutation(folge.begin() + static_cast<std::ptrdiff_t>(a),
                                   folge.begin() + static_cast<std::ptrdiff_t>(b)));
  };
  durch(0);
  return verglichen;
}

}  // namespace karvelo::test
