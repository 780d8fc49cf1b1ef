#include "pages/Eingabe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "core/Textsprache.h"
#include "model/channel/SchieneFertigteil.h"
#include "model/channel/Wertebereich.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/FertigteilHZ.h"
#include "pages/Feldnamen.h"

namespace karvelo {
namespace {

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

bool IstLeer(char c) { return c == ' ' || c == '\t'; }

bool IstTrenner(std::string_view text, std::size_t i, std::string_view komma) {
  return text[i] == ',' || text[i] == '.' ||
         (!komma.empty() && text.substr(i, komma.size()) == komma);
}

bool HatTrenner(std::string_view text, std::string_view komma) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IstTrenner(text, i, komma)) return true;
  }
  return false;
}

// The finding of the range check of the project file, or "" when `o`
// passes it.
template <class T>
std::string BereichVerletzt(const T& o) {
  try {
    o.WerteBereichPruefen();
  } catch (const StoredValueError& f) {
    return f.Befund.empty() ? std::string(f.what()) : f.Befund;
  }
  return {};
}

// A value the project file would refuse on saving is not taken: the write is
// tried on a copy first. An object that fails the check already (for another
// value) is left to the save's message.
template <class T>
std::string NichtSpeicherbar(const TEingabe<T>& e, const T& aktuell, float wert, bool partner) {
  if (!BereichVerletzt(aktuell).empty()) return {};
  // The values derived from it (the loads on the parts) are saved as well:
  // an additional load the model takes may give a support load the file
  // would refuse. An object whose derived values fail already (wind loads
  // that wait for q_p) is left to the save's message as well.
  const auto nachgerechnet = [](const T& o) {
    if constexpr (requires { o.Clone()->Neuberechnen(); }) {
      const std::unique_ptr<T> c = o.Clone();
      c->Neuberechnen();
      // A layout the loads cannot be distributed on leaves them no numbers:
      // the page and a save say why; the input that made it stands.
      if constexpr (requires { c->LastverteilungMoeglich(); }) {
        if (!c->LastverteilungMoeglich()) return std::string();
      }
      return BereichVerletzt(*c);
    } else {
      return std::string();
    }
  };
  const std::unique_ptr<T> probe = aktuell.Clone();
  e.Setzen(*probe, wert);
  if (partner) e.PartnerSetzen(*probe, wert);
  // A wind value set to not given leaves the wind loads no number: that is
  // the state the page names and the save names with the value, not a
  // value to refuse here.
  bool abgeleitetPruefen = nachgerechnet(aktuell).empty();
  if constexpr (requires { probe->WindHinweis(); }) {
    if (!probe->WindHinweis().Leer()) abgeleitetPruefen = false;
  }
  std::string befund = BereichVerletzt(*probe);
  if (befund.empty() && abgeleitetPruefen) befund = nachgerechnet(*probe);
  if (befund.empty()) return {};
  return ReplaceAll(GetStringFromResource(9114, Textsprache()), "%1", befund);
}

// `muster` with %1, %2, ... replaced by `werte` in one pass (a typed text
// may itself hold "%2").
std::string Einsetzen(std::string_view muster, std::initializer_list<std::string_view> werte) {
  return PlatzhalterFuellen(muster, std::vector<std::string>(werte.begin(), werte.end()));
}

// The typed number as the edit writes its values (`eingabe`, the row's
// decimals and the decimal separator chosen at start). A number too large
// for that (written in exponent form) is written from the typed digits
// instead, rounded half up to the row's decimals: thirty typed nines read
// as thirty nines, not as the float nearest to them.
std::string EingabeAnzeige(std::string_view getippt, const std::string& eingabe, int32_t stellen) {
  if (eingabe.find('E') == std::string::npos) return eingabe;
  std::string_view t = getippt;
  const bool minus = !t.empty() && t.front() == '-';
  if (minus) t.remove_prefix(1);
  const std::string& trenner = Dezimaltrenner();
  std::string ganz, bruch;
  bool getrennt = false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (IstZiffer(t[i])) {
      (getrennt ? bruch : ganz) += t[i];
    } else if (!getrennt && (t[i] == ',' || t[i] == '.')) {
      getrennt = true;
    } else {
      return eingabe;
    }
  }
  if (ganz.empty() && bruch.empty()) return eingabe;
  const auto n = static_cast<std::size_t>(std::max(stellen, 0));
  const bool aufrunden = bruch.size() > n && bruch[n] >= '5';
  bruch.resize(n, '0');
  std::string ziffern = ganz + bruch;
  if (aufrunden) {
    std::size_t i = ziffern.size();
    while (i > 0 && ziffern[i - 1] == '9') ziffern[--i] = '0';
    if (i == 0) {
      ziffern.insert(ziffern.begin(), '1');
    } else {
      ++ziffern[i - 1];
    }
  }
  ganz = ziffern.substr(0, ziffern.size() - n);
  bruch = ziffern.substr(ziffern.size() - n);
  const std::size_t erste = ganz.find_first_not_of('0');
  ganz = erste == std::string::npos ? "0" : ganz.substr(erste);
  std::string r = (minus ? "-" : "") + ganz;
  if (n > 0) r += trenner + bruch;
  return r;
}

