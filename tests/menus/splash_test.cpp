// The splash screen: blink timings, the scene change after waitTime, the progress record
// loaded once per run, and the music handed on to the next scenes.
#include <gtest/gtest.h>

#include "framework/zarn_splash_screen.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/graphic.h"
#include "services/bg_sound_controller.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "state/zarn_save_load.h"
#include "support/engine_fixture.h"

namespace {

using game::Zarn_SplashScreen;

// A splash scene; `props` are extra fields of splashProps.
std::string splashScene(const std::string& props) {
  // The bar starts at 0.3 so that a test can see the splash reset it. The comma is added only when
  // there are extra fields, because JSON allows none after the last one.
  return R"({"objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Logo", "components": [{"type": "Image"}, {"type": "Zarn_Logo"}]},
      {"name": "Fill", "components": [{"type": "Image", "imageType": "Filled", "fillAmount": 0.3}]}]},
    {"name": "Music", "components": [{"type": "AudioSource", "loop": true}]},
    {"name": "Splash", "components": [{"type": "Zarn_SplashScreen", "splashProps": {
      "splashImage": "/Canvas/Logo", "fillBar": "/Canvas/Fill", "nextScene": "MyMainMenu")" +
         (props.empty() ? "" : ", " + props) + "}}]}]}";
}

// Gives the tests a splash scene to start and a menu scene for it to lead to. The next scene is
// loaded by name, so the menu is registered before a splash runs. Times count from the scene load,
// and start already uses up one frame of 1/60 s, which matters where a test counts blink steps.
class SplashTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    addScene("MyMainMenu", R"({"objects": [{"name": "Menu"}]})");
  }
  void start(const std::string& props) {
    loadScene(splashScene(props), "MySplashScreen");
    frames(1);  // start runs
  }
  Zarn_SplashScreen* splash() { return eng::findObjectOfType<Zarn_SplashScreen>(); }
  float alpha() { return find("/Canvas/Logo")->getComponent<eng::Image>()->color.a; }
  std::string sceneName() { return engine->scenes.activeScene().name(); }
};

TEST_F(SplashTest, BlinkDelaysFollowTheBlinkSpeed) {
  struct Case {
    float blinkSpeed, splashDelay, coroutineDelay;
  };
  // splashDelay falls in a straight line, by about 0.004484 s per unit of speed: 0.045 - 5 ×
  // 0.004484 = 0.02258. coroutineDelay falls ever faster: by about 0.16 s for the first unit, but
  // by 1.2 s over five.
  const Case cases[] = {{0, 0.045f, 3.42f}, {1, 0.04052f, 3.2609f}, {5, 0.02258f, 2.2222f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blinkSpeed);
    // A wait of 100 s keeps the scene from changing while the values are read.
    start(R"("waitTime": 100, "blinkSpeed": )" + std::to_string(c.blinkSpeed));
    EXPECT_NEAR(splash()->splashDelay, c.splashDelay, 5e-5);
    EXPECT_NEAR(splash()->coroutineDelay, c.coroutineDelay, 5e-4);
  }
}

TEST_F(SplashTest, TheNextSceneLoadsAfterWaitTimeWithTheBarFull) {
  for (const char* type : {"onlyOnce", "inLoop"}) {
    SCOPED_TRACE(type);
    start(std::string(R"("waitTime": 2, "canBlink": true, "blinkType": ")") + type + "\"");
    // The pointer belongs to the splash scene, so it is used only until that scene is left.
    auto* bar = find("/Canvas/Fill")->getComponent<eng::Image>();
    EXPECT_NEAR(bar->fillAmount, 0, 0.01f) << "the bar starts empty (one frame filled)";
    seconds(1.95f);
    EXPECT_EQ(sceneName(), "MySplashScreen");
    // The bar follows the elapsed share of waitTime: 1.95 / 2 = 0.975. The tolerance covers the
    // frame already run in start.
    EXPECT_NEAR(bar->fillAmount, 0.975f, 0.02f);
    seconds(0.1f);
    EXPECT_EQ(sceneName(), "MyMainMenu");
  }
}

TEST_F(SplashTest, OnlyOnceFadesOutAndBackToAlphaOne) {
  start(R"("waitTime": 100, "canBlink": true, "blinkType": "onlyOnce")");
  // The fade-out starts from the full logo: one 0.015 step at once, then one per 0.045 s.
  EXPECT_NEAR(alpha(), 0.985f, 1e-5) << "the logo shows from the first frame";
  // Takes off the frame that start has run, so that 0.3 s have passed in total. That holds the
  // first step and six waits of 0.045 s (0.27 s), so seven steps.
  seconds(0.3f - 1.0f / 60);
  EXPECT_NEAR(alpha(), 1 - 0.015f * 7, 1e-4) << "seven steps by 0.3 s";
  seconds(3.1f);
  // A fade of 3.42 s with a step every 0.045 s has 76 steps, and 76 × 0.015 = 1.14, so alpha
  // passes zero and ends near -0.14.
  EXPECT_NEAR(alpha(), -0.14f, 0.02f) << "the fade-out is (nearly) done";
  // Both fades take 2 × 3.42 = 6.84 s, and by now 7.4 s have passed.
  seconds(4.0f);
  EXPECT_NEAR(alpha(), 1.0f, 1e-4);
  seconds(4.0f);
  EXPECT_NEAR(alpha(), 1.0f, 1e-4) << "nothing more after the second fade";
}

