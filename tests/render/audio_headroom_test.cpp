// The mix's headroom: the loudest music under the two loudest effects, each at its peak and
// at full volume, sums within full scale after the mixer's gain, so nothing clips.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/audio/audio_output.h"
#include "platform/io/assets.h"

namespace {

// The largest sample of a 16-bit WAV file, as a fraction of full scale (-1 when unreadable).
float peakOf(const std::filesystem::path& file) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &length)) return -1;
  float peak = -1;
  if (spec.format == AUDIO_S16LSB) {
    peak = 0;
    const auto* samples = reinterpret_cast<const Sint16*>(buffer);
    for (Uint32 i = 0; i < length / 2; ++i) peak = std::max(peak, std::abs(static_cast<float>(samples[i])) / 32768.0f);
  }
  SDL_FreeWAV(buffer);
  return peak;
}

TEST(AudioHeadroomTest, MusicUnderTwoEffectsStaysWithinFullScale) {
  float music = 0, first = 0, second = 0;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(eng::Assets::root() / "sounds")) {
    if (entry.path().extension() != ".wav") continue;
    const float peak = peakOf(entry.path());
    ASSERT_GE(peak, 0) << entry.path() << " is a 16-bit WAV file";
    ++files;
    if (entry.path().filename().string().starts_with("music")) {
      music = std::max(music, peak);
    } else if (peak > first) {
      second = first;
      first = peak;
    } else {
      second = std::max(second, peak);
    }
  }
  ASSERT_GT(files, 2);
  const float gain = static_cast<float>(eng::AudioOutput::mixVolume(1, 1)) / MIX_MAX_VOLUME;
  EXPECT_LE((music + first + second) * gain, 1.0f)
      << "music " << music << ", effects " << first << " and " << second << ", gain " << gain;
  // Before the gain the same sum clips: the headroom is what keeps it clean.
  EXPECT_GT(music + first, 1.0f);
  EXPECT_EQ(eng::AudioOutput::mixVolume(0.5f, 0.5f),
            static_cast<int>(0.25f * eng::AudioOutput::kMixGain * MIX_MAX_VOLUME + 0.5f));
  EXPECT_EQ(eng::AudioOutput::mixVolume(3, 1), eng::AudioOutput::mixVolume(1, 1)) << "volumes above 1 are held at 1";
}

}  // namespace
