// The player's kept looks: "Looks.json" beside the save file, with the save file's rules
// (eng::readGuarded / writeGuarded): every write replaces the file atomically and only while
// this process owns the data folder; a file that is not a JSON object, too large or not a
// regular file is moved aside and a new one written at the next change; a file that is there
// but cannot be read is never overwritten in this run. A member of the wrong type, an unknown
// or repeated category, pieces beyond kMaxPieces, an item or colour out of range and a thumbnail name that is not a
// plain file name are skipped with a warning. Thumbnails live in "looks/" beside the file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/type_info.h"

namespace game {

// One worn category of a kept look.
struct LookPiece {
  ENG_RECORD(LookPiece)
 public:
  std::string category;  // the category's enumerator name
  int item = -1;         // index in the category
  int colour = 0;        // swatch
};

struct KeptLook {
  ENG_RECORD(KeptLook)
 public:
  std::string show;  // the show's component type name
  std::vector<LookPiece> pieces;
  std::string thumbnail;  // file name in the thumbnail folder ("" when none was made)
};

class LooksFile {
 public:
  static constexpr int kMaxPerShow = 12;
  static constexpr const char* kFileName = "Looks.json";
  static constexpr const char* kThumbnailFolder = "looks";
  // Pieces read of one look (a show has about fifteen categories): the rest are skipped.
  static constexpr size_t kMaxPieces = 64;

  // In the persistent data folder.
  static std::filesystem::path filePath();
  static std::filesystem::path thumbnailFolder();

  // Reads the file over `looks` (every show, newest first). A missing or damaged file leaves
  // it empty; an unreadable one also makes save() refuse for the rest of this object's life.
  void load();
  // Writes `looks`; false (with a warning) when it was not written.
  bool save();
  bool refused() const { return !refusal_.empty(); }

  std::vector<KeptLook> looks;

  // The text's looks by the reading rules (each skipped member adds a warning); false (with
  // `why`) when the text is not a JSON object or goes past the JSON reader's limits.
  static bool parse(const std::string& text, std::vector<KeptLook>& out, std::vector<std::string>& warnings,
                    std::string* why = nullptr);
  static std::string serialize(const std::vector<KeptLook>& looks);
  // A plain file name for a thumbnail: letters, digits, '_' and '-', then ".png".
  static bool validThumbnailName(const std::string& name);

 private:
  std::string refusal_;
};

}  // namespace game
