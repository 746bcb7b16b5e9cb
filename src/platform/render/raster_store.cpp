/*
 * Turns keys, sizes and scene names into file paths under one folder, and moves pictures and text
 * lists between memory and those files. Both kinds of save build their content in memory and hand
 * it to writeReplacing, while load passes a picture on after its header, length and checksum have
 * matched. Scene lists are a text format layered on the general list functions. The members are
 * const and the one shared mutable value is an atomic counter, so the code takes no lock.
 */
#include "platform/render/raster_store.h"

#include <atomic>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

#include "platform/io/sha256.h"

namespace eng {
namespace {

constexpr char kMagic[4] = {'D', 'R', 'S', 'T'};
constexpr uint32_t kVersion = 1;
constexpr int kMaxSide = 8192;

// Written and read as raw memory, so field order, sizes and byte order are the file format: 16
// bytes of small fields, then the checksum. A layout change needs a new kVersion, which makes load
// refuse older files.
struct Header {
  char magic[4];
  uint32_t version;
  int32_t width, height;
  uint64_t checksum;
};

// Two running sums over 64-bit words (Fletcher-like): catches flipped, zeroed and moved data.
uint64_t checksum(const std::vector<uint32_t>& pixels) {
  // b adds up each intermediate a, so order counts: from a start s, words 1, 2 give b = 2s + 4,
  // but 2, 1 give 2s + 5. The nonzero start lets zero words change b too. Overflow wraps, as the
  // type is unsigned.
  uint64_t a = 0x9E3779B97F4A7C15ull, b = 0;
  size_t words = pixels.size() / 2;
  const auto* p = reinterpret_cast<const unsigned char*>(pixels.data());
  for (size_t i = 0; i < words; ++i) {
    uint64_t v;
    std::memcpy(&v, p + i * 8, 8);
    a += v;
    b += a;
  }
  // An odd pixel count leaves one pixel outside the 8-byte words: 3x3 gives four words and this
  // last one.
  if (pixels.size() % 2) a += pixels.back(), b += a;
  return a ^ (b * 0xBF58476D1CE4E5B9ull);
}

// Writes bytes under a temporary name beside `target` and renames it into place.
bool writeReplacing(const std::filesystem::path& target, const std::vector<std::pair<const void*, size_t>>& parts) {
  // Shared by all threads, so two saves of the same target in this process get different temporary
  // names.
  static std::atomic<unsigned> counter{0};
  std::error_code ec;
  // An error here is not tested: without the folder the stream fails to open, and the good() check
  // below catches that.
  std::filesystem::create_directories(target.parent_path(), ec);
  auto temp = target;
  temp += ".tmp" + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()) % 100000) + "-" +
          std::to_string(counter++);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    for (auto& [data, size] : parts) out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out.good()) {
      out.close();
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::filesystem::rename(temp, target, ec);
  if (ec) std::filesystem::remove(temp, ec);
  return !ec;
}

}  // namespace

std::string RasterStore::contentKey(std::string_view bytes) { return sha256Hex(bytes); }

std::filesystem::path RasterStore::fileFor(const std::string& key, int width, int height) const {
  return folder_ / (key + "-" + std::to_string(width) + "x" + std::to_string(height) + ".raw");
}

std::optional<RasterImage> RasterStore::load(const std::string& key, int width, int height) const {
  // Checked before any file access, which also bounds the allocation below to 8192 x 8192 x 4
  // bytes, 256 MiB.
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
  std::ifstream in(fileFor(key, width, height), std::ios::binary);
  if (!in) return std::nullopt;
  Header h{};
  if (!in.read(reinterpret_cast<char*>(&h), sizeof h) || std::memcmp(h.magic, kMagic, 4) != 0 || h.version != kVersion ||
      h.width != width || h.height != height)
    return std::nullopt;
  // The file holds size and pixels alone, so id, origin and opaque keep their defaults.
  RasterImage img;
  img.width = width;
  img.height = height;
  img.pixels.resize(static_cast<size_t>(width) * height);
  auto bytes = static_cast<std::streamsize>(img.pixels.size() * 4);
  // The peek rejects a file with extra bytes after the pixels.
  if (!in.read(reinterpret_cast<char*>(img.pixels.data()), bytes) || in.peek() != std::char_traits<char>::eof()) return std::nullopt;
  if (checksum(img.pixels) != h.checksum) return std::nullopt;
  return img;
}

bool RasterStore::save(const std::string& key, const RasterImage& img) const {
  if (img.width <= 0 || img.height <= 0 || img.pixels.size() != static_cast<size_t>(img.width) * img.height) return false;
  Header h{};
  std::memcpy(h.magic, kMagic, 4);
  h.version = kVersion;
  h.width = img.width;
  h.height = img.height;
  h.checksum = checksum(img.pixels);
  return writeReplacing(fileFor(key, img.width, img.height), {{&h, sizeof h}, {img.pixels.data(), img.pixels.size() * 4}});
}

namespace {
std::filesystem::path listFile(const std::filesystem::path& folder, const std::string& kind, const std::string& scene) {
  std::string safe;
  // Separators and dots become underscores, so "menu/main.2" gives "menu_main_2" and stays one
  // file name. The cast matters because isalnum is undefined for negative char values.
  for (char c : scene) safe += std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' ? c : '_';
  return folder / kind / (safe + ".txt");
}
}  // namespace

bool RasterStore::hasList(const std::string& kind, const std::string& scene) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(listFile(folder_, kind, scene), ec);
}

std::vector<std::string> RasterStore::readList(const std::string& kind, const std::string& scene) const {
  std::vector<std::string> lines;
  std::ifstream in(listFile(folder_, kind, scene));
  for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
  return lines;
}

bool RasterStore::saveList(const std::string& kind, const std::string& scene, const std::vector<std::string>& lines) const {
  std::string text;
  for (const std::string& l : lines)
    if (l.find('\n') == std::string::npos) text += l + "\n";
  // An empty list still writes a file, so hasList can tell it from a list never saved.
  return writeReplacing(listFile(folder_, kind, scene), {{text.data(), text.size()}});
}

std::vector<RasterStore::Use> RasterStore::sceneList(const std::string& scene) const {
  std::vector<Use> out;
  for (const std::string& line : readList("scenes", scene)) {
    std::istringstream words(line);
    Use u;
    if (!(words >> u.width >> u.height) || u.width <= 0 || u.height <= 0 || u.width > kMaxSide || u.height > kMaxSide) continue;
    // The rest of the line is the path, so spaces inside it survive: "540 960 ui/big hat.png"
    // yields "ui/big hat.png".
    words >> std::ws;
    std::getline(words, u.path);
    if (!u.path.empty()) out.push_back(std::move(u));
  }
  return out;
}

bool RasterStore::saveSceneList(const std::string& scene, const std::vector<Use>& uses) const {
  std::vector<std::string> lines;
  for (const Use& u : uses) lines.push_back(std::to_string(u.width) + " " + std::to_string(u.height) + " " + u.path);
  return saveList("scenes", scene, lines);
}

}  // namespace eng
