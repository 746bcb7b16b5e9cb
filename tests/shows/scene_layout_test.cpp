// What the player sees of the show scenes' layout: the wardrobe buttons show their item cropped
// to it, the model's feet clear the category row, the first show's hint stands beside the model,
// and the confetti falls behind the results.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/ui/canvas_space.h"
#include "platform/ui/graphic.h"
#include "show_fixture.h"
#include "support/show_types.h"

namespace show_testing {
namespace {

template <class S>
struct SceneName;
template <>
struct SceneName<game::FancyDressShow> {
  static constexpr const char* value = "FancyDressShow";
};
template <>
struct SceneName<game::CasualLook> {
  static constexpr const char* value = "CasualCulture";
};
template <>
struct SceneName<game::BoneFireLook> {
  static constexpr const char* value = "BoneFireDressUp";
};

const std::string kWardrobe = "/Canvas/GamePanel/Wardrobe";

template <class S>
class SceneLayoutTest : public ShowFixture<S> {
 protected:
  void SetUp() override {
    ShowFixture<S>::SetUp();
    this->useGameScenes();
    ASSERT_TRUE(this->engine->scenes.loadSceneNow(SceneName<S>::value));
    this->frames(1);
  }
  eng::Rect rectOf(eng::GameObject* g) { return eng::canvasQuadOf(*g).bounds(); }
  static bool overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
  }
  static bool inside(const eng::Rect& in, const eng::Rect& out, float slack = 0.5f) {
    return in.xMin >= out.xMin - slack && in.xMax <= out.xMax + slack && in.yMin >= out.yMin - slack &&
           in.yMax <= out.yMax + slack;
  }
};
TYPED_TEST_SUITE(SceneLayoutTest, ShowTypes);

TYPED_TEST(SceneLayoutTest, ItemButtonsShowTheirItemCroppedToIt) {
  // Pairs drawn far apart on the model (two wrists, two cheeks, two ears): each button shows one
  // of the pair, well larger than the whole layer squeezed into the button would be.
  const std::set<std::string> pairs = {"Bangels", "BlushOn", "EarRings"};
  for (const auto& row : this->table().categories) {
    const std::string name = eng::enumName(row.category);
    SCOPED_TRACE(name);
    auto* strip = this->find(kWardrobe + "/Strips/" + row.scroller);
    ASSERT_TRUE(strip);
    strip->setActive(true);
    auto& items = this->show().items[static_cast<size_t>(row.category)];
    ASSERT_FALSE(items.empty());
    for (auto& info : items) {
      eng::GameObject& button = info->gameObject();
      eng::GameObject* window = button.find("Window");
      ASSERT_TRUE(window) << button.name;
      ASSERT_TRUE(info->itemIcon.get());
      eng::Rect frame = this->rectOf(&button), shown = this->rectOf(window);
      eng::Rect picture = this->rectOf(&info->itemIcon->gameObject());
      EXPECT_TRUE(this->inside(shown, frame)) << button.name << ": the picture's window stays in its button";
      EXPECT_GE(std::max(shown.width(), shown.height()), 0.75f * frame.width())
          << button.name << ": the item fills its button along its long side";
      if (pairs.count(name)) {
        EXPECT_GE(picture.width(), 2.f * shown.width()) << button.name;
      }
    }
    strip->setActive(false);
  }
}

TYPED_TEST(SceneLayoutTest, TheConfettiFallsBehindTheResults) {
  // The canvas draws its children in order: the confetti before the winner ribbon and the
  // results (their buttons and the saved-picture notice are inside LevelComplete).
  int confetti = this->find("/Canvas/Confetti")->siblingIndex();
  EXPECT_LT(confetti, this->find("/Canvas/WinnerPanel")->siblingIndex());
  EXPECT_LT(confetti, this->find("/Canvas/LevelComplete")->siblingIndex());
  EXPECT_GT(confetti, this->find("/Canvas/StageArea")->siblingIndex()) << "it falls over the stage";
}

TYPED_TEST(SceneLayoutTest, TheFeetClearTheCategoryRowInTheFullView) {
  eng::Rect bar = this->rectOf(this->find(kWardrobe + "/CategoryBar"));
  auto& shoes = this->show().uIElements.layer[static_cast<size_t>(this->category("Shoes"))]->gameObject();
  EXPECT_GE(this->rectOf(&shoes).yMin, bar.yMax + 20) << "the soles stand a little above the row";
  eng::GameObject* hint = this->find(kWardrobe + "/Tutorial/Panel");
  if (!hint) return;  // only the first show teaches the wardrobe
  eng::Rect panel = this->rectOf(hint);
  EXPECT_FALSE(this->overlap(panel, this->rectOf(this->find("/Canvas/StageArea/Model"))))
      << "the hint stands beside the model, never over it";
  EXPECT_GE(panel.yMin, bar.yMax);
  EXPECT_FALSE(this->overlap(panel, this->rectOf(this->find(kWardrobe + "/ZoomIn"))));
}

}  // namespace
}  // namespace show_testing
