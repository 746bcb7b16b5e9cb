#include "platform/render/raster_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

#include "platform/core/log.h"
#include "platform/core/warn.h"
#include "platform/io/atomic_file.h"
#include "platform/io/sha256.h"

namespace eng {
namespace {

constexpr char kMagic[4] = {'D', 'R', 'S', 'T'};
constexpr uint32_t kVersion = 1;        // the pixels as they are
constexpr uint32_t kPackedVersion = 2;  // the pixels packed (packPixels)
constexpr int kMaxSide = 8192;
constexpr std::time_t kStaleSeconds = 60;
constexpr std::uint64_t kBlock = 4096;  // files are counted in whole blocks, as the disk holds them
const char* const kListKinds[] = {"scenes", "labels"};

struct Header {
  char magic[4];
  uint32_t version;
  int32_t width, height;
  uint64_t checksum;
};
static_assert(sizeof(Header) == 24);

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

void putCount(std::string& out, std::uint64_t v) {
  while (v >= 0x80) {
    out += static_cast<char>((v & 0x7f) | 0x80);
    v >>= 7;
  }
  out += static_cast<char>(v);
}

}  // namespace

// Pictures are mostly transparent margins, flat fills and shapes repeated down the rows, so
// runs of one pixel and runs equal to the row above say most of them in a few bytes. Tokens:
// a count (LEB128) times 4 plus a kind: 0 the pixels follow, 1 one pixel repeated follows,
// 2 the pixels are those of the row above.
std::string RasterStore::packPixels(const std::vector<uint32_t>& px, int width) {
  constexpr size_t kMinRun = 3;  // shorter runs cost more as tokens than as pixels
  const size_t n = px.size(), w = static_cast<size_t>(std::max(width, 1));
  std::string out;
  out.reserve(n);
  size_t i = 0, literal = 0;
  auto flush = [&](size_t end) {
    if (end == literal) return;
    putCount(out, (end - literal) << 2);
    out.append(reinterpret_cast<const char*>(px.data() + literal), (end - literal) * 4);
  };
  while (i < n) {
    size_t run = 1, up = 0;
    while (i + run < n && px[i + run] == px[i]) ++run;
    if (i >= w)
      while (i + up < n && px[i + up] == px[i + up - w]) ++up;
    if (std::max(run, up) < kMinRun) {
      ++i;
      continue;
    }
    flush(i);
    if (up >= run) {
      putCount(out, up << 2 | 2);
      i += up;
    } else {
      putCount(out, run << 2 | 1);
      out.append(reinterpret_cast<const char*>(&px[i]), 4);
      i += run;
    }
    literal = i;
  }
  flush(n);
  return out;
}

bool RasterStore::unpackPixels(std::string_view packed, std::vector<uint32_t>& px, int width) {
  const auto* p = reinterpret_cast<const unsigned char*>(packed.data());
  const auto* end = p + packed.size();
  const size_t total = px.size(), w = static_cast<size_t>(std::max(width, 1));
  size_t at = 0;
  while (at < total) {
    std::uint64_t v = 0;
    for (int shift = 0;; shift += 7) {
      if (p == end || shift > 42) return false;
      const unsigned char b = *p++;
      v |= static_cast<std::uint64_t>(b & 0x7f) << shift;
      if (!(b & 0x80)) break;
    }
    const std::uint64_t count = v >> 2;
    if (count == 0 || count > total - at) return false;
    switch (v & 3) {
      case 0:
        if (static_cast<std::uint64_t>(end - p) / 4 < count) return false;
        std::memcpy(&px[at], p, count * 4);
        p += count * 4;
        break;
      case 1: {
        if (end - p < 4) return false;
        uint32_t c;
        std::memcpy(&c, p, 4);
        p += 4;
        std::fill_n(px.begin() + static_cast<long>(at), count, c);
        break;
      }
      case 2:
        if (at < w) return false;
        for (size_t k = at; k < at + count; ++k) px[k] = px[k - w];
        break;
      default:
        return false;
    }
    at += count;
  }
  return p == end;
}

namespace {

std::uint64_t onDisk(std::uint64_t bytes) { return (bytes + kBlock - 1) / kBlock * kBlock; }

// Names earlier versions gave their temporaries: "<name>.tmp<N>-<K>".
bool earlierTemporary(const std::string& name) {
  size_t at = name.rfind(".tmp");
  if (at == std::string::npos || at == 0) return false;
  size_t dash = name.find('-', at + 4);
  if (dash == std::string::npos || dash == at + 4 || dash + 1 == name.size()) return false;
  auto digits = [&](size_t from, size_t to) {
    return std::all_of(name.begin() + static_cast<long>(from), name.begin() + static_cast<long>(to),
                       [](char c) { return c >= '0' && c <= '9'; });
  };
  return digits(at + 4, dash) && digits(dash + 1, name.size());
}

bool endsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

std::string rasterName(const std::string& key, int width, int height) {
  return key + "-" + std::to_string(width) + "x" + std::to_string(height) + ".raw";
}

std::string listName(const std::string& kind, const std::string& scene) {
  std::string safe;
  for (char c : scene) safe += std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' ? c : '_';
  // A file name stays well inside every file system's limit; a long one keeps a hash of the whole.
  if (safe.size() > 96) safe = safe.substr(0, 80) + "-" + sha256Hex(scene).substr(0, 15);
  return kind + "/" + safe + ".txt";
}

bool readAll(int fd, void* into, size_t bytes) {
  auto* p = static_cast<char*>(into);
  while (bytes > 0) {
    ssize_t n = ::read(fd, p, bytes);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    bytes -= static_cast<size_t>(n);
  }
  return true;
}

std::optional<RasterStore::Space> systemSpace(const std::filesystem::path& folder) {
  struct statvfs vfs {};
  if (::statvfs(folder.c_str(), &vfs) != 0) return std::nullopt;
  return RasterStore::Space{static_cast<std::uint64_t>(vfs.f_bavail) * vfs.f_frsize,
                            static_cast<std::uint64_t>(vfs.f_blocks) * vfs.f_frsize};
}

}  // namespace

// What the store knows of its folder: each file's size on disk and the order of last use.
struct RasterStore::Index {
  std::mutex mutex;
  bool read = false;
  std::uint64_t budget = kDefaultBudget;
  std::uint64_t total = 0;  // files plus writes under way
  std::uint64_t tick = 0;
  struct File {
    std::uint64_t bytes = 0, used = 0;
  };
  std::unordered_map<std::string, File> files;
  std::set<std::pair<std::uint64_t, std::string>> order;  // oldest use first
  std::function<std::optional<Space>(const std::filesystem::path&)> probe = systemSpace;
  std::atomic<bool> warnedFull{false};

