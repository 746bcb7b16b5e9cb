// Display: the window side of a platform. It opens the window (or stands in for one),
// turns the OS's mouse, touch, keyboard and window events into the frame's Input, shows a
// finished frame, and tells facts about the graphics device.
//
// Depends on: the kernel's Input only; an implementation sees SDL or the OS privately.
// Limits: one window; one pointer (the first finger); the frame to show comes from the
// renderer of the same backend. Every call has a do-nothing default, so a platform without
// a screen is a complete display.
#pragma once

#include <string>

#include "platform/core/input.h"

namespace eng {

class Display {
 public:
  virtual ~Display() = default;
  virtual std::string name() const = 0;
  // True when frames are shown to a person (a window exists).
  virtual bool hasDisplay() const { return false; }
  // Output size in pixels (the canvas is fitted into it).
  virtual int screenWidth() const { return 1080; }
  virtual int screenHeight() const { return 1920; }
  // Fills the frame's input from the OS.
  virtual void pollEvents(Input&) {}
  // Shows the frame when it changed (a window shows only what was drawn anew).
  virtual void present() {}
  // Text entry starts (with the field's text) or ends: a window turns the platform's text
  // input on or off (on a phone, its on-screen keyboard).
  virtual void setTextInput(bool /*on*/, const std::string& /*current*/) {}
  // Puts text on the system's clipboard; false where there is none (no window).
  virtual bool setClipboardText(const std::string& /*text*/) { return false; }

  // Facts about the machine and the graphics device, for diagnostics.
  virtual std::string graphicsDeviceName() const { return "none"; }
  virtual int graphicsMemoryMB() const { return 0; }
  virtual int refreshRate() const { return 60; }
};

}  // namespace eng
