#pragma once
// The drawing kit of the reports: callouts, dimension chains, the angle
// dimension, load and force arrows, polygons, the curly brace, the hatched
// page, and the frame of every scaled drawing.
//
// Units and coordinates:
// - Every position is in the current coordinate system of the writer: page
//   millimetres from the top-left corner (y down) outside a scaled drawing,
//   model millimetres inside one (SkalierteZeichnung below). The kit never
//   scales positions.
// - Sizes that must keep their size on paper (ticks, dots, arrow heads, text
//   offsets) are given below in paper millimetres and divided by the
//   document's drawing scale Dok.Skalieren (page mm per model mm). A scale
//   that is not finite or not above 0 counts as 0.0001, as when it is set.
// - Text styles are ids of the document's style tables: the callouts use the
//   older table (Schriftartsetzen), the chains, the angle and the arrows the
//   newer one (SchriftartsetzenNeu). Numbers are written with Runden and the
//   decimal separator chosen at start.
// - Lines use the caller's line style unless a routine says otherwise. Each
//   routine leaves its last style, colour and alignment set (listed per
//   routine); nothing is restored.
//
// Outside the domain: a chain of length 0 or less (or not a number), an angle
// of 0 or less, an arrow of direction 0 and an empty detail text draw
// nothing. A style id outside 0..24 leaves the font unchanged; a style whose
// font the document has not registered raises std::out_of_range (as the
// style tables do). Numbers that are not finite reach the writer, which drops
// the operation.

#include <cstdint>
#include <string>
#include <vector>

#include "model/panel/Punkt.h"
#include "report/framework/PdfDokument.h"

// --- Scaled drawings -----------------------------------------------------------

// The frame of a scaled drawing. The constructor stores the scale Faktor
// (page mm per model mm) in Dok.Skalieren and multiplies the writer's scale
// by it: a factor that is not finite or not above 0 becomes 0.0001. The
// destructor sets the writer back to plain millimetres and Dok.Skalieren to
// 1, also when the drawing leaves with an exception.
class SkalierteZeichnung {
 public:
  SkalierteZeichnung(TPdfDokument& Dok, PdfWriter& QP, float Faktor);
  ~SkalierteZeichnung();
  SkalierteZeichnung(const SkalierteZeichnung&) = delete;
  SkalierteZeichnung& operator=(const SkalierteZeichnung&) = delete;

  // The scale in effect (page mm per model mm), never 0.
  float S() const { return s_; }
  // A page position or length (mm) in drawing units: Seite / S.
  float Papier(float Seite) const { return Seite / s_; }

 private:
  TPdfDokument& dok_;
  PdfWriter& qp_;
  float s_;
};

// The usable form of a drawing scale: Faktor, or 0.0001 when it is not
// finite or not above 0.
float GueltigerMassstab(float Faktor);
// The smaller of two candidate scales (b when they are equal or a is not a
// number), so that an extent fits both ways: a = space / extent across,
// b = space / extent down. Not yet made usable (GueltigerMassstab).
float KleinererMassstab(float a, float b);
// Left (or top) edge, in drawing units, of an extent Ausdehnung (model mm)
// centred on the page position Mitte (mm) under scale S: Mitte / S -
// Ausdehnung / 2.
float Zentriert(float Mitte, float Ausdehnung, float S);

// --- Callouts -------------------------------------------------------------------

// Accessory callout: a dot at (StartX, StartY), a leader to the bubble of
// radius 2.5 mm (paper) centred on (EndX, EndY), the Roman numeral of Nummer
// in style fnt of the older table in it; Nummer is advanced by 1. Raises
// std::overflow_error when Nummer cannot advance. Leaves fill white,
// alignment left, SchwarzSolid 0.2 and style fnt.
void ZubVerweis(const TPdfDokument& Dok, PdfWriter& QP, float StartX, float StartY, float EndX,
                float EndY, int32_t& Nummer, int32_t fnt);
// Text leader: a dot at the start, a leader to the text at (EndX, EndY) in
// style fnt of the older table; Richtung 1 text to the right of the leader's
// end (left-aligned), -1 to its left (right-aligned). Leaves fill black,
// alignment left, SchwarzSolid 0.2 and style fnt.
void TextVerweis(const TPdfDokument& Dok, PdfWriter& QP, float StartX, float StartY, float EndX,
                 float EndY, const std::string& Text, int32_t fnt, int32_t Richtung);
// Detail reference: DText in the caller's font and alignment, framed by a
// white-filled rounded box in the caller's line style. Richtung 1: text to the
// right of (PosX, PosY), -1 to its left, 2 rotated reading upwards above the
// point, any other value rotated reading upwards below the point. Leaves fill
// white. Nothing for an empty text.
void DetailVerweis(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                   const std::string& DText, int32_t Richtung);

// --- Dimension chains -------------------------------------------------------------

