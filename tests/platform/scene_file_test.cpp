// Scene files: templates with overrides, references by path, and one clear error for each
// kind of broken file.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/engine.h"
#include "platform/io/assets.h"
#include "platform/io/reflection.h"
#include "platform/io/scene_file.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "support/engine_fixture.h"

namespace {

// Builds scenes from JSON and checks the object trees, references and error messages that come
// out. Counter and Board are small components whose reflected names are the keys the scene text
// uses. A test either registers text under a scene name and loads it through the engine's scene
// list, or calls SceneFile directly with a local Scene and an error string. The table of broken
// texts goes through errorOf, which turns a load into one string to search. The last two tests set
// the result of a load after prepare against that of a plain load, moving the assets root to
// temporary folders.
class Counter : public eng::Component {
  ENG_COMPONENT(Counter)
 public:
  // Filled from a path in the scene text. The tests check that a copy's label is the one inside
  // that copy, not the one it was copied from.
  eng::Ref<eng::Text> label;
  int step = 0;
  int total = 0;
  // With step 10, Add(1) takes total from 0 to 10, the value the Second card must show after one
  // press.
  void Add(int times) { total += step * times; }
};
ENG_REGISTER_COMPONENT(Counter)
TEST_REGISTER_COMPONENT(Counter)
void Counter::reflect(eng::Reflect<Counter>& r) {
  // These strings are the contract with the scene text: a key such as "stepp" that matches none of
  // them fails the load.
  r.field("label", &Counter::label).field("step", &Counter::step).field("total", &Counter::total);
  // Makes Add callable by name, so that a Button's onClick entry can give it as its "method".
  r.method("Add", &Counter::Add);
}

// Holds one reference of each shape the loader must resolve: to an object, to a component of a
// given type, and a list of component references.
class Board : public eng::Component {
  ENG_COMPONENT(Board)
 public:
  eng::Ref<eng::GameObject> first;
  // The type matters here: a path to an object that exists but carries no Counter is an error
  // ("has no Counter"), not a null reference.
  eng::Ref<Counter> firstCounter;
  std::vector<eng::Ref<Counter>> cards;
  // Refers to a template object that exists in the loaded scene but is inactive, and serves as the
  // source for instantiate.
  eng::Ref<eng::GameObject> spare;
};
ENG_REGISTER_COMPONENT(Board)
TEST_REGISTER_COMPONENT(Board)
void Board::reflect(eng::Reflect<Board>& r) {
  r.field("first", &Board::first).field("firstCounter", &Board::firstCounter);
  r.field("cards", &Board::cards).field("spare", &Board::spare);
}

class SceneFileTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Runs again before each test of this fixture, so a test that moves the root to its own folder
    // does not affect the next one.
    eng::Assets::setRoot(testing_support::fixture("assets"));
  }
  // Loads text as a scene and returns the error ("" when it loaded).
  std::string errorOf(const std::string& text) {
    // A fresh scene for each text, so objects from an earlier broken load cannot mix with this
    // one.
    eng::Scene s("Broken", 0);
    std::string error;
    bool ok = eng::SceneFile::loadFromText(text, "broken.json", s, error);
    // An empty string means "loaded", so a failing load has to fill in error for BadSceneTest to
    // see it as a failure.
    return ok ? "" : error;
  }
};

