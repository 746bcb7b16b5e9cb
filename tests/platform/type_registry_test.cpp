// Type descriptions refuse ambiguous names: a field name used twice within a type (its base
// types and the scene files' short names included), and two component types of one name.
// Each fails when the type is built or registered, and the message names both.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/io/reflection.h"
#include "platform/io/scene_file.h"
#include "support/engine_fixture.h"

namespace {

// The same field name twice in one type.
struct TwiceInOne : eng::Component {
  ENG_COMPONENT(TwiceInOne)
  int count = 0;
  float size = 0;
};
ENG_REGISTER_COMPONENT(TwiceInOne)
void TwiceInOne::reflect(eng::Reflect<TwiceInOne>& r) { r.field("count", &TwiceInOne::count).field("count", &TwiceInOne::size); }

struct Base : eng::Component {
  ENG_COMPONENT(Base)
  int level = 0;
};
ENG_REGISTER_COMPONENT(Base)
void Base::reflect(eng::Reflect<Base>& r) { r.field("level", &Base::level); }

// A derived type reusing its base's field name.
struct ShadowsItsBase : Base {
  ENG_COMPONENT(ShadowsItsBase)
  float depth = 0;
};
ENG_REGISTER_COMPONENT(ShadowsItsBase)
void ShadowsItsBase::reflect(eng::Reflect<ShadowsItsBase>& r) { r.base<Base>().field("level", &ShadowsItsBase::depth); }

// A short name that is another field's name.
struct AliasClash : eng::Component {
  ENG_COMPONENT(AliasClash)
  int a = 0, b = 0;
};
ENG_REGISTER_COMPONENT(AliasClash)
void AliasClash::reflect(eng::Reflect<AliasClash>& r) {
  r.field("alpha", &AliasClash::a).field("beta", &AliasClash::b).alias("alpha");
}

struct BuildCase {
  const char* what;
  const eng::TypeInfo& (*type)();
  std::vector<std::string> named;  // every part the message must name
};

void PrintTo(const BuildCase& c, std::ostream* os) { *os << c.what; }

class DuplicateFieldTest : public ::testing::TestWithParam<BuildCase> {};

TEST_P(DuplicateFieldTest, FailsWhenTheTypeIsBuiltNamingBothFields) {
  const BuildCase& c = GetParam();
  try {
    c.type();
    FAIL() << c.what << ": building the type did not fail";
  } catch (const std::logic_error& e) {
    std::string message = e.what();
    for (auto& part : c.named) EXPECT_NE(message.find(part), std::string::npos) << "'" << part << "' missing from: " << message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DuplicateFieldTest,
    ::testing::Values(BuildCase{"in one type", &TwiceInOne::staticType, {"TwiceInOne", "'count'", "(int,", "(float,"}},
                      BuildCase{"over the base",
                                &ShadowsItsBase::staticType,
                                {"ShadowsItsBase", "'level'", "declared by Base", "declared by ShadowsItsBase"}},
                      BuildCase{"a short name", &AliasClash::staticType, {"AliasClash", "'alpha'", "'beta'"}}),
    [](const auto& info) {
      std::string n = info.param.what;
      for (auto& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

namespace first {
struct Twin : eng::Component {
  ENG_COMPONENT(Twin)
};
ENG_REGISTER_COMPONENT(Twin)
void Twin::reflect(eng::Reflect<Twin>&) {}
}  // namespace first
namespace second {
struct Twin : eng::Component {
  ENG_COMPONENT(Twin)
};
ENG_REGISTER_COMPONENT(Twin)
void Twin::reflect(eng::Reflect<Twin>&) {}
}  // namespace second

TEST(ComponentRegistry, ASecondTypeOfOneNameFailsNamingBothAndTheFirstStays) {
  eng::Registry::addComponentType(first::Twin::staticType());
  eng::Registry::addComponentType(first::Twin::staticType());  // the same type again is fine
  try {
    eng::Registry::addComponentType(second::Twin::staticType());
    FAIL() << "a second type named Twin was accepted";
  } catch (const std::logic_error& e) {
    std::string message = e.what();
    EXPECT_NE(message.find("'Twin'"), std::string::npos) << message;
    EXPECT_NE(message.find("first::Twin"), std::string::npos) << message;
    EXPECT_NE(message.find("second::Twin"), std::string::npos) << message;
  }
  EXPECT_EQ(eng::Registry::componentType("Twin"), &first::Twin::staticType());
}

// The transform's one description drives scene files (short names, the two layout
// shorthands, in the order written) and copies.
class TransformDescriptionTest : public testing_support::EngineTest {};

TEST_F(TransformDescriptionTest, SceneFilesAndCopiesGoThroughIt) {
  loadScene(R"({"objects": [
    {"name": "A", "transform": {"position": [1, 2, 3], "rotation": [0, 0, 45], "scale": [2, 2, 1], "size": [10, 20],
                                "pivot": [0, 1], "anchorMin": [0.25, 0.5], "anchorMax": [0.75, 0.5]}},
    {"name": "B", "transform": {"stretch": true, "size": [-8, -8], "anchor": [0.5, 0]}},
    {"name": "C", "transform": {"localPosition": [4, 5, 6], "sizeDelta": [7, 8]}}]})");
  const eng::Transform& a = find("/A")->transform();
  EXPECT_EQ(a.localPosition.z, 3);
  EXPECT_EQ(a.localEulerAngles.z, 45);
  EXPECT_EQ(a.localScale.x, 2);
  EXPECT_EQ(a.sizeDelta.y, 20);
  EXPECT_EQ(a.pivot.y, 1);
  EXPECT_EQ(a.anchorMin.x, 0.25f);
  EXPECT_EQ(a.anchorMax.x, 0.75f);
  const eng::Transform& b = find("/B")->transform();
  EXPECT_EQ(b.sizeDelta.x, -8) << "keys apply in the order written";
  EXPECT_EQ(b.anchorMin.y, 0);
  EXPECT_EQ(b.anchorMax.x, 0.5f);
  EXPECT_EQ(find("/C")->transform().localPosition.y, 5) << "the field names work as well as the short ones";

  eng::GameObject* copy = eng::instantiate(*find("/A"));
  EXPECT_EQ(eng::typeOf<eng::Transform>().toJson(&copy->transform()), eng::typeOf<eng::Transform>().toJson(&a));

  eng::Scene bad("Bad", 0);
  std::string error;
  EXPECT_FALSE(eng::SceneFile::loadFromText(R"({"objects": [{"name": "X", "transform": {"spin": 1}}]})", "bad", bad, error));
  EXPECT_NE(error.find("unknown transform key 'spin'"), std::string::npos) << error;
}

}  // namespace
