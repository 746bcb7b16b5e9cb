// The figures of the show scenes and of the art manifest: every figure's hands layer is drawn
// in its body's skin tone. The check reads the committed files: each colour the hands picture
// paints with must be one the body picture paints with too (the arms and hands share their
// shading), so hands of another tone fail whatever their file is called.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/io/assets.h"
#include "platform/io/reflection.h"
#include "support/engine_fixture.h"

namespace {

using eng::Json;

// Every colour an SVG paints with: fills, strokes and gradient stops.
std::set<std::string> paintColours(const std::string& svg) {
  static const std::regex colour(R"re((?:fill|stroke|stop-color)="(#[0-9a-fA-F]{6})")re");
  std::set<std::string> out;
  for (std::sregex_iterator it(svg.begin(), svg.end(), colour), end; it != end; ++it) out.insert((*it)[1].str());
  return out;
}

std::string spriteOf(const Json& node) {
  for (const auto& c : node.value("components", Json::array()))
    if (c.value("type", "") == "Image") return c.value("sprite", "");
  return "";
}

struct Figure {
  std::string path, body, hands;
};

// Objects whose picture is a model body, with the picture of their "hands" child.
void collectFigures(const Json& node, const std::string& parent, std::vector<Figure>& out) {
  const std::string path = parent + "/" + node.value("name", "");
  const std::string body = spriteOf(node);
  if (body.rfind("sprites/shows/model/body_", 0) == 0) {
    Figure f{path, body, ""};
    for (const auto& child : node.value("children", Json::array()))
      if (child.value("name", "") == "hands") f.hands = spriteOf(child);
    out.push_back(f);
  }
  for (const auto& child : node.value("children", Json::array())) collectFigures(child, path, out);
}

class FigureToneTest : public testing_support::EngineTest {
 protected:
  // The hands' colours that the body never paints with (empty when the tones match).
  std::set<std::string> strayColours(const std::string& body, const std::string& hands) {
    auto bodyText = eng::Assets::readText(body);
    auto handsText = eng::Assets::readText(hands);
    EXPECT_TRUE(bodyText) << body;
    EXPECT_TRUE(handsText) << hands;
    if (!bodyText || !handsText) return {"(unreadable)"};
    std::set<std::string> bodyColours = paintColours(*bodyText), stray;
    std::set<std::string> handColours = paintColours(*handsText);
    EXPECT_FALSE(handColours.empty()) << hands;
    for (const auto& c : handColours)
      if (!bodyColours.count(c)) stray.insert(c);
    return stray;
  }
};

TEST_F(FigureToneTest, TheBodyPicturesHaveDistinctTones) {
  // Without this the colour check below could not tell one tone from another.
  const std::vector<std::string> bodies = {"sprites/shows/model/body_1.svg", "sprites/shows/model/body_2.svg",
                                           "sprites/shows/model/body_3.svg"};
  for (size_t i = 0; i < bodies.size(); ++i)
    for (size_t j = 0; j < bodies.size(); ++j) {
      if (i == j) continue;
      std::string hands = "sprites/shows/model/hands_" + std::to_string(j + 1) + ".svg";
      EXPECT_FALSE(strayColours(bodies[i], hands).empty()) << bodies[i] << " with " << hands;
    }
}

TEST_F(FigureToneTest, EveryFigureOfTheShowScenesHasHandsOfItsBodysTone) {
  for (const char* scene : {"FancyDressShow", "CasualCulture", "BoneFireDressUp"}) {
    SCOPED_TRACE(scene);
    auto text = eng::Assets::readText(std::string("scenes/") + scene + ".json");
    ASSERT_TRUE(text);
    Json doc = Json::parse(*text);
    std::vector<Figure> figures;
    for (const auto& object : doc["objects"]) collectFigures(object, "", figures);
    // The model and the opponent, and the small copies of the model in the kept looks' strip.
    size_t kept = 0;
    for (const auto& f : figures) kept += f.path.find("/LookBook/Panel/Strip/") != std::string::npos;
    ASSERT_EQ(figures.size() - kept, 2u) << "the model and the opponent";
    for (const auto& f : figures) {
      SCOPED_TRACE(f.path);
      ASSERT_FALSE(f.hands.empty()) << "a figure without its hands layer";
      EXPECT_EQ(strayColours(f.body, f.hands), std::set<std::string>{}) << f.body << " with " << f.hands;
    }
  }
}

TEST_F(FigureToneTest, TheManifestPairsEachBodyWithHandsOfItsTone) {
  auto text = eng::Assets::readText("sprites/shows/layout.json");
  ASSERT_TRUE(text);
  Json model = Json::parse(*text)["model"];
  for (const auto& extra : model["extra"]) {
    if (extra.value("name", "") != "hands") continue;
    EXPECT_EQ(strayColours(model["player"], extra["player"]), std::set<std::string>{});
    ASSERT_EQ(extra["opponents"].size(), model["opponents"].size());
    for (size_t i = 0; i < model["opponents"].size(); ++i)
      EXPECT_EQ(strayColours(model["opponents"][i], extra["opponents"][i]), std::set<std::string>{})
          << model["opponents"][i].get<std::string>();
  }
}

}  // namespace
