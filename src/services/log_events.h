// The framework's event facade: accepts events and drops them.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/type_info.h"

namespace game {

class LogEvents : public eng::Component {
  ENG_COMPONENT(LogEvents)
 public:
  // The registered facade, making a bare one when there is none.
  static LogEvents* Instance();

  void EventStarted(const std::string& SceneName, const std::string& Identifier, const std::string& value);
  void EventCompleted(const std::string& SceneName, const std::string& Identifier, const std::string& value);
  void EventFailed(const std::string& SceneName, const std::string& Identifier, const std::string& value);
  void Event(const std::string& SceneName, const std::string& Identifier, const std::string& value);

  void awake() override;
  void onDestroy() override;
};

}  // namespace game
