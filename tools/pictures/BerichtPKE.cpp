// The pictures of the restraint-anchor report: the fastening of each anchor
// type in the statics sheet's fastening block ("PKE", "PKEA", "PKEJ",
// "PKEJA"), and the statics basis ("PKEGrundlagen") and static system
// ("PKEStatik") pages of the report's first section. Report pictures are
// black on white, as they are printed; texts are German like the report.
//
// All of them are drawn in millimetres of the printed picture (Massstab):
// the fastening pictures fill a 22.5 mm square, the two pages 150 x 150 mm.

#include <cmath>
#include <string>
#include <vector>

#include "Bild.h"
#include "report/ej/PKEUeberlagerungen.h"

using bilder::Farbe;
using bilder::P;
using bilder::PictureCanvas;

namespace {

const Farbe kS = bilder::Schwarz;
const Farbe kW = bilder::Weiss;
const Farbe kGrau{0.55, 0.55, 0.55, 1};
using bilder::Ausrichtung;

// --- Fastening pictures: side view of the anchor from the panel to the slab,
// drawn on a 100 x 100 grid. -------------------------------------------------------

// A hatched concrete body with its outline.
void Beton(PictureCanvas& L, double x, double y, double b, double h) {
  const std::vector<P> r{{x, y}, {x + b, y}, {x + b, y + h}, {x, y + h}};
  L.Polygon(r, kW);
  L.Schraffur(r, 45, 4, kS, 0.5);
  L.PolygonRand(r, kS, 1);
}

// The anchor of a type: A types carry their bars downward, J types a
// pressure screw in a screw block, the others a pressure plate under the
// profile.
void Befestigung(PictureCanvas& L, bool A, bool J, const char* Name) {
  L.Hintergrund(kW);
  L.Massstab(L.Breite() / 100.0);
  // Panel (left), air gap, slab (right).
  Beton(L, 6, 6, 20, 80);
  Beton(L, 38, 54, 60, 20);
  // The profile, a U seen from the side: its flange line below the top.
  L.Rechteck(14, 42, 80, 7, kW);
  L.RechteckRand(14, 42, 80, 7, kS, 1.4);
  L.Linie({14, 44.2}, {94, 44.2}, kS, 0.8);
  // Two bars welded to the embedded end.
  for (const double x : {17.0, 22.0}) {
    if (A) {
      L.Strich({{x, 42}, {x, 78}, {x + 2.5, 80}}, kS, 1.6);
    } else {
      L.Strich({{x, 49}, {x, 12}, {x + 2.5, 10}}, kS, 1.6);
    }
  }
  // Pressure point behind the slab edge.
  const double xd = 44;
  if (J) {
    L.Rechteck(xd - 4, 36, 8, 6, kW);  // screw block on the profile
    L.RechteckRand(xd - 4, 36, 8, 6, kS, 1);
    L.Rechteck(xd - 1.2, 32, 2.4, 20, kW);  // pressure screw
    L.RechteckRand(xd - 1.2, 32, 2.4, 20, kS, 0.8);
    L.Rechteck(xd - 4, 52, 8, 2, kS);  // pressure plate on the slab
  } else {
    L.Rechteck(xd - 4, 49, 8, 5, kS);  // pressure plate under the profile
  }
  // Dowel through the slotted hole near the back end.
  const double xz = 86;
  L.Rechteck(xz - 3.5, 38.5, 7, 3.5, kS);  // nut and washer
  L.Linie({xz, 34}, {xz, 70}, kS, 2.2);
  L.Text({97, 96}, Name, kS, 9, Ausrichtung::Rechts, true);
}

// --- The two pages, in mm on a 150 x 150 mm picture ----------------------------------

void Seite(PictureCanvas& L) {
  L.Hintergrund(kW);
  L.Massstab(L.Breite() / 150.0);
}

// Text whose "_{...}" parts are written as subscripts (smaller, lowered).
void Text(PictureCanvas& L, double x, double y, const std::string& t, double g = 3.0,
          bool fett = false, Ausrichtung a = Ausrichtung::Links) {
  if (t.find("_{") == std::string::npos) {
    L.Text({x, y}, t, kS, g, a, fett);
    return;
  }
  struct Stueck {
    std::string text;
    bool tief;
  };
  std::vector<Stueck> teile;
  std::size_t i = 0;
  while (i < t.size()) {
    const std::size_t u = t.find("_{", i);
    if (u == std::string::npos) {
      teile.push_back({t.substr(i), false});
      break;
    }
    if (u > i) teile.push_back({t.substr(i, u - i), false});
    const std::size_t e = t.find('}', u);
    teile.push_back({t.substr(u + 2, e - u - 2), true});
    i = e == std::string::npos ? t.size() : e + 1;
  }
  const double gt = 0.7 * g;
  double breite = 0;
  for (const Stueck& s : teile) breite += L.TextBreite(s.text, s.tief ? gt : g, fett);
  double xx = a == Ausrichtung::Links ? x : a == Ausrichtung::Mitte ? x - breite / 2 : x - breite;
  for (const Stueck& s : teile) {
    const double gs = s.tief ? gt : g;
    L.Text({xx, s.tief ? y + 0.3 * g : y}, s.text, kS, gs, Ausrichtung::Links, fett);
    xx += L.TextBreite(s.text, gs, fett);
  }
}

// A dimension line between two points on a horizontal (or vertical) line,
// with ticks and its symbol beside it.
void Mass(PictureCanvas& L, P a, P b, const std::string& t, bool textOben = true) {
  L.Linie(a, b, kS, 0.2);
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double l = std::hypot(dx, dy);
  if (!(l > 0)) return;
  const double ux = dx / l, uy = dy / l;
  for (const P& p : {a, b}) {
    L.Linie({p.x - 1.2 * (ux - uy), p.y - 1.2 * (uy + ux)},
            {p.x + 1.2 * (ux - uy), p.y + 1.2 * (uy + ux)}, kS, 0.35);
  }
  if (std::fabs(dy) < 1e-9) {
    Text(L, (a.x + b.x) / 2, a.y + (textOben ? -1.2 : 3.4), t, 2.6, false, Ausrichtung::Mitte);
  } else {
    L.Text({a.x - 1.2, (a.y + b.y) / 2}, t, kS, 2.6, Ausrichtung::Mitte, false, 90);
  }
}

void Pfeil(PictureCanvas& L, P von, P nach, double dicke = 0.45) {
  L.Pfeil(von, nach, kS, dicke, 2.2);
}

// A concrete body of the pages: light hatching, thin outline.
void BetonSeite(PictureCanvas& L, double x, double y, double b, double h) {
  const std::vector<P> r{{x, y}, {x + b, y}, {x + b, y + h}, {x, y + h}};
  L.Polygon(r, kW);
  L.Schraffur(r, 45, 3, kGrau, 0.15);
  L.PolygonRand(r, kS, 0.35);
}

// A label on a white ground, so that it reads over hatching.
void Marke(PictureCanvas& L, double x, double y, const std::string& t, double g = 3.2) {
  std::string blank;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t.compare(i, 2, "_{") == 0) {
      ++i;
    } else if (t[i] != '}') {
      blank += t[i];
    }
  }
  L.Rechteck(x - 0.6, y - 0.8 * g, L.TextBreite(blank, g, true) + 1.2, 1.25 * g, kW);
  Text(L, x, y, t, g, true);
}

