// Pictures of the renderer, by key, with a bounded size: sprites and textures (SVG is
// rasterised at the size it is drawn; PNG and JPEG are decoded at their own size), labels
// (made by the text renderer) and a few built-in ones (a placeholder checker for missing
// pictures, a white square, a soft dot).
//
// SVG sizes: a picture seen for the first time, or asked for at the same size three frames
// running, is rasterised at exactly that size, so a still screen is copied pixel for pixel.
// While its size keeps changing (an animated scale) it is drawn from rasters in steps of
// about 9%, so an animation reuses a few of them instead of rasterising every frame; a step
// the animation has left is dropped when it reaches the next.
// Least recently used pictures go first once the budget is exceeded; those used in the
// current frame always stay.
//
// With a raster store (useStore), SVG rasters are also kept on disk between runs, and the job
// pool's workers prepare pictures ahead of need. Only sizes that held still are kept on disk and
// listed: while the output keeps its size, at once; within kSettleFrames frames of a change
// of the output's size (a window being resized), only a size drawn in kSettleFrames frames,
// or still drawn when its scene is left or the game ends. So the sizes a window passes
// through while it is resized stay in memory only. Outside a resize the steps of an
// animated size are kept as they are made: a few per octave of scale, the same every time: `prepareScene` queues every picture
// the scene drew last time (read back from disk, or rasterised and written), so that by the time the scene shows they are in
// memory. A picture asked for while its preparation is still running is drawn from another ready size of it when stand-ins are
// allowed (a window: no stall), and waited for otherwise (off-screen frames stay the same from run to run). With stand-ins, a new
// size of a picture drawn before is likewise made by a worker while the old one is drawn, and an animated size with no other size
// ready is left out until it is made; only a picture's first still size is made on the frame that needs it.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/job_pool.h"
#include "platform/render/raster.h"
#include "platform/render/raster_store.h"

namespace eng {

class TextureCache {
 public:
  TextureCache() = default;
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The picture at asset `path` for drawing at about pixelW x pixelH. `naturalW/H` is its
  // own size (0 when unknown). A missing or unreadable picture gives the placeholder; an
  // unreadable one is reported once per path (missing ones were reported when looked up).
  const RasterImage* picture(const std::string& path, bool missing, float naturalW, float naturalH, float pixelW, float pixelH);

  const RasterImage* placeholder();
  const RasterImage* white();
  const RasterImage* dot();

  // Keyed pictures made elsewhere (labels, turned pictures). `put` gives the picture an id.
  const RasterImage* find(const std::string& key);
  const RasterImage* put(const std::string& key, RasterImage image);
  // True once `key` has been asked about in three frames running, this one included; the
  // count then starts again.
  bool steady(const std::string& key);

  // Marks the start of a frame (for the least-recently-used order and size stability).
  void beginFrame();
  unsigned long frame() const { return frame_; }
  // The output's size in pixels this frame (a change means the window is being resized).
  void setOutputSize(int width, int height);
  // True within kSettleFrames frames of a change of the output's size.
  bool resizing() const { return outputChanged_ > 0 && frame_ < outputChanged_ + kSettleFrames; }
  void setBudget(size_t bytes, size_t count) {
    budgetBytes_ = bytes;
    budgetCount_ = count;
  }
  size_t bytes() const { return bytes_; }
  size_t count() const { return entries_.size(); }
  // Number of pictures rasterised or decoded so far.
  size_t loads() const { return loads_; }

  // The raster scale step used while a size changes: the smallest step >= scale.
  static float scaleStep(float scale);

  // Prepares pictures on `jobs` (the engine's), given before the first picture is prepared.
  void useJobs(JobPool& jobs);
  // Keeps SVG rasters in `folder` between runs and prepares pictures on the job pool: the
  // engine's, or without one a pool of `workers` threads of the cache's own. `prebuilt` is a
  // read-only store made at build time, read when `folder` has no raster. Where the pool has
  // no threads (`workers` 0, a page without threads) the work is done on this thread
  // (runQueuedFor).
  void useStore(const std::filesystem::path& folder, int workers = 2, const std::filesystem::path& prebuilt = {});
  const RasterStore* store() const { return store_.get(); }
  const RasterStore* prebuiltStore() const { return prebuilt_.get(); }
  // Draw another ready size of a picture whose new size is still being made.
  void allowStandIns(bool on) { standIns_ = on; }
  // Queues the SVG picture at path for width x height on the workers (no store: nothing);
  // with `keep` the raster is written to the store once made.
  void prepare(const std::string& path, int width, int height, bool keep = true);
  // Frames a size must be drawn in before it is kept on disk and listed.
  static constexpr int kSettleFrames = 30;
  // Visits of a scene a listed picture may go undrawn before its list forgets it.
  static constexpr int kForgetVisits = 4;
  // Bytes of pictures prepared ahead for one scene. They arrive while the last scene's pictures
  // are still drawn and kept, so both are in memory at once: this cap is what a scene change
  // adds to the peak (a competition in a 1080 x 1920 window with a full raster cache).
  static constexpr size_t kMaxPrepareBytes = size_t{32} << 20;
  // Queues every picture `scene` drew last time.
  void prepareScene(const std::string& scene);
  // Names the scene being drawn: on a change the last scene's pictures are written as its
  // list and the new one's are prepared (when nobody prepared them before).
  void useScene(const std::string& scene);
  const std::string& scene() const { return scene_; }
  // Called by prepareScene with the scene's name (the labels are prepared alongside).
  void onPrepareScene(std::function<void(const std::string&)> hook) { prepareHook_ = std::move(hook); }
  // Blocks until the workers have nothing left to do (tests, benchmarks).
  void finishPreparing();
  // Holds queued work back while paused (tests of pictures not ready yet).
  void pausePreparing(bool paused);
  // Number of rasters read back from the store so far.
  size_t storeReads() const { return storeReads_; }
  // SVG rasterisations so far (on any thread, ahead of need or for a frame).
  size_t rasterised() const { return rasterised_; }
  // Without threads (a page built without them, or a pool of none), the queued work is done
  // on this thread: at the start of each frame for up to kFrameSlice, and whenever a frame
  // waits for a picture.
  static constexpr std::chrono::milliseconds kFrameSlice{6};
  void runQueuedFor(std::chrono::steady_clock::duration slice);
  // While gathering (with a store), a picture seen for the first time is queued ahead of the
  // rest and left out (nullptr). makeGathered then makes the queued ones on the workers and
  // this thread at once, and says whether any were: the frame is then resolved again.
  void gatherNew(bool on) { gathering_ = on && store_; }
  bool makeGathered();
  // With stand-ins, a picture whose preparation is still running is gathered the same way.
  // True when a gathered picture is still being made.
  bool gatheredPending();
  // Lets the gathered pictures be made in their own time (a frame not drawn yet gathers
  // them again next time).
  void dropGathered() { gathered_.clear(); }
  bool standInsAllowed() const { return standIns_; }

