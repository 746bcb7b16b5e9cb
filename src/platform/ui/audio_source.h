// A sound source: plays one clip, optionally in a loop. It keeps its own playing state from
// the clip's length, so the game logic behaves the same with or without a sound device.
// The global pause and volume (AudioListener) apply to every source, and on top of them the
// player's music volume to the music (a source on an object tagged "bg") and the sound volume
// to every other source.
#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/core/type_info.h"
#include "platform/io/assets.h"

namespace eng {
struct AudioClip;

class AudioSource : public Component {
  ENG_COMPONENT(AudioSource)
 public:
  ~AudioSource() override;
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool playOnAwake = false;
  float volume = 1;

  // Starts the clip from the beginning (also when it was already playing).
  void play();
  void stop();
  bool isPlaying() const { return playing_; }
  // Seconds since the clip started, while playing.
  float time() const { return elapsed_; }
  // The source's music (tag "bg") or sound volume times its own: what its voice plays at.
  float effectiveVolume() const;
  // Hands a changed music or sound volume to the voice already playing.
  void refreshVolume();

  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  bool playing_ = false;
  float elapsed_ = 0;
  int voice_ = 0;
};

// Global audio switches.
namespace AudioListener {
bool pause();
void setPause(bool paused);
float volume();
void setVolume(float v);
// Applies changed music and sound volumes (core/accessibility.h) to every playing source.
void applyPlayerVolumes();
}  // namespace AudioListener

}  // namespace eng
