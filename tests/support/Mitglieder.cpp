/*
 * Writes the members of a panel or channel element as lines "path = value" and lists the lines in
 * which two such texts differ. Each Mitglieder overload creates the vector of lines and a Liste
 * over it, then passes the Liste to helpers that go from the shared base data down to single
 * screws and washers. A nested object is written through a Liste from Unter, which has a longer
 * path but the same vector, so the lines stand in the order of the calls. MitgliederUnterschied
 * pairs two of these vectors by index and therefore needs both to come from the same overload.
 */
#include "tests/support/Mitglieder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "core/Text.h"
#include "model/channel/SchieneFertigteil.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/Druckschraube.h"
#include "model/panel/EinspannAnker.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/Haengezuganker.h"
#include "model/panel/Verdollung.h"
#include "model/panel/WindAnker.h"
#include "model/panel/ZahnhalteAnker.h"

namespace karvelo::test {
namespace {

// The lines of one object, each under the place of what it belongs to.
class Liste {
 public:
  // Starts with an empty path. The Liste holds a reference to the caller's vector, so the vector
  // has to outlive it and each Liste derived from it.
  explicit Liste(std::vector<std::string>& z) : z_(z) {}
  // Returns a new Liste with the longer path and leaves this one as it is, so the caller can go on
  // writing at its own level. Unter("VKA"), then Unter("KB") and F("Hoehe", ...) write a line that
  // begins with "VKA.KB.Hoehe". The helpers can take a Liste by value, because a copy still writes
  // to the same vector.
  Liste Unter(const std::string& platz) const { return Liste(z_, ort_ + platz + "."); }

  void F(const char* name, float v) { z_.push_back(ort_ + name + " = " + Genau(v)); }
  void I(const char* name, int64_t v) { z_.push_back(ort_ + name + " = " + std::to_string(v)); }
  void B(const char* name, bool v) { z_.push_back(ort_ + name + " = " + (v ? "true" : "false")); }
  // The quotes make an empty text or a blank at its end visible in the list of differences.
  void S(const char* name, const std::string& v) { z_.push_back(ort_ + name + " = \"" + v + "\""); }
  template <class T, class F>
  void Je(const char* name, const std::vector<T>& v, F&& f) {
    I((std::string(name) + ".size").c_str(), static_cast<int64_t>(v.size()));
    for (std::size_t i = 0; i < v.size(); ++i) {
      // The callback gets a Liste that already stands at the element and writes as many lines as
      // the element needs. For the first entry of Form and the name "PosX" the line begins with
      // "Form[0].PosX".
      f(Unter(std::string(name) + "[" + std::to_string(i) + "]"), v[i]);
    }
  }
  void Zahlen(const char* name, const std::vector<float>& v) {
    // The element has no member name of its own, so the name is empty and the dot from Unter stays
    // at the end of the path: a first value of 1.5 in ZugLast gives "ZugLast[0]. = 1.5".
    Je(name, v, [](Liste l, float x) { l.F("", x); });
  }

