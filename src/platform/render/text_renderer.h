// Labels as textures: DejaVu fonts through SDL2_ttf (from assets/fonts first, then the
// system's fonts-dejavu-core folder), rich-text runs, word wrap inside the label's width,
// alignment, best fit (down to half the size) and an optional dark outline. A label is
// rasterised once per content, size, colour and font and then kept in the texture cache.
// A font that cannot be opened draws the placeholder and is reported once.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>

#include "platform/render/text_layout.h"

namespace eng {

class Text;
class TextureCache;

class TextRenderer {
 public:
  TextRenderer(SDL_Renderer* renderer, TextureCache& cache);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // A rasterised label. The texture spans (width + 2 pad) x (height + 2 pad) pixels; the
  // block of lines is `width` wide (the label's width) and `height` tall, at `scale`
  // pixels per canvas point.
  struct Block {
    SDL_Texture* texture = nullptr;
    float width = 0, height = 0, pad = 0;
    float scale = 1;
    bool placeholder = false;  // the font is missing: draw the texture over the whole label
  };
  // The label of `text` for a rectangle of rectW x rectH canvas points drawn at about
  // `pixelScale` pixels per point. No texture when there is nothing to draw.
  Block label(const Text& text, float rectW, float rectH, float pixelScale);

  // The font file of a family ("sans", "sans-bold", "serif", "mono"), regular or bold;
  // empty for an unknown family.
  static std::string fontFile(const std::string& family, bool bold);

 private:
  TTF_Font* font(const std::string& family, bool bold, int pixels);
  bool fontAvailable(const std::string& family, bool bold);

  SDL_Renderer* renderer_;
  TextureCache& cache_;
  bool ttfReady_ = false;
  std::map<std::string, TTF_Font*> fonts_;
  std::set<std::string> missing_;
};

}  // namespace eng
