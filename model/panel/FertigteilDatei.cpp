// The common part of a panel section of the project file: the fixed lines,
// "$Weiter", "$Zusatz", "$Form" and "$Ansichten", and the reader that cuts a
// section into blocks and hands them to the panel kind.

#include <algorithm>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "model/channel/Wertebereich.h"
#include "model/panel/Fertigteil.h"

namespace {

std::string R3(float v) { return DateiZahl(v); }

bool HatDollar(const std::string& zeile) { return zeile.find('$') != std::string::npos; }

}  // namespace

std::vector<std::string> TFertigteil::SpeicherText() const {
  std::vector<std::string> z;
  z.reserve(64);
  z.push_back("$Platte");
  z.push_back(R3(sBreite));
  z.push_back(R3(sHoehe));
  z.push_back(R3(sDicke));
  z.push_back(R3(sBetonwichte));
  z.push_back(R3(sAbstand));
  z.push_back(R3(sGebaeudehoehe));
  z.push_back(karvelo::IntText(iWindlastzone));
  z.push_back(karvelo::IntText(iGelaendeart));
  z.push_back(R3(q_p));
  z.push_back(R3(c_pe1_Sog));
  z.push_back(R3(c_pe1_Druck));
  z.push_back(R3(sWandverhaeltnis));
  z.push_back(WandseiteDruck);
  z.push_back(WandseiteSog);
  z.push_back(R3(minHoehe));
  z.push_back(R3(minBreite));
  z.push_back(R3(minDicke));
  z.push_back(R3(minAbstand));
  z.push_back(PlattenName);
  // The remark's line breaks (CR LF, LF or CR, as the reader takes them)
  // become line breaks of the file; every line is written, an empty first or
  // last one too, so that the remark reads back as it was.
  std::size_t von = 0;
  for (std::size_t i = 0; i <= Bemerkung.size(); ++i) {
    if (i < Bemerkung.size() && Bemerkung[i] != '\r' && Bemerkung[i] != '\n') continue;
    z.push_back(Bemerkung.substr(von, i - von));
    if (i + 1 < Bemerkung.size() && Bemerkung[i] == '\r' && Bemerkung[i + 1] == '\n') ++i;
    von = i + 1;
  }
  z.push_back(karvelo::IntText(Anzahl));

  z.push_back("$Weiter");
  z.push_back(R3(RiemchenDicke));
  z.push_back(R3(RiemchenWichte));
  z.push_back(R3(Lage));
  z.push_back(R3(Eigenlast));
  z.push_back(R3(ZusatzLast));
  z.push_back(R3(ZusatzWindDruck));
  z.push_back(R3(ZusatzWindSog));
  z.push_back(WandBeton);
  WeiterZeilen(z);

  for (const TZusatzDetail& d : ZusatzDetails) {
    const std::vector<std::string> b = d.SpeicherText();
    z.insert(z.end(), b.begin(), b.end());
  }
  for (const TVerformung& f : Form) {
    const std::vector<std::string> b = f.SpeicherText();
    z.insert(z.end(), b.begin(), b.end());
  }
  z.push_back("$Ansichten");
  z.push_back(karvelo::IntText(static_cast<int64_t>(Ansichten.size())));
  for (const int32_t a : Ansichten) z.push_back(karvelo::IntText(a));
  return z;
}

void TFertigteil::WeiterZeilen(std::vector<std::string>& /*Zeilen*/) const {}

