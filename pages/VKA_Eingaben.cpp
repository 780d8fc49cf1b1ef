/*
 * Turns what is typed or clicked on the anchor-channel page into changes of a TSchieneFertigteil,
 * without touching any widget. Plain edits become TEingabe rows whose lambdas check, store and
 * read back one value. Spacings take two steps: VKA_AbstandEntscheiden only reads the element and
 * returns a message with one action per answer, and VKA_AbstandAusfuehren then applies the chosen
 * action. Profile, length and screw changes write to the element directly. Slots share one index
 * across the spacing and load lists, and a spacing of 0 marks an empty slot, so code that changes
 * a slot also has its design loads recomputed through Lasten_Berechnen.
 */
#include "pages/VKA_Eingaben.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "core/Textsprache.h"
#include "model/channel/SchieneFertigteil.h"
#include "pages/Feldnamen.h"
#include "pages/SeitenAnsicht.h"

namespace karvelo {

namespace {

bool Enthaelt(std::string_view text, std::string_view teil) {
  return text.find(teil) != std::string_view::npos;
}

std::size_t Idx(int32_t i) { return static_cast<std::size_t>(i); }

// The sign is tested before Idx converts it, because a negative index would wrap to a huge size_t.
// Only the spacing list is measured; the load lists are taken to have the same number of slots.
bool SlotGueltig(const TSchieneFertigteil& e, int32_t i) {
  return i >= 0 && Idx(i) < e.Schraubenraster.size();
}

// Parses as double with the current decimal separator and narrows to float. Text that is no number
// gives std::nullopt, so each caller picks its own fallback: mostly 0, but VKA_StandardLaengeFuer
// goes on to search the standard lengths.
std::optional<float> Zahl(std::string_view text) {
  if (const std::optional<double> d = EingabeZahl(text, Zahlart::Dezimal, Dezimaltrenner())) {
    return static_cast<float>(*d);
  }
  return std::nullopt;
}

std::string Mm(float wert) { return Runden(wert, 0); }

// The entered load list of a kind.
std::vector<float>& Liste(TSchieneFertigteil& e, VKA_LastArt art) {
  // Zug leaves the switch and shares the final return, so the function returns a valid list on
  // every path and the switch can do without a default.
  switch (art) {
    case VKA_LastArt::ZugQ:
      return e.Veraenderliche_ZugLasten;
    case VKA_LastArt::Quer:
      return e.Staendige_QuerLasten;
    case VKA_LastArt::QuerQ:
      return e.Veraenderliche_QuerLasten;
    case VKA_LastArt::Zug:
      break;
  }
  return e.Staendige_ZugLasten;
}

const std::vector<float>& Liste(const TSchieneFertigteil& e, VKA_LastArt art) {
  // The cast only reuses the selection above. Nothing is written through it, and the result is
  // const again for the caller.
  return Liste(const_cast<TSchieneFertigteil&>(e), art);
}

// The largest load an edit of kind `art` takes in the element's load mode.
float Hoechstlast(const TSchieneFertigteil& e, VKA_LastArt art) {
  return e.MaxEingabeLast(art == VKA_LastArt::ZugQ || art == VKA_LastArt::QuerQ);
}

// Every per-slot list of the element: the spacings, the entered and the
// design loads.
std::array<std::vector<float>*, 7> AlleListen(TSchieneFertigteil& e) {
  // The pointers lead into `e` itself, so they hold only while the element lives. A new per-slot
  // list has to be added here, or VKA_SchraubeLoeschen would leave its values at the old slots.
  return {&e.Schraubenraster,
          &e.Staendige_ZugLasten,
          &e.Veraenderliche_ZugLasten,
          &e.Staendige_QuerLasten,
          &e.Veraenderliche_QuerLasten,
          &e.ZugLast,
          &e.QuerLast};
}

// An index that matches no slot leaves nothing out: VKA_AbstandAusfuehren passes -1 to get the sum
// of all spacings.
float SummeOhne(const TSchieneFertigteil& e, int32_t i) {
  float s = 0;
  for (std::size_t j = 0; j < e.Schraubenraster.size(); ++j) {
    if (static_cast<int32_t>(j) != i) s += e.Schraubenraster[j];
  }
  return s;
}

// The screws of slot i would pass the longest channel: the largest spacing
// left, or none when not even the screw's minimum spacing fits; the channel
// becomes the longest one.
TVKAAbstandEntscheidung UeberLaengste(const TSchieneFertigteil& e, int32_t i) {
  // What remains for slot i: if the other slots take 5900 mm and the end distance is 25 mm, 6050 -
  // 5900 - 25 leaves 125 mm.
  const float r = VKA_MaxLaenge - SummeOhne(e, i) - e.VKA.GetBolzenEndAbstand();
  TVKAAbstandEntscheidung d;
  d.Art = VKA_Meldung::Warnung;
  d.Ok.Laenge6050 = true;
  d.Ok.FokusZurueck = true;
  // The comparison includes equality, so a remainder of exactly the screw's minimum spacing also
  // empties the slot instead of being offered.
  if (e.VTR.GetMinAbstand() >= r) {
    d.Text = Zeichenkette(85) + Zeichenkette(84);
    d.Ok.Wert = 0;
  } else {
    d.Text = Zeichenkette(85) + Zeichenkette(83) + Mm(r) + "mm.";
    d.Ok.Wert = r;
  }
  return d;
}

}  // namespace

// --- Lists ------------------------------------------------------------------------------

std::vector<std::string> VKA_ProfilListe(const std::string& Profil) {
  std::vector<std::string> l = {"VKA-CE 28/15", "VKA-CE 38/17", "VKA-CE 40/25", "VKA-CE 50/31",
                                "VKA-CE 52/34"};
  // An unlisted profile goes to the end, so the five standard entries keep their positions. An
  // empty name adds nothing.
  if (!Profil.empty() && std::find(l.begin(), l.end(), Profil) == l.end()) l.push_back(Profil);
  return l;
}

std::vector<std::string> VKA_GewindeListe(const std::string& Profil) {
  // The list the project-file reader holds a stored thread against.
  return THKSchraube::GewindeFuer(Profil);
}

std::vector<std::string> VKA_LaengenListe(const std::string& Profil) {
  std::vector<std::string> l;
  if (!Enthaelt(Profil, "52/") && !Enthaelt(Profil, "53/")) l.emplace_back("100");
  // Keep this order ascending: VKA_AngepassteLaenge, VKA_StandardLaengeFuer and VKA_ProfilWechseln
  // each take the first length that is enough and would otherwise pick one too long.
  for (const char* s : {"150", "200", "250", "300", "350", "400", "550", "1050", "3025", "6050"}) {
    l.emplace_back(s);
  }
  return l;
}

std::optional<std::string> VKA_MaterialFest(const std::string& Profil, const std::string& Gewinde) {
  if (Enthaelt(Profil, "28/") || Enthaelt(Profil, "38/")) return "A4-70";
  if (Enthaelt(Profil, "40/") && Gewinde == "M10") return "A4-50";
  return std::nullopt;
}

// --- Screw rows ----------------------------------------------------------------------------

int32_t VKA_ZeilenIndex(std::string_view name) {
  // Reverses VKA_LastName: "VKA_TE_ZuglastQ_3" gives 3. Empty parts at the end are dropped next,
  // so a trailing separator does not hide the number.
  std::vector<std::string> teile = Split(name, " _");
  while (!teile.empty() && teile.back().empty()) teile.pop_back();
  if (teile.empty() || teile.back().empty()) return -1;
  const std::string& t = teile.back();
  int32_t n = -1;
  const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
  // The whole part must be digits: "3a" stops before the end, a number too large for int32_t sets
  // ec, and "-1" parses but is negative. Each of them yields -1, which SlotGueltig rejects later.
  if (ec != std::errc() || p != t.data() + t.size() || n < 0) return -1;
  return n;
}

std::vector<TVKAZeile> VKA_Zeilen(const TSchieneFertigteil& e) {
  // One row per spacing slot, empty ones included, so row number and slot index stay the same. The
  // four load lists are read without a size check and must be at least as long as the spacing
  // list.
  std::vector<TVKAZeile> z(e.Schraubenraster.size());
  for (std::size_t i = 0; i < z.size(); ++i) {
    z[i].Abstand = Runden(e.Schraubenraster[i], 0);
    z[i].Zug = Runden(e.Staendige_ZugLasten[i], 2);
    z[i].ZugQ = Runden(e.Veraenderliche_ZugLasten[i], 2);
    z[i].Quer = Runden(e.Staendige_QuerLasten[i], 2);
    z[i].QuerQ = Runden(e.Veraenderliche_QuerLasten[i], 2);
  }
  return z;
}

TVKALastModus VKA_LastModus(bool DesignLasten) {
  TVKALastModus m;
  // Design loads keep the defaults of TVKALastModus, white edits and Charakteristisch false, so
  // only the subscript is set.
  if (DesignLasten) {
    m.Index = "d";
    return m;
  }
  m.Charakteristisch = true;
  m.Index = "G,k";
  m.Staendig = {170, 255, 255};
  m.Veraenderlich = {30, 205, 255};
  return m;
}

std::string VKA_LastName(VKA_LastArt art, int32_t i) {
  const char* basis = art == VKA_LastArt::Zug    ? "VKA_TE_Zuglast_"
                      : art == VKA_LastArt::ZugQ ? "VKA_TE_ZuglastQ_"
                      : art == VKA_LastArt::Quer ? "VKA_TE_Querlast_"
                                                 : "VKA_TE_QuerlastQ_";
  return basis + std::to_string(i);
}

TEingabe<TSchieneFertigteil> VKA_LastEingabe(VKA_LastArt art, int32_t i) {
  TEingabe<TSchieneFertigteil> z;
  z.Name = VKA_LastName(art, i);
  z.Filter = Tastenfilter::Vorzeichenlos;
  z.Stellen = 2;
  // An empty edit is no load; a negative one (pasted, or typed where the
  // key filter was passed by) is refused: the page would show it as an
  // impossible utilisation.
  z.Ersatz = 0;
  // The name is copied into the lambda because the row outlives this call, which also means z.Name
  // must be set before this point. The element arrives as a parameter, so limit and old value are
  // those at the time of the commit.
  z.Annahme = [art, i, name = z.Name](const TSchieneFertigteil& e, float kN) {
    if (kN < 0) {
      // The message quotes the load still held, since a refused entry leaves the element as it is.
      const float alt = SlotGueltig(e, i) ? Liste(e, art)[Idx(i)] : 0.0f;
      std::string m = ReplaceAll(GetStringFromResource(9805, Textsprache()), "%1", Feldname(name));
      return TPruefung::Nein(ReplaceAll(m, "%2", Runden(alt, 2)));
    }
    const float max = Hoechstlast(e, art);
    // Too large a load is cut, not refused: with a limit of 80 kN, 95 is stored as 80. Because the
    // commit succeeds, the page has to ask VKA_LastGekappt whether the text was cut.
    return TPruefung::Ja(kN > max ? max : kN);
  };
  z.Setzen = [art, i](TSchieneFertigteil& e, float kN) {
    // A row may be committed for a slot the current element does not have; the entry is then
    // dropped, and Lesen shows 0 for it.
    if (!SlotGueltig(e, i)) return;
    Liste(e, art)[Idx(i)] = kN;
    e.Lasten_Berechnen(i);
  };
  z.Lesen = [art, i](const TSchieneFertigteil& e) {
    return SlotGueltig(e, i) ? Liste(e, art)[Idx(i)] : 0.0f;
  };
  z.Nachher = TNachher::Treiber;
  return z;
}

// Works on the typed text, because the stored value is already cut and would never exceed the
// limit. A load equal to the limit does not count as cut, nor does text that is no number.
bool VKA_LastGekappt(const TSchieneFertigteil& e, VKA_LastArt art, std::string_view text) {
  const std::optional<float> f = Zahl(text);
  return f && *f > Hoechstlast(e, art);
}

TEingabe<TSchieneFertigteil> VKA_BeiwertEingabe(bool staendig) {
  TEingabe<TSchieneFertigteil> z;
  z.Name = staendig ? "CB_VKA_staendig" : "CB_VKA_veraenderlich";
  z.Stellen = 2;
  // A factor below 1 would make a load smaller than entered; the commit
  // refuses a factor with which the element could not be saved.
  z.Annahme = [](const TSchieneFertigteil&, float f) {
    // Both bounds are allowed values. Unlike a load, a factor out of range is refused and not
    // moved to the nearest bound.
    if (f >= TSchieneFertigteil::MinBeiwert && f <= TSchieneFertigteil::MaxBeiwert)
      return TPruefung::Ja(f);
    return TPruefung::Ausserhalb(TSchieneFertigteil::MinBeiwert, TSchieneFertigteil::MaxBeiwert);
  };
  if (staendig) {
    z.Setzen = [](TSchieneFertigteil& e, float f) { e.SetBeiwert_Staendige_Last(f); };
    z.Lesen = [](const TSchieneFertigteil& e) { return e.GetBeiwert_Staendige_Last(); };
  } else {
    z.Setzen = [](TSchieneFertigteil& e, float f) { e.SetBeiwert_Veraenderliche_Last(f); };
    z.Lesen = [](const TSchieneFertigteil& e) { return e.GetBeiwert_Veraenderliche_Last(); };
  }
  z.Nachher = TNachher::Treiber;
  return z;
}

void VKA_SchraubeLoeschen(TSchieneFertigteil& e, int32_t j) {
  if (!SlotGueltig(e, j)) return;
  const std::size_t n = e.Schraubenraster.size();
  for (std::vector<float>* l : AlleListen(e)) {
    // Closes the gap in place: deleting slot 1 of 100, 200, 150, 0 gives 100, 150, 0, 0. Spacings
    // move unchanged, so the later screws shift towards the channel start by the deleted spacing.
    // All seven lists need n entries here.
    for (std::size_t i = Idx(j); i + 1 < n; ++i) (*l)[i] = (*l)[i + 1];
    l->back() = 0;
  }
  // The last slot is cleared first, so an element with one slot keeps its
  // screw at mid-length too.
  if (e.Schraubenraster[0] == 0) e.Schraubenraster[0] = e.VKA.GetLaenge() / 2;
  // Every slot is recomputed, since the shift changed the loads of more than one slot and slot 0
  // may just have received a new spacing.
  for (std::size_t i = 0; i < n; ++i) e.Lasten_Berechnen(static_cast<int32_t>(i));
}

// --- Spacing ---------------------------------------------------------------------------------

TVKAAbstandEntscheidung VKA_AbstandEntscheiden(const TSchieneFertigteil& e, int32_t i,
                                               std::string_view text) {
  TVKAAbstandEntscheidung d;
  // Text that is no number counts as 0. A later slot is then emptied without a message, while slot
  // 0 goes on through the checks below with its own minimum, the end distance.
  const float f = Zahl(text).value_or(0);
  // A later slot without a spacing is empty.
  if (f <= 0 && i != 0) return d;
  const float ende = e.VKA.GetBolzenEndAbstand();
  const float minAbstand = e.VTR.GetMinAbstand();
  const float minimum = i == 0 ? ende : minAbstand;
  // The longest channel is tested first, because no answer to the later questions could make such
  // a spacing fit.
  if (!e.SchienenLaengePruefen(f, i, VKA_MaxLaenge)) return UeberLaengste(e, i);
  const bool zuKlein = !e.AbstandPruefen(f, i);
  // What is written must fit the channel: a spacing too small is raised to
  // its minimum first, which may pass the channel's end.
  const bool passt = e.SchienenLaengePruefen(zuKlein ? minimum : f, i, 0);
  // Raised to its minimum, the slot must still fit the longest channel.
  if (zuKlein && !e.SchienenLaengePruefen(minimum, i, VKA_MaxLaenge)) return UeberLaengste(e, i);
  const std::string laenge = Mm(e.VKA.GetLaenge());
  if (!passt && zuKlein) {
    d.Art = VKA_Meldung::Frage;
    d.Text = Zeichenkette(86) + Mm(minAbstand) + Zeichenkette(87) + Mm(ende) + Zeichenkette(88) +
             Zeichenkette(89) + laenge + Zeichenkette(90);
    // The action fields are positional: Wert, Laenge6050, LaengeAnpassen, FokusZurueck. OK stores
    // the minimum and lets the length follow the layout.
    d.Ok = {minimum, false, true, false};
    d.Abbruch = {0, false, false, false};
    return d;
  }
  if (passt) {
    if (zuKlein) {
      d.Art = VKA_Meldung::Warnung;
      d.Text = Zeichenkette(93) + Mm(minAbstand) + Zeichenkette(94) + Mm(ende) + Zeichenkette(95);
      // The channel is long enough for the minimum, so its length stays. The focus returns because
      // the stored value differs from the typed one.
      d.Ok = {minimum, false, false, true};
    } else {
      d.Ok.Wert = f;
    }
    return d;
  }
  d.Art = VKA_Meldung::Frage;
  d.Text = Zeichenkette(91) + laenge + Zeichenkette(92);
  d.Ok = {f, false, true, false};
  // Cancel leaves the length alone and stores 0, not the former spacing; the focus goes back for
  // another entry.
  d.Abbruch = {0, false, false, true};
  return d;
}

float VKA_AngepassteLaenge(float summe, const std::vector<std::string>& standard) {
  const std::string text = Runden(summe, 0);
  // The sum is compared as rounded text, so a layout of 300.2 mm counts as the standard 300 and is
  // returned unchanged instead of jumping to 350. A sum of 175 matches nothing and gives 200.
  if (std::find(standard.begin(), standard.end(), text) != standard.end()) return summe;
  for (const std::string& s : standard) {
    const std::optional<double> v = EingabeZahl(s, Zahlart::Ganzzahl, Dezimaltrenner());
    if (v && *v > summe) return static_cast<float>(*v);
  }
  return summe;
}

void VKA_AbstandAusfuehren(TSchieneFertigteil& e, int32_t i, const TVKAAbstandAktion& a) {
  if (!SlotGueltig(e, i)) return;
  if (a.Laenge6050) VKA_LaengeSetzen(e, VKA_MaxLaenge);
  e.Schraubenraster[Idx(i)] = a.Wert;
  if (a.LaengeAnpassen) {
    // Must follow the write to the slot, so that the sum contains the new spacing. The end
    // distance is added because the channel has to reach that far beyond the last screw.
    const float summe = SummeOhne(e, -1) + e.VKA.GetBolzenEndAbstand();
    VKA_LaengeSetzen(e, VKA_AngepassteLaenge(summe, VKA_LaengenListe(e.VKA.GetName())));
  }
  e.Lasten_Berechnen(i);
}

// --- Length ------------------------------------------------------------------------------------

bool VKA_LaengePasst(const TSchieneFertigteil& e, float L) {
  // Slot -1 matches no slot, so the spacings are checked as they stand, without a trial value in
  // one of them.
  return e.SchienenLaengePruefen(0, -1, L);
}

void VKA_LaengeSetzen(TSchieneFertigteil& e, float L) { e.SchieneSetzen(e.VKA.GetName(), L); }

void VKA_LaengeKuerzen(TSchieneFertigteil& e, float L, int32_t mitteSlot) {
  const float grenze = L - e.VKA.GetBolzenEndAbstand();
  float lauf = 0;
  for (std::size_t i = 0; i < e.Schraubenraster.size(); ++i) {
    // The running position keeps the spacing of slots that are cleared, so once the limit is
    // passed all later slots go too. For L = 200 and end distance 25 the limit is 175: spacings
    // 100, 50, 100, 50 reach 100, 150, 250, 300, and the last two are cleared.
    lauf += e.Schraubenraster[i];
    if (lauf > grenze) {
      e.Schraubenraster[i] = 0;
      e.Staendige_ZugLasten[i] = 0;
      e.Veraenderliche_ZugLasten[i] = 0;
      e.Staendige_QuerLasten[i] = 0;
      e.Veraenderliche_QuerLasten[i] = 0;
      e.Lasten_Berechnen(static_cast<int32_t>(i));
    }
  }
  // Slot 0 lies nearest the channel start, so when it had to go, the later ones went as well and
  // the element needs a new screw.
  if (!e.Schraubenraster.empty() && e.Schraubenraster[0] == 0 && SlotGueltig(e, mitteSlot)) {
    e.Schraubenraster[Idx(mitteSlot)] = L / 2;
  }
  VKA_LaengeSetzen(e, L);
}

float VKA_StandardLaengeFuer(const TSchieneFertigteil& e, std::string_view comboText) {
  if (const std::optional<float> l = Zahl(comboText)) return *l;
  const std::vector<std::string> liste = VKA_LaengenListe(e.VKA.GetName());
  for (const std::string& s : liste) {
    const float v = Zahl(s).value_or(0);
    // The list ascends, so the first hit is the shortest length that is enough: a channel of 275
    // mm returns to 300.
    if (v >= e.VKA.GetLaenge()) return v;
  }
  return VKA_MaxLaenge;
}

// --- Profile and screw -------------------------------------------------------------------------

std::string VKA_ProfilFrage(const TSchieneFertigteil& e, const std::string& Profil, float L) {
  // The new profile is measured on a separate channel object, so asking the question leaves the
  // element untouched.
  TAnkerschiene probe;
  probe.MaszeSetzen(Profil, L);
  std::string text = Zeichenkette(probe.GetBreite() >= e.VKA.GetBreite() ? 25 : 26);
  std::replace(text.begin(), text.end(), ';', '\n');
  return text;
}

void VKA_ProfilWechseln(TSchieneFertigteil& e, const std::string& Profil, float L) {
  // If the element does not take the profile, the change ends here, before screw and spacings are
  // touched.
  if (!e.SchieneSetzen(Profil, L)) return;
  const std::vector<std::string> gewinde = VKA_GewindeListe(Profil);
  std::string g = e.VTR.GetGewinde();
  // The first thread is the fallback, which requires a list that is not empty.
  if (std::find(gewinde.begin(), gewinde.end(), g) == gewinde.end()) g = gewinde.front();
  const std::string m = VKA_MaterialFest(Profil, g).value_or(e.VTR.GetMaterial());
  // The screw is set before the minimum spacing is read below; otherwise the spacings would be
  // raised to the minimum of the old screw.
  e.VTR.MaszeSetzen(g, m, Profil, e.Beton.DruckWert());

  std::vector<float>& r = e.Schraubenraster;
  const float ende = e.VKA.GetBolzenEndAbstand();
  const float minAbstand = e.VTR.GetMinAbstand();
  if (!r.empty() && r[0] < ende) r[0] = ende;
  for (std::size_t i = 1; i < r.size(); ++i) {
    // Empty slots are skipped, as raising their 0 would place new screws.
    if (r[i] > 0 && r[i] < minAbstand) r[i] = minAbstand;
  }
  if (!VKA_LaengePasst(e, e.VKA.GetLaenge())) {
    bool gefunden = false;
    // The present length has just failed, so the first fitting entry is the shortest standard
    // length that takes the raised spacings.
    for (const std::string& s : VKA_LaengenListe(Profil)) {
      const float v = Zahl(s).value_or(0);
      if (VKA_LaengePasst(e, v)) {
        VKA_LaengeSetzen(e, v);
        gefunden = true;
        break;
      }
    }
    // Not even the longest channel holds them: the screws beyond its end go.
    if (!gefunden) VKA_LaengeKuerzen(e, VKA_MaxLaenge, 0);
  }
  for (std::size_t i = 0; i < r.size(); ++i) e.Lasten_Berechnen(static_cast<int32_t>(i));
  // As the question announces: a set thickness follows the minimum of the
  // new profile with the element's reinforcement and the moved screws.
  e.DickeAnMindestdicke();
}

TVKASchraubenWahl VKA_SchraubeWaehlen(TSchieneFertigteil& e, const std::string& Gewinde,
                                      const std::string& Material) {
  TVKASchraubenWahl w;
  const std::string& profil = e.VKA.GetName();
  float minAbstand = 0;
  // The call fills minAbstand with the spacing the refused thread would need, which the message
  // then names.
  if (!e.CheckSchraube(Gewinde, minAbstand)) {
    w.Meldung = Zeichenkette(80) + Mm(minAbstand) + Zeichenkette(81) +
                Mm(e.VKA.GetBolzenEndAbstand()) + Zeichenkette(82);
    w.Material = e.VTR.GetMaterial();
    // After a refusal the old thread still applies, so material and lock are those of the present
    // screw and the combos can go back to it.
    w.MaterialAktiv = !VKA_MaterialFest(profil, e.VTR.GetGewinde());
    return w;
  }
  const std::optional<std::string> fest = VKA_MaterialFest(profil, Gewinde);
  w.Angenommen = true;
  w.Material = fest.value_or(Material);
  // A fixed material replaces the combo's choice and locks it: on a "40/" profile M10 forces
  // A4-50, while M12 leaves the choice open.
  w.MaterialAktiv = !fest;
  e.VTR.MaszeSetzen(Gewinde, w.Material, profil, e.Beton.DruckWert());
  return w;
}

// --- Edges ---------------------------------------------------------------------------------------

const char* VKA_RandHaken(VKA_Rand r) {
  switch (r) {
    case VKA_Rand::c_12:
      return "Ch_VKA_c_12";
    case VKA_Rand::e_21:
      return "Ch_VKA_e_21";
    case VKA_Rand::e_22:
      return "Ch_VKA_e_22";
    case VKA_Rand::h:
      return "Ch_VKA_Betondicke";
    case VKA_Rand::c_11:
      break;
  }
  return "Ch_VKA_c_11";
}

const char* VKA_RandEdit(VKA_Rand r) {
  switch (r) {
    case VKA_Rand::c_12:
      return "TE_VKA_c_12";
    case VKA_Rand::e_21:
      return "TE_VKA_e_21";
    case VKA_Rand::e_22:
      return "TE_VKA_e_22";
    case VKA_Rand::h:
      return "TE_VKA_Betondicke";
    case VKA_Rand::c_11:
      break;
  }
  return "TE_VKA_c_11";
}

float VKA_RandWert(const TSchieneFertigteil& e, VKA_Rand r) {
  switch (r) {
    case VKA_Rand::c_12:
      return e.GetRandabstand_c_12();
    case VKA_Rand::e_21:
      return e.GetRandabstand_e_21();
    case VKA_Rand::e_22:
      return e.GetRandabstand_e_22();
    case VKA_Rand::h:
      return e.GetDicke();
    case VKA_Rand::c_11:
      break;
  }
  return e.GetRandabstand_c_11();
}

float VKA_RandMinimum(const TSchieneFertigteil& e, VKA_Rand r) {
  switch (r) {
    case VKA_Rand::c_12:
      return e.VKA.GetMinRandabstand2();
    case VKA_Rand::e_21:
    case VKA_Rand::e_22:
      return e.VKA.GetMinRandabstandSchiene();
    case VKA_Rand::h:
      return e.GetMinBetondicke();
    case VKA_Rand::c_11:
      break;
  }
  return e.VKA.GetMinRandabstand();
}

// Stores the value as given, with no minimum applied. The callers raise it first, and
// VKA_RandKlick relies on -1 passing through as "not set".
void VKA_RandSetzen(TSchieneFertigteil& e, VKA_Rand r, float wert) {
  switch (r) {
    case VKA_Rand::c_11:
      e.SetRandabstand_c_11(wert);
      break;
    case VKA_Rand::c_12:
      e.SetRandabstand_c_12(wert);
      break;
    case VKA_Rand::e_21:
      e.SetRandabstand_e_21(wert);
      break;
    case VKA_Rand::e_22:
      e.SetRandabstand_e_22(wert);
      break;
    case VKA_Rand::h:
      e.SetDicke(wert);
      break;
  }
}

TEingabe<TSchieneFertigteil> VKA_RandEingabe(VKA_Rand r) {
  TEingabe<TSchieneFertigteil> z;
  z.Name = VKA_RandEdit(r);
  z.Filter = Tastenfilter::Ziffern;
  z.Stellen = 0;
  z.Ersatz = -1;
  z.Annahme = [r](const TSchieneFertigteil& e, float mm) {
    // The minimum is read at each commit, so it follows the current profile and element. With a
    // minimum of 75, 60 becomes 75, an empty edit (-1) also becomes 75, and 120 stays. Committing
    // this edit therefore cannot unset an edge; that takes the check box.
    return TPruefung::Ja(std::max(mm, VKA_RandMinimum(e, r)));
  };
  z.Setzen = [r](TSchieneFertigteil& e, float mm) { VKA_RandSetzen(e, r, mm); };
  z.Lesen = [r](const TSchieneFertigteil& e) { return VKA_RandWert(e, r); };
  z.Nachher = TNachher::Treiber;
  return z;
}

std::vector<TEingabe<TSchieneFertigteil>> VKA_Eingabezeilen() {
  std::vector<TEingabe<TSchieneFertigteil>> zeilen;

  TEingabe<TSchieneFertigteil> bolzen;
  bolzen.Name = "TE_VKA_Bolzenanzahl";
  bolzen.Filter = Tastenfilter::Ziffern;
  bolzen.Art = Zahlart::Ganzzahl;
  bolzen.Stellen = 0;
  bolzen.Setzen = [](TSchieneFertigteil& m, float n) {
    int32_t anzahl = static_cast<int32_t>(n);
    m.VKA.BolzenRaster_Erstellen(anzahl);
  };
  // Reads the count back from the model instead of repeating the entry, so a corrected count shows
  // up in the edit.
  bolzen.Lesen = [](const TSchieneFertigteil& m) {
    return static_cast<float>(m.VKA.BolzenAnzahl());
  };
  bolzen.AuchZeigen.push_back({"TE_VKA_Bolzenabstand",
                               [](const TSchieneFertigteil& m) { return m.VKA.GetBolzenabstand(); },
                               1, 0});
  zeilen.push_back(std::move(bolzen));

  TEingabe<TSchieneFertigteil> hebel;
  hebel.Name = "TE_VKA_Hebelarm";
  hebel.Stellen = 0;
  hebel.Setzen = [](TSchieneFertigteil& m, float mm) { m.VTR.SetHebelarm(mm); };
  hebel.Lesen = [](const TSchieneFertigteil& m) { return m.VTR.GetHebelarm(); };
  zeilen.push_back(std::move(hebel));

  // Load factors, typed into their combos.
  zeilen.push_back(VKA_BeiwertEingabe(true));
  zeilen.push_back(VKA_BeiwertEingabe(false));

  for (const VKA_Rand r : VKA_Raender) zeilen.push_back(VKA_RandEingabe(r));

  TEingabe<TSchieneFertigteil> anzahl;
  anzahl.Name = "TE_VKA_BewehrungAnzahl";
  anzahl.Filter = Tastenfilter::Ziffern;
  anzahl.Art = Zahlart::Ganzzahl;
  anzahl.Stellen = 0;
  anzahl.Setzen = [](TSchieneFertigteil& m, float n) {
    m.SetBewehrung_Anzahl(static_cast<int32_t>(n));
  };
  anzahl.Lesen = [](const TSchieneFertigteil& m) {
    return static_cast<float>(m.GetBewehrung_Anzahl());
  };
  // Copies filter, number type and decimals from `anzahl`, then replaces name, setter and reader.
  // The copy has to be made before `anzahl` is moved into the list.
  TEingabe<TSchieneFertigteil> oben = anzahl;
  oben.Name = "TE_VKA_BewehrungAbstand";
  oben.Setzen = [](TSchieneFertigteil& m, float n) {
    m.SetBewehrung_RandOben(static_cast<int32_t>(n));
  };
  oben.Lesen = [](const TSchieneFertigteil& m) {
    return static_cast<float>(m.GetBewehrung_RandOben());
  };
  zeilen.push_back(std::move(anzahl));
  zeilen.push_back(std::move(oben));
  return zeilen;
}

std::optional<std::string> VKA_RandKlick(TSchieneFertigteil& e, VKA_Rand r, bool an,
                                         std::string_view editText) {
  // Unchecking stores -1 and leaves the edit's text alone, so checking the box again picks up the
  // number still standing there.
  if (!an) {
    VKA_RandSetzen(e, r, -1);
    return std::nullopt;
  }
  const float wert = std::max(Zahl(editText).value_or(0), VKA_RandMinimum(e, r));
  VKA_RandSetzen(e, r, wert);
  // The value is read back after storing, so the edit shows what the element holds.
  return Runden(VKA_RandWert(e, r), 0);
}

int32_t VKA_RandSkizzenIndex(std::string_view name) {
  if (Enthaelt(name, "11")) return 2;
  if (Enthaelt(name, "12")) return 1;
  if (Enthaelt(name, "21")) return 3;
  if (Enthaelt(name, "22")) return 4;
  return 5;
}

// --- Display ----------------------------------------------------------------------------------

int32_t VKA_EinspanngradPosition(float Einspanngrad) {
  // Infinite values and NaN are caught first: NaN fails both comparisons below and would reach the
  // integer cast, which is undefined for it. Positive infinity therefore gives 10, not 20.
  if (!std::isfinite(Einspanngrad)) return 10;
  const float p = std::nearbyint(10 * Einspanngrad);
  // The limits apply before the cast, so a large value cannot overflow it. 1.36 gives 14, 0.4
  // gives 10 and 3 gives 20; in the default rounding mode a half goes to the even number, so 1.25
  // gives 12.
  return p <= 10 ? 10 : p >= 20 ? 20 : static_cast<int32_t>(p);
}

}  // namespace karvelo
