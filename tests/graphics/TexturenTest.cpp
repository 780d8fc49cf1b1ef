// The window decodes the textures on a worker thread while the OpenGL driver
// loads, and uploads them once the view's context exists. That must upload
// exactly what the one-step LoadTextures does, the brick facing at its first
// use included.

#include <gtest/gtest.h>

#include <future>

#include "graphics/GlApi.h"
#include "graphics/Grafik.h"

namespace {

using karvelo::GlApiRecorder;

TEST(TexturenTest, DecodedOnAWorkerThreadTheyUploadAsLoadTexturesDoes) {
  GlApiRecorder direkt;
  TGrafik a(direkt);
  direkt.ClearOps();
  a.LoadTextures("");

  auto texturen = std::async(std::launch::async, &TGrafik::TexturenLesen);
  GlApiRecorder vorbereitet;
  TGrafik b(vorbereitet);
  vorbereitet.ClearOps();
  b.TexturenLaden(texturen.get());

  ASSERT_EQ(vorbereitet.ops.size(), direkt.ops.size());
  for (std::size_t i = 0; i < direkt.ops.size(); ++i) {
    EXPECT_EQ(vorbereitet.ops[i].name, direkt.ops[i].name) << i;
    EXPECT_EQ(vorbereitet.ops[i].args, direkt.ops[i].args) << direkt.ops[i].name;
  }
  EXPECT_EQ(b.TexturBeschriftung(), a.TexturBeschriftung());
  EXPECT_EQ(b.TexturKlinker(), a.TexturKlinker());
}

TEST(TexturenTest, TexelsOfEachTextureAreWholeRowsWithTheColourKeyOnlyInTheAtlas) {
  // The brick facing is decoded at its first use, not with the others.
  TGrafik::Texturen t = TGrafik::TexturenLesen();
  EXPECT_EQ(t[TGrafik::kKlinker].Seite, 0);
  EXPECT_TRUE(t[TGrafik::kKlinker].Texel.empty());
  t[TGrafik::kKlinker] = TGrafik::TexturLesen(TGrafik::kKlinker);
  const int seiten[] = {512, 1024, 512, 1024};
  for (std::size_t i = 0; i < t.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(t[i].Seite, seiten[i]);
    EXPECT_EQ(t[i].Rgba, i == 1);
    EXPECT_EQ(t[i].Texel.size(), std::size_t(seiten[i]) * seiten[i] * (i == 1 ? 4 : 3));
  }
  // The atlas's alpha is 0 or 255, nothing between.
  for (std::size_t p = 3; p < t[1].Texel.size(); p += 4) {
    ASSERT_TRUE(t[1].Texel[p] == 0 || t[1].Texel[p] == 255) << p;
  }
}

}  // namespace
