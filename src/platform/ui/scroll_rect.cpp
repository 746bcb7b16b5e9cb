/*
 * Scrolls by changing the content's localPosition. Pointer, wheel and clamping offsets are in
 * canvas space, and moveBy converts them to the content's parent space and drops the axes that are
 * switched off. A drag goes through beginDrag, dragTo and endDrag; meanwhile `update` works out
 * velocity_ from the movement since lastContent_, and after release it glides on that speed. The
 * wheel and the direct positioning methods zero the speed so that no glide follows them.
 */
#include "platform/ui/scroll_rect.h"

#include <cmath>
#include "platform/io/reflection.h"

#include "platform/core/engine.h"
#include "platform/ui/canvas_space.h"

namespace eng {

ENG_REGISTER_COMPONENT(ScrollRect)
void ScrollRect::reflect(Reflect<ScrollRect>& r) {
  r.field("content", &ScrollRect::content);
  r.field("viewport", &ScrollRect::viewport);
  r.field("horizontal", &ScrollRect::horizontal);
  r.field("vertical", &ScrollRect::vertical);
  r.field("inertia", &ScrollRect::inertia);
  r.field("decelerationRate", &ScrollRect::decelerationRate);
  r.method("setNormalizedPosition", &ScrollRect::setNormalizedPosition);
}

namespace {
// Linear map of canvas offsets into the content's parent space.
Affine2 canvasToParent(const GameObject& contentObject) {
  if (GameObject* p = contentObject.parent()) {
    Affine2 inv = canvasMappingOf(*p).toCanvas.inverse();
    // An offset has direction and length but no place, so the parent's own position must not enter
    // the map.
    inv.tx = inv.ty = 0;
    return inv;
  }
  return {};
}
}  // namespace

void ScrollRect::beginDrag(Vec2 canvasPoint) {
  GameObject* c = content.get();
  if (!c) return;
  dragging_ = true;
  startPointer_ = canvasPoint;
  // lastContent_ starts here as well, so the first speed measured does not include movement from
  // before the drag.
  startContent_ = lastContent_ = c->transform().localPosition;
  velocity_ = {};
}

void ScrollRect::dragTo(Vec2 canvasPoint) {
  GameObject* c = content.get();
  if (!c || !dragging_) return;
  // Each call starts again from the drag's start and applies the whole pointer offset. With 30
  // points of room, a pointer at 80 leaves the content at 30, and it moves back only once the
  // pointer is below 30.
  c->transform().localPosition = startContent_;
  moveBy(canvasPoint - startPointer_);
  clampContent();
}

// velocity_ is kept, since `update` uses it for the glide.
void ScrollRect::endDrag() { dragging_ = false; }

void ScrollRect::scrollWheel(Vec2 steps) {
  if (dragging_ || !content.get()) return;
  // Turning the wheel away from the player shows what is above (or to the left).
  Vec2 d{-steps.x * kWheelStep, -steps.y * kWheelStep};
  if (horizontal && !vertical) d.x += steps.y * kWheelStep;
  moveBy(d);
  velocity_ = {};
  clampContent();
  lastContent_ = content.get()->transform().localPosition;
}

void ScrollRect::moveBy(Vec2 canvasDelta) {
  GameObject* c = content.get();
  if (!c) return;
  Vec2 local = canvasToParent(*c).applyLinear(canvasDelta);
  if (!horizontal) local.x = 0;
  if (!vertical) local.y = 0;
  Vec3& pos = c->transform().localPosition;
  pos.x += local.x;
  pos.y += local.y;
}

Vec2 ScrollRect::clampOffset(bool& clampedX, bool& clampedY) const {
  clampedX = clampedY = false;
  GameObject* c = content.get();
  if (!c) return {};
  Rect vb = canvasQuadOf(view()).bounds();
  Rect cb = canvasQuadOf(*c).bounds();
  Vec2 d{};
  // Smaller content stays at the left and the top; larger content stops at the edges.
  if (horizontal) {
    // With a view from 0 to 300 and content 1000 wide, a left edge at 20 gives -20, and a right
    // edge at 250 gives +50.
    if (cb.width() <= vb.width() || cb.xMin > vb.xMin)
      d.x = vb.xMin - cb.xMin;
    else if (cb.xMax < vb.xMax)
      d.x = vb.xMax - cb.xMax;
  }
  if (vertical) {
    if (cb.height() <= vb.height() || cb.yMax < vb.yMax)
      d.y = vb.yMax - cb.yMax;
    else if (cb.yMin > vb.yMin)
      d.y = vb.yMin - cb.yMin;
  }
  // The small tolerance keeps rounding errors from counting as a clamp, which would stop the glide
  // in clampContent.
  clampedX = std::fabs(d.x) > 1e-3f;
  clampedY = std::fabs(d.y) > 1e-3f;
  return d;
}

void ScrollRect::clampContent() {
  bool cx = false, cy = false;
  Vec2 d = clampOffset(cx, cy);
  if (cx || cy) moveBy(d);
  if (cx) velocity_.x = 0;
  if (cy) velocity_.y = 0;
}

void ScrollRect::scrollIntoView(const GameObject& child) {
  Rect v = canvasQuadOf(view()).bounds();
  Rect r = canvasQuadOf(child).bounds();
  // A child that is too large or begins before the view is lined up at its start, one that ends
  // past it at its end, and one already inside gives 0.
  auto shift = [](float lo, float hi, float vLo, float vHi) {
    if (hi - lo > vHi - vLo || lo < vLo) return vLo - lo;
    if (hi > vHi) return vHi - hi;
    return 0.0f;
  };
  // Vertical strips read from the top: their start is the upper edge.
  Vec2 d{shift(r.xMin, r.xMax, v.xMin, v.xMax), -shift(-r.yMax, -r.yMin, -v.yMax, -v.yMin)};
  moveBy(d);
  clampContent();
  velocity_ = {};
}

void ScrollRect::setNormalizedPosition(float t) {
  GameObject* c = content.get();
  if (!c) return;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  Rect vb = canvasQuadOf(view()).bounds();
  Rect cb = canvasQuadOf(*c).bounds();
  Vec2 d{};
  // The first part brings the content to its start; the second adds the share `t` of the overflow.
  // A view of 300 and content of 1000 give -350 at 0.5, and smaller content adds 0.
  if (horizontal) d.x = (vb.xMin - cb.xMin) + t * std::fmin(0.0f, vb.width() - cb.width());
  if (vertical) d.y = (vb.yMax - cb.yMax) - t * std::fmin(0.0f, vb.height() - cb.height());
  moveBy(d);
  velocity_ = {};
  clampContent();
}

void ScrollRect::update() {
  GameObject* c = content.get();
  if (!c) return;
  float dt = Time::unscaledDeltaTime();
  Vec3& pos = c->transform().localPosition;
  if (dragging_) {
    // A frame with no elapsed time gives no speed and would divide by zero.
    if (dt > 0) {
      Vec2 now{(pos.x - lastContent_.x) / dt, (pos.y - lastContent_.y) / dt};
      // The newest frame weighs 0.8, so the speed follows the hand quickly while one uneven frame
      // is softened.
      velocity_ = velocity_ * 0.2f + now * 0.8f;
    }
  } else if (inertia && (std::fabs(velocity_.x) > 1 || std::fabs(velocity_.y) > 1)) {
    if (horizontal) pos.x += velocity_.x * dt;
    if (vertical) pos.y += velocity_.y * dt;
    // The power makes the slowdown independent of frame rate: at 0.135, a speed of 1000 falls to
    // 135 after one second, in however many frames.
    velocity_ = velocity_ * std::pow(decelerationRate > 0 ? decelerationRate : 0.0f, dt);
  } else {
    velocity_ = {};
  }
  clampContent();
  // `pos` is a reference, so this stores the position after clamping.
  lastContent_ = pos;
}

}  // namespace eng
