/*
 * Keeps one message band in the persistent scene and reuses it for later messages. Showing a text
 * records it in the context's state, builds the band if the state refers to none, then sets a
 * deadline and activates it. The band's own update deactivates it once that deadline has passed.
 */
#include "platform/ui/notice.h"

#include "platform/core/context.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/io/reflection.h"
#include "platform/ui/canvas.h"

namespace eng {
namespace {

struct State {
  Ref<PlayerNotice> host;
  std::string lastText;
};

std::string& lastText() { return context().get<State>().lastText; }

GameObject* child(GameObject& parent, const std::string& name) {
  GameObject* g = Engine::current().scenes.persistentScene().createRoot(name);
  g->setParent(&parent);
  return g;
}

// The band: a root canvas above everything, a dark strip across the top, the text on it.
PlayerNotice* makeHost() {
  GameObject* root = Engine::current().scenes.persistentScene().createRoot("PlayerNotice");
  root->addComponent<Canvas>()->sortingOrder = 32000;
  GameObject* band = child(*root, "Band");
  Transform& t = band->transform();
  // Both anchors and the pivot sit at the parent's top edge, so the 140 units of height hang down
  // from it, while a width delta of 0 keeps the parent's full width.
  t.anchorMin = {0, 1};
  t.anchorMax = {1, 1};
  t.pivot = {0.5f, 1};
  t.sizeDelta = {0, 140};
  auto* back = band->addComponent<Image>();
  back->color = {0, 0, 0, 0.8f};
  back->raycastTarget = false;
  GameObject* line = child(*band, "Text");
  line->transform().anchorMin = {0, 0};
  line->transform().anchorMax = {1, 1};
  line->transform().sizeDelta = {-60, 0};
  auto* text = line->addComponent<Text>();
  text->fontSize = 38;
  text->bestFit = true;
  // Angle brackets in a message show as they are instead of being read as tags.
  text->richText = false;
  text->raycastTarget = false;
  auto* host = root->addComponent<PlayerNotice>();
  host->label = text;
  return host;
}

}  // namespace

ENG_REGISTER_COMPONENT(PlayerNotice)
void PlayerNotice::reflect(Reflect<PlayerNotice>& r) { r.field("label", &PlayerNotice::label); }

void PlayerNotice::show(const std::string& text) {
  // Recorded before the engine check, so last() reports the message even when nothing can be
  // drawn.
  lastText() = text;
  if (!Engine::exists()) return;
  State& s = context().get<State>();
  PlayerNotice* host = s.host.get();
  if (!host) s.host = host = makeHost();
  if (Text* t = host->label.get()) t->text = text;
  // Each call restarts the full time: a second message 4 seconds after the first ends at 10, not
  // 6.
  host->until_ = Time::realtimeExact() + kShownSeconds;
  host->gameObject().setActive(true);
}

const std::string& PlayerNotice::last() { return lastText(); }

std::string PlayerNotice::showing() {
  if (!Engine::exists()) return {};
  PlayerNotice* host = context().get<State>().host.get();
  // The label keeps its old text after the band is hidden, so activity decides whether anything is
  // showing.
  if (!host || !host->gameObject().activeInHierarchy()) return {};
  Text* t = host->label.get();
  return t ? t->text : std::string();
}

void PlayerNotice::update() {
  if (Time::realtimeExact() >= until_) gameObject().setActive(false);
}

}  // namespace eng
