// Saving a project's quantities as one dated document, in one transaction.

#include <QSqlDriver>
#include <QSqlError>
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>

#include "core/Sprache.h"
#include "core/Text.h"
#include "quantities/BelegDatum.h"
#include "quantities/MErmIntern.h"
#include "quantities/NamensSchluessel.h"
#include "quantities/Zeichenvorrat.h"

namespace karvelo {

using merm::Q;

namespace {

constexpr int32_t kStartwerte = 5;

// The designation as the database keeps it: in capitals, but a character
// whose capital the database's character set lacks in every form as it is
// (the micro sign "µ", whose capital is the Greek "Μ", in LATIN1), so that
// a text the user could type is stored; in the form the set holds.
QString Grossbuchstaben(const std::string& text, const Zeichenvorrat& vorrat) {
  QString out;
  for (const uint c : Q(text).toUcs4()) {
    const auto zeichen = static_cast<char32_t>(c);
    const QString eines = QString::fromUcs4(&zeichen, 1);
    const QString gross = eines.toUpper();
    out += vorrat.Unhaltbar(gross.toStdString()) ? eines : gross;
  }
  return Q(vorrat.Form(out.toStdString()));
}

// A customer or project a save makes.
struct Neuanlage {
  bool Kunde = true;
  std::string Name;
  int32_t KundeID = 0;  // a project's customer
};

// The statements of one save, each prepared once and run per row. They are
// all finished when the object goes, which must happen before the commit
// (SQLite refuses to commit while a statement is still in progress).
class Speicherlauf {
 public:
  explicit Speicherlauf(const QSqlDatabase& db)
      : db_(db),
        kundeSuchen_(db),
        kundeNeu_(db),
        kundeName_(db),
        kundeAlle_(db),
        projektSuchen_(db),
        projektName_(db),
        projektNeu_(db),
        projektAlle_(db),
        startwerte_(db),
        belegNeu_(db),
        positionNeu_(db),
        detailNeu_(db),
        posDetNeu_(db),
        zubSuchen_(db),
        zubWie_(db),
        detZubNeu_(db),
        zusatzNeu_(db) {}

