// The statics sheet of a panel on restraint anchors: page start, the left
// column (panel and anchor geometry, remark), the thickening and opening
// tables, the note and the fastening block. The loads, section forces,
// utilisations and support loads are in PKEPlattenStatikLasten.cpp.

#include "report/ej/PKEPlattenStatik.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "core/Textsprache.h"
#include "core/Wertung.h"
#include "report/ej/PKEBild.h"
#include "report/ej/PKEBlatt.h"
#include "report/ej/PKEKontext.h"
#include "report/ej/PKESatz.h"
#include "report/ej/PKEUeberlagerungen.h"
#include "report/ej/PKEZeichnung.h"

namespace {

std::string R1(float v) { return Runden(v, 1); }

// --- Left column: x 22 to 76; symbol 23, unit centred at 35.5, description
// 41, value centred at 66 (split: 61 and 71). ------------------------------------

constexpr float kL = 22, kR = 76;

struct LinksZeile {
  std::string Zeichen, Index, Beschreibung, Einheit, Wert, Wert2;
  bool Geteilt = false;      // two values with a rule at 66
  bool OhneEinheit = false;  // the unit cell continues from the row above
  bool OhneBeschreibung = false;
};

void Zeile(const PKEBlatt& B, float& y, const LinksZeile& z) {
  B.Grau(kL, 40, y);
  if (z.OhneEinheit && z.OhneBeschreibung) {
    B.Regel(kL, 31, y);
    B.Regel(56, kR, y);
  } else if (z.OhneEinheit) {
    B.Regel(kL, 31, y);
    B.Regel(40, kR, y);
  } else {
    B.Regel(kL, kR, y);
  }
  B.Symbol(23, y, z.Zeichen, z.Index, 1.5f);
  B.Links(2, 41, y, z.Beschreibung, 14.5f);
  if (z.Geteilt) {
    B.Mitte(2, 61, y, z.Wert, 9);
    B.Mitte(2, 71, y, z.Wert2, 9);
    B.Senkrecht(66, y, y + B.zh);
  } else {
    B.Mitte(2, 66, y, z.Wert, 19);
  }
  y += B.zh;
}

// Bottom rule and inner verticals of a sub-table that began at line `von`.
void Abschluss(const PKEBlatt& B, float von, float y) {
  B.Regel(kL, kR, y);
  for (const float x : {31.f, 40.f, 56.f}) B.Senkrecht(x, von, y);
}

// A unit merged over rows, drawn half a line above line y.
void Einheit(const PKEBlatt& B, float y, const std::string& Text) {
  B.Mitte(2, 35.5f, y - B.zh / 2, Text, 8);
}

float LinkeSpalte(const PKEBlatt& B, const TFertigteilEJ& FT, const TEinspannAnker& E0,
                  const TEinspannAnker* E1, const TEinspannAnker& G) {
  const float zh = B.zh, zhk = B.zhk;
  const float Br = FT.GetBreite(), H = FT.GetHoehe();
  float y = 135;

  // 1.1 Geometry of the panel.
  float block = y;
  B.Titel(kL, kR, y, "1.1. Geometrie - Beton");
  float von = y;
  Zeile(B, y, {"l", "", "Länge", "", R1(Br / 10), ""});
  Zeile(B, y, {"h", "", "Höhe", "", R1(H / 10), "", false, true});
  const float R = FT.GetRiemchenDicke();
  if (R > 0) {
    // With a brick facing: the panel's and the facing's thickness.
    Zeile(B, y, {"f", "", "Dicke", "", R1(FT.GetDicke() / 10), R1(R / 10), true, true});
    B.Symbol(28, y - zh, "f", "R", 1.5f);
    B.Senkrecht(26.5f, y - zh, y);
  } else {
    Zeile(B, y, {"f", "", "Dicke", "", R1(FT.GetDicke() / 10), "", false, true});
  }
  Einheit(B, y - zh, "[cm]");
  Zeile(B, y, {"b", "", "Wandabstand", "", R1(FT.GetAbstand() / 10), "", false, true});
  Abschluss(B, von, y);
  y += zhk;

  von = y;
  const auto rand = [&](const TEinspannAnker& a) {
    return R1(std::fabs(Br / 2 - std::fabs(a.GetPosX())) / 10);
  };
  Zeile(B, y, {"l", "1", "Abstand", "", rand(E0), E1 != nullptr ? rand(*E1) : "", true});
  Zeile(B, y,
        {"c", "1", "Abstand OKFT", "",
         R1(std::fabs(H / 2 - G.GetPosY() - G.GetProfilBetonAbstand()) / 10), "", false, true});
  Abschluss(B, von, y);
  y += zhk;

  von = y;
  const TPunkt S = FT.GetSchwerpunkt();
  Zeile(B, y, {"x", "s", "", "", R1((Br / 2 - S.X) / 10), ""});
  B.Links(2, 41, y, "Schwerpunkt S", 14.5f);
  Zeile(B, y, {"y", "s", "", "", R1((H / 2 + S.Y) / 10), "", false, true, true});
  // On row 2, after its grey cell (which would cover it).
  Einheit(B, y - zh / 2, "[cm]");
  Zeile(B, y, {"z", "s", "", "", Runden(-S.Z / 10, 3), "", false, true, true});
  Abschluss(B, von, y);
  B.Senkrecht(kL, block, y);
  B.Senkrecht(kR, block, y);
  y += zhk;

  // 1.2 Geometry of the governing anchor (G), whose values the sheet
  // shows, mm.
  block = y;
  B.Titel(kL, kR, y, "1.2. Geometrie - Einspannanker");
  von = y;
  Zeile(B, y, {"c", "Pr", "Profilhöhe", "", R1(G.GetProfilHoehe()), ""});
  Zeile(B, y, {"h", "Pr", "Profilbreite", "", R1(G.GetProfilBreite()), "", false, true});
  Zeile(B, y, {"LL", "", "Langloch", "", G.GetLangLoch(), "", false, true});
  Einheit(B, y - zh, "[mm]");
  Zeile(B, y, {"t", "e,Pr", "Einbindetiefe", "", R1(G.GetEinbindetiefe()), "", false, true});
  Abschluss(B, von, y);
  B.Senkrecht(kL, block, y);
  B.Senkrecht(kR, block, y);
  y += zhk;

  // 2 The panel's remark, confined to two lines.
  block = y;
  B.Titel(kL, kR, y, "2. Bemerkung");
  B.Regel(kL, kR, y);
  B.Dok.Schriftartsetzen(B.QP, 2);
  B.QP.DrawTextBox(23, y - B.zhv, 53, 2 * zh, FT.Bemerkung, 1);
  y += 2 * zh;
  B.Regel(kL, kR, y);
  B.Senkrecht(kL, block, y);
  B.Senkrecht(kR, block, y);
  return y;
}

// --- Right column: thickenings and openings -----------------------------------------

void FormTabelle(const PKEBlatt& B, float& y, const std::string& Titel,
                 const std::vector<const TVerformung*>& Liste, const char* Index, bool Dicke,
                 float Br, float H) {
  const float oben = y;
  B.Titel(157, 189, y, Titel);
  const float erste = y;
  const int32_t zeilen = Dicke ? 6 : 5;
  static const char* const kLabel[6] = {"", "x", "y", "b", "h", "f"};
  static const float kSpalte[3] = {166.5f, 175.5f, 184.5f};
  for (int32_t r = 0; r < zeilen; ++r) {
    B.Grau(157, 162, y);
    B.Regel(157, 189, y);
    B.Links(2, 158, y, kLabel[r]);
    if (r > 0) B.Links(3, 159.5f, y + 0.5f, Index);
    for (std::size_t k = 0; k < Liste.size() && k < 3; ++k) {
      const TVerformung& V = *Liste[k];
      std::string t;
      switch (r) {
        case 0:
          t = karvelo::IntText(static_cast<int64_t>(k + 1)) + ".";
          break;
        case 1:
          t = R1((Br / 2 - V.GetPosX() - V.GetBreite() / 2) / 10);
          break;
        case 2:
          t = R1((H / 2 + V.GetPosY() - V.GetHoehe() / 2) / 10);
          break;
        case 3:
          t = R1(V.GetBreite() / 10);
          break;
        case 4:
          t = R1(V.GetHoehe() / 10);
          break;
        default:
          // On the inner face (not the outer one) the thickness counts
          // negative, as the thickenings dialog shows it.
          // Negative on the inner side (Z below 0); Z 0 is the inner face
          // itself and counts positive, as on the outer side.
          t = R1(V.GetPosZ() < 0 ? -V.GetDicke() / 10 : V.GetDicke() / 10);
          break;
      }
      B.Mitte(2, kSpalte[k], y, t, 8);
    }
    y += B.zh;
  }
  B.Regel(157, 189, y);
  B.Senkrecht(157, oben, y);
  B.Senkrecht(189, oben, y);
  B.Senkrecht(162, erste, y);
  if (Liste.size() > 1) B.Senkrecht(171, erste, y);
  if (Liste.size() > 2) B.Senkrecht(180, erste, y);
}

// One bound of the note box as it is set: its name's lines (wrapped) and
// the last line beside the cross (its value below its limit, or the name's
// last line where the name says all).
struct MangelSatz {
  std::vector<std::string> Zeilen;
  std::string Letzte;
};

MangelSatz MangelSetzen(const PKEBlatt& B, const TBaumangel& m) {
  const int32_t sprache = karvelo::Textsprache();
  B.Dok.Schriftartsetzen(B.QP, 2);
  MangelSatz r;
  // The cross stands beside the values, or beside the name's last line
  // where the name says all (an anchor inside an opening).
  r.Zeilen = m.MitWerten ? TPdfDokument::WoerterUmbrechen(B.QP, m.Name().Text(sprache) + ":", 31)
                         : TPdfDokument::WoerterUmbrechen(B.QP, m.Name().Text(sprache), 26);
  r.Letzte = m.MitWerten || r.Zeilen.empty() ? m.Werte() : r.Zeilen.back();
  if (!m.MitWerten && !r.Zeilen.empty()) r.Zeilen.pop_back();
  return r;
}

float NamensZeile(const PKEBlatt& B) { return 0.75f * B.zh; }
// Room between the note's lines and the rules around them, mm.
constexpr float kLuft = 0.6f;
float MangelHoehe(const PKEBlatt& B, const MangelSatz& m) {
  return NamensZeile(B) * static_cast<float>(m.Zeilen.size()) + B.zh;
}

// The note's text in the lines of the box (31 mm, style 2): its paragraphs
// wrapped at blanks.
std::vector<std::string> NotizZeilen(const PKEBlatt& B, const std::string& Text) {
  B.Dok.Schriftartsetzen(B.QP, 2);
  std::vector<std::string> r;
  std::size_t a = 0;
  while (a <= Text.size()) {
    const std::size_t e = std::min(Text.find('\n', a), Text.size());
    for (std::string& z : TPdfDokument::WoerterUmbrechen(B.QP, Text.substr(a, e - a), 31)) {
      r.push_back(std::move(z));
    }
    a = e + 1;
  }
  return r;
}

std::string Verbunden(const std::vector<std::string>& Zeilen, std::size_t von, std::size_t bis) {
  std::string t;
  for (std::size_t i = von; i < bis; ++i) t += (i > von ? "\n" : "") + Zeilen[i];
  return t;
}

}  // namespace

