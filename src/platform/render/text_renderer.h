// Labels as textures: DejaVu fonts (Noto for Arabic and Devanagari, shaped by HarfBuzz; from
// assets/fonts first, then the build's fonts folder, then the system's), rich-text runs, word
// wrap inside the label's width, alignment, best fit (down to half the size) and an optional
// dark outline. A label is rasterised once per content, size, colour and font and then kept
// in the texture cache. The fonts and the drawing are SDL2_ttf's (render/sdl/ttf_fonts.h);
// this header needs no SDL.
// Font files are read once; each size of a font stays open with its glyphs and measured
// widths, so the labels of a new scene mostly reuse what earlier labels loaded.
// A font that cannot be opened draws the placeholder and is reported once.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/draw_commands.h"
#include "platform/core/job_pool.h"
#include "platform/render/label_bitmap.h"
#include "platform/render/raster.h"
#include "platform/render/raster_store.h"
#include "platform/render/text_layout.h"

namespace eng {

class TextureCache;
class TtfFonts;

class TextRenderer {
 public:
  // The largest side of a label's picture, in pixels.
  static constexpr int kMaxSide = kLabelMaxSide;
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

  // True when the family's font draws `codePoint` itself (not as a box); also true when the
  // font cannot be opened, as there is nothing to tell by then.
  bool provides(const std::string& family, bool bold, char32_t codePoint);

  // The font file of a family ("sans", "sans-bold", "serif", "mono"), regular or bold;
  // empty for an unknown family. The Noto fonts of the scripts DejaVu lacks are the
  // families "arabic" (right to left), "arabic-digits" (its digits, left to right) and
  // "devanagari".
  static std::string fontFile(const std::string& family, bool bold);
  // The family a piece of `script` is drawn with in a label of the family `own`.
  static const std::string& scriptFamily(TextScript script, const std::string& own);

  // With the texture cache's store: the labels each scene draws are listed in the store's
  // folder (labels/<scene>.txt, kept across runs; the build's store gives the list when
  // there is none yet), and preparing a scene (the texture
  // cache's prepareScene calls this) makes the labels of its list on the job pool, so
  // that its first frame finds them made. A label asked for while still queued is made on
  // the calling thread instead; one being made is waited for.
  void prepareScene(const std::string& scene);
  // Labels are made ahead on `jobs` (the engine's); without it, on a worker of its own.
  void useJobs(JobPool& jobs);
  // Blocks until every queued label is made (tests, benchmarks).
  void finishPreparing();
  // Labels the worker made that label() has handed out so far.
  size_t preparedTaken() const { return taken_; }
  // Labels made on the drawing thread so far.
  size_t made() const { return made_; }
  // In a window, at most this many labels are made in one frame; the rest are left out of
  // it and made in the frames after, so a screen of many thousand labels shows at once.
  // Off-screen frames make every label they draw (they stay the same from run to run).
  static constexpr size_t kLabelsPerFrame = 200;
  // Visits of a scene a listed label may go undrawn before its list forgets it.
  static constexpr int kForgetVisits = 4;

  // What a label is made from, with its own strings (a line of a scene's list).
  struct Request {
    std::string text, family, key;
    LabelRun run;
    float rectW = 0, rectH = 0, pixelScale = 0;
    unsigned long generation = 0;
    int unused = 0;  // visits of the scene since it was last drawn (a list line's age)
  };
  // A line of a scene's label list, and back; parseLine is false for a line that is not a
  // valid one (then nothing is made from it).
  static std::string lineOf(const Request& r);
  static bool parseLine(const std::string& line, Request& out);

 private:
  using Sizes = LabelSizes;
  static bool sizesOf(const LabelRun& text, float rectW, float rectH, float pixelScale, Sizes& out);
  static std::string keyOf(const LabelRun& text, const std::string& content, const std::string& family, const Sizes& z);
  using Made = LabelBitmap;

  // Follows the texture cache's scene: a change writes the last scene's list.
  void followScene();
  void saveList();
  void note(const Request& r);
  // A label the worker made (or was making: waited for); false when it is not there, and
  // a queued one is taken off the queue to be made by the caller.
  bool takePrepared(const std::string& key, Made& out);
  // Makes the queued labels one after another, on the pool (one drain at a time).
  void drain();

  // The cache key of a label by what it was made from, so a label drawn again finds its
  // picture without the key being formatted again.
  struct KeyMemo {
    std::string text, font;
    int fontSize = 0, alignment = 0;
    Color color;
    bool richText = false, bold = false, bestFit = false, outline = false;
    float rectW = 0, rectH = 0, pixelScale = 0;
    std::string key;
    unsigned long listed = 0;  // the scene whose list has it
    bool matches(const LabelRun& run, const std::string& content, const std::string& family, float w, float h, float s) const;
  };
  std::unordered_map<size_t, KeyMemo> keys_;

  TextureCache& cache_;
  bool ttfReady_ = false;
  std::unique_ptr<TtfFonts> fonts_;  // the drawing thread's
  // The scene being drawn and the labels it drew (with what earlier runs listed).
  std::string scene_;
  unsigned long sceneNo_ = 1;
  std::vector<std::string> list_;
  std::map<std::string, bool> listKeys_;  // listed keys -> drawn in this visit
  bool listChanged_ = false;
  size_t taken_ = 0;
  size_t made_ = 0;
  size_t madeInFrame_ = 0;
  unsigned long madeFrame_ = 0;
  // Before the fonts and the queue the pool's work uses: outlives them.
  std::unique_ptr<JobPool> ownPool_;
  JobPool* pool_ = nullptr;
  JobPool::Key poolKey_ = 0;
  // The drain's fonts (one drain runs at a time), kept from one drain to the next.
  std::unique_ptr<TtfFonts> drainFonts_;
  // Shared with the drain, under mutex_.
  std::mutex mutex_;
  std::condition_variable done_;
  std::deque<Request> queue_;
  std::string running_;
  std::unordered_map<std::string, Made> prepared_;
  size_t preparedBytes_ = 0;
  unsigned long prepareNo_ = 0;
  bool stopping_ = false;
  JobPool::Handle drain_ = 0;  // the queued or running drain, 0 when none
};

}  // namespace eng
