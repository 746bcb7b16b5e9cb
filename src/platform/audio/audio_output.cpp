#include "platform/audio/audio_output.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/log.h"
#include "platform/io/assets.h"
#include "platform/core/warn.h"

namespace eng {
namespace {
constexpr int kChannels = 32;
}

AudioOutput::~AudioOutput() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [path, c] : chunks_) Mix_FreeChunk(c);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::open() {
  if (open_) return true;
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
  int n = Mix_AllocateChannels(kChannels);
  channelVoice_.assign(static_cast<size_t>(n), 0);
  channelVolume_.assign(static_cast<size_t>(n), 1.0f);
  open_ = true;
  return true;
}

Mix_Chunk* AudioOutput::chunk(const std::string& assetPath) {
  if (auto it = chunks_.find(assetPath); it != chunks_.end()) return it->second;
  if (unreadable_.count(assetPath)) return nullptr;
  auto file = Assets::soundFile(assetPath);
  Mix_Chunk* c = file.empty() ? nullptr : Mix_LoadWAV(file.string().c_str());
  if (!c) {
    unreadable_[assetPath] = true;
    ENG_WARN("audio output", "sound '" + assetPath + "' could not be read (" + Mix_GetError() + "); it stays silent");
    return nullptr;
  }
  chunks_[assetPath] = c;
  return c;
}

int AudioOutput::channelOf(int voice) const {
  if (voice <= 0) return -1;
  for (size_t ch = 0; ch < channelVoice_.size(); ++ch)
    if (channelVoice_[ch] == voice) return static_cast<int>(ch);
  return -1;
}

int AudioOutput::mixVolume(float volume, float master) {
  float v = std::clamp(volume * master, 0.0f, 1.0f) * kMixGain;
  return static_cast<int>(v * MIX_MAX_VOLUME + 0.5f);
}

void AudioOutput::applyVolume(int channel) {
  Mix_Volume(channel, mixVolume(channelVolume_[static_cast<size_t>(channel)], master_));
}

int AudioOutput::play(const std::string& assetPath, float volume, bool loop) {
  if (!open_) return 0;
  Mix_Chunk* c = chunk(assetPath);
  if (!c) return 0;
  int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (ch < 0 || ch >= static_cast<int>(channelVoice_.size())) return 0;
  int voice = nextVoice_++;
  if (nextVoice_ <= 0) nextVoice_ = 1;
  channelVoice_[static_cast<size_t>(ch)] = voice;
  channelVolume_[static_cast<size_t>(ch)] = volume;
  applyVolume(ch);
  if (paused_) Mix_Pause(ch);
  return voice;
}

void AudioOutput::stop(int voice) {
  int ch = channelOf(voice);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  channelVoice_[static_cast<size_t>(ch)] = 0;
}

void AudioOutput::setVolume(int voice, float volume) {
  int ch = channelOf(voice);
  if (ch < 0) return;
  channelVolume_[static_cast<size_t>(ch)] = volume;
  applyVolume(ch);
}

bool AudioOutput::isPlaying(int voice) const {
  int ch = channelOf(voice);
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
  for (size_t ch = 0; ch < channelVoice_.size(); ++ch) applyVolume(static_cast<int>(ch));
}

}  // namespace eng
