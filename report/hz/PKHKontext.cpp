#include "report/hz/PKHKontext.h"

#include <stdexcept>
#include <utility>

#include "core/Text.h"

PKHKontext::PKHKontext(TPdfDokument& Dok_, PdfWriter& QP_, const TProjektDaten& PD_,
                       const std::vector<const TFertigteilHZ*>& FT_,
                       const std::vector<TPKHErgebnis>& Ergebnisse, const PKHListen& Listen_,
                       std::string GesSeiten_)
    : Dok(Dok_),
      QP(QP_),
      PD(PD_),
      FT(FT_),
      Listen(Listen_),
      GesSeiten(std::move(GesSeiten_)),
      ergebnisse_(Ergebnisse) {}

void PKHKontext::SeiteOeffnen() {
  Dok.SeiteBeginnen(QP, Seiten, false);
  Dok.Rahmen_Zeichnen(QP, PD, karvelo::IntText(Seiten), GesSeiten, true, true);
}

void PKHKontext::QuerSeiteOeffnen() {
  Dok.SeiteBeginnen(QP, Seiten, true);
  Dok.QRahmen_Zeichnen(QP, PD, karvelo::IntText(Seiten), GesSeiten, true, true);
}

const TFertigteilHZ& PKHKontext::AktuellePlatte() const {
  if (Platte < 0 || static_cast<std::size_t>(Platte) >= FT.size()) {
    throw std::logic_error("no panel block is running");
  }
  return *FT[static_cast<std::size_t>(Platte)];
}

const TPKHErgebnis& PKHKontext::AktuellesErgebnis() const {
  AktuellePlatte();
  return ergebnisse_.at(static_cast<std::size_t>(Platte));
}
