// The framework's menu (Zarn_MainMenu) and the game's own menu (MainMenu).
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/zarn_main_menu.h"
#include "platform/core/engine.h"
#include "platform/io/assets.h"
#include "platform/io/settings.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "screens/main_menu.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "state/zarn_save_load.h"
#include "support/engine_fixture.h"

namespace {

using game::SaveData;
using game::Zarn_MainMenu;
namespace fs = std::filesystem;

// A menu with every reference of its two records, a store button, its music (which removes
// itself when music from an earlier scene plays on) and sounds.
const char* kMenu = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "MenuPanel", "children": [
      {"name": "Avatar", "components": [{"type": "Image"}]},
      {"name": "ProfileName", "components": [{"type": "Text"}]},
      {"name": "Coins", "components": [{"type": "Text", "text": "?"}]},
      {"name": "Store", "components": [{"type": "Image"}, {"type": "Button"}]}]},
    {"name": "ProfilePanel", "active": false, "children": [
      {"name": "Picture", "components": [{"type": "Image"}]},
      {"name": "NameField", "components": [{"type": "Image"}, {"type": "InputField", "textComponent": "Text"}],
       "children": [{"name": "Text", "components": [{"type": "Text"}]}]}]},
    {"name": "Help"}, {"name": "Exit"},
    {"name": "Loading", "active": false, "children": [
      {"name": "Fill", "components": [{"type": "Image", "imageType": "Filled"}]},
      {"name": "Label", "components": [{"type": "Text"}]}]},
    {"name": "Settings", "children": [
      {"name": "SoundOn"}, {"name": "SoundOff"}, {"name": "MusicOn"}, {"name": "MusicOff"},
      {"name": "VibrationOn"}, {"name": "VibrationOff"}, {"name": "LeftOn"}, {"name": "LeftOff"},
      {"name": "RightOn"}, {"name": "RightOff"}]}]},
  {"name": "Music", "components": [{"type": "AudioSource", "loop": true, "enabled": false},
                                    {"type": "BgSoundController"}]},
  {"name": "Click", "components": [{"type": "AudioSource"}]},
  {"name": "PlayClick", "components": [{"type": "AudioSource"}]},
  {"name": "Menu", "components": [
    {"type": "MainMenu", "loadingPanel": "/Canvas/Loading", "fillBar": "/Canvas/Loading/Fill"},
    {"type": "Zarn_MainMenu", "playerAvatars": ["sprites/ui/avatars/avatar_01.svg", "sprites/ui/avatars/avatar_02.svg"],
     "bgMusic": "/Music", "defaultBtn_SFX": "/Click", "playBtn_SFX": "/PlayClick", "NextScene": "MyPlayerSelection",
     "settingsProps": {"soundOn": "/Canvas/Settings/SoundOn", "soundOff": "/Canvas/Settings/SoundOff",
       "musicOn": "/Canvas/Settings/MusicOn", "musicOff": "/Canvas/Settings/MusicOff",
       "vibrationOn": "/Canvas/Settings/VibrationOn", "vibrationOff": "/Canvas/Settings/VibrationOff",
       "leftControlOn": "/Canvas/Settings/LeftOn", "leftControlOff": "/Canvas/Settings/LeftOff",
       "rightControlOn": "/Canvas/Settings/RightOn", "rightControlOff": "/Canvas/Settings/RightOff"},
     "menu_UI": {"profileImg": "/Canvas/ProfilePanel/Picture", "ReplaceableAvatar": "/Canvas/MenuPanel/Avatar",
       "fillBar": "/Canvas/Loading/Fill", "profileName": "/Canvas/MenuPanel/ProfileName",
       "inputName": "/Canvas/ProfilePanel/NameField/Text", "totalCoins": "/Canvas/MenuPanel/Coins",
       "loadProgressText": "/Canvas/Loading/Label", "storeBtn": "/Canvas/MenuPanel/Store", "HelpScreen": "/Canvas/Help",
       "profilePanel": "/Canvas/ProfilePanel", "menuPanel": "/Canvas/MenuPanel", "ExitDialogue": "/Canvas/Exit",
       "loadingPanel": "/Canvas/Loading"}}]}
]})";

class MenuTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    addScene("MyPlayerSelection", R"({"objects": []})");
    addScene("ShowSelection", R"({"objects": []})");
  }
  void open() {
    // The small menu is loaded under the real scene's name, which the loading tests compare with
    // the active scene. The frame after it lets the menu's start code run.
    loadScene(kMenu, "MyMainMenu");
    frames(1);
  }
  // Every open() builds a new menu, so the component is looked up on each call; a pointer kept
  // from before another open() would refer to the old scene.
  Zarn_MainMenu* menu() { return eng::findObjectOfType<Zarn_MainMenu>(); }
  eng::Text* label(const std::string& path) { return find(path)->getComponent<eng::Text>(); }
  eng::Image* picture(const std::string& path) { return find(path)->getComponent<eng::Image>(); }
  // This reads the object's own flag and not that of its parents, so an indicator can be checked
  // whatever the state of the panel around it.
  bool shown(const std::string& path) { return find(path)->activeSelf(); }
  std::string saveFile() { return game::Zarn_SaveLoad::filePath(); }
  // Parsing runs without exceptions, so a damaged save file gives a discarded value here instead
  // of throwing from the parser.
  eng::Json savedJson() { return eng::Json::parse(testing_support::readFile(saveFile()), nullptr, false); }
  void typeName(const std::string& name) {
    // The text goes in through the input field, as typing would, and not straight into the label
    // that the menu refers to.
    find("/Canvas/ProfilePanel/NameField")->getComponent<eng::InputField>()->setText(name);
  }
};

TEST_F(MenuTest, TheBalanceShowsItsDigitsOrThreeZeros) {
  struct Case {
    int coins;
    const char* shown;
  };
  // Zero and a negative balance both show "000", but other amounts are not padded: 7 stays "7" and
  // does not become "007".
  for (const Case& c : {Case{0, "000"}, Case{-40, "000"}, Case{7, "7"}, Case{2000, "2000"}, Case{123456, "123456"}}) {
    SCOPED_TRACE(c.coins);
    game::GameManager::Instance().Initialized = true;  // the balance set here is the run's record
    SaveData::Instance().Coins = c.coins;
    open();
    EXPECT_EQ(label("/Canvas/MenuPanel/Coins")->text, c.shown);
  }
}

TEST_F(MenuTest, StartLoadsTheRecordOnceHidesHelpAndExitAndSaves) {
  open();
  EXPECT_EQ(log->count("New Game Creation Successful"), 1);
  EXPECT_FALSE(shown("/Canvas/Help"));
  EXPECT_FALSE(shown("/Canvas/Exit"));
  EXPECT_TRUE(fs::exists(saveFile()));
  open();
  // The counts cover the whole test. The first open() already logged one creation, so a total of 1
  // means that the second neither loaded nor created a record.
  EXPECT_EQ(log->count("Game Load Successful") + log->count("New Game Creation Successful"), 1);
}

TEST_F(MenuTest, TheStartIsReportedAsMainMenuStarted) {
  open();
  EXPECT_EQ(log->count("event main_menu_started / started"), 1);
}

TEST_F(MenuTest, ProfileNamesFollowTheInputAndThePlayersFirstProfile) {
  // The same empty input gives two results, depending on whether a profile exists. In the first
  // step none does, so "Player Name" is stored; in the third ANNA's profile exists, so the name is
  // cleared. The accented names need upper-casing that understands UTF-8, not single bytes.
  struct Step {
    const char* typed;
    const char* stored;
  };
  // The first empty input gives a default name; later ones clear it; names are upper case.
  const Step steps[] = {{"", "Player Name"}, {"anna", "ANNA"}, {"", ""}, {"élodie ñ", "ÉLODIE Ñ"}, {"Zoë 7", "ZOË 7"}};
  open();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.typed);
    menu()->ShowProfile();
    EXPECT_TRUE(shown("/Canvas/ProfilePanel"));
    EXPECT_FALSE(shown("/Canvas/MenuPanel"));
    // Typing has to follow ShowProfile, which fills the field with the stored name and would
    // overwrite an earlier input.
    typeName(s.typed);
    menu()->CreateProfile();
    EXPECT_EQ(SaveData::Instance().ProfileName, s.stored);
    EXPECT_EQ(label("/Canvas/MenuPanel/ProfileName")->text, s.stored);
    EXPECT_TRUE(SaveData::Instance().ProfileCreated);
    EXPECT_TRUE(shown("/Canvas/MenuPanel"));
    EXPECT_FALSE(shown("/Canvas/ProfilePanel"));
    EXPECT_EQ(savedJson()["ProfileName"], s.stored) << "the profile is saved";
  }
}

