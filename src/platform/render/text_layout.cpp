/*
 * Turns a label's marked-up text into lines of positioned pieces, without touching a font itself.
 * parseRichText makes runs of one style; layoutText then has splitScripts cut them by script,
 * tokenize cut them into measured words, spaces and newlines, and breakWord cut a word wider than
 * a line. Lines are filled greedily, their pieces measured again as a whole, and orderLine puts
 * these in the order they are seen. No state outlives a call: widths and font coverage come from
 * the callbacks passed in.
 */
#include "platform/render/text_layout.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <utility>

#include "platform/core/utf8.h"

namespace eng {
namespace {

// Gives -1 for anything that is not a hex digit, which parseColorTag takes as a malformed colour.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct NamedColor {
  const char* name;
  unsigned rgb;
};
// Names are in lower case because parseColorTag lowers its input before comparing. The array size
// must equal the number of entries: a spare slot would hold a null name, which the string
// comparison cannot take.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", 0x00ffff},     {"black", 0x000000},   {"blue", 0x0000ff},   {"brown", 0xa52a2a},  {"cyan", 0x00ffff},
    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000},  {"grey", 0x808080},   {"lightblue", 0xadd8e6},
    {"lime", 0x00ff00},     {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},   {"olive", 0x808000},
    {"orange", 0xffa500},   {"purple", 0x800080},  {"red", 0xff0000},    {"silver", 0xc0c0c0}, {"teal", 0x008080},
    {"white", 0xffffff},    {"yellow", 0xffff00},
}};

}  // namespace

// Strips one pair of surrounding double quotes, then tries the hex form and after it the names.
// `out` is written only on success, so a caller's colour survives a failed parse.
bool parseColorTag(std::string_view v, Color& out) {
  if (!v.empty() && v.front() == '"' && v.size() >= 2 && v.back() == '"') v = v.substr(1, v.size() - 2);
  if (!v.empty() && v[0] == '#') {
    // The lengths count the '#': 7 is six digits, 9 adds two for alpha.
    if (v.size() != 7 && v.size() != 9) return false;
    // Alpha starts at 255, so a six-digit colour is opaque.
    int bytes[4] = {255, 255, 255, 255};
    // Each step reads the pair at i + 1 and i + 2, past the '#'. For "#ff8000", i = 2 reads "80"
    // and stores 128 in bytes[1].
    for (size_t i = 0; i + 1 < v.size(); i += 2) {
      int hi = hexDigit(v[i + 1]), lo = i + 2 < v.size() ? hexDigit(v[i + 2]) : -1;
      if (hi < 0 || lo < 0) return false;
      bytes[i / 2] = hi * 16 + lo;
    }
    out = {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
    return true;
  }
  std::string lower;
  // The cast matters: std::tolower is undefined for a negative char, which a UTF-8 byte can be.
  for (char c : v) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (auto& n : kNamedColors)
    if (lower == n.name) {
      out = {((n.rgb >> 16) & 0xff) / 255.0f, ((n.rgb >> 8) & 0xff) / 255.0f, (n.rgb & 0xff) / 255.0f, 1};
      return true;
    }
  return false;
}

// Scans once from left to right: a known tag changes `cur` and is skipped, anything else is
// appended as text in the style then current.
std::vector<TextRun> parseRichText(std::string_view text, bool richText, bool bold) {
  std::vector<TextRun> runs;
  TextStyle base;
  base.bold = bold;
  // Merging equal neighbours puts back together text that the scan cut at a '<'. "a<x>b" arrives
  // as "a" and "<x>b" and ends as one run.
  auto append = [&](std::string_view s, const TextStyle& style) {
    if (s.empty()) return;
    if (!runs.empty() && runs.back().style == style)
      runs.back().text += s;
    else
      runs.push_back({std::string(s), style});
  };
  if (!richText) {
    append(text, base);
    return runs;
  }
  std::vector<TextStyle> colorStack;  // styles before each open <color>
  // Counts of open tags. A closing tag with a count of zero fails its test below and so stays in
  // the text.
  int boldDepth = 0, italicDepth = 0, sizeDepth = 0;
  TextStyle cur = base;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool known = true;
        Color c;
        if (tag == "b") {
          ++boldDepth;
          cur.bold = true;
        } else if (tag == "/b" && boldDepth > 0) {
          // Only the outermost </b> ends bold, and it returns to the label's own weight, so a
          // label that is bold as a whole stays bold.
          if (--boldDepth == 0) cur.bold = base.bold;
        } else if (tag == "i") {
          ++italicDepth;
        } else if (tag == "/i" && italicDepth > 0) {
          --italicDepth;
        } else if (tag.starts_with("size=") && tag.size() > 5) {
          ++sizeDepth;
        } else if (tag == "/size" && sizeDepth > 0) {
          --sizeDepth;
        } else if (tag.starts_with("color=") && parseColorTag(tag.substr(6), c)) {
          colorStack.push_back(cur);
          cur.hasColor = true;
          cur.color = c;
        } else if (tag == "/color" && !colorStack.empty()) {
          // Bold is carried over the restore because the saved style may be older than a <b>
          // inside the colour: in "<color=red><b>x</color>y" the y stays bold.
          bool b = cur.bold;
          cur = colorStack.back();
          cur.bold = b;
          colorStack.pop_back();
        } else {
          known = false;
        }
        if (known) {
          i = close + 1;
          continue;
        }
      }
    }
    // Searching from i + 1 steps over a '<' that began no known tag. Without it that character
    // would be found again and the loop would not advance.
    size_t next = text.find('<', i + 1);
    if (next == std::string_view::npos) next = text.size();
    append(text.substr(i, next - i), cur);
    i = next;
  }
  return runs;
}