  void add(const std::string& rel, std::uint64_t bytes) {
    forget(rel);
    files[rel] = {bytes, ++tick};
    order.emplace(tick, rel);
    total += bytes;
  }
  void forget(const std::string& rel) {
    auto it = files.find(rel);
    if (it == files.end()) return;
    order.erase({it->second.used, rel});
    total -= it->second.bytes;
    files.erase(it);
  }
  // Removes the least recently used file; false when there is none.
  bool evictOldest(const std::filesystem::path& folder) {
    if (order.empty()) return false;
    std::string rel = order.begin()->second;
    ::unlink((folder / rel).c_str());
    forget(rel);
    return true;
  }
};

RasterStore::RasterStore(std::filesystem::path folder, bool writable)
    : folder_(std::move(folder)), writable_(writable), index_(std::make_unique<Index>()) {}
RasterStore::~RasterStore() = default;

std::string RasterStore::contentKey(std::string_view bytes) { return sha256Hex(bytes); }

std::filesystem::path RasterStore::fileFor(const std::string& key, int width, int height) const {
  return folder_ / rasterName(key, width, height);
}

void RasterStore::setBudget(std::uint64_t bytes) {
  {
    std::lock_guard lock(index_->mutex);
    index_->budget = bytes;
  }
  if (writable_) trim();
}

std::uint64_t RasterStore::budget() const {
  std::lock_guard lock(index_->mutex);
  return index_->budget;
}

std::uint64_t RasterStore::bytesHeld() const {
  std::lock_guard lock(index_->mutex);
  return index_->total;
}

void RasterStore::setSpaceProbe(std::function<std::optional<Space>(const std::filesystem::path&)> probe) {
  std::lock_guard lock(index_->mutex);
  index_->probe = std::move(probe);
}

std::uint64_t RasterStore::freeFloor(const Space& space) {
  return std::max<std::uint64_t>(std::uint64_t{64} << 20, std::min<std::uint64_t>(space.total / 20, std::uint64_t{1} << 30));
}

void RasterStore::trim() const {
  if (!writable_) return;
  Index& ix = *index_;
  std::lock_guard lock(ix.mutex);
  if (!ix.read) {
    ix.read = true;
    struct Found {
      std::int64_t seconds, nanos;
      std::string rel;
      std::uint64_t bytes;
    };
    std::vector<Found> found;
    const std::time_t now = std::time(nullptr);
    auto scan = [&](const std::string& sub, std::string_view ending) {
      std::error_code ec;
      const std::filesystem::path dir = sub.empty() ? folder_ : folder_ / sub;
      for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
           it.increment(ec)) {
        const std::string name = it->path().filename().string();
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
        if (name.rfind(kTemporaryPrefix, 0) == 0 || earlierTemporary(name)) {
          // A write cut short; a fresh one of ours may still be under way in another thread.
          if (!S_ISREG(st.st_mode) || earlierTemporary(name) || now - st.st_mtime >= kStaleSeconds) ::unlink(it->path().c_str());
          continue;
        }
        if (!endsWith(name, ending)) continue;
        if (!S_ISREG(st.st_mode)) {
          ::unlink(it->path().c_str());  // a link, FIFO or device at a cache name: never ours
          continue;
        }
        found.push_back({static_cast<std::int64_t>(st.st_mtim.tv_sec), static_cast<std::int64_t>(st.st_mtim.tv_nsec),
                         sub.empty() ? name : sub + "/" + name, onDisk(static_cast<std::uint64_t>(st.st_size))});
      }
    };
    scan("", ".raw");
    for (const char* kind : kListKinds) scan(kind, ".txt");
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
      return std::tie(a.seconds, a.nanos, a.rel) < std::tie(b.seconds, b.nanos, b.rel);
    });
    for (const Found& f : found) ix.add(f.rel, f.bytes);
  }
  while (ix.total > ix.budget && ix.evictOldest(folder_)) {
  }
}

