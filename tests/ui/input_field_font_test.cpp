// Typed characters the label's font cannot draw are left out with a word to the player, so a
// name never shows as boxes; what the font has (Latin, Greek, Cyrillic letters) is kept.
#include <gtest/gtest.h>

#include "platform/render/sdl_backend.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/notice.h"
#include "support/engine_fixture.h"

namespace {

struct TypedCase {
  const char* name;
  const char* typed;
  const char* kept;
  const char* refused;  // shown in the notice; "" when nothing was refused
};
void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class InputFieldFontTest : public testing_support::EngineTest, public ::testing::WithParamInterface<TypedCase> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine->setBackend(eng::makeSdlBackend({.window = false, .width = 108, .height = 192}));
  }
  eng::InputField& field() {
    loadScene(R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "orthographic": true}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Field", "transform": {"size": [600, 100]},
         "components": [{"type": "Image"}, {"type": "InputField", "textComponent": "Text"}],
         "children": [{"name": "Text", "components": [{"type": "Text", "font": "sans-bold"}]}]}]}]})");
    frames(1);
    return *find("/Canvas/Field")->getComponent<eng::InputField>();
  }
};

TEST_P(InputFieldFontTest, KeepsWhatTheFontDrawsAndSaysWhatWasLeftOut) {
  const TypedCase& t = GetParam();
  eng::InputField& f = field();
  f.type(t.typed);
  EXPECT_EQ(f.text(), t.kept);
  EXPECT_EQ(find("/Canvas/Field/Text")->getComponent<eng::Text>()->text, t.kept);
  if (*t.refused) {
    EXPECT_NE(eng::PlayerNotice::last().find(t.refused), std::string::npos) << eng::PlayerNotice::last();
  } else {
    EXPECT_EQ(eng::PlayerNotice::last(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Names, InputFieldFontTest,
                         ::testing::Values(TypedCase{"Latin", "Zoë Ñúñez", "Zoë Ñúñez", ""},
                                           TypedCase{"Greek", "Σοφία", "Σοφία", ""}, TypedCase{"Cyrillic", "Юля", "Юля", ""},
                                           TypedCase{"Arabic", "سارة", "سارة", ""}, TypedCase{"Devanagari", "प्रिया", "प्रिया", ""},
                                           TypedCase{"ArabicAndKorean", "نور 지우", "نور ", "지우"},
                                           TypedCase{"Japanese", "日本", "", "日本"},
                                           TypedCase{"Mixed", "Ana日本Li", "AnaLi", "日本"},
                                           TypedCase{"Korean", "Mia 지우", "Mia ", "지우"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A name read back from the save is shown as it is: only typing is checked.
TEST_F(InputFieldFontTest, SetTextKeepsAStoredNameAsItIs) {
  eng::InputField& f = field();
  f.setText("日本");
  EXPECT_EQ(f.text(), "日本");
  EXPECT_EQ(eng::PlayerNotice::last(), "");
}

// The profile panel's name field of the real main menu refuses them too.
TEST_F(InputFieldFontTest, TheProfileNameFieldRefusesThem) {
  useGameScenes();
  ASSERT_TRUE(engine->scenes.loadSceneNow("MyMainMenu"));
  frames(2);
  auto* f = find("/Canvas/ProfilePanel/Card/NameField")->getComponent<eng::InputField>();
  ASSERT_NE(f, nullptr);
  f->type("Yuki 日本");
  EXPECT_EQ(f->text(), "Yuki ");
  EXPECT_NE(eng::PlayerNotice::last().find("日本"), std::string::npos);
}

}  // namespace
