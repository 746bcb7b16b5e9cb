/*
 * Measures a label's box in a scene and lays a text out in it with the renderer, to tell whether
 * it fits. labelBox gives the size and scale that misfit needs, and misfit answers with an empty
 * string or a description of the overflow.
 */
#include "support/label_fit.h"

#include <cmath>

#include "platform/core/draw_commands.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas_space.h"
#include "platform/ui/graphic.h"

namespace testing_support {

LabelBox labelBox(const eng::GameObject& object) {
  const eng::Placement p = eng::placementOf(object);
  // Lengths of the transformed unit axes give the scale per axis. The result carries only sy, so
  // the width takes up the difference: 100 wide at sx 2 and sy 1 becomes 200 at scale 1.
  const eng::Vec2 x = p.toWorld.applyLinear({1, 0}), y = p.toWorld.applyLinear({0, 1});
  const float sx = std::hypot(x.x, x.y), sy = std::hypot(y.x, y.y);
  return {object.getComponent<eng::Text>(), p.rect.width() * sx / sy, p.rect.height(), sy};
}

std::string misfit(eng::TextRenderer& renderer, const LabelBox& box, const std::string& shown, int textSize) {
  if (!box.text) return "no label";
  eng::LabelRun run;
  run.text = &shown;
  run.font = &box.text->font;
  run.fontSize = static_cast<int>(std::lround(static_cast<float>(box.text->fontSize) * static_cast<float>(textSize) / 100.0f));
  run.alignment = static_cast<int>(box.text->alignment);
  run.bold = box.text->bold;
  run.bestFit = true;
  const eng::TextRenderer::Block out = renderer.label(run, box.w, box.h, box.scale);
  if (!out.image || out.placeholder) return {};
  const float boxW = std::round(box.w * box.scale), boxH = std::round(box.h * box.scale);
  // Slack for rounding: a box of 100x100 px accepts up to 103x101.
  if (out.width <= boxW * 1.01f + 2 && out.height <= boxH + 1) return {};
  return std::to_string(textSize) + "% \"" + shown + "\" needs " + std::to_string(static_cast<int>(out.width)) + "x" +
         std::to_string(static_cast<int>(out.height)) + " px in a box of " + std::to_string(static_cast<int>(boxW)) + "x" +
         std::to_string(static_cast<int>(boxH));
}

}  // namespace testing_support
