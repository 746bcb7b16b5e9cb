// Loading, saving and deleting the progress record's file "SavedGame.json" in the persistent
// data folder. Every save stamps the record with the SHA-256 digest of a second record's
// text (one without the profile, avatar and digest) and replaces the file atomically.
//
// Robustness: a file that is not valid JSON (or whose root is not an object) is moved
// aside as "SavedGame.json.corrupt-<timestamp>" and a fresh file is written from the record;
// so is anything that is not a regular file (a folder, FIFO, device, symbolic link) or is
// larger than eng::kMaxDataFileBytes, or goes past the JSON reader's limits; a member of the
// wrong type is skipped with a warning, and a negative coin balance is set to 0 (a copy of
// such a file, or of one with repeated names or bytes after a NUL, is kept aside as a
// damaged file would be, before the next save rewrites it);
// a save that fails logs a warning and leaves the previous file as it was. A file that is
// there but cannot be read (permission, I/O error), or a damaged one that cannot be moved
// aside, is never overwritten or deleted: the run goes on without saving (one warning and a
// notice to the player), and the file is read again at the next start.
#pragma once

#include <string>

#include "platform/io/guarded_file.h"

namespace game {

class Zarn_SaveLoad {
 public:
  // The save file's path: the persistent data folder joined with "SavedGame.json", fixed
  // at first use.
  static const std::string& filePath();
  // Loads the file over the record, or writes a new file from the record when there is none.
  static void LoadProgress();
  // Stamps the digest and writes the record, making the data folder again if it was
  // removed. Returns false (with a warning) when the file could not be written, and at once
  // (no write, no log line, the notice shown again) when saving is refused in this run.
  static bool SaveProgress();
  // Lowercase hexadecimal SHA-256 of the UTF-8 text.
  static std::string HashGenerator(const std::string& saveContent);
  // Removes the file if it exists (not when saving is refused).
  static void DeleteProgress();
  // True when the loaded file could not be read, so that this run does not save.
  static bool SavingRefused();

  // The record's text as written to the file (the pretty JSON form).
  static std::string SerializeRecord();
  // Reads a save file's text over the record by the reading rules; false (record untouched)
  // when the text is not a JSON object or goes past the JSON reader's limits. `verdict` tells
  // what was skipped (members of the wrong type, a negative balance set to 0, repeated
  // member names, bytes after a NUL), which a rewrite of the file would lose.
  static bool ReadRecord(const std::string& text, const std::string& label, eng::TextVerdict* verdict = nullptr);
  // Stamps the record with its digest and returns the text a save writes.
  static std::string StampRecord();
  // Forgets the fixed path and a refusal to save (a new data folder in tests).
  static void ResetPath();
};

}  // namespace game
