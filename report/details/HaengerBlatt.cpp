// The panel hanger's detail drawing and its sheet.

#include "report/details/HaengerBlatt.h"

#include <algorithm>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "report/details/DetailIntern.h"
#include "report/details/HZDetailOptionen.h"
#include "report/details/HaengerFront.h"
#include "report/details/HaengerIntern.h"
#include "report/details/HaengerSeite.h"
#include "report/kit/Detailteile.h"
#include "report/kit/KitIntern.h"
#include "report/kit/Zeichenkit.h"

using karvelo::Contains;
using karvelo::kit::Papier;
using namespace karvelo::details;

namespace {

// Where the front view's lower-part callouts (left of it) would run into the
// insert's designations of the side view (right of the panel): the front view
// moves right as far as the drawing area leaves room, the side view moves
// left into the room its centring leaves, and where both do not suffice the
// drawing is made smaller until they do. Page millimetres.
struct Platz {
  float Massstab = 0;  // the drawing's scale
  float Links = 0;     // the side view moves left by this
  float Rechts = 0;    // the front view moves right by this
};

Platz FrontPlatz(const TPdfDokument& Dok, PdfWriter& QP, const THaengezuganker& Det, float s,
                 float AnkerBreite, float Breite) {
  Platz p;
  p.Massstab = GueltigerMassstab(s);
  H1Masze u;
  if (!H1Lesen(Det, 3, u)) return p;
  float oben = u.Breite;  // half width of the upper part
  if (IstA(Det)) {
    H1AMasze a;
    if (H1ALesen(Det, a)) oben = a.Breite + (Ist2(Det) ? a.Ueberstand : 0);
  } else if (Ist2(Det)) {
    H2Masze h;
    if (H2Lesen(Det, h)) oben = h.Breite;
  } else {
    H1Masze h;
    if (H1Lesen(Det, 1, h)) oben = h.Breite;
  }
  Dok.Schriftartsetzen(QP, 6);
  auto W = [&](const std::string& t) {
    return t.empty() ? 0.0f : static_cast<float>(QP.GetTextWidth(t));
  };
  const bool nr = Contains(Det.Einbauteil, "NR"), vka = Contains(Det.Einbauteil, "VKA");
  const float wS = std::max(W(Det.Einbauteil), nr ? W("B 500B NR") : vka ? 0.0f : W("B 500B"));
  const float wF = std::max(W("Rdl. " + R(Det.RdlUnten)), W(HZFront_Bezeichnung(Det, false)));
  const float M = std::max(oben, u.Breite);
  // With the panel's outer face at a, the side view's texts end at a + 10 +
  // wS, the front view's lower texts begin at a + 50 - 5 - wF - u.Breite s
  // (2 mm apart); the room right of the front view and left of the wall's
  // height chain (9 mm) together cover the overlap when s is at most:
  const float grenze = (Breite - 29 - wS - wF) / (AnkerBreite + M + u.Breite);
  if (grenze > 0 && grenze < p.Massstab) p.Massstab = grenze;
  s = p.Massstab;
  float o = wS + wF + u.Breite * s - 33;
  if (!(o > 0)) return p;
  const float rechts = (Breite + 65) / 2 - 53 - (AnkerBreite / 2 + M) * s;
  const float links = (Breite - 65) / 2 - AnkerBreite * s / 2 - 9;
  p.Rechts = std::clamp(rechts, 0.0f, o);
  o -= p.Rechts;
  p.Links = std::clamp(links, 0.0f, o);
  return p;
}

}  // namespace

