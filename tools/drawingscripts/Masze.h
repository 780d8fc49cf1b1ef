#pragma once
// ---------------------------------------------------------------------------
// DIMENSIONS OF THE GENERATED PART SCRIPTS — the one place they are kept.
//
// The first group is read from the part model (hanger load levels, plate
// holes, nut sizes, compression-screw sleeves), so the scripts agree with it;
// the script tests check that agreement. The second group is the drawing's
// own shaping (widths, depths, radii) that no model table holds.
// All lengths in millimetres; level n = 1..8 in the order of the load levels
// "6,0" … "70,0".
// ---------------------------------------------------------------------------

#include <array>
#include <cstdint>
#include <vector>

namespace drawingscripts {

// --- Read from the part model ---------------------------------------------
// A hanger of the given type ("PK-H1", "PK-H1A", "PK-H2", "PK-H2A")
// dimensioned at level n by THaengezuganker.
struct Stufe {
  float Durchmesser;                // thread of the hanger rod
  float Blechdicke;                 // head plate thickness
  float Randabstand;                // edge distance of the A models' head plate
  float Zwilling;                   // spacing of the twin dowels
  float Schraubenansatz;            // where the connection tube starts below the joint
  float LVersatz;                   // offset of the hanger line at the head plate
  int32_t Mutter1;                  // thread size of the rod nut (from its script name)
  int32_t Mutter2;                  // thread size of the dowel nut
  float RdlOben, RdlUnten, LLOben;  // plate holes and slot length
};
const Stufe& HaengerStufe(const char* typ, int n);

// A hexagon nut as TSechskantMutter sizes it: size over the corners, height.
struct Mutter {
  int32_t D;
  float Eckmass, Hoehe;
};
Mutter MutterFuer(int32_t D);
// The nut sizes the hanger levels use, ascending.
std::vector<int32_t> MutterGroessen();

// The sleeve dowels of the compression screws as TDruckschraube sizes them:
// thread and the length of the short ("K") and long ("L") sleeve.
struct Huelse {
  int32_t D;
  float LaengeK, LaengeL;
};
std::vector<Huelse> Huelsen();

// --- The drawing's own shaping --------------------------------------------
// Model 1 angle (and the lower part of every model): half width, top of the
// back plate above the dowel, bottom below it (negative), side plate depth.
inline constexpr std::array<float, 8> kH1Breite = {20, 22, 25, 28, 30, 34, 40, 45};
inline constexpr std::array<float, 8> kH1Oben = {25, 27, 30, 32, 35, 40, 45, 50};
inline constexpr std::array<float, 8> kH1Unten = {-45, -50, -55, -60, -65, -75, -85, -95};
inline constexpr std::array<float, 8> kH1Tiefe = {22, 25, 28, 32, 35, 40, 48, 55};

// A models: overhang of the head plate beyond the dowel, angle leg width and
// thickness.
inline constexpr std::array<float, 8> kAUeberstand = {20, 20, 22, 25, 25, 30, 35, 40};
inline constexpr std::array<float, 8> kAWinkelBreite = {30, 30, 35, 40, 40, 50, 60, 70};
inline constexpr std::array<float, 8> kAWinkelBl = {2, 2, 3, 3, 3, 4, 5, 6};

// Connection pieces: start of the bars below the joint, the extra length of
// the "K" (short) form's start, tube length, tube wall, bar width beyond the
// inner edge.
inline constexpr std::array<float, 8> kVAbstand = {20, 20, 22, 25, 25, 30, 35, 40};
inline constexpr float kVKurz = 15;
inline constexpr std::array<float, 8> kVRohrLaenge = {25, 28, 30, 35, 35, 40, 45, 50};
inline constexpr std::array<float, 8> kVRohrWand = {3, 3, 3, 4, 4, 5, 5, 6};
inline constexpr std::array<float, 8> kVBand = {7.5f, 8, 9, 10, 11, 12, 14, 16};

// Cast-in insert, channel form (levels 1-5): depth, half height, half
// opening, bolt diameter, length, head diameter and height, channel length.
struct Schiene {
  float Hoehe, Breite, Oeffnung, BolzenD, BolzenL, KopfD, KopfH, Laenge;
};
inline constexpr std::array<Schiene, 5> kSchienen = {{
    {17, 19, 9, 8, 28, 16, 5, 60},
    {20, 21, 10, 10, 35, 19, 6, 70},
    {22, 23, 11, 12, 40, 22, 6, 80},
    {25, 25, 12, 14, 45, 25, 7, 90},
    {28, 27, 13, 16, 50, 29, 7, 100},
}};
// Angle form (levels 6-8): plate thickness, height, leg width, opening,
// bolt length, diameter, head diameter and height, width along the panel.
struct Winkel {
  float BlDicke, Hoehe, Breite, Oeffnung, BolzenL, BolzenD, KopfD, KopfH, Laenge;
};
inline constexpr std::array<Winkel, 3> kWinkel = {{
    {8, 38, 55, 32, 70, 10, 19, 7, 100},
    {9, 42, 60, 36, 80, 12, 22, 8, 110},
    {10, 45, 65, 40, 87, 13, 25, 8, 120},
}};
// Reinforcement bar: diameter, distance of the leg from the panel face,
// height of the bend point and lower end (negative).
struct Bewehrung {
  float D, A, H, U;
};
inline constexpr std::array<Bewehrung, 8> kBewehrung = {{{6, 47, 103.78f, -332.78f},
                                                         {8, 52, 115, -360},
                                                         {8, 56, 125, -390},
                                                         {10, 62, 140, -420},
                                                         {10, 66, 150, -450},
                                                         {12, 85, 170, -520},
                                                         {14, 95, 190, -580},
                                                         {16, 105, 210, -640}}};

}  // namespace drawingscripts
