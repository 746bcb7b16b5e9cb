// What the text renderer asks of the font drawing and gets back: a label's pixel sizes and
// the picture made at them. Kept apart so the SDL2_ttf part needs none of the renderer.
#pragma once

#include <string>

#include "platform/render/raster.h"
#include "platform/render/text_layout.h"

namespace eng {

// The largest side of a label's picture, in pixels.
inline constexpr int kLabelMaxSide = 4096;

// A label's pixel sizes, from its run and rectangle.
struct LabelSizes {
  int pixels = 0, wrapPx = 0, rectHPx = 0, outline = 0;
};

// A label drawn at its sizes. The picture spans (width + 2 pad) x (height + 2 pad) pixels.
struct LabelBitmap {
  RasterImage image;
  float width = 0, height = 0, pad = 0;
  bool made = false, placeholder = false;
  unsigned long generation = 0;  // the preparation that made it
};

// The font file of a family ("sans", "sans-bold", "serif", "mono", and the script families
// "arabic", "arabic-digits", "devanagari"), regular or bold; empty for an unknown family.
inline std::string labelFontFile(const std::string& family, bool bold) {
  if (family == "sans") return bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  if (family == "sans-bold") return "DejaVuSans-Bold.ttf";
  if (family == "serif") return bold ? "DejaVuSerif-Bold.ttf" : "DejaVuSerif.ttf";
  if (family == "mono") return bold ? "DejaVuSansMono-Bold.ttf" : "DejaVuSansMono.ttf";
  if (family == "arabic" || family == "arabic-digits") return bold ? "NotoSansArabic-Bold.ttf" : "NotoSansArabic-Regular.ttf";
  if (family == "devanagari") return bold ? "NotoSansDevanagari-Bold.ttf" : "NotoSansDevanagari-Regular.ttf";
  return {};
}

// The family that draws a script's pieces of a label whose own family is `own`.
inline const std::string& labelScriptFamily(TextScript script, const std::string& own) {
  static const std::string kArabic = "arabic", kArabicDigits = "arabic-digits", kDevanagari = "devanagari";
  switch (script) {
    case TextScript::Arabic:
      return kArabic;
    case TextScript::ArabicDigits:
      return kArabicDigits;
    case TextScript::Devanagari:
      return kDevanagari;
    case TextScript::Own:
      break;
  }
  return own;
}

}  // namespace eng
