#include "platform/render/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/warn.h"
#include "platform/io/assets.h"
#include "platform/io/atomic_file.h"
#include "platform/io/settings.h"
#include "platform/render/picture_header.h"
#include "platform/render/sdl/sdl_surface.h"
#include "platform/render/svg_raster.h"

namespace eng {
namespace {

// =============================================================================================
// Reading pictures (any thread)
// =============================================================================================

constexpr int kMaxSide = 4096;
constexpr float kStepsPerOctave = 8;
constexpr int kStableFrames = 3;
// Frames a prepared picture outranks the ones drawn (a loading bar's time and more).
constexpr unsigned long kPreparedGrace = 180;

bool endsWithSvg(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".svg";
}

// Bands a picture a frame waits for is cut into: up to four, whether or not a pool shares
// them out (the cut alone decides the pixels), one where the pool has no threads.
int frameBands(const JobPool* jobs) {
  static const int n = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4);
  return jobs && !jobs->threaded() ? 1 : n;
}

int side(float v) { return std::clamp(static_cast<int>(std::lround(v)), 1, kMaxSide); }

constexpr size_t kMaxSceneUses = RasterStore::kMaxListLines;

std::string exactKey(const std::string& path, int w, int h) { return path + "|" + std::to_string(w) + "x" + std::to_string(h); }

// An asset's bytes; nothing, with SDL's error set, when it cannot be read. Any thread.
std::optional<std::string> assetBytes(const std::string& path) {
  auto file = Assets::resolve(path);
  if (file.empty()) {
    SDL_SetError("the path leaves the assets folder");
    return std::nullopt;
  }
  auto bytes = readWholeFile(file);
  if (!bytes) SDL_SetError("the file could not be read");
  return bytes;
}

// Hash of an asset's bytes, or "" when it cannot be read. Any thread.
std::string hashOfAsset(const std::string& path) {
  auto bytes = assetBytes(path);
  return bytes ? RasterStore::contentKey(*bytes) : "";
}

// The SVG at path rasterised at exactly width x height, in bands on `jobs`. Any thread.
bool rasterise(const std::string& path, int width, int height, RasterImage& img, JobPool* jobs) {
  auto bytes = assetBytes(path);
  return bytes && rasteriseSvg(*bytes, width, height, img, frameBands(jobs), jobs);
}

// A PNG, JPEG or other bitmap at its own size, refused before decoding when its header
// asks for too many pixels. Any thread.
bool decode(const std::string& path, RasterImage& img) {
  auto file = Assets::resolve(path);
  if (file.empty()) {
    SDL_SetError("the path leaves the assets folder");
    return false;
  }
  SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!rw) return false;
  SDL_Surface* surface = nullptr;
  std::string refusal = pictureDecodeRefusal(rw);  // before any pixel is decoded
  if (!refusal.empty())
    SDL_SetError("%s", refusal.c_str());
  else
    surface = IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  bool ok = surface && surfaceToImage(surface, img);
  if (surface) SDL_FreeSurface(surface);
  return ok;
}

}  // namespace

// =============================================================================================
// Lifetime
// =============================================================================================

TextureCache::~TextureCache() {
  if (store_) {
    settleCurrent(true);
    if (!scene_.empty() && !sceneUses_.empty()) store_->saveSceneList(scene_, sceneUses_);
  }
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // Turns not taken yet are dropped; those running end first (they use this cache).
  if (pool_ && jobKey_) pool_->cancel(jobKey_);
}

// =============================================================================================
// Preparing on the job pool
// =============================================================================================

void TextureCache::useJobs(JobPool& jobs) {
  if (!pool_) pool_ = &jobs;
}

JobPool& TextureCache::usePool() {
  if (!pool_) {
    ownPool_ = std::make_unique<JobPool>(ownWorkers_, "dressup-raster");
    pool_ = ownPool_.get();
  }
  if (!jobKey_) jobKey_ = pool_->newKey();
  return *pool_;
}

