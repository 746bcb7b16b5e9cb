/*
 * Loads the notices text by trying candidate paths in order until one reads. The list comes either
 * from a single path kept in the context, which setPath fills, or from the folder of the running
 * executable. When no path reads, the reason goes to a warning and the caller gets an empty
 * optional.
 */
#include "platform/io/notices.h"

#include "platform/core/context.h"
#include "platform/core/log.h"
#include "platform/core/warn.h"
#include "platform/io/atomic_file.h"
#include "platform/io/paths.h"

namespace eng::Notices {

namespace {

constexpr const char* kFileName = "THIRD_PARTY_NOTICES";

struct Override {
  std::filesystem::path file;
};

}  // namespace

std::vector<std::filesystem::path> searchPaths(const std::filesystem::path& executableDir) {
  std::vector<std::filesystem::path> out;
  if (!executableDir.empty()) {
    out.push_back(executableDir / kFileName);
    // The parent of the executable's folder is the install prefix: /opt/game/bin leads to
    // /opt/game/share/doc/dressup/THIRD_PARTY_NOTICES.
    out.push_back(executableDir.parent_path() / "share" / "doc" / "dressup" / kFileName);
  }
#ifdef __EMSCRIPTEN__
  // The browser build's packed file system.
  out.push_back(std::filesystem::path("/") / kFileName);
#endif
  return out;
}

void setPath(const std::filesystem::path& file) { context().get<Override>().file = file; }

std::optional<std::string> readFirst(const std::vector<std::filesystem::path>& places) {
  std::string why;
  for (const auto& p : places) {
    DataFileRead r = readDataFile(p, kMaxNoticesBytes);
    if (r.status == DataFileRead::Status::Read) return std::move(r.text);
    // A copy that is there but not read safely is named; the next place may still have one.
    if (r.status != DataFileRead::Status::Missing && why.empty()) why = p.string() + ": " + r.reason;
  }
  // Still empty only if each place was Missing or the list was empty.
  if (why.empty()) why = "none of the places it is looked for has it";
  ENG_WARN("notices", "the third-party notices cannot be shown: " + why);
  return std::nullopt;
}

std::optional<std::string> read() {
  const std::filesystem::path& chosen = context().get<Override>().file;
  if (!chosen.empty()) return readFirst({chosen});
  return readFirst(searchPaths(Paths::executableDir()));
}

}  // namespace eng::Notices
