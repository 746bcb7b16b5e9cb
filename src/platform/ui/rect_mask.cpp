/*
 * Registers RectMask2D with an empty reflect, as it has no fields.
 */
#include "platform/ui/rect_mask.h"

#include "platform/io/reflection.h"

namespace eng {

ENG_REGISTER_COMPONENT(RectMask2D)
void RectMask2D::reflect(Reflect<RectMask2D>&) {}

}  // namespace eng
