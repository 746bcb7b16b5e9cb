// The automation driver: addresses, answers and failures.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/driver.h"
#include "app/driver_commands.h"
#include "platform/io/reflection.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "support/engine_fixture.h"

namespace {

using eng::Json;

// A component with one member for each kind of thing an address can reach: a number, a list, a
// list of references, a single reference, an enum and operations with and without arguments or a
// result.
class Tally : public eng::Component {
  ENG_COMPONENT(Tally)
 public:
  int count = 0;
  std::vector<int> list{10, 20, 30};
  std::vector<eng::Ref<eng::Button>> buttons;
  eng::Ref<eng::GameObject> panel;
  enum class Mood { calm = 0, happy = 1 };
  Mood mood = Mood::calm;
  // Called in two ways: by Go's click binding with the argument 5, and by name through the
  // driver's call command.
  void Bump(int by) { count += by; }
  int Twice(int v) { return 2 * v; }
  void Hello() { ++count; }
};
// Gives the values the names under which the driver reads and writes them, so the mood answers as
// calm and not as 0.
ENG_ENUM_NAMES(Tally::Mood, {0, "calm"}, {1, "happy"})
ENG_REGISTER_COMPONENT(Tally)
TEST_REGISTER_COMPONENT(Tally)
void Tally::reflect(eng::Reflect<Tally>& r) {
  // Scenes and driver commands reach members only through the names given here, so these strings
  // have to match the keys in the scene texts and the addresses in the tests.
  r.field("count", &Tally::count).field("list", &Tally::list).field("buttons", &Tally::buttons);
  r.field("panel", &Tally::panel).field("mood", &Tally::mood);
  r.method("Bump", &Tally::Bump).method("Twice", &Tally::Twice).method("Hello", &Tally::Hello);
}

class DriverTest : public testing_support::EngineTest {
 protected:
  // The scene gives each refusal its own object: Off is active but not interactable, Panel is
  // inactive, and Root has no Button. Go works and adds 5 to the Tally on its parent.
  void SetUp() override {
    EngineTest::SetUp();
    loadScene(R"({"objects": [
      {"name": "Root", "components": [{"type": "Canvas"}, {"type": "Tally", "buttons": ["Go", "Off"], "panel": "Panel"}], "children": [
        {"name": "Go", "transform": {"position": [-300, 0], "size": [200, 100]},
         "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"target": "..", "component": "Tally", "method": "Bump", "args": [5]}]}]},
        {"name": "Off", "transform": {"position": [300, 0], "size": [200, 100]}, "components": [{"type": "Image"}, {"type": "Button", "interactable": false}]},
        {"name": "Panel", "active": false, "components": [{"type": "Image"}, {"type": "Button"}]}
      ]}]})");
    // The driver gets the fixture's own step, so frames run by a command are as long as those the
    // test runs itself.
    driver = std::make_unique<app::Driver>(*engine, step);
  }
  Json run(const std::string& line) { return driver->run(line); }
  // For commands that must succeed. A failure is recorded with the whole answer and the test goes
  // on with a null value, so the comparison that follows usually fails as well.
  Json value(const std::string& line) {
    Json a = run(line);
    EXPECT_TRUE(a["ok"].get<bool>()) << line << " -> " << a.dump();
    return a.value("value", Json());
  }
  // The reverse of value: the command must fail, and its message is returned for the test to
  // examine.
  std::string error(const std::string& line) {
    Json a = run(line);
    EXPECT_FALSE(a["ok"].get<bool>()) << line << " unexpectedly succeeded";
    return a.value("error", std::string());
  }
  std::unique_ptr<app::Driver> driver;
};