void TFertigteil::Laden(const std::vector<std::string>& s) {
  // Every decimal of a panel section, its parts' blocks included, is
  // written as the shortest text of its float (DateiZahl) and read back as
  // that float; an older file's three places read as the float nearest to
  // them, as before.
  const karvelo::Section sec = karvelo::Section::Ansicht(s);
  if (sec.line(0) != "$Platte") return;
  sec.readFloat(1, sBreite);
  sec.readFloat(2, sHoehe);
  sec.readFloat(3, sDicke);
  sec.readFloat(4, sBetonwichte);
  sec.readFloat(5, sAbstand);
  sec.readFloat(6, sGebaeudehoehe);
  sec.readInt(7, iWindlastzone);
  sec.readInt(8, iGelaendeart);
  sec.readFloat(9, q_p);
  sec.readFloat(10, c_pe1_Sog);
  sec.readFloat(11, c_pe1_Druck);
  sec.readFloat(12, sWandverhaeltnis);
  // The wall areas of a section that ends before them stay the defaults
  // (the checks refuse any text the page does not offer).
  if (sec.size() > 14) {
    sec.readText(13, WandseiteDruck);
    sec.readText(14, WandseiteSog);
  }
  sec.readFloat(15, minHoehe);
  sec.readFloat(16, minBreite);
  sec.readFloat(17, minDicke);
  sec.readFloat(18, minAbstand);
  sec.readText(19, PlattenName);
  sec.readText(20, Bemerkung);

  // Remark lines and the piece count up to the first line with a "$". The
  // writer puts the count last, so only the last whole-number line is the
  // count; a remark line that happens to be a number stays remark text.
  int32_t ende = 21;
  while (ende < sec.size() && !HatDollar(sec.line(ende))) ++ende;
  int32_t anzahlZeile = -1;
  for (int32_t i = ende - 1; i >= 21; --i) {
    if (sec.readInt(i, Anzahl)) {
      anzahlZeile = i;
      break;
    }
  }
  for (int32_t i = 21; i < ende; ++i) {
    if (i == anzahlZeile) continue;
    Bemerkung += "\r\n";
    Bemerkung += sec.line(i);
  }

  ZusatzDetails.clear();
  Form.clear();
  int32_t k = 0;
  int32_t l = 0;
  int32_t beginn = ende;
  while (beginn < sec.size()) {
    int32_t naechster = beginn + 1;
    while (naechster < sec.size() && !HatDollar(sec.line(naechster))) ++naechster;
    ElementeLaden(sec.sub(beginn, naechster - beginn), k, l);
    beginn = naechster;
  }
  WerteBereichPruefen();
}

