// The rasteriser's own loops: the vector loops give the same bytes as the plain ones, scaled
// and turned pictures match a straightforward bilinear reference, opaque pictures are copied
// exactly, and recorded calls describe what was drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "platform/render/raster.h"

namespace {

using eng::Affine2;
using eng::Color;
using eng::FrameBuffer;
using eng::RasterImage;
using eng::Rect;

// A picture of random premultiplied pixels: some clear, some opaque, most in between.
RasterImage randomPicture(int w, int h, unsigned seed, bool opaque = false) {
  // The same size, seed and flag give the same picture within a build, which lets a test build its
  // input again instead of keeping a copy.
  std::mt19937 rng(seed);
  RasterImage img;
  img.width = w;
  img.height = h;
  img.pixels.resize(static_cast<size_t>(w) * h);
  for (uint32_t& p : img.pixels) {
    // Index 0 makes a clear pixel, index 1 an opaque one and the other two a random alpha, so
    // about half of the pixels take the blending path.
    uint32_t a = opaque ? 255u
                        : std::array<uint32_t, 4>{0u, 255u, static_cast<uint32_t>(rng() % 256),
                                                  static_cast<uint32_t>(rng() % 256)}[rng() % 4];
    // A premultiplied colour byte may not exceed its alpha. With a = 100 the remainder of a
    // division by 101 gives 0 to 100. Code that makes pixels by other means has to keep the same
    // bound.
    auto channel = [&] { return a == 0 ? 0 : rng() % (a + 1); };
    p = (a << 24) | (channel() << 16) | (channel() << 8) | channel();
  }
  // The flag is worked out from the finished pixels, so this has to follow the loop. Random alphas
  // can in principle come out all 255 in a tiny picture, and the flag is then still right.
  img.opaque = eng::allOpaque(img);
  return img;
}

// A frame of random opaque pixels.
FrameBuffer randomFrame(int w, int h, unsigned seed) {
  // Frames of equal size and seed start out identical. The tests use this both to give two draws
  // the same background and to get back the frame as it was before a draw.
  FrameBuffer f;
  f.resize(w, h);
  std::mt19937 rng(seed);
  // The mask leaves the top byte zero. Comparisons in these tests mask that byte away as well, so
  // only the 24 colour bits count.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) f.row(y)[x] = rng() & 0xFFFFFFu;
  return f;
}

struct Placed {
  const char* name;
  Affine2 toPixels;  // local (y up) -> pixels
};

// Local rectangle -50..50 square; pictures drawn around the frame's middle in many ways.
std::vector<Placed> placements() {
  // The product applies right to left: m acts in local space with y up, then y is flipped, then
  // the middle moves to (80.3, 70.6). For "grown 1.37x" the local corner (50, 50) becomes (68.5,
  // 68.5), then (68.5, -68.5), then (148.8, 2.1). The fractional offset keeps unturned pictures
  // off the whole-pixel grid.
  auto at = [](Affine2 m) { return Affine2::translate(80.3f, 70.6f) * Affine2::scale(1, -1) * m; };
  // "own size" is one texel per pixel only for a picture as large as the local rectangle; a 37x61
  // picture is still scaled by it. The strip is 100 * 0.035 = 3.5 pixels wide, and the last entry
  // spans x -95 to 55 and y 75 to 225, past the left and bottom of a 160x160 frame.
  return {
      {"own size", Affine2::translate(80, 70) * Affine2::scale(1, -1)},
      {"grown 1.37x", at(Affine2::scale(1.37f, 1.37f))},
      {"shrunk 0.61x", at(Affine2::scale(0.61f, 0.61f))},
      {"shrunk a little, 0.93x", at(Affine2::scale(0.93f, 0.97f))},
      {"shrunk 0.45x", at(Affine2::scale(0.45f, 0.45f))},
      {"a strip a few pixels wide", at(Affine2::scale(0.035f, 1.2f))},
      {"mirrored and shrunk", at(Affine2::scale(-0.7f, 0.8f))},
      {"stretched", at(Affine2::scale(1.9f, 0.7f))},
      {"mirrored", at(Affine2::scale(-1.2f, 1.1f))},
      {"turned 30 degrees", at(Affine2::rotate(30) * Affine2::scale(1.1f, 1.1f))},
      {"turned 200 degrees", at(Affine2::rotate(200) * Affine2::scale(0.8f, 1.3f))},
      {"sheared", at(Affine2{1, 0.3f, 0.4f, 1, 0, 0})},
      {"hanging off the edge", Affine2::translate(-20, 150) * Affine2::scale(1.5f, -1.5f)},
  };
}

// The order matters, because the test for parts of a picture takes the fully tinted entry by its
// index, 2.
const std::vector<std::pair<const char*, Color>> kTints = {
    {"untinted", {1, 1, 1, 1}}, {"faded", {1, 1, 1, 0.45f}}, {"tinted", {0.9f, 0.3f, 0.6f, 0.8f}}};

// Both frames must have the same size: the loop bound comes from a alone and the same index reads
// b. The text becomes the failure message, so it carries a count and a place to look.
std::string differences(const FrameBuffer& a, const FrameBuffer& b) {
  int count = 0;
  std::string first;
  for (int i = 0; i < a.width() * a.height(); ++i)
    if ((a.data()[i] & 0xFFFFFFu) != (b.data()[i] & 0xFFFFFFu)) {
      // The index is turned back into x,y with the row width: in a frame 160 wide, index 485 is
      // pixel 5,3. The counter goes up at every difference, but the place is kept for the first
      // one.
      if (count++ == 0) first = " first at pixel " + std::to_string(i % a.width()) + "," + std::to_string(i / a.width());
    }
  return count == 0 ? "" : std::to_string(count) + " pixels differ;" + first;
}

// Draws one picture with a chosen set of loops over a fixed background, so that two results can be
// compared byte for byte.
class RasterLoops : public ::testing::Test {
 protected:
  // The switch outlives the test that sets it, and several tests end with the plain loops
  // selected. Putting it back here keeps later tests from running with them by accident.
  void TearDown() override { eng::setRasterVectorised(true); }

