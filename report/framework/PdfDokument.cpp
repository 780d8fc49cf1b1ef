/*
 * Prepares a PDF document for the reports and carries it from its output file to the saved result.
 * DokumentBeginnen registers the fonts and loads the images, and the style setters then look their
 * fonts up in font_ID, so it has to run before them. SeiteBeginnen opens the pages and keeps quer_
 * in step with the paper format. Between SkalierungBeginnen and SkalierungBeenden the pen setters
 * divide by the shared Skalieren, which keeps line widths at paper size. File errors are turned
 * into texts for the caller's message callback, and the caller gets false.
 */
#include "report/framework/PdfDokument.h"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <stdexcept>

#include "core/FileUtil.h"
#include "core/Hilfsfunktionen.h"
#include "core/ProjektDaten.h"
#include "core/Resources.h"
#include "core/Sprache.h"
#include "core/SystemFehler.h"
#include "core/Text.h"
#include "core/Textsprache.h"

namespace {

// Font indexes into font_ID.
constexpr int32_t A = 0, AB = 1, S = 2, SB = 3, AI = 4;

// One text style; font is a position in font_ID, not an ID of the writer.
struct Stil {
  int32_t font;
  double size;  // points
  bool underline;
};

// Indexed by style number: the first four rows hold styles 0 to 19, five a row, and the single
// entries are 20 to 24. Style 22, for example, is bold at 8.5 pt.
constexpr Stil kAlt[25] = {
    // clang-format off
    {AB, 11.5, false}, {A, 10, false},   {A, 6, false},    {A, 4, false},    {S, 6, false},
    {A, 8.5, false},   {AB, 8.5, false}, {AB, 6, false},   {AB, 6, false},   {AB, 4, false},
    {AI, 4, false},    {SB, 6, false},   {S, 8.5, false},  {SB, 8.5, false}, {AI, 8.5, false},
    {AB, 8.5, true},   {AB, 14, false},  {A, 2, false},    {AB, 30, true},   {AB, 30, false},
    // clang-format on
    {A, 8, false},
    {A, 8.5, false},
    {AB, 8.5, false},
    {AB, 8.5, false},
    {AB, 80, false}};

// Same numbering as kAlt, and styles 17 to 24 are equal in both. The others differ in more than
// size: style 13 is underlined here, and style 14 is bold instead of italic.
constexpr Stil kNeu[25] = {
    // clang-format off
    {AB, 13.9, false}, {A, 11.5, false}, {A, 7.5, false},  {A, 5.5, false},  {S, 7.5, false},
    {A, 10, false},    {AB, 10, false},  {AB, 7.5, false}, {AB, 7.5, false}, {AB, 5.5, false},
    {AI, 5.5, false},  {SB, 7.5, false}, {S, 10, false},   {SB, 10, true},   {AB, 10, false},
    {AB, 10, true},    {AB, 17, false},  {A, 2, false},    {AB, 30, true},   {AB, 30, false},
    // clang-format on
    {A, 8, false},
    {A, 8.5, false},
    {AB, 8.5, false},
    {AB, 8.5, false},
    {AB, 80, false}};

// The characters of the embedded Arial subsets: three ranges, bounds included.
std::u32string Subset() {
  // A character outside these ranges is not requested for the two subsetted fonts: U+2265 is
  // covered, U+0394 is not.
  std::u32string s;
  for (char32_t c = 0x0001; c <= 0x012C; ++c) s += c;
  for (char32_t c = 0x03AC; c <= 0x03D4; ++c) s += c;
  for (char32_t c = 0x21FC; c <= 0x2274; ++c) s += c;
  return s;
}

// Paper sizes are divided by the drawing scale; a scale that is not usable
// counts as the smallest scale, as when it is set.
float Teiler(float Skalieren) {
  return std::isfinite(Skalieren) && Skalieren > 0 ? Skalieren : 0.0001f;
}

}  // namespace

TPdfDokument::TPdfDokument() : tabs(10, 0.0f) {}

// The order of the list has to match the constants A, AB, S, SB and AI, since a style's font
// number is its position here.
std::vector<int32_t> TPdfDokument::SchriftartenID(PdfWriter& QP) const {
  const std::u32string chars = Subset();
  return {QP.AddTrueTypeSubsettedFont("Arial", chars, 0),
          QP.AddTrueTypeSubsettedFont("Arial [Bold]", chars, 0), QP.AddTrueTypeFont("Symbol", 0),
          QP.AddTrueTypeFont("Symbol [Bold]", 0), QP.AddTrueTypeFont("Arial [Italic]", 0)};
}

