// Whether a text fits a label's box as the drawer shows it: grown by the player's text size and
// best fit, laid out with the real fonts. For labels whose text is made while playing.
#pragma once

#include <string>

#include "platform/render/text_renderer.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace testing_support {

struct LabelBox {
  const eng::Text* text = nullptr;
  float w = 0, h = 0, scale = 1;  // canvas points and their scale to pixels
};

LabelBox labelBox(const eng::GameObject& object);

// Empty when `shown` fits the box at `textSize` percent; else what it needs and the box.
std::string misfit(eng::TextRenderer& renderer, const LabelBox& box, const std::string& shown, int textSize);

}  // namespace testing_support
