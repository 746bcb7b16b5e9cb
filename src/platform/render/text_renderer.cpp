/*
 * Serves labels as cached pictures and makes those of a coming scene ahead of need. label() tries
 * a remembered key, the cache and the prepared labels before it makes a picture itself, and notes
 * each label in the current scene's list. followScene loads and ages that list when the scene
 * changes, and saveList writes it back. prepareScene queues a list's labels for drain(), which
 * makes them on a pool worker with fonts of its own. The queue, the prepared labels and the
 * drain's progress are shared between threads under mutex_; the lists and key memos are used
 * without it.
 */
#include "platform/render/text_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "platform/core/log.h"
#include "platform/core/warn.h"
#include "platform/io/assets.h"
#include "platform/io/atomic_file.h"
#include "platform/render/sdl/ttf_fonts.h"
#include "platform/render/texture_cache.h"

namespace eng {
namespace {

// Largest font size in pixels. label() applies the same cap when it works out the outline of a
// remembered label.
constexpr int kMaxPixels = 400;
constexpr size_t kMaxListed = 256;                      // labels in a scene's list
// A label that would pass this limit is thrown away by drain(), and label() makes it when it is
// drawn.
constexpr size_t kMaxPreparedBytes = size_t{48} << 20;  // labels made ahead, waiting

// Adding 0.5 rounds to the nearest step: 0.5 becomes 128, not 127.
uint8_t byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Alpha is left out, so labels that differ only in alpha get the same key and share a picture.
std::string hexColor(const Color& c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
  return buf;
}

// Keeps a list entry on one line and its tabs free to separate fields. The backslash is escaped
// too, so that unescaped() can tell a real one from an escape.
std::string escaped(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\t')
      out += "\\t";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
  return out;
}

std::string unescaped(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // A lone backslash at the end has nothing to escape and is kept.
    if (s[i] != '\\' || i + 1 == s.size()) {
      out += s[i];
      continue;
    }
    char c = s[++i];
    // An unknown escape gives the character itself, which is also how a doubled backslash becomes
    // one.
    out += c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
  }
  return out;
}

}  // namespace

TextRenderer::TextRenderer(TextureCache& cache) : cache_(cache), fonts_(std::make_unique<TtfFonts>()) {
  std::string error;
  ttfReady_ = TtfFonts::start(error);
  if (!ttfReady_) ENG_WARN("text renderer", "text cannot be drawn: " + error);
  fonts_->ready = ttfReady_;
  // The callback holds `this`, so the destructor has to clear it.
  cache_.onPrepareScene([this](const std::string& scene) { prepareScene(scene); });
}

// The order matters: no new preparation can begin once the callback is gone, and the drain has to
// be over before its fonts are destroyed.
TextRenderer::~TextRenderer() {
  cache_.onPrepareScene({});
  {
    std::lock_guard lock(mutex_);
    // drain() looks at this between labels, so at most the label in hand is finished.
    stopping_ = true;
  }
  if (pool_) pool_->cancel(poolKey_);  // a drain not started is dropped, a running one ends
  drainFonts_.reset();
  saveList();
  fonts_.reset();  // its fonts close before SDL_ttf stops
  if (ttfReady_) TtfFonts::stop();
}

bool TextRenderer::provides(const std::string& family, bool bold, char32_t codePoint) {
  return fonts_->provides(family, bold, codePoint);
}

std::string TextRenderer::fontFile(const std::string& family, bool bold) { return labelFontFile(family, bold); }

// ------------------------------------------------------------------ making a label

const std::string& TextRenderer::scriptFamily(TextScript script, const std::string& own) {
  return labelScriptFamily(script, own);
}

