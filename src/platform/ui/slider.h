// A slider: a value from minValue to maxValue (whole numbers with wholeNumbers), set by a
// press or a drag along its width, or by `step` at a time from the keyboard focus (Left and
// Right, a controller's D-pad). Its `fill` child spans the part up to the value (its right
// anchor follows it) and its `handle` sits at the value. Each change runs onValueChanged.
#pragma once

#include "platform/core/component.h"
#include "platform/core/event_list.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"

namespace eng {

class Slider : public Component {
  ENG_COMPONENT(Slider)
 public:
  bool receivesPointer() const override { return true; }
  float minValue = 0;
  float maxValue = 100;
  float value = 100;
  float step = 10;
  bool wholeNumbers = true;
  bool interactable = true;
  Ref<GameObject> fill;
  Ref<GameObject> handle;
  EventList onValueChanged;

  // Sets the value (brought into range, rounded with wholeNumbers); runs onValueChanged
  // only when it changed.
  void setValue(float v);
  // Sets the value without running onValueChanged (a screen showing a stored setting).
  void showValue(float v);
  // Moves the value by whole steps (negative: down).
  void stepBy(int steps);
  // Where the value lies between the ends, 0 to 1.
  float fraction() const;

  void awake() override;
  void update() override;
  void onPointerDown(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;

 private:
  void setFromPointer(Vec2 canvasPoint);
  bool assign(float v);  // true when the value changed
  void place();
};

}  // namespace eng