bool RasterStore::admit(const std::string& rel, std::uint64_t bytes) const {
  if (!writable_) return false;
  trim();
  Index& ix = *index_;
  std::lock_guard lock(ix.mutex);
  const std::uint64_t need = onDisk(bytes);
  // One file never takes more than a quarter of the budget.
  if (need > ix.budget / 4) return false;
  if (auto space = ix.probe(folder_)) {
    const std::uint64_t floor = freeFloor(*space);
    if (space->free < floor + need) {
      // Nearly full: nothing more is written, and the oldest files give the room back.
      std::uint64_t freed = 0, shortfall = floor + need - space->free;
      while (freed < shortfall && !ix.order.empty()) {
        auto oldest = ix.files.find(ix.order.begin()->second);
        freed += oldest->second.bytes;
        ix.evictOldest(folder_);
      }
      if (!ix.warnedFull.exchange(true))
        ENG_WARN("raster store", "the disk of " + folder_.string() + " is nearly full: pictures are no longer kept there");
      return false;
    }
  }
  // The file it replaces no longer counts (a failed write leaves it for the next run to count).
  ix.forget(rel);
  while (ix.total + need > ix.budget && ix.evictOldest(folder_)) {
  }
  if (ix.total + need > ix.budget) return false;
  ix.total += need;  // held for the write under way
  return true;
}

void RasterStore::settle(const std::string& rel, std::uint64_t reserved, std::uint64_t written) const {
  std::lock_guard lock(index_->mutex);
  index_->total -= onDisk(reserved);
  if (written > 0) index_->add(rel, onDisk(written));
}

void RasterStore::touch(const std::string& rel) const {
  if (!writable_) return;
  {
    std::lock_guard lock(index_->mutex);
    auto it = index_->files.find(rel);
    if (it != index_->files.end()) {
      index_->order.erase({it->second.used, rel});
      it->second.used = ++index_->tick;
      index_->order.emplace(it->second.used, rel);
    }
  }
  // The next run orders the folder by these times. Not in the browser: its storage would copy
  // each file read back into the page's database again; there the order is that of writing.
#ifndef __EMSCRIPTEN__
  ::utimensat(AT_FDCWD, (folder_ / rel).c_str(), nullptr, AT_SYMLINK_NOFOLLOW);
#endif
}

