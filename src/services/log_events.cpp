/*
 * Offers event methods with empty bodies, so callers can report events without any effect.
 * Instance creates the component on demand in the persistent scene, while a copy placed in a scene
 * registers itself in awake if none is registered yet. Both ways share g_instance, which onDestroy
 * clears.
 */
#include "services/log_events.h"

#include "platform/core/engine.h"
#include "platform/io/reflection.h"

namespace game {
namespace {
eng::Ref<LogEvents> g_instance;
}

ENG_REGISTER_COMPONENT(LogEvents)
void LogEvents::reflect(eng::Reflect<LogEvents>& r) {
  r.method("EventStarted", &LogEvents::EventStarted);
  r.method("EventCompleted", &LogEvents::EventCompleted);
  r.method("EventFailed", &LogEvents::EventFailed);
  r.method("Event", &LogEvents::Event);
}

LogEvents* LogEvents::Instance() {
  if (!g_instance) {
    // A bare facade on an object of its own that survives scene loads.
    eng::Scene& s = eng::Engine::current().scenes.persistentScene();
    eng::GameObject* g = s.createRoot("LogEvents");
    g_instance = g->addComponent<LogEvents>();
  }
  return g_instance.get();
}

void LogEvents::awake() {
  // The first copy keeps the registration; a later one stays alive but unregistered.
  if (!g_instance) g_instance = this;
}

void LogEvents::onDestroy() {
  // Once cleared, the next Instance call builds a new facade.
  if (g_instance.get() == this) g_instance.reset();
}

void LogEvents::EventStarted(const std::string&, const std::string&, const std::string&) {}
void LogEvents::EventCompleted(const std::string&, const std::string&, const std::string&) {}
void LogEvents::EventFailed(const std::string&, const std::string&, const std::string&) {}
void LogEvents::Event(const std::string&, const std::string&, const std::string&) {}

}  // namespace game
