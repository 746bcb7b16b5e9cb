/*
 * Keeps one registered analytics component and passes event names on to the SDK. The first live
 * copy registers itself in awake, a later one asks for its own object to be destroyed, and
 * onDestroy clears the registration. LogSceneEvent goes through that registration, so it sends
 * nothing while no manager exists.
 */
#include "services/ga_manager.h"

#include "platform/core/engine.h"
#include "platform/io/reflection.h"
#include "platform/sdk/analytics.h"

namespace game {
namespace {
eng::Ref<GAManager> g_instance;
}

ENG_REGISTER_COMPONENT(GAManager)
void GAManager::reflect(eng::Reflect<GAManager>& r) { r.method("LogDesignEvent", &GAManager::LogDesignEvent); }

GAManager* GAManager::Instance() { return g_instance.get(); }

void GAManager::awake() {
  if (g_instance && g_instance.get() != this) {
    eng::destroy(&gameObject());
  } else {
    g_instance = this;
  }
  // Both copies survive the load and start the SDK; the SDK starts only once.
  eng::dontDestroyOnLoad(gameObject());
  eng::analytics::initialize();
}

void GAManager::onDestroy() {
  // A duplicate being destroyed must not clear the registration of the copy that stays.
  if (g_instance.get() == this) g_instance.reset();
}

void GAManager::LogDesignEvent(const std::string& eventName) { eng::analytics::addDesignEvent(eventName); }

void GAManager::LogSceneEvent() {
  if (GAManager* ga = Instance()) {
    eng::Scene& s = eng::Engine::current().scenes.activeScene();
    ga->LogDesignEvent("Scene:" + s.name() + std::to_string(s.buildIndex()));
  }
}

}  // namespace game
