/*
 * Turns an SVG document into pixels of a requested size, cutting large pictures into horizontal
 * bands that can be drawn in parallel. Each band is the same document with a rewritten root tag,
 * so that its viewBox covers just that band's rows; the body is copied unchanged. The small
 * parsers at the top serve to decide whether such a cut gives the same picture. When they can't be
 * sure, an empty band document sends the picture through a single whole read. Failures reach the
 * caller as false, with the reason in SDL's error.
 */
#include "platform/render/svg_raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/core/job_pool.h"
#include "platform/core/parse_number.h"
#include "platform/render/sdl/sdl_surface.h"

namespace eng {
namespace {

// Below this many pixels a band costs more in parsing than it saves in filling.
constexpr long kPixelsPerBand = 256 * 1024;

// The views point into the document's own text, so it must outlive them.
struct Attribute {
  std::string_view name, raw;  // raw: the whole name="value" text
  std::string_view value;
};

struct Root {
  size_t begin = 0, end = 0;  // the tag's text, from '<' to just after '>'
  std::vector<Attribute> attributes;
  const Attribute* find(std::string_view name) const {
    for (const auto& a : attributes)
      if (a.name == name) return &a;
    return nullptr;
  }
};

bool space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The root <svg> tag, after an optional byte order mark, XML declaration, comments and
// doctype; nothing when the document starts otherwise or the tag does not parse.
std::optional<Root> findRoot(std::string_view doc) {
  // The index never passes the document's end, which the compare calls below rely on: a start
  // beyond the size would throw.
  size_t i = doc.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
  auto skipTo = [&](std::string_view close) {
    size_t at = doc.find(close, i);
    if (at == std::string_view::npos) return false;
    i = at + close.size();
    return true;
  };
  for (;;) {
    while (i < doc.size() && space(doc[i])) ++i;
    if (doc.compare(i, 2, "<?") == 0) {
      if (!skipTo("?>")) return std::nullopt;
    } else if (doc.compare(i, 4, "<!--") == 0) {
      if (!skipTo("-->")) return std::nullopt;
    } else if (doc.compare(i, 2, "<!") == 0) {
      // A doctype with an internal subset is left at its first '>'. For one holding an entity, the
      // closing ']' then fails the root test and the picture is read whole.
      if (!skipTo(">")) return std::nullopt;
    } else {
      break;
    }
  }
  // White space must follow the name, so neither a bare "<svg>" nor a longer tag name is accepted.
  if (doc.compare(i, 4, "<svg") != 0 || i + 4 >= doc.size() || !space(doc[i + 4])) return std::nullopt;
  Root root;
  root.begin = i;
  i += 4;
  for (;;) {
    while (i < doc.size() && space(doc[i])) ++i;
    if (i >= doc.size()) return std::nullopt;
    if (doc[i] == '>') {
      root.end = i + 1;
      return root;
    }
    size_t start = i;
    while (i < doc.size() && doc[i] != '=' && doc[i] != '>' && doc[i] != '/' && !space(doc[i])) ++i;
    std::string_view name = doc.substr(start, i - start);
    while (i < doc.size() && space(doc[i])) ++i;
    if (name.empty() || i >= doc.size() || doc[i] != '=') return std::nullopt;  // also "/>": an empty picture
    ++i;
    while (i < doc.size() && space(doc[i])) ++i;
    if (i >= doc.size() || (doc[i] != '"' && doc[i] != '\'')) return std::nullopt;
    char quote = doc[i++];
    size_t close = doc.find(quote, i);
    if (close == std::string_view::npos) return std::nullopt;
    root.attributes.push_back({name, doc.substr(start, close + 1 - start), doc.substr(i, close - i)});
    i = close + 1;
  }
}

// A length in user units or pixels ("12", "12.5px").
std::optional<double> length(std::string_view text) {
  if (text.size() > 2 && text.substr(text.size() - 2) == "px") text.remove_suffix(2);
  double v = 0;
  // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
  if (!parseNumber(text, v) || !(v > 0)) return std::nullopt;
  return v;
}

std::optional<std::array<double, 4>> viewBox(std::string_view text) {
  std::array<double, 4> box{};
  size_t i = 0;
  for (double& v : box) {
    while (i < text.size() && (space(text[i]) || text[i] == ',')) ++i;
    size_t start = i;
    while (i < text.size() && !space(text[i]) && text[i] != ',') ++i;
    if (!parseNumber(text.substr(start, i - start), v)) return std::nullopt;
  }
  while (i < text.size() && (space(text[i]) || text[i] == ',')) ++i;
  // Exactly four numbers are accepted. Width and height must be positive because the shape check
  // divides by them.
  if (i != text.size() || !(box[2] > 0) || !(box[3] > 0)) return std::nullopt;
  return box;
}

// True when a '%' appears anywhere but in gradient definitions: such a length is measured
// against the viewport, which a band changes.
bool measuresAgainstViewport(std::string_view doc) {
  // Errs towards true: a '%' in plain text or a style sheet counts too, as only the nearest '<'
  // before it is looked at. That merely costs the banding.
  for (size_t at = doc.find('%'); at != std::string_view::npos; at = doc.find('%', at + 1)) {
    size_t open = doc.rfind('<', at);
    if (open == std::string_view::npos) return true;
    size_t nameEnd = open + 1;
    while (nameEnd < doc.size() && !space(doc[nameEnd]) && doc[nameEnd] != '>' && doc[nameEnd] != '/') ++nameEnd;
    std::string_view tag = doc.substr(open + 1, nameEnd - open - 1);
    if (tag != "stop" && tag != "linearGradient" && tag != "radialGradient") return true;
  }
  return false;
}

std::string number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}

// The document at exactly width x height in its own shape or, where that is not its shape,
// rasterised as large as fits and resampled.
bool readSized(std::string_view doc, int width, int height, RasterImage& out) {
  // SDL reads the caller's bytes in place, so the document has to stay alive until the stream is
  // closed.
  SDL_RWops* rw = SDL_RWFromConstMem(doc.data(), static_cast<int>(doc.size()));
  if (!rw) return false;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  bool ok = surface && surfaceToImage(surface, out);
  if (surface) SDL_FreeSurface(surface);
  if (!ok) return false;
  cropTo(out, width, height);  // rounding can add a row or column
  if (out.width != width || out.height != height) out = resized(out, width, height);
  return true;
}

}  // namespace

