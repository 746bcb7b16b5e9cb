// The local test ad network that stands behind both ad SDKs (mobile_ads.h, mediation.h).
//
//   decideLoad          whether a load request fills: an empty id or a placeholder id
//                       ("ENTER_..._HERE") fails with InvalidAdUnitId, a network set to no
//                       fill fails with NoFill, every other id fills
//   after / nextUpdate  how SDK callbacks reach the game: on the main thread, from timed
//                       sequences and a queue owned by the network's host object in the
//                       persistent scene (never from another thread)
//   present             shows a full-screen ad as an overlay of ordinary UI objects above
//                       everything (template TestAdOverlay); a rewarded video counts down
//                       in real time and reports its reward before it can be closed
//   createView ...      banner strips and medium rectangles (template TestAdView)
//   journal             what the SDKs asked and what the network answered, for tests and
//                       the driver; unit ids are kept in memory and never logged. Every ad
//                       request carries the player's privacy choice (privacy.h): without
//                       consent it asks for non-personalised ads, and says so in the log
//                       ("npa=1")
//
// How the network answers (fill, delays, who closes a shown ad) starts from the settings
// "testAdNetwork.*" and can be changed in memory by tests and the driver (config()).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/io/reflection.h"
#include "platform/sdk/test_ad_journal.h"

namespace eng::testads {

// The network's answer to a load request.
struct LoadOutcome {
  bool filled = false;
  std::string errorCode;  // error-code name when not filled
  std::string message;
};

// Where an ad view sits on the 1080 x 1920 canvas.
enum class ViewAnchor { Top, Bottom, Center, TopLeft, TopRight, BottomLeft, BottomRight, CenterLeft, CenterRight };
ENG_ENUM_NAMES(ViewAnchor, {0, "Top"}, {1, "Bottom"}, {2, "Center"}, {3, "TopLeft"}, {4, "TopRight"}, {5, "BottomLeft"},
               {6, "BottomRight"}, {7, "CenterLeft"}, {8, "CenterRight"})

// A banner strip or a medium rectangle.
struct ViewSpec {
  std::string name = "TestAdView";  // of the view's root object
  AdFormat format = AdFormat::Banner;
  ViewAnchor anchor = ViewAnchor::Bottom;
  Vec2 size{1080, 160};               // canvas pixels; a width of 0 spans the screen
  Color background{0, 0, 0, 0};       // drawn behind the ad when its alpha is above 0
  std::function<void()> onClicked;
};

// True for the mediation SDK's placeholder unit ids ("ENTER_..._HERE").
bool isPlaceholderId(std::string_view unitId);
LoadOutcome decideLoad(AdFormat format, std::string_view unitId);

// --- full-screen ads ---
// Puts the ad on screen; false (nothing shown) when another full-screen ad is up or the
// overlay cannot be built.
bool present(Presentation p);
bool fullscreenShowing();
// The format of the full-screen ad on screen (only when fullscreenShowing()).
AdFormat fullscreenFormat();
// True while the ad on screen is a rewarded video still counting down to its reward.
bool rewardPending();
// Closes the ad on screen as its close button would (a video closed before its reward
// earns nothing). False when no ad is up.
bool closeFullscreen();

// --- ad views ---
// Creates a hidden view; returns its id (never 0), or 0 when it cannot be built.
int createView(ViewSpec spec);
void setViewVisible(int id, bool visible);
void setViewBackground(int id, Color c);
bool viewVisible(int id);
void destroyView(int id);

}  // namespace eng::testads
