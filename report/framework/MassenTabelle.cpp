#include "report/framework/MassenTabelle.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Text.h"

namespace {

constexpr float kLinks = 22;    // left edge of the tables
constexpr float kRechts = 192;  // right edge
constexpr float kUnten = 270;   // last baseline room of the body
constexpr float kFuss = 275;    // the frame's foot: a cut row ends here

bool Enthaelt(const std::string& text, const std::string& teil) {
  return !teil.empty() && text.find(teil) != std::string::npos;
}

void Stil(const TPdfDokument& Dok, PdfWriter& QP, const TMassenTabelle& T, int32_t id) {
  if (T.NeueStile) {
    Dok.SchriftartsetzenNeu(QP, id);
  } else {
    Dok.Schriftartsetzen(QP, id);
  }
}

// The rows from `ab` on that belong to no group are passed over.
int32_t NaechsteZeile(const TMassenTabelle& T, const TDetailListe& IL, int32_t ab) {
  const int32_t n = IL.GetLaenge();
  while (ab < n && MassenGruppe(T, IL.Details[static_cast<std::size_t>(ab)].Bezeichnung) < 0) ++ab;
  return ab;
}

// The note under group g's table, or null.
const TMassenNotiz* NotizVon(const TMassenTabelle& T, int32_t g) {
  if (g < 0) return nullptr;
  for (const TMassenNotiz& n : T.Notizen) {
    if (n.Gruppe == g && !n.Text.empty()) return &n;
  }
  return nullptr;
}

// A cell's text in lines: one when it fits its room at 5 pt or more; else
// two, broken after the last hyphen, slash or blank that lets the first line
// fit at 5 pt (a designation such as "PK-WA-180/120-3,5-M12" keeps every
// character instead of ending in an ellipsis). The widths of every start of
// the text are measured in one pass, so a text of any length is broken in
// linear time. The style must be set.
std::vector<std::string> ZellenZeilen(const PdfWriter& QP, const TMassenZelle& z) {
  if (!(z.Breite > 0)) return {z.Text};
  const double faktor = std::min(1.0, TPdfDokument::kKleinsteSchrift / QP.TextSize());
  const auto passt = [&](double breite) { return breite * faktor <= z.Breite; };
  // The starts as far as twice the room at 5 pt: no longer one fits.
  const PdfWriter::TextStarts starts = QP.GetTextStartWidths(z.Text, {}, 2 * z.Breite / faktor);
  const bool ganz = starts.ends.back() == z.Text.size();
  if (ganz && passt(starts.widths.back())) return {z.Text};
  // The start of k characters ends after character k - 1: a break after it
  // leaves the blank out of the first line; a break after the last
  // character is none.
  for (std::size_t k = ganz ? starts.ends.size() - 1 : starts.ends.size(); k-- > 1;) {
    const std::size_t i = starts.ends[k];
    const char c = z.Text[i - 1];
    if (c != '-' && c != '/' && c != ' ') continue;
    const std::size_t erste = c == ' ' ? k - 1 : k;
    if (passt(starts.widths[erste]))
      return {z.Text.substr(0, starts.ends[erste]), z.Text.substr(i)};
  }
  return {z.Text};
}

}  // namespace

bool MassenGehoert(const TMassenGruppe& g, const std::string& Bezeichnung) {
  return (Enthaelt(Bezeichnung, g.Schluessel) || Enthaelt(Bezeichnung, g.SchluesselS)) &&
         !Enthaelt(Bezeichnung, g.Ausschluss);
}

int32_t MassenGruppe(const TMassenTabelle& T, const std::string& Bezeichnung) {
  for (std::size_t n = 0; n < T.Gruppen.size(); ++n) {
    if (MassenGehoert(T.Gruppen[n], Bezeichnung)) return static_cast<int32_t>(n);
  }
  return -1;
}

bool MassenGleich(const TMassenTabelle& T, const TDetail& a, const TDetail& b) {
  const int32_t g = MassenGruppe(T, a.Bezeichnung);
  if (g != MassenGruppe(T, b.Bezeichnung)) return false;
  if (g < 0 || !T.Zellen) return true;
  // The rows without what a merge adds up.
  const auto zellen = [&T, g](TDetail d) {
    d.Anzahl = 0;
    d.Platten.clear();
    return T.Zellen(d, T.Gruppen[static_cast<std::size_t>(g)]);
  };
  const std::vector<TMassenZelle> x = zellen(a), y = zellen(b);
  return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                    [](const TMassenZelle& u, const TMassenZelle& v) {
                      return u.Text == v.Text && u.x == v.x && u.dy == v.dy && u.Stil == v.Stil;
                    });
}