TEST_F(SplashTest, InLoopReturnsToFullAlphaAfterEveryPass) {
  start(R"("waitTime": 100, "canBlink": true, "blinkType": "inLoop")");
  for (int pass = 1; pass <= 3; ++pass) {
    // One pass is a fade out and a fade in, 3.42 s each at blink speed 0. Checking three passes
    // shows that small timing errors do not add up.
    seconds(3.42f * 2);
    EXPECT_NEAR(splash()->maxAlpha, 1.0f, 0.02f) << "pass " << pass;
  }
}

TEST_F(SplashTest, FastBlinkingStepsOncePerFrame) {
  // Above blinkSpeed 10.035 the step wait is negative: a fade then advances a step per frame.
  start(R"("waitTime": 100, "blinkSpeed": 12)");
  EXPECT_LT(splash()->splashDelay, 0);
  // The scene does not set canBlink, so the effect is started by hand. The routine runs at once up
  // to its first wait, which gives the first step without a frame in between.
  splash()->startRoutine(splash()->BlinkEffect());
  EXPECT_NEAR(alpha(), 0.985f, 1e-5) << "the first step comes at once";
  frames(3);
  // Three more steps: 0.985 - 3 × 0.015 = 0.94.
  EXPECT_NEAR(alpha(), 0.94f, 1e-5);
}

TEST_F(SplashTest, WithoutALogoTheBlinkIsSkippedAndTheSceneStillChanges) {
  // This scene has no fill bar either, so the wait and the scene change must work without both
  // images.
  loadScene(R"({"objects": [{"name": "Splash", "components": [{"type": "Zarn_SplashScreen", "splashProps": {
    "canBlink": true, "waitTime": 1, "nextScene": "MyMainMenu"}}]}]})",
            "MySplashScreen");
  frames(1);
  EXPECT_TRUE(log->contains("No splash image reference is assigned to blink"));
  seconds(1.05f);
  EXPECT_EQ(sceneName(), "MyMainMenu");
}

TEST_F(SplashTest, TheProgressRecordLoadsOncePerRun) {
  start(R"("waitTime": 1)");
  EXPECT_TRUE(game::GameManager::Instance().Initialized);
  EXPECT_EQ(log->count("New Game Creation Successful"), 1);
  start(R"("waitTime": 1)");  // a second visit in the same run
  EXPECT_EQ(log->count("New Game Creation Successful") + log->count("Game Load Successful"), 1);
}

TEST_F(SplashTest, TheStartPutsClockAndAudioIntoAKnownState) {
  // Time scale and audio pause are process-wide and outlive a scene, so a paused scene could leave
  // them like this. They are set before the load, so that the splash itself has to undo them.
  eng::Time::setTimeScale(0);
  eng::AudioListener::setPause(true);
  start(R"("waitTime": 1)");
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
  EXPECT_FALSE(eng::AudioListener::pause());
}

TEST_F(SplashTest, MusicKeepsPlayingIntoTheNextScene) {
  start(R"("waitTime": 0.5, "playBgMusic": true, "bgMusic": "/Music", "sameBGMInNextScene": true)");
  auto* music = find("/Music")->getComponent<eng::AudioSource>();
  ASSERT_TRUE(music->isPlaying());
  // The scene gives the music object only an AudioSource, so the controller must have been added
  // by the splash.
  ASSERT_NE(music->gameObject().getComponent<game::BgSoundController>(), nullptr);
  seconds(0.6f);
  ASSERT_EQ(sceneName(), "MyMainMenu");
  // Looked up again by path after the change, because this checks that the object is part of the
  // running game and not merely that an old pointer exists.
  auto* carried = eng::findByPath("/Music");
  ASSERT_NE(carried, nullptr) << "the music object survives the scene change";
  EXPECT_TRUE(carried->getComponent<eng::AudioSource>()->isPlaying());
}

TEST_F(SplashTest, MusicStaysBehindWithoutSameMusicInTheNextScene) {
  start(R"("waitTime": 0.5, "playBgMusic": true, "bgMusic": "/Music")");
  EXPECT_TRUE(find("/Music")->getComponent<eng::AudioSource>()->isPlaying());
  seconds(0.6f);
  ASSERT_EQ(sceneName(), "MyMainMenu");
  // The only difference from the test before is the missing sameBGMInNextScene, so the music
  // object goes with its scene.
  EXPECT_EQ(eng::findByPath("/Music"), nullptr);
}

TEST_F(SplashTest, MusicSwitchedOffInTheSaveNeverSoundsOnTheSplash) {
  // A earlier run switched the music off and saved; this run starts afresh on that folder.
  game::SaveData::Instance().isMusic = false;
  // The order matters: save first, then drop both singletons. Otherwise the switch would still be
  // off in memory, and the test would pass without the splash reading the file.
  game::Zarn_SaveLoad::SaveProgress();
  game::SaveData::ResetInstance();
  game::GameManager::ResetInstance();
  start(R"("waitTime": 0.5, "playBgMusic": true, "bgMusic": "/Music", "sameBGMInNextScene": true)");
  auto* music = find("/Music")->getComponent<eng::AudioSource>();
  EXPECT_FALSE(game::SaveData::Instance().isMusic) << "the record was read before the music";
  EXPECT_FALSE(music->isPlaying()) << "silent from the first frame";
  EXPECT_FALSE(music->enabled()) << "left switched off, as the menu's switch leaves it";
  ASSERT_NE(music->gameObject().getComponent<game::BgSoundController>(), nullptr) << "still handed on";
  seconds(0.6f);
  ASSERT_EQ(sceneName(), "MyMainMenu");
  auto* carried = eng::findByPath("/Music");
  ASSERT_NE(carried, nullptr);
  // Carrying the object into the menu must not start the music either.
  EXPECT_FALSE(carried->getComponent<eng::AudioSource>()->isPlaying());
}

}  // namespace