TEST_F(MenuTest, TheSavedNameAndAvatarShowOnEveryStartAndASaveKeepsThem) {
  open();
  typeName("mia");
  menu()->SelectAvatar(1);
  menu()->CreateProfile();
  // A picture without a sprite gives an empty path, so a missing avatar shows up as a failed
  // comparison and not as a null access.
  auto shownAvatar = [&](const std::string& path) { return picture(path)->sprite ? picture(path)->sprite->path : ""; };
  const std::string second = "sprites/ui/avatars/avatar_02.svg";

  // A return to the menu in the same run, then a new run of the process on the same data.
  for (bool relaunch : {false, true}) {
    SCOPED_TRACE(relaunch ? "relaunch" : "return to the menu");
    if (relaunch) {
      // Both instances must go to imitate a new process. Dropping the record forgets the values in
      // memory, and dropping the game manager forgets that it was initialized, so the next open()
      // has to read the file.
      game::SaveData::ResetInstance();
      game::GameManager::ResetInstance();
    }
    open();
    EXPECT_EQ(label("/Canvas/MenuPanel/ProfileName")->text, "MIA");
    EXPECT_EQ(shownAvatar("/Canvas/MenuPanel/Avatar"), second);
    EXPECT_EQ(shownAvatar("/Canvas/ProfilePanel/Picture"), second);
    menu()->ShowProfile();
    EXPECT_EQ(label("/Canvas/ProfilePanel/NameField/Text")->text, "MIA") << "the field holds the stored name";
    EXPECT_EQ(find("/Canvas/ProfilePanel/NameField")->getComponent<eng::InputField>()->text(), "MIA");
  }

  // Changing only the avatar keeps the name exactly as stored.
  SaveData::Instance().ProfileName = "Mia-Rose";
  // The mixed-case name was put straight into the record, because typing it would store capitals.
  // If CreateProfile treated the untouched field as new input, the result would be "MIA-ROSE".
  menu()->ShowProfile();
  menu()->SelectAvatar(0);
  menu()->CreateProfile();
  EXPECT_EQ(SaveData::Instance().ProfileName, "Mia-Rose");
  EXPECT_EQ(savedJson()["ProfileName"], "Mia-Rose");
  EXPECT_EQ(savedJson()["SelectedAvatar"], 0);
  // An edit still counts, also one that empties the field.
  menu()->ShowProfile();
  // A profile already exists here, so the emptied field is stored as an empty name and not as
  // "Player Name".
  typeName("");
  menu()->CreateProfile();
  EXPECT_EQ(savedJson()["ProfileName"], "");
}

TEST_F(MenuTest, ASavedAvatarWithoutAPictureLeavesTheSceneAvatarAndWarns) {
  game::GameManager::Instance().Initialized = true;
  // The menu lists two avatars, so 9 has no picture. Initialized is set first to keep the start
  // from replacing this record with a loaded or new one.
  SaveData::Instance().SelectedAvatar = 9;
  open();
  EXPECT_TRUE(log->contains("saved avatar 9"));
  EXPECT_EQ(SaveData::Instance().SelectedAvatar, 9) << "the record is not changed by showing it";
}

TEST_F(MenuTest, TheSoundSwitchTwiceWritesTheFileTwiceAndRestoresTheState) {
  open();
  auto* click = find("/Click")->getComponent<eng::AudioSource>();
  ASSERT_TRUE(click->enabled());
  for (bool expected : {false, true}) {
    // Removing the file before each press means that its presence afterwards can come only from
    // that press.
    fs::remove(saveFile());
    menu()->AdjustSound();
    ASSERT_TRUE(fs::exists(saveFile())) << "each press writes the save file";
    EXPECT_EQ(savedJson()["isSound"], expected);
    EXPECT_EQ(SaveData::Instance().isSound, expected);
    // The switch works through the sources themselves: both button sounds are enabled or disabled
    // together with the stored flag.
    EXPECT_EQ(click->enabled(), expected);
    EXPECT_EQ(find("/PlayClick")->getComponent<eng::AudioSource>()->enabled(), expected);
    EXPECT_EQ(shown("/Canvas/Settings/SoundOn"), expected);
    EXPECT_EQ(shown("/Canvas/Settings/SoundOff"), !expected);
  }
}