// An address starts from a type with @ or from an object path with /, and then follows fields,
// indexes and references. For example, buttons[1].interactable takes the second list element, goes
// through the reference to Off's Button and reads false there. A reference to an object answers
// with a summary of that object.
TEST_F(DriverTest, AddressesReachFieldsListElementsAndWhatReferencesPointAt) {
  EXPECT_EQ(value("get @Tally.count"), 0);
  EXPECT_EQ(value("get @Tally.list[1]"), 20);
  EXPECT_EQ(value("get @Tally.buttons[0].interactable"), true);
  EXPECT_EQ(value("get @Tally.buttons[1].interactable"), false);
  EXPECT_EQ(value("get /Root.Tally.mood"), "calm");
  EXPECT_EQ(value("get @Tally.panel")["activeSelf"], false);
  EXPECT_EQ(value("get /Root/Go")["components"]["Button"]["interactable"], true);
  EXPECT_EQ(value("get @SaveData.Coins"), 2000);
}

TEST_F(DriverTest, SetExpectCallAndClickChangeAndCheckState) {
  EXPECT_EQ(run("set @Tally.count 3")["ok"], true);
  EXPECT_EQ(run("expect @Tally.count = 3")["ok"], true);
  EXPECT_EQ(run("set @Tally.mood happy")["ok"], true);
  EXPECT_EQ(run("expect @Tally.mood = 1")["ok"], true) << "an enum compares by name or number";
  EXPECT_EQ(value("call @Tally.Twice 21"), 42);
  EXPECT_EQ(run("call @Tally.Hello")["ok"], true);
  EXPECT_EQ(run("click @Tally.buttons[0]")["ok"], true);
  // The steps add up: set to 3, Hello makes it 4 and Go's click adds 5, giving 9. Twice only
  // returns a value and leaves the count alone.
  EXPECT_EQ(value("get @Tally.count"), 9);
  EXPECT_EQ(run("expect @Tally.panel inactive")["ok"], true);
  // A whole list is written as one JSON value, spaces included, and its elements can then be read
  // by index.
  EXPECT_EQ(run("set @SaveData.fancyElements.hairLocked [true, false]")["ok"], true);
  EXPECT_EQ(value("get @SaveData.fancyElements.hairLocked[0]"), true);
}

// The second member is a part of the expected message, so the wording around it can change without
// breaking the case.
struct Failure {
  const char* line;
  const char* says;
};

TEST_F(DriverTest, FailingCommandsAnswerWithAClearError) {
  const Failure cases[] = {
      {"click /Root/Off", "not interactable"},
      {"click /Root/Panel", "not active"},
      {"click /Root", "has no Button"},
      {"get /Nowhere", "no object at '/Nowhere'"},
      {"get @Teapot.lid", "unknown type 'Teapot'"},
      {"get @Tally.nope", "has no field 'nope'"},
      {"get @Tally.list[7]", "past the end"},
      {"get @Tally.list[x]", "bad index"},
      {"call @Tally.Bump", "does not take 0 argument"},
      {"call @Tally.Bump lots", "Bump"},
      {"call @Tally.count", "does not end in an operation"},
      {"expect @Tally.count = 99", "expected 99, found 0"},
      {"expect /Root/Panel active", "is inactive, expected active"},
      {"set @Tally.count \"many\"", "expected int"},
      {"frames many", "not a number"},
      {"wait -1", "between 0 and"},
      {"load Nowhere", "could not be loaded"},
      {"dance", "unknown command 'dance'"},
      {"get Tally", "an address starts with"},
  };
  for (const auto& c : cases) {
    std::string e = error(c.line);
    EXPECT_NE(e.find(c.says), std::string::npos) << c.line << " said: " << e;
  }
  EXPECT_TRUE(driver->anyFailed());
  // Several of the failing commands aim at the count, with a wrong argument, a missing one or a
  // value of the wrong type. It must still be 0, so arguments are checked before anything is
  // changed.
  EXPECT_EQ(value("get @Tally.count"), 0) << "failed commands changed nothing";
}

TEST_F(DriverTest, CommentsAndBlankLinesGetNoAnswerAndHashesInsideStringsAreKept) {
  // A null answer differs from a success: the executable prints no line for it, which keeps
  // answers and commands in step.
  EXPECT_TRUE(run("# a comment").is_null());
  EXPECT_TRUE(run("   ").is_null());
  EXPECT_EQ(run("set /Root/Go.Button.interactable true # trailing comment")["ok"], true);
  EXPECT_EQ(run("set @SaveData.ProfileName \"#1 fan\"")["ok"], true);
  EXPECT_EQ(value("get @SaveData.ProfileName"), "#1 fan");
}

