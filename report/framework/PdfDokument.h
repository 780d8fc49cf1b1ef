#pragma once
// The report document every PDF report draws on: page and line model, the
// report fonts and the two tables of text styles, the black line styles,
// the pictures of the proof marks, the page frames, formula typesetting and
// proof marks, and the detail-sheet frame.
//
// One object per report file. Positions and lengths are mm from the top-left
// page corner (y down) unless a line says otherwise; text sizes are points.
// Every drawing operation takes the report's PdfWriter (`QP`) first.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Wertung.h"
#include "report/PdfWriter.h"

// The report routines name the writer without its namespace.
using karvelo::PdfWriter;

class TProjektDaten;
class TDetail;
class TKundenDaten;

// Shows a message text to the user (the program passes its message-box
// interface; tests record the texts).
using MeldungAnzeigen = std::function<void(const std::string& Text)>;

// Shows Text through Anzeigen when it is set. A notifier that throws is
// passed over: its own failure must not turn a report's failure into a crash.
void MeldungSicherAnzeigen(const MeldungAnzeigen& Anzeigen, const std::string& Text);

// What the user is told when the report file `Datei` cannot be written, in
// the language of the calling thread: the path and the cause, from the
// writer's failure `f` (the system's error in words), or `writerFehler`
// where the file was not the cause (a report font that cannot be found).
// A file in use (EBUSY, ETXTBSY: a PDF on a Windows share that a viewer
// there holds open, the one place where "close the PDF files" helps on
// Linux, since a local viewer never stops a file from being replaced) gives
// string 32 and the path.
std::string BerichtNichtGespeichert(const std::string& Datei, const karvelo::FileError& f,
                                    const std::string& writerFehler);

class TPdfDokument {
 public:
  // Characters used inside formula and table texts (UTF-8).
  static constexpr std::string_view KleinerGleich = "\u2264";
  static constexpr std::string_view GroeszerGleich = "\u2265";
  static constexpr std::string_view Unendlich = "\u221E";
  static constexpr std::string_view Summe = "\u2211";
  static constexpr std::string_view Durchmesser = "\u00D8";
  static constexpr std::string_view PlusMinus = "\u00B1";
  static constexpr std::string_view _alpha = "\u03B1";
  static constexpr std::string_view _beta = "\u03B2";
  static constexpr std::string_view _gamma = "\u03B3";
  static constexpr std::string_view _eta = "\u03B7";
  static constexpr std::string_view _lambda = "\u03BB";
  static constexpr std::string_view _my = "\u03BC";
  static constexpr std::string_view _pi = "\u03C0";
  static constexpr std::string_view _sigma = "\u03C3";
  static constexpr std::string_view _tau = "\u03C4";
  static constexpr std::string_view _phi = "\u03C6";
  static constexpr std::string_view _psi = "\u03C8";
  static constexpr std::string_view _omega = "\u03C9";

  // Neu: the defaults of every field below.
  TPdfDokument();
  TPdfDokument(const TPdfDokument&) = delete;
  TPdfDokument& operator=(const TPdfDokument&) = delete;

  std::vector<int32_t> font_ID;  // ids of the five report fonts (SchriftartenID)
  std::vector<float> tabs;       // column stops, mm from the left page edge; 10 x 0
  float Skalieren = 1.0f;        // drawing scale of a running scaled drawing
  float zh = 4.5f;               // line height, mm
  float zht = 4.0f;              // second line height, mm
  float kw = 52;                 // column width, mm
  float kw2 = 45;                // second column width, mm
  std::array<std::string, 3> trenner = {" ", "\u00A7", "#"};  // separators
  float oben = 0;  // vertical positions of the channel report, mm
  float oben_u = 0;
  float i_u = 0;             // offset of lowered (index) text, mm
  float i_o = 0;             // offset of raised text, mm
  int32_t HakenPositiv = 0;  // picture ids; -1 = failed to load
  int32_t HakenNegativ = 0;
  int32_t Warnung = 0;
  int32_t WarnungRot = 0;
  int32_t StopHand = 0;
  int32_t ZuvoLogo = 0;
  int32_t SchraffurSeite = 0;  // captured page of the hatch pattern

