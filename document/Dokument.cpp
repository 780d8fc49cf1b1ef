#include "document/Dokument.h"

#include <cmath>

#include "core/Einstellungen.h"
#include "core/Hilfsfunktionen.h"
#include "core/Textsprache.h"
#include "document/Formulardaten.h"
#include "document/Meldungen.h"
#include "model/panel/WindGrundlage.h"

namespace karvelo {
namespace {

// Each panel keeps the wind data it was computed with: a family whose
// panels disagree in what its page writes into every panel (a file merged
// from two versions) is named in a note. The hanger page writes all of its
// wind data into every panel; the restraint page the site (zone, terrain,
// building height) only, each panel keeping its own ratio h/d, q_p and
// coefficients, which are no disagreement then.
void WindGrundlagenNennen(const Dokument& d, DateiErgebnis& e) {
  const auto nennen = [&e](const auto& familie, int32_t name, WindVergleich v) {
    std::vector<const TFertigteil*> platten;
    for (const auto& p : familie.Objekte) platten.push_back(p.get());
    std::string h = WindGrundlagenHinweis(platten, name, v);
    if (h.empty()) return;
    e.Hinweise.push_back(h);
    e.Zustandshinweise.push_back(std::move(h));
  };
  nennen(d.FT, 9671, WindVergleich::Alles);
  nennen(d.FE, 9672, WindVergleich::Standort);
}

}  // namespace

template class FamilienFormat<TFertigteilHZ>;
template class FamilienFormat<TFertigteilEJ>;
template class FamilienFormat<TSchieneFertigteil>;

Dokument::Dokument(Detailnamen Namen) : FT(Namen), FE(Namen), FM(Namen), benennung_(Namen) {
  InventarErstellen();
}

Dokument::~Dokument() = default;

void Dokument::DetailbenennungSetzen(Detailnamen Namen) {
  benennung_ = Namen;
  for (auto& o : FT.Objekte) o->BenennungSetzen(Namen);
}

std::array<FamilienLeser*, 3> Dokument::Familien() { return {&ftFormat_, &feFormat_, &fmFormat_}; }

DateiErgebnis Dokument::DateiSpeichern(std::string_view ziel, bool verwaisteUebernehmen,
                                       std::string* geschrieben, bool veraendertUeberschreiben) {
  const EinstellungsBereich bereich(einstellungen_);
  DateiErgebnis e = Datei.Speichern(ziel, ProjDaten, Familien(), verwaisteUebernehmen, geschrieben,
                                    veraendertUeberschreiben);
  if (e.Ok()) e.Hinweise = NichtNachgewiesen();
  return e;
}

std::vector<std::string> Dokument::NichtNachgewiesen() const {
  const int32_t sprache = Textsprache();
  std::vector<std::string> r;
  const auto keineZahl = [](float v) { return !std::isfinite(v); };
  for (int32_t i = 0; i < FT.Anzahl(); ++i) {
    const TFertigteilHZ& p = FT[i];
    // What the panel waits for, also the carried panel whose loads it takes.
    std::string was = p.EingabeHinweis().Text(sprache);
    if (was.empty()) {
      bool ohneZahl = !p.EingabenEndlich();
      for (int32_t t = TFertigteilHZ::kPKH1; t <= TFertigteilHZ::kDZu2; ++t) {
        const TBauteil& b = p.Bauteil(t);
        ohneZahl = ohneZahl || keineZahl(b.GetDrucklast()) || keineZahl(b.GetWindDruck()) ||
                   keineZahl(b.GetWindSog());
      }
      ohneZahl = ohneZahl || keineZahl(p.PKH1().GetLast()) || keineZahl(p.PKH2().GetLast());
      if (ohneZahl) was = meldung::WertOhneZahl();
    }
    if (!was.empty())
      r.push_back(meldung::NichtNachgewiesen(Familie::HZ, p.PlattenName, i + 1, was));
  }
  for (int32_t i = 0; i < FE.Anzahl(); ++i) {
    const TFertigteilEJ& p = FE[i];
    Textfolge t = p.WindHinweis();
    // An anchor the reader added stays the program's guess until its
    // position is entered, the type and level the file did not give until
    // the user sets each; the note names what waits as the page does.
    if (const int32_t id = p.ErgaenztHinweisId(); id != 0) t.Id(id);
    if (!t.Leer())
      r.push_back(meldung::NichtNachgewiesen(Familie::EJ, p.PlattenName, i + 1, t.Text(sprache)));
  }
  return r;
}

DateiErgebnis Dokument::DateiSpeichern() {
  if (Datei.DateiPfad().empty() || Datei.NurLesen())
    return DateiErgebnis::Mit(DateiStatus::Fehler, "");
  return DateiSpeichern(Datei.DateiPfad());
}

DateiErgebnis Dokument::DateiLaden(std::string_view pfad, bool verwaisteUebernehmen) {
  const EinstellungsBereich bereich(einstellungen_);
  DateiErgebnis e = Datei.Laden(pfad, ProjDaten, Familien(), verwaisteUebernehmen);
  if (e.Ok()) {
    NachDemLaden();
    WindGrundlagenNennen(*this, e);
  }
  return e;
}

DateiErgebnis Dokument::AusText(std::string_view bytes, std::string_view pfad) {
  const EinstellungsBereich bereich(einstellungen_);
  DateiErgebnis e = ProjektEinlesen(bytes, ProjDaten, Familien(), pfad);
  if (e.Ok()) {
    NachDemLaden();
    WindGrundlagenNennen(*this, e);
  }
  return e;
}

void Dokument::NachDemLaden() {
  DetailbenennungSetzen(Detailnamen::AusDatei);
  InventarErstellen();
}

std::string Dokument::DateiText() {
  const EinstellungsBereich bereich(einstellungen_);
  return ContainerText(ProjDaten, Familien());
}

void Dokument::InventarErstellen() {
  Inventar.Clear();
  ZusatzInv.Clear();
  InventarHZ(FT, Inventar, ZusatzInv);
  InventarEJ(FE, Inventar, ZusatzInv);
  InventarVKA(FM, Inventar);
  Inventar.NamenAutomatischNeuSetzen(benennung_);
}

std::string Dokument::DetailKontrolle(std::string_view Bezeichnung,
                                      std::string_view Einbauteil) const {
  return karvelo::DetailKontrolle(Inventar, Bezeichnung, Einbauteil);
}

std::string Dokument::EinbauteilKontrolle(std::string_view Bezeichnung,
                                          std::string_view Einbauteil) const {
  return karvelo::EinbauteilKontrolle(Inventar, Bezeichnung, Einbauteil);
}

DetailListen Dokument::DetailsSammeln() {
  InventarErstellen();
  DetailListen L;
  DetailsSammelnHZ(FT, L);
  DetailsSammelnEJ(FE, L);
  DetailsSammelnVKA(FM, L);
  L.Benennung = benennung_;
  return L;
}

void Dokument::DetailsZurueckschreiben(const DetailListen& L) {
  // Called once the details dialog closed with OK (closed otherwise it
  // hands nothing back): what the user changed there, `L` against the lists
  // the parts give now, reaches the parts of the rows changed, and nothing
  // else.
  if (L.Benennung != benennung_) DetailbenennungSetzen(L.Benennung);
  DetailsZurueckHZ(L, FT);
  DetailsZurueckEJ(L, FE);
  DetailsZurueckVKA(L, FM);
  InventarErstellen();
}

std::vector<std::string> Dokument::FdfExportieren(const std::filesystem::path& ordner) const {
  const EinstellungsBereich bereich(einstellungen_);
  return DetailDatenExportieren(
      FdfDetailListe(FT), ProjDaten,
      [this](int32_t i) { return i >= 0 && i < FT.Anzahl() ? FT[i].GetDicke() : std::nanf(""); },
      ordner);
}

bool Dokument::LastmatrixSpeichern(std::string_view ziel, std::string* geschrieben,
                                   std::string* fehler) const {
  const EinstellungsBereich bereich(einstellungen_);
  return karvelo::LastmatrixSpeichern(ziel, LastmatrixBloecke(FM), geschrieben, fehler);
}

AnsichtenDaten Dokument::AnsichtenVorbereiten() const {
  return karvelo::AnsichtenVorbereiten(ProjDaten, PlattenZeiger(FT), PlattenZeiger(FE));
}

void Dokument::AnsichtenUebernehmen(const AnsichtenDaten& daten) {
  karvelo::AnsichtenUebernehmen(daten, ProjDaten, PlattenZeiger(FT), PlattenZeiger(FE));
}

bool Dokument::HZPlatteLoeschen(int32_t index, std::vector<HZFreigabe>* frei) {
  return karvelo::HZPlatteLoeschen(FT, index, frei);
}

}  // namespace karvelo
