#pragma once
// The project file as a container: its encoding and line structure, the
// three family sections with their markers, the project block with the
// facade views, and the naming rules of the files the program writes. The
// blocks of the single objects are the families' own business; this file
// only cuts a section into object blocks and joins them back.
//
// File layout (UTF-8 with byte order mark, every line ending in CR LF):
//   "ftb", "$Projekt", 21 header fields, "$Ansichten", view count, view names,
//   "$Format", the format revision and the program version (Formatrevision.h),
//   the hanger panels' blocks ("$Platte" ...), "fej", the restraint panels'
//   blocks ("$Platte" ...), "vka", the channel elements' blocks ("$VKA" ...).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ProjektDaten.h"
#include "document/Formatrevision.h"

namespace karvelo {

// The three families in file order: panels on hangers (FT), panels on
// restraint anchors (FE), precast elements on anchor channels (FM).
enum class Familie : int32_t { HZ = 0, EJ = 1, VKA = 2 };
inline constexpr int32_t kFamilien = 3;

// Marker line of a family's section ("ftb", "fej", "vka").
std::string_view FamilienMarker(Familie f);
// Key line that begins each object block of a family ("$Platte", "$VKA").
std::string_view BlockSchluessel(Familie f);

// --- Encoding ---------------------------------------------------------------

// The lines of a file's bytes. A byte order mark decides the encoding (UTF-8,
// UTF-16 LE or BE). A file without one is UTF-8 when it holds well-formed
// multi-byte sequences (a copy whose mark an editor dropped), whatever
// characters they are, unless they are what Windows-1252 text read as UTF-8
// gives: sequences that read in Windows-1252 as a word's last letter or
// the sign × or Ø before signs ("Maß\xA0", "Ø\xA0", "4×²", "Café–…"), and
// C1 controls beside a high byte that is no part of a sequence; such a
// file, and one without any multi-byte sequence, is Windows-1252. In UTF-8, with the mark or
// without, a byte that is no part of a well-formed sequence (a line pasted from Windows-1252 text,
// a character beyond U+FFFF written as two surrogates, as CESU-8 does) is read as the Windows-1252
// character it is; the reader names its line (ContainerInhalt::FremdeBytes; in a file without mark
// whose bytes are mostly such bytes, the lines read as UTF-8 instead). A C1 control is read as the
// control it is and refuses what holds it, as with the mark. CR LF, LF and CR each end a line; a
// last line without line end still counts. Whatever the bytes, the result is valid UTF-8 (broken
// UTF-16 becomes U+FFFD).
std::vector<std::string> DateiZeilen(std::string_view bytes);

// UTF-8 with byte order mark, CR LF after every line. A line holding line
// breaks of its own (a remark of several lines) becomes several file lines.
std::string ZeilenAlsDatei(const std::vector<std::string>& zeilen);

// The file bytes of lines without the byte order mark, appended to `datei`:
// CR LF after every line, a line break inside an entry (a remark) as a line
// break of the file, as ZeilenAlsDatei writes them.
void ZeilenAnhaengen(std::string& datei, const std::vector<std::string>& zeilen);
// How many bytes ZeilenAnhaengen appends for lines without line breaks of
// their own (a guess for others).
std::size_t DateiLaenge(const std::vector<std::string>& zeilen);

// --- Writing ----------------------------------------------------------------

// The file lines of written entries: an entry holding line breaks (a remark)
// becomes several lines, as ZeilenAlsDatei writes it.
std::vector<std::string> AlsDateiZeilen(const std::vector<std::string>& eintraege);
// True when an entry holds a line break, so that its file lines differ from
// the entries.
bool MitZeilenumbruch(const std::vector<std::string>& eintraege);

// The lines of the header part of the hanger section: "ftb", "$Projekt", the
// 21 stored fields, "$Ansichten", the view count and the view names.
std::vector<std::string> KopfZeilen(const TProjektDaten& kopf);

// The whole container. `objektZeilen[f]` holds the lines of every object of
// family f in array order (each object's SpeicherText appended).
std::vector<std::string> ContainerZeilen(
    const TProjektDaten& kopf, const std::array<std::vector<std::string>, 3>& objektZeilen);

// The bytes of the whole container (ZeilenAlsDatei of ContainerZeilen) in one
// buffer: `objektBloecke[f]` holds the file bytes of every object of family f
// in array order, each as ZeilenAnhaengen makes them.
std::string ContainerBytes(const TProjektDaten& kopf,
                           const std::array<std::vector<std::string>, 3>& objektBloecke);

// --- Reading ----------------------------------------------------------------

// What the reader changed of a free text (a name, a remark, a designation,
// a detail name, a header field, a view name): the file line (from 1), the
// field, whether it removed invisible characters, whether it removed the
// blanks around a date, and the length it cut the text to (0: not cut).
struct FreitextAnpassung {
  int32_t Zeile = 0;
  std::string Feld;
  bool Unsichtbar = false;
  bool Leerzeichen = false;
  std::size_t Gekuerzt = 0;
  // A header address field that held the text its edit shows where it is
  // empty ("Straße"): read as the empty field it stands for.
  bool Platzhalter = false;
};
// An object block as the file holds it: its bytes from its first line to
// the end of its last line, and the number of its first line in the file
// (from 1).
struct DateiBlock {
  std::string_view Text;
  int32_t Startzeile = 0;
  // The file's last block only: its last line when it has no line end and
  // may be bytes an editor left after the file's end (not in Text); its
  // reader takes it as the block's last line where the block is whole with
  // it (a file whose final line end was removed).
  std::optional<std::string_view> OhneZeilenende;
  // The file's last block only: the file line (from 1) of its last line
  // when that line ends in a lone CR in a file whose lines end in CR LF
  // (half a line end: the file may have been cut between the CR and the
  // LF, so that it reads as cut right at a block's end); 0 else.
  int32_t HalbesZeilenende = 0;
  // The file's last block only: the file line (from 1) from which the line
  // ends after the file's last value are other than CR LF, in a file whose
  // lines end in CR LF (line ends another program added, maybe to a file
  // cut short: Dateiende), and their kinds ("LF", "CR"); 0 else.
  int32_t FremdeEndenAb = 0;
  std::string FremdeEnden{};
};
// The lines of a block's bytes, split as DateiZeilen splits decoded text.
std::vector<std::string> BlockZeilen(std::string_view text);
// A file's last line without the control characters at its end
// (IsTextControl, the tab excepted): what a tool left after the last value,
// such as a DOS end-of-file byte, is no part of it.
std::string_view OhneSteuerzeichenAmEnde(std::string_view zeile);

// How the reader cuts a file (ContainerLesen, ContainerAnsehen):
// - Sections: a line equal to a family marker "ftb", "fej" or "vka"
//   (compared with case) begins a section only where a section may begin:
//   as the file's first line, or followed by what a section starts with (the
//   project block "$Projekt", the family's object key, another marker) or by
//   nothing. A marker line anywhere else (inside a block) is an ordinary line
//   of its block, which its reader then does not take. The lines before the
//   first marker form a section of no family; when the file has no marker at
//   all and its first line is "VKA", that section is a channel section (the
//   old single-family channel files).
// - Blocks: a family section is cut before every line equal to its object
//   key: the leading block (from the marker to the line before the first
//   key) and one block per object. The last block always stands for an
//   object, so a section without any object key yields one object block (its
//   leading block, from which an object reader takes nothing) and no header.

// Reads a leading block into the header when its line 1 is "$Projekt":
// lines 2 to 22 are the 21 fields, and when line 23 is "$Ansichten" and
// line 24 a whole number n, the views become the n lines from line 25 on
// (none when n < 1; at most as many as the block has). Otherwise the views
// stay. Returns true when the block held a project block.
bool KopfLesen(const std::vector<std::string>& block, TProjektDaten& kopf);

// What the container check found. A file is taken as a project only when it
// begins with a family marker; it has ended early (a copy cut short, a save
// of another tool interrupted) when its last line without line end starts
// a key or a marker (else it is the block's last line or stray bytes:
// ContainerInhalt::Nachspann, DateiBlock::OhneZeilenende), when its last
// section stops inside the project block, or when its last section holds
// no object or its last object block is shorter than the block its object
// writes (the family reader checks that, see KontrolleLetzterBlock). The
// rule is the same for every file, with or without byte order mark, of
// every version and extension. A ".krv" file holds all three sections, as
// the writer always writes them.
enum class ContainerBefund : int32_t {
  Ok = 0,
  KeinProjekt,    // empty, or the first line is no family marker
  Abgeschnitten,  // the section `Sektion` ends early
  SektionFehlt,   // a ".krv" file without the sections in `Fehlend`
  Zeilenende,     // a section that ends early or is missing where line `SchnittZeile`
                  // ends twice (`Zeilenendung`: "CR CR LF", "LF CR"), shifting the lines
};

// The whole file as the loader needs it: the header applied to a copy of the
// current one, and for each family the object blocks of its last section
// (nothing when the file has no section of that family).
struct ContainerInhalt {
  TProjektDaten Kopf;
  bool KopfGelesen = false;
  // The blocks as lines (ContainerLesen).
  std::array<std::optional<std::vector<std::vector<std::string>>>, 3> Bloecke;
  // The blocks as they stand in the text (ContainerAnsehen): they point into
  // the bytes read, or into `Dekodiert` when the bytes had to be decoded.
  std::array<std::optional<std::vector<DateiBlock>>, 3> Texte;
  std::shared_ptr<const std::string> Dekodiert;
  ContainerBefund Befund = ContainerBefund::Ok;
  std::optional<Familie> Sektion;  // Abgeschnitten: the section that ends early
  std::vector<Familie> Fehlend;    // SektionFehlt: the missing sections
  // Abgeschnitten where the file's last line has no line end and lines of
  // its block are missing after it (a copy cut inside that block): that
  // line (from 1; 0 when the file ends otherwise) and its text.
  int32_t SchnittZeile = 0;
  std::string SchnittWert;
  // Abgeschnitten where that line has its line end but is a key (or the
  // start of one) whose block's lines are missing after it.
  bool SchnittSchluessel = false;
  std::string Zeilenendung;  // Zeilenende: how line SchnittZeile ends
  // The family of the file's last section when its last object block must be
  // checked against what its object writes.
  std::optional<Familie> KontrolleLetzterBlock;
  // Per family: the file line (from 1) where each object block begins.
  std::array<std::vector<int32_t>, 3> Startzeilen;
  // Sections replaced by a later section of the same family: their objects
  // are not in the project, which the loader says.
  struct ErsetzteSektion {
    Familie F = Familie::HZ;
    int32_t Objekte = 0;
  };
  std::vector<ErsetzteSektion> Ersetzt;
  // The project block does not read back as its lines stand (a line added,
  // lost or moved, a control character): the first file line (from 1) where
  // the header the file gives would be written differently; 0 when it reads
  // back exactly.
  int32_t KopfAbweichung = 0;
  // Header fields and view names the reader took without their invisible
  // characters or cut to their length (KopfFeldMax), in line order.
  std::vector<FreitextAnpassung> KopfAngepasst;
  // The file lines (from 1, in order) whose bytes were read other than as
  // the file's main encoding (DateiZeilen): in a file that is UTF-8, the
  // lines that held bytes that are not UTF-8, each read as its Windows-1252
  // character; in a file without byte order mark that is mostly such bytes
  // (Windows-1252 text in which a few byte pairs happen to form UTF-8,
  // FremdeBytesUtf8), the lines whose bytes were read as UTF-8.
  std::vector<int32_t> FremdeBytes;
  bool FremdeBytesUtf8 = false;
  // Bytes after the file's last line end (see ContainerAnsehen): their line
  // (from 1), their text as read and their bytes. The blocks do not hold
  // them; the last block's reader may take them as its last line
  // (DateiBlock::OhneZeilenende), else they belong to no value.
  struct Rest {
    int32_t Zeile = 0;
    std::string Text;
    std::string Bytes;
  };
  std::optional<Rest> Nachspann;
  // Every line of the file ended otherwise than the writer ends it: CR CR
  // LF or LF CR, or a blank or a tab before the line end of every line; the
  // file is read without them (Ok: its lines end as written).
  enum class Zeilenende : int32_t { Ok = 0, CrCrLf, Leerzeichen, Tabulator, LfCr };
  Zeilenende Zeilenenden = Zeilenende::Ok;
  // The format the project block says the file was written in
  // (Formatrevision.h); revision 1 for a file without the lines.
  Formatangabe Format;
};
// `alleFamilien`: the file must hold all three sections (a ".krv" file).
// The blocks come as lines (Bloecke); nothing of the result points into
// `bytes`.
ContainerInhalt ContainerLesen(std::string_view bytes, const TProjektDaten& bisherigerKopf,
                               bool alleFamilien = false);
// The same without copying a line: the blocks come as the texts they are in
// the file (Texte), which point into `bytes` (or into the decoded copy the
// result keeps): `bytes` must outlive the result's use.
ContainerInhalt ContainerAnsehen(std::string_view bytes, const TProjektDaten& bisherigerKopf,
                                 bool alleFamilien = false);

// True when a file name has the extension ".krv" (in any case): such a file
// is a whole project and holds the sections of all three families.
bool IstKrvDatei(std::string_view pfad);

// Whether a block read from the file is complete. `geschrieben` is what the
// object read from it writes (entries may hold line breaks), or, when the
// block could not be read, what a new object writes. The block's last key
// line (the last line that holds a "$") is looked up among the written
// lines: the block must hold at least as many lines from there on. A key
// line the writer does not write cannot be judged and counts as complete.
bool BlockVollstaendig(const std::vector<std::string>& gelesen,
                       const std::vector<std::string>& geschrieben);

// How an object's block in the file compares with the block the object read
// from it writes. Lines are the same when their texts are, when both are
// numbers of equal value at the places the writer writes (either decimal
// separator, fewer or more places), or when they name the same drawing
// script for the other decimal style ("PGrafik…" / "Grafik…"). An
// accessory block without any item counts as no block: a part made in
// in-house mode holds twelve empty slots where the file of a standard-mode
// save has none.
struct BlockZeile {
  int32_t Index = 0;             // line index in the file's block (0 = its key line)
  int32_t IndexGeschrieben = 0;  // the line's index in the written block
  std::string Datei;             // the line as the file has it ("" past its end)
  std::string Geschrieben;       // the line as the object writes it ("" past its end)
};
struct BlockVergleich {
  enum class Art : int32_t {
    Gleich = 0,
    KeineZahl,       // a number is expected and the line is no number ("NaN", "", text)
    KeineGanzeZahl,  // a whole number is read and the line holds a fraction ("2,4"):
                     // named by the reader (GanzzahlBereich), not found here
    Unlesbar,        // another line the reader did not take as it stands
    Vorzeitig,       // the block ends before what its object writes
    Ueberzaehlig,    // the block holds lines its reader does not take (or a marker line)
  };
  Art Fehler = Art::Gleich;  // what refuses the object (Gleich: nothing)
  BlockZeile Zeile;          // the line that refuses it
  // Numbers the object holds otherwise than the file says (a value the
  // reader derives anew, a value it brings into its range).
  std::vector<BlockZeile> Angepasst;
  // Lines where the file holds a fraction ("20,4") and the object writes a
  // whole number ("20"), whether the comparison found them equal at the
  // places written or not: a field of whole numbers, unless the field has
  // decimals the writer rounds away; the family reader tells which.
  std::vector<BlockZeile> Ganzzahlig;
};
BlockVergleich BlockVergleichen(const std::vector<std::string>& datei,
                                const std::vector<std::string>& geschrieben);
// Whether a save that writes `geschrieben` where `block` (an object's block
// as the file holds it) holds `datei` writes the file's value, as
// BlockVergleichen judges a line: the same text, the same float, or in a
// block of three places the file's value in its own rounding.
bool GleicherDateiWert(const std::string& datei, const std::string& geschrieben,
                       const std::vector<std::string>& block);
// How many lines of a block BlockVergleichen compares: its lines without
// the accessory blocks that hold no item.
std::size_t VergleichsLaenge(const std::vector<std::string>& block);
// The name of the value at line `index` of a written block, as far as the
// block's layout is known ("Gebaeudehoehe", "$Weiter + 4"); "" for the key.
std::string BlockFeld(const std::vector<std::string>& geschrieben, int32_t index);

// Whether line `index` of an object's block (as the file holds it) names an
// object: its own name (PlattenName) or the name of the panel a panel on
// hangers carries on dowels (line 2 of its "$ZusPlatte" block). The reader
// holds both to kNamenMax.
bool NamensZeile(const std::vector<std::string>& block, int32_t index);

// The line (index in `datei`, a block as the file holds it) of the field
// that BlockFeld names `feld` in the block its object writes; with `wert`,
// the first such line that holds this text, else the first one. A field
// "X.name" that BlockFeld does not name is a line of the sub-block of key
// "$X" ("DZo1.Einbauteil" in "$DZo1"): line `unterzeile` of it (its key
// line is 0) when it holds `wert`, else the first that does. -1 when the
// field is not found.
int32_t FeldZeile(const std::vector<std::string>& datei,
                  const std::vector<std::string>& geschrieben, std::string_view feld,
                  std::string_view wert = {}, int32_t unterzeile = -1);

// Why a line of a file is no text this program writes: it holds a control
// character (NUL, ESC, form feed, a C1 control, a non-character ...:
// IsTextControl but not IsInvisibleFormat; a tab is text), an invisible
// character (a zero-width character, a direction mark, a line separator
// ...: IsInvisibleFormat) and no control, or more characters than a text
// field takes (kTextMax).
enum class ZeilenMangel : int32_t { Keiner = 0, Steuerzeichen, Unsichtbar, ZuLang };
inline constexpr std::size_t kTextMax = 32767;
ZeilenMangel ZeilePruefen(std::string_view zeile);
// The first line of a block's bytes (index from 0) that holds a control
// character, or that ends in a lone CR (not the text's last byte) within a
// text of CR LF line ends (a control character inside a line the writer
// wrote); -1 when none. What a
// free text may lose when it is read, its invisible characters and what it
// holds beyond its field's length, is for the reader of its block to judge
// (FreitextBereinigt).
int32_t MangelhafteZeile(std::string_view text);

// The longest name of an object (a panel, a channel element) and the
// longest header field other than the date, the project number and a view
// name: what a tree, a page label and the cells of the reports show (the
// quantity database keeps project and client names of this length). The
// edits refuse a longer text, the reader cuts it with a note, the writer
// refuses it.
inline constexpr std::size_t kNamenMax = 150;
// The longest text of header field `feld` (its position among the 21 fields
// from 0, 21 + k for view k): the date and the project number 10, as their
// edits take, a view name 25, the others kNamenMax.
std::size_t KopfFeldMax(int32_t feld);
// The header field's name as notes give it ("Bauvorhaben", "Datum", ...,
// "Ansichten").
std::string KopfFeldName(int32_t feld);

// A free text as the reader keeps it: without invisible characters (a line
// or paragraph separator becomes a blank: WithoutInvisibleFormat) and at
// most `max` characters long. Sets `a.Unsichtbar` and `a.Gekuerzt` by what
// it changed. A text with a control character keeps it (the reader refuses
// such a line).
std::string FreitextBereinigt(std::string_view text, std::size_t max, FreitextAnpassung& a);

// Whether a header field or view name reads back as it is written: a line
// break, a line equal to a family marker or a key of the hanger section
// ("$Platte", "$Projekt") would cut the header; a control or invisible
// character or a text longer than KopfFeldMax would be refused or changed
// by the reader. Returns the first field that would not (its 0-based
// position among the 21 fields, 21 + k for the view k), or -1.
int32_t KopfNichtLesbar(const TProjektDaten& kopf);

// True when a line is one of the family markers "ftb", "fej", "vka".
bool IstFamilienMarker(std::string_view zeile);

// --- Names of written files -------------------------------------------------

// A project file target: ".krv" is appended unless the text after the last
// "." is exactly "krv" (case-sensitive), so "x.KRV" becomes "x.KRV.krv".
std::string MitKrvEndung(std::string_view ziel);

// A load-matrix target: when the file name (after the last "/") contains a
// ".", the text after its last "." becomes "csv", else ".csv" is appended; a
// file name that is exactly "csv" stays.
std::string MitCsvEndung(std::string_view ziel);

// The file name part of a path (after the last "/").
std::string DateiNameVon(std::string_view pfad);

// --- Free texts ---------------------------------------------------------------

// Why a free text (name, remark, designation, header field) would break a
// block of the project file or would not read back as it is.
enum class FreitextFehler : int32_t {
  Keiner = 0,
  Dollar,         // "$" anywhere: it would start a block
  Zeilenumbruch,  // a line break in a one-line field
  Markerzeile,    // a line equal to "ftb", "fej" or "vka": it would start a section
  Steuerzeichen,  // a control or invisible character (IsTextControl)
  ZuLang,         // longer than its field takes
};
// Checks a text before it is stored. `mehrzeilig` allows line breaks (the
// remarks); each of its lines is then checked on its own. `max`: the most
// characters the field (each line of it) takes.
FreitextFehler FreitextPruefen(std::string_view text, bool mehrzeilig, std::size_t max = kTextMax);

}  // namespace karvelo
