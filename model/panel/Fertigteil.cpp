#include "model/panel/Fertigteil.h"

#include <algorithm>
#include <cmath>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "model/panel/Plattenmasse.h"

namespace {

// One form as the union computation sees it: a rectangle on the panel face
// with a thickness t; the depth of its centre is z0 + s × t/2.
struct Kasten {
  double x1, x2, y1, y2;
  double t;
  double z0;
  double s;
};

// Volume (mm³) and first moments (mm⁴) of the union of boxes standing on a
// common face: each point of the face counts once, with the greatest
// thickness of the boxes that cover it. Exact for axis-parallel rectangles:
// the face is cut along every edge, and each cell is either covered by a box
// as a whole or not at all.
struct Volumen {
  double V = 0, Mx = 0, My = 0, Mz = 0;
};

Volumen Vereinigung(const std::vector<Kasten>& K) {
  Volumen erg;
  if (K.empty()) return erg;
  std::vector<double> xs, ys;
  xs.reserve(K.size() * 2);
  ys.reserve(K.size() * 2);
  for (const Kasten& k : K) {
    xs.push_back(k.x1);
    xs.push_back(k.x2);
    ys.push_back(k.y1);
    ys.push_back(k.y2);
  }
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
    const double cx = (xs[i] + xs[i + 1]) / 2;
    const double b = xs[i + 1] - xs[i];
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
      const double cy = (ys[j] + ys[j + 1]) / 2;
      const Kasten* best = nullptr;
      for (const Kasten& k : K) {
        if (k.x1 < cx && cx < k.x2 && k.y1 < cy && cy < k.y2 &&
            (best == nullptr || k.t > best->t)) {
          best = &k;
        }
      }
      if (best == nullptr) continue;
      const double v = b * (ys[j + 1] - ys[j]) * best->t;
      erg.V += v;
      erg.Mx += v * cx;
      erg.My += v * cy;
      erg.Mz += v * (best->z0 + best->s * best->t / 2);
    }
  }
  return erg;
}

// The rectangle of a form, clipped to the panel face B × H (mm): only the
// part of a form that lies on the panel adds or removes concrete, so an
// opening larger than the panel takes away the panel and no more. False for
// a form without area on the panel (or with a value that is not a number),
// which adds nothing.
bool Rechteck(const TVerformung& f, karvelo::Plattenbreite Breite, karvelo::Plattenhoehe Hoehe,
              Kasten& k) {
  const double B = Breite.Wert, H = Hoehe.Wert;
  const double b = f.GetBreite(), h = f.GetHoehe();
  if (!(b > 0) || !(h > 0) || !std::isfinite(b) || !std::isfinite(h) ||
      !std::isfinite(f.GetPosX()) || !std::isfinite(f.GetPosY())) {
    return false;
  }
  k.x1 = std::max(f.GetPosX() - b / 2, -B / 2);
  k.x2 = std::min(f.GetPosX() + b / 2, B / 2);
  k.y1 = std::max(f.GetPosY() - h / 2, -H / 2);
  k.y2 = std::min(f.GetPosY() + h / 2, H / 2);
  return k.x1 < k.x2 && k.y1 < k.y2;
}

constexpr double kMm3ZuM3 = 1e-9;

}  // namespace

struct TFertigteil::FormSumme {
  double G = 0;                   // kN
  double Mx = 0, My = 0, Mz = 0;  // kN·mm, Z as depth into the panel
};

TFertigteil::TFertigteil() { Anzahl = 1; }

// --- Size --------------------------------------------------------------------

namespace {

// Fits the forms along one axis to the new size W (old size W0).
template <typename GetPos, typename SetPos, typename GetMass, typename SetMass>
void FormenAnpassen(std::vector<TVerformung>& Form, float W0, float W, GetPos getPos, SetPos setPos,
                    GetMass getMass, SetMass setMass) {
  for (TVerformung& f : Form) {
    if ((f.*getMass)() == W0) (f.*setMass)(W);  // a form spanning the panel keeps spanning it
    if ((f.*getMass)() > W) (f.*setMass)(W);
    const float pos = (f.*getPos)();
    const float mass = (f.*getMass)();
    if (W / 2 >= std::fabs(pos) + mass / 2) continue;
    const float v = std::fabs(pos) + mass / 2 - W / 2;
    if (mass - v <= 0) {
      // The form lies wholly beyond the new edge: nothing of it remains.
      (f.*setMass)(0);
      (f.*setPos)(pos > 0 ? W / 2 : -W / 2);
      continue;
    }
    (f.*setMass)(mass - v);
    (f.*setPos)(pos > 0 ? pos - v / 2 : pos + v / 2);
  }
}

}  // namespace

void TFertigteil::SetBreite(float NeuBreite) {
  const float W0 = sBreite;
  float W = NeuBreite;
  if (!(W >= minBreite)) W = minBreite;
  if (W > maxBreite) W = maxBreite;
  sBreite = W;
  FormenAnpassen(Form, W0, W, &TVerformung::GetPosX, &TVerformung::SetPosX, &TVerformung::GetBreite,
                 &TVerformung::SetBreite);
}

void TFertigteil::SetHoehe(float NeuHoehe) {
  const float H0 = sHoehe;
  float H = NeuHoehe;
  if (!(H >= minHoehe)) H = minHoehe;
  if (H > maxHoehe) H = maxHoehe;
  sHoehe = H;
  FormenAnpassen(Form, H0, H, &TVerformung::GetPosY, &TVerformung::SetPosY, &TVerformung::GetHoehe,
                 &TVerformung::SetHoehe);
}

