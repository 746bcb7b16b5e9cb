// Rasterised pictures kept on disk between runs, in a folder of the cache: one file per
// picture content and pixel size, named by the SHA-256 of the source file's bytes and the
// size, holding the premultiplied pixels (or, with setPacking, the same packed into runs)
// behind a small header and a checksum. Reading one back costs a file read instead of a rasterisation.
//
// The folder is not trusted: a file is read only when it is a regular file no larger than
// the size its name implies (exactly that size unpacked; lists: at most kMaxListBytes), opened without following a link or
// waiting on a FIFO. Anything else at a cache name (short, another size, a failed checksum,
// a link, a FIFO, a huge file) is dropped and the picture rasterised again. Files are written
// under an exclusively created temporary with a random name and renamed into place, so a
// reader never sees half of one and a planted link is never written through; there is no
// fsync, as a lost cache file only costs a rasterisation.
//
// The folder is bounded: its files count against a byte budget, and the least recently used
// go first (the order is kept in memory, from the files' times at the first write and
// touched on each read). Below a floor of free space on its file system the store writes
// nothing and lets its oldest files go, so the cache never takes the room the player's files
// need. Every function may be called from any thread.
//
// Scene lists: the pictures (path and pixel size) a scene drew, one per line, so a later run
// can prepare them before the scene shows; other kinds of list (labels) are kept the same
// way.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/raster.h"

namespace eng {

class RasterStore {
 public:
  static constexpr std::uint64_t kDefaultBudget = std::uint64_t{512} << 20;  // a whole session at 1080x1920 keeps about 320 MB
  static constexpr std::uintmax_t kMaxListBytes = 256u << 10;
  static constexpr size_t kMaxListLines = 1024;
  static constexpr size_t kMaxLineBytes = 4096;
  // Temporaries of the store's writes start with this.
  static constexpr const char* kTemporaryPrefix = ".raster-tmp-";

  // A read-only store (the build's prebuilt one) never writes, drops or touches a file.
  explicit RasterStore(std::filesystem::path folder, bool writable = true);
  ~RasterStore();
  const std::filesystem::path& folder() const { return folder_; }
  // Writes pictures packed into runs where that saves an eighth or more of their bytes (the
  // browser's storage, held in memory); unpacked ones read faster. Both are always read.
  void setPacking(bool on) { packing_ = on; }

  // Hex SHA-256 of a source file's bytes.
  static std::string contentKey(std::string_view bytes);

  // The picture of that content at exactly width x height, or nothing (missing or damaged).
  std::optional<RasterImage> load(const std::string& contentKey, int width, int height) const;
  // Writes the picture for that content; false when it could not be written (or the budget
  // or the free space does not allow it).
  bool save(const std::string& contentKey, const RasterImage& image) const;
  std::filesystem::path fileFor(const std::string& contentKey, int width, int height) const;

  struct Use {
    std::string path;
    int width = 0, height = 0;
    int unused = 0;  // visits of the scene since it was last drawn
  };
  // The pictures a scene drew (empty when unknown or unreadable). Lines naming anything but
  // an SVG asset path at a sane size are skipped.
  std::vector<Use> sceneList(const std::string& scene) const;
  bool saveSceneList(const std::string& scene, const std::vector<Use>& uses) const;

  // A scene's list of one kind ("scenes" for its pictures, "labels" for its labels): the
  // lines of `<kind>/<scene>.txt`, empty when there is none; at most kMaxListLines lines of
  // at most kMaxLineBytes are read. Saving writes it whole or not at all (lines holding a
  // line break, or too long, are left out).
  bool hasList(const std::string& kind, const std::string& scene) const;
  std::vector<std::string> readList(const std::string& kind, const std::string& scene) const;
  bool saveList(const std::string& kind, const std::string& scene, const std::vector<std::string>& lines) const;

  // The lines of a list's text as readList takes them (capped, no empty or overlong line).
  static std::vector<std::string> splitList(std::string_view text);
  // The pixels of a picture `width` wide as the store packs them, and back: unpacking fills
  // all of `pixels` (sized by the caller) and uses every byte, or says false.
  static std::string packPixels(const std::vector<uint32_t>& pixels, int width);
  static bool unpackPixels(std::string_view packed, std::vector<uint32_t>& pixels, int width);
  // One line of a scene list; false when it is not a valid one.
  static bool parseUse(std::string_view line, Use& out);

  // Budget for every file of the folder together; lowering it lets the oldest files go now.
  void setBudget(std::uint64_t bytes);
  std::uint64_t budget() const;
  // Bytes of the store's files in the folder, as the store counts them (after the first
  // write or trim; 0 before).
  std::uint64_t bytesHeld() const;
  // Free bytes of the folder's file system, and its size; tests replace the probe.
  struct Space {
    std::uint64_t free = 0, total = 0;
  };
  void setSpaceProbe(std::function<std::optional<Space>(const std::filesystem::path&)> probe);
  // Free space the store always leaves on its file system: 64 MB, or 5 % of a file system
  // up to 20 GB.
  static std::uint64_t freeFloor(const Space& space);
  // Reads the folder (removing stale temporaries and anything not a file of the store at a
  // cache name) and lets the oldest files go until it is within its budget.
  void trim() const;

 private:
  struct Index;
  // Makes room for `bytes` more under name `rel`; false when the write must not happen.
  bool admit(const std::string& rel, std::uint64_t bytes) const;
  void settle(const std::string& rel, std::uint64_t reserved, std::uint64_t written) const;
  void touch(const std::string& rel) const;
  void drop(const std::filesystem::path& file) const;
  bool write(const std::string& rel, const std::vector<std::pair<const void*, size_t>>& parts) const;

  std::filesystem::path folder_;
  bool writable_;
  bool packing_ = false;
  std::unique_ptr<Index> index_;
};

}  // namespace eng
