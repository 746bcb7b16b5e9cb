// The rival's portrait on the versus and judging panels of the three show scenes is the
// opponent figure's own head: before the rival is dressed it wears the figure's first hair,
// after a submission the hair (sprite and tint) and the face layers the rival got on stage.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdk/test_ad_network.h"
#include "platform/ui/canvas_space.h"
#include "platform/ui/graphic.h"
#include "show_fixture.h"
#include "shows/figure_portrait.h"
#include "state/game_manager.h"

namespace show_testing {
namespace {

template <class S>
class RivalPortraitTest : public ShowFixture<S> {
 protected:
  void SetUp() override {
    ShowFixture<S>::SetUp();
    this->useGameScenes();
    game::GameManager::Instance().selectedmode = 1;
    ASSERT_TRUE(this->engine->scenes.loadSceneNow(gameScene<S>()));
    this->frames(1);
  }
  game::FigurePortrait* portraitOn(eng::Ref<eng::Image>& picture) {
    auto* p = picture ? picture->gameObject().template getComponent<game::FigurePortrait>() : nullptr;
    EXPECT_NE(p, nullptr) << "no portrait on " << (picture ? picture->gameObject().name : std::string("(unset)"));
    return p;
  }
  eng::Image* oppoLayer(const char* category) {
    return this->show().oppElements.layer[static_cast<size_t>(this->category(category))].get();
  }
  // The hair copy shows the figure's hair as it is now, whether the figure's layer is shown or not.
  void expectHairOf(game::FigurePortrait& p, const eng::Image& hair) {
    ASSERT_NE(p.hair.get(), nullptr);
    ASSERT_NE(p.hairCopy.get(), nullptr);
    EXPECT_EQ(p.hair.get(), &hair) << "the portrait copies the opponent's hair layer";
    EXPECT_EQ(p.hairCopy->sprite, hair.sprite);
    EXPECT_EQ(p.hairCopy->color, hair.color);
    EXPECT_TRUE(p.hairCopy->gameObject().activeSelf());
  }
  // Every face layer's copy shows, hides and wears what the figure's layer does.
  void expectFaceOf(game::FigurePortrait& p) {
    ASSERT_EQ(p.layers.size(), p.copies.size());
    ASSERT_FALSE(p.layers.empty());
    for (size_t i = 0; i < p.layers.size(); ++i) {
      SCOPED_TRACE(p.layers[i]->gameObject().name);
      EXPECT_EQ(p.copies[i]->sprite, p.layers[i]->sprite);
      EXPECT_EQ(p.copies[i]->gameObject().activeSelf(), p.layers[i]->gameObject().activeSelf());
    }
    EXPECT_EQ(p.body->sprite, this->show().OpponentMover->gameObject().template getComponent<eng::Image>()->sprite);
  }
};
using Shows = ::testing::Types<game::FancyDressShow, game::CasualLook, game::BoneFireLook>;
TYPED_TEST_SUITE(RivalPortraitTest, Shows);

TYPED_TEST(RivalPortraitTest, AfterASubmissionThePortraitsWearTheRivalsHairAndFace) {
  auto& s = this->show();
  eng::Image* hair = this->oppoLayer("Hair");
  ASSERT_NE(hair, nullptr);
  game::FigurePortrait* versus = this->portraitOn(s.oppElements.botImageInAnim);
  game::FigurePortrait* judging = this->portraitOn(s.oppElements.BotInJudge);
  ASSERT_TRUE(versus && judging);

  // Before the dressing the rival's hair layer is hidden and holds the first hair: the versus
  // panel shows that hair, and the face layers' copies are as hidden as the layers.
  this->seconds(15.0f);
  ASSERT_TRUE(s.oppElements.LetsStartBtn->activeSelf()) << "the search is over";
  const auto firstHair = s.sprites[static_cast<size_t>(this->category("Hair"))][0];
  ASSERT_FALSE(hair->gameObject().activeSelf());
  ASSERT_EQ(hair->sprite, firstHair);
  this->expectHairOf(*versus, *hair);
  this->expectFaceOf(*versus);
  s.LetsGo();
  this->seconds(2.0f);

  // Submitting dresses the rival. Dress her again until her hair is not the first one, so the
  // portraits cannot pass by keeping the hair they started with.
  s.Submit();
  eng::testads::closeFullscreen();
  this->frames(2);
  for (int again = 0; again < 40 && hair->sprite == firstHair; ++again) s.DressUpOpponent();
  ASSERT_NE(hair->sprite, firstHair) << "forty dressings all drew the first hair";
  ASSERT_TRUE(hair->gameObject().activeSelf());
  hair->color = eng::Color{0.6f, 0.3f, 0.8f, 1.0f};  // a tint must come across too

  this->seconds(7.0f);  // the countdown runs out and the judging shows the rival
  ASSERT_TRUE(s.oppElements.BotInJudge->gameObject().activeInHierarchy()) << "judging started";
  ASSERT_TRUE(s.OpponentMover->gameObject().activeSelf());
  this->expectHairOf(*judging, *hair);
  this->expectFaceOf(*judging);
  this->expectHairOf(*versus, *hair);
  // The rival's picture from the search stays on the judging picture for what reads it.
  EXPECT_EQ(s.oppElements.BotInJudge->sprite, s.oppElements.botImagevspanel->sprite);

  // The head stands in the middle of its frame, inside it, the hair's top in the frame's upper half.
  const eng::Rect frame = eng::canvasQuadOf(judging->gameObject()).bounds();
  const eng::Rect head = eng::canvasQuadOf(judging->hairCopy->gameObject()).bounds();
  const float frameX = (frame.xMin + frame.xMax) / 2, headX = (head.xMin + head.xMax) / 2;
  EXPECT_LT(std::fabs(frameX - headX), (frame.width()) * 0.02f);
  EXPECT_LT(head.yMax, frame.yMax);
  EXPECT_GT(head.yMax, (frame.yMin + frame.yMax) / 2);
}

// A portrait whose scene pairs one layer too few, or leaves its hair unset, warns once with its
// object's name and still copies the pairs it has; nothing breaks.
class FigurePortraitDataTest : public testing_support::EngineTest {};

TEST_F(FigurePortraitDataTest, MissingPartnersAreNamedAndTheRestIsCopied) {
  loadScene(R"({"objects": [
    {"name": "Figure", "components": [{"type": "Image", "sprite": "sprites/shows/model/body_2.svg"}],
     "children": [
       {"name": "Lips", "components": [{"type": "Image", "sprite": "sprites/shows/fancy/Lipstick/02.svg"}]},
       {"name": "Eyes", "active": false, "components": [{"type": "Image"}]}]},
    {"name": "Portrait", "components": [
       {"type": "FigurePortrait", "figure": "/Figure", "body": "Body", "layers": ["/Figure/Lips", "/Figure/Eyes"],
        "copies": ["Body/Lips"]}],
     "children": [{"name": "Body", "components": [{"type": "Image"}],
                   "children": [{"name": "Lips", "active": false, "components": [{"type": "Image"}]}]}]}
  ]})");
  frames(1);
  EXPECT_TRUE(log->contains("FigurePortrait on Portrait: the layers (2) and the copies (1) do not pair up"))
      << testing::PrintToString(log->warnings);
  EXPECT_TRUE(log->contains("FigurePortrait on Portrait: no hair layer")) << testing::PrintToString(log->warnings);
  auto* body = find("/Portrait/Body")->getComponent<eng::Image>();
  auto* lips = find("/Portrait/Body/Lips");
  EXPECT_EQ(body->sprite, find("/Figure")->getComponent<eng::Image>()->sprite);
  EXPECT_TRUE(lips->activeSelf()) << "the copy shows as its layer does";
  EXPECT_EQ(lips->getComponent<eng::Image>()->sprite, find("/Figure/Lips")->getComponent<eng::Image>()->sprite);
}

}  // namespace
}  // namespace show_testing
