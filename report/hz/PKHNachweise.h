#pragma once
// The verification pages of the hanger report (section flag 5), in this
// order: the compression screws (two pages per detail), the plates of the
// compression-tension anchors and the hangers (one page per detail), each
// over its proof list (report/hz/PKHListen.h builds them, sorted by
// designation; the governing panel of a detail is the one with the largest
// load).
//
// Every page is opened by the caller's page opener (page and frame, so the
// report's dry run counts the pages by running these same calls) and drawn
// from the part of the detail's governing panel. The panels are only read.
// The pages read the column stops of the verification pages (tabs[1..9] =
// 20, 23, 28, 33, 53, 58, 88, 93, 126 mm, PKH_DokumentEinrichten).

#include <functional>
#include <vector>

#include "core/Detail.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/FertigteilHZ.h"
#include "report/framework/PdfDokument.h"
#include "report/hz/PKHKontext.h"

// Opens the next A4 portrait page of the report and draws its frame.
using PKHSeiteOeffnen = std::function<void()>;

// The part a proof page of detail d shows, of its governing panel p: the
// first upper, then the first lower part that is a compression-tension
// anchor of d's designation (a screw: also of d's built-in part; a plate:
// with a plate) and carries d's governing load, else the first of those of
// d's designation; nullptr when neither is one (the page keeps its frame).
// A load that is not a number matches a governing load of +infinity, as the
// proof lists record it.
const TDruckZugAnker* PKH_NachweisSchraube(const TDetail& d, const TFertigteilHZ& p);
const TDruckZugAnker* PKH_NachweisPlatte(const TDetail& d, const TFertigteilHZ& p);
// The hanger of panel p that a hanger detail d proves: of PKH1 and PKH2 those
// of d's designation and built-in part, the one with the larger utilisation
// (PKH1 on a tie); nullptr when neither is (the page keeps its frame).
const THaengezuganker* PKH_NachweisHaenger(const TDetail& d, const TFertigteilHZ& p);

// The pages of one group for the details of Liste (FT: the report's panels,
// indexed by the details' governing panel ids).
void PKH_SchraubenNachweise(TPdfDokument& Dok, PdfWriter& QP, const PKHSeiteOeffnen& SeiteOeffnen,
                            const std::vector<const TFertigteilHZ*>& FT, const TDetailListe& Liste);
void PKH_PlattenNachweise(TPdfDokument& Dok, PdfWriter& QP, const PKHSeiteOeffnen& SeiteOeffnen,
                          const std::vector<const TFertigteilHZ*>& FT, const TDetailListe& Liste);
void PKH_HaengerNachweise(TPdfDokument& Dok, PdfWriter& QP, const PKHSeiteOeffnen& SeiteOeffnen,
                          const std::vector<const TFertigteilHZ*>& FT, const TDetailListe& Liste);

// The three groups as sections of the report's table (flag 5), each over its
// proof list built from the report's panels.
void PKH_SchraubenNachweisAbschnitt(PKHKontext& K);
void PKH_PlattenNachweisAbschnitt(PKHKontext& K);
void PKH_HaengerNachweisAbschnitt(PKHKontext& K);
