// Opening addresses and starting programs: only http and https addresses are opened, and a
// program gets its arguments exactly as given, with no shell in between. A fake opener on
// PATH records the arguments it received.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/core/engine.h"
#include "platform/sdk/launcher.h"
#include "support/engine_fixture.h"

namespace {

// A backend that says a display exists, so addresses are really handed to the opener.
class DisplayBackend : public eng::Backend {
 public:
  std::string name() const override { return "test display"; }
  bool hasDisplay() const override { return true; }
};

// Puts one recording script under two names, xdg-open and recorder, in a temporary folder at the
// front of PATH. The script learns where to write from ARGV_FILE, which it inherits through the
// environment. Tests that expect the opener to run install DisplayBackend first.
class LauncherTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    bin = std::make_unique<testing_support::TempDir>();
    record = bin->path() / "argv.txt";
    // Writes its argument count and then each argument on a line of its own.
    writeProgram("xdg-open");
    writeProgram("recorder");
    const char* path = std::getenv("PATH");
    oldPath = path ? path : "";
    // Placed in front so the fake xdg-open is found before an installed one. The old entries stay,
    // because the script itself needs mv.
    setenv("PATH", (bin->path().string() + ":" + oldPath).c_str(), 1);
    setenv("ARGV_FILE", record.c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", oldPath.c_str(), 1);
    EngineTest::TearDown();
  }
  void writeProgram(const std::string& name) {
    auto p = bin->path() / name;
    // The script builds its record under a temporary name and renames it at the end, so a reader
    // that waits for the final name never sees half a record.
    std::ofstream(p) << "#!/bin/sh\n"
                        "printf '%s\\n' \"$#\" > \"$ARGV_FILE.tmp\"\n"
                        "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$ARGV_FILE.tmp\"; done\n"
                        "mv \"$ARGV_FILE.tmp\" \"$ARGV_FILE\"\n";
    std::filesystem::permissions(p, std::filesystem::perms::owner_all);
  }
  // The arguments the fake program received; empty when it did not run within a few seconds.
  std::vector<std::string> recorded() {
    // The program runs detached, so its result has to be polled for: 500 waits of 10 ms give it
    // about 5 seconds.
    for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::vector<std::string> out;
    std::ifstream in(record);
    std::string line;
    if (!std::getline(in, line)) return out;
    // The leading count separates an empty last argument from no argument at all. An argument
    // holding a newline would be read as several lines, so this helper suits single-line arguments
    // only.
    int n = std::stoi(line);
    for (int i = 0; i < n && std::getline(in, line); ++i) out.push_back(line);
    return out;
  }
  std::unique_ptr<testing_support::TempDir> bin;
  std::filesystem::path record;
  std::string oldPath;
};

// The accepted rows show that the scheme's case does not matter and that shell characters are
// allowed. The refused rows cover other schemes, a missing host, a space, a newline, and a leading
// dash that a program could take for an option.
TEST_F(LauncherTest, OnlyWebAddressesMayBeOpened) {
  struct Case {
    const char* url;
    bool ok;
  } cases[] = {
      {"https://play.google.com/store/apps/details?id=com.example.game", true},
      {"http://example.com", true},
      {"HTTPS://Example.com/a?b=c&d=$(id);`x`|y", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com/file", false},
      {"market://details?id=com.example", false},
      {"https:example.com", false},
      {"https://", false},
      {"https:///path", false},
      {"https://exa mple.com", false},
      {"https://example.com/\nrm -rf ~", false},
      {"-https://example.com", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::isOpenableUrl(c.url), c.ok) << c.url;
}

TEST_F(LauncherTest, AnAddressWithShellCharactersReachesTheOpenerAsOneArgument) {
  engine->setBackend(std::make_unique<DisplayBackend>());
  // A shell given this text unquoted would run the touch commands and leave files in the working
  // directory. ${IFS} stands in for the spaces, which the address check refuses.
  const std::string url = "https://example.com/?q=$(touch${IFS}pwned-a);touch${IFS}pwned-b&x=`id`|cat'\"";
  ASSERT_TRUE(eng::openUrl(url));
  EXPECT_EQ(recorded(), (std::vector<std::string>{url}));
  EXPECT_FALSE(std::filesystem::exists("pwned-a"));
  EXPECT_FALSE(std::filesystem::exists("pwned-b"));
}

TEST_F(LauncherTest, RefusedAddressesNeverStartAnything) {
  engine->setBackend(std::make_unique<DisplayBackend>());
  for (const char* url : {"file:///etc/passwd", "javascript:alert(document.cookie)", "https://x.com/\n;id"}) {
    EXPECT_FALSE(eng::openUrl(url)) << url;
  }
  EXPECT_EQ(log->count("open address refused"), 3);
  // The third address contains a newline, which must not split its log entry.
  for (const std::string& line : log->lines) EXPECT_EQ(line.find('\n'), std::string::npos) << "one line per entry";
  EXPECT_TRUE(eng::launchDetached({"recorder", "done"}));  // a marker run after the refusals
  EXPECT_EQ(recorded(), (std::vector<std::string>{"done"}));
}

TEST_F(LauncherTest, WithoutADisplayAddressesAreOnlyLogged) {
  ASSERT_TRUE(eng::openUrl("https://example.com/privacy"));
  EXPECT_TRUE(log->contains("open address (no display, not opened): https://example.com/privacy"));
  // A program started by mistake would run in the background, so it gets time to write its record
  // before the absence is checked.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(std::filesystem::exists(record));
}

TEST_F(LauncherTest, ArgumentsArePassedExactly) {
  const std::vector<std::string> args = {"recorder", "a b", "'quoted'", "\"double\"", "$HOME", "*", "-x", ""};
  ASSERT_TRUE(eng::launchDetached(args));
  // The script's argument list leaves out the program name, so 8 strings passed give 7 recorded,
  // the last of them empty.
  EXPECT_EQ(recorded(), std::vector<std::string>(args.begin() + 1, args.end()));
}

TEST_F(LauncherTest, ProgramsThatCannotStartReportFalse) {
  // No program, an empty name and a name not on PATH all have to be reported to the caller,
  // although a started program is not waited for.
  EXPECT_FALSE(eng::launchDetached({}));
  EXPECT_FALSE(eng::launchDetached({""}));
  EXPECT_FALSE(eng::launchDetached({"no-such-program-here", "x"}));
  EXPECT_TRUE(log->contains("launch: cannot start 'no-such-program-here'"));
}

}  // namespace
