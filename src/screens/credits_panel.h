// The Credits panel of the settings: the game's credits (assets/credits.txt) followed by the
// third-party notices (platform/io/notices.h), in a vertical ScrollRect. The text is wrapped
// into lines of `columns` characters when the panel first opens; only the lines in view have a
// label: a small pool of copies of `lineTemplate` moves down the column and takes new text as
// the player scrolls, so a notices file of hundreds of KB opens at once and costs a few labels.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"
#include "platform/ui/scroll_rect.h"

namespace game {

class CreditsPanel : public eng::Component {
  ENG_COMPONENT(CreditsPanel)
 public:
  // Shown in place of the notices when no copy of them can be read.
  static constexpr const char* kNoticesMissing = "The third-party notices are missing from this copy of the game.";

  eng::Ref<eng::ScrollRect> scroller;      // vertical; its content is the column of lines
  eng::Ref<eng::GameObject> lineTemplate;  // an inactive label copied for each line in view
  std::string creditsFile = "credits.txt";
  float lineHeight = 36;
  int columns = 52;

  // Every line of the panel, wrapped (read when the panel first opens).
  const std::vector<std::string>& lines() const { return lines_; }
  // The line shown by each label of the pool now (-1: the label is hidden).
  const std::vector<int>& shownLines() const { return shown_; }

  // Splits text into lines of at most `columns` characters (UTF-8 aware), breaking at spaces
  // where it can; tabs become spaces and other control characters are dropped.
  static std::vector<std::string> wrap(std::string_view text, int columns);

  void onEnable() override;
  void update() override;

 private:
  void build();
  void placeLines();
  std::vector<std::string> lines_;
  std::vector<eng::Ref<eng::GameObject>> pool_;
  std::vector<int> shown_;
  bool built_ = false;
};

}  // namespace game
