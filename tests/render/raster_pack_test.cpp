// Pictures packed into runs in the raster store, and the texture cache without worker
// threads (as in a page without threads): packed pixels come back exactly, damaged packed
// bytes are refused, and the queued work is done on the drawing thread without a stall.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "picture_fixture.h"
#include "platform/io/atomic_file.h"
#include "platform/render/raster_store.h"
#include "platform/render/texture_cache.h"

namespace render_test {
namespace {

namespace fs = std::filesystem;

// Pixels are appended row by row, so the value for (x, y) ends up at index y * w + x, the order
// packPixels expects along with the width.
eng::RasterImage picture(int w, int h, const std::function<uint32_t(int, int)>& at) {
  eng::RasterImage img;
  img.width = w;
  img.height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.pixels.push_back(at(x, y));
  return img;
}

// A new generator is seeded from the position, so a pixel has the same value on each call and the
// picture can be rebuilt for comparison, while neighbours get unrelated values that leave next to
// no runs to pack.
uint32_t noise(int x, int y) {
  std::mt19937 rng(static_cast<unsigned>(x * 7919 + y * 104729));
  return static_cast<uint32_t>(rng());
}

struct Shape {
  const char* name;
  int width, height;
  std::function<uint32_t(int, int)> at;
  // Used in two ways: as the limit on packPixels' result, and, when below 1, as the mark of a
  // shape whose file in a packing store must stay under a quarter of its raw size. Limits above 4
  // leave room for counts beside the four bytes of each pixel.
  double mostPerPixel;  // packed bytes per pixel at most
};

// Order, names and sizes matter to the tests below: the damaged-file test takes the disc by its
// index 2, the store test looks for the name "noise", and no two shapes share a size, because they
// are all saved under one key.
std::vector<Shape> shapes() {
  return {
      {"transparent", 300, 200, [](int, int) { return 0u; }, 0.01},
      {"flat fill", 257, 131, [](int, int) { return 0xff336699u; }, 0.01},
      {"a disc on a clear ground", 160, 160,
       [](int x, int y) { return (x - 80) * (x - 80) + (y - 80) * (y - 80) < 3600 ? 0xffcc2288u : 0u; }, 0.2},
      {"vertical stripes", 199, 97, [](int x, int) { return 0xff000000u | static_cast<uint32_t>(x * 0x010203); }, 0.1},
      {"horizontal gradient in rows", 64, 300, [](int, int y) { return 0xff000000u | static_cast<uint32_t>(y); }, 0.1},
      {"noise", 61, 43, noise, 4.2},
      {"one column", 1, 500, [](int, int y) { return y % 7 < 3 ? 0u : 0xffffffffu; }, 4.2},
      {"one pixel", 1, 1, [](int, int) { return 0x80402010u; }, 6},
      {"runs of two", 101, 3, [](int x, int y) { return static_cast<uint32_t>(x / 2 + y * 1000); }, 4.2},
  };
}

TEST(RasterPack, PixelsComeBackExactlyAndRunsTakeFewBytes) {
  for (const Shape& s : shapes()) {
    SCOPED_TRACE(s.name);
    eng::RasterImage img = picture(s.width, s.height, s.at);
    std::string packed = eng::RasterStore::packPixels(img.pixels, img.width);
    // The 8 bytes on top cover fixed costs that a tiny picture cannot spread over its pixels. The
    // transparent one, with 60000 pixels, may take 608 bytes, and the single pixel 14.
    EXPECT_LE(static_cast<double>(packed.size()), s.mostPerPixel * static_cast<double>(img.pixels.size()) + 8);
    // Filled with a marker instead of zeros, so that pixels unpackPixels failed to write would
    // show even in the transparent picture.
    std::vector<uint32_t> back(img.pixels.size(), 0x12345678u);
    ASSERT_TRUE(eng::RasterStore::unpackPixels(packed, back, img.width));
    EXPECT_EQ(back, img.pixels);
  }
}

// A 4 x 2 picture's packed bytes with one thing wrong each: refused, never read past.
TEST(RasterPack, DamagedPackedBytesAreRefused) {
  auto bytes = [](std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s += static_cast<char>(v);
    return s;
  };
  const std::string pixel = bytes({1, 2, 3, 4});
  // A run opens with its pixel count shifted left by two and its kind in the low two bits. Here
  // that is 33: count 8, kind 1, followed by the four bytes of the pixel to repeat. As the cases
  // below show, kind 0 brings its own pixels, kind 2 copies the row above and kind 3 is not
  // defined.
  const std::string good = bytes({(8 << 2) | 1}) + pixel;  // 8 times one pixel
  struct Case {
    const char* name;
    std::string packed;
  };
  // Each count is measured against the 8 pixels of the picture. In "a count of none" the second
  // run would fill the picture exactly, so the empty run before it is the reason to refuse. The
  // twelve 0xff bytes all have their high bit set, so the count has no last byte.
  std::vector<Case> cases = {
      {"empty", ""},
      {"a byte too many", good + bytes({0})},
      {"the pixel cut short", good.substr(0, 3)},
      {"too few pixels", bytes({(7 << 2) | 1}) + pixel},
      {"more pixels than the picture", bytes({(9 << 2) | 1}) + pixel},
      {"a count of none", bytes({0 << 2, (8 << 2) | 1}) + pixel},
      {"the row above in the first row", bytes({(8 << 2) | 2})},
      {"a kind that does not exist", bytes({(8 << 2) | 3}) + pixel},
      {"pixels that are not there", bytes({(8 << 2) | 0}) + pixel},
      {"a count that never ends", std::string(12, '\xff')},
      {"a count beyond any size", bytes({0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f}) + pixel},
  };
  std::vector<uint32_t> out(8);
  // The good bytes go first: if they were refused too, the refusals below would prove nothing
  // about the damage.
  ASSERT_TRUE(eng::RasterStore::unpackPixels(good, out, 4)) << "the undamaged bytes";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(eng::RasterStore::unpackPixels(c.packed, out, 4));
  }
}

class RasterPackStore : public PictureTest {
 protected:
  void SetUp() override {
    PictureTest::SetUp();
    folder = std::make_unique<testing_support::TempDir>();
  }
  // Made anew for each test, so a raster saved by one test cannot satisfy a load in another.
  std::unique_ptr<testing_support::TempDir> folder;
};

TEST_F(RasterPackStore, APictureWithRunsIsKeptPackedAndNoiseAsItIs) {
  {
    // Packing is off until asked for: the file is then 24 bytes of header and 100 * 100 * 4 bytes
    // of pixels. The same store switched to packing must still read it, so caches written before
    // the switch stay usable.
    eng::RasterStore plain(folder->path());
    eng::RasterImage img = picture(100, 100, [](int, int) { return 0u; });
    ASSERT_TRUE(plain.save("k", img));
    EXPECT_EQ(fs::file_size(plain.fileFor("k", 100, 100)), 24u + 40000u) << "without packing";
    plain.setPacking(true);
    EXPECT_TRUE(plain.load("k", 100, 100)) << "an unpacked file is read by a packing store";
  }
  eng::RasterStore store(folder->path());
  store.setPacking(true);
  const std::string key = eng::RasterStore::contentKey("picture");
  for (const Shape& s : shapes()) {
    SCOPED_TRACE(s.name);
    eng::RasterImage img = picture(s.width, s.height, s.at);
    ASSERT_TRUE(store.save(key, img));
    const auto bytes = fs::file_size(store.fileFor(key, s.width, s.height));
    const auto raw = 24 + img.pixels.size() * 4;
    // The two limits leave a gap on purpose of the shapes: the single column, the single pixel and
    // the runs of two are checked for coming back exactly, not for their file size. Noise must
    // come to exactly 24 + 2623 * 4 = 10516 bytes, so a packed form that saves nothing is not what
    // gets written.
    if (s.mostPerPixel < 1) {
      EXPECT_LT(bytes, raw / 4) << "packed";
    } else if (std::string(s.name) == "noise") {
      EXPECT_EQ(bytes, raw) << "kept as it is";
    }
    auto back = store.load(key, s.width, s.height);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels, img.pixels);
  }
}

