// Stand-in until the ad SDKs are wired: a manager that never has an ad to show.
#include "ads/my_ads_manager.h"

#include "platform/core/engine.h"

namespace game {
namespace {
eng::Ref<MyAdsManager> g_instance;
}

ENG_REGISTER_COMPONENT(MyAdsManager)
void MyAdsManager::reflect(eng::Reflect<MyAdsManager>& r) {
  r.method("ShowInterstitialAds", &MyAdsManager::ShowInterstitialAds);
  r.method("ShowRewardedVideos", static_cast<void (MyAdsManager::*)()>(&MyAdsManager::ShowRewardedVideos));
  r.method("IsInterstitialAvailable", &MyAdsManager::IsInterstitialAvailable);
  r.method("IsRewardedAvailable", &MyAdsManager::IsRewardedAvailable);
}

MyAdsManager* MyAdsManager::Registered() { return g_instance.get(); }

MyAdsManager* MyAdsManager::Instance() {
  if (!g_instance) {
    if (auto* found = eng::findObjectOfType<MyAdsManager>()) {
      g_instance = found;
      eng::dontDestroyOnLoad(found->gameObject());
    }
  }
  return g_instance.get();
}

void MyAdsManager::awake() {
  if (!g_instance) {
    g_instance = this;
    eng::dontDestroyOnLoad(gameObject());
  } else if (g_instance.get() != this) {
    eng::destroy(&gameObject());
  }
}

void MyAdsManager::onDestroy() {
  if (g_instance.get() == this) g_instance.reset();
}

bool MyAdsManager::IsInterstitialAvailable() { return false; }
void MyAdsManager::ShowInterstitialAds() {}
bool MyAdsManager::IsRewardedAvailable() { return false; }
void MyAdsManager::ShowRewardedVideos() {}
void MyAdsManager::ShowRewardedVideos(std::function<void()>) {}

}  // namespace game
