// The raster store on disk and the texture cache's preparation ahead of need: rasters come
// back exactly, damaged files are ignored and rebuilt, pictures a scene drew are prepared
// by workers for the next run, and a picture still being prepared is drawn from another
// ready size in a window and waited for off-screen.
#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>

#include "picture_fixture.h"
#include "platform/io/atomic_file.h"
#include "platform/render/raster_store.h"
#include "platform/render/texture_cache.h"

namespace render_test {
namespace {

// The alpha byte is full and the value x * 7 + y * 13 fills the lower bytes, so neighbouring
// pixels differ and a shifted or transposed row shows in a comparison. At 31 x 17 the last pixel
// is 30 * 7 + 16 * 13 = 418, which carries past the lowest byte, so more than one channel is
// exercised.
eng::RasterImage gradient(int w, int h) {
  eng::RasterImage img;
  img.width = w;
  img.height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.pixels.push_back(0xFF000000u | static_cast<uint32_t>(x * 7 + y * 13));
  return img;
}

// The fixture adds one temporary folder per test. A test may open a RasterStore on that folder
// beside its caches, to look at or damage the files they leave there.
class RasterStoreTest : public PictureTest {
 protected:
  void SetUp() override {
    PictureTest::SetUp();
    folder = std::make_unique<testing_support::TempDir>();
  }
  // A new cache starts with nothing in memory, so a second call within a test stands for a later
  // run of the program: what it can find without rasterising is what an earlier cache left in the
  // folder.
  std::unique_ptr<eng::TextureCache> cacheWithStore() {
    auto cache = std::make_unique<eng::TextureCache>();
    cache->useStore(folder->path(), 2);
    return cache;
  }
  // Held by the fixture, so it outlives the caches and stores that the tests keep as locals.
  std::unique_ptr<testing_support::TempDir> folder;
};

TEST_F(RasterStoreTest, ARasterComesBackExactlyOnlyForItsContentAndSize) {
  eng::RasterStore store(folder->path());
  std::string key = eng::RasterStore::contentKey("<svg/>");
  // One added space gives another key: the key follows the bytes of the source, not the picture
  // they describe.
  EXPECT_NE(key, eng::RasterStore::contentKey("<svg />"));
  EXPECT_EQ(key.size(), 64u);
  eng::RasterImage img = gradient(31, 17);
  ASSERT_TRUE(store.save(key, img));
  auto back = store.load(key, 31, 17);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pixels, img.pixels);
  // 17 x 31 has the same 527 pixels as 31 x 17, so matching on the amount of data would not be
  // enough; width and height must both agree.
  EXPECT_FALSE(store.load(key, 17, 31)) << "another size";
  EXPECT_FALSE(store.load(eng::RasterStore::contentKey("other"), 31, 17)) << "other content";
  // Sizes of zero or below must simply miss. With -5 x 100000 the product is negative, and turned
  // into an unsigned count it would be enormous.
  EXPECT_FALSE(store.load(key, 0, 17));
  EXPECT_FALSE(store.load(key, -5, 100000));
  // Only the finished file is left behind (written under another name, then renamed).
  int files = 0;
  // The iterator does not go into subfolders; a leftover temporary file beside the raster would
  // raise the count to 2.
  for (auto& e : std::filesystem::directory_iterator(folder->path())) files += e.is_regular_file();
  EXPECT_EQ(files, 1);
}

TEST_F(RasterStoreTest, DamagedFilesAreIgnored) {
  eng::RasterStore store(folder->path());
  std::string key = eng::RasterStore::contentKey("picture");
  eng::RasterImage img = gradient(20, 20);
  // The path depends on the key and size, which stay the same for all the cases, so it is asked
  // for once and reused for both reading and damaging.
  auto file = store.fileFor(key, 20, 20);
  struct Damage {
    const char* name;
    std::function<void(std::string&)> apply;
  };
  // The cases need different checks. A changed pixel byte leaves length and header as they were,
  // so only a check of the content can notice it; the shortened and lengthened files show in their
  // length; and a header saying 21 disagrees with the 20 that is asked for.
  std::vector<Damage> cases = {
      {"one pixel byte changed", [](std::string& b) { b[b.size() / 2] ^= 0x10; }},
      {"cut short", [](std::string& b) { b.resize(b.size() - 3); }},
      {"a byte too many", [](std::string& b) { b += 'x'; }},
      {"header only", [](std::string& b) { b.resize(24); }},
      {"empty", [](std::string& b) { b.clear(); }},
      {"another magic", [](std::string& b) { b[0] = 'X'; }},
      {"size in the header changed", [](std::string& b) { b[8] = 21; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Saving again before each damage replaces the file spoiled by the previous case, so the
    // damages do not add up and a failure belongs to the case named in the trace.
    ASSERT_TRUE(store.save(key, img));
    std::string bytes = *eng::readWholeFile(file);
    c.apply(bytes);
    // Truncating matters for the cases that shorten the file, and binary mode keeps the bytes
    // unchanged. The stream is a temporary, so the file is closed at the end of this statement,
    // before load opens it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_FALSE(store.load(key, 20, 20));
  }
}

TEST_F(RasterStoreTest, ALaterCacheReadsTheStoredRasterAndADamagedOneIsRasterisedAgain) {
  const eng::RasterImage* first;
  std::vector<uint32_t> pixels;
  {
    auto cache = cacheWithStore();
    // The last two arguments are the raster's size in pixels: the stored file is looked up below
    // with the same 120 x 120.
    first = cache->picture("sprites/quadrants.svg", false, 100, 100, 120, 120);
    // The pixels are copied because the cache goes at the end of this block, while the later
    // caches are still compared with them.
    pixels = first->pixels;
    EXPECT_EQ(cache->storeReads(), 0u);
    cache->finishPreparing();  // the raster is written by a worker
  }
  eng::RasterStore store(folder->path());
  // The lookup uses the text of the picture and no path, which is also why the copy under another
  // name finds the same raster further down.
  auto file = store.fileFor(eng::RasterStore::contentKey(kQuadrants), 120, 120);
  ASSERT_TRUE(std::filesystem::exists(file));
  {
    auto cache = cacheWithStore();
    const eng::RasterImage* again = cache->picture("sprites/quadrants.svg", false, 100, 100, 120, 120);
    // One read means the raster came from disk; the equal pixels then show that storing and
    // loading lost nothing.
    EXPECT_EQ(cache->storeReads(), 1u);
    EXPECT_EQ(again->pixels, pixels);
  }
  // The same bytes under another name share the stored raster.
  writeAsset("sprites/copy.svg", kQuadrants);
  {
    auto cache = cacheWithStore();
    cache->picture("sprites/copy.svg", false, 100, 100, 120, 120);
    EXPECT_EQ(cache->storeReads(), 1u);
  }
  // A damaged file: drawn as if there were none, and replaced.
  std::string bytes = *eng::readWholeFile(file);
  // XOR with a non-zero value is certain to change the byte while the length stays the same, so
  // the file still looks complete from outside.
  bytes[bytes.size() - 10] ^= 0x7F;
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  {
    auto cache = cacheWithStore();
    const eng::RasterImage* redrawn = cache->picture("sprites/quadrants.svg", false, 100, 100, 120, 120);
    // A file that is found but rejected does not count as a store read. The equal pixels show that
    // the picture was made afresh from its source.
    EXPECT_EQ(cache->storeReads(), 0u);
    EXPECT_EQ(redrawn->pixels, pixels);
    // The replacement is also written by a worker, so the load that follows the block needs this
    // wait.
    cache->finishPreparing();
  }
  EXPECT_TRUE(store.load(eng::RasterStore::contentKey(kQuadrants), 120, 120)) << "rewritten whole";
}

TEST_F(RasterStoreTest, PicturesASceneDrewArePreparedByWorkersForTheNextRun) {
  {
    auto cache = cacheWithStore();
    // The scene has to be named before the pictures are asked for, since they are listed under the
    // scene in use at that moment.
    cache->useScene("Menu");
    cache->picture("sprites/quadrants.svg", false, 100, 100, 200, 200);
    cache->picture("sprites/white.svg", false, 100, 100, 64, 64);
    cache->useScene("Other");  // the menu's list is written
    cache->finishPreparing();
  }
  eng::RasterStore store(folder->path());
  auto uses = store.sceneList("Menu");
  // The list keeps the order of first use and the pixel sizes, so a later run can prepare the same
  // rasters without drawing the scene.
  ASSERT_EQ(uses.size(), 2u);
  EXPECT_EQ(uses[0].path, "sprites/quadrants.svg");
  EXPECT_EQ(uses[1].path, "sprites/white.svg");
  EXPECT_EQ(uses[1].width, 64);

  auto cache = cacheWithStore();
  cache->prepareScene("Menu");  // as a loading bar does before the scene loads
  cache->finishPreparing();
  // Counted after the workers are done, so the difference below covers only the one picture call
  // that follows.
  size_t loads = cache->loads();
  cache->useScene("Menu");
  const eng::RasterImage* img = cache->picture("sprites/quadrants.svg", false, 100, 100, 200, 200);
  EXPECT_EQ(img->width, 200);
  EXPECT_EQ(cache->storeReads(), 0u) << "nothing read or rasterised on the frame: it was ready";
  // Taking over a raster that a worker prepared still counts as one load, even though the frame
  // itself read nothing from the store.
  EXPECT_EQ(cache->loads(), loads + 1);
  // A damaged list line is skipped; the rest still prepares.
  std::ofstream(folder->path() / "scenes" / "Broken.txt") << "x y sprites/white.svg\n64 32 sprites/white.svg\n-1 5 a.svg\n";
  // A line holds width, height and path. The first line has no numbers and the third has a
  // negative width, so only the 64 x 32 line remains.
  EXPECT_EQ(store.sceneList("Broken").size(), 1u);
}

TEST_F(RasterStoreTest, APrebuiltStoreIsReadWhenTheCacheFolderHasNothingAndIsNeverWritten) {
  testing_support::TempDir prebuilt;
  {
    auto maker = std::make_unique<eng::TextureCache>();
    maker->useStore(prebuilt.path(), 1);
    maker->useScene("Menu");
    maker->picture("sprites/quadrants.svg", false, 100, 100, 90, 90);
    // Changing scene writes the menu's list into the prebuilt folder, which prepareScene relies on
    // further down.
    maker->useScene("Other");
    maker->finishPreparing();
  }
  // The search goes into subfolders because scene lists lie in one of their own, so a list written
  // by mistake is counted as well as a raster.
  auto countFiles = [](const std::filesystem::path& dir) {
    int n = 0;
    for (auto& e : std::filesystem::recursive_directory_iterator(dir)) n += e.is_regular_file();
    return n;
  };
  int before = countFiles(prebuilt.path());
  auto cache = std::make_unique<eng::TextureCache>();
  // The cache's own folder is still empty here, so the picture can only be found in the prebuilt
  // one given as the third argument.
  cache->useStore(folder->path(), 1, prebuilt.path());
  cache->picture("sprites/quadrants.svg", false, 100, 100, 90, 90);
  EXPECT_EQ(cache->storeReads(), 1u);
  // Its scene lists serve when the cache folder has none.
  cache->prepareScene("Menu");
  cache->finishPreparing();
  EXPECT_EQ(countFiles(prebuilt.path()), before);
}

TEST_F(RasterStoreTest, APictureNotReadyYetIsDrawnFromAnotherSizeInAWindowAndWaitedForOffScreen) {
  for (bool window : {true, false}) {
    SCOPED_TRACE(window ? "window" : "off-screen");
    auto cache = cacheWithStore();
    cache->allowStandIns(window);
    const eng::RasterImage* small = cache->picture("sprites/quadrants.svg", false, 100, 100, 50, 50);
    // The second pass shares the folder with the first, so the small size may already come from
    // disk there. Comparing with this starting count keeps the final check valid in both passes.
    size_t reads = cache->storeReads();
    cache->pausePreparing(true);
    cache->prepare("sprites/quadrants.svg", 300, 300);
    cache->beginFrame();
    if (window) {
      EXPECT_EQ(cache->picture("sprites/quadrants.svg", false, 100, 100, 300, 300), small) << "the ready size stands in";
      cache->pausePreparing(false);
      cache->finishPreparing();
      cache->beginFrame();
    } else {
      // Workers are released but not waited for here, so the picture call below has to do the
      // waiting itself.
      cache->pausePreparing(false);
    }
    const eng::RasterImage* exact = cache->picture("sprites/quadrants.svg", false, 100, 100, 300, 300);
    EXPECT_EQ(exact->width, 300);
    EXPECT_EQ(cache->storeReads(), reads) << "taken from the worker, not made again";
  }
}

// In a window an animated size, or a size that came to rest, is made by a worker while the
// size drawn before stands in; no frame of the animation rasterises. Off-screen frames make
// each size on the frame that needs it.
TEST_F(RasterStoreTest, NewSizesOfAPictureDrawnBeforeAreMadeByWorkersInAWindow) {
  for (bool window : {true, false}) {
    SCOPED_TRACE(window ? "window" : "off-screen");
    auto cache = cacheWithStore();
    cache->allowStandIns(window);
    const eng::RasterImage* first = cache->picture("sprites/quadrants.svg", false, 100, 100, 100, 100);
    ASSERT_EQ(first->width, 100);
    cache->pausePreparing(true);
    size_t loads = cache->loads();
    const eng::RasterImage* last = nullptr;
    for (int i = 1; i <= 30; ++i) {  // a zoom to twice the size, then held
      cache->beginFrame();
      // The size grows by 5 pixels a frame: 105 at i = 1, 150 at i = 10 and 200 at i = 20. From
      // there min holds it at 200 for the last ten frames.
      float px = 100 + 100 * std::min(1.0f, static_cast<float>(i) / 20);
      last = cache->picture("sprites/quadrants.svg", false, 100, 100, px, px);
      ASSERT_TRUE(last);
    }
    if (window) {
      EXPECT_EQ(cache->loads(), loads) << "nothing was made on a frame";
      EXPECT_EQ(last, first) << "the size drawn before stands in";
      cache->pausePreparing(false);
      cache->finishPreparing();
      // Only the answer of the second frame is kept and checked, so the exact size may arrive one
      // frame after the workers finish.
      for (int i = 0; i < 2; ++i) {
        cache->beginFrame();
        last = cache->picture("sprites/quadrants.svg", false, 100, 100, 200, 200);
      }
    } else {
      EXPECT_GT(cache->loads(), loads);
      cache->pausePreparing(false);
    }
    EXPECT_EQ(last->width, 200) << "once made, the size at rest is drawn exactly";
  }
}

// A frame's first sights are gathered and made together; the second resolution finds them.
// The frame's own thread makes them too, so held-back workers do not stall it.
TEST_F(RasterStoreTest, PicturesSeenForTheFirstTimeAreMadeTogetherBeforeTheFrameIsResolvedAgain) {
  writeAsset("sprites/broken.svg", "this is not a picture");
  for (bool paused : {false, true}) {
    SCOPED_TRACE(paused ? "workers held back" : "workers free");
    auto cache = cacheWithStore();
    cache->pausePreparing(paused);
    cache->beginFrame();
    cache->gatherNew(true);
    // Null means "not yet" and differs from the placeholder. Even the broken picture gives null
    // here, because its source has not been tried.
    EXPECT_EQ(cache->picture("sprites/quadrants.svg", false, 100, 100, 120, 120), nullptr) << "left out while gathering";
    EXPECT_EQ(cache->picture("sprites/white.svg", false, 100, 100, 64, 64), nullptr);
    EXPECT_EQ(cache->picture("sprites/broken.svg", false, 100, 100, 64, 64), nullptr);
    cache->gatherNew(false);
    EXPECT_TRUE(cache->makeGathered()) << "the frame is resolved again";
    // Counted after the gathering, so the two loads expected below are the good pictures being
    // taken over; the placeholder adds none.
    size_t loads = cache->loads();
    const eng::RasterImage* quadrants = cache->picture("sprites/quadrants.svg", false, 100, 100, 120, 120);
    ASSERT_TRUE(quadrants);
    EXPECT_EQ(quadrants->width, 120);
    EXPECT_EQ(cache->picture("sprites/white.svg", false, 100, 100, 64, 64)->width, 64);
    EXPECT_EQ(cache->picture("sprites/broken.svg", false, 100, 100, 64, 64), cache->placeholder());
    EXPECT_EQ(cache->loads(), loads + 2) << "the two made by the gathering are taken, not made again";
    EXPECT_FALSE(cache->makeGathered()) << "nothing new: no second resolution";
    cache->pausePreparing(false);
  }
  // Two passes with a cache of their own give two warnings: asking again after the failure adds no
  // further one.
  EXPECT_EQ(log->count("sprites/broken.svg"), 2) << "once per cache";
}

TEST_F(RasterStoreTest, ABrokenPicturePreparedAheadStillDrawsThePlaceholderWithOneWarning) {
  writeAsset("sprites/broken.svg", "this is not a picture");
  auto cache = cacheWithStore();
  cache->prepare("sprites/broken.svg", 40, 40);
  cache->finishPreparing();
  // The worker has already failed on the file; asking over several frames checks that the failure
  // is remembered and not reported again.
  for (int i = 0; i < 3; ++i) {
    cache->beginFrame();
    EXPECT_EQ(cache->picture("sprites/broken.svg", false, 100, 100, 40, 40), cache->placeholder());
  }
  EXPECT_EQ(log->count("sprites/broken.svg"), 1);
}

}  // namespace
}  // namespace render_test
