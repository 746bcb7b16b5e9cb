// Sound output through SDL2_mixer: one voice per playing clip (WAV or OGG assets), a global
// pause and a master volume. When no audio device opens, one info line says so and every
// call does nothing; the game's own playing state does not depend on it. Every voice plays
// at kMixGain of its volume: the mixer adds voices and clips their sum, so the music and two
// effects at their peaks together must stay within full scale.
//
// Depends on: SDL2_mixer, the assets folder (platform/io) and the log.
// Limits: as many voices as the mixer has channels; clips are decoded whole and kept.
//
// A window opens the device after its first frame is shown (openLater, then open): voices
// asked for before that are kept and start when it opens. Closing waits for the device to
// drain only when something is still heard; otherwise it is left to the process's end.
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
  // Voices asked for from now on wait for open() rather than staying silent.
  void openLater() { later_ = true; }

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
  int start(int voice, const std::string& assetPath, float volume, bool loop);
  // Something would still be heard: a voice playing at a volume above zero, not paused.
  bool audible() const;

  struct Waiting {
    int voice;
    std::string path;
    float volume;
    bool loop;
  };

  bool open_ = false;
  bool later_ = false;
  std::vector<Waiting> waiting_;  // voices asked for before the device opened
  bool paused_ = false;
  float master_ = 1;
  int nextVoice_ = 1;
  std::vector<int> channelVoice_;  // voice playing on each channel (0: none)
  std::vector<float> channelVolume_;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<std::string, bool> unreadable_;
};

}  // namespace eng
