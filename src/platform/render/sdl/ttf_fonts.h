// The text renderer's SDL2_ttf part: the fonts one thread has open and the labels drawn with
// them. Font files are read once; each size of a font stays open with its measured widths
// (least recently used closed first past a limit, never one the label being made uses). A
// font that cannot be opened is reported once, unless quiet.
// FreeType's library is shared by the process: fonts are opened and closed, and SDL_ttf is
// started and stopped, under one lock; each TtfFonts is used by one thread at a time.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include <SDL_ttf.h>

#include "platform/core/draw_commands.h"
#include "platform/render/label_bitmap.h"
#include "platform/render/text_layout.h"

namespace eng {

class TtfFonts {
 public:
  // SDL_ttf for the process, counted: every successful start is matched by a stop. False,
  // with SDL_ttf's reason, when it cannot start.
  static bool start(std::string& error);
  static void stop();

  TtfFonts() = default;
  ~TtfFonts();
  TtfFonts(const TtfFonts&) = delete;
  TtfFonts& operator=(const TtfFonts&) = delete;

  bool quiet = false;  // no log lines: the renderer reports what it meets itself
  bool ready = false;  // SDL_ttf started

  // True when the family's font draws `codePoint` itself; also true when it cannot be opened.
  bool provides(const std::string& family, bool bold, char32_t codePoint);
  // The label of `text` at the sizes `z`; not made (placeholder set) when its font is missing.
  LabelBitmap make(const LabelRun& text, const std::string& content, const std::string& family, const LabelSizes& z);

 private:
  // An open font at one size, with or without an outline (a font of its own, so that
  // switching between the outline and the glyphs does not throw away either's glyphs), and
  // the widths of the strings measured with it.
  struct Face {
    TTF_Font* font = nullptr;
    unsigned long lastUse = 0;
    bool reversed = false;  // right to left without shaping: drawn from its last letter
    std::unordered_map<std::string, int> widths;
  };
  Face* face(const std::string& family, bool bold, int pixels, int outline);
  TTF_Font* font(const std::string& family, bool bold, int pixels, int outline = 0);
  bool available(const std::string& family, bool bold, int pixels);
  // The height of a line holding the fonts of the lines' scripts at `pixels` (0 when the
  // label's own font draws them all); `top` is its baseline, from the line's top.
  int lineSpan(const std::vector<TextLine>& lines, const std::string& family, int pixels, int& top);
  // The width of `s` in pixels with the face (0 when it cannot be measured).
  int width(Face& face, std::string_view s);
  // The bytes of a font file; null when the file is missing (reported once).
  const std::string* data(const std::string& family, const std::string& file);
  void warn(const std::string& text) const;

  unsigned long labelNo_ = 0;
  std::map<std::string, Face> faces_;
  std::map<std::string, std::string> files_;
  std::set<std::string> missing_;
};

}  // namespace eng