TEST_F(MenuTest, EverySettingShowsExactlyOneIndicatorAndIsSaved) {
  // Called after the start and after each press, this compares three views of every setting: the
  // record in memory, the on and off indicators, and the save file. It proves that they agree, not
  // which value they hold.
  auto expectMatchesRecord = [&](const char* after) {
    SCOPED_TRACE(after);
    SaveData& d = SaveData::Instance();
    struct Pair {
      const char* on;
      const char* off;
      bool state;
    };
    // The left and right rows come from one flag, so the left pair expects the opposite of
    // isRightControls and both sides can never be on together.
    const Pair pairs[] = {{"SoundOn", "SoundOff", d.isSound},
                          {"MusicOn", "MusicOff", d.isMusic},
                          {"VibrationOn", "VibrationOff", d.isVibration},
                          {"RightOn", "RightOff", d.isRightControls},
                          {"LeftOn", "LeftOff", !d.isRightControls}};
    for (const Pair& p : pairs) {
      EXPECT_EQ(shown(std::string("/Canvas/Settings/") + p.on), p.state) << p.on;
      EXPECT_EQ(shown(std::string("/Canvas/Settings/") + p.off), !p.state) << p.off;
    }
    eng::Json saved = savedJson();
    EXPECT_EQ(saved["isSound"], d.isSound);
    EXPECT_EQ(saved["isMusic"], d.isMusic);
    EXPECT_EQ(saved["isVibration"], d.isVibration);
    EXPECT_EQ(saved["isRightControls"], d.isRightControls);
  };
  open();
  expectMatchesRecord("start");
  // Music, vibration and sound are toggles, while left and right each choose a side. Pressing left
  // twice covers a choice that is already made.
  const std::pair<const char*, void (Zarn_MainMenu::*)()> presses[] = {{"music", &Zarn_MainMenu::AdjustMusic},
                                                                       {"vibration", &Zarn_MainMenu::AdjustVibration},
                                                                       {"left", &Zarn_MainMenu::LeftControls},
                                                                       {"left again", &Zarn_MainMenu::LeftControls},
                                                                       {"right", &Zarn_MainMenu::RightControls},
                                                                       {"sound", &Zarn_MainMenu::AdjustSound},
                                                                       {"vibration again", &Zarn_MainMenu::AdjustVibration}};
  for (auto& [name, press] : presses) {
    (menu()->*press)();
    expectMatchesRecord(name);
  }
  // These fix the actual values that the comparisons above leave open: music was pressed once and
  // is off, vibration twice and is on again, and right was the last side chosen.
  EXPECT_FALSE(SaveData::Instance().isMusic);
  EXPECT_TRUE(SaveData::Instance().isVibration);
  EXPECT_TRUE(SaveData::Instance().isRightControls);
}

TEST_F(MenuTest, MusicStartsWhenSwitchedOnAndStopsWhenOff) {
  open();
  // The scene file holds this source with enabled set to false, so the menu has to enable it
  // before it can play.
  auto* music = find("/Music")->getComponent<eng::AudioSource>();
  EXPECT_TRUE(music->enabled());
  EXPECT_TRUE(music->isPlaying()) << "music on: the disabled source is enabled and played";
  menu()->AdjustMusic();
  EXPECT_FALSE(music->enabled());
  EXPECT_FALSE(music->isPlaying());
  menu()->AdjustMusic();
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(MenuTest, MusicAlreadyPlayingFromAnEarlierSceneIsNotRestarted) {
  // Music made persistent by an earlier screen (the splash screen) plays on into the menu,
  // whose own music object then removes itself.
  loadScene(R"({"objects": [{"name": "Music", "components": [
    {"type": "AudioSource", "loop": true, "playOnAwake": true}, {"type": "BgSoundController"}]}]})",
            "MySplashScreen");
  // The head start of 30 frames makes a restart visible: music begun again in the menu would have
  // played for only a few frames and fall short of the earlier time.
  frames(30);
  auto* carried = eng::findByPath("/Music")->getComponent<eng::AudioSource>();
  ASSERT_TRUE(carried->isPlaying());
  float playedBefore = carried->time();
  // The pointer to the carried source is used across this scene change, which works because its
  // object is persistent and survives the load.
  open();
  frames(1);
  EXPECT_TRUE(carried->isPlaying());
  EXPECT_GT(carried->time(), playedBefore) << "the music was not started again";
  // The scene's reference names the menu's own music object, which removes itself, so the menu
  // must have moved to the surviving source. Otherwise the switch below would not stop the music.
  EXPECT_EQ(menu()->bgMusic.get(), carried) << "the menu's switch acts on the music that plays";
  menu()->AdjustMusic();
  EXPECT_FALSE(carried->isPlaying());
}