  // The switch is set before each draw, so a call does not depend on what ran before it. The clip
  // is given as x, y, width and height and covers x 2 to 151 and y 3 to 153, while the local
  // rectangle is given by its two corners.
  FrameBuffer drawn(bool vectorised, const RasterImage& img, const Affine2& P, Color tint, const Rect& uv = {0, 0, 1, 1}) {
    eng::setRasterVectorised(vectorised);
    FrameBuffer f = randomFrame(160, 160, 3);
    f.setClip({2, 3, 150, 151});
    f.drawImage(img, P, {-50, -50, 50, 50}, uv, tint);
    return f;
  }
};

// Five pictures, thirteen placements and three tints make 195 comparisons. The sizes go down to a
// single texel across, where the left and right neighbours of a sample are the same texel, and the
// last picture is opaque.
TEST_F(RasterLoops, VectorAndPlainLoopsDrawTheSameBytesForEveryPlacementAndTint) {
  std::vector<RasterImage> pictures = {randomPicture(100, 100, 1), randomPicture(37, 61, 2), randomPicture(2, 2, 3),
                                       randomPicture(1, 9, 4), randomPicture(100, 100, 5, true)};
  for (const auto& img : pictures)
    for (const auto& place : placements())
      for (const auto& [tintName, tint] : kTints) {
        SCOPED_TRACE(std::to_string(img.width) + "x" + std::to_string(img.height) + " picture, " + place.name + ", " + tintName);
        // The compiler may evaluate the two arguments in either order. That is harmless, since
        // each call selects its own loops and draws into its own frame.
        EXPECT_EQ(differences(drawn(true, img, place.toPixels, tint), drawn(false, img, place.toPixels, tint)), "");
      }
}

TEST_F(RasterLoops, PartOfAPictureAndBlitsAlsoMatchBetweenVectorAndPlainLoops) {
  RasterImage img = randomPicture(64, 48, 9);
  for (const auto& place : placements()) {
    SCOPED_TRACE(place.name);
    // The corners are fractions of the picture. Across its 64 texels 0.25 falls on texel edge 16,
    // but 0.8 falls at 51.2, inside a texel, so cuts of both sorts are compared.
    Rect part{0.25f, 0.1f, 0.8f, 0.7f};
    EXPECT_EQ(differences(drawn(true, img, place.toPixels, kTints[2].second, part),
                          drawn(false, img, place.toPixels, kTints[2].second, part)),
              "");
  }
  for (const auto& [tintName, tint] : kTints) {
    SCOPED_TRACE(tintName);
    // Both frames come from one seed, so a differing pixel can only come from the two blits.
    FrameBuffer v = randomFrame(90, 70, 4), p = randomFrame(90, 70, 4);
    eng::setRasterVectorised(true);
    v.blit(img, 13, -5, {3, 2, 61, 40}, tint);
    eng::setRasterVectorised(false);
    p.blit(img, 13, -5, {3, 2, 61, 40}, tint);
    EXPECT_EQ(differences(v, p), "");
  }
}

// Random pixels inside a frame of clear margins (left, right, top, bottom), none of them clear.
RasterImage marginPicture(int w, int h, int left, int right, int top, int bottom, unsigned seed) {
  // The random picture is edited in place. Margins that together reach the width or height leave
  // no inner pixels, and the whole picture is then clear.
  RasterImage img = randomPicture(w, h, seed);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // An inner pixel that came out clear would widen the margin beside it or leave a hole, so it
      // gets a fixed half-clear colour. Its alpha is 0x80 and its colour bytes 0x40, 0x20 and 0x10
      // lie below that, so it is still premultiplied.
      uint32_t& p = img.pixels[static_cast<size_t>(y) * w + x];
      if (x < left || x >= w - right || y < top || y >= h - bottom)
        p = 0;
      else if (p == 0)
        p = 0x80402010u;
    }
  return img;
}

