// Sounds named as WAV that come as Ogg Vorbis beside the name (the browser's music): which
// file is played, and the length read from the Ogg pages without decoding them.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/io/assets.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

// One Ogg page: header, one segment of `packet`.
std::string page(uint64_t granule, const std::string& packet) {
  std::string p = "OggS";
  p += '\0';  // version
  p += '\2';  // first page of the stream
  for (int i = 0; i < 8; ++i) p += static_cast<char>((granule >> (8 * i)) & 0xff);
  p += std::string(12, '\0');  // serial, sequence, checksum (not looked at)
  p += '\1';
  p += static_cast<char>(packet.size());
  return p + packet;
}
// The identification header of a Vorbis stream at `rate` samples a second.
std::string identification(uint32_t rate) {
  std::string h = "\x01vorbis";
  h += std::string(4, '\0');  // version
  h += '\1';                  // channels
  for (int i = 0; i < 4; ++i) h += static_cast<char>((rate >> (8 * i)) & 0xff);
  return h + std::string(16, '\0');
}

class SoundFileTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    eng::Assets::setRoot(dir.path());
    fs::create_directories(dir.path() / "sounds");
  }
  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir.path() / "sounds" / name, std::ios::binary) << bytes;
  }
  testing_support::TempDir dir;
};

TEST_F(SoundFileTest, AWavNameIsPlayedFromTheOggBesideItOnlyWhenTheWavIsNotThere) {
  const std::string ogg = page(0, identification(22050)) + std::string(3000, 'x') + page(22050 * 5 / 2, "last");
  write("tune.ogg", ogg);
  write("both.wav", "RIFF");
  write("both.ogg", ogg);
  write("noise.ogg", "not an ogg file at all");
  struct Case {
    const char* asked;
    const char* played;  // "" when missing
    float length;        // 0: not looked at
  };
  const Case cases[] = {
      {"sounds/tune.wav", "sounds/tune.ogg", 2.5f},
      {"sounds/tune.ogg", "sounds/tune.ogg", 2.5f},
      {"sounds/both.wav", "sounds/both.wav", 0},
      {"sounds/noise.wav", "sounds/noise.ogg", 1},  // unreadable length: the mixer's to tell
      {"sounds/none.wav", "", 0},
      {"sounds/tune.mp3", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    auto clip = eng::Assets::audio(c.asked);
    EXPECT_EQ(clip->missing, *c.played == '\0');
    if (*c.played) {
      EXPECT_EQ(eng::Assets::soundFile(c.asked), dir.path() / c.played);
    }
    if (c.length > 0) {
      EXPECT_FLOAT_EQ(clip->length, c.length);
    }
  }
  EXPECT_TRUE(eng::Assets::soundFile("../sounds/tune.wav").empty()) << "never outside the assets";
}

}  // namespace