TEST_F(DriverTest, ClickTapsLikeAFingerAndPressWorksTheButtonDirectly) {
  // A panel drawn over Go's middle, a second one over part of Go only.
  loadScene(R"({"objects": [
    {"name": "Root", "components": [{"type": "Canvas"}, {"type": "Tally"}], "children": [
      {"name": "Go", "transform": {"size": [400, 200]},
       "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"target": "..", "component": "Tally", "method": "Bump", "args": [1]}]}]},
      {"name": "Sheet", "transform": {"size": [100, 100]}, "components": [{"type": "Image"}]},
      {"name": "Hidden", "transform": {"position": [2000, 0], "size": [100, 100]}, "components": [{"type": "Image"}, {"type": "Button"}]}
    ]}]})");
  // Go is 400 by 200 and Sheet covers the 100 by 100 at its middle. The tap lands there and would
  // go to Sheet, so the click is refused and the message names what is in the way.
  std::string covered = error("click /Root/Go");
  EXPECT_NE(covered.find("goes to '/Root/Sheet'"), std::string::npos) << covered;
  EXPECT_EQ(value("get @Tally.count"), 0) << "a refused click presses nothing";
  // Press skips the pointer and works the button itself, so being covered does not matter; it
  // still needs a Button on the object.
  EXPECT_EQ(run("press /Root/Go")["ok"], true);
  EXPECT_EQ(value("get @Tally.count"), 1);
  find("/Root/Sheet")->setActive(false);
  EXPECT_EQ(run("click /Root/Go")["ok"], true);
  EXPECT_EQ(value("get @Tally.count"), 2);
  // Hidden is centred 2000 units to the side, outside the canvas, so there is no visible point to
  // tap.
  EXPECT_NE(error("click /Root/Hidden").find("no part of '/Root/Hidden' is on the screen"), std::string::npos);
  EXPECT_NE(error("press /Root/Sheet").find("has no Button"), std::string::npos);
}

TEST_F(DriverTest, RevealSwipesAScrollViewUntilTheWholeObjectShows) {
  // Reveal moves the view by swiping, so pointer input needs an event system to carry it to the
  // scroll view.
  engine->setInteraction(std::make_unique<eng::EventSystem>());
  // A strip 400 wide showing items 300 apart: the fourth starts far out of view.
  loadScene(R"({"objects": [
    {"name": "Root", "components": [{"type": "Canvas"}], "children": [
      {"name": "Strip", "transform": {"size": [400, 200]},
       "components": [{"type": "Image"}, {"type": "RectMask2D"}, {"type": "ScrollRect", "content": "Content"}], "children": [
        {"name": "Content", "transform": {"size": [1200, 200], "pivot": [0, 0.5], "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "position": [-200, 0]},
         "children": [
          {"name": "A", "transform": {"anchor": [0, 0.5], "position": [150, 0], "size": [200, 150]}, "components": [{"type": "Image"}, {"type": "Button"}]},
          {"name": "D", "transform": {"anchor": [0, 0.5], "position": [1050, 0], "size": [200, 150]}, "components": [{"type": "Image"}, {"type": "Button"}]}
        ]}
      ]},
      {"name": "Loose", "transform": {"position": [0, 600]}, "components": [{"type": "Image"}]}
    ]}]})");
  // The strip's mask hides D completely at the start, so a click has nothing to tap until the view
  // has been moved.
  EXPECT_NE(error("click /Root/Strip/Content/D").find("no part"), std::string::npos);
  Json shown = value("reveal /Root/Strip/Content/D");
  // D lies from 950 to 1150 along the content and only 400 units show at a time, so the content
  // must travel several hundred units to the left, which makes the value negative. The exact
  // distance is left open.
  EXPECT_LT(shown["moved"][0].get<float>(), -500) << shown.dump();
  EXPECT_EQ(run("click /Root/Strip/Content/D")["ok"], true);
  EXPECT_EQ(value("reveal /Root/Strip/Content/D")["moved"], Json::array({0.0, 0.0})) << "already in view: no swipe";
  EXPECT_NE(error("reveal /Root/Loose").find("not inside an active scroll view"), std::string::npos);
}

