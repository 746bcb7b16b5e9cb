#include "platform/render/text_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "platform/core/log.h"
#include "platform/io/assets.h"
#include "platform/io/atomic_file.h"
#include "platform/render/sdl_surface.h"
#include "platform/render/texture_cache.h"
#include "platform/core/warn.h"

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

// FreeType's library is shared by every font of the process: fonts are opened and closed
// (and SDL_ttf started and stopped) under one lock, so the worker's fonts and the
// renderer's may be opened at the same time. Each font is used by one thread only.
std::mutex& freetypeLock() {
  static std::mutex m;
  return m;
}

constexpr size_t kMaxListed = 256;                   // labels in a scene's list
constexpr size_t kMaxPreparedBytes = size_t{48} << 20;  // labels made ahead, waiting

std::string escaped(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\t') out += "\\t";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
  return out;
}

std::string unescaped(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 == s.size()) {
      out += s[i];
      continue;
    }
    char c = s[++i];
    out += c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
  }
  return out;
}

}  // namespace

TextRenderer::TextRenderer(TextureCache& cache) : cache_(cache) {
  {
    std::lock_guard lock(freetypeLock());
    ttfReady_ = TTF_Init() == 0;
  }
  if (!ttfReady_) ENG_WARN("text renderer", std::string("text cannot be drawn: ") + TTF_GetError());
  fonts_.ready = ttfReady_;
  cache_.onPrepareScene([this](const std::string& scene) { prepareScene(scene); });
}

TextRenderer::~TextRenderer() {
  cache_.onPrepareScene({});
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  saveList();
  for (auto& [key, f] : fonts_.faces) {
    std::lock_guard lock(freetypeLock());
    TTF_CloseFont(f.font);
  }
  fonts_.faces.clear();
  if (ttfReady_) {
    std::lock_guard lock(freetypeLock());
    TTF_Quit();
  }
}

bool TextRenderer::provides(const std::string& family, bool bold, char32_t codePoint) {
  TTF_Font* f = fonts_.font(family, bold, 24);
  if (!f) return true;
  std::lock_guard lock(freetypeLock());
  return TTF_GlyphIsProvided32(f, static_cast<Uint32>(codePoint)) != 0;
}

std::string TextRenderer::fontFile(const std::string& family, bool bold) {
  if (family == "sans") return bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  if (family == "sans-bold") return "DejaVuSans-Bold.ttf";
  if (family == "serif") return bold ? "DejaVuSerif-Bold.ttf" : "DejaVuSerif.ttf";
  if (family == "mono") return bold ? "DejaVuSansMono-Bold.ttf" : "DejaVuSansMono.ttf";
  return {};
}

// ------------------------------------------------------------------ fonts

TextRenderer::Fonts::~Fonts() {
  for (auto& [key, f] : faces) {
    std::lock_guard lock(freetypeLock());
    TTF_CloseFont(f.font);
  }
}

void TextRenderer::Fonts::warn(const std::string& text) const {
  if (!quiet) ENG_WARN("text renderer", text);
}

const std::string* TextRenderer::Fonts::data(const std::string& family, const std::string& file) {
  if (auto it = files.find(file); it != files.end()) return &it->second;
  if (missing.count(file)) return nullptr;
  std::filesystem::path path = Assets::resolve("fonts/" + file);
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) path = std::filesystem::path(kSystemFonts) / file;
  std::string bytes = readWholeFile(path).value_or(std::string());
  if (bytes.size() > INT32_MAX) bytes.clear();  // more than SDL reads from memory
  if (bytes.empty()) {
    missing.insert(file);
    warn("font '" + family + "' (" + file + ") is missing; a placeholder is drawn");
    return nullptr;
  }
  return &files.emplace(file, std::move(bytes)).first->second;
}

