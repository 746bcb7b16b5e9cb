// The rasteriser against pixman, doing the same work in the same run. A frame of the game is
// drawn once by the canvas renderer with its calls recorded (clears, fills, copies, scaled and
// turned pictures, each resolved to pixels); each figure then replays those calls into a
// 1080 x 1920 frame, with our rasteriser (vector loops, and the plain loops) and with pixman
// (the same pictures as pixman images, bilinear filter, solid masks for tints).
//
//   Show/<scene>          a dressing frame of each show, pictures at rest
//   Sprites               300 sprites and 50 labels (bench/sprite_scene.h)
//   FirstScaled/<scene>   the scaled and turned pictures of a show's very first frame
//   ZoomScaled/<scene>    the scaled pictures of a frame halfway through the zoom to a close-up
//   ZoomLayer/<scene>     the largest of those alone (a model layer)
//
// Names are Ours/<figure>, Plain/<figure> and Pixman/<figure>; bench/run divides them.
// With RASTER_BENCH_BANDS set, Bands2/<figure> and Bands4/<figure> also replay each frame
// split into that many horizontal bands on as many threads (a prototype, to see what
// splitting would give; the game draws on one thread).
// With RASTER_BENCH_PAIRS set, Pair/<figure> replays each figure with ours and pixman
// alternately in one loop, each timed apart (their ratio is the counter `ratio`, that of the
// fastest replay of each `best_ratio`): both meet the same load, which moves the separate
// figures by 10 % and more on a shared machine. And
// Call/<figure>/<k> does so for each scaled call of the FirstScaled and ZoomScaled figures
// alone, with the share of clear and opaque pixels of its picture: to find which call is slow.
// Radial sectors (which pixman cannot draw) are left out of both.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/runtime.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/io/scene_file.h"
#include "platform/render/canvas_renderer.h"
#include "platform/ui/scene_drawer.h"
#include "platform/render/raster.h"
#include "shows/show_screens.h"
#include "sprite_scene.h"
#include "state/game_manager.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1920;
constexpr float kStep = 1.0f / 60;

struct Recording {
  std::string name;
  std::shared_ptr<eng::CanvasRenderer> renderer;  // keeps the recorded pictures alive
  std::vector<eng::RasterCall> calls;
};

// Draws `frames` frames with a fresh renderer; the last one is recorded.
std::shared_ptr<eng::CanvasRenderer> drawAndRecord(eng::SceneManager& scenes, int frames, std::vector<eng::RasterCall>& calls,
                                                   std::shared_ptr<eng::CanvasRenderer> renderer = nullptr) {
  if (!renderer) renderer = std::make_shared<eng::CanvasRenderer>();
  renderer->setFullRedraw(true);  // the recorded frame holds every call of a whole frame
  eng::FrameBuffer frame;
  frame.resize(kWidth, kHeight);
  eng::DrawCommandList list;
  for (int i = 0; i < frames; ++i) {
    if (i == frames - 1) frame.record(&calls);
    eng::drawScenes(scenes, list, nullptr);
    renderer->draw(list, frame);
  }
  frame.record(nullptr);
  return renderer;
}

std::vector<eng::RasterCall> scaledOnly(const std::vector<eng::RasterCall>& calls) {
  std::vector<eng::RasterCall> out;
  for (const auto& c : calls)
    if (c.kind == eng::RasterCall::Image && !c.unit) out.push_back(c);
  return out;
}

std::vector<eng::RasterCall> largestOnly(const std::vector<eng::RasterCall>& calls) {
  const eng::RasterCall* best = nullptr;
  auto area = [](const eng::RasterCall& c) { return static_cast<long>(c.rect.intersect(c.clip).w) * c.rect.intersect(c.clip).h; };
  for (const auto& c : calls)
    if (c.kind == eng::RasterCall::Image && !c.unit && !c.sector && (!best || area(c) > area(*best))) best = &c;
  return best ? std::vector<eng::RasterCall>{*best} : std::vector<eng::RasterCall>{};
}

std::unique_ptr<eng::Engine> showEngine(const char* scene) {
  app::RuntimeOptions o;
  o.dataDir = std::filesystem::temp_directory_path() / ("dressup-raster-bench-" + std::string(scene));
  std::filesystem::remove_all(*o.dataDir);
  o.seed = 7;
  o.quiet = true;
  auto engine = app::createEngine(o);
  game::GameManager::Instance().selectedmode = 0;
  if (!engine || !engine->scenes.loadSceneNow(scene)) return nullptr;
  return engine;
}

