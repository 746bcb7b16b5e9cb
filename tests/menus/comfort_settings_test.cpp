// The settings panel's comfort rows on the real main menu: the volumes reach the sound
// output for music and effects apart, the on/off switches still silence them at any volume,
// and every option is kept in the preference file and read back at the next start.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "app/runtime.h"
#include "framework/zarn_main_menu.h"
#include "platform/core/accessibility.h"
#include "platform/core/engine.h"
#include "platform/io/accessibility_prefs.h"
#include "platform/io/prefs.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/slider.h"
#include "screens/comfort_settings.h"
#include "state/save_data.h"
#include "support/engine_fixture.h"

namespace {

// A sound output that remembers every voice: its clip and the volume it plays at now.
class SoundRecorder final : public eng::Backend {
 public:
  std::string name() const override { return "sound recorder"; }
  struct Voice {
    std::string clip;
    float volume = 0;
    bool playing = true;
  };
  std::map<int, Voice> voices;
  int playSound(const std::string& clip, float volume, bool) override {
    // Voice ids start at 1 and are never reused, and a stopped voice keeps its entry. The loop
    // flag is ignored.
    voices[next] = {clip, volume, true};
    return next++;
  }
  void stopSound(int voice) override { voices[voice].playing = false; }
  void setSoundVolume(int voice, float volume) override { voices[voice].volume = volume; }
  // The volume of the clip's voice that plays now, or -1 when none does.
  float playing(const std::string& clip) const {
    // A silent voice reports 0 and a missing one -1, so the tests can tell an effect played at
    // volume 0 from one that is switched off.
    float v = -1;
    // The map runs in order of id, so when a clip plays on several voices the newest one decides.
    // With click voices 2 and 3 both playing, the volume of voice 3 is returned.
    for (auto& [id, voice] : voices)
      if (voice.playing && voice.clip == clip) v = voice.volume;
    return v;
  }
  int next = 1;
};

constexpr const char* kMusic = "sounds/music_menu.wav";
constexpr const char* kClick = "sounds/click.wav";
constexpr const char* kCard = "/Canvas/SettingsPanel/Card/";

class ComfortSettingsTest : public testing_support::EngineTest {
 protected:
  void open() {
    auto out = std::make_unique<SoundRecorder>();
    sound = out.get();
    // The recorder has to be in place before the scene loads, or the menu music would start on
    // another output. The engine takes ownership, so the raw pointer is good only while this
    // backend stays set.
    engine->setBackend(std::move(out));
    useGameScenes();
    // A failed ASSERT in a helper returns from the helper alone; the test that called open() still
    // runs on.
    ASSERT_TRUE(engine->scenes.loadSceneNow("MyMainMenu"));
    frames(2);
    find("/Canvas/SettingsPanel")->setActive(true);
    frames(1);
  }
  // The row name is the child of the card, so slider("Music") reads
  // /Canvas/SettingsPanel/Card/Music/Volume. The result is dereferenced unchecked: a renamed row
  // crashes the test instead of failing an expectation.
  eng::Slider& slider(const std::string& row) { return *find(kCard + row + "/Volume")->getComponent<eng::Slider>(); }
  game::Zarn_MainMenu& menu() { return *find("/Menu")->getComponent<game::Zarn_MainMenu>(); }
  void click() { find("/Sounds/Click")->getComponent<eng::AudioSource>()->play(); }
  eng::Json prefs() {
    std::ifstream in(dataDir->path() / "prefs.json");
    // Without a file this gives an empty value with no keys, so a test can ask for a key before
    // anything has been written.
    return in ? eng::Json::parse(in) : eng::Json();
  }
  SoundRecorder* sound = nullptr;
};

TEST_F(ComfortSettingsTest, TheVolumesReachTheSoundOutputForMusicAndEffectsApart) {
  // Options are whole percentages while the output takes fractions, so 40 must arrive as 0.4. They
  // are set before open() because the music takes its volume as the menu starts.
  eng::access::options().musicVolume = 40;
  eng::access::options().soundVolume = 70;
  open();
  EXPECT_FLOAT_EQ(sound->playing(kMusic), 0.4f) << "the music starts at the stored volume";
  EXPECT_EQ(slider("Music").value, 40) << "the panel shows the stored volumes";
  EXPECT_EQ(slider("Sound").value, 70);
  click();
  EXPECT_FLOAT_EQ(sound->playing(kClick), 0.7f);

  slider("Music").setValue(25);
  EXPECT_FLOAT_EQ(sound->playing(kMusic), 0.25f) << "the playing music follows the slider at once";
  EXPECT_FLOAT_EQ(sound->playing(kClick), 0.7f) << "the effects keep theirs";
  slider("Sound").setValue(0);
  click();
  EXPECT_FLOAT_EQ(sound->playing(kClick), 0) << "at 0 an effect is silent";
  EXPECT_FLOAT_EQ(sound->playing(kMusic), 0.25f);
}

TEST_F(ComfortSettingsTest, TheSwitchesStillSilenceAtAnyVolume) {
  open();
  slider("Music").setValue(60);
  slider("Sound").setValue(80);
  ASSERT_FLOAT_EQ(sound->playing(kMusic), 0.6f);
  menu().AdjustMusic();
  EXPECT_LT(sound->playing(kMusic), 0) << "music off stops it";
  // The new value has to be remembered although nothing plays: 90 set here is what the next
  // switch-on uses, not the 60 from before.
  slider("Music").setValue(90);
  EXPECT_LT(sound->playing(kMusic), 0) << "moving the slider does not start it";
  menu().AdjustMusic();
  EXPECT_FLOAT_EQ(sound->playing(kMusic), 0.9f) << "music on plays at the slider's volume";

  menu().AdjustSound();
  // No click was played earlier in this test, so a result below 0 means that this press left no
  // playing voice.
  click();
  EXPECT_LT(sound->playing(kClick), 0) << "sound off keeps the effects silent";
  menu().AdjustSound();
  click();
  EXPECT_FLOAT_EQ(sound->playing(kClick), 0.8f);
  EXPECT_TRUE(game::SaveData::Instance().isSound);
  EXPECT_TRUE(game::SaveData::Instance().isMusic);
}

TEST_F(ComfortSettingsTest, EveryOptionIsSavedOnceTheFingerIsUpAndReadBackAtTheNextStart) {
  open();
  auto* comfort = find("/Canvas/SettingsPanel")->getComponent<game::ComfortSettings>();
  // Holding the pointer delays the write, not the change itself. The two frames below give a write
  // the chance to happen, so the missing key shows that it was held back.
  engine->input.pointerHeld = true;  // dragging the slider
  slider("Music").setValue(30);
  frames(2);
  EXPECT_FALSE(prefs().contains("musicVolume")) << "not written while the finger is down";
  engine->input.pointerHeld = false;
  slider("Sound").setValue(55);
  comfort->TextSize();
  comfort->ReducedMotion();
  // One frame after the release is enough to write all four options, including the music volume
  // that was changed during the drag.
  frames(1);
  EXPECT_EQ(find(std::string(kCard) + "TextSize/Size/Label")->getComponent<eng::Text>()->text, "125 %");
  EXPECT_TRUE(find(std::string(kCard) + "Motion/Switch/On")->activeSelf());
  EXPECT_TRUE(eng::access::reducedMotion());
  eng::Json p = prefs();
  EXPECT_EQ(p["musicVolume"], 30);
  EXPECT_EQ(p["soundVolume"], 55);
  EXPECT_EQ(p["textSize"], 125);
  EXPECT_EQ(p["reducedMotion"], 1);

  // The next start reads them back.
  eng::access::options() = {};
  // The options were just set to their defaults and the cached preferences are dropped here, so
  // the values checked below can come only from the file. The reload has to precede the load.
  eng::Prefs::reload();
  eng::AccessibilityPrefs::load();
  const auto& o = eng::access::options();
  EXPECT_EQ(o.musicVolume, 30);
  EXPECT_EQ(o.soundVolume, 55);
  EXPECT_EQ(o.textSize, 125);
  EXPECT_TRUE(o.reducedMotionChosen);
}

TEST_F(ComfortSettingsTest, TheTextSizeGoesRoundItsThreeSizes) {
  open();
  auto* comfort = find("/Canvas/SettingsPanel")->getComponent<game::ComfortSettings>();
  std::vector<std::string> shown;
  // Four presses from 100 % give 125, 150, 100 and 125; the fourth shows that the round starts
  // again after the wrap.
  for (int i = 0; i < 4; ++i) {
    comfort->TextSize();
    shown.push_back(find(std::string(kCard) + "TextSize/Size/Label")->getComponent<eng::Text>()->text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"125 %", "150 %", "100 %", "125 %"}));
}

