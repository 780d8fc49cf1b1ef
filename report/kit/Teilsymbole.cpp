// Part symbols of the panel drawings.

#include "report/kit/Teilsymbole.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "graphics/scripts/SkriptMasze.h"
#include "report/kit/KitIntern.h"
#include "report/kit/Zeichenkit.h"

using karvelo::Contains;

namespace {

// The cast-in part of a hanger as its drawing scripts give it.
struct Einbauteil {
  float Hs = 0, Bs = 0;  // height and (half) width of the insert
  int32_t Typ = 0;
  std::vector<TPunkt> Blech;     // outline of the side sheet in side view
  float MX = 0, MY = 0;          // middle of the sheet's first and last point
  float BA = 0, BH = 0, BU = 0;  // bar distance, height of the bend, lower end
};

// Reads slots 5 and 8 of the hanger's scripts; false when a script is not
// there or cannot be read, so the drawing leaves the cast-in part out.
bool EinbauteilLaden(const THaengezuganker& H, Einbauteil& E) {
  // The size test comes first because slots 5 and 8 are indexed right after it; a list of eight
  // entries fails before slot 8 is touched.
  if (H.Dateien.size() < 9 || H.Dateien[5].empty() || H.Dateien[8].empty()) return false;
  // The script set that goes with the report's number style.
  const std::string satz = SkriptsatzZu(Dezimaltrenner());
  try {
    // These values only take up what the loaders return beside the fields of E; the symbols don't
    // use them.
    float Oeffnung = 0, BlDicke = 0, BolzenD = 0, BolzenL = 0, KopfD = 0, KopfH = 0, BD = 0;
    HZ_HE_DatenLaden(E.Hs, E.Bs, Oeffnung, BlDicke, BolzenD, BolzenL, KopfD, KopfH, E.Blech, E.Typ,
                     satz + H.Dateien[5]);
    HZ_HEB_DatenLaden(BD, E.BA, E.BH, E.BU, satz + H.Dateien[8]);
  } catch (const std::exception&) {
    // E may be half filled at this point, so callers must drop it when the result is false.
    return false;
  }
  // The middle below and the path in PKH_Seite read the first point, so an outline without points
  // counts as unreadable.
  if (E.Blech.empty()) return false;
  // The half circle that closes the sheet in PKH_Seite turns about this middle, and the
  // reinforcement bar starts from it. End points at X 10 and 50 give MX 30.
  E.MX = (E.Blech.front().X + E.Blech.back().X) / 2;
  E.MY = (E.Blech.front().Y + E.Blech.back().Y) / 2;
  return true;
}

// The bracket of a hanger as a closed outline of eleven points; s = 1 opens
// downwards from the top t, s = -1 the same turned upside down.
void Buegel(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float t, float s) {
  // The free ends of the legs lie at t and the crosspiece between t + s * 70 and t + s * 120, so s
  // mirrors the whole shape about t. The first point is repeated to close the outline.
  Polygon_Zeichnen(
      Dok, QP,
      {TPunkt(PosX - 40, t, 0), TPunkt(PosX - 60, t, 0), TPunkt(PosX - 60, t + s * 100, 0),
       TPunkt(PosX - 40, t + s * 120, 0), TPunkt(PosX + 40, t + s * 120, 0),
       TPunkt(PosX + 60, t + s * 100, 0), TPunkt(PosX + 60, t, 0), TPunkt(PosX + 40, t, 0),
       TPunkt(PosX + 40, t + s * 70, 0), TPunkt(PosX - 40, t + s * 70, 0), TPunkt(PosX - 40, t, 0)},
      0);
}

// Matches the letters anywhere in the part's name. The hanger views ask this before loading
// scripts, since a channel is drawn without them.
bool Schiene(const TBauteil& B) { return Contains(B.Einbauteil, "VKA"); }

}  // namespace