// Turns a label's size and rectangle into pixels. False when the font would round to less than one
// pixel, in which case nothing is drawn.
bool TextRenderer::sizesOf(const LabelRun& text, float rectW, float rectH, float pixelScale, Sizes& z) {
  int pixels = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * pixelScale));
  if (pixels < 1) return false;
  pixels = std::min(pixels, kMaxPixels);
  // Taken from the rounded size, not from pixelScale, so the wrap width matches the glyphs really
  // drawn. Size 15 at 1.5 gives 23 pixels and a scale of about 1.533, so a width of 100 wraps at
  // 153.
  float scale = static_cast<float>(pixels) / static_cast<float>(text.fontSize);
  z.pixels = pixels;
  // A label's picture is at most kMaxSide pixels each way, whatever its text or rectangle.
  z.wrapPx = std::clamp(static_cast<int>(std::lround(std::clamp(rectW * scale, 1.0f, 1e6f))), 1, kMaxSide);
  // The inner clamp comes before the rounding so that a huge rectangle still fits an int.
  z.rectHPx = std::clamp(static_cast<int>(std::lround(std::clamp(rectH * scale, 1.0f, 1e6f))), 1, kMaxSide);
  // One sixteenth of the font size, at least one pixel: 40 gives 2, and 10 gives 1.
  z.outline = text.outline ? std::max(1, pixels / 16) : 0;
  return true;
}

// Holds what decides the picture, in pixels. The rectangle's height counts only for bestFit, so
// other labels share a picture whatever their height. The content comes last because it may itself
// contain the separator.
std::string TextRenderer::keyOf(const LabelRun& text, const std::string& content, const std::string& family, const Sizes& z) {
  return "text|" + family + "|" + std::to_string(z.pixels) + "|" + std::to_string(z.wrapPx) + "|" +
         (text.bestFit ? std::to_string(z.rectHPx) : "-") + "|" + std::to_string(text.alignment) + "|" + hexColor(text.color) +
         "|" + (text.outline ? "o" : "-") + (text.richText ? "r" : "-") + (text.bold ? "b" : "-") + "|" + content;
}

// Compares every input because keys_ is indexed by a bare hash, and two labels can share one.
bool TextRenderer::KeyMemo::matches(const LabelRun& run, const std::string& content, const std::string& family, float w, float h,
                                    float s) const {
  return fontSize == run.fontSize && alignment == run.alignment && color == run.color && richText == run.richText &&
         bold == run.bold && bestFit == run.bestFit && outline == run.outline && rectW == w && rectH == h && pixelScale == s &&
         text == content && font == family;
}

