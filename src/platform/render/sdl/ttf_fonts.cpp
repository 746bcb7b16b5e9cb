#include "platform/render/sdl/ttf_fonts.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "platform/core/utf8.h"
#include "platform/core/warn.h"
#include "platform/io/assets.h"
#include "platform/io/atomic_file.h"
#include "platform/io/paths.h"
#include "platform/render/sdl/sdl_surface.h"
#include "platform/render/text_layout.h"

namespace eng {
namespace {

constexpr const char* kSystemFonts = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* kNotoFonts = "/usr/share/fonts/truetype/noto/";
constexpr size_t kMaxOpenFonts = 48;
constexpr size_t kMaxWidths = 4096;  // remembered widths per face

Uint8 byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

int alignColumn(int alignment) { return alignment % 3; }  // 0 left, 1 centre, 2 right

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
    std::memcpy(out.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(surface->w),
                rows + static_cast<size_t>(y) * static_cast<size_t>(surface->pitch), static_cast<size_t>(surface->w) * 4);
  SDL_UnlockSurface(surface);
  premultiply(out.pixels);
  return true;
}

// FreeType's library is shared by every font of the process: fonts are opened and closed
// (and SDL_ttf started and stopped) under one lock, so the fonts of several threads may be
// opened at the same time. Each font is used by one thread only.
std::mutex& freetypeLock() {
  static std::mutex m;
  return m;
}

// The code points of `s` in reverse order, each mark kept after its letter.
std::string reversedText(const std::string& s) {
  std::vector<std::string> points;
  for (size_t i = 0; i < s.size();) {
    size_t len = std::min(utf8Length(static_cast<unsigned char>(s[i])), s.size() - i);
    bool mark = len == 2 && ((static_cast<unsigned char>(s[i]) == 0xD9 && static_cast<unsigned char>(s[i + 1]) >= 0x8B &&
                              static_cast<unsigned char>(s[i + 1]) <= 0x9F) ||
                             (static_cast<unsigned char>(s[i]) == 0xD9 && static_cast<unsigned char>(s[i + 1]) == 0xB0));
    if (mark && !points.empty())
      points.back().append(s, i, len);
    else
      points.emplace_back(s.substr(i, len));
    i += len;
  }
  std::string out;
  for (auto it = points.rbegin(); it != points.rend(); ++it) out += *it;
  return out;
}

// HarfBuzz shapes a whole piece in its script and direction (the pieces are one script
// each). Without HarfBuzz (SDL_ttf built without it) the calls fail and the pieces are
// drawn unshaped, an Arabic piece with its letters in reverse so it still reads right to left.
bool shapeAs(TTF_Font* f, const std::string& family) {
  if (family == "arabic") return TTF_SetFontScriptName(f, "Arab") == 0 && TTF_SetFontDirection(f, TTF_DIRECTION_RTL) == 0;
  if (family == "arabic-digits") return TTF_SetFontScriptName(f, "Arab") == 0 && TTF_SetFontDirection(f, TTF_DIRECTION_LTR) == 0;
  if (family == "devanagari") return TTF_SetFontScriptName(f, "Deva") == 0 && TTF_SetFontDirection(f, TTF_DIRECTION_LTR) == 0;
  return true;
}

}  // namespace

// ---- SDL_ttf ----

bool TtfFonts::start(std::string& error) {
  std::lock_guard lock(freetypeLock());
  if (TTF_Init() == 0) return true;
  error = TTF_GetError();
  return false;
}

void TtfFonts::stop() {
  std::lock_guard lock(freetypeLock());
  TTF_Quit();
}

bool TtfFonts::provides(const std::string& family, bool bold, char32_t codePoint) {
  // A letter of a script the family lacks is drawn with that script's font.
  TTF_Font* f = font(labelScriptFamily(scriptOf(codePoint), family), bold, 24);
  if (!f) return true;
  std::lock_guard lock(freetypeLock());
  return TTF_GlyphIsProvided32(f, static_cast<Uint32>(codePoint)) != 0;
}

// ---- fonts ----

TtfFonts::~TtfFonts() {
  for (auto& [key, f] : faces_) {
    std::lock_guard lock(freetypeLock());
    TTF_CloseFont(f.font);
  }
}

void TtfFonts::warn(const std::string& text) const {
  if (!quiet) ENG_WARN("text renderer", text);
}