// What the commit says when the edit will not show what was typed: the
// text is no number, or the number was refused, raised or cut (by the row or
// by the model's setter). `gilt`: the text the edit shows now. "" when the
// edit shows the typed number (or the row's replacement for an empty edit).
template <class T>
std::string Abweichung(const TEingabe<T>& e, std::string_view getippt, std::optional<float> wert,
                       bool gelesen, bool geschrieben,
                       const std::optional<std::pair<float, float>>& bereich,
                       std::optional<float> bisMitte, float gespeichert, const std::string& gilt) {
  const auto text = [](int32_t id) { return GetStringFromResource(id, Textsprache()); };
  const auto ersetzen = [](const std::string& s, std::initializer_list<std::string_view> werte) {
    return Einsetzen(s, werte);
  };
  const std::string feld = Feldname(e.Name);
  if (!wert) {
    // Empty: the value in force is shown again, nothing was typed to lose.
    if (getippt.empty()) return {};
    return ersetzen(text(9800), {feld, getippt, gilt});
  }
  if (!gelesen) return {};
  const std::string eingabe = EingabeText(*wert, e.Faktor, e.Stellen);
  if (eingabe == gilt) return {};
  if (e.VorzeichenUmkehr && EingabeText(-*wert, e.Faktor, e.Stellen) == gilt) return {};
  const std::string anzeige = EingabeAnzeige(getippt, eingabe, e.Stellen);
  if (geschrieben) {
    // Raised to a minimum or cut to a maximum: what is shown is the limit.
    return ersetzen(text(*wert > gespeichert ? 9801 : 9802), {feld, anzeige, gilt});
  }
  if (bereich) {
    return ersetzen(text(9803), {feld, anzeige, EingabeText(bereich->first, e.Faktor, e.Stellen),
                                 EingabeText(bereich->second, e.Faktor, e.Stellen), gilt});
  }
  if (bisMitte) {
    return ersetzen(text(9746), {feld, anzeige, EingabeText(*bisMitte, e.Faktor, e.Stellen), gilt});
  }
  return ersetzen(text(9804), {feld, anzeige, gilt});
}

}  // namespace

// --- Keys ---------------------------------------------------------------------------

TastenWirkung TasteFiltern(Tastenfilter f, std::string_view zeichen, bool enter,
                           std::string_view text, std::string_view komma) {
  if (f == Tastenfilter::Alle) return TastenWirkung::Durchlassen;
  if (enter) {
    return f == Tastenfilter::MitVorzeichen ? TastenWirkung::Verwerfen
                                            : TastenWirkung::NaechstesFeld;
  }
  // Keys that type nothing printable: editing and navigation keys,
  // Backspace, shortcuts.
  if (zeichen.empty()) return TastenWirkung::Durchlassen;
  const auto erstes = static_cast<unsigned char>(zeichen.front());
  if (erstes < 0x20 || erstes == 0x7f) return TastenWirkung::Durchlassen;
  if (zeichen.size() == 1 && IstZiffer(zeichen.front())) return TastenWirkung::Durchlassen;
  if (f == Tastenfilter::Ziffern) return TastenWirkung::Verwerfen;
  if (zeichen == "-") {
    return f == Tastenfilter::MitVorzeichen ? TastenWirkung::Durchlassen : TastenWirkung::Verwerfen;
  }
  if (zeichen == "," || zeichen == ".") {
    // Either separator, once: the number keeps its meaning whichever the
    // user types.
    const bool erlaubt = !HatTrenner(text, komma);
    return erlaubt ? TastenWirkung::Durchlassen : TastenWirkung::Verwerfen;
  }
  return TastenWirkung::Verwerfen;
}

bool TextZulaessig(Tastenfilter f, std::string_view text) {
  if (f == Tastenfilter::Alle) return true;
  std::size_t trenner = 0;
  for (const char c : text) {
    if (IstZiffer(c)) continue;
    if (f == Tastenfilter::Ziffern) return false;
    if (c == ',' || c == '.') {
      if (++trenner > 1) return false;
    } else if (!(c == '-' && f == Tastenfilter::MitVorzeichen)) {
      return false;
    }
  }
  return true;
}