TEST_F(DriverTest, WaitAdvancesGameTimeInFixedSteps) {
  // Counted from here because setting up the scene may already have run frames.
  int64_t f0 = engine->clock.frameCount;
  EXPECT_EQ(run("wait 0.5")["ok"], true);
  // Half a second at 60 steps a second is exactly 30 frames, however long they take to run. The 3
  // extra frames below make 33.
  EXPECT_EQ(engine->clock.frameCount - f0, 30);
  EXPECT_EQ(run("frames 3")["ok"], true);
  EXPECT_EQ(engine->clock.frameCount - f0, 33);
}

// The executable answers one JSON line per command and exits 1 when any command failed.
TEST(DriverProcess, AnswersEveryCommandOnItsOwnLineAndExitsOneOnFailure) {
  testing_support::TempDir dir;
  std::string script = (dir.path() / "s.txt").string();
  // The temporary stream closes at the end of this statement, so the script is completely written
  // before the process starts. Of its six lines the comment and the blank one get no answer, which
  // leaves four.
  std::ofstream(script) << "# start\nscene\n\nget @SaveData.Coins\nget /Nope\nexpect @SaveData.Coins = 2000\n";
  std::string cmd = std::string(DRESSUP_BINARY) + " --headless --data-dir " + (dir.path() / "data").string() + " --assets " +
                    testing_support::fixture("assets").string() + " --scene DriverFixture --script " + script + " 2>/dev/null";
  FILE* p = ::popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::vector<Json> answers;
  char buf[4096];
  while (std::fgets(buf, sizeof buf, p)) answers.push_back(Json::parse(buf));
  // Closing the pipe waits for the process and returns its wait status, from which the exit code
  // still has to be extracted below.
  int status = ::pclose(p);
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(answers[0]["value"]["name"], "DriverFixture");
  EXPECT_EQ(answers[1]["value"], 2000);
  EXPECT_EQ(answers[2]["ok"], false);
  // The command after the failed one is still carried out, so a failure does not stop the script;
  // it only shows in the exit code.
  EXPECT_EQ(answers[3]["ok"], true);
  EXPECT_EQ(WEXITSTATUS(status), 1);
}

// The README documents the driver's commands with the table the driver dispatches from, and
// `help` lists each form of it; a command added, renamed or reworded in one place only fails.
TEST_F(DriverTest, HelpAndTheReadmeListTheCommandsOfTheOneTable) {
  std::ifstream in(std::string(DRESSUP_TEST_FIXTURES) + "/../../README.md");
  ASSERT_TRUE(in) << "README.md not found beside the tests";
  std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string table = app::commandTableMarkdown();
  // The generated table must appear in the README character for character. On failure the message
  // prints the text to paste in.
  EXPECT_NE(readme.find(table), std::string::npos) << "the README's table of commands should read:\n" << table;

  Json forms = value("help");
  // Runs on across all commands, so the forms from help must come in the table's order. The
  // comparison after the loop catches any that help lists beyond the table.
  size_t rows = 0;
  for (const app::CommandSpec& c : app::commandTable()) {
    for (const app::CommandForm& f : c.forms) {
      ASSERT_LT(rows, forms.size());
      EXPECT_EQ(forms[rows++], std::string(f.form));
    }
    // Every command in the table answers, and none is unknown to dispatch.
    Json a = run(std::string(c.name) + " --no-such-argument");
    // The argument is nonsense, so a command may well fail here. Only the answer that its name is
    // unknown counts against it.
    EXPECT_EQ(a.value("error", std::string()).find("unknown command"), std::string::npos) << c.name;
  }
  EXPECT_EQ(rows, forms.size());
  // Shows that a name outside the table does give this message, without which the check in the
  // loop would prove nothing.
  EXPECT_NE(error("no-such-command").find("unknown command 'no-such-command'"), std::string::npos);
}

}  // namespace