const std::string* TtfFonts::data(const std::string& family, const std::string& file) {
  if (auto it = files_.find(file); it != files_.end()) return &it->second;
  if (missing_.count(file)) return nullptr;
  std::filesystem::path path = Assets::resolve("fonts/" + file);
  std::error_code ec;
  // Then the build's subsets of the Noto fonts (its fonts folder, beside the game or its
  // tests), then the system's fonts.
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
    std::filesystem::path built = Paths::shippedPath({"fonts", "../fonts"}, file);
    path = built.empty() ? std::filesystem::path(file.rfind("Noto", 0) == 0 ? kNotoFonts : kSystemFonts) / file : built / file;
  }
  std::string bytes = readWholeFile(path).value_or(std::string());
  if (bytes.size() > INT32_MAX) bytes.clear();  // more than SDL reads from memory
  if (bytes.empty()) {
    missing_.insert(file);
    warn("font '" + family + "' (" + file + ") is missing_; a placeholder is drawn");
    return nullptr;
  }
  return &files_.emplace(file, std::move(bytes)).first->second;
}

TtfFonts::Face* TtfFonts::face(const std::string& family, bool bold, int pixels, int outline) {
  std::string file = labelFontFile(family, bold);
  if (file.empty() || !ready) return nullptr;
  std::string key = family + "|" + file + "|" + std::to_string(pixels) + "|" + std::to_string(outline);
  if (auto it = faces_.find(key); it != faces_.end()) {
    it->second.lastUse = labelNo_;
    return &it->second;
  }
  if (missing_.count(file)) return nullptr;
  const std::string* bytes = data(family, file);
  if (!bytes) return nullptr;
  TTF_Font* f = nullptr;
  {
    // Opened from the bytes in memory: FreeType's reads are copies, not file reads.
    std::lock_guard lock(freetypeLock());
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    f = rw ? TTF_OpenFontRW(rw, 1, pixels) : nullptr;
    if (f && outline > 0) TTF_SetFontOutline(f, outline);
  }
  bool shapes = f && shapeAs(f, family);
  if (!f) {
    missing_.insert(file);
    warn("font '" + family + "' (" + file + ") is missing_; a placeholder is drawn");
    return nullptr;
  }
  if (faces_.size() >= kMaxOpenFonts) {
    auto oldest = faces_.end();
    for (auto it = faces_.begin(); it != faces_.end(); ++it)
      if (it->second.lastUse < labelNo_ && (oldest == faces_.end() || it->second.lastUse < oldest->second.lastUse)) oldest = it;
    if (oldest != faces_.end()) {
      {
        std::lock_guard lock(freetypeLock());
        TTF_CloseFont(oldest->second.font);
      }
      faces_.erase(oldest);
    }
  }
  Face& made = faces_[key];
  made.font = f;
  made.lastUse = labelNo_;
  made.reversed = !shapes && family == "arabic";
  return &made;
}

TTF_Font* TtfFonts::font(const std::string& family, bool bold, int pixels, int outline) {
  Face* f = face(family, bold, pixels, outline);
  return f ? f->font : nullptr;
}

bool TtfFonts::available(const std::string& family, bool bold, int pixels) {
  if (labelFontFile(family, bold).empty()) {
    if (missing_.insert("family:" + family).second)
      warn("font '" + family + "' is missing_ (known: sans, sans-bold, serif, mono); a placeholder is drawn");
    return false;
  }
  return font(family, bold, pixels) != nullptr;
}

int TtfFonts::lineSpan(const std::vector<TextLine>& lines, const std::string& family, int pixels, int& top) {
  int above = 0, below = 0;
  auto take = [&](Face* f) {
    if (!f) return;
    above = std::max(above, TTF_FontAscent(f->font));
    below = std::max(below, -TTF_FontDescent(f->font));
  };
  take(face(family, false, pixels, 0));
  top = above;
  bool seen[4] = {true, false, false, false}, foreign = false;
  for (const TextLine& l : lines)
    for (const LinePiece& p : l.pieces) {
      auto k = static_cast<size_t>(p.style.script);
      if (seen[k]) continue;
      seen[k] = foreign = true;
      take(face(labelScriptFamily(p.style.script, family), false, pixels, 0));
    }
  if (!foreign) return 0;  // the font's own line skip
  top = above;
  return above + below;
}

int TtfFonts::width(Face& f, std::string_view s) {
  std::string text(s);
  if (auto it = f.widths.find(text); it != f.widths.end()) return it->second;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(f.font, text.c_str(), &w, &h) != 0) w = 0;
  if (f.widths.size() >= kMaxWidths) f.widths.clear();
  f.widths.emplace(std::move(text), w);
  return w;
}

// ---- drawing a label ----