TEST_F(SceneFileTest, TemplatesExpandWithOverridesAndReferencesResolve) {
  addScene("Fixture", *eng::Assets::readText("scenes/Fixture.json"));
  ASSERT_TRUE(engine->scenes.loadSceneNow("Fixture"));
  eng::GameObject* first = find("/Canvas/First");
  eng::GameObject* second = find("/Canvas/Second");
  ASSERT_TRUE(first && second);
  // Both cards have the same child names; First shows the template's text and Second the
  // overriding one, so an override must not leak into the other copy.
  EXPECT_EQ(first->find("Label")->getComponent<eng::Text>()->text, "card");
  EXPECT_EQ(second->find("Label")->getComponent<eng::Text>()->text, "second card");
  EXPECT_FALSE(first->find("Badge")->activeSelf());
  EXPECT_TRUE(second->find("Badge")->activeSelf());
  // Overrides merge key by key: the position is Second's own, while the size on the next line
  // still comes from the template.
  EXPECT_EQ(second->transform().localPosition.x, 200);
  EXPECT_EQ(second->transform().sizeDelta.y, 300) << "template transform keys not overridden stay";

  // Each copy's relative references point into that copy.
  auto* c2 = second->getComponent<Counter>();
  EXPECT_EQ(c2->step, 10);
  EXPECT_EQ(c2->label.get(), second->find("Label")->getComponent<eng::Text>());
  // Runs the onClick handlers. If both cards' handlers led to one shared counter, First's total
  // would not stay 0 below.
  second->getComponent<eng::Button>()->press();
  EXPECT_EQ(c2->total, 10);
  EXPECT_EQ(first->getComponent<Counter>()->total, 0);

  auto* board = find("/Canvas/Board")->getComponent<Board>();
  EXPECT_EQ(board->first.get(), first);
  // A path to an object, given to a field of component type, resolves to that object's Counter.
  EXPECT_EQ(board->firstCounter.get(), first->getComponent<Counter>());
  ASSERT_EQ(board->cards.size(), 2u);
  EXPECT_EQ(board->cards[1].get(), c2);
  // Stops the test on a null reference, since the next line dereferences it.
  ASSERT_TRUE(board->spare);
  EXPECT_FALSE(board->spare->activeInHierarchy()) << "a runtime template is never active";
}

TEST_F(SceneFileTest, InstantiateCopiesComponentsAndRemapsInnerReferences) {
  addScene("Fixture", *eng::Assets::readText("scenes/Fixture.json"));
  ASSERT_TRUE(engine->scenes.loadSceneNow("Fixture"));
  auto* board = find("/Canvas/Board")->getComponent<Board>();
  // The copy goes under the Canvas and not beside its source, so it can be active in the hierarchy
  // although the source is not.
  eng::GameObject* copy = eng::instantiate(*board->spare, find("/Canvas"));
  ASSERT_TRUE(copy->activeInHierarchy());
  auto* counter = copy->getComponent<Counter>();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->label.get(), copy->find("Label")->getComponent<eng::Text>()) << "points at the copy's label";
  copy->getComponent<eng::Button>()->press();
  // A handler still bound to the source's counter would leave this total at 0.
  EXPECT_EQ(counter->total, 1) << "the copied button calls the copied counter";
}

// One broken text and the two pieces its error must contain. Both are matched as plain substrings,
// so the rest of the wording is free to change.
struct BadCase {
  // Also becomes the test's name, so two cases must still differ once their punctuation and spaces
  // are replaced.
  const char* name;
  std::string text;
  // A JSON path where the text could be parsed. The syntax error gives a line instead, and the
  // overflowing number just the file name.
  const char* location;  // JSON location the error must name
  const char* problem;   // words the error must contain
};

// GoogleTest finds this by its name and argument type. Without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class BadSceneTest : public SceneFileTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadSceneTest, FailsWithOneClearErrorNamingFileLocationAndProblem) {
  const BadCase& c = GetParam();
  std::string error = errorOf(c.text);
  // Stops here when the text loaded, as the searches below would then all fail on an empty string.
  ASSERT_FALSE(error.empty()) << c.name << " loaded";
  std::cout << "  " << c.name << ": " << error << "\n";
  // Must match the file name errorOf passes to the loader.
  EXPECT_NE(error.find("broken.json"), std::string::npos) << error;
  EXPECT_NE(error.find(c.location), std::string::npos) << error;
  EXPECT_NE(error.find(c.problem), std::string::npos) << error;
}

