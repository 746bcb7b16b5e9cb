#include "platform/render/text_renderer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/io/assets.h"
#include "platform/render/sdl_surface.h"
#include "platform/render/texture_cache.h"

namespace eng {
namespace {

constexpr const char* kSystemFonts = "/usr/share/fonts/truetype/dejavu/";
constexpr int kMaxPixels = 400;
constexpr size_t kMaxOpenFonts = 32;
constexpr int kMaxSide = 4096;

Uint8 byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

int alignColumn(int alignment) { return alignment % 3; }  // 0 left, 1 centre, 2 right

std::string hexColor(const Color& c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
  return buf;
}

}  // namespace

TextRenderer::TextRenderer(TextureCache& cache) : cache_(cache) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) Log::warning(std::string("text cannot be drawn: ") + TTF_GetError());
}

TextRenderer::~TextRenderer() {
  for (auto& [key, f] : fonts_) TTF_CloseFont(f);
  if (ttfReady_) TTF_Quit();
}

std::string TextRenderer::fontFile(const std::string& family, bool bold) {
  if (family == "sans") return bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  if (family == "sans-bold") return "DejaVuSans-Bold.ttf";
  if (family == "serif") return bold ? "DejaVuSerif-Bold.ttf" : "DejaVuSerif.ttf";
  if (family == "mono") return bold ? "DejaVuSansMono-Bold.ttf" : "DejaVuSansMono.ttf";
  return {};
}

TTF_Font* TextRenderer::font(const std::string& family, bool bold, int pixels) {
  std::string file = fontFile(family, bold);
  if (file.empty() || !ttfReady_) return nullptr;
  std::string key = file + "|" + std::to_string(pixels);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  if (missing_.count(file)) return nullptr;
  std::filesystem::path path = Assets::resolve("fonts/" + file);
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) path = std::filesystem::path(kSystemFonts) / file;
  TTF_Font* f = TTF_OpenFont(path.string().c_str(), pixels);
  if (!f) {
    missing_.insert(file);
    Log::warning("font '" + family + "' (" + file + ") is missing; a placeholder is drawn");
    return nullptr;
  }
  if (fonts_.size() >= kMaxOpenFonts) {
    for (auto& [k, old] : fonts_) TTF_CloseFont(old);
    fonts_.clear();
  }
  fonts_.emplace(key, f);
  return f;
}

bool TextRenderer::fontAvailable(const std::string& family, bool bold, int pixels) {
  if (fontFile(family, bold).empty()) {
    if (missing_.insert("family:" + family).second)
      Log::warning("font '" + family + "' is missing (known: sans, sans-bold, serif, mono); a placeholder is drawn");
    return false;
  }
  return font(family, bold, pixels) != nullptr;
}

bool TextRenderer::KeyMemo::matches(const LabelRun& run, const std::string& content, const std::string& family, float w, float h,
                                    float s) const {
  return fontSize == run.fontSize && alignment == run.alignment && color == run.color && richText == run.richText && bold == run.bold &&
         bestFit == run.bestFit && outline == run.outline && rectW == w && rectH == h && pixelScale == s && text == content &&
         font == family;
}