template <class Show>
void recordShow(const char* scene, std::vector<Recording>& out) {
  {
    auto engine = showEngine(scene);
    if (!engine) return;
    std::vector<eng::RasterCall> first;
    auto renderer = drawAndRecord(engine->scenes, 1, first);
    out.push_back({std::string("FirstScaled/") + scene, renderer, scaledOnly(first)});
    engine->frames(60, kStep);
    std::vector<eng::RasterCall> still;
    drawAndRecord(engine->scenes, 5, still, renderer);
    out.push_back({std::string("Show/") + scene, renderer, still});
  }
  {
    auto engine = showEngine(scene);
    if (!engine) return;
    engine->frames(60, kStep);
    Show* show = eng::findObjectOfType<Show>();
    if (!show) return;
    show->zoomIn();
    // Every frame of the first half of the zoom is drawn (as the game would), the last recorded.
    auto renderer = std::make_shared<eng::CanvasRenderer>();
    std::vector<eng::RasterCall> zoom;
    for (int i = 0; i < 15; ++i) {
      engine->frame(kStep);
      zoom.clear();
      drawAndRecord(engine->scenes, 1, zoom, renderer);
    }
    out.push_back({std::string("ZoomScaled/") + scene, renderer, scaledOnly(zoom)});
    out.push_back({std::string("ZoomLayer/") + scene, renderer, largestOnly(zoom)});
  }
}

void recordSprites(std::vector<Recording>& out) {
  auto engine = std::make_unique<eng::Engine>();
  app::setUpContext(*engine, {});  // the asset loader and the scene drawer
  static const std::string text = benchScene();
  engine->scenes.setBuildList({"Bench"});
  engine->scenes.setLoader([](const std::string&, eng::Scene& into, std::string& error) {
    return eng::SceneFile::loadFromText(text, "bench scene", into, error);
  });
  if (!engine->scenes.loadSceneNow("Bench")) return;
  std::vector<eng::RasterCall> calls;
  auto renderer = drawAndRecord(engine->scenes, 6, calls);
  out.push_back({"Sprites", renderer, calls});
}

// Our rasteriser.
void replayOurs(const std::vector<eng::RasterCall>& calls, eng::FrameBuffer& frame) {
  for (const auto& c : calls) {
    frame.setClip(c.clip);
    switch (c.kind) {
      case eng::RasterCall::Clear: frame.clear(c.color); break;
      case eng::RasterCall::Fill: frame.fillRect(c.rect, c.color); break;
      case eng::RasterCall::Blit:
        frame.blit(*c.image, static_cast<int>(c.toPixels.tx), static_cast<int>(c.toPixels.ty), c.rect, c.color);
        break;
      case eng::RasterCall::Image:
        if (!c.sector) frame.drawImage(*c.image, c.toPixels, c.local, c.uv, c.color);
        break;
    }
  }
  frame.resetClip();
}

// The calls that reach the band of rows [y0, y0 + band.height()), replayed into `band` as
// its own frame (everything moved up by y0).
void replayBand(const std::vector<eng::RasterCall>& calls, eng::FrameBuffer& band, int y0) {
  const eng::PixelRect rows{0, y0, band.width(), band.height()};
  const eng::Affine2 up = eng::Affine2::translate(0, static_cast<float>(-y0));
  for (const auto& c : calls) {
    eng::PixelRect clip = c.clip.intersect(rows);
    if (clip.empty()) continue;
    clip.y -= y0;
    band.setClip(clip);
    switch (c.kind) {
      case eng::RasterCall::Clear: band.clear(c.color); break;
      case eng::RasterCall::Fill: band.fillRect({c.rect.x, c.rect.y - y0, c.rect.w, c.rect.h}, c.color); break;
      case eng::RasterCall::Blit:
        band.blit(*c.image, static_cast<int>(c.toPixels.tx), static_cast<int>(c.toPixels.ty) - y0, c.rect, c.color);
        break;
      case eng::RasterCall::Image:
        if (!c.sector) band.drawImage(*c.image, up * c.toPixels, c.local, c.uv, c.color);
        break;
    }
  }
  band.resetClip();
}