TEST_F(RasterPackStore, DamagedPackedFilesAreDropped) {
  eng::RasterStore store(folder->path());
  store.setPacking(true);
  const std::string key = eng::RasterStore::contentKey("disc");
  const eng::RasterImage img = picture(160, 160, shapes()[2].at);
  const fs::path file = store.fileFor(key, 160, 160);
  const size_t raw = 24 + img.pixels.size() * 4;
  struct Damage {
    const char* name;
    std::function<void(std::string&)> apply;
  };
  // The offsets fall inside the 24-byte header: byte 16 belongs to the checksum and byte 4 tells
  // packed from unpacked. The last two cases pad with zeros up to or past the raw size of 102424
  // bytes, where a packed file has no business being.
  std::vector<Damage> cases = {
      {"a pixel byte changed", [](std::string& b) { b[b.size() - 2] ^= 0x10; }},
      {"cut short", [](std::string& b) { b.resize(b.size() - 1); }},
      {"a byte too many", [](std::string& b) { b += '\0'; }},
      {"the checksum changed", [](std::string& b) { b[16] ^= 1; }},
      {"told it is unpacked", [](std::string& b) { b[4] = 1; }},
      {"as large as the unpacked pixels", [raw](std::string& b) { b.resize(raw, '\0'); }},
      {"larger than the unpacked pixels", [raw](std::string& b) { b.resize(raw + 100, '\0'); }},
  };
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.name);
    // Saved again in each round, because the load in the round before removed the file.
    ASSERT_TRUE(store.save(key, img));
    std::string bytes = *eng::readWholeFile(file);
    // Shows that the file really is packed; otherwise the two padding cases would not make it
    // longer.
    ASSERT_LT(bytes.size(), raw);
    d.apply(bytes);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_FALSE(store.load(key, 160, 160));
    EXPECT_FALSE(fs::exists(file)) << "dropped";
  }
}