LabelBitmap TtfFonts::make(const LabelRun& text, const std::string& content, const std::string& family, const LabelSizes& z) {
  LabelBitmap out;
  const int pixels = z.pixels, wrapPx = z.wrapPx, rectHPx = z.rectHPx, outline = z.outline;
  const Color base = text.color;
  ++labelNo_;
  auto runs = parseRichText(content, text.richText, text.bold);
  bool needBold = false, needRegular = false;
  for (auto& r : runs) (r.style.bold ? needBold : needRegular) = true;
  if ((needRegular && !available(family, false, pixels)) || (needBold && !available(family, true, pixels))) {
    out.placeholder = true;
    return out;
  }
  // The layout at a font size; returns the lines and the line height.
  auto layoutAt = [&](int px, int& lineSkip) {
    Face* regular = face(family, false, px, 0);
    Face* boldFace = nullptr;
    lineSkip = regular ? TTF_FontLineSkip(regular->font) : px;
    MeasureText measure = [&](std::string_view s, const TextStyle& st) -> float {
      Face* f = nullptr;
      if (st.script != TextScript::Own) f = face(labelScriptFamily(st.script, family), st.bold, px, 0);
      if (!f) f = regular;
      if (st.bold && (!f || f == regular)) f = boldFace ? boldFace : (boldFace = face(family, true, px, 0));
      return f ? static_cast<float>(width(*f, s)) : 0;
    };
    FontDraws draws = [&](TextScript script, char32_t cp) {
      Face* f = face(labelScriptFamily(script, family), false, px, 0);
      return !f || TTF_GlyphIsProvided32(f->font, static_cast<Uint32>(cp)) != 0;
    };
    auto laid = layoutText(runs, static_cast<float>(wrapPx), measure, draws);
    int top = 0;
    lineSkip = std::max(lineSkip, lineSpan(laid, family, px, top));
    return laid;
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
  if (lines.empty()) return out;
  if (static_cast<int>(lines.size()) * lineSkip > kLabelMaxSide)
    lines.resize(static_cast<size_t>(std::max(1, kLabelMaxSide / std::max(lineSkip, 1))));

  int height = static_cast<int>(lines.size()) * lineSkip;
  int width = wrapPx;
  for (auto& l : lines) width = std::max(width, static_cast<int>(std::ceil(l.width)));
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width + 2 * outline, height + 2 * outline, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return out;  // new surfaces start clear
  int column = alignColumn(text.alignment);
  int top = 0;
  lineSpan(lines, family, used, top);
  for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
    for (size_t li = 0; li < lines.size(); ++li) {
      const TextLine& line = lines[li];
      float x0 = column == 0   ? 0
                 : column == 1 ? (static_cast<float>(width) - line.width) / 2
                               : static_cast<float>(width) - line.width;
      int y = static_cast<int>(li) * lineSkip;
      for (const LinePiece& piece : line.pieces) {
        if (piece.text.find_first_not_of(' ') == std::string::npos) continue;
        const std::string* drawn = &labelScriptFamily(piece.style.script, family);
        Face* f = face(*drawn, piece.style.bold, used, pass == 0 ? outline : 0);
        if (!f) f = face(*(drawn = &family), piece.style.bold, used, pass == 0 ? outline : 0);
        Face* plain = f ? face(*drawn, piece.style.bold, used, 0) : nullptr;
        if (!f || !plain) continue;
        Color c = piece.style.hasColor ? piece.style.color : Color{base.r, base.g, base.b, 1};
        SDL_Color fg{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
        if (pass == 0) fg = {0, 0, 0, static_cast<Uint8>(200 * std::clamp(c.a, 0.0f, 1.0f))};
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f->font, (f->reversed ? reversedText(piece.text) : piece.text).c_str(), fg);
        if (!glyphs) continue;
        // Without an outline the pieces land on a clear surface: copy them as they are so
        // their edges keep their own colour; over an outline they blend.
        SDL_SetSurfaceBlendMode(glyphs, outline > 0 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        // An outlined glyph surface is `outline` larger on every side than the plain one.
        int x = static_cast<int>(std::lround(x0 + piece.x));
        // Pieces of fonts with other heights share the line's baseline.
        int yb = y + top - TTF_FontAscent(plain->font) + (pass == 0 ? 0 : outline);
        SDL_Rect dst{pass == 0 ? x : x + outline, yb, glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs, nullptr, surface, &dst);
        SDL_FreeSurface(glyphs);
      }
    }
  }
  RasterImage image;
  bool ok = labelImage(surface, image);
  SDL_FreeSurface(surface);
  if (!ok) return out;
  out.image = std::move(image);
  out.pad = static_cast<float>(outline);
  out.width = static_cast<float>(width);
  out.height = static_cast<float>(height);
  out.made = true;
  return out;
}

}  // namespace eng
