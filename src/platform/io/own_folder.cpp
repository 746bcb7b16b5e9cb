/*
 * Checks folders and files by their own type: lstat and symlink_status describe a link itself, not
 * its target, so a link never passes as what it points to.
 */
#include "platform/io/own_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace eng {

std::string notOwnFolder(const std::filesystem::path& dir) {
  struct stat st {};
  // ENOENT counts as usable; other failures, such as a denied parent folder, return the system's
  // message.
  if (::lstat(dir.c_str(), &st) != 0) return errno == ENOENT ? "" : std::string(std::strerror(errno));
  if (S_ISDIR(st.st_mode)) return "";
  if (S_ISLNK(st.st_mode)) return "it is a symbolic link";
  if (S_ISREG(st.st_mode)) return "it is a regular file";
  return "it is not a folder";
}

bool isPlainFile(const std::filesystem::path& file) {
  struct stat st {};
  return ::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::vector<std::string> plainFileNames(const std::filesystem::path& dir, size_t limit) {
  std::vector<std::string> out;
  struct stat st {};
  if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return out;
  std::error_code ec;
  // The error_code forms end the loop on failure, keeping the names gathered so far.
  for (auto it = std::filesystem::directory_iterator(dir, ec);
       !ec && it != std::filesystem::directory_iterator() && out.size() < limit; it.increment(ec)) {
    std::error_code kind;
    if (it->symlink_status(kind).type() == std::filesystem::file_type::regular && !kind)
      out.push_back(it->path().filename().string());
  }
  return out;
}

}  // namespace eng
