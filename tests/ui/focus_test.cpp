// The keyboard focus: reading order (and its mirror), Tab and Shift-Tab round the topmost
// panel, the arrows, Enter on buttons, sliders and fields, the ring shown by keys and hidden
// by the pointer, the back key beside it, and what a screen reader is told.
#include <gtest/gtest.h>

#include "platform/core/draw_commands.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_space.h"
#include "platform/ui/event_system.h"
#include "platform/ui/focus.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scene_drawer.h"
#include "platform/ui/slider.h"
#include "support/engine_fixture.h"

namespace {

using eng::NavKey;
using V = std::vector<std::string>;

std::string scene(const std::string& canvasChildren) {
  return R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "orthographic": true}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" +
         canvasChildren + "]}]}";
}

// A button of 200 x 100 centred at (x, y). `more` lands inside the component list after the
// Button, so it has to start with a comma.
std::string box(const std::string& name, float x, float y, const std::string& more = "") {
  return R"({"name": ")" + name + R"(", "transform": {"position": [)" + std::to_string(x) + ", " + std::to_string(y) +
         R"(], "size": [200, 100]}, "components": [{"type": "Image"}, {"type": "Button"})" + more + "]}";
}

// A grid written out of order: reading order is A B C / D E / F.
const std::string kGrid = box("E", 100, 0) + "," + box("A", -300, 300) + "," + box("C", 300, 310) + "," + box("F", 0, -300) +
                          "," + box("B", 0, 290) + "," + box("D", -250, 10);

class FocusTest : public testing_support::EngineTest {
 protected:
  // The event system goes in after the fixture's SetUp, which provides the engine, and before a
  // test loads a scene. The navigation keys and the pointer of these tests both act through it.
  void SetUp() override {
    EngineTest::SetUp();
    engine->setInteraction(std::make_unique<eng::EventSystem>());
  }
  void keys(std::initializer_list<NavKey> ks) {
    for (NavKey k : ks) {
      // One key per frame, so that each key acts on the focus the one before it left.
      engine->input.navKeys.push_back(k);
      frames(1);
    }
  }
  // Gives "-" whenever the ring is hidden, even if the focus still rests on an object. A test that
  // needs the resting place has to show the ring again with a key.
  std::string focused() const {
    eng::GameObject* g = eng::focus::visible() ? eng::focus::focused() : nullptr;
    return g ? g->name : "-";
  }
  // The names the focus visits, one key after another.
  V visit(NavKey key, int presses) {
    V out;
    for (int i = 0; i < presses; ++i) {
      // The name is taken after the key, so the list holds where each press landed and not where
      // the visit began.
      keys({key});
      out.push_back(focused());
    }
    return out;
  }
  // A member and not a static, so it starts empty in each test. It holds the plain object names in
  // the order of their clicks.
  std::vector<std::string> clicks;
  void listen(const V& paths) {
    for (const auto& p : paths) {
      std::string name = find(p)->name;
      find(p)->getComponent<eng::Button>()->onClick.addListener([this, name] { clicks.push_back(name); });
    }
  }
};

TEST(ReadingOrder, RowsFromTheTopEachFromTheStartSideOfTheText) {
  // Centres: a row is what lies within half a height of its first one.
  const std::vector<eng::Rect> rects = {
      {-50, 0, 50, 100},       // 0: second row, middle
      {-400, 200, -300, 300},  // 1: first row, left
      {300, 210, 400, 310},    // 2: first row, right, a little higher
      {-400, 0, -300, 100},    // 3: second row, left
      {-50, 240, 50, 340},     // 4: first row (its centre within half a height), middle
      {0, -300, 100, -200},    // 5: alone below
  };
  // The centres' heights are 50, 250, 260, 50, 290 and -250. From the highest, 290, those at 260
  // and 250 are within half a height, 50, and make the first row; sorted by x that is 1, 4, 2.
  // Then come 3 and 0 at height 50, and 5 alone.
  EXPECT_EQ(eng::focus::readingOrder(rects, false), (std::vector<size_t>{1, 4, 2, 3, 0, 5}));
  // For text read from the right each row is reversed, while the rows still go from top to bottom.
  EXPECT_EQ(eng::focus::readingOrder(rects, true), (std::vector<size_t>{2, 4, 1, 0, 3, 5}));
  EXPECT_TRUE(eng::focus::readingOrder({}, false).empty());
}