namespace {

enum class TokenKind { Word, Space, Newline };

struct Fragment {
  std::string text;
  TextStyle style;
  float width = 0;
};

struct Token {
  TokenKind kind;
  std::vector<Fragment> fragments;  // a word may change style inside
  float width = 0;
};

// Cuts runs into tokens, joining neighbours of one kind even across runs, so a word that changes
// style inside, such as "re<b>d</b>", is still one word for line breaking.
std::vector<Token> tokenize(const std::vector<TextRun>& runs, const MeasureText& measure) {
  std::vector<Token> tokens;
  auto push = [&](TokenKind kind, std::string_view s, const TextStyle& style) {
    // Newlines do not join: two in a row must give an empty line between them.
    bool joins = !tokens.empty() && tokens.back().kind == kind && kind != TokenKind::Newline;
    if (!joins) tokens.push_back({kind, {}, 0});
    Token& t = tokens.back();
    if (!t.fragments.empty() && t.fragments.back().style == style)
      t.fragments.back().text += s;
    else
      t.fragments.push_back({std::string(s), style, 0});
  };
  for (const TextRun& run : runs) {
    const std::string& s = run.text;
    size_t i = 0;
    while (i < s.size()) {
      char c = s[i];
      if (c == '\n') {
        push(TokenKind::Newline, "", run.style);
        ++i;
      } else if (c == '\r') {
        // Dropped, so "\r\n" counts as one line break.
        ++i;
      } else if (c == ' ' || c == '\t') {
        // A tab becomes one space.
        push(TokenKind::Space, " ", run.style);
        ++i;
      } else {
        size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t' && s[j] != '\n' && s[j] != '\r') ++j;
        push(TokenKind::Word, std::string_view(s).substr(i, j - i), run.style);
        i = j;
      }
    }
  }
  // Measured only after all joining, so a fragment's width is that of its full text and not a sum
  // of parts.
  for (Token& t : tokens) {
    t.width = 0;
    for (Fragment& f : t.fragments) {
      f.width = f.text.empty() ? 0 : measure(f.text, f.style);
      t.width += f.width;
    }
  }
  return tokens;
}

// Splits a word too wide for a line into pieces that fit (at least one code point each).
std::vector<Token> breakWord(const Token& word, float maxWidth, const MeasureText& measure) {
  std::vector<Token> out;
  Token cur{TokenKind::Word, {}, 0};
  for (const Fragment& f : word.fragments) {
    size_t i = 0;
    while (i < f.text.size()) {
      // The min keeps a multi-byte character cut off at the end of the text from reading past it.
      size_t len = std::min(utf8Length(static_cast<unsigned char>(f.text[i])), f.text.size() - i);
      std::string cp = f.text.substr(i, len);
      i += len;
      float w = measure(cp, f.style);
      // The test for fragments lets a piece take its first code point even when that alone is
      // wider than maxWidth, so no empty piece is made.
      if (!cur.fragments.empty() && cur.width + w > maxWidth) {
        out.push_back(std::move(cur));
        // `cur` was moved from, so it is built anew before it is used again.
        cur = Token{TokenKind::Word, {}, 0};
      }
      if (!cur.fragments.empty() && cur.fragments.back().style == f.style) {
        cur.fragments.back().text += cp;
        cur.fragments.back().width += w;
      } else {
        cur.fragments.push_back({cp, f.style, w});
      }
      cur.width += w;
    }
  }
  if (!cur.fragments.empty()) out.push_back(std::move(cur));
  return out;
}

// ArabicDigits counts as left to right, which is why those digits must not share a piece with
// Arabic letters.
bool readsRightToLeft(TextScript s) { return s == TextScript::Arabic; }

}  // namespace