TextRenderer::Block TextRenderer::label(const LabelRun& text, float rectW, float rectH, float pixelScale) {
  Block block;
  static const std::string kSans = "sans", kEmpty;
  const std::string& content = text.text ? *text.text : kEmpty;
  const std::string& family = text.font ? *text.font : kSans;
  // Written as !(x > 0) so that a NaN scale is refused as well.
  if (content.empty() || text.fontSize <= 0 || !(pixelScale > 0)) return block;
  // Comes before any note(), so that the label goes to the list of the scene now shown.
  followScene();
  // Drawn before from the same inputs: the picture is found by its remembered key.
  size_t memoHash = std::hash<std::string_view>()(content) ^ (std::hash<std::string_view>()(family) * 31) ^
                    (std::hash<float>()(rectW) * 131) ^ (std::hash<float>()(rectH) * 1031) ^
                    (std::hash<float>()(pixelScale) * 10007) ^ (static_cast<size_t>(text.fontSize) * 100003) ^
                    (std::hash<float>()(text.color.r + 2 * text.color.g + 4 * text.color.b) * 7);
  // Notes a label once per visit to a scene: the memo remembers the visit's number, and later
  // draws return at once.
  auto listed = [&](KeyMemo& m) {
    if (m.listed == sceneNo_ || scene_.empty()) return;
    m.listed = sceneNo_;
    Request r{m.text, m.font, m.key, text, rectW, rectH, pixelScale};
    note(r);
  };
  if (auto it = keys_.find(memoHash); it != keys_.end() && it->second.matches(text, content, family, rectW, rectH, pixelScale)) {
    if (const RasterImage* cached = cache_.find(it->second.key)) {
      listed(it->second);
      // Repeats the arithmetic of sizesOf and has to stay in step with it, or the padding would
      // not match the cached picture.
      int pixels = std::min(static_cast<int>(std::lround(static_cast<float>(text.fontSize) * pixelScale)), kMaxPixels);
      int outline = text.outline ? std::max(1, pixels / 16) : 0;
      block.image = cached;
      block.pad = static_cast<float>(outline);
      // The picture has the outline's margin on both sides: 104 pixels with an outline of 2 are
      // reported as 100.
      block.width = static_cast<float>(cached->width - 2 * outline);
      block.height = static_cast<float>(cached->height - 2 * outline);
      return block;
    }
  }
  Sizes z;
  if (!sizesOf(text, rectW, rectH, pixelScale, z)) return block;
  std::string key = keyOf(text, content, family, z);
  // Losing the memos costs only building keys again. The clearing comes before the reference below
  // is taken, which would otherwise dangle.
  if (keys_.size() > 4096) keys_.clear();
  KeyMemo& memo = keys_[memoHash] =
      KeyMemo{content,      family,       text.fontSize, text.alignment, text.color, text.richText, text.bold,
              text.bestFit, text.outline, rectW,         rectH,          pixelScale, key,           0};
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
  // A prepared label does not count towards the frame's allowance, as the work is already done.
  if (!takePrepared(key, m)) {
    if (madeFrame_ != cache_.frame()) madeFrame_ = cache_.frame(), madeInFrame_ = 0;
    if (cache_.standInsAllowed() && madeInFrame_ >= kLabelsPerFrame) return block;  // a later frame makes it
    ++madeInFrame_;
    ++made_;
    m = fonts_->make(text, content, family, z);
  }
  if (m.placeholder) {
    // Not stored under the label's key, so a later draw tries the real font again.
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
  // One bit per switch: rich text with an outline is 1 + 8 = 9. parseLine reads the same bits.
  int flags = (t.richText ? 1 : 0) | (t.bold ? 2 : 0) | (t.bestFit ? 4 : 0) | (t.outline ? 8 : 0);
  // Nine significant digits bring a float back exactly, so the key rebuilt from the line equals
  // the one label() made.
  std::snprintf(nums, sizeof nums, "%d %d %d %.9g %.9g %.9g %.9g %.9g %.9g %.9g", t.fontSize, t.alignment, flags, t.color.r,
                t.color.g, t.color.b, t.color.a, r.rectW, r.rectH, r.pixelScale);
  std::string age = r.unused > 0 ? " " + std::to_string(r.unused) : "";
  return std::string(nums) + age + "\t" + escaped(r.family) + "\t" + escaped(r.text);
}

// The reverse of lineOf. The limits refuse damaged lines before their numbers reach sizesOf. On
// failure `r` may be partly overwritten, so it must not be used.
bool TextRenderer::parseLine(const std::string& line, Request& r) {
  size_t tab1 = line.find('\t');
  size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
  if (tab2 == std::string::npos) return false;
  std::istringstream nums(line.substr(0, tab1));
  int flags = 0;
  LabelRun& t = r.run;
  if (!(nums >> t.fontSize >> t.alignment >> flags >> t.color.r >> t.color.g >> t.color.b >> t.color.a >> r.rectW >> r.rectH >>
        r.pixelScale))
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
  // Drops labels whose family no longer leads to a font file.
  if (r.text.empty() || fontFile(r.family, false).empty()) return false;
  Sizes z;
  if (!sizesOf(t, r.rectW, r.rectH, r.pixelScale, z)) return false;
  // The key is worked out again instead of being stored, so it follows keyOf if that changes.
  r.key = keyOf(t, r.text, r.family, z);
  return true;
}

void TextRenderer::followScene() {
  const std::string& now = cache_.scene();
  if (now == scene_) return;
  // Saves under the old name, so it has to run before scene_ is replaced.
  saveList();
  scene_ = now;
  // A new number makes each memo's `listed` out of date, so labels are noted again on this visit.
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
    // A line saved with age 0 becomes 1 here. The emplace also skips duplicates, and its false
    // means not drawn yet on this visit.
    if (!parseLine(line, r) || ++r.unused > kForgetVisits || !listKeys_.emplace(r.key, false).second) continue;
    r.run.text = &r.text;
    r.run.font = &r.family;
    list_.push_back(lineOf(r));
    // The ages have changed, so the list needs writing even if nothing new is drawn.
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
  // When the list is full its first line gives way. The line is parsed to find its key, so that
  // the label can be listed again later.
  if (list_.size() >= kMaxListed) {
    Request old;
    if (parseLine(list_.front(), old)) listKeys_.erase(old.key);
    list_.erase(list_.begin());
  }
  listKeys_.emplace(r.key, true);
  list_.push_back(std::move(line));
  listChanged_ = true;
}

// Writes the list only when it has changed. A line aged from 2 to 3 on loading goes back to 0 if
// its label was drawn, and otherwise keeps the 3.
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

// Queues the labels of a scene's list that are neither cached nor prepared, and starts a drain
// unless one is already pending.
void TextRenderer::prepareScene(const std::string& scene) {
  if (!ttfReady_) return;
  if (scene == scene_) saveList();  // this scene's own labels so far are in its list
  std::vector<Request> wanted;
  const RasterStore* store = cache_.store();
  if (!store || scene.empty()) return;
  // A scene with no list of its own yet starts from the prebuilt one.
  if (!store->hasList("labels", scene) && cache_.prebuiltStore()) store = cache_.prebuiltStore();
  // Read before the lock is taken, so a drain at work is not held up by it.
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
      // With prepareNo_ now 5, labels of generation 4 stay and those of 3 go.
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
    // A pending drain takes the new entries too: it clears drain_ under this same lock, and only
    // after finding the queue empty or being told to stop.
    if (queue_.empty() || drain_) return;
  }
  if (!pool_) {
    ownPool_ = std::make_unique<JobPool>(1, "dressup-label");
    pool_ = ownPool_.get();
  }
  if (!poolKey_) poolKey_ = pool_->newKey();
  // drain() needs this mutex before it can clear drain_, so a quick worker cannot finish before
  // the handle is stored and leave a stale one behind.
  std::lock_guard lock(mutex_);
  drain_ = pool_->submit([this] { drain(); }, {}, JobPool::Priority::Background, poolKey_);
}

