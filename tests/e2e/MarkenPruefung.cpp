#include "tests/e2e/MarkenPruefung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>

#include "core/Hilfsfunktionen.h"
#include "core/Resources.h"
#include "core/Text.h"
#include "core/Wertung.h"
#include "document/Dokument.h"
#include "model/channel/SchieneErgebnis.h"
#include "model/panel/EJErgebnis.h"
#include "report/Berichte.h"
#include "report/PdfWriter.h"
#include "report/hz/PKHListen.h"
#include "report/hz/PKHNachweise.h"

namespace karvelo::test {

namespace {

// Block titles stand left of this, mm (the reports set them at 20).
constexpr double kTitelRand = 25;

constexpr const char* kMarken[] = {"HakenPositiv", "WarnungRot", "HakenNegativ"};

// The name of the mark of a verdict ("" for none).
std::string MarkenName(Marke m) {
  switch (m) {
    case Marke::Haken:
      return "HakenPositiv";
    case Marke::WarnungRot:
      return "WarnungRot";
    case Marke::Kreuz:
      return "HakenNegativ";
    case Marke::Keine:
      break;
  }
  return "";
}

std::string Soll(float u, float Grenze = 1.0f) {
  return MarkenName(MarkeVon(WertungVon(u, Grenze)));
}

// How a report marks its proof blocks: a title (bold, at the left margin,
// matching Titel) opens a block, a bold heading matching Schluss ends it, and, where
// SeiteSchliesst, so does the page; where Fortsetzung, a title equal to the
// last block's continues that proof (the short and the full form of 6.9).
struct Gliederung {
  std::regex Titel;
  std::regex Schluss;
  bool SeiteSchliesst = false;
  bool Fortsetzung = false;
};

// The hanger sheets' proofs, by title (German in every language).
const std::set<std::string>& HaengerTitel() {
  static const std::set<std::string> t = {"2. Belastung",
                                          "4.1 Montageteil",
                                          "4.2 Einbauteil",
                                          "4.1 Knicknachweis",
                                          "4.2 Teilflächenpressung Ortbeton",
                                          "4.3 Nachweis Einbauteil",
                                          "4.1 Biegespannung",
                                          "4.2 Schubspannung"};
  return t;
}

Gliederung GliederungVon(BerichtArt art) {
  switch (art) {
    case BerichtArt::Ankerschiene:
      return {std::regex(R"(^[5-7]\.[0-9]+ \S)"), std::regex(R"(^[0-9]+\. \S)"), false, true};
    case BerichtArt::Einspannanker:
      return {std::regex(R"(^[3-5]\.[1-9] \S)"), std::regex(R"(^[0-9]+\.[0-9]* \S)"), true, false};
    default:
      return {std::regex(R"(^(4\.[1-3]|2\.) \S)"), std::regex(R"(^[0-9]+\.[0-9]* \S)"), true,
              false};
  }
}

bool IstTitel(const Gliederung& g, BerichtArt art, const std::string& text) {
  if (!std::regex_search(text, g.Titel)) return false;
  return art != BerichtArt::Haengezuganker || HaengerTitel().count(text) != 0;
}

bool Entfaellt(const Beweis& b) {
  for (const std::string& t : b.Texte) {
    if (Contains(t, "icht erforderlich") || Contains(t, "Nachweis entf") ||
        Contains(t, "ot required") || Contains(t, "omitted"))
      return true;
  }
  return false;
}

// The blocks of each object printed, in order: a title beginning with
// Erster opens the next object's.
std::vector<std::vector<Beweis>> NachObjekten(const std::vector<Beweis>& beweise,
                                              const std::string& Erster) {
  std::vector<std::vector<Beweis>> o;
  for (const Beweis& b : beweise) {
    if (o.empty() || b.Titel.rfind(Erster, 0) == 0) o.emplace_back();
    o.back().push_back(b);
  }
  return o;
}

std::string Letzte(const Beweis& b) { return b.Marken.empty() ? "" : b.Marken.back(); }

// The number of a title ("6.9" of "6.9 Verankerungsbruch …").
std::string Nummer(const std::string& titel) { return titel.substr(0, titel.find(' ')); }

void KanalPruefen(const Dokument& d, const std::vector<Beweis>& beweise) {
  std::vector<const TSchieneFertigteil*> gedruckt;
  for (const auto& f : d.FM.Objekte) {
    if (f->Drucken) gedruckt.push_back(f.get());
  }
  const auto objekte = NachObjekten(beweise, "5.1 ");
  ASSERT_EQ(objekte.size(), gedruckt.size());
  for (std::size_t i = 0; i < objekte.size(); ++i) {
    const TSchieneFertigteil& F = *gedruckt[i];
    SCOPED_TRACE(F.PlattenName);
    const TVKAErgebnis E = VKA_Ergebnis(F);
    for (const Beweis& b : objekte[i]) {
      const std::string nr = Nummer(b.Titel);
      SCOPED_TRACE(b.Titel);
      const int32_t k = std::stoi(nr.substr(2));
      std::string soll;
      if (nr[0] == '5') {
        // With splitting reinforcement 5.8 states the reinforcement it needs.
        soll =
            k == 8 && E.Spaltzugbewehrung ? "" : Soll(E.ZugU.at(static_cast<std::size_t>(k - 1)));
      } else if (nr[0] == '6') {
        soll = Soll(E.Quer.at(static_cast<std::size_t>(k)));
      } else {
        // 7.1 screw, 7.2 lips, 7.3 anchors, 7.4 concrete: entries 2, 1, 3, 4.
        static constexpr std::size_t eintrag[] = {0, 2, 1, 3, 4};
        const std::size_t e = eintrag[static_cast<std::size_t>(k)];
        soll = Soll(E.Inter[e], E.InterGrenze[e]);
      }
      EXPECT_EQ(Letzte(b), soll) << Join(b.Texte, " | ");
    }
  }
}

void EinspannPruefen(const Dokument& d, const std::vector<Beweis>& beweise) {
  std::vector<const TFertigteilEJ*> gedruckt;
  for (const auto& p : d.FE.Objekte) {
    if (p->Drucken) gedruckt.push_back(p.get());
  }
  // The detailed proofs are a section of the in-house mode.
  if (!Hausmodus()) return;
  const auto objekte = NachObjekten(beweise, "3.1 ");
  ASSERT_EQ(objekte.size(), gedruckt.size());
  for (std::size_t i = 0; i < objekte.size(); ++i) {
    SCOPED_TRACE(gedruckt[i]->PlattenName);
    const TPKEErgebnis r = PKE_Ergebnis(*gedruckt[i]);
    for (const Beweis& b : objekte[i]) {
      SCOPED_TRACE(b.Titel);
      const std::string nr = Nummer(b.Titel);
      // 3.1 to 3.8 and 4.1 are the nine utilisations; the support loads of
      // chapter 5 are forces without a mark.
      std::size_t k = 9;
      if (nr[0] == '3') k = static_cast<std::size_t>(nr[2] - '1');
      if (nr == "4.1") k = 8;
      EXPECT_EQ(Letzte(b), k < 9 ? Soll(r.Auslastung[k]) : "") << Join(b.Texte, " | ");
    }
  }
}

// The cross of a bound a proof compares and the part does not keep ("" where
// it keeps it).
std::string Grenze(bool haelt) { return haelt ? "" : MarkenName(Marke::Kreuz); }

// The marks of a verification page's proofs, in the order the report
// prints them: the compression screws (2 the tension without a plate, 4.1
// buckling, 4.2 bearing, 4.3 built-in part with its bounds), the plates of
// the compression-tension anchors (2 the load level, 4.1, 4.2), then the
// hangers (4.1, 4.2 with its bounds) are matched by title in their detail
// lists' order.
void HaengerPruefen(const Dokument& d, const std::vector<Beweis>& beweise) {
  std::vector<const TFertigteilHZ*> FT;
  for (const auto& p : d.FT.Objekte) FT.push_back(p.get());
  const auto platte = [&FT](const TDetail& det) -> const TFertigteilHZ* {
    const int32_t id = det.maszgebendePlatteID;
    if (id < 0 || static_cast<std::size_t>(id) >= FT.size()) return nullptr;
    return FT[static_cast<std::size_t>(id)];
  };
  // Per title, the expected marks of its blocks in print order.
  std::map<std::string, std::vector<std::vector<std::string>>> soll;
  for (const TDetail& det : PKH_SchraubenNachweisListe(FT).Details) {
    const TFertigteilHZ* p = platte(det);
    const TDruckZugAnker* a = p != nullptr ? PKH_NachweisSchraube(det, *p) : nullptr;
    if (a == nullptr) continue;
    // A tension without a plate, which the screw cannot pass on.
    soll["2. Belastung"].push_back({Grenze(!(a->GetMinLast() < 0 && a->GetPBreite() == 0))});
    soll["4.1 Knicknachweis"].push_back({Soll(a->Nachweis_Knicken())});
    soll["4.2 Teilflächenpressung Ortbeton"].push_back(
        {Soll(a->Nachweis_Betonpressung(p->GetWandBetonguete()))});
    // The edge distances and the thickness as the part's checks compare
    // them (the sleeve table repeats the thickness as the anchorage depth
    // of compression), then the loads of the cast-in part.
    const bool c1 = p->GetBreite() / 2 - std::fabs(a->GetPosX()) >= a->GetMinPosX();
    const bool c2 = p->GetHoehe() / 2 - std::fabs(a->GetPosY()) >= a->GetMinPosY();
    const bool dicke = p->GetDicke() >= a->GetMinBetondicke();
    std::vector<std::string> einbau = {Grenze(c1), Grenze(c2), Grenze(dicke)};
    if (a->DS2_DruckPlatte.GetDurchmesser() == 0) einbau.push_back(Grenze(dicke));
    einbau.push_back(Soll(a->Nachweis_Durchstanzen()));
    const float z = a->Nachweis_HuelseZiehen();
    if (!(z <= 0)) einbau.push_back(Soll(z));
    soll["4.3 Nachweis Einbauteil"].push_back(einbau);
  }
  for (const TDetail& det : PKH_PlattenNachweisListe(FT).Details) {
    const TFertigteilHZ* p = platte(det);
    const TDruckZugAnker* a = p != nullptr ? PKH_NachweisPlatte(det, *p) : nullptr;
    if (a == nullptr) continue;
    // The load level: tension over its design value (none without
    // tension), crossed where the plate does not take the screw.
    const float stufe = a->Nachweis_Platte();
    soll["2. Belastung"].push_back({a->CheckDS()
                                        ? Soll(std::isfinite(stufe) && stufe < 0 ? 0 : stufe)
                                        : MarkenName(Marke::Kreuz)});
    soll["4.1 Biegespannung"].push_back({Soll(a->Nachweis_sigma())});
    soll["4.2 Schubspannung"].push_back({Soll(a->Nachweis_tau())});
  }
  for (const TDetail& det : PKH_HaengerNachweisListe(FT).Details) {
    const TFertigteilHZ* p = platte(det);
    const THaengezuganker* h = p != nullptr ? PKH_NachweisHaenger(det, *p) : nullptr;
    if (h == nullptr) continue;
    soll["2. Belastung"].push_back({});
    soll["4.1 Montageteil"].push_back({Soll(h->Nachweis_Montageteil())});
    const karvelo::Plattenbreite B{p->GetBreite()};
    const karvelo::Plattenhoehe H{p->GetHoehe()};
    std::vector<std::string> einbau = {Grenze(h->CheckRandabstand(B, H, "W")),
                                       Grenze(h->CheckRandabstand(B, H, "S")),
                                       Grenze(h->CheckMinDicke(p->GetDicke()))};
    if (Contains(h->Einbauteil, "PK-HE")) einbau.push_back(Soll(h->Nachweis_Einbauteil()));
    soll["4.2 Einbauteil"].push_back(einbau);
  }
  std::map<std::string, std::size_t> gesehen;
  for (const Beweis& b : beweise) {
    SCOPED_TRACE(b.Titel);
    const auto it = soll.find(b.Titel);
    const std::size_t n = gesehen[b.Titel]++;
    ASSERT_TRUE(it != soll.end() && n < it->second.size()) << "a block more than the model has";
    std::vector<std::string> erwartet;
    for (const std::string& m : it->second[n]) {
      if (!m.empty()) erwartet.push_back(m);
    }
    EXPECT_EQ(b.Marken, erwartet) << Join(b.Texte, " | ");
  }
  for (const auto& [titel, liste] : soll) EXPECT_EQ(gesehen[titel], liste.size()) << titel;
}

// A text or a picture of a page where it stands: a text's baseline, a
// mark's line (its picture's top is 2/3 of its side above the baseline).
struct Stueck {
  double y, x;
  const PdfOp* op;
};

// The report laid out, and per page its texts and pictures from top to
// bottom, left to right.
struct Layout {
  PdfWriter QP;
  std::vector<std::vector<Stueck>> Seiten;
  std::vector<std::string> Bilder;  // the data of the marks kMarken
  // The mark a picture is ("" for another picture).
  std::string Marke(const PdfOp& op) const {
    if (op.image <= 0 || static_cast<std::size_t>(op.image) > QP.Images().size()) return "";
    const std::string& daten = QP.Images()[static_cast<std::size_t>(op.image - 1)].data;
    for (std::size_t k = 0; k < Bilder.size(); ++k) {
      if (daten == Bilder[k]) return kMarken[k];
    }
    return "";
  }
};

void Auslegen(const Dokument& d, BerichtArt art, Layout& L) {
  const BerichtAngabe& b = Bericht(art);
  BerichtAufbauen(art, d, std::vector<bool>(static_cast<std::size_t>(b.Abschnitte), true),
                  SpracheOffset, L.QP);
  for (const char* n : kMarken) L.Bilder.emplace_back(OpenResource(n));
  for (int32_t s = 1; s <= L.QP.PageCount(); ++s) {
    std::vector<Stueck> stuecke;
    for (const PdfOp& op : L.QP.Page(s).ops) {
      if (op.kind == PdfOpKind::Text) stuecke.push_back({op.y, op.x, &op});
      if (op.kind == PdfOpKind::Image) stuecke.push_back({op.y + 2 * op.h / 3, op.x, &op});
    }
    std::stable_sort(stuecke.begin(), stuecke.end(), [](const Stueck& a, const Stueck& b) {
      if (std::abs(a.y - b.y) > 0.01) return a.y < b.y;
      return a.x < b.x;
    });
    L.Seiten.push_back(std::move(stuecke));
  }
}

// The texts on the baseline y of a page, left to right, joined by one
// blank (runs of blanks squeezed to one).
std::string ZeileBei(const std::vector<Stueck>& seite, double y) {
  std::string zeile;
  for (const Stueck& t : seite) {
    if (t.op->kind != PdfOpKind::Text || std::abs(t.y - y) >= 0.01) continue;
    for (const char c : " " + t.op->text) {
      if (c != ' ' || (!zeile.empty() && zeile.back() != ' ')) zeile += c;
    }
  }
  while (!zeile.empty() && zeile.back() == ' ') zeile.pop_back();
  return zeile;
}

}  // namespace

std::vector<Beweis> Beweise(const Dokument& d, BerichtArt art) {
  Layout L;
  Auslegen(d, art, L);
  const Gliederung g = GliederungVon(art);
  std::vector<Beweis> out;
  bool offen = false;
  for (const std::vector<Stueck>& stuecke : L.Seiten) {
    if (g.SeiteSchliesst) offen = false;
    for (const Stueck& st : stuecke) {
      const PdfOp& op = *st.op;
      if (op.kind == PdfOpKind::Text) {
        const bool fett = op.face == PdfFace::Bold;
        // Titles stand at the left margin (a table may name a proof too).
        if (fett && op.x < kTitelRand && IstTitel(g, art, op.text)) {
          if (!(g.Fortsetzung && !out.empty() && out.back().Titel == op.text))
            out.push_back({op.text, {}, {}, {}});
          offen = true;
        } else if (fett && std::regex_search(op.text, g.Schluss)) {
          offen = false;
        } else if (offen) {
          out.back().Texte.push_back(op.text);
        }
        continue;
      }
      const std::string marke = L.Marke(op);
      if (!offen || marke.empty()) continue;
      out.back().Marken.push_back(marke);
      out.back().MarkenZeilen.push_back(ZeileBei(stuecke, st.y));
    }
  }
  return out;
}

std::vector<Berichtszeile> ZeilenMit(const Dokument& d, BerichtArt art, const std::string& Teil) {
  Layout L;
  Auslegen(d, art, L);
  std::vector<Berichtszeile> out;
  for (const std::vector<Stueck>& stuecke : L.Seiten) {
    for (const Stueck& st : stuecke) {
      if (st.op->kind != PdfOpKind::Text || !Contains(st.op->text, Teil)) continue;
      Berichtszeile z{ZeileBei(stuecke, st.y), {}};
      for (const Stueck& m : stuecke) {
        if (m.op->kind == PdfOpKind::Image && std::abs(m.y - st.y) < 0.01 &&
            !L.Marke(*m.op).empty())
          z.Marken.push_back(L.Marke(*m.op));
      }
      out.push_back(z);
    }
  }
  return out;
}

const Beweis* BeweisMit(const std::vector<Beweis>& beweise, const std::string& nummer, int32_t n) {
  for (const Beweis& b : beweise) {
    if (b.Titel.rfind(nummer + " ", 0) == 0 && n-- == 0) return &b;
  }
  ADD_FAILURE() << "no proof " << nummer;
  return nullptr;
}

void MarkenPruefen(const Dokument& d, BerichtArt art) {
  if (art != BerichtArt::Ankerschiene && art != BerichtArt::Einspannanker &&
      art != BerichtArt::Haengezuganker)
    return;
  SCOPED_TRACE("marks of the report " + std::string(Bericht(art).DateiName));
  const std::vector<Beweis> beweise = Beweise(d, art);
  for (const Beweis& b : beweise) {
    if (Entfaellt(b)) {
      EXPECT_TRUE(b.Marken.empty()) << b.Titel << ": " << b.Marken.front();
    }
  }
  if (art == BerichtArt::Ankerschiene) KanalPruefen(d, beweise);
  if (art == BerichtArt::Einspannanker) EinspannPruefen(d, beweise);
  if (art == BerichtArt::Haengezuganker) HaengerPruefen(d, beweise);
}

}  // namespace karvelo::test
