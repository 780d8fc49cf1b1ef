#include "document/Meldungen.h"

#include <cmath>

#include "core/FeldWorte.h"
#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Steuerzeichen.h"
#include "core/SystemFehler.h"
#include "core/Text.h"
#include "core/Textsprache.h"
#include "document/OffeneDatei.h"
#include "document/Sperre.h"

namespace karvelo::meldung {
namespace {

std::string T(int32_t id) { return GetStringFromResource(id, Textsprache()); }

std::string Fuellen(std::string_view text, const std::vector<std::string>& args) {
  return PlatzhalterFuellen(text, args);
}

// A message line followed by the path and, when given, the system's detail.
std::string MitPfad(int32_t id, std::string_view pfad, std::string_view detail = {}) {
  std::string t = T(id) + "\n" + std::string(pfad);
  if (!detail.empty()) t += "\n(" + std::string(detail) + ")";
  return t;
}

// A text from the file as a note can show it: control characters (also
// those that would reorder or hide the note's text, IsTextControl) as
// blanks, a long text cut after 60 characters.
std::string Kurz(std::string_view text) {
  std::string kurz;
  std::size_t zeichen = 0;
  const std::u32string z = Utf8ToUtf32(text);
  for (const char32_t c : z) {
    if (++zeichen > 60) {
      kurz += "…";
      break;
    }
    kurz += IsTextControl(c) || c == U'\t' ? std::string(" ") : CodePointToUtf8(c);
  }
  return kurz;
}

std::string Name(const ObjektHinweis& h) {
  return h.Name.empty() ? Fuellen(T(9235), {IntText(h.Nummer)}) : Kurz(h.Name);
}

}  // namespace

std::string Objektart(Familie f) { return T(f == Familie::VKA ? 6004 : 6001); }

std::string Sektion(Familie f) {
  return Fuellen(T(9203), {std::string(FamilienMarker(f)), T(9204 + static_cast<int32_t>(f))});
}

std::string ContainerMangel(const ContainerInhalt& c, std::string_view pfad) {
  switch (c.Befund) {
    case ContainerBefund::Ok:
      return {};
    case ContainerBefund::KeinProjekt:
      return MitPfad(9200, pfad);
    case ContainerBefund::Abgeschnitten: {
      const std::string s =
          c.Sektion ? Sektion(*c.Sektion) : std::string(FamilienMarker(Familie::HZ));
      if (c.SchnittZeile > 0) {
        return Fuellen(T(c.SchnittSchluessel ? 9270 : 9262),
                       {s, IntText(c.SchnittZeile), Kurz(c.SchnittWert)}) +
               "\n" + std::string(pfad);
      }
      return Fuellen(T(9201), {s}) + "\n" + std::string(pfad);
    }
    case ContainerBefund::Zeilenende:
      return Fuellen(T(9265), {IntText(c.SchnittZeile), Kurz(c.SchnittWert), c.Zeilenendung}) +
             "\n" + std::string(pfad);
    case ContainerBefund::SektionFehlt: {
      std::vector<std::string> teile;
      for (Familie f : c.Fehlend) teile.push_back(Sektion(f));
      return Fuellen(T(teile.size() > 1 ? 9237 : 9202), {Join(teile, T(9207))}) + "\n" +
             std::string(pfad);
    }
  }
  return {};
}

std::string LeseFehler(const FileError& f, std::string_view pfad) {
  const std::string detail =
      f.errnum != 0 ? SystemFehlerText(f.errnum, Textsprache()) : std::string();
  switch (f.kind) {
    case FileErrorKind::NotFound:
      return MitPfad(9211, pfad);
    case FileErrorKind::NoAccess:
      return MitPfad(9212, pfad);
    case FileErrorKind::NotRegular:
      return MitPfad(9209, pfad);
    case FileErrorKind::TooLarge:
      return MitPfad(9208, pfad);
    default:
      return MitPfad(9210, pfad, detail);
  }
}

std::string SchreibFehler(const FileError& f, std::string_view pfad) {
  const std::string detail =
      f.errnum != 0 ? SystemFehlerText(f.errnum, Textsprache()) : std::string();
  switch (f.kind) {
    case FileErrorKind::NoAccess:
    case FileErrorKind::ReadOnly:
      return MitPfad(9214, pfad);
    case FileErrorKind::NoSpace:
      return MitPfad(9215, pfad);
    case FileErrorKind::NameTooLong:
      return NameZuLang(pfad);
    case FileErrorKind::NotRegular:
      return MitPfad(9247, pfad);
    default:
      return MitPfad(9213, pfad, detail);
  }
}

std::string NameZuLang(std::string_view pfad) { return MitPfad(9216, pfad); }

std::string Schreibgeschuetzt(std::string_view pfad) { return MitPfad(9217, pfad); }

std::string NurLesenNichtUeberschreiben(std::string_view pfad) { return MitPfad(9276, pfad); }

std::string SperreNichtAnlegbar(std::string_view pfad, int errnum) {
  return MitPfad(9236, pfad, errnum != 0 ? SystemFehlerText(errnum, Textsprache()) : std::string());
}

std::string SperreNichtAnlegbarOeffnen(std::string_view pfad, int errnum) {
  return MitPfad(9301, pfad, errnum != 0 ? SystemFehlerText(errnum, Textsprache()) : std::string());
}

std::string FdfUmbenannt(std::string_view erstes, std::string_view zweites, std::string_view name,
                         std::string_view neu) {
  return Fuellen(T(9302),
                 {std::string(erstes), std::string(zweites), std::string(name), std::string(neu)});
}

std::string SperreUngueltig(std::string_view sperrPfad, int32_t grund) {
  int32_t id = 9234;
  switch (static_cast<SperrMangel>(grund)) {
    case SperrMangel::Verknuepfung:
      id = 9230;
      break;
    case SperrMangel::KeineDatei:
      id = 9231;
      break;
    case SperrMangel::MehrereLinks:
      id = 9232;
      break;
    case SperrMangel::FremderBesitzer:
      id = 9233;
      break;
    case SperrMangel::Keiner:
    case SperrMangel::FremderInhalt:
      break;
  }
  return Fuellen(T(9229), {T(id)}) + "\n" + std::string(sperrPfad);
}

std::string NurLesen(NurLesenGrund g) {
  // A full disk asks for another place, not another name.
  if (g == NurLesenGrund::DatentraegerVoll) return T(9300);
  if (g == NurLesenGrund::KopfBeschaedigt) return Fuellen(T(9218), {T(9255)});
  const int32_t grund = 9219 + static_cast<int32_t>(g);
  return Fuellen(T(9218), {T(grund)});
}

std::string NeueresFormat(const Formatangabe& f) {
  // A file without its version line (empty, or the next block's key there)
  // is named by its revision alone, never by a version "".
  if (TrimBlanks(f.Version).empty()) {
    return Fuellen(T(9218), {Fuellen(T(9912), {IntText(f.Revision), IntText(kFormatRevision)})});
  }
  return Fuellen(
      T(9218),
      {Fuellen(T(9297), {Kurz(f.Version), IntText(f.Revision), IntText(kFormatRevision)})});
}

void ObjektHinweise(Familie f, const LeseBericht& b, std::vector<std::string>& hinweise) {
  for (const ObjektHinweis& h : b.Abgelehnt) {
    hinweise.push_back(Fuellen(T(9223), {Objektart(f), Name(h), h.Grund}));
  }
  for (const ObjektHinweis& h : b.Korrigiert) {
    hinweise.push_back(Fuellen(T(9224), {Objektart(f), Name(h), h.Grund}));
  }
  for (const ObjektHinweis& h : b.Vermerkt) {
    hinweise.push_back(Fuellen(T(9261), {Objektart(f), Name(h), h.Grund}));
  }
}

std::string SpeichernVerweigert(Familie f, const SaveRefusedError& v) {
  const std::string name = !v.objekt.empty() ? Kurz(v.objekt)
                           : v.nummer > 0    ? Fuellen(T(9235), {IntText(v.nummer)})
                                             : std::string("?");
  if (v.grund == SaveRefusedError::Grund::NichtEndlich)
    return Fuellen(T(9225), {Objektart(f), name});
  return Fuellen(T(9226), {Objektart(f), name, v.was});
}

std::string NichtNachgewiesen(Familie f, std::string_view name, int32_t nummer,
                              std::string_view was) {
  return Fuellen(T(9285), {Objektart(f), Kurz(PlattenBezeichnung(name, nummer)),
                           T(9204 + static_cast<int32_t>(f)), std::string(was)});
}

std::string WertOhneZahl() { return T(9288); }

std::string SektionErsetzt(Familie f, int32_t objekte) {
  return Fuellen(T(9243), {Sektion(f), IntText(objekte)});
}

std::string KopfBeschaedigt(int32_t zeile, std::string_view text) {
  return Fuellen(T(9244), {IntText(zeile), Kurz(text)});
}

std::string KopfNichtSpeicherbar(const TProjektDaten& kopf, int32_t feld) {
  const std::vector<std::string> z = KopfZeilen(kopf);
  const auto i = static_cast<std::size_t>(feld < 21 ? feld + 2 : feld - 21 + 25);
  const std::string roh = i < z.size() ? z[i] : "";
  // A line break is shown as the user sees it in one line.
  const std::string text = ReplaceAll(ReplaceAll(roh, "\r", ""), "\n", " / ");
  const bool abschnitt = roh.find_first_of("\r\n") != std::string::npos || IstFamilienMarker(roh) ||
                         roh == "$Platte" || roh == "$Projekt";
  // Else a control character, or more than the field's edit takes.
  if (!abschnitt) return Fuellen(T(feld < 21 ? 9257 : 9258), {Kurz(text)});
  return Fuellen(T(feld < 21 ? 9245 : 9248), {text});
}

std::string ZusPlatteGeloest(int32_t zeile, std::string_view feld, std::string_view wert) {
  return Fuellen(T(9380), {IntText(zeile), FeldWorte(feld), Kurz(wert)});
}

std::string ZusPlatteNameAnders(int32_t zeile, std::string_view wert, int32_t indexZeile,
                                std::string_view name) {
  return Fuellen(T(9381), {IntText(zeile), FeldWorte("ZusPlattenName"), Kurz(wert),
                           IntText(indexZeile), Kurz(name)});
}

std::string ZusPlatteNameOhneIndex(int32_t zeile, std::string_view wert, int32_t indexZeile) {
  return Fuellen(T(9382),
                 {IntText(zeile), FeldWorte("ZusPlattenName"), Kurz(wert), IntText(indexZeile)});
}

std::string VerbindungGeloest(int32_t zeile, std::string_view wert) {
  return Fuellen(T(9383), {IntText(zeile), FeldWorte("ZusVerbindungen"), Kurz(wert)});
}

std::string VerbindungDoppelt(int32_t zeile, std::string_view wert, int32_t ersteZeile) {
  return Fuellen(T(9390),
                 {IntText(zeile), FeldWorte("ZusVerbindungen"), Kurz(wert), IntText(ersteZeile)});
}

std::string ZusPlatteRing(int32_t zeile, std::string_view wert, std::string_view name,
                          int32_t namensZeile, std::string_view gespeichert) {
  // An empty name line loses nothing: it is not named.
  if (gespeichert.empty())
    return Fuellen(T(9906), {IntText(zeile), FeldWorte("ZusPlattenIndex"), Kurz(wert), Kurz(name)});
  return Fuellen(T(9391), {IntText(zeile), FeldWorte("ZusPlattenIndex"), Kurz(wert), Kurz(name),
                           IntText(namensZeile), Kurz(gespeichert)});
}

std::string PlattenBezeichnung(std::string_view name, int32_t nummer) {
  return name.empty() ? Fuellen(T(9235), {IntText(nummer)}) : std::string(name);
}

std::string VerbindungErgaenzt(int32_t zeile, std::string_view wert, std::string_view name) {
  return Fuellen(T(9392), {IntText(zeile), FeldWorte("ZusPlattenIndex"), Kurz(wert), Kurz(name)});
}

std::string AnkerErgaenzt(int32_t zeile, int32_t fehlend) {
  return Fuellen(T(fehlend > 1 ? 9958 : 9957), {IntText(zeile)});
}

std::string AnkerwertNichtGegeben(int32_t zeile, const std::string& feld, std::string_view wert) {
  // The type is "er", the level "sie": "bis er gewählt ist", "bis sie …".
  const int32_t id = feld.ends_with("Laststufe") ? 9275 : 9905;
  return Fuellen(T(id), {IntText(zeile), FeldWorte(feld), Kurz(wert)});
}

std::string ZusatzLastenUebernommen(const std::vector<std::pair<int32_t, std::string>>& zeilen,
                                    std::string_view name, std::string_view neu,
                                    std::string_view alt) {
  std::vector<std::string> wo;
  wo.reserve(zeilen.size());
  for (const auto& [zeile, feld] : zeilen)
    wo.push_back(Fuellen(T(9904), {IntText(zeile), FeldWorte(feld)}));
  return Fuellen(T(9950), {Join(wo, ", "), Kurz(name), std::string(neu), std::string(alt)});
}

std::string UndWeitere(int64_t n) { return Fuellen(T(9249), {IntText(n)}); }

std::string SperreUngewiss(std::string_view sperrPfad) {
  return DateiGeoeffnet() + " " + Fuellen(T(9384), {std::string(sperrPfad)});
}

std::string DateiGeoeffnet() { return T(9277); }

std::string NichtGespeichert() { return T(9278); }

std::string KopfAngepasst(const std::vector<FreitextAnpassung>& a) {
  if (a.empty()) return {};
  return Fuellen(T(9364), {FreitexteAngepasst(a)});
}

std::string FremdeBytes(const std::vector<int32_t>& zeilen,
                        const std::vector<std::string>& dateiZeilen, bool alsUtf8) {
  if (zeilen.empty()) return {};
  constexpr std::size_t kGenannt = 8;
  std::vector<std::string> teile;
  for (const int32_t z : zeilen) {
    if (teile.size() == kGenannt) {
      teile.push_back(Fuellen(T(9249), {IntText(static_cast<int64_t>(zeilen.size() - kGenannt))}));
      break;
    }
    const auto i = static_cast<std::size_t>(z - 1);
    teile.push_back(
        Fuellen(T(9371), {IntText(z), Kurz(i < dateiZeilen.size() ? dateiZeilen[i] : "")}));
  }
  return Fuellen(T(alsUtf8 ? 9951 : 9370), {Join(teile, "; ")});
}

std::string Zeilenenden(ContainerInhalt::Zeilenende art) {
  switch (art) {
    case ContainerInhalt::Zeilenende::CrCrLf:
      return Fuellen(T(9907), {"CR CR LF"});
    case ContainerInhalt::Zeilenende::LfCr:
      return Fuellen(T(9907), {"LF CR"});
    case ContainerInhalt::Zeilenende::Leerzeichen:
      return Fuellen(T(9907), {T(9908)});
    case ContainerInhalt::Zeilenende::Tabulator:
      return Fuellen(T(9907), {T(9909)});
    case ContainerInhalt::Zeilenende::Ok:
      break;
  }
  return {};
}

std::string Nachspann(int32_t zeile, std::string_view text, std::string_view bytes) {
  constexpr std::size_t kBytes = 16;
  std::string hex;
  static constexpr char kZiffern[] = "0123456789ABCDEF";
  for (std::size_t i = 0; i < bytes.size() && i < kBytes; ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (!hex.empty()) hex += ' ';
    hex += kZiffern[b >> 4];
    hex += kZiffern[b & 0xF];
  }
  if (bytes.size() > kBytes) hex += " …";
  return Fuellen(T(9952), {IntText(zeile), Kurz(text), hex});
}

std::string SchraubenPassenNicht() { return T(9227); }

std::string SchraubenKorrigiert(std::string_view neu, std::string_view alt) {
  return Fuellen(T(9228), {std::string(neu), std::string(alt)});
}

std::string WertGeaendert(int32_t zeile, std::string_view feld, std::string_view neu,
                          std::string_view alt) {
  return Fuellen(T(9242), {IntText(zeile), FeldWorte(feld), std::string(neu), Kurz(alt)});
}

std::string RandteileMaengel(const std::vector<std::string>& maengel) {
  return Fuellen(T(9911), {Join(maengel, "; ")});
}

}  // namespace karvelo::meldung