void TFertigteil::SetDicke(float NeuDicke) {
  sDicke = NeuDicke <= maxDicke ? NeuDicke : maxDicke;
  for (TVerformung& f : Form) {
    if (f.GetPosZ() > 0) f.SetPosZ(sDicke);
  }
}

bool TFertigteil::EingabenEndlich() const {
  for (const float v :
       {sBreite,   sHoehe,    sDicke,      sBetonwichte,     sAbstand,      sGebaeudehoehe,
        q_p,       c_pe1_Sog, c_pe1_Druck, sWandverhaeltnis, RiemchenDicke, RiemchenWichte,
        Lage,      Eigenlast, ZusatzLast,  ZusatzWindDruck,  ZusatzWindSog, minHoehe,
        minBreite, minDicke,  minAbstand,  maxBreite,        maxHoehe,      maxDicke}) {
    if (!std::isfinite(v)) return false;
  }
  for (const TVerformung& f : Form) {
    for (const float v :
         {f.GetPosX(), f.GetPosY(), f.GetPosZ(), f.GetHoehe(), f.GetBreite(), f.GetDicke()}) {
      if (!std::isfinite(v)) return false;
    }
  }
  return true;
}

float TFertigteil::GetWandBetonguete() const {
  const std::size_t c = WandBeton.find('C');
  if (c != std::string::npos) {
    const std::size_t slash = WandBeton.find('/', c + 1);
    float wert = 0;
    if (slash != std::string::npos &&
        karvelo::ParseDecimal(std::string_view(WandBeton).substr(c + 1, slash - c - 1), wert)) {
      return wert / 10.0f;
    }
  }
  return 2.0f;
}

// --- Weight and centre of gravity ------------------------------------------

TFertigteil::FormSumme TFertigteil::FormSummen() const {
  const double D = sDicke;
  const double R = RiemchenDicke > 0 ? RiemchenDicke : 0.0;
  std::vector<Kasten> oeffnungen, innen, aussen, riemchen;
  for (const TVerformung& f : Form) {
    Kasten k{};
    if (!Rechteck(f, karvelo::Plattenbreite{sBreite}, karvelo::Plattenhoehe{sHoehe}, k)) continue;
    if (f.GetDicke() == 0) {
      k.t = D;
      k.z0 = D / 2;
      k.s = 0;
      oeffnungen.push_back(k);
    } else if (f.GetPosZ() > 0) {
      k.t = f.GetDicke();
      k.z0 = f.GetPosZ();
      k.s = 1;
      aussen.push_back(k);
    } else {
      k.t = f.GetDicke();
      k.z0 = f.GetPosZ();
      k.s = -1;
      innen.push_back(k);
    }
    if (R > 0 && (f.GetDicke() == 0 || f.GetPosZ() > 0)) {
      k.t = R;
      k.z0 = D;
      k.s = 1;
      riemchen.push_back(k);
    }
  }
  FormSumme s;
  auto add = [&s](const Volumen& v, double wichte) {
    const double f = wichte * kMm3ZuM3;
    s.G += v.V * f;
    s.Mx += v.Mx * f;
    s.My += v.My * f;
    s.Mz += v.Mz * f;
  };
  add(Vereinigung(innen), sBetonwichte);
  add(Vereinigung(aussen), sBetonwichte);
  add(Vereinigung(oeffnungen), -static_cast<double>(sBetonwichte));
  add(Vereinigung(riemchen), -static_cast<double>(RiemchenWichte));
  return s;
}

float TFertigteil::GetFormGewicht() const { return static_cast<float>(FormSummen().G); }

TPunkt TFertigteil::GetFormSchwerpunkt() const {
  const FormSumme s = FormSummen();
  TPunkt p;
  p.X = static_cast<float>(s.Mx);
  p.Y = static_cast<float>(s.My);
  p.Z = static_cast<float>(s.Mz);
  return p;
}

float TFertigteil::GetGewicht() const {
  const double B = sBreite / 1000.0, H = sHoehe / 1000.0, D = sDicke / 1000.0;
  double g = D * B * H * sBetonwichte;
  if (RiemchenDicke > 0) g += B * H * (RiemchenDicke / 1000.0) * RiemchenWichte;
  return static_cast<float>(g + FormSummen().G);
}

TPunkt TFertigteil::GetSchwerpunkt() const {
  const double B = sBreite / 1000.0, H = sHoehe / 1000.0, D = sDicke;
  const double Gc = D / 1000.0 * B * H * sBetonwichte;
  const double GR = RiemchenDicke > 0 ? B * H * (RiemchenDicke / 1000.0) * RiemchenWichte : 0.0;
  const FormSumme f = FormSummen();
  const double G = f.G + Gc + GR;
  TPunkt p;
  if (G == 0 || !std::isfinite(G)) {
    p.Z = static_cast<float>(-D / 2);
    return p;
  }
  p.X = static_cast<float>(f.Mx / G);
  p.Y = static_cast<float>(f.My / G);
  p.Z = static_cast<float>(-(GR * (D + RiemchenDicke / 2.0) + Gc * D / 2 + f.Mz) / G);
  return p;
}

std::vector<TVerformung> TFertigteil::GetFormRiemchen() const {
  std::vector<TVerformung> r;
  for (const TVerformung& f : Form) {
    if (f.GetDicke() == 0 || f.GetPosZ() > 0) {
      TVerformung n;
      n.Setzen(f.GetPosX(), f.GetPosY(), sDicke, f.GetHoehe(), f.GetBreite(), RiemchenDicke);
      r.push_back(n);
    }
  }
  return r;
}

void TFertigteil::WindHandwerteUebernehmen(const TFertigteil& FT) {
  q_p = FT.q_p;
  c_pe1_Sog = FT.c_pe1_Sog;
  c_pe1_Druck = FT.c_pe1_Druck;
}