TEST_F(RasterLoops, PicturesWithClearMarginsMatchBetweenVectorAndPlainLoops) {
  // Margins of every width around a multiple of four, on either side, none, and all clear.
  struct Case {
    int w, h, left, right, top, bottom;
  };
  // The numbers left over are the point: 45 and 46 leave 9 columns of 100, 50 and 49 leave column
  // 50 alone, and a left margin of 100 clears everything.
  const Case cases[] = {{100, 100, 0, 0, 0, 0},   {100, 100, 1, 2, 0, 3},  {100, 100, 3, 4, 5, 0},   {100, 100, 4, 5, 1, 1},
                        {100, 100, 7, 0, 9, 2},   {100, 100, 0, 9, 0, 40}, {100, 100, 45, 46, 2, 2}, {61, 37, 13, 17, 3, 4},
                        {100, 100, 50, 49, 0, 0}, {9, 9, 3, 3, 3, 3},      {100, 100, 100, 0, 0, 0}};
  std::vector<Placed> places = placements();
  auto at = [](Affine2 m) { return Affine2::translate(80.3f, 70.6f) * Affine2::scale(1, -1) * m; };
  // For a picture 100 wide, 0.52x steps 1 / 0.52, about 1.92 texels per pixel, just under two. The
  // shared list has 0.45x, which steps about 2.22.
  places.push_back({"shrunk 0.52x", at(Affine2::scale(0.52f, 0.8f))});
  places.push_back({"mirrored, shrunk 0.52x", at(Affine2::scale(-0.52f, 0.9f))});
  // The width runs from 80 - 90 = -10 to 170, so both ends of each row are cut by the 160 pixel
  // frame.
  places.push_back({"off the left and right edges", Affine2::translate(80, 70) * Affine2::scale(1.8f, -0.9f)});
  for (const Case& c : cases) {
    RasterImage img = marginPicture(c.w, c.h, c.left, c.right, c.top, c.bottom, static_cast<unsigned>(c.left * 31 + c.right));
    for (const auto& place : places)
      for (const auto& [tintName, tint] : kTints) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " picture, margins " + std::to_string(c.left) + " " +
                     std::to_string(c.right) + " " + std::to_string(c.top) + " " + std::to_string(c.bottom) + ", " + place.name +
                     ", " + tintName);
        EXPECT_EQ(differences(drawn(true, img, place.toPixels, tint), drawn(false, img, place.toPixels, tint)), "");
      }
  }
}