// PosX and PosY are the hanger's lower fixing point, with the upper one GetHoehe() away at the
// smaller y. With Plan set, the hanger itself is left out and just its cast-in part is drawn.
void PKH_Front(const TPdfDokument& Dok, PdfWriter& QP, const THaengezuganker& H, float PosX,
               float PosY, float BetonUnten, bool Plan) {
  if (!Plan) {
    const float h = H.GetHoehe();
    const std::string typ = H.GetAnkerTyp(true);
    QP.DrawLine(PosX, PosY, PosX, PosY - h);
    // Shift of the upper bracket, needed only by the type with the additional lower box.
    float v = 0;
    // The order of the tests matters: a type name holding both "A" and "2" is drawn as an "A"
    // type.
    if (Contains(typ, "A")) {
      QP.DrawBox(PosX - 50, PosY - h - 10, 100, 10, 0);
    } else if (Contains(typ, "2")) {
      // The two boxes join at PosY - h + 40, and the bracket then starts 10 further on, at PosY -
      // h + 50, inside the second box.
      QP.DrawBox(PosX - 80, PosY - h - 40, 160, 80, 0);
      QP.DrawBox(PosX - 40, PosY - h + 40, 80, 60, 0);
      v = 50;
    } else {
      QP.DrawBox(PosX - 40, PosY - h - 40, 80, 120, 0);
    }
    Buegel(Dok, QP, PosX, PosY - h + v, 1);
    // Covers PosY - 80 to PosY + 40, the plain upper box turned upside down, as the lower bracket
    // is the upper one turned.
    QP.DrawBox(PosX - 40, PosY - 80, 80, 120, 0);
    Buegel(Dok, QP, PosX, PosY, -1);
  }
  if (Schiene(H)) {
    QP.DrawBox(PosX - 75, PosY - 25, 150, 50, 0);
    QP.DrawCircle(PosX - 50, PosY, 12, 0);
    QP.DrawCircle(PosX + 50, PosY, 12, 0);
    return;
  }
  Einbauteil E;
  // When the scripts can't be read, the hanger drawn so far stays on the page without its cast-in
  // part.
  if (!EinbauteilLaden(H, E)) return;
  QP.DrawBox(PosX - 75, PosY - E.Bs, 150, 2 * E.Bs, 0);
  // Makes the side sheets end 30 beyond the bend's centre at PosY + MY. With Bs 40 and MY 60 the
  // length is 135, running from PosY - 45 to PosY + 90.
  const float seite = E.Bs + 5 + E.MY + 30;
  QP.DrawBox(PosX - 80, PosY - E.Bs - 5, 5, seite, 0);
  QP.DrawBox(PosX + 75, PosY - E.Bs - 5, 5, seite, 0);
  // From 500 upwards the bars keep the end given by the script; below that they stop 50 short of
  // BetonUnten, so 300 ends them at PosY + 250.
  const float ende = BetonUnten >= 500 ? PosY - E.BU : PosY + BetonUnten - 50;
  // 77.5 is the middle of each 5 wide side sheet (75 to 80), so both bars are centred on their
  // sheets. The lines stand 17.5 to either side to meet the ends of the arc.
  for (const float mitte : {PosX - 77.5f, PosX + 77.5f}) {
    QP.DrawArc(mitte, PosY + E.MY, 17.5, -90, 90, 0, 0);
    QP.DrawLine(mitte - 17.5f, PosY + E.MY, mitte - 17.5f, ende);
    QP.DrawLine(mitte + 17.5f, PosY + E.MY, mitte + 17.5f, ende);
  }
}