namespace {

bool Ziffer(char c) { return c >= '0' && c <= '9'; }

// Two printed texts in reading order: runs of digits by the number they
// print ("99,0 mm" before "169,0 mm"), the texts between them by UTF-16
// code units. Negative, 0 or positive.
int LeseVergleich(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const bool za = Ziffer(a[i]), zb = Ziffer(b[j]);
    std::size_t i2 = i, j2 = j;
    while (i2 < a.size() && Ziffer(a[i2]) == za) ++i2;
    while (j2 < b.size() && Ziffer(b[j2]) == zb) ++j2;
    std::string_view x = a.substr(i, i2 - i), y = b.substr(j, j2 - j);
    if (za && zb) {
      while (x.size() > 1 && x.front() == '0') x.remove_prefix(1);
      while (y.size() > 1 && y.front() == '0') y.remove_prefix(1);
      if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
      if (const int c = x.compare(y); c != 0) return c;
    } else if (const int c = karvelo::CompareUtf16(x, y); c != 0) {
      return c;
    }
    i = i2;
    j = j2;
  }
  return (i < a.size()) - (j < b.size());
}

}  // namespace

void MassenSortieren(const TMassenTabelle& T, TDetailListe& L) {
  // The cells of a row from left to right, as the reader reads them.
  const auto zellen = [&T](const TDetail& d) {
    std::vector<TMassenZelle> z;
    const int32_t g = MassenGruppe(T, d.Bezeichnung);
    if (g >= 0 && T.Zellen) z = T.Zellen(d, T.Gruppen[static_cast<std::size_t>(g)]);
    std::stable_sort(z.begin(), z.end(), [](const TMassenZelle& a, const TMassenZelle& b) {
      return a.x < b.x || (a.x == b.x && a.dy < b.dy);
    });
    return z;
  };
  std::stable_sort(L.Details.begin(), L.Details.end(), [&](const TDetail& a, const TDetail& b) {
    if (const int c = karvelo::CompareUtf16(a.Bezeichnung, b.Bezeichnung); c != 0) return c < 0;
    const std::vector<TMassenZelle> x = zellen(a), y = zellen(b);
    for (std::size_t k = 0; k < x.size() && k < y.size(); ++k) {
      if (const int c = LeseVergleich(x[k].Text, y[k].Text); c != 0) return c < 0;
    }
    if (x.size() != y.size()) return x.size() < y.size();
    return LeseVergleich(a.Platten, b.Platten) < 0;
  });
}

int32_t MassenZeilen(const std::string& Platten) {
  const std::size_t n = karvelo::CodePointLength(Platten);
  return n == 0 ? 1 : static_cast<int32_t>((n + 49) / 50);
}