// A frame drawn as `count` bands by as many threads (this one and count - 1 workers that
// wait at a barrier between frames).
void benchBands(benchmark::State& state, const std::vector<eng::RasterCall>& calls, int count) {
  std::vector<eng::FrameBuffer> bands(static_cast<size_t>(count));
  const int rowsEach = (kHeight + count - 1) / count;
  for (int k = 0; k < count; ++k) bands[static_cast<size_t>(k)].resize(kWidth, std::min(rowsEach, kHeight - k * rowsEach));
  std::barrier sync(count);
  std::atomic<bool> done{false};
  std::vector<std::thread> workers;
  for (int k = 1; k < count; ++k)
    workers.emplace_back([&, k] {
      for (;;) {
        sync.arrive_and_wait();
        if (done.load()) return;
        replayBand(calls, bands[static_cast<size_t>(k)], k * rowsEach);
        sync.arrive_and_wait();
      }
    });
  for (auto _ : state) {
    sync.arrive_and_wait();
    replayBand(calls, bands[0], 0);
    sync.arrive_and_wait();
    benchmark::DoNotOptimize(bands[0].data());
  }
  done = true;
  sync.arrive_and_wait();
  for (auto& w : workers) w.join();
  // The check: the bands of one fresh replay against the whole frame drawn at once.
  eng::FrameBuffer whole;
  whole.resize(kWidth, kHeight);
  replayOurs(calls, whole);
  double sum = 0;
  for (int k = 0; k < count; ++k) {
    eng::FrameBuffer& band = bands[static_cast<size_t>(k)];
    band.resize(band.width(), band.height());
    replayBand(calls, band, k * rowsEach);
    for (int y = 0; y < band.height(); ++y)
      for (int x = 0; x < kWidth; ++x)
        for (int sh = 0; sh < 24; sh += 8)
          sum += std::abs(static_cast<int>((band.row(y)[x] >> sh) & 0xFF) - static_cast<int>((whole.row(y + k * rowsEach)[x] >> sh) & 0xFF));
  }
  state.counters["diff_vs_whole"] = sum / (static_cast<double>(kWidth) * kHeight * 3);
}

// pixman, with the pictures wrapped once (no copies).
class PixmanFrame {
 public:
  PixmanFrame() : pixels_(static_cast<size_t>(kWidth) * kHeight) {
    dst_ = pixman_image_create_bits(PIXMAN_x8r8g8b8, kWidth, kHeight, pixels_.data(), kWidth * 4);
  }
  ~PixmanFrame() {
    for (auto& [key, img] : images_) pixman_image_unref(img);
    pixman_image_unref(dst_);
  }
  PixmanFrame(const PixmanFrame&) = delete;
  PixmanFrame& operator=(const PixmanFrame&) = delete;
  const std::vector<uint32_t>& pixels() const { return pixels_; }