  // --- Fonts, styles, lines, pictures ---------------------------------------
  // Adds "Arial", "Arial [Bold]" (both embedded), "Symbol", "Symbol [Bold]"
  // and "Arial [Italic]" and returns their ids in this order.
  std::vector<int32_t> SchriftartenID(PdfWriter& QP) const;
  // Font, size and underline of style FID (0..24) of the older / newer
  // table; another id changes nothing. Raises std::out_of_range when
  // font_ID does not hold the style's font.
  void Schriftartsetzen(PdfWriter& QP, int32_t FID) const;
  void SchriftartsetzenNeu(PdfWriter& QP, int32_t FID) const;
  // Style FID of the older table for a text that is no index or exponent
  // mark (a label, a footnote, a value): its font and underline, at no less
  // than kKleinsteSchrift. The 4 pt styles are for indices and exponent
  // marks; a longer text in one of them would be too small to read.
  void SchriftartsetzenLesbar(PdfWriter& QP, int32_t FID) const;
  // Black lines of width Dicke (paper mm) under the current Skalieren:
  // solid; dashed with dash and gap L (paper mm); dash-dot "10 3 1 3".
  void SchwarzSolid(PdfWriter& QP, float Dicke) const;
  void SchwarzStrichel(PdfWriter& QP, float Dicke, float L) const;
  void SchwarzPunktStrich(PdfWriter& QP, float Dicke) const;
  // Adds the six report pictures; a picture that cannot be opened or added
  // gets the id -1.
  void BilderLaden(PdfWriter& QP);

  // --- Scaled drawings ----------------------------------------------------------
  // Stores the factor in Skalieren (a factor that is not finite or not above
  // 0 becomes 0.0001) and multiplies the page scale by it.
  void SkalierungBeginnen(PdfWriter& QP, float Faktor);
  // Back to plain millimetres and Skalieren 1.
  void SkalierungBeenden(PdfWriter& QP);

  // --- The report file sequence ---------------------------------------------------
  // Fonts into font_ID, units mm, origin top-left, page size A4, pictures.
  void DokumentBeginnen(PdfWriter& QP);
  // The file's document information: Titel (the report's name) and the
  // project's author (Aufsteller) as author; creator and creation date are
  // the program and the time of saving.
  void DokumentInfoSetzen(PdfWriter& QP, const std::string& Titel, const TProjektDaten& PD) const;
  // Opens the next page of the report: NewPage unless Seitenzaehler is 0
  // (the first page is the one the document was created with), the page
  // size when it differs from the previous page, and Seitenzaehler + 1.
  void SeiteBeginnen(PdfWriter& QP, int32_t& Seitenzaehler, bool Quer);
  // Begins the report file before anything is laid out: a write-protected
  // file is not replaced (as a project file is not), and the writer streams
  // its pages into a new file beside Datei (PdfWriter::StreamPagesTo). When
  // either fails, shows BerichtNichtGespeichert (or, for a folder that takes
  // no file, string 9966 with the folder; for the write-protected file, the
  // project files' text for it) once through Anzeigen and returns
  // false: the report must then not be laid out. Never throws.
  bool DateiBeginnen(PdfWriter& QP, const std::string& Datei, const MeldungAnzeigen& Anzeigen);
  // Compresses and saves. On failure shows BerichtNichtGespeichert once
  // through Anzeigen and returns false; the caller must then not open the
  // file. Never throws. When the writer's work was asked to stop
  // (PdfWriter::SetProgress), no file is put in place and nothing is shown.
  bool DokumentSpeichern(PdfWriter& QP, const std::string& Datei, const MeldungAnzeigen& Anzeigen);