PKEHinweisRest PKE_HinweisKasten(const TPdfDokument& Dok, PdfWriter& QP,
                                 const std::vector<TBaumangel>& Maengel, const std::string& Text,
                                 PKEHinweisRest Rest, bool Fortsetzung) {
  const PKEBlatt B(Dok, QP);
  const float zh = B.zh, zhv = B.zhv;
  float y = Fortsetzung ? kPKEFortsetzungOben : 226;
  const float oben = y;
  // The box's bottom rule as the sheet places it, and the lowest it may
  // grow to, just above the frame's bottom edge.
  const float regel = Fortsetzung ? 0.0f : 226 + zh + 9 * zh + B.zhk - zhv;
  const float grenze = kPKESeiteUnten;
  std::vector<MangelSatz> saetze;
  for (std::size_t i = Rest.ErsterMangel; i < Maengel.size(); ++i) {
    saetze.push_back(MangelSetzen(B, Maengel[i]));
  }
  const std::vector<std::string> zeilen = NotizZeilen(B, Text);
  QP.SetTextAlign(0);
  Dok.Schriftartsetzen(QP, 2);
  const float lh = static_cast<float>(QP.GetTextHeight());
  const std::size_t textRest = zeilen.size() - std::min(Rest.ErsteZeile, zeilen.size());

  // What fits above `unten`: the bounds first, then the note's lines.
  struct Teil {
    std::size_t Maengel = 0, Zeilen = 0;
  };
  const auto passen = [&](float unten) {
    Teil t;
    float ende = y + zh - zhv;  // below the title row
    while (t.Maengel < saetze.size() && ende + MangelHoehe(B, saetze[t.Maengel]) <= unten) {
      ende += MangelHoehe(B, saetze[t.Maengel]);
      ++t.Maengel;
    }
    if (t.Maengel == saetze.size()) {
      // The note's lines keep a little room from the rules above and below
      // them (and from the last bound's cross).
      float text = ende + kLuft;
      while (t.Zeilen < textRest && text + lh + kLuft <= unten) {
        text += lh;
        ++t.Zeilen;
      }
    }
    return t;
  };
  Teil teil = passen(grenze);
  const bool alle = teil.Maengel == saetze.size() && teil.Zeilen == textRest;
  if (!alle) {
    // Room for the line that says that the note goes on.
    teil = passen(grenze - zh);
    if (teil.Maengel == 0 && teil.Zeilen == 0 && Fortsetzung) {
      // Taller than a page: drawn as it is, so that every page makes
      // progress.
      if (!saetze.empty()) {
        teil.Maengel = 1;
      } else {
        teil.Zeilen = 1;
      }
    }
  }

  B.Titel(157, 189, y, Fortsetzung ? "Hinweis (Fortsetzung)" : "Hinweis");
  B.Regel(157, 189, y);
  for (std::size_t i = 0; i < teil.Maengel; ++i) {
    Dok.Schriftartsetzen(QP, 2);
    for (const std::string& z : saetze[i].Zeilen) {
      B.Links(2, 157.5f, y, z, 31);
      y += NamensZeile(B);
    }
    B.Links(2, 157.5f, y, saetze[i].Letzte, 26);
    Dok.MarkeZeichnen(QP, 184.5f, y, karvelo::Marke::Kreuz, zh - 0.5f);
    y += zh;
  }
  if (teil.Maengel > 0) B.Regel(157, 189, y);
  Dok.Schriftartsetzen(QP, 2);
  const std::size_t von = std::min(Rest.ErsteZeile, zeilen.size());
  const std::size_t bis = von + teil.Zeilen;
  const float luft = bis > von ? kLuft : 0;
  const float textOben = y - zhv + luft;
  const float hoehe = lh * static_cast<float>(teil.Zeilen);
  float unten;
  // The text boxes are a hair taller than their lines, so that rounding
  // never drops the last line.
  if (alle) {
    // Everything in: the box keeps its place and height where the note
    // fits, else it grows; the text stands in the middle of its room.
    unten = std::max(regel, textOben + hoehe + luft);
    if (bis > von) {
      QP.DrawTextBox(157.5, textOben, 31, unten - luft - textOben + 0.01,
                     Verbunden(zeilen, von, bis), 0);
    }
  } else {
    if (bis > von) {
      QP.DrawTextBox(157.5, textOben, 31, hoehe + 0.01, Verbunden(zeilen, von, bis), 1);
    }
    y = textOben + hoehe + luft + zhv;
    B.Regel(157, 189, y);
    B.Links(2, 157.5f, y, "Fortsetzung auf der nächsten Seite", 31);
    unten = y + zh - zhv;
  }
  Dok.TabLinieZeichnen(QP, 157, 189, unten);
  Dok.SpaltenZeichnen(QP, oben - zhv, unten, 157);
  Dok.SpaltenZeichnen(QP, oben - zhv, unten, 189);
  Rest.ErsterMangel += teil.Maengel;
  Rest.ErsteZeile = bis;
  Rest.Leer = Rest.ErsterMangel >= Maengel.size() && Rest.ErsteZeile >= zeilen.size();
  return Rest;
}

