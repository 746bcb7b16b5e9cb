// The reading and writing rules shared by the game's own record files (the save file, the
// kept looks): a damaged file is moved aside and replaced, a file that is there but cannot
// be read is never overwritten, and every write is atomic and made only while this process
// owns the data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/io/atomic_file.h"

namespace eng {

// What a reader made of a file's text.
struct TextVerdict {
  enum class Kind {
    Damaged,       // not usable (`reason`): the file is moved aside
    Read,          // read whole
    ReadWithLoss,  // read, but some of it was skipped (`reason`): rewriting it would lose that
  };
  Kind kind = Kind::Read;
  std::string reason;
  static TextVerdict read() { return {}; }
  static TextVerdict damaged(std::string why) { return {Kind::Damaged, std::move(why)}; }
  static TextVerdict readWithLoss(std::string what) { return {Kind::ReadWithLoss, std::move(what)}; }
};

struct GuardedRead {
  enum class Outcome {
    Missing,     // nothing there: a new file may be written
    Loaded,      // `accept` took the text (`reason`: what it skipped, `aside`: the copy kept)
    SetAside,    // damaged (`reason`), moved to `aside`: a new file may be written
    Unreadable,  // there but not readable (`reason`): never write this file in this run
    Stuck,       // damaged (`reason`) and cannot be moved aside: never write it in this run either
  };
  bool refused() const { return outcome == Outcome::Unreadable || outcome == Outcome::Stuck; }
  // For a file loaded with something skipped, " was read without <what>; the original is
  // kept as <copy>" (for the log line that names the file); empty otherwise.
  std::string lossNote() const;
  Outcome outcome = Outcome::Missing;
  std::string reason;           // why the file was not loaded
  std::filesystem::path aside;  // where a damaged file went, or where a copy of one read with loss is
};

// Removes the temporaries an interrupted write left, reads the file by readDataFile's rules
// and hands its text to `accept`. A damaged file is moved aside; of a file read with loss,
// a copy of the bytes is kept aside (as a damaged one would be) before anything rewrites it.
GuardedRead readGuarded(const std::filesystem::path& file, const std::function<TextVerdict(const std::string&)>& accept,
                        std::uintmax_t maxBytes = kMaxDataFileBytes);

// A copy of `bytes` under the first free name from asideName(file), never replacing a file;
// an empty path when it could not be written.
std::filesystem::path keepCopyAside(const std::filesystem::path& file, std::string_view bytes);

// Result of writeGuarded.
enum class GuardedWrite { Written, Failed, NotOwner };
// The system's words for why a write failed ("No space left on device"), without the path:
// the part of a write error a player is shown.
std::string failureCause(const std::string& error);

// Confirms the data folder's lock (NotOwner when another process took it), makes the folder
// again when it was removed and replaces the file atomically (Failed: the old file stays).
GuardedWrite writeGuarded(const std::filesystem::path& file, std::string_view bytes, std::string* error = nullptr);

}  // namespace eng
