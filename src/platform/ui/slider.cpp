/*
 * Keeps a slider's value and lays out its fill and handle to match. Presses, drags and stepBy all
 * go through setValue, which runs onValueChanged only when `assign` reports a change; showValue
 * and `awake` use `assign` and ignore its answer. `assign` ends with `place`, and `update` repeats
 * that each frame, so a field changed directly shows too.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>
#include "platform/io/reflection.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas_space.h"

namespace eng {

ENG_REGISTER_COMPONENT(Slider)
void Slider::reflect(Reflect<Slider>& r) {
  r.field("minValue", &Slider::minValue).field("maxValue", &Slider::maxValue).field("value", &Slider::value);
  r.field("step", &Slider::step).field("wholeNumbers", &Slider::wholeNumbers).field("interactable", &Slider::interactable);
  r.field("fill", &Slider::fill).field("handle", &Slider::handle).field("onValueChanged", &Slider::onValueChanged);
  r.method("setValue", &Slider::setValue);
  r.method("stepBy", &Slider::stepBy);
}

bool Slider::assign(float v) {
  // std::clamp needs its bounds in order, and minValue may be the larger one.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  // NaN would pass through the clamp, so it and the infinities become the lower end.
  if (!std::isfinite(v)) v = lo;
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  bool changed = v != value;
  value = v;
  place();
  return changed;
}

void Slider::setValue(float v) {
  if (assign(v)) Engine::guarded("Slider.onValueChanged", [this] { onValueChanged.invoke(); });
}

void Slider::showValue(float v) { assign(v); }

void Slider::stepBy(int steps) {
  if (!interactable) return;
  // A negative `step` counts as 0, so the sign of `steps` alone sets the direction.
  setValue(value + static_cast<float>(steps) * std::max(step, 0.0f));
}

float Slider::fraction() const {
  float span = maxValue - minValue;
  // Equal ends give 0 instead of a division by zero; written this way, the test also catches a NaN
  // span.
  if (!(std::abs(span) > 0)) return 0;
  return std::clamp((value - minValue) / span, 0.0f, 1.0f);
}

void Slider::awake() { assign(value); }
void Slider::update() { place(); }

void Slider::onPointerDown(const PointerEvent& e) { setFromPointer(e.position); }
void Slider::onDrag(const PointerEvent& e) { setFromPointer(e.position); }

void Slider::setFromPointer(Vec2 p) {
  if (!interactable) return;
  Rect r = canvasQuadOf(gameObject()).bounds();
  if (r.width() <= 0) return;
  float t = std::clamp((p.x - r.xMin) / r.width(), 0.0f, 1.0f);
  // On a range of 0 to 100, a press a quarter of the way along gives 25. Positions beyond either
  // side were already held to that end.
  setValue(minValue + t * (maxValue - minValue));
}

void Slider::place() {
  float t = fraction();
  if (GameObject* f = fill.get()) {
    Transform& tr = f->transform();
    tr.anchorMin = {0, 0};
    // At fraction 0.25 the fill's right anchor sits a quarter of the way across its parent, and
    // the zero sizeDelta adds nothing to that span.
    tr.anchorMax = {t, 1};
    tr.pivot = {0, 0.5f};
    tr.localPosition.x = 0;
    tr.localPosition.y = 0;
    tr.sizeDelta = {0, 0};
  }
  if (GameObject* h = handle.get()) {
    Transform& tr = h->transform();
    tr.anchorMin = tr.anchorMax = {t, 0.5f};
    // Only x is reset, so the handle keeps its own vertical offset.
    tr.localPosition.x = 0;
  }
}

}  // namespace eng
