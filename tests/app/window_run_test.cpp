// A scripted run in a window (--window, --window-size) on SDL's dummy video driver: the
// driver's frames run in the window at its size, and a bad size is refused before anything
// starts.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/json.h"
#include "support/engine_fixture.h"

namespace {

using eng::Json;

// What one run of the game left behind: a parsed value for each line read from its standard
// output, the whole of its standard error, and its exit code. The code stays -1 when the program
// could not be started.
struct GameRun {
  std::vector<Json> answers;
  std::string err;
  int exitCode = -1;
};

GameRun game(const testing_support::TempDir& dir, const std::string& args, const std::string& script) {
  std::string file = (dir.path() / "s.txt").string();
  std::ofstream(file) << script;
  std::string err = (dir.path() / "err.txt").string();
  // Standard error goes to a file while standard output comes back through the pipe, so messages
  // never mix with the answers being parsed.
  std::string cmd = "DISPLAY=:none SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(DRESSUP_BINARY) + " --data-dir " +
                    (dir.path() / "data").string() + " --assets " + testing_support::fixture("assets").string() +
                    " --scene DriverFixture " + args + " --script " + file + " 2>" + err;
  GameRun r;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  while (std::fgets(buf, sizeof buf, p)) r.answers.push_back(Json::parse(buf, nullptr, false));
  // pclose waits for the program to end, so the error file is complete when it is read below.
  r.exitCode = WEXITSTATUS(::pclose(p));
  std::ifstream in(err);
  r.err.assign(std::istreambuf_iterator<char>(in), {});
  return r;
}

TEST(WindowRun, AScriptDrivesTheWindowAtItsSizeAndTimesItsFrames) {
  testing_support::TempDir dir;
  std::string shot = (dir.path() / "shot.png").string();
  // The first frametimes empties the count of frames run so far, so the second, answers[2],
  // reports exactly the 4 frames asked for.
  GameRun r = game(dir, "--window --window-size 300x400", "frametimes\nframes 4\nframetimes\nscreenshot " + shot + "\n");
  ASSERT_EQ(r.answers.size(), 4u) << r.err;
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.answers[2]["value"]["frames"], 4) << r.answers[2].dump();
  EXPECT_EQ(r.answers[3]["value"]["width"], 300) << "the frame of the window, not the off-screen canvas";
  EXPECT_EQ(r.answers[3]["value"]["height"], 400);
  EXPECT_EQ(r.err.find("off-screen"), std::string::npos) << r.err;
}

TEST(WindowRun, ABadWindowSizeIsRefusedWithAClearMessage) {
  // Some of these are malformed; others parse as two numbers but fall outside the accepted range,
  // such as 100x400, which fails on its width alone.
  for (const char* size :
       {"300", "300x", "x400", "300x400x5", "300*400", "0x0", "100x400", "300x100", "9000x9000", "-300x400", "abcxdef"}) {
    testing_support::TempDir dir;
    GameRun r = game(dir, std::string("--window --window-size ") + size, "scene\n");
    EXPECT_EQ(r.exitCode, 1) << size;
    // No answer at all shows that the script's one command never ran.
    EXPECT_TRUE(r.answers.empty()) << size;
    EXPECT_NE(r.err.find("--window-size"), std::string::npos) << size << ": " << r.err;
  }
}

}  // namespace
