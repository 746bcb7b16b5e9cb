// Arabic and Devanagari labels: the shipped Noto subsets shape (joined letters, conjuncts),
// right-to-left lines come out from the right with their Latin and digits in order, and every
// character of the catalogs and of a typed name is in the font that draws it.
#include <gtest/gtest.h>

#include <SDL_ttf.h>
#include <hb.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/catalog.h"
#include "platform/core/utf8.h"
#include "platform/render/text_layout.h"
#include "platform/render/text_renderer.h"
#include "platform/render/texture_cache.h"
#include "shows/look_code.h"
#include "support/engine_fixture.h"

namespace {

const std::filesystem::path kFonts = DRESSUP_BUILD_FONTS;

std::u32string codePoints(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) out += eng::utf8Decode(s, i);
  return out;
}

// HarfBuzz's glyphs for `text` in the shipped font file.
std::vector<hb_codepoint_t> shape(const std::string& file, const std::string& text, const char* script, bool rtl) {
  hb_blob_t* blob = hb_blob_create_from_file_or_fail((kFonts / file).c_str());
  EXPECT_NE(blob, nullptr) << file;
  if (!blob) return {};
  hb_face_t* face = hb_face_create(blob, 0);
  hb_font_t* font = hb_font_create(face);
  hb_buffer_t* buf = hb_buffer_create();
  hb_buffer_add_utf8(buf, text.c_str(), -1, 0, -1);
  hb_buffer_set_script(buf, hb_script_from_string(script, -1));
  hb_buffer_set_direction(buf, rtl ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_shape(font, buf, nullptr, 0);
  unsigned n = 0;
  hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &n);
  std::vector<hb_codepoint_t> glyphs;
  for (unsigned i = 0; i < n; ++i) glyphs.push_back(info[i].codepoint);
  hb_buffer_destroy(buf);
  hb_font_destroy(font);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  return glyphs;
}

TEST(ScriptFonts, TheShippedSubsetsStillJoinAndFormConjuncts) {
  struct Case {
    const char* file;
    const char* text;
    const char* script;
    bool rtl;
  };
  const Case cases[] = {
      {"NotoSansArabic-Regular.ttf", "لا", "Arab", true},  // lam-alef ligature
      {"NotoSansArabic-Bold.ttf", "لا", "Arab", true},
      {"NotoSansDevanagari-Regular.ttf", "क्ष", "Deva", false},  // conjunct
      {"NotoSansDevanagari-Bold.ttf", "श्री", "Deva", false},
  };
  for (const Case& c : cases) {
    auto glyphs = shape(c.file, c.text, c.script, c.rtl);
    EXPECT_LT(glyphs.size(), codePoints(c.text).size()) << c.file << " " << c.text;
    for (auto g : glyphs) EXPECT_NE(g, 0u) << c.file << " " << c.text << ": no glyph drawn as a box";
  }
  // A letter takes another form inside a word: the three beh of "ببب" are three glyphs.
  auto beh = shape("NotoSansArabic-Regular.ttf", "ببب", "Arab", true);
  ASSERT_EQ(beh.size(), 3u);
  EXPECT_NE(beh[0], beh[1]) << "final and medial forms";
  EXPECT_NE(beh[1], beh[2]) << "medial and initial forms";
}

struct Ink {
  int left = -1, right = -1;  // columns of ink of a colour, from the picture's left
};

// Where the strongly red and strongly blue pixels of a label are.
std::pair<Ink, Ink> inkOf(const eng::RasterImage& img) {
  Ink red, blue;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      uint32_t p = img.pixels[static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)];
      int a = static_cast<int>(p >> 24), r = static_cast<int>((p >> 16) & 0xFF), b = static_cast<int>(p & 0xFF);
      Ink* ink = a > 128 && r > 3 * b ? &red : a > 128 && b > 3 * r ? &blue : nullptr;
      if (!ink) continue;
      if (ink->left < 0 || x < ink->left) ink->left = x;
      ink->right = std::max(ink->right, x);
    }
  return {red, blue};
}

class ScriptLabelTest : public testing_support::EngineTest {
 protected:
  eng::TextureCache cache;
  eng::TextRenderer text{cache};
  std::string font = "sans";

  eng::TextRenderer::Block make(const std::string& content, float w = 900) {
    eng::LabelRun r;
    r.text = &content;
    r.font = &font;
    r.fontSize = 40;
    r.color = {0, 0, 0, 1};
    r.richText = true;
    r.alignment = 3;  // middle left
    return text.label(r, w, 120, 1);
  }
};

