// MirroredRow: a row of children laid out in reading order (a category bar's buttons, a score
// card row's columns) that runs from the right while the language reads right to left. Each
// child's anchors, pivot and x position are mirrored within the row (a label's text keeps to
// the other side of its box); when the row is a scroll
// view's content it is also scrolled to its (new) start. Mirroring again puts everything back,
// so a change of language at any time turns the row around.
#pragma once

#include "platform/core/component.h"
#include "platform/io/reflection.h"

namespace eng {

class GameObject;

class MirroredRow final : public Component {
  ENG_COMPONENT(MirroredRow)
 public:
  void start() override { follow(); }
  void update() override { follow(); }
  // True while the children stand mirrored.
  bool mirrored() const { return mirrored_; }
  // Mirrors one object's x layout within its parent (its own inverse).
  static void mirror(GameObject& object);

 private:
  void follow();
  bool mirrored_ = false;
};

}  // namespace eng
