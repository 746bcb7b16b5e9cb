/*
 * Plays a challenge on top of a show screen. startChallenge puts the show and id in the run state,
 * start() resolves them to a challenge and the show's tags, and a null challenge_ afterwards means
 * the round stays out of the way. While the player dresses, changes of the look re-evaluate the
 * checklist and update() runs the clock down to a forced submission. The scoring calls depend on
 * their order: rivalLook or useRivalLook supplies the look that judge compares, judge adds its
 * rows to the totals, and finish turns those totals into stars and coins.
 */
#include "shows/challenge_round.h"

#include <algorithm>
#include <map>
#include "platform/io/reflection.h"

#include "platform/core/context.h"
#include "platform/core/time.h"
#include "platform/core/translate.h"
#include "platform/core/warn.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/optional_refs.h"
#include "services/coins_adder.h"
#include "shows/challenge_progress.h"
#include "shows/judging_record.h"
#include "state/game_manager.h"
#include "state/scene_names.h"

namespace game {

ENG_REGISTER_COMPONENT(ChallengeRound)
void ChallengeRound::reflect(eng::Reflect<ChallengeRound>& r) {
  using T = ChallengeRound;
  r.field("checklist", &T::checklist).field("clock", &T::clock).field("clockText", &T::clockText);
  r.field("notice", &T::notice).field("noticeText", &T::noticeText).field("readyButton", &T::readyButton);
  r.field("wardrobe", &T::wardrobe).field("searchPanel", &T::searchPanel).field("results", &T::results);
  r.field("leaveDialog", &T::leaveDialog);
  r.field("resultTitle", &T::resultTitle)
      .field("resultMargin", &T::resultMargin)
      .field("resultPaid", &T::resultPaid)
      .field("coinsAdder", &T::coinsAdder);
  r.field("challengeId", &T::challengeId).field("secondsLeft", &T::secondsLeft).field("timeUp", &T::timeUp);
  r.field("met", &T::met).field("refused", &T::refused).field("stars", &T::stars).field("coinsPaid", &T::coinsPaid);
  r.field("bonusPaid", &T::bonusPaid);
  r.method("allowReady", &T::allowReady);
}

namespace {

// What the player is asked for, shown when Ready is refused for the row.
std::string hint(const Requirement& r) {
  const std::string label = eng::tr(r.label);
  switch (r.kind) {
    case RequirementKind::wearCategory:
      return eng::trf("Add {0} to your look first", {label});
    case RequirementKind::tagCount:
      // atLeast both fills {n} and picks the form: 1 gives "wear 1 piece first", 3 gives "wear 3
      // pieces first".
      return eng::trn("{0}: wear {n} piece first", "{0}: wear {n} pieces first", r.atLeast, {label});
    case RequirementKind::swatch:
      return eng::trn("{0}: colour {n} piece with it first", "{0}: colour {n} pieces with it first", r.atLeast, {label});
  }
  return {};
}

// A null parent, a missing child and a child without a Text all answer nullptr, so callers can
// skip a label the scene lacks.
eng::Text* childText(eng::GameObject* parent, const char* name) {
  eng::GameObject* g = parent ? parent->find(name) : nullptr;
  return g ? g->getComponent<eng::Text>() : nullptr;
}

void showChild(eng::GameObject* parent, const char* name, bool on) {
  if (eng::GameObject* g = parent ? parent->find(name) : nullptr) g->setActive(on);
}

}  // namespace

std::string startChallenge(std::string_view show, std::string_view id) {
  const auto& shows = showComponents();
  const auto at = std::find(shows.begin(), shows.end(), show);
  // Checked before the run state is written, so an unknown show or id keeps the previous selection
  // and answers an empty scene name.
  if (at == shows.end() || !findChallenge(show, id)) {
    ENG_WARN("challenges", "there is no challenge \"" + std::string(id) + "\" in " + std::string(show) + "; nothing is started");
    return {};
  }
  GameManager& run = GameManager::Instance();
  run.selectedmode = 1;
  run.challengeShow = std::string(show);
  run.challengeId = std::string(id);
  // The show's index is cast straight to LoadLevel, so showComponents() and that enum must keep
  // the same order: the third show, index 2, loads the level with value 2.
  return SceneName(static_cast<LoadLevel>(at - shows.begin()));
}

// selectedmode is left alone; the empty id is enough to make currentChallenge answer nullptr.
void leaveChallenge() {
  GameManager& run = GameManager::Instance();
  run.challengeShow.clear();
  run.challengeId.clear();
}

const Challenge* currentChallenge(std::string_view show) {
  const GameManager& run = GameManager::Instance();
  if (run.challengeId.empty() || run.challengeShow != show || run.selectedmode != 1) return nullptr;
  return findChallenge(show, run.challengeId);
}

// --- the round

void ChallengeRound::start() {
  wardrobe_ = findWardrobe(&gameObject());
  WardrobeModel* w = wardrobe_.get();
  challenge_ = w ? currentChallenge(w->showName()) : nullptr;
  if (challenge_) {
    TagsRead read = readShowTags(w->showName());
    if (read.tags) {
      tags_ = std::move(*read.tags);
    } else {
      ENG_WARN(this, "ChallengeRound: " + read.error + "; the competition is played without the challenge");
      // Dropped before active() is first asked, so the lines below hide the checklist and clock
      // and start() returns early.
      challenge_ = nullptr;
    }
  }
  eng::refs::setActive(checklist, active());
  eng::refs::setActive(clock, active() && challenge_->clockSeconds > 0);
  eng::refs::setActive(notice, false);
  eng::refs::setActive(results, false);
  if (!active()) return;
  challengeId = challenge_->id;
  secondsLeft = static_cast<float>(challenge_->clockSeconds);
  // The challenge's own backdrop stands behind the model.
  WornLook look = w->worn();
  // The category can be negative or past the end of the look; the look is then left as it is.
  if (const int bg = w->backdropCategory(); bg >= 0 && bg < static_cast<int>(look.size())) {
    look[static_cast<std::size_t>(bg)].item = challenge_->backdrop;
    w->dress(look);
  }
  if (eng::GameObject* list = checklist.get()) {
    if (eng::Text* title = childText(list, "Title")) title->text = challenge_->title;
    // The checklist has three rows; with two requirements Row3 is hidden.
    for (std::size_t i = 0; i < 3; ++i) {
      eng::GameObject* row = list->find("Row" + std::to_string(i + 1));
      if (!row) continue;
      row->setActive(i < challenge_->requirements.size());
      if (i < challenge_->requirements.size())
        if (eng::Text* label = childText(row, "Label")) label->text = challenge_->requirements[i].label;
      showChild(row, "Highlight", false);
    }
  }
  // The checklist follows every change of the look, not every frame.
  changed_ = w->changed.connect([this](const WornLook&, const WornLook&) { refresh(); });
  restored_ = w->restored.connect([this](const WornLook&) { refresh(); });
  // The backdrop was put on before the handlers were connected, so the first ticks need this
  // explicit call.
  refresh();
  showClock();
}

bool ChallengeRound::dressing() const {
  return eng::refs::activeInHierarchy(wardrobe) && !eng::refs::activeInHierarchy(searchPanel) &&
         !eng::refs::activeInHierarchy(leaveDialog);
}

void ChallengeRound::update() {
  // Time runs only while the wardrobe is showing with neither the search panel nor the leave
  // dialog over it; otherwise secondsLeft holds.
  if (!active() || challenge_->clockSeconds <= 0 || !dressing()) return;
  if (!timeUp) {
    secondsLeft = std::max(0.0f, secondsLeft - eng::Time::deltaTime());
    showClock();
    if (secondsLeft > 0) return;
    // Must be set before submitNow: allowReady lets an unmet look through once timeUp is true.
    timeUp = true;
  }
  // At zero the look goes as it stands, and again if the player comes back to the wardrobe.
  submitNow();
}

void ChallengeRound::showClock() {
  // Rounds up, so 59.2 seconds shows 1:00, 0.5 shows 0:01, and 0:00 appears only when practically
  // nothing is left.
  const int whole = static_cast<int>(secondsLeft + 0.999f);
  // The text is rewritten once per displayed second, not per frame; shownSeconds_ starts at -1 so
  // the first call gets through.
  if (whole == shownSeconds_) return;
  shownSeconds_ = whole;
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d", whole / 60, whole % 60);
  eng::refs::setText(clockText, text);
}

void ChallengeRound::submitNow() {
  if (eng::Button* ready = readyButton.get()) {
    // Runs the button's own click handlers, so a look sent by the clock takes the same path as a
    // pressed Ready.
    ready->onClick.invoke();
    return;
  }
  // Said once: the round goes on without its clock's submission.
  if (!timeUpWarned_) ENG_WARN(this, "ChallengeRound: no Ready button to submit the look with");
  timeUpWarned_ = true;
}

void ChallengeRound::refresh() {
  WardrobeModel* w = wardrobe_.get();
  if (!active() || !w) return;
  const std::vector<RequirementResult> rows = evaluateChallenge(*challenge_, w->worn(), tags_);
  // Sized to the rows even when there is no checklist object, because allowReady decides from met
  // and not from the display.
  met.assign(rows.size(), false);
  eng::GameObject* list = checklist.get();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    met[i] = rows[i].met;
    eng::GameObject* row = list ? list->find("Row" + std::to_string(i + 1)) : nullptr;
    if (!row) continue;
    showChild(row, "Box/Tick", rows[i].met);
    // A row met since the refusal is no longer marked.
    if (rows[i].met) showChild(row, "Highlight", false);
  }
  if (dressCodeMet(rows)) eng::refs::setActive(notice, false);
}

