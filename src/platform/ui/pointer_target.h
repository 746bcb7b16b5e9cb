// Where a press goes: from the object drawn under the pointer up to the first one that
// handles the pointer (a button, a field, a draggable, a scroll view). The event system
// sends presses there; the keyboard focus asks it whether a control is covered.
#pragma once

#include "platform/core/math.h"

namespace eng {

class DrawList;
class GameObject;

// The object a press on `hit` goes to: the first one up from it that handles the pointer,
// or `hit` itself when none does.
GameObject* pointerReceiver(GameObject& hit);
// The object a press at a canvas point goes to, in a draw list built with colliders; nullptr
// when nothing is drawn there.
GameObject* pointerReceiverIn(const DrawList& list, Vec2 point);

}  // namespace eng