// A curved moment arrow around (cx, cy) from angle `von` to `bis` degrees
// (counter-clockwise on the screen), its head at `bis`.
void Moment(PictureCanvas& L, double cx, double cy, double r, double von, double bis) {
  L.Bogen({cx, cy}, r, von < bis ? von : bis, von < bis ? bis : von, kS, 0.4);
  const double g = 3.14159265358979 / 180;
  const P spitze{cx + r * std::cos(bis * g), cy - r * std::sin(bis * g)};
  const double d = bis > von ? 1 : -1;  // direction of travel
  const P tangente{-std::sin(bis * g) * d, -std::cos(bis * g) * d};
  L.Pfeil({spitze.x - 2 * tangente.x, spitze.y - 2 * tangente.y}, spitze, kS, 0.4, 2);
}

}  // namespace

KARVELO_BILD(PKE, 400, 400) { Befestigung(L, false, false, "PK-E"); }
KARVELO_BILD(PKEA, 400, 400) { Befestigung(L, true, false, "PK-EA"); }
KARVELO_BILD(PKEJ, 400, 400) { Befestigung(L, false, true, "PK-EJ"); }
KARVELO_BILD(PKEJA, 400, 400) { Befestigung(L, true, true, "PK-EJA"); }

// The static system: the panel hangs from the anchor profile, which is
// restrained in the panel, rests on the slab at the pressure point D and is
// held down by the dowel Z. The loads on the panel, the section forces at
// the restraint, the lengths of the support model, and the support forces.
KARVELO_BILD(PKEStatik, 1250, 1250) {
  Seite(L);
  Text(L, 0, 6, "Statisches System", 5, true);
  Text(L, 0, 13, "Der Einspannanker ist in der Fertigteilplatte eingespannt (Anschlussbewehrung),",
       3);
  Text(L, 0, 17.5,
       "liegt im Drucklager D auf der Decke auf und wird im Zuglager Z (Dübel im Langloch)", 3);
  Text(L, 0, 22, "gehalten. Die Platte kragt vom Anker aus.", 3);

  // Panel with railing, air gap, slab.
  BetonSeite(L, 20, 36, 14, 72);
  BetonSeite(L, 52, 79, 80, 16);
  L.Linie({27, 36}, {27, 29}, kS, 0.5);
  L.KreisRand({27, 28}, 1, kS, 0.5);
  // The profile from the restraint in the panel to the dowel, and the two
  // bars of the restraint.
  const double ya = 72;
  L.Linie({25, ya}, {124, ya}, kS, 1.4);
  for (const double x : {25.0, 29.0}) L.Strich({{x, ya}, {x, 54}}, kS, 0.8);
  // Bearings: D a pin support on the slab, Z the dowel holding the profile.
  const double xr = 27, xd = 64, xz = 116;
  L.Polygon({{xd, ya + 0.8}, {xd - 3, 79}, {xd + 3, 79}}, kW);
  L.PolygonRand({{xd, ya + 0.8}, {xd - 3, 79}, {xd + 3, 79}}, kS, 0.4);
  L.Rechteck(xz - 2.5, ya - 3.2, 5, 2.5, kS);
  L.Linie({xz, ya - 6}, {xz, 90}, kS, 1.1);

  // Loads on the panel: wind on the face, dead load at the centre of
  // gravity, handrail load at the railing.
  for (const double y : {46.0, 60.0, 74.0, 88.0, 102.0}) Pfeil(L, {6, y}, {19, y});
  Text(L, 4, 41, "W_{D,k} / W_{S,k}", 3.2, true);
  L.Kreis({23, 64}, 0.8, kS);
  Pfeil(L, {23, 52}, {23, 63});
  Marke(L, 21.4, 49.5, "G_{k}", 2.8);
  Pfeil(L, {42, 31}, {29.5, 31});
  Text(L, 43.5, 32, "q_{k}", 3.2, true);
  Text(L, 50, 32, "(Holmlast)", 2.6);

  // Section forces: normal force and shear at the restraint, the restraint
  // moment at the bars, the bending moment of the profile at the pressure
  // point.
  Pfeil(L, {38, ya - 3}, {48, ya - 3});
  Text(L, 43, ya - 4.5, "N_{d}", 3.2, true, Ausrichtung::Mitte);
  Pfeil(L, {38, ya - 16}, {38, ya - 5});
  Text(L, 39.5, ya - 12, "V_{z,d}", 3.2, true);
  Moment(L, xr, ya, 6, 200, 320);
  Marke(L, 16.5, ya + 11, "M_{i,d}", 2.8);
  Moment(L, xd, ya, 6, 160, 20);
  Text(L, xd, ya - 8, "M_{y,d}", 3.2, true, Ausrichtung::Mitte);

  // Support forces handed to the slab.
  Pfeil(L, {xd, 91}, {xd, 80.5});
  Marke(L, xd + 1.8, 90, "D_{V,d}", 2.8);
  Pfeil(L, {xz, ya - 16}, {xz, ya - 6.5});
  Text(L, xz + 1.8, ya - 12, "Z_{V,d}", 3.2, true);
  Pfeil(L, {125, ya}, {137, ya});
  Text(L, 131, ya - 2, "Z_{H,d}", 3.2, true, Ausrichtung::Mitte);

  // Lengths of the support model.
  Mass(L, {xr, 100}, {xd, 100}, "y_{1}", false);
  Mass(L, {xd, 100}, {xz, 100}, "y  (Lagerabstand)", false);
  Mass(L, {20, 112}, {34, 112}, "f", false);
  Mass(L, {34, 112}, {52, 112}, "b", false);
  Mass(L, {26, 119}, {34, 119}, "t_{e}", false);
  Text(L, 60, 116, "f: Plattendicke,  b: Wandabstand,  t_{e}: Einbindetiefe", 2.6);

  // The support forces as the proofs compute them.
  double y = 127.5;
  Text(L, 0, y, "Auflagerkräfte:", 3.2, true);
  y += 5;
  Text(L, 4, y, "D_{V,d}  =  M_{i,d} / (y − ΔL)  +  V_{z,d} · (1 + y_{1} / (y − ΔL))", 3);
  y += 4.3;
  Text(L, 4, y, "Z_{V,d}  =  − M_{i,d} / (y − ΔL)  −  V_{z,d} · y_{1} / (y − ΔL)", 3);
  y += 4.3;
  Text(L, 4, y, "Z_{H,d}  =  N_{d}", 3);
  y += 4.3;
  Text(L, 4, y, "ΔL: größte Verstellung im Langloch;  y_{1}: Abstand Einspannung bis Drucklager",
       2.6);
}