bool ChallengeRound::allowReady() {
  refused = false;
  if (!active() || timeUp) return true;
  // Brings met up to date with the look worn now, before it is used to decide.
  refresh();
  eng::GameObject* list = checklist.get();
  std::string first;
  for (std::size_t i = 0; i < met.size(); ++i) {
    if (met[i]) continue;
    // The notice names just the first unmet requirement, while each unmet row gets its highlight.
    if (first.empty()) first = hint(challenge_->requirements[i]);
    if (eng::GameObject* row = list ? list->find("Row" + std::to_string(i + 1)) : nullptr) showChild(row, "Highlight", true);
  }
  if (first.empty()) return true;
  refused = true;
  eng::refs::setText(noticeText, first);
  eng::refs::setActive(notice, true);
  return false;
}

// The rival is drawn once, so a look submitted again meets the same opponent. useRivalLook sets
// the same flag, which keeps a friend's look from being replaced by a drawn one. Without a
// challenge the stored look is returned undrawn.
const WornLook& ChallengeRound::rivalLook(const RivalWardrobe& wardrobe) {
  if (!rivalDrawn_ && active()) {
    rival_ = dressRival(wardrobe, tags_, *challenge_);
    rivalDrawn_ = true;
  }
  return rival_;
}

void ChallengeRound::judge(JudgingRecord& record, const WornLook& player) {
  if (!active()) return;
  // Uses rival_ as it stands, so the rival has to be chosen before this call.
  record.challengeRows = judgeChallenge(*challenge_, player, rival_, tags_);
  for (const ChallengeScoreRow& row : record.challengeRows) {
    // Added to the totals already there, so judging the same record twice would count these rows
    // twice.
    record.playerTotal += row.player;
    record.opponentTotal += row.opponent;
  }
}

