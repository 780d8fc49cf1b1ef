/*
 * Writes calculation results as lines of text, compares two such texts within a tolerance, and
 * looks for a panel's results in the text of a report. Each ErgebnisText overload fills a local
 * Dump in a fixed order and returns its string, so the lines of two dumps can be paired by
 * position. GleicherText does this pairing and lets GleicheZeile judge each pair word by word.
 * HaengerZeileImText builds the cells a report should show from the model and searches the read
 * text for three lines in a row that end with them.
 */
#include "tests/support/ErgebnisText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "core/Textsprache.h"
#include "core/Wertung.h"
#include "model/channel/SchieneErgebnis.h"
#include "model/panel/EJErgebnis.h"
#include "model/panel/HZErgebnis.h"
#include "model/panel/Haengezuganker.h"
#include "tests/support/TestSupport.h"

namespace karvelo::test {
namespace {

// Collects the dump in out_. Each writer appends one whole line with its line break, so the order
// of the calls is the order of the lines. Out() gives write access to the same string for a line
// that none of the writers can form.
class Dump {
 public:
  void Zahl(const std::string& name, double v) { out_ += name + " = " + Text(v) + "\n"; }
  void Ganz(const std::string& name, int64_t v) { out_ += name + " = " + std::to_string(v) + "\n"; }
  void Bool(const std::string& name, bool v) { out_ += name + " = " + (v ? "ja" : "nein") + "\n"; }
  void Wort(const std::string& name, const std::string& v) { out_ += name + " = \"" + v + "\"\n"; }
  void Licht(const std::string& name, Ampel a) {
    // The number of the Ampel value is the index here, so the words must stand in the order of the
    // enum, and a new Ampel value needs its word at the matching place.
    static const char* namen[] = {"keine", "gruen", "gelb", "rot", "weiss"};
    out_ += name + " = " + namen[static_cast<int>(a)] + "\n";
  }
  template <class T>
  void Liste(const std::string& name, std::span<const T> w) {
    // The blank goes before each value, so an empty list ends in "=" without a trailing blank. The
    // blanks also let GleicheZeile compare a list number by number.
    std::string z = name + " =";
    for (const T& v : w) z += " " + Text(static_cast<double>(v));
    out_ += z + "\n";
  }
  std::string& Out() { return out_; }

