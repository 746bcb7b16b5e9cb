// Assets by path: missing, unsafe and absurd paths never throw; they give a missing asset.
#include <gtest/gtest.h>

#include "platform/io/assets.h"
#include "support/engine_fixture.h"

namespace {

class AssetsTest : public testing_support::EngineTest {};

TEST_F(AssetsTest, PathsOutsideTheAssetsFolderAreNeverResolved) {
  for (const char* p : {"../etc/passwd", "/etc/passwd", "sprites/../../x.svg", ""})
    EXPECT_TRUE(eng::Assets::resolve(p).empty()) << p;
  EXPECT_FALSE(eng::Assets::resolve("sprites/ui/logo.svg").empty());
}

TEST_F(AssetsTest, MissingOrOverLongNamesGiveAMissingAssetAndOneWarning) {
  const std::string longName(400, 'a');  // longer than a file name may be
  EXPECT_EQ(eng::Resources::loadSprite(longName), nullptr);
  EXPECT_EQ(eng::Resources::loadText(longName), nullptr);
  auto s = eng::Assets::sprite("sprites/" + longName + ".svg");
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->missing);
  EXPECT_TRUE(eng::Assets::audio("sounds/" + longName + ".wav")->missing);
  eng::Assets::sprite("sprites/" + longName + ".svg");
  EXPECT_EQ(log->count("is missing"), 2) << "one warning per missing path";
}

}  // namespace