// --- Numbers --------------------------------------------------------------------------

std::optional<double> EingabeZahl(std::string_view text, Zahlart art, std::string_view komma) {
  while (!text.empty() && IstLeer(text.front())) text.remove_prefix(1);
  while (!text.empty() && IstLeer(text.back())) text.remove_suffix(1);
  bool negativ = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negativ = text.front() == '-';
    text.remove_prefix(1);
  }
  // Digits and at most one separator, nothing else.
  std::string ziffern;
  bool getrennt = false;
  bool ziffer = false;
  for (std::size_t i = 0; i < text.size();) {
    if (IstZiffer(text[i])) {
      ziffern += text[i];
      ziffer = true;
      ++i;
    } else if (art == Zahlart::Dezimal && !getrennt && IstTrenner(text, i, komma)) {
      ziffern += '.';
      getrennt = true;
      i += (text[i] == ',' || text[i] == '.') ? 1 : komma.size();
    } else {
      return std::nullopt;
    }
  }
  if (!ziffer) return std::nullopt;
  if (art == Zahlart::Ganzzahl) {
    int64_t n = 0;
    const auto [p, ec] = std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), n);
    if (ec != std::errc() || p != ziffern.data() + ziffern.size()) return std::nullopt;
    if (negativ) n = -n;
    if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) {
      return std::nullopt;
    }
    return static_cast<double>(n);
  }
  double wert = 0;
  const auto [p, ec] = std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), wert,
                                       std::chars_format::fixed);
  if (ec != std::errc() || p != ziffern.data() + ziffern.size()) return std::nullopt;
  // "-0" is 0: a zero with a sign would stay -0 in the object and read back
  // from the file as 0.
  if (negativ && wert != 0) wert = -wert;
  // The model keeps floats: a value beyond them is no number it can take.
  if (!std::isfinite(static_cast<float>(wert))) return std::nullopt;
  return wert;
}

TUebernahme EingabeVerworfen(std::string_view name, std::string_view verworfen,
                             std::string_view vorher, std::string_view grund) {
  TUebernahme u;
  u.Name = std::string(name);
  u.Nachher = TNachher::Keiner;
  u.Texte.emplace_back(u.Name, std::string(vorher));
  const std::string feld = Feldname(name);
  // A blank shown in quotes reads as an empty pair of quotes: it is named.
  const bool leer = !verworfen.empty() && verworfen.find_first_not_of(' ') == std::string::npos;
  const bool eines = verworfen.size() == 1;
  const int32_t muster = !leer           ? (grund.empty() ? 9806 : 9939)
                         : eines         ? (grund.empty() ? 9685 : 9684)
                         : grund.empty() ? 9687
                                         : 9686;
  const std::string anzahl = std::to_string(verworfen.size());
  u.Meldung = Einsetzen(GetStringFromResource(muster, Textsprache()),
                        {feld, leer ? std::string_view(anzahl) : verworfen, vorher, grund});
  return u;
}

std::string VerwerfGrund(Tastenfilter f, std::string_view zeichen, std::string_view text,
                         bool zuLang, int32_t maxLaenge) {
  const auto text_ = [](int32_t id) { return GetStringFromResource(id, Textsprache()); };
  const bool trenner = text.find_first_of(",.") != std::string_view::npos;
  if (zuLang) {
    const bool ziffern = !zeichen.empty() && std::all_of(zeichen.begin(), zeichen.end(), IstZiffer);
    return Einsetzen(text_(trenner && ziffern ? 9941 : 9940), {std::to_string(maxLaenge)});
  }
  bool getrennt = trenner;
  for (const char c : zeichen) {
    if (IstZiffer(c)) continue;
    if (f == Tastenfilter::Ziffern) return text_(9942);
    if (c == ',' || c == '.') {
      if (getrennt) return text_(9943);
      getrennt = true;
      continue;
    }
    if (c == '-' && f == Tastenfilter::Vorzeichenlos) return text_(9944);
    if (c == '-' && f == Tastenfilter::MitVorzeichen) continue;
    break;
  }
  return text_(f == Tastenfilter::MitVorzeichen ? 9946 : 9945);
}

std::string EingabeText(float wert, float faktor, int32_t stellen) {
  return Runden(faktor == 1 ? wert : wert / faktor, stellen);
}

// --- Rows ------------------------------------------------------------------------------------