TEST(ComfortPrefs, StoredValuesOutOfRangeAreBroughtIntoItWithAWarning) {
  struct Case {
    const char* stored;
    eng::access::Options expected;
    int warnings;
  };
  // Expected values stand in the order text size, reduced motion, a flag that is not compared,
  // music and sound. In the third row 130 becomes 125, 250 becomes 100 and -4 becomes 0, yet two
  // warnings are expected, so not every correction is reported. Values of the wrong type, such as
  // "big" or 12.5, leave the default without a warning.
  const Case cases[] = {
      {R"({})", {100, false, false, 100, 100}, 0},
      {R"({"textSize": 150, "reducedMotion": 1, "musicVolume": 0, "soundVolume": 35})", {150, true, false, 0, 35}, 0},
      {R"({"textSize": 130, "musicVolume": 250, "soundVolume": -4})", {125, false, false, 100, 0}, 2},
      {R"({"textSize": 10, "reducedMotion": 7})", {100, true, false, 100, 100}, 2},
      {R"({"textSize": "big", "musicVolume": 12.5})", {100, false, false, 100, 100}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    testing_support::TempDir dir;
    // The capture starts before the engine exists, so a warning raised during set-up would count
    // towards the row's total as well.
    testing_support::LogCapture log;
    eng::Engine engine;
    app::RuntimeOptions run;
    run.assetsDir = DRESSUP_SOURCE_ASSETS;
    run.dataDir = dir.path();
    app::setUpContext(engine, run);
    // The file is written after set-up, so the explicit load below is what has to bring the values
    // in. Each row has its own folder, which keeps one row's file from reaching the next.
    std::ofstream(dir.path() / "prefs.json") << c.stored;
    eng::AccessibilityPrefs::load();
    const auto& o = eng::access::options();
    EXPECT_EQ(o.textSize, c.expected.textSize);
    EXPECT_EQ(o.reducedMotionChosen, c.expected.reducedMotionChosen);
    EXPECT_EQ(o.musicVolume, c.expected.musicVolume);
    EXPECT_EQ(o.soundVolume, c.expected.soundVolume);
    EXPECT_EQ(static_cast<int>(log.warnings.size()), c.warnings);
  }
}

}  // namespace
