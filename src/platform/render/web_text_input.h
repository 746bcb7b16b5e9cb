// Text input in the browser build: while an input field has the focus, a hidden HTML input
// (made by the page, web/shell.js) holds the focus too, so that a phone raises its on-screen
// keyboard; what is typed there arrives in the frame's Input like keyboard text on the desktop.
// Outside the browser build these do nothing.
#pragma once

#include <string>

#include "platform/core/input.h"

namespace eng::webtext {

// Focuses (with the field's current text) or releases the page's hidden input.
void setActive(bool on, const std::string& current);
// Moves what was typed since the last frame into the input: text, then at most one
// backspace (further ones wait for the next frames, as held keys do).
void poll(Input& in);

}  // namespace eng::webtext
