#include "platform/render/text_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/core/log.h"
#include "platform/io/assets.h"
#include "platform/render/sdl_surface.h"
#include "platform/render/texture_cache.h"

namespace eng {
namespace {

constexpr const char* kSystemFonts = "/usr/share/fonts/truetype/dejavu/";
constexpr int kMaxPixels = 400;
constexpr size_t kMaxOpenFonts = 48;
constexpr size_t kMaxWidths = 4096;  // remembered widths per face
constexpr int kMaxSide = 4096;

Uint8 byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

int alignColumn(int alignment) { return alignment % 3; }  // 0 left, 1 centre, 2 right

std::string hexColor(const Color& c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
  return buf;
}

// The label's surface (ARGB8888, as made above) as a premultiplied picture, copied row by
// row without a format conversion.
bool labelImage(SDL_Surface* surface, RasterImage& out) {
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) return surfaceToImage(surface, out);
  if (SDL_LockSurface(surface) != 0) return false;
  out.width = surface->w;
  out.height = surface->h;
  out.pixels.resize(static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h));
  const auto* rows = static_cast<const uint8_t*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y)
    std::memcpy(out.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(surface->w), rows + static_cast<size_t>(y) * static_cast<size_t>(surface->pitch),
                static_cast<size_t>(surface->w) * 4);
  SDL_UnlockSurface(surface);
  premultiply(out.pixels);
  return true;
}

}  // namespace

TextRenderer::TextRenderer(TextureCache& cache) : cache_(cache) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) Log::warning(std::string("text cannot be drawn: ") + TTF_GetError());
}

TextRenderer::~TextRenderer() {
  for (auto& [key, f] : faces_) TTF_CloseFont(f.font);
  if (ttfReady_) TTF_Quit();
}

std::string TextRenderer::fontFile(const std::string& family, bool bold) {
  if (family == "sans") return bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  if (family == "sans-bold") return "DejaVuSans-Bold.ttf";
  if (family == "serif") return bold ? "DejaVuSerif-Bold.ttf" : "DejaVuSerif.ttf";
  if (family == "mono") return bold ? "DejaVuSansMono-Bold.ttf" : "DejaVuSansMono.ttf";
  return {};
}

const std::vector<unsigned char>* TextRenderer::fontData(const std::string& family, const std::string& file) {
  if (auto it = files_.find(file); it != files_.end()) return &it->second;
  if (missing_.count(file)) return nullptr;
  std::filesystem::path path = Assets::resolve("fonts/" + file);
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) path = std::filesystem::path(kSystemFonts) / file;
  std::vector<unsigned char> bytes;
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  if (size > 0 && size <= INT32_MAX) {
    bytes.resize(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) bytes.clear();
  }
  if (bytes.empty()) {
    missing_.insert(file);
    Log::warning("font '" + family + "' (" + file + ") is missing; a placeholder is drawn");
    return nullptr;
  }
  return &files_.emplace(file, std::move(bytes)).first->second;
}

TextRenderer::Face* TextRenderer::face(const std::string& family, bool bold, int pixels, int outline) {
  std::string file = fontFile(family, bold);
  if (file.empty() || !ttfReady_) return nullptr;
  std::string key = file + "|" + std::to_string(pixels) + "|" + std::to_string(outline);
  if (auto it = faces_.find(key); it != faces_.end()) {
    it->second.lastUse = labelNo_;
    return &it->second;
  }
  if (missing_.count(file)) return nullptr;
  const std::vector<unsigned char>* data = fontData(family, file);
  if (!data) return nullptr;
  // Opened from the bytes in memory: FreeType's reads are copies, not file reads.
  SDL_RWops* rw = SDL_RWFromConstMem(data->data(), static_cast<int>(data->size()));
  TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, pixels) : nullptr;
  if (!f) {
    missing_.insert(file);
    Log::warning("font '" + family + "' (" + file + ") is missing; a placeholder is drawn");
    return nullptr;
  }
  if (outline > 0) TTF_SetFontOutline(f, outline);
  if (faces_.size() >= kMaxOpenFonts) {
    // The least recently used face goes, never one the label being made uses.
    auto oldest = faces_.end();
    for (auto it = faces_.begin(); it != faces_.end(); ++it)
      if (it->second.lastUse < labelNo_ && (oldest == faces_.end() || it->second.lastUse < oldest->second.lastUse)) oldest = it;
    if (oldest != faces_.end()) {
      TTF_CloseFont(oldest->second.font);
      faces_.erase(oldest);
    }
  }
  Face& made = faces_[key];
  made.font = f;
  made.lastUse = labelNo_;
  return &made;
}

