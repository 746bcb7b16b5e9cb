// The game run twice on one data folder by its own executable: a first run from the consent
// screen through a competition and back to the menu, then a second run that finds the
// consent, coins, profile, settings and bought show kept.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/io/reflection.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

fs::path scriptPath(const std::string& name) {
  return fs::path(DRESSUP_TEST_FIXTURES).parent_path() / "menus" / "scripts" / name;
}

struct GameRun {
  int exitCode = -1;
  std::vector<std::pair<std::string, eng::Json>> answers;  // command line, answer
};

// Runs the game headless with a driver script in `work`, its data in `work/data`.
GameRun runGame(const fs::path& work, const std::string& script) {
  GameRun run;
  fs::path out = work / (script + ".answers"), err = work / (script + ".log");
  std::fflush(nullptr);
  pid_t child = ::fork();
  if (child == 0) {
    if (::chdir(work.c_str()) != 0) ::_exit(126);
    int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(o, 1);
    ::dup2(e, 2);
    std::string data = (work / "data").string(), file = scriptPath(script).string();
    const char* argv[] = {DRESSUP_BINARY, "--headless", "--data-dir", data.c_str(), "--seed", "1",
                          "--script",     file.c_str(), nullptr};
    ::execv(DRESSUP_BINARY, const_cast<char* const*>(argv));
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream commands(scriptPath(script)), answers(out);
  std::string command, answer;
  while (std::getline(commands, command)) {
    size_t start = command.find_first_not_of(" \t");
    if (start == std::string::npos || command[start] == '#') continue;
    if (!std::getline(answers, answer)) break;
    run.answers.emplace_back(command, eng::Json::parse(answer, nullptr, false));
  }
  return run;
}

// The scenes the `scene` commands of a run reported, in order.
std::vector<std::string> scenes(const GameRun& run) {
  std::vector<std::string> out;
  for (auto& [command, answer] : run.answers)
    if (command == "scene") out.push_back(answer["value"]["name"].get<std::string>());
  return out;
}

std::string failures(const GameRun& run) {
  std::string out;
  for (auto& [command, answer] : run.answers)
    if (answer.is_discarded() || !answer.value("ok", false)) out += command + " -> " + answer.dump() + "\n";
  return out;
}

TEST(RestartTest, ASecondRunFindsWhatTheFirstOneEarnedAndBought) {
  testing_support::TempDir work;
  GameRun first = runGame(work.path(), "first_run.txt");
  ASSERT_EQ(first.exitCode, 0) << failures(first);
  EXPECT_EQ(scenes(first), (std::vector<std::string>{"Consent", "MySplashScreen", "MyMainMenu", "ShowSelection", "FancyDressShow",
                                                     "MyMainMenu"}));
  eng::Json saved = eng::Json::parse(testing_support::readFile(work.path() / "data" / "SavedGame.json"));
  EXPECT_EQ(saved["Coins"], 2500);
  EXPECT_EQ(saved["ModeProps"][1]["isLocked"], false);
  EXPECT_EQ(saved["ProfileName"], "MIA");
  for (const char* shot : {"01_consent.png", "03_menu.png", "07_show_list.png", "11_results.png"}) {
    std::string png = testing_support::readFile(work.path() / shot);
    EXPECT_EQ(png.substr(0, 4), "\x89PNG") << shot;
  }

  GameRun second = runGame(work.path(), "second_run.txt");
  ASSERT_EQ(second.exitCode, 0) << failures(second);
  EXPECT_EQ(scenes(second), (std::vector<std::string>{"MySplashScreen", "MyMainMenu", "ShowSelection", "CasualCulture"}))
      << "the consent is skipped and the competition goes on with the second show";
}

}  // namespace
