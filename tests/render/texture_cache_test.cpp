// The texture cache: raster sizes in steps, placeholders for missing and unreadable
// pictures reported once, and the budget.
#include <gtest/gtest.h>

#include "picture_fixture.h"
#include "platform/render/texture_cache.h"

namespace render_test {
namespace {

class TextureCacheTest : public PictureTest {
 protected:
  void SetUp() override {
    PictureTest::SetUp();
    cache = std::make_unique<eng::TextureCache>();
  }
  std::unique_ptr<eng::TextureCache> cache;
};

TEST_F(TextureCacheTest, StillSizesGetExactRastersAndAnimatedSizesReuseAFewSteps) {
  const eng::RasterImage* first = cache->picture("sprites/quadrants.svg", false, 100, 100, 300, 300);
  EXPECT_EQ(first->width, 300) << "seen for the first time: exactly the drawn size";
  EXPECT_EQ(first->height, 300);
  for (int i = 0; i <= 120; ++i) {
    cache->beginFrame();
    float px = 300 * (1 + 0.2f * static_cast<float>(i) / 120);
    const eng::RasterImage* img = cache->picture("sprites/quadrants.svg", false, 100, 100, px, px);
    EXPECT_GE(img->width, static_cast<int>(px) - 1) << "never drawn from a raster much smaller than needed";
  }
  // About three raster steps, and now and then an exact raster where the rounded size stood
  // still for three frames; never one per frame.
  EXPECT_LE(cache->loads(), 8u);
  size_t before = cache->loads();
  const eng::RasterImage* still = nullptr;
  for (int i = 0; i < 3; ++i) {
    cache->beginFrame();
    still = cache->picture("sprites/quadrants.svg", false, 100, 100, 333, 333);
  }
  EXPECT_EQ(still->width, 333) << "a size held for three frames gets its own raster";
  EXPECT_LE(cache->loads(), before + 2) << "that raster, and at most the step drawn meanwhile (steps passed are dropped)";
  EXPECT_EQ(cache->picture("sprites/quadrants.svg", false, 100, 100, 300, 300), first) << "the first size is still cached";
  // A stretched shape is drawn from a raster of the picture's own proportions.
  const eng::RasterImage* wide = cache->picture("sprites/quadrants.svg", false, 100, 100, 400, 100);
  EXPECT_EQ(wide->width, wide->height);
  EXPECT_GE(wide->width, 400);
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
  EXPECT_LE(cache->bytes(), 3u * 64 * 64 * 4);
  // Within one frame nothing in use is dropped, even over the budget.
  cache->beginFrame();
  std::vector<const eng::RasterImage*> used;
  for (int i = 0; i < 6; ++i) used.push_back(cache->picture("sprites/s" + std::to_string(i) + ".svg", false, 100, 100, 64, 64));
  EXPECT_GE(cache->count(), 6u);
  for (auto* img : used) {
    EXPECT_NE(img, cache->placeholder());
    EXPECT_GT(img->width, 0) << "every picture of this frame is still alive";
  }
}

}  // namespace
}  // namespace render_test
