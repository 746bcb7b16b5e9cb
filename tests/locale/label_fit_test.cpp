// Every label of every scene fits its own box in every language: laid out by the game's text
// renderer with the real fonts at the label's size, a best-fit label may shrink (down to half),
// but no label may need more lines than its box holds or lines wider than the box. One line
// may stand taller than a box made to the font's size (its line gap), never two. Hindi and
// Arabic are measured shaped, in the Noto fonts that draw them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "platform/core/draw_commands.h"
#include "platform/io/language.h"
#include "platform/io/scene_file.h"
#include "platform/render/text_renderer.h"
#include "platform/render/texture_cache.h"
#include "platform/ui/canvas_space.h"
#include "platform/ui/graphic.h"
#include "support/engine_fixture.h"

namespace {

struct Label {
  std::string scene, path;
  const eng::Text* text = nullptr;
  float w = 0, h = 0, scale = 1;  // the box in canvas points and its scale to pixels
};

float lengthOf(eng::Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Every label below `root`, shown or not (panels open later show theirs too).
void collect(const eng::GameObject& root, const std::string& name, std::vector<Label>& out) {
  root.visit([&](const eng::GameObject& g) {
    if (auto* t = g.getComponent<eng::Text>(); t && !t->text.empty()) {
      eng::Placement p = eng::placementOf(g);
      float sx = lengthOf(p.toWorld.applyLinear({1, 0})), sy = lengthOf(p.toWorld.applyLinear({0, 1}));
      if (sx > 0 && sy > 0) out.push_back({name, g.path(), t, p.rect.width() * sx / sy, p.rect.height(), sy});
    }
    return true;
  });
}

class LabelFitTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    useGameScenes();
  }
};

TEST_F(LabelFitTest, EveryLabelFitsItsBoxInEveryLanguage) {
  eng::TextureCache cache;
  eng::TextRenderer renderer(cache);
  size_t measured = 0;
  std::ostringstream faults;
  // Each scene as it shows, then each template as it is made (those placed only while playing).
  std::vector<std::string> names = engine->scenes.buildList();
  for (const auto& f : std::filesystem::directory_iterator(std::filesystem::path(DRESSUP_SOURCE_ASSETS) / "templates"))
    if (f.path().extension() == ".json") names.push_back("template:" + f.path().stem().string());
  for (const std::string& name : names) {
    std::vector<Label> labels;
    if (name.rfind("template:", 0) == 0) {
      eng::GameObject* t = eng::SceneFile::templateObject(name.substr(9));
      ASSERT_NE(t, nullptr) << name;
      collect(*t, name, labels);
    } else {
      ASSERT_TRUE(engine->scenes.loadSceneNow(name)) << name;
      frames(2);  // item buttons made from templates are placed; labels filled by code
      for (const auto& root : engine->scenes.activeScene().roots()) collect(*root, name, labels);
    }
    for (const auto& lang : eng::Language::all()) {
      ASSERT_TRUE(eng::Language::use(lang.code));
      for (const Label& l : labels) {
        const std::string& shown = l.text->shown();
        eng::LabelRun run;
        run.text = &shown;
        run.font = &l.text->font;
        run.fontSize = l.text->fontSize;
        run.color = l.text->color;
        run.alignment = static_cast<int>(l.text->alignment);
        run.richText = l.text->richText;
        run.bold = l.text->bold;
        run.bestFit = l.text->bestFit;
        run.outline = l.text->outline;
        eng::TextRenderer::Block b = renderer.label(run, l.w, l.h, l.scale);
        if (!b.image || b.placeholder) continue;
        ++measured;
        // The height of one line at the label's own size.
        eng::LabelRun oneLine = run;
        oneLine.bestFit = false;
        const float lineH = renderer.label(oneLine, 1e5f, l.h, l.scale).height;
        const float boxW = std::round(l.w * l.scale), boxH = std::round(l.h * l.scale);
        if (b.width > boxW * 1.01f + 2 || b.height > std::max(boxH, lineH) + 1)
          faults << lang.code << " " << l.scene << " " << l.path << ": \"" << shown << "\" needs " << b.width << "x" << b.height
                 << " px in a box of " << boxW << "x" << boxH << (l.text->bestFit ? " (best fit)" : "") << "\n";
      }
    }
    eng::Language::use("en");
  }
  EXPECT_GT(measured, 1000u);
  EXPECT_EQ(faults.str(), "");
}

}  // namespace