TextScript scriptOf(char32_t cp) {
  // Tested before the Arabic block, since both digit ranges lie inside 0x600 to 0x6FF.
  if ((cp >= 0x660 && cp <= 0x669) || (cp >= 0x6F0 && cp <= 0x6F9)) return TextScript::ArabicDigits;
  if ((cp >= 0x600 && cp <= 0x6FF) || (cp >= 0x750 && cp <= 0x77F) || (cp >= 0x8A0 && cp <= 0x8FF) ||
      (cp >= 0xFB50 && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF))
    return TextScript::Arabic;
  if ((cp >= 0x900 && cp <= 0x97F) || (cp >= 0xA8E0 && cp <= 0xA8FF)) return TextScript::Devanagari;
  return TextScript::Own;
}

// ASCII digits are not neutral here: they get the script Own and end a stretch of neutrals in
// splitScripts.
bool isNeutral(char32_t cp) {
  if (cp < 0x80) return !std::isalnum(static_cast<int>(cp));
  return (cp >= 0xA0 && cp <= 0xBF) || cp == 0xD7 || cp == 0xF7 || (cp >= 0x2000 && cp <= 0x206F) || cp == 0xFFFD;
}

bool startsRightToLeft(const std::vector<TextRun>& runs) {
  for (const TextRun& r : runs)
    for (size_t i = 0; i < r.text.size();) {
      char32_t cp = utf8Decode(r.text, i);
      // Digits of either kind do not settle the direction, so "12" followed by Arabic letters
      // reads right to left. Text with no deciding letter gives false.
      if (isNeutral(cp) || (cp >= '0' && cp <= '9')) continue;
      TextScript s = scriptOf(cp);
      if (s != TextScript::ArabicDigits) return readsRightToLeft(s);
    }
  return false;
}