TextRenderer::Face* TextRenderer::Fonts::face(const std::string& family, bool bold, int pixels, int outline) {
  std::string file = fontFile(family, bold);
  if (file.empty() || !ready) return nullptr;
  std::string key = file + "|" + std::to_string(pixels) + "|" + std::to_string(outline);
  if (auto it = faces.find(key); it != faces.end()) {
    it->second.lastUse = labelNo;
    return &it->second;
  }
  if (missing.count(file)) return nullptr;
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
  if (!f) {
    missing.insert(file);
    warn("font '" + family + "' (" + file + ") is missing; a placeholder is drawn");
    return nullptr;
  }
  if (faces.size() >= kMaxOpenFonts) {
    auto oldest = faces.end();
    for (auto it = faces.begin(); it != faces.end(); ++it)
      if (it->second.lastUse < labelNo && (oldest == faces.end() || it->second.lastUse < oldest->second.lastUse)) oldest = it;
    if (oldest != faces.end()) {
      {
        std::lock_guard lock(freetypeLock());
        TTF_CloseFont(oldest->second.font);
      }
      faces.erase(oldest);
    }
  }
  Face& made = faces[key];
  made.font = f;
  made.lastUse = labelNo;
  return &made;
}

TTF_Font* TextRenderer::Fonts::font(const std::string& family, bool bold, int pixels, int outline) {
  Face* f = face(family, bold, pixels, outline);
  return f ? f->font : nullptr;
}

bool TextRenderer::Fonts::available(const std::string& family, bool bold, int pixels) {
  if (fontFile(family, bold).empty()) {
    if (missing.insert("family:" + family).second)
      warn("font '" + family + "' is missing (known: sans, sans-bold, serif, mono); a placeholder is drawn");
    return false;
  }
  return font(family, bold, pixels) != nullptr;
}

int TextRenderer::Fonts::width(Face& f, std::string_view s) {
  std::string text(s);
  if (auto it = f.widths.find(text); it != f.widths.end()) return it->second;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(f.font, text.c_str(), &w, &h) != 0) w = 0;
  if (f.widths.size() >= kMaxWidths) f.widths.clear();
  f.widths.emplace(std::move(text), w);
  return w;
}

// ------------------------------------------------------------------ making a label

bool TextRenderer::sizesOf(const LabelRun& text, float rectW, float rectH, float pixelScale, Sizes& z) {
  int pixels = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * pixelScale));
  if (pixels < 1) return false;
  pixels = std::min(pixels, kMaxPixels);
  float scale = static_cast<float>(pixels) / static_cast<float>(text.fontSize);
  z.pixels = pixels;
  // A label's picture is at most kMaxSide pixels each way, whatever its text or rectangle.
  z.wrapPx = std::clamp(static_cast<int>(std::lround(std::clamp(rectW * scale, 1.0f, 1e6f))), 1, kMaxSide);
  z.rectHPx = std::clamp(static_cast<int>(std::lround(std::clamp(rectH * scale, 1.0f, 1e6f))), 1, kMaxSide);
  z.outline = text.outline ? std::max(1, pixels / 16) : 0;
  return true;
}

std::string TextRenderer::keyOf(const LabelRun& text, const std::string& content, const std::string& family, const Sizes& z) {
  return "text|" + family + "|" + std::to_string(z.pixels) + "|" + std::to_string(z.wrapPx) + "|" +
         (text.bestFit ? std::to_string(z.rectHPx) : "-") + "|" + std::to_string(text.alignment) + "|" + hexColor(text.color) + "|" +
         (text.outline ? "o" : "-") + (text.richText ? "r" : "-") + (text.bold ? "b" : "-") + "|" + content;
}