// Horizontal chain from (PosX, PosY) to the right over Wert (drawing units),
// with end ticks of +-1.5 mm and end dots of 0.5 mm (paper). The text is
// WText, or when empty the value: Stellen exactly 0.5 writes Wert / 10 with
// one decimal in styles 2 and 3 whatever Schrift and SchriftIndex are;
// another Stellen writes Wert with Stellen (rounded, at most 10) decimals.
// WIndex is written smaller behind it. The text is centred over the chain
// when the chain is longer than it, else put 0.5 mm beyond the right end
// (Richtung 1) or before the left end. W places the index behind the first
// word of WText (split at the separators of Dok.trenner). Leaves fill black,
// alignment left and style Schrift (SchriftIndex after an index).
void MaszketteWaagerecht(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Wert,
                         float Stellen, const std::string& WText, const std::string& WIndex,
                         int32_t Schrift, int32_t SchriftIndex, bool W, int32_t Richtung);
// Vertical chain from (PosX, PosY) downwards over Wert, the text rotated to
// read upwards left of it; beyond the upper end (Richtung 1) or below the
// lower end when it does not fit. With W and a text, the chain is compared
// with one text height (not the text's length). Otherwise as above.
void MaszketteSenkrecht(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Wert,
                        float Stellen, const std::string& WText, const std::string& WIndex,
                        int32_t Schrift, int32_t SchriftIndex, bool W, int32_t Richtung);
// One member of a row of chains: from PosX to the right over Wert, its text
// beyond the right end (Richtung 1) or before the left end (-1) when it does
// not fit between the ticks.
struct TKettenGlied {
  float PosX = 0;
  float Wert = 0;
  int32_t Richtung = 1;
};
// Horizontal chains laid end to end on the row PosY, each drawn as
// MaszketteWaagerecht with its value as text (no index, W false). A text
// that fits its chain stands centred on it; one that does not goes where it
// meets no other text of the row and crosses none of its ticks: on the side
// its Richtung names, else on the other side, else raised one text line
// above the row over its own chain. So two short chains side by side never
// print "5045", and a short chain's number never stands on its neighbour's.
// Leaves fill black, alignment left and style Schrift.
void MaszketteReihe(const TPdfDokument& Dok, PdfWriter& QP, float PosY,
                    const std::vector<TKettenGlied>& Glieder, float Stellen, int32_t Schrift,
                    int32_t SchriftIndex);
// Angle dimension at the vertex (PosX, PosY): legs of 16 mm (paper) and an
// arc of 15 mm between them over Wert degrees; Richtung 1 legs open to the
// right (the second one rising), -1 to the left (the second one falling).
// Text and number format as the chains. Leaves fill black, alignment left,
// SchwarzSolid 0.2 and the chain's style.
void WinkelMasz(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Wert,
                float Stellen, const std::string& WText, const std::string& WIndex, int32_t Schrift,
                int32_t SchriftIndex, bool W, int32_t Richtung);

// --- Arrows -----------------------------------------------------------------------

// Load arrows 6 mm long (paper) from their tail (PosX, PosY) in the direction
// Richtung (+1 down / right, -1 up / left), labelled WText, the value Wert in
// kN ("= " and two decimals and " kN"; nothing for Wert 0) and the index
// WIndex, in styles 8 and 9 of the newer table and the caller's alignment.
// LastPfeil vertical, LastPfeilW horizontal, N_LastPfeil vertical with the
// texts rotated to read upwards above the arrow. Leave style 9.
void LastPfeil(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Wert,
               int32_t Richtung, const std::string& WText, const std::string& WIndex);
void LastPfeilW(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Wert,
                int32_t Richtung, const std::string& WText, const std::string& WIndex);
void N_LastPfeil(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Wert,
                 int32_t Richtung, const std::string& WText, const std::string& WIndex);
// Force arrows: the same arrow without a value, a base mark across the tail
// (+-1.5 mm) and a dot of 0.5 mm at the tail in the caller's fill colour;
// labelled WText (style 8) and WIndex (style 9). KPfeil vertical, KPfeilW
// horizontal. Leave style 9.
void KPfeil(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, int32_t Richtung,
            const std::string& WText, const std::string& WIndex);
void KPfeilW(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, int32_t Richtung,
             const std::string& WText, const std::string& WIndex);

// --- Polygon, brace, hatched page ------------------------------------------------------

// Open path from K[0] through every further point (Z ignored), drawn with
// option O (0 outline); a list that returns to its first point draws a
// closed figure. Nothing for an empty list.
void Polygon_Zeichnen(const TPdfDokument& Dok, PdfWriter& QP, const std::vector<TPunkt>& K,
                      int32_t O);
// Opening curly brace of height Hoehe centred 1 mm above (PosX, PosY), its
// nose at PosX - 0.5; sizes are absolute (not divided by Skalieren), line
// width 0.15, the caller's colour and dash. A positive Abstand adds the
// closing brace, mirrored, with its nose at PosX + Abstand + 0.5. Leaves line
// width 0.15.
void GeschwungeneKlammer(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                         float Abstand, float Hoehe);
// The hatched page that becomes the hatch pattern of section drawings: a
// white box at (15, 5), 180 x 270 mm, black outline 0.1, covered with 45
// degree lines 2 mm apart that start at the left page edge. Page mm. Leaves
// line width 0.1 and fill white.
void SchraffurLinien(const TPdfDokument& Dok, PdfWriter& QP);
