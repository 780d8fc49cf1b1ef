#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/DetailDruck.h"
#include "document/DetailZeilen.h"
#include "document/Familien.h"
#include "document/Meldungen.h"
#include "model/panel/FertigteilEJ.h"

namespace karvelo {
namespace {

void ZusatzInventar(const TFertigteil& p, int32_t i, TDetailListe& ZusatzInv) {
  for (const TZusatzDetail& z : p.ZusatzDetails) {
    ZusatzInv.Add(z.GetBemerkung(), z.GetDetail(), z.GetEinbauteil(), "", "", "", p.PlattenName, 0,
                  i, 0, 0, 0, "", "");
  }
}

}  // namespace

void InventarEJ(const Objektliste<TFertigteilEJ>& FE, TDetailListe& Inventar,
                TDetailListe& ZusatzInv) {
  for (int32_t i = 0; i < FE.Anzahl(); ++i) {
    const TFertigteilEJ& p = FE[i];
    const int32_t n = p.Anzahl;
    // Each anchor under its own designation (a file can give the anchors of
    // a panel different ones); anchors alike add up to one detail.
    for (const auto& e : p.PKE) {
      const TEinspannAnker& a = *e;
      Inventar.Add(a.GetAnkerName(), a.DetailName, a.Einbauteil, "", "", a.Duebel, p.PlattenName, n,
                   i, a.GetLuftschicht(), 0, 0, "", "");
    }
    ZusatzInventar(p, i, ZusatzInv);
  }
}

namespace {

TDetail AnkerZeile(const TEinspannAnker& a, const TFertigteilEJ& p) {
  const std::string name = a.GetAnkerName();
  TDetail z(name, a.DetailName, name, "", "", a.Duebel, p.PlattenName, p.Anzahl, a.GetLuftschicht(),
            0, "");
  z.ZubehoerUebernehmen(a.Zubehoer);
  return z;
}

}  // namespace

void DetailsSammelnEJ(const Objektliste<TFertigteilEJ>& FE, DetailListen& L) {
  for (int32_t i = 0; i < FE.Anzahl(); ++i) {
    const TFertigteilEJ& p = FE[i];
    L.EJ_Summe = StueckPlus(L.EJ_Summe, p.Anzahl);
    // Each anchor under its own designation, with its own name and
    // accessories.
    for (const auto& e : p.PKE)
      AddGleich(L.EJ, AnkerZeile(*e, p), i, DruckGleich::NamenUndZubehoer);
    for (const TZusatzDetail& z : p.ZusatzDetails)
      AddGleich(L.EJ_Zusatz, ZusatzDetailZeile(z, p.PlattenName, p.Anzahl), i,
                DruckGleich::NamenUndZubehoer);
  }
}

void DetailsZurueckEJ(const DetailListen& nachher, Objektliste<TFertigteilEJ>& FE) {
  DetailListen vorher;
  DetailsSammelnEJ(FE, vorher);
  WieGereiht(vorher.EJ, nachher.EJ);
  WieGereiht(vorher.EJ_Zusatz, nachher.EJ_Zusatz);
  for (auto& platte : FE.Objekte) {
    TFertigteilEJ& p = *platte;
    for (auto& a : p.PKE) {
      const ZeilenPaar z = ZeileVon(vorher.EJ, nachher.EJ, AnkerZeile(*a, p));
      if (!z) continue;
      // A name or accessories given to anchors the reader gave their
      // defaults make them the user's, saved as the panel's own.
      const bool name = NameUebernehmen(z.Vorher->Name, z.Nachher->Name, a->DetailName);
      const bool zubehoer = ZubehoerGeaendert(z);
      if (zubehoer) a->ZubehoerUebernehmen(z.Nachher->Zubehoer);
      if (name || zubehoer) p.AnkerwerteBestaetigen();
    }
    for (TZusatzDetail& z : p.ZusatzDetails)
      ZusatzDetailZurueck(vorher.EJ_Zusatz, nachher.EJ_Zusatz, z, p.PlattenName, p.Anzahl);
  }
}

}  // namespace karvelo

