// The ad manager: the single component through which the game shows advertisements. It
// drives the first ad SDK and the mediation SDK side by side (the first is preferred where
// it has an ad loaded), survives scene loads (a later copy destroys itself) and reports a
// rewarded video watched to its reward through onRewardedVideoAdCompletedEvent, 0.5 s after
// the SDK's reward callback. While a full-screen ad is up the game's audio is paused and muted.
//
#pragma once

#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/io/reflection.h"

namespace game {

class MyAdsManager : public eng::Component {
  ENG_COMPONENT(MyAdsManager)
 public:
  // The registered manager; when none is registered, the first one found in the loaded
  // scenes (then registered and marked to survive scene loads); nullptr when there is none.
  static MyAdsManager* Instance();
  // The registered manager itself, without any lookup (nullptr when none is registered).
  static MyAdsManager* Registered();

  bool IsInterstitialAvailable();
  void ShowInterstitialAds();
  bool IsRewardedAvailable();
  void ShowRewardedVideos();
  // As above; when the first SDK shows the video, `actionToCall` runs instead of the event.
  void ShowRewardedVideos(std::function<void()> actionToCall);

  // The reward event: screens subscribe while they are active (key: the screen's address).
  eng::Event<> onRewardedVideoAdCompletedEvent;

  void awake() override;
  void onDestroy() override;
  // (The manager's settings, SDK state and handlers follow here.)
};

}  // namespace game
