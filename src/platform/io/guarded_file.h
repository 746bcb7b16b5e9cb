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

struct GuardedRead {
  enum class Outcome {
    Missing,   // nothing there: a new file may be written
    Loaded,    // `accept` took the text
    SetAside,  // damaged (`reason`), moved to `aside`: a new file may be written
    Unreadable,  // there but not readable (`reason`): never write this file in this run
    Stuck,       // damaged (`reason`) and cannot be moved aside: never write it in this run either
  };
  bool refused() const { return outcome == Outcome::Unreadable || outcome == Outcome::Stuck; }
  Outcome outcome = Outcome::Missing;
  std::string reason;           // why the file was not loaded
  std::filesystem::path aside;  // where a damaged file went
};

// Removes the temporaries an interrupted write left, reads the file by readDataFile's rules
// and hands its text to `accept`, which returns false when the text is damaged.
GuardedRead readGuarded(const std::filesystem::path& file, const std::function<bool(const std::string&)>& accept,
                        std::uintmax_t maxBytes = kMaxDataFileBytes);

// Result of writeGuarded.
enum class GuardedWrite { Written, Failed, NotOwner };
// Confirms the data folder's lock (NotOwner when another process took it), makes the folder
// again when it was removed and replaces the file atomically (Failed: the old file stays).
GuardedWrite writeGuarded(const std::filesystem::path& file, std::string_view bytes, std::string* error = nullptr);

}  // namespace eng