namespace {

// The fastening the sheet's values are of: the governing anchor, named by
// its number (Zusatz, " (Anker 2)") where the panel's anchors differ.
void Befestigung(const PKEBlatt& B, int32_t Nummer, const TEinspannAnker& E0,
                 const std::string& Zusatz) {
  const float zh = B.zh;
  float y = 229;
  const float oben = y;
  B.Titel(kL, kR, y, karvelo::IntText(Nummer) + ". Verwendete ZUVO-Fertigteilbefestigungen");
  const float erste = y;
  B.QP.DrawBox(kL, y - B.zhv, 18, 9 * zh, 1);
  B.Regel(kL, kR, y);
  B.Links(2, 23, y, "Skizze");
  PKE_BildZeichnen(B.QP, PKE_BefestigungsBild(E0.GetAnkerTyp(true)), 41, y - B.zhv, 5 * zh, 5 * zh);
  y += 5 * zh;
  const struct {
    int32_t Stil;
    const char* Label;
    std::string Wert;
  } zeilen[4] = {{8, "Detail", E0.DetailName + Zusatz},
                 {2, "Bezeichnung", E0.GetAnkerName()},
                 {2, "Einbauteil", E0.GetAnkerName()},
                 {2, "Dübelvorschlag*", E0.Duebel}};
  for (const auto& z : zeilen) {
    B.Regel(kL, kR, y);
    B.Links(z.Stil, 23, y, z.Label, 16.5f);
    B.Links(z.Stil, 41, y, z.Wert, 34);
    y += zh;
  }
  B.Regel(kL, kR, y);
  B.Senkrecht(kL, oben, y);
  B.Senkrecht(kR, oben, y);
  B.Senkrecht(40, erste, y);
  // The footnote keeps its style's bold face at a readable size.
  B.Dok.SchriftartsetzenLesbar(B.QP, 9);
  B.QP.SetTextAlign(0);
  B.QP.DrawText(23, y - 1, "* Wichtiger Hinweis zur Befestigung, siehe Ausdruck \"Hinweise\"");
}

}  // namespace

