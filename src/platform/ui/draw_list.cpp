/*
 * Flattens the loaded scenes into one sorted list of items and answers which item lies under a
 * point. build() sends a Walker down each root, carrying the parent's placement, the clip
 * rectangle and the filter's choice from object to child. Each drawable component, and on request
 * each box collider, becomes an item with its mapping and sort keys. After a stable sort,
 * raycast() reads the list backwards so the last drawn item is hit first.
 */
#include "platform/ui/draw_list.h"

#include <algorithm>

#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/collider.h"
#include "platform/ui/graphic.h"
#include "platform/ui/particle_system.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/renderers.h"
#include "platform/ui/system_overlay.h"

namespace eng {

GameObject& DrawItem::object() const { return component->gameObject(); }

bool DrawItem::hits(Vec2 p) const {
  if (clipped && !clip.contains(p)) return false;
  return quad().contains(p);
}

namespace {

struct Walker {
  std::vector<DrawItem>& out;
  const Camera* camera;
  bool withColliders;
  const DrawFilter* filter = nullptr;
  bool underCanvas = false;
  int canvasOrder = 0;

  void add(DrawItem item, const Placement& p, const CanvasMapping& m, bool clipped, const Rect& clip, int rendererOrder) {
    item.mapping = m;
    // A collider's item already holds its own box, which the layout rectangle must not replace.
    if (item.kind != DrawKind::Collider) item.rect = p.rect;
    item.clipped = clipped;
    item.clip = clip;
    // A sprite with sortingOrder 5 gets keys (1, 5) under a canvas of order 1, but (5, 0) outside
    // a canvas, where it competes directly with the canvas orders.
    if (underCanvas) {
      item.order1 = canvasOrder;
      item.order2 = rendererOrder;
    } else {
      item.order1 = rendererOrder;
    }
    out.push_back(item);
  }

  static bool listed(const std::vector<const GameObject*>& list, const GameObject& g) {
    return std::find(list.begin(), list.end(), &g) != list.end();
  }

  // Adds the object's own items before its children's, which gives the hierarchy order that the
  // later sort relies on. An inactive or left-out object ends the walk for its whole subtree.
  void visit(const GameObject& g, const Placement* parent, bool clipped, Rect clip, bool taken) {
    if (!g.activeSelf()) return;
    if (filter) {
      if (listed(filter->leaveOut, g)) return;
      if (!filter->systemOverlays)
        if (auto* mark = g.getComponent<SystemOverlay>(); mark && mark->enabled()) return;
      // Once an object is listed, its descendants are taken as well.
      taken = taken || listed(filter->only, g);
    }
    Placement p = placeChild(parent, g.transform());
    CanvasMapping m = project(p, camera);
    bool masks = false;
    const Button* button = nullptr;
    // Marks where this object's items begin, so the button can be attached to them after the loop,
    // wherever it stands among the components.
    size_t first = out.size();
    for (auto& owned : g.components()) {
      Component* c = owned.get();
      if (c->destroying()) continue;
      if (auto* b = dynamic_cast<Button*>(c)) {
        if (!button) button = b;
        continue;
      }
      if (!c->enabled()) continue;
      // Masks are still noted on objects that are not taken, because they clip descendants that
      // may be.
      if (!taken && !dynamic_cast<RectMask2D*>(c)) continue;
      if (auto* gr = dynamic_cast<Graphic*>(c)) {
        if (!m.visible) continue;
        DrawItem it;
        it.component = c;
        it.raycastTarget = gr->raycastTarget;
        if (dynamic_cast<Image*>(c)) {
          it.kind = DrawKind::Image;
        } else if (dynamic_cast<Text*>(c)) {
          it.kind = DrawKind::Text;
        } else {
          continue;  // the plain base draws nothing
        }
        add(it, p, m, clipped, clip, 0);
      } else if (auto* r = dynamic_cast<Renderer*>(c)) {
        if (!m.visible) continue;
        DrawItem it;
        it.component = c;
        it.kind = dynamic_cast<SpriteRenderer*>(c) ? DrawKind::SpriteRenderer : DrawKind::MeshRenderer;
        add(it, p, m, clipped, clip, r->sortingOrder);
      } else if (auto* box = dynamic_cast<BoxCollider2D*>(c)) {
        if (!withColliders || !m.visible) continue;
        DrawItem it;
        it.component = c;
        it.kind = DrawKind::Collider;
        it.rect = box->localRect();
        it.raycastTarget = true;
        add(it, p, m, clipped, clip, 0);
      } else if (dynamic_cast<ParticleSystem*>(c)) {
        if (!m.visible) continue;
        DrawItem it;
        it.component = c;
        it.kind = DrawKind::Particles;
        add(it, p, m, clipped, clip, 0);
      } else if (dynamic_cast<RectMask2D*>(c)) {
        masks = true;
      }
    }
    // Runs before the children are visited, so their items do not get this button. The first
    // Button found decides; if it is disabled, none is attached.
    if (button && button->enabled())
      for (size_t i = first; i < out.size(); ++i) out[i].button = button;
    if (g.childCount() == 0) return;
    if (masks) {
      // The clip is the upright bounding box of the mask on the canvas, narrowed by the masks
      // above. It is set after the object's own items were added, so a mask does not clip its own
      // object.
      Rect own = quadOf(m, p.rect).bounds();
      clip = clipped ? intersect(clip, own) : own;
      clipped = true;
    }
    for (size_t i = 0; i < g.childCount(); ++i) visit(*g.child(i), &p, clipped, clip, taken);
  }
};

}  // namespace

Rect visibleRectOf(const GameObject& object) {
  Rect r = intersect(canvasQuadOf(object).bounds(), Rect{-540, -960, 540, 960});
  // Starts at the parent for the same reason as in the walk: an object's own mask does not cut it.
  for (const GameObject* g = object.parent(); g; g = g->parent())
    if (auto* mask = g->getComponent<RectMask2D>(); mask && mask->enabled()) r = intersect(r, canvasQuadOf(*g).bounds());
  // An element at x 600 to 700 meets the canvas edge at 540 and comes out 60 negative; xMax is
  // moved to 600 to give width 0.
  if (r.width() < 0) r.xMax = r.xMin;
  if (r.height() < 0) r.yMax = r.yMin;
  return r;
}

void DrawList::build(SceneManager& scenes, const Camera* camera, bool withColliders, const DrawFilter* filter) {
  items_.clear();
  Walker w{items_, camera, withColliders, filter};
  for (Scene* scene : scenes.loadedScenes()) {
    for (auto& root : scene->roots()) {
      const Canvas* canvas = root->getComponent<Canvas>();
      // The walker is shared by all roots, so both canvas values must be set anew for each one.
      w.underCanvas = canvas != nullptr;
      w.canvasOrder = canvas ? canvas->sortingOrder : 0;
      w.visit(*root, nullptr, false, Rect{}, filter == nullptr || filter->all);
    }
  }
  // Stability matters: items with equal keys must keep the order in which the walk added them.
  std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
    return a.order1 != b.order1 ? a.order1 < b.order1 : a.order2 < b.order2;
  });
}

// The pointer refers into items_ and is invalid once the list is built again.
const DrawItem* DrawList::raycast(Vec2 point) const {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it)
    if (it->raycastTarget && it->hits(point)) return &*it;
  return nullptr;
}

}  // namespace eng
