// The third-party notices (THIRD_PARTY_NOTICES) that the Credits panel shows: the licence texts
// of every library and font the game contains. The file is looked for, in order, beside the
// executable (a build folder), in <exe dir>/../share/doc/dressup (an install) and at
// /THIRD_PARTY_NOTICES (the browser build's packed files). It is read through readDataFile's
// rules (no link followed, never blocking) and at most kMaxNoticesBytes of it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng::Notices {

// Far above the real notices (a few hundred KB).
constexpr std::uintmax_t kMaxNoticesBytes = 2u << 20;

// The places looked at, in order, for an executable in `executableDir`.
std::vector<std::filesystem::path> searchPaths(const std::filesystem::path& executableDir);
// Looks only at `file` from now on in this run (tests; an empty path restores the search).
void setPath(const std::filesystem::path& file);
// The text of the first of `places` that can be read, or nothing (with a warning naming why)
// when none can.
std::optional<std::string> readFirst(const std::vector<std::filesystem::path>& places);
// readFirst over the places of this executable (or the file given to setPath).
std::optional<std::string> read();

}  // namespace eng::Notices