  // Prepares every statement. Apart from the constructor, so that a
  // statement the database refuses leaves the object whole: the caller rolls
  // back before the statements are freed.
  // `schluessel`: names are found by their key column (stored in the form
  // `vorrat` holds), else by the database's comparison.
  void Vorbereiten(const SqlDialekt& d, bool schluessel, const Zeichenvorrat& vorrat) {
    schluessel_ = schluessel;
    vorrat_ = &vorrat;
    const std::string s = kSchluesselSpalte;
    if (schluessel) {
      merm::Vorbereiten(kundeSuchen_,
                        "SELECT KID, Kunde FROM Kunde WHERE " + s + " = ? ORDER BY KID");
      merm::Vorbereiten(kundeAlle_, "SELECT KID, Kunde, " + s + " FROM Kunde ORDER BY KID");
      merm::Vorbereiten(projektAlle_, "SELECT ProjID, Projekt, " + s +
                                          " FROM Projekt WHERE KID = ? ORDER BY ProjID");
      merm::Vorbereiten(kundeNeu_, d.EinfuegenMitId("Kunde", {"Kunde", s}, "KID"));
      merm::Vorbereiten(projektSuchen_, "SELECT ProjID, Projekt FROM Projekt WHERE KID = ? AND " +
                                            s + " = ? ORDER BY ProjID");
      merm::Vorbereiten(projektNeu_, d.EinfuegenMitId("Projekt", {"KID", "Projekt", s}, "ProjID"));
    } else {
      merm::Vorbereiten(kundeSuchen_, "SELECT KID, Kunde FROM Kunde WHERE " +
                                          d.GleichOhneFall("Kunde") + " ORDER BY KID");
      merm::Vorbereiten(kundeNeu_, d.EinfuegenMitId("Kunde", {"Kunde"}, "KID"));
      merm::Vorbereiten(projektSuchen_, "SELECT ProjID, Projekt FROM Projekt WHERE KID = ? AND " +
                                            d.GleichOhneFall("Projekt") + " ORDER BY ProjID");
      merm::Vorbereiten(projektNeu_, d.EinfuegenMitId("Projekt", {"KID", "Projekt"}, "ProjID"));
    }
    // The chosen row's name and, where there is one, its stored key.
    const std::string k = schluessel ? s : std::string("NULL");
    merm::Vorbereiten(kundeName_, "SELECT KID, Kunde, " + k + " FROM Kunde WHERE KID = ?");
    merm::Vorbereiten(projektName_, "SELECT ProjID, Projekt, " + k +
                                        " FROM Projekt WHERE ProjID = ? AND KID = ?");
    merm::Vorbereiten(startwerte_, "SELECT Wert FROM Startwerte ORDER BY ID");
    merm::Vorbereiten(
        belegNeu_,
        d.EinfuegenMitId("ProjDatum", {"ProjID",         "Beleg",         "VorgangsNr",
                                       "Datum",          "AnlageDatum",   "ZDatum",
                                       "Jahr",           "Bearbeiter",    "Auftragsnummer",
                                       "BAnzahl",        "Materialpreis", "Verschnitt",
                                       "Aufschlag",      "PlanungsZeit",  "Planung",
                                       "Rabatt",         "Kommentar",     "ElementInfo",
                                       "RasterEinAus",   "KalkAutomatik", "Wanddicke",
                                       "Steinrohdichte", "Betonguete",    "Auflager",
                                       "WandGeprueft",   "EModul",        "StreckgrenzeEdelstahl",
                                       "ZusatzDatei",    "Auftragsbeleg", "Blockierung"},
                         "DID"));
    merm::Vorbereiten(
        positionNeu_,
        d.EinfuegenMitId(
            "Positionen",
            {"DatumID", "Position", "PAnzahl", "Wandlaenge", "Auflast", "WAnzahl",
             // clang-format off
             "Bezeichnung", "Winkel",      "EckeL",        "EcklaengeL",        "EckwinkelL",  "EckrichtungL",
             "EckrasterL", "AuflagerL",    "WiderlagerL",  "WiderlagerLLaenge", "Raster",      "EckeR",
             "EcklaengeR", "EckwinkelR",   "EckrichtungR", "EckrasterR",        "AuflagerR",   "WiderlagerR",
             "WiderlagerRLaenge", "SkizzeText", "DSZusatz", "Skizze",           "PL",          "LastArt",
             "LastRaster", "LastFlaechen", "BWAendern",    "EWinkel",           "EZubehoer",   "EZusatz",
             "EGesamt",    "PAufschlag",   "Verkauf",      "PRabatt",           "GVerkauf",    "AKosten",
             "AGKosten",   "MKosten",      "MGKosten",     "AZeit",             "AGZeit",      "SchweissZeit",
             // clang-format on
             "SchweissGZeit", "Material", "Artikelnummer", "Oberflaeche", "Komplett"},
            "PosID"));
    merm::Vorbereiten(
        detailNeu_,
        d.EinfuegenMitId("Details",
                         {"DatumID", "Detail", "Anzahl", "Gewicht", "AKGesamt", "AKAuftrag",
                          "Arbeitszeit", "SchweissZeit", "EZubehoer", "Materialkosten", "EKonsole",
                          "SetID", "DetailBezeichnung", "Material"},
                         "DetailID"));
    merm::Vorbereiten(posDetNeu_, SqlDialekt::Einfuegen("PosDetVerbindung",
                                                        {"PosID", "DetailID", "Anzahl", "PL"}));
    merm::Vorbereiten(zubSuchen_, "SELECT ZID, PL, VerkaufsPreis, Gewicht FROM Zubehoer WHERE " +
                                      d.GleichOhneFall("Bezeichnung") + " ORDER BY ZID");
    merm::Vorbereiten(zubWie_, "SELECT ZID, PL, VerkaufsPreis, Gewicht FROM Zubehoer WHERE " +
                                   d.Wie("Bezeichnung") + " ORDER BY ZID");
    merm::Vorbereiten(detZubNeu_,
                      SqlDialekt::Einfuegen("DetZubVerbindung", {"DetailID", "ZubehoerID", "Anzahl",
                                                                 "Feld", "PL", "ZubehoerSText"}));
    merm::Vorbereiten(
        zusatzNeu_, SqlDialekt::Einfuegen("Zusatz", {"DatumID", "ZubehoerID", "Position", "Anzahl",
                                                     "Preis", "Rabatt", "Gewicht", "SonderText",
                                                     "KalkulationsDatei", "Zeichnung", "PL"}));
    dialekt_ = &d;
  }

  // The id of the customer `name` (without blanks at its ends): `gewaehlt`
  // (the tree's choice) while its row bears that name, else the first row
  // that has its key and whose name gives that key (a key is only an
  // index: another tool may have swapped two rows' keys, or another
  // session held a row when its key was to be renewed), else the first
  // whose name has that key (a row another program wrote without its key,
  // or with one of an earlier rule, which the database would not let this
  // program renew: read whole, but only before a customer would be made);
  // a new customer is made (with its notice). A new customer whose key a
  // row of another name still has, or another session's row it has
  // inserted and not yet committed, gets none yet: the renewal gives it
  // once that row has let it go, and until then it is found by its name.
  int32_t KundeID(const std::string& name, int32_t gewaehlt, std::vector<std::string>& hinweise) {
    const std::string schluessel = NamensSchluessel(name);
    if (gewaehlt > 0 && NachNamen(true, kundeName_, {gewaehlt}, schluessel)) return gewaehlt;
    bool belegt = false;
    if (const auto id =
            NachSchluessel(true, kundeSuchen_, {Suchwert(name, schluessel)}, schluessel, belegt)) {
      return *id;
    }
    if (schluessel_) {
      if (const auto id = NachNamen(true, kundeAlle_, {}, schluessel)) return *id;
    }
    hinweise.emplace_back("Der Kunde wird neu angelegt.");
    neu_ = Neuanlage{true, name, 0};
    const int32_t id =
        schluessel_
            ? MitSchluessel(kundeNeu_, {Q(Text(name)), NeuerSchluessel(name, schluessel, belegt)})
            : merm::NeueId(kundeNeu_, {Q(Text(name))});
    neu_.reset();
    return id;
  }

