// What the engine needs from a platform backend: input from the OS, drawing, read-back of
// the drawn frame and presenting it. The logic-only backend below does nothing and serves
// tests; the SDL backend (platform/render) draws into a window or an off-screen surface.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/input.h"

namespace eng {

class SceneManager;

// A 24-bit RGB picture, rows top to bottom.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height * 3 bytes
};

class Backend {
 public:
  virtual ~Backend() = default;
  virtual std::string name() const = 0;
  // True when frames are shown to a person (a window exists).
  virtual bool hasDisplay() const { return false; }
  // True when `render` really draws (window or off-screen surface).
  virtual bool draws() const { return false; }
  // Output size in pixels (the canvas is fitted into it).
  virtual int screenWidth() const { return 1080; }
  virtual int screenHeight() const { return 1920; }
  // Fills the frame's input from the OS.
  virtual void pollEvents(Input&) {}
  // Draws the loaded scenes.
  virtual void render(SceneManager&) {}
  // Reads the whole drawn frame; false when nothing is drawn.
  virtual bool readPixels(RgbImage&) { return false; }
  // Shows the frame and paces the loop (60 Hz in a window).
  virtual void present() {}
  // Starts preparing the pictures `scene` drew last time, ahead of loading it (loading bars).
  virtual void prepareScene(const std::string& /*scene*/) {}

  // Sound output. A voice is one playing clip; ids are never 0.
  virtual int playSound(const std::string& /*assetPath*/, float /*volume*/, bool /*loop*/) { return 0; }
  virtual void stopSound(int /*voice*/) {}
  virtual void setSoundVolume(int /*voice*/, float /*volume*/) {}
  // Global pause and volume of every voice.
  virtual void setAudioPaused(bool) {}
  virtual void setMasterVolume(float) {}

  // Facts about the machine and the graphics device, for diagnostics.
  virtual std::string graphicsDeviceName() const { return "none"; }
  virtual int graphicsMemoryMB() const { return 0; }
  virtual int refreshRate() const { return 60; }
};

// Runs the game logic without drawing anything.
class LogicOnlyBackend final : public Backend {
 public:
  std::string name() const override { return "logic-only"; }
};

// The user-interface pass run in the input step: pointer presses, drags and releases to
// buttons and colliders, and the 2D trigger checks.
class InteractionSystem {
 public:
  virtual ~InteractionSystem() = default;
  virtual void step(SceneManager&, Input&) = 0;
};

}  // namespace eng
