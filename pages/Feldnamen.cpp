/*
 * Turns the object name of an edit into the wording a user reads in messages. Suchen tries three
 * constant tables in turn: whole names, support loads put together from a head and a load ending,
 * and screw rows put together from a head and a row index. The tables hold only text ids; the
 * wording is fetched through Text at each lookup. Feldname falls back to the object name itself
 * when no table matches, and FeldnameBekannt reports whether one did.
 */
#include "pages/Feldnamen.h"

#include <cstdint>
#include <optional>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "core/Textsprache.h"

namespace karvelo {
namespace {

struct TFeld {
  const char* Edit;
  // Several edits may share an id: TE_FTGeo_Hoehe and TE_FEGeo_Hoehe both use 9810, so a changed
  // text shows on both pages.
  int32_t Id;
};

// One row per edit; the support loads name their support (%1 of 9825..9827).
constexpr TFeld kFelder[] = {
    // Panel-hanger page.
    // clang-format off
    {"TE_FTGeo_Hoehe", 9810},          {"TE_FTGeo_Breite", 9811},
    {"TE_FTGeo_Dicke", 9812},          {"TE_FTGeo_Abstand", 9813},
    {"TE_A_HZA_Links", 9814},          {"TE_A_HZA_Rechts", 9815},
    {"TE_A_HZA_Hoehe", 9816},          {"TE_A_DSO_Links", 9817},
    {"TE_A_DSO_Rechts", 9818},         {"TE_A_DSO_Hoehe", 9819},
    {"TE_A_DSU_Links", 9820},          {"TE_A_DSU_Rechts", 9821},
    {"TE_A_DSU_Hoehe", 9822},          {"TE_PKH_Hoehe", 9823},
    {"TE_PKH_Winkel", 9875},           {"TE_DZu_Fuge", 9824},
    {"TE_q_ds", 9832},                 {"TE_Last_c_pe1_Druck", 9833},
    {"TE_Last_c_pe1_Sog", 9834},       {"TE_PKH_Betonwichte", 9835},
    {"TE_FT_RiemchenWichte", 9836},    {"TE_FT_RiemchenDicke", 9837},
    {"TE_FH_Eigenlast", 9838},         {"TE_FH_Lage", 9839},
    {"TE_FH_ZusatzGewicht", 9840},     {"TE_FH_ZusatzWindDruck", 9841},
    {"TE_FH_ZusatzWindSog", 9842},
    // Restraint-anchor page.
    {"TE_FEGeo_Hoehe", 9810},          {"TE_FEGeo_Breite", 9811},
    {"TE_FEGeo_Dicke", 9812},          {"TE_FEGeo_Abstand", 9813},
    {"TE_FEGeo_Beton", 9843},          {"TE_PKE_AnkerPos1", 9844},
    {"TE_PKE_AnkerPos3", 9845},        {"TE_A_PKE_d", 9846},
    {"TE_PKE_BetondeckungInnen", 9847}, {"TE_PKE_ProfilLaenge", 9848},
    {"TE_PKE_W_q_p", 9832},            {"TE_PKE_W_c_pe1_Druck", 9833},
    {"TE_PKE_W_c_pe1_Sog", 9834},      {"TE_PKE_Lastangriffshoehe", 9849},
    {"TE_PKE_Gelaenderhoehe", 9850},   {"TE_Gelaendergewicht", 9851},
    {"TE_PKE_Lage", 9839},             {"TE_PKE_Eigenlast", 9838},
    {"TE_PKE_Betonwichte", 9835},      {"TE_PKE_Klinker", 9852},
    {"TE_PKE_KlinkerDicke", 9853},     {"CB_PKE_q_k", 9876},
    // Anchor-channel page.
    {"TE_VKA_Bolzenanzahl", 9854},     {"TE_VKA_Bolzenabstand", 9855},
    {"TE_VKA_Hebelarm", 9856},         {"CB_VKA_staendig", 9857},
    {"CB_VKA_veraenderlich", 9858},    {"TE_VKA_c_11", 9859},
    {"TE_VKA_c_12", 9860},             {"TE_VKA_e_21", 9861},
    {"TE_VKA_e_22", 9862},             {"TE_VKA_Betondicke", 9863},
    {"TE_VKA_BewehrungAnzahl", 9864},  {"TE_VKA_BewehrungAbstand", 9865},
    {"TE_VKA_Sonderlaenge", 9866},     {"CB_VKA_Laenge", 9867},
    {"TE_VKA_Dreh_Allgemein", 9873},   {"TE_VKA_Dreh_Stahl", 9874},
    // clang-format on
};

// The support loads: TE_DZo1_Last_D_ogk, ..._owDk, ..._owSk and the same
// for DZo2, DZu1, DZu2.
struct TStuetze {
  // Ends just before the load ending, so that what follows it must equal an entry of kLastarten
  // exactly.
  const char* Kopf;
  int32_t Id;
};
constexpr TStuetze kStuetzen[] = {{"TE_DZo1_Last_D_o", 9828},
                                  {"TE_DZo2_Last_D_o", 9829},
                                  {"TE_DZu1_Last_D_u", 9830},
                                  {"TE_DZu2_Last_D_u", 9831}};
// Edit holds only the ending of the name here. TE_DZo1_Last_D_owDk splits into the head with id
// 9828 and "wDk" with id 9826; text 9828 then replaces %1 in text 9826.
constexpr TFeld kLastarten[] = {{"gk", 9825}, {"wDk", 9826}, {"wSk", 9827}};

// The screw rows of the channel page: name + row index (from 0).
constexpr TFeld kZeilen[] = {{"VKA_TE_Abstand_", 9868},
                             {"VKA_TE_Zuglast_", 9869},
                             {"VKA_TE_ZuglastQ_", 9870},
                             {"VKA_TE_Querlast_", 9871},
                             {"VKA_TE_QuerlastQ_", 9872}};

// Asks for the language on each call and keeps nothing, so a change of language takes effect with
// the next lookup.
std::string Text(int32_t id) { return GetStringFromResource(id, Textsprache()); }

std::optional<std::string> Suchen(std::string_view edit) {
  for (const TFeld& f : kFelder) {
    if (edit == f.Edit) return Text(f.Id);
  }
  for (const TStuetze& s : kStuetzen) {
    const std::string_view kopf = s.Kopf;
    // substr(0, n) merely shortens when the name is shorter than the head; the substr(kopf.size())
    // below would throw on such a name and relies on this test.
    if (edit.substr(0, kopf.size()) != kopf) continue;
    for (const TFeld& l : kLastarten) {
      if (edit.substr(kopf.size()) == l.Edit) return ReplaceAll(Text(l.Id), "%1", Text(s.Id));
    }
  }
  for (const TFeld& z : kZeilen) {
    const std::string_view kopf = z.Edit;
    // The underscore closing each head keeps VKA_TE_ZuglastQ_0 from matching VKA_TE_Zuglast_.
    if (edit.substr(0, kopf.size()) != kopf) continue;
    const std::string_view nummer = edit.substr(kopf.size());
    int32_t i = 0;
    // A bare head, a suffix ParseInt rejects or a negative index names no row and ends as unknown.
    if (nummer.empty() || !ParseInt(nummer, i) || i < 0) continue;
    // Users count rows from 1: VKA_TE_Abstand_0 gets "1" for %1.
    return ReplaceAll(Text(z.Id), "%1", std::to_string(i + 1));
  }
  return std::nullopt;
}

}  // namespace

std::string Feldname(std::string_view edit) {
  std::optional<std::string> n = Suchen(edit);
  return n ? std::move(*n) : std::string(edit);
}

// Needed because Feldname's result for an unknown edit is an ordinary string, with no sign that
// the lookup failed.
bool FeldnameBekannt(std::string_view edit) { return Suchen(edit).has_value(); }

}  // namespace karvelo
