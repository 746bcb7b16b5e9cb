// The rival's name list: a bad list is refused with the file, the entry and what is wrong;
// the shipped one reads, and a rival's number always gives the same name.
#include <gtest/gtest.h>

#include <set>

#include "shows/rival_face.h"

namespace {

// Small JSON texts go through the parser one row at a time, and each result is checked for its
// name count and for either success or a fragment of the error. A separate test reads the shipped
// list and draws names from it for a run of numbers.
struct NamesCase {
  const char* name;
  const char* text;
  const char* error;  // a fragment of the error; "" when the list reads
  // Zero for every refused list, even when some entries are good: "Amara" before the number 7 is
  // not kept.
  std::size_t names;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const NamesCase& c, std::ostream* os) { *os << c.name; }

// Errors count entries from 1, so the second "Bea" in Bea, Ivy, Bea is name 3. The too-long entry
// has 20 characters against a limit of 16.
const NamesCase kCases[] = {
    {"a good list", R"({"names": ["Amara", "Bea", "Zoë"]})", "", 3},
    {"not JSON", R"({"names": ["Amara")", "names.json: ", 0},
    {"a list at the root", R"(["Amara"])", "names.json: ", 0},
    {"no names", R"({})", "names.json: names: a list of 1 to 200 names is needed", 0},
    {"an empty list", R"({"names": []})", "names: a list of 1 to 200", 0},
    {"names not a list", R"({"names": "Amara"})", "names: a list of 1 to 200", 0},
    {"a misspelt field", R"({"names": ["Amara"], "nmaes": []})", "names.json: nmaes: not a field of this file", 0},
    {"a number", R"({"names": ["Amara", 7]})", "names.json: name 2: one line of 1 to 16 characters", 0},
    {"an empty name", R"({"names": [""]})", "name 1: one line", 0},
    {"too long", R"({"names": ["Bea", "Maximiliana-Rose-Lee"]})", "name 2: one line", 0},
    {"two lines", R"({"names": ["Bea\nLee"]})", "name 1: one line", 0},
    {"a space at the end", R"({"names": ["Bea "]})", "name 1: one line", 0},
    {"twice", R"({"names": ["Bea", "Ivy", "Bea"]})", "name 3: \"Bea\" is already in the list", 0},
};

class RivalNamesTest : public ::testing::TestWithParam<NamesCase> {};

TEST_P(RivalNamesTest, IsCheckedAtLoad) {
  const game::RivalNames r = game::parseRivalNames("names.json", GetParam().text);
  EXPECT_EQ(r.names.size(), GetParam().names);
  if (*GetParam().error) {
    EXPECT_NE(r.error.find(GetParam().error), std::string::npos) << r.error;
  } else {
    EXPECT_TRUE(r.ok()) << r.error;
  }
}

// Tests are named by index because GoogleTest allows no spaces in parameter names, and the case
// names have them.
INSTANTIATE_TEST_SUITE_P(Lists, RivalNamesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(RivalNameTest, TheShippedListReadsAndANumberAlwaysGivesTheSameName) {
  const game::RivalNames& list = game::rivalNames();
  ASSERT_TRUE(list.ok()) << list.error;
  const std::set<std::string> known(list.names.begin(), list.names.end());
  std::set<std::string> used;
  for (int n = 10000; n < 11000; ++n) {
    const std::string name = game::rivalNameFor(std::to_string(n));
    EXPECT_EQ(game::rivalNameFor(std::to_string(n)), name);
    EXPECT_EQ(known.count(name), 1u) << name;
    used.insert(name);
  }
  // Integer arithmetic: a list of 200 names needs at least 151 different ones from the thousand
  // numbers.
  EXPECT_GT(used.size(), known.size() * 3 / 4) << "the numbers reach most of the names";
}

}  // namespace