TextRenderer::Made TextRenderer::make(Fonts& fonts, const LabelRun& text, const std::string& content, const std::string& family,
                                      const Sizes& z) {
  Made out;
  const int pixels = z.pixels, wrapPx = z.wrapPx, rectHPx = z.rectHPx, outline = z.outline;
  const Color base = text.color;
  ++fonts.labelNo;
  auto runs = parseRichText(content, text.richText, text.bold);
  bool needBold = false, needRegular = false;
  for (auto& r : runs) (r.style.bold ? needBold : needRegular) = true;
  if ((needRegular && !fonts.available(family, false, pixels)) ||
      (needBold && !fonts.available(family, true, pixels))) {
    out.placeholder = true;
    return out;
  }
  // The layout at a font size; returns the lines and the line height.
  auto layoutAt = [&](int px, int& lineSkip) {
    Face* regular = fonts.face(family, false, px, 0);
    Face* boldFace = nullptr;
    lineSkip = regular ? TTF_FontLineSkip(regular->font) : px;
    MeasureText measure = [&](std::string_view s, const TextStyle& st) -> float {
      Face* f = regular;
      if (st.bold) f = boldFace ? boldFace : (boldFace = fonts.face(family, true, px, 0));
      return f ? static_cast<float>(fonts.width(*f, s)) : 0;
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
  if (lines.empty()) return out;
  if (static_cast<int>(lines.size()) * lineSkip > kMaxSide) lines.resize(static_cast<size_t>(std::max(1, kMaxSide / std::max(lineSkip, 1))));

  int height = static_cast<int>(lines.size()) * lineSkip;
  int width = wrapPx;
  for (auto& l : lines) width = std::max(width, static_cast<int>(std::ceil(l.width)));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width + 2 * outline, height + 2 * outline, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return out;  // new surfaces start clear
  int column = alignColumn(text.alignment);
  for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
    for (size_t li = 0; li < lines.size(); ++li) {
      const TextLine& line = lines[li];
      float x0 = column == 0 ? 0 : column == 1 ? (static_cast<float>(width) - line.width) / 2 : static_cast<float>(width) - line.width;
      int y = static_cast<int>(li) * lineSkip;
      for (const LinePiece& piece : line.pieces) {
        if (piece.text.find_first_not_of(' ') == std::string::npos) continue;
        TTF_Font* f = fonts.font(family, piece.style.bold, used, pass == 0 ? outline : 0);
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
  if (!ok) return out;
  out.image = std::move(image);
  out.pad = static_cast<float>(outline);
  out.width = static_cast<float>(width);
  out.height = static_cast<float>(height);
  out.made = true;
  return out;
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
  followScene();
  // Drawn before from the same inputs: the picture is found by its remembered key.
  size_t memoHash = std::hash<std::string_view>()(content) ^ (std::hash<std::string_view>()(family) * 31) ^
                    (std::hash<float>()(rectW) * 131) ^ (std::hash<float>()(rectH) * 1031) ^ (std::hash<float>()(pixelScale) * 10007) ^
                    (static_cast<size_t>(text.fontSize) * 100003) ^ (std::hash<float>()(text.color.r + 2 * text.color.g + 4 * text.color.b) * 7);
  auto listed = [&](KeyMemo& m) {
    if (m.listed == sceneNo_ || scene_.empty()) return;
    m.listed = sceneNo_;
    Request r{m.text, m.font, m.key, text, rectW, rectH, pixelScale};
    note(r);
  };
  if (auto it = keys_.find(memoHash); it != keys_.end() && it->second.matches(text, content, family, rectW, rectH, pixelScale)) {
    if (const RasterImage* cached = cache_.find(it->second.key)) {
      listed(it->second);
      int pixels = std::min(static_cast<int>(std::lround(static_cast<float>(text.fontSize) * pixelScale)), kMaxPixels);
      int outline = text.outline ? std::max(1, pixels / 16) : 0;
      block.image = cached;
      block.pad = static_cast<float>(outline);
      block.width = static_cast<float>(cached->width - 2 * outline);
      block.height = static_cast<float>(cached->height - 2 * outline);
      return block;
    }
  }
  Sizes z;
  if (!sizesOf(text, rectW, rectH, pixelScale, z)) return block;
  std::string key = keyOf(text, content, family, z);
  if (keys_.size() > 4096) keys_.clear();
  KeyMemo& memo = keys_[memoHash] = KeyMemo{content, family, text.fontSize, text.alignment, text.color, text.richText, text.bold,
                                            text.bestFit, text.outline, rectW, rectH, pixelScale, key, 0};
  listed(memo);
  // A label drawn before with the same key is served from the cache, without parsing it again.
  if (const RasterImage* cached = cache_.find(key)) {
    block.image = cached;
    block.pad = static_cast<float>(z.outline);
    block.width = static_cast<float>(cached->width - 2 * z.outline);
    block.height = static_cast<float>(cached->height - 2 * z.outline);
    return block;
  }
  Made m;
  if (!takePrepared(key, m)) {
    if (madeFrame_ != cache_.frame()) madeFrame_ = cache_.frame(), madeInFrame_ = 0;
    if (cache_.standInsAllowed() && madeInFrame_ >= kLabelsPerFrame) return block;  // a later frame makes it
    ++madeInFrame_;
    ++made_;
    m = make(fonts_, text, content, family, z);
  }
  if (m.placeholder) {
    block.image = cache_.placeholder();
    block.placeholder = true;
    return block;
  }
  if (!m.made) return block;
  block.image = cache_.put(key, std::move(m.image));
  block.pad = m.pad;
  block.width = m.width;
  block.height = m.height;
  return block;
}

// ------------------------------------------------------------------ labels ahead of need

std::string TextRenderer::lineOf(const Request& r) {
  char nums[256];
  const LabelRun& t = r.run;
  int flags = (t.richText ? 1 : 0) | (t.bold ? 2 : 0) | (t.bestFit ? 4 : 0) | (t.outline ? 8 : 0);
  std::snprintf(nums, sizeof nums, "%d %d %d %.9g %.9g %.9g %.9g %.9g %.9g %.9g", t.fontSize, t.alignment, flags, t.color.r, t.color.g,
                t.color.b, t.color.a, r.rectW, r.rectH, r.pixelScale);
  std::string age = r.unused > 0 ? " " + std::to_string(r.unused) : "";
  return std::string(nums) + age + "\t" + escaped(r.family) + "\t" + escaped(r.text);
}

bool TextRenderer::parseLine(const std::string& line, Request& r) {
  size_t tab1 = line.find('\t');
  size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
  if (tab2 == std::string::npos) return false;
  std::istringstream nums(line.substr(0, tab1));
  int flags = 0;
  LabelRun& t = r.run;
  if (!(nums >> t.fontSize >> t.alignment >> flags >> t.color.r >> t.color.g >> t.color.b >> t.color.a >> r.rectW >> r.rectH >> r.pixelScale))
    return false;
  r.unused = 0;
  if (!(nums >> r.unused)) r.unused = 0;  // lines without an age were drawn in the last visit
  if (r.unused < 0 || r.unused > 1000) return false;
  for (float v : {t.color.r, t.color.g, t.color.b, t.color.a, r.rectW, r.rectH, r.pixelScale})
    if (!std::isfinite(v)) return false;
  if (t.fontSize <= 0 || t.fontSize > 100000 || t.alignment < 0 || t.alignment > 8 || !(r.pixelScale > 0)) return false;
  t.richText = flags & 1;
  t.bold = flags & 2;
  t.bestFit = flags & 4;
  t.outline = flags & 8;
  r.family = unescaped(line.substr(tab1 + 1, tab2 - tab1 - 1));
  r.text = unescaped(line.substr(tab2 + 1));
  if (r.text.empty() || fontFile(r.family, false).empty()) return false;
  Sizes z;
  if (!sizesOf(t, r.rectW, r.rectH, r.pixelScale, z)) return false;
  r.key = keyOf(t, r.text, r.family, z);
  return true;
}

void TextRenderer::followScene() {
  const std::string& now = cache_.scene();
  if (now == scene_) return;
  saveList();
  scene_ = now;
  ++sceneNo_;
  list_.clear();
  listKeys_.clear();
  listChanged_ = false;
  // The list keeps what earlier runs drew too (text that changes, views opened then).
  if (!cache_.store() || scene_.empty()) return;
  // Each visit ages the lines; one not drawn in kForgetVisits visits is forgotten.
  Request r;
  for (const std::string& line : cache_.store()->readList("labels", scene_)) {
    if (list_.size() >= kMaxListed) break;
    if (!parseLine(line, r) || ++r.unused > kForgetVisits || !listKeys_.emplace(r.key, false).second) continue;
    r.run.text = &r.text;
    r.run.font = &r.family;
    list_.push_back(lineOf(r));
    listChanged_ = true;
  }
}

void TextRenderer::note(const Request& r) {
  if (auto listed = listKeys_.find(r.key); listed != listKeys_.end()) {
    listed->second = true;  // listed by an earlier visit and drawn again: saveList renews its age
    return;
  }
  std::string line = lineOf(r);
  if (line.find('\n') != std::string::npos) return;
  if (list_.size() >= kMaxListed) {
    Request old;
    if (parseLine(list_.front(), old)) listKeys_.erase(old.key);
    list_.erase(list_.begin());
  }
  listKeys_.emplace(r.key, true);
  list_.push_back(std::move(line));
  listChanged_ = true;
}

void TextRenderer::saveList() {
  if (!listChanged_) return;
  listChanged_ = false;
  Request r;
  for (std::string& line : list_)
    if (parseLine(line, r) && r.unused > 0 && listKeys_[r.key]) {
      r.unused = 0;
      r.run.text = &r.text;
      r.run.font = &r.family;
      line = lineOf(r);
    }
  if (cache_.store() && !scene_.empty()) cache_.store()->saveList("labels", scene_, list_);
}

void TextRenderer::prepareScene(const std::string& scene) {
  if (!ttfReady_) return;
  if (scene == scene_) saveList();  // this scene's own labels so far are in its list
  std::vector<Request> wanted;
  const RasterStore* store = cache_.store();
  if (!store || scene.empty()) return;
  if (!store->hasList("labels", scene) && cache_.prebuiltStore()) store = cache_.prebuiltStore();
  std::vector<std::string> lines = store->readList("labels", scene);
  {
    std::lock_guard lock(mutex_);
    for (const std::string& line : lines) {
      if (wanted.size() >= kMaxListed) break;
      Request r;
      r.generation = prepareNo_ + 1;
      if (parseLine(line, r) && !cache_.find(r.key) && !prepared_.count(r.key)) wanted.push_back(std::move(r));
    }
    // Labels made for scenes before the last one are let go (the last may still show while
    // this one is prepared behind a loading bar); those queued for them wait.
    ++prepareNo_;
    for (auto it = prepared_.begin(); it != prepared_.end();) {
      if (it->second.generation + 1 < prepareNo_) {
        preparedBytes_ -= it->second.image.bytes();
        it = prepared_.erase(it);
      } else {
        ++it;
      }
    }
    std::set<std::string> queued;
    for (const Request& q : queue_) queued.insert(q.key);
    for (Request& r : wanted)
      if (r.key != running_ && queued.insert(r.key).second) queue_.push_back(std::move(r));
    if (queue_.empty()) return;
    if (!worker_.joinable()) {
      try {
        worker_ = std::thread([this] { work(); });
      } catch (const std::system_error&) {
        queue_.clear();  // no thread to be had: labels are made when drawn, as without a store
        return;
      }
    }
  }
  wake_.notify_all();
}

void TextRenderer::finishPreparing() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [&] { return queue_.empty() && running_.empty(); });
}

bool TextRenderer::takePrepared(const std::string& key, Made& out) {
  std::unique_lock lock(mutex_);
  if (queue_.empty() && running_.empty() && prepared_.empty()) return false;
  if (running_ == key) done_.wait(lock, [&] { return running_ != key; });
  if (auto it = prepared_.find(key); it != prepared_.end()) {
    out = std::move(it->second);
    preparedBytes_ -= out.image.bytes();
    prepared_.erase(it);
    ++taken_;
    return true;
  }
  // Still queued: made here, now.
  for (auto it = queue_.begin(); it != queue_.end(); ++it)
    if (it->key == key) {
      queue_.erase(it);
      break;
    }
  return false;
}

void TextRenderer::work() {
  Fonts fonts;
  fonts.quiet = true;
  fonts.ready = true;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (stopping_) break;
    Request r = std::move(queue_.front());
    queue_.pop_front();
    running_ = r.key;
    lock.unlock();
    r.run.text = &r.text;
    r.run.font = &r.family;
    Made m;
    Sizes z;
    if (sizesOf(r.run, r.rectW, r.rectH, r.pixelScale, z)) m = make(fonts, r.run, r.text, r.family, z);
    lock.lock();
    running_.clear();
    // A label whose font is missing is left to the renderer, which reports it.
    if (m.made && preparedBytes_ + m.image.bytes() <= kMaxPreparedBytes && !prepared_.count(r.key)) {
      preparedBytes_ += m.image.bytes();
      m.generation = r.generation;
      prepared_[r.key] = std::move(m);
    }
    done_.notify_all();
  }
}

}  // namespace eng
