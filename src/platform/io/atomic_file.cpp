/*
 * Reads files whole and replaces them so that a reader sees the old content or the new, not a
 * mixture. writeFileAtomic has writeTemporary put the bytes in a new file beside the target,
 * flushes it, renames it over the target and then syncs the folder. readDataFile is the strict
 * reader, taking regular files up to a size limit and giving a reason otherwise, while
 * readWholeFile takes whatever opens. removeStaleTemporaries clears what an interrupted write
 * left, and setAside moves a file out of the way under a stamped name.
 */
#include "platform/io/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <random>
#include <sstream>

namespace eng {
namespace {

// Returns false so that a caller can report and return in one statement. It reads errno, so a
// caller that cleans up first must put the value back.
bool fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

// Sixteen hexadecimal digits from the system's random source: temporary names no one can
// guess ahead.
std::string randomSuffix() {
  uint64_t r = 0;
  try {
    std::random_device rd;  // the system's source on every target (getrandom, the page's crypto)
    r = (static_cast<uint64_t>(rd()) << 32) ^ rd();
  } catch (const std::exception&) {
    // No source at all: still unique enough, and O_EXCL keeps the open safe regardless.
    r = static_cast<uint64_t>(std::time(nullptr)) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(::getpid()) ^
        reinterpret_cast<uintptr_t>(&r);
  }
  // Sixteen digits and the closing zero; leading zeros are kept, so 255 ends in "00ff" and names
  // have one length.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(r));
  return hex;
}

DataFileRead notRead(DataFileRead::Status status, std::string reason) {
  DataFileRead r;
  r.status = status;
  r.reason = std::move(reason);
  return r;
}

std::string tooLarge(std::uintmax_t size, std::uintmax_t limit) {
  return "it holds " + std::to_string(size) + " bytes, more than the " + std::to_string(limit) + " a data file may";
}

}  // namespace

// Can answer "a symbolic link" only for a mode taken with lstat, since stat and fstat describe
// what a link leads to.
const char* fileKindOf(unsigned mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISLNK(mode)) return "a symbolic link";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

DataFileRead readDataFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
  using S = DataFileRead::Status;
  // Looked at before it is opened: a device or FIFO is never even opened.
  struct stat st {};
  // Absence gets its own status with no reason text, so callers can treat it as normal;
  // readPackages does.
  if (::lstat(file.c_str(), &st) != 0)
    return errno == ENOENT ? notRead(S::Missing, "") : notRead(S::Unreadable, std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return notRead(S::NotRegular, std::string("it is ") + fileKindOf(st.st_mode));
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return notRead(S::TooLarge, tooLarge(st.st_size, maxBytes));
  // Something may have been put in its place since: no link is followed, no FIFO waited on.
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return notRead(S::Missing, "");
    if (errno == ELOOP) return notRead(S::NotRegular, "it is a symbolic link");
    return notRead(S::Unreadable, std::strerror(errno));
  }
  DataFileRead r;
  // Asked again of the open descriptor, because the name may have come to mean another file since
  // lstat.
  if (::fstat(fd, &st) != 0) {
    r = notRead(S::Unreadable, std::strerror(errno));
  } else if (!S_ISREG(st.st_mode)) {
    r = notRead(S::NotRegular, std::string("it is ") + fileKindOf(st.st_mode));
  } else {
    r.status = S::Read;
    // One byte more than the limit tells a file that grew past it since the check.
    std::string text(static_cast<size_t>(std::min<std::uintmax_t>(st.st_size, maxBytes)) + 1, '\0');
    size_t have = 0;
    while (r.status == S::Read) {
      // The buffer doubles when full, up to one byte over the limit. With a limit of 100 and a
      // file of 10 it starts at 11: one read gives 10 bytes, the next gives 0 and ends the loop.
      // If it ever fills to 101, the file is too large.
      if (have == text.size()) {
        if (text.size() > maxBytes) break;
        text.resize(std::min<std::uintmax_t>(text.size() * 2, maxBytes + 1));
      }
      ssize_t n = ::read(fd, text.data() + have, text.size() - have);
      // A signal cut the call short before any data came; the read is simply tried again.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) r = notRead(S::Unreadable, std::strerror(errno));
      if (n <= 0) break;
      have += static_cast<size_t>(n);
    }
    if (r.status == S::Read && have > maxBytes) r = notRead(S::TooLarge, tooLarge(have, maxBytes));
    if (r.status == S::Read) {
      text.resize(have);
      r.text = std::move(text);
    }
  }
  ::close(fd);
  return r;
}

