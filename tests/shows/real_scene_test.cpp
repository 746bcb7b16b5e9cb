// The three show scenes of the game: they load, every reference is wired, each category holds
// the manifest's items with pictures and a mix of unlock routes, the model starts in its
// first look, and the wardrobe's two camera positions frame the figure and the face.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ads/my_ads_manager.h"
#include "platform/io/assets.h"
#include "platform/io/language.h"
#include "platform/render/capture.h"
#include "platform/render/sdl_backend.h"
#include "platform/ui/animator.h"
#include "platform/ui/canvas_space.h"
#include "platform/ui/graphic.h"
#include "show_fixture.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "support/show_types.h"

namespace show_testing {
namespace {

// Maps a show class to its scene's name and to its key in layout.json. The names need not agree:
// CasualLook lives in the scene "CasualCulture". The general template has no body, so a show type
// without an entry here does not compile.
template <class S>
struct SceneOf;
template <>
struct SceneOf<game::FancyDressShow> {
  static constexpr const char* scene = "FancyDressShow";
  static constexpr const char* art = "fancy";
};
template <>
struct SceneOf<game::CasualLook> {
  static constexpr const char* scene = "CasualCulture";
  static constexpr const char* art = "casual";
};
template <>
struct SceneOf<game::BoneFireLook> {
  static constexpr const char* scene = "BoneFireDressUp";
  static constexpr const char* art = "bonfire";
};

// References no step of the shows reads, and state filled while playing.
const std::set<std::string> kUnset = {"ItemsScroller", "coinSlot", "videoSlot", "ConSilot", "VideoSlot", "tempItem"};

// The base class depends on S, so inherited members need this-> to be found.
template <class S>
class RealSceneTest : public ShowFixture<S> {
 protected:
  // Loads the show's scene and runs one frame before each test body. Tests that need other
  // settings or another backend load the scene again themselves.
  void SetUp() override {
    ShowFixture<S>::SetUp();
    this->useGameScenes();
    ASSERT_TRUE(this->engine->scenes.loadSceneNow(SceneOf<S>::scene));
    this->frames(1);
  }
  // Bounds in canvas units with y growing upwards: yMin is the lower edge and yMax the upper one.
  eng::Rect canvasRect(eng::GameObject* g) { return eng::canvasQuadOf(*g).bounds(); }
  // Every unset reference among the fields of a value, by field path.
  void unsetRefs(const eng::TypeInfo& t, void* value, const std::string& path, std::vector<std::string>& out) {
    // Walks the fields by reflection and goes into nested records, adding their name and a dot to
    // the path, so an unset GamePanel inside oppElements would read "oppElements.GamePanel".
    // Fields that are neither a reference nor a record are passed over.
    for (const eng::FieldInfo* f : t.allFields()) {
      // Compares the bare field name, so an entry of kUnset is skipped at every depth.
      if (kUnset.count(f->name)) continue;
      void* v = f->access(value);
      if (f->type->kind == eng::TypeKind::Ref && !f->type->target(v)) out.push_back(path + f->name);
      if (f->type->kind == eng::TypeKind::Record) unsetRefs(*f->type, v, path + f->name + ".", out);
    }
  }
};
TYPED_TEST_SUITE(RealSceneTest, ShowTypes);

TYPED_TEST(RealSceneTest, EveryReferenceIsWired) {
  std::vector<std::string> missing;
  this->unsetRefs(this->show().typeInfo(), &this->show(), "", missing);
  // The paths are gathered first, so one failure lists all the unset references together.
  EXPECT_TRUE(missing.empty()) << testing::PrintToString(missing);
  EXPECT_TRUE(eng::findObjectOfType<game::MyAdsManager>() != nullptr);
}

TYPED_TEST(RealSceneTest, EachCategoryHoldsTheDrawnItemsWithAMixOfRoutes) {
  auto manifest = eng::Json::parse(*eng::Assets::readText("sprites/shows/layout.json"));
  const auto& counts = manifest["shows"][SceneOf<TypeParam>::art];
  auto& show = this->show();
  int free = 0, video = 0;
  std::set<int> prices;
  for (const auto& row : this->table().categories) {
    const std::string name = eng::enumName(row.category);
    // The enum's name is also the category's key in the manifest, so renaming one without the
    // other breaks this lookup.
    SCOPED_TRACE(name);
    const auto& items = show.items[static_cast<size_t>(row.category)];
    const auto& sprites = show.sprites[static_cast<size_t>(row.category)];
    const int drawn = counts[name]["count"];
    EXPECT_EQ(static_cast<int>(items.size()), drawn);
    // Must stop the test, not just fail it: the loop below indexes sprites by the item's position.
    ASSERT_GE(sprites.size(), items.size());
    EXPECT_EQ(show.lockList(row.category).size(), items.size());
    for (size_t i = 0; i < items.size(); ++i) {
      ASSERT_TRUE(sprites[i]);
      EXPECT_FALSE(sprites[i]->missing) << sprites[i]->path;
      EXPECT_EQ(items[i]->itemIcon->sprite, sprites[i]);
      // Counts each item under one route at most; a locked item that offers both a video and a
      // price counts as video.
      if (!items[i]->isLocked)
        ++free;
      else if (items[i]->videoUnlock)
        ++video;
      else if (items[i]->coinsUnlock)
        prices.insert(items[i]->requiredCoins);
    }
    // Ties in with the first look: the model starts with picture 0 in its layers.
    EXPECT_FALSE(items[0]->isLocked) << "the first item of a category is free";
  }
  EXPECT_GT(free, 0);
  EXPECT_GT(video, 0);
  // A set keeps each price once, so this asks for three different prices, not three priced items.
  EXPECT_GE(prices.size(), 3u);
}

TYPED_TEST(RealSceneTest, TheModelStartsInItsFirstDressHairAndLipstick) {
  auto& show = this->show();
  // One list for all three shows. A name that a show has no category for matches nothing there.
  const std::set<std::string> worn = {"BallDress", "Dress", "Hair", "Lipstick", "BackGround"};
  for (const auto& row : this->table().categories) {
    const std::string name = eng::enumName(row.category);
    eng::Image* layer = show.uIElements.layer[static_cast<size_t>(row.category)].get();
    EXPECT_EQ(layer->gameObject().activeSelf(), worn.count(name) > 0) << name;
    // Hidden layers are checked too: they already hold their first picture while switched off.
    EXPECT_EQ(layer->sprite, show.sprites[static_cast<size_t>(row.category)][0]) << name;
    // The item list of category 0 is open at the start and the others are closed.
    EXPECT_EQ(show.uIElements.scroller[static_cast<size_t>(row.category)]->activeSelf(), static_cast<int>(row.category) == 0)
        << name;
  }
  for (const auto& row : this->table().categories) {
    // Some categories may have no layer on the opponent. Where there is one, it is off at the
    // start.
    if (row.oppoLayer) {
      EXPECT_FALSE(show.oppElements.layer[static_cast<size_t>(row.category)]->gameObject().activeSelf());
    }
  }
}

TYPED_TEST(RealSceneTest, TheFullViewShowsTheWholeFigureAndTheCloseUpTheFace) {
  auto& show = this->show();
  eng::Rect top = this->canvasRect(this->find("/Canvas/GamePanel/Wardrobe/TopBar"));
  eng::Rect bar = this->canvasRect(this->find("/Canvas/GamePanel/Wardrobe/CategoryBar"));
  // Measures afresh on each call, which is needed because the same layer covers another area after
  // the close-up.
  auto layerRect = [&](const char* category) {
    return this->canvasRect(&show.uIElements.layer[static_cast<size_t>(this->category(category))]->gameObject());
  };
  // Full view: hair below the top bar, shoes (the soles) above the category row.
  EXPECT_LE(layerRect("Hair").yMax, top.yMin);
  EXPECT_GE(layerRect("Shoes").yMin, bar.yMax);
  // Choosing Hair is what starts the close-up, and the wait after it gives the move time to finish
  // before anything is measured.
  show.SelectedCatagory(static_cast<int>(this->category("Hair")));
  this->seconds(0.55f);
  // Close-up: the face twice as large, the lips in the upper screen, above the wardrobe.
  eng::Rect lips = layerRect("Lipstick");
  eng::Rect hair = layerRect("Hair");
  EXPECT_GT(hair.height(), 900.f);
  EXPECT_GT((lips.yMin + lips.yMax) / 2, bar.yMax + 200);
  // Weaker than the full view's check: the hair may now reach behind the top bar, but not beyond
  // its upper edge.
  EXPECT_LT(hair.yMax, top.yMax);
}

TYPED_TEST(RealSceneTest, ACompetitionShowsTheChosenAvatarAndNamesTheWinner) {
  struct Case {
    bool playerWins;
    const char* verdict;
    const char* spanish;  // as it shows in Spanish
  };
  // Each round loads the scene again, since the one before ends on the winner panel.
  for (const Case& c : {Case{true, "You win!", "¡Has ganado!"}, Case{false, "Rival wins!", "¡Gana tu rival!"}}) {
    SCOPED_TRACE(c.verdict);
    // Avatars count from 0 and their files from 1, so 4 is avatar_05. Both settings are made
    // before the load so that the scene starts with them.
    game::SaveData::Instance().SelectedAvatar = 4;
    game::GameManager::Instance().selectedmode = 1;
    ASSERT_TRUE(this->engine->scenes.loadSceneNow(SceneOf<TypeParam>::scene));
    this->frames(1);
    auto& s = this->show();
    auto spritePath = [](eng::GameObject* g) {
      auto* image = g ? g->getComponent<eng::Image>() : nullptr;
      return image && image->sprite ? image->sprite->path : std::string();
    };
    const std::string chosen = "sprites/ui/avatars/avatar_05.svg";
    EXPECT_EQ(spritePath(s.palayerBot.get()), chosen) << "the judging panel's player";
    EXPECT_EQ(spritePath(s.VsAnim->gameObject().find("Player")), chosen) << "the versus panel's player";

    eng::Text* title = nullptr;
    // The true takes in inactive children as well, so the title is found whether or not its object
    // is switched on.
    for (auto* t : s.oppElements.comparePanel->template getComponentsInChildren<eng::Text>(true))
      if (t->gameObject().name == "Title") title = t;
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "Finding a rival...");
    this->seconds(15.0f);  // the longest search: a pause, then four runs of 24 pictures and a pause each
    ASSERT_TRUE(s.oppElements.LetsStartBtn->activeSelf());
    EXPECT_EQ(title->text, "Rival found!");

    // Nothing worn and nobody dressed scores 1 to 1 per category; one opponent point more wins it.
    for (size_t i = 0; i < s.rank.size(); ++i) s.rank[i] = -1, s.oppoRank[i] = 0, s.totalRank[i] = 0;
    // The untouched case is a tie, and a tie goes to the player. The last category in the judging
    // order is enough to turn it.
    if (!c.playerWins) {
      auto last = static_cast<size_t>(this->table().judgingOrder.back());
      s.oppoRank[last] = 1;
      s.totalRank[last] = 10;
    }
    s.SubmitAnyWay();
    this->seconds(20.0f);
    ASSERT_TRUE(s.WinnerPanel->activeSelf());
    eng::Text* label = s.WinnerPanel->template getComponentInChildren<eng::Text>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, c.verdict);
    ASSERT_TRUE(eng::Language::use("es"));
    // The text field keeps the English words, while shown() gives them in the current language.
    EXPECT_EQ(label->shown(), c.spanish);
    // Back to English, so that the next round and later tests do not start in Spanish.
    eng::Language::use("en");
  }
}

