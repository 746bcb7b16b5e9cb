// The opponent search, leaving it, the ready button, the opponent's dressing under the stage
// counter, the countdown and the way back.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/ui/animator.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "show_fixture.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "state/zarn_save_load.h"
#include "support/show_types.h"

namespace show_testing {
namespace {

// Shared helpers for the competition tests, run once for each show type. Categories are looked up
// by name because every show has its own category enum, so one test body can serve all the shows.
template <class S>
class CompetitionTest : public ShowFixture<S> {
 protected:
  // The mode must be set before the scene loads, because the show starts in whatever mode it
  // finds. Mode 1 is the competition; the show list test below sets 0 at the same point.
  void startCompetition(const FixtureOptions& o = {}) {
    game::GameManager::Instance().selectedmode = 1;
    this->loadAndStart(o);
  }
  int total(const std::string& category) { return this->show().totalRank[static_cast<size_t>(this->category(category))]; }
  std::map<std::string, int> totals() {
    std::map<std::string, int> out;
    // Rows without a rank are left out. The result is keyed by the category's enum name, so a test
    // can compare it with a plain list of names.
    for (auto& row : this->table().categories)
      if (row.rank) out[eng::enumName(row.category)] = this->show().totalRank[static_cast<size_t>(row.category)];
    return out;
  }
  // Every category counts as worn, so that every row of the dressing table can be done.
  void wearEverything() {
    for (auto& r : this->show().rank) r = 0;
  }
};
TYPED_TEST_SUITE(CompetitionTest, ShowTypes);

// Rounds a time to tenths of a second.
int tenths(double t) { return static_cast<int>(std::lround(t * 10)); }

// Watches the search frame by frame and notes when each picture or number first appears. The
// length of each run is then worked out from the gaps between those moments.
TYPED_TEST(CompetitionTest, TheSearchShowsFourRunsOfTenToTwentyFourPictures) {
  std::set<int> runLengths;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    // Seeded before the scene loads, so that every random draw of the search follows from the seed
    // and a failing run can be repeated.
    eng::Random::seed(seed);
    game::GameManager::Instance().selectedmode = 1;
    this->load();
    auto& show = this->show();
    eng::Image* selection = show.selectionImage.get();
    eng::Image* country = show.countryImage.get();
    eng::Image* bot = show.oppElements.botImagevspanel.get();
    eng::Text* number = show.oppElements.IdTextvspanel.get();
    eng::GameObject* letsGo = show.oppElements.LetsStartBtn.get();
    double start = eng::Time::timeExact();
    // A negative value means not seen yet. It keeps each first time from being overwritten, and in
    // the case of done it also keeps the loop running.
    double firstSelection = -1, firstCountry = -1, firstBot = -1, firstNumber = -1, done = -1;
    std::vector<double> numberTimes;
    std::string lastNumber;
    std::shared_ptr<eng::Sprite> selectionWhenCountryStarts;
    // The limit is 20 s at 60 frames a second. The longest search the checks allow takes 1 + 4 *
    // (2.4 + 1) = 14.6 s, so a search that hangs ends here and fails at the assertion below.
    for (int f = 0; f < 60 * 20 && done < 0; ++f) {
      this->frames(1);
      double t = eng::Time::timeExact() - start;
      if (firstSelection < 0 && selection->sprite) firstSelection = t;
      if (firstCountry < 0 && country->sprite) {
        firstCountry = t;
        // Kept from the very frame the country run begins, to show that the selection had already
        // settled on its final picture by then and did not change later.
        selectionWhenCountryStarts = selection->sprite;
      }
      if (firstBot < 0 && bot->sprite) firstBot = t;
      // The text starts out equal to the empty lastNumber, so only a change counts as a new
      // number. std::stoi would throw on a text that does not begin with a number.
      if (number->text != lastNumber) {
        lastNumber = number->text;
        numberTimes.push_back(t);
        int n = std::stoi(number->text);
        EXPECT_GE(n, 10000);
        EXPECT_LE(n, 999998);
        if (firstNumber < 0) firstNumber = t;
      }
      if (letsGo->activeSelf()) done = t;
    }
    ASSERT_GT(done, 0) << "the search never ended";
    // 1 s before the first picture; each run k pictures 0.1 s apart, then 1 s.
    int first = tenths(firstSelection);
    // The first picture can only be noticed on a frame, so the time may be off by one frame, plus
    // a little for rounding.
    EXPECT_NEAR(firstSelection, 1.0, 1.0 / 60 + 1e-6);
    // The next run starts k tenths and one further second after this one. With the first selection
    // at 1.0 s and the first country at 3.2 s, k1 is 32 - 10 - 10 = 12 pictures.
    int k1 = tenths(firstCountry) - first - 10;
    int k2 = tenths(firstBot) - tenths(firstCountry) - 10;
    int k3 = tenths(firstNumber) - tenths(firstBot) - 10;
    int k4 = tenths(done) - tenths(firstNumber) - 10;
    for (int k : {k1, k2, k3, k4}) {
      EXPECT_GE(k, 10);
      EXPECT_LE(k, 24);
      runLengths.insert(k);
    }
    // The numbers are counted directly as well, which checks the run length derived from the times
    // against what was really shown.
    EXPECT_EQ(static_cast<int>(numberTimes.size()), k4);
    for (size_t i = 1; i < numberTimes.size(); ++i) EXPECT_EQ(tenths(numberTimes[i] - numberTimes[i - 1]), 1);
    EXPECT_EQ(selectionWhenCountryStarts, show.selectionSprites[2]);
    EXPECT_EQ(selection->sprite, show.selectionSprites[2]);
    // The versus animation must show the same opponent the search ended on, both picture and
    // number.
    EXPECT_EQ(show.oppElements.botImageInAnim->sprite, bot->sprite);
    EXPECT_EQ(show.oppElements.BotIdTextAnim->text, number->text);
  }
  // Twelve seeds give 48 runs over 15 possible lengths, so five different lengths is a low bar
  // that a fixed length would still miss.
  EXPECT_GT(runLengths.size(), 4u);  // the runs really vary
}

TYPED_TEST(CompetitionTest, LeavingTheSearchRunsOnRealTime) {
  this->startCompetition();
  auto& show = this->show();
  eng::GameObject* compare = show.oppElements.comparePanel.get();
  eng::GameObject* game = show.oppElements.GamePanel.get();
  // Hidden by hand, so that finding it active at the end proves that leaving the search opened it.
  game->setActive(false);
  ASSERT_TRUE(compare->activeSelf());
  // With the time scale at zero, scaled time stands still. Any wait that used it would never end,
  // and the checks below would fail.
  eng::Time::setTimeScale(0);
  show.LetsGo();
  this->seconds(0.08f);
  EXPECT_TRUE(compare->activeSelf());
  // The two checks at 0.08 s and 0.13 s enclose the moment the panel closes.
  this->seconds(0.05f);
  EXPECT_FALSE(compare->activeSelf());
  EXPECT_FALSE(show.VsAnim->enabled());
  this->seconds(0.1f);
  EXPECT_TRUE(show.VsAnim->enabled());
  EXPECT_FALSE(game->activeSelf());
  // This makes 0.95 s in all since LetsGo. The game panel was still closed at 0.23 s, so it opens
  // between these two moments.
  this->seconds(0.72f);
  EXPECT_TRUE(game->activeSelf());
}

TYPED_TEST(CompetitionTest, SuccessiveDressingsRunAtStagesTwoThreeFourTwo) {
  // The first category of threshold 3 and of threshold 4 in each show's dressing table.
  const std::map<std::string, std::pair<std::string, std::string>> probes = {
      {"FancyDressShow", {"NeckLace", "Shoes"}}, {"CasualLook", {"Shoes", "BlushOn"}}, {"BoneFireLook", {"NeckLace", "Shoes"}}};
  this->loadAndStart();
  this->wearEverything();
  // The probes are found by the show's type name; at() throws for a show without an entry, so a
  // new show cannot slip through unchecked.
  auto [three, four] = probes.at(this->show().typeName());
  auto& save = game::SaveData::Instance();
  const std::string fileBefore = testing_support::readFile(game::Zarn_SaveLoad::filePath());
  struct Step {
    int levels;       // counter after the dressing
    int three, four;  // totals of the probes after it
  };
  // A row is done once the stage reaches its threshold, and adds 10 each time. The first dressing
  // runs at stage 2 and reaches neither probe; stage 3 adds 10 to the first; stage 4 adds to both
  // and wraps the counter to 1; the fourth is at stage 2 again and changes neither total.
  const Step steps[] = {{2, 0, 0}, {3, 10, 0}, {1, 20, 10}, {2, 20, 10}};
  for (const Step& s : steps) {
    this->show().DressUpOpponent();
    EXPECT_EQ(save.LevelsUnlocked, s.levels);
    EXPECT_EQ(this->total(three), s.three);
    EXPECT_EQ(this->total(four), s.four);
  }
  // Dressing never saves.
  EXPECT_EQ(testing_support::readFile(game::Zarn_SaveLoad::filePath()), fileBefore);
}

TYPED_TEST(CompetitionTest, AFullDressingEndsInEachShowsLastGarment) {
  // Stage 4 with everything worn: every row is done; the later garment rows hide the earlier.
  const std::map<std::string, std::set<std::string>> hidden = {
      {"FancyDressShow", {"oppoBallDressImage", "oppoFrockImage", "oppoMaxiImage"}},
      {"CasualLook", {"oppoDressImage", "oppoClutchImage"}},
      {"BoneFireLook", {"oppoDressImage", "oppoMaxiImage"}}};
  this->loadAndStart();
  this->wearEverything();
  // The dressing runs at the stage after the counter, so 3 here means stage 4, which includes the
  // rows of every threshold.
  game::SaveData::Instance().LevelsUnlocked = 3;
  this->show().DressUpOpponent();
  const auto& expectHidden = hidden.at(this->show().typeName());
  for (auto& row : this->table().categories) {
    if (!row.oppoLayer) continue;
    SCOPED_TRACE(row.oppoLayer);
    eng::GameObject* layer = this->oppoLayer(row.category);
    // A hidden garment was still dressed and still scores, as the total of 10 below shows. Only
    // its layer is switched off by a later garment.
    EXPECT_EQ(layer->activeSelf(), !expectHidden.count(row.oppoLayer));
    EXPECT_EQ(this->show().totalRank[static_cast<size_t>(row.category)], 10);
    int o = this->show().oppoRank[static_cast<size_t>(row.category)];
    EXPECT_GE(o, 1);
    EXPECT_LE(o, 7);
    // The layer wears one of its category's pictures.
    auto* image = layer->template getComponent<eng::Image>();
    const auto& pictures = this->show().sprites[static_cast<size_t>(row.category)];
    EXPECT_NE(std::find(pictures.begin(), pictures.end(), image->sprite), pictures.end());
  }
  // Stage 4 is the last one, so the counter starts over at 1.
  EXPECT_EQ(game::SaveData::Instance().LevelsUnlocked, 1);
}

TYPED_TEST(CompetitionTest, BackDuringTheCountdownThenReadyAgainDressesTwiceAndTheFirstCountdownJudges) {
  this->startCompetition();
  auto& show = this->show();
  eng::GameObject* wait = show.waitpanel.get();
  eng::GameObject* score = show.ScorePanel.get();
  auto* countdown = show.oppoWaitText.get();
  // The effects checked next take place within the call itself, without a frame passing; only the
  // countdown needs time.
  show.Ready();
  EXPECT_TRUE(show.oppElements.submitpanel->activeSelf());
  EXPECT_TRUE(eng::Camera::main()->orthographic);
  EXPECT_EQ(show.uIElements.layer[static_cast<size_t>(this->category("BackGround"))]->sprite, show.SubmitBGSprites);
  EXPECT_FALSE(show.uIElements.aLLScrollers->activeSelf());
  this->seconds(0.55f);
  EXPECT_EQ(countdown->text, "00:05");
  this->seconds(1.0f);
  EXPECT_EQ(countdown->text, "00:04");
  // Back closes the waiting panel and brings the wardrobe back, but the countdown already started
  // keeps running, which the rest of this test depends on.
  show.Back();
  EXPECT_FALSE(wait->activeSelf());
  EXPECT_TRUE(show.uIElements.aLLScrollers->activeSelf());
  EXPECT_TRUE(show.uIElements.sheIsReady->activeSelf());
  this->seconds(1.0f);
  show.Ready();  // 2.55 s after the first submission
  auto first = this->category(eng::enumName(Category0<TypeParam>()));
  // Both submissions dressed the opponent at 10 points each, so two dressings make 20.
  EXPECT_EQ(show.totalRank[static_cast<size_t>(first)], 20);
  EXPECT_EQ(this->total("Hair"), 20);
  // The first countdown ends 6 s after the first submission, with the panel up again.
  this->seconds(3.35f);
  EXPECT_FALSE(score->activeSelf());
  this->seconds(0.15f);
  EXPECT_TRUE(score->activeSelf());
  EXPECT_FALSE(wait->activeSelf());
  EXPECT_TRUE(show.OpponentMover->gameObject().activeSelf());
  EXPECT_TRUE(show.palayerBot->activeSelf());
  EXPECT_FALSE(show.captuteBar->activeSelf());
}

TYPED_TEST(CompetitionTest, ACountdownThatEndsInTheWardrobeDoesNothing) {
  this->startCompetition();
  auto& show = this->show();
  show.Ready();
  this->seconds(2);
  show.Back();
  // Seven seconds after Ready the six-second countdown is over. The text reads 00:00, so it did
  // run out, yet no score panel opens while the player is in the wardrobe.
  this->seconds(5);
  EXPECT_FALSE(show.ScorePanel->activeSelf());
  EXPECT_EQ(show.oppoWaitText->text, "00:00");
  // Back puts the model in front of the wardrobe again, unmirrored.
  EXPECT_EQ(show.CharactorMover->transform().localPosition, (eng::Vec3{100, -50, 200}));
  EXPECT_EQ(show.CharactorMover->transform().localScale, (eng::Vec3{1, 1, 1}));
}

TYPED_TEST(CompetitionTest, InTheShowListModeReadyPresentsTheLookAndDressesNobody) {
  game::GameManager::Instance().selectedmode = 0;
  this->loadAndStart();
  auto& show = this->show();
  int levels = game::SaveData::Instance().LevelsUnlocked;
  show.Ready();
  EXPECT_FALSE(show.uIElements.sheIsReady->activeSelf());
  // The camera changes between 2.9 s and 3.0 s after Ready; the waits further down place the level
  // complete panel between 8.8 s and 9.0 s in the same way.
  this->seconds(2.9f);
  EXPECT_FALSE(eng::Camera::main()->orthographic);
  this->seconds(0.1f);
  EXPECT_TRUE(eng::Camera::main()->orthographic);
  EXPECT_TRUE(show.Confetti->activeSelf());
  EXPECT_EQ(show.CharactorMover->transform().localPosition, (eng::Vec3{0, 0, 0}));
  this->seconds(5.8f);
  EXPECT_FALSE(show.uIElements.LevelComplete->activeSelf());
  this->seconds(0.2f);
  EXPECT_TRUE(show.uIElements.LevelComplete->activeSelf());
  // No totals and an unchanged stage counter together show that the opponent was never dressed in
  // this mode.
  for (auto& [name, t] : this->totals()) EXPECT_EQ(t, 0) << name;
  EXPECT_EQ(game::SaveData::Instance().LevelsUnlocked, levels);
  EXPECT_FALSE(show.oppElements.submitpanel->activeSelf());
}

using FancyCompetitionTest = CompetitionTest<game::FancyDressShow>;

TEST_F(FancyCompetitionTest, FrockBanglesAndNecklaceDressTheOpponentInTopWithLower) {
  using C = game::FancyDressSelectedItem;
  startCompetition();
  press(C::Frock, 0);
  press(C::Bangels, 0);
  press(C::NeckLace, 0);
  show().Ready();
  EXPECT_EQ(game::SaveData::Instance().LevelsUnlocked, 2);
  // These rows score at stage 2. The necklace is missing although the player wears one, since its
  // row has threshold 3 in this show.
  const std::set<std::string> dressed = {"BallDress", "Frock", "Top", "Hair", "Lipstick", "Bangels"};
  for (auto& [name, t] : totals()) EXPECT_EQ(t, dressed.count(name) ? 10 : 0) << name;
  // What is seen differs from what scores: the ball dress and frock earn points but are covered by
  // the later top, while the lower comes along with the top without points of its own.
  const std::set<C> wears = {C::Top, C::Lower, C::Hair, C::Lipstick, C::Bangels};
  for (auto& row : table().categories) {
    if (row.oppoLayer) {
      EXPECT_EQ(oppoLayer(row.category)->activeSelf(), wears.count(row.category) > 0) << row.oppoLayer;
    }
  }
  // The model moved aside and turned to face the opponent.
  seconds(0.55f);
  EXPECT_EQ(show().CharactorMover->transform().localPosition, (eng::Vec3{-250, -150, 0}));
  // A negative x scale mirrors the figure, which turns it towards the opponent.
  EXPECT_EQ(show().CharactorMover->transform().localScale, (eng::Vec3{-1, 1, 1}));
}

}  // namespace
}  // namespace show_testing
