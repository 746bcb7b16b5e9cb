// Picture tests: a fresh engine drawing off-screen, a temporary assets folder for small
// fixture pictures, and helpers that read pixels at canvas points.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/backend.h"
#include "platform/io/assets.h"
#include "platform/render/letterbox.h"
#include "platform/render/sdl_backend.h"
#include "support/engine_fixture.h"

namespace render_test {

struct Px {
  int r = 0, g = 0, b = 0;
  friend std::ostream& operator<<(std::ostream& o, const Px& p) { return o << "(" << p.r << "," << p.g << "," << p.b << ")"; }
};

// True when every channel is within `tolerance` of the expected one.
inline bool near(Px a, Px b, int tolerance = 6) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Plain SVG pictures used by the tests.
inline const char* kWhiteSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100" fill="#ffffff"/></svg>)";
// Quadrants: top-left red, top-right green, bottom-left blue, bottom-right yellow.
inline const char* kQuadrants = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
<rect x="0" y="0" width="50" height="50" fill="#ff0000"/><rect x="50" y="0" width="50" height="50" fill="#00ff00"/>
<rect x="0" y="50" width="50" height="50" fill="#0000ff"/><rect x="50" y="50" width="50" height="50" fill="#ffff00"/></svg>)";

class PictureTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    assets = std::make_unique<testing_support::TempDir>();
    eng::Assets::setRoot(assets->path());
    writeAsset("sprites/white.svg", kWhiteSquare);
    writeAsset("sprites/quadrants.svg", kQuadrants);
    useOutput(1080, 1920);
  }
  void TearDown() override {
    EngineTest::TearDown();
    assets.reset();
  }

  // Draws into an off-screen output of that size from now on.
  void useOutput(int width, int height) {
    engine->setBackend(eng::makeSdlBackend({.window = false, .width = width, .height = height}));
    ASSERT_TRUE(engine->backend().draws());
    box = eng::Letterbox::fit(width, height);
  }

  void writeAsset(const std::string& relative, const std::string& text) {
    auto p = assets->path() / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }

  // Draws the loaded scenes now and reads the frame back.
  const eng::RgbImage& draw() {
    engine->backend().render(engine->scenes);
    EXPECT_TRUE(engine->backend().readPixels(frame));
    return frame;
  }

  Px pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) return {-1, -1, -1};
    size_t i = (static_cast<size_t>(y) * frame.width + x) * 3;
    return {frame.pixels[i], frame.pixels[i + 1], frame.pixels[i + 2]};
  }
  // The pixel under a canvas point (origin in the middle, y up).
  Px at(float x, float y) const {
    eng::Vec2 p = box.toPixel({x, y});
    return pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  // Canvas width of the run of pixels near `colour` along the row through canvas y.
  float spanWidth(float y, Px colour, int tolerance = 40) const {
    eng::Vec2 p = box.toPixel({0, y});
    int row = static_cast<int>(p.y), first = -1, last = -1;
    for (int x = 0; x < frame.width; ++x)
      if (near(pixel(x, row), colour, tolerance)) {
        if (first < 0) first = x;
        last = x;
      }
    return first < 0 ? 0 : static_cast<float>(last - first + 1) / box.scale;
  }
  // Number of pixels near `colour` in the whole frame.
  int count(Px colour, int tolerance = 40) const {
    int n = 0;
    for (int y = 0; y < frame.height; ++y)
      for (int x = 0; x < frame.width; ++x) n += near(pixel(x, y), colour, tolerance);
    return n;
  }

  std::unique_ptr<testing_support::TempDir> assets;
  eng::Letterbox box;
  eng::RgbImage frame;
};

// A scene of one root canvas under an orthographic camera with a black background; `children`
// is the JSON list of the canvas's children.
inline std::string canvasScene(const std::string& children, bool orthographic = true, const std::string& more = "") {
  return std::string(R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "orthographic": )") +
         (orthographic ? "true" : "false") + R"(, "backgroundColor": "#000000"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" +
         children + "]}" + more + "]}";
}

const Px kBlack{0, 0, 0}, kWhite{255, 255, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0};

}  // namespace render_test