  int32_t ProjektID(int32_t kundeID, const std::string& name, int32_t gewaehlt,
                    std::vector<std::string>& hinweise) {
    const std::string schluessel = NamensSchluessel(name);
    if (gewaehlt > 0 && NachNamen(false, projektName_, {gewaehlt, kundeID}, schluessel)) {
      return gewaehlt;
    }
    bool belegt = false;
    if (const auto id = NachSchluessel(false, projektSuchen_, {kundeID, Suchwert(name, schluessel)},
                                       schluessel, belegt)) {
      return *id;
    }
    if (schluessel_) {
      if (const auto id = NachNamen(false, projektAlle_, {kundeID}, schluessel)) return *id;
    }
    hinweise.emplace_back("Das Projekt wird neu angelegt.");
    neu_ = Neuanlage{false, name, kundeID};
    const int32_t id = schluessel_
                           ? MitSchluessel(projektNeu_, {kundeID, Q(Text(name)),
                                                         NeuerSchluessel(name, schluessel, belegt)})
                           : merm::NeueId(projektNeu_, {kundeID, Q(Text(name))});
    neu_.reset();
    return id;
  }

  // The rows found whose stored key is not the key of their names: the
  // next save renews them, and the search compares their names until then.
  const std::vector<merm::OffeneZeile>& Abweichend() const { return abweichend_; }

  // The customer or project whose insert is under way: after a failure,
  // the one the database refused.
  const std::optional<Neuanlage>& Unterwegs() const { return neu_; }

  // The first five start values as numbers ("," or "." as separator).
  std::array<double, kStartwerte> Startwerte() {
    std::array<double, kStartwerte> w{};
    merm::Ausfuehren(startwerte_, QVariantList{});
    int32_t n = 0;
    while (n < kStartwerte && merm::Naechste(startwerte_)) {
      const std::string text = merm::S(startwerte_.value(0));
      if (!ParseDecimal(text, w[static_cast<std::size_t>(n)])) {
        startwerte_.finish();
        throw DatabaseError(9439, " \"" + text + "\"");
      }
      ++n;
    }
    startwerte_.finish();
    if (n < kStartwerte) throw DatabaseError(9438);
    return w;
  }

  int32_t BelegID(int32_t projektID, const TSpeicherDaten& r, const BelegDatum& datum,
                  const std::array<double, kStartwerte>& w) {
    const QString tag = Q(datum.Text());
    return merm::NeueId(belegNeu_, {projektID,
                                    Q(Text(r.Beleg)),
                                    Q(Text(r.VorgangsNr)),
                                    tag,
                                    Q(merm::HeuteText()),
                                    tag,
                                    datum.Jahr,
                                    Q(Text(r.Bearbeiter)),
                                    Q(Text(r.AuftragsNr)),
                                    w[0],
                                    w[1],
                                    w[2],
                                    w[3],
                                    QStringLiteral("0:00"),
                                    0,
                                    w[4],
                                    QStringLiteral("Generiert aus Karvelo-Daten"),
                                    QString(""),
                                    QStringLiteral("Ein"),
                                    QStringLiteral("Ein"),
                                    115.0,
                                    20.0,
                                    QStringLiteral("C20/25"),
                                    0.0,
                                    QStringLiteral("0"),
                                    20000.0,
                                    40.0,
                                    QString(""),
                                    QString(""),
                                    QString("")});
  }

  int32_t PositionID(int32_t belegID, const TDetail& d, int32_t& posNr) {
    const QString leer("");
    QVariantList v{belegID,
                   QStringLiteral("FT%1").arg(posNr),
                   d.Anzahl,
                   0.0,
                   0.0,
                   d.Anzahl,
                   Grossbuchstaben(d.Bezeichnung, *vorrat_),
                   leer,
                   leer,
                   0.0,
                   0.0,
                   0,
                   leer,
                   leer,
                   leer,
                   0,
                   leer,
                   leer,
                   0.0,
                   0.0,
                   0,
                   leer,
                   leer,
                   leer,
                   0,
                   Q(Text(d.Platten)),
                   leer,
                   QStringLiteral("True"),
                   QStringLiteral("P"),
                   leer,
                   leer,
                   leer,
                   QStringLiteral("False")};
    for (int i = 0; i < 16; ++i) v.push_back(0.0);
    v << QStringLiteral("1.XXXX") << leer << leer << 0;
    const int32_t id = merm::NeueId(positionNeu_, v);
    ++posNr;
    return id;
  }

  int32_t DetailID(int32_t belegID, const TDetail& d) {
    return merm::NeueId(
        detailNeu_, {belegID, Q(Text(d.Name)), d.Anzahl, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0,
                     Grossbuchstaben(d.Bezeichnung, *vorrat_), QStringLiteral("1.XXXX")});
  }

  void PosDetVerbindung(int32_t posID, int32_t detailID) {
    merm::Ausfuehren(posDetNeu_, {posID, detailID, 1, QString("")});
  }

  // The link of an accessory to a detail; nothing when the catalogue does
  // not hold the designation.
  bool DetZubVerbindung(int32_t detailID, const TZubehoer& z) {
    const auto zeile = Katalog(z.GetBezeichnung());
    if (!zeile) return false;
    merm::Ausfuehren(detZubNeu_,
                     {detailID, zeile->ZID, z.GetAnzahl(), 0, Q(Text(z.GetPL())), QString("")});
    return true;
  }