void PKH_Seite(const TPdfDokument&, PdfWriter& QP, const THaengezuganker& H, float PosX, float PosY,
               float /*BetonUnten*/, bool Plan) {
  // Here PosY is a reference level from which the hanger's own position is taken off, whereas
  // PKH_Front gets the hanger's point directly.
  const float y = PosY - H.GetPosY();
  if (!Plan) {
    const float h = H.GetHoehe(), L = H.GetLuftschicht();
    if (Contains(H.GetAnkerTyp(true), "A")) {
      QP.DrawBox(PosX + L, y - h - 10, 150, 10, 0);
    } else {
      QP.DrawBox(PosX + L - 30, y - h - 40, 30, 120, 0);
    }
    // The tie crosses the air layer obliquely, from the fixing at PosX up to the one at PosX + L.
    QP.DrawLine(PosX, y, PosX + L, y - h);
    QP.DrawBox(PosX, y - 80, 30, 120, 0);
  }
  if (Schiene(H)) {
    const float ch = H.VKA.GetHoehe(), cb = H.VKA.GetBreite();
    // End of the studs, counted from PosX through the channel and the stud height: 20 and 80 give
    // PosX - 100. The head is drawn there as a plain stroke.
    const float bolzen = PosX - ch - H.VKA.KB.GetHoehe();
    const float kopf = H.VKA.KB.GetKopfDurchmesser();
    QP.DrawBox(PosX - ch, y - cb / 2, ch, cb, 0);
    QP.DrawLine(PosX - ch, y, bolzen, y);
    QP.DrawLine(bolzen, y - kopf / 2, bolzen, y + kopf / 2);
    return;
  }
  // The reinforcement is drawn at its full script length in the section.
  Einbauteil E;
  if (!EinbauteilLaden(H, E)) return;
  if (E.Typ == 1) QP.DrawBox(PosX - E.Hs, y - E.Bs, E.Hs, 2 * E.Bs, 0);
  // X is subtracted because the script's outline counts away from the face at PosX; Y is taken as
  // it is. The loop starts at 1 since point 0 opens the path.
  QP.StartPath(PosX - E.Blech[0].X, y + E.Blech[0].Y);
  for (std::size_t i = 1; i < E.Blech.size(); ++i)
    QP.AddLineToPath(PosX - E.Blech[i].X, y + E.Blech[i].Y);
  // Half a turn about the middle of the two end points leads from the last point back to the
  // first, so the centre must stay their exact middle.
  QP.AddArcToPath(PosX - E.MX, y + E.MY, -180);
  QP.ClosePath();
  QP.DrawPath(0);
  // The bar is an open path from the sheet's middle over the bend to its lower end, so it must not
  // be closed.
  QP.StartPath(PosX - E.MX, y + E.MY);
  QP.AddLineToPath(PosX - E.BA, y + E.BH);
  QP.AddLineToPath(PosX - E.BA, y - E.BU);
  QP.DrawPath(0);
}

void DZA_Front(const TPdfDokument&, PdfWriter& QP, const TDruckZugAnker& DZA, float PosX,
               float PosY, bool Plan) {
  const float pb = DZA.GetPBreite();
  if (!Plan && pb > 0) QP.DrawBox(PosX - pb / 2, PosY - DZA.GetDSAbstand(), pb, DZA.GetPHoehe(), 0);
  // In the plan mode the pressure disc stands for the cast-in part and is dropped when there is
  // none.
  if (!Plan || !DZA.Einbauteil.empty()) {
    QP.DrawCircle(PosX, PosY, DZA.DruckPlatte.GetDurchmesser() / 2, 0);
  }
}

