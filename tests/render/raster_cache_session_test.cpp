// The raster cache over a session: the sizes a window passes through while it is resized
// are drawn but not kept, the folder stays within its budget over many sizes and two shows,
// scene lists forget what was not drawn for a few visits, and labels are made for what the
// frame shows, a bounded number a frame in a window.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "picture_fixture.h"
#include "platform/core/draw_commands.h"
#include "platform/io/settings.h"
#include "platform/render/canvas_renderer.h"
#include "platform/render/raster_store.h"
#include "platform/render/text_renderer.h"
#include "platform/render/texture_cache.h"
#include "platform/ui/scene_drawer.h"

namespace render_test {
namespace {

namespace fs = std::filesystem;

struct Folder {
  std::uintmax_t bytes = 0;        // as the disk holds them, in whole blocks
  std::uintmax_t rasterBytes = 0;  // of the rasters' own
  int rasters = 0;
};
Folder folderOf(const fs::path& dir) {
  Folder f;
  if (!fs::exists(dir)) return f;
  for (auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file()) {
      f.bytes += (e.file_size() + 4095) / 4096 * 4096;
      if (e.path().extension() == ".raw") ++f.rasters, f.rasterBytes += e.file_size();
    }
  return f;
}

// ------------------------------------------------------------------ the game's own shows

class ResizedShows : public testing_support::EngineTest {
 protected:
  // Plays each show, its frame taking each of `sizes` for a few frames (as a window being
  // resized does), then held at the last one.
  void play(const fs::path& store, const std::vector<std::pair<int, int>>& sizes,
            const std::function<void()>& afterEachSize = {}) {
    eng::CanvasRenderer renderer;
    renderer.textures().useStore(store, 2);
    eng::FrameBuffer frame;
    for (const char* show : {"FancyDressShow", "CasualCulture"}) {
      ASSERT_TRUE(engine->scenes.loadSceneNow(show));
      for (auto [w, h] : sizes) {
        frame.resize(w, h);
        for (int i = 0; i < 3; ++i) draw(renderer, frame);
        if (afterEachSize) {
          renderer.textures().finishPreparing();
          afterEachSize();
        }
      }
      for (int i = 0; i < eng::TextureCache::kSettleFrames + 5; ++i) draw(renderer, frame);
    }
    renderer.textures().finishPreparing();
  }
  void draw(eng::CanvasRenderer& renderer, eng::FrameBuffer& frame) {
    frames(1);
    eng::DrawCommandList list;
    eng::drawScenes(engine->scenes, list, nullptr);
    renderer.draw(list, frame);
  }
  static std::vector<std::pair<int, int>> fiftySizes() {
    std::vector<std::pair<int, int>> sizes;
    for (int i = 0; i < 50; ++i) sizes.emplace_back(135 + 3 * i, 240 + 4 * i);
    return sizes;
  }
};

TEST_F(ResizedShows, FiftyWindowSizesAndTwoShowsKeepLittleMoreThanTheLastSizeAlone) {
  useGameScenes();
  testing_support::TempDir resized, still;
  auto sizes = fiftySizes();
  play(resized.path(), sizes);
  // The same frames at the window's first size, then at the last size all along: the same
  // things come on screen in the same time.
  std::vector<std::pair<int, int>> twoSizes(sizes.size(), sizes.back());
  twoSizes.front() = sizes.front();
  play(still.path(), twoSizes);
  Folder a = folderOf(resized.path()), b = folderOf(still.path());
  EXPECT_GT(b.rasters, 0);
  EXPECT_GE(a.rasters, b.rasters);
  // A small picture whose pixel size stays the same across several window sizes held still
  // at it, and may be kept; every other size the window passed through is not.
  EXPECT_LE(a.rasterBytes, b.rasterBytes + b.rasterBytes / 20) << a.rasters << " rasters against " << b.rasters;
  eng::RasterStore store(resized.path());
  for (const char* show : {"FancyDressShow", "CasualCulture"}) {
    size_t atRest = eng::RasterStore(still.path()).sceneList(show).size();
    EXPECT_GT(atRest, 0u) << show;
    EXPECT_LE(store.sceneList(show).size(), atRest + atRest / 10) << show;
  }
}

TEST_F(ResizedShows, FiftyWindowSizesAndTwoShowsStayWithinTheBudget) {
  useGameScenes();
  const std::uint64_t budget = 2u << 20;
  eng::Settings::set("rasterCache.budgetMegabytes", 2);
  testing_support::TempDir store;
  std::uintmax_t most = 0;
  // Each size held long enough to be kept: the budget alone bounds the folder.
  auto sizes = fiftySizes();
  eng::CanvasRenderer renderer;
  renderer.textures().useStore(store.path(), 2);
  eng::FrameBuffer frame;
  for (const char* show : {"FancyDressShow", "CasualCulture"}) {
    ASSERT_TRUE(engine->scenes.loadSceneNow(show));
    for (auto [w, h] : sizes) {
      frame.resize(w, h);
      for (int i = 0; i < eng::TextureCache::kSettleFrames + 1; ++i) draw(renderer, frame);
      renderer.textures().finishPreparing();
      most = std::max(most, folderOf(store.path()).bytes);
    }
  }
  EXPECT_LE(most, budget);
  EXPECT_GT(folderOf(store.path()).rasters, 0);
  eng::Settings::reload();
}

// ------------------------------------------------------------------ lists and kept sizes

class CacheSession : public PictureTest {
 protected:
  void SetUp() override {
    PictureTest::SetUp();
    folder = std::make_unique<testing_support::TempDir>();
  }
  std::unique_ptr<testing_support::TempDir> folder;
};

TEST_F(CacheSession, ASizeIsKeptOnceItHeldStillOrWasOnScreenWhenTheSceneWasLeft) {
  struct Case {
    const char* name;
    int framesAtRest;
    bool leaveScene;
    bool kept;  // the size it came to rest at
  };
  const Case cases[] = {
      {"held still", eng::TextureCache::kSettleFrames + 5, false, true},
      {"scene left once the size is drawn exactly", 3, true, true},
      {"resized only, then forgotten", 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir dir;
    eng::TextureCache cache;
    cache.useStore(dir.path(), 1);
    cache.useScene("Show");
    cache.setOutputSize(540, 960);
    // A window dragged to twenty sizes, three frames each; the picture follows its size.
    for (int s = 0; s < 20; ++s)
      for (int i = 0; i < 3; ++i) {
        cache.beginFrame();
        cache.setOutputSize(540 + s * 20, 960 + s * 35);
        cache.picture("sprites/quadrants.svg", false, 100, 100, 60.0f + s * 7, 60.0f + s * 7);
      }
    for (int i = 0; i < c.framesAtRest; ++i) {
      cache.beginFrame();
      cache.setOutputSize(2000, 3000);
      cache.picture("sprites/quadrants.svg", false, 100, 100, 300, 300);
    }
    if (c.leaveScene) {
      cache.beginFrame();
      cache.useScene("Other");
    }
    for (int i = 0; i < 200; ++i) cache.beginFrame();  // time for what was left to be forgotten
    cache.finishPreparing();
    eng::RasterStore store(dir.path());
    const std::string key = eng::RasterStore::contentKey(kQuadrants);
    for (int s = 1; s < 20; ++s)  // the first size was the window's own before it was dragged
      EXPECT_FALSE(store.load(key, 60 + s * 7, 60 + s * 7)) << "a size passed through: " << 60 + s * 7;
    EXPECT_EQ(store.load(key, 300, 300).has_value(), c.kept);
  }
}

TEST_F(CacheSession, ASceneListForgetsPicturesNotDrawnForAFewVisits) {
  auto visit = [&](bool drawFirst) {
    eng::TextureCache cache;
    cache.useStore(folder->path(), 1);
    cache.useScene("Menu");
    if (drawFirst) cache.picture("sprites/quadrants.svg", false, 100, 100, 80, 80);
    cache.picture("sprites/white.svg", false, 100, 100, 64, 64);
    cache.useScene("Other");
    cache.finishPreparing();
  };
  auto listed = [&] {
    std::set<std::string> paths;
    for (auto& u : eng::RasterStore(folder->path()).sceneList("Menu")) paths.insert(u.path);
    return paths;
  };
  visit(true);
  EXPECT_EQ(listed().size(), 2u);
  for (int v = 1; v <= eng::TextureCache::kForgetVisits; ++v) {
    visit(false);
    EXPECT_TRUE(listed().count("sprites/quadrants.svg")) << "still listed after " << v << " visits without it";
  }
  visit(false);
  EXPECT_EQ(listed(), std::set<std::string>{"sprites/white.svg"});
  // Drawn again in time, its age starts again.
  visit(true);
  for (int v = 1; v <= eng::TextureCache::kForgetVisits; ++v) visit(false);
  EXPECT_TRUE(listed().count("sprites/quadrants.svg"));
}

// ------------------------------------------------------------------ labels

eng::DrawCommand textCommand(const std::string* text, float x, float y) {
  eng::DrawCommand c;
  c.op = eng::DrawOp::Text;
  c.transform = eng::Affine2::translate(x, y);
  c.rect = c.cullRect = {-100, -15, 100, 15};
  c.text.text = text;
  c.text.fontSize = 20;
  return c;
}

TEST_F(CacheSession, AWindowMakesABoundedNumberOfLabelsAFrameAndOffScreenFramesMakeAll) {
  std::vector<std::string> texts;
  for (int i = 0; i < 1000; ++i) texts.push_back("label " + std::to_string(i));
  for (bool window : {true, false}) {
    SCOPED_TRACE(window ? "window" : "off-screen");
    eng::TextureCache cache;
    cache.allowStandIns(window);
    eng::TextRenderer text(cache);
    auto frame = [&] {
      cache.beginFrame();
      int drawn = 0;
      for (const std::string& t : texts) {
        eng::LabelRun run;
        run.text = &t;
        run.fontSize = 20;
        drawn += text.label(run, 200, 30, 1).image != nullptr;
      }
      return drawn;
    };
    int first = frame();
    if (window) {
      EXPECT_EQ(text.made(), eng::TextRenderer::kLabelsPerFrame);
      EXPECT_EQ(first, static_cast<int>(eng::TextRenderer::kLabelsPerFrame));
      int frames = 1;
      while (frame() < 1000 && frames < 100) ++frames;
      EXPECT_EQ(frames,
                static_cast<int>((1000 + eng::TextRenderer::kLabelsPerFrame - 1) / eng::TextRenderer::kLabelsPerFrame) - 1);
    } else {
      EXPECT_EQ(first, 1000);
    }
    EXPECT_EQ(text.made(), 1000u) << "each label made once";
  }
}

// A long list of rows behind a mask: the first frame makes the labels of the rows that show.
TEST_F(CacheSession, AMaskedListOfManyThousandLabelsMakesOnlyTheVisibleOnesForItsFirstFrame) {
  const int rows = 20000;
  std::vector<std::string> texts;
  for (int i = 0; i < rows; ++i) texts.push_back("row " + std::to_string(i));
  eng::DrawCommandList list;
  list.background = {1, 1, 1, 1};
  for (int i = 0; i < rows; ++i) {
    eng::DrawCommand c = textCommand(&texts[i], 540, -200.0f - 40.0f * i);
    c.clipped = true;
    c.clip = {340, -600, 740, -200};  // ten rows show
    list.commands.push_back(c);
  }
  eng::CanvasRenderer renderer;
  eng::FrameBuffer frame;
  frame.resize(108, 192);
  renderer.draw(list, frame);
  EXPECT_LE(renderer.labelsMade(), 12u);
  EXPECT_GE(renderer.labelsMade(), 10u);
}

}  // namespace
}  // namespace render_test