void TPdfDokument::Stil(PdfWriter& QP, int32_t FID, bool Neu) const {
  // An unknown style number leaves the previous font, size and underline in force.
  if (FID < 0 || FID > 24) return;
  // The qualified name reaches the struct, which the member function of the same name hides here.
  const ::Stil& s = (Neu ? kNeu : kAlt)[FID];
  QP.SelectFont(font_ID.at(static_cast<std::size_t>(s.font)));
  QP.SetTextSize(s.size);
  QP.SetTextUnderline(s.underline ? 1 : 0);
}

void TPdfDokument::Schriftartsetzen(PdfWriter& QP, int32_t FID) const { Stil(QP, FID, false); }

void TPdfDokument::SchriftartsetzenNeu(PdfWriter& QP, int32_t FID) const { Stil(QP, FID, true); }

void TPdfDokument::SchriftartsetzenLesbar(PdfWriter& QP, int32_t FID) const {
  Stil(QP, FID, false);
  // The range is tested again because after an unknown number the size still belongs to the
  // earlier style and must not be changed.
  if (FID >= 0 && FID <= 24 && QP.TextSize() < kKleinsteSchrift) QP.SetTextSize(kKleinsteSchrift);
}

void TPdfDokument::SchwarzSolid(PdfWriter& QP, float Dicke) const {
  QP.SetLineColor(0, 0, 0);
  // With a scale of 0.05 a 0.2 line is set as 4 units, which the scaling brings back to 0.2 on
  // paper.
  QP.SetLineWidth(Dicke / Teiler(Skalieren));
  QP.SetLineDash(0, 0);
}

void TPdfDokument::SchwarzStrichel(PdfWriter& QP, float Dicke, float L) const {
  QP.SetLineColor(0, 0, 0);
  QP.SetLineWidth(Dicke / Teiler(Skalieren));
  QP.SetLineDash(L / Teiler(Skalieren), L / Teiler(Skalieren));
}

void TPdfDokument::SchwarzPunktStrich(PdfWriter& QP, float Dicke) const {
  QP.SetLineColor(0, 0, 0);
  QP.SetLineWidth(Dicke / Teiler(Skalieren));
  QP.SetLineDashEx("10 3 1 3");
}

void TPdfDokument::BilderLaden(PdfWriter& QP) {
  struct Bild {
    const char* name;
    int32_t TPdfDokument::*feld;
  };
  static constexpr Bild kBilder[] = {
      {"HakenPositiv", &TPdfDokument::HakenPositiv}, {"HakenNegativ", &TPdfDokument::HakenNegativ},
      {"WarnungGelb", &TPdfDokument::Warnung},       {"WarnungRot", &TPdfDokument::WarnungRot},
      {"StopHand", &TPdfDokument::StopHand},         {"ZUVOLogo", &TPdfDokument::ZuvoLogo}};
  // Each image is tried on its own, so one that is missing or unreadable gets -1 and the rest
  // still load. IDs of 0 or less also become -1, which leaves a single value for "no image".
  for (const Bild& b : kBilder) {
    int32_t id = -1;
    try {
      id = QP.AddImageFromStream(karvelo::OpenResource(b.name), 0);
      if (id <= 0) id = -1;
    } catch (const std::exception&) {
      id = -1;
    }
    this->*b.feld = id;
  }
}

void TPdfDokument::SkalierungBeginnen(PdfWriter& QP, float Faktor) {
  // Replaces the earlier factor instead of multiplying it, so scaled sections are not meant to be
  // nested.
  Skalieren = (std::isfinite(Faktor) && Faktor > 0) ? Faktor : 0.0001f;
  QP.MultiplyScale(Skalieren);
}

void TPdfDokument::SkalierungBeenden(PdfWriter& QP) {
  // The scale is left by setting the units anew, not by multiplying with the inverse; Skalieren
  // returns to 1 along with it so that later pens are not divided.
  QP.SetMeasurementUnits(1);
  Skalieren = 1.0f;
}

void TPdfDokument::DokumentBeginnen(PdfWriter& QP) {
  font_ID = SchriftartenID(QP);
  QP.SetMeasurementUnits(1);
  QP.SetOrigin(1);
  QP.SetPageSize("A4");
  // Has to agree with the A4 portrait set just above; a value left from an earlier landscape
  // document would make SeiteBeginnen misjudge the first page.
  quer_ = false;
  BilderLaden(QP);
}

