// Driver commands that see and touch the screen (screenshots, taps, drags, frame times);
// what each does is in their table at the end of this file.
// Canvas points: origin in the middle of the 1080 x 1920 canvas, y up.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "app/driver_commands.h"
#include "platform/io/atomic_file.h"
#include "platform/io/reflection.h"
#include "platform/render/image_codec.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/scroll_rect.h"

namespace app {
namespace {

// The description of `drag` in the table below says "ten frames" in words, so the two must change
// together.
constexpr int kDragFrames = 10;

eng::Json point(eng::Vec2 p) { return eng::Json::array({p.x, p.y}); }

eng::Json screenshot(Driver& d, const std::vector<std::string>& args, const std::string&) {
  if (args.empty()) throw DriverError("usage: screenshot FILE");
  eng::Backend& b = d.engine().backend();
  // Checked before rendering, so a run without drawing gets a clear refusal and no file is
  // touched.
  if (!b.draws()) throw DriverError("screenshot: not available, this run does not draw (" + b.name() + " backend)");
  // Draw the state as it is now: the last drawn frame may predate a load or a change.
  b.render(d.engine().scenes);
  eng::RgbImage image;
  if (!b.readPixels(image)) throw DriverError("screenshot: the frame could not be read back");
  std::vector<uint8_t> png;
  if (!eng::encodePng(image, png)) throw DriverError("screenshot: the picture could not be encoded");
  std::string name = args[0];
  // Takes off one pair of surrounding quotes. The size test keeps a lone `"` from being counted as
  // both the opening and the closing one.
  if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
  std::filesystem::path file(name);
  std::error_code ec;
  // Only a regular file is replaced: a device, folder, FIFO or symbolic link at the name stays.
  auto kind = std::filesystem::symlink_status(file, ec).type();
  // A missing file is fine, as it will be created. The status call does not follow links, so a
  // symbolic link is seen as a link even when it points to a regular file. If the status cannot be
  // read, this check is passed over and the write below reports what goes wrong.
  if (kind != std::filesystem::file_type::not_found && kind != std::filesystem::file_type::regular && !ec)
    throw DriverError("screenshot: " + file.string() + " exists and is not a regular file; nothing written");
  // The error is not looked at here: if the folder could not be made, the write fails and its
  // message is the one given.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::string error;
  if (!eng::writeFileAtomic(file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), &error))
    throw DriverError("screenshot: cannot write " + file.string() + ": " + error);
  return eng::Json{{"file", file.string()}, {"width", image.width}, {"height", image.height}};
}

// Does the same rendering as `screenshot` but reads no pixels back and encodes nothing, so those
// costs stay out of a timing.
eng::Json draw(Driver& d, const std::vector<std::string>&, const std::string&) {
  eng::Backend& b = d.engine().backend();
  if (!b.draws()) throw DriverError("draw: this run does not draw (" + b.name() + " backend)");
  b.render(d.engine().scenes);
  return nullptr;
}

eng::Json tap(Driver& d, const std::vector<std::string>& args, const std::string&) {
  if (args.size() != 2) throw DriverError("usage: tap X Y");
  eng::Vec2 at{Driver::number(args[0], "tap"), Driver::number(args[1], "tap")};
  d.tapAt(at);
  return nullptr;
}

// Starts from the centre of the visible part, so a half-clipped object is still pressed where it
// shows. Unlike `click`, it does not ask who takes the press there. The answer gives both ends of
// the path in canvas points.
eng::Json drag(Driver& d, const std::vector<std::string>& args, const std::string&) {
  if (args.size() != 3) throw DriverError("usage: drag ADDRESS X Y");
  eng::GameObject& g = d.objectOf(args[0]);
  if (!g.activeInHierarchy()) throw DriverError("drag: '" + g.path() + "' is not active in the hierarchy");
  eng::Vec2 to{Driver::number(args[1], "drag"), Driver::number(args[2], "drag")};
  eng::Rect shown = eng::visibleRectOf(g);
  if (shown.width() <= 0 || shown.height() <= 0) throw DriverError("drag: no part of '" + g.path() + "' is on the screen");
  eng::Vec2 from{(shown.xMin + shown.xMax) / 2, (shown.yMin + shown.yMax) / 2};
  d.dragAlong(from, to, kDragFrames);
  return eng::Json{{"from", point(from)}, {"to", point(to)}};
}

// Allows half a canvas unit over each edge, so rounding does not make a fitting object fail:
// against an outer range of 0 to 100, an inner one from -0.4 to 100.3 passes and one that ends at
// 100.6 does not.
bool wholeInside(const eng::Rect& inner, const eng::Rect& outer) {
  constexpr float kSlack = 0.5f;
  return inner.xMin >= outer.xMin - kSlack && inner.xMax <= outer.xMax + kSlack && inner.yMin >= outer.yMin - kSlack &&
         inner.yMax <= outer.yMax + kSlack;
}

// One slow swipe from `from` by `by`, held still before letting go so that no glide follows.
void swipe(Driver& d, eng::Vec2 from, eng::Vec2 by) {
  constexpr int kMoveFrames = 12, kHoldFrames = 8;
  // The gesture takes 22 frames in all: one to press, twelve to move, eight to hold and one to
  // release. The three flags mark the press, the pointer being down, and the release.
  d.pointerFrame(from, true, true, false);
  // Counts from 1 so that the first move already leaves the start and the twelfth, at 12/12, lands
  // on the full distance.
  for (int i = 1; i <= kMoveFrames; ++i) d.pointerFrame(from + by * (static_cast<float>(i) / kMoveFrames), false, true, false);
  for (int i = 0; i < kHoldFrames; ++i) d.pointerFrame(from + by, false, true, false);
  d.pointerFrame(from + by, false, false, true);
}

// Measures, swipes and measures again, up to twelve times, rather than working out one exact
// swipe, because the content may move less than the finger asked for. It ends early once the
// object shows whole, when no movement is wanted, or when a swipe moves nothing.
eng::Json reveal(Driver& d, const std::vector<std::string>& args, const std::string&) {
  if (args.size() != 1) throw DriverError("usage: reveal ADDRESS");
  eng::GameObject& g = d.objectOf(args[0]);
  if (!g.activeInHierarchy()) throw DriverError("reveal: '" + g.path() + "' is not active in the hierarchy");
  eng::ScrollRect* scroll = nullptr;
  // Finds the nearest enclosing scroll view that is active and enabled. The search starts at the
  // parent, so a scroll view on the object itself does not count.
  for (eng::GameObject* p = g.parent(); p && !scroll; p = p->parent())
    if (auto* s = p->getComponent<eng::ScrollRect>(); s && s->isActiveAndEnabled()) scroll = s;
  if (!scroll) throw DriverError("reveal: '" + g.path() + "' is not inside an active scroll view");
  const eng::GameObject& view = scroll->viewport.get() ? *scroll->viewport.get() : scroll->gameObject();
  constexpr int kMostSwipes = 12;
  eng::Vec2 moved{0, 0};
  for (int i = 0; i < kMostSwipes; ++i) {
    const eng::Rect shownView = eng::visibleRectOf(view);
    if (shownView.width() <= 0 || shownView.height() <= 0)
      throw DriverError("reveal: the scroll view of '" + g.path() + "' is not on the screen");
    // Takes the bounds of the whole object and not its visible part, since the clipped part is
    // just what has to be brought in.
    const eng::Rect box = eng::canvasQuadOf(g).bounds();
    // Tested before the first swipe, so an object that already shows whole answers a movement of
    // zero and receives no touch.
    if (wholeInside(box, shownView)) return eng::Json{{"moved", point(moved)}};
    eng::Vec2 viewCentre{(shownView.xMin + shownView.xMax) / 2, (shownView.yMin + shownView.yMax) / 2};
    // The shift that would bring the object's centre to the centre of the view: an object at y
    // -700 with the view centred on 0 wants +700. An axis the view does not scroll along is then
    // set to zero.
    eng::Vec2 want{viewCentre.x - (box.xMin + box.xMax) / 2, viewCentre.y - (box.yMin + box.yMax) / 2};
    if (!scroll->horizontal) want.x = 0;
    if (!scroll->vertical) want.y = 0;
    // A finger stays on the strip: one swipe covers at most most of the view.
    const float reachX = shownView.width() * 0.4f, reachY = shownView.height() * 0.4f;
    // In a view 1000 high the reach is 400, so a wanted 700 becomes a swipe of 400 and, if the
    // content follows the finger, one of 300 in the next round.
    eng::Vec2 by{std::clamp(want.x, -reachX, reachX), std::clamp(want.y, -reachY, reachY)};
    // The centres already meet on the axes that can scroll, so another swipe would gain nothing;
    // the check after the loop gives the verdict.
    if (std::fabs(by.x) < 0.5f && std::fabs(by.y) < 0.5f) break;
    // Lays the swipe evenly about the centre of the view: for 400 upward it runs from 200 below to
    // 200 above, which keeps both ends inside the visible part.
    eng::Vec2 from{viewCentre.x - by.x / 2, viewCentre.y - by.y / 2};
    // Reads the content's own position before and after, so `moved` adds up what really happened
    // and not what was asked. With no content set both readings are zero, and the loop ends after
    // one swipe.
    const eng::Vec3 before = scroll->content.get() ? scroll->content.get()->transform().localPosition : eng::Vec3{};
    swipe(d, from, by);
    const eng::Vec3 after = scroll->content.get() ? scroll->content.get()->transform().localPosition : eng::Vec3{};
    moved = moved + eng::Vec2{after.x - before.x, after.y - before.y};
    if (std::fabs(after.x - before.x) < 0.01f && std::fabs(after.y - before.y) < 0.01f) break;  // at its end
  }
  // Needed because the breaks, and the end of the twelfth round, leave the loop without testing
  // where the last swipe brought the object.
  if (wholeInside(eng::canvasQuadOf(g).bounds(), eng::visibleRectOf(view))) return eng::Json{{"moved", point(moved)}};
  throw DriverError("reveal: swiping the scroll view does not bring all of '" + g.path() + "' into view");
}

// Keeps three decimals: 16.66667 becomes 16.667.
double rounded(double ms) { return std::round(ms * 1000) / 1000; }

// Keeps two orderings: `ms` holds only the times, ascending, for the percentiles and the maximum,
// while `frames` is sorted slowest first and keeps the frame number and scene of each.
eng::Json frametimes(Driver& d, const std::vector<std::string>&, const std::string&) {
  std::vector<eng::FrameTime> frames = d.engine().frameTimes.take();
  std::vector<float> ms;
  ms.reserve(frames.size());
  for (const auto& f : frames) ms.push_back(f.ms());
  std::sort(ms.begin(), ms.end());
  // Nearest rank: the smallest time at least that share of the frames do not exceed.
  auto percentile = [&](double p) {
    // With no frames the answer is 0. It must return here, since the clamp below would otherwise
    // get a lower bound of 1 above an upper bound of 0.
    if (ms.empty()) return 0.0;
    // For ten frames, 0.5 gives rank 5, the fifth smallest time, and 0.99 gives 9.9, rounded up to
    // rank 10, the largest. Ranks count from 1, hence the minus one in the index.
    size_t rank = static_cast<size_t>(std::ceil(p * static_cast<double>(ms.size())));
    return static_cast<double>(ms[std::clamp<size_t>(rank, 1, ms.size()) - 1]);
  };
  // The sort is stable, so frames with equal times stay in the order they were taken.
  std::stable_sort(frames.begin(), frames.end(),
                   [](const eng::FrameTime& a, const eng::FrameTime& b) { return a.ms() > b.ms(); });
  eng::Json slowest = eng::Json::array();
  for (size_t i = 0; i < frames.size() && i < 5; ++i)
    slowest.push_back({{"frame", frames[i].frame}, {"scene", std::string(frames[i].scene)}, {"ms", rounded(frames[i].ms())}});
  return eng::Json{{"frames", ms.size()},
                   {"p50_ms", rounded(percentile(0.5))},
                   {"p99_ms", rounded(percentile(0.99))},
                   {"max_ms", rounded(ms.empty() ? 0.0 : static_cast<double>(ms.back()))},
                   {"slowest", slowest}};
}

}  // namespace

