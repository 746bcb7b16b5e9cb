/*
 * Finds files below one root folder and hands out shared sprites, sounds and textures from a cache
 * held by the current context. A request looks in the map of its kind first; on a miss the path is
 * resolved, the file tested, its size or length read where the kind has one, and the result stored
 * even when the file is missing. resolveUnder and readSpriteUnder use no cache, so another thread
 * can read sprites that adoptSprites later puts in. Text is not cached and is read again on each
 * request.
 */
#include "platform/io/assets.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "platform/core/context.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/parse_number.h"
#include "platform/core/warn.h"
#include "platform/io/atomic_file.h"
#include "platform/io/paths.h"

namespace eng {
namespace {

// The assets folder of a run that names none: beside the executable when installed
// (PREFIX/bin/dressup -> PREFIX/share/dressup/assets), else the build folder's link to the
// source tree's, beside the program.
std::filesystem::path defaultRoot() {
  constexpr const char* installed = "../share/dressup/assets";
  std::filesystem::path shipped = Paths::shippedPath({installed, "assets"}, "scenes/build.json");
  if (!shipped.empty()) return shipped;
#ifdef DRESSUP_SOURCE_ASSETS
  // The browser's builds name their packed assets instead.
  return DRESSUP_SOURCE_ASSETS;
#else
  // Nothing there: missing files are then reported where the installed ones belong.
  return (Paths::executableDir() / installed).lexically_normal();
#endif
}

// The maps are keyed by the path as the caller wrote it, so two spellings of one file make two
// assets. std::less<> lets a string_view be looked up without building a string first.
struct Cache {
  std::filesystem::path root = defaultRoot();
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
  std::set<std::string, std::less<>> warned;
  // packages.json as read: scene -> the packages it needs (read once per root).
  std::optional<std::map<std::string, std::vector<std::string>, std::less<>>> packages;
};

Cache& cache() { return context().get<Cache>(); }

// Logs a problem the first time its key is seen. The key joins kind and path, as in
// "sprite:a.svg", so one path missing both as a sprite and as a texture gives two warnings.
// clearCache makes them due again.
void warnOnce(const std::string& what, std::string_view path, const char* problem = "is missing") {
  std::string key = what + ":" + std::string(path);
  if (cache().warned.insert(key).second)
    ENG_WARN("assets", what + " '" + std::string(path) + "' " + problem + "; a placeholder is used");
}

// File tests that never throw (an over-long name is simply not there).
bool isFile(const std::filesystem::path& p) {
  std::error_code ec;
  return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

// Natural sizes beyond this are not real pictures (and would overflow pixel arithmetic).
constexpr float kMaxNaturalSide = 65536;

// Reads the natural size of an SVG (width/height, else viewBox) or a PNG.
bool naturalSize(const std::filesystem::path& p, float& w, float& h) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  char head[1024] = {};
  in.read(head, sizeof head - 1);
  // Built from the count of bytes read, since a PNG's header holds zero bytes that would end a C
  // string early.
  std::string s(head, static_cast<size_t>(in.gcount()));
  // A PNG has an 8-byte signature, then the first chunk's length and type (4 bytes each), then
  // width at 16 and height at 20, both with the high byte first: 00 00 01 00 is 256. Both fields
  // end at byte 24, hence the size test.
  if (s.size() >= 24 && std::memcmp(s.data(), "\x89PNG", 4) == 0) {
    auto be32 = [&](size_t at) {
      return (static_cast<uint32_t>(static_cast<unsigned char>(s[at])) << 24) |
             (static_cast<uint32_t>(static_cast<unsigned char>(s[at + 1])) << 16) |
             (static_cast<uint32_t>(static_cast<unsigned char>(s[at + 2])) << 8) |
             static_cast<uint32_t>(static_cast<unsigned char>(s[at + 3]));
    };
    w = static_cast<float>(be32(16));
    h = static_cast<float>(be32(20));
    return w <= kMaxNaturalSide && h <= kMaxNaturalSide;
  }
  size_t svg = s.find("<svg");
  if (svg == std::string::npos) return false;
  // Only the opening tag is searched, so the width of a shape inside the drawing is not taken for
  // the picture's. When '>' lies beyond the bytes read, substr stops at the end of what there is.
  std::string tag = s.substr(svg, s.find('>', svg) - svg);
  std::smatch m;
  // The leading \s keeps "stroke-width" from matching as "width". The patterns are built once, as
  // compiling a regex is slow.
  static const std::regex width(R"re(\swidth\s*=\s*"([0-9.]+))re"), height(R"re(\sheight\s*=\s*"([0-9.]+))re"),
      viewBox(R"re(viewBox\s*=\s*"\s*[-0-9.]+[\s,]+[-0-9.]+[\s,]+([0-9.]+)[\s,]+([0-9.]+))re");
  // A size that is not a usable number ("." or too many digits) counts as absent.
  auto size = [&m](size_t group, float& out) {
    float v = 0;
    if (!parseNumber(m[group].str(), v) || v > kMaxNaturalSide) return false;
    out = v;
    return true;
  };
  bool gotW = std::regex_search(tag, m, width) && size(1, w);
  bool gotH = std::regex_search(tag, m, height) && size(1, h);
  // One usable side is not enough: the viewBox then replaces both, so the two sides come from the
  // same source. A viewBox of "0 0 64 48" gives 64 by 48.
  if (!gotW || !gotH) {
    float vw = 0, vh = 0;
    if (std::regex_search(tag, m, viewBox) && size(1, vw) && size(2, vh)) {
      w = vw;
      h = vh;
      return true;
    }
  }
  return gotW && gotH;
}

// Length of a PCM WAV file in seconds, 0 when it cannot tell.
float wavLength(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return 0;
  char riff[12];
  if (!in.read(riff, 12) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) return 0;
  uint32_t byteRate = 0;
  // Walks the chunks, each an id, a size and that many bytes. "fmt " has to come before "data",
  // because the length needs its byte rate; without it the result is 0.
  while (in) {
    char id[4];
    uint32_t size = 0;
    if (!in.read(id, 4) || !in.read(reinterpret_cast<char*>(&size), 4)) break;
    if (std::memcmp(id, "fmt ", 4) == 0) {
      char fmt[16];
      if (size < 16 || !in.read(fmt, 16)) return 0;
      std::memcpy(&byteRate, fmt + 8, 4);
      // Some "fmt " chunks are longer than the 16 bytes read; the rest is skipped so that the next
      // read starts at a chunk id.
      in.seekg(size - 16, std::ios::cur);
    } else if (std::memcmp(id, "data", 4) == 0) {
      // Bytes of sound over bytes per second: 176400 at a rate of 88200 gives 2 seconds.
      return byteRate ? static_cast<float>(size) / static_cast<float>(byteRate) : 0;
    } else {
      // Chunks are padded to an even length and the size leaves the padding out, so one of 5 bytes
      // takes up 6.
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
  return 0;
}

// Length of an Ogg Vorbis file in seconds, 0 when it cannot tell: the last page's granule
// position (samples) over the rate of the identification header on the first page. Only the
// first page and the file's last 64 KiB are read.
float oggLength(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return 0;
  char head[64];
  if (!in.read(head, sizeof head) || std::memcmp(head, "OggS", 4) != 0) return 0;
  // The page header is 27 bytes and one segment size per segment; the packet follows.
  const auto segments = static_cast<unsigned char>(head[26]);
  // With one segment the packet starts at 28, and its fields up to the sample rate end at 44,
  // inside the 64 bytes read. A page with more than 21 segments does not fit and counts as
  // unknown.
  const size_t packet = 27 + segments;
  if (packet + 16 > sizeof head || std::memcmp(head + packet, "\x01vorbis", 7) != 0) return 0;
  uint32_t rate = 0;
  // Before the rate come the packet type (1 byte), "vorbis" (6), the version (4) and the channel
  // count (1), 12 in all.
  std::memcpy(&rate, head + packet + 12, 4);
  if (rate == 0) return 0;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  const std::streamoff tail = std::min<std::streamoff>(size, 64 << 10);
  std::string last(static_cast<size_t>(tail), '\0');
  in.seekg(size - tail);
  if (!in.read(last.data(), tail)) return 0;
  const size_t at = last.rfind("OggS");
  // The granule position is the 8 bytes from offset 6 of the page, so 14 bytes must be left after
  // the marker is found.
  if (at == std::string::npos || at + 14 > last.size()) return 0;
  int64_t granule = 0;
  std::memcpy(&granule, last.data() + at + 6, 8);
  // A granule of 96000 at a rate of 48000 gives 2 seconds. Ogg uses -1 for a page on which no
  // packet ends, which gives 0 here.
  return granule > 0 ? static_cast<float>(static_cast<double>(granule) / rate) : 0;
}

bool endsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace

namespace Assets {

// When neither file is there the ".wav" path comes back, so the caller's own file test reports the
// sound under the name it asked for. A refused path comes back empty.
std::filesystem::path soundFile(std::string_view path) {
  std::filesystem::path file = resolve(path);
  if (file.empty() || isFile(file) || !endsWith(path, ".wav")) return file;
  std::filesystem::path ogg = file;
  ogg.replace_extension(".ogg");
  return isFile(ogg) ? ogg : file;
}

void setRoot(const std::filesystem::path& root) {
  // The cached assets, the warnings given and the package list all belong to the old root, so they
  // are dropped with it. Assets already handed out live on with their holders.
  cache().root = root;
  clearCache();
}

const std::filesystem::path& root() { return cache().root; }

std::filesystem::path resolveUnder(const std::filesystem::path& root, std::string_view relative) {
  std::filesystem::path rel{std::string(relative)};
  if (relative.empty() || rel.is_absolute() || rel.has_root_name()) return {};
  // Compared part by part, so "a..b/c" is accepted while "a/../b" is refused even though it would
  // stay inside the folder. Callers must treat the empty result as no file.
  for (auto& part : rel)
    if (part == "..") return {};
  return root / rel;
}

std::filesystem::path resolve(std::string_view relative) { return resolveUnder(cache().root, relative); }

std::optional<std::string> readText(std::string_view relative) {
  auto p = resolve(relative);
  if (p.empty()) return std::nullopt;
  return readWholeFile(p);
}

// A missing or unreadable picture is cached as well, so asking for it again does not go back to
// the disk; it is looked for anew after clearCache.
std::shared_ptr<Sprite> sprite(std::string_view path) {
  auto& c = cache();
  if (auto it = c.sprites.find(path); it != c.sprites.end()) return it->second;
  auto s = std::make_shared<Sprite>();
  s->path = std::string(path);
  auto file = resolve(path);
  if (!isFile(file)) {
    s->missing = true;
    warnOnce("sprite", path);
  } else if (!naturalSize(file, s->width, s->height)) {
    s->missing = true;
    warnOnce("sprite", path, "cannot be read (it is not a PNG or an SVG with a usable size)");
  }
  c.sprites.emplace(std::string(path), s);
  return s;
}

// Touches neither the context nor the warnings, which is what lets it run on another thread; keep
// calls to cache() and warnOnce out of it.
std::shared_ptr<Sprite> readSpriteUnder(const std::filesystem::path& root, std::string_view path) {
  auto file = resolveUnder(root, path);
  auto s = std::make_shared<Sprite>();
  s->path = std::string(path);
  if (file.empty() || !isFile(file) || !naturalSize(file, s->width, s->height)) return nullptr;
  return s;
}

void adoptSprites(const std::vector<std::shared_ptr<Sprite>>& sprites) {
  auto& c = cache();
  // Null entries are passed over, so results of readSpriteUnder can be handed in unsorted. emplace
  // leaves an existing entry alone, and its holders go on sharing one object with later callers.
  for (const auto& s : sprites)
    if (s && !s->missing) c.sprites.emplace(s->path, s);
}

std::shared_ptr<AudioClip> audio(std::string_view path) {
  auto& c = cache();
  if (auto it = c.clips.find(path); it != c.clips.end()) return it->second;
  auto a = std::make_shared<AudioClip>();
  a->path = std::string(path);
  auto file = soundFile(path);
  if (!isFile(file)) {
    a->missing = true;
    warnOnce("sound", path);
  } else {
    // Chosen by the file found, not by the path asked for, because soundFile may have answered a
    // ".wav" with an ".ogg".
    a->length = file.extension() == ".ogg" ? oggLength(file) : wavLength(file);
    if (a->length <= 0) a->length = 1;  // compressed formats: the mixer knows the real length
  }
  c.clips.emplace(std::string(path), a);
  return a;
}

std::shared_ptr<Texture> texture(std::string_view path) {
  auto& c = cache();
  if (auto it = c.textures.find(path); it != c.textures.end()) return it->second;
  auto t = std::make_shared<Texture>();
  t->path = std::string(path);
  auto file = resolve(path);
  if (!isFile(file)) {
    t->missing = true;
    warnOnce("texture", path);
  }
  c.textures.emplace(std::string(path), t);
  return t;
}

namespace {

// packages.json: {"scenes": {"<scene>": ["<package>", ...]}}; package names are plain words
// (letters, digits, '-' and '_'), as they name files.
std::map<std::string, std::vector<std::string>, std::less<>> readPackages() {
  std::map<std::string, std::vector<std::string>, std::less<>> out;
  const std::filesystem::path file = resolve("packages.json");
  DataFileRead read = readDataFile(file, 1 << 20);
  if (read.status == DataFileRead::Status::Missing) return out;
  // Drops what was gathered so far, so a file that is wrong halfway does not hold back the scenes
  // listed before the mistake.
  auto bad = [&](const std::string& why) {
    ENG_WARN("assets", file.string() + ": " + why + "; every scene is taken as ready");
    out.clear();
    return out;
  };
  if (read.status != DataFileRead::Status::Read) return bad(read.reason);
  // Parsing with exceptions off turns bad text into a discarded value, tested next.
  Json j = Json::parse(read.text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return bad("not a JSON object");
  if (!j.contains("scenes") || !j["scenes"].is_object()) return bad("field 'scenes' is not an object");
  // The names become part of a path in packagesIn; without '/' and '.' they cannot point out of
  // the packages folder.
  const std::regex word("[A-Za-z0-9_-]{1,64}");
  for (const auto& [scene, names] : j["scenes"].items()) {
    if (!names.is_array()) return bad("field 'scenes." + scene + "' is not a list");
    for (const auto& n : names) {
      if (!n.is_string() || !std::regex_match(n.get<std::string>(), word))
        return bad("field 'scenes." + scene + "' holds a name that is not a plain word");
      out[scene].push_back(n.get<std::string>());
    }
  }
  return out;
}

}  // namespace

// The list is read once and kept, but the package files are tested on each call, so a caller can
// ask repeatedly until they arrive. With "show": ["a", "b"] the answer turns true when packages/a
// and packages/b both exist.
bool packagesIn(const std::string& scene) {
  auto& c = cache();
  // An unset optional means not read yet, an empty map means read with nothing listed, so a
  // missing packages.json is not looked for on every call.
  if (!c.packages) c.packages = readPackages();
  auto it = c.packages->find(scene);
  if (it == c.packages->end()) return true;
  return std::all_of(it->second.begin(), it->second.end(),
                     [](const std::string& name) { return isFile(resolve("packages/" + name)); });
}

void clearCache() {
  auto& c = cache();
  c.packages.reset();
  c.sprites.clear();
  c.clips.clear();
  c.textures.clear();
  c.warned.clear();
}

}  // namespace Assets

namespace Resources {

// Tries the name as given, then each extension in this order; the first file that can be read
// wins, and `path` records the name that matched.
std::shared_ptr<TextAsset> loadText(std::string_view path) {
  for (const char* ext : {"", ".xml", ".txt", ".json"}) {
    std::string rel = "Resources/" + std::string(path) + ext;
    auto file = Assets::resolve(rel);
    if (!isFile(file)) continue;
    if (auto text = readWholeFile(file)) {
      auto t = std::make_shared<TextAsset>();
      t->path = rel;
      t->text = std::move(*text);
      return t;
    }
  }
  return nullptr;
}

std::shared_ptr<Sprite> loadSprite(std::string_view path) {
  for (const char* ext : {".svg", ".png"}) {
    std::string rel = "Resources/" + std::string(path) + ext;
    auto file = Assets::resolve(rel);
    // Tested before Assets::sprite is called, so a name with no picture gives nullptr without a
    // warning or a cached placeholder.
    if (isFile(file)) return Assets::sprite(rel);
  }
  return nullptr;
}

}  // namespace Resources

}  // namespace eng
