// The game's language: which catalog a system's locales pick, the choice kept with the
// preferences, the shipped catalogs read without a refused entry, and labels that follow a
// change of language while what the player typed stays as typed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/catalog.h"
#include "platform/core/translate.h"
#include "platform/io/assets.h"
#include "platform/io/language.h"
#include "platform/io/prefs.h"
#include "platform/render/sdl_backend.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "screens/language_panel.h"
#include "screens/main_menu_daily.h"
#include "state/save_data.h"
#include "support/engine_fixture.h"

namespace {

class LanguageTest : public testing_support::EngineTest {};

TEST(LanguageChoice, FollowsTheFirstLocaleTheGameSpeaks) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{}, "en"},
      {{"C"}, "en"},
      {{"fr-CA"}, "fr"},
      {{"fr_FR.UTF-8"}, "fr"},
      {{"pt-BR"}, "pt_BR"},
      {{"pt-PT"}, "pt_BR"},  // the only Portuguese
      {{"PT_br"}, "pt_BR"},
      {{"de-DE", "es-MX"}, "es"},  // German is not spoken: the next one is
      {{"hi-IN", "en-US"}, "hi"},
      {{"ar-EG"}, "ar"},
      {{"ar@latin"}, "ar"},
      {{"en-GB", "fr"}, "en"},
      {{"zz", "", "-"}, "en"},
  };
  for (const auto& [locales, want] : cases) {
    std::string shown;
    for (const auto& l : locales) shown += l + " ";
    EXPECT_EQ(eng::Language::bestFor(locales), want) << shown;
  }
}

TEST_F(LanguageTest, EveryShippedCatalogIsReadWhole) {
  const std::pair<const char*, int> plurals[] = {{"es", 2}, {"pt_BR", 2}, {"fr", 2}, {"hi", 2}, {"ar", 6}};
  ASSERT_EQ(eng::Language::all().size(), 6u);
  for (auto [code, forms] : plurals) {
    auto text = eng::Assets::readText(std::string("locale/") + code + ".po");
    ASSERT_TRUE(text) << code;
    auto cat = eng::parseCatalog(code, *text);
    EXPECT_EQ(cat->refused, 0u) << code;
    EXPECT_EQ(cat->language, code);
    EXPECT_EQ(cat->pluralCount, forms) << code;
    EXPECT_GT(cat->entries.size(), 200u) << code;
  }
  EXPECT_TRUE(log->warnings.empty());
}

