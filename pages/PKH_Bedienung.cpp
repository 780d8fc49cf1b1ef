// The panel-hanger page's lists, check boxes and buttons (see Bedienung.h).
// The choosers and notices are the window's dialogs; without one, its
// button does nothing.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "document/Familien.h"
#include "pages/Bedienung.h"
#include "pages/Eingabe.h"
#include "pages/Feldnamen.h"
#include "pages/PKH_Eingaben.h"
#include "pages/PKH_Positionen.h"
#include "pages/PKH_Teilwechsel.h"
#include "pages/SeitenAnsicht.h"

namespace karvelo {
namespace {

TFertigteilHZ& P(TBedienKontext& k) { return k.Projekt.FT.Aktuell(); }

// The lead of the message after new hangers moved parts below the head of
// an "A" hanger.
constexpr int32_t kKopfMeldung = 9729;
// "„Wandabstand“: 11,0 cm statt 6,0 cm (Mindestabstand des Hängezugankers)".
constexpr int32_t kWandabstandZeile = 9771;

// After the hangers changed (the chooser, the automatic level), which may
// be another type with another head: supports below a higher head, and a
// larger wall distance where the new hanger needs one, raised before the
// names, the tree and the results follow, so all of them show it; the
// message names what changed (`vorher`: the page before).
TAenderung NachNeuemHaenger(TBedienKontext& k, const TPKHStand& vorher) {
  Dokument& d = k.Projekt;
  d.HZNeuberechnen(d.FT.AktuellIndex);
  TAenderung a;
  const bool kopf = P(k).StuetzenUnterKopf();
  if (kopf) d.HZNeuberechnen(d.FT.AktuellIndex);
  // The raised wall distance is one of the values the step changed, named
  // with its new value among them.
  const float abstand = P(k).GetAbstand();
  std::vector<std::string> weitere;
  if (PKH_WandabstandAnheben(P(k))) {
    d.HZNeuberechnen(d.FT.AktuellIndex);
    weitere.push_back(
        PlatzhalterFuellen(Zeichenkette(kWandabstandZeile),
                           {Feldname("TE_FTGeo_Abstand"), Runden(P(k).GetAbstand() / 10, 1),
                            Runden(abstand / 10, 1)}));
  }
  // The head's lead only where the head moved the supports.
  a.Meldung = PKH_Veraenderungen(vorher, P(k), kopf ? kKopfMeldung : 0, weitere);
  PKH_PaarAngleichen(d, P(k).PKH1(), P(k).PKH2());
  a.Vorher.Text("TE_FTGeo_Abstand", EingabeText(P(k).GetAbstand(), 10, 1));
  return a;
}

TAenderung Wenn(bool geaendert) {
  TAenderung a;
  a.Folgt = geaendert;
  return a;
}

// A change written into every panel: each one is recalculated, the
// carriers with the loads their carried panels give now.
TAenderung FuerAlle(TAenderung a) {
  a.AlleObjekte = true;
  return a;
}

// The notice before an option; false (Cancel, or no notice box) keeps the
// option as it was.
bool Warnung(const TBedienKontext& k, WarnungOption option, bool ein) {
  const auto& zeigen = k.Dialoge.WarnungZeigen;
  return zeigen && zeigen(WarnungFuer(option, ein));
}

// The chooser of the hangers' installation part; true when its choice was
// taken.
bool EinbauteilSetzen(TBedienKontext& k) {
  const auto& waehlen = k.Dialoge.EinbauteilWaehlen;
  if (!waehlen) return false;
  EinbauteilAuswahl a = EinbauteilVorbereiten(P(k));
  if (!waehlen(a)) return false;
  EinbauteilUebernehmen(a, P(k));
  return true;
}

// A check box that asks first: `setzen` runs when the notice is confirmed;
// otherwise the box goes back. The follow-up runs either way.
TBedienung Frage(std::string box, WarnungOption option, void (*setzen)(TBedienKontext&, bool),
                 TNachher nachher) {
  return {box, TBedienArt::Haken,
          [box, option, setzen](TBedienKontext& k) {
            const bool haken = k.Ereignis.Haken;
            TAenderung a;
            if (Warnung(k, option, haken)) {
              setzen(k, haken);
            } else {
              a.Vorher.Haken[box] = !haken;
            }
            return a;
          },
          nachher};
}

}  // namespace

std::vector<TBedienung> PKH_Bedienungen() {
  std::vector<TBedienung> t;
  const auto zeile = ZeilenAnfuegen(t);
  using enum TBedienArt;
  using enum TNachher;

  // --- Wind (every panel) --------------------------------------------------------------------
  zeile(
      "CB_W_Windlastzone", Auswahl,
      [](TBedienKontext& k) {
        if (!PKH_WindzoneSetzen(k.Projekt.FT, k.Ereignis.Index)) return NichtsGeaendert();
        TAenderung a = FuerAlle({});
        a.Vorher = PKH_GelaendeListe(P(k));
        a.Zeichnen.push_back("CB_W_Gelaendeart");
        return a;
      },
      Treiber);
  zeile(
      "CB_W_Gebaeudehoehe", Auswahl,
      [](TBedienKontext& k) {
        return FuerAlle(Wenn(PKH_GebaeudehoeheSetzen(k.Projekt.FT, k.Ereignis.Index)));
      },
      Treiber);
  zeile(
      "CB_W_Gelaendeart", Auswahl,
      [](TBedienKontext& k) {
        std::string meldung;
        TAenderung a =
            FuerAlle(Wenn(PKH_GelaendeartSetzen(k.Projekt.FT, k.Ereignis.Index, &meldung)));
        a.Meldung = std::move(meldung);
        return a;
      },
      Treiber);
  zeile(
      "CB_W_hd", Auswahl,
      [](TBedienKontext& k) {
        return FuerAlle(Wenn(PKH_WandverhaeltnisSetzen(k.Projekt.FT, k.Ereignis.Index)));
      },
      Treiber);
  zeile(
      "CB_W_Wandflaeche_Druck", Auswahl,
      [](TBedienKontext& k) {
        PKH_WandseiteDruckSetzen(k.Projekt.FT, k.Ereignis.Text);
        return FuerAlle({});
      },
      Treiber);
  zeile(
      "CB_W_Wandflaeche_Sog", Auswahl,
      [](TBedienKontext& k) {
        PKH_WandseiteSogSetzen(k.Projekt.FT, k.Ereignis.Text);
        return FuerAlle({});
      },
      Treiber);

  // --- Hanger --------------------------------------------------------------------------------
  zeile(
      "Btn_PKH_Anker", Klick,
      [](TBedienKontext& k) {
        const auto& waehlen = k.Dialoge.AnkerWaehlen;
        if (!waehlen) return NichtsGeaendert();
        AnkerAuswahl auswahl = AnkerAuswahlVorbereiten(P(k));
        const AnkerAuswahl gezeigt = auswahl;
        if (!waehlen(auswahl)) return NichtsGeaendert();
        // OK on the hanger the chooser showed changes nothing: the second
        // hanger keeps a level or type of its own, an automatic level stays
        // automatic.
        const std::string knopf = AnkerKnopf(auswahl.Anker);
        if (auswahl.Anker == gezeigt.Anker ||
            (!knopf.empty() && knopf == AnkerKnopf(gezeigt.Anker)))
          return NichtsGeaendert();
        const TPKHStand vorher = PKH_Stand(P(k));
        if (!AnkerAuswahlUebernehmen(auswahl, P(k))) return NichtsGeaendert();
        return NachNeuemHaenger(k, vorher);
      },
      BaumAnker);
  zeile(
      "Btn_PKH_LastStufe", Klick,
      [](TBedienKontext& k) {
        // The level the loads need may be another type of hanger.
        const TPKHStand vorher = PKH_Stand(P(k));
        for (THaengezuganker* h : {&P(k).PKH1(), &P(k).PKH2()}) h->SetLastStufe("");
        return NachNeuemHaenger(k, vorher);
      },
      BaumAnker);
  t.push_back(Frage(
      "Ch_PKH_Hoehe", WarnungOption::Hoehe,
      [](TBedienKontext& k, bool haken) {
        P(k).PKH1().HoeheManuell = haken;
        P(k).PKH2().HoeheManuell = haken;
      },
      Treiber));
  {
    // A box set back also takes the height edit's state back with it.
    TBedienung& hoehe = t.back();
    hoehe.Aendern = [setzen = hoehe.Aendern](TBedienKontext& k) {
      TAenderung a = setzen(k);
      if (const auto h = a.Vorher.Haken.find("Ch_PKH_Hoehe"); h != a.Vorher.Haken.end()) {
        a.Vorher.Aktiv["TE_PKH_Hoehe"] = h->second;
      }
      return a;
    };
  }
  zeile(
      "Ch_PKH_Einbauteil", Haken,
      [](TBedienKontext& k) {
        const bool haken = k.Ereignis.Haken;
        TAenderung a = NichtsGeaendert();
        bool eigenes = haken;
        if (!Warnung(k, WarnungOption::Einbauteil, haken)) {
          a.Vorher.Haken["Ch_PKH_Einbauteil"] = !haken;
          eigenes = !haken;
        } else if (!haken) {
          PKH_StandardEinbauteil(P(k));
          a.Folgt = true;
        }
        // Its own installation part: the button, and the chooser at once.
        a.Vorher.Aktiv["Btn_PKH_Einbauteil"] = eigenes;
        if (eigenes && EinbauteilSetzen(k)) a.Folgt = true;
        return a;
      },
      BaumTreiber);
  zeile(
      "Btn_PKH_Einbauteil", Klick, [](TBedienKontext& k) { return Wenn(EinbauteilSetzen(k)); },
      BaumTreiber);

  // --- Fastening types and positions ---------------------------------------------------------
  zeile(
      "Btn_PKH_Fertigteil", Klick,
      [](TBedienKontext& k) {
        const auto& waehlen = k.Dialoge.FT_TypWaehlen;
        if (!waehlen) return NichtsGeaendert();
        FT_TypAuswahl auswahl = FT_TypVorbereiten(P(k));
        const FT_TypAuswahl gezeigt = FT_TypNormieren(auswahl);
        if (!waehlen(auswahl)) return NichtsGeaendert();
        // OK on the types the dialog showed makes no parts anew: they keep
        // their names, sizes and positions.
        const FT_TypAuswahl gewaehlt = FT_TypNormieren(auswahl);
        if (gewaehlt.DZo == gezeigt.DZo && gewaehlt.PKH == gezeigt.PKH &&
            gewaehlt.DZu == gezeigt.DZu)
          return NichtsGeaendert();
        const TPKHStand vorher = PKH_Stand(P(k));
        FT_TypUebernehmen(auswahl, P(k));
        // A panel without dowels is no additional panel any more: the
        // message names the panels it released and their loads.
        const std::vector<HZFreigabe> frei =
            HZVerdollungPruefen(k.Projekt.FT, k.Projekt.FT.AktuellIndex);
        // Each panel released carries other loads now (none, or its own):
        // it is recalculated, as opening its file would.
        for (const HZFreigabe& f : frei) k.Projekt.HZNeuberechnen(f.Traeger);
        TAenderung a;
        a.Zeichnen.push_back("I_Grafik");
        a.Meldung = PKH_Veraenderungen(vorher, P(k));
        const std::string freigabe = PKH_FreigabeMeldung(k.Projekt.FT, P(k).PlattenName, frei);
        if (!freigabe.empty()) a.Meldung += (a.Meldung.empty() ? "" : "\n") + freigabe;
        return a;
      },
      BaumAnker);
  zeile(
      "Btn_PKH_PositionSetzen", Klick,
      [](TBedienKontext& k) {
        TAenderung a;
        a.Meldung = PKH_PositionenAnpassen(P(k));
        return a;
      },
      Anker);

  // --- Supports: screws, tooth anchors, plates, wind anchors, dowels -------------------------
  for (const bool oben : {true, false}) {
    const auto paar = [oben](TBedienKontext& k) {
      TFertigteilHZ& p = P(k);
      PKH_PaarAngleichen(k.Projekt, oben ? p.DZo1() : p.DZu1(), oben ? p.DZo2() : p.DZu2());
    };
    zeile(
        oben ? "Btn_DZo" : "Btn_DZu", Klick,
        [oben, paar](TBedienKontext& k) {
          const auto& waehlen = k.Dialoge.DruckschraubeWaehlen;
          if (!waehlen) return NichtsGeaendert();
          std::optional<DruckschraubenAuswahl> a =
              DruckschraubenVorbereiten(k.Projekt.FT, k.Projekt.FT.AktuellIndex, oben);
          if (!a) return NichtsGeaendert();
          const DruckschraubenAuswahl gezeigt = *a;
          if (!waehlen(*a)) return NichtsGeaendert();
          // OK on the screw and concrete the chooser showed sizes and names
          // nothing anew.
          if (a->Index_DS == gezeigt.Index_DS && a->Beton == gezeigt.Beton)
            return NichtsGeaendert();
          if (!DruckschraubenUebernehmen(*a, P(k), oben)) return NichtsGeaendert();
          paar(k);
          return TAenderung{};
        },
        BaumAnker);
    zeile(
        oben ? "Btn_DZo_ZH" : "Btn_DZu_ZH", Klick,
        [oben, paar](TBedienKontext& k) {
          const auto& waehlen = k.Dialoge.ZahnhalteAnkerWaehlen;
          if (!waehlen) return NichtsGeaendert();
          std::optional<ZahnhalteAnkerAuswahl> a =
              ZahnhalteAnkerVorbereiten(k.Projekt.FT, k.Projekt.FT.AktuellIndex, oben);
          if (!a || !waehlen(*a)) return NichtsGeaendert();
          const TPKHStand vorher = PKH_Stand(P(k));
          if (!ZahnhalteAnkerUebernehmen(*a, P(k), oben)) return NichtsGeaendert();
          paar(k);
          // The anchors' type may put them on the edge or off it.
          P(k).Neuberechnen();
          TAenderung r;
          r.Meldung = PKH_Veraenderungen(vorher, P(k));
          return r;
        },
        BaumAnker);
    const char* combo = oben ? "CB_DZo" : "CB_DZu";
    zeile(
        combo, Auswahl,
        [oben](TBedienKontext& k) {
          TFertigteilHZ& p = P(k);
          if (!PKH_PlatteSetzen(p, oben, k.Ereignis.Text)) return NichtsGeaendert();
          PKH_PlattenAngleichen(k.Projekt, oben ? p.DZo1() : p.DZu1(), oben ? p.DZo2() : p.DZu2());
          return TAenderung{};
        },
        BaumTreiber);
    // The Delete key removes the plate.
    zeile(
        combo, Entfernen,
        [oben](TBedienKontext& k) { return Wenn(PKH_PlatteSetzen(P(k), oben, "-")); }, BaumTreiber);
    zeile(
        oben ? "CB_DZo_WA" : "CB_DZu_WA", Auswahl,
        [oben](TBedienKontext& k) {
          if (!PKH_WindAnkerSetzen(P(k), oben, k.Ereignis.Index)) return NichtsGeaendert();
          TAenderung a;
          a.Vorher.Text(oben ? "LB_DZo_WindAnker" : "LB_DZu_WindAnker",
                        (oben ? P(k).DZo1() : P(k).DZu1()).GetAnkerName());
          return a;
        },
        BaumTreiber);
  }
  zeile(
      "CB_DZu_VD", Auswahl,
      [](TBedienKontext& k) {
        if (!PKH_VerdollungSetzen(P(k), k.Ereignis.Index)) return NichtsGeaendert();
        PKH_PaarAngleichen(k.Projekt, P(k).DZu1(), P(k).DZu2());
        return TAenderung{};
      },
      BaumTreiber);
  zeile(
      "Btn_PKH_VDHuelse", Klick,
      [](TBedienKontext& k) {
        const auto& waehlen = k.Dialoge.VDHuelseWaehlen;
        std::optional<VDHuelseAuswahl> a = VDHuelseVorbereiten(P(k));
        return Wenn(waehlen && a && waehlen(*a) && VDHuelseUebernehmen(*a, P(k)));
      },
      BaumTreiber);

  // --- Thickenings and openings --------------------------------------------------------------
  zeile(
      "Btn_Aufdickung", Klick,
      [](TBedienKontext& k) {
        const auto& zeigen = k.Dialoge.AufdickungZeigen;
        if (!zeigen) return NichtsGeaendert();
        // The dialog edits the panel itself and has no cancel.
        zeigen(P(k));
        return TAenderung{};
      },
      Treiber);

  // --- Additional panel ----------------------------------------------------------------------
  zeile(
      "CB_PKH_ZusPlatte", Auswahl,
      [](TBedienKontext& k) {
        static const std::vector<int32_t> keine;
        const TBedienEreignis& e = k.Ereignis;
        const std::vector<int32_t>& liste = e.ListenObjekte != nullptr ? *e.ListenObjekte : keine;
        TAenderung a;
        a.Meldung = PKH_ZusPlatteVerweigert(k.Projekt.FT, e.Index, liste);
        a.Folgt = a.Meldung.empty();
        std::string freigabe;
        a.Vorher = PKH_ZusPlatteGewaehlt(k.Projekt.FT, e.Index, e.Text, liste, &freigabe);
        if (!freigabe.empty()) a.Meldung = freigabe;
        return a;
      },
      Treiber);
  zeile(
      "Btn_PKH_ZusatzLoeschen", Klick,
      [](TBedienKontext& k) {
        TAenderung a;
        a.Vorher = PKH_ZusatzLoeschen(k.Projekt.FT);
        return a;
      },
      Treiber);

  // --- Loads: unsymmetric supports, partial safety factors -----------------------------------
  t.push_back(Frage(
      "Ch_PKH_LastenUnsymmetrisch", WarnungOption::LastenUnsymmetrisch,
      [](TBedienKontext& k, bool haken) { P(k).SetLastenSymmetrisch(!haken); }, Anker));
  t.push_back(Frage(
      "Ch_PKH_Teilsicherheitsbeiwerte", WarnungOption::Teilsicherheitsbeiwerte,
      [](TBedienKontext& k, bool haken) { PKH_TeilsicherheitSetzen(k.Projekt.FT, haken); },
      Treiber));
  {
    // Confirmed, the switch is set in every panel.
    TBedienung& gamma = t.back();
    gamma.Aendern = [setzen = gamma.Aendern](TBedienKontext& k) {
      TAenderung a = setzen(k);
      a.AlleObjekte = !a.Vorher.Haken.contains("Ch_PKH_Teilsicherheitsbeiwerte");
      return a;
    };
  }
  return t;
}

}  // namespace karvelo
