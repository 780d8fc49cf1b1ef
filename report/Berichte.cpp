/*
 * Looks up a report by its kind in one table and starts it in either of two ways. The table's
 * entry points write a PDF to a path under settings passed with the call, while BerichtAufbauen
 * skips the table and lays the same kinds out into the caller's writer. A new kind therefore needs
 * both a table row and a case in that switch. The rest builds the target path and the message for
 * a report that could not be opened.
 */
#include "report/Berichte.h"

#include <stdexcept>

#include "core/Einstellungen.h"
#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Textsprache.h"
#include "document/Dokument.h"
#include "report/allgemein/Allgemein.h"
#include "report/ej/PKEBericht.h"
#include "report/hz/PKHBericht.h"
#include "report/vka/VKABericht.h"

namespace karvelo {
namespace {

// The reports have overloads for the panel lists; the hand-off takes the
// one for the whole project.
using ProjektEinstieg = bool (*)(const Dokument&, const std::vector<bool>&, const std::string&,
                                 const MeldungAnzeigen&, Fortschritt*);

// The family's objects as the reports read them.
template <typename T>
std::vector<const T*> liste(const Objektliste<T>& familie) {
  // Borrowed pointers in the family's order; they hold only as long as the project keeps its
  // objects.
  std::vector<const T*> v;
  v.reserve(familie.Objekte.size());
  for (const auto& p : familie.Objekte) v.push_back(p.get());
  return v;
}

// The hand-off's form of a report's entry point: the report is written in
// the language, with the decimal separator and in the in-house mode of the
// caller's settings, on the calling thread.
BerichtEinstieg InSprache(ProjektEinstieg einstieg) {
  return [einstieg](const Dokument& Projekt, const std::vector<bool>& Abschnitte,
                    const std::string& Pfad, const MeldungAnzeigen& Anzeigen,
                    const Programmeinstellungen& Einstellungen, Fortschritt* Verlauf) {
    // Must stay a named local: it lasts until the report has returned, whereas a temporary would
    // end before the next line.
    const EinstellungsBereich bereich(&Einstellungen);
    return einstieg(Projekt, Abschnitte, Pfad, Anzeigen, Verlauf);
  };
}

}  // namespace

// Built once, on the first call. Bericht indexes the rows by enum value, so their order must
// follow BerichtArt.
const std::array<BerichtAngabe, kBerichtArten>& Berichte() {
  // One line per report, naming its entry point.
  static const std::array<BerichtAngabe, kBerichtArten> berichte = {{
      {BerichtArt::Allgemein, "FertigteilStatik_Allgemein.pdf", 5, 9461,
       InSprache(&Allgemein_pdfErstellen)},
      {BerichtArt::Haengezuganker, PKHDateiName, PKHAbschnitte, 9462, InSprache(&PKH_pdfErstellen)},
      {BerichtArt::Einspannanker, PKEDateiName, PKEAbschnitte, 9463, InSprache(&PKE_pdfErstellen)},
      {BerichtArt::Ankerschiene, VKADateiName, VKAAbschnitte, 9464, InSprache(&VKA_pdfErstellen)},
  }};
  return berichte;
}

const BerichtAngabe& Bericht(BerichtArt art) {
  const auto i = static_cast<std::size_t>(art);
  // The cast turns a negative value into a huge one, so this single comparison rejects both ends.
  if (i >= static_cast<std::size_t>(kBerichtArten)) throw std::out_of_range("no such report");
  return Berichte()[i];
}

// Only an empty function counts as missing. A row without a report needs a plain nullptr, since
// InSprache(nullptr) would wrap it in a lambda that tests true.
bool BerichtVorhanden(BerichtArt art) { return static_cast<bool>(Bericht(art).Einstieg); }

void BerichtAufbauen(BerichtArt art, const Dokument& Projekt, const std::vector<bool>& Abschnitte,
                     int32_t Sprache, PdfWriter& QP, const MeldungAnzeigen& Anzeigen) {
  const SprachBereich sprache(Sprache);
  TPdfDokument Dok;
  switch (art) {
    case BerichtArt::Allgemein:
      Allgemein_BerichtAufbauen(liste(Projekt.FT), Projekt.ProjDaten, Abschnitte, Dok, QP);
      return;
    case BerichtArt::Haengezuganker:
      PKH_BerichtAufbauen(liste(Projekt.FT), Projekt.ProjDaten, Abschnitte, Dok, QP);
      return;
    case BerichtArt::Einspannanker:
      PKE_BerichtAufbauen(liste(Projekt.FE), Projekt.ProjDaten, Abschnitte, Dok, QP, Anzeigen);
      return;
    case BerichtArt::Ankerschiene:
      VKA_BerichtAufbauen(liste(Projekt.FM), Projekt.ProjDaten, Abschnitte, Dok, QP, Anzeigen);
      return;
  }
  // Reached only by a value outside the four cases, as each of them returns.
  throw std::out_of_range("no such report");
}

std::string BerichtPfad(std::string_view ordner, BerichtArt art) {
  std::string pfad(ordner);
  // "out" and "out/" both give "out/FertigteilStatik_Allgemein.pdf"; an empty folder gives the
  // bare file name, without a leading slash.
  if (!pfad.empty() && pfad.back() != '/') pfad += '/';
  pfad += Bericht(art).DateiName;
  return pfad;
}

int32_t OeffnenFehlerTextId(int32_t code) {
  // The ids run without gaps but the codes do not, so no fixed offset works: 16 gives 212, 19
  // gives 213, and 4 gives 0.
  switch (code) {
    case 0:
      return 200;
    case 2:
      return 201;
    case 3:
      return 202;
    case 5:
      return 203;
    case 6:
      return 204;
    case 8:
      return 205;
    case 10:
      return 206;
    case 11:
      return 207;
    case 12:
      return 208;
    case 13:
      return 209;
    case 14:
      return 210;
    case 15:
      return 211;
    case 16:
      return 212;
    case 19:
      return 213;
    case 20:
      return 214;
    case 21:
      return 215;
    case 31:
      return 216;
    default:
      return 0;
  }
}

std::string OeffnenFehlerText(int32_t code, int32_t Sprache) {
  std::string text = GetStringFromResource(31, Sprache) + " ";
  const int32_t id = OeffnenFehlerTextId(code);
  if (id != 0) text += GetStringFromResource(id, Sprache);
  return text;
}

}  // namespace karvelo