// The score card's count of pieces, in each language's own plural forms.
TEST_F(LanguageTest, CountsTakeEachLanguagesPluralForm) {
  struct Case {
    const char* lang;
    long n;
    const char* shown;
  };
  const Case cases[] = {
      {"en", 1, "Pink: 1 piece"},   {"en", 0, "Pink: 0 pieces"},  {"fr", 0, "Rose : 0 pièce"},   {"fr", 1, "Rose : 1 pièce"},
      {"fr", 2, "Rose : 2 pièces"}, {"pt_BR", 0, "Rosa: 0 peça"}, {"es", 0, "Rosa: 0 prendas"},  {"es", 1, "Rosa: 1 prenda"},
      {"hi", 3, "गुलाबी: 3 चीज़ें"},    {"ar", 0, "وردي: لا قطع"},    {"ar", 1, "وردي: قطعة واحدة"}, {"ar", 2, "وردي: قطعتان"},
      {"ar", 5, "وردي: 5 قطع"},     {"ar", 11, "وردي: 11 قطعة"},  {"ar", 102, "وردي: 102 قطعة"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(eng::Language::use(c.lang));
    EXPECT_EQ(eng::trn("{0}: {n} piece", "{0}: {n} pieces", c.n, {eng::tr("Pink")}), c.shown) << c.lang << " " << c.n;
  }
}

TEST_F(LanguageTest, TheChoiceIsKeptAndWinsOverTheSystem) {
  EXPECT_EQ(eng::Language::current(), "en");
  ASSERT_TRUE(eng::Language::choose("fr"));
  EXPECT_EQ(eng::tr("Settings"), "Réglages");
  EXPECT_FALSE(eng::Language::choose("xx"));
  EXPECT_EQ(eng::Language::current(), "fr");
  eng::Prefs::reload();
  eng::Language::start({"es-ES"});
  EXPECT_EQ(eng::Language::current(), "fr");
  EXPECT_EQ(eng::tr("Settings"), "Réglages");
  // A kept value the game does not know is passed over for the system's.
  eng::Prefs::setString("language", "klingon");
  eng::Language::start({"es-ES"});
  EXPECT_EQ(eng::Language::current(), "es");
  EXPECT_TRUE(log->contains("the kept language \"klingon\""));
  EXPECT_FALSE(eng::Language::rightToLeft());
  ASSERT_TRUE(eng::Language::choose("ar"));
  EXPECT_TRUE(eng::Language::rightToLeft());
  ASSERT_TRUE(eng::Language::choose("en"));
  EXPECT_EQ(eng::tr("Settings"), "Settings");
  EXPECT_FALSE(eng::Language::rightToLeft());
}

TEST_F(LanguageTest, ADamagedCatalogLeavesTheRestOfTheGameInEnglish) {
  testing_support::TempDir assets;
  std::filesystem::create_directories(assets.path() / "locale");
  {
    std::ofstream out(assets.path() / "locale" / "es.po", std::ios::binary);
    out << "msgid \"\"\nmsgstr \"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n\n"
        << "msgid \"Play\"\nmsgstr \"Jugar\"\n\n"
        << "msgid \"Version {0}\"\nmsgstr \"Versión\"\n\n"
        << std::string("\0\x1f\x8b\x08 not text at all", 20) << "\n";
  }
  eng::Assets::setRoot(assets.path());
  ASSERT_TRUE(eng::Language::use("es"));
  EXPECT_EQ(eng::tr("Play"), "Jugar");
  EXPECT_EQ(eng::trf("Version {0}", {"1.2"}), "Version 1.2");
  EXPECT_TRUE(log->contains("assets/locale/es.po:7: entry \"Version {0}\" left out"));
  // A catalog that is not there: English, and a line saying which file.
  ASSERT_TRUE(eng::Language::use("fr"));
  EXPECT_EQ(eng::tr("Play"), "Play");
  EXPECT_TRUE(log->contains("assets/locale/fr.po cannot be read"));
}

TEST_F(LanguageTest, LabelsFollowTheLanguageAndTypedTextStaysAsTyped) {
  loadScene(R"({"objects": [
    {"name": "Title", "components": [{"type": "Text", "text": "Settings"}]},
    {"name": "Field", "components": [{"type": "InputField", "textComponent": "/Field/Name"}],
     "children": [{"name": "Name", "components": [{"type": "Text", "text": ""}]}]}
  ]})");
  auto* title = find("/Title")->getComponent<eng::Text>();
  auto* field = find("/Field")->getComponent<eng::InputField>();
  auto* name = find("/Field/Name")->getComponent<eng::Text>();
  field->type("Play");
  EXPECT_EQ(title->shown(), "Settings");
  eng::Language::use("es");
  EXPECT_EQ(title->shown(), "Ajustes");
  EXPECT_EQ(name->shown(), "Play");  // a name the player typed, not the word
  title->text = "Back";
  EXPECT_EQ(title->shown(), "Atrás");
  eng::Language::use("pt_BR");
  EXPECT_EQ(title->shown(), "Voltar");
  eng::Language::use("en");
  EXPECT_EQ(title->shown(), "Back");
}