namespace karvelo {
namespace {

std::string T(int32_t id) { return GetStringFromResource(id, Textsprache()); }

std::string F(int32_t id, const std::vector<std::string>& args) {
  return PlatzhalterFuellen(T(id), args);
}

// The line as messages show it: its file line number (or its line in the
// block) and the value's name.
std::vector<std::string> Wo(const BlockZeile& z, const std::vector<std::string>& g, int32_t start) {
  const int32_t nr = start > 0 ? start + z.Index : z.Index + 1;
  return {IntText(nr), FeldWorte(BlockFeld(g, z.IndexGeschrieben))};
}

}  // namespace

std::string BlockMangel(const BlockVergleich& v, const std::vector<std::string>& g, int32_t start) {
  std::vector<std::string> a = Wo(v.Zeile, g, start);
  a.push_back(v.Zeile.Datei);
  switch (v.Fehler) {
    case BlockVergleich::Art::KeineZahl:
      return F(9238, a);
    case BlockVergleich::Art::KeineGanzeZahl:
      return F(9955, a);
    case BlockVergleich::Art::Vorzeitig:
      return F(9240, a);
    case BlockVergleich::Art::Ueberzaehlig:
      return F(9241, a);
    case BlockVergleich::Art::Unlesbar:
    case BlockVergleich::Art::Gleich:
      break;
  }
  return F(9239, a);
}

std::string PasstNichtZu(std::size_t k, const std::vector<std::string>& zeilen,
                         const BlockVergleich& v, const std::vector<std::string>& g,
                         int32_t start) {
  const auto i = static_cast<int32_t>(k);
  std::vector<std::string> a = {IntText(start > 0 ? start + i : i + 1),
                                FeldWorte(BlockFeld(zeilen, i)), meldung::Kurz(zeilen.at(k))};
  for (std::string& w : Wo(v.Zeile, g, start)) a.push_back(std::move(w));
  // A drawing of the 3D view is named by what it is, not by the name of
  // the script the program draws it with.
  const std::string feld = BlockFeld(g, v.Zeile.IndexGeschrieben);
  if (feld == "Dateien" || feld.ends_with(".Dateien")) return F(9991, a);
  a.push_back(meldung::Kurz(v.Zeile.Datei));
  a.push_back(meldung::Kurz(v.Zeile.Geschrieben));
  return F(9902, a);
}

std::string BereichZeile(int32_t index, const std::vector<std::string>& block, int32_t start,
                         const std::string& befund) {
  BlockZeile z;
  z.Index = index;
  z.IndexGeschrieben = index;
  std::vector<std::string> a = Wo(z, block, start);
  a.push_back(befund);
  return F(9260, a);
}

std::string BlockAngepasst(const BlockVergleich& v, const std::vector<std::string>& g,
                           int32_t start) {
  // Enough lines that an older element (unset edges, edge reinforcement,
  // dropped loads) is named line by line; a damaged one is still cut short.
  constexpr std::size_t kGenannt = 8;
  std::vector<std::string> teile;
  for (const BlockZeile& z : v.Angepasst) {
    if (teile.size() == kGenannt) {
      teile.push_back(F(9249, {IntText(static_cast<int64_t>(v.Angepasst.size() - kGenannt))}));
      break;
    }
    std::vector<std::string> a = Wo(z, g, start);
    a.push_back(z.Geschrieben);
    a.push_back(z.Datei);
    teile.push_back(F(9242, a));
  }
  return Join(teile, "; ");
}

std::string FeldText(int32_t zeile, const std::string& feld) {
  return F(9904, {IntText(zeile), FeldWorte(feld)});
}

std::string EndeText(const EndeBefund& e, std::string_view objekt, int32_t nummer) {
  const std::string name = objekt.empty() ? F(9235, {IntText(nummer)}) : meldung::Kurz(objekt);
  // The last value read, and beside it every text among the empty lines
  // after it, which a cut given several line ends empties as well.
  std::string pruefen;
  if (e.LeereTexte.empty()) {
    pruefen = F(e.Texte.empty() ? 9290 : 9291,
                {IntText(e.WertZeile), FeldWorte(e.WertFeld), meldung::Kurz(e.Wert), name});
  } else {
    std::vector<std::string> werte{
        F(9947, {IntText(e.WertZeile), FeldWorte(e.WertFeld), meldung::Kurz(e.Wert)})};
    for (const auto& [zeile, feld] : e.LeereTexte)
      werte.push_back(F(9947, {IntText(zeile), FeldWorte(feld), ""}));
    pruefen = F(e.Texte.empty() ? 9298 : 9299, {Join(werte, ", "), name});
  }
  // Each part of the end is named; the value to check and the objects that
  // may be missing after this one once, with the first part that may come
  // from a cut.
  std::vector<std::string> teile;
  bool genannt = false;
  if (e.OhneEndeZeile > 0) {
    teile.push_back(F(9948, {IntText(e.OhneEndeZeile), e.Wert, name}));
    genannt = true;
  } else if (!e.Texte.empty()) {
    teile.push_back(F(9266, {IntText(e.Ab), Join(e.Texte, ", "), pruefen}));
    genannt = true;
  } else if (e.Anzahl == 1) {
    teile.push_back(F(9263, {IntText(e.Ab), pruefen}));
    genannt = true;
  } else if (e.Anzahl > 1) {
    teile.push_back(F(9953, {IntText(e.Ab), IntText(e.Anzahl), pruefen}));
    genannt = true;
  }
  if (e.HalbesEnde > 0) {
    teile.push_back(genannt ? F(9267, {IntText(e.HalbesEnde)})
                            : F(9268, {IntText(e.HalbesEnde), pruefen}));
    genannt = true;
  }
  if (e.FremdeEndenAb > 0) {
    const std::string arten = ReplaceAll(e.FremdeEnden, ", ", T(9207));
    teile.push_back(genannt ? F(9286, {IntText(e.FremdeEndenAb), arten})
                            : F(9287, {IntText(e.FremdeEndenAb), arten, pruefen}));
    genannt = true;
  }
  if (e.Streu > 0) {
    teile.push_back(F(9949, {IntText(e.Streu), genannt ? std::string() : " (" + pruefen + ")"}));
    genannt = true;
  }
  // Empty lines beyond the block may be line ends given to a file cut
  // right before a text (which it leaves empty) or after an object.
  if (!e.Entfernt.empty()) {
    teile.push_back(genannt || e.WertZeile == 0 ? e.Entfernt : e.Entfernt + " (" + pruefen + ")");
    genannt = genannt || e.WertZeile > 0;
  }
  if (e.Vervollstaendigt && !genannt) teile.push_back(F(9269, {pruefen}));
  return Join(teile, "; ");
}

std::string LeerErgaenztAbgelehnt(int32_t zeile, const std::string& feld, bool gehalten) {
  return F(gehalten ? 9293 : 9292, {IntText(zeile), FeldWorte(feld)});
}

std::string LeerBisEndeAbgelehnt(int32_t zeile, const std::string& feld, int32_t ab) {
  return F(9289, {IntText(zeile), FeldWorte(feld), IntText(ab)});
}

std::string AmEndeAbgelehnt(int32_t zeile, const std::string& feld, const std::string& wert) {
  return F(9294, {IntText(zeile), FeldWorte(feld), meldung::Kurz(wert)});
}

std::string LeereZeilenEntfernt(int32_t zeile, int32_t anzahl) {
  if (anzahl == 1) return F(9264, {IntText(zeile)});
  return F(9954, {IntText(zeile), IntText(anzahl)});
}

std::string MarkerZeileText(std::string_view zeile) { return F(9246, {std::string(zeile)}); }

std::string TextNichtSpeicherbar(std::string_view zeile, std::size_t max) {
  return F(9259, {meldung::Kurz(zeile), IntText(static_cast<int64_t>(max))});
}

std::string BeiwertFehltText(int32_t zeile, const std::string& feld) {
  // The coefficient by its side: c_pe,1 of the suction side is the
  // suction coefficient.
  const std::string beiwert = T(feld == "c_pe1_Sog" ? 9890 : 9889);
  return F(9260, {IntText(zeile), FeldWorte(feld), F(9732, {beiwert})});
}

std::string QpNichtGegebenText(int32_t zeile) {
  return F(9260, {IntText(zeile), FeldWorte("q_p"), T(9793)});
}

std::string NichtSpeicherbarText(int32_t zeile, const std::string& feld, const std::string& wert,
                                 const std::string& befund) {
  return F(9256, {IntText(zeile), FeldWorte(feld), wert, befund});
}

std::string FremdeZeile(const std::vector<std::string>& zeilen, std::string_view text,
                        int32_t start) {
  const auto nr = [start](std::size_t i) { return IntText(start + static_cast<int64_t>(i)); };
  for (std::size_t i = 1; i < zeilen.size(); ++i) {
    if (IstFamilienMarker(zeilen[i])) return F(9251, {nr(i), zeilen[i]});
  }
  const int32_t i = MangelhafteZeile(text);
  if (i < 0) return {};
  return F(9253, {nr(static_cast<std::size_t>(i))});
}

std::string ZeileAbgelehnt(int32_t zeile, ZeilenMangel art, std::size_t max) {
  if (art == ZeilenMangel::Unsichtbar) return F(9253, {IntText(zeile)});
  return F(9254, {IntText(zeile), IntText(static_cast<int64_t>(max))});
}

std::string FreitexteAngepasst(const std::vector<FreitextAnpassung>& a) {
  // The first texts by their lines, the rest counted (a header of many
  // thousand view names).
  constexpr std::size_t kGenannt = 8;
  std::vector<std::string> teile;
  std::size_t rest = 0;
  for (const FreitextAnpassung& x : a) {
    if (teile.size() >= kGenannt) {
      rest += static_cast<std::size_t>(x.Unsichtbar) + static_cast<std::size_t>(x.Leerzeichen) +
              static_cast<std::size_t>(x.Gekuerzt > 0) + static_cast<std::size_t>(x.Platzhalter);
      continue;
    }
    const std::vector<std::string> wo = {IntText(x.Zeile), FeldWorte(x.Feld)};
    if (x.Unsichtbar) teile.push_back(F(9362, wo));
    if (x.Leerzeichen) teile.push_back(F(9394, wo));
    if (x.Platzhalter) teile.push_back(F(9903, wo));
    if (x.Gekuerzt > 0) {
      teile.push_back(F(9363, {wo[0], wo[1], IntText(static_cast<int64_t>(x.Gekuerzt))}));
    }
  }
  if (rest > 0) teile.push_back(F(9249, {IntText(static_cast<int64_t>(rest))}));
  return Join(teile, "; ");
}

int32_t BereichsZeile(const StoredValueError& e, const std::string& name,
                      const std::vector<std::string>& datei,
                      const std::vector<std::string>& geschrieben) {
  // A part's field is named in its block ("DZu2.Laenge"): the part is the
  // one the finding names after the object ("…, DZu2").
  std::string feld = e.Feld;
  const std::string kopf = "\"" + name + "\", ";
  if (const std::size_t p = e.Objekt.find(kopf);
      p != std::string::npos && feld.find('.') == std::string::npos && !feld.empty()) {
    feld = e.Objekt.substr(p + kopf.size()) + "." + feld;
  }
  int32_t i = FeldZeile(datei, geschrieben, feld, e.Wert, e.Unterzeile);
  if (i < 0 && feld != e.Feld) i = FeldZeile(datei, geschrieben, e.Feld, e.Wert, e.Unterzeile);
  return i;
}

bool BereichsWertInZeile(const StoredValueError& e, const std::string& zeile) {
  float a = 0;
  float b = 0;
  return zeile == e.Wert ||
         (ParseDecimal(zeile, a) && ParseDecimal(e.Wert, b) && (a == b || std::isnan(b)));
}

std::string BereichMitZeile(const StoredValueError& e, const std::string& name,
                            const std::vector<std::string>& datei,
                            const std::vector<std::string>& geschrieben, int32_t start) {
  std::string befund = BereichBefund(e, name);
  const int32_t i = BereichsZeile(e, name, datei, geschrieben);
  if (i < 0) return befund;
  // A text the line holds as it stands (a catalogue text) is named by its
  // line and field, as every other line of the file: „Zeile 430
  // (Einspannanker 1: Material): „1.4571“ ist keiner …“.
  if (!e.ZeilenBefund.empty() && datei[static_cast<std::size_t>(i)] == e.Wert)
    return BereichZeile(i, datei, start, e.ZeilenBefund);
  // The value as the file writes it ("99999999", not "1E8").
  const std::string& text = datei[static_cast<std::size_t>(i)];
  if (!e.Wert.empty() && text != e.Wert && BereichsWertInZeile(e, text)) {
    const std::string alt = "= " + e.Wert;
    if (const std::size_t p = befund.find(alt); p != std::string::npos)
      befund.replace(p, alt.size(), "= „" + meldung::Kurz(text) + "“");
  }
  return F(9252, {IntText(start + static_cast<int64_t>(i)), befund});
}

std::string BereichAusZeile(int32_t zeile, const std::string& feld, const std::string& wert,
                            const std::string& befund) {
  return F(9956, {IntText(zeile), FeldWorte(feld), meldung::Kurz(wert), befund});
}

}  // namespace karvelo
