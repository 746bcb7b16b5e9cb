// Rasterised pictures kept on disk between runs, in a folder of the cache: one file per
// picture content and pixel size, named by the SHA-256 of the source file's bytes and the
// size, holding the raw premultiplied pixels behind a small header and a checksum. Reading
// one back costs a file read instead of a rasterisation.
//
// A file that is short, holds another size or fails its checksum is ignored (the picture is
// rasterised again and the file replaced). Files are written under a temporary name and
// renamed into place, so a reader never sees half of one; there is no fsync, as a lost
// cache file only costs a rasterisation. Every function may be called from any thread.
//
// Scene lists: the pictures (path and pixel size) a scene drew last time, one per line, so
// a later run can prepare them before the scene shows; other kinds of list (labels) are kept
// the same way.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/raster.h"

namespace eng {

class RasterStore {
 public:
  explicit RasterStore(std::filesystem::path folder) : folder_(std::move(folder)) {}
  const std::filesystem::path& folder() const { return folder_; }

  // Hex SHA-256 of a source file's bytes.
  static std::string contentKey(std::string_view bytes);

  // The picture of that content at exactly width x height, or nothing (missing or damaged).
  std::optional<RasterImage> load(const std::string& contentKey, int width, int height) const;
  // Writes the picture for that content; false when it could not be written.
  bool save(const std::string& contentKey, const RasterImage& image) const;
  std::filesystem::path fileFor(const std::string& contentKey, int width, int height) const;

  struct Use {
    std::string path;
    int width = 0, height = 0;
  };
  // The pictures a scene drew last time (empty when unknown or unreadable).
  std::vector<Use> sceneList(const std::string& scene) const;
  bool saveSceneList(const std::string& scene, const std::vector<Use>& uses) const;

  // A scene's list of one kind ("scenes" for its pictures, "labels" for its labels): the
  // lines of `<kind>/<scene>.txt`, empty when there is none. Saving writes it whole or not
  // at all (lines holding a line break are left out).
  bool hasList(const std::string& kind, const std::string& scene) const;
  std::vector<std::string> readList(const std::string& kind, const std::string& scene) const;
  bool saveList(const std::string& kind, const std::string& scene, const std::vector<std::string>& lines) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace eng
