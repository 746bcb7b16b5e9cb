// The score card of a finished competition, opened from the results panel: one row per judged
// category in the judging's order (its picture and name, the player's and the opponent's
// points, a mark where the look gained most) and the two totals. Everything on it is read
// from the show's judging record; the card adds up nothing itself.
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

  void update() override;

  // Button handlers.
  void Open();
  void Close();

  // Rows written by the last Open.
  int shownRows() const { return shownRows_; }

 private:
  const JudgingRecord* record() const;
  void fill(const JudgingRecord& r);
  int shownRows_ = 0;
};

}  // namespace game
