#pragma once
// Records that belong to no panel: the project header, the record of one
// transfer to the quantity database, the options of a report's detail sheet,
// and the wall and panel data of a detail drawing.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Zubehoer.h"

// The date text of the project header: German "dd.MM.yyyy", English
// "dd/MM/yyyy" (the language chosen by `SprachOffset`), whatever the
// machine's locale. Day 1-31, month 1-12.
std::string DatumText(int32_t Jahr, int32_t Monat, int32_t Tag, int32_t SprachOffset);
// Today's date (local time) in that format.
std::string DatumHeute(int32_t SprachOffset);

// The project header: building project, author, owner and client with their
// addresses, date, project number, staff member and facade views.
//
// Addresses: the project dialog shows an empty street, postcode or town as
// the placeholder texts 180 "Straße" / "street", 181 "PLZ" / "postcode" and
// 182 "Ort" / "city" of the language texts are made in on the calling
// thread (karvelo::Textsprache: the dialog and the project's file commands
// open it with the window's language). A street, postcode or town handed to
// the address setters that equals its placeholder leaves the field
// unchanged; every other text, "" included, is stored.
class TProjektDaten {
 public:
  // Neu: every text empty, no views, Datum today in the date format of
  // `Sprache` (karvelo::kDeutsch or kEnglisch).
  explicit TProjektDaten(int32_t Sprache);
  // The same in the language of the calling thread (karvelo::Textsprache).
  TProjektDaten();

  void Setzen(std::string_view BV, std::string_view BV2, std::string_view A, std::string_view A2,
              std::string_view PNr, std::string_view Dat);
  void BV_Addresse(std::string_view BV, std::string_view BV2, std::string_view NSt,
                   std::string_view NPLZ, std::string_view NOrt);
  void A_Addresse(std::string_view A, std::string_view A2, std::string_view NSt,
                  std::string_view NPLZ, std::string_view NOrt);
  void Bau_Addresse(std::string_view B, std::string_view NSt, std::string_view NPLZ,
                    std::string_view NOrt);
  void Kunde_Addresse(std::string_view A, std::string_view NSt, std::string_view NPLZ,
                      std::string_view NOrt);
  void SetProjektnummer(std::string_view PNr) { Projektnummer = PNr; }
  void SetDatum(std::string_view Dat) { Datum = Dat; }
  void SetBearbeiter(std::string_view B) { Bearbeiter = B; }

  const std::string& GetBauvorhaben() const { return Bauvorhaben; }
  const std::string& GetBauvorhabenZ2() const { return BauvorhabenZ2; }
  const std::string& GetAufsteller() const { return Aufsteller; }
  const std::string& GetAufstellerZ2() const { return AufstellerZ2; }
  const std::string& GetDatum() const { return Datum; }
  const std::string& GetProjektnummer() const { return Projektnummer; }
  const std::string& GetBearbeiter() const { return Bearbeiter; }
  const std::string& GetBauherr() const { return Bauherr; }
  const std::string& GetAuftraggeber() const { return Auftraggeber; }

  // The stored text; with Default true an empty field gives the placeholder
  // of the current language instead.
  std::string GetStrasse(bool Default) const;
  std::string GetPLZ(bool Default) const;
  std::string GetOrt(bool Default) const;
  std::string GetA_Strasse(bool Default) const;
  std::string GetA_PLZ(bool Default) const;
  std::string GetA_Ort(bool Default) const;
  std::string GetBau_Strasse(bool Default) const;
  std::string GetBau_PLZ(bool Default) const;
  std::string GetBau_Ort(bool Default) const;
  std::string GetKunde_Strasse(bool Default) const;
  std::string GetKunde_PLZ(bool Default) const;
  std::string GetKunde_Ort(bool Default) const;

  // The building site's / the author's address as one line: "street,
  // postcode town"; empty parts and placeholders are left out ("street, "
  // when only the street is set, "postcode town" without street).
  std::string GetBVAdresse() const;
  std::string GetA_Adresse() const;

  std::vector<std::string> Ansichten;  // names of the facade views
  std::string Position;  // printed in the reports' title block; set per page by a report

 private:
  std::string Bauvorhaben, BauvorhabenZ2;
  std::string Strasse, PLZ, Ort;
  std::string Aufsteller, AufstellerZ2;
  std::string A_Strasse, A_PLZ, A_Ort;
  std::string Bauherr;
  std::string Bau_Strasse, Bau_PLZ, Bau_Ort;
  std::string Auftraggeber;
  std::string Kunde_Strasse, Kunde_PLZ, Kunde_Ort;
  std::string Datum;
  std::string Projektnummer;
  std::string Bearbeiter;
};

// The placeholder texts of a language (strings 180, 181, 182).
std::string PlatzhalterStrasse(int32_t Sprache);
std::string PlatzhalterPLZ(int32_t Sprache);
std::string PlatzhalterOrt(int32_t Sprache);

