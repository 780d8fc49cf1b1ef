#pragma once
// The texts the project file commands show, in the language of the calling
// thread (karvelo::Textsprache; the project's file commands set it from the
// window's settings): refusals of files that are not projects or ended
// early, file errors, notes after opening and refusals of a save.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/FileUtil.h"
#include "document/Familie.h"
#include "document/ProjektDatei.h"

namespace karvelo::meldung {

// "Platte" for the two panel families, "Fertigteil" for channel elements.
std::string Objektart(Familie f);
// The section of a family by its marker and family name.
std::string Sektion(Familie f);

// The container check's finding for the file at `pfad` (Befund not Ok).
std::string ContainerMangel(const ContainerInhalt& c, std::string_view pfad);
// A file that could not be read / written, by the kind of the error; the
// system's error, in the user's language, follows where the kind alone does
// not say it.
std::string LeseFehler(const FileError& f, std::string_view pfad);
std::string SchreibFehler(const FileError& f, std::string_view pfad);
// A file name whose lock file would exceed the file system's limit.
std::string NameZuLang(std::string_view pfad);
// A target that the user may not write.
std::string Schreibgeschuetzt(std::string_view pfad);
// The lock cannot be created where the project is saved (`errnum` the
// system's error number).
std::string SperreNichtAnlegbar(std::string_view pfad, int errnum);
// The same when a project is being opened.
std::string SperreNichtAnlegbarOeffnen(std::string_view pfad, int errnum);
// A lock path that holds no lock of this program; `grund` one of the reasons
// of Sperre (SperrMangel).
std::string SperreUngueltig(std::string_view sperrPfad, int32_t grund);

// A form-data file numbered because the detail `erstes` has the plain name
// `name` already: the file of `zweites` is `neu`.
std::string FdfUmbenannt(std::string_view erstes, std::string_view zweites, std::string_view name,
                         std::string_view neu);

enum class NurLesenGrund {
  OrdnerGeschuetzt,
  DateiGeschuetzt,
  ObjekteAbgelehnt,
  SperreUnmoeglich,
  DatentraegerVoll,  // no room for the lock file
  KopfBeschaedigt,   // every object was read, the project data are damaged
};
// The refusal to write over a file opened read-only, with its path.
std::string NurLesenNichtUeberschreiben(std::string_view pfad);
// The note that the project was opened read-only.
std::string NurLesen(NurLesenGrund g);
// The note that the project was opened read-only because a newer version
// wrote it, in a format (`f`) this version does not know: which version,
// and which formats this one knows.
std::string NeueresFormat(const Formatangabe& f);

// Notes of reading a family: refused and corrected objects, and objects
// read as they stand with a note.
void ObjektHinweise(Familie f, const LeseBericht& b, std::vector<std::string>& hinweise);

// A save refused for an object of family f.
std::string SpeichernVerweigert(Familie f, const SaveRefusedError& v);

// After a save, an object of family f saved as it stands that cannot be
// verified yet (named as PlattenBezeichnung names it, `nummer` its place in
// its family from 1) and what it still needs (`was`, sentences that begin
// with a blank, as the pages' notes).
std::string NichtNachgewiesen(Familie f, std::string_view name, int32_t nummer,
                              std::string_view was);
// A value of the object that is no number for another reason.
std::string WertOhneZahl();

// A section that a later section of the same family replaced; `objekte`
// objects of it are not in the opened project.
std::string SektionErsetzt(Familie f, int32_t objekte);
// The project block does not read back as its lines stand, from file line
// `zeile` (from 1) on.
std::string KopfBeschaedigt(int32_t zeile, std::string_view text);
// A save refused for the header field `feld` (KopfNichtLesbar).
std::string KopfNichtSpeicherbar(const TProjektDaten& kopf, int32_t feld);
// Header fields and view names the reader took without their invisible
// characters or cut (ContainerInhalt::KopfAngepasst); "" for none.
std::string KopfAngepasst(const std::vector<FreitextAnpassung>& a);
// The lines of a file read as UTF-8 that held bytes that are not UTF-8 and
// were read as Windows-1252 (ContainerInhalt::FremdeBytes): the first eight
// with their texts as read (`dateiZeilen`, the file's lines), the count of
// the rest; "" for none.
// With `alsUtf8` (ContainerInhalt::FremdeBytesUtf8) the lines of a
// Windows-1252 file whose bytes were read as UTF-8.
std::string FremdeBytes(const std::vector<int32_t>& zeilen,
                        const std::vector<std::string>& dateiZeilen, bool alsUtf8 = false);
// Bytes after the file's last line end (`zeile`, its text as read and its
// bytes): they belong to no value and are dropped.
std::string Nachspann(int32_t zeile, std::string_view text, std::string_view bytes);
// Every line of the file ended otherwise than the writer ends it
// (ContainerInhalt::Zeilenenden, not Ok).
std::string Zeilenenden(ContainerInhalt::Zeilenende art);

// Notes on the link between panels on hangers found on opening (file line
// `zeile` from 1, the field and the value as the file holds it):
// - the additional panel named is no other panel with dowel connections;
//   the link is released;
std::string ZusPlatteGeloest(int32_t zeile, std::string_view feld, std::string_view wert);
// - the name is not that of the panel the index at `indexZeile` names
//   (`name`); the link is released;
std::string ZusPlatteNameAnders(int32_t zeile, std::string_view wert, int32_t indexZeile,
                                std::string_view name);
// - a name without an index (-1 at `indexZeile`); the name is removed;
std::string ZusPlatteNameOhneIndex(int32_t zeile, std::string_view wert, int32_t indexZeile);
// - an entry of the connection list that names no panel carrying this one;
//   the entry is released;
std::string VerbindungGeloest(int32_t zeile, std::string_view wert);
// - an entry that an earlier entry (at `ersteZeile`) names already; it is
//   released;
std::string VerbindungDoppelt(int32_t zeile, std::string_view wert, int32_t ersteZeile);
// - the additional panel `name` carries this panel itself, directly or
//   through other panels (a ring); the link is released;
// (`namensZeile` the line of the name, `gespeichert` the name it held,
//   emptied with the index)
std::string ZusPlatteRing(int32_t zeile, std::string_view wert, std::string_view name,
                          int32_t namensZeile, std::string_view gespeichert);
// A panel as notes name it: its name, or for a panel without one its place
// in the file ("Nr. 1", as the heading of its note calls it).
std::string PlattenBezeichnung(std::string_view name, int32_t nummer);
// - the additional panel `name` did not list this panel among the panels
//   carrying it; the entry is added there, so its loads flow to this panel.
std::string VerbindungErgaenzt(int32_t zeile, std::string_view wert, std::string_view name);
// A restraint panel's block ends at file line `zeile` without the block of
// its second anchor (`fehlend` 1) or of both (2); the reader added them
// (the second as the mirror image of the first) and the user must confirm
// them.
std::string AnkerErgaenzt(int32_t zeile, int32_t fehlend);
// A restraint anchor's type or level (file line `zeile`, field `feld`) the
// file gives as "-", not given: the default `wert` holds until the user
// sets it.
std::string AnkerwertNichtGegeben(int32_t zeile, const std::string& feld, std::string_view wert);
// - the additional loads stored (ZusatzLast and the two wind loads) are not
//   those the carried panel `name` hands on: the carrier took `neu` in
//   place of `alt` (both as the file writes them); `zeilen` are the file
//   lines and fields of the values that changed.
std::string ZusatzLastenUebernommen(const std::vector<std::pair<int32_t, std::string>>& zeilen,
                                    std::string_view name, std::string_view neu,
                                    std::string_view alt);

// "und n weitere": what a note that names its first findings adds for the
// rest.
std::string UndWeitere(int64_t n);

// The project is held by a lock file where the file system cannot tell
// whether the instance that made it still runs: "Diese Datei ist bereits
// geöffnet." and what the user can do about a lock file a crash left.
std::string SperreUngewiss(std::string_view sperrPfad);
// A file another instance (this one included) holds open: "Diese Datei ist
// bereits geöffnet." / "This file is already open."
std::string DateiGeoeffnet();
// Said after a refused save: "Das Projekt wurde nicht gespeichert."
std::string NichtGespeichert();

// Texts the channel family uses for its layout (corrected on opening,
// refused on saving).
std::string SchraubenPassenNicht();
std::string SchraubenKorrigiert(std::string_view neu, std::string_view alt);
// A value the reader changed by the rules of the input page: file line
// `zeile`, the field, the value now and the line as the file has it.
std::string WertGeaendert(int32_t zeile, std::string_view feld, std::string_view neu,
                          std::string_view alt);
// The bounds of a panel's layout (each described, "Abstand … : 50 mm < 100
// mm") that parts put on the panel's edge on opening now break.
std::string RandteileMaengel(const std::vector<std::string>& maengel);

}  // namespace karvelo::meldung