  void replay(const std::vector<eng::RasterCall>& calls) {
    for (const auto& c : calls) {
      pixman_region32_t clip;
      pixman_region32_init_rect(&clip, c.clip.x, c.clip.y, static_cast<unsigned>(c.clip.w), static_cast<unsigned>(c.clip.h));
      pixman_image_set_clip_region32(dst_, &clip);
      pixman_region32_fini(&clip);
      switch (c.kind) {
        case eng::RasterCall::Clear:
        case eng::RasterCall::Fill: {
          pixman_color_t color = premultiplied(c.color);
          pixman_rectangle16_t r{static_cast<int16_t>(c.rect.x), static_cast<int16_t>(c.rect.y), static_cast<uint16_t>(c.rect.w),
                                 static_cast<uint16_t>(c.rect.h)};
          pixman_op_t op = c.kind == eng::RasterCall::Clear || color.alpha == 0xFFFF ? PIXMAN_OP_SRC : PIXMAN_OP_OVER;
          pixman_image_fill_rectangles(op, dst_, &color, 1, &r);
          break;
        }
        case eng::RasterCall::Blit: {
          pixman_image_t* src = image(*c.image);
          pixman_image_set_transform(src, nullptr);
          pixman_image_set_filter(src, PIXMAN_FILTER_NEAREST, nullptr, 0);
          pixman_image_set_repeat(src, PIXMAN_REPEAT_NONE);
          composite(src, c.color, c.rect.x, c.rect.y, static_cast<int>(c.toPixels.tx), static_cast<int>(c.toPixels.ty), c.rect.w,
                    c.rect.h);
          break;
        }
        case eng::RasterCall::Image: {
          if (c.sector) break;
          pixman_image_t* src = image(*c.image);
          const eng::Affine2& T = c.toTexel;
          if (c.unit) {
            pixman_image_set_transform(src, nullptr);
            pixman_image_set_filter(src, PIXMAN_FILTER_NEAREST, nullptr, 0);
            pixman_image_set_repeat(src, PIXMAN_REPEAT_NONE);
            auto sx = static_cast<int>(std::floor(T.a * (c.rect.x + 0.5f) + T.c * (c.rect.y + 0.5f) + T.tx));
            auto sy = static_cast<int>(std::floor(T.b * (c.rect.x + 0.5f) + T.d * (c.rect.y + 0.5f) + T.ty));
            composite(src, c.color, sx, sy, c.rect.x, c.rect.y, c.rect.w, c.rect.h);
            break;
          }
          pixman_transform_t t;
          pixman_transform_init_identity(&t);
          t.matrix[0][0] = pixman_double_to_fixed(T.a);
          t.matrix[0][1] = pixman_double_to_fixed(T.c);
          t.matrix[0][2] = pixman_double_to_fixed(T.tx);
          t.matrix[1][0] = pixman_double_to_fixed(T.b);
          t.matrix[1][1] = pixman_double_to_fixed(T.d);
          t.matrix[1][2] = pixman_double_to_fixed(T.ty);
          pixman_image_set_transform(src, &t);
          pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
          bool upright = T.b == 0 && T.c == 0;
          pixman_image_set_repeat(src, upright ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
          // Source and destination origins equal: destination pixel p samples T(p + 0.5).
          composite(src, c.color, c.rect.x, c.rect.y, c.rect.x, c.rect.y, c.rect.w, c.rect.h);
          break;
        }
      }
    }
    pixman_image_set_clip_region32(dst_, nullptr);
  }

 private:
  static pixman_color_t premultiplied(eng::Color c) {
    auto ch = [](float v) { return static_cast<uint16_t>(std::clamp(v, 0.0f, 1.0f) * 65535.0f + 0.5f); };
    float a = std::clamp(c.a, 0.0f, 1.0f);
    return {ch(c.r * a), ch(c.g * a), ch(c.b * a), ch(a)};
  }
  pixman_image_t* image(const eng::RasterImage& img) {
    auto& slot = images_[&img];
    if (!slot)
      slot = pixman_image_create_bits(PIXMAN_a8r8g8b8, img.width, img.height, const_cast<uint32_t*>(img.pixels.data()),
                                      img.width * 4);
    return slot;
  }
  void composite(pixman_image_t* src, eng::Color tint, int sx, int sy, int dx, int dy, int w, int h) {
    pixman_image_t* mask = nullptr;
    if (tint.r < 1 || tint.g < 1 || tint.b < 1 || tint.a < 1) {
      pixman_color_t color = premultiplied(tint);
      mask = pixman_image_create_solid_fill(&color);
      if (tint.r < 1 || tint.g < 1 || tint.b < 1) pixman_image_set_component_alpha(mask, 1);
    }
    pixman_image_composite32(PIXMAN_OP_OVER, src, mask, dst_, sx, sy, 0, 0, dx, dy, w, h);
    if (mask) pixman_image_unref(mask);
  }

  std::vector<uint32_t> pixels_;
  pixman_image_t* dst_ = nullptr;
  std::map<const eng::RasterImage*, pixman_image_t*> images_;
};

// Mean difference per channel between the two replays (a check that both did the same work).
double meanDifference(const eng::FrameBuffer& ours, const std::vector<uint32_t>& theirs) {
  double sum = 0;
  for (size_t i = 0; i < theirs.size(); ++i)
    for (int s = 0; s < 24; s += 8)
      sum += std::abs(static_cast<int>((ours.data()[i] >> s) & 0xFF) - static_cast<int>((theirs[i] >> s) & 0xFF));
  return sum / (static_cast<double>(theirs.size()) * 3);
}

// Calls replayed by ours and by pixman alternately, each timed apart.
void benchPaired(benchmark::State& state, const std::vector<eng::RasterCall>& calls) {
  eng::FrameBuffer frame;
  frame.resize(kWidth, kHeight);
  PixmanFrame pixman;
  using Clock = std::chrono::steady_clock;
  double ours = 0, theirs = 0, oursBest = 1e30, theirsBest = 1e30;
  for (auto _ : state) {
    auto t0 = Clock::now();
    replayOurs(calls, frame);
    benchmark::DoNotOptimize(frame.data());
    auto t1 = Clock::now();
    pixman.replay(calls);
    benchmark::DoNotOptimize(pixman.pixels().data());
    auto t2 = Clock::now();
    const double a = std::chrono::duration<double, std::micro>(t1 - t0).count();
    const double b = std::chrono::duration<double, std::micro>(t2 - t1).count();
    ours += a;
    theirs += b;
    oursBest = std::min(oursBest, a);
    theirsBest = std::min(theirsBest, b);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["ours_us"] = ours / n;
  state.counters["pixman_us"] = theirs / n;
  state.counters["ratio"] = theirs > 0 ? ours / theirs : 0;
  // The fastest of each: what the work costs when nothing else gets in the way.
  state.counters["best_ratio"] = theirsBest > 0 && theirsBest < 1e30 ? oursBest / theirsBest : 0;
  if (calls.size() != 1 || !calls[0].image) return;
  const eng::RasterCall& call = calls[0];
  size_t clear = 0, opaque = 0;
  for (uint32_t p : call.image->pixels) {
    clear += p == 0;
    opaque += p >= 0xFF000000u;
  }
  const auto all = static_cast<double>(std::max<size_t>(call.image->pixels.size(), 1));
  state.counters["clear"] = static_cast<double>(clear) / all;
  state.counters["opaque"] = static_cast<double>(opaque) / all;
  state.SetLabel(std::to_string(call.image->width) + "x" + std::to_string(call.image->height) + " over " +
                 std::to_string(call.rect.w) + "x" + std::to_string(call.rect.h));
}

}  // namespace

int main(int argc, char** argv) {
  eng::Log::setStderr(false);
  benchmark::Initialize(&argc, argv);
  static std::vector<Recording> recordings;
  recordShow<game::FancyDressShow>("FancyDressShow", recordings);
  recordShow<game::CasualLook>("CasualCulture", recordings);
  recordShow<game::BoneFireLook>("BoneFireDressUp", recordings);
  recordSprites(recordings);
  if (std::getenv("RASTER_BENCH_LIST"))
    for (const Recording& r : recordings)
      for (const auto& c : r.calls)
        if (c.kind == eng::RasterCall::Image && !c.unit)
          std::printf("%s: %dx%d picture over %dx%d at %d,%d; texel map %g %g %g %g; tint %g %g %g %g%s\n", r.name.c_str(),
                      c.image->width, c.image->height, c.rect.w, c.rect.h, c.rect.x, c.rect.y, c.toTexel.a, c.toTexel.b, c.toTexel.c,
                      c.toTexel.d, c.color.r, c.color.g, c.color.b, c.color.a, c.sector ? " (sector)" : "");
  for (const Recording& r : recordings) {
    const auto* calls = &r.calls;
    for (bool vectorised : {true, false}) {
      benchmark::RegisterBenchmark(((vectorised ? "Ours/" : "Plain/") + r.name).c_str(), [calls, vectorised](benchmark::State& state) {
        eng::FrameBuffer frame;
        frame.resize(kWidth, kHeight);
        eng::setRasterVectorised(vectorised);
        for (auto _ : state) {
          replayOurs(*calls, frame);
          benchmark::DoNotOptimize(frame.data());
        }
        // The check draws once into fresh frames (the timed frame blended the calls many times).
        eng::FrameBuffer once;
        once.resize(kWidth, kHeight);
        replayOurs(*calls, once);
        eng::setRasterVectorised(true);
        PixmanFrame pixman;
        pixman.replay(*calls);
        state.counters["calls"] = static_cast<double>(calls->size());
        state.counters["diff_vs_pixman"] = meanDifference(once, pixman.pixels());
      })->Unit(benchmark::kMillisecond);
    }
    if (std::getenv("RASTER_BENCH_BANDS"))
      for (int count : {2, 4})
        benchmark::RegisterBenchmark(("Bands" + std::to_string(count) + "/" + r.name).c_str(),
                                     [calls, count](benchmark::State& state) { benchBands(state, *calls, count); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    if (std::getenv("RASTER_BENCH_PAIRS")) {
      benchmark::RegisterBenchmark(("Pair/" + r.name).c_str(), [calls](benchmark::State& state) { benchPaired(state, *calls); });
      if (r.name.find("Scaled/") != std::string::npos)
        for (size_t k = 0; k < r.calls.size(); ++k)
          if (!r.calls[k].sector)
            benchmark::RegisterBenchmark(("Call/" + r.name + "/" + std::to_string(k)).c_str(),
                                         [one = std::vector<eng::RasterCall>{r.calls[k]}](benchmark::State& state) {
                                           benchPaired(state, one);
                                         });
    }
    benchmark::RegisterBenchmark(("Pixman/" + r.name).c_str(), [calls](benchmark::State& state) {
      PixmanFrame frame;
      for (auto _ : state) {
        frame.replay(*calls);
        benchmark::DoNotOptimize(frame.pixels().data());
      }
    })->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
