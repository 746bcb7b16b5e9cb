// Draws the loaded scenes into a frame buffer: the frame is cleared to black, the canvas
// area (letterboxed) to the main camera's background colour, then every element of the draw
// list in order, each clipped to the canvas area and to its masks.
//
//   Image            sprite (or a plain rectangle without one) tinted by its colour; Filled
//                    images show fillAmount of it (Horizontal, Vertical, Radial360 from
//                    fillOrigin); preserveAspect fits the sprite inside the rectangle
//   Text             see TextRenderer
//   ParticleSystem   each particle a small sprite (a soft dot without one), fading out
//   SpriteRenderer   its sprite over the object's rectangle, tinted
//   MeshRenderer     the main texture of each material over the object's rectangle, in order
// A button's graphic is darker while the button is held and faded while it is not
// interactable. Negative scales mirror, z rotation turns, and the main camera's perspective
// scales each element about the camera.
#pragma once

#include "platform/render/raster.h"
#include "platform/render/text_renderer.h"
#include "platform/render/texture_cache.h"
#include "platform/ui/draw_list.h"

namespace eng {

class SceneManager;
class Image;

class CanvasRenderer {
 public:
  CanvasRenderer();

  // Draws a frame into the whole of `frame` (with a filter, only the objects it takes).
  void draw(SceneManager& scenes, FrameBuffer& frame, const DrawFilter* filter = nullptr);
  TextureCache& textures() { return textures_; }
  // Number of elements drawn in the last frame.
  size_t drawnLastFrame() const { return drawn_; }

 private:
  void drawItem(const DrawItem& item, const Affine2& toPixels);
  void drawImage(const Image& image, const Affine2& P, const Rect& rect, Color tint);
  // Draws the part `uv` (0..1, v down) of a picture over the local rectangle `r`: copied
  // at its own size when it is drawn upright at that size, sampled otherwise. A picture
  // drawn turned or mirrored the same way three frames running is kept in that form and
  // copied from then on (unless `keepTurned` is false: particles turn every frame).
  void drawQuad(const RasterImage* image, const Affine2& P, const Rect& r, const Rect& uv, Color color, bool keepTurned = true);
  void setClip(const DrawItem& item);

  TextureCache textures_;
  TextRenderer text_;
  DrawList list_;
  FrameBuffer* frame_ = nullptr;
  PixelRect canvasPixels_{};
  Affine2 toPixels_{};  // canvas units to output pixels, for the frame being drawn
  int outW_ = 0, outH_ = 0;
  size_t drawn_ = 0;
};

}  // namespace eng