std::string PKE_UeberlagerungText(int32_t c) {
  return c >= 0 && c < kPKEUeberlagerungen ? kPKEUeberlagerungTexte[c] : "";
}

std::string PKE_BefestigungsBild(const std::string& AnkerTyp) {
  if (AnkerTyp == "PK-EJA") return "PKEJA";
  if (AnkerTyp == "PK-EJ") return "PKEJ";
  if (AnkerTyp == "PK-EA") return "PKEA";
  return "PKE";
}

PKEFormen PKE_FormenListen(const TFertigteilEJ& FT) {
  PKEFormen f;
  for (const TVerformung& V : FT.Form) {
    auto& liste = V.GetDicke() == 0 ? f.Oeffnungen : f.Verstaerkungen;
    if (liste.size() < 3) liste.push_back(&V);
  }
  return f;
}

int32_t PKE_BefestigungsNummer(const TFertigteilEJ& FT) {
  const PKEFormen f = PKE_FormenListen(FT);
  return 8 + (f.Verstaerkungen.empty() ? 0 : 1) + (f.Oeffnungen.empty() ? 0 : 1);
}

PKEHinweisRest PKE_PlattenStatik(const TPdfDokument& Dok, PdfWriter& QP, const TFertigteilEJ& FT,
                                 const TPKEErgebnis& E) {
  const PKEBlatt B(Dok, QP);
  QP.SetTextColor(0, 0, 0);
  QP.SetTextAlign(0);
  B.Links(1, 23, 30, "Anzahl : " + karvelo::IntText(FT.Anzahl));
  QP.SetLineWidth(0.2);
  QP.SetFillColor(0.8, 0.8, 0.8);
  if (FT.PKE.empty()) return {};
  // The edge distances are those of the two anchors that carry the loads,
  // wherever they stand in the list (on a panel of two, both), in the
  // list's order: a third anchor between them carries nothing.
  const TEinspannAnker* E0 = FT.PKE[0].get();
  const TEinspannAnker* E1 = nullptr;
  if (FT.PKE.size() > 1) {
    const auto [a, b] = FT.LastAnker();
    E0 = FT.PKE[std::min(a, b)].get();
    E1 = FT.PKE[std::max(a, b)].get();
  }

  const TEinspannAnker& G = *PKE_MassgebenderAnker(FT, E);
  LinkeSpalte(B, FT, *E0, E1, G);
  PKE_StatikMitte(B, FT, E);
  float y = PKE_StatikAuflager(B, E);

  int32_t nummer = 8;
  const PKEFormen f = PKE_FormenListen(FT);
  if (!f.Verstaerkungen.empty()) {
    FormTabelle(B, y, karvelo::IntText(nummer) + ". Verstärkungen  [cm]", f.Verstaerkungen, "v",
                true, FT.GetBreite(), FT.GetHoehe());
    ++nummer;
    y += B.zhk;
  }
  if (!f.Oeffnungen.empty()) {
    FormTabelle(B, y, karvelo::IntText(nummer) + ". Öffnungen  [cm]", f.Oeffnungen, "ö", false,
                FT.GetBreite(), FT.GetHoehe());
    ++nummer;
  }
  // The note box: the bounds, then the note; what it cannot hold goes on on
  // the next page.
  const PKEHinweisRest rest =
      PKE_HinweisKasten(Dok, QP, PKE_KastenKreuze(E), PKE_HinweisText(E), PKEHinweisRest{}, false);
  Befestigung(B, nummer, G, E.AnkerZusatz().Text(karvelo::kDeutsch));
  QP.SetTextAlign(0);
  return rest;
}

