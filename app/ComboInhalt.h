#pragma once
// The fixed choice lists of the input pages, filled once at start, and the
// key filter that keeps the wind combos to their lists.

#include <QObject>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace karvelo {

// Every list filled at start, in filling order: combo name and items.
// Numbers are written with Dezimaltrenner().
std::vector<std::pair<std::string, std::vector<std::string>>> ComboListen();

// The ten wind combos of both panel pages; typing into them does nothing.
const std::vector<std::string>& WindCombos();

// Appends the lists to the combos of `fenster` found by name (a combo whose
// page is not built has nothing to fill). Appends, never clears: called
// once at start.
void ComboInit(QWidget& fenster);

// Discards every typed character of the combos it is installed on.
class CB_KeyPress final : public QObject {
 public:
  using QObject::QObject;
  // Installs the filter on the wind combos of `fenster` that exist.
  void Installieren(QWidget& fenster);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace karvelo