 private:
  static std::string Text(double v) {
    // NaN and infinity become fixed words. Two NaN values then compare as equal text, which a
    // comparison of the numbers would never grant.
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    if (v == 0) return "0";  // no "-0"
    return FormatGeneral(v, ".", 6);
  }
  std::string out_;
};

// Turns an array into a span whose element type is spelled out. Liste needs this, because template
// deduction does not convert a std::array to a std::span by itself. The span only points at the
// array, which has to live until Liste is done.
template <class T, std::size_t N>
std::span<const T> S(const std::array<T, N>& a) {
  return std::span<const T>(a);
}

}  // namespace

// Order and labels are part of the result: GleicherText pairs lines by position, so a value
// inserted in the middle shifts all lines after it against a dump stored earlier.
std::string ErgebnisText(const TVKAErgebnis& r) {
  Dump d;
  d.Liste("Zug", S(r.Zug));
  d.Liste("Quer", S(r.Quer));
  d.Liste("Inter", S(r.Inter));
  d.Liste("InterGrenze", S(r.InterGrenze));
  d.Liste("ZugID", S(r.ZugID));
  d.Liste("QuerID", S(r.QuerID));
  d.Liste("InterID", S(r.InterID));
  d.Bool("Parallel", r.Parallel);
  d.Ganz("ModusAufbiegen", r.ModusAufbiegen);
  d.Ganz("ModusAnker", r.ModusAnker);
  d.Ganz("PosAnker", r.PosAnker);
  d.Zahl("Beton.Wert", r.Beton.Wert);
  d.Ganz("Beton.Pos", r.Beton.Pos);
  d.Ganz("Beton.ID", r.Beton.ID);
  d.Liste("Beton.Max_beta", std::span<const float>(r.Beton.Max_beta));
  d.Bool("Zugbewehrung", r.Zugbewehrung);
  d.Bool("Spaltzugbewehrung", r.Spaltzugbewehrung);
  d.Bool("ZusatzBewehrung", r.ZusatzBewehrung);
  d.Bool("Querbewehrung", r.Querbewehrung);
  d.Liste("ZugU", S(r.ZugU));
  // The summary comes from a method called at this point, so the dump also covers what that method
  // makes of the other values.
  const auto z = r.ZugZusammenfassung();
  d.Liste("ZugZusammenfassung", S(z));
  d.Zahl("MaxZug", r.MaxZug);
  d.Zahl("MaxQuer", r.MaxQuer);
  d.Zahl("MaxInter", r.MaxInter);
  d.Zahl("MaxInterGrenze", r.MaxInterGrenze);
  d.Ganz("MassgebendZug", r.MassgebendZug);
  d.Ganz("MassgebendQuer", r.MassgebendQuer);
  d.Ganz("MassgebendInter", r.MassgebendInter);
  d.Zahl("hef", r.hef);
  d.Zahl("hmin", r.hmin);
  d.Zahl("cnom", r.cnom);
  d.Zahl("Betondeckung", r.Betondeckung);
  d.Wort("SchieneBezeichnung", r.SchieneBezeichnung);
  d.Wort("SchraubeBezeichnung", r.SchraubeBezeichnung);
  d.Ganz("DrehmomentAllgemein", r.DrehmomentAllgemein);
  d.Ganz("DrehmomentStahl", r.DrehmomentStahl);
  d.Bool("RandKontrolle", r.RandKontrolle);
  d.Bool("Rand_c11", r.Rand_c11);
  d.Bool("Rand_c12", r.Rand_c12);
  d.Bool("Rand_e", r.Rand_e);
  d.Bool("Rand_e21", r.Rand_e21);
  d.Bool("Rand_e22", r.Rand_e22);
  d.Bool("DickeOk", r.DickeOk);
  d.Wort("Betonklasse", r.Betonklasse);
  d.Bool("BetonImAnwendungsbereich", r.BetonImAnwendungsbereich);
  return d.Out();
}

std::string ErgebnisText(const TPKHErgebnis& r) {
  Dump d;
  d.Zahl("Breite", r.Breite);
  d.Zahl("Hoehe", r.Hoehe);
  d.Zahl("Dicke", r.Dicke);
  d.Bool("BreiteOk", r.BreiteOk);
  d.Bool("DickeOk", r.DickeOk);
  d.Bool("AbstandOk", r.AbstandOk);
  d.Bool("AnkerAbstandOk", r.AnkerAbstandOk);
  d.Bool("AnkerUntenOk", r.AnkerUntenOk);
  // Each entry becomes one word of two characters, a letter for a set flag and "-" for one that is
  // not: {true, false} gives "x-", {true, true} gives "xy". The finished line goes in through
  // Out().
  std::string pos = "Position =";
  for (const auto& z : r.Position)
    pos += std::string(" ") + (z[0] ? "x" : "-") + (z[1] ? "y" : "-");
  d.Out() += pos + "\n";
  // Writes one line per defect and nothing when there is none, so results with a different number
  // of defects differ from here on. The language is passed explicitly and is the same for all
  // dumps.
  for (const TBaumangel& m : r.Baumaengel) d.Wort("Baumangel", m.Beschreibung().Text(kDeutsch));
  d.Bool("HaengerLageOk", r.HaengerLageOk);
  d.Bool("StuetzenLageOk.oben", r.StuetzenLageOk[0]);
  d.Bool("StuetzenLageOk.unten", r.StuetzenLageOk[1]);
  d.Zahl("q_p", r.q_p);
  d.Zahl("c_pe1_Druck", r.c_pe1_Druck);
  d.Zahl("c_pe1_Sog", r.c_pe1_Sog);
  d.Zahl("Flaeche", r.Flaeche);
  d.Zahl("w_dk", r.w_dk);
  d.Zahl("w_sk", r.w_sk);
  d.Zahl("Gewicht", r.Gewicht);
  d.Zahl("WindDruck", r.WindDruck);
  d.Zahl("WindSog", r.WindSog);
  d.Wort("WindHinweis", r.WindHinweis.Text(kDeutsch));
  d.Bool("LastenSymmetrisch", r.LastenSymmetrisch);
  for (std::size_t i = 0; i < 2; ++i) {
    const TPKHHaenger& h = r.Haenger[i];
    const std::string n = "PKH" + std::to_string(i + 1) + ".";
    d.Zahl(n + "Last", h.Last);
    d.Zahl(n + "Drucklast", h.Drucklast);
    d.Zahl(n + "Schraeglast", h.Schraeglast);
    d.Zahl(n + "Hoehe", h.Hoehe);
    d.Zahl(n + "Winkel", h.Winkel);
    d.Zahl(n + "GesWinkel", h.GesWinkel);
    d.Zahl(n + "ZulaessigeLast", h.ZulaessigeLast);
    d.Zahl(n + "Auslastung", h.Auslastung);
    d.Bool(n + "HoeheManuell", h.HoeheManuell);
    d.Bool(n + "MinDicke", h.MinDicke);
    d.Bool(n + "MinBetondeckung", h.MinBetondeckung);
    d.Bool(n + "Randabstand", h.Randabstand);
    d.Wort(n + "DetailName", h.DetailName);
    d.Wort(n + "AnkerName", h.AnkerName);
    d.Wort(n + "Einbauteil", h.Einbauteil);
    d.Wort(n + "Duebel", h.Duebel);
  }
  // Labels by index for r.Stuetze, the upper supports before the lower ones: index 2 is written
  // under "DZu1.". The order must follow that of the array.
  static const char* stuetzen[] = {"DZo1.", "DZo2.", "DZu1.", "DZu2."};
  for (std::size_t i = 0; i < 4; ++i) {
    const TPKHStuetze& s = r.Stuetze[i];
    const std::string n = stuetzen[i];
    // The kind is written as the number of its enum value, so renumbering the enum changes the
    // dump.
    d.Ganz(n + "Art", static_cast<int>(s.Art));
    d.Zahl(n + "G_k", s.G_k);
    d.Zahl(n + "WD_k", s.WD_k);
    d.Zahl(n + "WS_k", s.WS_k);
    d.Zahl(n + "MaxLast", s.MaxLast);
    d.Zahl(n + "MinLast", s.MinLast);
    d.Zahl(n + "DesignDruckMax", s.DesignDruckMax);
    d.Zahl(n + "DesignSogMax", s.DesignSogMax);
    d.Zahl(n + "DesignDruckMin", s.DesignDruckMin);
    d.Zahl(n + "DesignSogMin", s.DesignSogMin);
    d.Zahl(n + "gamma_G_sup", s.gamma_G_sup);
    d.Zahl(n + "gamma_G_stb", s.gamma_G_stb);
    d.Zahl(n + "gamma_Q_WD", s.gamma_Q_WD);
    d.Zahl(n + "gamma_Q_WS", s.gamma_Q_WS);
    d.Zahl(n + "ZulaessigeLast", s.ZulaessigeLast);
    d.Zahl(n + "MinBetondicke", s.MinBetondicke);
    d.Bool(n + "Drucklast", s.Drucklast);
    d.Bool(n + "Zuglast", s.Zuglast);
    d.Bool(n + "MinDicke", s.MinDicke);
    d.Bool(n + "Randabstand", s.Randabstand);
    d.Zahl(n + "Auslastung", s.Auslastung);
    d.Bool(n + "DS", s.DS);
    d.Bool(n + "DZAZuglast", s.DZAZuglast);
    d.Zahl(n + "PBreite", s.PBreite);
    d.Wort(n + "DZAName", s.DZAName);
    d.Wort(n + "DZABezeichnung", s.DZABezeichnung);
    d.Zahl(n + "Laenge", s.Laenge);
    d.Wort(n + "HuelseOben", s.HuelseOben);
    d.Wort(n + "DetailName", s.DetailName);
    d.Wort(n + "AnkerName", s.AnkerName);
    d.Wort(n + "Einbauteil", s.Einbauteil);
    d.Wort(n + "Duebel", s.Duebel);
  }
  d.Zahl("HaengerLast", r.HaengerLast);
  d.Zahl("HaengerDrucklast", r.HaengerDrucklast);
  d.Zahl("HaengerWinkel", r.HaengerWinkel[0]);
  d.Zahl("HaengerWinkel2", r.HaengerWinkel[1]);
  for (std::size_t i = 0; i < 2; ++i) {
    const std::string n = i == 0 ? "oben." : "unten.";
    // Runs over both combinations of the row, the maximum first. With i = 0 the first line is
    // labelled "oben.KombiMax.Gefunden".
    for (const auto& [art, k] :
         {std::pair{"KombiMax.", r.KombiMax[i]}, std::pair{"KombiMin.", r.KombiMin[i]}}) {
      d.Bool(n + art + "Gefunden", k.Gefunden);
      d.Zahl(n + art + "Faktor1", k.Faktor1);
      d.Zahl(n + art + "Faktor2", k.Faktor2);
      d.Bool(n + art + "WindDruck", k.WindDruck);
    }
    d.Licht(n + "Druckschraube", r.Druckschraube[i]);
    d.Licht(n + "DruckZugAnker", r.DruckZugAnker[i]);
    d.Licht(n + "Zahnhalteanker", r.Zahnhalteanker[i]);
    d.Licht(n + "Windanker", r.Windanker[i]);
  }
  d.Licht("Haengerampel", r.Haengerampel);
  d.Licht("Einbauteilampel", r.Einbauteilampel);
  d.Licht("Verdollung", r.Verdollung);
  d.Bool("HuelsenGleich", r.HuelsenGleich);
  return d.Out();
}

std::string ErgebnisText(const TPKEErgebnis& r) {
  Dump d;
  d.Bool("AnkerFehlen", r.AnkerFehlen);
  d.Bool("AnkerErgaenzt", r.AnkerErgaenzt);
  d.Bool("AbstandOk", r.AbstandOk);
  d.Bool("DickeOk", r.DickeOk);
  d.Bool("Anker1_X", r.Anker1_X);
  d.Bool("Anker2_X", r.Anker2_X);
  d.Bool("Anker1_Y", r.Anker1_Y);
  d.Bool("Anker1_Deckung", r.Anker1_Deckung);
  d.Bool("WindUntenMoeglich", r.WindUntenMoeglich);
  for (const TBaumangel& m : r.Baumaengel) d.Wort("Baumangel", m.Beschreibung().Text(kDeutsch));
  d.Zahl("q_p", r.q_p);
  d.Zahl("c_pe1_Druck", r.c_pe1_Druck);
  d.Zahl("c_pe1_Sog", r.c_pe1_Sog);
  d.Zahl("w_dk", r.w_dk);
  d.Zahl("w_sk", r.w_sk);
  d.Zahl("Gewicht", r.Gewicht);
  d.Zahl("Last_W_Dk", r.Last_W_Dk);
  d.Zahl("Last_W_Sk", r.Last_W_Sk);
  // The prefix "Auswertung." keeps these lists apart from the single values M_yd, V_zd, N_d and
  // M_id, which follow further down under their bare names.
  const TEinspannAuswertung& a = r.Auswertung;
  d.Liste("Auswertung.LF", S(a.LF));
  d.Liste("Auswertung.LFID", S(a.LFID));
  d.Liste("Auswertung.N_d", S(a.N_d));
  d.Liste("Auswertung.V_zd", S(a.V_zd));
  d.Liste("Auswertung.M_yd", S(a.M_yd));
  d.Liste("Auswertung.M_zd", S(a.M_zd));
  d.Liste("Auswertung.M_id", S(a.M_id));
  d.Liste("Auswertung.Interaktion", S(a.Interaktion));
  d.Liste("Auslastung", S(r.Auslastung));
  d.Zahl("L_erf", r.L_erf);
  d.Bool("VerankerungMinimum", r.VerankerungMinimum);
  d.Bool("VerankerungGelb", r.VerankerungGelb);
  d.Zahl("w", r.w);
  d.Zahl("MaxAuslastung", r.MaxAuslastung);
  d.Ganz("Massgebend", r.Massgebend);
  d.Bool("BewehrungPasst", r.BewehrungPasst);
  d.Bool("BewehrungHoehePasst", r.BewehrungHoehePasst);
  d.Bool("AnkerAbstandOk", r.AnkerAbstandOk);
  d.Licht("MaxAmpel", r.MaxAmpel);
  d.Licht("VerformungAmpel", r.VerformungAmpel);
  d.Licht("ProfilAmpel", r.ProfilAmpel);
  d.Zahl("M_yd", r.M_yd);
  d.Zahl("V_zd", r.V_zd);
  d.Zahl("N_d", r.N_d);
  d.Zahl("M_id", r.M_id);
  d.Zahl("D_d", r.D_d);
  d.Zahl("Z_d", r.Z_d);
  d.Zahl("H_d", r.H_d);
  d.Zahl("Auflagerabstand", r.Auflagerabstand);
  d.Wort("Langloch", r.Langloch);
  d.Wort("Hinweis", r.Hinweis.Text(kDeutsch));
  d.Zahl("Einbindetiefe", r.Einbindetiefe);
  d.Zahl("BetondeckungProfil", r.BetondeckungProfil);
  d.Zahl("BetondeckungAussen", r.BetondeckungAussen);
  d.Zahl("BetondeckungInnen", r.BetondeckungInnen);
  d.Zahl("Bewehrung_d_s", r.Bewehrung_d_s);
  d.Zahl("Bewehrung_i", r.Bewehrung_i);
  d.Zahl("Bewehrung_l_s", r.Bewehrung_l_s);
  return d.Out();
}

namespace {

// Two lines match if they have the same number of words and each pair of words is equal or is two
// numbers close enough to each other. The tolerance is relative to the larger magnitude: with rel
// = 0.001, 1000 and 1001 match (1 against 1.001), 1000 and 1002 do not (2 against 1.002). With rel
// below 1, a zero matches only another zero, as the difference is then the whole of the other
// number.
bool GleicheZeile(const std::string& a, const std::string& b, double rel) {
  if (a == b) return true;
  const std::vector<std::string> ta = Split(a, " ");
  const std::vector<std::string> tb = Split(b, " ");
  if (ta.size() != tb.size()) return false;
  for (std::size_t i = 0; i < ta.size(); ++i) {
    if (ta[i] == tb[i]) continue;
    double x = 0, y = 0;
    // Words that differ and are not both numbers, such as labels or "ja" and "nein", make the
    // lines unequal whatever the tolerance.
    if (!ParseDecimal(ta[i], x) || !ParseDecimal(tb[i], y)) return false;
    if (std::fabs(x - y) > rel * std::max(std::fabs(x), std::fabs(y))) return false;
  }
  return true;
}

}  // namespace

::testing::AssertionResult GleicherText(const char* aExpr, const char* bExpr, const char*,
                                        const std::string& a, const std::string& b, double rel) {
  // The assertion macro hands over the source text of its three arguments before their values;
  // that of the tolerance stays unnamed because the message does not use it.
  const std::vector<std::string> za = SplitLines(a);
  const std::vector<std::string> zb = SplitLines(b);
  std::string fehler;
  int32_t gezeigt = 0;
  // Stops after eight differing pairs to keep the message short. The count runs to the longer
  // text, so surplus lines are set against "(none)" and reported too.
  for (std::size_t i = 0; i < std::max(za.size(), zb.size()) && gezeigt < 8; ++i) {
    const std::string x = i < za.size() ? za[i] : "(none)";
    const std::string y = i < zb.size() ? zb[i] : "(none)";
    if (GleicheZeile(x, y, rel)) continue;
    fehler += "  " + x + "\n  " + y + "\n";
    ++gezeigt;
  }
  if (fehler.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << aExpr << " and " << bExpr << " differ:\n" << fehler;
}

namespace {

// The summary line of hanger h: its label, detail, load, permissible load
// and utilisation (the model's, as its verdict writes it), then the same
// for the built-in part; blanks squeezed as in the read text.
std::string HaengerZellen(const THaengezuganker& h, const std::string& label) {
  const std::string last = Runden(h.GetLast(), 2), zul = Runden(h.GetZulaessigeLast(), 2);
  const std::string prozent =
      ProzentVon(h.Nachweis_Montageteil(), 1.0f, kProzentOhneLeerzeichen).Text;
  return Squeezed(label + " " + h.DetailName + " " + last + " " + zul + " " + prozent + " " +
                  h.EinbauteilName + " " + last + " " + zul + " " + prozent);
}

}  // namespace

bool HaengerZeileImText(const std::string& text, const TFertigteilHZ& p, const std::string& links,
                        const std::string& rechts) {
  std::vector<std::string> z;
  std::size_t von = 0;
  // With "<=" the piece after the last line break counts as a line, even an empty one. For "a\nb"
  // the starts are 0 and 2; the next, 4, lies beyond the size 3 and ends the loop.
  while (von <= text.size()) {
    std::size_t bis = text.find('\n', von);
    if (bis == std::string::npos) bis = text.size();
    std::string zeile = text.substr(von, bis - von);
    // Form feeds are cut off with the blanks, since pdftotext puts one at a page break. In a blank
    // line the search returns npos, and the erase clears the line.
    zeile.erase(0, zeile.find_first_not_of(" \f"));
    // The trailing blanks must go, because the cells are compared with the end of the line. For an
    // empty line npos + 1 wraps to 0, and there is nothing to erase.
    zeile.erase(zeile.find_last_not_of(' ') + 1);
    z.push_back(zeile);
    von = bis + 1;
  }
  // What the three lines must end with, from top to bottom. The geometry is divided by 10 to get
  // from mm to cm, so 2505 becomes 250.5, and is rounded to one decimal.
  const std::string zellen[3] = {
      HaengerZellen(p.PKH1(), links),
      Runden(p.GetBreite() / 10, 1) + " " + Runden(p.GetHoehe() / 10, 1) + " " +
          Runden(p.GetDicke() / 10, 1) + " " + Runden(p.GetAbstand() / 10, 1),
      HaengerZellen(p.PKH2(), rechts)};
  // Here i is the middle one of the three lines and needs a neighbour on both sides; a text of
  // fewer than three lines has no candidate and gives false.
  for (std::size_t i = 1; i + 1 < z.size(); ++i) {
    std::string name;
    bool passt = true;
    for (std::size_t k = 0; k < 3 && passt; ++k) {
      const std::string& zeile = z[i - 1 + k];
      // The length is tested first, as the start position in the next line is an unsigned
      // difference that would wrap for a line shorter than its cells.
      passt = zeile.size() >= zellen[k].size() &&
              zeile.compare(zeile.size() - zellen[k].size(), zellen[k].size(), zellen[k]) == 0;
      if (!passt) break;
      // What stands before the cells is this line's piece of the name. The pieces are joined with
      // one blank and empty ones add nothing: "Panel", "north" and "" give "Panel north".
      std::string vorn = zeile.substr(0, zeile.size() - zellen[k].size());
      vorn.erase(vorn.find_last_not_of(' ') + 1);
      if (!vorn.empty()) name += (name.empty() ? "" : " ") + vorn;
    }
    // The joined name has to be the whole name, which tells apart panels with the same sizes and
    // loads. If it differs, the search goes on with the next line.
    if (passt && name == Squeezed(p.PlattenName)) return true;
  }
  return false;
}

}  // namespace karvelo::test