  // An additional position: the catalogue row of its designation, else the
  // first whose designation contains the built-in part with its hyphens as
  // blanks. Nothing (and no number used) when neither is found.
  bool ZusatzPosition(int32_t belegID, const TDetail& z, int32_t& posNr) {
    auto zeile = Katalog(z.Bezeichnung);
    if (!zeile) zeile = KatalogEnthaelt(ReplaceAll(z.Einbauteil, "-", " "));
    if (!zeile) return false;
    merm::Ausfuehren(zusatzNeu_,
                     {belegID, zeile->ZID, QString::number(posNr), z.Anzahl, zeile->Preis, 0.0,
                      zeile->Gewicht, QString(""), QString(""), QString(""), zeile->PL});
    ++posNr;
    return true;
  }

 private:
  struct KatalogZeile {
    int32_t ZID = 0;
    QString PL;
    double Preis = 0;
    double Gewicht = 0;
  };

  // What the lookup compares: the key in the form the database stores, or
  // the name.
  QString Suchwert(const std::string& name, const std::string& schluessel) const {
    return Q(schluessel_ ? SchluesselSpeicherform(schluessel, *vorrat_) : Text(name));
  }

  // A text as it is stored: in the form the database's character set holds.
  std::string Text(const std::string& text) const { return vorrat_->Form(text); }

  // The first row of `q` (id, name), rows with the key `schluessel`, whose
  // name gives that key; `belegt` when a row has the key although its name
  // gives another (it is noted for the renewal). Without the key column the
  // database compared the names: its first row.
  std::optional<int32_t> NachSchluessel(bool kunde, QSqlQuery& q, const QVariantList& werte,
                                        const std::string& schluessel, bool& belegt) {
    merm::Ausfuehren(q, werte);
    std::optional<int32_t> id;
    while (!id && merm::Naechste(q)) {
      if (!schluessel_ || NamensSchluessel(merm::S(q.value(1))) == schluessel) {
        id = merm::I(q.value(0));
      } else {
        belegt = true;
        abweichend_.push_back({kunde, merm::I(q.value(0))});
      }
    }
    q.finish();
    return id;
  }

  // The first row of `q` (id, name, stored key) whose name has the key
  // `schluessel` (also the row the tree chose). Its stored key when it is
  // not the one of its name is noted for the renewal (the search would not
  // find the row by it), unless it writes a character by its number, as an
  // earlier version does with a character this one holds in parts ("ự" in
  // WIN1258): that version's start gives it its form again, this version's
  // start this one's, and a save that renewed it would hide the row from
  // the search of that version's workstations until they start again.
  std::optional<int32_t> NachNamen(bool kunde, QSqlQuery& q, const QVariantList& werte,
                                   const std::string& schluessel) {
    merm::Ausfuehren(q, werte);
    std::optional<int32_t> id;
    while (!id && merm::Naechste(q)) {
      if (NamensSchluessel(merm::S(q.value(1))) != schluessel) continue;
      id = merm::I(q.value(0));
      const std::string gespeichert = merm::S(q.value(2));
      if (!schluessel_) continue;
      if (q.value(2).isNull() || (gespeichert != SchluesselSpeicherform(schluessel, *vorrat_) &&
                                  gespeichert.find(kFremdMarke) == std::string::npos)) {
        abweichend_.push_back({kunde, *id});
      }
    }
    q.finish();
    return id;
  }

  // The key a new row is stored with: none while a row of another name
  // still has it (`belegt`: another session may hold that row, so that
  // its key cannot be renewed now; the unique index would refuse it).
  QVariant NeuerSchluessel(const std::string& name, const std::string& schluessel,
                           bool belegt) const {
    if (belegt) return QVariant(QMetaType::fromType<QString>());
    return Suchwert(name, schluessel);
  }

  // Inserts a new customer or project with `werte`, its key last: with
  // the key where that needs no wait, else without it. Another session's
  // row with that key, inserted and not yet committed, would make the
  // insert wait for that session's end (the key's unique index): the
  // insert gives up at once there, as the renewal's writes do
  // (SqlDialekt::SchluesselOhneWarten), and the row is stored without a
  // key, found by its name until a later save's renewal gives it the key
  // (once that row is gone). The database's check of a new project's
  // customer gives up at once there too, where another session holds the
  // customer for update: the insert without the key then waits for it as
  // for another writer, and the next save gives the row its key.
  int32_t MitSchluessel(QSqlQuery& q, QVariantList werte) {
    const auto [an, aus] = dialekt_->SchluesselOhneWarten();
    if (an.empty() || werte.back().isNull()) return merm::NeueId(q, werte);
    merm::Direkt(db_, "SAVEPOINT karvelo_neu");
    merm::Direkt(db_, an);
    try {
      const int32_t id = merm::NeueId(q, werte);
      merm::Direkt(db_, "RELEASE SAVEPOINT karvelo_neu");
      merm::Direkt(db_, aus);
      return id;
    } catch (const DatabaseError& e) {
      if (e.Art() != DbFehlerArt::Belegt) throw;
      q.finish();
      merm::Direkt(db_, "ROLLBACK TO SAVEPOINT karvelo_neu");
      merm::Direkt(db_, "RELEASE SAVEPOINT karvelo_neu");
      merm::Direkt(db_, aus);
      qWarning("Massenermittlung: Ein neuer Name wird ohne Schlüssel gespeichert: %s", e.what());
    }
    werte.back() = QVariant(QMetaType::fromType<QString>());
    return merm::NeueId(q, werte);
  }

