#include "report/hz/PKHKundenzeichnungen.h"

#include "core/Text.h"
#include "report/allgemein/Anzugsdrehmomente.h"
#include "report/details/HZDetailblatt.h"
#include "report/hz/PKHKontext.h"

void PKH_KundenzeichnungenAbschnitt(PKHKontext& K) {
  for (const TDetail& d : K.Listen.Zeichnungen.Details) {
    const auto id = static_cast<std::size_t>(d.maszgebendePlatteID);
    if (d.maszgebendePlatteID < 0 || id >= K.FT.size()) continue;
    const TFertigteilHZ& p = *K.FT[id];
    if (HZDetailblatt(K.Dok, K.QP, K.PD, d, p, K.Seiten, K.GesSeiten)) continue;
    K.Dok.SeiteBeginnen(K.QP, K.Seiten, false);
    K.Dok.KRahmen_Zeichnen(K.QP, K.PD, d, HZDetailblattOptionen(HZDetailblattWahl(d, p)),
                           karvelo::IntText(K.Seiten), K.GesSeiten, true, true);
  }
  // Portrait also after the landscape summary pages.
  K.SeiteOeffnen();
  Anzugsdrehmomente(K.Dok, K.QP, K.PD);
}