void DZA_Seite(const TPdfDokument&, PdfWriter& QP, const TDruckZugAnker& DZA, float PosX,
               float PosY, bool Plan) {
  const float y = PosY - DZA.GetPosY();
  const float D = DZA.GetDurchmesser();
  if (!Plan) {
    // x is the far side of the air layer. Disc, block and plate are stacked back from it, so each
    // offset below adds up the thicknesses before it.
    const float L = DZA.GetLuftschicht(), x = PosX + L;
    const float tP = DZA.DruckPlatte.GetDicke(), dP = DZA.DruckPlatte.GetDurchmesser();
    const std::string name = DZA.GetAnkerName();
    if (DZA.GetPBreite() > 0) {
      const float pt = DZA.GetPDicke(), ph = DZA.GetPHoehe(), aS = DZA.GetDSAbstand();
      QP.DrawBox(x - tP - D - pt, y - aS, pt, ph, 0);
      // Both distances count from the plate's lower edge at y + ph - aS. With ph 200, aS 50 and a
      // distance of 40 the piece is centred at y + 110.
      QP.DrawBox(x - 4 * D, y + ph - aS - DZA.GetDuebelAbstand() - D / 2, 4 * D, D, 0);
      QP.DrawBox(x - 4 * D, y + ph - aS - DZA.GetDornAbstand() - D / 2, 4 * D, D, 0);
    }
    // The DS3 bar starts at PosX and runs beyond the air layer by its embedment; the others start
    // 10 inside the cast-in part and end at x.
    if (Contains(name, "DS3")) {
      QP.DrawBox(PosX, y - D / 2, DZA.GetDS3_Einbindetiefe() + L, D, 0);
    } else {
      QP.DrawBox(PosX - 10, y - D / 2, L + 10, D, 0);
    }
    QP.DrawBox(x - tP - D, y - D, D, 2 * D, 0);
    QP.DrawBox(x - tP, y - dP / 2, tP, dP, 0);
    const float t2 = DZA.DS2_DruckPlatte.GetDicke(), d2 = DZA.DS2_DruckPlatte.GetDurchmesser();
    if (!Contains(name, "DS1")) QP.DrawBox(PosX, y - d2 / 2, t2, d2, 0);
    if (Contains(name, "DS3")) QP.DrawBox(PosX + t2, y - D, DZA.GetSKV_Laenge(), 2 * D, 0);
  }
  if (DZA.Einbauteil.empty()) return;
  // Both sleeve lengths, 80 and 50, end at PosX - 10, where the flared mouth drawn below begins.
  if (Contains(DZA.Einbauteil, "L")) {
    QP.DrawBox(PosX - 90, y - 0.75f * D, 80, 1.5f * D, 0);
    QP.DrawBox(PosX - 60, y - 1.5f * D, 5, 3 * D, 0);
  } else {
    QP.DrawBox(PosX - 60, y - 0.75f * D, 50, 1.5f * D, 0);
    QP.DrawBox(PosX - 35, y - 1.5f * D, 5, 3 * D, 0);
  }
  // s draws the mouth on both sides of the axis: 12 straight outwards, then 10 by 10 slanting to
  // the face. For D 20 it goes from 15 over 27 to 37.
  for (const float s : {-1.0f, 1.0f}) {
    QP.DrawLine(PosX - 10, y + s * 0.75f * D, PosX - 10, y + s * (0.75f * D + 12));
    QP.DrawLine(PosX - 10, y + s * (0.75f * D + 12), PosX, y + s * (0.75f * D + 22));
  }
}

void Verdollung(const TPdfDokument&, PdfWriter& QP, const TVerdollung& VD, float PosX, float PosY,
                bool Front, bool Plan) {
  const std::vector<std::string> t = karvelo::Split(VD.GetHuelseOben(), "x /");
  const std::size_t n = t.size();
  // Without a usable sleeve designation the dowel itself is drawn even in the plan mode, so that
  // the place doesn't stay empty.
  if (!Plan || n < 2) {
    const float D = VD.GetDurchmesser(), L = VD.GetLaenge();
    QP.DrawBox(PosX - D / 2, PosY - L / 2, D, L, 0);
  }
  if (n < 3) return;  // a sleeve of size 0
  float laenge = 0, breite = 0;
  karvelo::kit::Zahl(t[n - 1], laenge);
  const bool rund = Contains(t[0], "Rund") || t[n - 3].empty();
  // The parts are counted from the end: length last, before it the diameter or one width, then the
  // other width. An empty third part from the end also means a round sleeve.
  if (rund) {
    if (karvelo::kit::Zahl(t[n - 2], breite)) breite += 2;
  } else {
    // A rectangular sleeve shows a different width in each view: parts 60, 40 and 150 give 60 wide
    // in front, 40 from the side, and 150 long in both.
    karvelo::kit::Zahl(Front ? t[n - 3] : t[n - 2], breite);
  }
  // The sleeve ends at PosY, while the dowel above is centred on it.
  QP.DrawBox(PosX - breite / 2, PosY - laenge, breite, laenge, 0);
}

