// The shows' description, which the scene generators build from, names exactly the fields the
// game reflects: every category's scroller, layers, lists and ranks exist on the types that
// scene files fill, in value order.
#include <gtest/gtest.h>

#include <set>

#include "app/describe_types.h"
#include "app/register_types.h"
#include "platform/core/component.h"
#include "platform/core/type_info.h"
#include "platform/io/assets.h"
#include "shows/show_description.h"
#include "state/scene_names.h"
#include "support/engine_fixture.h"

namespace {

// A set serves because the test only asks whether a name exists; the order of the fields is lost.
std::set<std::string> fieldNames(const eng::TypeInfo& t) {
  std::set<std::string> names;
  for (const eng::FieldInfo* f : t.allFields()) names.insert(f->name);
  return names;
}

// A missing field is recorded as a failure without stopping the test. The owner itself is then
// returned, so the reference stays valid and the caller's later checks run against the owner's
// fields.
const eng::TypeInfo& fieldType(const eng::TypeInfo& owner, const std::string& field) {
  for (const eng::FieldInfo* f : owner.allFields())
    if (f->name == field) return *f->type;
  ADD_FAILURE() << owner.name << " has no field " << field;
  return owner;
}

TEST(ShowDescription, NamesTheFieldsTheShowsReflectInCategoryValueOrder) {
  app::registerTypes();
  const eng::Json shows = game::describeShows();
  ASSERT_EQ(shows.size(), 3u);
  for (const auto& show : shows) {
    const std::string component = show["component"];
    SCOPED_TRACE(component);
    const eng::TypeInfo* type = eng::Registry::componentType(component);
    ASSERT_NE(type, nullptr);
    const auto own = fieldNames(*type);
    const auto ui = fieldNames(fieldType(*type, "uIElements"));
    const auto opp = fieldNames(fieldType(*type, "oppElements"));
    std::set<std::string> categories;
    int value = 0;
    for (const auto& c : show["categories"]) {
      const std::string name = c["name"];
      SCOPED_TRACE(name);
      categories.insert(name);
      EXPECT_EQ(c["value"], value++);
      EXPECT_TRUE(ui.count(c["scroller"])) << c["scroller"];
      EXPECT_TRUE(ui.count(c["layer"])) << c["layer"];
      EXPECT_TRUE(own.count(c["sprites"])) << c["sprites"];
      EXPECT_TRUE(own.count(c["items"])) << c["items"];
      if (!c["rank"].is_null()) {
        const std::string rank = c["rank"];
        EXPECT_TRUE(own.count(rank) && own.count("oppo" + rank) && own.count("total" + rank)) << rank;
      }
      if (!c["oppoLayer"].is_null()) {
        EXPECT_TRUE(opp.count(c["oppoLayer"])) << c["oppoLayer"];
      }
      EXPECT_FALSE(c["caption"].get<std::string>().empty());
    }
    for (const char* order : {"setupOrder", "judgingOrder"})
      for (const auto& name : show[order]) EXPECT_TRUE(categories.count(name)) << order << ": " << name;
  }
}

TEST(ShowDescription, TheWholeDescriptionListsEveryRegisteredComponentOnce) {
  app::registerTypes();
  const eng::Json all = app::describeTypes();
  std::set<std::string> seen;
  // The second member of insert's result is false for a name already in the set, so a duplicate
  // fails here under its own name.
  for (const auto& t : all["types"]) EXPECT_TRUE(seen.insert(t["name"]).second) << t["name"];
  // Only the counts are compared; the loop below looks up a few names itself.
  EXPECT_EQ(seen.size(), eng::Registry::componentTypes().size());
  for (const char* name : {"Image", "Button", "FancyDressShow", "CasualLook", "BoneFireLook"})
    EXPECT_TRUE(seen.count(name)) << name;
  EXPECT_EQ(all["shows"], game::describeShows());
}

// The tools build each show's scene and art from its description: the scene it names must be
// the one the selection list opens at its place, the art folder must hold a drawn category for
// each of its categories and no other, and its unlock routes must be ones the items can take.
class ShowArtTest : public testing_support::EngineTest {};

TEST_F(ShowArtTest, EachShowNamesItsSceneItsArtForEveryCategoryAndUsableUnlockRoutes) {
  app::registerTypes();
  auto text = eng::Assets::readText("sprites/shows/layout.json");
  ASSERT_TRUE(text);
  const eng::Json drawn = eng::Json::parse(*text)["shows"];
  const eng::Json shows = game::describeShows();
  ASSERT_EQ(shows.size(), enumCount(game::LoadLevel{}));
  for (size_t i = 0; i < shows.size(); ++i) {
    const eng::Json& show = shows[i];
    SCOPED_TRACE(show["component"].get<std::string>());
    EXPECT_EQ(show["scene"], game::SceneName(static_cast<game::LoadLevel>(i)));
    const std::string art = show["art"];
    ASSERT_TRUE(drawn.contains(art)) << art;
    std::set<std::string> named, folders;
    for (const auto& c : show["categories"]) named.insert(c["name"].get<std::string>());
    for (const auto& [folder, _] : drawn[art].items()) folders.insert(folder);
    EXPECT_EQ(named, folders);
    // Items past the end repeat the last four routes.
    ASSERT_GE(show["unlocks"].size(), 4u);
    for (const auto& u : show["unlocks"]) {
      const std::string route = u["route"];
      if (route == "coins") {
        EXPECT_GT(u.value("price", 0), 0) << u.dump();
      } else {
        EXPECT_TRUE(route == "free" || route == "video") << u.dump();
        EXPECT_FALSE(u.contains("price")) << u.dump();
      }
    }
  }
}

}  // namespace
