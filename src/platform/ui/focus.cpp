#include "platform/ui/focus.h"

#include <algorithm>
#include <cmath>

#include "platform/core/context.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/text_direction.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_space.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/pointer_target.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"

namespace eng::focus {
namespace {

struct State {
  Ref<GameObject> focused;
  bool visible = false;
  std::function<void(const std::string&)> announcer;
  std::string lastTitle;
  std::string lastLabel;
};

State& state() { return context().get<State>(); }

constexpr int64_t kTitleEvery = 6;  // frames

Vec2 centre(const Rect& r) { return {(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2}; }

bool focusable(const GameObject& g) {
  if (!g.activeInHierarchy()) return false;
  if (auto* b = g.getComponent<Button>(); b && b->enabled() && b->interactable) return true;
  if (auto* s = g.getComponent<Slider>(); s && s->enabled() && s->interactable) return true;
  if (auto* f = g.getComponent<InputField>(); f && f->enabled()) return true;
  return false;
}

void announce(const std::string& what) {
  State& s = state();
  if (s.announcer && !what.empty()) Engine::guarded("focus announcer", [&] { s.announcer(what); });
}

// The topmost active label named "Title" (a dialog's or panel's heading), else the scene's name.
std::string screenTitle(SceneManager& scenes) {
  std::string title = scenes.activeScene().name();
  DrawList list;
  list.build(scenes, Camera::main(), false);
  for (const DrawItem& item : list.items())
    if (item.kind == DrawKind::Text && item.object().name == "Title") {
      const std::string& t = static_cast<const Text&>(*item.component).text;
      if (!t.empty()) title = t;
    }
  return title;
}

ScrollRect* scrollAbove(const GameObject& g) {
  for (const GameObject* p = g.parent(); p; p = p->parent())
    if (auto* s = p->getComponent<ScrollRect>(); s && s->isActiveAndEnabled()) return s;
  return nullptr;
}

bool within(const GameObject* g, const GameObject& root) {
  for (; g; g = g->parent())
    if (g == &root) return true;
  return false;
}

// Where an object lies on the canvas, also when it is scrolled out of view.
Rect placeOf(const GameObject& g) { return canvasQuadOf(g).bounds(); }

void setFocus(GameObject* g) {
  State& s = state();
  s.focused = g;
  if (!g) return;
  // An item of a strip comes into view when the focus reaches it.
  if (ScrollRect* strip = scrollAbove(*g)) strip->scrollIntoView(*g);
  std::string label = labelOf(*g);
  if (label != s.lastLabel) announce(label);
  s.lastLabel = label;
}

size_t indexOf(const std::vector<GameObject*>& list, const GameObject* g) {
  auto it = std::find(list.begin(), list.end(), g);
  return it == list.end() ? list.size() : static_cast<size_t>(it - list.begin());
}

// The nearest candidate from `from` in a direction (dx, dy), or nullptr: distance along the
// way counts once, distance across it twice, so a neighbour in the same row or column wins.
GameObject* nearestToward(const std::vector<GameObject*>& list, const GameObject& from, float dx, float dy) {
  Rect own = placeOf(from);
  Vec2 c = centre(own);
  // Only what lies beyond the middle half of this one that way counts as being that way.
  const float beyond = std::abs(dx) * own.width() / 4 + std::abs(dy) * own.height() / 4;
  GameObject* best = nullptr;
  float bestScore = 0;
  for (GameObject* g : list) {
    if (g == &from) continue;
    Vec2 p = centre(placeOf(*g));
    float along = (p.x - c.x) * dx + (p.y - c.y) * dy;
    if (along <= std::max(beyond, 1.0f)) continue;
    float across = std::abs((p.x - c.x) * dy - (p.y - c.y) * dx);
    float score = along + 2 * across;
    if (!best || score < bestScore) {
      best = g;
      bestScore = score;
    }
  }
  return best;
}

void press(GameObject& g) {
  if (auto* b = g.getComponent<Button>(); b && b->enabled()) {
    Log::info("focus press: " + g.path());
    b->press();
  } else if (auto* f = g.getComponent<InputField>(); f && f->enabled()) {
    f->onPointerClick(PointerEvent{});
  }
}

// Ends the editing of a field the focus started; true when one was being edited.
bool endEditing() {
  bool any = false;
  for (InputField* f : findObjectsOfType<InputField>()) {
    if (!f->focused) continue;
    f->focused = false;
    any = true;
    Engine::guarded("InputField.onEndEdit", [f] { f->onEndEdit.invoke(); });
  }
  return any;
}

}  // namespace

std::vector<size_t> readingOrder(const std::vector<Rect>& rects, bool rightToLeft) {
  std::vector<size_t> order(rects.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Top to bottom first, then rows: a rectangle whose centre lies within half the height of
  // the row's first one belongs to that row.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return centre(rects[a]).y > centre(rects[b]).y; });
  std::vector<int> row(rects.size(), 0);
  int current = -1;
  float rowY = 0, rowHalf = 0;
  for (size_t i : order) {
    Vec2 c = centre(rects[i]);
    float half = rects[i].height() / 2;
    if (current < 0 || rowY - c.y > std::min(rowHalf, half)) {
      ++current;
      rowY = c.y;
      rowHalf = half;
    }
    row[i] = current;
  }
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (row[a] != row[b]) return row[a] < row[b];
    float xa = centre(rects[a]).x, xb = centre(rects[b]).x;
    return rightToLeft ? xa > xb : xa < xb;
  });
  return order;
}

std::vector<GameObject*> candidates(SceneManager& scenes) {
  DrawList list;
  list.build(scenes, Camera::main(), true);
  std::vector<GameObject*> found;
  std::vector<Rect> rects;
  auto consider = [&](Component* c) {
    GameObject& g = c->gameObject();
    if (std::find(found.begin(), found.end(), &g) != found.end() || !focusable(g)) return;
    if (ScrollRect* strip = scrollAbove(g)) {
      // In a strip: reachable when the strip itself is on top where it shows, wherever the
      // item is scrolled to (the focus scrolls it into view).
      Rect view = visibleRectOf(strip->gameObject());
      if (view.width() <= 0 || view.height() <= 0) return;
      if (!within(pointerReceiverIn(list, centre(view)), strip->gameObject())) return;
    } else {
      Rect r = visibleRectOf(g);
      if (r.width() <= 0 || r.height() <= 0) return;
      if (pointerReceiverIn(list, centre(r)) != &g) return;  // covered, or not where it is drawn
    }
    found.push_back(&g);
    rects.push_back(placeOf(g));
  };
  for (Button* b : findObjectsOfType<Button>()) consider(b);
  for (Slider* s : findObjectsOfType<Slider>()) consider(s);
  for (InputField* f : findObjectsOfType<InputField>()) consider(f);
  std::vector<GameObject*> ordered;
  for (size_t i : readingOrder(rects, textDirectionIsRightToLeft())) ordered.push_back(found[i]);
  return ordered;
}

GameObject* focused() { return state().focused.get(); }
bool visible() { return state().visible && state().focused.get(); }

Rect ringRect() {
  GameObject* g = visible() ? focused() : nullptr;
  return g && g->activeInHierarchy() ? visibleRectOf(*g) : Rect{};
}

std::string labelOf(const GameObject& object) {
  for (Text* t : object.getComponentsInChildren<Text>())
    if (!t->text.empty() && t->gameObject().name != "Placeholder") return t->text;
  return object.name;
}

void setAnnouncer(std::function<void(const std::string&)> announcer) { state().announcer = std::move(announcer); }

void step(SceneManager& scenes, Input& input) {
  State& s = state();
  if (input.pointerPressed || input.pointerMoved) s.visible = false;
  // The title is looked for a few times a second, not on every frame: a draw list a frame
  // would cost the browser more than a screen reader gains.
  if (s.announcer && Time::frameCount() % kTitleEvery == 0) {
    std::string title = screenTitle(scenes);
    if (title != s.lastTitle) announce(title);
    s.lastTitle = title;
  }
  if (input.navKeys.empty() && !s.visible) return;

  std::vector<GameObject*> list = candidates(scenes);
  GameObject* now = s.focused.get();
  if (now && indexOf(list, now) == list.size()) now = nullptr;  // gone, covered or off the screen
  if (!now && s.visible && !list.empty()) {
    setFocus(list.front());
    now = list.front();
  }
  const bool rtl = textDirectionIsRightToLeft();
  for (NavKey key : input.navKeys) {
    bool editing = std::any_of(list.begin(), list.end(), [](GameObject* g) {
      auto* f = g->getComponent<InputField>();
      return f && f->focused;
    });
    if (editing && (key == NavKey::Press || key == NavKey::Next || key == NavKey::Previous)) {
      endEditing();
      if (key == NavKey::Press) continue;
    } else if (editing) {
      continue;  // the arrows belong to the text being typed
    }
    if (list.empty()) {
      s.visible = true;
      continue;
    }
    if (!s.visible || !now) {
      // The first key shows the ring where it rests (on the first one when it rests nowhere).
      s.visible = true;
      if (!now) setFocus(now = list.front());
      if (key != NavKey::Press) continue;
    }
    size_t at = indexOf(list, now);
    auto around = [&](int by) {
      size_t n = list.size();
      return list[(at + n + static_cast<size_t>(by + static_cast<int>(n))) % n];
    };
    GameObject* next = now;
    auto* slider = now->getComponent<Slider>();
    switch (key) {
      case NavKey::Next:
        next = around(1);
        break;
      case NavKey::Previous:
        next = around(-1);
        break;
      case NavKey::Press:
        press(*now);
        break;
      case NavKey::Left:
      case NavKey::Right: {
        const bool right = key == NavKey::Right;
        if (slider && slider->enabled()) {
          slider->stepBy(right ? 1 : -1);
          break;
        }
        next = nearestToward(list, *now, right ? 1.0f : -1.0f, 0);
        if (!next) next = around(right != rtl ? 1 : -1);
        break;
      }
      case NavKey::Up:
      case NavKey::Down: {
        const bool down = key == NavKey::Down;
        next = nearestToward(list, *now, 0, down ? -1.0f : 1.0f);
        if (!next) next = around(down ? 1 : -1);
        break;
      }
    }
    if (next != now) setFocus(now = next);
    if (key == NavKey::Press) {
      // What the press opened or closed decides where the focus goes next frame.
      list = candidates(scenes);
      if (indexOf(list, now) == list.size()) now = nullptr;
    }
  }
}

}  // namespace eng::focus
