// The orders a show's table walks its categories in. The screen start collects the items of
// the categories of its setup order only, so a category left out of it has an empty strip;
// the other orders may leave a category out, but none may name one twice.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/show_types.h"

namespace {

template <class Show>
class ShowTablesTest : public ::testing::Test {
 protected:
  using Table = typename Show::ShowTable;
  using Category = typename Table::Category;
  const auto& table() const { return Table::get(); }

  static std::map<std::string, int> counted(const std::vector<Category>& order) {
    std::map<std::string, int> n;
    for (Category c : order) ++n[eng::enumName(c)];
    return n;
  }
};
TYPED_TEST_SUITE(ShowTablesTest, ShowTypes);

TYPED_TEST(ShowTablesTest, TheRowsFollowTheEnumAndTheSetupOrderHoldsEachCategoryOnce) {
  const auto& t = this->table();
  ASSERT_EQ(t.categories.size(), enumCount(typename TestFixture::Category{}));
  std::map<std::string, int> all;
  for (size_t i = 0; i < t.categories.size(); ++i) {
    EXPECT_EQ(static_cast<size_t>(t.categories[i].category), i) << "row " << i;
    all[eng::enumName(t.categories[i].category)] = 1;
  }
  EXPECT_EQ(this->counted(t.setupOrder), all);
}

TYPED_TEST(ShowTablesTest, NoOtherOrderNamesACategoryTwice) {
  const auto& t = this->table();
  std::vector<typename TestFixture::Category> dressed;
  for (const auto& row : t.dressing) dressed.push_back(row.category);
  const std::map<std::string, const std::vector<typename TestFixture::Category>*> orders = {
      {"dressing", &dressed},          {"judgingOrder", &t.judgingOrder},      {"scrollerFields", &t.scrollerFields},
      {"layerFields", &t.layerFields}, {"spriteFields", &t.spriteFields},      {"itemFields", &t.itemFields},
      {"rankFields", &t.rankFields},   {"oppoLayerFields", &t.oppoLayerFields}};
  for (const auto& [name, order] : orders)
    for (const auto& [category, n] : this->counted(*order)) EXPECT_EQ(n, 1) << name << ": " << category;
}

}  // namespace