void TFertigteil::WerteBereichPruefen() const {
  using karvelo::BereichPruefen;
  const std::string o = karvelo::ObjektText(karvelo::kObjektPlatte, PlattenName);
  BereichPruefen(o, "Breite", sBreite, 1, 1e5f);
  BereichPruefen(o, "Hoehe", sHoehe, 1, 1e5f);
  BereichPruefen(o, "Dicke", sDicke, 1, 1e4f);
  BereichPruefen(o, "Betonwichte", sBetonwichte, 0, 100);
  BereichPruefen(o, "Abstand", sAbstand, 0, 1e4f);
  BereichPruefen(o, "Gebaeudehoehe", sGebaeudehoehe, 0, 1e6f);
  karvelo::WindzonePruefen(o, iWindlastzone, iGelaendeart);
  BereichPruefen(o, "q_p", q_p, 0, 100);
  BereichPruefen(o, "c_pe1_Sog", c_pe1_Sog, -10, 10);
  BereichPruefen(o, "c_pe1_Druck", c_pe1_Druck, -10, 10);
  BereichPruefen(o, "Wandverhaeltnis", sWandverhaeltnis, 0, 1000);
  BereichPruefen(o, "minHoehe", minHoehe, 0, 1e5f);
  BereichPruefen(o, "minBreite", minBreite, 0, 1e5f);
  BereichPruefen(o, "minDicke", minDicke, 0, 1e4f);
  BereichPruefen(o, "minAbstand", minAbstand, 0, 1e4f);
  BereichPruefen(o, "RiemchenDicke", RiemchenDicke, 0, 1000);
  BereichPruefen(o, "RiemchenWichte", RiemchenWichte, 0, 100);
  BereichPruefen(o, "Lage", Lage, -1e5f, 1e5f);
  BereichPruefen(o, "Eigenlast", Eigenlast, -1e4f, 1e4f);
  // The loads a carried panel hands on are no number while its own are.
  karvelo::LastBereichPruefen(o, "ZusatzLast", ZusatzLast, -1e5f, 1e5f);
  karvelo::LastBereichPruefen(o, "ZusatzWindDruck", ZusatzWindDruck, -1e5f, 1e5f);
  karvelo::LastBereichPruefen(o, "ZusatzWindSog", ZusatzWindSog, -1e5f, 1e5f);
  karvelo::BetonklassePruefen(o, "WandBeton", WandBeton);
  // The wall areas as the page offers them: the suction coefficient would
  // take area A for any other text.
  karvelo::KatalogPruefen(o, "WandseiteDruck", WandseiteDruck, Druckflaechen());
  karvelo::KatalogPruefen(o, "WandseiteSog", WandseiteSog, Sogflaechen());
  // Whole numbers as their dialogs take them: the piece count in the panel
  // data dialog, the counts of additional parts and of pieces per view in
  // three digits.
  karvelo::GanzzahlPruefen(o, "Anzahl", Anzahl, 0, kStueckzahlMax);
  for (const TZusatzDetail& z : ZusatzDetails)
    karvelo::GanzzahlPruefen(o, "Zusatz.Anzahl", z.GetAnzahl(), 0, kTeilAnzahlMax);
  for (const int32_t a : Ansichten) karvelo::GanzzahlPruefen(o, "Ansichten", a, 0, kTeilAnzahlMax);
  for (const TVerformung& f : Form) {
    BereichPruefen(o, "Form.PosX", f.GetPosX(), -1e5f, 1e5f);
    BereichPruefen(o, "Form.PosY", f.GetPosY(), -1e5f, 1e5f);
    BereichPruefen(o, "Form.PosZ", f.GetPosZ(), 0, 1e4f);
    BereichPruefen(o, "Form.Hoehe", f.GetHoehe(), 0, 1e5f);
    BereichPruefen(o, "Form.Breite", f.GetBreite(), 0, 1e5f);
    BereichPruefen(o, "Form.Dicke", f.GetDicke(), 0, 1e4f);
  }
}

bool TFertigteil::ElementeLaden(const karvelo::Section& d, int32_t& k, int32_t& l) {
  const std::string& key = d.line(0);
  if (key == "$Weiter") {
    d.readFloat(1, RiemchenDicke);
    d.readFloat(2, RiemchenWichte);
    d.readFloat(3, Lage);
    d.readFloat(4, Eigenlast);
    d.readFloat(5, ZusatzLast);
    d.readFloat(6, ZusatzWindDruck);
    d.readFloat(7, ZusatzWindSog);
    if (!d.line(8).empty()) WandBeton = d.line(8);
    return true;
  }
  if (key == "$Zusatz") {
    TZusatzDetail z;
    z.Laden(d);
    const std::size_t pos =
        std::min(static_cast<std::size_t>(std::max(k, 0)), ZusatzDetails.size());
    ZusatzDetails.insert(ZusatzDetails.begin() + static_cast<std::ptrdiff_t>(pos), std::move(z));
    ++k;
    return true;
  }
  if (key == "$Form") {
    // Lines that do not parse stay 0, the value of a new form.
    TVerformung f;
    f.Laden(d);
    const std::size_t pos = std::min(static_cast<std::size_t>(std::max(l, 0)), Form.size());
    Form.insert(Form.begin() + static_cast<std::ptrdiff_t>(pos), f);
    ++l;
    return true;
  }
  if (key == "$Ansichten") {
    int32_t n = 0;
    // A count that is not a whole number leaves the views as they were; a
    // count beyond the lines present is cut to them.
    if (!d.readInt(1, n)) return true;
    n = std::clamp(n, 0, std::max(d.size() - 2, 0));
    Ansichten.assign(static_cast<std::size_t>(n), 0);
    for (int32_t i = 0; i < n; ++i) {
      int32_t a = 0;
      if (d.readInt(i + 2, a)) Ansichten[static_cast<std::size_t>(i)] = a;
    }
    return true;
  }
  return false;
}
