// The first half of the competition: the opponent search, leaving it for the wardrobe, the
// ready button (presentation or submit), the opponent's dressing under the stage counter,
// the countdown, the way back to the wardrobe and the hand-over to judging.
#pragma once

#include <array>
#include <climits>
#include <functional>

#include "motion/mrs_manager.h"
#include "platform/core/random.h"
#include "platform/ui/animator.h"
#include "platform/ui/canvas.h"
#include "platform/ui/optional_refs.h"
#include "shows/challenge_round.h"
#include "shows/dress_up_show.h"
#include "shows/impl/duel.h"
#include "shows/item_info.h"
#include "shows/rival_face.h"
#include "state/game_manager.h"
#include "state/save_data.h"

namespace game {

namespace show_search {
// One run shows at least 10 and at most 24 pictures: the bound is drawn before every pass.
inline constexpr int kRunMin = 10, kRunMax = 24;
inline constexpr float kPictureTime = 0.1f;
inline constexpr float kPause = 1.0f;
inline constexpr int kNumberMin = 10000, kNumberMax = 999998;
}  // namespace show_search

template <class Table>
eng::Routine DressUpShow<Table>::FindOponent() {
  namespace s = show_search;
  if (Duels::Instance().current()) {
    // The rival is known: the panel names the friend once the screen has set up.
    co_await eng::nextFrame();
    if (const DuelRecord* still = Duels::Instance().current()) ShowFriendLook(*this, *still);
    co_return;
  }
  auto showRandom = [](const eng::Ref<eng::Image>& image, const SpriteList& list) {
    if (list.empty()) return;
    eng::refs::setSprite(image, list[static_cast<size_t>(eng::Random::range(0, static_cast<int>(list.size()) - 1))]);
  };
  // The four runs: the selection picture, the country flag, the opponent's picture, its number.
  const std::array<std::function<void()>, 4> runs = {
      [&] { showRandom(selectionImage, selectionSprites); },
      [&] { showRandom(countryImage, countrySprites); },
      [&] { showRandom(oppElements.botImagevspanel, botSprites); },
      [&] { eng::refs::setText(oppElements.IdTextvspanel, std::to_string(eng::Random::range(s::kNumberMin, s::kNumberMax))); },
  };
  co_await eng::waitSeconds(s::kPause);
  for (size_t run = 0; run < runs.size(); ++run) {
    for (int k = 0; k < eng::Random::range(s::kRunMin, s::kRunMax); ++k) {
      runs[run]();
      co_await eng::waitSeconds(s::kPictureTime);
    }
    // The selection run always ends on its third picture.
    if (run == 0 && selectionSprites.size() >= 3) eng::refs::setSprite(selectionImage, selectionSprites[2]);
    co_await eng::waitSeconds(s::kPause);
  }
  eng::refs::setActive(oppElements.LetsStartBtn, true);
  // The search panel's title says the search is over.
  if (eng::Text* title = labelNamed(oppElements.comparePanel, "Title")) title->text = "Rival found!";
  if (auto* shown = oppElements.botImagevspanel.get()) eng::refs::setSprite(oppElements.botImageInAnim, shown->sprite);
  if (auto* number = oppElements.IdTextvspanel.get()) eng::refs::setText(oppElements.BotIdTextAnim, number->text);
  const eng::Text* drawn = oppElements.IdTextvspanel.get();
  rivalName_ = rivalNameFor(drawn ? drawn->text : "");
  showRivalName();
}

template <class Table>
void DressUpShow<Table>::LetsGo() {
  startRoutine(EnableOrDisable(0.1f, oppElements.comparePanel, false));
  startRoutine(EnableAnim(0.2f, VsAnim));
  startRoutine(EnableOrDisable(0.95f, oppElements.GamePanel, true));
}

template <class Table>
eng::Routine DressUpShow<Table>::EnableOrDisable(float _Delay, eng::Ref<eng::GameObject> activateObject, bool isTrue) {
  co_await eng::waitRealtime(_Delay);
  eng::refs::setActive(activateObject, isTrue);
}

template <class Table>
eng::Routine DressUpShow<Table>::EnableAnim(float _Delay, eng::Ref<eng::Animator> activateObject) {
  co_await eng::waitRealtime(_Delay);
  eng::refs::setEnabled(activateObject, true);
}

template <class Table>
void DressUpShow<Table>::Ready() {
  // A challenge's dress code must be met first (until its clock runs out).
  if (ChallengeRound* round = challengeRound(); round && !round->allowReady()) return;
  switch (GameManager::Instance().selectedmode) {
    case 0:
      SheIsReady();
      break;
    case 1:
      Submit();
      break;
    default:
      break;
  }
}

template <class Table>
void DressUpShow<Table>::SheIsReady() {
  startRoutine(sheIsReadywithDelay());
}

template <class Table>
eng::Routine DressUpShow<Table>::sheIsReadywithDelay() {
  eng::refs::setActive(uIElements.aLLScrollers, false);
  eng::refs::setActive(uIElements.sheIsReady, false);
  moveModel({0, 0, 0}, 0.5f);
  co_await eng::waitSeconds(1);
  // Nearer in perspective: first the upper body, then the legs, then back.
  moveModel({0, -300, -800}, 0.7f);
  co_await eng::waitSeconds(0.71f);
  moveModel({0, 200, -800}, 0.7f);
  co_await eng::waitSeconds(0.71f);
  moveModel({0, 0, 0}, 0.5f);
  co_await eng::waitSeconds(0.5f);
  if (auto* cam = eng::Camera::main()) cam->orthographic = true;
  eng::refs::setActive(Confetti, true);
  co_await eng::waitSeconds(1);
  co_await eng::waitSeconds(5);
  eng::refs::setActive(uIElements.LevelComplete, true);
}

template <class Table>
void DressUpShow<Table>::Submit() {
  ShowInterStitial();
  if (auto* cam = eng::Camera::main()) cam->orthographic = true;
  // A challenge is judged on its own backdrop.
  if (!challengeRound()) eng::refs::setSprite(uIElements.layer[at(Category::BackGround)], SubmitBGSprites);
  eng::refs::setActive(uIElements.aLLScrollers, false);
  eng::refs::setActive(uIElements.sheIsReady, false);
  if (auto* picture = oppElements.botImagevspanel.get()) eng::refs::setSprite(oppElements.BotInJudge, picture->sprite);
  eng::refs::setActive(oppElements.submitpanel, true);
  moveModel({-250, -150, 0}, 0.5f);
  // The model turns to face the opponent.
  if (auto* mover = CharactorMover.get()) mover->transform().localScale = {-1, 1, 1};
  DressUpOpponent();
  startRoutine(waitforOpponent());
}

template <class Table>
void DressUpShow<Table>::DressUpOpponent() {
  // A duel's rival wears the friend's look; the competition's stage stays where it was.
  if (const DuelRecord* duel = Duels::Instance().current()) {
    DressRivalAsFriend(*this, *duel);
    if (ChallengeRound* round = challengeRound()) round->useRivalLook(duel->rival.pieces);
    return;
  }
  if (ChallengeRound* round = challengeRound()) {
    dressOpponentTo(round->rivalLook(rivalWardrobe()));
    return;
  }
  SaveData& save = SaveData::Instance();
  const int stage = save.LevelsUnlocked < INT_MAX ? save.LevelsUnlocked + 1 : INT_MAX;
  save.LevelsUnlocked = stage;
  for (const auto& row : table().dressing) {
    const size_t c = at(row.category);
    if (stage < row.threshold || rank[c] < 0) continue;
    const ItemList& list = items[c];
    // A category without items has nothing to give: the opponent is not dressed in it.
    if (list.empty()) continue;
    const int count = static_cast<int>(list.size());
    const int a = eng::Random::range(0, count - 1);
    const SpriteList& pictures = sprites[c];
    const SpriteRef picture = static_cast<size_t>(a) < pictures.size() ? pictures[static_cast<size_t>(a)] : nullptr;
    eng::Image* layer = oppElements.layer[c].get();
    if (layer && (!row.testsItem || list[static_cast<size_t>(a)])) {
      if (row.testsItem) {
        for (Category hidden : row.hides) eng::refs::setActive(oppElements.layer[at(hidden)], false);
        if (row.alsoShows) eng::refs::setActive(oppElements.layer[at(*row.alsoShows)], true);
      }
      layer->gameObject().setActive(true);
      if (picture) layer->sprite = picture;
    }
    totalRank[c] += 10;
    oppoRank[c] += PositionRank(a, count);
  }
  if (stage >= 4) save.LevelsUnlocked = 1;
}

template <class Table>
eng::Routine DressUpShow<Table>::waitforOpponent() {
  eng::refs::setActive(waitpanel, true);
  co_await eng::waitSeconds(0.5f);
  for (int left = 5; left >= 1; --left) {
    eng::refs::setText(oppoWaitText, "00:0" + std::to_string(left));
    co_await eng::waitSeconds(1);
  }
  eng::refs::setText(oppoWaitText, "00:00");
  co_await eng::waitSeconds(0.5f);
  // A countdown belongs to its submission; it starts judging only if the panel is still up.
  if (eng::refs::activeInHierarchy(waitpanel)) SubmitAnyWay();
}

template <class Table>
void DressUpShow<Table>::SubmitAnyWay() {
  eng::refs::setActive(waitpanel, false);
  eng::refs::setActive(ScorePanel, true);
  eng::refs::setActive(OpponentMover, true);
  eng::refs::setActive(oppElements.BotInJudge, true);
  eng::refs::setActive(palayerBot, true);
  eng::refs::setActive(captuteBar, false);
  startRoutine(StartComparing());
}

template <class Table>
void DressUpShow<Table>::Back() {
  ShowInterStitial();
  eng::refs::setActive(waitpanel, false);
  eng::refs::setActive(uIElements.aLLScrollers, true);
  eng::refs::setActive(uIElements.sheIsReady, true);
  eng::refs::setActive(oppElements.submitpanel, false);
  moveModel({100, -50, 200}, 0.5f);
  if (auto* mover = CharactorMover.get()) mover->transform().localScale = {1, 1, 1};
}

}  // namespace game