// Figures in these texts, such as the ten frames of `drag` and the five slowest of `frametimes`,
// are typed by hand and must follow the code above when it changes.
std::vector<CommandSpec> renderCommands() {
  return {
      {"screenshot",
       screenshot,
       {{"screenshot FILE",
         "draw the loaded scenes as they are now and write the frame as PNG (folders are made); fails with \"not available\" "
         "when the run does not draw"}}},
      {"tap",
       tap,
       {{"tap X Y",
         "press and release at a canvas point, over two frames, through the event system (the topmost raycast target gets it; a "
         "tap within 0.3 s after an overlay went away goes nowhere)"}}},
      {"drag",
       drag,
       {{"drag ADDRESS X Y",
         "press on the centre of the object's visible part, move to the canvas point X Y over ten frames, release there"}}},
      {"reveal",
       reveal,
       {{"reveal ADDRESS",
         "swipe the scroll view around the object, slowly as a finger would, until all of the object shows; answers how far the "
         "content moved"}}},
      {"draw", draw, {{"draw", "draw the loaded scenes once without writing anything (for timing)"}}},
      {"frametimes",
       frametimes,
       {{"frametimes",
         "the machine time of the frames run since the last `frametimes` (logic plus drawing), then starts counting again: "
         "`{\"frames\":N,\"p50_ms\":..,\"p99_ms\":..,\"max_ms\":..,\"slowest\":[{\"frame\":..,\"scene\":..,\"ms\":..}]}` with "
         "the "
         "five slowest; run with `--draw-every-frame` to include drawing every frame"}}},
  };
}

}  // namespace app
