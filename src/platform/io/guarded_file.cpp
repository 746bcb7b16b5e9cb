/*
 * Wraps the plain file calls in the order that protects a record file. Reading clears leftovers,
 * reads, lets the caller judge the text and moves a damaged file aside; writing confirms the
 * folder lock before it touches anything. Neither function remembers a refused read, so the caller
 * must check refused() itself before it writes.
 */
#include "platform/io/guarded_file.h"

#include <system_error>

#include "platform/io/data_lock.h"
#include "platform/io/persist.h"

namespace eng {

GuardedRead readGuarded(const std::filesystem::path& file, const std::function<bool(const std::string&)>& accept,
                        std::uintmax_t maxBytes) {
  using Status = DataFileRead::Status;
  GuardedRead out;
  removeStaleTemporaries(file);
  DataFileRead read = readDataFile(file, maxBytes);
  if (read.status == Status::Missing) return out;
  if (read.status == Status::Unreadable) {
    out.outcome = GuardedRead::Outcome::Unreadable;
    out.reason = read.reason;
    return out;
  }
  // From here an empty reason means the text was accepted. `accept` runs only on a file that was
  // read; a folder, link or oversized file brings its own reason and goes straight to being moved
  // aside.
  out.reason = read.reason;
  if (read.status == Status::Read && !accept(read.text)) out.reason = "it is not a JSON object";
  if (out.reason.empty()) {
    out.outcome = GuardedRead::Outcome::Loaded;
    return out;
  }
  out.aside = setAside(file);
  out.outcome = out.aside.empty() ? GuardedRead::Outcome::Stuck : GuardedRead::Outcome::SetAside;
  return out;
}

GuardedWrite writeGuarded(const std::filesystem::path& file, std::string_view bytes, std::string* error) {
  if (!DataLock::confirm(error)) return GuardedWrite::NotOwner;
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (!writeFileAtomic(file, bytes, error)) return GuardedWrite::Failed;
  persistFiles();  // where the files live in a page's storage, they are flushed now
  return GuardedWrite::Written;
}

}  // namespace eng