void ChallengeRound::finish(const JudgingRecord& record) {
  if (!active()) return;
  WardrobeModel* w = wardrobe_.get();
  const std::string show = w ? w->showName() : std::string();
  stars = starsFor(record.playerTotal, record.opponentTotal);
  // The earlier best must be read before recordChallengeResult stores the new one: going from 1
  // star to 3, coinsFor has to be given 1 as the old best.
  coinsPaid = coinsFor(*challenge_, stars, starsOf(show, challenge_->id));
  bonusPaid = recordChallengeResult(show, challenge_->id, stars, today());
  const int paid = coinsPaid + bonusPaid;
  eng::GameObject* panel = results.get();
  if (!panel) return;
  for (int i = 1; i <= kMaxChallengeStars; ++i)
    if (eng::GameObject* star = panel->find("Stars/Star" + std::to_string(i))) showChild(star, "On", i <= stars);
  eng::refs::setText(resultTitle, challenge_->title);
  const long margin = static_cast<long>(record.playerTotal) - record.opponentTotal;
  // The sign picks the wording and the absolute value gives the count: 30 against 34 is -4, shown
  // as "Lost by 4 points".
  const long points = margin < 0 ? -margin : margin;
  eng::refs::setText(resultMargin, margin < 0 ? eng::trn("Lost by {n} point", "Lost by {n} points", points)
                                              : eng::trn("Won by {n} point", "Won by {n} points", points));
  eng::refs::setText(resultPaid, paid > 0    ? eng::trn("+{n} coin", "+{n} coins", paid)
                                 : stars > 0 ? eng::tr("Stars kept")
                                             : eng::tr("No stars"));
  panel->setActive(true);
  // The counter credits the coins to the balance as it counts them up.
  if (CoinsAdder* adder = coinsAdder.get(); adder && paid > 0) {
    // The amount covers the stars' coins and the daily bonus together: 20 and 60 are handed over
    // as 80.
    adder->addCoins = paid;
    adder->addNow = true;
  }
}

}  // namespace game