TYPED_TEST(RealSceneTest, PicturesOfTheShowHoldTheGameWithoutTheTestAdBanner) {
  this->engine->setBackend(eng::makeSdlBackend({.window = false}));
  // The scene is loaded again now that the drawing backend is in place; the load in SetUp came
  // before it.
  ASSERT_TRUE(this->engine->scenes.loadSceneNow(SceneOf<TypeParam>::scene));
  this->seconds(3.0f);
  eng::GameObject* banner = eng::findByPath("/TestAdBanner");
  ASSERT_NE(banner, nullptr);
  ASSERT_TRUE(banner->activeInHierarchy()) << "the banner is up";
  eng::RgbImage screen, withBanner, without;
  // From here to the last capture no frame is run, so the game stands still and the pictures can
  // be compared pixel by pixel. The screen is read first, before a capture draws anything.
  ASSERT_TRUE(this->engine->backend().readPixels(screen));
  ASSERT_TRUE(eng::captureScreen(withBanner));
  EXPECT_FALSE(screen.pixels == withBanner.pixels) << "the player sees the banner over the game";
  banner->setActive(false);
  ASSERT_TRUE(eng::captureScreen(without));
  EXPECT_TRUE(withBanner.pixels == without.pixels) << "a capture with the banner up equals one without it";
}

}  // namespace
}  // namespace show_testing
