// Each part of a show scene destroyed in turn while the scene runs: the show component, every
// tool and game component beside it, and the model figure. The rest keeps playing (the
// wardrobe is dressed, undone, coloured, kept, then judged) and reads nothing freed; the
// sanitizer build turns any such read into a failure.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "show_fixture.h"
#include "shows/colour_swatches.h"
#include "shows/look_book.h"
#include "shows/wardrobe_history.h"
#include "support/show_types.h"

namespace show_testing {
namespace {

// The first live component of the loaded scenes whose type is `type`.
eng::Component* firstOfType(const std::string& type) {
  for (eng::Component* c : eng::findObjectsOfType<eng::Component>(true))
    if (c->typeName() == type) return c;
  return nullptr;
}

template <class S>
class LifetimeTest : public ShowFixture<S> {
 protected:
  void SetUp() override {
    ShowFixture<S>::SetUp();
    this->useGameScenes();
  }

  void open() {
    ASSERT_TRUE(this->engine->scenes.loadSceneNow(gameScene<S>()));
    this->frames(2);
  }

  // What a player does on the screen, through whatever is still there.
  void play() {
    if (S* s = eng::findObjectOfType<S>()) {
      for (int c = 0; c < s->categoryCount(); ++c) {
        const game::WornLook before = s->worn();
        game::WornLook look = before;
        const int n = s->itemCount(c);
        if (n > 0) look[static_cast<size_t>(c)].item = (look[static_cast<size_t>(c)].item + 1) % n;
        s->dress(look);
        s->commit(before);
        this->frames(1);
      }
    }
    if (auto* history = eng::findObjectOfType<game::WardrobeHistory>()) {
      history->Undo();
      history->Redo();
    }
    if (auto* swatches = eng::findObjectOfType<game::ColourSwatches>()) swatches->SetColour(2);
    if (auto* book = eng::findObjectOfType<game::LookBook>()) {
      book->SaveLook();
      book->WearLook(0);
    }
    this->frames(2);
    if (S* s = eng::findObjectOfType<S>())
      if (eng::GameObject* ready = s->uIElements.sheIsReady.get())
        if (auto* button = ready->getComponent<eng::Button>()) button->press();
    this->seconds(14);  // the search, the judging and the verdict
  }
};

TYPED_TEST_SUITE(LifetimeTest, ShowTypes);

TYPED_TEST(LifetimeTest, EveryPartDestroyedInTurnLeavesTheRestPlayingSafely) {
  struct Target {
    std::string name;
    std::function<void()> destroy;  // destroys the part; fails the test when it is missing
  };
  auto component = [](std::string type) {
    return Target{type, [type] {
                    eng::Component* c = firstOfType(type);
                    ASSERT_NE(c, nullptr) << type << " is not in the scene";
                    eng::destroy(c);
                  }};
  };
  std::vector<Target> targets = {component(TypeParam::staticType().name),
                                 component("ColourSwatches"),
                                 component("LookBook"),
                                 component("WardrobeHistory"),
                                 component("LookPhoto"),
                                 component("ScoreCard"),
                                 component("FigurePortrait"),
                                 component("CaptureScreenshotMgr"),
                                 component("ItemInfo"),
                                 component("CoinsAdder"),
                                 component("MRS_Manager"),
                                 component("PanelSwitch"),
                                 {"the model", [] {
                                    auto* s = eng::findObjectOfType<TypeParam>();
                                    ASSERT_TRUE(s && s->modelFigure());
                                    eng::destroy(s->modelFigure());
                                  }}};
  for (const Target& t : targets) {
    SCOPED_TRACE(t.name);
    this->open();
    this->play();
    this->open();
    t.destroy();
    this->frames(2);
    this->play();
    // The tools answer for a show that is gone instead of reaching it.
    if (!eng::findObjectOfType<TypeParam>()) {
      if (auto* history = eng::findObjectOfType<game::WardrobeHistory>()) EXPECT_FALSE(history->Undo());
      if (auto* swatches = eng::findObjectOfType<game::ColourSwatches>()) EXPECT_FALSE(swatches->SetColour(1));
      if (auto* book = eng::findObjectOfType<game::LookBook>()) EXPECT_FALSE(book->SaveLook());
    }
    this->frames(2);
  }
}

}  // namespace
}  // namespace show_testing
