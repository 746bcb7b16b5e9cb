#include "platform/io/new_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <regex>
#include <system_error>

#include "platform/io/atomic_file.h"

namespace eng {
namespace {

constexpr std::time_t kStaleSeconds = 60;

// Earlier versions named their temporaries ".<name>.new-<pid>-<n>" and
// "..<name>.new-<pid>-<n>.tmp-<pid>-<m>".
bool earlierTemporary(const std::string& name) {
  static const std::regex pattern(R"(^\..+\.new-[0-9]+-[0-9]+(\.tmp-[0-9]+-[0-9]+)?$)");
  return std::regex_match(name, pattern);
}

// Removes temporaries that a write cut short left in the folder; fresh ones may belong to a
// write going on in another copy of the game and are left alone.
void removeStale(const std::filesystem::path& folder) {
  const std::string prefix = kNewFileTemporaryPrefix;
  const std::time_t now = std::time(nullptr);
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0 && !earlierTemporary(name)) continue;
    struct stat st {};
    if (::lstat(it->path().c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
    if (now - st.st_mtime >= kStaleSeconds) ::unlink(it->path().c_str());
  }
}

// Gives the complete file `staged` the name `target` only if that name is free; false with
// errno set otherwise.
bool claimName(const std::filesystem::path& staged, const std::filesystem::path& target) {
#ifdef __EMSCRIPTEN__
  // The browser's file system has no hard links. The page runs the game on one thread and no
  // other program shares its files, so a free name stays free between the test and the rename.
  std::error_code ec;
  if (std::filesystem::exists(target, ec) || ec) {
    errno = ec ? EIO : EEXIST;
    return false;
  }
  return ::rename(staged.c_str(), target.c_str()) == 0;
#else
  // link() names the complete file only if the name is free, in one step.
  return ::link(staged.c_str(), target.c_str()) == 0;
#endif
}

}  // namespace

std::string writeNewFileFirstFree(const std::filesystem::path& folder, const std::function<std::string(int)>& nameFor, int tries,
                                  std::string_view bytes, std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    if (error) *error = "cannot create " + folder.string() + ": " + ec.message();
    return {};
  }
  removeStale(folder);
  std::filesystem::path staged = writeTemporary(folder, kNewFileTemporaryPrefix, bytes, error);
  if (staged.empty()) return {};
  std::string chosen;
  int failure = EEXIST;
  for (int n = 1; n <= tries && chosen.empty(); ++n) {
    std::string name = nameFor(n);
    if (claimName(staged, folder / name)) {
      chosen = name;
    } else {
      failure = errno;
      if (failure != EEXIST) break;
    }
  }
  ::unlink(staged.c_str());
  if (chosen.empty()) {
    if (error)
      *error =
          failure == EEXIST ? "no free name" : "cannot create " + (folder / nameFor(1)).string() + ": " + std::strerror(failure);
    errno = failure;
    return {};
  }
  int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return chosen;
}

bool writeNewFile(const std::filesystem::path& target, std::string_view bytes, std::string* error, bool* existed) {
  if (existed) *existed = false;
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  const std::string name = target.filename().string();
  std::string local;
  if (!writeNewFileFirstFree(
           folder, [&](int) { return name; }, 1, bytes, &local)
           .empty())
    return true;
  if (existed) *existed = errno == EEXIST;
  if (error) *error = errno == EEXIST ? "cannot create " + target.string() + ": " + std::strerror(EEXIST) : local;
  return false;
}

}  // namespace eng
