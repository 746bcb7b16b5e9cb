// The notice to the player: a band across the top of the screen above every scene, kept
// across scene loads, gone after its time.
#include <gtest/gtest.h>

#include "picture_fixture.h"
#include "platform/ui/notice.h"

namespace render_test {
namespace {

// White all over, so a dark pixel at the top has to come from the notice.
const char* kWhiteScene = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
  {"name": "Fill", "transform": {"stretch": true}, "components": [{"type": "Image", "color": "#ffffff"}]}]}]})";

class NoticeTest : public PictureTest {};

TEST_F(NoticeTest, ShowsABandAboveEveryScenesUntilItsTimeIsUp) {
  loadScene(kWhiteScene, "First");
  // Registered now and loaded later by name; it looks the same, so the load itself changes no
  // pixel.
  addScene("Second", kWhiteScene);
  frames(1);
  draw();
  ASSERT_TRUE(near(at(0, 900), {255, 255, 255}));

  eng::PlayerNotice::show("Progress cannot be saved: the save file cannot be read: Permission denied");
  EXPECT_EQ(eng::PlayerNotice::showing(), "Progress cannot be saved: the save file cannot be read: Permission denied");
  frames(1);
  draw();
  // Ten units below the top edge and 40 from the left one, on a canvas that spans 540 to each side
  // and 960 up.
  EXPECT_LT(at(-500, 950).r, 90) << "the dark band at the top";
  EXPECT_TRUE(near(at(0, 0), {255, 255, 255})) << "the rest of the screen as it was";

  ASSERT_TRUE(engine->scenes.loadSceneNow("Second"));
  frames(1);
  draw();
  EXPECT_LT(at(-500, 950).r, 90) << "kept across a scene load";

  // Together with the frames already run this passes the full time.
  seconds(eng::PlayerNotice::kShownSeconds);
  EXPECT_EQ(eng::PlayerNotice::showing(), "");
  draw();
  EXPECT_TRUE(near(at(-500, 950), {255, 255, 255})) << "gone after its time";
  // The text stays available from last() after showing() has become empty.
  EXPECT_NE(eng::PlayerNotice::last().find("cannot be saved"), std::string::npos);

  eng::PlayerNotice::show("again");
  EXPECT_EQ(eng::PlayerNotice::showing(), "again") << "a later notice shows again";
}

}  // namespace
}  // namespace render_test
