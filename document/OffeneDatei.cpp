#include "document/OffeneDatei.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <exception>
#include <filesystem>
#include <iterator>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/FileUtil.h"
#include "core/Hilfsfunktionen.h"
#include "document/Meldungen.h"
#include "document/Parallel.h"
#include "document/ProjektDatei.h"

namespace karvelo {
namespace {

// Longest file name most Linux file systems take.
constexpr std::size_t kNameMax = NAME_MAX;

std::string VollerPfad(std::string_view pfad) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(std::filesystem::path(std::string(pfad)), ec);
  if (ec) p = std::filesystem::path(std::string(pfad));
  return p.lexically_normal().string();
}

std::filesystem::path Ordner(const std::string& pfad) {
  const std::filesystem::path p(pfad);
  return p.has_parent_path() ? p.parent_path() : std::filesystem::path(".");
}

// `speichern`: the lock of a save's target, whose refusal says that nothing
// was saved.
DateiErgebnis SperrErgebnis(const std::string& projektPfad, SperrZustand z, SperrMangel m,
                            const std::string& fehler, bool speichern = false) {
  const std::string nicht = speichern ? " " + meldung::NichtGespeichert() : std::string();
  if (z == SperrZustand::Ungueltig) {
    return DateiErgebnis::Mit(
        DateiStatus::Fehler,
        meldung::SperreUngueltig(Sperre::SperrPfad(projektPfad), static_cast<int32_t>(m)));
  }
  if (!fehler.empty()) return DateiErgebnis::Mit(DateiStatus::Fehler, fehler);
  if (z == SperrZustand::Verwaist) return DateiErgebnis::Mit(DateiStatus::Verwaist, "");
  if (z == SperrZustand::Ungewiss) {
    return DateiErgebnis::Mit(DateiStatus::Gesperrt,
                              meldung::SperreUngewiss(Sperre::SperrPfad(projektPfad)) + nicht);
  }
  return DateiErgebnis::Mit(DateiStatus::Gesperrt, meldung::DateiGeoeffnet() + nicht);
}

void AlleVerwerfen(const std::array<FamilienLeser*, 3>& familien) {
  for (FamilienLeser* f : familien) {
    if (f != nullptr) f->Verwerfen();
  }
}

// What Parsen found besides the objects.
struct Gelesen {
  ContainerInhalt inhalt;
  std::vector<std::string> hinweise;
  std::vector<std::string> zustand;  // those of the project's state (DateiErgebnis)
  bool abgelehnt = false;            // objects were left out
  bool kopfBeschaedigt = false;      // the project data do not read back as they stand
  bool neueresFormat = false;        // a newer format than this version knows wrote the file
};

// Checks and parses the bytes into the families' new objects and the header
// into `g`. Nothing of the open project changes.
DateiErgebnis Parsen(std::string_view bytes, std::string_view pfad, const TProjektDaten& kopf,
                     const std::array<FamilienLeser*, 3>& familien, Gelesen& g) {
  try {
    // The blocks are read where they lie in `bytes`, which outlives `g`'s
    // use here.
    g.inhalt = ContainerAnsehen(bytes, kopf, IstKrvDatei(pfad));
    if (g.inhalt.Befund != ContainerBefund::Ok) {
      return DateiErgebnis::Mit(DateiStatus::Fehler, meldung::ContainerMangel(g.inhalt, pfad));
    }
    // The blocks of every family are read side by side; what they gave is
    // noted family by family.
    std::array<std::size_t, 4> ab{};
    for (std::size_t i = 0; i < 3; ++i) {
      const bool lesen = g.inhalt.Texte[i] && familien[i] != nullptr;
      ab[i + 1] = ab[i] + (lesen ? g.inhalt.Texte[i]->size() : 0);
      if (lesen) familien[i]->LesenBeginnen(g.inhalt.Texte[i]->size());
    }
    // Only the file's last block may take the last line without line end.
    std::atomic<bool> ohneZeilenendeGenommen = false;
    try {
      JedenIndexParallel(ab[3], [&](std::size_t k) {
        const std::size_t i = k < ab[1] ? 0 : (k < ab[2] ? 1 : 2);
        const std::vector<DateiBlock>& bloecke = *g.inhalt.Texte[i];
        const std::size_t j = k - ab[i];
        const bool letzter =
            g.inhalt.KontrolleLetzterBlock == static_cast<Familie>(i) && j + 1 == bloecke.size();
        if (familien[i]->BlockLesen(j, bloecke[j], letzter)) ohneZeilenendeGenommen = true;
      });
    } catch (const BlockIncompleteError& e) {
      ContainerInhalt c;
      c.Befund = ContainerBefund::Abgeschnitten;
      c.Sektion = g.inhalt.KontrolleLetzterBlock;
      c.SchnittZeile = e.Zeile;
      c.SchnittWert = e.Wert;
      c.SchnittSchluessel = e.Schluessel;
      AlleVerwerfen(familien);
      return DateiErgebnis::Mit(DateiStatus::Fehler, meldung::ContainerMangel(c, pfad));
    }
    // Bytes after the last line end that no block took as its last line
    // belong to no value: named once, as such bytes.
    if (g.inhalt.Nachspann && !ohneZeilenendeGenommen) {
      std::erase(g.inhalt.FremdeBytes, g.inhalt.Nachspann->Zeile);
    }
    // A file of a newer format than this version knows may hold values it
    // does not read, or reads otherwise: said first, since objects it
    // refuses or a header it does not read back follow from it.
    if (g.inhalt.Format.Revision > kFormatRevision) {
      g.neueresFormat = true;
      g.hinweise.push_back(meldung::NeueresFormat(g.inhalt.Format));
    }
    // Line ends a tool changed in every line concern the whole file: first.
    if (g.inhalt.Zeilenenden != ContainerInhalt::Zeilenende::Ok) {
      g.hinweise.push_back(meldung::Zeilenenden(g.inhalt.Zeilenenden));
    }
    // Bytes that are not UTF-8, read as Windows-1252: said first, as they
    // concern the file as a whole; then header fields taken without
    // invisible characters or cut, as they stand first in the file.
    if (!g.inhalt.FremdeBytes.empty()) {
      g.hinweise.push_back(
          meldung::FremdeBytes(g.inhalt.FremdeBytes, DateiZeilen(bytes), g.inhalt.FremdeBytesUtf8));
    }
    if (g.inhalt.Nachspann && !ohneZeilenendeGenommen) {
      const ContainerInhalt::Rest& r = *g.inhalt.Nachspann;
      g.hinweise.push_back(meldung::Nachspann(r.Zeile, r.Text, r.Bytes));
    } else if (g.inhalt.Nachspann) {
      // Control characters after the value taken (a DOS end-of-file byte)
      // belong to no value.
      const ContainerInhalt::Rest& r = *g.inhalt.Nachspann;
      const std::string rest = r.Text.substr(OhneSteuerzeichenAmEnde(r.Text).size());
      if (!rest.empty()) g.hinweise.push_back(meldung::Nachspann(r.Zeile, rest, rest));
    }
    if (!g.inhalt.KopfAngepasst.empty()) {
      g.hinweise.push_back(meldung::KopfAngepasst(g.inhalt.KopfAngepasst));
    }
    for (std::size_t i = 0; i < 3; ++i) {
      if (!g.inhalt.Texte[i] || familien[i] == nullptr) continue;
      LeseBericht bericht;
      familien[i]->LesenBeenden(bericht);
      meldung::ObjektHinweise(static_cast<Familie>(i), bericht, g.hinweise);
      LeseBericht vermerkt;
      vermerkt.Vermerkt = bericht.Vermerkt;
      meldung::ObjektHinweise(static_cast<Familie>(i), vermerkt, g.zustand);
      if (!bericht.Abgelehnt.empty()) g.abgelehnt = true;
    }
    // Objects of a section that a later one replaced are not in the project;
    // a header that does not read back as its lines stand may hold shifted
    // fields. Both are said, and the file is not overwritten by mistake.
    for (const auto& e : g.inhalt.Ersetzt) {
      g.hinweise.push_back(meldung::SektionErsetzt(e.F, e.Objekte));
      g.abgelehnt = true;
    }
    if (g.inhalt.KopfAbweichung > 0) {
      const std::vector<std::string> zeilen = DateiZeilen(bytes);
      const auto k = static_cast<std::size_t>(g.inhalt.KopfAbweichung - 1);
      g.hinweise.push_back(meldung::KopfBeschaedigt(g.inhalt.KopfAbweichung,
                                                    k < zeilen.size() ? zeilen[k] : std::string()));
      g.kopfBeschaedigt = true;
    }
  } catch (const std::exception& e) {
    AlleVerwerfen(familien);
    return DateiErgebnis::Mit(DateiStatus::Fehler, e.what());
  }
  return {};
}

// Puts what Parsen read in place and returns the families it replaced.
// Cannot fail.
std::array<bool, 3> Einsetzen(Gelesen& g, TProjektDaten& kopf,
                              const std::array<FamilienLeser*, 3>& familien) noexcept {
  std::array<bool, 3> gelesen{};
  for (std::size_t i = 0; i < 3; ++i) {
    if (g.inhalt.Texte[i] && familien[i] != nullptr) {
      familien[i]->Uebernehmen();
      gelesen[i] = true;
    }
  }
  if (g.inhalt.KopfGelesen) kopf = std::move(g.inhalt.Kopf);
  return gelesen;
}

// The lock cannot be made where the file lies (the folder is read-only, the
// name with ".temp" is too long, the disk is full): the project can still be
// read.
bool SperreUnmoeglich(int e) {
  return e == EACCES || e == EPERM || e == EROFS || e == ENAMETOOLONG || e == ENOSPC || e == EDQUOT;
}

meldung::NurLesenGrund OhneSperre(int e) {
  switch (e) {
    case ENAMETOOLONG:
      return meldung::NurLesenGrund::SperreUnmoeglich;
    case ENOSPC:
    case EDQUOT:
      return meldung::NurLesenGrund::DatentraegerVoll;
    default:
      return meldung::NurLesenGrund::OrdnerGeschuetzt;
  }
}

}  // namespace

