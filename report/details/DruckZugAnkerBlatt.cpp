// The compression-tension anchor's detail drawing and its sheet.

#include "report/details/DruckZugAnkerBlatt.h"

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "report/details/HZDetailOptionen.h"
#include "report/kit/Baugruppen.h"
#include "report/kit/Detailteile.h"
#include "report/kit/Zeichenkit.h"

using namespace karvelo::details;

namespace {

// Chains of the section: whole millimetres, styles 6 and 7; of the front
// view: one decimal, styles 2 and 3.
void KetteW(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, float Wert) {
  MaszketteWaagerecht(Dok, QP, x, y, Wert, 0, "", "", 6, 7, false, 1);
}
void FrontW(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, float Wert) {
  MaszketteWaagerecht(Dok, QP, x, y, Wert, 1, "", "", 2, 3, false, 1);
}
void FrontS(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, float Wert) {
  MaszketteSenkrecht(Dok, QP, x, y, Wert, 1, "", "", 2, 3, false, 1);
}

}  // namespace

bool DruckZugAnkerPlatteBekannt(const TDruckZugAnker& Det) {
  return Positiv(Det.GetPBreite()) && Positiv(Det.GetPHoehe()) && Positiv(Det.GetPDicke()) &&
         Positiv(Det.GetPWandAbstand());
}

Luecken DruckZugAnkerLuecken(const TDruckZugAnker& Det, const TBetonFT& FT) {
  Luecken L;
  L.Pruefen(Positiv(FT.GetBreite()), kLueckePlattendicke);
  L.Pruefen(NichtNegativ(Det.GetLuftschicht()), kLueckeLuftschicht);
  L.Pruefen(Positiv(Det.GetDurchmesser()), kLueckeDurchmesser);
  L.Pruefen(SchraubenhuelseBekannt(Det.Einbauteil), kLueckeHuelse);
  L.Pruefen(DruckZugAnkerPlatteBekannt(Det), kLueckeAnkerplatte);
  if (DruckZugAnkerPlatteBekannt(Det)) {
    L.Pruefen(Positiv(Det.GetDuebel()) && Positiv(Det.GetDorn()), kLueckeDuebelDorn);
  }
  return L;
}

