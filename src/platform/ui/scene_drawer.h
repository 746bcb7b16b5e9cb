// Turns the loaded scenes into the renderer's plain commands, in the draw list's order:
//
//   Image            its sprite (a plain Fill without one) tinted by its colour; Filled
//                    images show fillAmount of it (Horizontal, Vertical, Radial360 from
//                    fillOrigin); preserveAspect fits the sprite inside the rectangle
//   Text             a text run over the object's rectangle
//   ParticleSystem   each particle a small picture (the soft dot without a sprite), fading out
//   SpriteRenderer   its sprite over the object's rectangle, tinted
//   MeshRenderer     the main texture of each material over the object's rectangle, in order
// A button's graphic is darker while the button is held and faded while it is not
// interactable. The background is the main camera's background colour.
#pragma once

#include "platform/core/draw_commands.h"

namespace eng {

class Camera;
class DrawList;

// Fills `out` from the loaded scenes, seen through `camera` (may be null): the objects
// `filter` takes, or all of them.
void drawCommandsOf(SceneManager& scenes, const Camera* camera, DrawCommandList& out, const DrawFilter* filter = nullptr);
// The same through the main camera; this is the SceneDrawer the renderers use.
void drawScenes(SceneManager& scenes, DrawCommandList& out, const DrawFilter* filter);

}  // namespace eng
