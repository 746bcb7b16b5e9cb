// The score card of a finished competition, opened from the results panel: one row per judged
// category in the judging's order (its picture and name, the player's and the opponent's
// points, a mark where the look gained most) and the two totals. A challenge's card adds its
// dress code and theme rows with each look's reason ("Pink: 3 pieces, +10"). Everything on it
// is read from the show's judging record; the card adds up nothing itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"

namespace eng {
struct Sprite;
class Text;
class Image;
}  // namespace eng

namespace game {

class JudgedShow;
struct JudgingRecord;

class ScoreCard : public eng::Component {
  ENG_COMPONENT(ScoreCard)
 public:
  // The object holding the show screen whose judging is shown.
  eng::Ref<eng::GameObject> show;
  // The card itself, shown by Open and hidden by Close.
  eng::Ref<eng::GameObject> panel;
  // The button that opens the card: shown once a judging is finished.
  eng::Ref<eng::GameObject> openButton;
  // Row slots, top to bottom; each has the children Icon (Image), Name, Player, Opponent
  // (Text) and Mark. Slots beyond the judged categories are hidden.
  std::vector<eng::Ref<eng::GameObject>> rows;
  eng::Ref<eng::Text> playerTotal, opponentTotal, verdict;
  // Per category value: the name written on the card and its picture.
  std::vector<std::string> categoryNames;
  std::vector<std::shared_ptr<eng::Sprite>> categoryIcons;
  // The card of a challenge's judging (its button shows only then); the other card shows
  // the other judgings.
  bool challengeCard = false;
  // Challenge row slots after the category rows; each has the children Name, Player,
  // Opponent, PlayerReason and OpponentReason (Text).
  std::vector<eng::Ref<eng::GameObject>> challengeRows;

  void update() override;

  // Button handlers.
  void Open();
  void Close();

  // Rows written by the last Open (the challenge's rows included).
  int shownRows() const { return shownRows_; }

 private:
  const JudgingRecord* record() const;
  bool shows(const JudgingRecord* r) const;
  void fill(const JudgingRecord& r);
  void fillChallengeRows(const JudgingRecord& r);
  int shownRows_ = 0;
};

}  // namespace game
