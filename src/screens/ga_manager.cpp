// Stand-in until the analytics SDK is wired: events are only logged.
#include "screens/ga_manager.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace game {
namespace {
eng::Ref<GAManager> g_instance;
}

ENG_REGISTER_COMPONENT(GAManager)
void GAManager::reflect(eng::Reflect<GAManager>& r) { r.method("LogDesignEvent", &GAManager::LogDesignEvent); }

GAManager* GAManager::Instance() { return g_instance.get(); }

// The first instance registers itself and outlives scene changes; a later one finds it registered
// and destroys its own object.
void GAManager::awake() {
  if (g_instance && g_instance.get() != this) {
    eng::destroy(&gameObject());
  } else {
    g_instance = this;
  }
  eng::dontDestroyOnLoad(gameObject());
}

// A destroyed duplicate must not clear the reference to the registered instance.
void GAManager::onDestroy() {
  if (g_instance.get() == this) g_instance.reset();
}

void GAManager::LogDesignEvent(const std::string& eventName) { eng::Log::info("design event " + eventName); }

// Name and build index are joined without a separator: scene "Menu" with index 1 gives
// "Scene:Menu1". Without an instance nothing is logged.
void GAManager::LogSceneEvent() {
  if (GAManager* ga = Instance()) {
    eng::Scene& s = eng::Engine::current().scenes.activeScene();
    ga->LogDesignEvent("Scene:" + s.name() + std::to_string(s.buildIndex()));
  }
}

}  // namespace game
