// Two copies of the game on one data folder: the one that comes second says that the game
// already runs with this folder and exits with an error before it reads or writes anything
// there, in every kind of run; the first goes on untouched.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/io/data_lock.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

struct GameRun {
  int exitCode = -1;
  std::string out, err;
};

// Starts the game with `args`; its standard input is the read end of `input` when given
// (the write end is returned there), else /dev/null.
pid_t start(const std::vector<std::string>& args, const fs::path& work, int* input = nullptr) {
  int in[2] = {-1, -1};
  if (input && ::pipe(in) != 0) return -1;
  std::fflush(nullptr);
  pid_t child = ::fork();
  if (child == 0) {
    int i = input ? in[0] : ::open("/dev/null", O_RDONLY);
    int o = ::open((work / "out.txt").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    int e = ::open((work / "err.txt").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    ::dup2(i, 0);
    ::dup2(o, 1);
    ::dup2(e, 2);
    if (input) ::close(in[1]);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(DRESSUP_BINARY, argv.data());
    ::_exit(127);
  }
  if (input) {
    ::close(in[0]);
    *input = in[1];
  }
  return child;
}

GameRun finish(pid_t child, const fs::path& work) {
  GameRun r;
  int status = 0;
  ::waitpid(child, &status, 0);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = testing_support::readFile(work / "out.txt");
  r.err = testing_support::readFile(work / "err.txt");
  fs::remove(work / "out.txt");
  fs::remove(work / "err.txt");
  return r;
}

GameRun runGame(const std::vector<std::string>& args, const fs::path& work) { return finish(start(args, work), work); }

// True while some process holds the folder's lock.
bool lockHeld(const fs::path& data) {
  int fd = ::open((data / eng::DataLock::kFileName).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  ::close(fd);
  return held;
}

std::vector<std::string> entries(const fs::path& dir) {
  std::vector<std::string> out;
  for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

class SecondCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    data = dir.path() / "data";
    script = dir.path() / "script.txt";
    std::ofstream(script) << "scene\nwait 1\n";
  }
  void TearDown() override { eng::DataLock::release(); }
  std::vector<std::string> headless() const {
    return {DRESSUP_BINARY, "--headless", "--data-dir", data.string(), "--seconds", "1"};
  }
  std::vector<std::string> scripted() const {
    return {DRESSUP_BINARY, "--headless", "--data-dir", data.string(), "--script", script.string()};
  }
  // Would open a window if a display were there; without one it runs off-screen, bounded.
  std::vector<std::string> windowed() const { return {DRESSUP_BINARY, "--data-dir", data.string(), "--seconds", "1"}; }
  testing_support::TempDir dir;
  fs::path data, script;
};

TEST_F(SecondCopy, IsRefusedBeforeItTouchesTheFolderInEveryKindOfRun) {
  // A first copy (this process, as the game's start-up does) owns the folder, with a save in it.
  ASSERT_TRUE(eng::DataLock::acquire(data));
  std::ofstream(data / "SavedGame.json") << R"({"Coins": 31})";
  const auto before = entries(data);
  for (const auto& args : {headless(), scripted(), windowed()}) {
    SCOPED_TRACE(args.size() > 4 ? args[4] : args[1]);
    GameRun r = runGame(args, dir.path());
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("already running with the data folder " + data.string()), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "") << "no driver answer, no run";
    EXPECT_EQ(entries(data), before) << "nothing made or set aside";
    EXPECT_EQ(testing_support::readFile(data / "SavedGame.json"), R"({"Coins": 31})");
  }
  eng::DataLock::release();
  GameRun alone = runGame(scripted(), dir.path());
  EXPECT_EQ(alone.exitCode, 0) << alone.err;
}

TEST_F(SecondCopy, TwoGamesOnOneFolderTheFirstKeepsItTheSecondExits) {
  int input = -1;
  pid_t first = start({DRESSUP_BINARY, "--headless", "--data-dir", data.string(), "--script", "-"}, dir.path(), &input);
  ASSERT_GT(first, 0);
  // The first copy takes the lock at start-up; it then waits for commands on its input.
  for (int i = 0; i < 3000 && !lockHeld(data); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(lockHeld(data)) << "the first copy did not take its data folder";
  const std::string saved = testing_support::readFile(data / "SavedGame.json");

  const fs::path elsewhere = dir.path() / "second";
  fs::create_directories(elsewhere);
  GameRun second = runGame(scripted(), elsewhere);
  EXPECT_NE(second.exitCode, 0);
  EXPECT_NE(second.err.find("already running with the data folder"), std::string::npos) << second.err;
  EXPECT_EQ(testing_support::readFile(data / "SavedGame.json"), saved) << "the first copy's save is untouched";

  const std::string commands = "set @SaveData.Coins 2222\nscene\nquit\n";
  (void)!::write(input, commands.data(), commands.size());
  ::close(input);
  GameRun r = finish(first, dir.path());
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 3) << "the first copy answered every command";
}

}  // namespace
