/*
 * Runs one full-screen ad from opening to close. begin() fills in the labels, holds the game clock
 * and starts Play(), which counts down to a reward and closes the ad itself when the configured
 * viewer does so. Close() is the normal end and onDestroy() covers removal from outside; `closed_`
 * makes sure only one of them releases the clock and reports the close. SDK callbacks are queued
 * for a later update instead of being called from here.
 */
#include "platform/sdk/test_ad_overlay.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/core/translate.h"
#include "platform/io/reflection.h"
#include "platform/ui/optional_refs.h"

namespace eng::testads {

// These names are how serialized data and button bindings refer to the members, so renaming one
// here must be matched there.
ENG_REGISTER_COMPONENT(TestAdOverlay)
void TestAdOverlay::reflect(Reflect<TestAdOverlay>& r) {
  r.field("kindLabel", &TestAdOverlay::kindLabel);
  r.field("countdown", &TestAdOverlay::countdown);
  r.field("progress", &TestAdOverlay::progress);
  r.field("progressBar", &TestAdOverlay::progressBar);
  r.field("closeButton", &TestAdOverlay::closeButton);
  r.field("rewardBadge", &TestAdOverlay::rewardBadge);
  r.method("Close", &TestAdOverlay::Close);
  r.method("Click", &TestAdOverlay::Click);
}

ENG_REGISTER_COMPONENT(TestAdView)
void TestAdView::reflect(Reflect<TestAdView>& r) {
  r.field("panel", &TestAdView::panel);
  r.field("background", &TestAdView::background);
  r.field("art", &TestAdView::art);
  r.field("caption", &TestAdView::caption);
}

bool TestAdOverlay::isRewarded() const { return p_.format == AdFormat::Rewarded || p_.format == AdFormat::RewardedInterstitial; }

void TestAdOverlay::begin(Presentation p) {
  p_ = std::move(p);
  if (Text* t = kindLabel.get()) {
    switch (p_.format) {
      case AdFormat::Rewarded:
        t->text = tr("Rewarded video");
        break;
      case AdFormat::RewardedInterstitial:
        t->text = tr("Rewarded interstitial");
        break;
      case AdFormat::AppOpen:
        t->text = tr("App open ad");
        break;
      default:
        t->text = tr("Interstitial");
        break;
    }
  }
  refs::setActive(progressBar, isRewarded());
  refs::setActive(rewardBadge, false);
  // A rewarded ad hides its close button until Play() has granted the reward.
  refs::setActive(closeButton, !isRewarded());
  refs::setText(countdown, isRewarded() ? "" : tr("Close the ad to go back to the game"));
  record(p_.sdk, "shown", p_.format, p_.unitId);
  // A phone pauses the app under a full-screen ad: the game's clock and music stand still
  // until it closes, while the ad itself counts on real time.
  Time::holdGameClock(true);
  // Queued before Play() starts, so the opened callback stands ahead of any close callback in the
  // queue.
  if (p_.onOpened) nextUpdate(p_.onOpened);
  startRoutine(Play());
}

void TestAdOverlay::refreshCountdown(float remaining, float total) {
  // Rounded up so the label does not show 0 while time is left: 4.2 s reads as 5. With 2 of 5 s
  // left the bar is at 0.6; a total of 0 counts as full, which avoids dividing by zero.
  refs::setText(countdown, trn("Reward in {n} s", "Reward in {n} s", static_cast<long>(std::ceil(remaining))));
  refs::setFill(progress, total > 0 ? 1 - remaining / total : 1);
}

Routine TestAdOverlay::Play() {
  // Read once, so changing the viewer setting does not affect an ad already playing.
  const Viewer viewer = config().viewer;
  if (viewer == Viewer::CloseEarly) {
    // Waits a frame so the overlay is not closed from inside begin(). A rewarded ad closed here
    // earns nothing.
    co_await nextFrame();
    Close();
    co_return;
  }
  if (isRewarded()) {
    const float total = config().rewardSeconds;
    const double start = Time::realtimeExact();
    for (;;) {
      // Measured from a fixed start, so frame times add up no error; the subtraction is done in
      // double before narrowing to float.
      float remaining = total - static_cast<float>(Time::realtimeExact() - start);
      if (remaining <= 0) break;
      refreshCountdown(remaining, total);
      co_await nextFrame();
    }
    // The loop leaves before drawing the end state, so the full bar is set here.
    refreshCountdown(0, total);
    rewarded_ = true;
    record(p_.sdk, "reward", p_.format, p_.unitId);
    if (p_.onReward) nextUpdate(p_.onReward);
    refs::setText(countdown, tr("Reward earned!"));
    refs::setActive(rewardBadge, true);
    refs::setActive(closeButton, true);
  }
  if (viewer == Viewer::WatchToEnd) {
    // Waits in real time because the game clock is held while the ad is up.
    co_await waitRealtime(isRewarded() ? 0.5f : 1.0f);
    Close();
  }
}

void TestAdOverlay::Close() {
  if (closed_) return;
  // Set before destroy(), so the onDestroy() that follows returns early and does not release the
  // clock or report a second time.
  closed_ = true;
  Time::holdGameClock(false);
  // Ends the countdown, so no reward can follow the close.
  stopAllRoutines();
  record(p_.sdk, "closed", p_.format, p_.unitId, rewarded_ ? "rewarded" : "");
  // The queue gets its own copy of the callback, which therefore outlives this component.
  if (p_.onClosed) nextUpdate(p_.onClosed);
  destroy(&gameObject());
}

void TestAdOverlay::Click() {
  if (closed_) return;
  record(p_.sdk, "clicked", p_.format, p_.unitId);
  if (p_.onClicked) nextUpdate(p_.onClicked);
}

void TestAdOverlay::onDestroy() {
  // Removed by something else (never left showing): the SDK still learns that it closed.
  if (closed_) return;
  closed_ = true;
  Time::holdGameClock(false);
  // Passes false so that an overlay destroyed during engine shutdown does not create a new host.
  if (p_.onClosed) nextUpdate(p_.onClosed, false);
}

}  // namespace eng::testads
