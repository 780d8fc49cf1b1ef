#include "report/ej/PKEKontext.h"

#include <stdexcept>
#include <utility>

#include "core/Text.h"

PKEKontext::PKEKontext(TPdfDokument& Dok_, PdfWriter& QP_, TProjektDaten& PD_,
                       const std::vector<const TFertigteilEJ*>& FE_,
                       const std::vector<TPKEErgebnis>& Ergebnisse, const PKEListen& Listen_,
                       std::string GesSeiten_)
    : Dok(Dok_),
      QP(QP_),
      PD(PD_),
      FE(FE_),
      Listen(Listen_),
      GesSeiten(std::move(GesSeiten_)),
      ergebnisse_(Ergebnisse) {}

void PKEKontext::SeiteOeffnen() {
  Dok.SeiteBeginnen(QP, Seiten, false);
  Dok.Rahmen_Zeichnen(QP, PD, karvelo::IntText(Seiten), GesSeiten, true, true);
}

void PKEKontext::Melden(const std::string& Text) {
  if (!Anzeigen || !gemeldet_.insert(Text).second) return;
  Anzeigen(Text);
}

const TFertigteilEJ& PKEKontext::AktuellePlatte() const {
  if (Platte < 0 || static_cast<std::size_t>(Platte) >= FE.size()) {
    throw std::logic_error("no panel block is running");
  }
  return *FE[static_cast<std::size_t>(Platte)];
}

const TPKEErgebnis& PKEKontext::AktuellesErgebnis() const {
  AktuellePlatte();
  return ergebnisse_.at(static_cast<std::size_t>(Platte));
}

const TEinspannAnker* PKE_Anker(const TFertigteilEJ& p, std::size_t i) {
  return i < p.PKE.size() ? p.PKE[i].get() : nullptr;
}