  static std::optional<KatalogZeile> ErsteZeile(QSqlQuery& q, const QString& wert) {
    merm::Ausfuehren(q, {wert});
    std::optional<KatalogZeile> z;
    if (q.next())
      z = KatalogZeile{merm::I(q.value(0)), q.value(1).toString(), merm::D(q.value(2)),
                       merm::D(q.value(3))};
    q.finish();
    // A row without a valid id is no catalogue item.
    if (z && z->ZID <= 0) z.reset();
    return z;
  }

  // A designation with a character the database cannot hold is in no row
  // of its catalogue (and would make the database refuse the query).
  std::optional<KatalogZeile> Katalog(const std::string& bezeichnung) {
    const auto it = katalog_.find(bezeichnung);
    if (it != katalog_.end()) return it->second;
    const std::string form = Text(bezeichnung);
    if (vorrat_->Fremdes(form)) return katalog_[bezeichnung] = std::nullopt;
    return katalog_[bezeichnung] = ErsteZeile(zubSuchen_, Q(form));
  }

  // An empty text would match every row: it finds nothing.
  std::optional<KatalogZeile> KatalogEnthaelt(const std::string& teil) {
    const std::string form = Text(teil);
    if (TrimBlanks(form).empty() || vorrat_->Fremdes(form)) return std::nullopt;
    return ErsteZeile(zubWie_, Q(dialekt_->EnthaeltMuster(form)));
  }

  QSqlDatabase db_;
  QSqlQuery kundeSuchen_, kundeNeu_, kundeName_, kundeAlle_, projektSuchen_, projektName_,
      projektNeu_, projektAlle_, startwerte_, belegNeu_, positionNeu_, detailNeu_, posDetNeu_,
      zubSuchen_, zubWie_, detZubNeu_, zusatzNeu_;
  const SqlDialekt* dialekt_ = nullptr;
  const Zeichenvorrat* vorrat_ = nullptr;
  bool schluessel_ = false;
  std::vector<merm::OffeneZeile> abweichend_;
  std::optional<Neuanlage> neu_;
  std::map<std::string, std::optional<KatalogZeile>> katalog_;
};

// A text a save writes, the column it goes into and how the user knows it.
struct TextFeld {
  const char* Tabelle;
  const char* Spalte;
  Textfolge Name;
  QString Wert;
};

// The texts of a save that come from the user or the project, in the form
// the database's character set holds (as they are stored); the others are
// the program's own or the catalogue's, which fit their columns.
std::vector<TextFeld> TextFelder(const TDetailListe& Det, const TSpeicherDaten& r,
                                 const Zeichenvorrat& vorrat) {
  auto form = [&vorrat](const std::string& text) { return Q(vorrat.Form(text)); };
  std::vector<TextFeld> f = {
      {"Kunde", "Kunde", Textfolge().Id(9568), form(NameBereinigt(r.Kunde))},
      {"Projekt", "Projekt", Textfolge().Id(9569), form(NameBereinigt(r.Projekt))},
      {"ProjDatum", "Beleg", Textfolge().Id(9570), form(r.Beleg)},
      {"ProjDatum", "VorgangsNr", Textfolge().Id(9571), form(r.VorgangsNr)},
      {"ProjDatum", "Auftragsnummer", Textfolge().Id(9572), form(r.AuftragsNr)},
      {"ProjDatum", "Bearbeiter", Textfolge().Id(9981), form(r.Bearbeiter)},
  };
  for (const TDetail& d : Det.Details) {
    const Textfolge bezeichnung = Textfolge().Id(9979).Wort(" " + d.Name);
    f.push_back({"Details", "Detail", Textfolge().Id(9978), form(d.Name)});
    f.push_back({"Positionen", "Bezeichnung", bezeichnung, Grossbuchstaben(d.Bezeichnung, vorrat)});
    f.push_back(
        {"Details", "DetailBezeichnung", bezeichnung, Grossbuchstaben(d.Bezeichnung, vorrat)});
    for (const auto& z : d.Zubehoer) {
      if (z)
        f.push_back(
            {"DetZubVerbindung", "PL", Textfolge().Id(9980).Wort(" " + d.Name), form(z->GetPL())});
    }
  }
  return f;
}

// Raises DatabaseError, naming the field and its limit, for the first text
// longer than its column allows: the limit of the database as it is (an
// older one may have narrower columns than the schema now gives), on SQLite,
// which keeps texts of any length, the schema's, so that every database
// takes the same texts. Characters as the database counts them: code
// points, UTF-16 units on SQL Server.
void LaengenPruefen(const std::vector<TextFeld>& felder, DbArt art,
                    const std::map<std::string, int32_t>& laengen) {
  for (const TextFeld& f : felder) {
    int32_t grenze = SqlDialekt::SchemaLaenge(f.Tabelle, f.Spalte);
    if (art != DbArt::SQLite && !laengen.empty()) {
      const auto it =
          laengen.find(Q(std::string(f.Tabelle) + "." + f.Spalte).toLower().toStdString());
      grenze = it == laengen.end() ? 0 : it->second;
    }
    const auto zeichen = art == DbArt::SqlServer ? f.Wert.size() : f.Wert.toUcs4().size();
    if (grenze <= 0 || zeichen <= grenze) continue;
    Textfolge ursache = Textfolge().Id(9975).Wort(" ");
    ursache += f.Name;
    ursache.Wort(" (").Id(9976).Wort(" " + std::to_string(grenze) + " ").Id(9977).Wort(")");
    throw DatabaseError(DbFehlerArt::Sonstig, ursache.Text(kDeutsch), ursache);
  }
}

// Raises DatabaseError, naming the character, the field and the database's
// character set, for the first text with a character the database cannot
// hold (a PostgreSQL database in LATIN1 or WIN1252 refuses "Σ" and every
// other Greek letter), before anything is sent.
void ZeichenPruefen(const std::vector<TextFeld>& felder, const Zeichenvorrat& vorrat) {
  for (const TextFeld& f : felder) {
    const auto fremd = vorrat.Fremdes(f.Wert.toStdString());
    if (!fremd) continue;
    Textfolge ursache = Textfolge().Id(9560).Wort(" ");
    ursache += ZeichenBenannt(*fremd);
    ursache.Wort(" (");
    ursache += f.Name;
    ursache.Wort("; ").Id(9561).Wort(" " + vorrat.Name() + "); ").Id(9573);
    throw DatabaseError(DbFehlerArt::Zeichensatz, ursache.Text(kDeutsch), ursache);
  }
}

// The lock of a save, taken first in its transaction: another save waits
// here until the first is stored, and then finds its customer and project.
void SperreNehmen(const QSqlDatabase& db, const SqlDialekt& d) {
  for (const std::string& sql : d.SpeicherSperre()) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(Q(sql))) throw merm::Fehler(q.lastError(), db.driver());
    if (q.next() && !q.value(0).isNull() && merm::I(q.value(0)) < 0) {
      throw DatabaseError(DbFehlerArt::Belegt,
                          "Sperre der Massenermittlung nicht erhalten (" +
                              q.value(0).toString().toStdString() + ")",
                          Textfolge().Id(DbFehlerTextId(DbFehlerArt::Belegt)));
    }
  }
}