DateiErgebnis ProjektEinlesen(std::string_view bytes, TProjektDaten& kopf,
                              const std::array<FamilienLeser*, 3>& familien,
                              std::string_view pfad) {
  Gelesen g;
  DateiErgebnis e = Parsen(bytes, pfad, kopf, familien, g);
  if (!e.Ok()) return e;
  e.Gelesen = Einsetzen(g, kopf, familien);
  e.Hinweise = std::move(g.hinweise);
  e.Zustandshinweise = std::move(g.zustand);
  return e;
}

std::string ContainerText(const TProjektDaten& kopf,
                          const std::array<FamilienLeser*, 3>& familien) {
  // A header text that would cut the header is not written: it would read
  // back as another header.
  if (const int32_t feld = KopfNichtLesbar(kopf); feld >= 0) {
    throw std::runtime_error(meldung::KopfNichtSpeicherbar(kopf, feld));
  }
  // The objects of every family are written side by side, each block as its
  // bytes; the file is joined from them in one buffer. An object that cannot
  // be written is reported as the first in file order, as when they are
  // written one after the other.
  std::array<std::size_t, 4> ab{};
  for (std::size_t i = 0; i < 3; ++i) {
    ab[i + 1] = ab[i] + (familien[i] != nullptr ? familien[i]->Objektanzahl() : 0);
  }
  std::vector<std::string> alle = JeIndexParallel(ab[3], [&](std::size_t k) {
    const std::size_t i = k < ab[1] ? 0 : (k < ab[2] ? 1 : 2);
    try {
      return familien[i]->BlockBytes(k - ab[i]);
    } catch (const SaveRefusedError& v) {
      throw std::runtime_error(meldung::SpeichernVerweigert(static_cast<Familie>(i), v));
    }
  });
  std::array<std::vector<std::string>, 3> bloecke;
  for (std::size_t i = 0; i < 3; ++i) {
    bloecke[i].assign(
        std::make_move_iterator(alle.begin() + static_cast<std::ptrdiff_t>(ab[i])),
        std::make_move_iterator(alle.begin() + static_cast<std::ptrdiff_t>(ab[i + 1])));
  }
  return ContainerBytes(kopf, bloecke);
}