// Without worker threads, a scene's pictures queued by a loading screen are made in the
// slices of the frames before it shows, a frame that needs one still being made makes it
// itself, and a later visit reads every one back: nothing is rasterised then.
TEST_F(RasterPackStore, WithoutWorkersQueuedPicturesAreMadeInFrameSlicesAndKeptForTheNextVisit) {
  {
    eng::TextureCache first;
    // Zero workers: queued work can only be done on the calling thread, inside the cache's own
    // calls.
    first.useStore(folder->path(), 0);
    first.useScene("Menu");
    first.picture("sprites/quadrants.svg", false, 100, 100, 120, 120);
    first.picture("sprites/white.svg", false, 100, 100, 64, 64);
    first.useScene("Other");  // the menu's list is written
    first.finishPreparing();
    EXPECT_EQ(first.rasterised(), 2u);
  }
  eng::TextureCache again;
  again.useStore(folder->path(), 0);
  again.prepareScene("Menu");  // as a loading bar does
  // Each beginFrame gives the queue a slice of time. A hundred of them are enough here for both
  // pictures of the menu to be ready.
  for (int i = 0; i < 100; ++i) again.beginFrame();
  again.useScene("Menu");
  // Counted after the scene is entered, so the comparison below covers just the two picture calls:
  // a load during either would raise it.
  const size_t loads = again.loads();
  EXPECT_EQ(again.picture("sprites/quadrants.svg", false, 100, 100, 120, 120)->width, 120);
  EXPECT_EQ(again.picture("sprites/white.svg", false, 100, 100, 64, 64)->width, 64);
  EXPECT_EQ(again.loads(), loads) << "both were ready before the scene's first frame";
  EXPECT_EQ(again.rasterised(), 0u);

  // A picture queued but not made yet, wanted by a frame off-screen: made on this thread.
  again.pausePreparing(true);
  again.prepare("sprites/quadrants.svg", 333, 333);
  EXPECT_EQ(again.picture("sprites/quadrants.svg", false, 100, 100, 333, 333)->width, 333);
  EXPECT_EQ(again.rasterised(), 1u);
  // And gathered new pictures in a window are made at once rather than waited for.
  again.pausePreparing(false);
  again.allowStandIns(true);
  again.beginFrame();
  again.gatherNew(true);
  writeAsset("sprites/other.svg", kWhiteSquare);
  // Nothing of this new path has been drawn that could stand in for it, so a gathering frame gets
  // null and callers must cope with that. makeGathered then makes it, and the same call succeeds.
  EXPECT_EQ(again.picture("sprites/other.svg", false, 100, 100, 50, 50), nullptr) << "left for the gathering";
  again.gatherNew(false);
  EXPECT_TRUE(again.makeGathered());
  EXPECT_FALSE(again.gatheredPending());
  EXPECT_EQ(again.picture("sprites/other.svg", false, 100, 100, 50, 50)->width, 50);
}

}  // namespace
}  // namespace render_test
