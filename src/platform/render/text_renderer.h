// Labels as textures: DejaVu fonts through SDL2_ttf (from assets/fonts first, then the
// system's fonts-dejavu-core folder), rich-text runs, word wrap inside the label's width,
// alignment, best fit (down to half the size) and an optional dark outline. A label is
// rasterised once per content, size, colour and font and then kept in the texture cache.
// Font files are read once; each size of a font stays open with its glyphs and measured
// widths, so the labels of a new scene mostly reuse what earlier labels loaded.
// A font that cannot be opened draws the placeholder and is reported once.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <set>
#include <unordered_map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/draw_commands.h"
#include "platform/render/raster.h"
#include "platform/render/text_layout.h"

namespace eng {

class TextureCache;

class TextRenderer {
 public:
  explicit TextRenderer(TextureCache& cache);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // A rasterised label. The picture spans (width + 2 pad) x (height + 2 pad) pixels; the
  // block of lines is `width` wide (the label's width in pixels) and `height` tall.
  struct Block {
    const RasterImage* image = nullptr;
    float width = 0, height = 0, pad = 0;
    bool placeholder = false;  // the font is missing: draw the picture over the whole label
  };
  // The label of a text run for a rectangle of rectW x rectH canvas points drawn at about
  // `pixelScale` pixels per point. No picture when there is nothing to draw.
  Block label(const LabelRun& text, float rectW, float rectH, float pixelScale);

  // The font file of a family ("sans", "sans-bold", "serif", "mono"), regular or bold;
  // empty for an unknown family.
  static std::string fontFile(const std::string& family, bool bold);

 private:
  // An open font at one size, with or without an outline (a font of its own, so that
  // switching between the outline and the glyphs does not throw away either's glyphs), and
  // the widths of the strings measured with it.
  struct Face {
    TTF_Font* font = nullptr;
    unsigned long lastUse = 0;
    std::unordered_map<std::string, int> widths;
  };
  TTF_Font* font(const std::string& family, bool bold, int pixels, int outline = 0);
  Face* face(const std::string& family, bool bold, int pixels, int outline);
  bool fontAvailable(const std::string& family, bool bold, int pixels);
  // The width of `s` in pixels with the face (0 when it cannot be measured).
  int width(Face& face, std::string_view s);
  // The bytes of a font file, read once; null when the file is missing (reported once).
  const std::vector<unsigned char>* fontData(const std::string& family, const std::string& file);

  // The cache key of a label by what it was made from, so a label drawn again finds its
  // picture without the key being formatted again.
  struct KeyMemo {
    std::string text, font;
    int fontSize = 0, alignment = 0;
    Color color;
    bool richText = false, bold = false, bestFit = false, outline = false;
    float rectW = 0, rectH = 0, pixelScale = 0;
    std::string key;
    bool matches(const LabelRun& run, const std::string& content, const std::string& family, float w, float h, float s) const;
  };
  std::unordered_map<size_t, KeyMemo> keys_;

  TextureCache& cache_;
  bool ttfReady_ = false;
  unsigned long labelNo_ = 0;  // faces used by the label being made are not closed
  std::map<std::string, Face> faces_;
  std::map<std::string, std::vector<unsigned char>> files_;
  std::set<std::string> missing_;
};

}  // namespace eng
