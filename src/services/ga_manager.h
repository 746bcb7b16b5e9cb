// The analytics manager: starts the analytics SDK once per process (a later copy in another
// scene removes itself) and sends design events by name. Scenes place it through the
// template "GAManager" (assets/templates/GAManager.json).
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/type_info.h"

namespace game {

class GAManager : public eng::Component {
  ENG_COMPONENT(GAManager)
 public:
  // The registered manager, or nullptr.
  static GAManager* Instance();

  void LogDesignEvent(const std::string& eventName);

  // Sends "Scene:" + the active scene's name + its build index, when a manager exists.
  static void LogSceneEvent();

  void awake() override;
  void onDestroy() override;
};

}  // namespace game