void RasterStore::drop(const std::filesystem::path& file) const {
  if (!writable_) return;
  struct stat st {};
  if (::lstat(file.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) ::unlink(file.c_str());
  std::string rel = file.lexically_relative(folder_).generic_string();
  std::lock_guard lock(index_->mutex);
  index_->forget(rel);
}

bool RasterStore::write(const std::string& rel, const std::vector<std::pair<const void*, size_t>>& parts) const {
  std::uint64_t bytes = 0;
  for (auto& part : parts) bytes += part.second;
  if (!admit(rel, bytes)) return false;
  const std::filesystem::path target = folder_ / rel;
  const std::filesystem::path dir = target.parent_path();
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (dir != folder_) {
    // A list folder must be a folder of the store's own: a link there is removed, never followed.
    struct stat st {};
    if (::lstat(dir.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) ::unlink(dir.c_str());
    ::mkdir(dir.c_str(), 0755);
  }
  std::vector<std::string_view> views;
  for (auto& part : parts) views.emplace_back(static_cast<const char*>(part.first), part.second);
  const std::filesystem::path temp = writeTemporary(dir, kTemporaryPrefix, views, false);
  bool ok = !temp.empty();
  // rename() replaces whatever is at the name (a link or FIFO included) without following it.
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    ok = false;
  }
  settle(rel, bytes, ok ? bytes : 0);
  return ok;
}

std::optional<RasterImage> RasterStore::load(const std::string& key, int width, int height) const {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
  const std::string rel = rasterName(key, width, height);
  const std::filesystem::path file = folder_ / rel;
  const size_t pixels = static_cast<size_t>(width) * height;
  // The pixels as they are, or packed into fewer bytes than that.
  const auto expected = static_cast<off_t>(sizeof(Header) + pixels * 4);
  auto sane = [&](const struct stat& s) {
    return S_ISREG(s.st_mode) && s.st_size > static_cast<off_t>(sizeof(Header)) && s.st_size <= expected;
  };
  // Looked at before it is opened (a FIFO is never opened) and again once open.
  struct stat st {};
  if (::lstat(file.c_str(), &st) != 0) return std::nullopt;
  if (!sane(st)) {
    drop(file);
    return std::nullopt;
  }
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ELOOP) drop(file);
    return std::nullopt;
  }
  std::optional<RasterImage> out;
  Header h{};
  if (::fstat(fd, &st) == 0 && sane(st) && readAll(fd, &h, sizeof h) && std::memcmp(h.magic, kMagic, 4) == 0 &&
      h.width == width && h.height == height &&
      ((h.version == kVersion && st.st_size == expected) || (h.version == kPackedVersion && st.st_size < expected))) {
    RasterImage img;
    img.width = width;
    img.height = height;
    img.pixels.resize(pixels);
    char extra;
    bool read;
    if (h.version == kVersion) {
      read = readAll(fd, img.pixels.data(), pixels * 4);
    } else {
      std::string packed(static_cast<size_t>(st.st_size) - sizeof h, '\0');
      read = readAll(fd, packed.data(), packed.size()) && unpackPixels(packed, img.pixels, width);
    }
    if (read && ::read(fd, &extra, 1) == 0 && checksum(img.pixels) == h.checksum) out = std::move(img);
  }
  ::close(fd);
  if (out)
    touch(rel);
  else
    drop(file);
  return out;
}

bool RasterStore::save(const std::string& key, const RasterImage& img) const {
  if (img.width <= 0 || img.height <= 0 || img.width > kMaxSide || img.height > kMaxSide ||
      img.pixels.size() != static_cast<size_t>(img.width) * img.height)
    return false;
  Header h{};
  std::memcpy(h.magic, kMagic, 4);
  h.version = kVersion;
  h.width = img.width;
  h.height = img.height;
  h.checksum = checksum(img.pixels);
  const std::string name = rasterName(key, img.width, img.height);
  // A picture of noise is kept as it is.
  std::string packed = packing_ ? packPixels(img.pixels, img.width) : std::string();
  if (packing_ && packed.size() < img.pixels.size() * 4 / 8 * 7) {
    h.version = kPackedVersion;
    return write(name, {{&h, sizeof h}, {packed.data(), packed.size()}});
  }
  return write(name, {{&h, sizeof h}, {img.pixels.data(), img.pixels.size() * 4}});
}

