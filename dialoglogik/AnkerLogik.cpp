/*
 * Translates between the hanger text, the radio button names and the values of the panel's two
 * hangers. AnkerAuswahlVorbereiten reads the panel into an AnkerAuswahl, AnkerKnopf and
 * AnkerAusKnopf turn its text into a button name and back, and AnkerAuswahlUebernehmen writes the
 * text to both hangers. The conversions accept only the models and classes of the header's tables.
 */
#include "dialoglogik/AnkerLogik.h"

#include <vector>

#include "core/Ampel.h"
#include "core/Text.h"
#include "model/panel/FertigteilHZ.h"

namespace karvelo {
namespace {

bool IstModell(std::string_view m) {
  for (const char* x : kAnkerModelle) {
    if (m == x) return true;
  }
  return false;
}

bool IstKlasse(std::string_view k, int& klasse) {
  int32_t n = 0;
  // Requiring a digit first refuses "+8" or " 8" whatever ParseInt accepts. klasse is written only
  // on success.
  if (k.empty() || k[0] < '0' || k[0] > '9' || !ParseInt(k, n)) return false;
  for (int x : kAnkerKlassen) {
    if (x == n) {
      klasse = x;
      return true;
    }
  }
  return false;
}

}  // namespace

std::string AnkerKnopf(std::string_view Anker) {
  const std::vector<std::string> t = Split(Anker, "-,S");
  int klasse = 0;
  // The comma splits off the decimals, so "PK-H1-13,5" has four parts and the third is the whole
  // number 13; hence a minimum of parts, not an exact count.
  if (t.size() < 3 || !IstModell(t[1]) || !IstKlasse(t[2], klasse)) return {};
  return "RB_" + t[1] + "_" + std::to_string(klasse);
}

std::string AnkerAusKnopf(std::string_view knopf) {
  const std::vector<std::string> t = Split(knopf, "_ ");
  int klasse = 0;
  if (t.size() != 3 || t[0] != "RB" || !IstModell(t[1]) || !IstKlasse(t[2], klasse)) return {};
  const char* dezimale = klasse == 8 || klasse == 13 ? ",5" : ",0";
  return "PK-" + t[1] + "-" + std::to_string(klasse) + dezimale;
}

std::array<AuslastungAnzeige, 8> AnkerAuslastungen(float Last) {
  std::array<AuslastungAnzeige, 8> a;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // kAnkerLasten and kAnkerKlassen share their index: 11 kN in the class 22 row gives 0.5.
    a[i] = AuslastungZeigen(Last / kAnkerLasten[i], AuslastungsForm::Haenger);
  }
  return a;
}

AnkerAuswahl AnkerAuswahlVorbereiten(const TFertigteilHZ& ft) {
  AnkerAuswahl a;
  const THaengezuganker& h = ft.PKH1();
  if (h.HoeheManuell) {
    for (std::size_t i = 0; i < kAnkerModelle.size(); ++i) {
      a.Ueberschriften[i] = std::string("PK-") + kAnkerModelle[i] + "S";
    }
  }
  a.Anker = h.GetAnkerTyp(true) + "-" + h.GesetzteLast;
  // The hanger that uses more of its capacity governs, as on the page and in
  // the reports: in the unsymmetric mode the second one may carry more.
  const THaengezuganker* haenger[2] = {&ft.PKH1(), &ft.PKH2()};
  const float werte[2] = {haenger[0]->Nachweis_Montageteil(), haenger[1]->Nachweis_Montageteil()};
  // The result is used as an index, so werte and haenger must keep the same order.
  a.Last = haenger[MassgebendeAuslastung(werte)]->GetLast();
  return a;
}

bool AnkerAuswahlUebernehmen(const AnkerAuswahl& auswahl, TFertigteilHZ& ft) {
  // No split at the comma here, unlike in AnkerKnopf: the load class must stay whole as "13,5".
  const std::vector<std::string> t = Split(auswahl.Anker, "- ");
  if (auswahl.Anker.empty() || t.size() < 3) return false;
  const std::string typ = t[0] + "-" + t[1];
  for (THaengezuganker* h : {&ft.PKH1(), &ft.PKH2()}) {
    h->SetAnkertyp(typ);
    h->SetLastStufe(t[2]);
  }
  return true;
}

}  // namespace karvelo
