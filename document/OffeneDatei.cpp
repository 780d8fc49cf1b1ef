#include "document/OffeneDatei.h"

#include <exception>
#include <filesystem>

#include "core/FileUtil.h"
#include "core/Hilfsfunktionen.h"
#include "document/ProjektDatei.h"

namespace karvelo {
namespace {

std::string VollerPfad(std::string_view pfad) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(std::filesystem::path(std::string(pfad)), ec);
  if (ec) p = std::filesystem::path(std::string(pfad));
  return p.lexically_normal().string();
}

DateiErgebnis SperrErgebnis(SperrZustand z, const std::string& fehler) {
  if (!fehler.empty()) return {DateiStatus::Fehler, fehler};
  if (z == SperrZustand::Verwaist) return {DateiStatus::Verwaist, ""};
  return {DateiStatus::Gesperrt, std::string(kDateiGeoeffnet)};
}

void AlleVerwerfen(const std::array<FamilienLeser*, 3>& familien) {
  for (FamilienLeser* f : familien) {
    if (f != nullptr) f->Verwerfen();
  }
}

// Parses the bytes into the families' new objects and the header into
// `inhalt`. Nothing of the open project changes.
DateiErgebnis Parsen(std::string_view bytes, const TProjektDaten& kopf,
                     const std::array<FamilienLeser*, 3>& familien, ContainerInhalt& inhalt) {
  try {
    inhalt = ContainerLesen(bytes, kopf);
    for (std::size_t i = 0; i < 3; ++i) {
      if (inhalt.Bloecke[i] && familien[i] != nullptr) familien[i]->Lesen(*inhalt.Bloecke[i]);
    }
  } catch (const std::exception& e) {
    AlleVerwerfen(familien);
    return {DateiStatus::Fehler, e.what()};
  }
  return {};
}

// Puts what Parsen read in place and returns the families it replaced.
// Cannot fail.
std::array<bool, 3> Einsetzen(ContainerInhalt& inhalt, TProjektDaten& kopf,
                              const std::array<FamilienLeser*, 3>& familien) noexcept {
  std::array<bool, 3> gelesen{};
  for (std::size_t i = 0; i < 3; ++i) {
    if (inhalt.Bloecke[i] && familien[i] != nullptr) {
      familien[i]->Uebernehmen();
      gelesen[i] = true;
    }
  }
  if (inhalt.KopfGelesen) kopf = std::move(inhalt.Kopf);
  return gelesen;
}

}  // namespace

DateiErgebnis ProjektEinlesen(std::string_view bytes, TProjektDaten& kopf,
                              const std::array<FamilienLeser*, 3>& familien) {
  ContainerInhalt inhalt;
  DateiErgebnis e = Parsen(bytes, kopf, familien, inhalt);
  if (e.Ok()) e.Gelesen = Einsetzen(inhalt, kopf, familien);
  return e;
}

std::string ContainerText(const TProjektDaten& kopf, const std::array<FamilienLeser*, 3>& familien) {
  std::array<std::vector<std::string>, 3> zeilen;
  for (std::size_t i = 0; i < 3; ++i) {
    if (familien[i] != nullptr) familien[i]->Schreiben(zeilen[i]);
  }
  return ZeilenAlsDatei(ContainerZeilen(kopf, zeilen));
}

std::string OffeneDatei::Fenstertitel(std::string_view titel) const {
  std::string t(titel);
  if (!pfad_.empty()) t += std::string(55, ' ') + pfad_;
  return t;
}

DateiErgebnis OffeneDatei::Speichern(std::string_view ziel, const TProjektDaten& kopf,
                                     const std::array<FamilienLeser*, 3>& familien,
                                     bool verwaisteUebernehmen) {
  const std::string pfad = VollerPfad(MitKrvEndung(ziel));
  std::string text;
  try {
    text = ContainerText(kopf, familien);
  } catch (const std::exception& e) {
    return {DateiStatus::Fehler, e.what()};
  }
  std::unique_ptr<Sperre> neu;
  if (pfad != pfad_ || sperre_ == nullptr) {
    SperrZustand z = SperrZustand::Frei;
    std::string fehler;
    neu = Sperre::Anlegen(pfad, verwaisteUebernehmen, &z, &fehler);
    if (neu == nullptr) return SperrErgebnis(z, fehler);
  }
  std::string fehler;
  if (!WriteFileAtomic(pfad, text, &fehler)) return {DateiStatus::Fehler, fehler};
  if (neu != nullptr) sperre_ = std::move(neu);  // the old lock goes
  pfad_ = pfad;
  name_ = DateiNameVon(pfad);
  return {};
}

DateiErgebnis OffeneDatei::Laden(std::string_view pfadText, TProjektDaten& kopf,
                                 const std::array<FamilienLeser*, 3>& familien,
                                 bool verwaisteUebernehmen) {
  const std::string pfad = VollerPfad(pfadText);
  const SperrZustand z = Sperre::Pruefen(pfad);
  if (z == SperrZustand::Belegt) return {DateiStatus::Gesperrt, std::string(kDateiGeoeffnet)};
  if (z == SperrZustand::Verwaist && !verwaisteUebernehmen) return {DateiStatus::Verwaist, ""};

  std::string bytes;
  std::string fehler;
  if (!ReadFile(pfad, bytes, &fehler)) return {DateiStatus::Fehler, fehler};

  ContainerInhalt inhalt;
  DateiErgebnis e = Parsen(bytes, kopf, familien, inhalt);
  if (!e.Ok()) return e;

  SperrZustand sz = SperrZustand::Frei;
  std::unique_ptr<Sperre> neu = Sperre::Anlegen(pfad, verwaisteUebernehmen, &sz, &fehler);
  if (neu == nullptr) {
    AlleVerwerfen(familien);
    return SperrErgebnis(sz, fehler);
  }

  // Nothing below can fail.
  DateiErgebnis ok;
  ok.Gelesen = Einsetzen(inhalt, kopf, familien);
  sperre_ = std::move(neu);
  pfad_ = pfad;
  name_ = DateiNameVon(pfad);
  return ok;
}

void OffeneDatei::Schliessen() {
  sperre_.reset();
  pfad_.clear();
  name_.clear();
}

}  // namespace karvelo
