/*
 * Runs command-line PDF tools as child processes, turns their output into values a test can check,
 * and gives tests temporary folders to write into. BerichtAllerAbschnitte ties this together: it
 * writes a report into such a folder, PdfLesen reads it back through Ausfuehren, and complaints
 * collected on the way become test failures. Every tool run blocks its caller until the process
 * has ended or been killed.
 */
#include "tests/e2e/E2EHilfen.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "core/Einstellungen.h"
#include "document/Dokument.h"
#include "report/Berichte.h"
#include "tests/e2e/MarkenPruefung.h"
#include "tests/support/TestSupport.h"

namespace karvelo::test {

std::string DateiLesen(const std::string& pfad) {
  std::ifstream in(pfad, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

Arbeitsordner::Arbeitsordner() {
  // mkdtemp replaces the six X in place, so the template must be a writable string and must end in
  // them; afterwards it holds the real path.
  std::string vorlage = (std::filesystem::temp_directory_path() / "karvelo-e2e-XXXXXX").string();
  if (mkdtemp(vorlage.data()) == nullptr) throw std::runtime_error("cannot create a folder");
  ordner_ = vorlage;
}

Arbeitsordner::~Arbeitsordner() {
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(ordner_, ec);
}

std::string Arbeitsordner::Pfad(const std::string& name) const { return ordner_ + "/" + name; }

std::string Arbeitsordner::Kopie(const std::string& quelle) const {
  const std::string ziel = Pfad(std::filesystem::path(quelle).filename().string());
  // Two sources with the same file name in different folders share one target, so the later copy
  // replaces the earlier.
  std::filesystem::copy_file(quelle, ziel, std::filesystem::copy_options::overwrite_existing);
  return ziel;
}

QString Ausfuehren(const QString& programm, const QStringList& argumente, int* code,
                   QString* fehler) {
  QProcess p;
  p.start(programm, argumente);
  // The limit is in milliseconds: 300000 is five minutes. After a kill the second wait lets the
  // process end before its state and output are read.
  if (!p.waitForFinished(300000)) {
    p.kill();
    p.waitForFinished();
  }
  if (code != nullptr) *code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  // Overwritten on each call, not appended to, so PdfLesen adds it to Beschwerden after a run
  // before reusing the variable.
  if (fehler != nullptr) *fehler = QString::fromUtf8(p.readAllStandardError());
  return QString::fromUtf8(p.readAllStandardOutput());
}

PdfInhalt PdfLesen(const std::string& pfad) {
  PdfInhalt r;
  const QString datei = QString::fromStdString(pfad);
  QString fehler;
  const QString info = Ausfuehren("pdfinfo", {datei}, nullptr, &fehler);
  r.Beschwerden += fehler;
  const auto seiten = QRegularExpression(R"((^|\n)Pages:\s+(\d+))").match(info);
  if (seiten.hasMatch()) r.Seiten = seiten.captured(2).toInt();
  const auto titel = QRegularExpression(R"((^|\n)Title:\s+([^\n]*))").match(info);
  if (titel.hasMatch()) r.Titel = titel.captured(2).trimmed();

  r.Text = Ausfuehren("pdftotext", {"-q", "-layout", datei, "-"}, nullptr, &fehler);
  r.Beschwerden += fehler;
  r.Text.replace(QRegularExpression(" +"), " ");

  const QStringList zeilen = Ausfuehren("pdffonts", {datei}, nullptr, &fehler).split('\n');
  r.Beschwerden += fehler;

  // The file's structure: qpdf reports duplicated keys, broken cross
  // references and streams that do not decode (exit status 0 and its "no
  // errors" line when clean; a qpdf that does not run says neither).
  int status = -1;
  const QString pruefung = Ausfuehren("qpdf", {"--check", datei}, &status, &fehler);
  if (status != 0 || !pruefung.contains("No syntax or stream encoding errors")) {
    r.Beschwerden += "qpdf --check: " + pruefung + fehler;
  }
  // The first two lines are the table's heading and its rule. Columns are counted from the end
  // because a type such as "CID TrueType" splits in two: with nine pieces, index 9 - 5 = 4 is
  // still "emb".
  for (int i = 2; i < zeilen.size(); ++i) {
    const QStringList spalten = zeilen[i].split(' ', Qt::SkipEmptyParts);
    if (spalten.size() < 6) continue;
    r.Schriften << zeilen[i];
    // name type encoding emb sub uni object-number generation
    if (spalten[spalten.size() - 5] != "yes") r.NichtEingebettet << zeilen[i];
  }
  return r;
}

QStringList RoteTexte(const std::string& pfad) {
  const QString xml = Ausfuehren(
      "pdftohtml", {"-xml", "-i", "-q", "-stdout", "-nodrm", QString::fromStdString(pfad)});
  QStringList roteSchriften;
  const QRegularExpression schrift(R"re(<fontspec id="(\d+)"[^>]*color="#([0-9a-fA-F]{6})")re");
  for (auto it = schrift.globalMatch(xml); it.hasNext();) {
    const auto m = it.next();
    if (m.captured(2).toLower() == "ff0000") roteSchriften << m.captured(1);
  }
  QStringList texte;
  const QRegularExpression lauf(R"re(<text [^>]*font="(\d+)"[^>]*>(.*?)</text>)re");
  for (auto it = lauf.globalMatch(xml); it.hasNext();) {
    const auto m = it.next();
    if (!roteSchriften.contains(m.captured(1))) continue;
    QString t = m.captured(2);
    // Tags go before the entities are decoded, or a literal "<" in the text would be taken for
    // markup. "&amp;" is decoded last so that "&amp;lt;" yields "&lt;" and not "<".
    t.remove(QRegularExpression("<[^>]*>"));
    t.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
    texte << t.simplified();
  }
  return texte;
}

std::string BerichtAllerAbschnitte(const Dokument& d, BerichtArt art, const Arbeitsordner& ordner) {
  const BerichtAngabe& b = Bericht(art);
  const std::string pfad = ordner.Pfad(std::string(b.DateiName));
  const std::vector<bool> alle(static_cast<std::size_t>(b.Abschnitte), true);
  // EXPECT, not ASSERT, so the report is still read back after a failure and the text returned.
  EXPECT_TRUE(b.Einstieg(
      d, alle, pfad, [](const std::string& m) { ADD_FAILURE() << m; },
      test::ScopedGlobals::Settings(), nullptr));
  const PdfInhalt pdf = PdfLesen(pfad);
  EXPECT_TRUE(pdf.Beschwerden.isEmpty()) << pdf.Beschwerden.toStdString();
  MarkenPruefen(d, art);
  return pdf.Text.toStdString();
}

}  // namespace karvelo::test