void HaengezugAnkerZeichnen(TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Breite,
                            float Hoehe, const THaengezuganker& Det, TBetonFT& FT,
                            TBetonWand& Beton, const std::vector<TVerformung>& Form) {
  const float h = Det.GetHoehe(), L = Det.GetLuftschicht();
  const bool A = IstA(Det);
  const float FTPos = FT.GetHoehe();
  const float AnkerPos = h < FTPos ? FTPos - h : 0;

  float BetonV = 70;
  if (A) {
    H1AMasze m;
    H1ALesen(Det, m);
    BetonV = 0;
    Beton.SetBetonWand(Beton.GetBetonGuete(), h + 250, m.Laenge + 50, true, false, false);
  } else {
    Beton.SetBetonWand(Beton.GetBetonGuete(), h + 250 + 70, Beton.GetBreite(), false, false, false);
  }
  FT.SetHoehe(FT.GetHoehe() + 250);
  if (FT.GetHoehe() > Beton.GetHoehe() && BetonV > 0) {
    BetonV += FT.GetHoehe() - Beton.GetHoehe();
    Beton.SetHoehe(FT.GetHoehe());
  }
  const float FB = FT.GetBreite(), FS = FT.GetScherbe(), WB = Beton.GetBreite();
  const float AnkerBreite = WB + L + FB + FS;
  const float Ankerhoehe = std::max(FT.GetHoehe(), Beton.GetHoehe()) + (A ? 70.0f : 0.0f);

  const Platz platz = FrontPlatz(
      Dok, QP, Det, KleinererMassstab((Hoehe - 5) / Ankerhoehe, (Breite - 75) / AnkerBreite),
      AnkerBreite, Breite);
  SkalierteZeichnung Z(Dok, QP, platz.Massstab);
  const float s = Z.S();
  float PX = (PosX + (Breite - 65) / 2) / s - AnkerBreite / 2;
  float PY = (PosY + Hoehe / 2) / s - Ankerhoehe / 2;
  if (A) PY += 50;
  PY += AnkerPos == 0 ? BetonV : AnkerPos;
  PX -= platz.Links / s;

  BetonZeichnen(Dok, QP, PX, PY - BetonV, Beton);
  PX += WB;
  KFertigteil(Dok, QP, PX + L, PY + h - FTPos, FT, Form);

  float V = HZ_Versatz(Det);
  float BewehrungPx = 0, BewehrungPy = 0;
  const bool Schiene = Contains(Det.Einbauteil, "VKA");
  if (Schiene) {
    VKASchieneSchnitt(Dok, QP, PX + L, PY + h, Det.VKA, 2, 2);
  } else {
    HZ_Einbauteil(Dok, QP, PX + L, PY + h, 250, Det, BewehrungPx, BewehrungPy);
  }
  float DVO = 0, DVU = 0;
  HZ_Gewindestange(Dok, QP, PX + V, PY - V, h + V, L - V, Det);
  HZ_Oben(Dok, QP, PX, PY, Det, V, DVO);
  HZ_Unten(Dok, QP, PX + L, PY + h, Det, DVU);
  HZ_Verbindung(Dok, QP, PX + V, PY - V, h + V, L - V, Det);

  // Dimensions: air gap and panel below, hanger height at the wall, the
  // panel's drawn length at its outer face (both heights to 5 mm).
  Dok.SchwarzSolid(QP, 0.25f);
  const float yK = PY + h + 250 + Papier(Dok, 10);
  MaszketteWaagerecht(Dok, QP, PX, yK, L, 0, "", "", 6, 7, false, 1);
  MaszketteWaagerecht(Dok, QP, PX + L, yK, FB, 0, "", "", 6, 7, false, 1);
  MaszketteSenkrecht(Dok, QP, PX - WB - Papier(Dok, 5), PY, h, 0, RundenFuenf(h), "", 6, 7, false,
                     1);
  MaszketteSenkrecht(Dok, QP, PX + L + FB + FS + Papier(Dok, 5), PY + h - FTPos, FTPos, 0,
                     RundenFuenf(FTPos), "", 6, 7, false, 1);

  // The hanger angle from the vertical, in the chains' style. The arc runs
  // clockwise from the hanger's direction to the vertical.
  const float w = Det.GetWinkel();
  QP.DrawText(PX + Papier(Dok, 1), PY + 2 * h / 3 - Papier(Dok, 1), Runden(w, 1) + "\u00B0");
  QP.DrawArc(PX, PY, 2 * h / 3, 180 - w, 180, 0, 0);

  // Accessory callouts, numbered through the sheet.
  int32_t Nummer = 1;
  const float DOben = HZ_DuebelOben(Det), DUnten = HZ_DuebelUnten(Det);
  const float p6 = Papier(Dok, 6), p10 = Papier(Dok, 10), p12 = Papier(Dok, 12),
              p15 = Papier(Dok, 15), p18 = Papier(Dok, 18);
  if (A) {
    ZubVerweis(Dok, QP, PX - DVO, PY - 2 * DOben, PX - DVO - p10, PY - p12, Nummer, 6);
    ZubVerweis(Dok, QP, PX - DVO - DOben, PY - 0.2f * DOben, PX - DVO - p10, PY - p6, Nummer, 6);
    ZubVerweis(Dok, QP, PX, PY, PX + p10, PY - p6, Nummer, 6);
  } else {
    ZubVerweis(Dok, QP, PX + DVO + DOben, PY - DOben / 2, PX + p15, PY - p6, Nummer, 6);
    if (Ist2(Det)) {
      ZubVerweis(Dok, QP, PX + DVO + 0.2f * DOben, PY - DOben, PX + p15, PY - p12, Nummer, 6);
    }
  }
  PX += L;
  PY += h;
  const std::string& Stufe = Det.GesetzteLast;
  if (Stufe != "38,0" && Stufe != "48,0" && Stufe != "70,0") {
    ZubVerweis(Dok, QP, PX - DVU - 2 * DUnten, PY, PX - p15, PY + p6, Nummer, 6);
  }
  ZubVerweis(Dok, QP, PX - DVU - DUnten, PY + DUnten / 2, PX - p15, PY + p12, Nummer, 6);
  ZubVerweis(Dok, QP, PX - DVU - 0.2f * DUnten, PY + DUnten, PX - p15, PY + p18, Nummer, 6);

  // The insert and its reinforcement.
  const float R = PX + FB + FS + p10;
  TextVerweis(Dok, QP, PX + 25, PY, R, PY + p15, Det.Einbauteil, 6, 1);
  const float p5 = Papier(Dok, 5);
  if (Contains(Det.Einbauteil, "NR")) {
    TextVerweis(Dok, QP, PX + BewehrungPx, PY + BewehrungPy, R, PY + BewehrungPy + p5, "B 500B NR",
                6, 1);
  } else if (!Schiene) {
    TextVerweis(Dok, QP, PX + BewehrungPx, PY + BewehrungPy, R, PY + BewehrungPy + p5, "B 500B", 6,
                1);
  }
  Dok.Schriftartsetzen(QP, 1);
  DetailVerweis(Dok, QP, R, PY + p5, Det.EinbauteilName, 1);
  DetailVerweis(Dok, QP, PX - L + p10, PY - h / 2, Det.DetailName, 1);

  // The front view 50 mm right of the panel's outer face (more when its
  // callouts need the room).
  PX += FB + FS + Papier(Dok, 50 + platz.Links + platz.Rechts);
  PY -= h;
  HZFront_Oben(Dok, QP, PX, PY, Det, V, DVO);
  HZFront_Verbindung(Dok, QP, PX, PY - V, h + V, L - V, Det);
  HZFront_Unten(Dok, QP, PX, PY + h, Det, DVU);
  HZFront_Gewindestange(Dok, QP, PX, PY - V, h + V, L - V, Det, 0);
  Dok.SchwarzPunktStrich(QP, 0.2f);
  QP.DrawLine(PX, PY - V, PX, PY + h);
}

void HaengezugAnkerBlatt(TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten& PD,
                         const TDetail& d, const TFertigteilHZ& p, const THaengezuganker& H,
                         int32_t& Seiten, const std::string& GesSeiten) {
  Dok.SeiteBeginnen(QP, Seiten, false);
  const TKundenDaten K = HZDetailblattOptionen({&H, false});
  Dok.KRahmen_Zeichnen(QP, PD, d, K, karvelo::IntText(Seiten), GesSeiten, true, true);
  TBetonWand Beton;
  Beton.SetBetonWand("", 200, 70, false, false, false);
  TBetonFT FT;
  FT.SetBetonFT("", p.GetHoehe() / 2 - H.GetPosY(), p.GetDicke(), true, false, p.GetRiemchenDicke(),
                0, 0);
  if (H.GetWinkel() > 0) HaengezugAnkerZeichnen(Dok, QP, 25, 40, 170, 150, H, FT, Beton, p.Form);
}