 private:
  // Takes the finished path, with its dot at the end, and is private because only Unter builds
  // such paths.
  Liste(std::vector<std::string>& z, std::string ort) : z_(z), ort_(std::move(ort)) {}
  static std::string Genau(float v) {
    // Gives all NaN values one spelling; to_chars may also write the sign of a NaN, and two of
    // them would then count as different.
    if (std::isnan(v)) return "nan";
    char b[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float.
    // Different values therefore never share a text: 0.1f gives "0.1" and the next float above it
    // "0.10000001". No end mark is written, so the length comes from r.ptr; the 32 characters are
    // more than such a text needs.
    const auto r = std::to_chars(std::begin(b), std::end(b), v);
    return std::string(b, r.ptr);
  }
  std::vector<std::string>& z_;
  std::string ort_;
};

// Writes the accessories by position. An entry may be null; it is written as "(empty)" and keeps
// its index, so the entries after it stay in place. For the others the comparison sees just what
// SpeicherText contains.
void Zubehoer(Liste l, const TZubehoerArray& z) {
  l.I("size", static_cast<int64_t>(z.size()));
  for (std::size_t i = 0; i < z.size(); ++i) {
    l.S(("[" + std::to_string(i) + "]").c_str(), z[i] ? z[i]->SpeicherText() : "(empty)");
  }
}

// Also serves for plates and blocks that are kept as a TUnterlegscheibe, such as DruckPlatte or
// SchraubBlock; the path given by the caller tells them apart.
void Scheibe(Liste l, const TUnterlegscheibe& u) {
  l.S("Gewinde", u.GetGewinde());
  l.S("Material", u.GetMaterial());
  l.S("Name", u.GetName());
  l.S("Typ", u.GetTyp());
  l.F("Durchmesser", u.GetDurchmesser());
  l.F("Dicke", u.GetDicke());
}

void Mutter(Liste l, const TSechskantMutter& m) {
  l.S("Gewinde", m.GetGewinde());
  l.S("Material", m.GetMaterial());
  l.S("Name", m.GetName());
  l.F("Durchmesser", m.GetDurchmesser());
  l.F("Dicke", m.GetDicke());
}

// Writes the screw's own values and then its washer and nut one level deeper, so the nut's
// thickness for the screw under "VTR" is found at "VTR.SKM.Dicke".
void Schraube(Liste l, const TSchraube& s) {
  l.S("Gewinde", s.GetGewinde());
  l.S("Material", s.GetMaterial());
  l.S("Name", s.GetName());
  l.I("Durchmesser", s.GetDurchmesser());
  l.F("Klaemmlaenge", s.GetKlaemmlaenge());
  l.F("KopfDurchmesser", s.GetKopfDurchmesser());
  l.F("KopfDicke", s.GetKopfDicke());
  Scheibe(l.Unter("US"), s.US);
  Mutter(l.Unter("SKM"), s.SKM);
}

// Passes the same Liste on to Schraube instead of one from Unter. The inherited values thus stand
// at the same level as the screw's own and come before them.
void HKSchraube(Liste l, const THKSchraube& s) {
  Schraube(l, s);
  l.S("Typ", s.GetTyp());
  l.F("Hebelarm", s.GetHebelarm());
  l.F("Einspanngrad", s.GetEinspanngrad());
  l.F("MinAbstand", s.GetMinAbstand());
  l.F("Kopfbreite", s.GetKopfbreite());
  l.F("Kopflaenge", s.GetKopflaenge());
  l.F("Kopfdicke_ges", s.GetKopfdicke_ges());
  l.I("Drehmoment_Allgemein", s.GetDrehmoment_Allgemein());
  l.I("Drehmoment_Stahl", s.GetDrehmoment_Stahl());
}

// Shared by the hanger, the tooth anchor and the channel element, each of which passes its channel
// under "VKA". A getter added here therefore shows up in the lines of all three.
void Schiene(Liste l, const TAnkerschiene& s) {
  l.S("Name", s.GetName());
  l.S("Material", s.GetMaterial());
  l.S("DetailName", s.GetDetailName());
  l.I("MinBolzenAnzahl", s.GetMinBolzenAnzahl());
  l.I("MaxBolzenAnzahl", s.GetMaxBolzenAnzahl());
  l.Zahlen("Bolzenraster", s.GetBolzenraster());
  // Pairs each label with its value, and the loop below writes them in this order. The labels are
  // free text and some are shorter than the getter's name, as with "Achsabstand_Betonausbruch";
  // they have to be unique within the channel for a difference to point to one value.
  const std::pair<const char*, float> werte[] = {
      {"Hoehe", s.GetHoehe()},
      {"Breite", s.GetBreite()},
      {"Oeffnung", s.GetOeffnung()},
      {"Blechdicke", s.GetBlechdicke()},
      {"Einbiegung", s.GetEinbiegung()},
      {"Einbiegung_Winkel", s.GetEinbiegung_Winkel()},
      {"Innenradius", s.GetInnenradius()},
      {"Traegheitsmoment_Iy", s.GetTraegheitsmoment_Iy()},
      {"Laenge", s.GetLaenge()},
      {"Schrittweite", s.GetSchrittweite()},
      {"Bereich", s.GetBereich()},
      {"MinBolzenAbstand", s.GetMinBolzenAbstand()},
      {"MaxBolzenAbstand", s.GetMaxBolzenAbstand()},
      {"BolzenEndAbstand", s.GetBolzenEndAbstand()},
      {"MinLaenge", s.GetMinLaenge()},
      {"Bolzenabstand", s.GetBolzenabstand()},
      {"MinEffektiveVerankerungstiefe", s.GetMinEffektiveVerankerungstiefe()},
      {"MinRandabstand", s.GetMinRandabstand()},
      {"MinRandabstand2", s.GetMinRandabstand2()},
      {"MinRandabstandSchiene", s.GetMinRandabstandSchiene()},
      {"MinBauteildicke", s.GetMinBauteildicke()},
      {"MinBetonueberdeckung", s.GetMinBetonueberdeckung()},
      {"alpha_Betonausbruch", s.Getalpha_Betonausbruch()},
      {"effektive_Verankerungstiefe", s.Geteffektive_Verankerungstiefe()},
      {"Achsabstand_Betonausbruch", s.GetCharakteristischer_Achsabstand_Betonausbruch()},
      {"Randabstand_Betonausbruch", s.GetCharakteristischer_Randabstand_Betonausbruch()},
      {"Widerstand_Stahlversagen_Anker", s.GetCharakteristischer_Widerstand_Stahlversagen_Anker()},
      {"Widerstand_Verbindung", s.GetCharakteristischer_Widerstand_Verbindung()},
      {"Widerstand_Aufbiegen_Werte", s.GetCharakteristischer_Widerstand_Aufbiegen_Werte()},
      {"SchraubenAbstand_Aufbiegen", s.GetSchraubenAbstand_Aufbiegen()},
      {"Widerstand_Aufbiegen_Quer", s.GetCharakteristischer_Widerstand_Aufbiegen_Quer()},
      {"Beiwert_Betonkantenbruch", s.GetBeiwert_Betonkantenbruch()},
      {"Biegewiderstand_Zug", s.GetCharakteristischer_Biegewiderstand_Zug()},
  };
  for (const auto& [name, wert] : werte) l.F(name, wert);
  l.B("Justierung", s.GetJustierung());
  // A second Liste for the bolt; l still stands at the channel and is used again for the load
  // lists after it.
  Liste k = l.Unter("KB");
  k.F("Durchmesser", s.KB.GetDurchmesser());
  k.F("Hoehe", s.KB.GetHoehe());
  k.F("KopfHoehe", s.KB.GetKopfHoehe());
  k.F("KopfDurchmesser", s.KB.GetKopfDurchmesser());
  k.F("Flaeche", s.KB.GetFlaeche());
  l.Zahlen("BolzenMaxZuglast", s.BolzenMaxZuglast);
  l.Zahlen("BolzenMaxQuerlast", s.BolzenMaxQuerlast);
}

// The part base and the members of the part's own class.
void Teil(Liste l, const TBauteil& t) {
  l.S("Klasse", t.GetAnkerTyp(true));
  l.S("AnkerName", t.GetAnkerName());
  const std::pair<const char*, float> werte[] = {
      {"PosX", t.GetPosX()},
      {"PosY", t.GetPosY()},
      {"Luftschicht", t.GetLuftschicht()},
      {"Durchmesser", t.GetDurchmesser()},
      {"Drucklast", t.GetDrucklast()},
      {"WindDruck", t.GetWindDruck()},
      {"WindSog", t.GetWindSog()},
      {"ZulaessigeLast", t.GetZulaessigeLast()},
      {"ZulaessigeDruckLast", t.GetZulaessigeDruckLast()},
      {"ZulaessigeDruckLastET", t.GetZulaessigeDruckLastET()},
      {"gamma_G_sup", t.Getgamma_G_sup()},
      {"gamma_G_stb", t.Getgamma_G_stb()},
      {"gamma_Q_WD", t.Getgamma_Q_WD()},
      {"gamma_Q_WS", t.Getgamma_Q_WS()},
      {"minPosX", t.GetMinPosX()},
      {"minPosY", t.GetMinPosY()},
      {"minBetondicke", t.GetMinBetondicke()},
      {"minWandabstand", t.GetMinWandabstand()},
      {"effVerankerungstiefe", t.GetEffVerankerungstiefe()},
      {"MaxLast", t.GetMaxLast()},
      {"MinLast", t.GetMinLast()},
  };
  for (const auto& [name, wert] : werte) l.F(name, wert);
  l.B("GammaAktiv", t.GetGammaAktiv());
  l.S("minBetonGuete", t.GetMinBetonGuete());
  l.I("DetailIndex", t.DetailIndex);
  l.S("DetailName", t.DetailName);
  l.S("Einbauteil", t.Einbauteil);
  l.S("EinbauteilName", t.EinbauteilName);
  l.S("GesetzteLast", t.GesetzteLast);
  l.S("Duebel", t.Duebel);
  l.S("Material", t.Material);
  Zubehoer(l.Unter("Zubehoer"), t.Zubehoer);
  // The whole vector is written, index 0 included, even though script names are read from index 1.
  // A path ends in the dot here too, as in "Dateien[1].".
  l.Je("Dateien", t.Dateien, [](Liste x, const std::string& d) { x.S("", d); });

  // From here on each block asks for one part class; a failed cast gives null and skips the block.
  // The tests are separate and not an else chain, so a part that is of two of these classes, one
  // derived from the other, gets the lines of both. A part of none of them has only the base lines
  // above, and a new part class needs its own block for its members to be compared.
  if (const auto* a = dynamic_cast<const TEinspannAnker*>(&t)) {
    const std::pair<const char*, float> eigen[] = {
        {"Laenge", a->GetLaenge()},
        {"DuebelAbstand", a->GetDuebelAbstand()},
        {"DruckpunktAbstand", a->GetDruckpunktAbstand()},
        {"ProfilBetonAbstand", a->GetProfilBetonAbstand()},
        {"ProfilHoehe", a->GetProfilHoehe()},
        {"ProfilBreite", a->GetProfilBreite()},
        {"ProfilUBreite", a->GetProfilUBreite()},
        {"ProfilDicke", a->GetProfilDicke()},
        {"BewehrungLaenge", a->GetBewehrungLaenge()},
        {"BewehrungDurchmesser", a->GetBewehrungDurchmesser()},
        {"BewehrungAbstand", a->GetBewehrungAbstand()},
        {"BewehrungVersatz", a->GetBewehrungVersatz()},
        {"BewehrungVorne", a->GetBewehrungVorne()},
        {"BewehrungBetondeckung", a->GetBewehrungBetondeckung()},
        {"BewehrungQuerschnitt", a->GetBewehrungQuerschnitt()},
        {"BewehrungStreckgrenze", a->GetBewehrungStreckgrenze()},
        {"Bewehrung_BeiwertAlpha", a->GetBewehrung_BeiwertAlpha()},
        {"Bewehrung_Grundwert", a->GetBewehrung_Grundwert()},
        {"Bewehrung_Min", a->GetBewehrung_Min()},
        {"DUSBreite", a->GetDUSBreite()},
        {"MaxLaenge", a->GetMaxLaenge()},
        {"NahtStreckgrenze", a->GetNahtStreckgrenze()},
        {"NahtDicke", a->GetNahtDicke()},
        {"NahtLaenge", a->GetNahtLaenge()},
        {"NahtMaxLaenge", a->GetNahtMaxLaenge()},
        {"Delta_L", a->GetDelta_L()},
        {"A_Querschnitt", a->GetA_Querschnitt()},
        {"I_y", a->GetI_y()},
        {"I_z", a->GetI_z()},
        {"W_y_el", a->GetW_y_el()},
        {"W_z_el", a->GetW_z_el()},
        {"f_yk", a->Getf_yk()},
        {"E_Modul", a->GetE_Modul()},
        {"M_plyd", a->GetM_plyd()},
        {"M_plzd", a->GetM_plzd()},
        {"N_pld", a->GetN_pld()},
        {"V_plzd", a->GetV_plzd()},
        {"V_Rd", a->GetV_Rd()},
    };
    for (const auto& [name, wert] : eigen) l.F(name, wert);
    l.B("Bewehrung_Edelstahl", a->GetBewehrung_Edelstahl());
    l.I("Laststufe", a->GetLaststufe());
    l.S("MaxDuebel", a->GetMaxDuebel());
    l.S("LangLoch", a->GetLangLoch());
    l.S("Druckschraube", a->GetDruckschraube());
    // Kept in a local so that begin and end belong to the same container. The copy is needed
    // because Zahlen takes a std::vector<float>.
    const auto standard = a->GetStandardLaengen();
    l.Zahlen("StandardLaengen", std::vector<float>(standard.begin(), standard.end()));
    Scheibe(l.Unter("DVP"), a->GetDVP());
    Scheibe(l.Unter("SchraubBlock"), a->GetSchraubBlock());
    Scheibe(l.Unter("gezUS"), a->GetgezUS());
  }
  if (const auto* h = dynamic_cast<const THaengezuganker*>(&t)) {
    const std::pair<const char*, float> eigen[] = {
        {"Winkel", h->GetWinkel()},
        {"gesWinkel", h->GetGesWinkel()},
        {"sHoehe", h->GetHoehe()},
        {"sLast", h->GetLast()},
        {"sSchraeglast", h->GetSchraeglast()},
        {"MinFEBetondicke", h->GetMinFEBetondicke()},
        {"MaszFaktor", h->MaszFaktor},
        {"LVersatz", h->LVersatz},
        {"Blechdicke", h->Blechdicke},
        {"Schraubenansatz", h->Schraubenansatz},
        {"LLOben", h->LLOben},
        {"minUnten", h->minUnten},
        {"StandardWinkel", h->StandardWinkel},
    };
    for (const auto& [name, wert] : eigen) l.F(name, wert);
    l.I("ATyp", h->GetATyp());
    l.B("HoeheManuell", h->HoeheManuell);
    l.B("BewehrungEdelstahl", h->BewehrungEdelstahl);
    // The channel and its screw count only for a hanger cast in on a
    // channel; otherwise they are what an earlier choice left.
    if (karvelo::Contains(h->Einbauteil, "VKA")) {
      // Because of the condition, two hangers with the same built-in part but different leftovers
      // in VKA and VTR still give equal lines.
      Schiene(l.Unter("VKA"), h->VKA);
      HKSchraube(l.Unter("VTR"), h->VTR);
    }
  }
  if (const auto* d = dynamic_cast<const TDruckschraube*>(&t)) {
    const std::pair<const char*, float> eigen[] = {
        {"Laenge", d->GetLaenge()},
        {"DS3_Einbindetiefe", d->GetDS3_Einbindetiefe()},
        {"DS3_Einschraubtiefe", d->GetDS3_Einschraubtiefe()},
        {"Druckflaeche", d->GetDruckflaeche()},
        {"Verteilungsflaeche", d->GetVerteilungsflaeche()},
        {"betaK", d->GetbetaK()},
        {"gammaMaterial", d->GetgammaMaterial()},
        {"Flankendurchmesser", d->GetFlankendurchmesser()},
        {"Kerndurchmesser", d->GetKerndurchmesser()},
        {"EModul", d->GetEModul()},
        {"MaterialStreckgrenze", d->GetMaterialStreckgrenze()},
        {"alphaWert", d->GetalphaWert()},
        {"SKV_Laenge", d->GetSKV_Laenge()},
        {"SKV_MinSchraubtiefe", d->GetSKV_MinSchraubtiefe()},
        {"SKV_Schraubtiefe", d->GetSKV_Schraubtiefe()},
        {"Huelse_Laenge", d->GetHuelse_Laenge()},
        {"Huelse_Einschraubtiefe_Min", d->GetHuelse_Einschraubtiefe_Min()},
        {"Huelse_Einschraubtiefe_Max", d->GetHuelse_Einschraubtiefe_Max()},
        {"Huelse_Justierung_Minus", d->GetHuelse_Justierung_Minus()},
        {"Huelse_Justierung_Plus", d->GetHuelse_Justierung_Plus()},
    };
    for (const auto& [name, wert] : eigen) l.F(name, wert);
    Mutter(l.Unter("SKM"), d->SKM);
    Scheibe(l.Unter("DruckPlatte"), d->DruckPlatte);
  }
  if (const auto* z = dynamic_cast<const TDruckZugAnker*>(&t)) {
    const std::pair<const char*, float> eigen[] = {
        {"PlattenDesignLast", z->GetPlattenDesignLast()},
        {"PBreite", z->GetPBreite()},
        {"PHoehe", z->GetPHoehe()},
        {"PDicke", z->GetPDicke()},
        {"DSAbstand", z->GetDSAbstand()},
        {"DuebelAbstand", z->GetDuebelAbstand()},
        {"DornAbstand", z->GetDornAbstand()},
        {"sDuebel", z->GetDuebel()},
        {"Dorn", z->GetDorn()},
        {"PlattenLast", z->GetPlattenLast()},
        {"LanglochLaenge", z->GetLanglochLaenge()},
        {"LanglochBreite", z->GetLanglochBreite()},
        {"PWandAbstand", z->GetPWandAbstand()},
    };
    for (const auto& [name, wert] : eigen) l.F(name, wert);
    // Packs the three fields into one text: with Platte set, Von = 12 and Bis = 16 it is "Platte
    // 12-16", without Platte just "12-16". A change in one of the fields changes the line.
    const TDruckZugAnker::TGewindeBereich g = z->GetPlattenGewinde();
    l.S("PlattenGewinde", std::string(g.Platte ? "Platte " : "") + std::to_string(g.Von) + "-" +
                              std::to_string(g.Bis));
    l.I("DZIndex", z->DZIndex);
    l.S("DZAName", z->DZAName);
    Zubehoer(l.Unter("DZAZubehoer"), z->DZAZubehoer);
    Scheibe(l.Unter("PWUS"), z->PWUS);
  }
  if (const auto* v = dynamic_cast<const TVerdollung*>(&t)) {
    l.F("PosZ", v->GetPosZ());
    l.F("Fuge", v->GetFuge());
    l.F("Laenge", v->GetLaenge());
    l.S("HuelseOben", v->GetHuelseOben());
    l.S("HuelseUnten", v->GetHuelseUnten());
    l.S("HuelseUntenName", v->HuelseUntenName);
  }
  if (const auto* z = dynamic_cast<const TZahnhalteAnker*>(&t)) {
    const std::pair<const char*, float> eigen[] = {
        {"PosZ", z->GetPosZ()},
        {"Ankerlaenge", z->GetAnkerlaenge()},
        {"Blechdicke", z->GetBlechdicke()},
        {"Breite", z->GetBreite()},
        {"Hoehe", z->GetHoehe()},
        {"Knotenblechdicke", z->GetKnotenblechdicke()},
        {"KnotenblechBreite", z->GetKnotenblechBreite()},
        {"Last", z->GetLast()},
        {"LanglochBreite", z->GetLanglochBreite()},
        {"LanglochLaenge", z->GetLanglochLaenge()},
        {"Rundloch", z->GetRundloch()},
        {"LanglochAbstand", z->GetLanglochAbstand()},
        {"RundlochAbstand", z->GetRundlochAbstand()},
        {"DuebelRandabstand", z->GetDuebelRandabstand()},
    };
    for (const auto& [name, wert] : eigen) l.F(name, wert);
    l.S("Langloch", z->GetLangloch());
    // Written for each tooth anchor, without the look at Einbauteil that the hanger's channel
    // depends on.
    Schiene(l.Unter("VKA"), z->VKA);
    // The screw is held by pointer and may be missing. This line records whether it exists, and
    // its members follow only if it does, so a null pointer is not followed and a screw present on
    // one side alone is reported as "VTR = true" against "VTR = false".
    l.B("VTR", z->VTR != nullptr);
    if (z->VTR) HKSchraube(l.Unter("VTR"), *z->VTR);
    Schraube(l.Unter("Schraube"), z->Schraube);
  }
  if (const auto* w = dynamic_cast<const TWindAnker*>(&t)) {
    const std::pair<const char*, float> eigen[] = {
        {"Laenge", w->GetLaenge()},
        {"Einbindetiefe", w->GetEinbindetiefe()},
        {"Rohr_Durchmesser", w->GetRohr_Durchmesser()},
        {"Rohr_Laenge", w->GetRohr_Laenge()},
        {"Rohr_Dicke", w->GetRohr_Dicke()},
        {"SchraubenAbstand", w->GetSchraubenAbstand()},
        {"Einbauplatte_Laenge", w->GetEinbauplatte_Laenge()},
        {"Einbauplatte_Breite", w->GetEinbauplatte_Breite()},
        {"Einbauplatte_Dicke", w->GetEinbauplatte_Dicke()},
        {"Einbauplatte_RandAbstand", w->GetEinbauplatte_RandAbstand()},
        {"Bewehrung_Durchmesser", w->GetBewehrung_Durchmesser()},
        {"Bewehrung_Laenge", w->GetBewehrung_Laenge()},
        {"Stopfen_Dicke", w->GetStopfen_Dicke()},
        {"Stopfen_Hoehe", w->GetStopfen_Hoehe()},
    };
    for (const auto& [name, wert] : eigen) l.F(name, wert);
    // Goes through Schraube, so the washer and nut of this screw appear as well, under
    // "ImbusSchraube.US" and "ImbusSchraube.SKM".
    Schraube(l.Unter("ImbusSchraube"), w->ImbusSchraube);
    Scheibe(l.Unter("MontageScheibe"), w->MontageScheibe);
  }
}

// The data that panels and channel elements have in common. It takes the base class by reference
// and writes at the level of the Liste it is given, so the names get no extra path.
void Basis(Liste l, const TFertigteilBasis& b) {
  l.S("PlattenName", b.PlattenName);
  l.S("Bemerkung", b.Bemerkung);
  l.I("Anzahl", b.Anzahl);
}

// Covers what both panel kinds share and starts with Basis at the same level. The anchors are left
// to the callers, because the two kinds keep them in different ways. Members added to TFertigteil
// belong here, so that both overloads compare them.
void Platte(Liste l, const TFertigteil& p) {
  Basis(l, p);
  const std::pair<const char*, float> werte[] = {
      {"Breite", p.GetBreite()},
      {"Hoehe", p.GetHoehe()},
      {"Dicke", p.GetDicke()},
      {"Abstand", p.GetAbstand()},
      {"Betonwichte", p.GetBetonwichte()},
      {"Gebaeudehoehe", p.GetGebaeudehoehe()},
      {"WandBetonguete", p.GetWandBetonguete()},
      {"Wandverhaeltnis", p.GetWandverhaeltnis()},
      {"q_p", p.Get_q_p()},
      {"c_pe1_Druck", p.Get_c_pe1_Druck()},
      {"c_pe1_Sog", p.Get_c_pe1_Sog()},
      {"WindDruck", p.GetWindDruck()},
      {"WindSog", p.GetWindSog()},
      {"RiemchenDicke", p.GetRiemchenDicke()},
      {"RiemchenWichte", p.GetRiemchenWichte()},
      {"Lage", p.GetLage()},
      {"Eigenlast", p.GetEigenlast()},
      {"ZusatzLast", p.GetZusatzLast()},
      {"ZusatzWindDruck", p.GetZusatzWindDruck()},
      {"ZusatzWindSog", p.GetZusatzWindSog()},
      {"minBreite", p.GetMinBreite()},
      {"minHoehe", p.GetMinHoehe()},
      {"minDicke", p.GetMinDicke()},
      {"minAbstand", p.GetMinAbstand()},
      {"maxBreite", p.GetMaxBreite()},
      {"maxHoehe", p.GetMaxHoehe()},
      {"maxDicke", p.GetMaxDicke()},
      {"Gewicht", p.GetGewicht()},
      {"Schwerpunkt.X", p.GetSchwerpunkt().X},
      {"Schwerpunkt.Y", p.GetSchwerpunkt().Y},
      {"Schwerpunkt.Z", p.GetSchwerpunkt().Z},
  };
  for (const auto& [name, wert] : werte) l.F(name, wert);
  l.S("WandBeton", p.GetWandBeton());
  l.I("Windlastzone", p.GetWindLastZone());
  l.I("Gelaendeart", p.GetGelaendeart());
  l.S("WandseiteDruck", p.GetWandseiteDruck());
  l.S("WandseiteSog", p.GetWandseiteSog());
  // Each extra detail holds accessories of its own, which go one level deeper: the second
  // accessory of the first detail stands at "ZusatzDetails[0].Zubehoer.[1]".
  l.Je("ZusatzDetails", p.ZusatzDetails, [](Liste x, const TZusatzDetail& z) {
    x.S("Detail", z.GetDetail());
    x.S("Einbauteil", z.GetEinbauteil());
    x.I("Anzahl", z.GetAnzahl());
    x.S("Bemerkung", z.GetBemerkung());
    x.B("EM", z.GetEM());
    Zubehoer(x.Unter("Zubehoer"), z.Zubehoer);
  });
  l.Je("Form", p.Form, [](Liste x, const TVerformung& f) {
    x.F("PosX", f.GetPosX());
    x.F("PosY", f.GetPosY());
    x.F("PosZ", f.GetPosZ());
    x.F("Hoehe", f.GetHoehe());
    x.F("Breite", f.GetBreite());
    x.F("Dicke", f.GetDicke());
  });
  // Zahlen is for floats, so the integers go through Je with a callback that uses I.
  l.Je("Ansichten", p.Ansichten, [](Liste x, int32_t a) { x.I("", a); });
}

}  // namespace

// The shared panel data come first, then the values of this panel kind, and last its six parts in
// the order of their index. All helpers fill z through the reference in l, so z is complete when
// it is returned.
std::vector<std::string> Mitglieder(const TFertigteilHZ& p) {
  std::vector<std::string> z;
  Liste l(z);
  Platte(l, p);
  l.I("ZusPlattenIndex", p.GetZusPlattenIndex());
  l.S("ZusPlattenName", p.GetZusPlattenName());
  // The load cases may come from the getter as a temporary; Je takes a const reference, which
  // keeps it alive until all cases are written.
  l.Je("ZusatzFaelle", p.GetZusatzFaelle(), [](Liste x, const TZusatzLasten& f) {
    x.F("Last", f.Last);
    x.F("WindDruck", f.WindDruck);
    x.F("WindSog", f.WindSog);
    x.I("Auflager", f.Auflager);
  });
  l.I("ZusatzMassgebend", p.GetZusatzMassgebend());
  l.I("PaarFall[0]", p.GetPaarFall()[0]);
  l.I("PaarFall[1]", p.GetPaarFall()[1]);
  // Both objects are written with the same fixed language index, so equal hints give equal text.
  l.S("ZusatzHinweis", p.GetZusatzHinweis().Text(0));
  l.Je("ZusVerbindungen", p.ZusVerbindungen, [](Liste x, int32_t v) { x.I("", v); });
  l.F("MaxFuge", p.GetMaxFuge());
  l.B("LastenSymmetrisch", p.GetLastenSymmetrisch());
  // The loop uses the part index directly as the index into this table. That needs kPKH1 to be 0
  // and the constants up to kDZu2 to follow in the order of the names; index 3, for example, has
  // to be DZo2. A part added to the range needs its name here.
  static const char* const kPlaetze[] = {"PKH1", "PKH2", "DZo1", "DZo2", "DZu1", "DZu2"};
  for (int32_t i = TFertigteilHZ::kPKH1; i <= TFertigteilHZ::kDZu2; ++i) {
    Teil(l.Unter(kPlaetze[i]), p.Bauteil(i));
  }
  return z;
}

// Like the overload for hanger panels, but the anchors come from the list PKE, whose length can
// vary, and not from a fixed range of indices.
std::vector<std::string> Mitglieder(const TFertigteilEJ& p) {
  std::vector<std::string> z;
  Liste l(z);
  Platte(l, p);
  const std::pair<const char*, float> werte[] = {
      {"Decke", p.GetDecke()},
      {"HolmLast", p.GetHolmLast()},
      {"HolmHoehe", p.GetHolmHoehe()},
      {"GelaenderHoehe", p.GetGelaenderHoehe()},
      {"GelaenderGewicht", p.GetGelaenderGewicht()},
  };
  for (const auto& [name, wert] : werte) l.F(name, wert);
  l.B("WindInnenOben", p.GetWindInnenOben());
  l.B("WindInnenUnten", p.GetWindInnenUnten());
  l.B("HolmWindUeberlagerung", p.GetHolmWindUeberlagerung());
  l.B("GelaenderGeschlossen", p.GetGelaenderGeschlossen());
  l.B("AnkerErgaenzt", p.GetAnkerErgaenzt());
  l.I("ErgaenzterAnker", p.GetErgaenzterAnker());
  l.B("VorgabeAnker", p.GetVorgabeAnker());
  // The number of anchors is written first, then each one under "PKE0", "PKE1" and so on, without
  // brackets. The entries are pointers and are dereferenced without a test, so PKE must not
  // contain a null entry.
  l.I("PKE.size", static_cast<int64_t>(p.PKE.size()));
  for (std::size_t i = 0; i < p.PKE.size(); ++i)
    Teil(l.Unter("PKE" + std::to_string(i)), *p.PKE[i]);
  return z;
}

// Uses Basis but not Platte, as dimensions and edge distances of a channel element are read from
// its own getters below. Channel and screw are written by the same helpers as for the anchors, so
// their lines look alike in all overloads.
std::vector<std::string> Mitglieder(const TSchieneFertigteil& e) {
  std::vector<std::string> z;
  Liste l(z);
  Basis(l, e);
  Schiene(l.Unter("VKA"), e.VKA);
  HKSchraube(l.Unter("VTR"), e.VTR);
  l.S("Beton", e.Beton.GetBeton());
  l.B("Beton.gerissen", e.Beton.Getgerissen());
  l.F("Beton.Druck_005", e.Beton.GetDruck_005());
  // From here on come the screw grid and the loads, each list with its own size line. A load list
  // with one entry too few thus shows up even where the values it has are right.
  l.Zahlen("Schraubenraster", e.Schraubenraster);
  l.Zahlen("ZugLast", e.ZugLast);
  l.Zahlen("QuerLast", e.QuerLast);
  l.Zahlen("Staendige_ZugLasten", e.Staendige_ZugLasten);
  l.Zahlen("Veraenderliche_ZugLasten", e.Veraenderliche_ZugLasten);
  l.Zahlen("Staendige_QuerLasten", e.Staendige_QuerLasten);
  l.Zahlen("Veraenderliche_QuerLasten", e.Veraenderliche_QuerLasten);
  const std::pair<const char*, float> werte[] = {
      {"Randabstand_c_min", e.GetRandabstand_c_min()},
      {"Dicke", e.GetDicke()},
      {"Randabstand_c_11", e.GetRandabstand_c_11()},
      {"Randabstand_c_12", e.GetRandabstand_c_12()},
      {"Randabstand_c_21", e.GetRandabstand_c_21()},
      {"Randabstand_c_22", e.GetRandabstand_c_22()},
      {"Randabstand_e_21", e.GetRandabstand_e_21()},
      {"Randabstand_e_22", e.GetRandabstand_e_22()},
      {"Bewehrung_Betonueberdeckung", e.GetBewehrung_Betonueberdeckung()},
      {"Beiwert_Staendige_Last", e.GetBeiwert_Staendige_Last()},
      {"Beiwert_Veraenderliche_Last", e.GetBeiwert_Veraenderliche_Last()},
      {"K_Betonausbruch", e.GetK_Betonausbruch()},
      {"MinBetondicke", e.GetMinBetondicke()},
  };
  for (const auto& [name, wert] : werte) l.F(name, wert);
  const std::pair<const char*, int32_t> ganz[] = {
      {"Randbewehrung", e.GetRandbewehrung()},
      {"Bewehrung_Durchmesser", e.GetBewehrung_Durchmesser()},
      {"Bewehrung_Randabstand", e.GetBewehrung_Randabstand()},
      {"Bewehrung_RandOben", e.GetBewehrung_RandOben()},
      {"Bewehrung_Anzahl", e.GetBewehrung_Anzahl()},
      {"BuegelBewehrung_Durchmesser", e.GetBuegelBewehrung_Durchmesser()},
      {"BuegelBewehrung_Randabstand", e.GetBuegelBewehrung_Randabstand()},
      {"BuegelBewehrung_Abstand", e.GetBuegelBewehrung_Abstand()},
      {"Bewehrung_Streckgrenze", e.GetBewehrung_Streckgrenze()},
      {"SchraubeAnzahl", e.GetSchraubeAnzahl()},
  };
  for (const auto& [name, wert] : ganz) l.I(name, wert);
  const std::pair<const char*, bool> schalter[] = {
      {"RandKontrolle", e.GetRandKontrolle()},
      {"dichteBewehrung", e.GetdichteBewehrung()},
      {"ZusatzBewehrung", e.GetZusatzBewehrung()},
      {"guteVerbundbedingung", e.GetguteVerbundbedingung()},
      {"Spaltzugbewehrung", e.GetSpaltzugbewehrung()},
      {"Zugbewehrung", e.GetZugbewehrung()},
      {"Querbewehrung", e.GetQuerbewehrung()},
      {"kontrolliertesFertigteil", e.GetkontrolliertesFertigteil()},
      {"DesignLasten", e.GetDesignLasten()},
  };
  for (const auto& [name, wert] : schalter) l.B(name, wert);
  return z;
}

// Returns an empty text if both lists are equal, otherwise every differing pair, without a limit
// on their number. The lines are compared as exact text with no tolerance. Lists of one line each,
// "Dicke = 80" and "Dicke = 100", give a line break, "  Dicke = 80", another line break and "→
// Dicke = 100"; the leading break sets the first pair below whatever message it is appended to.
std::string MitgliederUnterschied(const std::vector<std::string>& a,
                                  const std::vector<std::string>& b) {
  std::string u;
  // Pairs by index up to the length of the longer list and fills the shorter one with "(none)".
  // One additional line, for instance from a vector with one more element, moves all later lines
  // against each other, so the first pair reported is the one to look at.
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string x = i < a.size() ? a[i] : "(none)";
    const std::string y = i < b.size() ? b[i] : "(none)";
    if (x != y) u += "\n  " + x + "\n→ " + y;
  }
  return u;
}

}  // namespace karvelo::test
