// The compression screw's detail drawing and its sheet.

#include "report/details/DruckschraubeBlatt.h"

#include <algorithm>
#include <array>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "report/details/DetailIntern.h"
#include "report/details/HZDetailOptionen.h"
#include "report/kit/Baugruppen.h"
#include "report/kit/Detailteile.h"
#include "report/kit/Zeichenkit.h"

using karvelo::Contains;
using karvelo::details::Allgemein;
using karvelo::details::Positiv;
using namespace karvelo::details;

namespace {

// Dimension chains of the section: whole millimetres, styles 6 and 7.
void KetteW(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, float Wert,
            const std::string& WText = "", const std::string& WIndex = "") {
  MaszketteWaagerecht(Dok, QP, x, y, Wert, 0, WText, WIndex, 6, 7, false, 1);
}
void KetteS(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, float Wert,
            const std::string& WText) {
  MaszketteSenkrecht(Dok, QP, x, y, Wert, 0, WText, "", 6, 7, false, 1);
}

// The screw's type as its assembly drawing takes it: 3 for "DS3", 1 for
// "DS1", otherwise 2.
int32_t Serie(const TDruckschraube& Det) {
  const std::string n = Det.GetAnkerName();
  if (Contains(n, "DS3")) return 3;
  return Contains(n, "DS1") ? 1 : 2;
}

// A value of the sleeve table: the number and " mm", "–" when not known.
std::string Wert(float v) { return Positiv(v) ? Allgemein(v) + " mm" : "\u2013"; }

}  // namespace

bool DruckschraubeMitHuelse(const TDruckschraube& Det) {
  return !Det.Einbauteil.empty() || !Contains(Det.GetAnkerName(), "DS3");
}

Luecken DruckschraubeLuecken(const TDruckschraube& Det, const TBetonFT& FT) {
  Luecken L;
  L.Pruefen(Positiv(FT.GetBreite()), kLueckePlattendicke);
  L.Pruefen(NichtNegativ(Det.GetLuftschicht()), kLueckeLuftschicht);
  L.Pruefen(Positiv(Det.GetDurchmesser()), kLueckeDurchmesser);
  L.Pruefen(Positiv(Det.GetLaenge()), kLueckeSchraubenlaenge);
  L.Pruefen(Positiv(Det.DruckPlatte.GetDurchmesser()) && Positiv(Det.DruckPlatte.GetDicke()),
            kLueckeDruckplatte);
  const int32_t serie = Serie(Det);
  if (serie != 1) {
    L.Pruefen(
        Positiv(Det.DS2_DruckPlatte.GetDurchmesser()) && Positiv(Det.DS2_DruckPlatte.GetDicke()),
        kLueckeDruckplatte);
  }
  if (DruckschraubeMitHuelse(Det)) {
    L.Pruefen(SchraubenhuelseBekannt(Det.Einbauteil), kLueckeHuelse);
    L.Pruefen(Positiv(Det.GetHuelse_Laenge()) && Positiv(Det.GetHuelse_Einschraubtiefe_Min()) &&
                  Positiv(Det.GetHuelse_Einschraubtiefe_Max()),
              kLueckeHuelsenwerte);
  } else {
    L.Pruefen(Positiv(Det.GetSKV_Laenge()) && Positiv(Det.GetSKV_Schraubtiefe()), kLueckeKupplung);
    L.Pruefen(Positiv(Det.GetDS3_Einbindetiefe()), kLueckeEinbindetiefe);
  }
  return L;
}

