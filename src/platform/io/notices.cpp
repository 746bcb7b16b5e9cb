#include "platform/io/notices.h"

#include "platform/core/context.h"
#include "platform/core/log.h"
#include "platform/io/atomic_file.h"

namespace eng::Notices {

namespace {

constexpr const char* kFileName = "THIRD_PARTY_NOTICES";

struct Override {
  std::filesystem::path file;
};

}  // namespace

std::vector<std::filesystem::path> searchPaths() {
  const std::filesystem::path& chosen = context().get<Override>().file;
  if (!chosen.empty()) return {chosen};
  std::vector<std::filesystem::path> out;
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec && !exe.empty()) {
    std::filesystem::path dir = exe.parent_path();
    out.push_back(dir / kFileName);
    out.push_back(dir.parent_path() / "share" / "doc" / "dressup" / kFileName);
  }
  out.push_back(std::filesystem::path("/") / kFileName);
  return out;
}

void setPath(const std::filesystem::path& file) { context().get<Override>().file = file; }

std::optional<std::string> read() {
  std::string why = "none of the places it is looked for has it";
  for (const auto& p : searchPaths()) {
    DataFileRead r = readDataFile(p, kMaxNoticesBytes);
    if (r.status == DataFileRead::Status::Read) return std::move(r.text);
    if (r.status != DataFileRead::Status::Missing) {
      why = p.string() + ": " + r.reason;
      break;
    }
  }
  Log::warning(std::string("the third-party notices cannot be shown: ") + why);
  return std::nullopt;
}

}  // namespace eng::Notices
