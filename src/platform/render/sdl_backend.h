// The SDL2 backend, its three parts in one object: the display (an SDL window and renderer
// that show the frame, and the OS's events as the frame's Input), the renderer (the scenes'
// draw commands drawn by the rasteriser of platform/render into a frame in memory, only
// where they changed; read back for screenshots) and the sound output (platform/audio,
// SDL2_mixer).
//
//   window      a resizable portrait window (540 x 960 to start) whose frame, drawn at the
//               window's pixel size, is shown by an SDL renderer on a graphics device (with
//               vsync), else through the window's surface; sound through the default device
//   offscreen   a 1080 x 1920 frame: needs no display and no sound device (it stays
//               silent), for headless runs, screenshots and tests
//
// Depends on: SDL2 (privately), the rasteriser, platform/audio, the scene drawer the user
// interface sets (core/draw_commands.h).
// Limits: one window; the frame is drawn in memory and only shown by SDL. Game controllers
// (SDL's GameController) are opened as they connect, in a window only.
// The header has no SDL types, so callers (the executable, tests) need no SDL headers.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/backend.h"

namespace eng {

struct SdlBackendOptions {
  bool window = false;
  // Off-screen only: draw a frame only when its pixels are read (screenshots, sharing), not
  // every frame; headless runs that nobody watches then cost no drawing.
  bool drawOnDemand = false;
  // Draw every frame whole instead of only what changed (for comparing the two).
  bool fullRedraw = false;
  int width = 0;   // 0: 540 for a window, 1080 off-screen
  int height = 0;  // 0: 960 for a window, 1920 off-screen
  // Folder of the persistent raster cache (empty: none); pictures are then prepared on
  // worker threads, and a window draws a ready size of a picture until its own is ready.
  std::filesystem::path rasterStore = {};
  // A read-only raster cache made at build time, read when the first has no raster.
  std::filesystem::path prebuiltRasters = {};
  // Draw a ready size of a picture while a worker makes its new size (a window always does;
  // off-screen runs wait for it, so that their frames repeat exactly from run to run).
  bool standIns = false;
  const char* title = "Dress-up Show";
  // The window's icon, an SVG (empty or unreadable: the desktop's default icon).
  std::filesystem::path icon = {};
};

// How a window's frame reaches the screen: copied into the window's own surface where it
// changed, or uploaded to a texture an SDL renderer draws (with the device's vsync).
enum class Presenter { WindowSurface, Renderer };

// What the choice is made from, read before any renderer is made.
struct PresenterFacts {
  std::string asked;                         // DRESSUP_PRESENT: "surface" or "renderer", else ""
  std::string videoDriver;                   // SDL's current video driver
  std::vector<std::string> deviceRenderers;  // SDL's render drivers that draw on a device
  bool glOnCpu = false;                      // GL would be rasterised on the CPU (no GPU)
  bool surfaceAvailable = true;              // false in the browser
};

// A renderer only where it draws on a graphics device: one on the CPU draws the whole window
// every frame, while the surface is updated only where the frame changed.
Presenter choosePresenter(const PresenterFacts& facts);

// The frame's input from a key that went down (an SDL key code and modifiers): Escape is the
// back key, Tab and Shift-Tab, the arrows, Enter and Space are focus keys (platform/ui/focus.h),
// Space not while a field takes typed text (`typing`). False for any other key.
bool keyToInput(int key, int modifiers, bool repeat, bool typing, Input& in);
// The same for a game controller's button (SDL_GameControllerButton): the D-pad moves the
// focus, A presses, B is the back key, the shoulder buttons are Shift-Tab and Tab.
bool controllerButtonToInput(int button, Input& in);

// Creates the backend; nullptr (with a logged error) when it cannot be set up.
std::unique_ptr<Backend> makeSdlBackend(const SdlBackendOptions& options);

}  // namespace eng