TEST_F(MenuTest, AvatarsOutsideTheListAreIgnored) {
  open();
  auto* avatar = picture("/Canvas/MenuPanel/Avatar");
  menu()->SelectAvatar(1);
  EXPECT_EQ(SaveData::Instance().SelectedAvatar, 1);
  ASSERT_NE(avatar->sprite, nullptr);
  EXPECT_EQ(avatar->sprite->path, "sprites/ui/avatars/avatar_02.svg");
  // Both pictures must share the same sprite object, not merely show the same path.
  EXPECT_EQ(picture("/Canvas/ProfilePanel/Picture")->sprite, avatar->sprite);
  // With two avatars the valid indices are 0 and 1. So 2 is the first one past the end, -1 lies
  // below the start and 1000 is far outside; each must leave both the record and the picture as
  // they were.
  for (int bad : {2, -1, 1000}) {
    SCOPED_TRACE(bad);
    menu()->SelectAvatar(bad);
    EXPECT_EQ(SaveData::Instance().SelectedAvatar, 1);
    EXPECT_EQ(avatar->sprite->path, "sprites/ui/avatars/avatar_02.svg");
  }
  EXPECT_TRUE(log->contains("SelectAvatar"));
}

TEST_F(MenuTest, WithoutPlayersTheStoreButtonIsInvisibleAndCannotBePressed) {
  struct Case {
    size_t players;
    bool usable;
  };
  for (const Case& c : {Case{0, false}, Case{2, true}}) {
    SCOPED_TRACE(c.players);
    game::GameManager::Instance().Initialized = true;
    // The player list is set in a record marked as initialized, so the menu sees exactly this many
    // players when it starts.
    SaveData::Instance().Players.assign(c.players, game::PlayerProps{});
    open();
    auto* store = find("/Canvas/MenuPanel/Store");
    // Two things have to change together: a button that is merely not interactable would still be
    // drawn, and one with only its image off might still take a press.
    EXPECT_EQ(store->getComponent<eng::Button>()->interactable, c.usable);
    EXPECT_EQ(store->getComponent<eng::Image>()->enabled(), c.usable);
  }
}

TEST_F(MenuTest, ResetStartsANewGameThatARestartKeeps) {
  open();
  SaveData& d = SaveData::Instance();
  // Values unlike those of a new game are set first, so that each check after the reset shows a
  // real change.
  d.Coins = 35;
  d.ModeProps.assign(3, game::Modesprops{});
  d.isMusic = false;
  typeName("mia");
  menu()->CreateProfile();
  menu()->SelectAvatar(1);
  // This confirms that the old game reached the file. Without it, the later check of the file
  // could not show that the reset replaced anything.
  ASSERT_EQ(savedJson()["Coins"], 35);

  menu()->ResetSaveData();
  // The record is fetched anew instead of through d, so the check does not depend on the reference
  // staying valid across the reset.
  EXPECT_EQ(SaveData::Instance().Coins, 2000);
  EXPECT_EQ(label("/Canvas/MenuPanel/Coins")->text, "2000") << "the menu shows the new game";
  EXPECT_EQ(label("/Canvas/MenuPanel/ProfileName")->text, "");
  EXPECT_TRUE(shown("/Canvas/Settings/MusicOn"));
  EXPECT_TRUE(find("/Music")->getComponent<eng::AudioSource>()->isPlaying());
  eng::Json saved = savedJson();
  EXPECT_EQ(saved["Coins"], 2000);
  EXPECT_EQ(saved["ModeProps"], eng::Json::array());
  EXPECT_EQ(saved["isMusic"], true);

  // A new run of the process on the same data folder.
  game::SaveData::ResetInstance();
  game::GameManager::ResetInstance();
  open();
  EXPECT_EQ(label("/Canvas/MenuPanel/Coins")->text, "2000");
  EXPECT_EQ(SaveData::Instance().ProfileName, "");
  EXPECT_FALSE(SaveData::Instance().ProfileCreated);
  EXPECT_TRUE(SaveData::Instance().ModeProps.empty());
}

