#include "dialoglogik/DetailsLogik.h"

#include <algorithm>
#include <memory>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/Druckschraube.h"
#include "model/panel/Haengezuganker.h"
#include "model/panel/Verdollung.h"
#include "model/panel/WindAnker.h"
#include "model/panel/ZahnhalteAnker.h"
#include "model/panel/ZubehoerBlock.h"

namespace karvelo {
namespace {

bool IstDuebel(const TDetail& d) { return Contains(d.Bezeichnung, "VD"); }

// The two lists of a section (anchor channels: one).
std::vector<DetailListeArt> ListenDer(DetailSektion s) {
  switch (s) {
    case DetailSektion::HZ:
      return {DetailListeArt::DLH, DetailListeArt::ZLH};
    case DetailSektion::EJ:
      return {DetailListeArt::DLE, DetailListeArt::ZLE};
    case DetailSektion::MB:
      return {DetailListeArt::DLM};
  }
  return {};
}

// The check-list entry of a section's first row.
int32_t ErsterInv(const DetailListen& L, DetailSektion s) {
  int32_t n = 0;
  if (s == DetailSektion::HZ) return n;
  n += L.HZ.GetLaenge() + L.HZ_Zusatz.GetLaenge();
  if (s == DetailSektion::EJ) return n;
  return n + L.EJ.GetLaenge() + L.EJ_Zusatz.GetLaenge();
}

int32_t ZeilenAnzahl(const DetailListen& L, DetailSektion s) {
  int32_t n = 0;
  for (const DetailListeArt a : ListenDer(s)) n += ListeVon(L, a).GetLaenge();
  return n;
}

// A plate's designation in the lists carries its thread ("PK-DZA-3,5-M16");
// the plate is chosen by its level alone ("PK-DZA-3,5").
std::string PlattenStufe(const std::string& bez) {
  const std::size_t m = bez.rfind("-M");
  if (m == std::string::npos || m + 2 >= bez.size()) return bez;
  for (std::size_t i = m + 2; i < bez.size(); ++i) {
    if (bez[i] < '0' || bez[i] > '9') return bez;
  }
  return bez.substr(0, m);
}

// The default names a DLH detail's part type gives it (a part made for it
// names itself automatically). A designation without a known code keeps its names.
void StandardNamen(TDetail& d) {
  const std::string& b = d.Bezeichnung;
  std::unique_ptr<TBauteil> teil;
  if (Contains(b, "VD")) {
    teil = std::make_unique<TVerdollung>();
  } else if (Contains(b, "DZA")) {
    // The plate: only its name is taken, the cast-in part name stays.
    TDruckZugAnker dza;
    dza.DefaultDetailName(PlattenStufe(b), d.Einbauteil, d.Duebel);
    d.Name = dza.DZAName;
    return;
  } else if (Contains(b, "DS")) {
    teil = std::make_unique<TDruckschraube>();
  } else if (Contains(b, "PK-Z")) {
    teil = std::make_unique<TZahnhalteAnker>();
  } else if (Contains(b, "WA")) {
    teil = std::make_unique<TWindAnker>();
  } else if (Contains(b, "PK-H")) {
    teil = std::make_unique<THaengezuganker>();
  } else {
    return;
  }
  teil->DefaultDetailName(d.Bezeichnung, d.Einbauteil, d.Duebel);
  d.Name = teil->DetailName;
  d.EinbauteilName = teil->EinbauteilName;
}

void Benennen(TDetailListe& liste, const std::string& basis) {
  for (TDetail& d : liste.Details) d.Name = basis;
  liste.NamenAutomatischNeuSetzen(Detailnamen::Automatisch);
}

}  // namespace

TDetailListe& ListeVon(DetailListen& L, DetailListeArt art) {
  switch (art) {
    case DetailListeArt::DLH:
      return L.HZ;
    case DetailListeArt::ZLH:
      return L.HZ_Zusatz;
    case DetailListeArt::DLE:
      return L.EJ;
    case DetailListeArt::ZLE:
      return L.EJ_Zusatz;
    case DetailListeArt::DLM:
      break;
  }
  return L.VKA;
}

const TDetailListe& ListeVon(const DetailListen& L, DetailListeArt art) {
  return ListeVon(const_cast<DetailListen&>(L), art);
}

std::vector<DetailZeile> SektionsZeilen(const DetailListen& L, DetailSektion s) {
  std::vector<DetailZeile> zeilen;
  int32_t top = 5;
  int32_t inv = ErsterInv(L, s);
  const std::vector<DetailListeArt> listen = ListenDer(s);
  for (std::size_t li = 0; li < listen.size(); ++li) {
    const TDetailListe& liste = ListeVon(L, listen[li]);
    // The additional parts stand a little apart from the parts above them.
    if (li > 0 && liste.GetLaenge() > 0) top += 5;
    for (int32_t i = 0; i < liste.GetLaenge(); ++i) {
      const TDetail& d = liste.Details[static_cast<std::size_t>(i)];
      DetailZeile z;
      z.Liste = listen[li];
      z.Index = i;
      z.Inv = inv++;
      z.Top = top;
      if (s == DetailSektion::HZ) {
        const bool erste = listen[li] == DetailListeArt::DLH;
        z.Duebelzeile = erste && IstDuebel(d);
        z.EinbauteilNameSichtbar = !erste || !d.Einbauteil.empty();
      }
      top += z.Duebelzeile ? 2 * kDetailZeilenAbstand : kDetailZeilenAbstand;
      zeilen.push_back(z);
    }
  }
  return zeilen;
}

std::array<SektionsLage, kDetailSektionen> SektionenLegen(const DetailListen& L,
                                                          const std::array<bool, 3>& offen) {
  std::array<SektionsLage, kDetailSektionen> lagen{};
  auto hoehe = [&](DetailSektion s, bool auf) {
    if (!auf) return 0;
    int32_t zeilen = ZeilenAnzahl(L, s);
    // A dowel row takes two lines.
    if (s == DetailSektion::HZ) {
      zeilen +=
          static_cast<int32_t>(std::count_if(L.HZ.Details.begin(), L.HZ.Details.end(), IstDuebel));
    }
    return kDetailZeilenAbstand * zeilen + 10;
  };

  int32_t y = 37;
  SektionsLage& hz = lagen[0];
  if (ZeilenAnzahl(L, DetailSektion::HZ) > 0) {
    hz.Vorhanden = true;
    hz.TitelTop = 40;
    hz.KopfTop = 70;
    hz.PanelTop = 97;
    hz.PanelHoehe = hoehe(DetailSektion::HZ, offen[0]);
    y = hz.PanelTop + hz.PanelHoehe + 10;
  }
  SektionsLage& ej = lagen[1];
  if (ZeilenAnzahl(L, DetailSektion::EJ) > 0) {
    if (L.EJ.GetLaenge() > 0) y += 15;
    ej.Vorhanden = true;
    ej.TitelTop = y + 3;
    ej.KopfTop = y + 33;
    ej.PanelTop = y + 60;
    ej.PanelHoehe = hoehe(DetailSektion::EJ, offen[1]);
    y += ej.PanelHoehe + 70;
  }
  SektionsLage& mb = lagen[2];
  if (ZeilenAnzahl(L, DetailSektion::MB) > 0) {
    mb.Vorhanden = true;
    mb.TitelTop = y + 18;
    mb.KopfTop = y + 48;
    mb.PanelTop = y + 75;
    mb.PanelHoehe = hoehe(DetailSektion::MB, offen[2]);
  }
  return lagen;
}

int32_t DetailsInhaltHoehe(const std::array<SektionsLage, kDetailSektionen>& lagen) {
  int32_t unten = 0;
  for (const SektionsLage& l : lagen) {
    if (l.Vorhanden) unten = std::max(unten, l.PanelTop + l.PanelHoehe);
  }
  return unten + 10;
}

void CheckListeBauen(const DetailListen& L, TDetailListe& Inv) {
  Inv.Clear();
  for (const DetailListeArt a : {DetailListeArt::DLH, DetailListeArt::ZLH, DetailListeArt::DLE,
                                 DetailListeArt::ZLE, DetailListeArt::DLM}) {
    for (const TDetail& d : ListeVon(L, a).Details) {
      Inv.AddEinzel(d.Bezeichnung, d.Name, d.Einbauteil, d.EinbauteilName, d.Montageteil);
    }
  }
}

bool NameKollidiert(const TDetailListe& Inv, std::string_view text) {
  return !text.empty() && Inv.NameExistiert(text).size() >= 2;
}

void NameVerlassen(DetailListen& L, TDetailListe& Inv, int32_t inv, NamenFeld feld,
                   std::string_view text) {
  L.Benennung = Detailnamen::AusDatei;
  if (inv < 0 || inv >= Inv.GetLaenge()) return;
  TDetail& d = Inv.Details[static_cast<std::size_t>(inv)];
  switch (feld) {
    case NamenFeld::Name:
      d.Name = text;
      break;
    case NamenFeld::EinbauteilName:
      d.EinbauteilName = text;
      break;
    case NamenFeld::DuebelName:
      d.DuebelName = text;
      break;
  }
}

void NamenUebernehmen(DetailListen& L, DetailSektion s, const std::vector<ZeilenNamen>& zeilen) {
  const std::vector<DetailZeile> rows = SektionsZeilen(L, s);
  const std::size_t n = std::min(rows.size(), zeilen.size());
  for (std::size_t i = 0; i < n; ++i) {
    TDetail& d = ListeVon(L, rows[i].Liste).Details[static_cast<std::size_t>(rows[i].Index)];
    const ZeilenNamen& t = zeilen[i];
    d.Name = t.Name;
    if (rows[i].Liste == DetailListeArt::DLH) {
      d.EinbauteilName = t.EinbauteilName;
      d.DuebelName = t.DuebelName;
    } else if (rows[i].Liste == DetailListeArt::ZLH) {
      d.EinbauteilName = t.EinbauteilName;
    }
  }
}

TDetail* ZeilenDetail(DetailListen& L, DetailSektion s, int32_t zeile) {
  if (zeile < 0) return nullptr;
  for (const DetailListeArt a : ListenDer(s)) {
    TDetailListe& liste = ListeVon(L, a);
    if (zeile < liste.GetLaenge()) return &liste.Details[static_cast<std::size_t>(zeile)];
    zeile -= liste.GetLaenge();
  }
  return nullptr;
}

void ListenSortieren(DetailListen& L) {
  for (const DetailListeArt a : {DetailListeArt::DLH, DetailListeArt::ZLH, DetailListeArt::DLE,
                                 DetailListeArt::ZLE, DetailListeArt::DLM}) {
    ListeVon(L, a).Sortieren();
  }
}

void DetailnamenAutomatisch(DetailListen& L) {
  L.Benennung = Detailnamen::Automatisch;
  for (TDetail& d : L.HZ.Details) StandardNamen(d);
  L.HZ.NamenAutomatischNeuSetzen(Detailnamen::Automatisch);
  Benennen(L.HZ_Zusatz, "HZu");
  Benennen(L.EJ, "EA");
  Benennen(L.EJ_Zusatz, "EZu");
  Benennen(L.VKA, "M1");
}

void DetailnamenLoeschen(DetailListen& L) {
  L.Benennung = Detailnamen::AusDatei;
  for (const DetailListeArt a : {DetailListeArt::DLH, DetailListeArt::ZLH, DetailListeArt::DLE,
                                 DetailListeArt::ZLE, DetailListeArt::DLM}) {
    ListeVon(L, a).NamenZuruecksetzen();
  }
}

void ZubUebernehmen(const TZubehoerArray& ZubAlt, TZubehoerArray& ZubNeu) {
  ZubehoerKopieren(ZubNeu, ZubAlt);
}

}  // namespace karvelo
