// Store and document buttons open the addresses held by the settings.
#include <gtest/gtest.h>

#include "platform/io/settings.h"
#include "screens/cp.h"
#include "screens/links.h"
#include "support/engine_fixture.h"

namespace {

// Presses the buttons of Links and Cp and checks in the log which address each one tried to open.
// Both components sit on one object, and no display backend is installed, so an accepted address
// ends as a log line and starts no program.
class LinksTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    loadScene(R"({"objects": [{"name": "Buttons", "components": [{"type": "Links"}, {"type": "Cp"}]}]})");
    links = find("/Buttons")->getComponent<game::Links>();
    cp = find("/Buttons")->getComponent<game::Cp>();
  }
  game::Links* links = nullptr;
  game::Cp* cp = nullptr;
};

TEST_F(LinksTest, EachButtonOpensItsSetting) {
  struct Case {
    const char* setting;
    std::function<void()> press;
  };
  const Case cases[] = {
      {"links.moreGames", [&] { links->MoreGames(); }},
      {"links.rateUs", [&] { links->RateUs(); }},
      {"links.privacyPolicy", [&] { links->PP(); }},
      {"links.cp1", [&] { cp->CP1(); }},
      {"links.cp2", [&] { cp->CP2(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    std::string url = eng::Settings::string(c.setting);
    ASSERT_EQ(url.rfind("https://", 0), 0u) << "every address is a web address";
    // Cleared for each button, so a line left by an earlier press cannot satisfy this check.
    log->clear();
    c.press();
    EXPECT_TRUE(log->contains("open address (no display, not opened): " + url));
  }
}

TEST_F(LinksTest, MissingOrUnsafeAddressesOpenNothing) {
  eng::Settings::set("links.cp1", "");
  eng::Settings::set("links.cp2", "file:///home");
  cp->CP1();
  EXPECT_TRUE(log->contains("no address is set for links.cp1"));
  cp->CP2();
  EXPECT_TRUE(log->contains("open address refused"));
  // Covers both presses: neither address got as far as the display check, which is where an
  // accepted one would be logged.
  EXPECT_FALSE(log->contains("open address (no display"));
}

}  // namespace
