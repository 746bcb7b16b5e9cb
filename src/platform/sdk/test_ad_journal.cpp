/*
 * Keeps the test ad network's settings, its journal and the delivery of its callbacks. The state
 * belongs to the running engine, and a host component made on demand supplies what callbacks need:
 * routines for timed ones and a queue, emptied in its update, for those due next frame. Settings
 * are read on first use and then stay in memory, where callers may change them.
 */
#include "platform/sdk/test_ad_journal.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/io/settings.h"
#include "platform/routine/routine.h"
#include "platform/sdk/per_engine.h"
#include "platform/sdk/privacy.h"
#include "platform/core/warn.h"

namespace eng::testads {

namespace {

// What the network keeps for one engine's lifetime.
struct State {
  bool configured = false;
  Config config;
  std::vector<JournalEntry> journal;
  Ref<AdNetworkHost> host;
};

State& state() { return sdk::perEngine<State>(); }

Config readConfig() {
  Config c;
  std::string fill = Settings::string("testAdNetwork.fill", "all");
  if (fill != "all" && fill != "none") ENG_WARN("test ad network", "testAdNetwork.fill must be \"all\" or \"none\"; using all");
  c.fill = fill != "none";
  auto seconds = [](const char* key, float fallback) {
    float v = Settings::number(key, fallback);
    // Written as a negated range so that NaN, which fails both comparisons, is also replaced by
    // the default.
    if (!(v >= 0 && v <= 600)) {
      ENG_WARN("test ad network", std::string(key) + " must be between 0 and 600 seconds; using the default");
      return fallback;
    }
    return v;
  };
  c.initSeconds = seconds("testAdNetwork.initSeconds", c.initSeconds);
  c.loadSeconds = seconds("testAdNetwork.loadSeconds", c.loadSeconds);
  c.rewardSeconds = seconds("testAdNetwork.rewardSeconds", c.rewardSeconds);
  std::string viewer = Settings::string("testAdNetwork.viewer", "Player");
  bool known = false;
  for (auto& e : enumEntries(Viewer{}))
    if (viewer == e.name) {
      c.viewer = static_cast<Viewer>(e.value);
      known = true;
    }
  if (!known) ENG_WARN("test ad network", "testAdNetwork.viewer '" + viewer + "' is unknown; using Player");
  return c;
}

// The host, made in the persistent scene when missing (nullptr without an engine).
AdNetworkHost* host(bool create = true) {
  // The reference is checked on each call, so a host that has gone is replaced by a new one unless
  // `create` is false.
  State& s = state();
  if (AdNetworkHost* h = s.host.get()) return h;
  if (!create || !Engine::exists()) return nullptr;
  GameObject* g = Engine::current().scenes.persistentScene().createRoot("TestAdNetwork");
  s.host = g->addComponent<AdNetworkHost>();
  return s.host.get();
}

// Both parameters are taken by value because the coroutine outlives the call that starts it; a
// reference would dangle after the first wait.
Routine delayed(float seconds, std::function<void()> fn) {
  co_await waitRealtime(seconds);
  fn();
}

}  // namespace

ENG_REGISTER_COMPONENT(AdNetworkHost)
void AdNetworkHost::reflect(Reflect<AdNetworkHost>&) {}

// Runs queued callbacks in the order they were pushed. The batch moves to a local first, so a
// callback that calls nextUpdate() does not grow the vector being looped over.
void AdNetworkHost::update() {
  // Work queued while this runs waits for the next frame.
  auto work = std::move(queue);
  // A moved-from vector is only promised to be valid, not empty, so it is cleared before callbacks
  // can push to it.
  queue.clear();
  for (auto& fn : work) Engine::guarded("test ad network callback", fn);
}

// Returns a reference to the stored settings, so a change made through it holds until
// resetConfig() or a new engine.
Config& config() {
  State& s = state();
  if (!s.configured) {
    s.config = readConfig();
    s.configured = true;
  }
  return s.config;
}

void resetConfig() {
  State& s = state();
  s.config = readConfig();
  s.configured = true;
}

void after(float realSeconds, std::function<void()> fn) {
  AdNetworkHost* h = host();
  if (!h) {
    ENG_WARN("test ad network", "test ad network: no engine; a callback is dropped");
    return;
  }
  h->startRoutine(delayed(realSeconds, std::move(fn)));
}

// `makeHost` matters only when there is no host; an existing one takes the callback either way.
void nextUpdate(std::function<void()> fn, bool makeHost) {
  if (AdNetworkHost* h = host(makeHost)) h->queue.push_back(std::move(fn));
}

void record(std::string sdk, std::string action, AdFormat format, std::string unitId, std::string detail) {
  JournalEntry e;
  if (Engine::exists()) {
    e.time = Engine::current().clock.time;
    e.realtime = Engine::current().clock.realtime;
  }
  e.sdk = std::move(sdk);
  e.action = std::move(action);
  e.format = format;
  e.unitId = std::move(unitId);
  e.detail = std::move(detail);
  // Consent is read at the moment of the request, so an entry keeps the choice that applied then.
  // Other actions leave `personalised` false, which says nothing about consent.
  if (e.action == "load" || e.action == "create") {
    e.personalised = privacy::consented();
    Log::info("test ad network: " + e.sdk + " SDK ad request (" + enumName(e.format) + "), " +
              (e.personalised ? "personalised: yes (npa=0)" : "personalised: no (npa=1)"));
  }
  state().journal.push_back(std::move(e));
}

const std::vector<JournalEntry>& journal() { return state().journal; }
void clearJournal() { state().journal.clear(); }

int count(std::string_view action, AdFormat format, std::string_view sdk) {
  int n = 0;
  // Each match adds 1. With one Banner "load" from each SDK, an empty `sdk` gives 2 and "first"
  // gives 1.
  for (auto& e : state().journal) n += e.action == action && e.format == format && (sdk.empty() || e.sdk == sdk);
  return n;
}

}  // namespace eng::testads