int32_t MassenSeite(const TPdfDokument& Dok, PdfWriter& QP, const TMassenTabelle& T,
                    const TDetailListe& IL, TMassenStand& Stand) {
  const float zh = Dok.zh;
  const float zhv = 0.7f * zh;
  QP.SetTextColor(0, 0, 0);
  QP.SetTextAlign(0);
  QP.SetLineWidth(0.2);
  QP.SetFillColor(0.8, 0.8, 0.8);

  float y = 30;
  Stil(Dok, QP, T, 0);
  QP.DrawText(23, y, T.Titel);
  if (!T.Hinweis.empty()) {
    Stil(Dok, QP, T, 2);
    QP.DrawText(T.HinweisX, y, T.Hinweis);
  }
  y += zh;
  Stil(Dok, QP, T, 2);
  QP.DrawText(150, y, T.Anzahlzeile);

  int32_t gruppe = -1;  // the group whose table is open on this page
  float oben = y;       // top of the open table (baseline of its title bar)
  int32_t gezeichnet = 0;

  // Closes the open group's table; with Notiz (the next group follows on
  // this page) the group's note goes under it.
  const auto schliessen = [&](bool Notiz) {
    if (gruppe < 0) return;
    const TMassenGruppe& G = T.Gruppen[static_cast<std::size_t>(gruppe)];
    QP.DrawLine(kLinks, y - zhv, kRechts, y - zhv);
    QP.DrawLine(kLinks, oben - zhv, kLinks, y - zhv);
    QP.DrawLine(kRechts, oben - zhv, kRechts, y - zhv);
    const auto art = static_cast<std::size_t>(G.Art);
    if (art < T.Arten.size()) {
      for (const float x : T.Arten[art].Linien) QP.DrawLine(x, oben + zh - zhv, x, y - zhv);
    }
    const TMassenNotiz* n = Notiz ? NotizVon(T, gruppe) : nullptr;
    if (n != nullptr) {
      Stil(Dok, QP, T, 2);
      QP.DrawText(n->x, y, n->Text);
      y += zhv;
    }
    gruppe = -1;
  };
  // The room the open group's note takes when the next group opens.
  const auto notiz = [&]() { return NotizVon(T, gruppe) != nullptr ? zhv : 0.0f; };

  const int32_t n = IL.GetLaenge();
  if (Stand.Zeile < 0) Stand.Zeile = 0;
  Stand.Zeile = NaechsteZeile(T, IL, Stand.Zeile);
  while (Stand.Zeile < n) {
    const TDetail& d = IL.Details[static_cast<std::size_t>(Stand.Zeile)];
    // A row that also belongs to the open group stays in its table.
    const int32_t g =
        gruppe >= 0 && MassenGehoert(T.Gruppen[static_cast<std::size_t>(gruppe)], d.Bezeichnung)
            ? gruppe
            : MassenGruppe(T, d.Bezeichnung);
    int32_t zeilen = T.Zeilen ? std::max(1, T.Zeilen(d, T.Gruppen[static_cast<std::size_t>(g)]))
                              : MassenZeilen(d.Platten);
    // The cells as they are set: a cell that does not fit at 5 pt takes a
    // second line, and the row is as high as its lowest cell line.
    std::vector<std::pair<TMassenZelle, std::vector<std::string>>> zellen;
    if (T.Zellen) {
      for (const TMassenZelle& z : T.Zellen(d, T.Gruppen[static_cast<std::size_t>(g)])) {
        Stil(Dok, QP, T, z.Stil);
        zellen.push_back({z, ZellenZeilen(QP, z)});
        const double unten = z.dy / zhv + static_cast<double>(zellen.back().second.size());
        if (unten > zeilen && unten < 1e6) zeilen = static_cast<int32_t>(std::ceil(unten - 1e-6));
      }
    }
    {
      // As many lines as the wrapped name list needs in its text box.
      Stil(Dok, QP, T, 2);
      const double lh = QP.GetTextHeight();
      const double noetig =
          lh > 0 ? std::ceil(QP.TextBoxLines(T.ListeBreite, d.Platten) * lh / zhv - 1e-6) : 1;
      if (noetig > zeilen && noetig < 1e6) zeilen = static_cast<int32_t>(noetig);
    }
    const float extra = static_cast<float>(zeilen - 1) * zhv;
    const bool neueGruppe = gruppe < 0 || g != gruppe;
    // Room below the current line for the group block (gap, title bar,
    // header) when one is opened, and the row itself.
    const float vorlauf = neueGruppe ? notiz() + 3 * zh : 0;
    const bool voll = y + vorlauf + zh + extra > kUnten ||
                      (T.MaxZeilenProSeite > 0 && gezeichnet >= T.MaxZeilenProSeite);
    if (gezeichnet > 0 && voll) break;

    if (neueGruppe) {
      schliessen(true);
      gruppe = g;
      const TMassenGruppe& G = T.Gruppen[static_cast<std::size_t>(g)];
      y += zh;
      oben = y;
      QP.DrawBox(kLinks, y - zhv, kRechts - kLinks, zh, 1);
      QP.DrawLine(kLinks, y - zhv, kRechts, y - zhv);
      Stil(Dok, QP, T, T.KopfStil);
      QP.DrawText(23, y, karvelo::IntText(Stand.Index) + ". " + G.Titel);
      y += zh;
      QP.DrawBox(kLinks, y - zhv, kRechts - kLinks, zh, 1);
      QP.DrawLine(kLinks, y - zhv, kRechts, y - zhv);
      const auto art = static_cast<std::size_t>(G.Art);
      if (art < T.Arten.size()) {
        for (const TMassenKopf& k : T.Arten[art].Koepfe) QP.DrawText(k.x, y, k.Text);
      }
      y += zh;
      ++Stand.Index;
    }

    // A row taller than the room left (only ever the page's first) is cut
    // at the frame's foot.
    const float hoehe = std::min(zh + extra, kFuss - (y - zhv));
    QP.DrawBox(kLinks, y - zhv, T.ZelleBreite, hoehe, 1);
    QP.DrawLine(kLinks, y - zhv, kRechts, y - zhv);
    for (const auto& [z, linien] : zellen) {
      Stil(Dok, QP, T, z.Stil);
      float dy = z.dy;
      for (const std::string& t : linien) {
        if (y + dy <= kFuss) TPdfDokument::ZellenText(QP, z.x, y + dy, t, z.Breite);
        dy += zhv;
      }
    }
    Stil(Dok, QP, T, 2);
    const float top = y - zhv + 0.8f;
    QP.DrawTextBox(T.ListeX, top, T.ListeBreite,
                   std::min(zhv * static_cast<float>(zeilen), kFuss - top), d.Platten, 0);
    y = std::min(y + zh + extra, kFuss + zhv);
    ++gezeichnet;
    Stand.Zeile = NaechsteZeile(T, IL, Stand.Zeile + 1);
  }
  schliessen(false);
  return gezeichnet;
}
