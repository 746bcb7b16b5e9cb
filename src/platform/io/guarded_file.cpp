/*
 * Reads and replaces record files so that their contents are not lost silently. readGuarded()
 * combines the read's status with the verdict of `accept` into one outcome, keeping damaged or
 * partly read files under an aside name. writeGuarded() does not look at that outcome, so a caller
 * must check refused() before writing.
 */
#include "platform/io/guarded_file.h"

#include <system_error>

#include "platform/io/data_lock.h"
#include "platform/io/new_file.h"
#include "platform/io/persist.h"

namespace eng {

GuardedRead readGuarded(const std::filesystem::path& file, const std::function<TextVerdict(const std::string&)>& accept,
                        std::uintmax_t maxBytes) {
  using Status = DataFileRead::Status;
  GuardedRead out;
  removeStaleTemporaries(file);
  DataFileRead read = readDataFile(file, maxBytes);
  if (read.status == Status::Missing) return out;
  // Returns before setAside(): the contents may be good and only the access failing, so the file
  // stays where it is.
  if (read.status == Status::Unreadable) {
    out.outcome = GuardedRead::Outcome::Unreadable;
    out.reason = read.reason;
    return out;
  }
  out.reason = read.reason;
  // A file that is too large or not a regular one skips this block and is moved aside with the
  // reason from the read.
  if (read.status == Status::Read) {
    TextVerdict verdict = accept(read.text);
    if (verdict.kind != TextVerdict::Kind::Damaged) {
      out.outcome = GuardedRead::Outcome::Loaded;
      out.reason = verdict.reason;
      if (verdict.kind == TextVerdict::Kind::ReadWithLoss) out.aside = keepCopyAside(file, read.text);
      return out;
    }
    out.reason = verdict.reason.empty() ? "it is not a JSON object" : verdict.reason;
  }
  out.aside = setAside(file);
  out.outcome = out.aside.empty() ? GuardedRead::Outcome::Stuck : GuardedRead::Outcome::SetAside;
  return out;
}

std::string GuardedRead::lossNote() const {
  if (outcome != Outcome::Loaded || reason.empty()) return {};
  return " was read without " + reason +
         (aside.empty() ? "; no copy of the original could be kept" : "; the original is kept as " + aside.string());
}

std::filesystem::path keepCopyAside(const std::filesystem::path& file, std::string_view bytes) {
  const std::string base = asideName(file).filename().string();
  // Gives the base name for 1, then "-2", "-3" and so on up to "-100".
  auto nameFor = [&base](int i) { return i == 1 ? base : base + "-" + std::to_string(i); };
  std::string name = writeNewFileFirstFree(file.parent_path(), nameFor, 100, bytes);
  return name.empty() ? std::filesystem::path() : file.parent_path() / name;
}

std::string failureCause(const std::string& error) {
  // Searches from the end, so a ": " inside the path does no harm: "cannot create /a: b: File
  // exists" gives "File exists".
  auto p = error.rfind(": ");
  return p == std::string::npos ? error : error.substr(p + 2);
}

GuardedWrite writeGuarded(const std::filesystem::path& file, std::string_view bytes, std::string* error) {
  // Comes first so that nothing is created or replaced in a folder another process has taken.
  if (!DataLock::confirm(error)) return GuardedWrite::NotOwner;
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (!writeFileAtomic(file, bytes, error)) return GuardedWrite::Failed;
  persistFiles();  // where the files live in a page's storage, they are flushed now
  return GuardedWrite::Written;
}

}  // namespace eng