// The statics basis: standards, partial factors, load combinations, the
// coordinates and the proofs of the report.
KARVELO_BILD(PKEGrundlagen, 1250, 1250) {
  Seite(L);
  Text(L, 0, 6, "Statische Grundlagen", 5, true);
  double y = 11;
  const auto abschnitt = [&](const std::string& t) {
    y += 1.5;
    Text(L, 0, y, t, 3.4, true);
    y += 4.8;
  };
  const auto zeile = [&](const std::string& t) {
    Text(L, 4, y, t, 2.7);
    y += 3.8;
  };
  abschnitt("1. Normen");
  zeile("DIN EN 1990  Grundlagen der Tragwerksplanung");
  zeile("DIN EN 1991-1-1  Eigengewicht,  DIN EN 1991-1-4  Windlasten");
  zeile("DIN EN 1992-1-1  Bemessung von Stahlbetontragwerken");
  zeile("DIN 18800 (11.90)  Stahlbauten, Nachweise des Einspannankers");
  abschnitt("2. Teilsicherheitsbeiwerte und Kombinationsbeiwerte");
  zeile("Ständige Lasten:  γ_{G} = 1,35 (ungünstig),  γ_{G} = 0,9 (günstig)");
  zeile("Wind und Holmlast:  γ_{Q} = 1,5;  in der Kombination: Holmlast 0,7,  Wind 0,6");
  zeile("Holmlast in Gegenrichtung mit dem Faktor 0,5");
  abschnitt("3. Lastfallkombinationen");
  const double oben = y;
  for (int i = 0; i < kPKEUeberlagerungen; ++i) {
    const double x = i < 13 ? 4 : 78;
    const double yy = oben + 3.3 * (i % 13);
    Text(L, x, yy, "LF " + std::to_string(i), 2.4, true);
    Text(L, x + 9, yy, kPKEUeberlagerungTexte[i], 2.4);
  }
  y = oben + 3.3 * 13 + 0.5;
  zeile("Die Kombinationen 10 bis 25 nur bei Überlagerung von Holmlast und Wind.");
  abschnitt("4. Bezeichnungen");
  zeile("Lagen in der Platte ab Plattenmitte: x in der Breite, y in der Höhe, z in der Dicke");
  zeile("N_{d}: Normalkraft,  V_{z,d}: Querkraft,  M_{y,d}: Biegemoment im Profil,");
  zeile("M_{i,d}: Einspannmoment an der Anschlussbewehrung");
  zeile("G_{k}: Eigengewicht,  W_{D,k} / W_{S,k}: Winddruck / Windsog,  q_{k}: Holmlast");
  abschnitt("5. Nachweise");
  zeile("3. Tragfähigkeit: 3.1 Biegespannung, 3.2 Querkraft, 3.3 Normalkraft, 3.4 Interaktion,");
  zeile("    3.5 Einspannung, 3.6 Schweißnaht, 3.7 Verankerungslänge, 3.8 Drucklager");
  zeile("4. Gebrauchstauglichkeit: 4.1 Verformung,  vorh. w_{v} ≤ zul. w_{v} = L_{2} / 150");
  zeile(
      "5. Auflagerlasten: 5.1 Drucklager vertikal, 5.2 Zuglager vertikal, 5.3 Zuglager horizontal");
  zeile("Ausnutzung η = Beanspruchung / Widerstand ≤ 1,0 in der maßgebenden Kombination");
}
