// A button hidden from a row of the menu (Exit in the browser) leaves no gap: the row closes
// up about its centre with its spacing.
#include <gtest/gtest.h>

#include "framework/screen_steps.h"
#include "platform/core/engine.h"
#include "support/engine_fixture.h"

namespace {

class CloseUpRowTest : public testing_support::EngineTest {
 protected:
  void load(const std::string& name) {
    loadScene(R"({"objects": [{"name": "Panel", "children": [
      {"name": "Play", "transform": {"position": [0, 40]}},
      {"name": "A", "transform": {"position": [-360, -175]}},
      {"name": "B", "transform": {"position": [0, -175]}},
      {"name": "C", "transform": {"position": [360, -175]}}]}]})",
              name);
  }
  float x(const char* name) { return find(std::string("/Panel/") + name)->transform().localPosition.x; }
};

TEST_F(CloseUpRowTest, TheButtonsLeftAreCentredWithTheirSpacing) {
  struct Case {
    const char* hidden;
    const char* first;
    const char* second;
  };
  for (const Case& c : {Case{"C", "A", "B"}, Case{"B", "A", "C"}, Case{"A", "B", "C"}}) {
    SCOPED_TRACE(c.hidden);
    load(std::string("Row") + c.hidden);
    game::screen::HideAndCloseUpRow(*find(std::string("/Panel/") + c.hidden));
    EXPECT_FALSE(find(std::string("/Panel/") + c.hidden)->activeSelf());
    EXPECT_FLOAT_EQ(x(c.first), -180);
    EXPECT_FLOAT_EQ(x(c.second), 180);
    EXPECT_FLOAT_EQ(find("/Panel/Play")->transform().localPosition.y, 40) << "other rows stay";
    EXPECT_FLOAT_EQ(x("Play"), 0);
  }
}

}  // namespace