// Returns the document cut down to pixel rows top (included) to bottom (excluded) of the full
// picture, or an empty string when it can't be cut. Apart from the check of the row range, that
// answer doesn't depend on the rows asked for.
std::string svgBand(std::string_view doc, int width, int height, int top, int bottom) {
  if (width <= 0 || height <= 0 || top < 0 || bottom > height || top >= bottom) return "";
  auto root = findRoot(doc);
  if (!root || measuresAgainstViewport(doc)) return "";
  const Attribute *w = root->find("width"), *h = root->find("height"), *vb = root->find("viewBox");
  // 0: not given.
  double ownW = 0, ownH = 0;
  for (auto [attribute, into] : {std::pair{w, &ownW}, std::pair{h, &ownH}})
    if (attribute) {
      auto v = length(attribute->value);
      if (!v) return "";
      *into = *v;
    }
  std::optional<std::array<double, 4>> box;
  if (vb && !(box = viewBox(vb->value))) return "";
  if (!box) {
    if (ownW <= 0 || ownH <= 0) return "";
    // Without a viewBox, one user unit is one pixel of the picture's own size, so that size serves
    // as the box.
    box = std::array<double, 4>{0, 0, ownW, ownH};
  }
  // A viewBox of another shape than the picture is drawn centred inside it: keep that as is.
  const Attribute* aspect = root->find("preserveAspectRatio");
  bool stretches = aspect && aspect->value.find("none") != std::string_view::npos;
  double pictureW = ownW > 0 ? ownW : (*box)[2], pictureH = ownH > 0 ? ownH : (*box)[3];
  // The tolerance is a thousandth of the box's ratio. A 100 x 200 picture with a 50 x 100 box
  // passes (0.5 both); a 100 x 100 picture with that box is refused.
  if (!stretches && std::abs(pictureW / pictureH - (*box)[2] / (*box)[3]) > 1e-3 * (*box)[2] / (*box)[3]) return "";

  const auto& b = *box;
  std::string out(doc.substr(0, root->begin));
  out += "<svg";
  // Other attributes, such as namespace declarations, are copied with their original quotes
  // because the body may depend on them.
  for (const auto& a : root->attributes)
    if (a.name != "width" && a.name != "height" && a.name != "viewBox" && a.name != "preserveAspectRatio") {
      out += ' ';
      out += a.raw;
    }
  // User units per pixel row. With a box of "0 0 50 100" drawn 1000 high this is 0.1, so rows 250
  // to 500 get the viewBox "0 25 50 25".
  double rows = b[3] / height;
  out += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(bottom - top) + "\" viewBox=\"" + number(b[0]) +
         " " + number(b[1] + rows * top) + " " + number(b[2]) + " " + number(rows * (bottom - top)) +
         "\" preserveAspectRatio=\"none\">";
  out += doc.substr(root->end);
  return out;
}

