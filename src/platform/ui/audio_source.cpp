/*
 * Plays one clip per source through the engine's backend, keeping the voice handle and a timer of
 * its own. The timer, not the backend, decides when a one-shot counts as finished. Volumes combine
 * the source's own level with a player gain, and the listener functions act on the whole engine's
 * audio.
 */
#include "platform/ui/audio_source.h"

#include "platform/core/accessibility.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/io/reflection.h"

namespace eng {

ENG_REGISTER_COMPONENT(AudioSource)
void AudioSource::reflect(Reflect<AudioSource>& r) {
  r.field("clip", &AudioSource::clip);
  r.field("loop", &AudioSource::loop);
  r.field("playOnAwake", &AudioSource::playOnAwake);
  r.field("volume", &AudioSource::volume);
  r.method("Play", &AudioSource::play);
  r.method("Stop", &AudioSource::stop);
  r.method("isPlaying", &AudioSource::isPlaying);
}

// The engine may already be gone when a source is destroyed, hence the exists check.
AudioSource::~AudioSource() {
  if (voice_ && Engine::exists()) Engine::current().backend().stopSound(voice_);
}

// Playing again cuts off the previous voice and restarts the timer. A missing clip makes no sound
// but still counts as playing.
void AudioSource::play() {
  // A disabled source (or one on an inactive object) stays silent.
  if (!isActiveAndEnabled()) return;
  Backend& b = engine().backend();
  if (voice_) b.stopSound(voice_);
  voice_ = 0;
  playing_ = true;
  elapsed_ = 0;
  if (clip && !clip->missing) voice_ = b.playSound(clip->path, effectiveVolume(), loop);
}

float AudioSource::effectiveVolume() const {
  return volume * (gameObject().tag == "bg" ? access::musicGain() : access::soundGain());
}

// The gain is computed when a voice starts, so a sounding voice needs the new volume sent to it.
void AudioSource::refreshVolume() {
  if (voice_ && Engine::exists()) Engine::current().backend().setSoundVolume(voice_, effectiveVolume());
}

void AudioSource::stop() {
  if (voice_ && Engine::exists()) engine().backend().stopSound(voice_);
  voice_ = 0;
  playing_ = false;
  elapsed_ = 0;
}

void AudioSource::onEnable() {
  if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::update() {
  if (!playing_ || AudioListener::pause() || Time::gameClockHeld()) return;
  elapsed_ += Time::unscaledDeltaTime();
  // Without a usable clip a non-looping source counts as playing for half a second.
  float length = clip && !clip->missing ? clip->length : 0.5f;
  if (!loop && elapsed_ >= length) {
    playing_ = false;
    voice_ = 0;
  }
}

namespace AudioListener {
bool pause() { return Engine::current().audio.paused; }
void setPause(bool paused) {
  Engine& e = Engine::current();
  e.audio.paused = paused;
  // Lifting the pause while the clock is held keeps the backend paused.
  e.backend().setAudioPaused(paused || e.clock.held);
}
float volume() { return Engine::current().audio.volume; }
void setVolume(float v) {
  Engine& e = Engine::current();
  e.audio.volume = v < 0 ? 0 : (v > 1 ? 1 : v);
  e.backend().setMasterVolume(e.audio.volume);
}
void applyPlayerVolumes() {
  for (AudioSource* s : findObjectsOfType<AudioSource>(true)) s->refreshVolume();
}
}  // namespace AudioListener

}  // namespace eng
