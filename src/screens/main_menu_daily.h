// The main menu's "Daily challenge" card: today's challenge (its title and show), the bonus
// a first win pays, the stars it has earned and the streak of days played. Its button opens
// the challenge's show with the challenge. The card follows the game's date: when the day
// changes while the menu is up, it shows the new day's challenge.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"
#include "platform/ui/graphic.h"
#include "screens/main_menu.h"

namespace game {

class DailyChallengeCard : public eng::Component {
  ENG_COMPONENT(DailyChallengeCard)
 public:
  eng::Ref<eng::Text> title, show, reward, streakText;
  std::vector<eng::Ref<eng::Image>> stars;  // the first `stars earned` of them lit
  eng::Ref<eng::GameObject> playButton;
  eng::Ref<MainMenu> menu;              // loads the show behind its loading bar
  std::vector<std::string> showTitles;  // by show, in the order of the show list

  // The day the card shows, "YYYY-MM-DD" (for the driver).
  std::string shownDay;

  void start() override { refresh(); }
  void update() override;
  // Shows the day's challenge now.
  void refresh();
  // Button handler: starts the day's challenge.
  void Play();

 private:
  int shown_ = -1;                   // the day shown, in days from 1970-01-01
  unsigned long shownLanguage_ = 0;  // the catalog generation its texts were made in
};

}  // namespace game
