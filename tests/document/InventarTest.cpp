/*
 * Checks two lookups in a detail list by designation and built-in part: the one for the detail
 * name falls back to another named detail, the one for the built-in part's name does not.
 */
#include <gtest/gtest.h>

#include "document/Inventar.h"

namespace {

// Rows are added in the order given, and the expected values depend on it, since the first or the
// last match decides.
TDetailListe Liste(
    const std::vector<std::tuple<std::string, std::string, std::string, std::string>>& d) {
  TDetailListe l;
  for (const auto& [bez, name, einb, einbName] : d) {
    l.AddEinzel(bez, name, einb, einbName, "");
  }
  return l;
}

TEST(DetailKontrolle, Precedence) {
  // The unnamed VKA row stands first, so "the first named" must skip it to reach D1.
  const TDetailListe inv = Liste({{"PK-H1", "", "VKA", ""},
                                  {"PK-H1", "D1", "Anker", "E1"},
                                  {"PK-H1", "D2", "Muffe", "E2"},
                                  {"PK-H1", "D3", "Anker", "E3"},
                                  {"PK-DZA", "", "", ""}});
  struct Fall {
    const char* bez;
    const char* einb;
    const char* erwartet;
  };
  const std::vector<Fall> faelle = {
      {"PK-H1", "Anker", "D3"},  // the last named with the same built-in part
      {"PK-H1", "Muffe", "D2"},
      {"PK-H1", "VKA", "D1"},    // only an unnamed match: the first named one
      {"PK-H1", "Sonst", "D1"},  // no match: the first named detail
      {"PK-DZA", "", ""},        // no name at all
      {"PK-Z", "", ""},          // unknown designation
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::string(f.bez) + "/" + f.einb);
    EXPECT_EQ(karvelo::DetailKontrolle(inv, f.bez, f.einb), f.erwartet);
  }
}

TEST(EinbauteilKontrolle, LastMatchOfBoth) {
  const TDetailListe inv = Liste({{"PK-H1", "D1", "Anker", "E1"},
                                  {"PK-H1", "D2", "Muffe", "E2"},
                                  {"PK-H1", "D3", "Anker", ""}});
  // D3 matches last and its empty name counts: the result is not E1 from the earlier match.
  EXPECT_EQ(karvelo::EinbauteilKontrolle(inv, "PK-H1", "Anker"), "");
  EXPECT_EQ(karvelo::EinbauteilKontrolle(inv, "PK-H1", "Muffe"), "E2");
  // Without a match the result stays empty.
  EXPECT_EQ(karvelo::EinbauteilKontrolle(inv, "PK-H1", "VKA"), "");
}

}  // namespace
