/*
 * Holds at most one locked descriptor in a static record that acquire(), confirm() and release()
 * share. The first two go through lockIn(), which opens and locks the file and reports one of four
 * outcomes, and they turn that into true or false with a message. A folder that cannot be locked
 * counts as true in both, so the game goes on without a lock. confirm() also compares the file on
 * disk with the one held, since a lock on a deleted file keeps nobody out.
 */
#include "platform/io/data_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/core/log.h"
#include "platform/core/warn.h"
#include "platform/io/atomic_file.h"

namespace eng::DataLock {
namespace {

// `fd` is -1 while no lock is held, and `dir` has a meaning only when it is not.
struct Held {
  std::filesystem::path dir;
  int fd = -1;
};

Held& held() {
  static Held h;
  return h;
}

std::string busy(const std::filesystem::path& dir) {
  return "the game is already running with the data folder " + dir.string() +
         "; close the other copy first (or start this one with its own --data-dir)";
}

enum class Outcome { Locked, Busy, NoLock, Refused };

// Opens and locks the folder's lock file; on success `fd` is the open lock.
Outcome lockIn(const std::filesystem::path& dir, int& fd, std::string& why) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const std::filesystem::path file = dir / kFileName;
  // Something other than a plain file at the lock's name (a link, a FIFO, a folder) would let
  // a second copy run or make this one wait: it is refused, never followed or opened.
  auto refuse = [&](unsigned mode) {
    why = "the lock file " + file.string() + " is " + fileKindOf(mode) +
          ", not a file the game made; remove it and start the game again";
    return Outcome::Refused;
  };
  struct stat st {};
  if (::lstat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return refuse(st.st_mode);
  const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  fd = ::open(file.c_str(), O_RDWR | O_CREAT | flags, 0644);
  // ELOOP and EISDIR are left out so that errno still tells the checks below which refusal to
  // give. flock needs no write access, so a read-only descriptor will do.
  if (fd < 0 && errno != ELOOP && errno != EISDIR) fd = ::open(file.c_str(), O_RDONLY | flags);  // a read-only folder
  if (fd < 0) {
    if (errno == ELOOP) return refuse(S_IFLNK);
    if (errno == EISDIR) return refuse(S_IFDIR);
    why = "cannot open " + file.string() + ": " + std::strerror(errno);
    return Outcome::NoLock;
  }
  // Checked again on the open descriptor, because the name may have come to mean something else
  // since the lstat above.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    unsigned mode = st.st_mode;
    ::close(fd);
    fd = -1;
    return refuse(mode);
  }
  int r;
  do r = ::flock(fd, LOCK_EX | LOCK_NB);
  while (r != 0 && errno == EINTR);
  if (r == 0) return Outcome::Locked;
  // Kept because close() may change errno.
  int saved = errno;
  ::close(fd);
  fd = -1;
  if (saved == EWOULDBLOCK) return Outcome::Busy;
  why = "cannot lock " + file.string() + ": " + std::strerror(saved);
  return Outcome::NoLock;
}

}  // namespace

bool acquire(const std::filesystem::path& dir, std::string* message) {
  Held& h = held();
  // Makes different spellings of one folder compare equal: "/a/b/../c" becomes "/a/c". Symbolic
  // links are not resolved.
  std::filesystem::path wanted = std::filesystem::absolute(dir).lexically_normal();
  if (h.fd >= 0 && h.dir == wanted) return true;
  // The earlier lock goes first, so when the new folder is busy or refused this process holds
  // none.
  release();
  int fd = -1;
  std::string why;
  switch (lockIn(wanted, fd, why)) {
    case Outcome::Locked:
      h.dir = wanted;
      h.fd = fd;
      return true;
    case Outcome::Busy:
      if (message) *message = busy(wanted);
      return false;
    case Outcome::NoLock:
      ENG_WARN("data lock",
               "the data folder cannot be locked against a second copy of the game (" + why + "); going on without it");
      // `h.fd` stays -1, so confirm() later returns true at once.
      return true;
    case Outcome::Refused:
      if (message) *message = why;
      return false;
  }
  return true;
}

bool confirm(std::string* message) {
  Held& h = held();
  if (h.fd < 0) return true;
  struct stat now {
  }, mine{};
  const std::filesystem::path file = h.dir / kFileName;
  // The same device and inode mean the name still leads to the locked file. A file made again
  // under that name is a different one, even with equal contents.
  if (::lstat(file.c_str(), &now) == 0 && S_ISREG(now.st_mode) && ::fstat(h.fd, &mine) == 0 && now.st_dev == mine.st_dev &&
      now.st_ino == mine.st_ino)
    return true;
  int fd = -1;
  std::string why;
  switch (lockIn(h.dir, fd, why)) {
    case Outcome::Locked:
      ::close(h.fd);
      // Replaced only on success; after any other outcome the old descriptor stays, and the next
      // confirm() tries again.
      h.fd = fd;
      Log::info("the data folder " + h.dir.string() + " had been removed; it was made again");
      return true;
    case Outcome::Busy:
      if (message) *message = "another copy of the game has taken the data folder " + h.dir.string();
      return false;
    case Outcome::Refused:
      if (message) *message = why;
      return false;
    case Outcome::NoLock:
      return true;
  }
  return true;
}

void release() {
  Held& h = held();
  if (h.fd >= 0) ::close(h.fd);
  h.fd = -1;
  h.dir.clear();
}

std::filesystem::path heldFolder() { return held().fd >= 0 ? held().dir : std::filesystem::path(); }

}  // namespace eng::DataLock
