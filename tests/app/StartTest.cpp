// Start-up decisions without widgets: combo lists, the in-house domain and
// the caption.

#include "app/ComboInhalt.h"
#include "app/Start.h"
#include "core/Hilfsfunktionen.h"
#include "model/panel/DruckZugAnker.h"
#include "tests/support/TestSupport.h"

namespace {

class StartTest : public karvelo::test::GlobalsTest {
 protected:
  static std::vector<std::string> Liste(const std::string& name) {
    for (const auto& [n, items] : karvelo::ComboListen()) {
      if (n == name) return items;
    }
    ADD_FAILURE() << "no list " << name;
    return {};
  }
};

TEST_F(StartTest, ComboListsWithBothSeparators) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Liste("CB_PKE_q_k"), (V{"0,5", "1,0", "2,0"}));
  EXPECT_EQ(Liste("CB_VKA_staendig"), (V{"1,00", "1,35"}));
  EXPECT_EQ(Liste("CB_VKA_veraenderlich"), (V{"1,00", "1,50"}));
  EXPECT_EQ(Liste("CB_W_hd"), (V{">=5", "1", "<0,25"}));
  EXPECT_EQ(Liste("CB_DZo"), (V{"PK-DZA-2,0", "PK-DZA-3,5", "PK-DZA-6,0", "-"}));
  globals_.PointStyle();
  EXPECT_EQ(Liste("CB_PKE_q_k"), (V{"0.5", "1.0", "2.0"}));
  EXPECT_EQ(Liste("CB_VKA_staendig"), (V{"1.00", "1.35"}));
  // Part designations keep their comma.
  EXPECT_EQ(Liste("CB_DZo"), (V{"PK-DZA-2,0", "PK-DZA-3,5", "PK-DZA-6,0", "-"}));
  EXPECT_EQ(Liste("CB_DZo_WA"), (V{"PK-WA-3,5-M12", "PK-WA-7,0-M12", "PK-WA-7,0-M16"}));
  // Lists without numbers do not follow the separator.
  EXPECT_EQ(Liste("CB_PKE_Material"), (V{"1.4362", "1.4062"}));
  EXPECT_EQ(Liste("CB_VKA_GR_Betondeckung"), (V{"25", "30", "35", "40", "45", "50"}));
  EXPECT_EQ(Liste("CB_VKA_Betondeckung"), (V{"30", "35", "40", "45", "50"}));
  EXPECT_EQ(Liste("CB_VKA_Schiene").size(), 5u);  // VKA-CE 53/34 is not offered
  EXPECT_EQ(Liste("CB_PKE_Profiltyp").back(), "8");
}

// The plate page hands the chosen item to the part: with the decimal point
// every item but "-" must still choose its plate.
TEST_F(StartTest, PlateComboItemsChooseTheirPlateWithEitherSeparator) {
  for (const bool punkt : {false, true}) {
    if (punkt) globals_.PointStyle();
    for (const std::string& item : Liste("CB_DZo")) {
      SCOPED_TRACE(item);
      TDruckZugAnker a;
      a.MaszeSetzen(item);
      if (item == "-") {
        EXPECT_EQ(a.DZIndex, -1);
      } else {
        EXPECT_GE(a.DZIndex, 0);
        EXPECT_EQ(a.GetDZAName(false), item);
      }
    }
  }
}

TEST_F(StartTest, DomainOfTheAccount) {
  struct Fall {
    const char* konto;
    const char* host;
    const char* domaene;
  };
  const Fall faelle[] = {
      {"BREKKSTAD\\mueller", "ignored.example", "BREKKSTAD"},
      {"mueller@BREKKSTAD.LOCAL", "ignored.example", "BREKKSTAD.LOCAL"},
      {"mueller", "werk.brekkstad.local", "WERK.BREKKSTAD.LOCAL"},
      {"mueller", "", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.konto);
    EXPECT_EQ(karvelo::DomaeneVonKonto(f.konto, f.host), f.domaene);
  }
}

TEST_F(StartTest, InHouseTestUsesTheProgramsOwnAccount) {
  std::string user = "vorher", domain;
  EXPECT_FALSE(karvelo::UsernameKontrolle(user, domain, ""));  // an empty word never matches
  EXPECT_FALSE(user.empty());
  EXPECT_NE(user, "vorher");
  EXPECT_FALSE(karvelo::UsernameKontrolle(user, domain, "KEIN-SOLCHES-WORT-XYZ"));
}

TEST_F(StartTest, Caption) {
  EXPECT_EQ(karvelo::TitelTextBilden("3.1.89", "Firma"),
            "KARVELOstructor 3.1.89" + std::string(55, ' ') + "Firma");
}

}  // namespace
