/*
 * Fires an event in two stages: first the configured bindings, each resolved by name to a
 * component and passed to callMethod, then the functions registered from code. Both lists are
 * copied before they are walked, so a callback may edit them. A binding that cannot be resolved is
 * warned about and passed over, and the rest still run.
 */
#include "platform/core/event_list.h"

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/type_info.h"
#include "platform/core/warn.h"

namespace eng {

// ------------------------------------------------------------------ events and calls

int EventList::addListener(std::function<void()> fn) {
  int id = nextId_++;
  listeners_.emplace_back(id, std::move(fn));
  return id;
}

void EventList::removeListener(int id) {
  // Ids come from a rising counter, so the search can end at the first match; an unknown id
  // changes nothing.
  for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
    if (it->first == id) {
      listeners_.erase(it);
      return;
    }
}

void EventList::invoke() const {
  // Copies: a call may change the list (a button that rebinds itself).
  auto bindings_copy = bindings;
  for (auto& b : bindings_copy) {
    GameObject* g = b.target.get();
    if (!g) {
      ENG_WARN("event list", "event call '" + b.method + "' skipped: its target is missing");
      continue;
    }
    Component* c = b.component.empty() ? nullptr : g->getComponent(b.component);
    if (!c) {
      // Without a component name the object's first component with that method is called.
      for (auto& comp : g->components())
        if (comp->typeInfo().findMethod(b.method, static_cast<int>(b.args.size()))) {
          c = comp.get();
          break;
        }
    }
    if (!c) {
      ENG_WARN("event list", "event call '" + b.method + "' skipped: '" + g->path() + "' has no such component");
      continue;
    }
    callMethod(*c, b.method, b.args);
  }
  // Copied only after the bindings have run: a listener added by a binding is called in this same
  // round, and one removed by an earlier listener still gets this call.
  auto listeners_copy = listeners_;
  for (auto& [id, fn] : listeners_copy) runtime::guarded("event listener", fn);
}

Json callMethod(Component& target, std::string_view method, const std::vector<Json>& args) {
  const MethodInfo* m = target.typeInfo().findMethod(method, static_cast<int>(args.size()));
  if (!m) {
    Log::error(target.typeName() + " has no method '" + std::string(method) + "' taking " + std::to_string(args.size()) +
               " argument(s)");
    return nullptr;
  }
  // Lives outside the lambda, which stores the method's value here for the return below.
  Json result;
  runtime::guarded(target.typeName() + "." + std::string(method), [&] { result = m->call(&target, args); });
  return result;
}

}  // namespace eng
