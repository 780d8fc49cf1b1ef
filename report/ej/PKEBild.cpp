#include "report/ej/PKEBild.h"

#include <exception>
#include <string_view>

#include "core/Resources.h"

int32_t PKE_Bild(PdfWriter& QP, const std::string& Name) {
  std::string_view daten;
  try {
    daten = karvelo::OpenResource(Name);
  } catch (const std::exception&) {
    return -1;
  }
  const auto& bilder = QP.Images();
  for (std::size_t i = 0; i < bilder.size(); ++i) {
    if (bilder[i].data == daten) return static_cast<int32_t>(i + 1);
  }
  const int32_t id = QP.AddImageFromStream(daten, 0);
  return id > 0 ? id : -1;
}

bool PKE_BildZeichnen(PdfWriter& QP, const std::string& Name, float Links, float Oben, float Breite,
                      float Hoehe) {
  const int32_t id = PKE_Bild(QP, Name);
  if (id <= 0) return false;
  QP.SelectImage(id);
  QP.DrawImage(Links, Oben, Breite, Hoehe);
  return true;
}