TEST_F(FocusTest, TabAndShiftTabGoRoundInReadingOrderAndWrap) {
  loadScene(scene(kGrid));
  EXPECT_EQ(focused(), "-") << "no ring before a key";
  keys({NavKey::Next});
  EXPECT_EQ(focused(), "A") << "the first key shows the ring on the first stop, without moving on";
  // Six keys for six stops: from A through the other five and round to A again. Going back from
  // there wraps the other way, to F.
  EXPECT_EQ(visit(NavKey::Next, 6), (V{"B", "C", "D", "E", "F", "A"}));
  EXPECT_EQ(visit(NavKey::Previous, 2), (V{"F", "E"}));
}

TEST_F(FocusTest, ArrowsGoToTheNearestStopThatWayAndOnInOrderAtTheEdge) {
  loadScene(scene(kGrid));
  // The first key shows the ring and does not move, whichever direction it has, so the steps below
  // start from A.
  keys({NavKey::Down});  // shows the ring on A
  struct Step {
    NavKey key;
    const char* lands;
  };
  // Each step starts where the last one landed. C, 10 higher than A, does not count as above it:
  // Up from A finds nothing and goes back in reading order to F. From there Up picks E, 100 to the
  // side, over D, 250 to the side.
  const Step steps[] = {
      {NavKey::Right, "B"}, {NavKey::Right, "C"}, {NavKey::Down, "E"},
      {NavKey::Left, "D"},  {NavKey::Down, "F"},  {NavKey::Down, "A"},  // nothing below: on in reading order, round to the first
      {NavKey::Up, "F"},                                                // nothing above the first: back round to the last
      {NavKey::Up, "E"},
  };
  for (const Step& s : steps) {
    keys({s.key});
    EXPECT_EQ(focused(), s.lands);
  }
}

TEST_F(FocusTest, OnlyWhatIsOnTopTakesPartAndTheFocusMovesWhenItGoesAway) {
  loadScene(scene(box("Under1", -200, 0) + "," + box("Under2", 200, 0) + "," + box("Off", 0, 0, R"(,{"type": "BackKey"})") + "," +
                  R"({"name": "Panel", "active": false, "transform": {"stretch": true}, "components": [{"type": "Image"}],
                      "children": [)" +
                  box("Close", 300, 600) + "," + box("Ok", 0, -200) + "]}"));
  // Off lies between the two others and would be the second stop in the row if it could be
  // pressed.
  find("/Canvas/Off")->getComponent<eng::Button>()->interactable = false;
  find("/Canvas/Panel/Close")->getComponent<eng::Button>()->onClick.addListener([this] {
    find("/Canvas/Panel")->setActive(false);
  });
  keys({NavKey::Next});
  EXPECT_EQ(visit(NavKey::Next, 2), (V{"Under2", "Under1"})) << "a button that cannot be pressed is no stop";
  find("/Canvas/Panel")->setActive(true);
  // No key is pressed here: a frame is enough for the focus to leave a covered button. Close, at y
  // 600, comes before Ok, at y -200, in reading order.
  frames(1);
  EXPECT_EQ(focused(), "Close") << "covered by the panel: the focus goes to the panel's first stop";
  EXPECT_EQ(visit(NavKey::Next, 2), (V{"Ok", "Close"})) << "what the panel covers is never reached";
  keys({NavKey::Press});
  // The press hides the panel through the listener above. The extra frame lets the focus notice
  // that its button is gone and move to the first stop that is left.
  frames(1);
  EXPECT_EQ(focused(), "Under1") << "the panel closed under the focus";
}

