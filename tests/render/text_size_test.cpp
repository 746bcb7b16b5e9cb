// The player's text size: at 125 and 150 % every label grows, and stays inside its
// rectangle, best fit or not: a label that had room grows, one that had none keeps fitting.
#include <gtest/gtest.h>

#include <algorithm>

#include "picture_fixture.h"
#include "platform/core/accessibility.h"

namespace render_test {
namespace {

class TextSizeTest : public PictureTest {
 protected:
  struct Ink {
    float xMin = 1e9f, xMax = -1e9f, yMin = 1e9f, yMax = -1e9f;
    int pixels = 0;
    float height() const { return pixels ? yMax - yMin : 0; }
  };
  // Canvas bounds of the pixels that are not the black background.
  Ink ink() const {
    Ink k;
    for (int y = 0; y < frame.height; ++y)
      for (int x = 0; x < frame.width; ++x) {
        if (near(pixel(x, y), kBlack, 30)) continue;
        ++k.pixels;
        eng::Vec2 c = box.toCanvas({static_cast<float>(x), static_cast<float>(y)});
        k.xMin = std::min(k.xMin, c.x), k.xMax = std::max(k.xMax, c.x);
        k.yMin = std::min(k.yMin, c.y), k.yMax = std::max(k.yMax, c.y);
      }
    return k;
  }
  Ink drawAt(int percent, const std::string& fields, float w, float h) {
    eng::access::options().textSize = percent;
    loadScene(canvasScene(R"({"name": "L", "transform": {"size": [)" + std::to_string(w) + ", " + std::to_string(h) +
                          R"(]}, "components": [{"type": "Text", )" + fields + "}]}"),
              "L" + std::to_string(++scenes_));
    draw();
    return ink();
  }
  int scenes_ = 0;
};

TEST_F(TextSizeTest, EveryLabelGrowsWithinItsRectangle) {
  struct Case {
    const char* what;
    const char* fields;
    float w, h;
    bool grows150;  // room enough to grow by half
  };
  // Widths and heights like the menus' labels: roomy, a tight one-liner, best fit, two lines.
  const Case cases[] = {
      {"roomy title", R"("text": "Settings", "fontSize": 60, "color": "#ffffff")", 760, 200, true},
      {"tight caption", R"("text": "Reset progress", "fontSize": 44, "color": "#ffffff")", 400, 64, false},
      {"best fit button", R"("text": "Privacy choices", "fontSize": 32, "color": "#ffffff", "bestFit": true)", 300, 76, false},
      {"a message of lines",
       R"("text": "Coins, unlocked items and shows go back to a new game.", "fontSize": 40, "color": "#ffffff")", 700, 200,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ink base = drawAt(100, c.fields, c.w, c.h);
    ASSERT_GT(base.pixels, 50);
    for (int percent : {125, 150}) {
      SCOPED_TRACE(percent);
      Ink grown = drawAt(percent, c.fields, c.w, c.h);
      EXPECT_GE(grown.xMin, -c.w / 2 - 1);
      EXPECT_LE(grown.xMax, c.w / 2 + 1);
      EXPECT_GE(grown.yMin, -c.h / 2 - 1);
      EXPECT_LE(grown.yMax, c.h / 2 + 1);
      EXPECT_GE(grown.height(), base.height() - 1) << "never smaller than the scene's own size";
      if (percent == 150 && c.grows150) {
        EXPECT_GT(grown.height(), base.height() * 1.35f);
      }
    }
  }
}

TEST_F(TextSizeTest, AnUnknownSizeIsTheNearestOneBelow) {
  struct Case {
    int stored, used;
  };
  for (Case c : {Case{100, 100}, Case{125, 125}, Case{149, 125}, Case{150, 150}, Case{400, 150}, Case{0, 100}, Case{-5, 100}}) {
    eng::access::options().textSize = c.stored;
    EXPECT_EQ(eng::access::validTextSize(c.stored), c.used) << c.stored;
    EXPECT_FLOAT_EQ(eng::access::textScale(), static_cast<float>(c.used) / 100) << c.stored;
  }
}

}  // namespace
}  // namespace render_test