std::string OffeneDatei::Fenstertitel(std::string_view titel) const {
  std::string t(titel);
  if (!pfad_.empty()) t += std::string(55, ' ') + pfad_;
  return t;
}

OffeneDatei::DateiStand OffeneDatei::DateiStand::Von(const std::string& pfad) {
  struct stat st {};
  DateiStand s;
  if (::stat(pfad.c_str(), &st) != 0) return s;
  s.Bekannt = true;
  s.Geraet = static_cast<uint64_t>(st.st_dev);
  s.Knoten = static_cast<uint64_t>(st.st_ino);
  s.Sekunden = static_cast<int64_t>(st.st_mtim.tv_sec);
  s.Nanosekunden = static_cast<int64_t>(st.st_mtim.tv_nsec);
  s.Groesse = static_cast<int64_t>(st.st_size);
  return s;
}

bool OffeneDatei::IstOffeneDatei(std::string_view ziel) const {
  if (pfad_.empty()) return false;
  const std::string pfad = VollerPfad(MitKrvEndung(ziel));
  if (Sperre::Aufgeloest(pfad) == Sperre::Aufgeloest(pfad_)) return true;
  const DateiStand a = DateiStand::Von(pfad);
  const DateiStand b = DateiStand::Von(pfad_);
  return a.Bekannt && b.Bekannt && a.Geraet == b.Geraet && a.Knoten == b.Knoten;
}

