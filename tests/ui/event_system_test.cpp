// The event system without drawing: which object a press reaches, what it is told, drags,
// clicks, masks, the camera's projection, and trigger contacts.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "app/driver.h"
#include "platform/core/engine.h"
#include "platform/io/reflection.h"
#include "platform/ui/button.h"
#include "platform/ui/collider.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "support/engine_fixture.h"

namespace {

// One list takes both the recorders' hooks and the click listeners' entries, so a test can check
// their order against each other. It is static and outlives a test, which is why SetUp empties it.
std::vector<std::string>& journal() {
  static std::vector<std::string> j;
  return j;
}

// Notes every pointer and trigger hook it gets, as "Object.hook" or "Object.hook:Other".
class PointerRecorder : public eng::Component {
  ENG_COMPONENT(PointerRecorder)
 public:
  // Marks the object as one that takes presses itself. Wobble does not override this, so a press
  // on an object that carries just a picture and a Wobble goes on to the button above it in the
  // tree.
  bool receivesPointer() const override { return true; }
  void note(const std::string& what) { journal().push_back(gameObject().name + "." + what); }
  void onPointerDown(const eng::PointerEvent&) override { note("down"); }
  void onDrag(const eng::PointerEvent& e) override {
    // Drags are written down on request, because a drag of ten steps would bury the down and up
    // entries that most orders are checked by. The position is kept either way.
    if (logDrags) note("drag");
    lastDrag = e.position;
  }
  void onPointerUp(const eng::PointerEvent&) override { note("up"); }
  void onPointerClick(const eng::PointerEvent&) override { note("click"); }
  void onTriggerEnter2D(eng::Collider2D& other) override { note("enter:" + other.gameObject().name); }
  void onTriggerStay2D(eng::Collider2D& other) override {
    // A stay comes on each frame of a contact. Tests that look at entering and leaving switch this
    // off to keep the journal short.
    if (logStays) note("stay:" + other.gameObject().name);
  }
  void onTriggerExit2D(eng::Collider2D& other) override { note("exit:" + other.gameObject().name); }
  bool logDrags = false;
  bool logStays = true;
  eng::Vec2 lastDrag{};
};
ENG_REGISTER_COMPONENT(PointerRecorder)
TEST_REGISTER_COMPONENT(PointerRecorder)
void PointerRecorder::reflect(eng::Reflect<PointerRecorder>& r) {
  // The names given here are the keys a scene's JSON may set on the component, as in {"type":
  // "PointerRecorder", "logDrags": true}.
  r.field("logDrags", &PointerRecorder::logDrags);
  r.field("logStays", &PointerRecorder::logStays);
}

// Game logic with no interest in the pointer, such as an animation of an icon.
class Wobble : public eng::Component {
  ENG_COMPONENT(Wobble)
 public:
  float amount = 1;
};
ENG_REGISTER_COMPONENT(Wobble)
TEST_REGISTER_COMPONENT(Wobble)
void Wobble::reflect(eng::Reflect<Wobble>& r) { r.field("amount", &Wobble::amount); }

class EventSystemTest : public testing_support::EngineTest {
 protected:
  // The fixture's own SetUp runs first, since the engine used below comes from it. The event
  // system is installed before a test loads its scene, and the pointer calls of the tests act
  // through it.
  void SetUp() override {
    EngineTest::SetUp();
    journal().clear();
    engine->setInteraction(std::make_unique<eng::EventSystem>());
  }
  // The three flags after the position are: went down in this frame, is held, went up in this
  // frame. A tap is therefore two frames, a press and a release at the same point.
  void tap(eng::Vec2 at) {
    pointer(at, true, true, false);
    pointer(at, false, false, true);
  }
  // Presses at `from`, moves to `to` in `steps` frames, releases there.
  void dragPointer(eng::Vec2 from, eng::Vec2 to, int steps = 10) {
    pointer(from, true, true, false);
    // The cast keeps i / steps from being an integer division, which would give 0 until the last
    // step. From x 10 to 310 in 3 steps the pointer visits about 110, then about 210, then 310;
    // the last factor is exactly 1, so the release that follows happens where the pointer already
    // is.
    for (int i = 1; i <= steps; ++i) pointer(from + (to - from) * (static_cast<float>(i) / steps), false, true, false);
    pointer(to, false, false, true);
  }
  // Buttons: each one's onClick writes "<Name>.clicked" through a listener added here.
  void listen(const std::vector<std::string>& paths) {
    for (auto& p : paths) {
      auto* b = find(p)->getComponent<eng::Button>();
      // A failed ASSERT leaves this helper, not the test that called it. The path itself must
      // exist, because the result of find is dereferenced before this check.
      ASSERT_NE(b, nullptr) << p;
      std::string name = find(p)->name;
      // The name is captured by value: the listener stays on the button long after this loop's
      // string is gone.
      b->onClick.addListener([name] { journal().push_back(name + ".clicked"); });
    }
  }
  // Picks out what the listeners of listen() wrote, in order. A recorder's own "Item.click" does
  // not end in ".clicked" and is left out, so both can be used on one object.
  std::vector<std::string> clicks() const {
    std::vector<std::string> out;
    for (auto& j : journal())
      if (j.ends_with(".clicked")) out.push_back(j);
    return out;
  }
};

using V = std::vector<std::string>;

// Puts the given children into a canvas beside a main camera. `canvasChildren` is the inside of a
// JSON array and may be empty; `more` follows the canvas object directly, so it has to begin with
// a comma when it adds further root objects.
std::string scene(const std::string& canvasChildren, const std::string& more = "", bool orthographic = true) {
  return std::string(R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "orthographic": )") +
         (orthographic ? "true" : "false") + R"(}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" +
         canvasChildren + "]}" + more + "]}";
}

// Lower spans x -200 to 200 and Upper -100 to 300, so a tap at x 0 lies on both and one at x -150
// on Lower alone. Upper is the later sibling and so the one on top.
const char* kTwoButtons = R"(
  {"name": "Lower", "transform": {"size": [400, 400]}, "components": [{"type": "Image"}, {"type": "Button"}]},
  {"name": "Upper", "transform": {"position": [100, 0], "size": [400, 400]}, "components": [{"type": "Image"}, {"type": "Button"}]})";