 private:
  struct Entry {
    std::unique_ptr<RasterImage> image;
    unsigned long lastUsed = 0;
  };
  struct Stability {
    int frames = 0;
    unsigned long lastFrame = 0;
  };
  const RasterImage* load(const std::string& path, const std::string& key, int width, int height, bool svg);
  struct Job {
    std::string path, key;
    int width = 0, height = 0;
    std::shared_ptr<RasterImage> save;  // a finished raster to write, instead of making one
    bool urgent = false;                // a frame waits for it
    bool keep = false;                  // written to the store once made
  };
  // A turn of the pool at the queue: runs the front job unless paused or stopping.
  void runQueued();
  // Asks the pool for a turn at the queue (the lock is not held).
  void submitTurn(bool urgent);
  JobPool& usePool();
  // Whether the pool pictures are prepared on (or will be) has threads.
  bool threaded() const;
  // Runs the front job on this thread (the lock is held on entry and on return).
  void runNext(std::unique_lock<std::mutex>& lock);
  // Runs the queued job of `key` on this thread, or waits while another thread makes it
  // (the lock is held).
  void makeOrWait(const std::string& key, std::unique_lock<std::mutex>& lock);
  void queue(Job job, bool urgent = false);
  const RasterImage* takePrepared(const std::string& key, bool wait);
  const RasterImage* standIn(const std::string& path, int width);
  const std::string& contentKeyOf(const std::string& path);
  std::optional<RasterImage> stored(const std::string& content, int width, int height) const;
  void noteUse(const std::string& path, int width, int height);
  // Lists an exact size that held still and writes it to the store unless it is there.
  void settle(const std::string& key, bool now = false);
  // Settles the sizes drawn in the latest frame (a scene is left, the game ends); `now`
  // writes on this thread.
  void settleCurrent(bool now);
  const RasterImage* builtIn(std::unique_ptr<RasterImage>& slot, int size, int kind);
  void evict();
  // Forgets the rasters in steps of path not drawn this frame.
  void dropSteps(const std::string& path);

  std::unordered_map<std::string, Entry> entries_;
  std::unordered_map<std::string, Stability> stability_;
  std::set<std::string> failed_;
  std::set<std::string> seen_;
  std::unique_ptr<RasterImage> placeholder_, white_, dot_;
  unsigned long frame_ = 1;
  uint64_t nextId_ = 0;
  size_t bytes_ = 0;
  size_t loads_ = 0;
  size_t budgetBytes_ = 80u << 20;
  size_t budgetCount_ = 4096;

  std::unique_ptr<RasterStore> store_, prebuilt_;
  bool standIns_ = false;
  bool gathering_ = false;
  std::vector<std::string> gathered_;  // keys queued while gathering this frame
  size_t storeReads_ = 0;
  std::atomic<size_t> rasterised_{0};
  std::unordered_map<std::string, std::string> contentKeys_;  // path -> hash of its bytes
  std::string scene_;
  std::function<void(const std::string&)> prepareHook_;
  std::vector<RasterStore::Use> sceneUses_;
  std::unordered_map<std::string, bool> sceneUseKeys_;  // listed keys -> drawn in this visit
  std::set<std::string> preparedScenes_;
  struct Settling {
    std::string path;
    int width = 0, height = 0, frames = 0;
    unsigned long lastFrame = 0, firstSeen = 0;  // firstSeen keeps the list in the order drawn
  };
  unsigned long settlingNo_ = 0;
  int outW_ = 0, outH_ = 0;
  unsigned long outputChanged_ = 0;                     // the frame the output last changed size
  std::unordered_map<std::string, Settling> settling_;  // exact sizes drawn, not listed yet
  JobPool* pool_ = nullptr;
  std::unique_ptr<JobPool> ownPool_;  // made without the engine's (tests, tools)
  int ownWorkers_ = 2;
  JobPool::Key jobKey_ = 0;
  bool trimmed_ = false;
  // Shared with the workers, under mutex_.
  std::mutex mutex_;
  std::condition_variable done_;
  std::deque<Job> jobs_;
  std::set<std::string> inFlight_;  // keys queued or being made
  std::set<std::string> onDisk_;    // exact keys read from or written to the store
  std::unordered_map<std::string, RasterImage> prepared_;
  size_t busy_ = 0;
  bool stopping_ = false, paused_ = false;
};

}  // namespace eng