// Works on one flat list of code points over all runs, so a stretch of neutrals can look past a
// style change to the letters on its sides.
std::vector<TextRun> splitScripts(const std::vector<TextRun>& runs, bool rightToLeft, const FontDraws& draws) {
  struct Point {
    size_t run, start, end;
    bool neutral;
    TextScript script;
    char32_t cp;
  };
  std::vector<Point> points;
  bool foreign = false;
  for (size_t r = 0; r < runs.size(); ++r)
    for (size_t i = 0; i < runs[r].text.size();) {
      size_t start = i;
      char32_t cp = utf8Decode(runs[r].text, i);
      bool neutral = isNeutral(cp);
      TextScript s = neutral ? TextScript::Own : scriptOf(cp);
      foreign |= s != TextScript::Own;
      points.push_back({r, start, i, neutral, s, cp});
    }
  // Text wholly in the label's own script keeps its runs as they are.
  if (!foreign) return runs;
  // Each stretch of neutrals takes a script from the letters on its two sides.
  for (size_t i = 0; i < points.size();) {
    if (!points[i].neutral) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < points.size() && points[j].neutral) ++j;
    const Point* before = i > 0 ? &points[i - 1] : nullptr;
    const Point* after = j < points.size() ? &points[j] : nullptr;
    TextScript s = TextScript::Own;
    if (before && after) {
      bool sameWay = readsRightToLeft(before->script) == readsRightToLeft(after->script);
      // Two left-to-right scripts count as the same way: a space between a Latin and a Devanagari
      // letter takes the script of the one before it.
      if (sameWay)
        s = before->script;
      else
        s = readsRightToLeft(before->script) == rightToLeft ? before->script : after->script;
    } else if (before || after) {
      // At either end of the text the single neighbour decides. If everything were neutral, the
      // function would have returned above.
      s = (before ? before : after)->script;
    }
    // A neutral that the script's font cannot draw goes back to the label's own font, which can
    // split a piece in the middle of a phrase.
    for (size_t k = i; k < j; ++k)
      points[k].script = s != TextScript::Own && draws && !draws(s, points[k].cp) ? TextScript::Own : s;
    i = j;
  }
  std::vector<TextRun> out;
  for (size_t k = 0; k < points.size(); ++k) {
    const Point& p = points[k];
    // Runs are not merged with each other, only cut, so each output run has the style of one input
    // run plus a script.
    bool joins = k > 0 && points[k - 1].run == p.run && points[k - 1].script == p.script;
    if (!joins) {
      out.push_back({"", runs[p.run].style});
      out.back().style.script = p.script;
    }
    out.back().text.append(runs[p.run].text, p.start, p.end - p.start);
  }
  return out;
}

// Expects each piece's width to be set already, since the new x positions are summed from the
// widths.
void orderLine(TextLine& line, bool rightToLeft) {
  bool mixed = rightToLeft;
  for (const LinePiece& p : line.pieces) mixed |= readsRightToLeft(p.style.script);
  if (!mixed) return;
  // Levels as the Unicode algorithm gives them for these two kinds of run: right to left is
  // odd, and left to right inside a right-to-left line sits one above it.
  std::vector<int> levels;
  for (const LinePiece& p : line.pieces) levels.push_back(readsRightToLeft(p.style.script) ? 1 : rightToLeft ? 2 : 0);
  // Punctuation left to the label's font reads with the line unless left-to-right text is on
  // both its sides; read right to left, its brackets face the other way.
  for (size_t i = 0; rightToLeft && i < line.pieces.size(); ++i) {
    LinePiece& p = line.pieces[i];
    bool neutral = p.style.script == TextScript::Own;
    // One letter or digit anywhere in the piece makes it not neutral.
    for (size_t k = 0; neutral && k < p.text.size();) neutral = isNeutral(utf8Decode(p.text, k));
    if (!neutral) continue;
    // levels[i - 1] may have been lowered to 1 by the step before, and then no longer counts as
    // left-to-right text.
    bool between = i > 0 && i + 1 < levels.size() && levels[i - 1] == 2 && levels[i + 1] == 2;
    if (between) continue;
    levels[i] = 1;
    for (char& c : p.text) {
      const char* pairs = "()[]{}<>";
      // Pairs sit side by side, so flipping the lowest bit of the index swaps them: '(' at 0
      // becomes ')' at 1. The test of `c` is needed because strchr also finds the terminating
      // zero.
      if (const char* at = std::strchr(pairs, c); at && c) c = pairs[(at - pairs) ^ 1];
    }
  }
  std::vector<size_t> order(line.pieces.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  int top = 0;
  for (int l : levels) top = std::max(top, l);
  // Reverses every stretch at or above each level, highest first. In a right-to-left line with
  // levels 1 2 2 1, the order 0 1 2 3 becomes 0 2 1 3 at level 2 and 3 1 2 0 at level 1, so pieces
  // 1 and 2 still read left to right.
  for (int level = top; level >= 1; --level)
    for (size_t i = 0; i < order.size();) {
      if (levels[order[i]] < level) {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < order.size() && levels[order[j]] >= level) ++j;
      std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i), order.begin() + static_cast<std::ptrdiff_t>(j));
      i = j;
    }
  std::vector<LinePiece> seen;
  float x = 0;
  for (size_t i : order) {
    seen.push_back(std::move(line.pieces[i]));
    seen.back().x = x;
    x += seen.back().width;
  }
  line.pieces = std::move(seen);
}