// Indices in the locations count from 0: the misspelt handler sits in the Button, the second
// component, hence /components/1/onClick/0. The overflowing number is a 1 followed by 400 nines,
// far above the largest double of about 1.8e308. The deep text opens 200000 arrays, so the parser
// has to stop at a depth limit and report it instead of recursing until the stack runs out.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSceneTest,
    ::testing::Values(
        BadCase{"syntax", "{\"objects\": [\n  {\"name\": \"A\",}\n]}", "line 2", "syntax error"},
        BadCase{"not an object list", "{\"things\": []}", "/", "\"objects\" array"},
        BadCase{"unknown component type", R"({"objects": [{"name": "A", "components": [{"type": "Teapot"}]}]})",
                "/objects/0/components/0/type", "unknown component type 'Teapot'"},
        BadCase{"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "Counter", "stepp": 2}]}]})",
                "/objects/0/components/0/stepp", "no field 'stepp'"},
        BadCase{"wrong value", R"({"objects": [{"name": "A", "components": [{"type": "Counter", "step": "two"}]}]})",
                "/objects/0/components/0/step", "expected int"},
        BadCase{"broken reference", R"({"objects": [{"name": "A", "components": [{"type": "Board", "first": "/Nowhere"}]}]})",
                "/objects/0/components/0/first", "broken reference"},
        BadCase{"reference to the wrong kind",
                R"({"objects": [{"name": "A", "components": [{"type": "Board", "firstCounter": "."}]}]})",
                "/objects/0/components/0/firstCounter", "has no Counter"},
        BadCase{"unknown template", R"({"objects": [{"template": "Nope"}]})", "/objects/0/template", "unknown template"},
        BadCase{"self-including template", R"({"objects": [{"template": "Loop"}]})", "/objects/0", "nest too deeply"},
        BadCase{"misspelt handler",
                R"({"objects": [{"name": "A", "components": [{"type": "Counter"},
                    {"type": "Button", "onClick": [{"target": ".", "component": "Counter", "method": "Ad"}]}]}]})",
                "/objects/0/components/1/onClick/0", "no method 'Ad'"},
        BadCase{"bad transform", R"({"objects": [{"name": "A", "transform": {"position": "up"}}]})",
                "/objects/0/transform/position", "Vector3"},
        BadCase{"name that is no text", R"({"objects": [{"name": 5}]})", "/objects/0/name", "expected a string"},
        BadCase{"child name that is no text beside an override",
                R"({"objects": [{"template": "TestCard", "children": [{"name": 7}], "override": {"Nope": {}}}]})",
                "/objects/0/override/Nope", "no object at 'Nope'"},
        BadCase{"unknown node key", R"({"objects": [{"name": "A", "chlidren": []}]})", "/objects/0/chlidren", "unknown node key"},
        BadCase{"number too large to hold", "{\"objects\": 1" + std::string(400, '9') + "}", "broken.json", "number overflow"},
        BadCase{"nesting too deep", "{\"objects\": " + std::string(200000, '[') + std::string(200000, ']') + "}", "/",
                "levels deep"}),
    [](const auto& info) {
      std::string n = info.param.name;
      // GoogleTest takes only letters, digits and underscores in test names, so "unknown field"
      // becomes "unknown_field". The cast is needed because isalnum is undefined for negative char
      // values.
      for (auto& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST_F(SceneFileTest, BrokenSceneFileKeepsTheCurrentScene) {
  addScene("Good", R"({"objects": [{"name": "Here"}]})");
  addScene("Bad", R"({"objects": [{"name": "A", "components": [{"type": "Teapot"}]}]})");
  ASSERT_TRUE(engine->scenes.loadSceneNow("Good"));
  // The request is accepted although the scene's text names an unknown type. After the next frame
  // Good must still be the active scene, with the reason in the log.
  EXPECT_TRUE(engine->scenes.loadScene("Bad"));
  frames(1);
  EXPECT_EQ(engine->scenes.activeScene().name(), "Good");
  EXPECT_NE(find("/Here"), nullptr);
  EXPECT_TRUE(log->contains("Teapot"));
}

TEST_F(SceneFileTest, BackgroundLoadReportsProgressThenSwitches) {
  addScene("Good", R"({"objects": [{"name": "Here"}]})");
  addScene("Next", R"({"objects": [{"name": "There"}]})");
  ASSERT_TRUE(engine->scenes.loadSceneNow("Good"));
  auto op = engine->scenes.loadSceneAsync("Next");
  // Taken before the first frame, so a drop during that frame is noticed too.
  float last = op->progress;
  int framesTaken = 0;
  // The limit of 100 frames ends the loop if the load never finishes; the isDone check after it
  // then fails.
  while (!op->isDone && framesTaken < 100) {
    frames(1);
    ++framesTaken;
    EXPECT_GE(op->progress, last);
    last = op->progress;
  }
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1);
  EXPECT_GT(framesTaken, 1) << "a background load takes more than one frame";
  EXPECT_NE(find("/There"), nullptr);
}

}  // namespace

