#include "document/Dokument.h"

#include <cmath>

#include "core/Hilfsfunktionen.h"
#include "document/Formulardaten.h"

namespace karvelo {

Dokument::Dokument() { InventarErstellen(); }

std::array<FamilienLeser*, 3> Dokument::Familien() { return {&ftFormat_, &feFormat_, &fmFormat_}; }

DateiErgebnis Dokument::DateiSpeichern(std::string_view ziel, bool verwaisteUebernehmen) {
  return Datei.Speichern(ziel, ProjDaten, Familien(), verwaisteUebernehmen);
}

DateiErgebnis Dokument::DateiSpeichern() {
  if (Datei.DateiPfad().empty() || Datei.NurLesen())
    return DateiErgebnis::Mit(DateiStatus::Fehler, "");
  return DateiSpeichern(Datei.DateiPfad());
}

namespace {
// Names read from a file are the user's: automatic naming is off while the
// parts read their blocks (a part that re-dimensions itself on reading would
// otherwise replace its stored detail name). A load that fails leaves the
// switch as it was, like the rest of the open project.
class NamenAusDatei {
 public:
  NamenAusDatei() : vorher_(Detailname_Automatisch) { Detailname_Automatisch = false; }
  ~NamenAusDatei() {
    if (!gelesen_) Detailname_Automatisch = vorher_;
  }
  void Gelesen() { gelesen_ = true; }

 private:
  bool vorher_;
  bool gelesen_ = false;
};
}  // namespace

DateiErgebnis Dokument::DateiLaden(std::string_view pfad, bool verwaisteUebernehmen) {
  NamenAusDatei namen;
  DateiErgebnis e = Datei.Laden(pfad, ProjDaten, Familien(), verwaisteUebernehmen);
  if (e.Ok()) {
    namen.Gelesen();
    NachDemLaden();
  }
  return e;
}

DateiErgebnis Dokument::AusText(std::string_view bytes) {
  NamenAusDatei namen;
  DateiErgebnis e = ProjektEinlesen(bytes, ProjDaten, Familien());
  if (e.Ok()) {
    namen.Gelesen();
    NachDemLaden();
  }
  return e;
}

void Dokument::NachDemLaden() {
  Detailname_Automatisch = false;
  InventarErstellen();
}

std::string Dokument::DateiText() { return ContainerText(ProjDaten, Familien()); }

void Dokument::InventarErstellen() {
  Inventar.Clear();
  ZusatzInv.Clear();
  InventarHZ(FT, Inventar, ZusatzInv);
  InventarEJ(FE, Inventar, ZusatzInv);
  InventarVKA(FM, Inventar);
  if (Detailname_Automatisch) Inventar.NamenAutomatischNeuSetzen();
}

std::string Dokument::DetailKontrolle(std::string_view Bezeichnung, std::string_view Einbauteil) const {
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
  return L;
}

void Dokument::DetailsZurueckschreiben(const DetailListen& L) {
  DetailsZurueckHZ(L, FT);
  DetailsZurueckEJ(L, FE);
  DetailsZurueckVKA(L, FM);
  InventarErstellen();
}

void Dokument::FdfExportieren(const std::filesystem::path& ordner) const {
  DetailDatenExportieren(
      FdfDetailListe(FT), ProjDaten,
      [this](int32_t i) { return i >= 0 && i < FT.Anzahl() ? FT[i].GetDicke() : std::nanf(""); }, ordner);
}

bool Dokument::LastmatrixSpeichern(std::string_view ziel, std::string* geschrieben,
                                   std::string* fehler) const {
  return karvelo::LastmatrixSpeichern(ziel, LastmatrixBloecke(FM), geschrieben, fehler);
}

AnsichtenDaten Dokument::AnsichtenVorbereiten() const {
  return karvelo::AnsichtenVorbereiten(ProjDaten, PlattenZeiger(FT), PlattenZeiger(FE));
}

void Dokument::AnsichtenUebernehmen(const AnsichtenDaten& daten) {
  karvelo::AnsichtenUebernehmen(daten, ProjDaten, PlattenZeiger(FT), PlattenZeiger(FE));
}

bool Dokument::HZPlatteLoeschen(int32_t index) { return karvelo::HZPlatteLoeschen(FT, index); }

}  // namespace karvelo