void DruckschraubeZeichnen(TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Breite,
                           float Hoehe, const TDruckschraube& Det, const TBetonFT& FT,
                           TBetonWand& Beton, const std::vector<TVerformung>& Form) {
  const bool huelse = DruckschraubeMitHuelse(Det);
  const float D = Det.GetDurchmesser(), Lu = Det.GetLuftschicht(), Ls = Det.GetLaenge();
  const float E3 = Det.GetDS3_Einbindetiefe(), e3 = Det.GetDS3_Einschraubtiefe();
  const float Lk = Det.GetSKV_Laenge(), smin = Det.GetSKV_MinSchraubtiefe();
  const float n = Det.SKM.GetDicke(), DN = Det.SKM.GetDurchmesser();
  const float tP = Det.DruckPlatte.GetDicke(), DP = Det.DruckPlatte.GetDurchmesser();
  const float tQ = Det.DS2_DruckPlatte.GetDicke(), DQ = Det.DS2_DruckPlatte.GetDurchmesser();
  const float fB = FT.GetBreite(), fH = FT.GetHoehe(), fS = FT.GetScherbe();
  const float nB = FT.GetNageltellerBreite(), nT = FT.GetNageltellerTiefe();
  const int32_t serie = Serie(Det);

  if (E3 > 0) Beton.SetBreite(E3 + 30);
  const float wB = Beton.GetBreite(), wH = Beton.GetHoehe();
  {
    const float AnkerBreite = fB + fS + wB + Lu, AnkerHoehe = fH;
    SkalierteZeichnung Z(Dok, QP,
                         KleinererMassstab((Hoehe - 50) / AnkerHoehe, Breite / AnkerBreite));
    const float S = Z.S();
    float PX = (PosX + Breite / 2) / S - AnkerBreite / 2;
    const float PY = (PosY + Hoehe / 2) / S;

    BetonZeichnen(Dok, QP, PX, PY - wH / 2, Beton);
    PX += wB;
    KFertigteil(Dok, QP, PX + Lu, PY - fH / 2, FT, Form);
    if (huelse) {
      Nagelteller(Dok, QP, PX + Lu, PY, nB, nT);
    } else {
      const float Tiefe = E3 + 5;
      QP.DrawBox(PX - Tiefe, PY - D / 2 - 2, Tiefe, D + 4, 2);
    }
    Druckschraube(Dok, QP, PX, PY, Det);
    if (huelse) {
      // A sleeve whose thread size the drawing does not know is left out.
      if (SchraubenhuelseBekannt(Det.Einbauteil)) {
        Huelse(Dok, QP, PX + Lu + nT, PY, 0, Det.Einbauteil, 0);
      }
      Gewindestab(Dok, QP, PX + tP + n, PY, D, Ls, 1, 0, true, false);
    }

    Dok.SchwarzSolid(QP, 0.25f);
    const float xP = PX + Lu - tQ;
    const float yU = PY + wH / 2;
    KetteW(Dok, QP, PX, yU + Z.Papier(15), Lu);
    KetteW(Dok, QP, PX + Lu, yU + Z.Papier(15), fB);
    if (huelse) {
      KetteW(Dok, QP, PX + tP + n, PY + Z.Papier(15), Ls);
      KetteW(Dok, QP, PX + Lu, yU + Z.Papier(7), nT);
      KetteW(Dok, QP, PX + Lu + nT, yU + Z.Papier(7),
             (Det.GetHuelse_Einschraubtiefe_Min() + Det.GetHuelse_Einschraubtiefe_Max()) / 2,
             "L   ", "Sd");
    } else {
      const std::string dm(TPdfDokument::Durchmesser);
      KetteW(Dok, QP, PX - E3, yU + Z.Papier(15), E3);
      KetteW(Dok, QP, xP - Lk, PY - Z.Papier(20), e3);
      KetteW(Dok, QP, PX - E3, yU + Z.Papier(7), Ls);
      KetteS(Dok, QP, PX - E3 - Z.Papier(6), PY - D / 2 - 1, D + 2, dm + " " + Allgemein(D + 2));
      KetteS(Dok, QP, PX + Lu + Z.Papier(6), PY - DQ / 2, DQ, dm + " " + Allgemein(DQ));
      KetteW(Dok, QP, xP - Lk, PY - Z.Papier(15), e3, " ");
    }

    if (huelse) {
      TextVerweis(Dok, QP, PX + Lu + 30, PY - D / 2 - 2, PX + Lu + 30 + Z.Papier(5),
                  PY - fH / 2 - Z.Papier(3), Det.Einbauteil, 6, 1);
      TextVerweis(Dok, QP, PX + Lu + nT / 2, PY - D, PX + Lu - Z.Papier(10), PY - D - Z.Papier(8),
                  "", 2, -1);
      const float x = PX + Lu - Z.Papier(23);
      QP.DrawText(x, PY - D - Z.Papier(13), "Aussparung zwingend");
      QP.DrawText(x, PY - D - Z.Papier(10), "erforderlich, z.B. durch");
      QP.DrawText(x, PY - D - Z.Papier(7), "Nagelteller");
    } else {
      const float xm = xP - Lk + e3 / 2;
      Dok.SchriftartsetzenNeu(QP, 6);
      QP.SetTextAlign(0);
      QP.DrawText(xm - Z.Papier(4.5f), PY - Z.Papier(16),
                  std::string(TPdfDokument::KleinerGleich) + " s");
      QP.DrawText(xm - Z.Papier(4.5f), PY - Z.Papier(12),
                  std::string(TPdfDokument::GroeszerGleich) + " s");
      Dok.Schriftartsetzen(QP, 7);
      QP.DrawText(xm + Z.Papier(0.5f), PY - Z.Papier(15.5f), "max");
      QP.DrawText(xm + Z.Papier(0.5f), PY - Z.Papier(11.5f), "min");
    }

    int32_t Nummer = 1;
    if (serie == 2 && Contains(Det.GetAnkerName(), "DS2")) {
      ZubVerweis(Dok, QP, xP - D / 2, PY + 0.75f * D, PX + Lu - Z.Papier(15),
                 PY + DQ / 2 + Z.Papier(2), Nummer, 6);
      ZubVerweis(Dok, QP, xP, PY + DQ / 2, PX + Lu - Z.Papier(15), PY + DQ / 2 + Z.Papier(9),
                 Nummer, 6);
    } else if (serie == 3) {
      ZubVerweis(Dok, QP, PX + tP, PY + DP / 2, PX + Z.Papier(15), PY + DP / 2 + Z.Papier(9),
                 Nummer, 6);
      ZubVerweis(Dok, QP, PX + tP + n, PY + 0.4f * DN, PX + Z.Papier(15), PY + DP / 2 + Z.Papier(2),
                 Nummer, 6);
      ZubVerweis(Dok, QP, xP - Lk - 20, PY - D / 2, PX + Lu - Z.Papier(40),
                 PY - DQ / 2 - Z.Papier(2), Nummer, 6);
      ZubVerweis(Dok, QP, xP - Lk, PY - 0.75f * D, PX + Lu - Z.Papier(40),
                 PY - DQ / 2 - Z.Papier(9), Nummer, 6);
      ZubVerweis(Dok, QP, PX - 0.3f * E3, PY + D / 2 + 1, PX + Z.Papier(5),
                 PY + DP / 2 + Z.Papier(12), Nummer, 6);
    }

    Dok.Schriftartsetzen(QP, 1);
    DetailVerweis(Dok, QP, PX + Lu + 30 + Z.Papier(10), PY - fH / 2 - Z.Papier(15),
                  Det.EinbauteilName, 1);
    // In a narrow air gap the screw's detail reference would cover callout I
    // or II of a series-3 screw; it then goes below the callouts.
    float yRef = PY + Z.Papier(10);
    if (serie == 3 && !Det.DetailName.empty()) {
      const float w = static_cast<float>(QP.GetTextWidth(Det.DetailName));
      const float h = static_cast<float>(QP.GetTextHeight());
      const float r = Z.Papier(2.5f), xR = PX + Lu / 2;
      auto trifft = [&](float cx, float cy) {
        return cx + r > xR - h / 4 && cx - r < xR + w + h / 4 && cy + r > yRef - h / 2 &&
               cy - r < yRef + h / 2;
      };
      if (trifft(PX + Z.Papier(15), PY + DP / 2 + Z.Papier(2)) ||
          trifft(PX + Z.Papier(15), PY + DP / 2 + Z.Papier(9))) {
        yRef = PY + DP / 2 + Z.Papier(15.5f) + h / 2;
      }
    }
    DetailVerweis(Dok, QP, PX + Lu / 2, yRef, Det.DetailName, 1);
  }

  // Paper scale: the note box above the area and the sleeve's table below.
  std::array<float, 11> t{};
  t[0] = PosX - 5;
  for (int32_t i = 1; i <= 8; ++i) t[i] = PosX - 5 + 0.1f * static_cast<float>(i) * Breite;
  t[10] = PosX + 175;
  t[9] = (t[8] + t[10]) / 2;
  const float y0 = PosY + Hoehe;
  Dok.SchwarzSolid(QP, 0.2f);
  if (huelse) {
    QP.DrawLine(t[0], y0, t[10], y0);
    QP.DrawLine(t[0], y0 + 12, t[8], y0 + 12);
    for (int32_t i : {1, 2, 4, 6, 8}) QP.DrawLine(t[i], y0, t[i], y0 + 20);
    for (int32_t i : {3, 5, 7}) QP.DrawLine(t[i], y0 + 7, t[i], y0 + 20);
  }
  const float xm = PosX + Breite / 2;
  QP.DrawLine(xm - 2, PosY, PosX + 175, PosY);
  QP.DrawLine(xm - 2, PosY - 17, xm - 2, PosY);
  QP.SelectImage(Dok.Warnung);
  if (Dok.Warnung > 0) QP.DrawImage(xm, PosY - 15.5, 5, 5);
  Dok.Schriftartsetzen(QP, 15);
  QP.DrawText(xm + 6, PosY - 12, "Achtung:");
  Dok.Schriftartsetzen(QP, 5);
  QP.DrawText(xm, PosY - 7, "Auf minimale bzw. maximale Einschraubtiefe achten!");

  if (!huelse) {
    Dok.Schriftartsetzen(QP, 6);
    QP.DrawText(xm + 2, PosY - 2, "s");
    QP.DrawText(xm + 42, PosY - 2, "s");
    Dok.Schriftartsetzen(QP, 7);
    QP.DrawText(xm + 5, PosY - 1.5, "min");
    QP.DrawText(xm + 45, PosY - 1.5, "max");
    Dok.Schriftartsetzen(QP, 5);
    QP.DrawText(xm + 10, PosY - 2, "= " + Allgemein(smin) + " mm");
    QP.DrawText(xm + 50, PosY - 2, "= " + Allgemein(Lk + tQ) + " mm");
    return;
  }

  QP.DrawText(xm, PosY - 2, "Montagekennwerte gem. Zulassung für Hülsendübel beachten!");
  auto c = [&](int32_t i) { return t[static_cast<std::size_t>(i)] + 0.05f * Breite; };
  Dok.Schriftartsetzen(QP, 6);
  QP.SetTextAlign(0);
  QP.DrawText(t[0] + 2, y0 + 5, "Hülse");
  QP.DrawText(t[0] + 2, y0 + 17, Det.Einbauteil);
  QP.SetTextAlign(1);
  QP.DrawText(c(1), y0 + 5, "Länge");
  QP.DrawText(t[3], y0 + 5, "Einschraubtiefe");
  QP.DrawText(t[5], y0 + 5, "Randbedingungen");
  QP.DrawText(t[7], y0 + 5, "Tragfähigkeit");
  QP.DrawText(t[9], y0 + 5, "Nachweis Druckschraube");
  QP.DrawText(t[9], y0 + 10, "gemäß Schalenabstand");
  QP.DrawText(t[9], y0 + 15, "mit max F");
  QP.DrawText(c(2) - 4.5f, y0 + 10, "L");
  QP.DrawText(c(3) - 4.5f, y0 + 10, "L");
  QP.DrawText(c(4) - 2.5f, y0 + 10, "f");
  QP.DrawText(c(5) - 2.5f, y0 + 10, "c");
  QP.DrawText(c(6) - 2.5f, y0 + 10, "F");
  QP.DrawText(c(7) - 2.5f, y0 + 10, "F");
  Dok.Schriftartsetzen(QP, 7);
  QP.DrawText(c(2) + 0.5f, y0 + 10.5f, "Sd,min");
  QP.DrawText(c(3) + 0.5f, y0 + 10.5f, "Sd,max");
  QP.DrawText(c(4) + 0.5f, y0 + 10.5f, "min");
  QP.DrawText(c(5) + 0.5f, y0 + 10.5f, "min");
  QP.DrawText(c(6) + 0.5f, y0 + 10.5f, "Z,Rd");
  QP.DrawText(c(7) + 0.5f, y0 + 10.5f, "D,Rd");
  QP.DrawText(t[9] + 9, y0 + 15.5f, "H,d");
  Dok.Schriftartsetzen(QP, 5);
  QP.DrawText(c(1), y0 + 17, Wert(Det.GetHuelse_Laenge()));
  QP.DrawText(c(2), y0 + 17, Wert(Det.GetHuelse_Einschraubtiefe_Min()));
  QP.DrawText(c(3), y0 + 17, Wert(Det.GetHuelse_Einschraubtiefe_Max()));
  QP.DrawText(c(4), y0 + 17, Wert(Det.GetMinBetondicke()));
  QP.DrawText(c(5), y0 + 17, Wert(std::min(Det.GetMinPosX(), Det.GetMinPosY())));
  QP.DrawText(c(6), y0 + 17, Runden(Det.GetZulaessigeLast(), 2) + " kN");
  QP.DrawText(c(7), y0 + 17, Runden(Det.GetZulaessigeDruckLastET(), 2) + " kN");
  QP.SetTextAlign(0);
}

void DruckschraubeBlatt(TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten& PD, const TDetail& d,
                        const TFertigteilHZ& p, const TDruckZugAnker& DS, int32_t& Seiten,
                        const std::string& GesSeiten) {
  Dok.SeiteBeginnen(QP, Seiten, false);
  Dok.KRahmen_Zeichnen(QP, PD, d, HZDetailblattOptionen({&DS, false}), karvelo::IntText(Seiten),
                       GesSeiten, true, true);
  TBetonWand Beton;
  Beton.SetBetonWand("", 200, 70, false, false, false);
  TBetonFT FT;
  FT.SetBetonFT("", 200, p.GetDicke(), false, false, p.GetRiemchenDicke(), 50, 10);
  DruckschraubeZeichnen(Dok, QP, 25, 40, 170, 160, DS, FT, Beton, p.Form);
  // With a sleeve the table fills the strip below the drawing: the note goes
  // beside the note box above it.
  const karvelo::details::Luecken L = DruckschraubeLuecken(DS, FT);
  if (DruckschraubeMitHuelse(DS)) {
    DatenHinweis(Dok, QP, L, 21, 24, 85, 15.5f, 2);
  } else {
    DatenHinweis(Dok, QP, L, 21, 201, 174, 18, 5);
  }
}