namespace {

// The channel of a tooth anchor: length, width, height, stud offset from the
// middle, stud and head.
struct Kanal {
  float L, B, H, u, d, hs, D, hk;
  // u is the distance of each stud from the channel's middle: length 200 with an end distance of
  // 25 gives 75, so the studs sit at -75 and +75.
  explicit Kanal(const TAnkerschiene& V)
      : L(V.GetLaenge()),
        B(V.GetBreite()),
        H(V.GetHoehe()),
        u(V.GetLaenge() / 2 - V.GetBolzenEndAbstand()),
        d(V.KB.GetDurchmesser()),
        hs(V.KB.GetHoehe()),
        D(V.KB.GetKopfDurchmesser()),
        hk(V.KB.GetKopfHoehe()) {}
};

}  // namespace

void PKZ_Front(const TPdfDokument&, PdfWriter& QP, const TZahnhalteAnker& PKZ, float PosX,
               float PosY, bool Plan) {
  const bool zh = Contains(PKZ.GetAnkerTyp(true), "ZH");
  // Position 0 counts as the upper side, here and in PKZ_Seite; both must use the same test or the
  // views contradict each other.
  const bool oben = PKZ.GetPosY() >= 0;
  const float B = PKZ.GetBreite(), t = PKZ.GetBlechdicke(), Hh = PKZ.GetHoehe();
  if (!Plan) {
    if (zh) {
      QP.DrawBox(PosX - B / 2, PosY - t, B, t, 0);
    } else {
      QP.DrawBox(PosX - B / 2, oben ? PosY - Hh : PosY, B, Hh, 0);
    }
  }
  // From here on the channel is drawn in both modes, as it is the cast-in part.
  const Kanal k(PKZ.VKA);
  if (zh) {
    QP.DrawBox(PosX - k.B / 2, PosY - k.L / 2, k.B, k.L, 0);
    QP.DrawCircle(PosX, PosY - k.u, k.D / 2, 0);
    QP.DrawCircle(PosX, PosY + k.u, k.D / 2, 0);
    return;
  }
  // s = 1: the channel hangs below the point with its studs under it; -1
  // mirrored above it.
  const float s = oben ? 1.0f : -1.0f;
  QP.DrawBox(PosX - k.L / 2, oben ? PosY : PosY - k.H, k.L, k.H, 0);
  for (const float xs : {PosX - k.u, PosX + k.u}) {
    // With s = -1 the levels run towards smaller y, so std::min picks each box's starting edge.
    // PosY 100, H 20, hs 60 and hk 5 give 80, 20 and 15, and the boxes start at 20 and 15.
    const float y1 = PosY + s * k.H, y2 = y1 + s * k.hs, y3 = y2 + s * k.hk;
    QP.DrawBox(xs - k.d / 2, std::min(y1, y2), k.d, k.hs, 0);
    QP.DrawBox(xs - k.D / 2, std::min(y2, y3), k.D, k.hk, 0);
  }
}

