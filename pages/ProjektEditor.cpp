/*
 * Carries out the user's commands on the open project and answers each with a TFolgen, the record
 * of what has to be shown anew afterwards: views, tree entries, pages, drawings, a message or a
 * question. An input or dialog row yields a TAenderung; AenderungFolgen turns it into follow-ups
 * through Nachher, which writes the tree entry first and then recalculates through AnkerNeu or
 * Nachrechnen. A question halts its command, and the rest runs from the action stored with the
 * answer. File commands share datei_, the result of the last read or write, and gesichert_, the
 * project text that counts as saved. Where the editor was made with ProjektBeimStart, Starten must
 * run before other commands, since it creates the document.
 */
#include "pages/ProjektEditor.h"

#include <new>
#include <stdexcept>

#include "core/Sprache.h"
#include "dialoglogik/DruckLogik.h"
#include "dialoglogik/PlattendatenLogik.h"
#include "document/PlattenNamen.h"
#include "document/Plattenliste.h"
#include "document/ProjektDatei.h"
#include "model/channel/SchieneErgebnis.h"
#include "model/panel/EJErgebnis.h"
#include "model/panel/HZErgebnis.h"
#include "pages/PKE_Ansicht.h"
#include "pages/PKE_Oberflaeche.h"
#include "pages/PKH_Ansicht.h"
#include "pages/PKH_Eingaben.h"
#include "pages/StandardObjekte.h"
#include "pages/VKA_Ansicht.h"

