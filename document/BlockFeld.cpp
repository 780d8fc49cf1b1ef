// The names of the values of an object's block, as the notes on opening and
// the refusals name a file line: the field of the block's layout ("Hoehe",
// "ZusPlattenName", "DZu2.Drucklast", "Schraube.Klaemmlaenge").

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/Text.h"
#include "document/ProjektDatei.h"
#include "model/panel/FertigteilEJ.h"

namespace karvelo {
namespace {

using Felder = std::vector<std::string_view>;

// The lines every fastening part writes first (its own index 0 is the class
// key its reader chooses the class by) ...
const Felder kTeilKopf = {
    "Klasse",     "PosX",      "PosY",    "Luftschicht",    "Durchmesser", "Drucklast",
    "Zuglast",    "WindDruck", "WindSog", "ZulaessigeLast", "gamma_G_sup", "gamma_G_stb",
    "gamma_Q_WD", "minPosX",   "minPosY", "minBetondicke",  "DetailName",  "Einbauteil"};
// ... and the load lines each writes at its own place.
const Felder kTeilLasten = {"ZulaessigeDruckLast", "GesetzteLast", "Duebel",
                            "gamma_Q_WS",          "GammaAktiv",   "EinbauteilName"};

Felder Verbunden(std::initializer_list<const Felder*> teile) {
  Felder f;
  for (const Felder* t : teile) f.insert(f.end(), t->begin(), t->end());
  return f;
}

// The fixed lines of each part class after its key line (index 0 of the
// result is the line behind the key), as its writer orders them.
const Felder& HaengerFelder() {
  static const Felder kEigen = {
      "Winkel",       "gesWinkel",    "sHoehe",       "sLast",
      "sSchraeglast", "Ankertyp",     "ATyp",         "Dateien",
      "Dateien",      "Dateien",      "Dateien",      "Dateien",
      "Dateien",      "Dateien",      "MaszFaktor",   "LVersatz",
      "Blechdicke",   "Randabstand",  "Zwilling",     "Schraubenansatz",
      "minUnten",     "GesetzteLast", "HoeheManuell", "BewehrungEdelstahl"};
  static const Felder f = Verbunden({&kTeilKopf, &kEigen, &kTeilLasten});
  return f;
}
const Felder& DruckZugAnkerFelder() {
  static const Felder kEigen = {"DruckPlatte",    "DruckPlatte.Dicke", "DetailIndex",  "Dateien",
                                "sPlatteBreite",  "sPlatteHoehe",      "sPlatteDicke", "sDSAbstand",
                                "sDuebelAbstand", "sDornAbstand",      "sDuebel",      "sDorn",
                                "PlattenLast",    "DZIndex",           "DZAName"};
  static const Felder f = Verbunden({&kTeilKopf, &kEigen, &kTeilLasten});
  return f;
}
const Felder& VerdollungFelder() {
  static const Felder kEigen = {"PosZ", "Fuge", "Laenge", "HuelseOben", "HuelseUnten"};
  static const Felder kName = {"HuelseUntenName"};
  static const Felder f = Verbunden({&kTeilKopf, &kEigen, &kTeilLasten, &kName});
  return f;
}
const Felder& WindAnkerFelder() {
  static const Felder kEigen = {"DetailIndex",
                                "Einbindetiefe",
                                "Rohr_Durchmesser",
                                "Rohr_Laenge",
                                "Rohr_Dicke",
                                "SchraubenAbstand",
                                "Einbauplatte_Laenge",
                                "Einbauplatte_Breite",
                                "Einbauplatte_Dicke",
                                "Einbauplatte_RandAbstand",
                                "Bewehrung_Durchmesser",
                                "Bewehrung_Laenge",
                                "Stopfen_Dicke",
                                "Stopfen_Hoehe",
                                "ImbusSchraube",
                                "MontageScheibe.Dicke",
                                "Ankertyp"};
  static const Felder f = Verbunden({&kTeilKopf, &kTeilLasten, &kEigen});
  return f;
}
const Felder& ZahnhalteAnkerFelder() {
  static const Felder kEigen = {"DetailIndex",
                                "PosZ",
                                "Ankerlaenge",
                                "Blechdicke",
                                "Breite",
                                "Hoehe",
                                "Knotenblechdicke",
                                "KnotenblechBreite",
                                "Last",
                                "Schraube",
                                "Langloch",
                                "Rundloch",
                                "LanglochAbstand",
                                "RundlochAbstand",
                                "DuebelRandabstand",
                                "Ankertyp",
                                "Schiene",
                                "VTR"};
  static const Felder f = Verbunden({&kTeilKopf, &kTeilLasten, &kEigen});
  return f;
}
const Felder& EinspannAnkerFelder() {
  static const Felder kEigen = {"Laenge",
                                "Einbindetiefe",
                                "DuebelAbstand",
                                "DruckpunktAbstand",
                                "ProfilBetonAbstand",
                                "ProfilHoehe",
                                "ProfilBreite",
                                "ProfilUBreite",
                                "ProfilDicke",
                                "BewehrungLaenge",
                                "BewehrungDurchmesser",
                                "BewehrungAbstand",
                                "BewehrungVersatz",
                                "BewehrungVorne",
                                "Ankertyp",
                                "Laststufe",
                                "MaxDuebel",
                                "Druckschraube",
                                "DUSBreite",
                                "DVP",
                                "DVP.Dicke",
                                "gezUS",
                                "gezUS.Dicke",
                                "BewehrungBetondeckung",
                                "Bewehrung_Edelstahl"};
  static const Felder f = Verbunden({&kTeilKopf, &kEigen, &kTeilLasten});
  return f;
}

// A restraint anchor block's key line, as the panel's reader takes it.
bool IstEinspannAnkerZeile(const std::string& z) { return z.find("$PKE") != std::string::npos; }

// The field of line `index` of the part block whose key line ("$DZo1",
// "$PKE0") is line `k`: the part's name, a point and the field of its
// class's layout (the class by the block's next line, as the panels'
// readers choose it); behind the fixed lines the lines of its accessory
// blocks ("Zubehoer", "DZAZubehoer") and the channel screw a hanger on a
// channel names. "" for a line the part writes empty.
std::string TeilFeld(const std::vector<std::string>& g, std::size_t k, std::size_t index) {
  const std::string& key = g[k];
  // A restraint anchor by the anchor its block is read into, whatever its
  // key line holds beside "$PKE" (the panel's reader takes any such line
  // for the next anchor's key).
  const bool einspann = IstEinspannAnkerZeile(key);
  const std::string teil =
      einspann ? TFertigteilEJ::AnkerPlatz(
                     key, static_cast<int32_t>(std::count_if(
                              g.begin(), g.begin() + static_cast<std::ptrdiff_t>(k),
                              [](const std::string& z) { return IstEinspannAnkerZeile(z); })))
               : key.substr(1);
  const std::string klasse = k + 1 < g.size() ? g[k + 1] : std::string();
  const bool haenger = key == "$PKH1" || key == "$PKH2";
  const Felder& felder = haenger             ? HaengerFelder()
                         : einspann          ? EinspannAnkerFelder()
                         : klasse == "PK-VD" ? VerdollungFelder()
                         : klasse == "PK-Z"  ? ZahnhalteAnkerFelder()
                         : klasse == "PK-WA" ? WindAnkerFelder()
                                             : DruckZugAnkerFelder();
  const std::size_t off = index - k - 1;
  if (off < felder.size()) return teil + "." + std::string(felder[off]);
  // The restraint anchor's material follows its accessory tail, which takes
  // two lines also when it is empty.
  if (einspann) {
    const std::size_t zubehoer = k + 1 + felder.size();
    std::size_t material = zubehoer + 2;
    int32_t n = 0;
    if (zubehoer + 1 < g.size() && g[zubehoer] == "Zubehoer" && ParseInt(g[zubehoer + 1], n) &&
        n >= 0)
      material += static_cast<std::size_t>(n);
    if (index == material) return teil + ".Material";
  }
  // Behind the fixed lines: accessory blocks (marker, count, items), then
  // empty lines, and a hanger's channel screw.
  for (std::size_t i = k + 1 + felder.size(); i <= index;) {
    const std::string& z = g[i];
    if (z == "Zubehoer" || z == "DZAZubehoer") {
      int32_t n = 0;
      const bool zahl = i + 1 < g.size() && ParseInt(g[i + 1], n) && n >= 0;
      const std::size_t ende = i + 2 + (zahl ? static_cast<std::size_t>(n) : 0);
      if (index < ende) return teil + "." + z;
      i = ende;
      continue;
    }
    if (i == index) return z.empty() ? std::string() : teil + (haenger ? ".VTR" : "");
    ++i;
  }
  return {};
}

}  // namespace

std::string BlockFeld(const std::vector<std::string>& g, int32_t index) {
  if (index <= 0 || index >= static_cast<int32_t>(g.size())) return {};
  int32_t k = index;
  while (k > 0 && g[static_cast<std::size_t>(k)].find('$') == std::string::npos) --k;
  const std::string& key = g[static_cast<std::size_t>(k)];
  const auto off = static_cast<std::size_t>(index - k);
  if (off == 0) return key;
  static const Felder kPlatte = {
      "",          "Breite",        "Hoehe",           "Dicke",          "Betonwichte",
      "Abstand",   "Gebaeudehoehe", "Windlastzone",    "Gelaendeart",    "q_p",
      "c_pe1_Sog", "c_pe1_Druck",   "Wandverhaeltnis", "WandseiteDruck", "WandseiteSog",
      "minHoehe",  "minBreite",     "minDicke",        "minAbstand",     "PlattenName"};
  // The panel on hangers writes one more line (LastenSymmetrisch).
  static const Felder kWeiter = {
      "",           "RiemchenDicke",   "RiemchenWichte", "Lage",      "Eigenlast",
      "ZusatzLast", "ZusatzWindDruck", "ZusatzWindSog",  "WandBeton", "LastenSymmetrisch"};
  static const Felder kForm = {"", "PosX", "PosY", "PosZ", "Hoehe", "Breite", "Dicke"};
  static const Felder kBetonGeo = {
      "", "Randabstand_c_11", "Randabstand_c_12", "Randabstand_e_21", "Randabstand_e_22", "Dicke"};
  static const Felder kLast = {"",
                               "Schraubenraster",
                               "Veraenderliche_ZugLast",
                               "Staendige_ZugLast",
                               "Veraenderliche_QuerLast",
                               "Staendige_QuerLast"};
  static const Felder kEinspann = {"",
                                   "Decke",
                                   "WindInnenOben",
                                   "WindInnenUnten",
                                   "HolmLast",
                                   "HolmHoehe",
                                   "HolmWindUeberlagerung",
                                   "GelaenderHoehe",
                                   "GelaenderGewicht",
                                   "GelaenderGeschlossen",
                                   "WandBeton"};
  static const Felder kZusatz = {"", "Detail", "Einbauteil", "Zusatz.Anzahl", "Bemerkung", "EM"};
  static const Felder kPlattendaten = {"", "PlattenName", "Anzahl", "Bemerkung"};
  static const Felder kBeton = {"",
                                "Beton",
                                "gerissen",
                                "dichteBewehrung",
                                "Randbewehrung",
                                "Bewehrung_Durchmesser",
                                "Bewehrung_Streckgrenze",
                                "kontrolliertesFertigteil"};
  static const Felder kBewehrung = {"",
                                    "ZusatzBewehrung",
                                    "guteVerbundbedingung",
                                    "Bewehrung_Randabstand",
                                    "Bewehrung_RandOben",
                                    "Bewehrung_Anzahl",
                                    "BuegelBewehrung_Durchmesser",
                                    "BuegelBewehrung_Randabstand",
                                    "BuegelBewehrung_Abstand",
                                    "Spaltzugbewehrung",
                                    "Zugbewehrung",
                                    "Querbewehrung",
                                    "Bewehrung_Betonueberdeckung"};
  static const Felder kBeiwertLast = {"", "Beiwert_Staendige_Last", "Beiwert_Veraenderliche_Last",
                                      "DesignLasten", "Justierung"};
  static const Felder kZusPlatte = {"", "ZusPlattenIndex", "ZusPlattenName", "MaxFuge"};
  static const Felder kSchiene = {"",
                                  "Schiene.Name",
                                  "Schiene.Laenge",
                                  "Schiene.BolzenAnzahl",
                                  "Schiene.Schrittweite",
                                  "Schiene.Bereich",
                                  "Schiene.Justierung",
                                  "Schiene.DetailName"};
  static const Felder kSchraube = {"",
                                   "Schraube.Name",
                                   "Schraube.Gewinde",
                                   "Schraube.Material",
                                   "Schraube.Hebelarm",
                                   "Schraube.Klaemmlaenge",
                                   "Schraube.Einspanngrad"};
  auto aus = [&](const Felder& t, std::string_view vor) -> std::string {
    if (off < t.size()) return std::string(vor) + std::string(t[off]);
    return {};
  };
  std::string name;
  if (key == "$Platte") {
    name = aus(kPlatte, "");
    // The remark may take several lines; the piece count is the last line
    // before the next key.
    const auto naechste = static_cast<std::size_t>(index) + 1;
    if (off >= 20) {
      const bool letzte = naechste >= g.size() || g[naechste].find('$') != std::string::npos;
      name = off > 20 && letzte ? "Anzahl" : "Bemerkung";
    }
  }
  if (key == "$Zusatz") name = aus(kZusatz, "");
  if (key == "$Plattendaten") {
    // The remark may take several lines.
    name = off >= 3 ? "Bemerkung" : aus(kPlattendaten, "");
  }
  // The fastening parts of both panel kinds.
  const bool teil = key == "$PKH1" || key == "$PKH2" || key == "$DZo1" || key == "$DZo2" ||
                    key == "$DZu1" || key == "$DZu2" || IstEinspannAnkerZeile(key);
  if (teil) name = TeilFeld(g, static_cast<std::size_t>(k), static_cast<std::size_t>(index));
  if (key == "$ZusPlatte")
    name = off >= kZusPlatte.size() ? "ZusVerbindungen" : aus(kZusPlatte, "");
  if (key == "$Schiene") name = aus(kSchiene, "");
  if (key == "$Schraube") name = aus(kSchraube, "");
  if (key == "$_Beton") name = aus(kBeton, "");
  if (key == "$_Bewehrung") name = aus(kBewehrung, "");
  if (key == "$Kopfbolzen" && off == 1) name = "Kopfbolzen.Durchmesser";
  if (key == "$Ansichten" && off > 1) name = "Ansichten";
  if (key == "$Weiter") name = aus(kWeiter, "");
  if (key == "$Form") name = aus(kForm, "Form.");
  if (key == "$_BetonGeo") name = aus(kBetonGeo, "");
  if (key == "$_BeiwertLast") name = aus(kBeiwertLast, "");
  if (key == "$EinspannPlatte") name = aus(kEinspann, "");
  if (key.rfind("$_Last_", 0) == 0) {
    name = aus(kLast, "");
    if (!name.empty()) name += "[" + key.substr(7) + "]";
  }
  if (key == "$Ansichten" && off == 1) name = "Ansichten";
  if (!name.empty()) return name;
  // A line the layout leaves empty (the filler lines behind some blocks).
  return key + " + " + IntText(static_cast<int64_t>(off));
}

}  // namespace karvelo
