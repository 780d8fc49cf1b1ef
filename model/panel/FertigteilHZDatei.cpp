// The section of a panel on hangers in the project file: the common part,
// one more "$Weiter" line, the neighbour block and the six part blocks.

#include <cmath>
#include <typeinfo>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "model/channel/Wertebereich.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/Verdollung.h"
#include "model/panel/WindAnker.h"
#include "model/panel/ZahnhalteAnker.h"

void TFertigteilHZ::WeiterZeilen(std::vector<std::string>& Zeilen) const {
  Zeilen.push_back(BoolText(LastenSymmetrisch));
}

std::vector<std::string> TFertigteilHZ::SpeicherText() const {
  std::vector<std::string> z = TFertigteil::SpeicherText();
  z.push_back("$ZusPlatte");
  z.push_back(karvelo::IntText(ZusPlattenIndex));
  z.push_back(ZusPlattenName);
  z.push_back(Runden(MaxFuge, 0));
  for (const int32_t v : ZusVerbindungen) z.push_back(karvelo::IntText(v));
  const char* schluessel[6] = {"$PKH1", "$PKH2", "$DZo1", "$DZo2", "$DZu1", "$DZu2"};
  for (int32_t i = kPKH1; i <= kDZu2; ++i) {
    z.push_back(schluessel[i]);
    const std::vector<std::string> b = Bauteil(i).SpeicherText();
    z.insert(z.end(), b.begin(), b.end());
  }
  return z;
}

void TFertigteilHZ::WerteBereichPruefen() const {
  TFertigteil::WerteBereichPruefen();
  karvelo::BereichPruefen(karvelo::ObjektText(karvelo::kObjektPlatte, PlattenName), "MaxFuge",
                          MaxFuge, 0, 1000);
  const char* name[6] = {"PKH1", "PKH2", "DZo1", "DZo2", "DZu1", "DZu2"};
  for (int32_t i = kPKH1; i <= kDZu2; ++i) {
    karvelo::TeilPruefen(name[i], [&] {
      Bauteil(i).WerteBereichPruefen(
          karvelo::ObjektText(karvelo::kObjektPlatte, PlattenName, name[i]));
    });
  }
  // The class key each part writes first names its class in the message.
  for (const int32_t erste : {kDZo1, kDZu1}) {
    const TBauteil& a = Bauteil(erste);
    const TBauteil& b = Bauteil(erste + 1);
    if (typeid(a) == typeid(b)) continue;
    karvelo::TeilPruefen(name[erste + 1], [&] {
      karvelo::PaarKlassePruefen(
          karvelo::ObjektText(karvelo::kObjektPlatte, PlattenName, name[erste + 1]),
          b.SpeicherText().at(0), name[erste], a.SpeicherText().at(0));
    });
  }
}

namespace {

// The page keeps both parts of a pair at one height (its height edits move
// both), and the load distribution and the pairs' vertical distance read the
// first part's. A file that holds the second part elsewhere gets it back at
// its partner's height; the reader names the line it changed, as for every
// value the object holds otherwise than the file.
void PaareAufEinerHoehe(TFertigteilHZ& p) {
  for (const int32_t erste : {TFertigteilHZ::kPKH1, TFertigteilHZ::kDZo1, TFertigteilHZ::kDZu1}) {
    const float y = p.Bauteil(erste).GetPosY();
    if (std::isfinite(y) && p.Bauteil(erste + 1).GetPosY() != y) p.Bauteil(erste + 1).SetPosY(y);
  }
}

}  // namespace

void TFertigteilHZ::Laden(const std::vector<std::string>& s) {
  TFertigteil::Laden(s);
  PaareAufEinerHoehe(*this);
  Neuberechnen();
}

// A new companion part of the class the block's first own line names.
// It names its details as the panel's parts do.
std::unique_ptr<TBauteil> TeilFuer(const std::string& Schluessel, Detailnamen Namen) {
  std::unique_ptr<TBauteil> t;
  if (Schluessel == "PK-VD") {
    t = std::make_unique<TVerdollung>(Namen);
  } else if (Schluessel == "PK-Z") {
    t = std::make_unique<TZahnhalteAnker>(Namen);
  } else if (Schluessel == "PK-WA") {
    t = std::make_unique<TWindAnker>();
  } else {
    t = std::make_unique<TDruckZugAnker>(Namen);
  }
  t->Benennung = Namen;
  return t;
}

bool TFertigteilHZ::ElementeLaden(const karvelo::Section& d, int32_t& k, int32_t& l) {
  const std::string& key = d.line(0);
  if (key == "$Weiter") {
    TFertigteil::ElementeLaden(d, k, l);
    d.readBool(9, LastenSymmetrisch);
    return true;
  }
  if (TFertigteil::ElementeLaden(d, k, l)) return true;
  if (key == "$ZusPlatte") {
    d.readInt(1, ZusPlattenIndex);
    d.readText(2, ZusPlattenName);
    d.readFloat(3, MaxFuge);
    ZusVerbindungen.clear();
    int32_t v = 0;
    for (int32_t i = 4; i < d.size() && d.readInt(i, v); ++i) ZusVerbindungen.push_back(v);
    return true;
  }
  if (key == "$PKH1") {
    TeilLaden(*pkh1_, d, PlattenName, "PKH1");
    return true;
  }
  if (key == "$PKH2") {
    TeilLaden(*pkh2_, d, PlattenName, "PKH2");
    return true;
  }
  const struct {
    const char* key;
    int32_t zeile;
  } teile[] = {{"$DZo1", kDZo1}, {"$DZo2", kDZo2}, {"$DZu1", kDZu1}, {"$DZu2", kDZu2}};
  for (const auto& t : teile) {
    if (key != t.key) continue;
    std::unique_ptr<TBauteil> neu = TeilFuer(d.line(1), benennung_);
    TeilLaden(*neu, d, PlattenName, key.substr(1));
    Platz(t.zeile) = std::move(neu);
    return true;
  }
  return false;
}
