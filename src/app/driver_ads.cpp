// Driver commands that choose what the local test ad network does; what each does is in
// their table at the end of this file.
// Loads already answered keep their answer; a change applies to the next load.
#include <cmath>
#include <string>

#include "app/driver_commands.h"
#include "platform/io/reflection.h"
#include "platform/sdk/test_ad_network.h"

namespace app {
namespace {

namespace testads = eng::testads;

// Frames after a close, so the SDKs' callbacks (delivered at the next update) have run.
constexpr int kSettleFrames = 2;

// With no full-screen ad up, "showing" is null and the format is not asked for.
eng::Json status() {
  const testads::Config& c = testads::config();
  eng::Json j = eng::Json::object();
  j["fill"] = c.fill ? "all" : "none";
  j["viewer"] = eng::enumName(c.viewer);
  j["initSeconds"] = c.initSeconds;
  j["loadSeconds"] = c.loadSeconds;
  j["rewardSeconds"] = c.rewardSeconds;
  j["showing"] = testads::fullscreenShowing() ? eng::Json(eng::enumName(testads::fullscreenFormat())) : eng::Json();
  j["rewardPending"] = testads::rewardPending();
  return j;
}

// Called after a close, so that the command's answer comes after the callbacks and the next
// command sees their effects.
void settle(Driver& d) { d.runFrames(kSettleFrames); }

// Picks the sub-command by its first argument and checks the arguments before changing a setting,
// so a refused line leaves the settings as they were. Returning null means there is no value to
// report, and the answer is a bare ok.
eng::Json ads(Driver& d, const std::vector<std::string>& args, const std::string&) {
  const char* usage =
      "usage: ads fill all|none | ads finish | ads close | ads viewer Player|WatchToEnd|CloseEarly | "
      "ads seconds init|load|reward S | ads status";
  if (args.empty()) throw DriverError(usage);
  const std::string& sub = args[0];
  testads::Config& c = testads::config();
  if (sub == "fill") {
    if (args.size() != 2 || (args[1] != "all" && args[1] != "none")) throw DriverError("usage: ads fill all|none");
    c.fill = args[1] == "all";
    return nullptr;
  }
  if (sub == "finish") {
    if (!testads::fullscreenShowing()) throw DriverError("ads finish: no full-screen ad is showing");
    // The countdown runs on real frames; bounded by its own length and a margin.
    int limit = static_cast<int>(std::ceil((c.rewardSeconds + 2) / d.step()));
    // Stops as soon as no reward is pending, so an ad without one runs no frame here. With a 5 s
    // countdown and a step of 1/60 s the limit is 420 frames, which keeps a stalled countdown from
    // hanging the run.
    for (int i = 0; i < limit && testads::rewardPending(); ++i) d.runFrame();
    if (testads::rewardPending()) throw DriverError("ads finish: the video did not reach its reward");
    // Closed only after the reward has been reached; an earlier close would earn nothing.
    testads::closeFullscreen();
    settle(d);
    return nullptr;
  }
  if (sub == "close") {
    // The result of the close itself tells whether an ad was up, so no separate test is needed.
    if (!testads::closeFullscreen()) throw DriverError("ads close: no full-screen ad is showing");
    settle(d);
    return nullptr;
  }
  if (sub == "viewer") {
    if (args.size() != 2) throw DriverError("usage: ads viewer Player|WatchToEnd|CloseEarly");
    // The value passed only selects the enum. Names are compared exactly, including case, and come
    // from the enum's own entries.
    for (auto& e : enumEntries(testads::Viewer{}))
      if (args[1] == e.name) {
        c.viewer = static_cast<testads::Viewer>(e.value);
        return nullptr;
      }
    throw DriverError("ads viewer: '" + args[1] + "' is not Player, WatchToEnd or CloseEarly");
  }
  if (sub == "seconds") {
    if (args.size() != 3) throw DriverError("usage: ads seconds init|load|reward S");
    float s = Driver::number(args[2], "ads seconds");
    // Written as a negated range so that NaN is refused too: its comparisons are false, which "s <
    // 0 || s > 600" would let through.
    if (!(s >= 0 && s <= 600)) throw DriverError("ads seconds: S must be between 0 and 600");
    if (args[1] == "init")
      c.initSeconds = s;
    else if (args[1] == "load")
      c.loadSeconds = s;
    else if (args[1] == "reward")
      c.rewardSeconds = s;
    else
      throw DriverError("ads seconds: '" + args[1] + "' is not init, load or reward");
    return nullptr;
  }
  if (sub == "status") return status();
  throw DriverError(usage);
}

}  // namespace

// Registers a single command word with one handler; the rows are its help forms. A new sub-command
// therefore needs a branch in the handler and a row here, and the usage text in the handler has to
// name it as well.
std::vector<CommandSpec> adCommands() {
  return {{"ads",
           ads,
           {{"ads fill all|none",
             "the local test ad network fills every valid ad unit / fails every later load with NoFill (the mediation SDK's "
             "`ENTER_..._HERE` placeholder units never fill)"},
            {"ads finish",
             "watch the full-screen test ad on screen to its end (a rewarded video's countdown runs on real frames until its "
             "reward) and close it; the reward event follows 0.5 s of game time after the reward, so once the ad is closed"},
            {"ads close", "close the full-screen test ad on screen at once (a video closed before its reward earns nothing)"},
            {"ads viewer Player|WatchToEnd|CloseEarly",
             "who ends later full-screen test ads: the player's close button (default), a viewer who watches to the end, or one "
             "who closes at once"},
            {"ads seconds init|load|reward S",
             "the test network's delays in real seconds: SDK start-up, answering a load, a rewarded video's countdown"},
            {"ads status",
             "the test network's settings and the full-screen ad on screen: "
             "`{\"fill\":\"all\",\"showing\":\"Rewarded\",\"rewardPending\":true,...}`"}}}};
}

}  // namespace app
