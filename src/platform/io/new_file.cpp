#include "platform/io/new_file.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "platform/io/atomic_file.h"

namespace eng {

bool writeNewFile(const std::filesystem::path& target, std::string_view bytes, std::string* error, bool* existed) {
  static std::atomic<unsigned> counter{0};
  if (existed) *existed = false;
  std::error_code ec;
  if (!target.parent_path().empty()) std::filesystem::create_directories(target.parent_path(), ec);
  if (ec) {
    if (error) *error = "cannot create " + target.parent_path().string() + ": " + ec.message();
    return false;
  }
  // The bytes go to a private name first; link() then gives the complete file its real name
  // only if that name is free, in one step.
  std::filesystem::path staged = target.parent_path() / ("." + target.filename().string() + ".new-" +
                                                         std::to_string(::getpid()) + "-" + std::to_string(counter++));
  if (!writeFileAtomic(staged, bytes, error)) return false;
#ifdef __EMSCRIPTEN__
  // The browser's file system has no hard links. The page runs the game on one thread and
  // no other program shares its files, so a free name stays free between the test and the
  // rename.
  int linked = 0, saved = 0;
  if (std::filesystem::exists(target, ec) || ec) {
    linked = -1;
    saved = ec ? EIO : EEXIST;
    ::unlink(staged.c_str());
  } else if (::rename(staged.c_str(), target.c_str()) != 0) {
    linked = -1;
    saved = errno;
    ::unlink(staged.c_str());
  }
#else
  int linked = ::link(staged.c_str(), target.c_str());
  int saved = errno;
  ::unlink(staged.c_str());
#endif
  if (linked != 0) {
    if (existed) *existed = saved == EEXIST;
    if (error) *error = "cannot create " + target.string() + ": " + std::strerror(saved);
    return false;
  }
  return true;
}

}  // namespace eng
