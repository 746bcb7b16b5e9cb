// The shows' description, which the scene generators build from, names exactly the fields the
// game reflects: every category's scroller, layers, lists and ranks exist on the types that
// scene files fill, in value order.
#include <gtest/gtest.h>

#include <set>

#include "app/describe_types.h"
#include "app/register_types.h"
#include "platform/core/component.h"
#include "platform/core/type_info.h"
#include "shows/show_description.h"

namespace {

std::set<std::string> fieldNames(const eng::TypeInfo& t) {
  std::set<std::string> names;
  for (const eng::FieldInfo* f : t.allFields()) names.insert(f->name);
  return names;
}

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
  for (const auto& t : all["types"]) EXPECT_TRUE(seen.insert(t["name"]).second) << t["name"];
  EXPECT_EQ(seen.size(), eng::Registry::componentTypes().size());
  for (const char* name : {"Image", "Button", "FancyDressShow", "CasualLook", "BoneFireLook"})
    EXPECT_TRUE(seen.count(name)) << name;
  EXPECT_EQ(all["shows"], game::describeShows());
}

}  // namespace
