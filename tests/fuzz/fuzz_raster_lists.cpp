// Any bytes as a scene's picture list and label list in the raster cache's folder: reading
// never crashes or reads past the caps, every entry taken is a valid one that reads back
// the same once saved, and the folder stays within its budget.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/log.h"
#include "platform/render/raster_store.h"
#include "platform/render/text_renderer.h"

namespace {

void plant(const std::filesystem::path& file, const uint8_t* data, size_t size) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// True when a path names its parent folder anywhere.
bool climbs(const std::string& path) {
  size_t start = 0;
  for (;;) {
    size_t end = path.find('/', start);
    if (path.compare(start, end == std::string::npos ? std::string::npos : end - start, "..") == 0) return true;
    if (end == std::string::npos) return false;
    start = end + 1;
  }
}

std::uintmax_t folderBytes(const std::filesystem::path& dir) {
  std::uintmax_t total = 0;
  for (auto& e : std::filesystem::recursive_directory_iterator(dir))
    if (e.is_regular_file()) total += (e.file_size() + 4095) / 4096 * 4096;
  return total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::filesystem::path dir = [] {
    eng::Log::setStderr(false);
    return std::filesystem::temp_directory_path() / ("dressup-fuzz-lists-" + std::to_string(::getpid()));
  }();
  constexpr std::uint64_t kBudget = 64u << 10;
  std::filesystem::remove_all(dir);
  plant(dir / "scenes" / "Show.txt", data, size);
  plant(dir / "labels" / "Show.txt", data, size);
  eng::RasterStore store(dir);
  store.setBudget(kBudget);

  std::vector<eng::RasterStore::Use> uses = store.sceneList("Show");
  if (uses.size() > eng::RasterStore::kMaxListLines) __builtin_trap();
  for (const auto& u : uses)
    if (u.width <= 0 || u.height <= 0 || u.width > 8192 || u.height > 8192 || u.path.empty() || climbs(u.path) ||
        u.path.front() == '/')
      __builtin_trap();
  if (store.saveSceneList("Show", uses)) {
    std::vector<eng::RasterStore::Use> back = store.sceneList("Show");
    if (back.size() != uses.size()) __builtin_trap();
    for (size_t i = 0; i < back.size(); ++i)
      if (back[i].path != uses[i].path || back[i].width != uses[i].width || back[i].height != uses[i].height ||
          back[i].unused != uses[i].unused)
        __builtin_trap();  // a saved list reads back as it was
  }

  std::vector<std::string> lines = store.readList("labels", "Show");
  if (lines.size() > eng::RasterStore::kMaxListLines) __builtin_trap();
  for (const std::string& line : lines) {
    if (line.size() > eng::RasterStore::kMaxLineBytes) __builtin_trap();
    eng::TextRenderer::Request r;
    if (!eng::TextRenderer::parseLine(line, r)) continue;
    eng::TextRenderer::Request again;
    r.run.text = &r.text;
    r.run.font = &r.family;
    if (!eng::TextRenderer::parseLine(eng::TextRenderer::lineOf(r), again) || again.key != r.key) __builtin_trap();
  }
  if (folderBytes(dir) > std::max<std::uintmax_t>(kBudget, ((size + 4095) / 4096 * 4096) * 2)) __builtin_trap();
  return 0;
}
