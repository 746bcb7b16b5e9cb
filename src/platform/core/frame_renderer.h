// FrameRenderer: draws the loaded scenes into the frame and reads the frame back. The scenes
// are turned into plain draw commands by the scene drawer the user interface sets
// (core/draw_commands.h); the renderer draws commands only and knows no component.
//
// Depends on: the kernel (scenes, draw commands).
// Limits: 24-bit frames read back whole; drawing may be deferred until the frame is read
// (headless runs that nobody watches).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class SceneManager;
struct DrawFilter;

// A 24-bit RGB picture, rows top to bottom.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height * 3 bytes
};

class JobPool;

class FrameRenderer {
 public:
  virtual ~FrameRenderer() = default;
  // True when `render` really draws (window or off-screen surface).
  virtual bool draws() const { return false; }
  // Draws the loaded scenes.
  virtual void render(SceneManager&) {}
  // Reads the whole drawn frame; false when nothing is drawn.
  virtual bool readPixels(RgbImage&) { return false; }
  // Draws the objects `filter` takes into a picture of its own size, leaving the frame on
  // screen as it is; false when the backend does not draw.
  virtual bool renderPicture(SceneManager&, const DrawFilter& /*filter*/, int /*width*/, int /*height*/, RgbImage&) {
    return false;
  }
  // Starts preparing the pictures `scene` drew last time, ahead of loading it (loading bars).
  virtual void prepareScene(const std::string& /*scene*/) {}
  // Pictures rasterised so far (not read back from a kept copy), for the page's tests.
  virtual size_t picturesRasterised() const { return 0; }
  // True when the last `render` left the shown frame as it was while new pictures were made.
  virtual bool frameHeld() const { return false; }
  // Draws every frame whole instead of only what changed (to compare the two, or to
  // measure drawing itself).
  virtual void setFullRedraw(bool) {}
  // True when the font of `family` draws `codePoint` as itself, not as a box. A backend
  // that draws nothing has nothing to tell by and says true.
  virtual bool fontDraws(const std::string& /*family*/, bool /*bold*/, char32_t /*codePoint*/) { return true; }
  // The engine's worker threads, for preparing pictures and drawing in bands; given when the
  // backend is set, and outliving it.
  virtual void useJobs(JobPool&) {}
};

}  // namespace eng
