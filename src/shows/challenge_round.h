// Playing a challenge: the run state that names it, the stars kept for each challenge, and
// the ChallengeRound component that sits beside a show screen (on the same object) and runs
// the round: the dress code checklist in the wardrobe, Ready refused while the code is
// unmet, the clock that submits the look at zero, the rival dressed to the code, the
// challenge's rows on the score card and the stars and coins on the results.
//
// Entry point (the show list's "Challenges", the main menu's daily card):
//   startChallenge(show, id)  names challenge <show, id> in the run state (competition mode)
//                             and answers the show's scene to load; load it as a show is
//                             loaded. The show screen then plays it.
//   leaveChallenge()          back to the competition and free play (the show list's modes)
//
//   ChallengeRound            the round on the show screen (the challenges themselves:
//                             showChallenges / findChallenge in shows/challenges.h)
//
// A finished round is recorded in the challenges' progress (shows/challenge_progress.h),
// which keeps the best stars and pays the daily challenge's bonuses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"
#include "shows/challenge_judging.h"
#include "shows/rival_dressing.h"
#include "shows/wardrobe_model.h"

namespace eng {
class Text;
class Button;
}  // namespace eng

namespace game {

class CoinsAdder;
struct JudgingRecord;

std::string startChallenge(std::string_view show, std::string_view id);
void leaveChallenge();
// The challenge the run state names for `show` (nullptr when it names none or another show).
const Challenge* currentChallenge(std::string_view show);

class ChallengeRound : public eng::Component {
  ENG_COMPONENT(ChallengeRound)
 public:
  // The checklist: a Title label and rows Row1..Row3, each with Tick (shown when met),
  // Label and Highlight (shown on a refused Ready while unmet).
  eng::Ref<eng::GameObject> checklist;
  eng::Ref<eng::GameObject> clock;  // shown when the challenge has a clock
  eng::Ref<eng::Text> clockText;
  eng::Ref<eng::GameObject> notice;  // a refused Ready's notice
  eng::Ref<eng::Text> noticeText;
  eng::Ref<eng::Button> readyButton;
  eng::Ref<eng::GameObject> wardrobe;     // shown while the player dresses
  eng::Ref<eng::GameObject> searchPanel;  // the rival search, before the wardrobe opens
  eng::Ref<eng::GameObject> leaveDialog;  // "Leave the show?": the clock holds while it asks
  // The results: Title, Stars/Star1..Star3 (each with an On child), Margin, Paid (the coins
  // the stars pay) and Coins (the balance's pill, counting them up).
  eng::Ref<eng::GameObject> results;
  eng::Ref<eng::Text> resultTitle, resultMargin, resultPaid;
  eng::Ref<CoinsAdder> coinsAdder;

  // --- the round, as the driver reads it ---
  std::string challengeId;  // empty in free play and the competition
  float secondsLeft = 0;
  bool timeUp = false;
  std::vector<bool> met;  // per requirement, as the checklist shows it
  bool refused = false;   // the last Ready was refused
  int stars = 0;
  int coinsPaid = 0;  // what the new stars pay
  int bonusPaid = 0;  // the daily challenge's first win and streak

  void start() override;
  void update() override;

  // True while a challenge is played on this screen.
  bool active() const { return challenge_ != nullptr; }
  const Challenge* challenge() const { return challenge_; }
  // The show's Ready asks first: false (rows highlighted, a notice shown) while the code is
  // unmet and the clock has not run out.
  bool allowReady();
  // The rival's look, drawn at the first submission of the round and kept for the next.
  const WornLook& rivalLook(const RivalWardrobe& wardrobe);
  // A duel's rival is a friend's look: the round judges it in place of a drawn one.
  void useRivalLook(const WornLook& look) {
    rival_ = look;
    rivalDrawn_ = true;
  }
  // Adds the challenge's rows for the player's look to the judging (its totals too).
  void judge(JudgingRecord& record, const WornLook& player);
  // Records the result, shows the stars and pays their coins once the verdict is given.
  void finish(const JudgingRecord& record);

 private:
  void refresh();
  void showClock();
  void submitNow();
  bool dressing() const;
  eng::Ref<WardrobeModel> wardrobe_;
  eng::Connection changed_, restored_;  // the checklist follows the look's changes
  const Challenge* challenge_ = nullptr;
  ShowTags tags_;
  WornLook rival_;
  bool rivalDrawn_ = false;
  int shownSeconds_ = -1;
  bool timeUpWarned_ = false;
};

}  // namespace game
