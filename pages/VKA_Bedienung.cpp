// The anchor-channel page's lists, check boxes, radio buttons, its slider and
// the minimum-values button (see Bedienung.h). The page's boxes react to
// their state, so a box the page sets from the element runs its row as a
// click would. The profile and length lists ask before they change the
// channel; a thread the channel cannot take is refused with a warning.
// The special length and the screw spacings are edits that ask before they
// change the channel: rows of their own the page binds to its edit frames.
// Besides its sketches the page draws "Schraubenzeilen" (the screw rows'
// texts from the element) and "Lastmodus" (the load mode's headers and
// colours, then the rows); a screw row's spacing edit named there takes
// the focus back with its text selected once the event has ended.

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "model/channel/SchieneFertigteil.h"
#include "pages/Bedienung.h"
#include "pages/Eingabe.h"
#include "pages/VKA_Ansicht.h"
#include "pages/VKA_Eingaben.h"

namespace karvelo {
namespace {

TSchieneFertigteil& E(TBedienKontext& k) { return k.Projekt.FM.Aktuell(); }

// A decimal of a list's text; nothing for a text that is none.
std::optional<float> Zahl(const std::string& text) {
  if (const std::optional<double> d = EingabeZahl(text, Zahlart::Dezimal, Dezimaltrenner())) {
    return static_cast<float>(*d);
  }
  return std::nullopt;
}

// A list's own text.
std::string Text(const TBedienKontext& k, const char* liste) { return k.Ereignis.FeldText(liste); }

// The thread the thread list chose; with no item selected the element's
// own thread stays, so a material or concrete change never dimensions the
// screw for an empty thread.
std::string Gewinde(TBedienKontext& k) {
  if (k.Ereignis.FeldIndex("CB_VKA_Schraube") < 0) return E(k).VTR.GetGewinde();
  return Text(k, "CB_VKA_Schraube");
}

TAenderung Setzen(std::function<void(TSchieneFertigteil&)> f, TBedienKontext& k) {
  f(E(k));
  return {};
}

// A reinforcement edit: the change, then a set thickness raised to the
// minimum the element now needs (the stirrups' length below the channel
// grows with their diameter, their count and the bond), as the stirrups'
// box does; the thickness's edit shows it. A load change never raises it:
// the thickness then fails by name.
TAenderung Bewehrung(std::function<void(TSchieneFertigteil&)> f, TBedienKontext& k) {
  TSchieneFertigteil& e = E(k);
  f(e);
  TAenderung a;
  if (e.DickeAnMindestdicke()) a.Vorher.Text("TE_VKA_Betondicke", Runden(e.GetDicke(), 0));
  return a;
}

// After a new length: the length inputs and the screw rows.
TAenderung LaengeGeaendert(const TSchieneFertigteil& e) {
  TAenderung a;
  a.Vorher = VKA_LaengeAnsicht(e);
  a.Zeichnen.emplace_back("Schraubenzeilen");
  return a;
}

}  // namespace

std::vector<TBedienung> VKA_Bedienungen() {
  std::vector<TBedienung> t;
  const auto zeile = ZeilenAnfuegen(t);
  using enum TBedienArt;
  using enum TNachher;

  // --- Geometry: screw material, lever arm and degree of restraint ----------------------------
  zeile(
      "CB_VKA_SchraubeMaterial", Auswahl,
      [](TBedienKontext& k) {
        TSchieneFertigteil& e = E(k);
        e.VTR.MaszeSetzen(Gewinde(k), Text(k, "CB_VKA_SchraubeMaterial"), e.VKA.GetName(),
                          e.Beton.DruckWert());
        return TAenderung{};
      },
      Anker);
  zeile(
      "Ch_VKA_Hebelarm", Umschalten,
      [](TBedienKontext& k) {
        const bool an = k.Ereignis.Haken;
        TSchieneFertigteil& e = E(k);
        TAenderung a;
        VKA_HebelarmFolgen(a.Vorher, an);
        if (!an) {
          e.VTR.SetHebelarm(0);
          e.VTR.SetEinspanngrad(1);
        }
        a.Vorher.Text("TE_VKA_Hebelarm", Runden(e.VTR.GetHebelarm(), 0));
        a.Vorher.Text("LB_VKA_Einspanngrad_Wert", Runden(e.VTR.GetEinspanngrad(), 1));
        a.Zeichnen.push_back("TrackBar_Einspanngrad");
        return a;
      },
      Treiber);
  zeile(
      "TrackBar_Einspanngrad", Regler,
      [](TBedienKontext& k) {
        TSchieneFertigteil& e = E(k);
        e.VTR.SetEinspanngrad(static_cast<float>(k.Ereignis.Index) / 10);
        TAenderung a;
        a.Vorher.Text("LB_VKA_Einspanngrad_Wert", Runden(e.VTR.GetEinspanngrad(), 1));
        return a;
      },
      Treiber);

  // --- Loads ----------------------------------------------------------------------------------
  // A factor chosen from its list is taken as a typed one: within its range
  // and not one with which the element could not be saved; a refused one
  // is named and the list shows the factor in force again (a text that is
  // no number changes nothing).
  for (const bool staendig : {true, false}) {
    const TEingabe<TSchieneFertigteil> beiwert = VKA_BeiwertEingabe(staendig);
    zeile(
        beiwert.Name, Auswahl,
        [beiwert](TBedienKontext& k) {
          const std::string text = Text(k, beiwert.Name.c_str());
          TAenderung a;
          if (!Zahl(text)) return a;
          TUebernahme u = EingabeUebernehmen(beiwert, text, k.Projekt.FM);
          if (!u.Geschrieben) {
            for (const auto& [name, gezeigt] : u.Texte) a.Vorher.Text(name, gezeigt);
          }
          a.Meldung = std::move(u.Meldung);
          return a;
        },
        Treiber);
  }
  zeile(
      "Ch_VKA_Laststellung", Umschalten,
      [](TBedienKontext& k) {
        return Setzen([an = k.Ereignis.Haken](TSchieneFertigteil& e) { e.VKA.SetJustierung(!an); },
                      k);
      },
      Treiber);

  // --- Concrete ---------------------------------------------------------------------------------
  for (const VKA_Rand r : VKA_Raender) {
    zeile(
        VKA_RandHaken(r), Umschalten,
        [r](TBedienKontext& k) {
          const bool an = k.Ereignis.Haken;
          TAenderung a;
          a.Vorher.Aktiv[VKA_RandEdit(r)] = an;
          if (const auto text = VKA_RandKlick(E(k), r, an, k.Ereignis.FeldText(VKA_RandEdit(r)))) {
            a.Vorher.Text(VKA_RandEdit(r), *text);
          }
          return a;
        },
        Treiber);
  }
  zeile(
      "CB_VKA_Betondeckung", Auswahl,
      [](TBedienKontext& k) {
        if (const auto c = Zahl(Text(k, "CB_VKA_Betondeckung")))
          E(k).VKA.SetMinBetonueberdeckung(*c);
        return TAenderung{};
      },
      Platte);
  zeile(
      "CB_VKA_Beton", Auswahl,
      [](TBedienKontext& k) {
        const std::string klasse = Text(k, "CB_VKA_Beton");
        TSchieneFertigteil& e = E(k);
        if (!klasse.empty() && e.Beton.SetBeton(klasse)) {
          e.VTR.MaszeSetzen(Gewinde(k), Text(k, "CB_VKA_SchraubeMaterial"), e.VKA.GetName(),
                            e.Beton.DruckWert());
        }
        return TAenderung{};
      },
      Anker);
  for (const char* riss : {"RB_VKA_BetonGerissen", "RB_VKA_BetonUngerissen"}) {
    zeile(
        riss, Radio,
        [](TBedienKontext& k) {
          TSchieneFertigteil& e = E(k);
          const bool gerissen = k.Ereignis.FeldHaken("RB_VKA_BetonGerissen");
          e.Beton.Setgerissen(gerissen);
          if (!gerissen) e.SetRandbewehrung(1);
          return TAenderung{};
        },
        Platte);
  }
  zeile(
      "Ch_VKA_dichteBewehrung", Umschalten,
      [](TBedienKontext& k) {
        return Setzen([an = k.Ereignis.Haken](TSchieneFertigteil& e) { e.SetdichteBewehrung(an); },
                      k);
      },
      Treiber);
  zeile(
      "Ch_VKA_FertigteilDIN", Umschalten,
      [](TBedienKontext& k) {
        return Setzen(
            [an = k.Ereignis.Haken](TSchieneFertigteil& e) { e.SetkontrolliertesFertigteil(an); },
            k);
      },
      Treiber);
  zeile(
      "Ch_VKA_Spaltzugbewehrung", Umschalten,
      [](TBedienKontext& k) {
        return Setzen(
            [an = k.Ereignis.Haken](TSchieneFertigteil& e) { e.SetSpaltzugbewehrung(an); }, k);
      },
      Treiber);

  // --- Reinforcement. Switching the stirrups or bars on sets their diameter
  // to 6 mm: only a real change does it, never a box that follows the
  // element. Each edit raises a set thickness to the minimum it then asks.
  zeile(
      "Ch_VKA_Zugbewehrung", Umschalten,
      [](TBedienKontext& k) {
        return Bewehrung(
            [an = k.Ereignis.Haken](TSchieneFertigteil& e) {
              if (e.GetZugbewehrung() != an) e.SetZugbewehrung(an);
            },
            k);
      },
      Platte);
  zeile(
      "Ch_VKA_Querbewehrung", Umschalten,
      [](TBedienKontext& k) {
        return Bewehrung(
            [an = k.Ereignis.Haken](TSchieneFertigteil& e) {
              if (e.GetQuerbewehrung() != an) e.SetQuerbewehrung(an);
            },
            k);
      },
      Platte);
  zeile(
      "Ch_VKA_Bewehrung_Verbundbedingung", Umschalten,
      [](TBedienKontext& k) {
        return Bewehrung(
            [an = k.Ereignis.Haken](TSchieneFertigteil& e) { e.SetguteVerbundbedingung(an); }, k);
      },
      Treiber);
  zeile(
      "CB_VKA_BuegelDurchmesser", Auswahl,
      [](TBedienKontext& k) {
        const auto d =
            EingabeZahl(Text(k, "CB_VKA_BuegelDurchmesser"), Zahlart::Ganzzahl, Dezimaltrenner());
        if (!d) return TAenderung{};
        return Bewehrung([d = static_cast<int32_t>(*d)](
                             TSchieneFertigteil& e) { e.SetBuegelBewehrung_Durchmesser(d); },
                         k);
      },
      Treiber);
  zeile(
      "CB_VKA_BewehrungDurchmesser", Auswahl,
      [](TBedienKontext& k) {
        const auto d = EingabeZahl(Text(k, "CB_VKA_BewehrungDurchmesser"), Zahlart::Ganzzahl,
                                   Dezimaltrenner());
        if (!d) return TAenderung{};
        return Bewehrung([d = static_cast<int32_t>(*d)](
                             TSchieneFertigteil& e) { e.SetBewehrung_Durchmesser(d); },
                         k);
      },
      Treiber);
  // Legs: twice the stirrups of the caption.
  for (const auto& [knopf, buegel] :
       {std::pair{"RB_VKA_BuegelAnzahl_1", 1}, std::pair{"RB_VKA_BuegelAnzahl_2", 2}}) {
    zeile(
        knopf, Radio,
        [buegel = buegel](TBedienKontext& k) {
          return Bewehrung([buegel](TSchieneFertigteil& e) { e.SetBewehrung_Anzahl(2 * buegel); },
                           k);
        },
        Treiber);
  }
  zeile(
      "CB_VKA_GR_Betondeckung", Auswahl,
      [](TBedienKontext& k) {
        E(k).SetBewehrung_Betonueberdeckung(Zahl(Text(k, "CB_VKA_GR_Betondeckung")).value_or(25));
        return TAenderung{};
      },
      Platte);
  for (const char* knopf : {"RB_VKA_Randbewehrung_ohne", "RB_VKA_Randbewehrung_gerade",
                            "RB_VKA_Randbewehrung_Buegel"}) {
    zeile(
        knopf, Radio,
        [](TBedienKontext& k) {
          const TBedienEreignis& e = k.Ereignis;
          E(k).SetRandbewehrung(e.FeldHaken("RB_VKA_Randbewehrung_ohne")     ? 1
                                : e.FeldHaken("RB_VKA_Randbewehrung_gerade") ? 2
                                                                             : 3);
          return TAenderung{};
        },
        Treiber);
  }
  // The minimum edge distances and thickness the page shows, into the
  // element where it holds them.
  zeile(
      "Btn_VKA_GR_MinWerteUebernehmen", Klick,
      [](TBedienKontext& k) {
        TSchieneFertigteil& e = E(k);
        TAenderung a;
        auto wert = [&k](const char* edit, float minimum) {
          return Zahl(k.Ereignis.FeldText(edit)).value_or(minimum);
        };
        if (e.GetDicke() > 0) {
          e.SetDicke(wert("TE_VKA_GR_Rand_h", e.GetMinBetondicke()));
          a.Vorher.Text("TE_VKA_Betondicke", Runden(e.GetDicke(), 0));
        }
        if (e.GetRandabstand_c_11() > 0) {
          e.SetRandabstand_c_11(wert("TE_VKA_GR_Rand_c", e.VKA.GetMinRandabstand()));
          a.Vorher.Text("TE_VKA_c_11", Runden(e.GetRandabstand_c_11(), 0));
        }
        const float ende = wert("TE_VKA_GR_Rand_e", e.VKA.GetMinRandabstandSchiene());
        if (e.GetRandabstand_e_21() > 0) {
          e.SetRandabstand_e_21(ende);
          a.Vorher.Text("TE_VKA_e_21", Runden(ende, 0));
        }
        if (e.GetRandabstand_e_22() > 0) {
          e.SetRandabstand_e_22(ende);
          a.Vorher.Text("TE_VKA_e_22", Runden(ende, 0));
        }
        a.Zeichnen.push_back("I_VKA_BetonGrafik");
        return a;
      },
      Treiber);

  // --- The channel itself: profile, length, special length, thread --------------------------
  // Another profile: a question first; either answer shows the element
  // anew, so after Cancel the page shows the profile in force again.
  zeile(
      "CB_VKA_Schiene", Auswahl,
      [](TBedienKontext& k) {
        const TSchieneFertigteil& e = E(k);
        const std::string profil = Text(k, "CB_VKA_Schiene");
        if (profil.empty() || profil == e.VKA.GetName()) return NichtsGeaendert();
        const std::string laenge = k.Ereignis.FeldAktiv("TE_VKA_Sonderlaenge")
                                       ? Text(k, "TE_VKA_Sonderlaenge")
                                       : Text(k, "CB_VKA_Laenge");
        const float L = Zahl(laenge).value_or(e.VKA.GetLaenge());
        TAenderung a;
        a.Frage.emplace();
        a.Frage->Text = VKA_ProfilFrage(e, profil, L);
        Dokument& d = k.Projekt;
        a.Frage->Aktionen.emplace_back(TAntwort::Ok, [&d, profil, L] {
          VKA_ProfilWechseln(d.FM.Aktuell(), profil, L);
          return TAenderung{};
        });
        a.Frage->Aktionen.emplace_back(TAntwort::Abbrechen, [] { return TAenderung{}; });
        return a;
      },
      BaumPlatte);
  // Another length: one the screws fit is taken; for a shorter one a
  // warning asks whether the screws beyond it go.
  zeile(
      "CB_VKA_Laenge", Auswahl,
      [](TBedienKontext& k) {
        TSchieneFertigteil& e = E(k);
        const std::optional<float> L = Zahl(Text(k, "CB_VKA_Laenge"));
        // The length in force chosen again changes nothing (a new length
        // starts the stud layout and the load position anew).
        if (!L || *L == e.VKA.GetLaenge()) return NichtsGeaendert();
        if (VKA_LaengePasst(e, *L)) {
          VKA_LaengeSetzen(e, *L);
          return LaengeGeaendert(e);
        }
        TAenderung a;
        a.Frage.emplace();
        a.Frage->Text = Zeichenkette(10);
        a.Frage->Warnung = true;
        Dokument& d = k.Projekt;
        a.Frage->Aktionen.emplace_back(TAntwort::Ok, [&d, L = *L] {
          VKA_LaengeKuerzen(d.FM.Aktuell(), L, 0);
          return LaengeGeaendert(d.FM.Aktuell());
        });
        a.Frage->Aktionen.emplace_back(TAntwort::Abbrechen,
                                       [&d] { return LaengeGeaendert(d.FM.Aktuell()); });
        return a;
      },
      BaumAnker);
  // The special length on: its edit takes the length. Off: the standard
  // length the list shows (or the next one up) and the element anew.
  zeile(
      "Ch_VKA_Sonderlaenge", Umschalten,
      [](TBedienKontext& k) {
        TAenderung a;
        VKA_SonderlaengeFolgen(a.Vorher, k.Ereignis.Haken);
        if (k.Ereignis.Haken) {
          a.Folgt = false;
          return a;
        }
        TSchieneFertigteil& e = E(k);
        VKA_LaengeSetzen(e, VKA_StandardLaengeFuer(e, Text(k, "CB_VKA_Laenge")));
        return a;
      },
      BaumPlatte);
  // A thread the channel cannot take is refused with a warning and the list
  // shows the thread in force again.
  zeile(
      "CB_VKA_Schraube", Auswahl,
      [](TBedienKontext& k) {
        TSchieneFertigteil& e = E(k);
        const TVKASchraubenWahl w =
            VKA_SchraubeWaehlen(e, Text(k, "CB_VKA_Schraube"), Text(k, "CB_VKA_SchraubeMaterial"));
        TAenderung a;
        if (w.Angenommen) {
          a.Vorher.AuswahlText["CB_VKA_SchraubeMaterial"] = w.Material;
          a.Vorher.Aktiv["CB_VKA_SchraubeMaterial"] = w.MaterialAktiv;
          return a;
        }
        a.Frage.emplace();
        a.Frage->Text = w.Meldung;
        a.Frage->Warnung = true;
        a.Frage->Knoepfe = {TAntwort::Ok};
        const auto zurueck = [gewinde = e.VTR.GetGewinde()] {
          TAenderung b;
          b.Vorher.AuswahlText["CB_VKA_Schraube"] = gewinde;
          b.Nachher = TNachher::Anker;
          return b;
        };
        // Closing the box any other way counts the same.
        a.Frage->Aktionen.emplace_back(TAntwort::Ok, zurueck);
        a.Frage->Aktionen.emplace_back(TAntwort::Abbrechen, zurueck);
        return a;
      },
      BaumAnker);

  // --- Loads: design or characteristic values -----------------------------------------------
  for (const char* radio : {"RB_VKA_Designlast", "RB_VKA_charakteristischeLast"}) {
    zeile(
        radio, Radio,
        [](TBedienKontext& k) {
          E(k).SetDesignLasten(k.Ereignis.FeldHaken("RB_VKA_Designlast"));
          TAenderung a;
          a.Zeichnen.emplace_back("Lastmodus");
          return a;
        },
        Treiber);
  }
  return t;
}

TBedienung VKA_LastLoeschenBedienung(int32_t j) {
  return {"VKA_Btn_LastLoeschen_" + std::to_string(j), TBedienArt::Klick,
          [j](TBedienKontext& k) {
            VKA_SchraubeLoeschen(E(k), j);
            TAenderung a;
            a.Zeichnen.emplace_back("Schraubenzeilen");
            return a;
          },
          TNachher::Treiber};
}

// A special length the screws fit is taken; for a shorter one a warning
// asks whether the screws beyond it go (OK; the screw that must stay goes
// into the last slot, which the recalculation moves forward). Then the stud
// count typed before is laid out anew, whichever the answer; a text that is
// no number changes nothing. The page shows the element anew in every case.
TBedienung VKA_SonderlaengeBedienung() {
  return {"TE_VKA_Sonderlaenge", TBedienArt::Verlassen,
          [](TBedienKontext& k) {
            const std::optional<float> zahl = Zahl(k.Ereignis.Text);
            if (!zahl) return TAenderung{};
            TSchieneFertigteil& e = E(k);
            // Within the lengths the profile can have.
            const float L = std::clamp(*zahl, e.VKA.GetMinLaenge(), VKA_MaxLaenge);
            const std::optional<double> n = EingabeZahl(k.Ereignis.FeldText("TE_VKA_Bolzenanzahl"),
                                                        Zahlart::Ganzzahl, Dezimaltrenner());
            Dokument& d = k.Projekt;
            const auto bolzen = [&d, n] {
              if (n) {
                auto anzahl = static_cast<int32_t>(*n);
                d.FM.Aktuell().VKA.BolzenRaster_Erstellen(anzahl);
              }
              return TAenderung{};
            };
            if (L == e.VKA.GetLaenge()) {
              // Left without a new length: the channel stays as it is.
            } else if (VKA_LaengePasst(e, L)) {
              VKA_LaengeSetzen(e, L);
            } else {
              TAenderung a;
              a.Frage.emplace();
              a.Frage->Text = Zeichenkette(10);
              a.Frage->Warnung = true;
              a.Frage->Aktionen.emplace_back(TAntwort::Ok, [&d, L, bolzen] {
                TSchieneFertigteil& el = d.FM.Aktuell();
                VKA_LaengeKuerzen(el, L, static_cast<int32_t>(el.Schraubenraster.size()) - 1);
                return bolzen();
              });
              a.Frage->Aktionen.emplace_back(TAntwort::Abbrechen, bolzen);
              return a;
            }
            return bolzen();
          },
          TNachher::BaumPlatte};
}

// The spacing of screw row i (VKA_AbstandEntscheiden): taken at once, or
// after a warning (OK only; closing the box otherwise counts the same) or a
// question whose answers act differently. Then the edit and the length group
// show the element's values, the tree entry follows when the length changed
// (it names the channel), and the anchor display.
TBedienung VKA_AbstandBedienung(int32_t i) {
  std::string edit = "VKA_TE_Abstand_" + std::to_string(i);
  return {edit, TBedienArt::Verlassen,
          [i, edit](TBedienKontext& k) {
            const TSchieneFertigteil& e = E(k);
            if (i < 0 || static_cast<std::size_t>(i) >= e.Schraubenraster.size()) {
              return NichtsGeaendert();
            }
            Dokument& d = k.Projekt;
            const auto ausfuehren = [&d, i, edit](const TVKAAbstandAktion& aktion) {
              TSchieneFertigteil& el = d.FM.Aktuell();
              const float laenge = el.VKA.GetLaenge();
              VKA_AbstandAusfuehren(el, i, aktion);
              TAenderung a;
              a.Vorher = VKA_LaengeAnsicht(el);
              a.Vorher.Text(edit, Runden(el.Schraubenraster[static_cast<std::size_t>(i)], 0));
              if (el.VKA.GetLaenge() != laenge) a.Nachher = TNachher::BaumAnker;
              if (aktion.FokusZurueck) a.Zeichnen.push_back(edit);
              return a;
            };
            const TVKAAbstandEntscheidung w = VKA_AbstandEntscheiden(e, i, k.Ereignis.Text);
            if (w.Art == VKA_Meldung::Keine) return ausfuehren(w.Ok);
            TAenderung a;
            a.Frage.emplace();
            a.Frage->Text = w.Text;
            a.Frage->Warnung = true;
            const TVKAAbstandAktion abbruch = w.Art == VKA_Meldung::Warnung ? w.Ok : w.Abbruch;
            if (w.Art == VKA_Meldung::Warnung) a.Frage->Knoepfe = {TAntwort::Ok};
            a.Frage->Aktionen.emplace_back(TAntwort::Ok,
                                           [ausfuehren, ok = w.Ok] { return ausfuehren(ok); });
            a.Frage->Aktionen.emplace_back(TAntwort::Abbrechen,
                                           [ausfuehren, abbruch] { return ausfuehren(abbruch); });
            return a;
          },
          TNachher::Anker};
}

}  // namespace karvelo
