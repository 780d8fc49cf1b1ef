#include "app/Ergebnisanzeige.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include <stdexcept>

#include "core/Hilfsfunktionen.h"
#include "core/Resources.h"
#include "core/Sprache.h"
#include "core/Text.h"

namespace karvelo {
namespace {

QColor Farbe(Rgb c) { return QColor(c.r, c.g, c.b); }

void SetzeTextFarbe(QWidget& w, Rgb c) {
  QPalette p = w.palette();
  p.setColor(QPalette::WindowText, Farbe(c));
  p.setColor(QPalette::Text, Farbe(c));
  w.setPalette(p);
}

QPixmap BildLaden(const char* name) {
  const std::string_view daten = OpenResource(name);
  QPixmap bild;
  if (!bild.loadFromData(reinterpret_cast<const uchar*>(daten.data()),
                         static_cast<uint>(daten.size()))) {
    throw std::runtime_error(std::string("picture ") + name + " cannot be read");
  }
  return bild;
}

}  // namespace

ErgebnisZeile SmiliesEntscheiden(float Wert, float MaxWert, float Extra, bool Erforderlich) {
  ErgebnisZeile z;
  z.Status = GetStringFromResource(Erforderlich && Wert != 0 ? 5001 : 5000, SpracheOffset);
  z.Wert = Wert == 0 ? std::string() : Runden(Wert * 100, 1) + " %";
  if (!Erforderlich || Wert == 0) {
    z.WertFarbe = kGrau;
  } else if (Wert == MaxWert && Wert > 0 && Wert < 1) {
    z.WertFarbe = kGruen;
  } else if (Wert >= MaxWert && Wert >= 1) {
    z.WertFarbe = kRot;
  } else {
    z.WertFarbe = kSchwarz;
  }
  if (!Erforderlich || Wert == 0) {
    z.Bild = Ampel::Keine;
  } else if (Wert > 1) {
    z.Bild = Ampel::Rot;
  } else if (Extra > 1) {
    z.Bild = Ampel::Gelb;
  } else {
    z.Bild = Ampel::Gruen;
  }
  return z;
}

std::string GruppenSuffix(std::string_view gruppenName) {
  const std::vector<std::string> teile = Split(gruppenName, " _");
  std::string s;
  for (std::size_t i = 1; i < teile.size(); ++i) s += "_" + teile[i];
  return s;
}

Rgb FeldFarbeVon(bool Zulaessig) { return Zulaessig ? kWeiss : kOrange; }

KraftText SchriftfarbeVon(float Wert) {
  return KraftText{Runden(Wert, 2) + " kN", Wert < 0 ? kRot : kSchwarz};
}

void Smilies::Laden() {
  B_Gruen = BildLaden("SmilieGruen");
  B_Gelb = BildLaden("SmilieGelb");
  B_Rot = BildLaden("SmilieRot");
  B_Weiss = BildLaden("SmilieWeiss");
}

const QPixmap* Smilies::Bild(Ampel ampel) const {
  switch (ampel) {
    case Ampel::Gruen:
      return &B_Gruen;
    case Ampel::Gelb:
      return &B_Gelb;
    case Ampel::Rot:
      return &B_Rot;
    case Ampel::Keine:
      break;
  }
  return nullptr;
}

void SmiliesAnwenden(QWidget& fenster, const Smilies& smilies, const QGroupBox& GB,
                     const ErgebnisZeile& zeile) {
  const QString s = QString::fromStdString(GruppenSuffix(GB.objectName().toStdString()));
  auto finde = [&](const QString& name) {
    auto* lb = fenster.findChild<QLabel*>(name);
    if (lb == nullptr) {
      throw std::logic_error("result group " + GB.objectName().toStdString() + " has no control " +
                             name.toStdString());
    }
    return lb;
  };
  QLabel* status = finde("LB" + s);
  QLabel* wert = finde("LB" + s + "_Wert");
  QLabel* bild = finde("I" + s);
  status->setText(QString::fromStdString(zeile.Status));
  wert->setText(QString::fromStdString(zeile.Wert));
  SetzeTextFarbe(*wert, zeile.WertFarbe);
  const QPixmap* p = smilies.Bild(zeile.Bild);
  if (p != nullptr) {
    bild->setPixmap(*p);
  } else {
    bild->clear();
  }
}

void FeldFarbeAnwenden(QLineEdit& TE, bool Zulaessig) {
  QPalette p = TE.palette();
  p.setColor(QPalette::Base, Farbe(FeldFarbeVon(Zulaessig)));
  TE.setPalette(p);
}

void SchriftfarbeAnwenden(QLabel& lb, float Wert) {
  const KraftText k = SchriftfarbeVon(Wert);
  lb.setText(QString::fromStdString(k.Text));
  SetzeTextFarbe(lb, k.Farbe);
}

}  // namespace karvelo
