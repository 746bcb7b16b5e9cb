// The local test ad network's bookkeeping, below what it puts on screen: the formats it
// serves, how it answers (config), the journal of what the SDKs asked and main-thread
// delivery of its callbacks. The overlay of a shown ad reports through it; the rest of the
// network is in test_ad_network.h.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/io/reflection.h"

namespace eng::testads {

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial, MRec, AppOpen };
ENG_ENUM_NAMES(AdFormat, {0, "Banner"}, {1, "Interstitial"}, {2, "Rewarded"}, {3, "RewardedInterstitial"}, {4, "MRec"},
               {5, "AppOpen"})

// Who ends a full-screen ad when nobody presses its buttons: the player (the ad waits for
// its close button), a viewer who watches to the end and closes, or one who closes at once.
enum class Viewer { Player, WatchToEnd, CloseEarly };
ENG_ENUM_NAMES(Viewer, {0, "Player"}, {1, "WatchToEnd"}, {2, "CloseEarly"})

struct Config {
  bool fill = true;           // false: every load fails with NoFill
  float initSeconds = 0.25f;  // real seconds until an SDK reports it is initialised
  float loadSeconds = 0.5f;   // real seconds until a load is answered
  float rewardSeconds = 5;    // real seconds a rewarded video plays before its reward
  Viewer viewer = Viewer::Player;
};

// One thing an SDK asked of the network, or one answer it gave.
struct JournalEntry {
  double time = 0;      // scaled seconds
  double realtime = 0;  // real seconds
  std::string sdk;      // "first" or "mediation"
  std::string action;   // "init", "load", "loaded", "loadFailed", "show", "shown", "showFailed", "hide", "closed", "reward"
  AdFormat format = AdFormat::Banner;
  std::string unitId;
  std::string detail;   // error-code name, keywords, ...
  bool personalised = false;  // requests ("load", "create"): whether personalised ads were asked for
};

// A full-screen ad to put on screen. Callbacks run on the main thread.
struct Presentation {
  AdFormat format = AdFormat::Interstitial;
  std::string sdk;
  std::string unitId;
  std::function<void()> onOpened;
  std::function<void()> onReward;  // rewarded formats: once, when the countdown ends
  std::function<void()> onClicked;
  std::function<void()> onClosed;  // once, after the overlay is gone
};

Config& config();
// Reads the settings again (and forgets in-memory changes).
void resetConfig();

// --- main-thread delivery ---
// Runs fn after `realSeconds` of real time (at the next frame when 0 or less).
void after(float realSeconds, std::function<void()> fn);
// Runs fn during the next frame's update step. With makeHost false the call is dropped
// when the network's host is gone (while an engine shuts down).
void nextUpdate(std::function<void()> fn, bool makeHost = true);

// --- journal ---
void record(std::string sdk, std::string action, AdFormat format, std::string unitId, std::string detail = {});
const std::vector<JournalEntry>& journal();
void clearJournal();
// How many entries match (an empty sdk matches both SDKs).
int count(std::string_view action, AdFormat format, std::string_view sdk = {});

// The object that owns the network's timed sequences and its main-thread queue; it lives
// in the persistent scene and is made when first needed.
class AdNetworkHost : public Component {
  ENG_COMPONENT(AdNetworkHost)
 public:
  void update() override;
  std::vector<std::function<void()>> queue;
};

}  // namespace eng::testads
