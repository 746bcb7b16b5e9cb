// The data folder's lock file: anything but a plain file at its name (a link, a FIFO, a
// folder) is refused with a message naming it, never followed or waited on, so a planted
// link cannot let two copies of the game share a folder.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/io/atomic_file.h"
#include "platform/io/data_lock.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

struct Planted {
  const char* name;
  const char* kind;  // as the message says it
  std::function<void(const fs::path& lock, const fs::path& elsewhere)> make;
};

const std::vector<Planted>& planted() {
  static const std::vector<Planted> all = {
      {"link to a file elsewhere", "a symbolic link",
       [](const fs::path& lock, const fs::path& elsewhere) { fs::create_symlink(elsewhere, lock); }},
      {"dangling link", "a symbolic link",
       [](const fs::path& lock, const fs::path& elsewhere) { fs::create_symlink(elsewhere.string() + ".none", lock); }},
      {"FIFO", "a FIFO", [](const fs::path& lock, const fs::path&) { ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0); }},
      {"folder", "a folder", [](const fs::path& lock, const fs::path&) { fs::create_directory(lock); }},
  };
  return all;
}

class DataLockFile : public ::testing::Test {
 protected:
  void SetUp() override { eng::DataLock::release(); }
  void TearDown() override { eng::DataLock::release(); }
  testing_support::TempDir data, outside;
};

TEST_F(DataLockFile, AnythingButAPlainFileAtTheLocksNameIsRefusedWithAClearMessage) {
  const fs::path elsewhere = outside.path() / "other.lock";
  for (const Planted& p : planted()) {
    SCOPED_TRACE(p.name);
    const fs::path lock = data.path() / eng::DataLock::kFileName;
    fs::remove_all(lock);
    std::ofstream(elsewhere) << "";
    p.make(lock, elsewhere);
    std::string message;
    EXPECT_FALSE(eng::DataLock::acquire(data.path(), &message));
    EXPECT_NE(message.find(lock.string()), std::string::npos) << message;
    EXPECT_NE(message.find(p.kind), std::string::npos) << message;
    EXPECT_TRUE(eng::DataLock::heldFolder().empty());
    EXPECT_EQ(fs::file_size(elsewhere), 0u) << "never opened for writing";
  }
  // A plain file is the lock again.
  fs::remove_all(data.path() / eng::DataLock::kFileName);
  EXPECT_TRUE(eng::DataLock::acquire(data.path()));
}

TEST_F(DataLockFile, ALinkPutInPlaceOfTheHeldLockStopsTheNextSave) {
  ASSERT_TRUE(eng::DataLock::acquire(data.path()));
  const fs::path lock = data.path() / eng::DataLock::kFileName;
  // The held lock file moved away and a link to it put in its place: it looks the same
  // through the link, but a second copy could lock through the link or the real file.
  const fs::path moved = outside.path() / "moved.lock";
  fs::rename(lock, moved);
  fs::create_symlink(moved, lock);
  std::string message;
  EXPECT_FALSE(eng::DataLock::confirm(&message));
  EXPECT_NE(message.find("a symbolic link"), std::string::npos) << message;
}

}  // namespace