// Straight bilinear filtering in floats, edges clamped, for pixel centres mapped through
// pixel -> texel.
uint32_t referenceSample(const RasterImage& img, float u, float v) {
  // Texel centres lie at half positions, hence the shift. For u = 10.75, x is 10.25, so texel 10
  // weighs 0.75 and texel 11 weighs 0.25.
  float x = u - 0.5f, y = v - 0.5f;
  // The floor matters left of the first centre: u = 0.2 gives x = -0.3, x0 = -1 and fx = 0.7.
  // Truncation would give x0 = 0 and a negative weight. The clamp below then reads texel 0 for
  // both neighbours.
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  auto px = [&](int xi, int yi) {
    xi = std::clamp(xi, 0, img.width - 1);
    yi = std::clamp(yi, 0, img.height - 1);
    return img.pixels[static_cast<size_t>(yi) * img.width + xi];
  };
  uint32_t out = 0;
  // The four bytes, alpha among them, are filtered separately. Because the pixels are
  // premultiplied, no division by alpha is needed.
  for (int s = 0; s < 32; s += 8) {
    auto c = [&](int xi, int yi) { return static_cast<float>((px(xi, yi) >> s) & 0xFF); };
    float top = c(x0, y0) * (1 - fx) + c(x0 + 1, y0) * fx, bottom = c(x0, y0 + 1) * (1 - fx) + c(x0 + 1, y0 + 1) * fx;
    out |= static_cast<uint32_t>(std::lround(top * (1 - fy) + bottom * fy)) << s;
  }
  return out;
}

TEST_F(RasterLoops, ScaledAndTurnedPicturesMatchAFloatingPointBilinearReference) {
  // A smooth picture (gradients) so that sub-texel rounding differences stay small.
  RasterImage img;
  img.width = 80;
  img.height = 60;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 80; ++x) {
      // Alpha falls from 255 to 137 down the picture and scales red and green, so the pixels stay
      // premultiplied. At x = 40, y = 30 alpha is 195, red and green are 120 * 195 / 255 = 91 and
      // blue is 97.
      uint32_t a = 255 - static_cast<uint32_t>(y * 2), r = static_cast<uint32_t>(x * 3) * a / 255,
               g = static_cast<uint32_t>(y * 4) * a / 255;
      img.pixels.push_back((a << 24) | (r << 16) | (g << 8) | (a / 2));
    }
  Rect local{-40, -30, 40, 30};
  for (const auto& place : placements()) {
    // Here pixel centres land exactly on texel centres, so there would be no filtering to compare.
    if (std::string(place.name) == "own size") continue;
    for (bool vectorised : {true, false}) {
      SCOPED_TRACE(std::string(place.name) + (vectorised ? ", vector loops" : ", plain loops"));
      eng::setRasterVectorised(vectorised);
      FrameBuffer f;
      f.resize(160, 160);
      f.clear({0.2f, 0.4f, 0.6f, 1});
      // Read back from the frame, so the expected values start from the bytes that clear really
      // stored.
      uint32_t background = f.data()[0] & 0xFFFFFFu;
      f.drawImage(img, place.toPixels, local, {0, 0, 1, 1}, {1, 1, 1, 1});
      // pixel -> texel, as the rasteriser maps pixel centres.
      Affine2 localToTexel{1, 0, 0, -1, 40, 30};
      // The local corner (-40, 30) becomes texel (0, 0), since localToTexel is u = x + 40, v = 30
      // - y. The inverse exists because no placement has a zero determinant.
      Affine2 T = localToTexel * place.toPixels.inverse();
      int compared = 0, worst = 0;
      for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 160; ++x) {
          float u = T.a * (x + 0.5f) + T.c * (y + 0.5f) + T.tx, v = T.b * (x + 0.5f) + T.d * (y + 0.5f) + T.ty;
          // Well inside the picture only: its edges are cut, not filtered.
          if (u < 1.5f || v < 1.5f || u > 78.5f || v > 58.5f) continue;
          // The sample is premultiplied, so the background is weighted by 255 - a and added, with
          // 127 for rounding. With a = 195, a source byte of 91 and a background byte of 102 give
          // 91 + (102 * 60 + 127) / 255 = 115.
          uint32_t s = referenceSample(img, u, v), a = s >> 24;
          uint32_t expected = 0;
          for (int sh = 0; sh < 24; sh += 8) {
            uint32_t c = ((s >> sh) & 0xFF) + (((background >> sh) & 0xFF) * (255 - a) + 127) / 255;
            expected |= std::min(c, 255u) << sh;
          }
          uint32_t got = f.data()[y * 160 + x];
          for (int sh = 0; sh < 24; sh += 8)
            worst = std::max(worst, std::abs(static_cast<int>((got >> sh) & 0xFF) - static_cast<int>((expected >> sh) & 0xFF)));
          ++compared;
        }
      // Small placements cover fewer pixels: at least a quarter of the quad's area is compared.
      float area = std::fabs(place.toPixels.determinant()) * 80 * 60;
      EXPECT_GT(compared, std::min(1000, static_cast<int>(area / 4)));
      EXPECT_LE(worst, 3) << "largest channel difference from the reference";
    }
  }
}