TTF_Font* TextRenderer::font(const std::string& family, bool bold, int pixels, int outline) {
  Face* f = face(family, bold, pixels, outline);
  return f ? f->font : nullptr;
}

int TextRenderer::width(Face& f, std::string_view s) {
  std::string text(s);
  if (auto it = f.widths.find(text); it != f.widths.end()) return it->second;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(f.font, text.c_str(), &w, &h) != 0) w = 0;
  if (f.widths.size() >= kMaxWidths) f.widths.clear();
  f.widths.emplace(std::move(text), w);
  return w;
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
  ++labelNo_;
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
    Face* regular = face(family, false, px, 0);
    Face* boldFace = nullptr;
    lineSkip = regular ? TTF_FontLineSkip(regular->font) : px;
    MeasureText measure = [&](std::string_view s, const TextStyle& st) -> float {
      Face* f = regular;
      if (st.bold) f = boldFace ? boldFace : (boldFace = face(family, true, px, 0));
      return f ? static_cast<float>(width(*f, s)) : 0;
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
      // The largest size from half the size up that fits, by halving; the lines of the
      // best trial are kept rather than laid out again.
      int lo = std::max(1, pixels / 2), hi = pixels - 1, best = lo, bestSkip = 0;
      std::vector<TextLine> bestLines;
      bool laidOut = false;
      while (lo <= hi) {
        int mid = (lo + hi) / 2, skip = 0;
        auto trial = layoutAt(mid, skip);
        if (fits(trial, skip)) {
          best = mid;
          bestLines = std::move(trial);
          bestSkip = skip;
          laidOut = true;
          lo = mid + 1;
        } else {
          if (mid == best) {
            bestLines = std::move(trial);
            bestSkip = skip;
            laidOut = true;
          }
          hi = mid - 1;
        }
      }
      used = best;
      if (laidOut) {
        lines = std::move(bestLines);
        lineSkip = bestSkip;
      } else {
        lines = layoutAt(used, lineSkip);
      }
    }
  }
  if (lines.empty()) return block;
  if (static_cast<int>(lines.size()) * lineSkip > kMaxSide) lines.resize(static_cast<size_t>(std::max(1, kMaxSide / std::max(lineSkip, 1))));

  int height = static_cast<int>(lines.size()) * lineSkip;
  int width = wrapPx;
  for (auto& l : lines) width = std::max(width, static_cast<int>(std::ceil(l.width)));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width + 2 * outline, height + 2 * outline, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return block;  // new surfaces start clear
  int column = alignColumn(text.alignment);
  for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
    for (size_t li = 0; li < lines.size(); ++li) {
      const TextLine& line = lines[li];
      float x0 = column == 0 ? 0 : column == 1 ? (static_cast<float>(width) - line.width) / 2 : static_cast<float>(width) - line.width;
      int y = static_cast<int>(li) * lineSkip;
      for (const LinePiece& piece : line.pieces) {
        if (piece.text.find_first_not_of(' ') == std::string::npos) continue;
        TTF_Font* f = font(family, piece.style.bold, used, pass == 0 ? outline : 0);
        if (!f) continue;
        Color c = piece.style.hasColor ? piece.style.color : Color{base.r, base.g, base.b, 1};
        SDL_Color fg{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
        if (pass == 0) fg = {0, 0, 0, static_cast<Uint8>(200 * std::clamp(c.a, 0.0f, 1.0f))};
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, piece.text.c_str(), fg);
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
  bool ok = labelImage(surface, image);
  SDL_FreeSurface(surface);
  if (!ok) return block;
  block.image = cache_.put(key, std::move(image));
  block.pad = static_cast<float>(outline);
  block.width = static_cast<float>(width);
  block.height = static_cast<float>(height);
  return block;
}

}  // namespace eng
