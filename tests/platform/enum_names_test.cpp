// Enums declared with ENG_ENUM: one list gives the enumerators, their names and their count,
// and the names are what scene files, the save file and the driver read and write.
#include <gtest/gtest.h>

#include <string>

#include "platform/io/reflection.h"

namespace {

// Spread over lines and spaced unevenly, as a long category list is written.
ENG_ENUM(Fabric, Silk, Cotton, Linen, Wool)

struct Written {
  Fabric value;
  const char* name;
};

class EnumNamesTest : public ::testing::TestWithParam<Written> {};

TEST_P(EnumNamesTest, EachEnumeratorIsNamedAfterItselfBothWays) {
  const Written w = GetParam();
  EXPECT_EQ(eng::enumName(w.value), w.name);
  const eng::TypeInfo& type = eng::typeOf<Fabric>();
  EXPECT_EQ(type.toJson(&w.value), eng::Json(w.name));
  Fabric read = Fabric::Silk == w.value ? Fabric::Wool : Fabric::Silk;
  eng::ReadContext ctx;
  ASSERT_TRUE(type.fromJson(&read, eng::Json(w.name), ctx)) << w.name;
  EXPECT_EQ(read, w.value);
}

INSTANTIATE_TEST_SUITE_P(InOrder, EnumNamesTest,
                         ::testing::Values(Written{Fabric::Silk, "Silk"}, Written{Fabric::Cotton, "Cotton"},
                                           Written{Fabric::Linen, "Linen"}, Written{Fabric::Wool, "Wool"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EnumNames, CountAndValuesFollowTheList) {
  static_assert(enumCount(Fabric{}) == 4);
  auto entries = enumEntries(Fabric{});
  ASSERT_EQ(entries.size(), 4u);
  for (size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i].value, static_cast<int>(i));
  EXPECT_EQ(static_cast<int>(Fabric::Wool), 3);
  EXPECT_STREQ(enumTypeName(Fabric{}), "Fabric");
}

TEST(EnumNames, AValueOutsideTheListIsWrittenAsItsNumberAndAnUnknownNameIsRefused) {
  EXPECT_EQ(eng::enumName(static_cast<Fabric>(9)), "9");
  Fabric read = Fabric::Cotton;
  eng::ReadContext ctx;
  EXPECT_FALSE(eng::typeOf<Fabric>().fromJson(&read, eng::Json("Velvet"), ctx));
  EXPECT_EQ(read, Fabric::Cotton);
  ASSERT_FALSE(ctx.errors.empty());
  EXPECT_NE(ctx.errors.front().find("Velvet"), std::string::npos) << ctx.errors.front();
}

// The list is checked where it is written: no values of its own, no empty item.
static_assert(eng::detail::plainEnumerators("A, B,\n C"));
static_assert(!eng::detail::plainEnumerators("A, B = 4"));
static_assert(!eng::detail::plainEnumerators("A, B,"));
static_assert(!eng::detail::plainEnumerators("A, , B"));
static_assert(!eng::detail::plainEnumerators(" "));

}  // namespace
