// SoundOutput: plays clips by asset path, each on its own voice, with a global pause and
// master volume.
//
// Depends on: nothing of the engine; an implementation sees the sound library privately.
// Limits: no streaming, no positional sound; without a sound device every call does
// nothing (the game's own playing state does not depend on it).
#pragma once

#include <string>

namespace eng {

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Starts a clip; a voice is one playing clip, ids are never 0 (0: nothing plays).
  virtual int playSound(const std::string& /*assetPath*/, float /*volume*/, bool /*loop*/) { return 0; }
  virtual void stopSound(int /*voice*/) {}
  virtual void setSoundVolume(int /*voice*/, float /*volume*/) {}
  // Global pause and volume of every voice.
  virtual void setAudioPaused(bool) {}
  virtual void setMasterVolume(float) {}
};

}  // namespace eng
