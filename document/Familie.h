#pragma once
// One product family of the open project (the panels on hangers, the panels
// on restraint anchors or the channel elements): its objects in list order
// with the index of the current one; and the reader/writer through which the
// project file reaches a family's objects without knowing their class.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Section.h"

namespace karvelo {

template <class T>
class Objektliste {
 public:
  // A family always holds at least one object: a new one holds one object
  // with its class's defaults.
  Objektliste() { Objekte.push_back(std::make_unique<T>()); }
  Objektliste(const Objektliste&) = delete;
  Objektliste& operator=(const Objektliste&) = delete;

  int32_t Anzahl() const { return static_cast<int32_t>(Objekte.size()); }
  T& operator[](int32_t i) { return *Objekte.at(static_cast<std::size_t>(i)); }
  const T& operator[](int32_t i) const { return *Objekte.at(static_cast<std::size_t>(i)); }
  T& Aktuell() { return (*this)[AktuellIndex]; }
  const T& Aktuell() const { return (*this)[AktuellIndex]; }

  // The objects own their content; callers keep at least one object and a
  // current index within the list.
  std::vector<std::unique_ptr<T>> Objekte;
  int32_t AktuellIndex = 0;
};

// Reads and writes the objects of one family for the project file. Reading
// builds new objects beside the family's current ones; only Uebernehmen
// puts them in, so a file that fails to load changes nothing.
class FamilienLeser {
 public:
  virtual ~FamilienLeser() = default;
  // Appends the lines of every object in list order.
  virtual void Schreiben(std::vector<std::string>& zeilen) const = 0;
  // Creates one new object per block and lets it read the block. May raise;
  // the family is not touched.
  virtual void Lesen(const std::vector<std::vector<std::string>>& bloecke) = 0;
  // Replaces the family's objects by the ones read, current index 0.
  virtual void Uebernehmen() noexcept = 0;
  // Drops the objects read.
  virtual void Verwerfen() noexcept = 0;
};

// Reads one block into a new object: through `Laden(lines)` or, for classes
// that read a section object, `Laden(karvelo::Section)`; then, where a
// family needs it, its `FamilieNachLaden(T&)` (found by argument-dependent
// lookup) checks or completes the object and may raise.
template <class T>
void ObjektLaden(T& o, const std::vector<std::string>& block) {
  if constexpr (requires { o.Laden(block); }) {
    o.Laden(block);
  } else {
    o.Laden(Section(block));
  }
  if constexpr (requires { FamilieNachLaden(o); }) FamilieNachLaden(o);
}

// The reader/writer of a family whose class has a default constructor (the
// object of a fresh block), `SpeicherText()` (its lines) and a `Laden` as
// ObjektLaden takes it.
template <class T>
class FamilienFormat final : public FamilienLeser {
 public:
  explicit FamilienFormat(Objektliste<T>& familie) : familie_(familie) {}

  void Schreiben(std::vector<std::string>& zeilen) const override {
    for (const auto& o : familie_.Objekte) {
      std::vector<std::string> s = o->SpeicherText();
      zeilen.insert(zeilen.end(), std::make_move_iterator(s.begin()),
                    std::make_move_iterator(s.end()));
    }
  }
  void Lesen(const std::vector<std::vector<std::string>>& bloecke) override {
    neu_.clear();
    neu_.reserve(bloecke.size());
    for (const auto& b : bloecke) {
      auto o = std::make_unique<T>();
      ObjektLaden(*o, b);
      neu_.push_back(std::move(o));
    }
  }
  void Uebernehmen() noexcept override {
    if (neu_.empty()) return;
    familie_.Objekte.swap(neu_);
    familie_.AktuellIndex = 0;
    neu_.clear();
  }
  void Verwerfen() noexcept override { neu_.clear(); }

 private:
  Objektliste<T>& familie_;
  std::vector<std::unique_ptr<T>> neu_;
};

}  // namespace karvelo
