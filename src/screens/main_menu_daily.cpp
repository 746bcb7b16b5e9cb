/*
 * The card compares the current date and text catalog with the ones it was last drawn for, and
 * redraws itself when either differs. A redraw looks up the day's pick, then fills the labels and
 * stars from the challenge and the player's progress. A press of the button looks the pick up
 * again, prepares the challenge, records the show's index in GameManager and passes the scene name
 * to the main menu, which does the loading.
 */
#include "screens/main_menu_daily.h"

#include <algorithm>
#include "platform/io/reflection.h"

#include "platform/core/translate.h"
#include "platform/core/warn.h"
#include "platform/ui/optional_refs.h"
#include "shows/challenge_progress.h"
#include "shows/challenge_round.h"
#include "state/game_manager.h"
#include "state/scene_names.h"

namespace game {

ENG_REGISTER_COMPONENT(DailyChallengeCard)
void DailyChallengeCard::reflect(eng::Reflect<DailyChallengeCard>& r) {
  using T = DailyChallengeCard;
  r.field("title", &T::title).field("show", &T::show).field("reward", &T::reward).field("streakText", &T::streakText);
  r.field("stars", &T::stars).field("playButton", &T::playButton).field("menu", &T::menu);
  r.field("showTitles", &T::showTitles).field("shownDay", &T::shownDay);
  r.method("Play", &T::Play).method("refresh", &T::refresh);
}

namespace {

// Gives the show's position in the show list, or -1 when it is not there. The same number picks
// the title in showTitles and becomes selectedLevel, so those must follow the order of the list.
int showIndex(const std::string& show) {
  const auto& shows = showComponents();
  const auto it = std::find(shows.begin(), shows.end(), show);
  return it == shows.end() ? -1 : static_cast<int>(it - shows.begin());
}

}  // namespace

void DailyChallengeCard::update() {
  // The date can change under the menu (midnight, or the driver setting it), and so can the
  // language (the settings).
  if (today().day != shown_ || eng::catalogGeneration() != shownLanguage_) refresh();
}

void DailyChallengeCard::refresh() {
  const GameDate day = today();
  // Both marks are stored before the early return below; otherwise a day without a challenge would
  // be redrawn on each update.
  shown_ = day.day;
  shownLanguage_ = eng::catalogGeneration();
  shownDay = day.text();
  const DailyPick pick = dailyChallenge(day);
  // Null covers both cases, no valid pick and a pick whose id is not found, so the code below
  // tests just this pointer.
  const Challenge* challenge = pick.valid() ? findChallenge(pick.show, pick.id) : nullptr;
  const ChallengeProgress& progress = challengeProgress();
  eng::refs::setActive(playButton, challenge != nullptr);
  const int days = streak();
  eng::refs::setText(streakText,
                     days > 0 ? eng::trn("Streak: {n} day", "Streak: {n} days", days) : eng::tr("Play today to start a streak"));
  if (!challenge) {
    eng::refs::setText(title, eng::tr("No daily challenge today"));
    eng::refs::setText(show, "");
    eng::refs::setText(reward, "");
    for (const auto& s : stars) eng::refs::setActive(s, false);
    return;
  }
  eng::refs::setText(title, challenge->title);
  const int index = showIndex(pick.show);
  // A show that is unlisted or has no title falls back to its raw name: with two titles, index 2
  // shows pick.show.
  const bool titled = index >= 0 && index < static_cast<int>(showTitles.size());
  eng::refs::setText(show, titled ? showTitles[static_cast<std::size_t>(index)] : pick.show);
  const int streakBonus = progress.streakRewardOn(day);
  const std::string firstWin = std::to_string(kDailyFirstWinBonus);
  // A win today is tested first, so a day already won does not advertise a bonus again.
  if (progress.dailyWon(day))
    eng::refs::setText(reward, eng::tr("Won today: come back tomorrow"));
  else if (streakBonus > 0)
    eng::refs::setText(reward, eng::trf("First win today: +{0} coins, streak +{1}", {firstWin, std::to_string(streakBonus)}));
  else
    eng::refs::setText(reward, eng::trf("First win today: +{0} coins", {firstWin}));
  const int earned = progress.starsOf(pick.show, pick.id);
  // With two stars earned and three images, images 0 and 1 are opaque and image 2 gets alpha 0.3.
  for (std::size_t i = 0; i < stars.size(); ++i) {
    if (eng::Image* star = stars[i].get()) {
      star->gameObject().setActive(true);
      // Unearned stars stay as pale outlines of the lit ones.
      star->color = static_cast<int>(i) < earned ? eng::Color{1, 1, 1, 1} : eng::Color{1, 1, 1, 0.3f};
    }
  }
}

void DailyChallengeCard::Play() {
  // The pick is made from the date at the press, not from what the card last drew.
  const DailyPick pick = dailyChallenge(today());
  const int index = showIndex(pick.show);
  if (!pick.valid() || index < 0 || index >= static_cast<int>(enumCount(LoadLevel{}))) {
    ENG_WARN(this, "there is no daily challenge to start today");
    return;
  }
  MainMenu* loader = menu.get();
  ENG_FAIL_IF(!loader, this, "the card has no menu to open the show with");
  // The show plays it as a challenge (shows/challenge_round.h).
  const std::string scene = startChallenge(pick.show, pick.id);
  // Leaving here keeps the earlier selectedLevel, since no show is going to open.
  if (scene.empty()) return;
  GameManager::Instance().selectedLevel = index;
  loader->Play(scene);
}

}  // namespace game