namespace karvelo {
namespace {

// Sortieren fills its lists by walking this array, so a family missing here would keep its old
// tree and page after sorting.
constexpr Familie kAlleFamilien[] = {Familie::HZ, Familie::EJ, Familie::VKA};

// Moves the elements one by one behind those already in `ziel`, so the order of both lists is
// kept. `quelle` keeps its length but holds moved-from elements, so it must not be read
// afterwards.
template <class V>
void Dazu(std::vector<V>& ziel, std::vector<V>&& quelle) {
  for (V& v : quelle) ziel.push_back(std::move(v));
}

}  // namespace

// HZ leaves the switch and is served by the last line, which gives the function a return on every
// path. The index is not checked here: it must lie in 0 to ObjektAnzahl - 1. The same pattern
// holds for the three helpers below.
std::vector<std::string> ObjektKinder(const Dokument& d, Familie f, int32_t i) {
  switch (f) {
    case Familie::EJ:
      return BaumKinder(d.FE[i]);
    case Familie::VKA:
      return BaumKinder(d.FM[i]);
    case Familie::HZ:
      break;
  }
  return BaumKinder(d.FT[i]);
}

int32_t ObjektAnzahl(const Dokument& d, Familie f) {
  switch (f) {
    case Familie::EJ:
      return d.FE.Anzahl();
    case Familie::VKA:
      return d.FM.Anzahl();
    case Familie::HZ:
      break;
  }
  return d.FT.Anzahl();
}

int32_t AktuellerIndex(const Dokument& d, Familie f) {
  switch (f) {
    case Familie::EJ:
      return d.FE.AktuellIndex;
    case Familie::VKA:
      return d.FM.AktuellIndex;
    case Familie::HZ:
      break;
  }
  return d.FT.AktuellIndex;
}

// Returns a reference into the object itself. It follows a later renaming and dangles once the
// object is deleted, so whoever needs the old name must copy it first, as Loeschen does.
const std::string& ObjektName(const Dokument& d, Familie f, int32_t index) {
  switch (f) {
    case Familie::EJ:
      return d.FE[index].PlattenName;
    case Familie::VKA:
      return d.FM[index].PlattenName;
    case Familie::HZ:
      break;
  }
  return d.FT[index].PlattenName;
}

// Merges a later step's follow-ups into this one. Lists grow at the end in the order of the steps,
// flags stay set once either side set them, and of single values the later one wins, but only if
// it is set: an empty message in `danach` does not wipe out an earlier one.
void TFolgen::Anhaengen(TFolgen danach) {
  Dazu(Berechnet, std::move(danach.Berechnet));
  Dazu(BaeumeNeu, std::move(danach.BaeumeNeu));
  Dazu(BaumEintraege, std::move(danach.BaumEintraege));
  if (danach.AktuellerName) AktuellerName = std::move(danach.AktuellerName);
  Dazu(Ansichten, std::move(danach.Ansichten));
  if (danach.SkripteNeu) SkripteNeu = danach.SkripteNeu;
  InventarNeu = InventarNeu || danach.InventarNeu;
  Dazu(Seiten, std::move(danach.Seiten));
  SchraubenVerschoben = SchraubenVerschoben || danach.SchraubenVerschoben;
  WindUntenGeaendert = WindUntenGeaendert || danach.WindUntenGeaendert;
  Dazu(Zeichnen, std::move(danach.Zeichnen));
  Dazu(Texte, std::move(danach.Texte));
  if (!danach.Meldung.empty()) Meldung = std::move(danach.Meldung);
  if (danach.Frage) Frage = std::move(danach.Frage);
}

// --- Recalculation ----------------------------------------------------------------------

TProjektEditor::TProjektEditor() : dokument_(std::make_unique<Dokument>()) {}

// Keeps the address of the settings, not a copy, so the settings must outlive the editor and a
// later language switch is seen at the next command.
TProjektEditor::TProjektEditor(const Programmeinstellungen& einstellungen)
    : einstellungen_(&einstellungen), dokument_(std::make_unique<Dokument>()) {
  dokument_->EinstellungenSetzen(&einstellungen);
}

// Leaves dokument_ null, so that Starten can make the document once the start-up values are in the
// settings.
TProjektEditor::TProjektEditor(const Programmeinstellungen& einstellungen, ProjektBeimStart)
    : einstellungen_(&einstellungen) {}

TProjektEditor::~TProjektEditor() = default;

// An editor made without settings falls back to the text language of the calling thread.
int32_t TProjektEditor::Sprache() const {
  return einstellungen_ != nullptr ? einstellungen_->Sprache : Textsprache();
}

// Recalculates the current object of the family, with `alle` the others too, and adds the view of
// the current one. `ID` matters for EJ only, and VKA calculates just its current element whatever
// `alle` says.
TFolgen TProjektEditor::Nachrechnen(Familie f, int32_t ID, bool alle) {
  // Puts the settings in force for this scope, so that texts made further down come out in their
  // language. Methods that call one another each open their own, which therefore nest.
  const EinstellungsBereich bereich(einstellungen_);
  TFolgen r;
  Dokument& d = Projekt();
  switch (f) {
    case Familie::HZ: {
      // The calculation itself says which panels it went through, so Berechnet is filled from its
      // answer and not from the current index alone.
      const std::vector<int32_t> berechnet =
          alle ? HZAlleNeuberechnen(d.FT) : d.HZNeuberechnen(d.FT.AktuellIndex);
      for (const int32_t i : berechnet) r.Berechnet.push_back({f, i});
      TSeitenAnsicht a = PKH_Ansicht(PKH_Ergebnis(d.FT.Aktuell()));
      // Completes the finished view, so it has to run before the view is moved into the list
      // below.
      PKH_WindFreigabe(d.FT.Aktuell(), a);
      r.Ansichten.emplace_back(f, std::move(a));
      r.SkripteNeu = d.FT.AktuellIndex;
      break;
    }
    case Familie::EJ: {
      if (alle) {
        for (int32_t i = 0; i < d.FE.Anzahl(); ++i) {
          // The current panel is left for the code below, which also watches its wind flag. With
          // three panels and index 1 current, the order is 0, 2, 1.
          if (i == d.FE.AktuellIndex) continue;
          d.FE[i].Neuberechnen();
          r.Berechnet.push_back({f, i});
        }
      }
      TFertigteilEJ& p = d.FE.Aktuell();
      // Read before the calculation, because Neuberechnen can change the flag and the comparison
      // below needs the earlier value.
      const bool windUnten = p.GetWindInnenUnten();
      p.Neuberechnen();
      r.Berechnet.push_back({f, d.FE.AktuellIndex});
      r.Ansichten.emplace_back(f, PKE_Ansicht(PKE_Ergebnis(p, ID)));
      r.WindUntenGeaendert = windUnten != p.GetWindInnenUnten();
      break;
    }
    case Familie::VKA: {
      TSchieneFertigteil& e = d.FM.Aktuell();
      r.SchraubenVerschoben = e.Neuberechnen();
      r.Berechnet.push_back({f, d.FM.AktuellIndex});
      r.Ansichten.emplace_back(f, VKA_Ansicht(VKA_Ergebnis(e)));
      break;
    }
  }
  return r;
}

// Recalculates the objects of the three families but adds no views, so a caller that wants the
// pages to follow must renew them itself.
TFolgen TProjektEditor::AllesNachrechnen() {
  const EinstellungsBereich bereich(einstellungen_);
  TFolgen r;
  Dokument& d = Projekt();
  for (int32_t i = 0; i < d.FT.Anzahl(); ++i) {
    for (const int32_t k : d.HZNeuberechnen(i)) r.Berechnet.push_back({Familie::HZ, k});
  }
  // A second pass over the panels on hangers, begun only when the first has gone through all of
  // them, so each is calculated again with the others already updated. An index can therefore
  // stand in Berechnet more than once.
  for (int32_t i = 0; i < d.FT.Anzahl(); ++i) {
    d.FT[i].Neuberechnen();
    (void)PKH_Ergebnis(d.FT[i]);
    r.Berechnet.push_back({Familie::HZ, i});
  }
  for (int32_t i = 0; i < d.FE.Anzahl(); ++i) {
    d.FE[i].Neuberechnen();
    (void)PKE_Ergebnis(d.FE[i]);
    r.Berechnet.push_back({Familie::EJ, i});
  }
  for (int32_t i = 0; i < d.FM.Anzahl(); ++i) {
    d.FM[i].Neuberechnen();
    (void)VKA_Ergebnis(d.FM[i]);
    r.Berechnet.push_back({Familie::VKA, i});
  }
  return r;
}

// For HZ and EJ the view of the newly placed parts is put into the list ahead of the one
// Nachrechnen makes, so the calculated values come after it. VKA asks for its anchor page instead
// and returns without calculating here.
TFolgen TProjektEditor::AnkerNeu(Familie f, int32_t ID, bool alle) {
  const EinstellungsBereich bereich(einstellungen_);
  TFolgen r;
  switch (f) {
    case Familie::HZ:
      r.Ansichten.emplace_back(f, PKH_AnkerNeuAnsicht(Projekt().FT.Aktuell()));
      break;
    case Familie::EJ:
      r.Ansichten.emplace_back(f, PKE_AnkerNeuAnsicht(Projekt().FE.Aktuell(), Zeichenkette(100)));
      break;
    case Familie::VKA:
      r.Seiten.emplace_back(f, TNachher::Anker);
      return r;
  }
  r.Anhaengen(Nachrechnen(f, ID, alle));
  return r;
}

// --- Inputs ----------------------------------------------------------------------------------

TFolgen TProjektEditor::BaumEintrag(Familie f, bool angleichen) {
  const EinstellungsBereich bereich(einstellungen_);
  Dokument& d = Projekt();
  const int32_t i = AktuellerIndex(d, f);
  if (angleichen) {
    DetailNamenAngleichen(d, f, i);
  } else {
    d.InventarErstellen();
  }
  TFolgen r;
  r.InventarNeu = true;
  // Name and children are read only now, after the branch above, so the entry carries the detail
  // names that step may have given.
  r.BaumEintraege.push_back({f, i, {ObjektName(d, f, i), ObjektKinder(d, f, i)}});
  return r;
}

// Splits the wanted follow-up in two: MitBaum tells whether the tree entry is due, OhneBaum gives
// what remains to be done. The tree comes first, so its entry precedes the results of the
// calculation.
TFolgen TProjektEditor::Nachher(Familie f, TNachher n, int32_t ID, bool alle) {
  const EinstellungsBereich bereich(einstellungen_);
  TFolgen r;
  if (MitBaum(n)) {
    // A restraint panel's anchors take their detail names before the
    // entry is written (its size or designation is part of the name).
    if (f == Familie::EJ) DetailNamenAngleichen(Projekt(), f, Projekt().FE.AktuellIndex);
    r.Anhaengen(BaumEintrag(f));
  }
  switch (OhneBaum(n)) {
    case TNachher::Treiber:
      r.Anhaengen(Nachrechnen(f, ID, alle));
      break;
    case TNachher::Anker:
      r.Anhaengen(AnkerNeu(f, ID, alle));
      break;
    case TNachher::Platte:
      r.Seiten.emplace_back(f, TNachher::Platte);
      break;
    // The tree values are listed beside Keiner so that the switch names them; their tree part is
    // already done above and nothing more happens for them here.
    case TNachher::Keiner:
    case TNachher::BaumTreiber:
    case TNachher::BaumAnker:
    case TNachher::BaumPlatte:
      break;
  }
  return r;
}

TFolgen TProjektEditor::Bedienen(Familie f, const TBedienung& zeile,
                                 const TBedienEreignis& ereignis, const DialogAufrufe& dialoge) {
  const EinstellungsBereich bereich(einstellungen_);
  TBedienKontext k{Projekt(), dialoge, ereignis};
  return AenderungFolgen(f, zeile.Aendern(k), zeile.Nachher);
}

// Turns a change into its follow-ups. While the change carries a question, nothing else of it is
// used: no view, no calculation, no message. The action of the chosen answer returns a new change
// that passes through here again, so one question may lead to another.
TFolgen TProjektEditor::AenderungFolgen(Familie f, TAenderung a, TNachher nachher) {
  TFolgen r;
  if (a.Frage) {
    TEntscheidung e;
    e.Text = std::move(a.Frage->Text);
    e.Warnung = a.Frage->Warnung;
    e.Knoepfe = std::move(a.Frage->Knoepfe);
    e.Vorgabe = TAntwort::Ok;
    for (auto& [antwort, aendern] : a.Frage->Aktionen) {
      // The action runs after this call has returned, so it owns copies of the family and the
      // default follow-up. It holds the editor by pointer, so the editor must still exist when the
      // answer arrives.
      e.Aktionen.emplace_back(antwort, [this, f, nachher, aendern = std::move(aendern)] {
        // The answer comes later, from the window: its texts in the
        // settings' language as well.
        const EinstellungsBereich bereich(einstellungen_);
        return AenderungFolgen(f, aendern(), nachher);
      });
    }
    r.Frage = std::move(e);
    return r;
  }
  if (!a.Vorher.Leer()) r.Ansichten.emplace_back(f, std::move(a.Vorher));
  // A follow-up named by the change itself takes precedence over the default `nachher` of the row.
  // With Folgt false neither runs, though view, drawings and message are still passed on.
  if (a.Folgt) r.Anhaengen(Nachher(f, a.Nachher.value_or(nachher), a.ID, a.AlleObjekte));
  for (std::string& teil : a.Zeichnen) r.Zeichnen.emplace_back(f, std::move(teil));
  r.Meldung = std::move(a.Meldung);
  return r;
}

// Wraps a typed input into a binding without the panel type, so that inputs of the three families
// can be handled alike. The binding refers to the editor and must not outlive it.
template <class T>
TEingabeBindung Binden(TEingabe<T> e, TProjektEditor& editor) {
  TEingabeBindung b;
  b.Name = e.Name;
  b.Filter = e.Filter;
  b.AllesMarkieren = e.AllesMarkieren;
  b.Partner = e.Partner;
  // Has to stay the last use of `e`: the lambda takes it over by move, and the fields above are
  // copied from it before that.
  b.Eingabe = [e = std::move(e), &editor](std::string_view text, bool partnerAktiv) {
    return editor.Eingabe(e, text, partnerAktiv);
  };
  return b;
}

// The template's body stands in this source file, so other files can link only against the types
// instantiated here. A further object type needs its own line.
template TEingabeBindung Binden(TEingabe<TFertigteilHZ>, TProjektEditor&);
template TEingabeBindung Binden(TEingabe<TFertigteilEJ>, TProjektEditor&);
template TEingabeBindung Binden(TEingabe<TSchieneFertigteil>, TProjektEditor&);

template TFolgen TProjektEditor::Eingabe(const TEingabe<TFertigteilHZ>&, std::string_view, bool);
template TFolgen TProjektEditor::Eingabe(const TEingabe<TFertigteilEJ>&, std::string_view, bool);
template TFolgen TProjektEditor::Eingabe(const TEingabe<TSchieneFertigteil>&, std::string_view,
                                         bool);

// --- Objects ----------------------------------------------------------------------------------

TFolgen TProjektEditor::Waehlen(Familie f, int32_t index) {
  TFolgen r;
  if (index < 0 || index >= ObjektAnzahl(Projekt(), f)) return r;
  switch (f) {
    case Familie::EJ:
      Projekt().FE.AktuellIndex = index;
      break;
    case Familie::VKA:
      Projekt().FM.AktuellIndex = index;
      break;
    case Familie::HZ:
      Projekt().FT.AktuellIndex = index;
      break;
  }
  r.Seiten.emplace_back(f, TNachher::Platte);
  return r;
}

TFolgen TProjektEditor::Neu(Familie f, int32_t indexAlt, const std::string& name) {
  const EinstellungsBereich bereich(einstellungen_);
  const int32_t n = ObjektNeu(Projekt(), f, indexAlt, name);
  TFolgen r;
  // The name is read back from the project instead of taken from `name`, so the tree shows what
  // was really stored.
  r.BaumEintraege.push_back({f, n, {ObjektName(Projekt(), f, n), ObjektKinder(Projekt(), f, n)}});
  r.Seiten.emplace_back(f, TNachher::Platte);
  return r;
}

// PlattenNamenKontrollieren judges the text and reports the outcome: a name already taken and a
// text that breaks the free-text rules each give a message. An invalid text without a specific
// error stays silent.
TFolgen TProjektEditor::Umbenennen(Familie f, int32_t index, const std::string& text) {
  TFolgen r;
  if (index < 0 || index >= ObjektAnzahl(Projekt(), f)) return r;
  Dokument& d = Projekt();
  FreitextFehler fehler = FreitextFehler::Keiner;
  Umbenennung u = Umbenennung::Ungueltig;
  switch (f) {
    case Familie::HZ:
      u = PlattenNamenKontrollieren(d.FT, UmbenennenKuerzel(f, Sprache()), index, text, &fehler);
      break;
    case Familie::EJ:
      u = PlattenNamenKontrollieren(d.FE, UmbenennenKuerzel(f, Sprache()), index, text, &fehler);
      break;
    case Familie::VKA:
      u = PlattenNamenKontrollieren(d.FM, UmbenennenKuerzel(f, Sprache()), index, text, &fehler);
      break;
  }
  if (u == Umbenennung::Vergeben) r.Meldung = std::string(kNameVergeben);
  if (u == Umbenennung::Ungueltig && fehler != FreitextFehler::Keiner) {
    r.Meldung = FreitextFehlerText(fehler, Sprache(), kNamenMax);
  }
  // Runs after a refusal as well. For the current object this sends out the name the project
  // holds, so the display does not keep the refused text.
  r.Anhaengen(NameGeaendert(f, index));
  return r;
}

TFolgen TProjektEditor::NameGeaendert(Familie f, int32_t index) {
  TFolgen r;
  if (index < 0 || index >= ObjektAnzahl(Projekt(), f)) return r;
  if (index == AktuellerIndex(Projekt(), f))
    r.AktuellerName.emplace(f, ObjektName(Projekt(), f, index));
  if (f == Familie::HZ) PartnerAktualisieren(Projekt().FT, index);
  return r;
}

// The last object of a family cannot be deleted: with one left there is no question and nothing
// happens.
TFolgen TProjektEditor::LoeschenFragen(Familie f) {
  const EinstellungsBereich bereich(einstellungen_);
  TFolgen r;
  const Dokument& d = Projekt();
  if (ObjektAnzahl(d, f) <= 1) return r;
  const int32_t i = AktuellerIndex(d, f);
  // The question names the object: a panel, or a channel element by its
  // own name (its channel's profile would not tell which element goes).
  TEntscheidung e;
  e.Text = Zeichenkette(f == Familie::VKA ? 9 : 7) + ObjektName(d, f, i) + Zeichenkette(8);
  e.Warnung = true;
  e.Vorgabe = TAntwort::Ok;
  // The index is fixed when the question is put, so the deletion applies to the object named in
  // the text even if another one is selected meanwhile. Only Ok carries an action; any other
  // answer leaves the project as it is.
  e.Aktionen.emplace_back(TAntwort::Ok, [this, f, i] { return Loeschen(f, i); });
  r.Frage = std::move(e);
  return r;
}

TFolgen TProjektEditor::Loeschen(Familie f, int32_t index) {
  const EinstellungsBereich bereich(einstellungen_);
  TFolgen r;
  // A panel on hangers carried by others releases them: the message names
  // what became of each one's additional loads, as the other routes that
  // end a link do.
  if (index < 0 || index >= ObjektAnzahl(Projekt(), f)) return r;
  // Must be a copy: the message is made after the object and its name are gone.
  const std::string name = ObjektName(Projekt(), f, index);
  std::vector<HZFreigabe> frei;
  if (!ObjektLoeschen(Projekt(), f, index, &frei)) return r;
  r.Meldung = PKH_FreigabeMeldung(Projekt().FT, name, frei);
  Projekt().InventarErstellen();
  r.InventarNeu = true;
  r.BaeumeNeu.push_back(f);
  r.Seiten.emplace_back(f, TNachher::Platte);
  return r;
}

TFolgen TProjektEditor::Sortieren() {
  const EinstellungsBereich bereich(einstellungen_);
  PlattenSortieren(Projekt());
  // The inventory is built after the sorting so that it follows the new order.
  Projekt().InventarErstellen();
  TFolgen r;
  r.InventarNeu = true;
  for (const Familie f : kAlleFamilien) {
    r.BaeumeNeu.push_back(f);
    r.Seiten.emplace_back(f, TNachher::Platte);
  }
  return r;
}

// --- Dialogs ------------------------------------------------------------------------------------

TFolgen TProjektEditor::PlattendatenUebernommen(Familie f, const PlattendatenDaten& daten) {
  const EinstellungsBereich bereich(einstellungen_);
  PlattendatenUebernehmen(daten, Projekt());
  Projekt().InventarErstellen();
  TFolgen r;
  r.InventarNeu = true;
  r.Seiten.emplace_back(f, TNachher::Platte);
  r.AktuellerName.emplace(f, ObjektName(Projekt(), f, AktuellerIndex(Projekt(), f)));
  return r;
}

TFolgen TProjektEditor::ProjektdatenUebernommen(TProjektDaten daten) {
  Projekt().ProjDaten = std::move(daten);
  return {};
}

TFolgen TProjektEditor::AnsichtenUebernommen(const AnsichtenDaten& daten) {
  const EinstellungsBereich bereich(einstellungen_);
  Projekt().AnsichtenUebernehmen(daten);
  // The piece counts changed: the details' counts and the pages follow.
  Projekt().InventarErstellen();
  TFolgen r;
  r.InventarNeu = true;
  r.Seiten.emplace_back(Familie::HZ, TNachher::Platte);
  r.Seiten.emplace_back(Familie::EJ, TNachher::Platte);
  return r;
}

DetailListen TProjektEditor::DetailsSammeln() {
  const EinstellungsBereich bereich(einstellungen_);
  return Projekt().DetailsSammeln();
}

TFolgen TProjektEditor::DetailsUebernommen(const DetailListen& listen) {
  const EinstellungsBereich bereich(einstellungen_);
  Projekt().DetailsZurueckschreiben(listen);
  TFolgen r;
  r.InventarNeu = true;
  return r;
}

TFolgen TProjektEditor::DruckflaggenUebernommen(const TDruckFlaggen& flaggen) {
  DruckFlaggenSetzen(Projekt(), flaggen);
  return {};
}

TFolgen TProjektEditor::DruckVorauswaehlen(DruckBaum baum) {
  DruckVorauswahl(Projekt(), baum);
  return {};
}

// The dialog has already written the new name into the object; `alt` is the one before. If the
// name fails a check, `alt` is put back: a panel renamed from "W1" to "W2" while another is called
// "W2" becomes "W1" again, with a message. The tree entry is written either way.
TFolgen TProjektEditor::PlattendatenName(Familie f, int32_t index, const std::string& alt) {
  TFolgen r;
  Dokument& d = Projekt();
  if (index < 0 || index >= ObjektAnzahl(d, f)) return r;
  // The dialog judges the name itself; what reaches the project must still
  // be a name the project file keeps and that no other object carries.
  const std::string& name = ObjektName(d, f, index);
  const FreitextFehler fehler = FreitextPruefen(name, false, kNamenMax);
  if (fehler != FreitextFehler::Keiner) {
    r.Meldung = FreitextFehlerText(fehler, Sprache(), kNamenMax);
  } else {
    for (int32_t k = 0; k < ObjektAnzahl(d, f); ++k) {
      if (k != index && ObjektName(d, f, k) == name) r.Meldung = std::string(kNameVergeben);
    }
  }
  // `name` refers to the string restored here, so from this point it reads as `alt`. The check
  // above has to be complete before this.
  if (!r.Meldung.empty()) {
    switch (f) {
      case Familie::EJ:
        d.FE[index].PlattenName = alt;
        break;
      case Familie::VKA:
        d.FM[index].PlattenName = alt;
        break;
      case Familie::HZ:
        d.FT[index].PlattenName = alt;
        break;
    }
  }
  // The dialog has shown the object on its page; the tree follows. The
  // dialog changes no part's kind: the names are what the user left in it,
  // none is given anew.
  TFolgen baum = BaumEintrag(f, false);
  // Set before the merge, which replaces a message only by one that is not empty; NameGeaendert
  // brings none, so the refusal is kept.
  baum.Meldung = std::move(r.Meldung);
  baum.Anhaengen(NameGeaendert(f, index));
  return baum;
}

// --- The project ---------------------------------------------------------------------------

TFolgen TProjektEditor::Starten() {
  const EinstellungsBereich bereich(einstellungen_);
  if (dokument_ == nullptr) {
    dokument_ = std::make_unique<Dokument>();
    dokument_->EinstellungenSetzen(einstellungen_);
  }
  StandardObjekteBenennen(Projekt());
  TFolgen r;
  r.InventarNeu = true;
  r.Zeichnen = {{Familie::HZ, "I_Grafik"},
                {Familie::EJ, "I_PKE_Windlast"},
                {Familie::EJ, "I_PKE_Lasten1"},
                {Familie::VKA, "I_VKA_SchraubenGrafik"}};
  return r;
}

// Reads a file into the open project. The header is set aside first and returned by the guard's
// destructor on every exit before `gelesen` is set, whether by return or by exception.
DateiErgebnis TProjektEditor::Laden(const std::string& pfad, bool verwaisteUebernehmen) {
  Dokument& d = Projekt();
  // The header read starts empty; it comes back when the file is not read
  // (also when reading it throws).
  struct Zurueck {
    Dokument& d;
    TProjektDaten kopf;
    bool gelesen = false;
    ~Zurueck() {
      if (!gelesen) d.ProjDaten = std::move(kopf);
    }
  } zurueck{d, std::move(d.ProjDaten)};
  d.ProjDaten = TProjektDaten(Sprache());
  DateiErgebnis e = d.DateiLaden(pfad, verwaisteUebernehmen);
  if (!e.Ok()) return e;
  // From here on the new header stays, even if a later step throws, because the objects read from
  // the file are already in the project.
  zurueck.gelesen = true;
  // A family the file lacks gets the start's default object, named in the
  // language the program runs in.
  const EinstellungsBereich bereich(einstellungen_);
  Dokument leer(d.Detailbenennung());
  StandardObjekteBenennen(leer);
  // The comma joins both steps under the one condition. For a file with HZ panels only, FE and FM
  // exchange their former objects for the defaults and restart at index 0, while FT stays as read.
  // The former objects are destroyed along with `leer`.
  if (!e.Gelesen[0]) std::swap(d.FT.Objekte, leer.FT.Objekte), d.FT.AktuellIndex = 0;
  if (!e.Gelesen[1]) std::swap(d.FE.Objekte, leer.FE.Objekte), d.FE.AktuellIndex = 0;
  if (!e.Gelesen[2]) std::swap(d.FM.Objekte, leer.FM.Objekte), d.FM.AktuellIndex = 0;
  // Comes after the exchange, so the inventory also covers default objects put in.
  d.InventarErstellen();
  return e;
}

// Turns datei_ into follow-ups: a stale lock becomes a yes/no question, a held lock a notice, any
// other failure an exception, success an empty answer. `frage` is the text number of the question,
// `befehl` the command repeated after yes. If the status is still Verwaist although the takeover
// was allowed, it counts as a failure, so the question cannot repeat endlessly.
TFolgen TProjektEditor::DateiFolgen(int32_t frage, const std::string& pfad,
                                    bool verwaisteUebernehmen,
                                    TFolgen (TProjektEditor::*befehl)(const std::string&, bool)) {
  TFolgen r;
  if (datei_.Status == DateiStatus::Verwaist && !verwaisteUebernehmen) {
    // A lock nobody holds any more: taken over only when the user says so.
    TEntscheidung e;
    e.Text = GetStringFromResource(frage, Sprache()) + "\n" + pfad;
    e.Fragezeichen = true;
    e.Knoepfe = {TAntwort::Ja, TAntwort::Nein};
    e.Vorgabe = TAntwort::Nein;
    // The path is captured by value because the question outlives this call. No has no action, so
    // the file is left alone.
    e.Aktionen.emplace_back(TAntwort::Ja,
                            [this, befehl, pfad] { return (this->*befehl)(pfad, true); });
    r.Frage = std::move(e);
  } else if (datei_.Status == DateiStatus::Gesperrt) {
    TEntscheidung e;
    // The lock's own message where it says more (a lock file that may be
    // left by a crash).
    e.Text = datei_.Meldung.empty() ? GetStringFromResource(9277, Sprache()) : datei_.Meldung;
    e.Knoepfe = {TAntwort::Ok};
    e.Vorgabe = TAntwort::Ok;
    r.Frage = std::move(e);
  } else if (!datei_.Ok()) {
    throw std::runtime_error(datei_.Meldung);
  }
  return r;
}

TFolgen TProjektEditor::Oeffnen(const std::string& pfad, bool verwaisteUebernehmen) {
  // A read that throws leaves a failure on record, not the last success.
  datei_ = DateiErgebnis::Mit(DateiStatus::Fehler, "");
  datei_ = Laden(pfad, verwaisteUebernehmen);
  TFolgen r = DateiFolgen(9032, pfad, verwaisteUebernehmen, &TProjektEditor::Oeffnen);
  // Stays false when a question or a lock notice came back, since the project was not replaced
  // then. The saved state is not recorded here; StandMerken does that.
  r.InventarNeu = datei_.Ok();
  return r;
}

TFolgen TProjektEditor::Speichern(const std::string& ziel, bool verwaisteUebernehmen) {
  return SpeichernAuf(ziel, verwaisteUebernehmen, false);
}

// The two permissions are asked for separately. After yes to a stale lock the command restarts
// through Speichern with `veraendertUeberschreiben` false, so a file changed meanwhile is still
// asked about; yes to that question keeps the lock permission and comes back here with true.
TFolgen TProjektEditor::SpeichernAuf(const std::string& ziel, bool verwaisteUebernehmen,
                                     bool veraendertUeberschreiben) {
  datei_ = DateiErgebnis::Mit(DateiStatus::Fehler, "");
  // The text written is the saved state: the project is not written twice.
  std::string text;
  datei_ = Projekt().DateiSpeichern(ziel, verwaisteUebernehmen, &text, veraendertUeberschreiben);
  // Handled before DateiFolgen, which does not know this status and would throw.
  if (datei_.Status == DateiStatus::Veraendert) {
    // Another program changed the file since it was opened or saved here:
    // overwritten only when the user says so.
    TFolgen r;
    TEntscheidung e;
    e.Text = GetStringFromResource(9034, Sprache()) + "\n" + ziel;
    e.Fragezeichen = true;
    e.Knoepfe = {TAntwort::Ja, TAntwort::Nein};
    e.Vorgabe = TAntwort::Nein;
    e.Aktionen.emplace_back(TAntwort::Ja, [this, ziel, verwaisteUebernehmen] {
      return SpeichernAuf(ziel, verwaisteUebernehmen, true);
    });
    r.Frage = std::move(e);
    return r;
  }
  TFolgen r = DateiFolgen(9031, ziel, verwaisteUebernehmen, &TProjektEditor::Speichern);
  // Reached only if DateiFolgen did not throw, and done only on success, so after a failed or
  // postponed save the project is still compared with the last saved text.
  if (datei_.Ok()) gesichert_ = std::move(text);
  return r;
}

// Writes the whole project as text and compares it with the saved one. A change that was taken
// back therefore counts as saved, and each call costs a full write in memory.
bool TProjektEditor::UngesicherteAenderungen() {
  try {
    return Projekt().DateiText() != gesichert_;
  } catch (const std::exception&) {
    return true;  // an object that cannot be written now: certainly not saved
  }
}

void TProjektEditor::StandMerken() {
  // Raising here would end the opening before its notes are shown.
  try {
    gesichert_ = Projekt().DateiText();
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception&) {
    // The last recorded state stays; the project counts as unsaved while it
    // cannot be written.
  }
}

// --- Pages ------------------------------------------------------------------------------------

TPKHPlatteNeu TProjektEditor::PKH_PlatteZeigen() { return PKH_PlatteNeuAnsicht(Projekt().FT); }

// Builds the view of the current panel; Nachrechnen is not run here. The settings scope gives its
// texts the program's language, as in the two methods below.
TSeitenAnsicht TProjektEditor::PKE_PlatteZeigen() {
  const EinstellungsBereich bereich(einstellungen_);
  return PKE_PlatteNeuAnsicht(Projekt().FE.Aktuell());
}

TSeitenAnsicht TProjektEditor::VKA_PlatteZeigen() {
  const EinstellungsBereich bereich(einstellungen_);
  return VKA_PlatteNeuAnsicht(Projekt().FM.Aktuell());
}

TVKAAnkerNeu TProjektEditor::VKA_AnkerNeu() {
  const EinstellungsBereich bereich(einstellungen_);
  return VKA_AnkerNeuAnsicht(Projekt().FM.Aktuell());
}

}  // namespace karvelo