TextRenderer::Block TextRenderer::label(const LabelRun& text, float rectW, float rectH, float pixelScale) {
  Block block;
  static const std::string kSans = "sans", kEmpty;
  const std::string& content = text.text ? *text.text : kEmpty;
  const std::string& family = text.font ? *text.font : kSans;
  if (content.empty() || text.fontSize <= 0 || !(pixelScale > 0)) return block;
  // Drawn before from the same inputs: the picture is found by its remembered key.
  size_t memoHash = std::hash<std::string_view>()(content) ^ (std::hash<std::string_view>()(family) * 31) ^
                    (std::hash<float>()(rectW) * 131) ^ (std::hash<float>()(rectH) * 1031) ^ (std::hash<float>()(pixelScale) * 10007) ^
                    (static_cast<size_t>(text.fontSize) * 100003) ^ (std::hash<float>()(text.color.r + 2 * text.color.g + 4 * text.color.b) * 7);
  if (auto it = keys_.find(memoHash); it != keys_.end() && it->second.matches(text, content, family, rectW, rectH, pixelScale)) {
    if (const RasterImage* cached = cache_.find(it->second.key)) {
      int pixels = std::min(static_cast<int>(std::lround(static_cast<float>(text.fontSize) * pixelScale)), kMaxPixels);
      int outline = text.outline ? std::max(1, pixels / 16) : 0;
      block.image = cached;
      block.pad = static_cast<float>(outline);
      block.width = static_cast<float>(cached->width - 2 * outline);
      block.height = static_cast<float>(cached->height - 2 * outline);
      return block;
    }
  }
  int pixels = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * pixelScale));
  if (pixels < 1) return block;
  pixels = std::min(pixels, kMaxPixels);
  float scale = static_cast<float>(pixels) / static_cast<float>(text.fontSize);

  // A label's picture is at most kMaxSide pixels each way, whatever its text or rectangle.
  int wrapPx = std::clamp(static_cast<int>(std::lround(std::clamp(rectW * scale, 1.0f, 1e6f))), 1, kMaxSide);
  int rectHPx = std::clamp(static_cast<int>(std::lround(std::clamp(rectH * scale, 1.0f, 1e6f))), 1, kMaxSide);
  Color base = text.color;
  std::string key = "text|" + family + "|" + std::to_string(pixels) + "|" + std::to_string(wrapPx) + "|" +
                    (text.bestFit ? std::to_string(rectHPx) : "-") + "|" + std::to_string(text.alignment) + "|" +
                    hexColor(base) + "|" + (text.outline ? "o" : "-") + (text.richText ? "r" : "-") + (text.bold ? "b" : "-") +
                    "|" + content;

  int outline = text.outline ? std::max(1, pixels / 16) : 0;
  if (keys_.size() > 4096) keys_.clear();
  keys_[memoHash] = KeyMemo{content, family, text.fontSize, text.alignment, text.color, text.richText, text.bold, text.bestFit,
                            text.outline, rectW, rectH, pixelScale, key};
  // A label drawn before with the same key is served from the cache, without parsing it again.
  if (const RasterImage* cached = cache_.find(key)) {
    block.image = cached;
    block.pad = static_cast<float>(outline);
    block.width = static_cast<float>(cached->width - 2 * outline);
    block.height = static_cast<float>(cached->height - 2 * outline);
    return block;
  }
  auto runs = parseRichText(content, text.richText, text.bold);
  bool needBold = false, needRegular = false;
  for (auto& r : runs) (r.style.bold ? needBold : needRegular) = true;
  if ((needRegular && !fontAvailable(family, false, pixels)) ||
      (needBold && !fontAvailable(family, true, pixels))) {
    block.image = cache_.placeholder();
    block.placeholder = true;
    return block;
  }
  // The layout at a font size; returns the lines and the line height.
  auto layoutAt = [&](int px, int& lineSkip) {
    TTF_Font* regular = font(family, false, px);
    lineSkip = regular ? TTF_FontLineSkip(regular) : px;
    MeasureText measure = [&](std::string_view s, const TextStyle& st) -> float {
      TTF_Font* f = font(family, st.bold, px);
      int w = 0, h = 0;
      if (!f || TTF_SizeUTF8(f, std::string(s).c_str(), &w, &h) != 0) return 0;
      return static_cast<float>(w);
    };
    return layoutText(runs, static_cast<float>(wrapPx), measure);
  };

  int used = pixels, lineSkip = pixels;
  std::vector<TextLine> lines;
  lines = layoutAt(used, lineSkip);
  if (text.bestFit) {
    auto fits = [&](const std::vector<TextLine>& ls, int skip) {
      float widest = 0;
      for (auto& l : ls) widest = std::max(widest, l.width);
      return widest <= static_cast<float>(wrapPx) + 0.5f && static_cast<int>(ls.size()) * skip <= rectHPx;
    };
    if (!fits(lines, lineSkip)) {
      int lo = std::max(1, pixels / 2), hi = pixels - 1, best = lo;
      while (lo <= hi) {
        int mid = (lo + hi) / 2, skip = 0;
        auto trial = layoutAt(mid, skip);
        if (fits(trial, skip)) {
          best = mid;
          lo = mid + 1;
        } else {
          hi = mid - 1;
        }
      }
      used = best;
      lines = layoutAt(used, lineSkip);
    }
  }
  if (lines.empty()) return block;
  if (static_cast<int>(lines.size()) * lineSkip > kMaxSide) lines.resize(static_cast<size_t>(std::max(1, kMaxSide / std::max(lineSkip, 1))));

  int height = static_cast<int>(lines.size()) * lineSkip;
  int width = wrapPx;
  for (auto& l : lines) width = std::max(width, static_cast<int>(std::ceil(l.width)));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width + 2 * outline, height + 2 * outline, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return block;
  SDL_FillRect(surface, nullptr, 0);
  int column = alignColumn(text.alignment);
  for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
    for (size_t li = 0; li < lines.size(); ++li) {
      const TextLine& line = lines[li];
      float x0 = column == 0 ? 0 : column == 1 ? (static_cast<float>(width) - line.width) / 2 : static_cast<float>(width) - line.width;
      int y = static_cast<int>(li) * lineSkip;
      for (const LinePiece& piece : line.pieces) {
        if (piece.text.find_first_not_of(' ') == std::string::npos) continue;
        TTF_Font* f = font(family, piece.style.bold, used);
        if (!f) continue;
        Color c = piece.style.hasColor ? piece.style.color : Color{base.r, base.g, base.b, 1};
        SDL_Color fg{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
        if (pass == 0) {
          fg = {0, 0, 0, static_cast<Uint8>(200 * std::clamp(c.a, 0.0f, 1.0f))};
          TTF_SetFontOutline(f, outline);
        }
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, piece.text.c_str(), fg);
        if (pass == 0) TTF_SetFontOutline(f, 0);
        if (!glyphs) continue;
        // Without an outline the pieces land on a clear surface: copy them as they are so
        // their edges keep their own colour; over an outline they blend.
        SDL_SetSurfaceBlendMode(glyphs, outline > 0 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        // An outlined glyph surface is `outline` larger on every side than the plain one.
        int x = static_cast<int>(std::lround(x0 + piece.x));
        SDL_Rect dst{pass == 0 ? x : x + outline, pass == 0 ? y : y + outline, glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs, nullptr, surface, &dst);
        SDL_FreeSurface(glyphs);
      }
    }
  }
  RasterImage image;
  bool ok = surfaceToImage(surface, image);
  SDL_FreeSurface(surface);
  if (!ok) return block;
  block.image = cache_.put(key, std::move(image));
  block.pad = static_cast<float>(outline);
  block.width = static_cast<float>(width);
  block.height = static_cast<float>(height);
  return block;
}

}  // namespace eng
