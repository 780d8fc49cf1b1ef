/*
 * Copies the print flags of the project's panels and parts into plain values, lets tree nodes and
 * buttons switch that copy, and writes it back. A node holds just its kind and its panel's index;
 * Flaggen turns these into pointers into the copy, and both the tick shown and the click go
 * through it. Tree, copy and project are matched by list position alone, so no object may be
 * added, removed or moved between taking the copy and writing it back. DruckVorauswahl works on
 * the project itself and has to run before the copy is taken for its ticks to appear in it.
 */
#include "dialoglogik/DruckLogik.h"

#include <algorithm>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "model/panel/DruckZugAnker.h"

namespace karvelo {
namespace {

// The compression-tension anchor with a plate a part is, or nullptr.
const TDruckZugAnker* MitPlatte(const TBauteil& t) {
  const auto* d = dynamic_cast<const TDruckZugAnker*>(&t);
  // The null test comes first because a part of another type fails the cast; an anchor whose plate
  // width is 0 counts as having no plate.
  return d != nullptr && d->GetPBreite() > 0 ? d : nullptr;
}

DruckKnoten Knoten(std::string name, DruckKnotenArt art, int32_t platte, std::string detail = {}) {
  DruckKnoten k;
  k.Detail = std::move(detail);
  k.Name = std::move(name);
  k.Art = art;
  k.Platte = platte;
  return k;
}

// The flags a node stands for (none for a node outside the lists).
std::vector<bool*> Flaggen(TDruckFlaggen& f, DruckBaum baum, const DruckKnoten& k) {
  // The pointers lead into the vectors of f, so they hold only as long as f lives and these
  // vectors are not resized.
  std::vector<bool*> r;
  const auto i = static_cast<std::size_t>(k.Platte);
  // A negative index has become a huge number in the cast above; it is turned away here, before
  // any list is looked at.
  if (k.Platte < 0) return r;
  switch (baum) {
    case DruckBaum::HZ: {
      if (i >= f.FT.size()) return r;
      TDruckFlaggen::HZ& p = f.FT[i];
      switch (k.Art) {
        case DruckKnotenArt::Platte:
          r.push_back(&p.Platte);
          break;
        case DruckKnotenArt::PKH1:
          r.push_back(&p.PKH1);
          break;
        // An upper part and its plate share one flag, so a click on either node changes the tick
        // of both. The lower part works the same way below.
        case DruckKnotenArt::DZo1:
        case DruckKnotenArt::PlatteDZo:
          r.push_back(&p.DZo1);
          break;
        case DruckKnotenArt::DZu1:
        case DruckKnotenArt::PlatteDZu:
          r.push_back(&p.DZu1);
          break;
        // Two flags behind one node: it shows a tick only when upper and lower part are both on.
        case DruckKnotenArt::PlatteBeide:
          r.push_back(&p.DZo1);
          r.push_back(&p.DZu1);
          break;
        default:
          break;
      }
      break;
    }
    case DruckBaum::EJ: {
      if (i >= f.FE.size()) return r;
      TDruckFlaggen::EJ& p = f.FE[i];
      if (k.Art == DruckKnotenArt::Platte) {
        r.push_back(&p.Platte);
      } else if (k.Art == DruckKnotenArt::Anker && p.Anker) {
        // The pointer goes to the value inside the optional. A panel without anchors has no value,
        // and its list stays empty.
        r.push_back(&*p.Anker);
      }
      break;
    }
    case DruckBaum::VKA:
      // Channel and screw nodes fall through with an empty list, which is what makes clicks on
      // them do nothing.
      if (i < f.FM.size() && k.Art == DruckKnotenArt::Platte) r.push_back(&f.FM[i].Platte);
      break;
  }
  return r;
}

// Sets the flags of every panel (`platten`) and of the parts the tree stands
// for (`teile`) to `wert`.
void Setzen(TDruckFlaggen& f, DruckBaum baum, bool platten, bool teile, bool wert) {
  switch (baum) {
    case DruckBaum::HZ:
      for (auto& p : f.FT) {
        if (platten) p.Platte = wert;
        if (teile) p.PKH1 = p.DZo1 = p.DZu1 = wert;
      }
      break;
    case DruckBaum::EJ:
      for (auto& p : f.FE) {
        if (platten) p.Platte = wert;
        // An empty optional is left empty, so that a panel without anchors does not gain an anchor
        // flag.
        if (teile && p.Anker) *p.Anker = wert;
      }
      break;
    case DruckBaum::VKA:
      for (auto& p : f.FM) {
        if (platten) p.Platte = wert;
      }
      break;
  }
}

}  // namespace

bool DruckAbschnittSichtbar(std::string_view checkbox, bool limit) {
  static constexpr std::string_view kHaus[] = {
      // clang-format off
      "Ch_Vorbemerkungen",        "Ch_Projektdaten",       "Ch_LeerKariert",
      "Ch_Packliste",             "Ch_Knicken",            "Ch_Kundenzeichnungen",
      "Ch_PKE_Kundenzeichnungen", "Ch_PKE_Detailnachweis", "Ch_PKE_Nachweisrechnung",
      // clang-format on
      "LB_Short_F9"};
  if (checkbox == "Ch_PKE_Uebersicht") return false;
  if (std::find(std::begin(kHaus), std::end(kHaus), checkbox) != std::end(kHaus)) return limit;
  // Any name not listed above counts as offered, so a new staff check box has to be entered in
  // kHaus and also masked in DruckAuswahlSichtbar.
  return true;
}

TDruckAuswahl DruckAuswahlSichtbar(const TDruckAuswahl& a, bool limit) {
  // Starting from a full copy passes on the fields not named below unchanged.
  TDruckAuswahl b = a;
  b.Ch_Vorbemerkungen = b.Ch_Vorbemerkungen && limit;
  b.Ch_Projektdaten = b.Ch_Projektdaten && limit;
  b.Ch_LeerKariert = b.Ch_LeerKariert && limit;
  b.Ch_Packliste = b.Ch_Packliste && limit;
  b.Ch_Kundenzeichnungen = b.Ch_Kundenzeichnungen && limit;
  b.Ch_Knicken = b.Ch_Knicken && limit;
  b.Ch_PKE_Kundenzeichnungen = b.Ch_PKE_Kundenzeichnungen && limit;
  b.Ch_PKE_Detailnachweis = b.Ch_PKE_Detailnachweis && limit;
  b.Ch_PKE_Uebersicht = false;
  b.Ch_PKE_Nachweisrechnung = b.Ch_PKE_Nachweisrechnung && limit;
  return b;
}

TDruckFlaggen DruckFlaggen(const Dokument& d) {
  TDruckFlaggen f;
  for (const auto& p : d.FT.Objekte) {
    // The values are matched by position: their order has to follow the fields Platte, PKH1, DZo1,
    // DZu1 of TDruckFlaggen::HZ.
    f.FT.push_back({p->Drucken, p->PKH1().Drucken, p->DZo1().Drucken, p->DZu1().Drucken});
  }
  for (const auto& p : d.FE.Objekte) {
    TDruckFlaggen::EJ e{p->Drucken, std::nullopt};
    // The anchors' detail sheets are chosen together (a file can give the
    // anchors of a panel different designations, each its own sheet).
    if (!p->PKE.empty()) {
      // One ticked anchor is enough for the common flag. With anchors on, off, off it reads on,
      // and writing the copy back then sets all three on.
      e.Anker = std::any_of(p->PKE.begin(), p->PKE.end(), [](const auto& a) { return a->Drucken; });
    }
    f.FE.push_back(e);
  }
  for (const auto& p : d.FM.Objekte) f.FM.push_back({p->Drucken});
  return f;
}

void DruckFlaggenSetzen(Dokument& d, const TDruckFlaggen& f) {
  // Both lengths bound the loop: surplus entries are ignored, and objects without an entry keep
  // their flags.
  for (std::size_t i = 0; i < f.FT.size() && i < d.FT.Objekte.size(); ++i) {
    TFertigteilHZ& p = *d.FT.Objekte[i];
    p.Drucken = f.FT[i].Platte;
    p.PKH1().Drucken = f.FT[i].PKH1;
    p.DZo1().Drucken = f.FT[i].DZo1;
    p.DZu1().Drucken = f.FT[i].DZu1;
  }
  for (std::size_t i = 0; i < f.FE.size() && i < d.FE.Objekte.size(); ++i) {
    TFertigteilEJ& p = *d.FE.Objekte[i];
    p.Drucken = f.FE[i].Platte;
    if (f.FE[i].Anker) {
      for (auto& a : p.PKE) a->Drucken = *f.FE[i].Anker;
    }
  }
  for (std::size_t i = 0; i < f.FM.size() && i < d.FM.Objekte.size(); ++i) {
    d.FM.Objekte[i]->Drucken = f.FM[i].Platte;
  }
}

std::string DruckKnoten::Text() const { return Detail.empty() ? Name : Detail + "     " + Name; }

std::vector<DruckKnoten> DruckBaumFuellen(const Dokument& d, DruckBaum baum) {
  std::vector<DruckKnoten> wurzeln;
  switch (baum) {
    case DruckBaum::HZ:
      // The loop index goes into the root and its children and is later used to find the entry in
      // TDruckFlaggen, so no panel may be skipped or reordered here.
      for (int32_t i = 0; i < d.FT.Anzahl(); ++i) {
        const TFertigteilHZ& p = d.FT[i];
        DruckKnoten w = Knoten(p.PlattenName, DruckKnotenArt::Platte, i);
        const TBauteil& o = p.DZo1();
        const TBauteil& u = p.DZu1();
        w.Kinder.push_back(
            Knoten(p.PKH1().GetAnkerName(), DruckKnotenArt::PKH1, i, p.PKH1().DetailName));
        const TDruckZugAnker* po = MitPlatte(o);
        const TDruckZugAnker* pu = MitPlatte(u);
        // Plates count as shared when their names match. Then a single PlatteBeide node stands
        // before the upper part and the lower part's plate node is left out; with different names
        // each part gets its own plate node.
        const bool geteilt =
            po != nullptr && pu != nullptr && po->GetDZAName(true) == pu->GetDZAName(true);
        if (po != nullptr) {
          w.Kinder.push_back(Knoten(
              po->GetDZAName(true),
              geteilt ? DruckKnotenArt::PlatteBeide : DruckKnotenArt::PlatteDZo, i, po->DZAName));
        }
        w.Kinder.push_back(Knoten(o.GetAnkerName(), DruckKnotenArt::DZo1, i, o.DetailName));
        if (pu != nullptr && !geteilt) {
          w.Kinder.push_back(
              Knoten(pu->GetDZAName(true), DruckKnotenArt::PlatteDZu, i, pu->DZAName));
        }
        // Only the anchor names are compared; two parts with the same anchor name but different
        // detail names still give one node.
        if (u.GetAnkerName() != o.GetAnkerName()) {
          w.Kinder.push_back(Knoten(u.GetAnkerName(), DruckKnotenArt::DZu1, i, u.DetailName));
        }
        wurzeln.push_back(std::move(w));
      }
      break;
    case DruckBaum::EJ:
      for (int32_t i = 0; i < d.FE.Anzahl(); ++i) {
        const TFertigteilEJ& p = d.FE[i];
        DruckKnoten w = Knoten(p.PlattenName, DruckKnotenArt::Platte, i);
        if (!p.PKE.empty()) {
          // The first anchor only supplies the label; the node's flag stands for all anchors of
          // the panel.
          const TEinspannAnker& a = *p.PKE[0];
          w.Kinder.push_back(Knoten(a.GetAnkerName(), DruckKnotenArt::Anker, i, a.DetailName));
        }
        wurzeln.push_back(std::move(w));
      }
      break;
    case DruckBaum::VKA:
      for (int32_t i = 0; i < d.FM.Anzahl(); ++i) {
        const TSchieneFertigteil& e = d.FM[i];
        DruckKnoten w = Knoten(e.PlattenName, DruckKnotenArt::Platte, i);
        w.Kinder.push_back(Knoten(e.VKA.GetName(), DruckKnotenArt::Schiene, i));
        w.Kinder.push_back(Knoten(e.VTR.GetName(), DruckKnotenArt::Schraube, i));
        wurzeln.push_back(std::move(w));
      }
      break;
  }
  // The flags stay as the user ticked them for this project.
  return wurzeln;
}

bool DruckKnotenAn(const TDruckFlaggen& f, DruckBaum baum, const DruckKnoten& k) {
  // Flaggen hands out writable pointers and so takes a non-const copy; casting const away is
  // harmless here because the flags are only read.
  const std::vector<bool*> r = Flaggen(const_cast<TDruckFlaggen&>(f), baum, k);
  // The test for an empty list is needed because all_of is true for an empty range, which would
  // show a tick on channel and screw nodes.
  return !r.empty() && std::all_of(r.begin(), r.end(), [](const bool* b) { return *b; });
}

void DruckKnotenKlick(TDruckFlaggen& f, DruckBaum baum, const DruckKnoten& k) {
  // The new value is fixed once, before any flag changes. For a shared plate with the upper part
  // on and the lower off, the node shows no tick, so the first click sets both on and the next
  // both off.
  const bool neu = !DruckKnotenAn(f, baum, k);
  for (bool* b : Flaggen(f, baum, k)) *b = neu;
}

void DruckAllePlatten(TDruckFlaggen& f, DruckBaum baum) { Setzen(f, baum, true, false, true); }

void DruckAlleDetails(TDruckFlaggen& f, DruckBaum baum) {
  if (baum != DruckBaum::VKA) Setzen(f, baum, false, true, true);
}

void DruckAufheben(TDruckFlaggen& f, DruckBaum baum) { Setzen(f, baum, true, true, false); }

namespace {

// Whether any flag of the family's objects (or of the parts its tree
// stands for) is on.
bool IrgendeinFlag(const Dokument& d, DruckBaum baum) {
  switch (baum) {
    case DruckBaum::HZ:
      for (const auto& p : d.FT.Objekte) {
        // A ticked part counts even when its panel is off, so such a choice also keeps
        // DruckVorauswahl from adding ticks.
        if (p->Drucken || p->PKH1().Drucken || p->DZo1().Drucken || p->DZu1().Drucken) return true;
      }
      return false;
    case DruckBaum::EJ:
      for (const auto& p : d.FE.Objekte) {
        if (p->Drucken ||
            std::any_of(p->PKE.begin(), p->PKE.end(), [](const auto& a) { return a->Drucken; }))
          return true;
      }
      return false;
    // Channel elements have no part flags; their check is the loop after the switch, which the
    // other two families never reach.
    case DruckBaum::VKA:
      break;
  }
  for (const auto& p : d.FM.Objekte) {
    if (p->Drucken) return true;
  }
  return false;
}

}  // namespace

void DruckVorauswahl(Dokument& d, DruckBaum baum) {
  if (IrgendeinFlag(d, baum)) return;
  switch (baum) {
    case DruckBaum::HZ: {
      // Aktuell is asked for only when the list holds an object; an empty family stays without
      // preselection.
      if (d.FT.Objekte.empty()) return;
      TFertigteilHZ& p = d.FT.Aktuell();
      p.Drucken = p.PKH1().Drucken = p.DZo1().Drucken = p.DZu1().Drucken = true;
      return;
    }
    case DruckBaum::EJ: {
      if (d.FE.Objekte.empty()) return;
      TFertigteilEJ& p = d.FE.Aktuell();
      p.Drucken = true;
      for (auto& a : p.PKE) a->Drucken = true;
      return;
    }
    case DruckBaum::VKA:
      if (!d.FM.Objekte.empty()) d.FM.Aktuell().Drucken = true;
      return;
  }
}

bool DruckObjektGewaehlt(const Dokument& d, BerichtArt art) {
  // Only the object's own flag counts here, unlike in IrgendeinFlag: a panel with just its hanger
  // ticked gets no preselection, yet its family report has nothing to print.
  const auto gewaehlt = [](const auto& liste) {
    return std::any_of(liste.Objekte.begin(), liste.Objekte.end(),
                       [](const auto& o) { return o->Drucken; });
  };
  switch (art) {
    case BerichtArt::Haengezuganker:
      return gewaehlt(d.FT);
    case BerichtArt::Einspannanker:
      return gewaehlt(d.FE);
    case BerichtArt::Ankerschiene:
      return gewaehlt(d.FM);
    case BerichtArt::Allgemein:
      break;
  }
  return true;
}

std::string DruckNichtsGewaehltText(std::optional<std::string_view> bericht, int32_t Sprache) {
  if (!bericht) return GetStringFromResource(9808, Sprache);
  // Text 9807 carries the placeholder %1 for the report's name; 9808 is used as it stands.
  return ReplaceAll(GetStringFromResource(9807, Sprache), "%1", *bericht);
}

}  // namespace karvelo
