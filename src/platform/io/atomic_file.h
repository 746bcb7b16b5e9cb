// Whole-file reads and writes of the game's own files (save file, preferences, pictures).
//
// Replacing a file is atomic: a crash or power loss at any moment leaves either the old file
// or the new one, never a truncated or mixed one (write a temporary file in the same folder,
// flush and fsync it, rename it over the target, fsync the folder).
//
// Temporaries are created exclusively under an unpredictable name and never through a
// symbolic link, so a link planted in the folder cannot redirect a write elsewhere.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace eng {

// The largest save or preference file that is read: far above any real record (a full save
// is about 26 KB); anything larger is treated as damaged and never read whole.
constexpr std::uintmax_t kMaxDataFileBytes = 16u << 20;

// The whole file, or nothing when it is missing or unreadable.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

// The outcome of reading one of the game's data files.
struct DataFileRead {
  enum class Status {
    Missing,     // nothing at the path
    Read,        // `text` holds the whole file
    Unreadable,  // a regular file that could not be opened or read (permission, I/O error)
    NotRegular,  // a folder, FIFO, device, socket or symbolic link: never read
    TooLarge,    // a regular file over the limit: never read
  };
  Status status = Status::Missing;
  std::string text;
  std::string reason;  // why it was not read
};
// Reads a data file without following a symbolic link, without blocking on a FIFO and
// without reading more than `maxBytes` of it.
DataFileRead readDataFile(const std::filesystem::path& file, std::uintmax_t maxBytes = kMaxDataFileBytes);

// What a file's stat mode says it is ("a folder", "a FIFO", "a symbolic link", ...), for
// messages about a file that is not a regular one.
const char* fileKindOf(unsigned mode);

// True when a file (or folder) exists at the path; never throws.
bool fileExists(const std::filesystem::path& file);
// Removes a file if it exists; never throws.
void removeFile(const std::filesystem::path& file);

// Returns false and fills `error` when any step fails; the old file is then untouched.
bool writeFileAtomic(const std::filesystem::path& target, std::string_view bytes, std::string* error = nullptr);

// Writes `bytes` to a new, exclusively created temporary "<dir>/<prefix><random>" (flushed to
// disk) and returns its path; an empty path (with `error`) when that fails, leaving nothing.
std::filesystem::path writeTemporary(const std::filesystem::path& dir, const std::string& prefix, std::string_view bytes,
                                     std::string* error = nullptr);
// The same for bytes in several parts, written one after another; `flush` false leaves them
// to the system (for caches, where a lost file only costs the work of making it again).
std::filesystem::path writeTemporary(const std::filesystem::path& dir, const std::string& prefix,
                                     std::span<const std::string_view> parts, bool flush, std::string* error = nullptr);

// Removes temporary files that an interrupted writeFileAtomic of `target` left behind.
void removeStaleTemporaries(const std::filesystem::path& target);

// "<file>.corrupt-<timestamp>": the first name a damaged file is kept under (then "-2", "-3", ...).
std::filesystem::path asideName(const std::filesystem::path& file);
// Moves a damaged file aside as "<name>.corrupt-<timestamp>" (never overwriting an earlier
// one) and returns the new path, or an empty path when it could not be moved.
std::filesystem::path setAside(const std::filesystem::path& file);

}  // namespace eng
