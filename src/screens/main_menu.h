// The game's own main menu: its play button names the scene to load, which follows behind
// a loading bar that fills in about six seconds.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"
#include "platform/routine/routine.h"

namespace eng {
class Image;
}

namespace game {

class MainMenu : public eng::Component {
  ENG_COMPONENT(MainMenu)
 public:
  eng::Ref<eng::GameObject> loadingPanel;
  eng::Ref<eng::Image> fillBar;

  // Button handler: shows the loading panel and loads `str` once the bar is full.
  void Play(const std::string& str);
  eng::Routine loadSelection(std::string str);

  void start() override;

 private:
  bool loading_ = false;
};

}  // namespace game