void PKZ_Seite(const TPdfDokument&, PdfWriter& QP, const TZahnhalteAnker& PKZ, float PosX,
               float PosY, bool Plan) {
  const bool zh = Contains(PKZ.GetAnkerTyp(true), "ZH");
  const bool oben = PKZ.GetPosY() >= 0;
  // PosY is already the anchor's own level, unlike in PKH_Seite and DZA_Seite, which take
  // GetPosY() off.
  const float y = PosY, z = PKZ.GetPosZ(), L = PKZ.GetLuftschicht();
  const float t = PKZ.GetBlechdicke(), Hh = PKZ.GetHoehe();
  const float AL = PKZ.GetAnkerlaenge(), LLA = PKZ.GetLanglochAbstand();
  if (!Plan) {
    if (zh) {
      QP.DrawBox(PosX, y - t, AL, t, 0);
    } else {
      // The sheet starts LLA before the channel's axis at PosX - z and reaches AL beyond it: z 60,
      // LLA 30 and AL 200 span PosX - 90 to PosX + 140.
      QP.DrawBox(PosX - z - LLA, oben ? y - t : y, LLA + AL, t, 0);
      QP.DrawBox(PosX + L - t, oben ? y - Hh : y, t, Hh, 0);
    }
  }
  const Kanal k(PKZ.VKA);
  if (zh) {
    // The ZH channel lies on its back against PosX, so height, studs and heads follow one another
    // away from the face.
    QP.DrawBox(PosX - k.H, y - k.L / 2, k.H, k.L, 0);
    for (const float ys : {y - k.u, y + k.u}) {
      QP.DrawBox(PosX - k.H - k.hs, ys - k.d / 2, k.hs, k.d, 0);
      QP.DrawBox(PosX - k.H - k.hs - k.hk, ys - k.D / 2, k.hk, k.D, 0);
    }
    return;
  }
  const float s = oben ? 1.0f : -1.0f;
  const float xc = PosX - z;
  const float y1 = y + s * k.H, y2 = y1 + s * k.hs, y3 = y2 + s * k.hk;
  QP.DrawBox(xc - k.B / 2, std::min(y, y1), k.B, k.H, 0);
  QP.DrawBox(xc - k.d / 2, std::min(y1, y2), k.d, k.hs, 0);
  QP.DrawBox(xc - k.D / 2, std::min(y2, y3), k.D, k.hk, 0);
}

void PKWA_Front(const TPdfDokument&, PdfWriter& QP, const TWindAnker& PKWA, float PosX, float PosY,
                bool Plan) {
  if (!Plan) {
    // The cast before halving keeps the half of an odd whole diameter: 5 gives 2.5.
    const float r = static_cast<float>(PKWA.ImbusSchraube.GetDurchmesser()) / 2;
    const float a = PKWA.GetSchraubenAbstand() / 2;
    QP.DrawCircle(PosX, PosY, PKWA.GetDurchmesser() / 2, 0);
    QP.DrawCircle(PosX - a, PosY, r, 0);
    QP.DrawCircle(PosX + a, PosY, r, 0);
  }
  // Plate and tube are the cast-in pieces and appear in both modes; the anchor's disc and screws
  // don't appear in the plan mode.
  const float l = PKWA.GetEinbauplatte_Laenge(), b = PKWA.GetEinbauplatte_Breite();
  QP.DrawBox(PosX - l / 2, PosY - b / 2, l, b, 0);
  QP.DrawCircle(PosX, PosY, PKWA.GetRohr_Durchmesser() / 2, 0);
}

void PKWA_Seite(const TPdfDokument&, PdfWriter& QP, const TWindAnker& PKWA, float PosX, float PosY,
                bool Plan) {
  const float rand = PKWA.GetEinbauplatte_RandAbstand();
  if (!Plan) {
    const float D = PKWA.GetDurchmesser();
    // The anchor starts 20 before the plate's near face: with rand 30 it begins at PosX + 10, the
    // plate at PosX + 30 and the tube at PosX.
    QP.DrawBox(PosX + rand - 20, PosY - D / 2, PKWA.GetLaenge(), D, 0);
  }
  const float rd = PKWA.GetRohr_Durchmesser(), b = PKWA.GetEinbauplatte_Breite();
  QP.DrawBox(PosX, PosY - rd / 2, PKWA.GetRohr_Laenge(), rd, 0);
  QP.DrawBox(PosX + rand, PosY - b / 2, PKWA.GetEinbauplatte_Dicke(), b, 0);
}
