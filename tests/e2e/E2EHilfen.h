#pragma once
// Helpers of the end-to-end tests: a private working folder with copies of
// the example projects, reading files whole, and the poppler tools that read
// a written report back.

#include <QString>
#include <QStringList>
#include <string>

#include "document/Druckauswahl.h"

namespace karvelo {
class Dokument;
}

namespace karvelo::test {

// The bytes of a file ("" when it cannot be read).
std::string DateiLesen(const std::string& pfad);

// A fresh folder removed at the end; projects are copied in, so locks and
// saves never touch the source tree.
class Arbeitsordner {
 public:
  Arbeitsordner();
  ~Arbeitsordner();
  Arbeitsordner(const Arbeitsordner&) = delete;
  Arbeitsordner& operator=(const Arbeitsordner&) = delete;

  std::string Pfad(const std::string& name) const;
  // Copies `quelle` into the folder under its own name; returns the copy's path.
  std::string Kopie(const std::string& quelle) const;
  const std::string& Ordner() const { return ordner_; }

 private:
  std::string ordner_;
};

// Runs a program with arguments and returns its standard output; the exit
// code and the error output in `fehler` when given. Ends it after 30 s.
QString Ausfuehren(const QString& programm, const QStringList& argumente, int* code = nullptr,
                   QString* fehler = nullptr);

// What poppler reads from a PDF file.
struct PdfInhalt {
  int Seiten = -1;               // pdfinfo "Pages"
  QString Titel;                 // pdfinfo "Title"
  QString Text;                  // pdftotext -layout, runs of blanks squeezed to one
  QStringList Schriften;         // pdffonts rows
  QStringList NichtEingebettet;  // rows of fonts not embedded
  QString Beschwerden;           // what the tools printed on their error streams, and what
                                 // qpdf --check found
};
PdfInhalt PdfLesen(const std::string& pfad);

// The text runs poppler reads in red (pdftohtml -xml names each run's font
// and each font's colour), in page order, blanks squeezed to one.
QStringList RoteTexte(const std::string& pfad);

// Writes report `art` of `d` with every section through its entry point into
// `ordner` and returns the text read back (a failure or a complaint about the
// file fails the test, and so does a proof whose last mark is not that of
// the model's verdict: MarkenPruefen of tests/e2e/MarkenPruefung.h); the
// caller ticks the objects to print.
std::string BerichtAllerAbschnitte(const Dokument& d, BerichtArt art, const Arbeitsordner& ordner);

}  // namespace karvelo::test