std::vector<TBaumangel> PKE_KastenKreuze(const TPKEErgebnis& E) {
  std::vector<TBaumangel> r = E.Kreuze();
  for (const int32_t k : E.Verdikt.Zeilen) {
    // Blocks 5 and 6 print 3.1 to 3.5 and 4.1 with their marks.
    if (k < 5 || k > 7) continue;
    TBaumangel m;
    m.Lage = TBaumangel::Ort::Anker;
    m.Text = 101 + k;
    m.Wo.Wort(": " +
              karvelo::ProzentVon(E.Auslastung[static_cast<std::size_t>(k)], 1.0f, {2, true, false})
                  .Text);
    m.MitWerten = false;
    r.push_back(m);
  }
  return r;
}

std::string PKE_HinweisText(const TPKEErgebnis& E) {
  // Block 7 prints the compression-bearing force: the note names the
  // combinations in which the bearing is pulled first.
  std::string hinweis = PKE_DrucklagerGezogenText(E.Auswertung);
  const std::string notiz = E.HinweisOhneMaengel.Text(karvelo::Textsprache());
  if (!hinweis.empty() && !notiz.empty()) hinweis += "\n";
  return hinweis + notiz;
}

void PKE_PlattenStatikAbschnitt(PKEKontext& K) {
  K.SeiteOeffnen();
  const TFertigteilEJ& FT = K.AktuellePlatte();
  const TPKEErgebnis& E = K.AktuellesErgebnis();
  PKEHinweisRest rest = PKE_PlattenStatik(K.Dok, K.QP, FT, E);
  // The section draws the anchor the sheet's table proves.
  PKE_FertigteilZeichnung(K.Dok, K.QP, FT,
                          static_cast<std::size_t>(std::max(E.MassgebenderAnker, 0)), 20, 35, 170,
                          90, false);
  // What the note box could not hold goes on on pages of its own; each
  // takes at least one bound or line, so this ends.
  const std::string text = PKE_HinweisText(E);
  const std::vector<TBaumangel> kreuze = PKE_KastenKreuze(E);
  while (!rest.Leer) {
    K.SeiteOeffnen();
    rest = PKE_HinweisKasten(K.Dok, K.QP, kreuze, text, rest, true);
  }
}
