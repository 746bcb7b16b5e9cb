/*
 * Routes each frame's input to component hooks: step() handles focus, then the back key, then the
 * pointer, and last the collider triggers. A press stores its receiver and the ScrollRect above
 * it, and later frames work on that stored pair until the release clears it. Contacts also persist
 * between frames, which is how entering, staying and parting are told apart. Objects kept across
 * frames are held as Refs and looked up again, since hooks may destroy them.
 */
#include "platform/ui/event_system.h"
#include "platform/io/reflection.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/collider.h"
#include "platform/ui/focus.h"
#include "platform/ui/input_field.h"
#include "platform/ui/pointer_target.h"
#include "platform/ui/scroll_rect.h"

namespace eng {
namespace {

// Calls a hook on the enabled components of an active object. The components are first copied as
// Refs because a hook may change the object's component list, and each is checked again just
// before its turn.
template <class Fn>
void sendTo(GameObject* g, const char* hook, Fn fn) {
  if (!g || !g->alive() || !g->activeInHierarchy()) return;
  std::vector<Ref<Component>> targets;
  for (auto& c : g->components()) targets.emplace_back(c.get());
  for (auto& ref : targets) {
    Component* c = ref.get();
    if (!c || c->destroying() || !c->isActiveAndEnabled()) continue;
    Engine::guarded(c->typeName() + "." + hook, [&] { fn(*c); });
  }
}

// The search starts at the object itself, so a ScrollRect that received the press is its own
// scroller. Disabled ones are passed over for one higher up.
ScrollRect* scrollAbove(GameObject* g) {
  for (; g; g = g->parent())
    if (auto* s = g->getComponent<ScrollRect>(); s && s->isActiveAndEnabled()) return s;
  return nullptr;
}

// Strict comparisons: boxes spanning 0 to 10 and 10 to 20 share an edge but do not overlap.
bool overlaps(const Rect& a, const Rect& b) { return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax; }

}  // namespace

// Each rectangle goes into the cells of a grid it covers (about one cell per rectangle);
// only rectangles sharing a cell are compared, so the work grows with the number of
// rectangles, not its square. Rectangles covering many cells are compared with all others.
std::vector<std::pair<size_t, size_t>> overlappingPairs(const std::vector<Rect>& rects) {
  constexpr int kMaxCells = 16;
  std::vector<std::pair<size_t, size_t>> pairs;
  std::vector<size_t> usable;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (size_t i = 0; i < rects.size(); ++i) {
    const Rect& r = rects[i];
    // A broken rectangle overlaps nothing.
    if (!(std::isfinite(r.xMin) && std::isfinite(r.xMax) && std::isfinite(r.yMin) && std::isfinite(r.yMax))) continue;
    if (usable.empty()) {
      x0 = r.xMin, y0 = r.yMin, x1 = r.xMax, y1 = r.yMax;
    } else {
      x0 = std::min(x0, r.xMin), y0 = std::min(y0, r.yMin), x1 = std::max(x1, r.xMax), y1 = std::max(y1, r.yMax);
    }
    usable.push_back(i);
  }
  if (usable.size() < 2) return pairs;
  // The lower bound keeps the divisions below from dividing by zero when all rectangles lie on one
  // line or point.
  double w = std::max(static_cast<double>(x1) - x0, 1e-3), h = std::max(static_cast<double>(y1) - y0, 1e-3);
  double n = static_cast<double>(usable.size());
  // Columns follow the shape of the covered area: 8 rectangles in 200 x 100 give sqrt(8 * 2) = 4
  // columns and 8 / 4 = 2 rows, so cells of 50 x 50.
  int gw = std::clamp(static_cast<int>(std::ceil(std::sqrt(n * w / h))), 1, 4096);
  int gh = std::clamp(static_cast<int>(std::ceil(n / gw)), 1, 4096);
  double cw = w / gw, ch = h / gh;
  // The far edge divides to count itself (200 / 50 = 4 of 4 columns); the clamp puts it into the
  // last cell.
  auto cell = [](double v, double origin, double size, int count) {
    return std::clamp(static_cast<int>((v - origin) / size), 0, count - 1);
  };
  // (cell, rectangle) entries, counted into their cells.
  std::vector<size_t> big;
  std::vector<std::pair<int, size_t>> entries;
  for (size_t i : usable) {
    const Rect& r = rects[i];
    int cx0 = cell(r.xMin, x0, cw, gw), cx1 = cell(r.xMax, x0, cw, gw), cy0 = cell(r.yMin, y0, ch, gh),
        cy1 = cell(r.yMax, y0, ch, gh);
    // A rectangle over 5 x 4 = 20 cells exceeds the limit and gets no grid entries, so the loop
    // over big must find all its pairs.
    if ((cx1 - cx0 + 1) * (cy1 - cy0 + 1) > kMaxCells) {
      big.push_back(i);
      continue;
    }
    for (int cy = cy0; cy <= cy1; ++cy)
      for (int cx = cx0; cx <= cx1; ++cx) entries.emplace_back(cy * gw + cx, i);
  }
  // Counting sort by cell. Counts are stored one slot late, so after the running sum cell c owns
  // start[c] up to start[c + 1]: counts 2, 0, 3 become 0, 2, 2, 5.
  std::vector<size_t> start(static_cast<size_t>(gw) * gh + 1, 0);
  for (auto& e : entries) ++start[static_cast<size_t>(e.first) + 1];
  for (size_t c = 1; c < start.size(); ++c) start[c] += start[c - 1];
  std::vector<size_t> inCell(entries.size());
  // A separate copy of the write positions, because start must stay intact for the pair loop.
  std::vector<size_t> fill(start.begin(), start.end() - 1);
  for (auto& e : entries) inCell[fill[static_cast<size_t>(e.first)]++] = e.second;
  for (size_t c = 0; c + 1 < start.size(); ++c)
    for (size_t a = start[c]; a < start[c + 1]; ++a)
      for (size_t b = a + 1; b < start[c + 1]; ++b) {
        size_t i = inCell[a], j = inCell[b];
        if (overlaps(rects[i], rects[j])) pairs.emplace_back(std::min(i, j), std::max(i, j));
      }
  for (size_t i : big)
    for (size_t j : usable)
      if (i != j && overlaps(rects[i], rects[j])) pairs.emplace_back(std::min(i, j), std::max(i, j));
  // Rectangles sharing several cells, and two big ones, yield the same pair more than once.
  // Sorting brings the duplicates together for unique and fixes the order in which triggerPass
  // sends its calls.
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  return pairs;
}

namespace {}  // namespace

// Builds a whole draw list on each call; for several queries, build one list and use receiverIn.
GameObject* EventSystem::receiverAt(SceneManager& scenes, Vec2 point) {
  DrawList list;
  list.build(scenes, Camera::main(), true);
  return receiverIn(list, point);
}

GameObject* EventSystem::receiverIn(const DrawList& list, Vec2 point) { return pointerReceiverIn(list, point); }

ENG_REGISTER_COMPONENT(BackKey)
void BackKey::reflect(Reflect<BackKey>& r) { r.field("whileActive", &BackKey::whileActive); }

Button* EventSystem::backTarget(SceneManager& scenes) {
  DrawList list;
  list.build(scenes, Camera::main(), true);
  // Items are contiguous, so a hit's distance from this pointer is its drawing index, and the
  // highest index is on top.
  const DrawItem* first = list.items().data();
  Button* best = nullptr;
  ptrdiff_t bestOrder = -1;
  for (Button* b : findObjectsOfType<Button>()) {
    GameObject& g = b->gameObject();
    if (!b->interactable || !b->enabled() || !g.activeInHierarchy()) continue;
    auto* mark = g.getComponent<BackKey>();
    if (g.name != "Close" && g.name != "Back" && !mark) continue;
    // A null whileActive sets no condition.
    if (GameObject* w = mark ? mark->whileActive.get() : nullptr; w && !w->activeInHierarchy()) continue;
    // Tests the centre of the part that shows, so a button half hidden by a mask is probed where a
    // finger could reach it.
    Rect r = visibleRectOf(g);
    if (r.width() <= 0 || r.height() <= 0) continue;
    const DrawItem* hit = list.raycast({(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2});
    if (!hit || pointerReceiver(hit->object()) != &g) continue;  // covered, or not where it is drawn
    if (hit - first > bestOrder) {
      bestOrder = hit - first;
      best = b;
    }
  }
  return best;
}

void EventSystem::step(SceneManager& scenes, Input& input) {
  focus::step(scenes, input);
  if (input.back) {
    // Calls press() directly: no pointer hooks run, and a pointer press in progress keeps its
    // state.
    if (Button* b = backTarget(scenes)) {
      Log::info("back key: " + b->gameObject().path());
      b->press();
    }
  }
  pointerPass(scenes, input);
  triggerPass(scenes);
}

void EventSystem::pointerPass(SceneManager& scenes, Input& input) {
  // Press, move and release are handled in this order, so a tap that begins and ends within one
  // frame still gets both its down and up hooks.
  if (input.pointerPressed) {
    if (held_) release(scenes, input);  // a release we never saw
    press(scenes, input);
  }
  if (held_ && (input.pointer.x != lastPos_.x || input.pointer.y != lastPos_.y)) {
    GameObject* r = receiver_.get();
    ScrollRect* s = scroll_.get();
    float dx = input.pointer.x - pressPos_.x, dy = input.pointer.y - pressPos_.y;
    // Measured from the press point, so slow movement adds up: 9 across and 8 up is about 12.04
    // and starts a scroll, 8 and 8 is about 11.3 and does not.
    if (!scrolling_ && s && !(r && r->getComponent<Collider2D>()) && std::sqrt(dx * dx + dy * dy) > kDragThreshold) {
      scrolling_ = cancelled_ = true;
      // When the ScrollRect's own object is the receiver, its onPointerUp waits for release().
      if (r && r != &s->gameObject()) {
        PointerEvent e{input.pointer, pressPos_};
        sendTo(r, "onPointerUp", [&](Component& c) { c.onPointerUp(e); });
      }
      s->beginDrag(pressPos_);
    }
    if (scrolling_) {
      if (s) s->dragTo(input.pointer);
    } else if (r) {
      PointerEvent e{input.pointer, pressPos_};
      sendTo(r, "onDrag", [&](Component& c) { c.onDrag(e); });
    }
    lastPos_ = input.pointer;
  }
  if (input.pointerReleased) release(scenes, input);
  if ((input.wheel.x != 0 || input.wheel.y != 0) && !held_)
    if (ScrollRect* s = scrollAbove(receiverAt(scenes, input.pointer))) s->scrollWheel(input.wheel);
}

void EventSystem::press(SceneManager& scenes, const Input& input) {
  // Returning before held_ is set drops the whole gesture: later moves and the release find
  // nothing held.
  if (Time::realtimeExact() - input.overlayGoneAt < kQuietAfterOverlay) {
    Log::info("a tap just after an overlay closed goes nowhere");
    return;
  }
  GameObject* r = receiverAt(scenes, input.pointer);
  // Pressing anywhere but a focused input field ends its editing.
  for (InputField* f : findObjectsOfType<InputField>()) {
    if (!f->focused || (r && &f->gameObject() == r)) continue;
    f->focused = false;
    Engine::guarded("InputField.onEndEdit", [f] { f->onEndEdit.invoke(); });
  }
  // Set even when nothing was hit, which also blocks the wheel until release. The state is stored
  // before onPointerDown runs, so pressedObject() is already right inside that hook.
  held_ = true;
  scrolling_ = cancelled_ = false;
  pressPos_ = lastPos_ = input.pointer;
  receiver_ = r;
  scroll_ = scrollAbove(r);
  PointerEvent e{input.pointer, pressPos_};
  sendTo(r, "onPointerDown", [&](Component& c) { c.onPointerDown(e); });
}

void EventSystem::release(SceneManager& scenes, const Input& input) {
  if (!held_) return;
  held_ = false;
  GameObject* r = receiver_.get();
  PointerEvent e{input.pointer, pressPos_};
  if (scrolling_) {
    if (ScrollRect* s = scroll_.get()) {
      s->endDrag();
      // Other receivers already got onPointerUp when the scroll began.
      if (r == &s->gameObject()) sendTo(r, "onPointerUp", [&](Component& c) { c.onPointerUp(e); });
    }
  } else if (r) {
    sendTo(r, "onPointerUp", [&](Component& c) { c.onPointerUp(e); });
    // The receiver is looked up afresh after onPointerUp, so a panel opened by that hook can block
    // the click.
    if (!cancelled_ && receiverAt(scenes, input.pointer) == r)
      sendTo(r, "onPointerClick", [&](Component& c) { c.onPointerClick(e); });
  }
  // Cleared after the hooks, so pressedObject() still names the receiver during the click.
  receiver_.reset();
  scroll_.reset();
  scrolling_ = cancelled_ = false;
}

void EventSystem::triggerPass(SceneManager& scenes) {
  std::vector<Collider2D*> colliders;
  for (Scene* s : scenes.loadedScenes())
    for (auto& root : s->roots())
      for (BoxCollider2D* b : root->getComponentsInChildren<BoxCollider2D>())
        if (b->isActiveAndEnabled()) colliders.push_back(b);
  // Contacts not marked again below count as parted, including when fewer than two colliders
  // remain and the pair search is skipped.
  for (auto& c : contacts_) c.touching = false;
  if (colliders.size() >= 2) {
    std::vector<Rect> rects;
    rects.reserve(colliders.size());
    const Camera* camera = Camera::main();
    for (Collider2D* c : colliders) rects.push_back(c->canvasRect(camera));
    // Pairs whose rectangles overlap, found through a grid of about one cell per collider,
    // then taken in the order of the collider list (i before j) as a double loop would.
    std::vector<std::pair<size_t, size_t>> pairs = overlappingPairs(rects);
    // Known contacts by their two colliders, either way round.
    auto keyOf = [](const Collider2D* a, const Collider2D* b) { return a < b ? std::make_pair(a, b) : std::make_pair(b, a); };
    // Contacts with a destroyed side are left out, so they cannot match a current pair.
    std::map<std::pair<const Collider2D*, const Collider2D*>, size_t> known;
    for (size_t i = 0; i < contacts_.size(); ++i)
      if (contacts_[i].a.get() && contacts_[i].b.get()) known[keyOf(contacts_[i].a.get(), contacts_[i].b.get())] = i;
    for (auto [i, j] : pairs) {
      Collider2D* a = colliders[i];
      Collider2D* b = colliders[j];
      if (!(a->isTrigger || b->isTrigger) || &a->gameObject() == &b->gameObject()) continue;
      Contact* found = nullptr;
      if (auto it = known.find(keyOf(a, b)); it != known.end()) {
        Contact& c = contacts_[it->second];
        if ((c.a.get() == a && c.b.get() == b) || (c.a.get() == b && c.b.get() == a)) found = &c;
      }
      if (!found) {
        contacts_.push_back({a, b, true});
        known[keyOf(a, b)] = contacts_.size() - 1;
        found = &contacts_.back();
        sendTo(&a->gameObject(), "onTriggerEnter2D", [&](Component& c) { c.onTriggerEnter2D(*b); });
        sendTo(&b->gameObject(), "onTriggerEnter2D", [&](Component& c) { c.onTriggerEnter2D(*a); });
      }
      found->touching = true;
      // The calls above may have destroyed or disabled either collider.
      if (!found->a.get() || !found->b.get()) continue;
      sendTo(&a->gameObject(), "onTriggerStay2D", [&](Component& c) { c.onTriggerStay2D(*b); });
      sendTo(&b->gameObject(), "onTriggerStay2D", [&](Component& c) { c.onTriggerStay2D(*a); });
    }
  }
  // Parted contacts leave the list before any exit hook runs, so the hooks are sent from a
  // separate copy.
  std::vector<Contact> parted;
  for (auto it = contacts_.begin(); it != contacts_.end();) {
    if (it->touching && it->a.get() && it->b.get()) {
      ++it;
    } else {
      parted.push_back(*it);
      it = contacts_.erase(it);
    }
  }
  for (auto& c : parted) {
    Collider2D* a = c.a.get();
    Collider2D* b = c.b.get();
    if (!a || !b) continue;  // a destroyed collider cannot be named to the other one
    sendTo(&a->gameObject(), "onTriggerExit2D", [&](Component& x) { x.onTriggerExit2D(*b); });
    sendTo(&b->gameObject(), "onTriggerExit2D", [&](Component& x) { x.onTriggerExit2D(*a); });
  }
}

}  // namespace eng