// The record of one transfer of the project's quantities into the quantity
// database. A new record has ids 0, texts empty, flags false.
class TSpeicherDaten {
 public:
  TSpeicherDaten() = default;

  int32_t KundeID = 0;     // database id of the client
  int32_t ProjektID = 0;   // database id of the project
  int32_t DatumID = 0;     // database id of the dated document
  std::string Kunde;       // client
  std::string Projekt;     // project
  std::string Bearbeiter;  // staff member
  std::string Beleg;       // document
  std::string Datum;       // date
  std::string AuftragsNr;  // order number
  std::string VorgangsNr;  // transaction number
  bool PKH = false;        // the transfer includes the panel-hanger panels
  bool PKE = false;        // ... the restraint-anchor panels
  bool VKA = false;        // ... the anchor-channel elements
};

// The options of a detail sheet of the reports, with the dowel and the
// injection cartridge the sheet shows.
class TKundenDaten {
 public:
  // Neu: flags false, texts empty, distance 0, dowel and cartridge empty
  // items, 12 empty accessory slots.
  TKundenDaten();

  // CE mark, test option, distance (mm), material and additional text.
  void SetKundenDaten(bool C, bool P, float A, std::string_view M, std::string_view Z);

  // Takes over the part's accessory slots: `Zubehoer` gets as many slots as
  // Zub, all empty; then every assigned slot from slot 1 on (slot 0 is never
  // taken over) is copied (NeuTyp). Of those copies, the last of type 15
  // whose designation contains "patrone" (any case) becomes the cartridge,
  // the last of type 15, 16, 17, 27 or 33 without "patrone" the dowel; both
  // start empty on every call. When the cartridge has a designation and a
  // drill-hole depth above 0, the dowel's drill-hole depth becomes the
  // cartridge's times the dowel's connection count and its drill-hole
  // diameter the cartridge's. The reports pass Typ 0; no other value has a
  // different meaning.
  void SetZubehoer(const TZubehoerArray& Zub, int32_t Typ = 0);

  bool GetCE() const { return CE; }
  bool GetPruefung() const { return Pruefung; }
  const std::string& GetZusatzText() const { return ZusatzText; }
  const std::string& GetMaterial() const { return Material; }
  float GetAbstand() const { return Abstand; }  // mm
  const TZubehoer& GetDuebel() const { return Duebel; }
  const TZubehoer& GetPatrone() const { return Patrone; }

  TZubehoerArray Zubehoer;  // copies of the part's accessory slots

 private:
  bool CE = false;
  bool Pruefung = false;
  std::string ZusatzText;
  std::string Material;
  float Abstand = 0;
  TZubehoer Duebel;
  TZubehoer Patrone;
};

// The in-situ concrete wall (or slab) of a detail drawing. Sizes in mm; no
// checks.
class TBetonWand {
 public:
  // Neu: "C20/25", sizes 0, edges not drawn as cut.
  TBetonWand() = default;
  virtual ~TBetonWand() = default;
  TBetonWand(const TBetonWand&) = default;
  TBetonWand& operator=(const TBetonWand&) = default;

  // Concrete class, height, width, and whether the top, bottom and side edge
  // are drawn as cut.
  void SetBetonWand(std::string_view Guete, float H, float B, bool RO, bool RU, bool RS);
  void SetHoehe(float H) { Hoehe = H; }
  void SetBreite(float B) { Breite = B; }

  const std::string& GetBetonGuete() const { return BetonGuete; }
  float GetHoehe() const { return Hoehe; }
  float GetBreite() const { return Breite; }
  bool GetRandOben() const { return RandOben; }
  bool GetRandUnten() const { return RandUnten; }
  bool GetRandSeite() const { return RandSeite; }

 private:
  std::string BetonGuete = "C20/25";
  float Hoehe = 0;
  float Breite = 0;
  bool RandOben = false;
  bool RandUnten = false;
  bool RandSeite = false;
};

// The precast panel of a detail drawing (its width is the panel's
// thickness), with facing-layer thickness and nail-plate recess, mm.
class TBetonFT : public TBetonWand {
 public:
  TBetonFT() = default;

  // The wall data with the side edge not cut, then the facing-layer
  // thickness S and the nail-plate width NB and depth NT.
  void SetBetonFT(std::string_view Guete, float H, float B, bool RO, bool RU, float S, float NB,
                  float NT);

  float GetScherbe() const { return Scherbe; }
  float GetNageltellerBreite() const { return NageltellerBreite; }
  float GetNageltellerTiefe() const { return NageltellerTiefe; }

 private:
  float Scherbe = 0;
  float NageltellerBreite = 0;
  float NageltellerTiefe = 0;
};