TEST_F(RasterLoops, ScaledPicturesCoverExactlyThePixelsWhoseCentresFallOnThem) {
  // An opaque white picture on black: a pixel is drawn when its centre maps into the picture.
  RasterImage img;
  img.width = 40;
  img.height = 30;
  img.pixels.assign(40 * 30, 0xFFFFFFFFu);
  img.opaque = true;
  const Rect local{-20, -15, 20, 15};
  const Affine2 flip = Affine2::scale(1, -1);
  const std::vector<Placed> places = {
      {"shrunk", Affine2::translate(60.3f, 50.6f) * flip * Affine2::scale(0.9f, 0.97f)},
      {"grown", Affine2::translate(60.3f, 50.6f) * flip * Affine2::scale(1.35f, 1.61f)},
      {"mirrored", Affine2::translate(60.3f, 50.6f) * flip * Affine2::scale(-0.68f, 1.13f)},
      {"off the top left", Affine2::translate(3.2f, 4.7f) * flip * Affine2::scale(1.23f, 1.09f)},
      {"off the bottom right", Affine2::translate(111.4f, 93.1f) * flip * Affine2::scale(0.87f, 1.41f)},
      {"turned", Affine2::translate(60.3f, 50.6f) * flip * Affine2::rotate(20)},
  };
  for (bool vectorised : {true, false})
    for (const auto& place : places) {
      SCOPED_TRACE(std::string(place.name) + (vectorised ? ", vector loops" : ", plain loops"));
      eng::setRasterVectorised(vectorised);
      FrameBuffer f;
      f.resize(120, 100);
      f.clear({0, 0, 0, 1});
      f.setClip({1, 2, 117, 95});
      f.drawImage(img, place.toPixels, local, {0, 0, 1, 1}, {1, 1, 1, 1});
      const Affine2 T = Affine2{1, 0, 0, -1, 20, 15} * place.toPixels.inverse();
      int wrong = 0, covered = 0;
      for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 120; ++x) {
          const float u = T.a * (x + 0.5f) + T.c * (y + 0.5f) + T.tx, v = T.b * (x + 0.5f) + T.d * (y + 0.5f) + T.ty;
          // Within a thousandth of a texel of an edge, float rounding may decide either way, so
          // such centres are left out.
          auto near = [](float a, float edge) { return std::fabs(a - edge) < 1e-3f; };
          if (near(u, 0) || near(u, 40) || near(v, 0) || near(v, 30)) continue;
          const bool inClip = x >= 1 && x < 118 && y >= 2 && y < 97;
          const bool expected = inClip && u > 0 && u < 40 && v > 0 && v < 30;
          // Filtering plain white gives white again, so even a pixel at the picture's edge is
          // either fully white or still black.
          const bool drawn = (f.row(y)[x] & 0xFFFFFFu) == 0xFFFFFFu;
          covered += drawn;
          // The increment runs only on a mismatch. All mismatches are counted, but just the first
          // one per placement is reported.
          if (drawn != expected && wrong++ == 0) ADD_FAILURE() << "pixel " << x << "," << y << (drawn ? " drawn" : " not drawn");
        }
      EXPECT_EQ(wrong, 0);
      // Guards against a pass with nothing drawn. Off the top left, 27 columns by 19 rows, 513
      // pixels, remain.
      EXPECT_GT(covered, 200);
    }
}

