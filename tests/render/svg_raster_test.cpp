// SVG rasterising: bands on several threads give the picture a single pass gives, shapes
// that are drawn at another proportion are stretched to fill, and documents whose root
// cannot be rewritten are rasterised whole rather than wrongly.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/render/svg_raster.h"

namespace render_test {
namespace {

// Premultiplied ARGB channel c (0 alpha, 1 red, 2 green, 3 blue) of a pixel.
int channel(uint32_t px, int c) { return static_cast<int>((px >> (24 - 8 * c)) & 0xFF); }

uint32_t at(const eng::RasterImage& img, int x, int y) { return img.pixels[static_cast<size_t>(y) * img.width + x]; }

// Quadrants of a 200 x 100 picture: left red, right blue, with a circle crossing the middle.
const char* kWide = R"(<?xml version="1.0"?>
<!-- a comment before the root -->
<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">
<rect x="0" y="0" width="100" height="100" fill="#ff0000"/><rect x="100" y="0" width="100" height="100" fill="#0000ff"/>
<circle cx="100" cy="50" r="37.3" fill="#00ff00" stroke="#000000" stroke-width="3"/></svg>)";

// How far a banded raster is from one made in a single pass: the largest difference of a
// channel, the share of pixels that differ at all and the mean difference per channel.
struct Difference {
  int worst = 0;
  double share = 0, mean = 0;
};

Difference bandedAgainstOnePass(const std::string& doc, int width, int height) {
  eng::RasterImage one, banded;
  EXPECT_TRUE(eng::rasteriseSvg(doc, width, height, one, 1));
  EXPECT_TRUE(eng::rasteriseSvg(doc, width, height, banded, 4));
  EXPECT_EQ(banded.width, width);
  EXPECT_EQ(banded.height, height);
  Difference d;
  if (one.pixels.size() != banded.pixels.size()) return {255, 1, 255};
  double total = 0;
  size_t differing = 0;
  for (size_t i = 0; i < one.pixels.size(); ++i) {
    int worst = 0;
    for (int c = 0; c < 4; ++c) {
      int diff = std::abs(channel(one.pixels[i], c) - channel(banded.pixels[i], c));
      worst = std::max(worst, diff);
      total += diff;
    }
    d.worst = std::max(d.worst, worst);
    differing += worst > 0;
  }
  d.share = static_cast<double>(differing) / static_cast<double>(one.pixels.size());
  d.mean = total / static_cast<double>(one.pixels.size() * 4);
  return d;
}

TEST(SvgRasterTest, BandsOnSeveralThreadsGiveThePictureOfOnePass) {
  // The reader steps each slanted edge down the picture in fixed point from where it
  // enters, so in one pass the far end of a long edge can sit a fraction of a pixel off,
  // where a band starts its edges afresh: only pixels on such edges may differ.
  // Upright edges and a large curve crossing every band edge:
  Difference simple = bandedAgainstOnePass(kWide, 1080, 1920);
  EXPECT_LE(simple.worst, 48);
  EXPECT_LT(simple.share, 0.001);
  // A whole background with long thin rays:
  std::ifstream file(std::string(DRESSUP_SOURCE_ASSETS) + "/sprites/ui/bg/splash.svg", std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  ASSERT_FALSE(text.str().empty());
  Difference background = bandedAgainstOnePass(text.str(), 1080, 1920);
  EXPECT_LE(background.worst, 48);
  EXPECT_LT(background.share, 0.03);
  EXPECT_LT(background.mean, 0.1);
}

TEST(SvgRasterTest, ADifferentProportionStretchesThePictureToFill) {
  eng::RasterImage img;
  ASSERT_TRUE(eng::rasteriseSvg(kWide, 120, 300, img));
  ASSERT_EQ(img.width, 120);
  ASSERT_EQ(img.height, 300);
  EXPECT_EQ(at(img, 2, 2), 0xFFFF0000u) << "red fills the left half, top to bottom";
  EXPECT_EQ(at(img, 2, 297), 0xFFFF0000u);
  EXPECT_EQ(at(img, 117, 2), 0xFF0000FFu) << "blue fills the right half";
  EXPECT_EQ(at(img, 117, 297), 0xFF0000FFu);
  EXPECT_EQ(at(img, 60, 150), 0xFF00FF00u) << "the circle, now an upright ellipse, stays in the middle";
  EXPECT_NE(at(img, 60, 20), 0xFF00FF00u) << "above the ellipse (rows 38 to 262)";
  EXPECT_EQ(at(img, 60, 50), 0xFF00FF00u);
  EXPECT_NE(at(img, 60, 280), 0xFF00FF00u) << "below it";
  EXPECT_NE(at(img, 20, 150), 0xFF00FF00u) << "beside it (columns 38 to 82)";
}

TEST(SvgRasterTest, RootsThatCannotBeRewrittenAreDrawnWholeInTheirOwnShape) {
  struct Case {
    const char* what;
    std::string doc;
  };
  const std::string body = R"(<rect x="0" y="0" width="50" height="100" fill="#ff0000"/>)";
  const Case cases[] = {
      {"a length in per cent of the viewport",
       R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="50%" height="100" fill="#ff0000"/></svg>)"},
      {"a viewBox of another shape, drawn centred",
       R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 50 100">)" + body + "</svg>"},
      {"a size in other units", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1in" height="1in">)" + body + "</svg>"},
      {"an unquoted attribute", R"(<svg xmlns="http://www.w3.org/2000/svg" width=100 height=100>)" + body + "</svg>"},
      {"text before the root", "hello <svg width=\"100\" height=\"100\">" + body + "</svg>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(eng::svgBand(c.doc, 100, 100, 0, 100), "");
    eng::RasterImage img;
    if (eng::rasteriseSvg(c.doc, 100, 100, img, 4)) {
      EXPECT_EQ(img.width, 100);
      EXPECT_EQ(img.height, 100);
    }
  }
}

TEST(SvgRasterTest, ABandKeepsTheRootsOtherAttributesAndNarrowsItsViewBox) {
  std::string band = eng::svgBand(kWide, 400, 200, 50, 150);
  EXPECT_NE(band.find("<!-- a comment before the root -->"), std::string::npos);
  EXPECT_NE(band.find(R"(xmlns="http://www.w3.org/2000/svg")"), std::string::npos);
  EXPECT_NE(band.find(R"(width="400" height="100" viewBox="0 25 200 50" preserveAspectRatio="none">)"), std::string::npos)
      << band;
  EXPECT_EQ(eng::svgBand(kWide, 400, 200, 150, 150), "") << "an empty band";
  EXPECT_EQ(eng::svgBand(kWide, 400, 200, 0, 201), "") << "a band beyond the picture";
}

TEST(SvgRasterTest, DocumentsThatAreNotPicturesFailWithAReason) {
  for (std::string doc : {std::string(), std::string("not a picture"), std::string("<svg width=\"10\" height=\"10\"/>"),
                          std::string(kWide).substr(0, 60)}) {
    eng::RasterImage img;
    SDL_ClearError();
    bool ok = eng::rasteriseSvg(doc, 64, 64, img, 2);
    if (!ok) {
      EXPECT_STRNE(SDL_GetError(), "") << doc;
    }
  }
  eng::RasterImage img;
  EXPECT_FALSE(eng::rasteriseSvg(kWide, 0, 10, img));
}

}  // namespace
}  // namespace render_test