std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // Straight into the text at its size (a string stream copies everything twice more), then
  // whatever a growing file added meanwhile.
  std::string text;
  std::error_code ec;
  // A size of 0 or a failed size query is no error: the block loop below then reads the whole
  // content.
  if (auto size = std::filesystem::file_size(file, ec); !ec && size > 0) {
    text.resize(static_cast<size_t>(size));
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
  }
  char block[4096];
  while (in && (in.read(block, sizeof block) || in.gcount() > 0)) text.append(block, static_cast<size_t>(in.gcount()));
  // Reaching the end sets only the eof and fail bits; bad means a real read error, and the partial
  // text is dropped.
  if (in.bad()) return std::nullopt;
  return text;
}

bool fileExists(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::exists(file, ec);
}

void removeFile(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::remove(file, ec);
}

std::filesystem::path writeTemporary(const std::filesystem::path& dir, const std::string& prefix, std::string_view bytes,
                                     std::string* error) {
  return writeTemporary(dir, prefix, std::span<const std::string_view>(&bytes, 1), true, error);
}

// Writes the parts one after another into a new file in `dir` and returns its path, which the
// caller must then rename or remove. On failure the file is removed and the path is empty.
std::filesystem::path writeTemporary(const std::filesystem::path& dir, const std::string& prefix,
                                     std::span<const std::string_view> parts, bool flush, std::string* error) {
  std::filesystem::path tmp;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    tmp = dir / (prefix + randomSuffix());
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // Only a name already taken is worth another try; an error such as a missing folder would
    // repeat.
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return fail(error, "cannot create " + tmp.string()), std::filesystem::path();
  const char* step = nullptr;
  for (std::string_view part : parts) {
    const char* p = part.data();
    size_t left = part.size();
    while (left > 0 && !step) {
      ssize_t n = ::write(fd, p, left);
      if (n < 0) {
        if (errno != EINTR) step = "cannot write ";
        continue;
      }
      // write may take fewer bytes than offered, so it goes on from where it stopped.
      p += n;
      left -= static_cast<size_t>(n);
    }
  }
  if (!step && flush && ::fsync(fd) != 0) step = "cannot flush ";
  // close and unlink can change errno, so the value of the first failure is kept for the message.
  // The tests of `step` likewise keep a later failure from replacing the first.
  int saved = errno;
  if (::close(fd) != 0 && !step) {
    step = "cannot close ";
    saved = errno;
  }
  if (step) {
    ::unlink(tmp.c_str());
    errno = saved;
    return fail(error, step + tmp.string()), std::filesystem::path();
  }
  return tmp;
}

bool writeFileAtomic(const std::filesystem::path& target, std::string_view bytes, std::string* error) {
  std::filesystem::path dir = target.parent_path();
  if (dir.empty()) dir = ".";
  // The temporary sits in the target's own folder because rename works only within one file
  // system. For "save/a.json" it is "save/.a.json.tmp-" and sixteen digits.
  std::filesystem::path tmp = writeTemporary(dir, "." + target.filename().string() + ".tmp-", bytes, error);
  if (tmp.empty()) return false;
  // rename() replaces whatever is at the target's name (a symbolic link included) and never
  // writes through it.
  if (::rename(tmp.c_str(), target.c_str()) != 0) {
    int saved = errno;
    ::unlink(tmp.c_str());
    errno = saved;
    return fail(error, "cannot replace " + target.string());
  }
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);  // the rename is durable once the folder is; a failure here cannot be undone
    ::close(dfd);
  }
  return true;
}

void removeStaleTemporaries(const std::filesystem::path& target) {
  std::filesystem::path dir = target.parent_path();
  if (dir.empty()) dir = ".";
  // Must match the prefix writeFileAtomic builds. It also fits a temporary still being written, so
  // no write to this target may be under way.
  const std::string prefix = "." + target.filename().string() + ".tmp-";
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec))
    if (it->path().filename().string().rfind(prefix, 0) == 0) std::filesystem::remove(it->path(), ec);
}

// The stamp is local time down to the second, so two calls within one second give the same name;
// setAside deals with that.
std::filesystem::path asideName(const std::filesystem::path& file) {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  std::filesystem::path base = file;
  base += std::string(".corrupt-") + stamp;
  return base;
}

std::filesystem::path setAside(const std::filesystem::path& file) {
  const std::filesystem::path base = asideName(file);
  std::filesystem::path dest = base;
  std::error_code exists;
  // rename would replace a file already there, so a free name is sought: the base, then the base
  // with "-2", "-3" and so on. symlink_status makes a link count as taken even if it leads
  // nowhere.
  for (int i = 2; std::filesystem::exists(std::filesystem::symlink_status(dest, exists)); ++i) {
    dest = base;
    dest += "-" + std::to_string(i);
  }
  std::error_code ec;
  std::filesystem::rename(file, dest, ec);
  // An empty path tells the caller the move failed and the file still has its old name.
  return ec ? std::filesystem::path() : dest;
}

}  // namespace eng