template <class T>
TUebernahme EingabeUebernehmen(const TEingabe<T>& e, std::string_view text, Objektliste<T>& familie,
                               bool partnerAktiv) {
  TUebernahme u;
  u.Name = e.Name;
  u.Nachher = e.Nachher;
  T& aktuell = familie.Aktuell();
  const std::string_view getippt = TrimBlanks(text);

  // 1.-2. The number in model units.
  std::optional<float> wert;
  bool gelesen = false;  // the number came from the text (not Ersatz)
  if (const std::optional<double> d = EingabeZahl(text, e.Art, Dezimaltrenner())) {
    wert = static_cast<float>(*d * static_cast<double>(e.Faktor));
    gelesen = true;
  } else if (e.Ersatz && getippt.empty()) {
    wert = *e.Ersatz * e.Faktor;
  }
  // 3.-4. Acceptance and writing.
  std::optional<std::pair<float, float>> bereich;
  std::optional<float> bisMitte;
  std::function<std::string(const T&)> danach;
  if (wert) {
    TPruefung p = e.Annahme ? e.Annahme(aktuell, *wert) : TPruefung::Ja(*wert);
    u.Meldung = std::move(p.Meldung);
    bereich = p.Bereich;
    bisMitte = p.BisMitte;
    const bool partner = !e.Partner.empty() && !partnerAktiv && e.PartnerSetzen;
    if (p.Angenommen && e.Setzen) {
      std::string grund = NichtSpeicherbar(e, aktuell, p.Wert, partner);
      if (!grund.empty()) {
        p.Angenommen = false;
        u.Meldung = std::move(grund);
      }
    }
    if (p.Angenommen && e.Setzen) {
      if (e.Nebenwirkung) danach = e.Nebenwirkung(aktuell);
      if (e.Bereich == Geltung::AlleObjekte) {
        for (auto& o : familie.Objekte) e.Setzen(*o, p.Wert);
        u.AlleObjekte = true;
      } else {
        e.Setzen(aktuell, p.Wert);
      }
      if (partner) e.PartnerSetzen(aktuell, p.Wert);
      u.Geschrieben = true;
    }
  }
  // 5. What the model holds now, also after a refusal.
  if (e.Lesen) {
    const float gespeichert = e.Lesen(aktuell);
    std::string t = EingabeText(gespeichert, e.Faktor, e.Stellen);
    if (u.Meldung.empty()) {
      u.Meldung =
          Abweichung(e, getippt, wert, gelesen, u.Geschrieben, bereich, bisMitte, gespeichert, t);
    }
    if (!e.Partner.empty() && !partnerAktiv) u.Texte.emplace_back(e.Partner, t);
    u.Texte.emplace(u.Texte.begin(), e.Name, std::move(t));
  }
  if (danach) {
    if (std::string m = danach(aktuell); !m.empty())
      u.Meldung = u.Meldung.empty() ? std::move(m) : u.Meldung + "\n" + m;
  }
  for (const TAnzeigeFeld<T>& f : e.AuchZeigen) {
    if (f.Lesen) u.Texte.emplace_back(f.Name, EingabeText(f.Lesen(aktuell), f.Faktor, f.Stellen));
  }
  // The tree entry (and the detail names it settles) only after a write:
  // leaving an edit unchanged leaves the project as it was.
  if (!u.Geschrieben) u.Nachher = OhneBaum(u.Nachher);
  return u;
}

// --- Wind values typed by hand ------------------------------------------------------------------

TPruefung HandwindAnnahme(const TFertigteil& p, Handwind art, std::string_view edit, float wert) {
  const std::string feld = Feldname(edit);
  const auto text = [](int32_t id) { return GetStringFromResource(id, Textsprache()); };
  // The value counts as the edit shows it, so that what the page shows is
  // what is computed: 0,001 shows 0,00 and is 0, not a coefficient.
  std::string meldung;
  const std::string gezeigt = EingabeText(wert, 1, kHandwindStellen);
  if (const std::optional<double> g = EingabeZahl(gezeigt, Zahlart::Dezimal, Dezimaltrenner());
      g && static_cast<float>(*g) != wert) {
    meldung = Einsetzen(text(9772), {feld, Runden(wert, 3), gezeigt});
    wert = static_cast<float>(*g);
  }
  const bool vonHand = art == Handwind::q_p ? p.q_p_VonHand() : p.GetWindLastZone() == 5;
  if (wert != 0 || !vonHand) return TPruefung::Ja(wert, std::move(meldung));
  if (!meldung.empty()) meldung += "\n";
  // The examples are the table's values of wall areas D and A (h/d = 1).
  switch (art) {
    case Handwind::q_p:
      return TPruefung::Ja(0, meldung + Einsetzen(text(9790), {feld}));
    case Handwind::c_pe1_Druck:
      return TPruefung::Ja(0, meldung + Einsetzen(text(9791), {feld, Runden(1.0f, 1)}));
    case Handwind::c_pe1_Sog:
      break;
  }
  return TPruefung::Ja(0,
                       meldung + Einsetzen(text(9792), {feld, Runden(1.4f, 1), Runden(-1.4f, 2)}));
}

