// The sound switches: silencing keeps only the background music, turning sound on plays
// every collected source, and the two buttons follow.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/ui/audio_source.h"
#include "screens/sound_manager.h"
#include "support/engine_fixture.h"

namespace {

// Runs the sound switch over a scene with one source of each kind that matters: tagged music, a
// playing effect, an idle effect and a source on an inactive object. PauseSound collects the
// sources and SoundPlay works on that collection, so the order of the two calls decides the
// outcome. The On and Off buttons start as they are when sound is on, and the tests follow them to
// see which branch ran.
const char* kScene = R"({"objects": [
  {"name": "Music", "tag": "bg", "components": [
    {"type": "AudioSource", "clip": "sounds/music_menu.wav", "loop": true, "playOnAwake": true}]},
  {"name": "Click", "components": [
    {"type": "AudioSource", "clip": "sounds/click.wav", "loop": true, "playOnAwake": true}]},
  {"name": "Coins", "components": [{"type": "AudioSource", "clip": "sounds/coins.wav"}]},
  {"name": "Hidden", "active": false, "components": [{"type": "AudioSource", "clip": "sounds/win.wav"}]},
  {"name": "UI", "children": [{"name": "On", "active": false}, {"name": "Off"}]},
  {"name": "Sound", "components": [
    {"type": "SoundManager", "uIElements": {"VolumeONButton": "/UI/On", "VolumeOFFButton": "/UI/Off"}}]}
]})";

class SoundManagerTest : public testing_support::EngineTest {
 protected:
  game::SoundManager* sound() { return find("/Sound")->getComponent<game::SoundManager>(); }
  bool playing(const char* path) { return find(path)->getComponent<eng::AudioSource>()->isPlaying(); }
  bool active(const char* path) { return find(path)->activeSelf(); }
  // Counts log entries that are exactly "a", which PauseSound writes once for each source it
  // visits.
  long aLines() const { return std::count(log->infos.begin(), log->infos.end(), "a"); }
};

TEST_F(SoundManagerTest, SilencingStopsEverythingButTheMusicAndSoundOnPlaysEveryCollectedSource) {
  loadScene(kScene);
  frames(1);
  ASSERT_TRUE(playing("/Music"));
  ASSERT_TRUE(playing("/Click"));
  ASSERT_FALSE(playing("/Coins"));

  sound()->PauseSound();
  EXPECT_TRUE(playing("/Music")) << "tagged bg";
  EXPECT_FALSE(playing("/Click"));
  EXPECT_TRUE(active("/UI/On"));
  EXPECT_FALSE(active("/UI/Off"));
  // Music, Click and Coins give three. The music counts although it is not stopped, and Hidden
  // does not because its object is inactive.
  EXPECT_EQ(aLines(), 3) << "one line per active source";

  sound()->SoundPlay();
  EXPECT_TRUE(playing("/Music"));
  EXPECT_TRUE(playing("/Click"));
  EXPECT_TRUE(playing("/Coins")) << "idle effects play too";
  // Hidden was inactive when the sources were collected, so turning sound on does not reach it.
  EXPECT_FALSE(find("/Hidden")->getComponent<eng::AudioSource>()->isPlaying());
  EXPECT_FALSE(active("/UI/On"));
  EXPECT_TRUE(active("/UI/Off"));
}

TEST_F(SoundManagerTest, SoundOnBeforeAnySilencingChangesNothing) {
  loadScene(kScene);
  frames(1);
  sound()->SoundPlay();
  // Nothing has been collected yet, so the idle Coins source stays idle; after a PauseSound the
  // same call would start it.
  EXPECT_FALSE(playing("/Coins"));
  EXPECT_FALSE(active("/UI/On"));
  EXPECT_TRUE(active("/UI/Off"));
}

TEST_F(SoundManagerTest, SourcesRemovedSinceSilencingAreSkipped) {
  loadScene(kScene);
  frames(1);
  sound()->PauseSound();
  // The collection made by PauseSound still refers to this source, and the frame below lets the
  // destruction finish before SoundPlay walks the collection.
  eng::destroy(find("/Click"));
  frames(1);
  sound()->SoundPlay();
  // Coins playing shows that the walk carries on past the removed entry instead of stopping there.
  EXPECT_TRUE(playing("/Coins"));
  EXPECT_TRUE(active("/UI/Off"));
}

TEST_F(SoundManagerTest, WithoutSourcesOrButtonsNothingBreaks) {
  loadScene(R"({"objects": [
    {"name": "UI", "children": [{"name": "On", "active": false}, {"name": "Off"}]},
    {"name": "Sound", "components": [
      {"type": "SoundManager", "uIElements": {"VolumeONButton": "/UI/On", "VolumeOFFButton": "/UI/Off"}}]},
    {"name": "Bare", "components": [{"type": "SoundManager"}]}
  ]})");
  sound()->PauseSound();
  EXPECT_FALSE(active("/UI/On")) << "the buttons switch only for a source";
  EXPECT_TRUE(active("/UI/Off"));
  // This manager has no buttons assigned, so both calls must cope with empty references as well as
  // with an empty collection.
  auto* bare = find("/Bare")->getComponent<game::SoundManager>();
  bare->PauseSound();
  bare->SoundPlay();
}

}  // namespace