// What one attempt of a save stored, before its commit.
struct Gespeichert {
  int32_t KundeID = 0, ProjektID = 0, BelegID = 0;
  std::vector<std::string> Hinweise;
};

// How the names of a save are compared: by their key (in the form `Vorrat`
// holds), else as the database does; what of the schema work of the key a
// save tries again (what another session held: nothing of it otherwise).
struct Namensvergleich {
  bool Schluessel = false;
  std::optional<merm::SchluesselUmfang> Wiederholen;
  const Zeichenvorrat* Vorrat = nullptr;
};

// One attempt of a save with the statements of `lauf`, inside the open
// transaction. Raises DatabaseError; `idGrenze` is set as soon as the
// document's id reaches the limit, `arbeit` once the schema work was tried.
Gespeichert Speichern(const QSqlDatabase& db, Speicherlauf& lauf, const SqlDialekt& d,
                      const Namensvergleich& n, const TDetailListe& Det, const TDetailListe& Zus,
                      const TSpeicherDaten& MIDDaten, const BelegDatum& datum, bool& idGrenze,
                      std::optional<merm::SchluesselArbeit>& arbeit) {
  Gespeichert g;
  if (n.Wiederholen) {
    // What another session held when it was tried (a table a report tool
    // had open, rows it had locked), tried again and left as it is where
    // it is held still; the save goes on with the rows as they are.
    arbeit = merm::SchluesselEinrichten(db, d, *n.Vorrat, *n.Wiederholen);
  } else if (n.Schluessel) {
    // Rows an older version of the program made meanwhile have no key yet.
    merm::SchluesselFuellen(db, d, *n.Vorrat);
  }
  lauf.Vorbereiten(d, n.Schluessel, *n.Vorrat);
  g.KundeID = lauf.KundeID(NameBereinigt(MIDDaten.Kunde), MIDDaten.KundeID, g.Hinweise);
  if (g.KundeID <= 0) throw DatabaseError(9440);
  g.ProjektID =
      lauf.ProjektID(g.KundeID, NameBereinigt(MIDDaten.Projekt), MIDDaten.ProjektID, g.Hinweise);
  if (g.ProjektID <= 0) throw DatabaseError(9441);
  const auto werte = lauf.Startwerte();
  g.BelegID = lauf.BelegID(g.ProjektID, MIDDaten, datum, werte);
  idGrenze = idGrenze || g.BelegID >= kBelegIdGrenze;
  int32_t posNr = 1;
  for (const TDetail& det : Det.Details) {
    const int32_t pos = lauf.PositionID(g.BelegID, det, posNr);
    const int32_t id = lauf.DetailID(g.BelegID, det);
    lauf.PosDetVerbindung(pos, id);
    for (const auto& z : det.Zubehoer) {
      if (z) lauf.DetZubVerbindung(id, *z);
    }
  }
  for (const TDetail& z : Zus.Details) lauf.ZusatzPosition(g.BelegID, z, posNr);
  return g;
}

