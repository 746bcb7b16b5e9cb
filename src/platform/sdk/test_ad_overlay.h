// What the local test ad network puts on screen: the full-screen overlay of an interstitial
// or rewarded video, and the view of a banner or medium rectangle. Both are ordinary UI
// objects made from templates (assets/templates/TestAdOverlay.json, TestAdView.json) on a
// root canvas above every scene.
#pragma once

#include "platform/core/component.h"
#include "platform/io/reflection.h"
#include "platform/sdk/test_ad_journal.h"
#include "platform/ui/graphic.h"

namespace eng::testads {

class TestAdOverlay : public Component {
  ENG_COMPONENT(TestAdOverlay)
 public:
  Ref<Text> kindLabel;         // "Test interstitial" / "Rewarded video"
  Ref<Text> countdown;         // "Reward in 5 s", then "Reward earned!"
  Ref<Image> progress;         // filled bar of the video's playing time
  Ref<GameObject> progressBar;
  Ref<GameObject> closeButton;
  Ref<GameObject> rewardBadge;

  // Starts showing `p` (called once, right after the overlay is made).
  void begin(Presentation p);
  // The close button: ends the ad (a video before its reward earns nothing).
  void Close();
  // A tap on the ad itself.
  void Click();
  bool closed() const { return closed_; }
  bool rewardPending() const { return isRewarded() && !rewarded_ && !closed_; }
  AdFormat format() const { return p_.format; }

  void onDestroy() override;

 private:
  bool isRewarded() const;
  Routine Play();
  void refreshCountdown(float remaining, float total);
  Presentation p_;
  bool rewarded_ = false;
  bool closed_ = false;
};

class TestAdView : public Component {
  ENG_COMPONENT(TestAdView)
 public:
  Ref<GameObject> panel;  // placed and sized by the network
  Ref<Image> background;
  Ref<Image> art;
  Ref<Text> caption;
};

}  // namespace eng::testads
