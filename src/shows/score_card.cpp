/*
 * Copies a finished judging from the show's record onto the card's row slots, totals and verdict.
 * update keeps the open button in step with the record, and Open fills the card before showing its
 * panel. Both look the record up afresh through record(), so the card holds no copy of it. Slot i
 * takes judged row i, spare slots are hidden, and surplus judged rows are dropped with a warning.
 */
#include "shows/score_card.h"

#include "platform/core/log.h"
#include "platform/core/translate.h"
#include "platform/core/warn.h"
#include "platform/io/reflection.h"
#include "platform/ui/graphic.h"
#include "platform/ui/optional_refs.h"
#include "shows/judging_record.h"

namespace game {

ENG_REGISTER_COMPONENT(ScoreCard)
void ScoreCard::reflect(eng::Reflect<ScoreCard>& r) {
  r.field("show", &ScoreCard::show).field("panel", &ScoreCard::panel).field("openButton", &ScoreCard::openButton);
  r.field("rows", &ScoreCard::rows);
  r.field("playerTotal", &ScoreCard::playerTotal).field("opponentTotal", &ScoreCard::opponentTotal);
  r.field("verdict", &ScoreCard::verdict);
  r.field("categoryNames", &ScoreCard::categoryNames).field("categoryIcons", &ScoreCard::categoryIcons);
  r.field("challengeCard", &ScoreCard::challengeCard).field("challengeRows", &ScoreCard::challengeRows);
  r.method("Open", &ScoreCard::Open).method("Close", &ScoreCard::Close);
}

namespace {
// A row without this child, or whose child has no Text, is left as it is, so a layout may omit a
// column.
void setChildText(eng::GameObject& row, const char* child, const std::string& value) {
  if (eng::GameObject* g = row.find(child))
    if (auto* t = g->getComponent<eng::Text>()) t->text = value;
}
}  // namespace

const JudgingRecord* ScoreCard::record() const {
  eng::GameObject* holder = show.get();
  if (!holder) return nullptr;
  // The show is found by its JudgedShow interface, not by a concrete class, so the card works with
  // any screen that implements it. The first match among the components wins.
  for (auto& c : holder->components())
    if (auto* judged = dynamic_cast<const JudgedShow*>(c.get())) return &judged->judgingRecord();
  return nullptr;
}

// The inequality pairs each card with its kind of judging. Without challenge rows empty() is true,
// which matches challengeCard false; with them it is false, which matches challengeCard true. A
// null or unfinished record matches neither card.
bool ScoreCard::shows(const JudgingRecord* r) const { return r && r->complete && r->challengeRows.empty() != challengeCard; }

void ScoreCard::update() {
  eng::GameObject* button = openButton.get();
  if (!button) return;
  const bool judged = shows(record());
  // The button is touched only when its state has to change, not on each update.
  if (button->activeSelf() != judged) button->setActive(judged);
}

void ScoreCard::Open() {
  const JudgingRecord* r = record();
  if (!r) {
    ENG_WARN(this, "score card: no show with a judging is set; the card stays closed");
    return;
  }
  if (!r->complete) {
    ENG_WARN(this, "score card: the judging is not finished; the card stays closed");
    return;
  }
  // Filling comes before showing, so the panel never appears with the rows of an earlier judging.
  fill(*r);
  eng::refs::setActive(panel, true);
}

void ScoreCard::Close() { eng::refs::setActive(panel, false); }

void ScoreCard::fill(const JudgingRecord& r) {
  if (r.rows.size() > rows.size())
    ENG_WARN(this, "score card: " + std::to_string(r.rows.size()) + " categories judged but only " + std::to_string(rows.size()) +
                       " rows on the card; the last ones are left off");
  // Both fill steps add to this count, so it restarts here, before the category rows, and
  // fillChallengeRows must not reset it.
  shownRows_ = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    eng::GameObject* row = rows[i].get();
    // An unset slot still uses up its index: the category judged at that place is not moved to the
    // next slot.
    if (!row) continue;
    if (i >= r.rows.size()) {
      row->setActive(false);
      continue;
    }
    const JudgedCategory& judged = r.rows[i];
    // A negative category turns into a huge index here, so the bounds checks below reject it and
    // the record's own name is used.
    const size_t c = static_cast<size_t>(judged.category);
    const std::string name = c < categoryNames.size() && !categoryNames[c].empty() ? categoryNames[c] : judged.name;
    auto text = [row](const char* child, const std::string& value) { setChildText(*row, child, value); };
    text("Name", name);
    text("Player", std::to_string(judged.player));
    text("Opponent", std::to_string(judged.opponent));
    // Without a picture for the category the slot keeps the sprite it already has.
    if (eng::GameObject* icon = row->find("Icon"))
      if (auto* image = icon->getComponent<eng::Image>(); image && c < categoryIcons.size() && categoryIcons[c])
        image->sprite = categoryIcons[c];
    if (eng::GameObject* mark = row->find("Mark")) mark->setActive(judged.gainedMost);
    row->setActive(true);
    ++shownRows_;
  }
  fillChallengeRows(r);
  eng::refs::setText(playerTotal, std::to_string(r.playerTotal));
  eng::refs::setText(opponentTotal, std::to_string(r.opponentTotal));
  eng::refs::setText(verdict, r.playerWon ? eng::tr("You won!") : eng::tr("Your rival won"));
}

void ScoreCard::fillChallengeRows(const JudgingRecord& r) {
  if (r.challengeRows.size() > challengeRows.size())
    ENG_WARN(this, "score card: " + std::to_string(r.challengeRows.size()) + " challenge rows judged but only " +
                       std::to_string(challengeRows.size()) + " on the card; the last ones are left off");
  for (size_t i = 0; i < challengeRows.size(); ++i) {
    eng::GameObject* row = challengeRows[i].get();
    if (!row) continue;
    // With 2 judged rows and 3 slots, the third slot is hidden. An ordinary judging has no
    // challenge rows, so it hides them all.
    row->setActive(i < r.challengeRows.size());
    if (i >= r.challengeRows.size()) continue;
    const ChallengeScoreRow& judged = r.challengeRows[i];
    auto text = [row](const char* child, const std::string& value) { setChildText(*row, child, value); };
    text("Name", judged.label);
    text("Player", std::to_string(judged.player));
    text("Opponent", std::to_string(judged.opponent));
    text("PlayerReason", judged.playerReason);
    text("OpponentReason", judged.opponentReason);
    ++shownRows_;
  }
}

}  // namespace game
