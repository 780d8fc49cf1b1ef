// The restraint-anchor page's lists, check boxes and buttons (see
// Bedienung.h). The anchors' data go into every anchor of the panel and
// rewrite the tree entry; the wind zone, terrain, building height and the
// wall concrete go into every restraint panel.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pages/Bedienung.h"
#include "pages/PKE_Oberflaeche.h"

namespace karvelo {
namespace {

TFertigteilEJ& P(TBedienKontext& k) { return k.Projekt.FE.Aktuell(); }

// The length a type or load-step change carries over: the length edit's
// number while the list shows its special item.
float Laenge(const TBedienKontext& k) {
  std::optional<std::string> text;
  if (k.Ereignis.FeldIndex("CB_PKE_ProfilLaenge") == PKE_SonderlaengeIndex) {
    text = k.Ereignis.FeldText("TE_PKE_ProfilLaenge");
  }
  return PKE_MitgenommeneLaenge(text);
}

// The anchors changed type or step: the length edit closes until the
// special item is chosen again.
TAenderung LaengeZu() {
  TAenderung a;
  a.Vorher.Aktiv["TE_PKE_ProfilLaenge"] = false;
  return a;
}

// A change that writes the anchors' data into every anchor: its message
// names the anchors whose values the page did not show
// (PKE_AngleichMeldung), after the change's own.
std::function<TAenderung(TBedienKontext&)> Angleichend(
    std::function<TAenderung(TBedienKontext&)> aendern) {
  return [aendern = std::move(aendern)](TBedienKontext& k) {
    const TPKEAnkerwerte vorher = PKE_Ankerwerte(P(k));
    TAenderung a = aendern(k);
    if (std::string m = PKE_AngleichMeldung(vorher, P(k)); !m.empty())
      a.Meldung = a.Meldung.empty() ? std::move(m) : a.Meldung + "\n" + m;
    return a;
  };
}

TAenderung Zeichnen(std::string skizze) {
  TAenderung a;
  a.Zeichnen.push_back(std::move(skizze));
  return a;
}

}  // namespace

std::vector<TBedienung> PKE_Bedienungen() {
  std::vector<TBedienung> t;
  const auto zeile = ZeilenAnfuegen(t);
  using enum TBedienArt;
  using enum TNachher;

  // --- Anchor data, into every anchor ----------------------------------------------------------
  zeile("CB_PKE_Ankertyp", Auswahl, Angleichend([](TBedienKontext& k) {
          PKE_AnkertypSetzen(P(k), k.Ereignis.Text, Laenge(k));
          return LaengeZu();
        }),
        BaumAnker);
  zeile("CB_PKE_Profiltyp", Auswahl, Angleichend([](TBedienKontext& k) {
          PKE_LaststufeSetzen(P(k), k.Ereignis.Index + 1, Laenge(k));
          return LaengeZu();
        }),
        BaumAnker);
  zeile("CB_PKE_Material", Auswahl, Angleichend([](TBedienKontext& k) {
          PKE_MaterialSetzen(P(k), k.Ereignis.Text);
          return TAenderung{};
        }),
        Treiber);
  zeile("CB_PKE_ProfilLaenge", Auswahl, Angleichend([](TBedienKontext& k) {
          const int32_t i = k.Ereignis.Index;
          TAenderung a;
          a.Vorher.Text("TE_PKE_ProfilLaenge", PKE_LaengeWaehlen(P(k), i));
          a.Vorher.Aktiv["TE_PKE_ProfilLaenge"] = i == PKE_SonderlaengeIndex;
          return a;
        }),
        BaumTreiber);
  // The automatic anchor choice: its answer goes to the note.
  zeile("Btn_PKE_Laststufe", Klick, Angleichend([](TBedienKontext& k) {
          TAenderung a;
          a.ID = P(k).AnkerSetzen();
          // The level chosen is the user's, as a level picked from the list.
          if (a.ID >= 0) P(k).AnkerwerteBestaetigen();
          return a;
        }),
        BaumAnker);
  zeile("Ch_PKE_Edelstahlbewehrung", Haken, Angleichend([](TBedienKontext& k) {
          PKE_EdelstahlSetzen(P(k), k.Ereignis.Haken);
          return TAenderung{};
        }),
        BaumAnker);
  zeile("Ch_PKE_BetondeckungInnen", Haken, Angleichend([](TBedienKontext& k) {
          TAenderung a;
          // The standard cover may raise the length, as a typed one does.
          if (k.Ereignis.Haken) a.Meldung = PKE_DeckungsMeldung(P(k), PKE_StandardDeckung);
          a.Vorher = PKE_StandardDeckungSetzen(P(k), k.Ereignis.Haken);
          if (!a.Meldung.empty()) a.Nachher = TNachher::BaumAnker;
          return a;
        }),
        Treiber);

  // --- Wall concrete of every restraint panel, thickenings of the current one ------------------
  zeile(
      "Btn_PKE_Beton", Klick,
      [](TBedienKontext& k) {
        const auto& waehlen = k.Dialoge.BetonWaehlen;
        std::string klasse = P(k).GetWandBeton();
        TAenderung a;
        if (waehlen && waehlen(klasse)) {
          PKE_WandbetonSetzen(k.Projekt.FE, klasse);
          a.AlleObjekte = true;
        }
        a.Vorher.Text("Btn_PKE_Beton", P(k).GetWandBeton());
        return a;
      },
      Treiber);
  zeile(
      "Btn_PKE_Aufdickung", Klick,
      [](TBedienKontext& k) {
        if (k.Dialoge.AufdickungZeigen) k.Dialoge.AufdickungZeigen(P(k));
        return TAenderung{};
      },
      Treiber);

  // --- Wind: zone, terrain and height of every panel, the rest of the current one --------------
  zeile(
      "CB_PKE_W_Windlastzone", Auswahl,
      [](TBedienKontext& k) {
        PKE_WindzoneSetzen(k.Projekt.FE, k.Ereignis.Index);
        TAenderung a = Zeichnen("CB_PKE_W_Gelaendeart");
        a.AlleObjekte = true;
        a.Vorher = PKE_WindAnsicht(P(k));
        return a;
      },
      Treiber);
  zeile(
      "CB_PKE_W_Gebaeudehoehe", Auswahl,
      [](TBedienKontext& k) {
        PKE_GebaeudehoeheSetzen(k.Projekt.FE, k.Ereignis.Index);
        TAenderung a;
        a.AlleObjekte = true;
        PKE_WindFelderAktiv(a.Vorher, P(k));
        return a;
      },
      Treiber);
  zeile(
      "CB_PKE_W_Gelaendeart", Auswahl,
      [](TBedienKontext& k) {
        TAenderung a;
        a.Meldung = PKE_GelaendeartSetzen(k.Projekt.FE, k.Ereignis.Index);
        a.AlleObjekte = true;
        PKE_WindFelderAktiv(a.Vorher, P(k));
        return a;
      },
      Treiber);
  zeile(
      "CB_PKE_W_hd", Auswahl,
      [](TBedienKontext& k) {
        PKE_WandverhaeltnisSetzen(P(k), k.Ereignis.Index);
        return TAenderung{};
      },
      Treiber);
  zeile(
      "CB_PKE_W_Wandflaeche_Druck", Auswahl,
      [](TBedienKontext& k) {
        P(k).SetWandseiteDruck(k.Ereignis.Text);
        return TAenderung{};
      },
      Treiber);
  zeile(
      "CB_PKE_W_Wandflaeche_Sog", Auswahl,
      [](TBedienKontext& k) {
        P(k).SetWandseiteSog(k.Ereignis.Text);
        return TAenderung{};
      },
      Treiber);
  zeile(
      "Ch_PKE_Wind_Innen_Oben", Haken,
      [](TBedienKontext& k) {
        P(k).SetWindInnenOben(k.Ereignis.Haken);
        return Zeichnen("I_PKE_Windlast");
      },
      Treiber);
  zeile(
      "Ch_PKE_Wind_Innen_Unten", Haken,
      [](TBedienKontext& k) {
        P(k).SetWindInnenUnten(k.Ereignis.Haken);
        return Zeichnen("I_PKE_Windlast");
      },
      Treiber);

  // --- Handrail load and railing -----------------------------------------------------------------
  zeile(
      "Ch_PKE_HolmLastAnsetzen", Haken,
      [](TBedienKontext& k) {
        TAenderung a = Zeichnen("I_PKE_Lasten1");
        a.Vorher = PKE_HolmlastAnsetzen(P(k), k.Ereignis.Haken, k.Ereignis.FeldText("CB_PKE_q_k"));
        return a;
      },
      Treiber);
  zeile(
      "CB_PKE_q_k", Auswahl,
      [](TBedienKontext& k) {
        PKE_HolmlastSetzen(P(k), k.Ereignis.Text);
        return Zeichnen("I_PKE_Lasten1");
      },
      Treiber);
  zeile(
      "Ch_Ueberlagerung_Windlast", Haken,
      [](TBedienKontext& k) {
        P(k).SetHolmWindUeberlagerung(k.Ereignis.Haken);
        return TAenderung{};
      },
      Treiber);
  zeile(
      "Ch_PKE_Gelaender_geschlossen", Haken,
      [](TBedienKontext& k) {
        P(k).SetGelaenderGeschlossen(k.Ereignis.Haken);
        return Zeichnen("I_PKE_Lasten1");
      },
      Treiber);
  return t;
}

}  // namespace karvelo
