// The fields of Transform that scene files, cloning and the driver read and write. Apart
// from transform.cpp so that the transform does not include the reflection it is part of.
#include "platform/core/reflect.h"
#include "platform/core/transform.h"

namespace eng {

// Scene files write the first four under their short names.
ENG_REGISTER_RECORD(Transform)
void Transform::reflect(Reflect<Transform>& r) {
  r.field("localPosition", &Transform::localPosition).alias("position");
  r.field("localEulerAngles", &Transform::localEulerAngles).alias("rotation");
  r.field("localScale", &Transform::localScale).alias("scale");
  r.field("sizeDelta", &Transform::sizeDelta).alias("size");
  r.field("anchorMin", &Transform::anchorMin);
  r.field("anchorMax", &Transform::anchorMax);
  r.field("pivot", &Transform::pivot);
}

}  // namespace eng