void DruckZugAnkerZeichnen(TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Breite,
                           float Hoehe, const TDruckZugAnker& Det, const TBetonFT& FT,
                           const TBetonWand& Beton, const std::vector<TVerformung>& Form) {
  const bool platte = DruckZugAnkerPlatteBekannt(Det);
  const float D = Det.GetDurchmesser(), Lu = Det.GetLuftschicht();
  const float pb = platte ? Det.GetPBreite() : 0, ph = platte ? Det.GetPHoehe() : 0;
  const float pt = Det.GetPDicke(), aS = Det.GetDSAbstand(), aD = Det.GetDuebelAbstand();
  const float aP = Det.GetDornAbstand(), dD = Det.GetDuebel(), dP = Det.GetDorn();
  const float aW = Det.GetPWandAbstand();
  const float tW = Det.PWUS.GetDicke(), DW = Det.PWUS.GetDurchmesser();
  const float fB = FT.GetBreite(), fH = FT.GetHoehe(), fS = FT.GetScherbe();
  const float nB = FT.GetNageltellerBreite(), nT = FT.GetNageltellerTiefe();
  const float wB = Beton.GetBreite(), wH = Beton.GetHoehe();

  const float AnkerBreite = fB + fS + wB + Lu + pb;
  SkalierteZeichnung Z(Dok, QP, GueltigerMassstab((Breite - 50) / AnkerBreite));
  float PX = (PosX + 5) / Z.S();
  const float PY = (PosY + Hoehe / 2) / Z.S();

  BetonZeichnen(Dok, QP, PX, PY - wH / 2, Beton);
  PX += wB;
  KFertigteil(Dok, QP, PX + Lu, PY - fH / 2, FT, Form);
  const float y1 = PY + ph / 4;
  Nagelteller(Dok, QP, PX + Lu, y1, nB, nT);
  Druckschraube(Dok, QP, PX, y1, Det);
  if (SchraubenhuelseBekannt(Det.Einbauteil))
    Huelse(Dok, QP, PX + Lu + nT, y1, 0, Det.Einbauteil, 0);

  const float yT = y1 - ph + aS;
  const float xF = PX + Lu + fB + Z.Papier(30);
  Dok.SchwarzSolid(QP, 0.25f);
  if (platte) {
    UScheibe(Dok, QP, PX + aW - tW, y1, Det.PWUS, 1, 2);
    DruckZugAnker(Dok, QP, PX + aW, yT, Det);
    DruckZugAnkerFront(Dok, QP, xF, yT, Det);
    Dok.SchwarzSolid(QP, 0.25f);
    int32_t Nummer = 1;
    const float xR = PX + aW + pt;
    ZubVerweis(Dok, QP, xR + dD, yT + aD, xR + dD + Z.Papier(5), yT + aD + Z.Papier(5), Nummer, 6);
    ZubVerweis(Dok, QP, PX + aW - tW, y1 + DW / 2, PX + aW + Z.Papier(5), y1 + DW / 2 + Z.Papier(8),
               Nummer, 6);
    KetteW(Dok, QP, PX, yT - Z.Papier(5), aW);
  }
  TextVerweis(Dok, QP, PX + Lu + 30, y1 + D / 2, PX + Lu + 30 + Z.Papier(5),
              PY + fH / 2 + Z.Papier(6), Det.Einbauteil, 6, 1);
  TextVerweis(Dok, QP, PX + Lu / 2, y1 + D / 2, PX + Lu / 2 + Z.Papier(5), y1 + Z.Papier(6),
              "DS M" + Runden(D, 0), 2, 1);
  QP.DrawText(PX + Lu / 2 + Z.Papier(5), y1 + Z.Papier(9), "separat");
  KetteW(Dok, QP, PX, PY + wH / 2 + Z.Papier(15), Lu);
  KetteW(Dok, QP, PX + Lu, PY + wH / 2 + Z.Papier(15), fB);
  if (!platte) return;

  FrontW(Dok, QP, xF, yT - Z.Papier(3), pb);
  FrontS(Dok, QP, xF - Z.Papier(6), yT, ph);
  FrontS(Dok, QP, xF - Z.Papier(3), yT, aP);
  FrontS(Dok, QP, xF - Z.Papier(3), yT + aP, aD - aP);
  FrontS(Dok, QP, xF - Z.Papier(3), yT + aD, ph - aD - aS);
  FrontS(Dok, QP, xF - Z.Papier(3), yT + ph - aS, aS);
  // The chains leave style 2 of the newer table, left-aligned; set it here
  // also when the last chain had no length.
  Dok.SchriftartsetzenNeu(QP, 2);
  QP.SetTextAlign(0);
  QP.DrawText(xF + pb / 2 + Z.Papier(1), yT + aD / 2, "t=" + Runden(pt, 0));
  TextVerweis(Dok, QP, xF + pb / 2, yT + aP, xF - Z.Papier(2), yT - Z.Papier(9),
              "M" + Runden(dP, 0), 2, -1);
  TextVerweis(Dok, QP, xF + pb / 2, yT + aD, xF - Z.Papier(2), yT - Z.Papier(5),
              "Rdl." + Runden(dD + 2, 0), 2, -1);
  TextVerweis(Dok, QP, xF + pb / 2, yT + ph - aS, xF - Z.Papier(2), yT + ph + Z.Papier(4),
              "LL " + Runden(Det.GetLanglochBreite(), 0) + "x" + Runden(Det.GetLanglochLaenge(), 0),
              2, -1);
  Dok.Schriftartsetzen(QP, 1);
  DetailVerweis(Dok, QP, xF, yT + ph + Z.Papier(10), Det.DZAName, 1);
}

void DruckZugAnkerBlatt(TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten& PD, const TDetail& d,
                        const TFertigteilHZ& p, const TDruckZugAnker& DZA, int32_t& Seiten,
                        const std::string& GesSeiten) {
  Dok.SeiteBeginnen(QP, Seiten, false);
  Dok.KRahmen_Zeichnen(QP, PD, d, HZDetailblattOptionen({&DZA, true}), karvelo::IntText(Seiten),
                       GesSeiten, true, true);
  TBetonWand Beton;
  Beton.SetBetonWand("", 200, 70, false, false, false);
  TBetonFT FT;
  FT.SetBetonFT("", 200, p.GetDicke(), false, false, p.GetRiemchenDicke(), 50, 10);
  DruckZugAnkerZeichnen(Dok, QP, 25, 40, 170, 150, DZA, FT, Beton, p.Form);
  DatenHinweis(Dok, QP, DruckZugAnkerLuecken(DZA, FT), 21, 201, 174, 18, 5);
}