std::vector<TextLine> layoutText(const std::vector<TextRun>& styled, float maxWidth, const MeasureText& measure,
                                 const FontDraws& draws) {
  std::vector<TextLine> lines;
  // Only text without a single byte gives no lines; a lone "\n" gives two empty ones.
  bool any = false;
  for (auto& r : styled) any |= !r.text.empty();
  if (!any) return lines;
  // Direction is decided once for the whole label, so a line of Latin text in an Arabic label is
  // still placed as right to left.
  const bool rtl = startsRightToLeft(styled);
  const std::vector<TextRun> runs = splitScripts(styled, rtl, draws);

  // Lines as lists of fragments first; pieces are merged and measured at the end.
  struct Building {
    std::vector<Fragment> fragments;
    float width = 0;         // up to the last word
    float pendingSpace = 0;  // spaces after the last word
    std::vector<Fragment> spaces;
  };
  std::vector<Building> built(1);
  // Spaces are held back until a word follows them on the same line, which keeps trailing spaces
  // out of the pieces and the width.
  auto placeWord = [&](const Token& w) {
    Building& line = built.back();
    for (auto& s : line.spaces) line.fragments.push_back(s);
    line.width += line.pendingSpace;
    line.spaces.clear();
    line.pendingSpace = 0;
    for (auto& f : w.fragments) line.fragments.push_back(f);
    line.width += w.width;
  };
  bool limited = maxWidth > 0;
  for (const Token& t : tokenize(runs, measure)) {
    if (t.kind == TokenKind::Newline) {
      built.emplace_back();
      continue;
    }
    if (t.kind == TokenKind::Space) {
      Building& line = built.back();
      for (auto& f : t.fragments) line.spaces.push_back(f);
      line.pendingSpace += t.width;
      continue;
    }
    Building& line = built.back();
    // The 0.01 absorbs rounding in the summed widths. With maxWidth 100, a line of 60 with a space
    // of 5 takes a word of 35 but not one of 36.
    bool fits = !limited || line.width + line.pendingSpace + t.width <= maxWidth + 0.01f;
    if (fits) {
      placeWord(t);
      continue;
    }
    // A line still wholly empty is used as it is, so a first word that is too wide leaves no blank
    // line above it. After emplace_back `line` may dangle; placeWord fetches the last line itself.
    if (!line.fragments.empty() || line.pendingSpace > 0) {
      built.emplace_back();  // the spaces at the break are dropped
    }
    if (t.width <= maxWidth + 0.01f) {
      placeWord(t);
      continue;
    }
    auto parts = breakWord(t, maxWidth, measure);
    for (size_t k = 0; k < parts.size(); ++k) {
      // The first part uses the line already open, and the last part's line stays open for the
      // words that follow.
      if (k > 0) built.emplace_back();
      placeWord(parts[k]);
    }
  }

  for (Building& b : built) {
    TextLine line;
    for (Fragment& f : b.fragments) {
      // Words and the spaces between them become one piece when their style is equal, so the label
      // is drawn in as few pieces as its styles allow.
      if (!line.pieces.empty() && line.pieces.back().style == f.style)
        line.pieces.back().text += f.text;
      else
        line.pieces.push_back({f.text, f.style, 0, 0});
    }
    // Measure merged pieces as a whole (kerning inside a piece), keeping their starts.
    float end = 0;
    for (LinePiece& p : line.pieces) {
      p.x = end;
      p.width = measure(p.text, p.style);
      end = p.x + p.width;
    }
    // Taken from the merged pieces, so it can differ slightly from the width used when breaking.
    line.width = end;
    orderLine(line, rtl);
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace eng