TEST_F(ScriptLabelTest, RightToLeftLabelsPutTheirFirstWordsOnTheRight) {
  struct Case {
    const char* text;
    bool redOnTheRight;
  };
  const Case cases[] = {
      {"<color=red>مرحبا</color> <color=blue>Ana</color>", true},
      {"<color=red>النقاط</color> <color=blue>120</color>", true},
      {"<color=red>लाल</color> <color=blue>Ana</color>", false},
      {"<color=red>Ana</color> <color=blue>مرحبا</color>", false},
      {"<color=red>عدد</color> <color=blue>Ana</color> <color=red>هنا</color>", true},  // red on both sides
  };
  for (const Case& c : cases) {
    auto b = make(c.text);
    ASSERT_NE(b.image, nullptr) << c.text;
    ASSERT_FALSE(b.placeholder) << c.text;
    auto [red, blue] = inkOf(*b.image);
    ASSERT_GE(red.left, 0) << c.text;
    ASSERT_GE(blue.left, 0) << c.text;
    if (c.redOnTheRight)
      EXPECT_GT(red.right, blue.right) << c.text;
    else
      EXPECT_LT(red.left, blue.left) << c.text;
  }
  // Red, blue, red from the right: the Latin name sits between the two Arabic words.
  auto b = make(cases[4].text);
  auto [red, blue] = inkOf(*b.image);
  EXPECT_LT(red.left, blue.left);
  EXPECT_GT(red.right, blue.right);
}

// The width of a label's ink, in pixels.
int inkWidth(const eng::TextRenderer::Block& b) {
  int left = -1, right = -1;
  for (int y = 0; y < b.image->height; ++y)
    for (int x = 0; x < b.image->width; ++x)
      if ((b.image->pixels[static_cast<size_t>(y) * static_cast<size_t>(b.image->width) + static_cast<size_t>(x)] >> 24) > 64) {
        if (left < 0 || x < left) left = x;
        right = std::max(right, x);
      }
  return left < 0 ? 0 : right - left + 1;
}

TEST_F(ScriptLabelTest, LettersAreDrawnJoinedNotSideBySide) {
  struct Case {
    const char* word;
    std::vector<const char*> letters;
  };
  const std::vector<Case> cases = {
      {"سسس", {"س", "س", "س"}},  // joined seen are narrower than three alone
      {"क्ष", {"क", "्", "ष"}},    // a conjunct is narrower than its letters
  };
  for (const Case& c : cases) {
    int alone = 0;
    for (const char* l : c.letters) alone += inkWidth(make(l));
    int joined = inkWidth(make(c.word));
    EXPECT_GT(joined, 0) << c.word;
    EXPECT_LT(joined * 10, alone * 9) << c.word << ": " << joined << " px joined, " << alone << " px alone";
  }
}

// Every character a font must draw: each translation in the catalogs, split as the labels
// split it, and the letters a name may hold in each script.
TEST(ScriptFonts, EveryCharacterOfTheCatalogsAndNamesIsInTheFontThatDrawsIt) {
  ASSERT_EQ(TTF_Init(), 0);
  std::map<std::string, TTF_Font*> fonts;
  auto fontFor = [&](eng::TextScript script) -> TTF_Font* {
    std::string file =
        script == eng::TextScript::Own ? "" : eng::TextRenderer::fontFile(eng::TextRenderer::scriptFamily(script, "sans"), false);
    std::filesystem::path path =
        file.empty() ? std::filesystem::path("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf") : kFonts / file;
    auto& f = fonts[path.string()];
    if (!f) f = TTF_OpenFont(path.c_str(), 20);
    EXPECT_NE(f, nullptr) << path;
    return f;
  };
  std::set<std::string> missing;
  size_t checked = 0;
  auto check = [&](const std::string& where, const std::string& text) {
    // Split as labels are: a neutral the script's font lacks is drawn with the label's font.
    eng::FontDraws draws = [&](eng::TextScript s, char32_t cp) {
      TTF_Font* f = fontFor(s);
      return f && TTF_GlyphIsProvided32(f, cp);
    };
    for (const eng::TextRun& run :
         eng::splitScripts(eng::parseRichText(text, true, false), eng::startsRightToLeft({{text, {}}}), draws)) {
      TTF_Font* f = fontFor(run.style.script);
      if (!f) return;
      for (char32_t cp : codePoints(run.text)) {
        if (cp < 0x20 || cp == 0x200C || cp == 0x200D || cp == 0x200F || cp == 0x200E)
          continue;  // joiners and marks have no glyph
        ++checked;
        if (!TTF_GlyphIsProvided32(f, cp)) {
          char hex[16];
          std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(cp));
          missing.insert(where + ": " + hex);
        }
      }
    }
  };
  const std::filesystem::path locale = std::filesystem::path(DRESSUP_SOURCE_ASSETS) / "locale";
  size_t catalogs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(locale)) {
    if (entry.path().extension() != ".po") continue;
    std::ifstream in(entry.path());
    std::stringstream bytes;
    bytes << in.rdbuf();
    auto catalog = eng::parseCatalog(entry.path().string(), bytes.str());
    ++catalogs;
    for (const auto& [id, forms] : catalog->entries)
      for (const std::string& form : forms) check(entry.path().filename().string(), form);
  }
  EXPECT_GE(catalogs, 5u);
  // Every letter a name may hold in these scripts, one at a time.
  size_t letters = 0;
  for (char32_t cp = 0x600; cp < 0x980; ++cp) {
    std::string one;
    eng::utf8Append(one, cp);
    if (!game::LookCode::validName(one)) continue;
    ++letters;
    check("a name", one);
  }
  EXPECT_GT(letters, 200u);
  EXPECT_GT(checked, 1000u);
  std::string list;
  for (const auto& m : missing) list += m + "\n";
  EXPECT_EQ(list, "");
  for (auto& [path, f] : fonts)
    if (f) TTF_CloseFont(f);
  TTF_Quit();
}

}  // namespace
