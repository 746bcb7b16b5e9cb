// ScrollRect: a strip whose `content` child the player drags with the pointer, horizontally
// and/or vertically, with a little inertia after letting go. The content never leaves its
// viewport (the `viewport` object, or the ScrollRect's own): larger content stops at the
// viewport's edges, smaller content stays at the start (left, or top). The event system
// hands a drag to the ScrollRect above the pressed element once the pointer has moved more
// than a few points; a press that does not move that far still clicks the button under it.
// The mouse wheel over a ScrollRect scrolls it by kWheelStep points a step (a strip that only
// moves sideways takes the wheel's up and down as left and right).
#pragma once

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"

namespace eng {

class ScrollRect : public Component {
  ENG_COMPONENT(ScrollRect)
 public:
  static constexpr float kWheelStep = 120;
  bool receivesPointer() const override { return true; }
  Ref<GameObject> content;
  Ref<GameObject> viewport;  // optional: the object whose rectangle bounds the content
  bool horizontal = true;
  bool vertical = false;
  bool inertia = true;
  // Fraction of the speed kept after one second of gliding.
  float decelerationRate = 0.135f;

  // Speed of the content in its parent's space, points per second.
  Vec2 velocity() const { return velocity_; }
  bool dragging() const { return dragging_; }

  // Called by the event system with canvas points.
  void beginDrag(Vec2 canvasPoint);
  void dragTo(Vec2 canvasPoint);
  void endDrag();
  // Scrolls by mouse-wheel steps (Input::wheel), without inertia.
  void scrollWheel(Vec2 steps);
  // Puts the content back inside the viewport.
  void clampContent();
  // Scrolls so that the content's start is at the viewport's start (0) or its end (1).
  void setNormalizedPosition(float t);
  // Scrolls the least that brings an object of the content wholly into view (its start
  // first when it is larger than the view), without inertia.
  void scrollIntoView(const GameObject& child);

  void update() override;

 private:
  // Moves the content by a canvas offset (only along the allowed axes).
  void moveBy(Vec2 canvasDelta);
  // The rectangle that bounds the content: the viewport's, or this object's.
  const GameObject& view() const { return viewport.get() ? *viewport.get() : gameObject(); }
  // Canvas offset that brings the content back inside; `clampedX/Y` tell which axis moved.
  Vec2 clampOffset(bool& clampedX, bool& clampedY) const;
  bool dragging_ = false;
  Vec2 startPointer_{};
  Vec3 startContent_{};
  Vec3 lastContent_{};
  Vec2 velocity_{};
};

}  // namespace eng
