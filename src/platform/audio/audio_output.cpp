/*
 * Plays clips on mixer channels and hands out voice ids that stay separate from the channel
 * numbers. A request made before the device opens is queued under its id and started under the
 * same id by open, so callers can stop it or change its volume in the meantime. Once it plays, a
 * table from channel to voice leads each call to the right channel. Pause and master volume are
 * stored here as well as sent to the mixer, so they also hold for voices started later.
 */
#include "platform/audio/audio_output.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/warn.h"
#include "platform/io/assets.h"

namespace eng {
namespace {
constexpr int kChannels = 32;
}

AudioOutput::~AudioOutput() {
  if (!open_) return;
  // Has to be asked before the halt, after which no channel counts as playing. The halt in turn
  // precedes the freeing, so that no channel still uses a chunk.
  const bool heard = audible();
  Mix_HaltChannel(-1);
  for (auto& [path, c] : chunks_) Mix_FreeChunk(c);
  // Closing makes SDL wait two buffers for the last sound to drain; with nothing heard there
  // is nothing to wait for, and the silent device ends with the process.
  if (!heard) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::audible() const {
  if (paused_) return false;
  for (size_t ch = 0; ch < channelVoice_.size(); ++ch) {
    const int c = static_cast<int>(ch);
    if (channelVoice_[ch] && Mix_Playing(c) && !Mix_Paused(c) && mixVolume(channelVolume_[ch], master_) > 0) return true;
  }
  return false;
}

bool AudioOutput::open() {
  if (open_) return true;
  later_ = false;
  // Taken out before the device is tried: if opening fails, the queued voices are dropped and
  // isPlaying no longer reports them.
  std::vector<Waiting> waiting = std::move(waiting_);
  waiting_.clear();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::info(std::string("no sound device (") + SDL_GetError() + "); playing without sound");
    return false;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::info(std::string("no sound device (") + Mix_GetError() + "); playing without sound");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  // The tables take their size from the count the mixer grants, as its channel numbers index them
  // directly.
  int n = Mix_AllocateChannels(kChannels);
  channelVoice_.assign(static_cast<size_t>(n), 0);
  channelVolume_.assign(static_cast<size_t>(n), 1.0f);
  open_ = true;
  for (const Waiting& w : waiting) start(w.voice, w.path, w.volume, w.loop);
  return true;
}

Mix_Chunk* AudioOutput::chunk(const std::string& assetPath) {
  if (auto it = chunks_.find(assetPath); it != chunks_.end()) return it->second;
  if (unreadable_.count(assetPath)) return nullptr;
  auto file = Assets::soundFile(assetPath);
  Mix_Chunk* c = file.empty() ? nullptr : Mix_LoadWAV(file.string().c_str());
  if (!c) {
    // Failures are remembered too, so a bad path is tried and warned about only once.
    unreadable_[assetPath] = true;
    ENG_WARN("audio output", "sound '" + assetPath + "' could not be read (" + Mix_GetError() + "); it stays silent");
    return nullptr;
  }
  chunks_[assetPath] = c;
  return c;
}

int AudioOutput::channelOf(int voice) const {
  // Free channels hold 0, so looking up id 0 would otherwise match one of them.
  if (voice <= 0) return -1;
  for (size_t ch = 0; ch < channelVoice_.size(); ++ch)
    if (channelVoice_[ch] == voice) return static_cast<int>(ch);
  return -1;
}

int AudioOutput::mixVolume(float volume, float master) {
  // Full volume and master give 0.4 * 128 + 0.5 = 51.7, cut to 51. Very low volumes round to 0,
  // which audible counts as silence.
  float v = std::clamp(volume * master, 0.0f, 1.0f) * kMixGain;
  return static_cast<int>(v * MIX_MAX_VOLUME + 0.5f);
}

void AudioOutput::applyVolume(int channel) {
  Mix_Volume(channel, mixVolume(channelVolume_[static_cast<size_t>(channel)], master_));
}

int AudioOutput::play(const std::string& assetPath, float volume, bool loop) {
  if (!open_ && !later_) return 0;
  int voice = nextVoice_++;
  if (nextVoice_ <= 0) nextVoice_ = 1;
  if (!open_) {
    waiting_.push_back({voice, assetPath, volume, loop});
    return voice;
  }
  return start(voice, assetPath, volume, loop);
}

int AudioOutput::start(int voice, const std::string& assetPath, float volume, bool loop) {
  Mix_Chunk* c = chunk(assetPath);
  if (!c) return 0;
  // The mixer picks a free channel, or returns -1 when all are busy and the clip is not played. A
  // loop count of -1 repeats without end, 0 plays once.
  int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (ch < 0 || ch >= static_cast<int>(channelVoice_.size())) return 0;
  // Replaces the id of a finished voice, which stays in the table until its channel is reused.
  channelVoice_[static_cast<size_t>(ch)] = voice;
  channelVolume_[static_cast<size_t>(ch)] = volume;
  // A mixer channel keeps its last volume, so each new voice has to set its own.
  applyVolume(ch);
  // A voice started during the global pause is held until setPaused(false) resumes all channels.
  if (paused_) Mix_Pause(ch);
  return voice;
}

void AudioOutput::stop(int voice) {
  std::erase_if(waiting_, [voice](const Waiting& w) { return w.voice == voice; });
  int ch = channelOf(voice);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  channelVoice_[static_cast<size_t>(ch)] = 0;
}

void AudioOutput::setVolume(int voice, float volume) {
  for (Waiting& w : waiting_)
    if (w.voice == voice) w.volume = volume;
  int ch = channelOf(voice);
  if (ch < 0) return;
  channelVolume_[static_cast<size_t>(ch)] = volume;
  applyVolume(ch);
}

bool AudioOutput::isPlaying(int voice) const {
  for (const Waiting& w : waiting_)
    if (w.voice == voice) return true;
  int ch = channelOf(voice);
  // The table may still name a finished voice, so the mixer decides; a paused voice counts as
  // playing.
  return ch >= 0 && Mix_Playing(ch) != 0;
}

void AudioOutput::setPaused(bool paused) {
  paused_ = paused;
  if (!open_) return;
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

void AudioOutput::setMasterVolume(float volume) {
  master_ = std::clamp(volume, 0.0f, 1.0f);
  if (!open_) return;
  // Each voice's own volume is stored without the master, so lowering the master to 0 and raising
  // it again restores the levels.
  for (size_t ch = 0; ch < channelVoice_.size(); ++ch) applyVolume(static_cast<int>(ch));
}

}  // namespace eng
