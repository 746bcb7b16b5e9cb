/*
 * Decides whether ad loads fill, and builds the full-screen overlay and the banner views from
 * scene templates. One overlay reference per engine enforces a single full-screen ad at a time,
 * and the query and close calls work through it. Views are held in a map by id, and callers use
 * only the id. Objects can be destroyed elsewhere, so each use checks the reference first.
 */
#include "platform/sdk/test_ad_network.h"

#include <map>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/io/assets.h"
#include "platform/io/scene_file.h"
#include "platform/sdk/per_engine.h"
#include "platform/sdk/test_ad_overlay.h"
#include "platform/ui/system_overlay.h"
#include "platform/core/warn.h"

namespace eng::testads {

namespace {

struct ViewRecord {
  Ref<GameObject> object;
  ViewSpec spec;
  // The visibility last asked for, kept apart from the object's own active state.
  bool visible = false;
};

// Everything the network knows belongs to one engine's lifetime.
struct State {
  Ref<TestAdOverlay> overlay;
  std::map<int, ViewRecord> views;
  // Starts at 1 because createView() returns 0 for failure.
  int nextView = 1;
};

State& state() { return sdk::perEngine<State>(); }

// Sets a layout rectangle from an anchor, a size and a margin-free placement.
void place(Transform& t, ViewAnchor a, Vec2 size) {
  // Starts at the centre, so each case sets only the axis that differs; y = 1 is the top edge.
  float x = 0.5f, y = 0.5f;
  switch (a) {
    case ViewAnchor::Top: y = 1; break;
    case ViewAnchor::Bottom: y = 0; break;
    case ViewAnchor::Center: break;
    case ViewAnchor::TopLeft: x = 0; y = 1; break;
    case ViewAnchor::TopRight: x = 1; y = 1; break;
    case ViewAnchor::BottomLeft: x = 0; y = 0; break;
    case ViewAnchor::BottomRight: x = 1; y = 0; break;
    case ViewAnchor::CenterLeft: x = 0; break;
    case ViewAnchor::CenterRight: x = 1; break;
  }
  // A spanning view stretches its anchors from 0 to 1 and adds no width: {0, 160} at Bottom gives
  // a full-width strip 160 high. {1080, 160} instead hangs from the bottom centre at its own
  // width.
  bool spans = size.x <= 0;
  t.anchorMin = {spans ? 0 : x, y};
  t.anchorMax = {spans ? 1 : x, y};
  t.pivot = {x, y};
  t.sizeDelta = {spans ? 0 : size.x, size.y};
  t.localPosition = {0, 0, 0};
}

// A root object copied from a template and kept across scene loads.
GameObject* makeFromTemplate(const std::string& name) {
  GameObject* tmpl = SceneFile::templateObject(name);
  if (!tmpl) return nullptr;
  GameObject* g = instantiate(*tmpl, nullptr);
  g->name = name;
  // Drawn over the game as an SDK's views are, never into a picture of it.
  markSystemOverlay(*g);
  // Without this a scene load would remove an ad that is still on screen.
  dontDestroyOnLoad(*g);
  return g;
}

}  // namespace

bool isPlaceholderId(std::string_view unitId) {
  // The prefix and suffix take 11 characters together, so a longer id has at least one between
  // them: "ENTER_A_HERE" (12) matches, "ENTER__HERE" (11) does not.
  return unitId.size() > 11 && unitId.starts_with("ENTER_") && unitId.ends_with("_HERE");
}

// Id errors come before the fill setting, so an empty id reports InvalidAdUnitId even when the
// network is set to no fill. The setting is read on each call, so a change applies to the next
// load.
LoadOutcome decideLoad(AdFormat, std::string_view unitId) {
  if (unitId.empty()) return {false, "InvalidAdUnitId", "The ad unit id is empty."};
  if (isPlaceholderId(unitId)) return {false, "InvalidAdUnitId", "The ad unit id is a placeholder."};
  if (!config().fill) return {false, "NoFill", "No fill."};
  return {true, {}, {}};
}

bool present(Presentation p) {
  State& s = state();
  // An overlay that has closed but is not yet destroyed does not block the next ad.
  if (s.overlay && !s.overlay->closed()) return false;
  if (!Engine::exists()) return false;
  GameObject* g = makeFromTemplate("TestAdOverlay");
  if (g) markSystemOverlay(*g).fullScreen = true;
  TestAdOverlay* overlay = g ? g->getComponent<TestAdOverlay>() : nullptr;
  if (!overlay) {
    ENG_WARN("test ad network", "test ad network: the full-screen ad overlay cannot be built");
    // The template was copied but lacks the component, so the copy is removed rather than left on
    // screen.
    if (g) destroy(g);
    return false;
  }
  s.overlay = overlay;
  overlay->begin(std::move(p));
  return true;
}

bool fullscreenShowing() {
  TestAdOverlay* o = state().overlay.get();
  return o && !o->closed();
}

AdFormat fullscreenFormat() {
  TestAdOverlay* o = state().overlay.get();
  // Interstitial is only a fallback for when there is no overlay; check fullscreenShowing() first.
  return o ? o->format() : AdFormat::Interstitial;
}

bool rewardPending() {
  TestAdOverlay* o = state().overlay.get();
  return o && o->rewardPending();
}

bool closeFullscreen() {
  TestAdOverlay* o = state().overlay.get();
  if (!o || o->closed()) return false;
  o->Close();
  return true;
}

int createView(ViewSpec spec) {
  State& s = state();
  if (!Engine::exists()) return 0;
  GameObject* g = makeFromTemplate("TestAdView");
  if (g) g->name = spec.name;
  TestAdView* view = g ? g->getComponent<TestAdView>() : nullptr;
  if (!view) {
    ENG_WARN("test ad network", "test ad network: the ad view cannot be built");
    if (g) destroy(g);
    return 0;
  }
  // Each part of the template is optional: a missing panel, background or art is skipped and the
  // view still counts as built.
  if (GameObject* panel = view->panel.get()) place(panel->transform(), spec.anchor, spec.size);
  if (Image* bg = view->background.get()) bg->color = spec.background;
  if (Image* art = view->art.get())
    art->sprite = Assets::sprite(spec.format == AdFormat::MRec ? "sprites/ads/ad_mrec.svg" : "sprites/ads/ad_banner.svg");
  g->setActive(false);
  // Taken only once the view is built, so failures use up no id, and an id is not reused after
  // destroyView().
  int id = s.nextView++;
  // The spec is moved last, because its name, anchor, size, colour and format are read above.
  s.views[id] = {Ref<GameObject>(g), std::move(spec), false};
  return id;
}

void setViewVisible(int id, bool visible) {
  auto& views = state().views;
  auto it = views.find(id);
  if (it == views.end()) return;
  it->second.visible = visible;
  if (GameObject* g = it->second.object.get()) g->setActive(visible);
}

void setViewBackground(int id, Color c) {
  auto& views = state().views;
  auto it = views.find(id);
  if (it == views.end()) return;
  // Kept in the record too, so the spec matches what is drawn.
  it->second.spec.background = c;
  if (GameObject* g = it->second.object.get())
    if (auto* view = g->getComponent<TestAdView>())
      if (Image* bg = view->background.get()) bg->color = c;
}

bool viewVisible(int id) {
  auto& views = state().views;
  auto it = views.find(id);
  // The object is tested as well as the flag, since a view removed by something else keeps its
  // record.
  return it != views.end() && it->second.visible && it->second.object;
}

void destroyView(int id) {
  if (!Engine::exists()) return;
  auto& views = state().views;
  auto it = views.find(id);
  if (it == views.end()) return;
  if (GameObject* g = it->second.object.get()) destroy(g);
  views.erase(it);
}

}  // namespace eng::testads