bool rasteriseSvg(std::string_view doc, int width, int height, RasterImage& out, int maxBands, JobPool* jobs) {
  if (width <= 0 || height <= 0) {
    SDL_SetError("the picture has no size");
    return false;
  }
  // A band of full height serves as the test: if it can be made, so can every smaller one below.
  if (svgBand(doc, width, height, 0, height).empty()) return readSized(doc, width, height, out);
  long pixels = static_cast<long>(width) * height;
  // 1080 x 1920 is 2073600 pixels, which gives 7 bands if maxBands allows. The inner max keeps the
  // clamp's upper bound from falling below its lower one.
  int bands = static_cast<int>(std::clamp<long>(pixels / kPixelsPerBand, 1, std::max(1, maxBands)));
  // Leaves each band at least one row, since svgBand refuses an empty range.
  bands = std::min(bands, height);
  RasterImage whole;
  whole.width = width;
  whole.height = height;
  whole.pixels.resize(static_cast<size_t>(pixels));
  // One slot per band, so that bands on different threads never write to the same string.
  std::vector<std::string> errors(static_cast<size_t>(bands));
  auto band = [&](int i) {
    // Each band starts where the previous one ends, and the last ends at the full height: 10 rows
    // in 3 bands give 0-3, 3-6 and 6-10.
    int top = static_cast<int>(static_cast<long>(height) * i / bands);
    int bottom = static_cast<int>(static_cast<long>(height) * (i + 1) / bands);
    RasterImage part;
    // The temporary band text lives until this whole condition is evaluated, long enough for the
    // view readSized takes.
    if (!readSized(svgBand(doc, width, height, top, bottom), width, bottom - top, part)) {
      errors[static_cast<size_t>(i)] = SDL_GetError();  // SDL keeps its error per thread
      if (errors[static_cast<size_t>(i)].empty()) errors[static_cast<size_t>(i)] = "the picture could not be read";
      return;
    }
    // The part is exactly as wide as the whole, so its rows go in as one block. Bands cover
    // separate rows and need no lock.
    std::memcpy(whole.pixels.data() + static_cast<size_t>(top) * width, part.pixels.data(), part.bytes());
  };
  if (jobs) {
    // The bands write into locals of this function, so all of them must have finished before the
    // errors are read.
    jobs->parallelFor(bands, band);
  } else {
    for (int i = 0; i < bands; ++i) band(i);
  }
  for (const auto& e : errors)
    if (!e.empty()) {
      // Set again here because a band may have failed on another thread, whose SDL error the
      // caller would not see. The topmost failed band is the one reported.
      SDL_SetError("%s", e.c_str());
      return false;
    }
  // On the banded path, the caller's image is replaced only once every band has succeeded.
  out = std::move(whole);
  return true;
}

}  // namespace eng