DateiErgebnis OffeneDatei::Speichern(std::string_view ziel, const TProjektDaten& kopf,
                                     const std::array<FamilienLeser*, 3>& familien,
                                     bool verwaisteUebernehmen, std::string* geschrieben,
                                     bool veraendertUeberschreiben) {
  const std::string pfad = VollerPfad(MitKrvEndung(ziel));
  // A file opened read-only holds what this version did not read (a newer
  // format's values, objects it could not read): it is never written over,
  // whatever name leads to it.
  if (nurLesen_ && IstOffeneDatei(ziel)) {
    return DateiErgebnis::Mit(DateiStatus::Fehler, meldung::NurLesenNichtUeberschreiben(pfad));
  }
  // The lock file's name is the project's name and ".temp".
  if (DateiNameVon(pfad).size() + 5 > kNameMax) {
    return DateiErgebnis::Mit(DateiStatus::Fehler, meldung::NameZuLang(pfad));
  }
  std::string text;
  try {
    text = ContainerText(kopf, familien);
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& e) {
    return DateiErgebnis::Mit(DateiStatus::Fehler, e.what());
  }
  // A write-protected file is not replaced, although the folder would let
  // the rename through.
  if (WriteProtected(pfad)) {
    return DateiErgebnis::Mit(DateiStatus::Fehler, meldung::Schreibgeschuetzt(pfad));
  }
  // The open file, changed or replaced by another program since this one
  // read or wrote it, is not overwritten without a word. A file removed
  // meanwhile holds nothing to lose.
  if (!veraendertUeberschreiben && stand_.Bekannt && !pfad_.empty() &&
      Sperre::Aufgeloest(pfad) == Sperre::Aufgeloest(pfad_)) {
    const DateiStand jetzt = DateiStand::Von(pfad);
    if (jetzt.Bekannt && jetzt != stand_) return DateiErgebnis::Mit(DateiStatus::Veraendert, "");
  }
  std::unique_ptr<Sperre> neu;
  // Another name of the file this instance holds keeps its lock.
  if (sperre_ == nullptr || sperre_->ProjektPfad() != Sperre::Aufgeloest(pfad)) {
    SperrZustand z = SperrZustand::Frei;
    SperrMangel m = SperrMangel::Keiner;
    std::string fehler;
    int err = 0;
    // A hard link of the file this instance holds is no other instance's.
    neu = Sperre::Anlegen(pfad, verwaisteUebernehmen, &z, &fehler, &m, &err, sperre_.get());
    if (neu == nullptr) {
      if (!fehler.empty()) {
        const FileError f{FileErrorKindOf(err), err};
        fehler = (f.kind == FileErrorKind::NoAccess || f.kind == FileErrorKind::ReadOnly)
                     ? meldung::SchreibFehler(f, pfad)
                     : meldung::SperreNichtAnlegbar(pfad, err);
      }
      return SperrErgebnis(pfad, z, m, fehler, true);
    }
  }
  RemoveStaleTempFiles(Ordner(FollowLinks(pfad).string()));
  FileError art;
  if (!WriteFileAtomic(pfad, text, nullptr, &art)) {
    return DateiErgebnis::Mit(DateiStatus::Fehler, meldung::SchreibFehler(art, pfad));
  }
  if (neu != nullptr) sperre_ = std::move(neu);  // the old lock goes
  // The file at the target is a new one: its inode is the one to hold.
  if (sperre_ != nullptr) sperre_->Nachziehen();
  stand_ = DateiStand::Von(pfad);
  pfad_ = pfad;
  name_ = DateiNameVon(pfad);
  nurLesen_ = false;
  if (geschrieben != nullptr) *geschrieben = std::move(text);
  return {};
}

