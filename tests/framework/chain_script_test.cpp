// The play chain end to end through the executable: the driver script plays it and the save
// file it leaves behind holds the coins, the unlocked level and the bought character.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/io/reflection.h"
#include "support/engine_fixture.h"

// Plays the game from outside, as a user's shell would: it starts the executable headless on a
// fresh temporary data folder and judges the run by its exit code and the save file left there.
// The script's own first line may add command-line arguments, which go in ahead of the script
// option. The exit code is checked first, since the save's figures mean something only if the
// commands of the script succeeded.
extern char** environ;

namespace {

int RunGame(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  // The pointers borrow the strings in args, so args must stay unchanged until the spawn call
  // returns.
  for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal gives -1, the same as a failed spawn, so a caller that expects 0
  // fails on both.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The extra command-line arguments of a script's first line "# args: ...".
std::vector<std::string> ScriptArgs(const std::string& script) {
  std::string text = testing_support::readFile(script);
  std::string first = text.substr(0, text.find('\n'));
  const std::string tag = "# args: ";
  std::vector<std::string> out;
  // A search from the end that is limited to position 0 is a prefix test. A script without the tag
  // adds no arguments.
  if (first.rfind(tag, 0) != 0) return out;
  std::istringstream words(first.substr(tag.size()));
  for (std::string w; words >> w;) out.push_back(w);
  return out;
}

TEST(FrameworkChain, TheScriptedChainLeavesItsProgressInTheSaveFile) {
  testing_support::TempDir data;
  std::string script = testing_support::fixture("../scripts/framework_chain.txt").string();
  std::vector<std::string> args = {DRESSUP_BINARY, "--headless", "--data-dir", data.path().string(), "--seed", "1"};
  for (auto& a : ScriptArgs(script)) args.push_back(a);
  args.push_back("--script");
  args.push_back(script);
  int rc = RunGame(args);
  ASSERT_EQ(rc, 0) << "a command of the script failed";
  // With exceptions turned off, malformed text gives a discarded value, which the object check
  // below then reports as a failed assertion.
  auto file = eng::Json::parse(testing_support::readFile(data.path() / "SavedGame.json"), nullptr, false);
  ASSERT_TRUE(file.is_object());
  EXPECT_EQ(file["Coins"], 780);
  EXPECT_EQ(file["LevelsUnlocked"], 2);
  EXPECT_EQ(file["EventsUnlocked"], 0);
  ASSERT_EQ(file["Players"].size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(file["Players"][i]["isLocked"], false) << "character " << i;
  EXPECT_EQ(file["Players"][2]["playerName"], "Zoe");
  EXPECT_EQ(file["hashOfSaveData"].get<std::string>().size(), 64u);
}

}  // namespace
