// Objects that live once per process: the music keeper, the analytics manager and the
// framework's event facade.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/ui/audio_source.h"
#include "services/bg_sound_controller.h"
#include "services/ga_manager.h"
#include "services/log_events.h"
#include "support/engine_fixture.h"

namespace {

// Loads a second scene that carries its own copy of a once-per-process object and checks that the
// first instance outlives the copy. The order matters: right after loadSceneNow the copy still
// exists, and the frame run afterwards removes it, so each test looks at both moments. Both scenes
// must be registered or loaded before the switch. The event facade differs, since no scene object
// supplies it and the first Instance call creates it.
const char* kMusicScene = R"({"objects": [
  {"name": "Music", "tag": "bg", "components": [
    {"type": "AudioSource", "clip": "sounds/music_menu.wav", "loop": true, "playOnAwake": true},
    {"type": "BgSoundController"}]}
]})";
// The same music object with its components swapped: the keeper comes before the source, so
// silence must not depend on which of the two wakes first.
const char* kKeeperFirstScene = R"({"objects": [
  {"name": "Music", "tag": "bg", "components": [
    {"type": "BgSoundController"},
    {"type": "AudioSource", "clip": "sounds/music_show.wav", "loop": true, "playOnAwake": true}]}
]})";
const char* kAnalyticsScene = R"({"objects": [{"name": "GAManager", "template": "GAManager"}]})";

using SingletonsTest = testing_support::EngineTest;

TEST_F(SingletonsTest, LaterMusicObjectRemovesItselfAndTheFirstKeepsPlaying) {
  addScene("Second", kMusicScene);
  loadScene(kMusicScene, "First");
  frames(1);
  game::BgSoundController* first = game::BgSoundController::Instance();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(engine->scenes.loadSceneNow("Second"));
  // Counted before any frame runs: the copy's source has playOnAwake set, so a tune that started
  // even briefly would make this 2.
  int playing = 0;
  for (auto* s : eng::findObjectsOfType<eng::AudioSource>()) playing += s->isPlaying();
  EXPECT_EQ(playing, 1) << "the copy's tune does not start for its last frame";
  frames(1);
  auto all = eng::findObjectsOfType<game::BgSoundController>();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0], first);
  EXPECT_EQ(game::BgSoundController::Instance(), first);
  // The keeper began in the scene First; being in the persistent scene is what lets it outlive the
  // switch to Second.
  EXPECT_EQ(first->gameObject().scene(), &engine->scenes.persistentScene());
  EXPECT_TRUE(first->gameObject().getComponent<eng::AudioSource>()->isPlaying());
  EXPECT_EQ(eng::findObjectsOfType<eng::AudioSource>().size(), 1u) << "one tune plays, not two";
}

TEST_F(SingletonsTest, LaterMusicObjectStaysSilentWhicheverOrderItsComponentsHave) {
  addScene("Second", kKeeperFirstScene);
  loadScene(kMusicScene, "First");
  frames(1);
  ASSERT_TRUE(engine->scenes.loadSceneNow("Second"));
  int playing = 0;
  for (auto* s : eng::findObjectsOfType<eng::AudioSource>()) playing += s->isPlaying();
  EXPECT_EQ(playing, 1);
  frames(1);
  // One source left means the copy's whole object went, not just its keeper component.
  EXPECT_EQ(eng::findObjectsOfType<eng::AudioSource>().size(), 1u);
}

TEST_F(SingletonsTest, SecondAnalyticsManagerIsGoneAfterItsFirstFrame) {
  addScene("Second", kAnalyticsScene);
  loadScene(kAnalyticsScene, "First");
  game::GAManager* first = game::GAManager::Instance();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(engine->scenes.loadSceneNow("Second"));
  // Destruction is deferred, so for the rest of this frame a search by type still finds two
  // managers, and code running then must use Instance to get the right one.
  EXPECT_EQ(eng::findObjectsOfType<game::GAManager>().size(), 2u) << "removed at the end of the frame";
  frames(1);
  auto all = eng::findObjectsOfType<game::GAManager>();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0], first);
  EXPECT_EQ(game::GAManager::Instance(), first);
}

TEST_F(SingletonsTest, EventFacadeMakesItselfAndAcceptsEvents) {
  // The scene is empty on purpose, so the facade can come from nowhere but Instance itself.
  loadScene(R"({"objects": []})");
  game::LogEvents* facade = game::LogEvents::Instance();
  ASSERT_NE(facade, nullptr);
  EXPECT_EQ(game::LogEvents::Instance(), facade);
  facade->EventStarted("MyGamePlay", "level", "1");
  facade->EventCompleted("MyGamePlay", "level", "1");
  facade->EventFailed("MyGamePlay", "level", "1");
  facade->Event("MyGamePlay", "level", "1");
  addScene("Next", R"({"objects": []})");
  ASSERT_TRUE(engine->scenes.loadSceneNow("Next"));
  EXPECT_EQ(game::LogEvents::Instance(), facade) << "it survives scene loads";
}

}  // namespace
