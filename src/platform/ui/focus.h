// The keyboard focus: playing without a pointer, by keyboard or game controller.
//
// The focus rests on one of the things a finger could press now: active, interactable
// buttons (toggles are buttons too), sliders and input fields whose visible part is on top
// at its centre, so only those of the topmost panel or dialog take part; an item of a
// scrolling strip takes part while the strip does, and is scrolled into view when the focus
// reaches it. They are taken in
// reading order: rows from the top, each row from the left (from the right when the text
// reads right to left, core/text_direction.h). Tab and Shift-Tab move to the next and the
// previous one and wrap around; an arrow moves to the nearest one that way (and on in
// reading order when there is none that way); on a slider Left and Right move its value.
// Enter, Space or a controller's A press what the focus rests on (an input field starts
// taking typed text; Enter or Tab end it). The back key stays the event system's.
//
// The focus ring is drawn only after a focus key was used; the pointer hides it again.
// When what it rested on goes away (a panel closed, a screen changed) it moves to the
// first one in order. Each new screen title and each newly focused label are handed to
// an announcer (the page's live region in the browser).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/input.h"
#include "platform/core/math.h"

namespace eng {

class GameObject;
class SceneManager;

namespace focus {

// What the focus may rest on now, in reading order.
std::vector<GameObject*> candidates(SceneManager& scenes);
// Orders canvas rectangles for reading (indices into `rects`).
std::vector<size_t> readingOrder(const std::vector<Rect>& rects, bool rightToLeft);

// The focused object, or nullptr.
GameObject* focused();
// True while the ring shows.
bool visible();
// The canvas rectangle the ring is drawn around (empty when it does not show).
Rect ringRect();
// What a screen reader says for an object: its first label's text, else its name.
std::string labelOf(const GameObject& object);

// Handles this frame's focus keys (and hides the ring on pointer use); run by the event
// system before the pointer.
void step(SceneManager& scenes, Input& input);

// Receives screen titles and focused labels; none by default.
void setAnnouncer(std::function<void(const std::string&)> announcer);

}  // namespace focus
}  // namespace eng