  // --- Page frames ------------------------------------------------------------------
  // Frame of the current A4 portrait / landscape page. Seite: the page number
  // as text; GesSeiten: the total text with the report's suffix. Vers: footer
  // with version, product and page line; Kopf: the project block.
  void Rahmen_Zeichnen(PdfWriter& QP, const TProjektDaten& PD, const std::string& Seite,
                       const std::string& GesSeiten, bool Vers, bool Kopf) const;
  void QRahmen_Zeichnen(PdfWriter& QP, const TProjektDaten& PD, const std::string& Seite,
                        const std::string& GesSeiten, bool Vers, bool Kopf) const;
  // The maker's logo as vector shapes, fitted into the box (B x H mm) at its
  // top-left corner, keeping its proportions 15 : 18.5.
  void Zuvo_Logo(PdfWriter& QP, float PosX, float PosY, float B, float H) const;
  // Text at (x, y) in the current alignment and style; a text wider than
  // Breite mm (the room its cell leaves it) is set smaller until it fits,
  // so that it never runs over a rule or into the next text. With Kleinste
  // (a share of the size, e.g. 0.6) it is set no smaller than that and cut
  // to end in an ellipsis instead. The size is restored afterwards.
  static void TextImFeld(PdfWriter& QP, float x, float y, const std::string& Text, float Breite,
                         double Kleinste = 0);
  // The smallest text size a cell of the frames is set in, points.
  static constexpr double kKleinsteSchrift = 5;
  // TextImFeld never below kKleinsteSchrift: a text that does not fit even
  // at 5 pt is cut and ends in an ellipsis.
  static void ZellenText(PdfWriter& QP, float x, float y, const std::string& Text, float Breite);
  // The words of Text in lines no wider than Breite mm in the current style,
  // broken at blanks (a word wider than that stands on a line of its own;
  // empty words between blanks are dropped).
  static std::vector<std::string> WoerterUmbrechen(const PdfWriter& QP, const std::string& Text,
                                                   float Breite);
  // Sentences one below the other from y = h on, each broken into lines of
  // Breite(h) mm (the width may change down the page), Zeilenhoehe apart,
  // each line handed to Schreiben. The lines end above Unten: where Weiter
  // is given, it opens the next page and gives the y the lines go on from
  // (the sentence is broken anew for the width there); without it the first
  // line that would pass Unten is written as "…" and nothing follows.
  // Returns the y below the last line.
  static float SaetzeUntereinander(const PdfWriter& QP, const std::vector<std::string>& Saetze,
                                   float h, float Zeilenhoehe, float Unten,
                                   const std::function<float(float)>& Breite,
                                   const std::function<void(float, const std::string&)>& Schreiben,
                                   const std::function<float()>& Weiter = {});
  // A label of a frame cell at (x, y) in its full size and the value behind
  // it: at Wert, or 0.5 mm after the label where the label is longer (it
  // keeps its size; the value moves). The value keeps 1 mm before Ende and
  // is set as ZellenText. WertStil (an older-table style, -1: the label's)
  // is selected for the value. Returns where the value starts.
  float LabelUndWert(PdfWriter& QP, float x, float y, const std::string& Label, float Wert,
                     float Ende, const std::string& Text, int32_t WertStil = -1) const;