void TextRenderer::useJobs(JobPool& jobs) {
  // Has no effect once a pool is in use. The pool given must outlive this object, whose destructor
  // cancels its jobs there.
  if (!pool_) pool_ = &jobs;
}

void TextRenderer::finishPreparing() {
  JobPool::Handle drain;
  {
    std::lock_guard lock(mutex_);
    // The handle is copied so that the wait runs without the mutex, which drain() needs to make
    // progress.
    drain = drain_;
  }
  if (drain) pool_->waitFor(drain);  // not started yet: drained here
  std::unique_lock lock(mutex_);
  done_.wait(lock, [&] { return queue_.empty() && running_.empty(); });
}

bool TextRenderer::takePrepared(const std::string& key, Made& out) {
  std::unique_lock lock(mutex_);
  if (queue_.empty() && running_.empty() && prepared_.empty()) return false;
  // The worker is making this very label, so waiting is better than making it twice. running_ is
  // cleared and the result stored under one lock, so a label that was kept is found just below.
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
      // Taken out of the queue so that the drain does not make it a second time.
      queue_.erase(it);
      break;
    }
  return false;
}

// Uses its own set of fonts, so it shares none with label(). `ready` can be set outright because
// prepareScene submits this job only once SDL_ttf has started.
void TextRenderer::drain() {
  if (!drainFonts_) {
    drainFonts_ = std::make_unique<TtfFonts>();
    drainFonts_->quiet = true;
    drainFonts_->ready = true;
  }
  std::unique_lock lock(mutex_);
  while (!stopping_ && !queue_.empty()) {
    Request r = std::move(queue_.front());
    queue_.pop_front();
    // Set under the same lock as the removal from the queue, so takePrepared cannot miss a label
    // between the two.
    running_ = r.key;
    lock.unlock();
    // The strings were moved along with the request, so the pointers are set to their new place.
    r.run.text = &r.text;
    r.run.font = &r.family;
    Made m;
    Sizes z;
    if (sizesOf(r.run, r.rectW, r.rectH, r.pixelScale, z)) m = drainFonts_->make(r.run, r.text, r.family, z);
    lock.lock();
    running_.clear();
    // A label whose font is missing is left to the renderer, which reports it.
    if (m.made && preparedBytes_ + m.image.bytes() <= kMaxPreparedBytes && !prepared_.count(r.key)) {
      preparedBytes_ += m.image.bytes();
      m.generation = r.generation;
      prepared_[r.key] = std::move(m);
    }
    // Wakes both a takePrepared waiting for this label and a finishPreparing waiting for the last
    // one.
    done_.notify_all();
  }
  // Still under the lock, so the next prepareScene sees that it has to submit a new drain.
  drain_ = 0;
  done_.notify_all();
}

}  // namespace eng
