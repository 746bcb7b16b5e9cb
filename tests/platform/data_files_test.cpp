// The low-level writes of the game's files: temporaries no planted link can redirect, and
// pictures written once under the first free name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/io/atomic_file.h"
#include "platform/io/new_file.h"
#include "platform/io/paths.h"
#include "platform/io/prefs.h"
#include "state/save_data.h"
#include "state/zarn_save_load.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;

// Checks how the game's files reach the disk, using real files and links in the fixture's
// temporary folders. A table of writers, each pairing a target path with the call that writes it,
// runs through one parameterised test that plants links before writing. The remaining tests cover
// the choice of a free name and the removal of leftover temporaries. In each of them the folder
// must be prepared before the write, because what is already there decides the outcome.
struct Writer {
  const char* name;
  // A function and not a path, because the table is built when the tests are registered, before a
  // fixture has set up its data folder.
  std::function<fs::path()> target;
  std::function<bool()> write;
};
// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const Writer& w, std::ostream* os) { *os << w.name; }

std::vector<Writer> writers() {
  return {
      {"save file", [] { return fs::path(game::Zarn_SaveLoad::filePath()); }, [] { return game::Zarn_SaveLoad::SaveProgress(); }},
      {"preference file", [] { return eng::Paths::persistentDataPath() / "prefs.json"; },
       [] {
         // Gives the file at least one entry to hold.
         eng::Prefs::setInt("IsFirstTime", 1);
         return eng::Prefs::save();
       }},
      {"replaced file (the shared picture, driver screenshots)",
       [] { return eng::Paths::temporaryCachePath() / "shared_image.png"; },
       [] { return eng::writeFileAtomic(eng::Paths::temporaryCachePath() / "shared_image.png", "picture"); }},
      {"new file (gallery pictures)", [] { return eng::Paths::persistentDataPath() / "DCIM" / "Screenshot_1.jpg"; },
       [] { return eng::writeNewFile(eng::Paths::persistentDataPath() / "DCIM" / "Screenshot_1.jpg", "picture"); }},
  };
}

class PlantedLinkTest : public testing_support::EngineTest, public ::testing::WithParamInterface<Writer> {};

// Links planted at every name a temporary could be guessed to have (the writer's process id
// and a counter) never make a write land elsewhere.
TEST_P(PlantedLinkTest, NoWriteGoesThroughALinkAtAGuessableTemporaryName) {
  const fs::path target = GetParam().target(), folder = target.parent_path();
  // The links go in before the first write, so the folder, such as DCIM, may not exist yet.
  fs::create_directories(folder);
  const fs::path victim = dataDir->path() / "victim.txt";
  // The unnamed stream closes at the end of the statement, so the text is on disk before any link
  // points to it.
  std::ofstream(victim) << "keep me";
  const std::string pid = std::to_string(::getpid()), name = target.filename().string();
  auto plant = [&](const std::string& n) { ASSERT_EQ(::symlink(victim.c_str(), (folder / n).c_str()), 0) << n; };
  // Plants 40 + 40 + 1600 links. For prefs.json and process 7 the first is .prefs.json.tmp-7-0;
  // the inner loop covers the temporary of a temporary, as in ..prefs.json.new-7-0.tmp-7-0.
  for (int i = 0; i < 40; ++i) {
    plant("." + name + ".tmp-" + pid + "-" + std::to_string(i));
    plant("." + name + ".new-" + pid + "-" + std::to_string(i));
    for (int j = 0; j < 40; ++j)
      plant(".." + name + ".new-" + pid + "-" + std::to_string(i) + ".tmp-" + pid + "-" + std::to_string(j));
  }
  // Taken names must not make the write fail either.
  ASSERT_TRUE(GetParam().write());
  EXPECT_EQ(readFile(victim), "keep me");
  // symlink_status does not follow links, so a link left at the target would show up as one.
  EXPECT_EQ(fs::symlink_status(target).type(), fs::file_type::regular) << "the file itself, not a link";
  EXPECT_FALSE(readFile(target).empty());
}

