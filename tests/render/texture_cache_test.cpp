// The texture cache: raster sizes in steps, placeholders for missing and unreadable
// pictures reported once, and the budget.
#include <SDL.h>
#include <gtest/gtest.h>

#include "picture_fixture.h"
#include "platform/render/texture_cache.h"

namespace render_test {
namespace {

class TextureCacheTest : public PictureTest {
 protected:
  void SetUp() override {
    PictureTest::SetUp();
    surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    cache = std::make_unique<eng::TextureCache>(renderer);
  }
  void TearDown() override {
    cache.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    PictureTest::TearDown();
  }
  static std::pair<int, int> size(SDL_Texture* t) {
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    return {w, h};
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<eng::TextureCache> cache;
};

TEST_F(TextureCacheTest, SvgIsRasterisedAtTheDrawnSizeInStepsSoAnimatedScalesReuseAFew) {
  SDL_Texture* first = cache->picture("sprites/quadrants.svg", false, 100, 100, 300, 300);
  auto [w, h] = size(first);
  EXPECT_GE(w, 300);
  EXPECT_LE(w, 300 * 1.1);
  EXPECT_EQ(w, h);
  for (int i = 0; i <= 120; ++i) {
    cache->beginFrame();
    float px = 300 * (1 + 0.2f * static_cast<float>(i) / 120);
    cache->picture("sprites/quadrants.svg", false, 100, 100, px, px);
  }
  EXPECT_LE(cache->loads(), 4u) << "a 20% growth passes through about three raster steps";
  EXPECT_EQ(cache->picture("sprites/quadrants.svg", false, 100, 100, 300, 300), first) << "the first size is still cached";
  // Steps are at most about 9% apart and never below the asked scale.
  for (float s : {0.1f, 0.37f, 1.0f, 1.05f, 2.5f, 11.0f}) {
    EXPECT_GE(eng::TextureCache::scaleStep(s), s * 0.999f);
    EXPECT_LE(eng::TextureCache::scaleStep(s), s * 1.095f);
  }
}

TEST_F(TextureCacheTest, MissingAndUnreadablePicturesGiveThePlaceholderAndAreReportedOnce) {
  writeAsset("sprites/broken.svg", "this is not a picture");
  writeAsset("sprites/broken.png", "\x89PNG but not really");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(cache->picture("sprites/missing.svg", true, 0, 0, 50, 50), cache->placeholder());
    EXPECT_EQ(cache->picture("sprites/broken.svg", false, 100, 100, 50, 50), cache->placeholder());
    EXPECT_EQ(cache->picture("sprites/broken.png", false, 0, 0, 50, 50), cache->placeholder());
    EXPECT_EQ(cache->picture("../outside.svg", false, 0, 0, 50, 50), cache->placeholder());
  }
  EXPECT_EQ(log->count("sprites/broken.svg"), 1);
  EXPECT_EQ(log->count("sprites/broken.png"), 1);
  EXPECT_EQ(log->count("../outside.svg"), 1);
  EXPECT_EQ(log->count("sprites/missing.svg"), 0) << "a missing sprite was already reported when it was looked up";
}

TEST_F(TextureCacheTest, OverTheBudgetTheLeastRecentlyUsedGoButThisFramesStay) {
  cache->setBudget(3 * 64 * 64 * 4, 100);
  for (int i = 0; i < 6; ++i) {
    cache->beginFrame();
    std::string name = "sprites/s" + std::to_string(i) + ".svg";
    writeAsset(name, kWhiteSquare);
    ASSERT_NE(cache->picture(name, false, 100, 100, 64, 64), cache->placeholder());
  }
  EXPECT_LE(cache->count(), 3u);
  EXPECT_LE(cache->bytes(), 3u * 70 * 70 * 4);
  // Within one frame nothing in use is dropped, even over the budget.
  cache->beginFrame();
  std::vector<SDL_Texture*> used;
  for (int i = 0; i < 6; ++i) used.push_back(cache->picture("sprites/s" + std::to_string(i) + ".svg", false, 100, 100, 64, 64));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(cache->find("sprites/s" + std::to_string(i) + ".svg|" + std::to_string(size(used[i]).first) + "x" +
                                                    std::to_string(size(used[i]).second)),
                                        used[i]);
}

}  // namespace
}  // namespace render_test
