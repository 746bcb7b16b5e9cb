// Rich text and line breaking for labels, independent of the font library (the measuring
// function is passed in), so the rules can be tested without fonts.
//
//   parseRichText   splits a label into runs of one style. Tags: <color=#rrggbb>,
//                   <color=#rrggbbaa> or a colour name, </color>, <b>, </b>; <i> and
//                   <size=N> are accepted and have no effect. A malformed or unknown tag,
//                   or a closing tag without its opening one, stays as text.
//   layoutText      breaks runs into lines no wider than a width: at spaces, at "\n", and
//                   inside a word only when the word alone is wider than the line.
//                   Arabic and Devanagari letters get pieces of their own (drawn with a
//                   font of their script), and a line whose text starts right to left is
//                   placed from the right, runs of the other direction kept in their order.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace eng {

// The letters a piece is drawn with: the label's own font, or a font of a script it lacks.
// Arabic-Indic digits read left to right inside Arabic, so they are a piece of their own.
enum class TextScript : uint8_t { Own, Arabic, ArabicDigits, Devanagari };

struct TextStyle {
  bool bold = false;
  bool hasColor = false;  // false: the label's own colour
  Color color{};
  TextScript script = TextScript::Own;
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

// The script of a letter; Own for a space, a digit, punctuation or another script's letter.
TextScript scriptOf(char32_t codePoint);
// True for a space, punctuation or a joiner: it takes the script of the letters around it.
bool isNeutral(char32_t codePoint);
// True when the first letter of the runs that has a direction reads right to left.
bool startsRightToLeft(const std::vector<TextRun>& runs);
// Whether the font of a script draws a character (a neutral it lacks is left to the label's
// own font); empty: every font draws everything.
using FontDraws = std::function<bool(TextScript script, char32_t codePoint)>;
// The runs split where the script changes. A neutral between letters of one script (or of
// one direction) joins them; between the two directions it reads in `rightToLeft`'s.
std::vector<TextRun> splitScripts(const std::vector<TextRun>& runs, bool rightToLeft, const FontDraws& draws = {});
// Places a line's pieces (their x) in the order they are seen: from the right when the
// label reads right to left, a run of left-to-right pieces inside keeping its own order.
// Punctuation of its own that reads right to left has its brackets mirrored.
void orderLine(TextLine& line, bool rightToLeft);

using MeasureText = std::function<float(std::string_view text, const TextStyle& style)>;

// maxWidth <= 0 means no limit. An empty text gives no lines.
std::vector<TextLine> layoutText(const std::vector<TextRun>& runs, float maxWidth, const MeasureText& measure,
                                 const FontDraws& draws = {});

}  // namespace eng
