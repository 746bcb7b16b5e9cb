// Rich text and line breaking for labels, independent of the font library (the measuring
// function is passed in), so the rules can be tested without fonts.
//
//   parseRichText   splits a label into runs of one style. Tags: <color=#rrggbb>,
//                   <color=#rrggbbaa> or a colour name, </color>, <b>, </b>; <i> and
//                   <size=N> are accepted and have no effect. A malformed or unknown tag,
//                   or a closing tag without its opening one, stays as text.
//   layoutText      breaks runs into lines no wider than a width: at spaces, at "\n", and
//                   inside a word only when the word alone is wider than the line.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace eng {

struct TextStyle {
  bool bold = false;
  bool hasColor = false;  // false: the label's own colour
  Color color{};
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextRun {
  std::string text;
  TextStyle style;
};

std::vector<TextRun> parseRichText(std::string_view text, bool richText, bool bold);
// A colour from "#rrggbb", "#rrggbbaa" or a name ("red", "white"...); false when not one.
bool parseColorTag(std::string_view value, Color& out);

struct LinePiece {
  std::string text;
  TextStyle style;
  float x = 0;  // from the line's start
  float width = 0;
};

struct TextLine {
  std::vector<LinePiece> pieces;
  float width = 0;  // without trailing spaces
};

using MeasureText = std::function<float(std::string_view text, const TextStyle& style)>;

// maxWidth <= 0 means no limit. An empty text gives no lines.
std::vector<TextLine> layoutText(const std::vector<TextRun>& runs, float maxWidth, const MeasureText& measure);

}  // namespace eng