// A scene file read ahead of its load (while a loading bar fills) builds the scene a plain
// load builds, and never one from another folder or another file.
TEST_F(SceneFileTest, APreparedSceneBuildsWhatAPlainLoadBuilds) {
  namespace fs = std::filesystem;
  testing_support::TempDir other;
  // Copies the whole folder so that only Fixture.json differs between the two roots.
  fs::copy(testing_support::fixture("assets"), other.path(), fs::copy_options::recursive);
  // The stream is a temporary, destroyed at the end of this statement, so the file is flushed and
  // closed before a load reads it.
  std::ofstream(other.path() / "scenes/Fixture.json") << R"({"objects": [{"name": "Elsewhere"}]})";

  // Lists object names in visiting order, so equal lists mean the same names in the same order.
  // Component data is not compared, which is why a label's text is checked separately below.
  auto names = [](eng::Scene& s) {
    std::vector<std::string> out;
    for (auto& r : s.roots())
      r->visit([&](const eng::GameObject& o) {
        out.push_back(o.name);
        return true;
      });
    return out;
  };
  eng::Scene plain("Fixture", 0), prepared("Fixture", 0);
  std::string error;
  // Loaded before any prepare in this test, to serve as the plain result for comparison.
  ASSERT_TRUE(eng::SceneFile::load("Fixture", plain, error)) << error;
  eng::SceneFile::prepare("Fixture");
  eng::SceneFile::prepare("Fixture");  // asked twice: read once
  ASSERT_TRUE(eng::SceneFile::load("Fixture", prepared, error)) << error;
  EXPECT_EQ(names(prepared), names(plain));
  EXPECT_EQ(prepared.find("/Canvas/Second/Label")->getComponent<eng::Text>()->text, "second card");

  // Prepared, then the assets folder changes: the load reads the new folder.
  eng::SceneFile::prepare("Fixture");
  // Changed between prepare and load on purpose: using the text read ahead would give the old
  // folder's objects, not the single "Elsewhere".
  eng::Assets::setRoot(other.path());
  eng::Scene moved("Fixture", 0);
  ASSERT_TRUE(eng::SceneFile::load("Fixture", moved, error)) << error;
  EXPECT_EQ(names(moved), std::vector<std::string>{"Elsewhere"});

  // Prepared, then another scene is loaded first: that one is read as usual.
  eng::SceneFile::prepare("DriverFixture");
  // The root is still the temporary folder, so "Elsewhere" shows that Fixture was read there and
  // that DriverFixture's prepared text was not used for it.
  eng::Scene first("Fixture", 0);
  ASSERT_TRUE(eng::SceneFile::load("Fixture", first, error)) << error;
  EXPECT_EQ(names(first), std::vector<std::string>{"Elsewhere"});

  // A missing or broken file fails its load with the message a plain load gives.
  for (const char* text : {"", "{\"objects\": [{\"name\": 5}]}"}) {
    std::string plainError, preparedError;
    fs::path file = other.path() / "scenes/Broken.json";
    // Empty text writes no file, which makes the first pass the missing-file case. It has to come
    // first, because the file written in the second pass stays on disk.
    if (*text) std::ofstream(file) << text;
    eng::Scene a("Broken", 0), b("Broken", 0);
    EXPECT_FALSE(eng::SceneFile::load("Broken", a, plainError));
    eng::SceneFile::prepare("Broken");
    EXPECT_FALSE(eng::SceneFile::load("Broken", b, preparedError));
    EXPECT_FALSE(plainError.empty());
    EXPECT_EQ(preparedError, plainError);
  }
}

