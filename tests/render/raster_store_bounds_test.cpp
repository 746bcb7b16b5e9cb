// The raster store as a hostile folder and a small disk would meet it: whatever is planted at
// a cache name (a FIFO, a link, a huge or foreign file) is dropped and rebuilt without being
// followed, waited on or read whole; writes never go through a planted link; the folder
// stays within its budget, least recently used first, and above the free-space floor.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "picture_fixture.h"
#include "platform/io/atomic_file.h"
#include "platform/io/settings.h"
#include "platform/render/raster_store.h"
#include "platform/render/texture_cache.h"

namespace render_test {
namespace {

namespace fs = std::filesystem;

// Packing stays off in the stores made directly by these tests, so file sizes follow from the
// dimensions: 100 x 100 takes 24 + 40000 bytes, although a single colour would pack to almost
// nothing.
eng::RasterImage flat(int w, int h, uint32_t colour = 0xFF336699u) {
  eng::RasterImage img;
  img.width = w;
  img.height = h;
  img.pixels.assign(static_cast<size_t>(w) * h, colour);
  return img;
}

// Bytes of every regular file under the folder, as the disk holds them.
std::uintmax_t folderBytes(const fs::path& dir) {
  std::uintmax_t total = 0;
  // Each size is rounded up to whole 4096-byte blocks, so a file of 40024 bytes counts as 40960
  // and a one-line list as 4096. Budgets are compared with this sum, not with the plain file
  // lengths.
  for (auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file()) total += (e.file_size() + 4095) / 4096 * 4096;
  return total;
}

std::string outsideText() { return "the player's own file\n"; }

// The store under test lives in `folder`, while `victim` lies in a separate folder that it has no
// reason to touch. Planted links lead there, so a write that followed one would change the
// victim's text.
class RasterStoreBounds : public PictureTest {
 protected:
  void SetUp() override {
    PictureTest::SetUp();
    folder = std::make_unique<testing_support::TempDir>();
    outside = std::make_unique<testing_support::TempDir>();
    victim = outside->path() / "victim.txt";
    std::ofstream(victim) << outsideText();
  }
  std::unique_ptr<testing_support::TempDir> folder, outside;
  fs::path victim;
};

// Each way to plant something at a cache name, for a raster and for a list.
struct Plant {
  const char* name;
  std::function<void(const fs::path& at, const fs::path& victim)> make;
};
// Several of these would hang or exhaust a careless reader: opening a FIFO for reading waits for a
// writer, and /dev/zero has no end. An ASSERT that fails inside a `make` leaves only that lambda,
// and the calling test goes on.
const std::vector<Plant>& plants() {
  static const std::vector<Plant> all = {
      {"FIFO", [](const fs::path& at, const fs::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
      {"link to a file outside", [](const fs::path& at, const fs::path& victim) { fs::create_symlink(victim, at); }},
      {"link to /dev/zero", [](const fs::path& at, const fs::path&) { fs::create_symlink("/dev/zero", at); }},
      {"dangling link", [](const fs::path& at, const fs::path& victim) { fs::create_symlink(victim.string() + ".none", at); }},
      {"huge sparse file",
       [](const fs::path& at, const fs::path&) {
         int fd = ::open(at.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
         ASSERT_GE(fd, 0);
         // Sets a length of 1.5 GiB without writing any data, so the file is huge to a reader but
         // takes next to no disk space. The shift is done in off_t, since the result may be too
         // large for a narrower type.
         ASSERT_EQ(::ftruncate(fd, off_t{1536} << 20), 0);
         ::close(fd);
       }},
      {"foreign bytes", [](const fs::path& at, const fs::path&) { std::ofstream(at) << std::string(100, 'Z'); }},
  };
  return all;
}

TEST_F(RasterStoreBounds, ForeignThingsAtARastersNameAreDroppedAndRebuiltNeverFollowed) {
  eng::RasterStore store(folder->path());
  const std::string key = eng::RasterStore::contentKey("picture");
  const eng::RasterImage img = flat(20, 10);
  for (const Plant& p : plants()) {
    SCOPED_TRACE(p.name);
    const fs::path at = store.fileFor(key, 20, 10);
    // The round before left a good raster here, and neither mkfifo nor create_symlink replaces an
    // existing name.
    fs::remove(at);
    p.make(at, victim);
    EXPECT_FALSE(store.load(key, 20, 10));
    // symlink_status looks at the name itself. Plain exists() follows links and would report a
    // dangling link as gone even if it were still there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(at))) << "dropped";
    ASSERT_TRUE(store.save(key, img));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(at)));
    ASSERT_TRUE(store.load(key, 20, 10));
    // Checked after both the load that dropped the plant and the save that rebuilt the raster, so
    // neither may have written through the link.
    EXPECT_EQ(*eng::readWholeFile(victim), outsideText());
  }
}

TEST_F(RasterStoreBounds, ForeignThingsAtAListsNameAreDroppedAndRebuiltNeverFollowed) {
  eng::RasterStore store(folder->path());
  // The plant goes in before the store has saved any list, so the folder has to be made by hand.
  fs::create_directories(folder->path() / "labels");
  const fs::path at = folder->path() / "labels" / "Menu.txt";
  for (const Plant& p : plants()) {
    SCOPED_TRACE(p.name);
    fs::remove(at);
    p.make(at, victim);
    std::vector<std::string> lines = store.readList("labels", "Menu");
    // The hundred Z bytes hold no line break and so count as one line. readList judges the kind
    // and size of the file, not what its lines mean; for scene lists parseUse does that.
    if (std::string(p.name) == "foreign bytes") {
      EXPECT_EQ(lines.size(), 1u) << "a regular file is read, its lines checked by the list's owner";
    } else {
      EXPECT_TRUE(lines.empty());
      EXPECT_FALSE(fs::exists(fs::symlink_status(at))) << "dropped";
      EXPECT_FALSE(store.hasList("labels", "Menu"));
    }
    ASSERT_TRUE(store.saveList("labels", "Menu", {"one", "two"}));
    EXPECT_EQ(store.readList("labels", "Menu"), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(*eng::readWholeFile(victim), outsideText());
  }
}

// The build's store is read the same careful way but never changed: what is wrong there is
// left as it is, and the picture made and kept in the player's own cache instead.
TEST_F(RasterStoreBounds, AReadOnlyStoreNeverWaitsOnFollowsOrDropsWhatItFinds) {
  // The second argument makes the store read-only: bad entries count as missing, but stay in
  // place, and both kinds of save return false.
  eng::RasterStore store(folder->path(), false);
  const std::string key = eng::RasterStore::contentKey("picture");
  const fs::path raster = store.fileFor(key, 20, 10);
  fs::create_directories(folder->path() / "labels");
  const fs::path list = folder->path() / "labels" / "Menu.txt";
  ASSERT_EQ(::mkfifo(raster.c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", list);
  EXPECT_FALSE(store.load(key, 20, 10));
  EXPECT_TRUE(store.readList("labels", "Menu").empty());
  EXPECT_TRUE(fs::exists(fs::symlink_status(raster)));
  EXPECT_TRUE(fs::is_symlink(list));
  EXPECT_FALSE(store.save(key, flat(20, 10)));
  EXPECT_FALSE(store.saveList("labels", "Menu", {"a line"}));
}

TEST_F(RasterStoreBounds, AListIsReadWithinItsCapsOfBytesLinesAndLineLength) {
  eng::RasterStore store(folder->path());
  fs::create_directories(folder->path() / "scenes");
  const fs::path at = folder->path() / "scenes" / "Menu.txt";
  std::string text;
  // 5000 lines of 24 bytes make 120000 bytes, which is within the byte cap, so the line cap is
  // what cuts this list. The second file below is one byte over the byte cap and gives no lines at
  // all, not a shortened list.
  for (int i = 0; i < 5000; ++i) text += "64 64 sprites/white.svg\n";
  text += std::string(eng::RasterStore::kMaxLineBytes + 1, 'x') + "\n";
  std::ofstream(at) << text;
  EXPECT_EQ(store.readList("scenes", "Menu").size(), eng::RasterStore::kMaxListLines);
  // Over the byte cap: not read at all.
  std::ofstream(at) << std::string(eng::RasterStore::kMaxListBytes + 1, '\n');
  EXPECT_TRUE(store.readList("scenes", "Menu").empty());
  // A saved list never grows past the caps either.
  std::vector<std::string> many(5000, std::string(200, 'a'));
  many.push_back(std::string(eng::RasterStore::kMaxLineBytes + 1, 'b'));
  // The lines come to over a million characters and the last one is longer than a line may be.
  // saveList still succeeds, so it leaves out what does not fit instead of refusing the whole
  // list.
  ASSERT_TRUE(store.saveList("scenes", "Menu", many));
  EXPECT_LE(fs::file_size(at), eng::RasterStore::kMaxListBytes);
}

TEST_F(RasterStoreBounds, SceneListLinesNamingAnythingButAnSvgAssetAtASaneSizeAreSkipped) {
  struct Case {
    const char* line;
    bool valid;
  };
  // A line is a width, a height, an optional age and then the path, which takes the rest of the
  // line and may hold spaces. Sides run from 1 to 8192. The number with twenty digits does not fit
  // in 64 bits and must be refused, not wrapped round to a size that looks valid.
  const Case cases[] = {
      {"64 32 sprites/white.svg", true},
      {"64 32 3 sprites/white.svg", true},  // with its age
      {"64 32 sprites/with space.svg", true},
      {"8192 8192 sprites/white.svg", true},
      {"8193 8 sprites/white.svg", false},
      {"0 8 sprites/white.svg", false},
      {"-1 5 a.svg", false},
      {"99999999999999999999 5 a.svg", false},
      {"64 32 ../../etc/passwd.svg", false},
      {"64 32 /etc/x.svg", false},
      {"64 32 sprites/a.png", false},
      {"64 32", false},
      {"64 32 3", false},
      {"x y sprites/white.svg", false},
      {"64 32 sprites/a\x01.svg", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    eng::RasterStore::Use u;
    EXPECT_EQ(eng::RasterStore::parseUse(c.line, u), c.valid);
  }
}

TEST_F(RasterStoreBounds, WritesNeverGoThroughLinksPlantedAtTemporaryNames) {
  eng::RasterStore store(folder->path());
  const std::string key = eng::RasterStore::contentKey("picture");
  const fs::path target = store.fileFor(key, 8, 8);
  // Links at every name the earlier naming could pick, and at the list's too.
  fs::create_directories(folder->path() / "labels");
  for (int n = 0; n < 50; ++n)
    for (int k = 0; k < 4; ++k) {
      fs::path raw = target;
      // += adds to the file name itself, where / would start a new path component. With 50 by 4
      // endings, 200 links wait beside the raster and as many beside the list.
      raw += ".tmp" + std::to_string(n) + "-" + std::to_string(k);
      fs::create_symlink(victim, raw);
      fs::create_symlink(victim, folder->path() / "labels" / ("Menu.txt.tmp" + std::to_string(n) + "-" + std::to_string(k)));
    }
  ASSERT_TRUE(store.save(key, flat(8, 8)));
  ASSERT_TRUE(store.saveList("labels", "Menu", {"a line"}));
  EXPECT_EQ(*eng::readWholeFile(victim), outsideText());
  // A list folder that is a link is replaced by a folder of the store's own.
  fs::remove_all(folder->path() / "scenes");
  // Here the folder itself is the link, so checking only the last part of the path would not be
  // enough: Menu.txt would be created in the outside folder.
  fs::create_symlink(outside->path(), folder->path() / "scenes");
  ASSERT_TRUE(store.saveList("scenes", "Menu", {"64 64 sprites/white.svg"}));
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(folder->path() / "scenes")));
  EXPECT_FALSE(fs::exists(outside->path() / "Menu.txt"));
}

TEST_F(RasterStoreBounds, StaleTemporariesAreRemovedAtStartAndFreshOnesLeftToTheirWriter) {
  auto make = [&](const fs::path& p, bool old) {
    std::ofstream(p) << "partial";
    // Sets the file's time back an hour. Age decides only for names with the store's current
    // prefix: the fresh one is kept, while both names of the .tmpN-K form go although they were
    // just written.
    if (old) {
      struct timeval times[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
      ::utimes(p.c_str(), times);
    }
  };
  fs::create_directories(folder->path() / "labels");
  const fs::path oldOurs = folder->path() / (std::string(eng::RasterStore::kTemporaryPrefix) + "0123456789abcdef");
  const fs::path freshOurs = folder->path() / "labels" / (std::string(eng::RasterStore::kTemporaryPrefix) + "fedcba9876543210");
  const fs::path earlier = folder->path() / "abc-10x10.raw.tmp4242-7";
  const fs::path earlierList = folder->path() / "labels" / "Menu.txt.tmp1-0";
  const fs::path kept = folder->path() / "notes.md";
  make(oldOurs, true);
  make(freshOurs, false);
  make(earlier, false);
  make(earlierList, false);
  make(kept, true);
  // The store is a temporary that lives for this line only; the files are looked at after it is
  // gone.
  eng::RasterStore(folder->path()).trim();
  EXPECT_FALSE(fs::exists(oldOurs));
  EXPECT_TRUE(fs::exists(freshOurs)) << "a write under way in another thread";
  EXPECT_FALSE(fs::exists(earlier));
  EXPECT_FALSE(fs::exists(earlierList));
  EXPECT_TRUE(fs::exists(kept)) << "not a name of the store";
}

TEST_F(RasterStoreBounds, TheFolderStaysWithinItsBudgetLettingTheLeastRecentlyUsedGoFirst) {
  // 1 MiB holds 25 rasters of 40960 bytes, and 61 are saved, so many have to go along the way.
  const std::uint64_t budget = 1u << 20;
  const std::string hot = eng::RasterStore::contentKey("drawn all the time");
  {
    eng::RasterStore store(folder->path());
    store.setBudget(budget);
    ASSERT_TRUE(store.save(hot, flat(100, 100)));  // 40 KB
    for (int i = 0; i < 60; ++i) {
      ASSERT_TRUE(store.save(eng::RasterStore::contentKey("p" + std::to_string(i)), flat(100, 100)));
      // This load is what keeps the hot raster: it was saved first and would be the first to go if
      // reading did not count as use.
      ASSERT_TRUE(store.load(hot, 100, 100)) << "used again after picture " << i;
      EXPECT_LE(folderBytes(folder->path()), budget);
    }
    EXPECT_FALSE(store.load(eng::RasterStore::contentKey("p0"), 100, 100)) << "the oldest went";
    EXPECT_TRUE(store.load(eng::RasterStore::contentKey("p59"), 100, 100));
    // One file may not take more than a quarter of the budget.
    EXPECT_FALSE(store.save(hot, flat(300, 300)));
  }
  // A later run finds the order in the files' times: what it reads last stays longest.
  struct timeval old[2] = {{std::time(nullptr) - 7200, 0}, {std::time(nullptr) - 7200, 0}};
  ::utimes(eng::RasterStore(folder->path()).fileFor(eng::RasterStore::contentKey("p59"), 100, 100).c_str(), old);
  eng::RasterStore later(folder->path());
  // Lowering the budget trims at once: the folder is measured right after, with no save in
  // between. p59 was the last raster read, but its time has been set back two hours, so it goes
  // before the others.
  later.setBudget(budget / 2);
  EXPECT_LE(folderBytes(folder->path()), budget / 2);
  EXPECT_LE(later.bytesHeld(), budget / 2);
  EXPECT_TRUE(later.load(hot, 100, 100));
  EXPECT_FALSE(later.load(eng::RasterStore::contentKey("p59"), 100, 100)) << "oldest by its time";
}

TEST_F(RasterStoreBounds, BelowTheFreeSpaceFloorNothingIsWrittenAndTheOldestFilesGo) {
  struct Case {
    std::uint64_t total, floor;
  };
  // The floor grows with the disk, but much more slowly: 64 MiB of 100 MiB, 512 MiB of 10 GiB, 1
  // GiB of 1 TiB.
  for (Case c : {Case{100u << 20, 64u << 20}, Case{std::uint64_t{10} << 30, std::uint64_t{512} << 20},
                 Case{std::uint64_t{1} << 40, std::uint64_t{1} << 30}})
    EXPECT_EQ(eng::RasterStore::freeFloor({0, c.total}), c.floor) << c.total;

  eng::RasterStore store(folder->path());
  std::uint64_t free = std::uint64_t{1} << 30;
  // The probe captures `free` by reference, so the assignment further down changes what the store
  // sees on its next write. No real disk has to be filled.
  store.setSpaceProbe([&](const fs::path&) { return eng::RasterStore::Space{free, std::uint64_t{4} << 30}; });
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(store.save(eng::RasterStore::contentKey("p" + std::to_string(i)), flat(100, 100)));
  const std::uintmax_t before = folderBytes(folder->path());
  free = eng::RasterStore::freeFloor({0, std::uint64_t{4} << 30}) - 100000;  // just under the floor
  EXPECT_FALSE(store.save(eng::RasterStore::contentKey("new"), flat(100, 100)));
  EXPECT_FALSE(store.saveList("labels", "Menu", {"a line"}));
  EXPECT_LT(folderBytes(folder->path()), before) << "the oldest files gave room back";
  EXPECT_FALSE(store.load(eng::RasterStore::contentKey("p0"), 100, 100));
  // The probe keeps reporting the same shortage however much is deleted, so the newest raster
  // surviving two refused writes shows that the store does not empty the folder while waiting for
  // the number to rise.
  EXPECT_TRUE(store.load(eng::RasterStore::contentKey("p9"), 100, 100));
}

// A list planted with the largest sizes it may name costs at most the preparation cap in
// memory and never more than the budget on disk.
TEST_F(RasterStoreBounds, APlantedListNamingHugeSizesPreparesLittleAndWritesWithinTheBudget) {
  // Set before useStore, which takes the store's budget from it, as the check on budget()
  // confirms.
  eng::Settings::set("rasterCache.budgetMegabytes", 8);
  fs::create_directories(folder->path() / "scenes");
  {
    std::ofstream list(folder->path() / "scenes" / "Show.txt");
    // As plain pixels these twenty come to about 1.29 GB and the forty below to about 83 MB, so
    // preparing everything listed would go far past both the memory cap and the 8 MiB on disk.
    for (int i = 0; i < 20; ++i) list << 4000 + i << " " << 4000 + i << " sprites/quadrants.svg\n";
    for (int i = 0; i < 40; ++i) list << 700 + i << " " << 700 + i << " sprites/white.svg\n";
  }
  {
    eng::TextureCache cache;
    cache.useStore(folder->path(), 2);
    EXPECT_EQ(cache.store()->budget(), 8u << 20);
    cache.prepareScene("Show");
    // Waits for the two workers, so the limits are checked against finished work and not against a
    // queue that has barely started.
    cache.finishPreparing();
    cache.beginFrame();
    EXPECT_LE(cache.bytes(), eng::TextureCache::kMaxPrepareBytes);
    EXPECT_LE(folderBytes(folder->path()), 8u << 20);
  }
  // Measured once more after the cache has been destroyed, so anything written on its way out
  // counts as well.
  EXPECT_LE(folderBytes(folder->path()), 8u << 20);
  eng::Settings::reload();
}

}  // namespace
}  // namespace render_test
