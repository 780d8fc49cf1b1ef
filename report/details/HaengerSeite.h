#pragma once
// The parts of a panel hanger in side view, drawn to the dimensions of its
// drawing scripts (graphics/scripts/SkriptMasze.h): the upper part at the
// wall, the lower part at the panel, the inclined connection with its tubes,
// plates and nuts, the threaded rod and the cast-in insert with its
// reinforcement bar, with the helpers for the slope, inclined boxes and nuts
// and the dowels. The hanger sheet, the hanger verification sketch and the
// panel drawings share them.
//
// Units and coordinates: model millimetres of the real parts inside a scaled
// drawing (SkalierteZeichnung, report/kit/Zeichenkit.h), x to the right, y
// downwards; a script height z is drawn as the page offset -z. Only axis
// overhangs and chain offsets written as paper millimetres are divided by
// Dok.Skalieren. Visible edges SchwarzSolid 0.25 with white fill (filled and
// outlined), hidden edges dashed 0.2 (dash 1.5), axes dash-dot 0.2.
//
// Dowel diameters (mm): upper HZ_DuebelOben, lower HZ_DuebelUnten, insert
// HZ_DuebelEinbauteil, read from the accessory slots (see each).
//
// Scripts: the hanger's Dateien slots 1 (upper part), 2 (upper end of the
// connection), 3 (lower part), 4 (lower end), 5 (insert) and 8 (its
// reinforcement), of the script set that goes with the report's number
// style (SkriptsatzZu). A piece whose script is missing or cannot be read is left
// out (nothing else is affected); fields that do not parse keep 0.
// Nothing is reported.

#include <cstdint>

#include "model/channel/Schraube.h"
#include "model/panel/Haengezuganker.h"
#include "report/framework/PdfDokument.h"

// Slope of the connection from its upper end down to its lower end: Hoehe is
// the drop and Breite the run (mm); SinX and CosX of the angle
// atan2(Hoehe, Breite) below the horizontal (held as a 32-bit float). A run
// of 0 gives the vertical (SinX 1), a drop of 0 the horizontal (CosX 1).
void HZ_Steigung(float Hoehe, float Breite, float& SinX, float& CosX);

// Horizontal offset (mm) of the dowel axis of the A models (type with "A"):
// half the top plate's thickness plus the angle bracket's thickness, from the
// upper part's script; 0 for the other models and when the script is missing.
float HZ_Versatz(const THaengezuganker& Det);

// Dowel diameters (mm). Upper: the accessory in slot 1, else the hanger's
// diameter. Lower: slot 4, else slot 3, else the hanger's diameter (an
// accessory whose designation names no thread gives 0). Insert: as the lower
// one, with the hanger's diameter also when that gives 0.
float HZ_DuebelOben(const THaengezuganker& Det);
float HZ_DuebelUnten(const THaengezuganker& Det);
float HZ_DuebelEinbauteil(const THaengezuganker& Det);

// The measures of one end of the connection as its script gives them (mm).
struct HZVerbindungsMasze {
  float Abstand = 0, Laenge = 0, Breite = 0, BlDicke = 0, Innen = 50, Oben = 0;
  float RAbstand = 0, RLaenge = 0, RDurchmesser = 0, RBlDicke = 0;
};
// Upper end (Oben true: slot 2, the A models' reader for A models) or lower
// end (slot 4). False when the script is missing or cannot be read.
bool HZ_VerbindungLesen(const THaengezuganker& Det, bool Oben, HZVerbindungsMasze& M);
// Where the bare rod leaves the flat bars of an end, measured from that end
// along the axis: Abstand + Laenge - RLaenge - 2 D, D the hanger's diameter.
float HZ_RohrAbstand(const HZVerbindungsMasze& M, float D);

// Upper part at the wall face x = PosX on the dowel axis y = PosY. A models:
// top plate, angle bracket, dowel from above, chain of the plate's depth;
// model 2: C profile with plate and dowel; model 1: side and back plate and
// dowel (drawn again hidden behind the plate). Versatz (in/out) becomes the
// A models' offset (0 otherwise) and DuebelVersatz the distance of the dowel
// from the wall face (the plate depth of the A models, else the plate
// thickness). Tiefenkette false leaves out the A models' chain, which
// stands 15 mm (paper) above the dowel axis.
void HZ_Oben(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
             const THaengezuganker& Det, float& Versatz, float& DuebelVersatz,
             bool Tiefenkette = true);
// Lower part (the model 1 part turned by 180 degrees) at the panel's inner
// face x = PosX on the lower dowel's axis y = PosY; DuebelVersatz becomes its
// plate thickness.
void HZ_Unten(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
              const THaengezuganker& Det, float& DuebelVersatz);
// Dowel of thread Durchmesser (rounded to whole mm): a rod 2 D long with a
// DIN 125 washer and a nut; Richtung 1 rod to +x, -1 to -x, other positive
// values to +y, zero and negative values to -y (table of the side view).
void HZ_Schraube(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Durchmesser,
                 int32_t Richtung, int32_t Linie);
// The inclined connection from its upper end (PosX, PosY) down by Hoehe and
// across by Luftschicht: tube, plate, nut and flat bar at each end, the rod
// between them hidden, and the axis.
void HZ_Verbindung(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Hoehe,
                   float Luftschicht, const THaengezuganker& Det);
// The visible threaded rod between the two ends of the connection.
void HZ_Gewindestange(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Hoehe,
                      float Luftschicht, const THaengezuganker& Det);
// A box of half-width Breite about the axis through (PosX, PosY) along
// (CosX, SinX), Laenge long (negative values draw backwards and on the other
// side). Linie 0 hidden, else visible; with Abst != 0 and Linie 2 two thread
// lines Abst inside the edges.
void HZ_KastenWinkel(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float SinX,
                     float CosX, float Laenge, float Breite, int32_t Linie, float Abst);
// A hexagon nut in side view whose axis runs from (PosX, PosY) along
// (CosX, SinX) over its height. Linie above 2 keeps the current style, 0 is
// hidden (dash 1), other values visible.
void HZ_MutterWinkel(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float SinX,
                     float CosX, const TSechskantMutter& SKM, int32_t Linie);
// The cast-in insert where the hanger meets it (PosX, PosY): side sheet, the
// reinforcement bar down to PosY + Unten, and the channel (levels 1 to 5) or
// the angle with its nut (6 to 8) with the headed bolt. px, py become the
// bar's reference point (offsets from PosX, PosY); 0 when nothing is drawn.
void HZ_Einbauteil(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Unten,
                   const THaengezuganker& Det, float& px, float& py);
