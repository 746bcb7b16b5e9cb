/*
 * Works out folders from the environment, the executable's location and an optional override held
 * in the context. The override is checked first for the data, cache and pictures folders; without
 * it, XDG variables apply, then defaults under the home folder. The data and cache folders are
 * created each time they are asked for, while the pictures folder is only named.
 */
#include "platform/io/paths.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <system_error>

#include "platform/core/context.h"

namespace eng::Paths {
namespace {

std::optional<std::filesystem::path>& dataDirOverride() {
  struct DataDir;
  return context().get<std::optional<std::filesystem::path>, DataDir>();
}

std::filesystem::path home() {
  const char* h = std::getenv("HOME");
  return h && *h ? std::filesystem::path(h) : std::filesystem::temp_directory_path();
}

std::filesystem::path xdg(const char* var, const char* fallback) {
  const char* v = std::getenv(var);
  // A relative value is ignored like an unset one, so the result doesn't depend on the working
  // directory.
  if (v && *v && std::filesystem::path(v).is_absolute()) return v;
  return home() / fallback;
}

// A failed creation is not reported here: the path is returned anyway, and the caller notices when
// it uses the folder.
std::filesystem::path ensure(const std::filesystem::path& p) {
  std::error_code ec;
  std::filesystem::create_directories(p, ec);
  return p;
}

}  // namespace

std::filesystem::path executableDir() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

std::filesystem::path shippedPath(std::initializer_list<std::string_view> candidates, std::string_view probe) {
  std::filesystem::path dir = executableDir();
  if (dir.empty()) return {};
  std::error_code ec;
  for (std::string_view c : candidates) {
    std::filesystem::path folder = (dir / c).lexically_normal();
    if (probe.empty() ? std::filesystem::is_directory(folder, ec) : std::filesystem::is_regular_file(folder / probe, ec))
      return folder;
  }
  return {};
}

// Made absolute at once, so a later change of working directory doesn't move the data.
void setDataDir(const std::filesystem::path& dir) { dataDirOverride() = std::filesystem::absolute(dir); }

std::filesystem::path persistentDataPath() {
  if (dataDirOverride()) return ensure(*dataDirOverride());
  return ensure(xdg("XDG_DATA_HOME", ".local/share") / "dressup");
}

std::filesystem::path temporaryCachePath() {
  if (dataDirOverride()) return ensure(*dataDirOverride() / "cache");
  return ensure(xdg("XDG_CACHE_HOME", ".cache") / "dressup");
}

std::filesystem::path picturesPath() {
  if (dataDirOverride()) return *dataDirOverride() / "Pictures";
  // user-dirs.dirs holds lines like XDG_PICTURES_DIR="$HOME/Pictures"
  std::ifstream in(xdg("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
  std::string line;
  while (std::getline(in, line)) {
    const std::string key = "XDG_PICTURES_DIR=\"";
    if (line.rfind(key, 0) != 0) continue;
    std::string v = line.substr(key.size());
    if (auto q = v.find('"'); q != std::string::npos) v.resize(q);
    // Skips the slash too: "$HOME/Pictures" gives "Pictures" from index 6. Appending "/Pictures"
    // would discard home(), since an absolute right side replaces the left. A bare "$HOME" leaves
    // an empty rest.
    if (v.rfind("$HOME", 0) == 0) return home() / v.substr(v.size() > 5 && v[5] == '/' ? 6 : 5);
    if (std::filesystem::path(v).is_absolute()) return v;
  }
  return home() / "Pictures";
}

// An absolute `b` replaces `a` entirely.
std::string join(std::string_view a, std::string_view b) {
  return (std::filesystem::path(std::string(a)) / std::string(b)).string();
}

}  // namespace eng::Paths
