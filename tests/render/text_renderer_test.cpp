// The text renderer keeps fonts, glyphs and measured widths between labels: a label must come
// out the same whatever was drawn before it, and a broken font file must not take it down.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/io/assets.h"
#include "platform/render/text_renderer.h"
#include "platform/render/texture_cache.h"
#include "support/engine_fixture.h"

namespace {

struct Spec {
  std::string text, font = "sans";
  int size = 40;
  float w = 400, h = 200, scale = 1;
  bool fit = false, outline = false, bold = false;
  int alignment = 4;
};

eng::LabelRun runOf(const Spec& s) {
  eng::LabelRun r;
  r.text = &s.text;
  r.font = &s.font;
  r.fontSize = s.size;
  r.color = {0.9f, 0.5f, 0.2f, 1};
  r.bestFit = s.fit;
  r.outline = s.outline;
  r.bold = s.bold;
  r.alignment = s.alignment;
  return r;
}

struct Made {
  int width = 0, height = 0;
  float blockW = 0, blockH = 0, pad = 0;
  std::vector<uint32_t> pixels;
  bool operator==(const Made&) const = default;
};

Made make(eng::TextRenderer& text, const Spec& s) {
  eng::TextRenderer::Block b = text.label(runOf(s), s.w, s.h, s.scale);
  Made m;
  if (!b.image) return m;
  m.width = b.image->width;
  m.height = b.image->height;
  m.blockW = b.width;
  m.blockH = b.height;
  m.pad = b.pad;
  m.pixels = b.image->pixels;
  return m;
}

// Labels that share sizes and fonts, with and without outlines, best fit and wrapping.
std::vector<Spec> mixedLabels() {
  return {
      {"Settings", "sans-bold", 32, 240, 48},
      {"More games", "sans-bold", 34, 220, 66, 1, true, true},
      {"Rate us", "sans-bold", 34, 220, 66, 1, true, true},
      {"Settings again", "sans-bold", 32, 240, 48, 1, false, true},
      {"<b>Bold</b> and plain, <color=#00ff00>green</color> words wrapping", "serif", 30, 200, 300, 1, false, true},
      {"WWWWWWWW", "sans", 100, 500, 120, 1, true, false},
      {"WWWWWWWW", "sans", 100, 500, 120, 0.5f, true, true},
      {"Tap a category below to open its wardrobe", "sans-bold", 40, 260, 150, 1, true, false},
      {"mono\nlines", "mono", 41, 300, 300, 1.3f, false, true, true},
  };
}

class TextRendererTest : public testing_support::EngineTest {};

TEST_F(TextRendererTest, ALabelIsTheSameWhateverWasDrawnBeforeIt) {
  auto labels = mixedLabels();
  std::vector<Made> alone;
  for (const Spec& s : labels) {
    eng::TextureCache cache;
    eng::TextRenderer text(cache);
    alone.push_back(make(text, s));
    ASSERT_GT(alone.back().pixels.size(), 0u) << s.text;
  }
  // One renderer, forwards and then backwards with new colours (new pictures, the same
  // fonts and widths): every label matches the one made by a renderer of its own.
  eng::TextureCache cache;
  eng::TextRenderer text(cache);
  for (size_t i = 0; i < labels.size(); ++i) EXPECT_TRUE(make(text, labels[i]) == alone[i]) << labels[i].text;
  for (size_t i = labels.size(); i-- > 0;) {
    Spec again = labels[i];
    again.alignment = (again.alignment + 3) % 9;  // a new key; the columns may move, the size not
    Made m = make(text, again);
    EXPECT_EQ(m.width, alone[i].width) << again.text;
    EXPECT_EQ(m.height, alone[i].height) << again.text;
  }
}

TEST_F(TextRendererTest, ManySizesCloseOldFontsButNeverOnesTheLabelUses) {
  // Far more sizes than stay open, then best-fit outlined labels that open several sizes
  // each while the open fonts are at their limit: each still matches a fresh renderer's.
  std::vector<Spec> fits = {
      {"Fitted and outlined label", "sans-bold", 90, 300, 80, 1, true, true},
      {"Another one that must shrink", "serif", 77, 260, 70, 1, true, true},
  };
  std::vector<Made> alone;
  for (const Spec& s : fits) {
    eng::TextureCache cache;
    eng::TextRenderer text(cache);
    alone.push_back(make(text, s));
  }
  eng::TextureCache cache;
  eng::TextRenderer text(cache);
  for (int size = 10; size < 130; ++size) {
    Spec s{"size " + std::to_string(size), size % 2 ? "sans" : "sans-bold", size, 900, 300, 1, false, size % 3 == 0};
    ASSERT_GT(make(text, s).pixels.size(), 0u) << size;
    if (size % 20 == 0) {
      for (size_t i = 0; i < fits.size(); ++i)
        EXPECT_TRUE(make(text, fits[i]) == alone[i]) << fits[i].text << " after size " << size;
    }
  }
  Spec first{"size 10 again", "sans-bold", 10, 900, 300};
  EXPECT_GT(make(text, first).pixels.size(), 0u) << "a closed size opens again";
}

TEST_F(TextRendererTest, ABrokenFontFileDrawsThePlaceholderAndIsReportedOnce) {
  testing_support::TempDir assets;
  std::filesystem::create_directories(assets.path() / "fonts");
  std::ofstream(assets.path() / "fonts" / "DejaVuSerif.ttf", std::ios::binary) << std::string(2048, 'x');
  std::ofstream(assets.path() / "fonts" / "DejaVuSansMono.ttf", std::ios::binary);  // empty
  eng::Assets::setRoot(assets.path());
  {
    eng::TextureCache cache;
    eng::TextRenderer text(cache);
    for (const char* family : {"serif", "mono"}) {
      for (int i = 0; i < 3; ++i) {
        Spec s{"broken " + std::to_string(i), family, 30 + i};
        eng::TextRenderer::Block b = text.label(runOf(s), s.w, s.h, s.scale);
        EXPECT_TRUE(b.placeholder) << family;
        EXPECT_EQ(b.image, cache.placeholder());
      }
    }
    EXPECT_EQ(log->count("DejaVuSerif.ttf"), 1);
    EXPECT_EQ(log->count("DejaVuSansMono.ttf"), 1);
    // The other fonts (from the system's folder) still draw.
    Spec fine{"fine", "sans", 30};
    EXPECT_FALSE(text.label(runOf(fine), fine.w, fine.h, fine.scale).placeholder);
  }
  eng::Assets::setRoot(DRESSUP_SOURCE_ASSETS);
}

// ------------------------------------------------------------------ labels made ahead

class PreparedLabelsTest : public TextRendererTest {
 protected:
  std::unique_ptr<eng::TextureCache> cacheWithStore() {
    auto cache = std::make_unique<eng::TextureCache>();
    cache->useStore(folder.path(), 1);
    return cache;
  }
  std::vector<std::string> listOf(const std::string& scene) {
    std::vector<std::string> lines;
    std::ifstream in(folder.path() / "labels" / (scene + ".txt"));
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }
  // The labels drawn in `scene` by a renderer of a run of their own (writes the list).
  void drawIn(const std::string& scene, const std::vector<Spec>& labels) {
    auto cache = cacheWithStore();
    eng::TextRenderer text(*cache);
    cache->useScene(scene);
    for (const Spec& s : labels) make(text, s);
  }
  static std::vector<Made> alone(const std::vector<Spec>& labels) {
    std::vector<Made> out;
    for (const Spec& s : labels) {
      eng::TextureCache cache;
      eng::TextRenderer text(cache);
      out.push_back(make(text, s));
    }
    return out;
  }
  testing_support::TempDir folder;
};

TEST_F(PreparedLabelsTest, TheLabelsASceneDrewAreMadeAheadInTheNextRunAndMatchThoseMadeAtNeed) {
  auto labels = mixedLabels();
  drawIn("Menu", labels);
  drawIn("Other", {{"elsewhere"}});
  ASSERT_EQ(listOf("Menu").size(), labels.size());
  auto expected = alone(labels);

  auto cache = cacheWithStore();
  eng::TextRenderer text(*cache);
  cache->prepareScene("Menu");
  text.finishPreparing();
  cache->useScene("Menu");
  for (size_t i = 0; i < labels.size(); ++i) EXPECT_TRUE(make(text, labels[i]) == expected[i]) << labels[i].text;
  EXPECT_EQ(text.preparedTaken(), labels.size()) << "every label came from the worker";
  // Drawn again: from the cache, not the worker.
  for (size_t i = 0; i < labels.size(); ++i) EXPECT_TRUE(make(text, labels[i]) == expected[i]) << labels[i].text;
  EXPECT_EQ(text.preparedTaken(), labels.size());
  // A label this run adds joins the list, after the earlier ones.
  make(text, {"new this run"});
  cache->useScene("Other");
  make(text, {"elsewhere"});
  auto list = listOf("Menu");
  ASSERT_EQ(list.size(), labels.size() + 1);
  EXPECT_NE(list.back().find("new this run"), std::string::npos);
}

TEST_F(PreparedLabelsTest, LabelsAskedForWhileTheWorkerIsAtThemComeOutRight) {
  std::vector<Spec> labels = mixedLabels();
  for (int i = 0; i < 30; ++i)
    labels.push_back(
        {"label number " + std::to_string(i), i % 2 ? "serif" : "sans", 20 + i, 300, 200, 1, i % 3 == 0, i % 4 == 0});
  drawIn("Busy", labels);
  auto expected = alone(labels);
  for (int round = 0; round < 3; ++round) {
    auto cache = cacheWithStore();
    eng::TextRenderer text(*cache);
    cache->prepareScene("Busy");
    // At once, from the end: some are queued still, one may be in the making, some made.
    for (size_t i = labels.size(); i-- > 0;) EXPECT_TRUE(make(text, labels[i]) == expected[i]) << labels[i].text;
    text.finishPreparing();
    EXPECT_LE(text.preparedTaken(), labels.size());
  }
}

TEST_F(PreparedLabelsTest, WithoutAListOfItsOwnTheBuildsStoreGivesIt) {
  std::vector<Spec> labels = {{"from the build", "sans-bold", 44}, {"second", "serif", 30, 300, 100, 1, true, true}};
  drawIn("Menu", labels);  // the folder stands for the build's store here
  testing_support::TempDir own;
  auto expected = alone(labels);
  auto cache = std::make_unique<eng::TextureCache>();
  cache->useStore(own.path(), 1, folder.path());
  eng::TextRenderer text(*cache);
  cache->prepareScene("Menu");
  text.finishPreparing();
  cache->useScene("Menu");
  for (size_t i = 0; i < labels.size(); ++i) EXPECT_TRUE(make(text, labels[i]) == expected[i]) << labels[i].text;
  EXPECT_EQ(text.preparedTaken(), labels.size());
}

TEST_F(PreparedLabelsTest, LabelsMadeForTheSceneBeforeTheLastPreparedOneAreLetGo) {
  // The scene showing while the next one is prepared may still draw its own labels; those of
  // the one before it are dropped.
  drawIn("A", {{"scene a"}});
  drawIn("B", {{"scene b"}});
  drawIn("C", {{"scene c"}});
  auto cache = cacheWithStore();
  eng::TextRenderer text(*cache);
  for (const char* scene : {"A", "B", "C"}) {
    cache->prepareScene(scene);
    text.finishPreparing();
  }
  EXPECT_FALSE(make(text, {"scene a"}).pixels.empty()) << "made when drawn";
  EXPECT_EQ(text.preparedTaken(), 0u) << "two preparations ago: let go";
  EXPECT_FALSE(make(text, {"scene b"}).pixels.empty());
  EXPECT_EQ(text.preparedTaken(), 1u) << "the last scene's labels wait while the next is prepared";
  EXPECT_FALSE(make(text, {"scene c"}).pixels.empty());
  EXPECT_EQ(text.preparedTaken(), 2u);
}

TEST_F(PreparedLabelsTest, ADamagedListIsIgnoredLineByLineAndAMissingFontIsStillReportedOnce) {
  testing_support::TempDir assets;
  std::filesystem::create_directories(assets.path() / "fonts");
  std::ofstream(assets.path() / "fonts" / "DejaVuSerif.ttf", std::ios::binary) << std::string(4096, 'z');
  eng::Assets::setRoot(assets.path());
  std::vector<Spec> good = {{"fine", "sans", 30}, {"broken serif", "serif", 30}};
  drawIn("Damaged", good);
  auto lines = listOf("Damaged");
  ASSERT_EQ(lines.size(), 2u);
  const std::string bad[] = {
      "",
      "garbage",
      "30 4 1 1 1 1 1 400 200 1",                // no font or text
      "30 4 1 1 1 1 1 400 200 1\tsans\t",        // no text
      "30 4 1 1 1 1 1 400 200 1\tcomic\thello",  // unknown font
      "0 4 1 1 1 1 1 400 200 1\tsans\tzero size",
      "30 99 1 1 1 1 1 400 200 1\tsans\tbad alignment",
      "30 4 1 nan 1 1 1 400 200 1\tsans\tnot a number",
      "30 4 1 1 1 1 1 400 200 -1\tsans\tnegative scale",
      "999999999999 4 1 1 1 1 1 400 200 1\tsans\ttoo big",
      "30 4 1 1 1 1 1 1e30 1e30 1\tsans\thuge rectangle",
      "30 4 1 1 1 1 1 400 200 1\tsans\t" + std::string(100000, 'W'),
  };
  {
    std::ofstream out(folder.path() / "labels" / "Damaged.txt", std::ios::trunc);
    for (const std::string& b : bad) out << b << "\n";
    for (const std::string& l : lines) out << l << "\n";
  }
  log->clear();
  auto cache = cacheWithStore();
  eng::TextRenderer text(*cache);
  cache->prepareScene("Damaged");
  text.finishPreparing();
  EXPECT_FALSE(make(text, good[0]).pixels.empty());
  EXPECT_EQ(text.preparedTaken(), 1u) << "the worker made the good label";
  for (int i = 0; i < 2; ++i) {
    eng::TextRenderer::Block b = text.label(runOf(good[1]), good[1].w, good[1].h, good[1].scale);
    EXPECT_TRUE(b.placeholder);
  }
  EXPECT_EQ(log->count("DejaVuSerif.ttf"), 1) << "reported by the renderer, not by the worker";
  eng::Assets::setRoot(DRESSUP_SOURCE_ASSETS);
}

}  // namespace