void TextureCache::submitTurn(bool urgent) {
  JobPool& jobs = usePool();
  // Without threads the cache does its queued work itself, a slice of each frame.
  if (!jobs.threaded()) return;
  // The folder is read (and what an earlier run left is cleared) before anything else.
  if (!trimmed_) {
    trimmed_ = true;
    jobs.submit([this] { store_->trim(); }, {}, JobPool::Priority::Frame, jobKey_);
  }
  jobs.submit([this] { runQueued(); }, {}, urgent ? JobPool::Priority::Frame : JobPool::Priority::Background, jobKey_);
}

void TextureCache::runQueued() {
  std::unique_lock lock(mutex_);
  if (!stopping_ && !paused_ && !jobs_.empty()) runNext(lock);
}

bool TextureCache::threaded() const {
  if (pool_) return pool_->threaded();
  return (ownWorkers_ == JobPool::kDefaultWorkers ? JobPool::defaultWorkers() : ownWorkers_) > 0;
}

void TextureCache::runQueuedFor(std::chrono::steady_clock::duration slice) {
  if (!store_ || threaded()) return;
  const auto end = std::chrono::steady_clock::now() + slice;
  std::unique_lock lock(mutex_);
  while (!stopping_ && !paused_ && !jobs_.empty() && std::chrono::steady_clock::now() < end) runNext(lock);
}

// =============================================================================================
// The raster store
// =============================================================================================

void TextureCache::useStore(const std::filesystem::path& folder, int workers, const std::filesystem::path& prebuilt) {
  if (store_) return;
  ownWorkers_ = workers;
  store_ = std::make_unique<RasterStore>(folder);
#if defined(__EMSCRIPTEN__)
  // The page's storage is held in memory while the page runs: packed, with a budget of its own.
  store_->setPacking(true);
  const char* budgetKey = "rasterCache.pageBudgetMegabytes";
#else
  const char* budgetKey = "rasterCache.budgetMegabytes";
#endif
  float megabytes = Settings::number(budgetKey, static_cast<float>(RasterStore::kDefaultBudget >> 20));
  if (megabytes >= 0 && megabytes < 1e6f) store_->setBudget(static_cast<std::uint64_t>(megabytes * (1 << 20)));
  if (!prebuilt.empty() && prebuilt != folder) prebuilt_ = std::make_unique<RasterStore>(prebuilt, false);
  // Without threads the folder is read here, before anything is prepared.
  if (!threaded()) {
    trimmed_ = true;
    store_->trim();
  }
}

std::optional<RasterImage> TextureCache::stored(const std::string& content, int width, int height) const {
  auto img = store_->load(content, width, height);
  if (!img && prebuilt_) img = prebuilt_->load(content, width, height);
  return img;
}

const std::string& TextureCache::contentKeyOf(const std::string& path) {
  auto it = contentKeys_.find(path);
  if (it == contentKeys_.end()) it = contentKeys_.emplace(path, hashOfAsset(path)).first;
  return it->second;
}

// =============================================================================================
// The work queue: jobs, turns, waiting
// =============================================================================================

void TextureCache::queue(Job job, bool urgent) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    if (!job.save && !inFlight_.insert(job.key).second) {
      // Already queued: an urgent one moves ahead of the rest (unless a worker has it).
      auto it = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return !j.save && j.key == job.key; });
      if (!urgent || it == jobs_.end()) return;
      Job queued = std::move(*it);
      queued.urgent = true;
      jobs_.erase(it);
      jobs_.push_front(std::move(queued));
    } else {
      job.urgent = urgent;
      if (urgent)
        jobs_.push_front(std::move(job));
      else
        jobs_.push_back(std::move(job));
    }
  }
  // Every queued job has a turn of its own (a job made urgent gets one at the frame's priority).
  submitTurn(urgent);
}