// A customer or project that a unique index refuses although no row has its
// key (an index this program does not keep, such as one on the names that
// an older version made again): told in words with the name the database
// takes it for, looked up as the database compares names; without such a
// name, that the database holds one it takes for the same. `nurEigentuemer`:
// such an index of an earlier version is there, and only the owner of the
// tables can remove it, which is said too.
DatabaseError Abgelehnt(const QSqlDatabase& db, const SqlDialekt& d, const Neuanlage& n,
                        const DatabaseError& x, bool nurEigentuemer) {
  std::optional<std::string> anderer;
  try {
    QSqlQuery q(db);
    if (n.Kunde) {
      merm::Vorbereiten(
          q, "SELECT Kunde FROM Kunde WHERE " + d.GleichOhneFall("Kunde") + " ORDER BY KID");
      merm::Ausfuehren(q, {Q(n.Name)});
    } else {
      merm::Vorbereiten(q, "SELECT Projekt FROM Projekt WHERE KID = ? AND " +
                               d.GleichOhneFall("Projekt") + " ORDER BY ProjID");
      merm::Ausfuehren(q, {n.KundeID, Q(n.Name)});
    }
    if (q.next()) anderer = merm::S(q.value(0));
  } catch (const DatabaseError& y) {
    qWarning("Massenermittlung: Der gleichgesetzte Name ist nicht zu finden: %s", y.what());
  }
  Textfolge ursache = Textfolge().Id(n.Kunde ? 9454 : 9455).Wort(" \"" + n.Name + "\"; ");
  if (anderer) {
    ursache.Id(9456).Wort(" \"" + *anderer + "\"");
  } else {
    ursache.Id(9457);
  }
  if (nurEigentuemer) ursache.Wort("; ").Id(9564);
  return DatabaseError(DbFehlerArt::Doppelt, x.what(), std::move(ursache));
}

}  // namespace

std::optional<FeldAbweisung> TMErmUebergabe::FelderPruefen(const TSpeicherDaten& MIDDaten) const {
  if (!Verbunden()) return std::nullopt;
  // The dialog's fields lead the texts of a save, in this order.
  constexpr SpeicherFeld kFelder[] = {SpeicherFeld::Kunde, SpeicherFeld::Projekt,
                                      SpeicherFeld::Beleg, SpeicherFeld::VorgangsNr,
                                      SpeicherFeld::AuftragsNr};
  const std::vector<TextFeld> felder = TextFelder(TDetailListe(), MIDDaten, d_->Vorrat);
  // As the save checks them: every length first, then the characters.
  for (const bool laenge : {true, false}) {
    for (std::size_t i = 0; i < std::size(kFelder); ++i) {
      try {
        if (laenge) {
          LaengenPruefen({felder[i]}, d_->Dialekt.Art(), d_->Laengen);
        } else {
          ZeichenPruefen({felder[i]}, d_->Vorrat);
        }
      } catch (const DatabaseError& x) {
        return FeldAbweisung{kFelder[i], x.Art(), x.what(), x.Ursache()};
      }
    }
  }
  return std::nullopt;
}

