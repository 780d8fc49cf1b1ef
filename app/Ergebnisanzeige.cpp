#include "app/Ergebnisanzeige.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <stdexcept>

#include "core/Resources.h"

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
    case Ampel::Weiss:
      return &B_Weiss;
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
