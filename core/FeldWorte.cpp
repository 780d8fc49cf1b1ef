#include "core/FeldWorte.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

#include "core/Sprache.h"
#include "core/Text.h"
#include "core/Textsprache.h"

namespace karvelo {
namespace {

// The fields of the project file's layouts, each with the string id of its
// words, sorted by field.
constexpr std::pair<std::string_view, int32_t> kFelder[] = {
    {"ATyp", 8600},
    {"A_Ort", 8601},
    {"A_PLZ", 8602},
    {"A_Strasse", 8603},
    {"Abstand", 8604},
    {"Ankerlaenge", 8605},
    {"Ankertyp", 8606},
    {"Ansichten", 8607},
    {"Anzahl", 8608},
    {"Aufsteller", 8609},
    {"AufstellerZ2", 8610},
    {"Auftraggeber", 8611},
    {"Bau_Ort", 8612},
    {"Bau_PLZ", 8613},
    {"Bau_Strasse", 8614},
    {"Bauherr", 8615},
    {"Bauvorhaben", 8616},
    {"BauvorhabenZ2", 8617},
    {"Bearbeiter", 8618},
    {"Beiwert_Staendige_Last", 8619},
    {"Beiwert_Veraenderliche_Last", 8620},
    {"Bemerkung", 8621},
    {"Beton", 8622},
    {"Betonwichte", 8623},
    {"BewehrungAbstand", 8624},
    {"BewehrungBetondeckung", 8625},
    {"BewehrungDurchmesser", 8626},
    {"BewehrungEdelstahl", 8627},
    {"BewehrungLaenge", 8628},
    {"BewehrungVersatz", 8629},
    {"BewehrungVorne", 8630},
    {"Bewehrung_Anzahl", 8631},
    {"Bewehrung_Betonueberdeckung", 8632},
    {"Bewehrung_Durchmesser", 8633},
    {"Bewehrung_Edelstahl", 8634},
    {"Bewehrung_Laenge", 8635},
    {"Bewehrung_RandOben", 8636},
    {"Bewehrung_Randabstand", 8637},
    {"Bewehrung_Streckgrenze", 8638},
    {"Blechdicke", 8639},
    {"Breite", 8640},
    {"BuegelBewehrung_Abstand", 8641},
    {"BuegelBewehrung_Durchmesser", 8642},
    {"BuegelBewehrung_Randabstand", 8643},
    {"DUSBreite", 8644},
    {"DVP", 8645},
    {"DVP.Dicke", 8646},
    {"DZAName", 8647},
    {"DZAZubehoer", 8648},
    {"DZIndex", 8649},
    {"Dateien", 8650},
    {"Datum", 8651},
    {"Decke", 8652},
    {"DesignLasten", 8653},
    {"Detail", 8654},
    {"DetailIndex", 8655},
    {"DetailName", 8656},
    {"Dicke", 8657},
    {"DruckPlatte", 8658},
    {"DruckPlatte.Dicke", 8659},
    {"Drucklast", 8660},
    {"DruckpunktAbstand", 8661},
    {"Druckschraube", 8662},
    {"Duebel", 8663},
    {"DuebelAbstand", 8664},
    {"DuebelRandabstand", 8665},
    {"Durchmesser", 8666},
    {"EM", 8667},
    {"Eigenlast", 8668},
    {"Einbauplatte_Breite", 8669},
    {"Einbauplatte_Dicke", 8670},
    {"Einbauplatte_Laenge", 8671},
    {"Einbauplatte_RandAbstand", 8672},
    {"Einbauteil", 8673},
    {"EinbauteilName", 8674},
    {"Einbindetiefe", 8675},
    {"Form.Breite", 8676},
    {"Form.Dicke", 8677},
    {"Form.Hoehe", 8678},
    {"Form.PosX", 8679},
    {"Form.PosY", 8680},
    {"Form.PosZ", 8681},
    {"Fuge", 8682},
    {"GammaAktiv", 8683},
    {"Gebaeudehoehe", 8684},
    {"Gelaendeart", 8685},
    {"GelaenderGeschlossen", 8686},
    {"GelaenderGewicht", 8687},
    {"GelaenderHoehe", 8688},
    {"GesetzteLast", 8689},
    {"Hoehe", 8690},
    {"HoeheManuell", 8691},
    {"HolmHoehe", 8692},
    {"HolmLast", 8693},
    {"HolmWindUeberlagerung", 8694},
    {"HuelseOben", 8695},
    {"HuelseUnten", 8696},
    {"HuelseUntenName", 8697},
    {"ImbusSchraube", 8698},
    {"Justierung", 8699},
    {"Klasse", 8700},
    {"KnotenblechBreite", 8701},
    {"Knotenblechdicke", 8702},
    {"Kopfbolzen.Durchmesser", 8703},
    {"Kunde_Ort", 8704},
    {"Kunde_PLZ", 8705},
    {"Kunde_Strasse", 8706},
    {"LVersatz", 8707},
    {"Laenge", 8708},
    {"Lage", 8709},
    {"Langloch", 8710},
    {"LanglochAbstand", 8711},
    {"Last", 8712},
    {"LastenSymmetrisch", 8713},
    {"Laststufe", 8714},
    {"Luftschicht", 8715},
    {"MaszFaktor", 8716},
    {"Material", 8843},
    {"MaxDuebel", 8717},
    {"MaxFuge", 8718},
    {"MontageScheibe.Dicke", 8719},
    {"Ort", 8720},
    {"PLZ", 8721},
    {"PlattenLast", 8722},
    {"PlattenName", 8723},
    {"PosX", 8724},
    {"PosY", 8725},
    {"PosZ", 8726},
    {"ProfilBetonAbstand", 8727},
    {"ProfilBreite", 8728},
    {"ProfilDicke", 8729},
    {"ProfilHoehe", 8730},
    {"ProfilUBreite", 8731},
    {"Projektnummer", 8732},
    {"Querbewehrung", 8733},
    {"Randabstand", 8734},
    {"Randabstand_c_11", 8735},
    {"Randabstand_c_12", 8736},
    {"Randabstand_e_21", 8737},
    {"Randabstand_e_22", 8738},
    {"Randbewehrung", 8739},
    {"RiemchenDicke", 8740},
    {"RiemchenWichte", 8741},
    {"Rohr_Dicke", 8742},
    {"Rohr_Durchmesser", 8743},
    {"Rohr_Laenge", 8744},
    {"Rundloch", 8745},
    {"RundlochAbstand", 8746},
    {"Schiene", 8747},
    {"Schiene.Bereich", 8748},
    {"Schiene.BolzenAnzahl", 8749},
    {"Schiene.DetailName", 8750},
    {"Schiene.Justierung", 8751},
    {"Schiene.Laenge", 8752},
    {"Schiene.Name", 8753},
    {"Schiene.Schrittweite", 8754},
    {"Schraeglast", 8755},
    {"Schraube", 8756},
    {"Schraube.Einspanngrad", 8757},
    {"Schraube.Gewinde", 8758},
    {"Schraube.Hebelarm", 8759},
    {"Schraube.Klaemmlaenge", 8760},
    {"Schraube.Material", 8761},
    {"Schraube.Name", 8762},
    {"SchraubenAbstand", 8763},
    {"Schraubenansatz", 8764},
    {"Schraubenraster", 8765},
    {"Spaltzugbewehrung", 8766},
    {"Staendige_QuerLast", 8767},
    {"Staendige_QuerLasten", 8768},
    {"Staendige_ZugLast", 8769},
    {"Staendige_ZugLasten", 8770},
    {"Stopfen_Dicke", 8771},
    {"Stopfen_Hoehe", 8772},
    {"Strasse", 8773},
    {"VTR", 8774},
    {"Veraenderliche_QuerLast", 8775},
    {"Veraenderliche_QuerLasten", 8776},
    {"Veraenderliche_ZugLast", 8777},
    {"Veraenderliche_ZugLasten", 8778},
    {"WandBeton", 8779},
    {"WandseiteDruck", 8780},
    {"WandseiteSog", 8781},
    {"Wandverhaeltnis", 8782},
    {"WindDruck", 8783},
    {"WindInnenOben", 8784},
    {"WindInnenUnten", 8785},
    {"WindSog", 8786},
    {"Windlastzone", 8787},
    {"Winkel", 8788},
    {"Zubehoer", 8789},
    {"Zugbewehrung", 8790},
    {"Zuglast", 8791},
    {"ZulaessigeDruckLast", 8792},
    {"ZulaessigeDruckLastET", 8793},
    {"ZulaessigeLast", 8794},
    {"ZusPlattenIndex", 8795},
    {"ZusPlattenName", 8796},
    {"ZusVerbindungen", 8797},
    {"Zusatz.Anzahl", 8798},
    {"ZusatzBewehrung", 8799},
    {"ZusatzLast", 8800},
    {"ZusatzWindDruck", 8801},
    {"ZusatzWindSog", 8802},
    {"Zwilling", 8803},
    {"c_11", 8804},
    {"c_12", 8805},
    {"c_21", 8806},
    {"c_22", 8807},
    {"c_pe1_Druck", 8808},
    {"c_pe1_Sog", 8809},
    {"dichteBewehrung", 8810},
    {"e_21", 8811},
    {"e_22", 8812},
    {"gamma_G_stb", 8813},
    {"gamma_G_sup", 8814},
    {"gamma_Q_WD", 8815},
    {"gamma_Q_WS", 8816},
    {"gerissen", 8817},
    {"gesWinkel", 8818},
    {"gezUS", 8819},
    {"gezUS.Dicke", 8820},
    {"guteVerbundbedingung", 8821},
    {"kontrolliertesFertigteil", 8822},
    {"minAbstand", 8823},
    {"minBetondicke", 8824},
    {"minBreite", 8825},
    {"minDicke", 8826},
    {"minHoehe", 8827},
    {"minPosX", 8828},
    {"minPosY", 8829},
    {"minUnten", 8830},
    {"q_p", 8831},
    {"sDSAbstand", 8832},
    {"sDorn", 8833},
    {"sDornAbstand", 8834},
    {"sDuebel", 8835},
    {"sDuebelAbstand", 8836},
    {"sHoehe", 8837},
    {"sLast", 8838},
    {"sPlatteBreite", 8839},
    {"sPlatteDicke", 8840},
    {"sPlatteHoehe", 8841},
    {"sSchraeglast", 8842},
};

constexpr int32_t kTeilFeld = 8853;
constexpr int32_t kSchraube = 8854;
constexpr int32_t kKennzeile = 8855;
constexpr int32_t kLeerzeile = 8856;
constexpr int32_t kKeinWert = 8857;
constexpr int32_t kHaengerLinks = 8858;
constexpr int32_t kHaengerRechts = 8859;
constexpr int32_t kObenLinks = 8860;
constexpr int32_t kObenRechts = 8861;
constexpr int32_t kUntenLinks = 8862;
constexpr int32_t kUntenRechts = 8863;
constexpr int32_t kEinspannanker = 8864;

std::string T(int32_t id) { return GetStringFromResource(id, Textsprache()); }

// The words of a field without a place or an index, or "" when the table
// does not know it.
std::string Einfach(std::string_view feld) {
  const auto* it = std::lower_bound(std::begin(kFelder), std::end(kFelder), feld,
                                    [](const auto& e, std::string_view f) { return e.first < f; });
  if (it == std::end(kFelder) || it->first != feld) return {};
  return T(it->second);
}

bool Ziffern(std::string_view t) {
  return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string TeilWorte(std::string_view Platz) {
  static constexpr std::pair<std::string_view, int32_t> kPlaetze[] = {
      {"PKH1", kHaengerLinks}, {"PKH2", kHaengerRechts}, {"DZo1", kObenLinks},
      {"DZo2", kObenRechts},   {"DZu1", kUntenLinks},    {"DZu2", kUntenRechts}};
  for (const auto& [p, id] : kPlaetze) {
    if (p == Platz) return T(id);
  }
  if (Platz.starts_with("PKE") && Ziffern(Platz.substr(3))) {
    int64_t n = 0;
    for (const char c : Platz.substr(3)) n = n * 10 + (c - '0');
    return PlatzhalterFuellen(T(kEinspannanker), {IntText(n + 1)});
  }
  return std::string(Platz);
}

std::string FeldWorte(std::string_view Feld) {
  if (Feld.empty() || Feld == "$") return T(kKeinWert);
  if (Feld.starts_with("$")) {
    // A block's key line, or an empty line its layout leaves ("$Weiter + 9").
    const std::size_t plus = Feld.find(" + ");
    if (plus == std::string_view::npos)
      return PlatzhalterFuellen(T(kKennzeile), {std::string(Feld)});
    return PlatzhalterFuellen(T(kLeerzeile), {std::string(Feld.substr(0, plus))});
  }
  if (std::string w = Einfach(Feld); !w.empty()) return w;
  // A field of a part: its place first.
  if (const std::size_t punkt = Feld.find('.'); punkt != std::string_view::npos) {
    const std::string_view platz = Feld.substr(0, punkt);
    const std::string teil = TeilWorte(platz);
    if (teil != platz) {
      return PlatzhalterFuellen(T(kTeilFeld), {teil, FeldWorte(Feld.substr(punkt + 1))});
    }
  }
  // A load of a screw: "Staendige_QuerLast[3]".
  if (const std::size_t k = Feld.find('['); k != std::string_view::npos && Feld.ends_with("]")) {
    const std::string_view i = Feld.substr(k + 1, Feld.size() - k - 2);
    const std::string w = Einfach(Feld.substr(0, k));
    if (!w.empty() && Ziffern(i) && i.size() < 9) {
      int64_t n = 0;
      for (const char c : i) n = n * 10 + (c - '0');
      return PlatzhalterFuellen(T(kSchraube), {w, IntText(n + 1)});
    }
  }
  if (std::string t = TeilWorte(Feld); t != Feld) return t;
  return std::string(Feld);
}

}  // namespace karvelo
