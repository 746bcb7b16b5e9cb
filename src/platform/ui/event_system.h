// The user-interface event system, run in the input step of every frame.
//
// Pointer: a press goes to the topmost raycast target under the pointer (a Graphic with
// raycastTarget, or a BoxCollider2D), in the same order and at the same place as drawn
// (see DrawList), and only inside its masks. From that object the press climbs to the first
// object that handles the pointer (a Button, InputField, ScrollRect, collider or a game
// component) and that object's components get onPointerDown, then onDrag while held and
// moved, onPointerUp on release and onPointerClick when released over the same object.
// A topmost graphic that handles nothing (a panel background, a full-screen overlay) still
// takes the press, so nothing below it is reached. When the pointer moves more than
// kDragThreshold points and a ScrollRect lies above a press that has no collider, the press
// becomes a scroll: the pressed element gets onPointerUp without a click. The mouse wheel
// scrolls the ScrollRect above whatever lies under the pointer. A press also ends
// the editing of any focused InputField other than the pressed one.
//
// A press that lands within kQuietAfterOverlay seconds (real time) after an overlay went
// away (a full-screen SystemOverlay: a full-screen ad) goes nowhere: the finger that closed
// the overlay, or tapped where it just was, must not press what lay under it.
//
// Back key (Escape, Android's back): presses the button a phone's back would, the topmost
// one that a finger could press now (drawn on top at its centre, not covered by a panel)
// among the active, interactable buttons named "Close" or "Back" or marked with BackKey.
// So it closes the full-screen ad or panel on top that has a close button, goes back where
// the screen has a back button, and does nothing elsewhere.
//
// Triggers: pairs of active BoxCollider2D, at least one a trigger, whose canvas rectangles
// overlap get onTriggerEnter2D once, onTriggerStay2D every frame they overlap (the first
// included) and onTriggerExit2D when they part or one of them goes away, on the components
// of both objects.
#pragma once

#include <vector>

#include "platform/core/backend.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"
#include "platform/ui/draw_list.h"

namespace eng {

class Button;
class Collider2D;
class ScrollRect;

// Marks a button that the back key may press though it is named neither "Close" nor "Back"
// (a dialog's "Stay", the main menu's exit button). With `whileActive` set, only while that
// object is active (a toggle that closes the panel it opened).
class BackKey final : public Component {
  ENG_COMPONENT(BackKey)
 public:
  Ref<GameObject> whileActive;
};
// Every pair (i < j) of rectangles that overlap (strictly), sorted; rectangles with
// not-a-number or infinite edges overlap nothing. Grows with the number of rectangles.
std::vector<std::pair<size_t, size_t>> overlappingPairs(const std::vector<Rect>& rects);

class EventSystem final : public InteractionSystem {
 public:
  static constexpr float kDragThreshold = 12;
  static constexpr double kQuietAfterOverlay = 0.3;

  void step(SceneManager& scenes, Input& input) override;

  // The object holding the current press, or nullptr.
  GameObject* pressedObject() const { return receiver_.get(); }
  // The object that would receive a press at a canvas point now, or nullptr.
  static GameObject* receiverAt(SceneManager& scenes, Vec2 point);
  // The same in a draw list already built with colliders.
  static GameObject* receiverIn(const DrawList& list, Vec2 point);
  // The button the back key presses now (see above), or nullptr.
  static Button* backTarget(SceneManager& scenes);

 private:
  void pointerPass(SceneManager& scenes, Input& input);
  void press(SceneManager& scenes, const Input& input);
  void release(SceneManager& scenes, const Input& input);
  void triggerPass(SceneManager& scenes);

  Ref<GameObject> receiver_;
  Ref<ScrollRect> scroll_;
  bool held_ = false;
  bool scrolling_ = false;
  bool cancelled_ = false;  // the press turned into a scroll: no click
  Vec2 pressPos_{};
  Vec2 lastPos_{};

  struct Contact {
    Ref<Collider2D> a, b;
    bool touching = false;
  };
  std::vector<Contact> contacts_;
};

}  // namespace eng