// Tests are named by index because GoogleTest allows only letters, digits and underscores there,
// and the writers' names contain spaces and brackets.
INSTANTIATE_TEST_SUITE_P(Writers, PlantedLinkTest, ::testing::ValuesIn(writers()),
                         [](const auto& info) { return std::to_string(info.index); });

class NewFileTest : public testing_support::EngineTest {};

TEST_F(NewFileTest, TheFirstFreeNameIsTakenByLinkingAndTakenNamesAreLeftAsTheyWere) {
  const fs::path folder = dataDir->path() / "pics";
  fs::create_directories(folder);
  std::ofstream(folder / "a_1.jpg") << "first";
  std::ofstream(folder / "a_2.jpg") << "second";
  // An existence check that follows links would call this name free, since its target is absent.
  ASSERT_EQ(::symlink("/nonexistent", (folder / "a_3.jpg").c_str()), 0);  // a dangling link takes a name too
  int asked = 0;
  std::string error;
  // The callback counts its calls and builds the name: a_1, a_2 and a_3 are taken, so the fourth
  // call gives a_4.jpg, within the limit of 10.
  std::string chosen = eng::writeNewFileFirstFree(
      folder, [&](int n) { return ++asked, "a_" + std::to_string(n) + ".jpg"; }, 10, "new picture", &error);
  EXPECT_EQ(chosen, "a_4.jpg") << error;
  EXPECT_EQ(asked, 4);
  EXPECT_EQ(readFile(folder / "a_4.jpg"), "new picture");
  EXPECT_EQ(readFile(folder / "a_1.jpg"), "first");
  EXPECT_EQ(readFile(folder / "a_2.jpg"), "second");
  EXPECT_EQ(fs::symlink_status(folder / "a_3.jpg").type(), fs::file_type::symlink);
  int entries = 0;
  // Adds one per entry, hidden ones included, so a leftover temporary would make five.
  for (auto& e : fs::directory_iterator(folder)) entries += !e.path().filename().string().empty();
  EXPECT_EQ(entries, 4) << "no temporary is left";

  // The same taken name is offered on all three tries, so the call gives up with an empty result
  // and a reason.
  EXPECT_EQ(eng::writeNewFileFirstFree(
                folder, [](int) { return std::string("a_1.jpg"); }, 3, "x", &error),
            "");
  EXPECT_EQ(error, "no free name");
  EXPECT_EQ(readFile(folder / "a_1.jpg"), "first");
}

TEST_F(NewFileTest, TemporariesLeftByAnInterruptedWriteAreRemovedByTheNextOne) {
  const fs::path folder = dataDir->path() / "pics";
  fs::create_directories(folder);
  const fs::path stale = folder / (std::string(eng::kNewFileTemporaryPrefix) + "0123456789abcdef");
  const fs::path fresh = folder / (std::string(eng::kNewFileTemporaryPrefix) + "fedcba9876543210");
  const fs::path older = folder / "..Screenshot_2024.jpg.new-4242-0.tmp-4242-1";  // an earlier version's
  std::ofstream(stale) << std::string(1000, 'j');
  std::ofstream(older) << std::string(1000, 'j');
  std::ofstream(fresh) << "another copy of the game is writing this one";
  // Dated after the streams have closed, since writing would set the time to now again.
  fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::minutes(5));
  fs::last_write_time(older, fs::file_time_type::clock::now() - std::chrono::hours(50));
  std::ofstream(folder / ".hidden_of_the_player") << "mine";
  // Far older than the stale temporary, so its name and not its age is what spares it.
  fs::last_write_time(folder / ".hidden_of_the_player", fs::file_time_type::clock::now() - std::chrono::hours(5));
  // The clean-up is part of an ordinary write into the same folder; no separate call is made.
  ASSERT_TRUE(eng::writeNewFile(folder / "b.jpg", "picture"));
  EXPECT_FALSE(fs::exists(stale)) << "left by a write cut short";
  EXPECT_FALSE(fs::exists(older));
  EXPECT_TRUE(fs::exists(fresh)) << "may be another copy's write going on";
  EXPECT_TRUE(fs::exists(folder / ".hidden_of_the_player")) << "not one of the game's temporaries";
  EXPECT_EQ(readFile(folder / "b.jpg"), "picture");
}

}  // namespace
