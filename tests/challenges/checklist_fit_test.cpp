// The wardrobe's dress code checklist holds every shipped challenge's title and requirement
// labels inside their boxes in every language at every text size: laid out with the real fonts
// at the size the drawer gives them (grown by the text size, best fit), no block may be wider
// or taller than its box.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "platform/core/accessibility.h"
#include "platform/core/draw_commands.h"
#include "platform/core/translate.h"
#include "platform/io/language.h"
#include "platform/render/text_renderer.h"
#include "platform/render/texture_cache.h"
#include "platform/ui/canvas_space.h"
#include "platform/ui/graphic.h"
#include "shows/challenge_round.h"
#include "shows/challenges.h"
#include "support/engine_fixture.h"

namespace {

const std::string kList = "/Canvas/GamePanel/Wardrobe/DressCode";

struct Box {
  const eng::Text* text = nullptr;
  float w = 0, h = 0, scale = 1;  // canvas points and their scale to pixels
};

// The scenes give the boxes, the real text renderer gives the size of each text, and the test
// compares the two in pixels.
class ChecklistFitTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    useGameScenes();
  }
  // The language is shared state, and a failed ASSERT leaves the test in the middle of its loop,
  // so English is put back here as well as at the loop's end.
  void TearDown() override {
    eng::Language::use("en");
    testing_support::EngineTest::TearDown();
  }
  // The renderer takes one scale for both directions, so the height's scale is used and the width
  // is corrected by sx / sy. A box 200 wide with scales 3 and 2 gets w = 300, and 300 * 2 is the
  // true 600 px.
  Box box(const std::string& path) {
    eng::GameObject* g = find(path);
    EXPECT_TRUE(g) << path;
    if (!g) return {};
    const eng::Placement p = eng::placementOf(*g);
    // The lengths of the transformed unit axes are the scales, and they hold for a rotated object
    // too.
    const eng::Vec2 x = p.toWorld.applyLinear({1, 0}), y = p.toWorld.applyLinear({0, 1});
    const float sx = std::hypot(x.x, x.y), sy = std::hypot(y.x, y.y);
    return {g->getComponent<eng::Text>(), p.rect.width() * sx / sy, p.rect.height(), sy};
  }
};

TEST_F(ChecklistFitTest, EveryChallengesTitleAndRowsFitTheirBoxesAtEveryTextSize) {
  eng::TextureCache cache;
  eng::TextRenderer renderer(cache);
  // Faults are gathered and compared once at the end, so one run lists every text that does not
  // fit.
  std::ostringstream faults;
  for (const char* show : {"FancyDressShow", "CasualLook", "BoneFireLook"}) {
    const auto& list = game::showChallenges(show).challenges;
    ASSERT_FALSE(list.empty()) << show;
    // The first challenge only serves to bring the checklist up; the texts of the others are
    // measured against the same title box and the first row's label box.
    const std::string scene = game::startChallenge(show, list.front().id);
    ASSERT_TRUE(engine->scenes.loadSceneNow(scene)) << show;
    frames(1);
    const Box title = box(kList + "/Title"), row = box(kList + "/Row1/Label");
    ASSERT_TRUE(title.text && row.text) << show;
    for (const auto& lang : eng::Language::all()) {
      ASSERT_TRUE(eng::Language::use(lang.code));
      for (int size : eng::access::kTextSizes) {
        auto check = [&](const Box& b, const std::string& english) {
          const std::string shown = eng::tr(english);
          eng::LabelRun run;
          // The run holds pointers to the text and the font, so the translated string needs a name
          // and must live until label returns.
          run.text = &shown;
          run.font = &b.text->font;
          // Sizes are percentages: a font size of 20 at 150 asks for 30, which best fit may then
          // shrink.
          run.fontSize = static_cast<int>(std::lround(static_cast<float>(b.text->fontSize) * static_cast<float>(size) / 100.0f));
          run.alignment = static_cast<int>(b.text->alignment);
          run.bold = b.text->bold;
          run.bestFit = true;
          const eng::TextRenderer::Block out = renderer.label(run, b.w, b.h, b.scale);
          // With no image, or with a placeholder for it, there is no laid out block to measure.
          if (!out.image || out.placeholder) return;
          const float boxW = std::round(b.w * b.scale), boxH = std::round(b.h * b.scale);
          // Leaves room for rounding: a box of 300x40 px takes a block of up to 305x41.
          if (out.width > boxW * 1.01f + 2 || out.height > boxH + 1)
            faults << lang.code << " " << size << "% " << show << ": \"" << shown << "\" needs " << out.width << "x"
                   << out.height << " px in a box of " << boxW << "x" << boxH << "\n";
        };
        for (const auto& c : list) {
          check(title, c.title);
          for (const auto& r : c.requirements) check(row, r.label);
        }
      }
    }
    eng::Language::use("en");
    game::leaveChallenge();
  }
  EXPECT_EQ(faults.str(), "");
}

}  // namespace