TEST_F(EventSystemTest, AComponentOnADecorativeChildLeavesTheButtonPressable) {
  loadScene(scene(R"(
    {"name": "Play", "transform": {"size": [400, 200]}, "components": [{"type": "Image"}, {"type": "Button"}], "children": [
      {"name": "Icon", "transform": {"size": [150, 150]}, "components": [{"type": "Image"}, {"type": "Wobble"}]}
    ]})"));
  listen({"/Canvas/Play"});
  tap({0, 0});    // on the icon
  // The icon reaches to x 75 and the button to x 200, so 170 misses the child and hits the parent.
  tap({170, 0});  // beside it, on the button's own picture
  EXPECT_EQ(clicks(), (V{"Play.clicked", "Play.clicked"}));
  // Asks for the receiver without pressing anything. The answer is the button's object, although
  // the icon is the topmost picture at that point.
  EXPECT_EQ(eng::EventSystem::receiverAt(engine->scenes, {0, 0}), find("/Canvas/Play"));
}

TEST_F(EventSystemTest, OnlyTheTopmostActiveInteractableButtonUnderThePointerIsPressed) {
  loadScene(scene(kTwoButtons));
  listen({"/Canvas/Lower", "/Canvas/Upper"});
  struct Case {
    const char* what;
    std::function<void()> setUp;
    eng::Vec2 at;
    V expected;
  };
  // Looks the object up on each use. The last case relies on the path still finding Upper while it
  // is inactive, since that is how it is switched on again.
  auto upper = [this] { return find("/Canvas/Upper"); };
  // The cases share one scene and run in this order, so each starts from what the ones before it
  // left behind. A case put in between has to keep that state or restore it.
  const std::vector<Case> cases = {
      {"overlap: the later sibling is on top", [] {}, {0, 0}, {"Upper.clicked"}},
      {"only the lower one is there", [] {}, {-150, 0}, {"Lower.clicked"}},
      {"nothing there", [] {}, {0, 500}, {}},
      {"a non-interactable button on top still takes the press",
       [&] { upper()->getComponent<eng::Button>()->interactable = false; },
       {0, 0},
       {}},
      {"an inactive one is not there",
       [&] {
         // Undoes the case before, so that being inactive is the one reason left for Upper to miss
         // the press.
         upper()->getComponent<eng::Button>()->interactable = true;
         upper()->setActive(false);
       },
       {0, 0},
       {"Lower.clicked"}},
      {"moved to the bottom",
       [&] {
         upper()->setActive(true);
         // Index 0 puts Upper before Lower among the canvas's children, which leaves Lower as the
         // later sibling and therefore on top.
         upper()->setSiblingIndex(0);
       },
       {0, 0},
       {"Lower.clicked"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Emptied before the case's own set-up, so that the clicks compared below belong to this
    // case's tap.
    journal().clear();
    c.setUp();
    tap(c.at);
    EXPECT_EQ(clicks(), c.expected);
  }
}

// The overlay is a canvas of its own, placed above the other by its sortingOrder. Within it Close
// comes after Shade, so Close can still be pressed while Shade stops presses meant for the buttons
// of the lower canvas.
TEST_F(EventSystemTest, AGraphicOnTopBlocksWhatIsBelowUnlessItIgnoresThePointer) {
  loadScene(scene(kTwoButtons, R"(,
    {"name": "Overlay", "components": [{"type": "Canvas", "sortingOrder": 100}], "children": [
      {"name": "Shade", "transform": {"stretch": true}, "components": [{"type": "Image", "color": "#00000080"}]},
      {"name": "Close", "transform": {"position": [0, 600], "size": [200, 100]}, "components": [{"type": "Image"}, {"type": "Button"}]}]})"));
  listen({"/Canvas/Lower", "/Canvas/Upper", "/Overlay/Close"});
  tap({0, 0});
  EXPECT_EQ(clicks(), V{}) << "the overlay's full-screen graphic takes the press";
  tap({0, 600});
  EXPECT_EQ(clicks(), V{"Close.clicked"});
  journal().clear();
  // The picture stays active but no longer takes part in hit testing, so the same tap at the
  // centre now falls through to Upper.
  find("/Overlay/Shade")->getComponent<eng::Image>()->raycastTarget = false;
  tap({0, 0});
  EXPECT_EQ(clicks(), V{"Upper.clicked"});
  journal().clear();
  find("/Overlay")->setActive(false);
  tap({-150, 0});
  EXPECT_EQ(clicks(), V{"Lower.clicked"});
}

// Covers the path of one press: from the label up to the object that has the receivers, then down,
// up and click in that order. The click needs the release to be over the object that was pressed.
TEST_F(EventSystemTest, APressOnAButtonsLabelReachesTheButtonAndHooksComeInOrder) {
  loadScene(scene(R"(
    {"name": "Item", "transform": {"size": [300, 300]}, "components": [{"type": "Image"}, {"type": "Button"}, {"type": "PointerRecorder"}],
     "children": [{"name": "Label", "transform": {"size": [200, 100]}, "components": [{"type": "Text", "text": "Buy"}]}]},
    {"name": "Other", "transform": {"position": [0, 500], "size": [300, 300]}, "components": [{"type": "Image"}, {"type": "PointerRecorder"}]})"));
  listen({"/Canvas/Item"});
  auto* button = find("/Canvas/Item")->getComponent<eng::Button>();
  pointer({0, 0}, true, true, false);
  EXPECT_TRUE(button->pressed) << "held: drawn darker";
  pointer({5, 5}, false, true, false);
  pointer({5, 5}, false, false, true);
  EXPECT_FALSE(button->pressed);
  // The up comes before the click. Button stands before PointerRecorder in Item's component list,
  // and its onClick entry is expected before the recorder's own click.
  EXPECT_EQ(journal(), (V{"Item.down", "Item.up", "Item.clicked", "Item.click"}));

  journal().clear();
  // Other spans y 350 to 650, so the release lies on it. The up still goes to Item, which took the
  // press, and Other hears nothing at all.
  dragPointer({0, 0}, {0, 500});
  EXPECT_EQ(journal(), (V{"Item.down", "Item.up"})) << "released over another object: no click";
  journal().clear();
  // With all three flags set, down, up and click must come out of a single frame, as a very quick
  // touch may produce.
  pointer({0, 0}, true, true, true);
  EXPECT_EQ(journal(), (V{"Item.down", "Item.up", "Item.clicked", "Item.click"})) << "press and release in one frame";
}

// Piece is a root object with no canvas and no picture: its collider alone makes it pressable. A
// collider given no size uses the transform's rectangle, here 100 to each side of the centre.
TEST_F(EventSystemTest, CollidersReceivePressesAndDragsWithThePointerPosition) {
  loadScene(scene("", R"(,
    {"name": "Piece", "transform": {"position": [0, 0], "size": [200, 200]},
     "components": [{"type": "BoxCollider2D"}, {"type": "PointerRecorder", "logDrags": true}]})"));
  // The first step already reaches x 110, outside the collider's edge at 100. The drags keep going
  // to the object that took the press, and there is no click at the end because the release is
  // outside it.
  dragPointer({10, 10}, {310, 10}, 3);
  EXPECT_EQ(journal(), (V{"Piece.down", "Piece.drag", "Piece.drag", "Piece.drag", "Piece.up"}));
  auto* rec = find("/Piece")->getComponent<PointerRecorder>();
  EXPECT_EQ(rec->lastDrag, (eng::Vec2{310, 10}));
  journal().clear();
  tap({0, 150});
  EXPECT_TRUE(journal().empty()) << "outside the collider";
  // Half of 400 is 200, so y 150, which missed the 200-wide rectangle, now lies inside.
  find("/Piece")->getComponent<eng::BoxCollider2D>()->size = {400, 400};
  tap({0, 150});
  EXPECT_EQ(journal(), (V{"Piece.down", "Piece.up", "Piece.click"})) << "an explicit size replaces the rectangle";
}

TEST_F(EventSystemTest, HitTestingFollowsThePerspectiveOfTheMainCamera) {
  // 100 x 100 at depth -900 looks twice as large (1800 / 900), centred at twice its offset.
  const char* near = R"({"name": "Near", "transform": {"position": [200, 0, -900], "size": [100, 100]},
                         "components": [{"type": "Image"}, {"type": "Button"}]})";
  // Seen orthographically, Near spans x 150 to 250. In perspective its centre moves to 400 and its
  // width to 200, so it spans 300 to 500. A tap at 440 can hit the second alone, and one at 240
  // the first alone, which tells the two projections apart.
  for (bool ortho : {true, false}) {
    SCOPED_TRACE(ortho ? "orthographic" : "perspective");
    loadScene(scene(near, "", ortho), ortho ? "O" : "P");
    listen({"/Canvas/Near"});
    journal().clear();
    tap({440, 0});
    EXPECT_EQ(clicks().size(), ortho ? 0u : 1u);
    journal().clear();
    tap({240, 0});
    EXPECT_EQ(clicks().size(), ortho ? 1u : 0u);
  }
}

// The mask spans x -200 to 200. Inside, at -175 to -25, lies wholly within it; Outside, at 325 to
// 475, lies wholly beyond it, so none of it can be pressed although its own rectangle contains the
// tap.
TEST_F(EventSystemTest, PressesOutsideAMaskDoNotReachItsChildren) {
  loadScene(scene(R"({"name": "Strip", "transform": {"size": [400, 200]}, "components": [{"type": "RectMask2D"}], "children": [
      {"name": "Inside", "transform": {"position": [-100, 0], "size": [150, 150]}, "components": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "Outside", "transform": {"position": [400, 0], "size": [150, 150]}, "components": [{"type": "Image"}, {"type": "Button"}]}]},
    {"name": "Behind", "transform": {"position": [400, -300], "size": [300, 800]}, "components": [{"type": "Image"}, {"type": "Button"}]})"));
  listen({"/Canvas/Strip/Inside", "/Canvas/Strip/Outside"});
  tap({-100, 0});
  EXPECT_EQ(clicks(), V{"Inside.clicked"});
  journal().clear();
  tap({400, 0});
  EXPECT_EQ(clicks(), V{}) << "the clipped item is not there";
}

TEST_F(EventSystemTest, APressElsewhereEndsTheEditingOfAFocusedInputField) {
  loadScene(scene(R"(
    {"name": "Field", "transform": {"size": [600, 100]}, "components": [{"type": "Image"}, {"type": "InputField"}]},
    {"name": "Away", "transform": {"position": [0, 500], "size": [600, 100]}, "components": [{"type": "Image"}]})"));
  auto* field = find("/Canvas/Field")->getComponent<eng::InputField>();
  int ended = 0;
  field->onEndEdit.addListener([&] { ++ended; });
  tap({0, 0});
  EXPECT_TRUE(field->focused);
  // Typed text is handed to the engine's input directly and reaches the focused field on the next
  // frame.
  engine->input.textTyped = "Ann";
  frames(1);
  EXPECT_EQ(field->text(), "Ann");
  tap({0, 0});
  EXPECT_TRUE(field->focused) << "pressing the field itself keeps it";
  EXPECT_EQ(ended, 0);
  // Away lies over y 450 to 550, clear of the field. Losing the focus is what fires onEndEdit,
  // once; the earlier tap on the field itself must not have fired it.
  tap({0, 500});
  EXPECT_FALSE(field->focused);
  EXPECT_EQ(ended, 1);
}

TEST_F(EventSystemTest, AFocusedInputFieldBlinksItsCaretAfterTheText) {
  loadScene(scene(R"(
    {"name": "Field", "transform": {"size": [600, 100]},
     "components": [{"type": "Image"}, {"type": "InputField", "textComponent": "Text", "caret": "Caret"}],
     "children": [{"name": "Text", "components": [{"type": "Text", "fontSize": 48, "font": "sans-bold"}]},
                  {"name": "Caret", "active": false, "components": [{"type": "Text"}]}]},
    {"name": "Away", "transform": {"position": [0, 500], "size": [600, 100]}, "components": [{"type": "Image"}]})"));
  eng::GameObject* caret = find("/Canvas/Field/Caret");
  frames(5);
  EXPECT_FALSE(caret->activeSelf()) << "no caret before the field is pressed";
  tap({0, 0});
  // The angle brackets are there on purpose: the caret's text is rich text, and a typed "<b>"
  // copied as it is would be read as a tag and take up no width.
  engine->input.textTyped = "A<b>";
  frames(1);
  ASSERT_TRUE(caret->activeSelf());
  auto* bar = caret->getComponent<eng::Text>();
  // The typed text, drawn (almost) transparent and with no tag of its own, then the bar.
  EXPECT_EQ(bar->text, "<color=#ffffff01>Axbx</color>|");
  // The Caret object sets neither size nor font in the scene. Both come from the field's text
  // component, without which the invisible copy would have another width than the visible text.
  EXPECT_EQ(bar->fontSize, 48);
  EXPECT_EQ(bar->font, "sans-bold");
  // The caret is on for half a second and off for the next. 0.55 s lands in the off half, and
  // another 0.5 s brings it to a little over one second, where it is on again.
  seconds(0.55f);
  EXPECT_FALSE(caret->activeSelf()) << "off for the second half second";
  seconds(0.5f);
  EXPECT_TRUE(caret->activeSelf()) << "and on again";
  tap({0, 500});
  frames(1);
  EXPECT_FALSE(caret->activeSelf()) << "editing ended";
}

TEST_F(EventSystemTest, TheBackKeyPressesTheTopmostCloseOrBackButtonAFingerCouldReach) {
  // A screen with a back button and an exit button marked for the back key, and a panel
  // whose cover hides them, with its own close button.
  loadScene(scene(R"(
    {"name": "Back", "transform": {"position": [-300, 800], "size": [120, 120]},
     "components": [{"type": "Image"}, {"type": "Button"}, {"type": "PointerRecorder"}]},
    {"name": "Exit", "transform": {"position": [300, 800], "size": [120, 120]},
     "components": [{"type": "Image"}, {"type": "Button"}, {"type": "BackKey"}, {"type": "PointerRecorder"}]},
    {"name": "Panel", "active": false, "transform": {"stretch": true}, "components": [{"type": "Image"}], "children": [
      {"name": "Close", "transform": {"size": [120, 120]}, "components": [{"type": "Image"}, {"type": "Button"}]}]})"));
  int backs = 0, exits = 0, closes = 0;
  find("/Canvas/Back")->getComponent<eng::Button>()->onClick.addListener([&] { ++backs; });
  find("/Canvas/Exit")->getComponent<eng::Button>()->onClick.addListener([&] { ++exits; });
  find("/Canvas/Panel/Close")->getComponent<eng::Button>()->onClick.addListener([&] {
    ++closes;
    // The listener closes the panel as a game would, so the steps below have to open it again
    // before each press of the key.
    find("/Canvas/Panel")->setActive(false);
  });
  auto back = [&] {
    // Sets the key for the coming frame, as a real press would, and lets the event system act on
    // it.
    engine->input.back = true;
    frames(1);
  };
  back();
  EXPECT_EQ(exits, 1) << "the later of two reachable buttons is on top";
  EXPECT_EQ(backs, 0);
  // The key fires onClick without sending a down, up or click, so the recorders on Back and Exit
  // stay silent.
  EXPECT_TRUE(journal().empty()) << "no pointer event is made up";
  find("/Canvas/Exit")->getComponent<eng::Button>()->interactable = false;
  back();
  EXPECT_EQ(backs, 1) << "a button that cannot be pressed is passed over";
  find("/Canvas/Panel")->setActive(true);
  back();
  EXPECT_EQ(closes, 1) << "the panel on top closes";
  EXPECT_EQ(backs, 1) << "what the panel covers is not pressed";
  find("/Canvas/Panel")->setActive(true);
  // The panel's picture still covers the screen, but it now has no button to close it. The three
  // earlier presses gave one count each, so a sum of 3 means this one did nothing.
  find("/Canvas/Panel/Close")->setActive(false);
  back();
  EXPECT_EQ(backs + exits + closes, 3) << "a panel without a close button stays, and nothing below is pressed";
  frames(1);
  EXPECT_EQ(backs, 1) << "the key acts once per press";
}

// Records what the input field asks of the platform's text input (a phone's keyboard).
class TextInputRecorder final : public eng::Backend {
 public:
  // The list belongs to the test and the recorder keeps a reference to it. The engine takes over
  // the recorder itself, so the test reads the calls through its own list.
  explicit TextInputRecorder(V& calls) : calls_(calls) {}
  std::string name() const override { return "text-input-recorder"; }
  // An entry holds the direction and the text passed along, so "on:" alone means the input was
  // opened for an empty field.
  void setTextInput(bool on, const std::string& current) override { calls_.push_back((on ? "on:" : "off:") + current); }

 private:
  V& calls_;
};

TEST_F(EventSystemTest, TheFocusOfAnInputFieldTurnsThePlatformsTextInputOnAndOff) {
  V calls;
  // Installed before the scene is loaded, so that the check for silence below covers the field's
  // first frames too.
  engine->setBackend(std::make_unique<TextInputRecorder>(calls));
  loadScene(scene(R"(
    {"name": "Field", "transform": {"size": [600, 100]}, "components": [{"type": "Image"}, {"type": "InputField"}]},
    {"name": "Away", "transform": {"position": [0, 500], "size": [600, 100]}, "components": [{"type": "Image"}]})"));
  frames(2);
  EXPECT_EQ(calls, V{}) << "no field has the focus yet";
  tap({0, 0});
  frames(1);
  EXPECT_EQ(calls, V{"on:"});
  engine->input.textTyped = "Ann";
  frames(1);
  tap({0, 0});
  frames(1);
  EXPECT_EQ(calls, V{"on:"}) << "pressing the field again changes nothing";
  tap({0, 500});
  frames(1);
  EXPECT_EQ(calls, (V{"on:", "off:Ann"}));
  tap({0, 0});
  frames(1);
  EXPECT_EQ(calls, (V{"on:", "off:Ann", "on:Ann"})) << "the page's input starts from the field's text";
  // No pointer press is involved here: the field has to give up the text input because it was
  // switched off, or a phone's keyboard would stay open for a field nobody sees.
  find("/Canvas/Field")->setActive(false);
  frames(1);
  EXPECT_EQ(calls, (V{"on:", "off:Ann", "on:Ann", "off:Ann"})) << "a field that goes away while focused ends the text input";
}

// Zone reaches 100 from its centre and Mover 50, so on the x axis they overlap while their centres
// are less than 150 apart. Zone is the one trigger among the three.
const char* kTriggerScene = R"({"objects": [
  {"name": "Zone", "transform": {"size": [200, 200]}, "components": [{"type": "BoxCollider2D", "isTrigger": true}, {"type": "PointerRecorder"}]},
  {"name": "Mover", "transform": {"position": [500, 0], "size": [100, 100]}, "components": [{"type": "BoxCollider2D"}, {"type": "PointerRecorder"}]},
  {"name": "Solid", "transform": {"position": [500, 500], "size": [100, 100]}, "components": [{"type": "BoxCollider2D"}, {"type": "PointerRecorder"}]}
]})";

TEST_F(EventSystemTest, TriggersEnterOnceStayEveryFrameAndExitWhenTheyPart) {
  loadScene(kTriggerScene);
  frames(2);
  EXPECT_TRUE(journal().empty());
  auto& mover = find("/Mover")->transform();
  mover.localPosition = {120, 0, 0};  // overlaps the zone
  frames(2);
  // Two frames give one pair of enters and two pairs of stays: the frame of entering also reports
  // a stay. Both objects of a contact are told, Zone first.
  EXPECT_EQ(journal(), (V{"Zone.enter:Mover", "Mover.enter:Zone", "Zone.stay:Mover", "Mover.stay:Zone", "Zone.stay:Mover",
                          "Mover.stay:Zone"}));
  journal().clear();
  mover.localPosition = {151, 0, 0};  // edges touching is not overlapping
  frames(1);
  EXPECT_EQ(journal(), (V{"Zone.exit:Mover", "Mover.exit:Zone"}));
  journal().clear();
  // Two solid colliders do not trigger each other.
  find("/Solid")->transform().localPosition = {151, 0, 0};
  // Solid now lies exactly on Mover. Both have recorders, so the empty journal shows that a
  // contact needs a trigger on at least one side.
  frames(1);
  EXPECT_TRUE(journal().empty());
}

TEST_F(EventSystemTest, AColliderThatGoesAwayEndsItsContacts) {
  loadScene(kTriggerScene);
  // Stays are switched off on all three objects, so the journals below hold enters and exits
  // alone.
  for (auto* p : {"/Mover", "/Solid"}) find(p)->getComponent<PointerRecorder>()->logStays = false;
  find("/Zone")->getComponent<PointerRecorder>()->logStays = false;
  find("/Mover")->transform().localPosition = {0, 0, 0};
  frames(1);
  journal().clear();
  find("/Mover")->setActive(false);
  frames(1);
  EXPECT_EQ(journal(), (V{"Zone.exit:Mover"})) << "the inactive object hears nothing";
  // Coming back while still over the zone makes a new contact, whose enters are cleared away
  // before the next way of leaving is tried.
  find("/Mover")->setActive(true);
  frames(1);
  journal().clear();
  find("/Mover")->getComponent<eng::BoxCollider2D>()->setEnabled(false);
  frames(1);
  EXPECT_EQ(journal(), (V{"Zone.exit:Mover", "Mover.exit:Zone"})) << "a disabled collider parts, its object still hears it";
  journal().clear();
  find("/Mover")->getComponent<eng::BoxCollider2D>()->setEnabled(true);
  frames(1);
  journal().clear();
  // The exit hook takes a reference to the other collider, and after a destroy there is none to
  // pass. Zone therefore gets no exit, so code that pairs enters with exits must not count on one
  // here.
  eng::destroy(find("/Mover"));
  frames(2);
  EXPECT_TRUE(journal().empty()) << "a destroyed collider cannot be named";
}

// The driver takes commands as text and answers in JSON with an "ok" field. What it does must show
// up in the same listeners and recorders as a real pointer.
TEST_F(EventSystemTest, TheDriversTapAndDragGoThroughTheEventSystem) {
  loadScene(scene(kTwoButtons, R"(,
    {"name": "Piece", "transform": {"position": [0, -600], "size": [200, 200]},
     "components": [{"type": "BoxCollider2D"}, {"type": "PointerRecorder", "logDrags": true}]})"));
  listen({"/Canvas/Lower", "/Canvas/Upper"});
  app::Driver driver(*engine, step);
  EXPECT_EQ(driver.run("tap -150 0")["ok"], true);
  EXPECT_EQ(clicks(), V{"Lower.clicked"});
  // A coordinate that is not a number is answered with a failure, not an exception.
  EXPECT_EQ(driver.run("tap x 0")["ok"], false);
  journal().clear();
  eng::Json answer = driver.run("drag /Piece 300 -600");
  ASSERT_EQ(answer["ok"], true) << answer.dump();
  // A drag named by path starts at the object's position, here (0, -600), and ends at the given
  // point.
  EXPECT_EQ(answer["value"]["from"], eng::Json::parse("[0.0, -600.0]"));
  // The first and last entries are checked and not the whole list, so the test does not depend on
  // how many steps the driver makes of a drag.
  EXPECT_EQ(journal().front(), "Piece.down");
  EXPECT_EQ(journal().back(), "Piece.up");
  EXPECT_EQ(find("/Piece")->getComponent<PointerRecorder>()->lastDrag, (eng::Vec2{300, -600}));
  EXPECT_EQ(driver.run("drag /Nowhere 0 0")["ok"], false);
}

}  // namespace

namespace {

// The trigger pass's broad phase finds exactly the pairs a plain double loop finds: small,
// large, zero-sized, coinciding and broken rectangles alike.
TEST(OverlappingPairs, FindsExactlyThePairsOfADoubleLoop) {
  // The comparisons are strict, so rectangles that merely share an edge do not overlap. One with a
  // NaN edge fails the comparison with that edge and pairs with nothing.
  auto overlaps = [](const eng::Rect& a, const eng::Rect& b) {
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
  };
  // The seed is fixed, so a failing round comes out the same when the test is run again.
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> pos(-600, 600), small(0, 30), large(0, 900);
  for (int round = 0; round < 20; ++round) {
    std::vector<eng::Rect> rects;
    // Runs from 1 rectangle in round 0 to 704 in round 19. The first round is too small for the
    // special cases below, hence the check on n.
    int n = 1 + round * 37;
    for (int i = 0; i < n; ++i) {
      float x = pos(rng), y = pos(rng);
      // Most sides are at most 30 long, with a large one now and then, so small rectangles meet
      // both near neighbours and ones that stretch over many others.
      float w = i % 17 == 0 ? large(rng) : small(rng), h = i % 13 == 0 ? large(rng) : small(rng);
      if (i % 11 == 0) w = 0;  // a zero-wide one still overlaps what it lies inside
      rects.push_back({x, y, x + w, y + h});
    }
    if (n > 3) {
      rects[1] = rects[0];                        // two the same
      rects[2] = {std::nanf(""), 0, 10, 10};      // broken
      rects[3] = {-1e30f, -1e30f, 1e30f, 1e30f};  // everything
    }
    std::vector<std::pair<size_t, size_t>> expected;
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j)
        if (overlaps(rects[i], rects[j])) expected.emplace_back(i, j);
    // The lists are compared as they stand, so overlappingPairs also has to give the smaller index
    // first and sort its pairs by first and then second index, as the double loop does.
    EXPECT_EQ(eng::overlappingPairs(rects), expected) << "round " << round << " with " << n << " rectangles";
  }
}

}  // namespace