// A prepared scene reads the sizes of the pictures it names ahead of its load; what it reads
// is what a plain load finds, and a missing or unreadable picture is still reported when the
// scene is built.
TEST_F(SceneFileTest, APreparedSceneKnowsItsPicturesAsAPlainLoadDoes) {
  namespace fs = std::filesystem;
  testing_support::TempDir assets;
  fs::create_directories(assets.path() / "scenes");
  fs::create_directories(assets.path() / "sprites");
  // The width and height given here are the numbers the loaded sprite must report.
  std::ofstream(assets.path() / "sprites/dress.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="340"></svg>)";
  // This file exists but holds no SVG, unlike gone.svg, which is not created at all. Both must end
  // up as missing sprites.
  std::ofstream(assets.path() / "sprites/broken.svg") << "not a picture";
  // The Label's caption contains ".svg" but is plain text in a Text component, so it does not name
  // a picture.
  std::ofstream(assets.path() / "scenes/Pictures.json") << R"({"objects": [{"name": "Canvas", "children": [
      {"name": "Dress", "components": [{"type": "Image", "sprite": "sprites/dress.svg"}]},
      {"name": "Gone", "components": [{"type": "Image", "sprite": "sprites/gone.svg"}]},
      {"name": "Broken", "components": [{"type": "Image", "sprite": "sprites/broken.svg"}]},
      {"name": "Label", "components": [{"type": "Text", "text": "a caption, not a file.svg!"}]}]}]})";
  eng::Assets::setRoot(assets.path());

  // Hides the fixture's own log within this test. It starts before prepare, so warnings from
  // reading ahead and from the load are counted together.
  testing_support::LogCapture log;
  eng::SceneFile::prepare("Pictures");
  eng::Scene scene("Pictures", 0);
  std::string error;
  // Missing and unreadable pictures do not fail the load; the scene is built and their sprites are
  // marked missing.
  ASSERT_TRUE(eng::SceneFile::load("Pictures", scene, error)) << error;
  auto sprite = [&](const char* path) { return scene.find(path)->getComponent<eng::Image>()->sprite; };
  ASSERT_TRUE(sprite("/Canvas/Dress"));
  EXPECT_FALSE(sprite("/Canvas/Dress")->missing);
  EXPECT_EQ(sprite("/Canvas/Dress")->width, 120);
  EXPECT_EQ(sprite("/Canvas/Dress")->height, 340);
  EXPECT_EQ(sprite("/Canvas/Dress"), eng::Assets::sprite("sprites/dress.svg"));  // one sprite per path
  EXPECT_TRUE(sprite("/Canvas/Gone")->missing);
  EXPECT_TRUE(sprite("/Canvas/Broken")->missing);
  // Exactly one warning is expected: 0 would mean that reading ahead swallowed it, 2 that both
  // prepare and load reported it.
  EXPECT_EQ(log.count("sprites/gone.svg"), 1);
  EXPECT_EQ(log.count("sprites/broken.svg"), 1);
}
