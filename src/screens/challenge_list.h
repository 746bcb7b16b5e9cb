// The show selection's "Challenges": a tab per show and the chosen show's challenges, each
// row with its title, brief, difficulty and clock, the coins its stars pay and the stars
// earned; a row's Play starts it (shows/challenge_round.h) behind the loading bar.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"

namespace eng {
class Text;
}  // namespace eng

namespace game {

class SceneLoader;

class ChallengeList : public eng::Component {
  ENG_COMPONENT(ChallengeList)
 public:
  eng::Ref<eng::GameObject> panel;  // the list's panel
  eng::Ref<eng::GameObject> modes;  // the mode choice it replaces while open
  // One tab per show in the order of the show list; each has an On child shown when chosen.
  std::vector<eng::Ref<eng::GameObject>> tabs;
  eng::Ref<eng::GameObject> content;      // the scrolled rows' parent
  eng::Ref<eng::GameObject> rowTemplate;  // Title, Brief, Details, Reward, Stars/Star1..3/On, Play
  float rowStep = 270;
  eng::Ref<eng::Text> emptyText;  // shown when a show has no challenges
  eng::Ref<SceneLoader> loader;
  int shownShow = 0;  // the chosen tab

  void Open();
  void Close();
  void ShowList(int show);
  // Starts row `index` of the chosen show; false when there is none.
  bool Play(int index);

 private:
  std::vector<eng::Ref<eng::GameObject>> rows_;
  bool starting_ = false;
};

}  // namespace game
