/*
 * Finds a channel page table row by name and event, hands it to the editor with made-up control
 * values, and follows an OK answer to its end.
 */
#include "tests/support/SeitenBedienung.h"

#include <gtest/gtest.h>

#include "pages/VKA_Eingaben.h"

namespace karvelo::test {

TFolgen VKA_Bedienen(TProjektEditor& ed, const std::string& name, TBedienArt art, bool an,
                     const std::map<std::string, std::string>& felder) {
  for (const TBedienung& b : VKA_Bedienungen()) {
    if (b.Control != name || b.Art != art) continue;
    TBedienEreignis e;
    e.Haken = an;
    e.FeldText = [felder](const std::string& n) {
      const auto i = felder.find(n);
      return i == felder.end() ? std::string() : i->second;
    };
    e.FeldIndex = [](const std::string&) { return -1; };
    // Every other box reads as the opposite of `an`: with a radio button turned on, its neighbours
    // read as off.
    e.FeldHaken = [name, an](const std::string& n) { return n == name ? an : !an; };
    e.FeldAktiv = [](const std::string&) { return false; };
    TFolgen f = ed.Bedienen(Familie::VKA, b, e, DialogAufrufe{});
    if (f.Frage) {
      for (auto& [antwort, aktion] : f.Frage->Aktionen) {
        // The OK action's result replaces the first one; a question without an OK answer is
        // returned unanswered.
        if (antwort == TAntwort::Ok) return aktion();
      }
    }
    return f;
  }
  ADD_FAILURE() << "no row " << name;
  return TFolgen{};
}

}  // namespace karvelo::test