void TPdfDokument::DokumentInfoSetzen(PdfWriter& QP, const std::string& Titel,
                                      const TProjektDaten& PD) const {
  // Starts from the writer's present info so that fields other than title and author are kept.
  karvelo::PdfDocumentInfo info = QP.DocumentInfo();
  info.title = Titel;
  info.author = PD.GetAufsteller();
  QP.SetDocumentInfo(info);
}

void TPdfDokument::SeiteBeginnen(PdfWriter& QP, int32_t& Seitenzaehler, bool Quer) {
  // At counter 0 the page the document already has is used, so the first call adds none. The
  // format is changed only after NewPage, so that it applies to the new page and not to the
  // finished one.
  if (Seitenzaehler > 0) QP.NewPage();
  if (Quer != quer_) {
    QP.SetPageSize(Quer ? "A4 Landscape" : "A4");
    quer_ = Quer;
  }
  int32_t next = 0;
  if (__builtin_add_overflow(Seitenzaehler, 1, &next)) throw std::overflow_error("page counter");
  Seitenzaehler = next;
}

void MeldungSicherAnzeigen(const MeldungAnzeigen& Anzeigen, const std::string& Text) {
  if (!Anzeigen) return;
  try {
    Anzeigen(Text);
  } catch (...) {
    // Passed over: see the declaration.
  }
}

std::string BerichtNichtGespeichert(const std::string& Datei, const karvelo::FileError& f,
                                    const std::string& writerFehler) {
  const int32_t sprache = karvelo::Textsprache();
  // A file in use gets its own message with just the path; other errors get the general text with
  // a cause in brackets.
  if (f.errnum == EBUSY || f.errnum == ETXTBSY) {
    return GetStringFromResource(32, sprache) + "\n" + Datei;
  }
  std::string ursache;
  if (f.errnum != 0) {
    ursache = karvelo::SystemFehlerText(f.errnum, sprache);
  } else if (f.kind == karvelo::FileErrorKind::NotRegular) {
    // The error kind alone does not tell a folder from another non-regular file, so the path is
    // looked up to choose the text.
    struct stat st {};
    const bool ordner = ::stat(Datei.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    ursache = GetStringFromResource(ordner ? 9045 : 9318, sprache);
  } else {
    ursache = writerFehler;
  }
  std::string text = GetStringFromResource(9317, sprache) + "\n" + Datei;
  if (!ursache.empty()) text += "\n(" + ursache + ")";
  return text;
}

bool TPdfDokument::DateiBeginnen(PdfWriter& QP, const std::string& Datei,
                                 const MeldungAnzeigen& Anzeigen) {
  try {
    // A folder that takes no new file is named as such: the report's own
    // file is not what stands in the way.
    if (const std::string ordner = karvelo::FolderNotWritable(Datei); !ordner.empty()) {
      MeldungSicherAnzeigen(Anzeigen,
                            GetStringFromResource(9966, karvelo::Textsprache()) + "\n" + ordner);
      return false;
    }
    // A write-protected file is not replaced, although its folder would let
    // the rename through.
    if (karvelo::WriteProtected(Datei)) {
      MeldungSicherAnzeigen(Anzeigen,
                            GetStringFromResource(9217, karvelo::Textsprache()) + "\n" + Datei);
      return false;
    }
    // True means the output is open for the pages; each other way out of this method returns
    // false.
    if (QP.StreamPagesTo(Datei)) return true;
    MeldungSicherAnzeigen(Anzeigen,
                          BerichtNichtGespeichert(Datei, QP.LastFileError(), QP.LastError()));
  } catch (...) {
    MeldungSicherAnzeigen(Anzeigen,
                          GetStringFromResource(9317, karvelo::Textsprache()) + "\n" + Datei);
  }
  return false;
}

bool TPdfDokument::DokumentSpeichern(PdfWriter& QP, const std::string& Datei,
                                     const MeldungAnzeigen& Anzeigen) {
  bool ok = false;
  try {
    QP.BeginPhase(karvelo::Fortschritt::Phase::Speichern);
    QP.CompressContent();
    ok = QP.SaveToFile(Datei);
  } catch (...) {
    ok = false;
  }
  // Stopped by its user: nothing to tell, the previous file is as it was.
  if (!ok && QP.StopRequested()) return false;
  if (!ok) {
    // Building the text can throw as well, not just showing it, hence a guard beyond the one in
    // MeldungSicherAnzeigen.
    try {
      MeldungSicherAnzeigen(Anzeigen,
                            BerichtNichtGespeichert(Datei, QP.LastFileError(), QP.LastError()));
    } catch (...) {
      // Nothing left to tell it with.
    }
  }
  return ok;
}
