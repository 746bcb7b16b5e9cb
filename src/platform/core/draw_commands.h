// The plain drawing commands a frame is made of. The user interface turns the loaded scenes
// into a DrawCommandList; the renderer draws the list and knows nothing of components.
//
//   PictureRef      a picture by asset path (or a built-in white square or soft dot)
//   LabelRun         a label: its text and how it is set (font, size, colour, alignment ...)
//   DrawCommand     one primitive, in order:
//     Picture         part `uv` of a picture over the local rectangle, tinted; optionally
//                     only a clockwise sector of it (radial fills)
//     Fill            a plain colour over the local rectangle
//     Text            a text run laid out in the local rectangle
//                   each maps local points (y up) to canvas points with `transform` (after
//                   a particle's own offset and turn) and may be confined to a canvas clip
//   DrawCommandList the background colour of the canvas and the commands, back to front
//   SceneDrawer     the function that fills a list from the loaded scenes (given to each
//                   engine by whoever builds it: app::createEngine)
//
// Strings are pointed to, not copied: a list is valid while the objects it was made from
// are unchanged (one frame).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/affine.h"
#include "platform/core/math.h"
#include "platform/core/transform.h"

namespace eng {

class SceneManager;

struct PictureRef {
  enum class BuiltIn : uint8_t { None, White, Dot };
  const std::string* path = nullptr;  // asset path; null with BuiltIn::None draws the placeholder
  bool missing = false;               // the asset is known to be missing: the placeholder
  float naturalW = 0, naturalH = 0;   // its own size (0 when unknown)
  BuiltIn builtIn = BuiltIn::None;
};

struct LabelRun {
  const std::string* text = nullptr;
  const std::string* font = nullptr;  // "sans", "sans-bold", "serif", "mono"
  int fontSize = 40;
  Color color;
  int alignment = 4;  // 0..8: upper, middle, lower rows of left, centre, right
  bool richText = true;
  bool bold = false;
  bool bestFit = false;
  bool outline = false;
};

enum class DrawOp : uint8_t { Picture, Fill, Text };

struct DrawCommand {
  DrawOp op = DrawOp::Picture;
  Affine2 transform;   // local -> canvas
  bool hasLocal = false;   // a particle: moved by `offset`, then turned by `turnDegrees`, first
  Vec2 offset;
  float turnDegrees = 0;
  Rect rect;           // the local area drawn (empty: nothing shows, the picture is still prepared)
  Rect cullRect;       // the local area that decides culling (the object's rectangle)
  Vec2 span;           // local size the whole picture spans (decides its raster size)
  bool squareSpan = false;  // the raster is square, as wide as `span.x` is drawn
  Rect uv{0, 0, 1, 1}; // the part of the picture spread over `rect` (0..1, v down)
  Color tint;          // Text: the label's shade (its own colour is in the run)
  bool clipped = false;
  Rect clip;           // canvas rectangle the command is confined to, when clipped
  bool cull = true;    // skipped when wholly outside the output
  bool keepTurned = true;  // a turned picture held still may be kept turned (not particles)
  bool rectFill = true;    // Fill: drawn as whole pixels when upright (not a radial fill's shape)
  bool radial = false;     // Picture: only the sector below, clockwise from its start
  float sectorStart = 0, sectorSweep = 0;  // radians (0 = right, pi/2 = up)
  PictureRef picture;
  LabelRun text;
};

struct DrawCommandList {
  Color background{0.1f, 0.1f, 0.12f, 1};  // the canvas area's colour under everything
  std::string scene;  // the active scene, whose pictures the renderer remembers to prepare ahead
  std::vector<DrawCommand> commands;
  void clear() { commands.clear(); }
};

class GameObject;

// Which objects a picture draws: the subtrees of `only` (their parents still place and mask
// them), or every object with `all`; never the subtrees of `leaveOut`; and without
// `systemOverlays`, none of the objects marked as drawn over the game by the system (ads,
// banners, toasts): what a captured picture of the game holds.
struct DrawFilter {
  std::vector<const GameObject*> only;
  std::vector<const GameObject*> leaveOut;
  bool systemOverlays = true;
  bool all = false;
};

// Fills `out` (cleared first) from the loaded scenes, the objects `filter` takes (all of them
// for nullptr).
using SceneDrawer = void (*)(SceneManager& scenes, DrawCommandList& out, const DrawFilter* filter);
// The current engine's drawer, which the renderers use (none until it is given one).
void setSceneDrawer(SceneDrawer drawer);
SceneDrawer sceneDrawer();

}  // namespace eng