TEST_F(MenuTest, PlayFillsTheBarAndLoadsTheNextSceneAfterLoadTime) {
  open();
  menu()->PlayBtn();
  EXPECT_TRUE(shown("/Canvas/Loading"));
  EXPECT_TRUE(log->contains("main_menu_completed"));
  // Loading takes 4 seconds. After 3.9 the bar stands at 3.9 / 4 = 0.975 and the menu is still
  // active; the further 0.2 makes 4.1 and passes the limit.
  seconds(3.9f);
  EXPECT_EQ(engine->scenes.activeScene().name(), "MyMainMenu");
  EXPECT_NEAR(picture("/Canvas/Loading/Fill")->fillAmount, 0.975f, 0.02f);
  seconds(0.2f);
  EXPECT_EQ(engine->scenes.activeScene().name(), "MyPlayerSelection");
}

TEST_F(MenuTest, TheGamesPlayButtonLoadsItsSceneBehindTheBarOnce) {
  open();
  auto* main = eng::findObjectOfType<game::MainMenu>();
  main->Play("ShowSelection");
  // The second call names another scene on purpose: ending in ShowSelection shows that the first
  // choice was kept and not replaced.
  main->Play("MyPlayerSelection");  // a second tap while loading is ignored
  EXPECT_TRUE(shown("/Canvas/Loading"));
  // This loading takes 6 seconds, so the menu is still active at 5.8 with the bar near 0.967, and
  // the scene has changed by 6.1.
  seconds(5.8f);
  EXPECT_EQ(engine->scenes.activeScene().name(), "MyMainMenu");
  EXPECT_NEAR(picture("/Canvas/Loading/Fill")->fillAmount, 5.8f / 6, 0.02f);
  seconds(0.3f);
  EXPECT_EQ(engine->scenes.activeScene().name(), "ShowSelection");
}

TEST_F(MenuTest, UpperCaseKeepsWhatItCannotRead) {
  // Accented Latin, Cyrillic and Greek letters are converted, while ß stays, as it has no single
  // capital in this mapping.
  EXPECT_EQ(game::ToUpperUtf8("straße ąę дом ψ"), "STRAßE ĄĘ ДОМ Ψ");
  // The literal is split after the escape because b is a hex digit and would otherwise be read as
  // part of it. The invalid byte must pass through unchanged while the letters around it are still
  // converted.
  EXPECT_EQ(game::ToUpperUtf8(std::string("a\xff"
                                          "b")),
            std::string("A\xff"
                        "B"));
  // This byte opens a two-byte character whose second byte is missing, so the conversion must not
  // read past the end of the string.
  EXPECT_EQ(game::ToUpperUtf8("\xc3"), "\xc3") << "a cut-off character stays as it is";
}

}  // namespace

namespace {

// The shows draw the chosen avatar from the settings' list: it must be the menu's own.
TEST_F(MenuTest, TheAvatarSettingListsTheMenusAvatarsInOrder) {
  // This reads the shipped scene and not the small menu above, since the setting has to agree with
  // what players see.
  auto scene = eng::Json::parse(*eng::Assets::readText("scenes/MyMainMenu.json"), nullptr, false);
  ASSERT_TRUE(scene.is_object());
  eng::Json menuAvatars;
  // The lambda calls itself for the children, so it needs a named std::function that it can
  // capture by reference; a plain auto variable could not be used inside its own initializer.
  std::function<void(const eng::Json&)> walk = [&](const eng::Json& o) {
    for (const auto& c : o.value("components", eng::Json::array()))
      if (c.value("type", "") == "Zarn_MainMenu") menuAvatars = c["playerAvatars"];
    for (const auto& child : o.value("children", eng::Json::array())) walk(child);
  };
  for (const auto& o : scene["objects"]) walk(o);
  // The list stays null when no Zarn_MainMenu is found, so this stops the test before two missing
  // lists could compare as equal.
  ASSERT_TRUE(menuAvatars.is_array());
  // JSON arrays are equal only when their order matches too. That matters because the save stores
  // the avatar as an index, so a swapped pair would show a different picture in the shows.
  EXPECT_EQ(eng::Settings::get("profile.avatars"), menuAvatars);
}

}  // namespace
