// Rows in reading order run from the right while the language reads right to left: the
// children's places, their labels' alignment and a scrolled row's start follow the language,
// and going back puts every value back as it was.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/text_direction.h"
#include "platform/io/language.h"
#include "platform/ui/canvas_space.h"
#include "platform/ui/graphic.h"
#include "platform/ui/mirrored_row.h"
#include "platform/ui/scroll_rect.h"
#include "support/engine_fixture.h"

namespace {

class MirroredRowTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The row's children cover the different ways to be placed: First hangs from the left edge by
    // anchor and pivot, Name is offset from the centre, Wide stretches between two anchors, and
    // Centre has no offset to mirror. The strip's content is itself a mirrored row, three times as
    // wide as its viewport.
    loadScene(R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "orthographic": true}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Row", "transform": {"size": [800, 100]}, "components": [{"type": "MirroredRow"}], "children": [
          {"name": "First", "transform": {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [20, 0], "size": [100, 80]}},
          {"name": "Name", "transform": {"position": [-100, 0], "size": [300, 80]},
           "components": [{"type": "Text", "text": "Name", "alignment": "UpperLeft"}]},
          {"name": "Wide", "transform": {"anchorMin": [0.1, 0], "anchorMax": [0.4, 1], "size": [0, 0]}},
          {"name": "Centre", "transform": {"size": [50, 50]}, "components": [{"type": "Text", "text": "5"}]}]},
        {"name": "Strip", "transform": {"size": [500, 200]}, "components": [{"type": "RectMask2D"},
          {"type": "ScrollRect", "content": "Content", "horizontal": true}], "children": [
          {"name": "Content", "transform": {"anchor": [0, 0.5], "pivot": [0, 0.5], "size": [1500, 200]},
           "components": [{"type": "MirroredRow"}], "children": [
            {"name": "Item1", "transform": {"anchor": [0, 0.5], "position": [100, 0], "size": [100, 100]}},
            {"name": "Item9", "transform": {"anchor": [0, 0.5], "position": [1400, 0], "size": [100, 100]}}]}]}]}]})");
  }
  // The language is set through a static call and outlives the scene, so it goes back to English
  // here, even after a failed assertion, or the next test would start in Arabic or Hindi.
  void TearDown() override {
    eng::Language::use("en");
    EngineTest::TearDown();
  }
  // The x of the object's own origin in world space, taken from its placement, so anchors, pivot
  // and all parents are counted in.
  float worldX(const std::string& path) { return eng::placementOf(*find(path)).toWorld.tx; }
  // The values mirroring may change, along with the vertical anchors and pivot, which it must
  // leave alone: near() allows rounding in x but wants y exactly equal.
  struct Layout {
    eng::Vec2 anchorMin, anchorMax, pivot;
    float x;
    // Equal to float rounding (mirroring twice subtracts from 1 twice).
    bool near(const Layout& o) const {
      // For example, 0.1 mirrored twice is 1 - (1 - 0.1), which in floats may miss 0.1 by a last
      // digit.
      auto close = [](float a, float b) { return std::abs(a - b) < 1e-5f; };
      return close(anchorMin.x, o.anchorMin.x) && close(anchorMax.x, o.anchorMax.x) && close(pivot.x, o.pivot.x) &&
             close(x, o.x) && anchorMin.y == o.anchorMin.y && anchorMax.y == o.anchorMax.y && pivot.y == o.pivot.y;
    }
  };
  Layout layoutOf(const std::string& path) {
    const auto& t = find(path)->transform();
    return {t.anchorMin, t.anchorMax, t.pivot, t.localPosition.x};
  }
};

TEST_F(MirroredRowTest, ARowRunsFromTheRightInArabicAndBackInEnglish) {
  frames(1);
  const std::vector<std::string> paths = {"/Canvas/Row/First",  "/Canvas/Row/Name",      "/Canvas/Row/Wide",
                                          "/Canvas/Row/Centre", "/Canvas/Strip/Content", "/Canvas/Strip/Content/Item1"};
  std::vector<Layout> before;
  // Taken after the first frame, so these are the settled left-to-right values that the last loop
  // compares with.
  for (const auto& p : paths) before.push_back(layoutOf(p));
  const float firstX = worldX("/Canvas/Row/First"), nameX = worldX("/Canvas/Row/Name"), centreX = worldX("/Canvas/Row/Centre");
  const float rowX = worldX("/Canvas/Row");

  ASSERT_TRUE(eng::Language::use("ar"));
  ASSERT_TRUE(eng::textDirectionIsRightToLeft());
  frames(1);
  EXPECT_TRUE(find("/Canvas/Row")->getComponent<eng::MirroredRow>()->mirrored());
  // Each child stands where its mirror image was, about the row's centre.
  EXPECT_NEAR(worldX("/Canvas/Row/First") - rowX, -(firstX - rowX), 0.01f);
  // Name stands 100 left of the row's centre and must end 100 right of it.
  EXPECT_NEAR(worldX("/Canvas/Row/Name") - rowX, -(nameX - rowX), 0.01f);
  EXPECT_NEAR(worldX("/Canvas/Row/Centre"), centreX, 0.01f);
  // Mirroring swaps the two anchors as well as subtracting them from 1: 0.1 to 0.4 becomes 1 - 0.4
  // = 0.6 to 1 - 0.1 = 0.9. Without the swap the minimum would lie right of the maximum.
  EXPECT_NEAR(layoutOf("/Canvas/Row/Wide").anchorMin.x, 0.6f, 1e-5f);
  EXPECT_NEAR(layoutOf("/Canvas/Row/Wide").anchorMax.x, 0.9f, 1e-5f);
  // Only the horizontal half of the alignment flips; upper stays upper, and a centred label keeps
  // its value.
  EXPECT_EQ(find("/Canvas/Row/Name")->getComponent<eng::Text>()->alignment, eng::TextAnchor::UpperRight);
  EXPECT_EQ(find("/Canvas/Row/Centre")->getComponent<eng::Text>()->alignment, eng::TextAnchor::MiddleCenter);
  // The strip shows its first item, now at the right end, and the last one is out of view.
  const float stripX = worldX("/Canvas/Strip");
  // The content's right edge now meets the strip's, 250 right of its centre. Item1 lies 100 in
  // from there, at 150, and Item9 lies 1400 in, at -1150, far beyond the left edge at -250.
  EXPECT_GT(worldX("/Canvas/Strip/Content/Item1"), stripX);
  EXPECT_LT(worldX("/Canvas/Strip/Content/Item1"), stripX + 250);
  EXPECT_LT(worldX("/Canvas/Strip/Content/Item9"), stripX - 250);

  ASSERT_TRUE(eng::Language::use("hi"));  // another left-to-right language
  frames(1);
  // Each path must return to its saved layout, the strip's content included, so the scrolled start
  // is restored along with the children.
  for (size_t i = 0; i < paths.size(); ++i)
    EXPECT_TRUE(layoutOf(paths[i]).near(before[i])) << paths[i] << " x " << layoutOf(paths[i]).x << " was " << before[i].x;
  EXPECT_EQ(find("/Canvas/Row/Name")->getComponent<eng::Text>()->alignment, eng::TextAnchor::UpperLeft);
}

}  // namespace