TEST_F(FocusTest, TabReachesEveryItemOfAStripAndScrollsItIntoView) {
  // A 500-wide strip showing two and a half of its eight 200-wide items, a button below it,
  // and a panel that may cover the strip.
  std::string items;
  // Item i spans 10 + 200 * i to 190 + 200 * i from the content's left edge. Item 2, at 410 to
  // 590, already runs past the 500 of the strip, so reaching it needs a scroll.
  for (int i = 0; i < 8; ++i)
    items += std::string(i ? "," : "") + R"({"name": "Item)" + std::to_string(i) + R"(", "transform": {"anchor": [0, 1],
      "position": [)" +
             std::to_string(100 + 200 * i) +
             R"(, -100], "size": [180, 180]}, "components": [{"type": "Image"}, {"type": "Button"}]})";
  loadScene(scene(R"({"name": "Strip", "transform": {"size": [500, 200]},
      "components": [{"type": "Image"}, {"type": "RectMask2D"}, {"type": "ScrollRect", "content": "Content", "inertia": false}],
      "children": [{"name": "Content", "transform": {"anchor": [0, 1], "pivot": [0, 1], "size": [1600, 200]}, "children": [)" +
                  items + "]}]}," + box("Below", 0, -400) + "," +
                  R"({"name": "Cover", "active": false, "transform": {"position": [0, 0], "size": [700, 400]},
                      "components": [{"type": "Image"}]})"));
  // Measured once, because scrolling moves the content and not the strip.
  const eng::Rect view = eng::canvasQuadOf(*find("/Canvas/Strip")).bounds();
  V seen;
  keys({NavKey::Next});
  // Nine rounds for eight items and the button below. Each round notes the stop and then moves on,
  // so the last key of the loop is the one that wraps round to Item0.
  for (int i = 0; i < 9; ++i) {
    seen.push_back(focused());
    if (eng::GameObject* g = eng::focus::focused(); g && g->name != "Below") {
      eng::Rect r = eng::canvasQuadOf(*g).bounds();
      // The whole item has to lie within the strip, not just a part of it, with half a unit
      // allowed for rounding. Below is outside the strip and is left out of this check.
      EXPECT_GE(r.xMin, view.xMin - 0.5f) << g->name;
      EXPECT_LE(r.xMax, view.xMax + 0.5f) << g->name;
      EXPECT_EQ(eng::focus::ringRect().width(), r.width()) << "the ring goes round the whole item";
    }
    keys({NavKey::Next});
  }
  EXPECT_EQ(seen, (V{"Item0", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6", "Item7", "Below"}));
  EXPECT_EQ(focused(), "Item0") << "Tab past the last wraps round";
  EXPECT_GE(eng::canvasQuadOf(*find("/Canvas/Strip/Content/Item0")).bounds().xMin, view.xMin - 0.5f) << "scrolled back";
  keys({NavKey::Right});
  EXPECT_EQ(focused(), "Item1") << "along the strip";
  // The first Left returns to Item0. The second finds nothing further left and goes back one in
  // reading order, which from the first stop is the last one.
  keys({NavKey::Left, NavKey::Left});
  EXPECT_EQ(focused(), "Below") << "nothing further left: back round in reading order";
  // Cover spans x -350 to 350 and y -200 to 200. That hides the strip, which reaches 250 and 100,
  // but not the button at y -400, so Below is then the one stop and Tab stays on it.
  find("/Canvas/Cover")->setActive(true);
  frames(1);
  EXPECT_EQ(focused(), "Below") << "a covered strip takes no part";
  EXPECT_EQ(visit(NavKey::Next, 2), (V{"Below", "Below"}));
}

TEST_F(FocusTest, EnterPressesTheFocusedButtonOnceAndOnlyWhileTheRingShows) {
  loadScene(scene(kGrid));
  listen({"/Canvas/A", "/Canvas/B"});
  // Unlike Tab or an arrow, whose first press merely shows the ring, Enter also acts at once on
  // the stop where the ring appears.
  keys({NavKey::Press});
  EXPECT_EQ(clicks, (V{"A"})) << "Enter with no ring shows it and presses where it rests";
  keys({NavKey::Next, NavKey::Press});
  EXPECT_EQ(clicks, (V{"A", "B"}));
  // Further frames without a key must not repeat the press.
  frames(3);
  EXPECT_EQ(clicks.size(), 2u) << "a press is one frame's";
  find("/Canvas/B")->getComponent<eng::Button>()->interactable = false;
  frames(1);
  EXPECT_EQ(focused(), "A") << "a button made unpressable is no stop: the ring goes to the first";
  keys({NavKey::Press});
  EXPECT_EQ(clicks, (V{"A", "B", "A"}));
}

TEST_F(FocusTest, ThePointerHidesTheRingAndTheNextKeyShowsItWhereItWas) {
  loadScene(scene(kGrid));
  listen({"/Canvas/C", "/Canvas/F"});
  keys({NavKey::Next, NavKey::Next, NavKey::Next});
  ASSERT_EQ(focused(), "C");
  EXPECT_GT(eng::focus::ringRect().width(), 0);
  // The tap lands on F while the focus rests on C. It clicks F and hides the ring but does not
  // take the focus along, which the last check of this test relies on.
  pointer({0, -300}, true, true, false);
  pointer({0, -300}, false, false, true);
  EXPECT_EQ(clicks, (V{"F"})) << "the tap works as ever";
  EXPECT_EQ(focused(), "-");
  EXPECT_EQ(eng::focus::ringRect().width(), 0) << "no ring is drawn";
  // Pointer movement without a press must leave the resting place alone as well.
  engine->input.pointerMoved = true;
  frames(1);
  keys({NavKey::Press});
  EXPECT_EQ(clicks, (V{"F", "C"})) << "the first key after the pointer shows the ring where it rested";
}

TEST_F(FocusTest, TheRingIsDrawnOnTheScreenAroundTheFocusButNeverInACapturedPicture) {
  loadScene(scene(kGrid));
  // Draws the scenes into a list of its own and keeps the filled rectangles in drawing order. No
  // frame has to run, so the drawing can be compared before and after a single change.
  auto fills = [&](const eng::DrawFilter* filter) {
    eng::DrawCommandList list;
    eng::drawScenes(engine->scenes, list, filter);
    std::vector<eng::Rect> out;
    for (const auto& c : list.commands)
      if (c.op == eng::DrawOp::Fill) out.push_back(c.rect);
    return out;
  };
  const size_t buttons = fills(nullptr).size();  // the six plain buttons, and no ring before a key
  ASSERT_EQ(buttons, 6u);
  keys({NavKey::Next, NavKey::Next});
  ASSERT_EQ(focused(), "B");
  std::vector<eng::Rect> ring = fills(nullptr);
  // Leaves what was drawn after the six buttons. This works because the ring comes last in the
  // list.
  ring.erase(ring.begin(), ring.begin() + static_cast<long>(buttons));  // drawn last, over everything
  ASSERT_EQ(ring.size(), 8u) << "an outer band and an inner line, four sides each";
  // Starts inside out, with the minimum above the maximum, so that the first rectangle sets all
  // four sides.
  eng::Rect around{1e9f, 1e9f, -1e9f, -1e9f};
  for (const eng::Rect& r : ring)
    around = {std::min(around.xMin, r.xMin), std::min(around.yMin, r.yMin), std::max(around.xMax, r.xMax),
              std::max(around.yMax, r.yMax)};
  // B is 200 x 100 at (0, 290): the ring hugs it from just outside.
  EXPECT_NEAR(around.xMin, -108, 0.5f);
  EXPECT_NEAR(around.xMax, 108, 0.5f);
  EXPECT_NEAR(around.yMin, 232, 0.5f);
  EXPECT_NEAR(around.yMax, 348, 0.5f);
  eng::DrawFilter photo;
  photo.all = true;
  EXPECT_EQ(fills(&photo).size(), buttons) << "a captured picture leaves the ring out";
  // The press alone hides the ring; no release is needed.
  pointer({0, -300}, true, true, false);
  EXPECT_EQ(fills(nullptr).size(), buttons) << "the pointer hides it";
}

TEST_F(FocusTest, TheBackKeyStillPressesCloseWhateverTheFocusRestsOn) {
  loadScene(scene(box("Play", 0, 0) + "," + box("Close", 300, 600)));
  listen({"/Canvas/Play", "/Canvas/Close"});
  // Close, at y 600, is the first stop, so a second key is needed to rest on Play. The back key
  // must then find Close by itself, and Play must not be clicked.
  keys({NavKey::Next});
  ASSERT_EQ(focused(), "Close");
  keys({NavKey::Next});
  ASSERT_EQ(focused(), "Play");
  engine->input.back = true;
  frames(1);
  EXPECT_EQ(clicks, (V{"Close"}));
}

TEST_F(FocusTest, OnASliderLeftAndRightMoveItsValueAndUpAndDownMoveOn) {
  loadScene(scene(box("Top", 0, 300) + "," +
                  R"({"name": "Volume", "transform": {"size": [400, 60]},
                      "components": [{"type": "Image"}, {"type": "Slider", "value": 50, "step": 10}]},)" +
                  box("Bottom", 0, -300)));
  auto* slider = find("/Canvas/Volume")->getComponent<eng::Slider>();
  int changes = 0;
  slider->onValueChanged.addListener([&] { ++changes; });
  keys({NavKey::Next, NavKey::Next});
  ASSERT_EQ(focused(), "Volume");
  // From 50 by steps of 10: 60, 70, and back to 60, which makes three changes.
  keys({NavKey::Right, NavKey::Right, NavKey::Left});
  EXPECT_EQ(slider->value, 60);
  EXPECT_EQ(focused(), "Volume");
  // Six of these seven keys take the value from 60 to 0 and the seventh finds it already there.
  // With the three changes before, that makes nine.
  keys({NavKey::Left, NavKey::Left, NavKey::Left, NavKey::Left, NavKey::Left, NavKey::Left, NavKey::Left});
  EXPECT_EQ(slider->value, 0) << "held at its end";
  EXPECT_EQ(changes, 9) << "a step at the end changes nothing and tells nobody";
  keys({NavKey::Down});
  EXPECT_EQ(focused(), "Bottom");
}

TEST_F(FocusTest, EnterStartsTypingInAFieldAndEnterOrTabEndIt) {
  loadScene(scene(R"({"name": "Name", "transform": {"position": [0, 200], "size": [500, 100]},
                      "components": [{"type": "Image"}, {"type": "InputField", "textComponent": "Text"}],
                      "children": [{"name": "Text", "components": [{"type": "Text"}]}]},)" +
                  box("Save", 0, -200)));
  auto* field = find("/Canvas/Name")->getComponent<eng::InputField>();
  int ended = 0;
  field->onEndEdit.addListener([&] { ++ended; });
  keys({NavKey::Next, NavKey::Press});
  // Two things are called focus here: this flag means the field is taking typed text, while
  // focused() names the object with the ring. The ring can rest on a field that is not being typed
  // in.
  EXPECT_TRUE(field->focused);
  // Outside of typing, Down would move the ring to Save.
  keys({NavKey::Down, NavKey::Right});
  EXPECT_EQ(focused(), "Name") << "the arrows belong to the text being typed";
  EXPECT_TRUE(field->focused);
  keys({NavKey::Press});
  EXPECT_FALSE(field->focused);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(focused(), "Name") << "Enter ends the typing and stays";
  // The first key starts the typing again. The second both ends it and moves the ring, so leaving
  // a field takes a single Tab.
  keys({NavKey::Press, NavKey::Next});
  EXPECT_FALSE(field->focused);
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(focused(), "Save") << "Tab ends the typing and moves on";
}

TEST_F(FocusTest, TheAnnouncerHearsEachNewTitleAndEachNewlyFocusedLabel) {
  V heard;
  // Set before the scene is loaded, so that the title is heard from its first showing.
  eng::focus::setAnnouncer([&](const std::string& s) { heard.push_back(s); });
  loadScene(scene(R"({"name": "Title", "transform": {"position": [0, 800], "size": [600, 100]},
                      "components": [{"type": "Text", "text": "Settings"}]},
                     {"name": "Close", "transform": {"position": [400, 800], "size": [100, 100]},
                      "components": [{"type": "Image"}, {"type": "Button"}]},
                     {"name": "Play", "transform": {"size": [300, 100]}, "components": [{"type": "Image"}, {"type": "Button"}],
                      "children": [{"name": "Label", "components": [{"type": "Text", "text": "PLAY"}]}]})"));
  frames(20);
  EXPECT_EQ(heard, (V{"Settings"})) << "a title once, however many frames it shows";
  keys({NavKey::Next, NavKey::Next, NavKey::Next});
  // Close and Play are the stops and the title is not. The third key wraps round to Close, which
  // is announced again because the focus is new there. Play is read by its label's text, "PLAY",
  // and not by its object's name.
  EXPECT_EQ(heard, (V{"Settings", "Close", "PLAY", "Close"})) << "a label, or the name of a button without one";
  // The same object with another text counts as a new title, as when a dialog reuses its heading.
  find("/Canvas/Title")->getComponent<eng::Text>()->text = "Leave the game?";
  frames(6);
  EXPECT_EQ(heard.back(), "Leave the game?");
}

}  // namespace
