// Sound output through SDL2_mixer: one voice per playing clip (WAV or OGG assets), a global
// pause and a master volume. When no audio device opens, one info line says so and every
// call does nothing; the game's own playing state does not depend on it. Every voice plays
// at kMixGain of its volume: the mixer adds voices and clips their sum, so the music and two
// effects at their peaks together must stay within full scale.
//
// Depends on: SDL2_mixer, the assets folder (platform/io) and the log.
// Limits: as many voices as the mixer has channels; clips are decoded whole and kept.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

namespace eng {

class AudioOutput {
 public:
  // Headroom of the mix: the music (peaks of 0.8) under two effects (0.85) sums to 1.0.
  static constexpr float kMixGain = 0.4f;
  // The mixer's channel volume (0 to MIX_MAX_VOLUME) for a voice volume with the master.
  static int mixVolume(float volume, float master);

  AudioOutput() = default;
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Opens the default device; false (and silent from then on) when there is none.
  bool open();
  bool isOpen() const { return open_; }

  // Starts a clip; returns its voice id, or 0 when nothing plays.
  int play(const std::string& assetPath, float volume, bool loop);
  void stop(int voice);
  void setVolume(int voice, float volume);
  bool isPlaying(int voice) const;
  void setPaused(bool paused);
  void setMasterVolume(float volume);

 private:
  Mix_Chunk* chunk(const std::string& assetPath);
  int channelOf(int voice) const;
  void applyVolume(int channel);

  bool open_ = false;
  bool paused_ = false;
  float master_ = 1;
  int nextVoice_ = 1;
  std::vector<int> channelVoice_;    // voice playing on each channel (0: none)
  std::vector<float> channelVolume_;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<std::string, bool> unreadable_;
};

}  // namespace eng