DateiErgebnis OffeneDatei::Laden(std::string_view pfadText, TProjektDaten& kopf,
                                 const std::array<FamilienLeser*, 3>& familien,
                                 bool verwaisteUebernehmen) {
  const std::string pfad = VollerPfad(pfadText);
  SperrMangel mangel = SperrMangel::Keiner;
  const SperrZustand z = Sperre::Pruefen(pfad, &mangel);
  if (z == SperrZustand::Belegt || z == SperrZustand::Ungewiss || z == SperrZustand::Ungueltig)
    return SperrErgebnis(pfad, z, mangel, "");
  if (z == SperrZustand::Verwaist && !verwaisteUebernehmen)
    return DateiErgebnis::Mit(DateiStatus::Verwaist, "");

  // Taken before the read: a change while it reads shows at the next save.
  const DateiStand stand = DateiStand::Von(pfad);
  std::string bytes;
  FileError art;
  if (!ReadFile(pfad, bytes, nullptr, &art)) {
    return DateiErgebnis::Mit(DateiStatus::Fehler, meldung::LeseFehler(art, pfad));
  }
  RemoveStaleTempFiles(Ordner(FollowLinks(pfad).string()));

  Gelesen g;
  DateiErgebnis e = Parsen(bytes, pfad, kopf, familien, g);
  if (!e.Ok()) return e;

  SperrZustand sz = SperrZustand::Frei;
  std::string fehler;
  int err = 0;
  std::unique_ptr<Sperre> neu =
      Sperre::Anlegen(pfad, verwaisteUebernehmen, &sz, &fehler, &mangel, &err);
  std::optional<meldung::NurLesenGrund> nurLesen;
  if (neu == nullptr) {
    // A stale lock the user let us take over but that cannot be rewritten
    // (a full disk) still protects nothing of ours: read-only as well.
    const bool ohneSperre = !fehler.empty() && SperreUnmoeglich(err) &&
                            (sz == SperrZustand::Frei || sz == SperrZustand::Verwaist);
    if (!ohneSperre) {
      AlleVerwerfen(familien);
      if (!fehler.empty()) fehler = meldung::SperreNichtAnlegbarOeffnen(pfad, err);
      return SperrErgebnis(pfad, sz, mangel, fehler);
    }
    nurLesen = OhneSperre(err);
  } else if (::access(pfad.c_str(), W_OK) != 0) {
    nurLesen = meldung::NurLesenGrund::DateiGeschuetzt;
  }
  // A file of a newer format is not saved over (its note says so), lest the
  // values this version does not read be lost.
  if (!nurLesen && !g.neueresFormat && g.abgelehnt)
    nurLesen = meldung::NurLesenGrund::ObjekteAbgelehnt;
  if (!nurLesen && !g.neueresFormat && g.kopfBeschaedigt)
    nurLesen = meldung::NurLesenGrund::KopfBeschaedigt;

  // Nothing below can fail.
  e.Gelesen = Einsetzen(g, kopf, familien);
  sperre_ = std::move(neu);  // the old lock goes (none when read-only for want of one)
  stand_ = stand;
  pfad_ = pfad;
  name_ = DateiNameVon(pfad);
  nurLesen_ = nurLesen.has_value() || g.neueresFormat;
  e.Hinweise = std::move(g.hinweise);
  e.Zustandshinweise = std::move(g.zustand);
  if (nurLesen) e.Hinweise.push_back(meldung::NurLesen(*nurLesen));
  return e;
}

void OffeneDatei::Schliessen() {
  sperre_.reset();
  stand_ = {};
  pfad_.clear();
  name_.clear();
  nurLesen_ = false;
}

}  // namespace karvelo