// --- Edges and centre ----------------------------------------------------------------------------

float RandPosition(Rand rand, float ausdehnung, float abstand) {
  switch (rand) {
    case Rand::Links:
    case Rand::Oben:
      return ausdehnung / 2 - abstand;
    case Rand::Rechts:
    case Rand::Unten:
      break;
  }
  return -ausdehnung / 2 + abstand;
}

float RandAbstand(Rand rand, float ausdehnung, float position) {
  switch (rand) {
    case Rand::Links:
    case Rand::Oben:
      return std::fabs(ausdehnung / 2 - position);
    case Rand::Rechts:
    case Rand::Unten:
      break;
  }
  return std::fabs(ausdehnung / 2 + position);
}

bool RandabstandZulaessig(float ausdehnung, float abstand) {
  return abstand > 0 && abstand < ausdehnung / 2;
}

template <class T>
TEingabe<T> RandabstandEingabe(std::string name, Rand rand,
                               std::function<float(const T&)> ausdehnung,
                               std::function<float(const T&)> position,
                               std::function<void(T&, float)> setzePosition, std::string partner,
                               std::function<void(T&, float)> setzePartner) {
  TEingabe<T> e;
  e.Name = std::move(name);
  e.Filter = Tastenfilter::Vorzeichenlos;
  e.Stellen = 1;
  e.Faktor = 10;
  const bool waagrecht = rand == Rand::Links || rand == Rand::Rechts;
  e.Annahme = [ausdehnung, waagrecht](const T& o, float d) {
    // A part stands on its own side of the centre line: a distance that
    // reaches it is refused with that reason and the limit.
    if (waagrecht && d > 0 && !(d < ausdehnung(o) / 2))
      return TPruefung::UeberMitte(ausdehnung(o) / 2);
    const bool ok = waagrecht ? RandabstandZulaessig(ausdehnung(o), d) : d > 0;
    return ok ? TPruefung::Ja(d) : TPruefung::Nein();
  };
  e.Setzen = [rand, ausdehnung, setzePosition](T& o, float d) {
    setzePosition(o, RandPosition(rand, ausdehnung(o), d));
  };
  e.Lesen = [rand, ausdehnung, position](const T& o) {
    return RandAbstand(rand, ausdehnung(o), position(o));
  };
  if (setzePartner) {
    // The partner stands at the same distance from the opposite edge.
    const Rand gegenueber = rand == Rand::Links    ? Rand::Rechts
                            : rand == Rand::Rechts ? Rand::Links
                            : rand == Rand::Oben   ? Rand::Unten
                                                   : Rand::Oben;
    e.Partner = std::move(partner);
    e.PartnerSetzen = [gegenueber, ausdehnung, setzePartner](T& o, float d) {
      setzePartner(o, RandPosition(gegenueber, ausdehnung(o), d));
    };
  }
  return e;
}

template TUebernahme EingabeUebernehmen(const TEingabe<TFertigteilHZ>&, std::string_view,
                                        Objektliste<TFertigteilHZ>&, bool);
template TUebernahme EingabeUebernehmen(const TEingabe<TFertigteilEJ>&, std::string_view,
                                        Objektliste<TFertigteilEJ>&, bool);
template TUebernahme EingabeUebernehmen(const TEingabe<TSchieneFertigteil>&, std::string_view,
                                        Objektliste<TSchieneFertigteil>&, bool);
template TEingabe<TFertigteilHZ> RandabstandEingabe(std::string, Rand,
                                                    std::function<float(const TFertigteilHZ&)>,
                                                    std::function<float(const TFertigteilHZ&)>,
                                                    std::function<void(TFertigteilHZ&, float)>,
                                                    std::string,
                                                    std::function<void(TFertigteilHZ&, float)>);
template TEingabe<TFertigteilEJ> RandabstandEingabe(std::string, Rand,
                                                    std::function<float(const TFertigteilEJ&)>,
                                                    std::function<float(const TFertigteilEJ&)>,
                                                    std::function<void(TFertigteilEJ&, float)>,
                                                    std::string,
                                                    std::function<void(TFertigteilEJ&, float)>);

}  // namespace karvelo