// A name the player typed that is also one of the game's words ("Menu") shows as typed on
// the menu's top bar, while the menu's own labels follow the language.
TEST_F(LanguageTest, APlayersNameThatIsAlsoAWordStaysTheName) {
  useGameScenes();
  game::SaveData::Instance().ProfileName = "Menu";
  ASSERT_TRUE(eng::Language::use("es"));
  ASSERT_TRUE(engine->scenes.loadSceneNow("MyMainMenu"));
  frames(2);
  auto* name = find("/Canvas/MenuPanel/TopBar/ProfileName")->getComponent<eng::Text>();
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->shown(), "Menu");
  auto* play = find("/Canvas/MenuPanel/Play/Label")->getComponent<eng::Text>();
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->shown(), "JUGAR");
}

// Choosing a language in the settings changes the menu at once: its scene labels, the texts
// its components make (the version, the daily card) and the kept preference.
TEST_F(LanguageTest, ChoosingInTheSettingsChangesTheMenuAtOnce) {
  useGameScenes();
  ASSERT_TRUE(engine->scenes.loadSceneNow("MyMainMenu"));
  frames(2);
  auto shown = [&](const std::string& path) {
    eng::GameObject* g = find(path);
    const eng::Text* t = g ? g->getComponent<eng::Text>() : nullptr;
    return t ? t->shown() : "(no label at " + path + ")";
  };
  find("/Canvas/SettingsPanel")->setActive(true);  // the settings are open
  frames(1);
  const std::string version = shown("/Canvas/SettingsPanel/Card/Version");
  ASSERT_EQ(version.rfind("Version ", 0), 0u) << version;
  auto* daily = eng::findObjectOfType<game::DailyChallengeCard>();
  ASSERT_NE(daily, nullptr);
  ASSERT_NE(daily->reward.get(), nullptr);
  const std::string reward = daily->reward->shown();
  auto* panel = eng::findObjectOfType<game::LanguagePanel>(true);
  ASSERT_NE(panel, nullptr);
  panel->Choose(3);  // the fourth language: French
  frames(1);
  EXPECT_EQ(eng::Language::current(), "fr");
  EXPECT_EQ(shown("/Canvas/SettingsPanel/Card/Title"), "Réglages");
  EXPECT_EQ(shown("/Canvas/SettingsPanel/Card/Version"), "Version " + version.substr(8));  // French says "Version" too
  EXPECT_NE(daily->reward->shown(), reward);
  EXPECT_EQ(shown("/Canvas/LanguagePanel/Card/Rows/en/Label"), "English");  // each language in its own name
  EXPECT_TRUE(find("/Canvas/LanguagePanel/Card/Rows/fr/Tick")->activeSelf());
  EXPECT_FALSE(find("/Canvas/LanguagePanel/Card/Rows/en/Tick")->activeSelf());
  panel->Choose(1);
  frames(1);
  EXPECT_EQ(shown("/Canvas/SettingsPanel/Card/Version"), "Versión " + version.substr(8));
  eng::Prefs::reload();
  EXPECT_EQ(eng::Prefs::getString("language"), "es");
  panel->Choose(17);  // not a language: nothing changes
  EXPECT_EQ(eng::Language::current(), "es");
  EXPECT_TRUE(log->contains("no language number 17"));
}

// An off-screen run keeps to English whatever the machine's locale, so driver scripts answer
// the same everywhere; a run with a window follows the system.
TEST_F(LanguageTest, AnOffScreenRunDoesNotFollowTheMachinesLocale) {
  const char* had = std::getenv("LANGUAGE");
  const std::string before = had ? had : "";
  ::setenv("LANGUAGE", "fr_FR", 1);
  auto backend = eng::makeSdlBackend({.window = false});
  ASSERT_NE(backend, nullptr);
  EXPECT_TRUE(backend->preferredLocales().empty());
  eng::Language::start(backend->preferredLocales());
  EXPECT_EQ(eng::Language::current(), "en");
  if (had)
    ::setenv("LANGUAGE", before.c_str(), 1);
  else
    ::unsetenv("LANGUAGE");
}

}  // namespace
