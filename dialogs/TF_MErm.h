#pragma once
// "Speichern der Massenermittlung": what the quantity save needs (customer,
// project, document, date, order and process numbers, the families to
// store), with the stored documents of the quantity database as a tree of
// years, customers and projects and a list of the chosen project's
// documents, and a search by part of the customer's and project's names.
// Choosing a customer or project fills the fields. The dialog writes
// nothing to the database; the caller saves after OK.
//
// German in both languages (no language table). Fields and boxes keep their
// values from one show to the next; only the date is refilled.

#include <cstdint>
#include <functional>
#include <memory>

#include "core/ProjektDaten.h"
#include "dialogs/DialogBasis.h"

namespace Ui {
class TF_MErm;
}
class QTreeWidgetItem;

namespace karvelo {
class DatabaseError;
class TMErmUebergabe;
struct SuchFilter;
}  // namespace karvelo

class TF_MErm final : public karvelo::DialogBasis {
 public:
  explicit TF_MErm(QWidget* parent);
  ~TF_MErm() override;

  // The save record: the caller sets its staff member and date before the
  // show; on OK it holds the fields, the family boxes and the ids of the
  // customer and project chosen in the tree.
  TSpeicherDaten MErm_Speicherung;
  // The database link of the lookups (not owned); without one, or while it
  // is not connected, the tree stays empty.
  karvelo::TMErmUebergabe* Verbindung = nullptr;
  // Run at every show while the link is not connected (also when the
  // server ended the connection since its last use), and before a lookup
  // while it is not: connects it again (and tells the user when that
  // fails).
  std::function<void()> Verbinden;
  // A lookup failed: tells the user which database and why, in the
  // window's language. Without it the dialog tells the cause itself.
  std::function<void(const karvelo::DatabaseError&)> AbfrageFehler;
  // The current year (years after it are not shown); 0: today's.
  int32_t Jahr = 0;

  Ui::TF_MErm& Form() { return *ui_; }

 protected:
  // The connection checked (and made anew when it is gone), the date from
  // the record, the year tree built anew.
  void FormShow() override;
  // Refuses an invalid date (string 50) and a text the save would refuse
  // before sending anything (the cause told, the field marked, everything
  // typed kept), then writes the fields and boxes into the record.
  bool Uebernehmen() override;

 private:
  void JahrLaden();
  void TV_KundenChange(QTreeWidgetItem* knoten);
  void Btn_SucheClick();
  karvelo::SuchFilter SuchBedingung() const;
  int32_t KnotenJahr(const QTreeWidgetItem* knoten) const;
  // Runs a lookup; a database failure goes to AbfrageFehler.
  template <class F>
  void Abfrage(F&& f);

  std::unique_ptr<Ui::TF_MErm> ui_;
};
