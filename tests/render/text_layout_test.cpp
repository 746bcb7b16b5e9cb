// Rich-text runs and line breaking, measured with a fixed width per character.
#include <gtest/gtest.h>

#include "platform/render/text_layout.h"

namespace {

using eng::Color;
using eng::TextRun;

// Every code point is 10 wide, bold ones 12.
float measure(std::string_view s, const eng::TextStyle& st) {
  float n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "é", two bytes long,
  // counts once.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n * (st.bold ? 12.0f : 10.0f);
}

std::string describe(const std::vector<TextRun>& runs) {
  std::string out;
  for (auto& r : runs) {
    out += "[";
    if (r.style.bold) out += "b:";
    if (r.style.hasColor) {
      char buf[16];
      std::snprintf(buf, sizeof buf, "%02x%02x%02x%02x:", static_cast<int>(r.style.color.r * 255 + 0.5f),
                    static_cast<int>(r.style.color.g * 255 + 0.5f), static_cast<int>(r.style.color.b * 255 + 0.5f),
                    static_cast<int>(r.style.color.a * 255 + 0.5f));
      out += buf;
    }
    out += r.text + "]";
  }
  return out;
}

TEST(RichText, TagsSplitTheTextIntoStyledRunsAndAnythingElseStaysText) {
  struct Case {
    const char* text;
    const char* runs;
  };
  // A closing tag returns to the enclosing style, as the nested colours show. Tags for italics and
  // size are dropped without splitting the run, which is why "slant big" is a single one.
  const Case cases[] = {
      {"plain", "[plain]"},
      {"FPS: <color=#37e801>60</color>", "[FPS: ][37e801ff:60]"},
      {"<color=#ff000080>half</color>", "[ff000080:half]"},
      {"<color=red>r</color><color=white>w</color>", "[ff0000ff:r][ffffffff:w]"},
      {"<b>bold</b> and <color=#0000ff>blue <b>both</b></color>", "[b:bold][ and ][0000ffff:blue ][b:0000ffff:both]"},
      {"<color=#00ff00>a<color=#0000ff>b</color>c</color>", "[00ff00ff:a][0000ffff:b][00ff00ff:c]"},
      {"<i>slant</i> <size=20>big</size>", "[slant big]"},
      // Malformed or unknown tags, stray closings and a lone '<' are shown as written.
      {"<color=#12345>x</color>", "[<color=#12345>x</color>]"},
      {"<colour=#ffffff>x", "[<colour=#ffffff>x]"},
      {"a </b> b", "[a </b> b]"},
      {"1 < 2 and 3 > 2", "[1 < 2 and 3 > 2]"},
      {"<color=#00ff00>open", "[00ff00ff:open]"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(describe(eng::parseRichText(c.text, true, false)), c.runs) << c.text;
  EXPECT_EQ(describe(eng::parseRichText("<b>x</b>", false, false)), "[<b>x</b>]") << "rich text off";
  EXPECT_EQ(describe(eng::parseRichText("x", true, true)), "[b:x]") << "a bold label";
}

// Joins the pieces of each line, so these checks see only where lines break, not styles or
// positions.
std::vector<std::string> lines(const std::string& text, float width) {
  std::vector<std::string> out;
  for (auto& l : eng::layoutText(eng::parseRichText(text, true, false), width, measure)) {
    std::string s;
    for (auto& p : l.pieces) s += p.text;
    out.push_back(s);
  }
  return out;
}

TEST(TextLayout, LinesBreakAtSpacesAndNewlinesAndInsideWordsOnlyWhenTheyCannotFit) {
  using V = std::vector<std::string>;
  EXPECT_EQ(lines("one two three", 0), (V{"one two three"})) << "no width: no wrapping";
  // "one two" measures 70 and fits in 80; adding " three" would make 130.
  EXPECT_EQ(lines("one two three", 80), (V{"one two", "three"}));
  EXPECT_EQ(lines("one two three", 70), (V{"one two", "three"})) << "exactly full";
  EXPECT_EQ(lines("one two three", 60), (V{"one", "two", "three"}));
  // An empty line between two newlines is kept, so paragraph gaps survive.
  EXPECT_EQ(lines("a\nb\n\nc", 100), (V{"a", "b", "", "c"}));
  EXPECT_EQ(lines("abcdefghij", 40), (V{"abcd", "efgh", "ij"})) << "a word wider than the line is broken";
  // Five code points measure exactly 50. Counted as bytes the word would be 60 and would be
  // broken.
  EXPECT_EQ(lines("héllo wörld", 50), (V{"héllo", "wörld"})) << "widths count code points, not bytes";
  EXPECT_EQ(lines("ééééé", 20), (V{"éé", "éé", "é"})) << "never inside a code point";
  EXPECT_TRUE(lines("", 100).empty());
  // Spaces alone still make one line, whereas empty text makes none.
  EXPECT_EQ(lines("   ", 100).size(), 1u);
}

TEST(TextLayout, PiecesKeepTheirStylesPositionsAndLinesTheirWidthWithoutTrailingSpaces) {
  auto ls = eng::layoutText(eng::parseRichText("ab <b>cd</b> <color=#ff0000>ef</color>", true, false), 0, measure);
  ASSERT_EQ(ls.size(), 1u);
  ASSERT_EQ(ls[0].pieces.size(), 4u);
  EXPECT_EQ(ls[0].pieces[1].text, "cd");
  EXPECT_TRUE(ls[0].pieces[1].style.bold);
  EXPECT_FLOAT_EQ(ls[0].pieces[1].x, 30);
  // "ab " takes 30, bold "cd" 2 * 12 = 24 and the plain space 10, so "ef" starts at 64 and the
  // line ends at 84. The space between the tags is a piece of its own, which makes four.
  EXPECT_FLOAT_EQ(ls[0].pieces[3].x, 64);
  EXPECT_TRUE(ls[0].pieces[3].style.hasColor);
  EXPECT_FLOAT_EQ(ls[0].width, 84);
  auto wrapped = eng::layoutText(eng::parseRichText("abc   def", true, false), 50, measure);
  ASSERT_EQ(wrapped.size(), 2u);
  EXPECT_FLOAT_EQ(wrapped[0].width, 30) << "the spaces at the break are dropped";
  EXPECT_FLOAT_EQ(wrapped[1].pieces[0].x, 0);
}

TEST(TextLayout, ColourTagsParseHexAndNamesOnly) {
  Color c;
  EXPECT_TRUE(eng::parseColorTag("#37e801", c));
  EXPECT_NEAR(c.g, 232 / 255.0f, 1e-5);
  EXPECT_TRUE(eng::parseColorTag("\"#ffffff00\"", c));
  EXPECT_EQ(c.a, 0);
  EXPECT_TRUE(eng::parseColorTag("Yellow", c));
  for (const char* bad : {"", "#", "#12", "#1234567", "#gg0000", "notacolour", "#ff00ff0"})
    EXPECT_FALSE(eng::parseColorTag(bad, c)) << bad;
}

}  // namespace

namespace {

const char* scriptName(eng::TextScript s) {
  switch (s) {
    case eng::TextScript::Arabic:
      return "ar";
    case eng::TextScript::ArabicDigits:
      return "an";
    case eng::TextScript::Devanagari:
      return "hi";
    case eng::TextScript::Own:
      break;
  }
  return "own";
}

// The pieces of each line in the order they are seen, left to right, with their script.
std::string seen(const std::string& text, float width = 0, const eng::FontDraws& draws = {}) {
  std::string out;
  for (auto& l : eng::layoutText(eng::parseRichText(text, true, false), width, measure, draws)) {
    out += "|";
    float x = 0;
    for (auto& p : l.pieces) {
      EXPECT_FLOAT_EQ(p.x, x) << text << ": pieces follow each other";
      x += p.width;
      out += std::string("[") + scriptName(p.style.script) + ":" + p.text + "]";
    }
  }
  return out;
}

}  // namespace

TEST(TextLayout, ScriptsGetPiecesOfTheirOwnAndRightToLeftLinesArePlacedFromTheRight) {
  struct Case {
    const char* text;
    float width;
    const char* seen;
  };
  const Case cases[] = {
      {"plain words", 0, "|[own:plain words]"},
      // Latin inside Arabic: the Arabic reads from the right, the name keeps its own order,
      // and the space between them reads with the line.
      {"مرحبا Dress Up", 0, "|[own:Dress Up][ar:مرحبا ]"},
      {"Dress Up مرحبا", 0, "|[own:Dress Up ][ar:مرحبا]"},
      // Digits inside Arabic read left to right; so do Arabic-Indic ones.
      {"لديك 120 قطعة", 0, "|[ar: قطعة][own:120][ar:لديك ]"},
      {"لديك ١٢٠ قطعة", 0, "|[ar: قطعة][an:١٢٠][ar:لديك ]"},
      {"النقاط: 3/5", 0, "|[own:3/5][ar:النقاط: ]"},
      // Two Latin words in a row inside Arabic stay in their order, the space between them theirs.
      {"اسم Ana Lima هنا", 0, "|[ar: هنا][own:Ana Lima][ar:اسم ]"},
      // Devanagari reads left to right with the Latin around it.
      {"कपड़े 3 Show", 0, "|[hi:कपड़े ][own:3 Show]"},
      // Wrapped: every line is ordered on its own, from the right.
      {"واحد اثنان ثلاثة", 110, "|[ar:واحد اثنان]|[ar:ثلاثة]"},
      {"واحد abc def", 80, "|[own:abc][ar:واحد ]|[own:def]"},
      // An Arabic name in an English line stays where it is written.
      {"Rival: سارة wins", 0, "|[own:Rival: ][ar:سارة][own: wins]"},
  };
  for (const Case& c : cases) EXPECT_EQ(seen(c.text, c.width), c.seen) << c.text;
}

TEST(TextLayout, TheFirstLetterWithADirectionSetsTheLabelsDirection) {
  struct Case {
    const char* text;
    bool rightToLeft;
  };
  const Case cases[] = {
      {"abc", false},    {"مرحبا", true},   {"123 مرحبا", true}, {"(!) abc مرحبا", false},
      {"... نعم", true}, {"१२ कपड़े", false}, {"", false},         {"\xD9", false},  // a broken sequence
  };
  for (const Case& c : cases) EXPECT_EQ(eng::startsRightToLeft({{c.text, {}}}), c.rightToLeft) << c.text;
}

TEST(TextLayout, StylesSplitInsideAScriptAndTheSplitKeepsEveryByte) {
  auto runs = eng::splitScripts(eng::parseRichText("<b>مرحبا</b> abc <color=red>नमस्ते</color>", true, false), false);
  std::string all, scripts;
  for (auto& r : runs) {
    all += r.text;
    scripts += std::string(scriptName(r.style.script)) + (r.style.bold ? "b " : " ");
  }
  EXPECT_EQ(all, "مرحبا abc नमस्ते");
  EXPECT_EQ(scripts, "arb own hi ");
}

TEST(TextLayout, PunctuationAScriptsFontLacksIsLeftToTheLabelsFontAndMirroredRightToLeft) {
  // An Arabic font without brackets or plus signs.
  eng::FontDraws draws = [](eng::TextScript, char32_t cp) { return cp != '(' && cp != ')' && cp != '+'; };
  struct Case {
    const char* text;
    const char* seen;
  };
  const Case cases[] = {
      // Brackets around Arabic read with it: each faces the other way, so they still enclose.
      {"قال (مرحبا)", "|[own:(][ar:مرحبا][own:)][ar:قال ]"},
      // Around Latin or digits they belong to them and keep their shape.
      {"النقاط (3/5)", "|[own:(3/5)][ar:النقاط ]"},
      {"+15 ثانية", "|[ar: ثانية][own:+15]"},
      {"أول فوز: +50 عملة", "|[ar: عملة][own:+50][ar:أول فوز: ]"},
      // Between two Latin words inside Arabic, punctuation keeps their order and shape.
      {"اسم Ana + Lima", "|[own:Ana + Lima][ar:اسم ]"},
      // Left to right, nothing moves.
      {"Score (مرحبا)", "|[own:Score (][ar:مرحبا][own:)]"},
  };
  for (const Case& c : cases) EXPECT_EQ(seen(c.text, 0, draws), c.seen) << c.text;
}