std::vector<std::string> RasterStore::splitList(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty() && lines.size() < kMaxListLines) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.size() > kMaxLineBytes || line.find('\0') != std::string_view::npos) continue;
    lines.emplace_back(line);
  }
  return lines;
}

bool RasterStore::hasList(const std::string& kind, const std::string& scene) const {
  struct stat st {};
  return ::lstat((folder_ / listName(kind, scene)).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::vector<std::string> RasterStore::readList(const std::string& kind, const std::string& scene) const {
  const std::string rel = listName(kind, scene);
  DataFileRead read = readDataFile(folder_ / rel, kMaxListBytes);
  switch (read.status) {
    case DataFileRead::Status::Read:
      touch(rel);
      return splitList(read.text);
    case DataFileRead::Status::NotRegular:
    case DataFileRead::Status::TooLarge:
      ENG_WARN("raster store", "the cache list " + (folder_ / rel).string() + " is dropped: " + read.reason);
      drop(folder_ / rel);
      return {};
    default:
      return {};
  }
}

bool RasterStore::saveList(const std::string& kind, const std::string& scene, const std::vector<std::string>& lines) const {
  std::string text;
  size_t kept = 0;
  for (const std::string& l : lines) {
    if (kept == kMaxListLines) break;
    if (l.empty() || l.size() > kMaxLineBytes || l.find_first_of(std::string_view("\n\r\0", 3)) != std::string::npos) continue;
    if (text.size() + l.size() + 1 > kMaxListBytes) break;
    text += l;
    text += '\n';
    ++kept;
  }
  return write(listName(kind, scene), {{text.data(), text.size()}});
}

namespace {

bool number(std::string_view& s, int& out, int lo, int hi) {
  size_t start = s.find_first_not_of(' ');
  if (start == std::string_view::npos) return false;
  s.remove_prefix(start);
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  if (ec != std::errc() || end == s.data() || out < lo || out > hi) return false;
  s.remove_prefix(static_cast<size_t>(end - s.data()));
  return s.empty() || s.front() == ' ';
}

// An asset path the texture cache may prepare: relative, inside the assets, an SVG.
bool assetPath(std::string_view p) {
  if (p.empty() || p.size() > 512 || p.front() == '/' || p.find('\\') != std::string_view::npos) return false;
  if (std::any_of(p.begin(), p.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; })) return false;
  if (p == ".." || p.rfind("../", 0) == 0 || p.find("/../") != std::string_view::npos || endsWith(p, "/..")) return false;
  if (p.size() < 4) return false;
  std::string ext(p.substr(p.size() - 4));
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".svg";
}

}  // namespace

bool RasterStore::parseUse(std::string_view line, Use& u) {
  if (!number(line, u.width, 1, kMaxSide) || !number(line, u.height, 1, kMaxSide)) return false;
  u.unused = 0;
  // An optional count of visits since the picture was last drawn, before the path.
  std::string_view rest = line;
  int unused = 0;
  if (number(rest, unused, 0, 1000) && !rest.empty()) {
    u.unused = unused;
    line = rest;
  }
  size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return false;
  line.remove_prefix(start);
  if (!assetPath(line)) return false;
  u.path = std::string(line);
  return true;
}

std::vector<RasterStore::Use> RasterStore::sceneList(const std::string& scene) const {
  std::vector<Use> out;
  Use u;
  for (const std::string& line : readList("scenes", scene))
    if (parseUse(line, u)) out.push_back(u);
  return out;
}

bool RasterStore::saveSceneList(const std::string& scene, const std::vector<Use>& uses) const {
  std::vector<std::string> lines;
  for (const Use& u : uses) {
    // The age is always written: a path that starts with a number then reads back the same.
    lines.push_back(std::to_string(u.width) + " " + std::to_string(u.height) + " " + std::to_string(u.unused) + " " + u.path);
  }
  return saveList("scenes", scene, lines);
}

}  // namespace eng
