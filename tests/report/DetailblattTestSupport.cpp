#include "tests/report/DetailblattTestSupport.h"

#include <algorithm>
#include <cmath>

#include "model/panel/ZahnhalteAnker.h"

namespace karvelo::test {

std::unique_ptr<TFertigteilHZ> HaengerPlatte(const std::string& Typ, const std::string& Stufe,
                                             const std::string& Einbauteil, float Abstand) {
  auto p = std::make_unique<TFertigteilHZ>();
  p->PlattenName = "P1";
  p->SetAbstand(Abstand);
  for (THaengezuganker* h : {&p->PKH1(), &p->PKH2()}) {
    h->SetAnkertyp(Typ);
    h->SetLastStufe(Stufe);
    if (!Einbauteil.empty()) h->SetEinbauteil(Einbauteil, "");
  }
  p->Neuberechnen();
  return p;
}

std::unique_ptr<TFertigteilHZ> ZahnPlatte(int32_t Index) {
  auto p = std::make_unique<TFertigteilHZ>();
  p->PlattenName = "P2";
  p->BauteileInit(Index >= 6 ? "ZW" : "ZH", "H", "DS");
  for (TBauteil* t : {&p->DZo1(), &p->DZo2()}) t->MaszeSetzen(std::to_string(Index));
  p->Neuberechnen();
  return p;
}

std::unique_ptr<TFertigteilHZ> DuebelPlatte() {
  auto p = std::make_unique<TFertigteilHZ>();
  p->PlattenName = "P3";
  p->BauteileInit("DS", "H", "VD");
  p->Neuberechnen();
  return p;
}

std::unique_ptr<TFertigteilHZ> OberDuebelPlatte() {
  const std::vector<std::string> z = DuebelPlatte()->SpeicherText();
  auto stelle = [&](const std::string& m) {
    return static_cast<std::size_t>(std::find(z.begin(), z.end(), m) - z.begin());
  };
  const std::size_t o1 = stelle("$DZo1"), u1 = stelle("$DZu1"), u2 = stelle("$DZu2");
  std::vector<std::string> neu(z.begin(), z.begin() + static_cast<std::ptrdiff_t>(o1));
  neu.push_back("$DZo1");
  neu.insert(neu.end(), z.begin() + static_cast<std::ptrdiff_t>(u1 + 1),
             z.begin() + static_cast<std::ptrdiff_t>(u2));
  neu.push_back("$DZo2");
  neu.insert(neu.end(), z.begin() + static_cast<std::ptrdiff_t>(u2 + 1), z.end());
  neu.insert(neu.end(), z.begin() + static_cast<std::ptrdiff_t>(u1), z.end());
  auto p = std::make_unique<TFertigteilHZ>();
  p->Laden(neu);
  p->PlattenName = "P4";
  return p;
}

std::unique_ptr<TFertigteilEJ> EinspannPlatte(const std::string& Typ, int32_t Stufe) {
  auto p = std::make_unique<TFertigteilEJ>();
  p->PlattenName = "E1";
  for (auto& a : p->PKE) {
    a->SetAnkertyp(Typ);
    a->SetLaststufe(Stufe);
  }
  p->Neuberechnen();
  return p;
}

TDetail DetailVon(const TBauteil& t) {
  TDetail d(t.GetAnkerName(), t.DetailName, t.Einbauteil, t.EinbauteilName, t.GetAnkerName(),
            t.Duebel, "P1", 2, t.GetLuftschicht(), 0, "");
  d.PlatteSetzen("P1", 0, 0, 0);
  return d;
}

std::vector<PdfPoint> Ecken(const PdfOp& op) {
  std::vector<PdfPoint> out;
  for (const PdfSegment& s : op.path) {
    if (s.type == PdfSegment::Type::Move || s.type == PdfSegment::Type::Line) out.push_back(s.p[0]);
    if (s.type == PdfSegment::Type::Curve) out.push_back(s.p[2]);
  }
  return out;
}

const PdfOp* FormMitEcken(const PdfPage& page,
                          std::initializer_list<std::pair<double, double>> Punkte) {
  for (const PdfOp& op : page.ops) {
    if (op.kind == PdfOpKind::Text || op.kind == PdfOpKind::Line) continue;
    const std::vector<PdfPoint> e = Ecken(op);
    bool alle = true;
    for (const auto& [x, y] : Punkte) {
      bool da = false;
      for (const PdfPoint& p : e)
        da = da || (std::fabs(p.x - x) < 1e-3 && std::fabs(p.y - y) < 1e-3);
      alle = alle && da;
    }
    if (alle) return &op;
  }
  return nullptr;
}

int32_t Anzahl(const PdfPage& page, const std::string& text) {
  int32_t n = 0;
  for (const PdfOp& op : page.ops) n += (op.kind == PdfOpKind::Text && op.text == text) ? 1 : 0;
  return n;
}

std::vector<std::string> Verweise(const PdfPage& page) {
  // A callout's numeral is the centred text drawn right after its bubble.
  std::vector<std::string> out;
  for (std::size_t i = 1; i < page.ops.size(); ++i) {
    const PdfOp& b = page.ops[i - 1];
    const PdfOp& t = page.ops[i];
    if (b.kind == PdfOpKind::Circle && b.option == 2 && b.fillColor == PdfColor{1, 1, 1} &&
        t.kind == PdfOpKind::Text && t.align == 1) {
      out.push_back(t.text);
    }
  }
  return out;
}

}  // namespace karvelo::test
