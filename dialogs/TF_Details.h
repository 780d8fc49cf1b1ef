#pragma once
// The details dialog: every fastening detail of the project in three
// sections (panel hangers, restraint anchors, anchor channels), each row
// with the detail's designation, cast-in part, mounting part, count, name
// edits and, in in-house mode, its accessories. Typed names are checked
// against all names shown (a clash turns the edit orange); "Übernehmen"
// takes them into the lists and closes. The naming buttons and the
// accessory selection change the lists directly. What the dialog decides
// without widgets is in dialoglogik/DetailsLogik.h.
//
// The caller hands in the five lists of the details command (Listen) and
// which section is expanded, shows the dialog and, when it closed with
// "Übernehmen", writes what changed in the lists back into the parts; the
// close box hands nothing back.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "dialoglogik/DetailsLogik.h"
#include "dialogs/DialogBasis.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace Ui {
class TF_Details;
}

class TF_Details final : public karvelo::DialogBasis {
 public:
  explicit TF_Details(QWidget* parent);
  ~TF_Details() override;

  // The lists the dialog edits (DLH, ZLH, DLE, ZLE, DLM) and the piece
  // counts of the three families shown in the section headings.
  karvelo::DetailListen Listen;
  // Which sections are expanded: panel hangers, restraint anchors, channels.
  bool SichtHZ = false;
  bool SichtEJ = false;
  bool SichtMB = false;
  // The check list of all names shown (the clash rule looks at it).
  TDetailListe Inv;
  // The accessory selection for the slots of one detail: shows it and, on
  // OK, writes the chosen slots into `zubehoer` and returns true. Empty: the
  // accessory buttons do nothing.
  std::function<bool(TZubehoerArray& zubehoer)> ZubehoerWaehlen;

  // Builds and fills the whole surface from the lists.
  void OberflaecheAktualisieren();
  // Lays the sections out again after one was expanded or collapsed.
  void OberflaecheUmschalten();

  Ui::TF_Details& Form() { return *ui_; }

 protected:
  void FormShow() override;
  // "Übernehmen": the typed names into the lists.
  bool Uebernehmen() override;

 private:
  // The heading controls of a section.
  struct Kopf {
    QLabel* Titel = nullptr;
    QLabel* Anzahl = nullptr;
    QPushButton* Knopf = nullptr;
    QLabel* Bezeichnung = nullptr;
    QLabel* EBDetails = nullptr;
    QLabel* Einbauteil = nullptr;
    QLabel* Details = nullptr;
    QLabel* Montage = nullptr;
    QLabel* AnzahlKopf = nullptr;
    QWidget* Panel = nullptr;
  };
  // The controls of a row (panel hangers also the cast-in part name edit
  // and the dowel line).
  struct Zeile {
    QLabel* Bezeichnung = nullptr;
    QLineEdit* Name = nullptr;
    QLineEdit* EBName = nullptr;
    QLabel* Einbauteil = nullptr;
    QLabel* Montage = nullptr;
    QLabel* Anzahl = nullptr;
    QPushButton* Zubehoer = nullptr;
    QLineEdit* EBName2 = nullptr;
    QLabel* Einbauteil2 = nullptr;
  };

  void KopfErstellen(int32_t s);
  void ZeileErstellen(int32_t s, int32_t r);
  void ZeileFreigeben(Zeile& z);
  void ZeileFuellen(int32_t s, int32_t r);
  QLineEdit* NamensFeld(int32_t s, int32_t r, const char* praefix, karvelo::NamenFeld feld);
  void NameVerlassen(int32_t s, int32_t r, karvelo::NamenFeld feld, const QLineEdit& edit);
  // Recolours the detail-name and cast-in part name edits by the clash rule.
  void DetailKontrolle();
  void Faerben(QLineEdit& edit) const;
  void Anzeigen(int32_t s);
  void ZubehoerKlick(int32_t s, int32_t r);
  void Automatisch();
  void Loeschen();

  std::unique_ptr<Ui::TF_Details> ui_;
  std::array<Kopf, karvelo::kDetailSektionen> koepfe_;
  std::array<std::vector<Zeile>, karvelo::kDetailSektionen> zeilen_;
  std::array<std::vector<karvelo::DetailZeile>, karvelo::kDetailSektionen> zeilenDaten_;
};