TEST(RasterCopies, OpaquePicturesAreCopiedExactlyAndTintedOnesStillBlend) {
  RasterImage img = randomPicture(50, 40, 11, true);
  ASSERT_TRUE(img.opaque);
  EXPECT_FALSE(eng::allOpaque(randomPicture(50, 40, 12)));
  FrameBuffer f = randomFrame(100, 100, 5);
  f.setClip({10, 10, 60, 60});
  // Local y -40 to 0 turns into rows 40 to 80 and x into 30 to 80. The clip ends at 70 both ways,
  // which gives the bounds of inside below.
  f.drawImage(img, Affine2::translate(30, 40) * Affine2::scale(1, -1), {0, -40, 50, 0}, {0, 0, 1, 1}, {1, 1, 1, 1});
  // Inside the clip the picture's colour bytes; outside it the frame as it was.
  FrameBuffer before = randomFrame(100, 100, 5);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      bool inside = x >= 30 && x < 70 && y >= 40 && y < 70;
      uint32_t want = inside ? img.pixels[static_cast<size_t>(y - 40) * 50 + (x - 30)] : before.row(y)[x];
      ASSERT_EQ(f.row(y)[x] & 0xFFFFFFu, want & 0xFFFFFFu) << x << "," << y;
    }
  // A fade over an opaque picture blends with what is below.
  FrameBuffer g;
  g.resize(60, 50);
  g.clear({0, 0, 0, 1});
  // Half of a colour over black is half its byte, so a red of 200 should give about 100. The check
  // allows one step for rounding.
  g.blit(img, 0, 0, {0, 0, 50, 40}, {1, 1, 1, 0.5f});
  uint32_t p = img.pixels[0], q = g.row(0)[0];
  EXPECT_NEAR(static_cast<int>((q >> 16) & 0xFF), static_cast<int>(((p >> 16) & 0xFF) / 2), 1);
}

TEST(RasterRecording, EveryCallIsRecordedAsResolvedUntilRecordingStops) {
  RasterImage img = randomPicture(20, 20, 1);
  FrameBuffer f;
  f.resize(100, 100);
  std::vector<eng::RasterCall> calls;
  // The list has to stay alive until record(nullptr). The entries hold the picture's address, so
  // the picture must also live as long as they are read.
  f.record(&calls);
  f.clear({0, 0, 0, 1});
  // Setting the clip adds no entry of its own; it shows up in the entry of the fill that follows.
  f.setClip({0, 0, 50, 50});
  f.fillRect({5, 5, 10, 10}, {1, 0, 0, 0.5f});
  f.drawImage(img, Affine2::translate(10, 30) * Affine2::scale(1, -1), {0, 0, 20, 20}, {0, 0, 1, 1}, {1, 1, 1, 1});
  // At twice the size each pixel steps half a texel, which is the 0.5 checked in toTexel.a. The
  // draw before it maps one texel to one pixel and is marked as unit.
  f.drawImage(img, Affine2::translate(10, 30) * Affine2::scale(2, -2), {0, 0, 20, 20}, {0, 0, 1, 1}, {1, 1, 1, 1});
  f.blit(img, 3, 4, {0, 0, 20, 20}, {1, 1, 1, 1});
  f.fillRect({60, 60, 10, 10}, {1, 0, 0, 1});  // outside the clip: nothing drawn, nothing recorded
  f.record(nullptr);
  f.clear({0, 0, 0, 1});
  // Fatal on purpose, since the lines below index the list. A sixth entry would mean that the
  // clipped fill or the last clear was recorded.
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].kind, eng::RasterCall::Clear);
  EXPECT_EQ(calls[1].kind, eng::RasterCall::Fill);
  EXPECT_EQ(calls[1].clip.w, 50);
  EXPECT_EQ(calls[2].kind, eng::RasterCall::Image);
  EXPECT_TRUE(calls[2].unit);
  EXPECT_FALSE(calls[3].unit);
  EXPECT_NEAR(calls[3].toTexel.a, 0.5f, 1e-6f);
  EXPECT_EQ(calls[4].kind, eng::RasterCall::Blit);
  EXPECT_EQ(calls[4].image, &img);
}

}  // namespace
