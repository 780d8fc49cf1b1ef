// The restraint panel's section of the project file.

#include <algorithm>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "model/channel/Wertebereich.h"
#include "model/panel/FertigteilEJ.h"

std::vector<std::string> TFertigteilEJ::SpeicherText() const {
  std::vector<std::string> z = TFertigteil::SpeicherText();
  z.push_back("$EinspannPlatte");
  z.push_back(DateiZahl(Decke));
  z.push_back(BoolText(WindInnenOben));
  z.push_back(BoolText(WindInnenUnten));
  z.push_back(DateiZahl(HolmLast));
  z.push_back(DateiZahl(HolmHoehe));
  z.push_back(BoolText(HolmWindUeberlagerung));
  z.push_back(DateiZahl(GelaenderHoehe));
  z.push_back(DateiZahl(GelaenderGewicht));
  z.push_back(BoolText(GelaenderGeschlossen));
  z.push_back(GetWandBeton());
  // An anchor the reader added whose position the user has not confirmed is
  // the program's guess: the panel is written as it was read, without it,
  // so that it opens completed and unverified again. So is the first anchor
  // while it holds the defaults the reader gave it (the block held no
  // anchor): written, it would pass for the file's own, and its type and
  // level would no longer be asked for.
  const bool ergaenzt =
      AnkerErgaenzt && PKE.size() == 2 && (ErgaenzterAnker == 0 || ErgaenzterAnker == 1);
  const bool keiner = ergaenzt && VorgabeAnker;
  // The type and the level the user has not set yet are not given: the
  // file asks for them again.
  int64_t n = 0;
  for (std::size_t i = 0; i < PKE.size() && !keiner; ++i) {
    if (ergaenzt && static_cast<int32_t>(i) == ErgaenzterAnker) continue;
    z.push_back("$PKE" + karvelo::IntText(n++));
    std::vector<std::string> b = PKE[i]->SpeicherText();
    if (TypOffen) b.at(TEinspannAnker::kTypZeile) = "-";
    if (StufeOffen) b.at(TEinspannAnker::kStufeZeile) = "-";
    z.insert(z.end(), b.begin(), b.end());
  }
  return z;
}

void TFertigteilEJ::WerteBereichPruefen() const {
  using karvelo::BereichPruefen;
  TFertigteil::WerteBereichPruefen();
  const std::string o = karvelo::ObjektText(karvelo::kObjektPlatte, PlattenName);
  BereichPruefen(o, "Decke", Decke, 0, 1e4f);
  BereichPruefen(o, "HolmLast", HolmLast, -1e4f, 1e4f);
  BereichPruefen(o, "HolmHoehe", HolmHoehe, -1e5f, 1e5f);
  BereichPruefen(o, "GelaenderHoehe", GelaenderHoehe, -1e5f, 1e5f);
  BereichPruefen(o, "GelaenderGewicht", GelaenderGewicht, -1e4f, 1e4f);
  for (std::size_t i = 0; i < PKE.size(); ++i) {
    const std::string platz = "PKE" + std::to_string(i);
    karvelo::TeilPruefen(platz, [&] {
      PKE[i]->WerteBereichPruefen(karvelo::ObjektText(karvelo::kObjektPlatte, PlattenName, platz));
    });
  }
}

