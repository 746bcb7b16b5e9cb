// The game's language: which catalog a system's locales pick, the choice kept with the
// preferences, the shipped catalogs read without a refused entry, and labels that follow a
// change of language while what the player typed stays as typed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/catalog.h"
#include "platform/core/translate.h"
#include "platform/io/assets.h"
#include "platform/io/language.h"
#include "platform/io/prefs.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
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
      {{"pt-PT"}, "pt_BR"},      // the only Portuguese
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
      {"en", 1, "Pink: 1 piece"},        {"en", 0, "Pink: 0 pieces"},         {"fr", 0, "Rose : 0 pièce"},
      {"fr", 1, "Rose : 1 pièce"},       {"fr", 2, "Rose : 2 pièces"},        {"pt_BR", 0, "Rosa: 0 peça"},
      {"es", 0, "Rosa: 0 prendas"},      {"es", 1, "Rosa: 1 prenda"},         {"hi", 3, "गुलाबी: 3 चीज़ें"},
      {"ar", 0, "وردي: لا قطع"},         {"ar", 1, "وردي: قطعة واحدة"},       {"ar", 2, "وردي: قطعتان"},
      {"ar", 5, "وردي: 5 قطع"},          {"ar", 11, "وردي: 11 قطعة"},         {"ar", 102, "وردي: 102 قطعة"},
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
  ASSERT_TRUE(eng::Language::choose("en"));
  EXPECT_EQ(eng::tr("Settings"), "Settings");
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

}  // namespace