namespace {

bool AnkerMarke(const std::string& z) { return z.find("$PKE") != std::string::npos; }

// The key line an anchor block of the file stands under where the panel
// writes `geschrieben`: the file's own where it is a key the program
// writes ("$PKE" and a number, as "$PKE1" of a panel whose first block was
// lost), else the written one, so that a key written otherwise ("$PKE%0",
// "$PKE 0", "$PKE00") is refused by its line as beside a second block.
std::string AnkerSchluessel(const std::string& datei, const std::string& geschrieben) {
  return TFertigteilEJ::AnkerSchluessel(datei) ? datei : geschrieben;
}

// The lines of a panel's block that begin an anchor block (the key line
// excepted).
std::vector<std::size_t> AnkerMarken(const std::vector<std::string>& zeilen) {
  std::vector<std::size_t> r;
  for (std::size_t i = 1; i < zeilen.size(); ++i) {
    if (AnkerMarke(zeilen[i])) r.push_back(i);
  }
  return r;
}

// The type and the level the first anchor block of `zeilen` does not give
// ("-") while the panel holds them open: each line with the default `a`
// holds for it ("" for none).
std::string OffeneAnkerwerte(const TFertigteilEJ& p, const TEinspannAnker& a,
                             const std::vector<std::string>& zeilen, int32_t start) {
  const std::vector<std::size_t> marken = AnkerMarken(zeilen);
  if (marken.empty()) return {};
  const struct {
    bool offen;
    std::size_t zeile;
    std::string wert;
  } felder[] = {
      {p.GetAnkertypOffen(), TEinspannAnker::kTypZeile, a.GetAnkerTyp(true)},
      {p.GetLaststufeOffen(), TEinspannAnker::kStufeZeile, karvelo::IntText(a.GetLaststufe())},
  };
  std::vector<std::string> teile;
  for (const auto& f : felder) {
    const std::size_t i = marken.front() + 1 + f.zeile;
    if (!f.offen || i >= zeilen.size() || zeilen[i] != "-") continue;
    teile.push_back(karvelo::meldung::AnkerwertNichtGegeben(
        start + static_cast<int32_t>(i), karvelo::BlockFeld(zeilen, static_cast<int32_t>(i)),
        f.wert));
  }
  return karvelo::Join(teile, "; ");
}

}  // namespace

std::vector<std::string> FamilieDateiBlock(const TFertigteilEJ& p,
                                           const std::vector<std::string>& zeilen,
                                           std::vector<std::string> geschrieben) {
  if (!p.GetAnkerErgaenzt()) return geschrieben;
  const std::vector<std::size_t> marken = AnkerMarken(zeilen);
  if (marken.size() > 1) return geschrieben;
  // The panel writes the anchor the block held and leaves the one it added
  // out while that is unconfirmed: its block is what it writes.
  // (under the key line the file gave it).
  if (static_cast<std::size_t>(std::count_if(geschrieben.begin(), geschrieben.end(), AnkerMarke)) ==
          marken.size() &&
      !marken.empty()) {
    std::string& key = *std::find_if(geschrieben.begin(), geschrieben.end(), AnkerMarke);
    key = AnkerSchluessel(zeilen[marken.front()], key);
    return geschrieben;
  }
  const auto erste = std::find_if(geschrieben.begin(), geschrieben.end(), AnkerMarke);
  std::vector<std::string> gemeinsam(geschrieben.begin(), erste);
  if (marken.empty()) return gemeinsam;
  // The file's anchor is the first or the second of the panel, as the
  // added mirror image lies left or right of it: the one whose block the
  // file holds, or else the one that agrees with the file the furthest (a
  // last block whose empty lines an editor trimmed).
  std::vector<std::string> beste;
  int32_t weiteste = -1;
  for (const auto& a : p.PKE) {
    std::vector<std::string> probe = gemeinsam;
    probe.push_back(AnkerSchluessel(zeilen[marken.front()],
                                    erste == geschrieben.end() ? std::string("$PKE0") : *erste));
    const std::vector<std::string> b = karvelo::AlsDateiZeilen(a->SpeicherText());
    probe.insert(probe.end(), b.begin(), b.end());
    const karvelo::BlockVergleich v = karvelo::BlockVergleichen(zeilen, probe);
    if (v.Fehler == karvelo::BlockVergleich::Art::Gleich) return probe;
    if (v.Zeile.Index > weiteste) {
      weiteste = v.Zeile.Index;
      beste = std::move(probe);
    }
  }
  return beste;
}

std::string FamilieErgaenzt(const TFertigteilEJ& p, const std::vector<std::string>& zeilen,
                            int32_t start) {
  if (!p.GetAnkerErgaenzt()) return {};
  const std::vector<std::size_t> marken = AnkerMarken(zeilen);
  std::string t = karvelo::meldung::AnkerErgaenzt(start + static_cast<int32_t>(zeilen.size()),
                                                  marken.empty() ? 2 : 1);
  // The file's anchor whose type or level was not given: the default it
  // holds until the user sets it.
  if (marken.empty() || p.PKE.empty()) return t;
  const std::string offen = OffeneAnkerwerte(
      p, *p.PKE[static_cast<std::size_t>(p.GetErgaenzterAnker() == 0 ? 1 : 0)], zeilen, start);
  return offen.empty() ? t : t + "; " + offen;
}

std::string FamilieNichtGegeben(const TFertigteilEJ& p, const std::vector<std::string>& zeilen,
                                int32_t start) {
  if (p.GetAnkerErgaenzt() || p.PKE.empty()) return {};
  return OffeneAnkerwerte(p, *p.PKE.front(), zeilen, start);
}
