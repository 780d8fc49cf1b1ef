#include "report/ej/PKESatz.h"

#include <cmath>
#include <vector>

#include "core/Sprache.h"
#include "core/Text.h"
#include "core/Textsprache.h"

PKESatz::PKESatz(const TPdfDokument& Dok_, PdfWriter& QP_, float& j_) : Dok(Dok_), QP(QP_), j(j_) {}

float PKESatz::Spalte(int32_t k) const { return formelsatz::Spalte(Dok, k); }

void PKESatz::Titel(const std::string& T) {
  Stil(kPKETitel);
  QP.DrawText(Spalte(1), j, T);
  j += 2 * zh();
}

void PKESatz::Kasten(float Breite, float Hoehe) {
  Dok.Formelkasten(QP, Spalte(2) - 1, j - zh(), Breite, Hoehe);
}

void PKESatz::Text(float x, float dy, const std::string& T, int32_t s) {
  Stil(s);
  QP.DrawText(x, j + dy, T);
}

void PKESatz::Bruch(float x, float dy, const std::string& Zaehler, const std::string& Nenner,
                    int32_t StilZ, int32_t StilN) {
  Dok.WaagerechterBruchstrich_Alt(QP, x, j + dy, Zaehler, Nenner, StilZ, StilN);
}

float PKESatz::Breite(const std::string& T, int32_t s) {
  Stil(s);
  return static_cast<float>(QP.GetTextWidth(T));
}

void PKESatz::Ungleichung(const std::string& Zaehler, const std::string& Nenner,
                          const std::string& IndexZ, float zx, float zy, const std::string& IndexN,
                          float nx, float ny, int32_t StilBruch) {
  const float x = Spalte(2);
  Bruch(x, 0, Zaehler, Nenner, StilBruch, StilBruch);
  // The sign in the style the fraction leaves: a Greek fraction has no "≤",
  // so the sign is always set in the text style of that size.
  Text(Spalte(3), 0, std::string(TPdfDokument::KleinerGleich),
       StilBruch == kPKEGriechisch ? kPKEText : StilBruch);
  Text(Spalte(4), 0, "1,0");
  Text(x + zx, zy, IndexZ, kPKEIndex);
  Text(x + nx, ny, IndexN, kPKEIndex);
  j += 1.5f * zh();
}

float PKESatz::NachSymbol(const PKEWertZeile& Z) { return Breite(Z.Symbol, Z.SymbolStil) + 0.5f; }

void PKESatz::Zeile(const PKEWertZeile& Z, float IndexX, bool IstGleich) {
  const float x2 = Spalte(2), x4 = Spalte(4);
  Text(x2, 0, Z.Symbol, Z.SymbolStil);
  if (IstGleich) Text(Spalte(3), 0, "=");
  if (!Z.Ausdruck.empty()) {
    const float w = Breite(Z.Ausdruck);
    Text(x4, 0, Z.Ausdruck);
    Text(x4 + w + 5, 0, "=");
    Text(x4 + w + 10, 0, Z.Wert);
  } else if (!Z.Wert.empty()) {
    Text(x4, 0, Z.Wert);
  }
  if (!Z.Bemerkung.empty()) {
    QP.SetTextColor(0.6, 0.6, 0.6);
    Text(Spalte(9) + 25, 0, Z.Bemerkung);
    QP.SetTextColor(0, 0, 0);
  }
  if (!Z.Index.empty()) Text(x2 + IndexX, 0.5f, Z.Index, kPKEIndex);
}

void PKESatz::Haken(float Wert) { Dok.Nachweishaken(QP, Spalte(9), j, Wert, kPKEHakenGroesse, 0); }

std::string PKE_LastfallNummer(int32_t Kombination) {
  return karvelo::IntText(static_cast<int64_t>(Kombination) + 1);
}

std::string PKE_LastfallText(int32_t Kombination) {
  return "{aus Lastfall " + PKE_LastfallNummer(Kombination) + "}";
}

std::string PKE_DrucklagerGezogenText(const TEinspannAuswertung& A) {
  if (A.DrucklagerGezogen.empty()) return {};
  std::vector<std::string> nummern;
  for (const int32_t c : A.DrucklagerGezogen) nummern.push_back(PKE_LastfallNummer(c));
  const int32_t id = nummern.size() == 1 ? 9482 : 9483;
  return karvelo::ReplaceAll(GetStringFromResource(id, karvelo::Textsprache()), "%1",
                             karvelo::Join(nummern, ", "));
}

bool PKE_DrucklagerGezogenZeile(const TPdfDokument& Dok, PdfWriter& QP,
                                const TEinspannAuswertung& A, float x, float y, float Breite) {
  const std::string text = PKE_DrucklagerGezogenText(A);
  if (text.empty()) return false;
  Dok.Schriftartsetzen(QP, kPKEText);
  QP.SetTextAlign(0);
  QP.SetTextColor(0, 0, 0);
  TPdfDokument::TextImFeld(QP, x, y, text, Breite);
  return true;
}