void TextureCache::runNext(std::unique_lock<std::mutex>& lock) {
  Job job = std::move(jobs_.front());
  jobs_.pop_front();
  ++busy_;
  lock.unlock();
  std::optional<RasterImage> made;
  try {
    if (job.save) {
      store_->save(job.key, *job.save);  // key holds the content hash for a write
    } else if (auto bytes = assetBytes(job.path)) {
      // One read serves the store's key and, when the store has nothing, the rasterising.
      std::string hash = RasterStore::contentKey(*bytes);
      made = stored(hash, job.width, job.height);
      bool kept = made.has_value();
      if (!made) {
        RasterImage img;
        // A frame waits for an urgent one: a large one is cut into bands for more threads.
        if (job.urgent ? rasteriseSvg(*bytes, job.width, job.height, img, frameBands(pool_), pool_)
                       : rasteriseSvg(*bytes, job.width, job.height, img)) {
          ++rasterised_;
          if (job.keep) kept = store_->save(hash, img);
          made = std::move(img);
        }
      }
      if (kept) {
        std::lock_guard held(mutex_);
        onDisk_.insert(job.key);
      }
    }
  } catch (const std::exception&) {
    // Nothing made: the frame that needs the picture makes it and reports what went wrong.
    made.reset();
  }
  // Checked here rather than on the frame that takes it (a full-screen picture is 2M pixels).
  if (made) made->opaque = allOpaque(*made);
  lock.lock();
  --busy_;
  if (!job.save) {
    inFlight_.erase(job.key);
    if (made) prepared_.emplace(job.key, std::move(*made));
  }
  done_.notify_all();
}

void TextureCache::makeOrWait(const std::string& key, std::unique_lock<std::mutex>& lock) {
  auto it = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return !j.save && j.key == key; });
  if (it == jobs_.end()) {
    if (busy_ == 0) {
      inFlight_.erase(key);  // nothing is making it: the frame makes it itself
      return;
    }
    done_.wait(lock);  // being made elsewhere
    return;
  }
  Job job = std::move(*it);
  jobs_.erase(it);
  jobs_.push_front(std::move(job));
  runNext(lock);
}

bool TextureCache::makeGathered() {
  if (gathered_.empty()) return false;
  std::unique_lock lock(mutex_);
  auto waiting = [this] {
    for (const auto& key : gathered_)
      if (inFlight_.count(key)) return true;
    return false;
  };
  // This thread takes the frame's pictures (queued first) alongside the workers, even while
  // they are held back.
  while (waiting()) {
    if (!jobs_.empty() && !jobs_.front().save && inFlight_.count(jobs_.front().key) &&
        std::find(gathered_.begin(), gathered_.end(), jobs_.front().key) != gathered_.end())
      runNext(lock);
    else if (busy_ == 0)
      for (const auto& key : gathered_) {  // without threads, or nobody has it: made here
        if (inFlight_.count(key)) makeOrWait(key, lock);
      }
    else
      done_.wait(lock);
  }
  gathered_.clear();
  return true;
}

bool TextureCache::gatheredPending() {
  if (gathered_.empty()) return false;
  std::lock_guard lock(mutex_);
  return std::any_of(gathered_.begin(), gathered_.end(), [this](const std::string& key) { return inFlight_.count(key) > 0; });
}

void TextureCache::pausePreparing(bool paused) {
  size_t held;
  {
    std::lock_guard lock(mutex_);
    paused_ = paused;
    held = paused ? 0 : jobs_.size();
  }
  // Turns taken while paused found nothing to do: the jobs held back get turns again.
  for (size_t i = 0; i < held; ++i) submitTurn(false);
}

void TextureCache::finishPreparing() {
  std::unique_lock lock(mutex_);
  while (!jobs_.empty() || busy_ > 0) {
    if (!jobs_.empty() && !paused_)
      runNext(lock);  // this thread helps
    else
      done_.wait(lock);
  }
}