SpeicherErgebnis TMErmUebergabe::WerteSpeichern(const TDetailListe& Det, const TDetailListe& Zus,
                                                TSpeicherDaten& MIDDaten) {
  SpeicherErgebnis e;
  auto fehlgeschlagen = [&e](const DatabaseError& x) {
    e.Fehler = x.what();
    e.Art = x.Art();
    e.Ursache = x.Ursache();
    e.Details = x.Details();
    // Another program's lock: the user is to know that nothing of this save
    // went in, and may try again.
    if (x.Art() == DbFehlerArt::Belegt) e.Ursache.Wort("; ").Id(9452);
    return e;
  };
  if (!Verbunden()) return fehlgeschlagen(DatabaseError(9436));
  const auto datum = BelegDatumLesen(MIDDaten.Datum);
  if (!datum) return fehlgeschlagen(DatabaseError(9437, " \"" + MIDDaten.Datum + "\""));
  try {
    const auto felder = TextFelder(Det, MIDDaten, d_->Vorrat);
    LaengenPruefen(felder, d_->Dialekt.Art(), d_->Laengen);
    ZeichenPruefen(felder, d_->Vorrat);
  } catch (const DatabaseError& x) {
    return fehlgeschlagen(x);
  }
  bool neuVerbunden = false;
  bool wiederholt = false;
  for (;;) {
    QSqlDatabase db = d_->Db();
    try {
      merm::Beginnen(db, d_->Dialekt);
    } catch (const DatabaseError& x) {
      // A server restarted since the connection was last used has ended it,
      // which shows only now: nothing was sent yet, so the save runs once
      // more on a new connection.
      if (x.Art() != DbFehlerArt::Abgebrochen || neuVerbunden || !d_->Zugang) {
        return fehlgeschlagen(x);
      }
      qWarning("Massenermittlung: Die Verbindung wird neu aufgebaut: %s", x.what());
      neuVerbunden = true;
      const DatenbankZugang zugang = *d_->Zugang;
      const QString ordner = d_->Ordner;
      try {
        std::string grund;
        db = QSqlDatabase();
        Trennen();
        if (!Verbinden(zugang, ordner, &grund)) return fehlgeschlagen(DatabaseError(grund));
      } catch (const DatabaseError& y) {
        return fehlgeschlagen(y);
      }
      continue;
    }
    Gespeichert g;
    // The statements go before the commit (SQLite refuses to commit while
    // one is in progress) and after a rollback (PostgreSQL frees nothing in
    // a failed transaction).
    std::optional<Speicherlauf> lauf;
    std::optional<merm::SchluesselArbeit> arbeit;
    try {
      SperreNehmen(db, d_->Dialekt);
      // Another program may have added the key column since this one
      // opened the database without it: names are compared by it from now
      // on, also by this program.
      if (!d_->Schluessel && d_->Dialekt.EigenerSchluessel() &&
          merm::HatSchluesselSpalte(db, d_->Dialekt)) {
        d_->Schluessel = true;
        d_->Arbeit = {};
        d_->Arbeit.Wiederholen = true;
        d_->Arbeit.AlleZeilen = true;
      }
      lauf.emplace(db);
      Namensvergleich n{d_->Schluessel, std::nullopt, &d_->Vorrat};
      if (d_->Schluessel && d_->Arbeit.Wiederholen) n.Wiederholen = d_->Arbeit.Umfang();
      g = Speichern(db, *lauf, d_->Dialekt, n, Det, Zus, MIDDaten, *datum, e.IdGrenze, arbeit);
      const std::vector<merm::OffeneZeile> abweichend = lauf->Abweichend();
      lauf.reset();
      merm::Abschliessen(db, d_->Dialekt);
      if (arbeit) {
        // What was known before stays known: an index left for want of a
        // right, keys an earlier try could not renew.
        const merm::SchluesselArbeit vorher = d_->Arbeit;
        d_->Arbeit = *arbeit;
        d_->Arbeit.NurEigentuemer = arbeit->NurEigentuemer || vorher.NurEigentuemer;
        d_->Arbeit.AlteIndizes = arbeit->AlteIndizes;
        if (!vorher.Erneuert && !vorher.AlleZeilen && vorher.Zeilen.empty())
          d_->Arbeit.Erneuert = false;
      }
      if (!abweichend.empty() && d_->Schluessel) {
        // Rows whose stored keys are not the ones of their names (another
        // tool changed them, or the open left them while another session
        // held them): the next save renews them where they are free, and
        // the search compares their names until then.
        // (Where every row's key is in doubt already, it stays so.)
        merm::SchluesselArbeit& a = d_->Arbeit;
        if (a.Erneuert || !a.Zeilen.empty()) {
          for (const merm::OffeneZeile& z : abweichend) {
            if (std::find(a.Zeilen.begin(), a.Zeilen.end(), z) == a.Zeilen.end())
              a.Zeilen.push_back(z);
          }
        }
        a.Wiederholen = true;
        a.Erneuert = false;
        a.Fertig = false;
      }
    } catch (const DatabaseError& x) {
      std::optional<Neuanlage> neu;
      if (lauf) neu = lauf->Unterwegs();
      merm::Zuruecknehmen(db, d_->Dialekt);
      lauf.reset();
      // Someone else made the customer or project between this save's look
      // and its insert (a program that does not take the save's lock): once
      // more, it is then found.
      if (x.Art() == DbFehlerArt::Doppelt && !wiederholt) {
        qWarning("Massenermittlung: Die Speicherung wird wiederholt: %s", x.what());
        wiederholt = true;
        // The other program's row gets its key, and every key is made anew
        // (one written by another rule would not be found).
        if (d_->Schluessel) {
          d_->Arbeit.Wiederholen = true;
          d_->Arbeit.AlleZeilen = true;
          d_->Arbeit.Zeilen.clear();
        }
        continue;
      }
      if (x.Art() == DbFehlerArt::Doppelt && neu) {
        const bool alteIndizes = arbeit ? arbeit->AlteIndizes : d_->Arbeit.AlteIndizes;
        const bool nurEigentuemer = (arbeit && arbeit->NurEigentuemer) || d_->Arbeit.NurEigentuemer;
        return fehlgeschlagen(Abgelehnt(db, d_->Dialekt, *neu, x, alteIndizes && nurEigentuemer));
      }
      return fehlgeschlagen(x);
    } catch (const std::exception& x) {
      merm::Zuruecknehmen(db, d_->Dialekt);
      lauf.reset();
      return fehlgeschlagen(DatabaseError(x.what()));
    }
    MIDDaten.KundeID = g.KundeID;
    MIDDaten.ProjektID = g.ProjektID;
    MIDDaten.DatumID = g.BelegID;
    MIDDaten.Datum = datum->Text();
    e.Erfolg = true;
    e.Hinweise = std::move(g.Hinweise);
    return e;
  }
}

}  // namespace karvelo
