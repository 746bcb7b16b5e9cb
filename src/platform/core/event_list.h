// Event lists: the calls a button or another component makes when something happens.
//
//   EventBinding   one scene-configured call (target object, component type, method, arguments)
//   EventList      the bindings plus listeners added by code; invoke() makes every call in order
//   callMethod     calls a reflected method by name with JSON arguments
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/json.h"
#include "platform/core/object.h"

namespace eng {

class Component;
class GameObject;

// A scene-configured list of calls (target object, component type, method, arguments),
// plus listeners added by code. Invoking it makes every call in order.
struct EventBinding {
  Ref<GameObject> target;
  std::string component;
  std::string method;
  std::vector<Json> args;
};

class EventList {
 public:
  std::vector<EventBinding> bindings;
  int addListener(std::function<void()> fn);
  void removeListener(int id);
  void removeAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }
  void invoke() const;

 private:
  std::vector<std::pair<int, std::function<void()>>> listeners_;
  int nextId_ = 1;
};

// Calls a reflected method on a component with JSON arguments (errors are logged).
// Returns the method's result, or null.
Json callMethod(Component& target, std::string_view method, const std::vector<Json>& args);

}  // namespace eng
