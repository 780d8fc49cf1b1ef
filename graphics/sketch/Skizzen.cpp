#include "graphics/sketch/Skizzen.h"

#include <QLabel>
#include <QObject>

#include "core/Text.h"
#include "graphics/sketch/Grafik2D.h"
#include "graphics/sketch/ImageCanvas.h"
#include "model/channel/SchieneFertigteil.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/FertigteilHZ.h"

namespace karvelo {

std::string SkizzenCode(const TBauteil& Teil) {
  const std::string typ = Teil.GetAnkerTyp(true);
  return CodePointLength(typ) > 3 ? CodePointSubstr(typ, 3, std::string::npos) : std::string();
}

std::pair<std::string, std::string> PKH_SkizzenCodes(const TFertigteilHZ& P) {
  return {SkizzenCode(P.DZo1()), SkizzenCode(P.DZu1())};
}

int32_t PKE_WindOption(const TFertigteilEJ& P) {
  return (P.GetWindInnenOben() ? 1 : 0) + (P.GetWindInnenUnten() ? 2 : 0);
}

int32_t PKE_LastOption(const TFertigteilEJ& P) {
  if (P.GetGelaenderGeschlossen()) return 2;
  return P.GetHolmLast() > 0 ? 1 : 0;
}

int32_t VKA_SchraubenAnzahl(const TSchieneFertigteil& M) {
  return static_cast<int32_t>(M.Schraubenraster.size());
}

int32_t AufdickungTyp(const TFertigteil& FT) {
  return dynamic_cast<const TFertigteilHZ*>(&FT) != nullptr ? 0 : 1;
}

void PKH_Skizze(QLabel* I_Grafik, const TFertigteilHZ& P) {
  const auto [o, u] = PKH_SkizzenCodes(P);
  PKH_Skizze(I_Grafik, o, u);
}

void PKH_Skizze(QLabel* I_Grafik, const std::string& O, const std::string& U) {
  SkizzeAufBild(I_Grafik, [&](SketchCanvas& c) { T2DGrafik().Zeichnen(c, O, U); });
}

void WindDruckSkizze(QLabel* I_Winddruck, int32_t Sprache) {
  SkizzeAufBild(I_Winddruck, [&](SketchCanvas& c) { T2DGrafik().WindDruckZeichnen(c, Sprache); });
}

void PKE_Skizzen(QLabel* I_Grafik_PKE, QLabel* I_PKE_Windlast, QLabel* I_PKE_Lasten1,
                 QLabel* I_PKE_Lasten2, const TFertigteilEJ& P) {
  SkizzeAufBild(I_Grafik_PKE, [](SketchCanvas& c) { T2DGrafik().PKE_Zeichnen(c, 1, 0); });
  PKE_WindSkizze(I_PKE_Windlast, P);
  PKE_LastSkizze(I_PKE_Lasten1, P);
  SkizzeAufBild(I_PKE_Lasten2, [](SketchCanvas& c) { T2DGrafik().PKE_Zeichnen(c, 4, 0); });
}

void PKE_WindSkizze(QLabel* I_PKE_Windlast, const TFertigteilEJ& P) {
  const int32_t l = PKE_WindOption(P);
  SkizzeAufBild(I_PKE_Windlast, [l](SketchCanvas& c) { T2DGrafik().PKE_Zeichnen(c, 2, l); });
}

void PKE_LastSkizze(QLabel* I_PKE_Lasten1, const TFertigteilEJ& P) {
  const int32_t l = PKE_LastOption(P);
  SkizzeAufBild(I_PKE_Lasten1, [l](SketchCanvas& c) { T2DGrafik().PKE_Zeichnen(c, 3, l); });
}

void PKE_BewehrungSkizze(QLabel* I_PKE_Bewehrung) {
  SkizzeAufBild(I_PKE_Bewehrung, [](SketchCanvas& c) { T2DGrafik().PKE_Bewehrung(c); });
}

void VKA_RandSkizze(QLabel* I_VKA_BetonGrafik, int32_t Index) {
  SkizzeAufBild(I_VKA_BetonGrafik,
                [Index](SketchCanvas& c) { T2DGrafik().VKA_Randabstand(c, Index); });
}

void VKA_SchraubenSkizze(QLabel* I_VKA_SchraubenGrafik, const TSchieneFertigteil& M,
                         int32_t Index) {
  const int32_t n = VKA_SchraubenAnzahl(M);
  SkizzeAufBild(I_VKA_SchraubenGrafik,
                [n, Index](SketchCanvas& c) { T2DGrafik().VKA_Schrauben(c, n, Index); });
}

void AufdickungSkizze(QLabel* I_Aufdickung, const TFertigteil& FT) {
  const int32_t t = AufdickungTyp(FT);
  SkizzeAufBild(I_Aufdickung, [t](SketchCanvas& c) { T2DGrafik().Aufdickung(c, t); });
}

void PositionierungSkizze(QLabel* I_Grafik, const TFertigteilEJ& FE1, const TFertigteilEJ& FE2,
                          bool P, float R1, float R2, float E) {
  SkizzeAufBild(I_Grafik, [&](SketchCanvas& c) {
    T2DGrafik().PKE_Positionierung(c, FE1, FE2, P, R1, R2, E);
  });
}

SkizzenBilder SkizzenBilder::Suchen(const QObject* fenster) {
  SkizzenBilder b;
  if (fenster == nullptr) return b;
  const auto finde = [fenster](const char* name) {
    return fenster->findChild<QLabel*>(QString::fromLatin1(name));
  };
  b.I_Grafik = finde("I_Grafik");
  b.I_Winddruck = finde("I_Winddruck");
  b.I_Grafik_PKE = finde("I_Grafik_PKE");
  b.I_PKE_Windlast = finde("I_PKE_Windlast");
  b.I_PKE_Lasten1 = finde("I_PKE_Lasten1");
  b.I_PKE_Lasten2 = finde("I_PKE_Lasten2");
  b.I_PKE_Bewehrung = finde("I_PKE_Bewehrung");
  b.I_VKA_BetonGrafik = finde("I_VKA_BetonGrafik");
  b.I_VKA_SchraubenGrafik = finde("I_VKA_SchraubenGrafik");
  return b;
}

void SkizzenStartZeichnen(const SkizzenBilder& b) {
  const T2DGrafik g;
  PKH_Skizze(b.I_Grafik, "DS", "DS");
  SkizzeAufBild(b.I_Grafik_PKE, [&](SketchCanvas& c) { g.PKE_Zeichnen(c, 1, 0); });
  SkizzeAufBild(b.I_PKE_Windlast, [&](SketchCanvas& c) { g.PKE_Zeichnen(c, 2, 0); });
  SkizzeAufBild(b.I_PKE_Lasten1, [&](SketchCanvas& c) { g.PKE_Zeichnen(c, 3, 0); });
  SkizzeAufBild(b.I_PKE_Lasten2, [&](SketchCanvas& c) { g.PKE_Zeichnen(c, 4, 0); });
  PKE_BewehrungSkizze(b.I_PKE_Bewehrung);
  VKA_RandSkizze(b.I_VKA_BetonGrafik, 0);
}

}  // namespace karvelo