void TFertigteilEJ::Laden(const std::vector<std::string>& s) {
  AnkerGelesen = 0;
  AnkerErgaenzt = false;
  ErgaenzterAnker = -1;
  VorgabeAnker = false;
  TypOffen = false;
  StufeOffen = false;
  if (s.empty() || s[0] != "$Platte") return;
  TFertigteil::Laden(s);

  const std::size_t l = static_cast<std::size_t>(AnkerGelesen);
  if (PKE.size() > l) PKE.resize(std::max<std::size_t>(l, 1));
  // The loads need two anchors. A section with fewer keeps the first one (the
  // file's, or the default one at its place) and adds its mirror image.
  if (PKE.size() < 2) {
    AnkerErgaenzt = true;
    VorgabeAnker = l == 0;
    TypOffen = TypOffen || l == 0;
    StufeOffen = StufeOffen || l == 0;
    TEinspannAnker& a = *PKE[0];
    if (l == 0) {
      a.SetPosX(GetBreite() / 2 - GetBreite() / 5);
      a.SetLuftschicht(GetAbstand());
    }
    auto b = NeuerAnker(-a.GetPosX(), a.GetPosY());
    b->SetAnkertyp(a.GetAnkerTyp(true));
    b->SetBewehrungBetondeckung(a.GetBewehrungBetondeckung());
    b->SetBewehrung_Edelstahl(a.GetBewehrung_Edelstahl());
    b->SetMaterial(a.Material);
    b->SetLuftschicht(a.GetLuftschicht());
    b->SetLaststufe(a.GetLaststufe());
    b->SetLaenge(a.GetLaenge());
    b->DetailName = a.DetailName;
    b->Duebel = a.Duebel;
    b->Einbauteil = a.Einbauteil;
    b->EinbauteilName = a.EinbauteilName;
    if (b->GetPosX() > a.GetPosX()) {
      PKE.insert(PKE.begin(), std::move(b));
      ErgaenzterAnker = 0;
    } else {
      PKE.push_back(std::move(b));
      ErgaenzterAnker = 1;
    }
  }
  Neuberechnen();
}

bool TFertigteilEJ::AnkerSchluessel(const std::string& key) {
  int64_t n = 0;
  return key.rfind("$PKE", 0) == 0 && karvelo::ParseInt(std::string_view(key).substr(4), n) &&
         n >= 0 && key == "$PKE" + karvelo::IntText(n);
}

std::string TFertigteilEJ::AnkerPlatz(const std::string& key, int32_t index) {
  return AnkerSchluessel(key) ? key.substr(1) : "PKE" + karvelo::IntText(index);
}

bool TFertigteilEJ::ElementeLaden(const karvelo::Section& d, int32_t& k, int32_t& l) {
  const std::string& key = d.line(0);
  if (key.find("$PKE") != std::string::npos) {
    const std::size_t i = static_cast<std::size_t>(AnkerGelesen);
    if (PKE.size() < i + 1) {
      PKE.resize(i + 1);
      PKE[i] = std::make_unique<TEinspannAnker>();
    }
    // The anchors' type and level not given ("-", a panel saved before the
    // user chose them): the first block says so, every block alike; each
    // anchor keeps its default, which stays to be asked for (section line
    // k + 1 holds block line k). A "-" where the first block gives a value
    // is left for the anchor's reader. Only those two lines are replaced:
    // every other line is read where it lies, so that the file's table of
    // values that are no number judges it.
    const int32_t typ = TEinspannAnker::kTypZeile + 1;
    const int32_t stufe = TEinspannAnker::kStufeZeile + 1;
    const bool typStrich = d.line(typ) == "-";
    const bool stufeStrich = d.line(stufe) == "-";
    if (i == 0) {
      TypOffen = typStrich;
      StufeOffen = stufeStrich;
    }
    const bool typNicht = TypOffen && typStrich;
    const bool stufeNicht = StufeOffen && stufeStrich;
    std::vector<std::pair<int32_t, std::string>> zeilen;
    if (typNicht) zeilen.emplace_back(typ, PKE[i]->GetAnkerTyp(true));
    if (stufeNicht) zeilen.emplace_back(stufe, karvelo::IntText(PKE[i]->GetLaststufe()));
    const bool ersetzt = typNicht || stufeNicht;
    TeilLaden(*PKE[i], ersetzt ? d.mitErsetzt(zeilen) : d, PlattenName,
              AnkerPlatz(key, static_cast<int32_t>(i)));
    ++AnkerGelesen;
    return true;
  }
  if (key == "$EinspannPlatte") {
    d.readFloat(1, Decke);
    d.readBool(2, WindInnenOben);
    d.readBool(3, WindInnenUnten);
    d.readFloat(4, HolmLast);
    d.readFloat(5, HolmHoehe);
    d.readBool(6, HolmWindUeberlagerung);
    d.readFloat(7, GelaenderHoehe);
    d.readFloat(8, GelaenderGewicht);
    d.readBool(9, GelaenderGeschlossen);
    return true;
  }
  return TFertigteil::ElementeLaden(d, k, l);
}