  // --- Formula typesetting, table rules, proof marks ------------------------------
  // Fraction centred on the line PosY; styles from the newer table (_Alt:
  // older table). Nothing when both parts are empty.
  void WaagerechterBruchstrich(PdfWriter& QP, float PosX, float PosY, const std::string& Zaehler,
                               const std::string& Nenner, int32_t fntZ, int32_t fntN) const;
  void WaagerechterBruchstrich_Alt(PdfWriter& QP, float PosX, float PosY,
                                   const std::string& Zaehler, const std::string& Nenner,
                                   int32_t fntZ, int32_t fntN) const;
  // Fraction whose parts may carry the unit kN/cm²; nothing when a part is empty.
  void DoppelterBruchstrich(PdfWriter& QP, float PosX, float PosY, const std::string& Zaehler,
                            const std::string& Nenner, int32_t fntZ, int32_t fntN, bool ZEinh,
                            bool NEinh) const;
  void DoppelterBruchstrich_Alt(PdfWriter& QP, float PosX, float PosY, const std::string& Zaehler,
                                const std::string& Nenner, int32_t fntZ, int32_t fntN, bool ZEinh,
                                bool NEinh) const;
  // Root sign over the radicand Zahl (which the caller prints at PosX on
  // the baseline PosY); Hoehe: height of the sign, mm.
  void Wurzelzeichen(PdfWriter& QP, float PosX, float PosY, const std::string& Zahl, int32_t fnt,
                     float Hoehe) const;
  void Wurzelzeichen_Alt(PdfWriter& QP, float PosX, float PosY, const std::string& Zahl,
                         int32_t fnt, float Hoehe) const;
  // Horizontal rule at y Oben from x Anfang to Ende; vertical rule at x Links
  // from y Anfang to Ende.
  void TabLinieZeichnen(PdfWriter& QP, float Anfang, float Ende, float Oben) const;
  void SpaltenZeichnen(PdfWriter& QP, float Anfang, float Ende, float Links) const;
  // A utilisation (1 = 100 %) as core/Wertung.h writes it, with one decimal
  // and "%" without a blank, red when the check fails ("-" for a value that
  // cannot be a utilisation, "∞"); Lesart: a named policy for a signed value.
  void TextWertung(PdfWriter& QP, float PX, float PY, float Wert,
                   karvelo::Vorzeichen Lesart = karvelo::Vorzeichen::Streng) const;
  // Grey box without outline behind a formula block.
  void Formelkasten(PdfWriter& QP, float StartX, float StartY, float Laenge, float Hoehe) const;
  // The mark that ends a verification line on the baseline PosY: Index 0 by
  // the verdict of the utilisation Wert against Grenze (core/Wertung.h: none
  // for 0, tick up to the limit, red warning up to 3 % above it, cross above
  // and for a value that cannot be a utilisation), 1 the yellow warning, 2
  // the stop hand; M: side in mm. A picture that failed to load is left out.
  void Nachweishaken(PdfWriter& QP, float PosX, float PosY, float Wert, float M, int32_t Index,
                     float Grenze = 1.0f) const;
  // A verdict's mark, drawn as Nachweishaken draws it.
  void MarkeZeichnen(PdfWriter& QP, float PosX, float PosY, karvelo::Marke m, float M) const;

  // --- Detail sheets -------------------------------------------------------------------
  // Frame of a detail sheet with its title block and parts table (at most
  // the 11 slots that fit). Kopf has no effect.
  void KRahmen_Zeichnen(PdfWriter& QP, const TProjektDaten& PD, const TDetail& Det,
                        const TKundenDaten& K, const std::string& Seite,
                        const std::string& GesSeiten, bool Vers, bool Kopf) const;
  // Roman numeral; "" for 0 and below; one M per thousand.
  static std::string Roemisch(int32_t Zahl);

 private:
  void Stil(PdfWriter& QP, int32_t FID, bool Neu) const;
  void Bruch(PdfWriter& QP, float PosX, float PosY, const std::string& Zaehler,
             const std::string& Nenner, int32_t fntZ, int32_t fntN, bool Neu) const;
  void Doppelbruch(PdfWriter& QP, float PosX, float PosY, const std::string& Zaehler,
                   const std::string& Nenner, int32_t fntZ, int32_t fntN, bool ZEinh, bool NEinh,
                   bool Neu) const;
  void Wurzel(PdfWriter& QP, float PosX, float PosY, const std::string& Zahl, int32_t fnt,
              float Hoehe, bool Neu) const;
  struct RahmenMasze;
  void Rahmen(PdfWriter& QP, const RahmenMasze& M, const TProjektDaten& PD,
              const std::string& Seite, const std::string& GesSeiten, bool Vers, bool Kopf) const;

  bool quer_ = false;  // the page opened last is landscape
};
