// Saving a project's quantities as one dated document, in one transaction.

#include <QSqlDriver>
#include <QSqlError>
#include <array>
#include <map>
#include <optional>
#include <string>

#include "core/Text.h"
#include "quantities/BelegDatum.h"
#include "quantities/MErmIntern.h"

namespace karvelo {

using merm::Q;

namespace {

constexpr int32_t kStartwerte = 5;

// The designation as the database keeps it: in capitals.
QString Grossbuchstaben(const std::string& text) { return Q(text).toUpper(); }

// The statements of one save, each prepared once and run per row. They are
// all finished when the object goes, which must happen before the commit
// (SQLite refuses to commit while a statement is still in progress).
class Speicherlauf {
 public:
  explicit Speicherlauf(const QSqlDatabase& db)
      : kundeSuchen_(db),
        kundeNeu_(db),
        projektSuchen_(db),
        projektNeu_(db),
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
  void Vorbereiten(const SqlDialekt& d) {
    merm::Vorbereiten(kundeSuchen_,
                      "SELECT KID FROM Kunde WHERE " + d.GleichOhneFall("Kunde") + " ORDER BY KID");
    merm::Vorbereiten(kundeNeu_, d.EinfuegenMitId("Kunde", {"Kunde"}, "KID"));
    merm::Vorbereiten(projektSuchen_, "SELECT ProjID FROM Projekt WHERE KID = ? AND " +
                                          d.GleichOhneFall("Projekt") + " ORDER BY ProjID");
    merm::Vorbereiten(projektNeu_, d.EinfuegenMitId("Projekt", {"KID", "Projekt"}, "ProjID"));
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

  // The customer's id; a new customer is made (with its notice).
  int32_t KundeID(const std::string& name, std::vector<std::string>& hinweise) {
    if (const auto id = ErsteId(kundeSuchen_, {Q(name)})) return *id;
    hinweise.emplace_back("Der Kunde wird neu angelegt.");
    return merm::NeueId(kundeNeu_, {Q(name)});
  }

  int32_t ProjektID(int32_t kundeID, const std::string& name, std::vector<std::string>& hinweise) {
    if (const auto id = ErsteId(projektSuchen_, {kundeID, Q(name)})) return *id;
    hinweise.emplace_back("Das Projekt wird neu angelegt.");
    return merm::NeueId(projektNeu_, {kundeID, Q(name)});
  }

  // The first five start values as numbers ("," or "." as separator).
  std::array<double, kStartwerte> Startwerte() {
    std::array<double, kStartwerte> w{};
    merm::Ausfuehren(startwerte_, QVariantList{});
    int32_t n = 0;
    while (n < kStartwerte && startwerte_.next()) {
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
                                    Q(r.Beleg),
                                    Q(r.VorgangsNr),
                                    tag,
                                    Q(merm::HeuteText()),
                                    tag,
                                    datum.Jahr,
                                    Q(r.Bearbeiter),
                                    Q(r.AuftragsNr),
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
                   Grossbuchstaben(d.Bezeichnung),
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
                   Q(d.Platten),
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
    return merm::NeueId(detailNeu_,
                        {belegID, Q(d.Name), d.Anzahl, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0,
                         Grossbuchstaben(d.Bezeichnung), QStringLiteral("1.XXXX")});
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
                     {detailID, zeile->ZID, z.GetAnzahl(), 0, Q(z.GetPL()), QString("")});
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

  static std::optional<int32_t> ErsteId(QSqlQuery& q, const QVariantList& werte) {
    merm::Ausfuehren(q, werte);
    std::optional<int32_t> id;
    if (q.next()) id = merm::I(q.value(0));
    q.finish();
    return id;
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

  std::optional<KatalogZeile> Katalog(const std::string& bezeichnung) {
    const auto it = katalog_.find(bezeichnung);
    if (it != katalog_.end()) return it->second;
    return katalog_[bezeichnung] = ErsteZeile(zubSuchen_, Q(bezeichnung));
  }

  // An empty text would match every row: it finds nothing.
  std::optional<KatalogZeile> KatalogEnthaelt(const std::string& teil) {
    if (TrimBlanks(teil).empty()) return std::nullopt;
    return ErsteZeile(zubWie_, Q(dialekt_->EnthaeltMuster(teil)));
  }

  QSqlQuery kundeSuchen_, kundeNeu_, projektSuchen_, projektNeu_, startwerte_, belegNeu_,
      positionNeu_, detailNeu_, posDetNeu_, zubSuchen_, zubWie_, detZubNeu_, zusatzNeu_;
  const SqlDialekt* dialekt_ = nullptr;
  std::map<std::string, std::optional<KatalogZeile>> katalog_;
};

}  // namespace

SpeicherErgebnis TMErmUebergabe::WerteSpeichern(const TDetailListe& Det, const TDetailListe& Zus,
                                                TSpeicherDaten& MIDDaten) {
  SpeicherErgebnis e;
  auto fehlgeschlagen = [&e](const DatabaseError& x) {
    e.Fehler = x.what();
    e.Art = x.Art();
    e.Ursache = x.Ursache();
    return e;
  };
  if (!Verbunden()) return fehlgeschlagen(DatabaseError(9436));
  const auto datum = BelegDatumLesen(MIDDaten.Datum);
  if (!datum) return fehlgeschlagen(DatabaseError(9437, " \"" + MIDDaten.Datum + "\""));
  QSqlDatabase db = d_->Db();
  if (!db.transaction()) return fehlgeschlagen(merm::Fehler(db.lastError(), db.driver()));
  int32_t kundeID = 0, projektID = 0, belegID = 0;
  std::vector<std::string> hinweise;
  // The statements go before the commit (SQLite refuses to commit while one
  // is in progress) and after a rollback (PostgreSQL frees nothing in a
  // failed transaction).
  std::optional<Speicherlauf> lauf;
  try {
    lauf.emplace(db);
    lauf->Vorbereiten(d_->Dialekt);
    kundeID = lauf->KundeID(MIDDaten.Kunde, hinweise);
    if (kundeID <= 0) throw DatabaseError(9440);
    projektID = lauf->ProjektID(kundeID, MIDDaten.Projekt, hinweise);
    if (projektID <= 0) throw DatabaseError(9441);
    const auto werte = lauf->Startwerte();
    belegID = lauf->BelegID(projektID, MIDDaten, *datum, werte);
    e.IdGrenze = belegID >= kBelegIdGrenze;
    int32_t posNr = 1;
    for (const TDetail& d : Det.Details) {
      const int32_t pos = lauf->PositionID(belegID, d, posNr);
      const int32_t det = lauf->DetailID(belegID, d);
      lauf->PosDetVerbindung(pos, det);
      for (const auto& z : d.Zubehoer) {
        if (z) lauf->DetZubVerbindung(det, *z);
      }
    }
    for (const TDetail& z : Zus.Details) lauf->ZusatzPosition(belegID, z, posNr);
  } catch (const DatabaseError& x) {
    db.rollback();
    lauf.reset();
    return fehlgeschlagen(x);
  } catch (const std::exception& x) {
    db.rollback();
    lauf.reset();
    return fehlgeschlagen(DatabaseError(x.what()));
  }
  lauf.reset();
  if (!db.commit()) {
    const DatabaseError x = merm::Fehler(db.lastError(), db.driver());
    db.rollback();
    return fehlgeschlagen(x);
  }
  MIDDaten.KundeID = kundeID;
  MIDDaten.ProjektID = projektID;
  MIDDaten.DatumID = belegID;
  MIDDaten.Datum = datum->Text();
  e.Erfolg = true;
  e.Hinweise = std::move(hinweise);
  return e;
}

}  // namespace karvelo
