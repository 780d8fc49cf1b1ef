#include "dialoglogik/ProjektLogik.h"

#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "core/Textsprache.h"

namespace karvelo {

const std::array<ProjektFeld, 19>& ProjektFeldListe() {
  using F = ProjektFelder;
  static const std::array<ProjektFeld, 19> liste = {{
      {"TE_Bauvorhaben", &F::Bauvorhaben},
      {"TE_Strasse", &F::Strasse},
      {"TE_PLZ", &F::PLZ},
      {"TE_Ort", &F::Ort},
      {"TE_Aufsteller", &F::Aufsteller},
      {"TE_A_Strasse", &F::A_Strasse},
      {"TE_A_PLZ", &F::A_PLZ},
      {"TE_A_Ort", &F::A_Ort},
      {"TE_Bauherr", &F::Bauherr},
      {"TE_Bau_Strasse", &F::Bau_Strasse},
      {"TE_Bau_PLZ", &F::Bau_PLZ},
      {"TE_Bau_Ort", &F::Bau_Ort},
      {"CB_Auftraggeber", &F::Auftraggeber},
      {"TE_Kunde_Strasse", &F::Kunde_Strasse},
      {"TE_Kunde_PLZ", &F::Kunde_PLZ},
      {"TE_Kunde_Ort", &F::Kunde_Ort},
      {"TE_Projektnummer", &F::Projektnummer},
      {"TE_Datum", &F::Datum},
      {"CB_Bearbeiter", &F::Bearbeiter},
  }};
  return liste;
}

ProjektFelder ProjektFelderZeigen(const TProjektDaten& PD, int32_t Sprache) {
  // The header's placeholders are those of the thread's language.
  const SprachBereich sprache(Sprache);
  ProjektFelder f;
  // An empty address field stays empty: its hint is the edit's placeholder
  // (ProjektPlatzhalter), so an empty address does not look filled.
  f.Bauvorhaben = PD.GetBauvorhaben();
  f.Strasse = PD.GetStrasse(false);
  f.PLZ = PD.GetPLZ(false);
  f.Ort = PD.GetOrt(false);
  f.Aufsteller = PD.GetAufsteller();
  f.A_Strasse = PD.GetA_Strasse(false);
  f.A_PLZ = PD.GetA_PLZ(false);
  f.A_Ort = PD.GetA_Ort(false);
  f.Bauherr = PD.GetBauherr();
  f.Bau_Strasse = PD.GetBau_Strasse(false);
  f.Bau_PLZ = PD.GetBau_PLZ(false);
  f.Bau_Ort = PD.GetBau_Ort(false);
  f.Auftraggeber = PD.GetAuftraggeber();
  f.Kunde_Strasse = PD.GetKunde_Strasse(false);
  f.Kunde_PLZ = PD.GetKunde_PLZ(false);
  f.Kunde_Ort = PD.GetKunde_Ort(false);
  f.Projektnummer = PD.GetProjektnummer();
  f.Datum = DatumInSprache(PD.GetDatum(), Sprache);
  f.Bearbeiter = PD.GetBearbeiter();
  return f;
}

std::string ProjektPlatzhalter(std::string_view Name, int32_t Sprache) {
  if (Name.rfind("TE_", 0) != 0) return {};
  if (Name.ends_with("Strasse")) return PlatzhalterStrasse(Sprache);
  if (Name.ends_with("PLZ")) return PlatzhalterPLZ(Sprache);
  if (Name.ends_with("Ort")) return PlatzhalterOrt(Sprache);
  return {};
}

std::size_t ProjektFeldMax(const ProjektFeld& feld) {
  const bool kurz =
      feld.Feld == &ProjektFelder::Datum || feld.Feld == &ProjektFelder::Projektnummer;
  return kurz ? KopfFeldMax(4) : KopfFeldMax(0);
}

std::optional<ProjektFeldFehler> ProjektFelderPruefen(const ProjektFelder& f) {
  for (const ProjektFeld& feld : ProjektFeldListe()) {
    const std::size_t max = ProjektFeldMax(feld);
    const FreitextFehler fehler = FreitextPruefen(f.*feld.Feld, false, max);
    if (fehler != FreitextFehler::Keiner) return ProjektFeldFehler{feld.Name, fehler, max};
  }
  return std::nullopt;
}

void ProjektFelderUebernehmen(const ProjektFelder& f, TProjektDaten& PD, bool hausmodus,
                              int32_t Sprache) {
  const SprachBereich sprache(Sprache);
  PD.Setzen(f.Bauvorhaben, "", f.Aufsteller, "", f.Projektnummer, f.Datum);
  PD.BV_Addresse(f.Bauvorhaben, "", f.Strasse, f.PLZ, f.Ort);
  PD.A_Addresse(f.Aufsteller, "", f.A_Strasse, f.A_PLZ, f.A_Ort);
  PD.Bau_Addresse(f.Bauherr, f.Bau_Strasse, f.Bau_PLZ, f.Bau_Ort);
  PD.Kunde_Addresse(f.Auftraggeber, f.Kunde_Strasse, f.Kunde_PLZ, f.Kunde_Ort);
  if (hausmodus) PD.SetBearbeiter(f.Bearbeiter);
}

std::string AdresseFirma(std::string_view zeile) { return Split(zeile, ";$").front(); }

std::optional<std::array<std::string, 3>> AdresseAnschrift(std::string_view zeile) {
  const std::vector<std::string> t = Split(zeile, ";$");
  if (t.size() <= 3) return std::nullopt;
  return std::array<std::string, 3>{t[1], t[2], t[3]};
}

namespace {

struct Tag {
  int32_t jahr = 0, monat = 0, tag = 0;
};

std::optional<Tag> DatumLesen(std::string_view text) {
  const char trenner = text.find('/') != std::string_view::npos ? '/' : '.';
  const std::vector<std::string> t = Split(text, std::string_view(&trenner, 1));
  if (t.size() != 3) return std::nullopt;
  auto zahl = [](const std::string& s, std::size_t min, std::size_t max, int32_t& n) {
    if (s.size() < min || s.size() > max) return false;
    for (char c : s) {
      if (c < '0' || c > '9') return false;
    }
    return ParseInt(s, n);
  };
  Tag d;
  if (!zahl(t[0], 1, 2, d.tag) || !zahl(t[1], 1, 2, d.monat) || !zahl(t[2], 2, 4, d.jahr) ||
      t[2].size() == 3) {
    return std::nullopt;
  }
  if (t[2].size() == 2) d.jahr += 2000;
  if (d.monat < 1 || d.monat > 12 || d.tag < 1 || d.jahr < 1) return std::nullopt;
  static constexpr int32_t kTage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool schalt = (d.jahr % 4 == 0 && d.jahr % 100 != 0) || d.jahr % 400 == 0;
  const int32_t tage = d.monat == 2 && schalt ? 29 : kTage[d.monat - 1];
  if (d.tag > tage) return std::nullopt;
  return d;
}

}  // namespace

bool DatumGueltig(std::string_view text) { return DatumLesen(text).has_value(); }

std::string DatumInSprache(std::string_view text, int32_t Sprache) {
  const std::optional<Tag> d = DatumLesen(text);
  if (!d) return std::string(text);
  return DatumText(d->jahr, d->monat, d->tag, Sprache);
}

}  // namespace karvelo
