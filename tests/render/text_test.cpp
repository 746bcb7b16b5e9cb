// Labels drawn off-screen: rich-text colours, alignment, wrapping inside the rectangle, best
// fit, outline and alpha; and the placeholders for missing pictures and fonts.
#include <gtest/gtest.h>

#include "picture_fixture.h"
#include "platform/ui/graphic.h"

namespace render_test {
namespace {

// Draws small JSON scenes off-screen and judges the text by the pixels it leaves. Most tests call
// label(), which wraps one Text component in a scene, loads it under a fresh name and draws it.
// They then count pixels of a colour, or call ink() for the canvas bounds and inked rows, from
// which bands() derives the number of text lines. ink() reads whatever was drawn last, so its
// result has to be taken before the next label() call. The placeholder test also reads the
// captured log.
class TextTest : public PictureTest {
 protected:
  // Canvas bounds of the pixels that differ from the background colour.
  struct Ink {
    // The bounds start inside out, so the first ink pixel sets all four. With no ink they stay
    // that way and would pass range checks such as xMin >= -201, so a test must also prove that
    // there is ink.
    float xMin = 1e9f, xMax = -1e9f, yMin = 1e9f, yMax = -1e9f;
    int pixels = 0;
    // Ascending and without duplicates, because a row is added once, after its last pixel; bands()
    // relies on this.
    std::vector<int> rows;  // output rows holding ink
  };
  Ink ink(Px background = kBlack) const {
    Ink k;
    for (int y = 0; y < frame.height; ++y) {
      bool any = false;
      for (int x = 0; x < frame.width; ++x) {
        // Pixels within 30 of the background are skipped, so the faintest smoothed edges do not
        // widen the bounds.
        if (near(pixel(x, y), background, 30)) continue;
        any = true;
        ++k.pixels;
        eng::Vec2 c = box.toCanvas({static_cast<float>(x), static_cast<float>(y)});
        k.xMin = std::min(k.xMin, c.x);
        k.xMax = std::max(k.xMax, c.x);
        k.yMin = std::min(k.yMin, c.y);
        k.yMax = std::max(k.yMax, c.y);
      }
      if (any) k.rows.push_back(y);
    }
    return k;
  }
  // Number of separate bands of rows with ink (text lines).
  static int bands(const Ink& k) {
    int n = 0;
    // A band starts at the first row and after each gap: rows 10, 11, 12, 40, 41 give 2. The test
    // for i == 0 comes first so that rows[i - 1] is not read before the start.
    for (size_t i = 0; i < k.rows.size(); ++i) n += i == 0 || k.rows[i] != k.rows[i - 1] + 1;
    return n;
  }
  // Both arguments are pasted into the JSON as they are: they must be key-value pairs without a
  // trailing comma.
  void label(const std::string& fields, const std::string& transform = R"("size": [800, 300])") {
    loadScene(
        canvasScene(R"({"name": "L", "transform": {)" + transform + R"(}, "components": [{"type": "Text", )" + fields + "}]}"),
        "L" + std::to_string(++scenes_));
    draw();
  }
  int scenes_ = 0;
};

TEST_F(TextTest, RichTextColoursTheirRunsAndTheRestTakesTheLabelsColour) {
  label(R"("text": "<color=#00ff00>MMMM</color> MMMM", "fontSize": 120, "color": "#ffffff")");
  EXPECT_GT(count(kGreen, 30), 2000);
  EXPECT_GT(count(kWhite, 30), 2000);
  EXPECT_EQ(count(kRed, 60), 0);
  label(R"("text": "<color=#00ff00>MMMM</color>", "fontSize": 120, "richText": false, "color": "#ffffff")");
  EXPECT_EQ(count(kGreen, 30), 0) << "without rich text the tag is plain text";
}

TEST_F(TextTest, AlignmentPlacesTheTextInsideItsRectangle) {
  struct Case {
    const char* alignment;
    // The rectangle spans x -400 to 400 and y -150 to 150, y growing upwards. UpperLeft therefore
    // allows only the leftmost 150 units and the top 100.
    float minX, maxX, minY, maxY;  // where the ink must lie (rectangle 800 x 300 around 0, 0)
  };
  const Case cases[] = {
      {"UpperLeft", -400, -250, 50, 150}, {"MiddleCenter", -80, 80, -60, 60},   {"LowerRight", 250, 400, -150, -50},
      {"UpperRight", 250, 400, 50, 150},  {"LowerLeft", -400, -250, -150, -50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alignment);
    label(std::string(R"("text": "Ab", "fontSize": 80, "alignment": ")") + c.alignment + "\"");
    Ink k = ink();
    ASSERT_GT(k.pixels, 100);
    EXPECT_GE(k.xMin, c.minX);
    EXPECT_LE(k.xMax, c.maxX);
    EXPECT_GE(k.yMin, c.minY);
    EXPECT_LE(k.yMax, c.maxY);
  }
}

TEST_F(TextTest, LongTextWrapsInsideTheRectangleWidth) {
  label(R"("text": "a fairly long label that cannot fit on one line", "fontSize": 60, "alignment": "UpperLeft")",
        R"("size": [400, 600])");
  Ink k = ink();
  EXPECT_GE(bands(k), 3);
  EXPECT_GE(k.xMin, -201);
  EXPECT_LE(k.xMax, 201);
  // Inside the raw string \n stays two characters, and the JSON parser turns them into the line
  // break.
  label(R"("text": "first\nsecond", "fontSize": 60)");
  EXPECT_EQ(bands(ink()), 2);
}

TEST_F(TextTest, BestFitShrinksTheFontUntilTheTextFits) {
  // Eight letters without a space: the line can only break inside the word.
  label(R"("text": "WWWWWWWW", "fontSize": 100)", R"("size": [500, 120])");
  Ink plain = ink();
  EXPECT_GE(bands(plain), 2) << "too wide: broken over lines";
  label(R"("text": "WWWWWWWW", "fontSize": 100, "bestFit": true)", R"("size": [500, 120])");
  Ink fit = ink();
  EXPECT_EQ(bands(fit), 1);
  EXPECT_GE(fit.xMin, -251);
  EXPECT_LE(fit.xMax, 251);
  EXPECT_LE(fit.yMax - fit.yMin, 120);
}

TEST_F(TextTest, OutlineDrawsDarkEdgesAndAlphaFadesTheLabel) {
  loadScene(canvasScene(R"(
    {"name": "Ground", "transform": {"stretch": true}, "components": [{"type": "Image", "color": "#ffffff"}]},
    {"name": "Plain", "transform": {"position": [0, 300], "size": [800, 200]}, "components": [{"type": "Text", "text": "Outline", "fontSize": 100, "color": "#ffffff"}]},
    {"name": "Edged", "transform": {"position": [0, -300], "size": [800, 200]},
     "components": [{"type": "Text", "text": "Outline", "fontSize": 100, "color": "#ffffff", "outline": true}]})"));
  draw();
  auto darkIn = [&](float yFrom, float yTo) {
    int n = 0;
    // Canvas y grows upwards and pixel rows downwards, so the scan starts at yTo, the upper edge.
    for (int y = static_cast<int>(box.toPixel({0, yTo}).y); y < static_cast<int>(box.toPixel({0, yFrom}).y); ++y)
      for (int x = 0; x < frame.width; ++x) n += pixel(x, y).r < 100;
    return n;
  };
  EXPECT_EQ(darkIn(200, 400), 0) << "white on white without an outline";
  EXPECT_GT(darkIn(-400, -200), 500);

  // Alpha 0x80 is 128 of 255, so white over black comes out as about 128 per channel.
  label(R"("text": "MMMM", "fontSize": 150, "color": "#ffffff80")");
  EXPECT_EQ(count(kWhite, 20), 0);
  EXPECT_GT(count({128, 128, 128}, 12), 1000) << "half-transparent white over black";
}

TEST_F(TextTest, MissingPicturesAndFontsDrawThePlaceholderAndAreReportedOnce) {
  const Px magenta{255, 0, 255};
  loadScene(canvasScene(R"(
    {"name": "NoSprite", "transform": {"position": [0, 400], "size": [300, 300]}, "components": [{"type": "Image", "sprite": "sprites/nothing_here.svg"}]},
    {"name": "NoFont", "transform": {"position": [0, -400], "size": [300, 300]}, "components": [{"type": "Text", "text": "hello", "font": "comic"}]})"));
  // Several rounds, so that a report repeated with each draw would push the log counts above 1.
  for (int i = 0; i < 3; ++i) {
    frames(1);
    draw();
  }
  // The checker shows in both places.
  auto magentaNear = [&](float cy) {
    int n = 0;
    // Steps of 4 across 280 units give 70 x 70 = 4900 samples, all inside the 300-unit square; the
    // checks below ask for more than 500 in magenta.
    for (float y = cy - 140; y < cy + 140; y += 4)
      for (float x = -140; x < 140; x += 4) n += near(at(x, y), magenta, 40);
    return n;
  };
  EXPECT_GT(magentaNear(400), 500);
  EXPECT_GT(magentaNear(-400), 500);
  EXPECT_EQ(log->count("nothing_here.svg"), 1);
  EXPECT_EQ(log->count("font 'comic'"), 1);
}

TEST_F(TextTest, AnEnormousLabelStaysWithinItsPictureLimits) {
  std::string words;
  // 20000 times five characters makes a text of 100000 characters.
  for (int i = 0; i < 20000; ++i) words += "word ";
  label("\"text\": \"" + words + "\", \"fontSize\": 60, \"alignment\": \"UpperLeft\"", R"("size": [400, 100])");
  Ink k = ink();
  EXPECT_GT(k.pixels, 0);
  EXPECT_GE(k.xMin, -201);
  EXPECT_LE(k.xMax, 201);
}

}  // namespace
}  // namespace render_test
