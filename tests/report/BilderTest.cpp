// The pictures drawn at build time are embedded as PNG under their names.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Resources.h"

namespace {

uint32_t Be32(std::string_view d, std::size_t at) {
  uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(d[at + i]);
  return v;
}

TEST(BilderTest, ReportPicturesArePngOfTheirSize) {
  struct Fall {
    const char* name;
    uint32_t breite, hoehe;
  };
  const Fall faelle[] = {{"HakenPositiv", 64, 64}, {"HakenNegativ", 64, 64},
                         {"WarnungGelb", 64, 64},  {"WarnungRot", 64, 64},
                         {"StopHand", 64, 64},     {"ZUVOLogo", 150, 185}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string_view d = karvelo::OpenResource(f.name);
    ASSERT_GT(d.size(), 24u);
    EXPECT_EQ(d.substr(0, 8), std::string_view("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(d.substr(12, 4), "IHDR");
    EXPECT_EQ(Be32(d, 16), f.breite);
    EXPECT_EQ(Be32(d, 20), f.hoehe);
  }
}

}  // namespace
