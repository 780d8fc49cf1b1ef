#include "model/panel/ZusatzDetail.h"

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "model/panel/ZubehoerBlock.h"

void TZusatzDetail::Setzen(const std::string& D, const std::string& E, const std::string& B,
                           int32_t A, bool M) {
  Detail = D;
  Einbauteil = E;
  Bemerkung = B;
  Anzahl = A;
  EM = M;
}

void TZusatzDetail::ZubehoerUebernehmen(const TZubehoerArray& Zub) {
  karvelo::ZubehoerKopieren(Zubehoer, Zub);
}

std::vector<std::string> TZusatzDetail::SpeicherText() const {
  std::vector<std::string> out = {"$Zusatz", Detail,      Einbauteil, karvelo::IntText(Anzahl),
                                  Bemerkung, BoolText(EM)};
  karvelo::ZubehoerSchreiben(out, "Zubehoer", Zubehoer);
  return out;
}

void TZusatzDetail::Laden(const karvelo::Section& s) {
  bool m = false;
  if (!s.readBool(5, m)) m = false;
  int32_t a = Anzahl;
  s.readInt(3, a);
  Setzen(s.line(1), s.line(2), s.line(4), a, m);
  karvelo::ZubehoerLesen(s, 6, "Zubehoer", Zubehoer);
}