// =============================================================================================
// Scenes: preparing ahead, lists of what was drawn, sizes that held still
// =============================================================================================

void TextureCache::prepare(const std::string& path, int width, int height, bool keep) {
  if (!store_ || !endsWithSvg(path) || failed_.count(path) || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
    return;
  std::string key = exactKey(path, width, height);
  if (entries_.count(key)) return;
  Job job{path, key, width, height, nullptr};
  job.keep = keep;
  queue(std::move(job));
}

void TextureCache::prepareScene(const std::string& scene) {
  if (!store_) return;
  preparedScenes_.insert(scene);
  if (prepareHook_) prepareHook_(scene);
  auto uses = store_->sceneList(scene);
  if (uses.empty() && prebuilt_) uses = prebuilt_->sceneList(scene);
  // Newest first, within a memory budget: a planted list naming huge sizes prepares little.
  size_t bytes = 0;
  for (auto it = uses.rbegin(); it != uses.rend(); ++it) {
    size_t size = static_cast<size_t>(it->width) * static_cast<size_t>(it->height) * 4;
    if (bytes + size > kMaxPrepareBytes) continue;
    bytes += size;
    prepare(it->path, it->width, it->height);
  }
}

void TextureCache::useScene(const std::string& scene) {
  if (!store_ || scene == scene_) return;
  settleCurrent(false);
  if (!scene_.empty() && !sceneUses_.empty()) store_->saveSceneList(scene_, sceneUses_);
  scene_ = scene;
  // The list keeps what earlier visits drew too (categories opened then), newest last; a
  // picture not drawn in kForgetVisits visits is forgotten.
  sceneUses_.clear();
  sceneUseKeys_.clear();
  for (auto& u : store_->sceneList(scene)) {
    if (++u.unused > kForgetVisits || !sceneUseKeys_.emplace(exactKey(u.path, u.width, u.height), false).second) continue;
    sceneUses_.push_back(std::move(u));
  }
  if (!preparedScenes_.count(scene)) prepareScene(scene);
}

void TextureCache::noteUse(const std::string& path, int width, int height) {
  if (!store_) return;
  std::string key = exactKey(path, width, height);
  if (auto listed = sceneUseKeys_.find(key); listed != sceneUseKeys_.end()) {
    if (listed->second) return;
    listed->second = true;  // listed by an earlier visit and drawn again
    for (auto& u : sceneUses_)
      if (u.width == width && u.height == height && u.path == path) u.unused = 0;
    return;
  }
  Settling& s = settling_[key];
  if (s.frames == 0) s = {path, width, height, 0, 0, ++settlingNo_};
  if (s.lastFrame != frame_) ++s.frames, s.lastFrame = frame_;
  if (!resizing() || s.frames >= kSettleFrames) settle(key);
}

void TextureCache::setOutputSize(int width, int height) {
  if (width == outW_ && height == outH_) return;
  if (outW_ > 0) outputChanged_ = frame_;
  outW_ = width;
  outH_ = height;
}

void TextureCache::settle(const std::string& key, bool now) {
  auto it = settling_.find(key);
  if (it == settling_.end()) return;
  Settling s = std::move(it->second);
  settling_.erase(it);
  sceneUseKeys_[key] = true;
  sceneUses_.push_back({s.path, s.width, s.height});
  if (sceneUses_.size() > kMaxSceneUses) {
    const auto& oldest = sceneUses_.front();
    sceneUseKeys_.erase(exactKey(oldest.path, oldest.width, oldest.height));
    sceneUses_.erase(sceneUses_.begin());
  }
  auto entry = entries_.find(key);
  if (entry == entries_.end()) return;
  const std::string& content = contentKeyOf(s.path);
  if (content.empty()) return;
  {
    std::lock_guard lock(mutex_);
    if (!onDisk_.insert(key).second) return;
  }
  if (now)
    store_->save(content, *entry->second.image);
  else
    queue({s.path, content, s.width, s.height, std::make_shared<RasterImage>(*entry->second.image)});  // written by a worker
}

void TextureCache::settleCurrent(bool now) {
  std::vector<std::pair<unsigned long, std::string>> current;
  for (const auto& [key, s] : settling_)
    if (s.lastFrame + 1 >= frame_) current.emplace_back(s.firstSeen, key);
  std::sort(current.begin(), current.end());
  for (const auto& [order, key] : current) settle(key, now);
  settling_.clear();
}

// =============================================================================================
// Pictures by size: prepared, stand-ins, steps, made on the frame
// =============================================================================================

const RasterImage* TextureCache::takePrepared(const std::string& key, bool wait) {
  RasterImage img;
  {
    std::unique_lock lock(mutex_);
    if (wait)
      while (inFlight_.count(key)) makeOrWait(key, lock);
    auto it = prepared_.find(key);
    if (it == prepared_.end()) return nullptr;
    img = std::move(it->second);
    prepared_.erase(it);
  }
  ++loads_;
  seen_.insert(key.substr(0, key.rfind('|')));
  return put(key, std::move(img));
}

const RasterImage* TextureCache::standIn(const std::string& path, int width) {
  Entry* best = nullptr;
  std::string prefix = path + "|";
  for (auto& [key, e] : entries_)
    if (key.compare(0, prefix.size(), prefix) == 0 &&
        (!best || std::abs(e.image->width - width) < std::abs(best->image->width - width)))
      best = &e;
  if (!best) return nullptr;
  best->lastUsed = frame_;  // in use this frame: neither evicted nor dropped before it is drawn
  return best->image.get();
}

float TextureCache::scaleStep(float scale) {
  if (!(scale > 0)) return 1;
  return std::exp2(std::ceil(std::log2(scale) * kStepsPerOctave - 1e-3f) / kStepsPerOctave);
}

const RasterImage* TextureCache::find(const std::string& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  it->second.lastUsed = frame_;
  return it->second.image.get();
}

const RasterImage* TextureCache::picture(const std::string& path, bool missing, float naturalW, float naturalH, float pixelW,
                                         float pixelH) {
  if (missing || path.empty() || failed_.count(path)) return placeholder();
  if (!endsWithSvg(path)) {
    if (const RasterImage* img = find(path)) return img;
    return load(path, path, 0, 0, false);
  }
  bool natural = naturalW > 0 && naturalH > 0;
  // Exactly the drawn size once it is still (or at first sight).
  int w = side(pixelW), h = side(pixelH);
  std::string exact = exactKey(path, w, h);
  if (const RasterImage* img = find(exact)) {
    noteUse(path, w, h);
    return img;
  }
  if (store_) {
    // Prepared by a worker: ready, or (with stand-ins) drawn from another size meanwhile.
    bool pending;
    {
      std::lock_guard lock(mutex_);
      pending = inFlight_.count(exact) || prepared_.count(exact);
    }
    if (pending) {
      const RasterImage* img = takePrepared(exact, false);
      if (!img && standIns_) {
        if (const RasterImage* other = standIn(path, w)) return other;
        if (gathering_) {
          // Not ready and nothing to stand in: it joins the frame's new pictures, first in line.
          queue({path, exact, w, h, nullptr}, true);
          gathered_.push_back(exact);
          return nullptr;
        }
      }
      // Nothing to draw meanwhile (or off-screen, where frames repeat exactly): wait for it.
      if (!img) img = takePrepared(exact, true);
      if (img) {
        noteUse(path, w, h);
        return img;
      }
    }
  }
  bool firstSight = !seen_.count(path);
  if (gathering_ && firstSight) {
    // Made with the frame's other new pictures, side by side, before the frame is resolved again.
    queue({path, exact, w, h, nullptr}, true);
    gathered_.push_back(exact);
    return nullptr;
  }
  bool makeExact = steady(exact) || firstSight;
  int bw = w, bh = h;
  std::string stepped;
  if (!makeExact) {
    // A size in steps.
    if (natural) {
      float s = scaleStep(std::max(pixelW / naturalW, pixelH / naturalH));
      bw = std::clamp(static_cast<int>(std::ceil(naturalW * s)), 1, kMaxSide);
      bh = std::clamp(static_cast<int>(std::ceil(naturalH * s)), 1, kMaxSide);
    } else {
      bw = side(scaleStep(std::max(pixelW, 1.0f)));
      bh = side(scaleStep(std::max(pixelH, 1.0f)));
    }
    stepped = path + "|~" + std::to_string(bw) + "x" + std::to_string(bh);
    if (const RasterImage* img = find(stepped)) return img;
  }
  const std::string& key = makeExact ? exact : stepped;
  // With stand-ins, a picture already drawn at another size keeps being drawn at that one
  // while a worker makes the new size: no frame of an animation waits for a rasterisation.
  const RasterImage* img = store_ && standIns_ ? standIn(path, bw) : nullptr;
  if (!makeExact) dropSteps(path);  // after choosing: the stand-in is in use this frame
  // An animated size with nothing to stand in joins its animation once a worker made it.
  if (img || (store_ && standIns_ && !makeExact)) {
    Job job{path, key, bw, bh, nullptr};
    job.keep = !makeExact && !resizing();  // steps are kept at once: a zoom passes the same few every time
    queue(std::move(job));
    return img;
  }
  const RasterImage* made = load(path, key, bw, bh, true);
  if (makeExact && !failed_.count(path)) noteUse(path, w, h);
  return made;
}

void TextureCache::dropSteps(const std::string& path) {
  // An animation passes each step once: the ones it left behind are not drawn again soon.
  std::string prefix = path + "|~";
  for (auto it = entries_.begin(); it != entries_.end();)
    if (it->second.lastUsed < frame_ && it->first.compare(0, prefix.size(), prefix) == 0) {
      bytes_ -= it->second.image->bytes();
      it = entries_.erase(it);
    } else {
      ++it;
    }
}

const RasterImage* TextureCache::load(const std::string& path, const std::string& key, int width, int height, bool svg) {
  // The store first: a file read instead of a rasterisation.
  std::string content = svg && store_ && width > 0 && height > 0 ? contentKeyOf(path) : "";
  if (!content.empty())
    if (auto stored = this->stored(content, width, height)) {
      ++loads_;
      ++storeReads_;
      seen_.insert(path);
      if (key == exactKey(path, width, height)) {
        std::lock_guard lock(mutex_);
        onDisk_.insert(key);
      }
      return put(key, std::move(*stored));
    }
  RasterImage img;
  bool ok = svg ? rasterise(path, width, height, img, store_ ? &usePool() : pool_) : decode(path, img);
  if (ok && svg) ++rasterised_;
  if (!ok) {
    failed_.insert(path);
    ENG_WARN("texture cache", "picture '" + path + "' could not be read (" + SDL_GetError() + "); a placeholder is drawn");
    return placeholder();
  }
  // A step of an animated size is kept at once (a zoom passes the same few steps every time);
  // an exact size once it held still (settle).
  if (!content.empty() && !resizing() && key != exactKey(path, width, height) && img.width == width && img.height == height)
    queue({path, content, width, height, std::make_shared<RasterImage>(img)});  // written by a worker
  ++loads_;
  seen_.insert(path);
  return put(key, std::move(img));
}

// =============================================================================================
// Frames, the budget and the built-in pictures
// =============================================================================================

void TextureCache::beginFrame() {
  ++frame_;
  // Without threads, what was queued ahead is done in a slice of each frame.
  runQueuedFor(kFrameSlice);
  // Pictures the workers finished join the cache (and its budget).
  if (store_) {
    std::unordered_map<std::string, RasterImage> ready;
    {
      std::lock_guard lock(mutex_);
      ready.swap(prepared_);
    }
    for (auto& [key, img] : ready) {
      ++loads_;
      seen_.insert(key.substr(0, key.rfind('|')));
      put(key, std::move(img));
      // Made for a scene about to show: kept over what the current one drew for a while,
      // so that the budget does not let it go before its first frame.
      entries_[key].lastUsed = frame_ + kPreparedGrace;
    }
  }
  // Sizes and turns that did not hold still (animations) are forgotten after a while.
  if (frame_ % 64 == 0) {
    std::erase_if(stability_, [this](const auto& entry) { return entry.second.lastFrame + kStableFrames < frame_; });
    // Sizes left before they held still (a window being resized) are never kept.
    std::erase_if(settling_, [this](const auto& entry) { return entry.second.lastFrame + 2 < frame_; });
  }
}

bool TextureCache::steady(const std::string& key) {
  Stability& st = stability_[key];
  if (st.lastFrame + 1 == frame_) {
    ++st.frames;
  } else if (st.lastFrame != frame_) {
    st.frames = 1;
  }
  st.lastFrame = frame_;
  if (st.frames < kStableFrames) return false;
  stability_.erase(key);
  return true;
}

const RasterImage* TextureCache::put(const std::string& key, RasterImage image) {
  if (auto it = entries_.find(key); it != entries_.end()) {
    bytes_ -= it->second.image->bytes();
    entries_.erase(it);
  }
  auto owned = std::make_unique<RasterImage>(std::move(image));
  owned->id = ++nextId_;
  if (!owned->opaque) owned->opaque = allOpaque(*owned);  // a worker may have found it already
  const RasterImage* raw = owned.get();
  bytes_ += owned->bytes();
  entries_.emplace(key, Entry{std::move(owned), frame_});
  if (bytes_ > budgetBytes_ || entries_.size() > budgetCount_) evict();
  return raw;
}

void TextureCache::evict() {
  std::vector<std::pair<unsigned long, std::string>> old;
  for (auto& [key, e] : entries_)
    if (e.lastUsed < frame_) old.emplace_back(e.lastUsed, key);
  std::sort(old.begin(), old.end());
  for (auto& [used, key] : old) {
    if (bytes_ <= budgetBytes_ * 3 / 4 && entries_.size() <= budgetCount_ * 3 / 4) break;
    auto it = entries_.find(key);
    bytes_ -= it->second.image->bytes();
    entries_.erase(it);
  }
}

const RasterImage* TextureCache::builtIn(std::unique_ptr<RasterImage>& slot, int size, int kind) {
  if (slot) return slot.get();
  slot = std::make_unique<RasterImage>();
  slot->width = slot->height = size;
  slot->pixels.resize(static_cast<size_t>(size) * size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      uint32_t px = 0xffffffffu;
      if (kind == 0) {
        // Magenta and black checker with a white cross: plainly not a real picture.
        bool cross = std::abs(x - y) <= 1 || std::abs(x + y - (size - 1)) <= 1;
        bool magenta = ((x / 8) + (y / 8)) % 2 == 0;
        px = cross ? 0xffffffffu : magenta ? 0xffff00ffu : 0xff000000u;
      } else if (kind == 2) {
        float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2 - 1;
        float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2 - 1;
        float a = std::clamp((1 - std::sqrt(dx * dx + dy * dy)) * 4, 0.0f, 1.0f);
        px = (static_cast<uint32_t>(a * 255) << 24) | 0x00ffffffu;
      }
      slot->pixels[static_cast<size_t>(y) * size + x] = px;
    }
  premultiply(slot->pixels);
  return slot.get();
}

const RasterImage* TextureCache::placeholder() { return builtIn(placeholder_, 64, 0); }
const RasterImage* TextureCache::white() { return builtIn(white_, 4, 1); }
const RasterImage* TextureCache::dot() { return builtIn(dot_, 64, 2); }

}  // namespace eng
