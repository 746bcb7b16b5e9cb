// Any bytes as the kept looks' file: reading never crashes; every look read keeps to the
// rules (plain thumbnail names, items and colours in range, at most 12 per show), and what is
// written reads back as the same looks.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/core/log.h"
#include "platform/io/paths.h"
#include "shows/looks_file.h"
#include "shows/wardrobe_model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::filesystem::path dir = [] {
    eng::Log::setStderr(false);
    auto d = std::filesystem::temp_directory_path() / ("dressup-fuzz-looks-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    eng::Paths::setDataDir(d);
    return d;
  }();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  {
    std::ofstream out(game::LooksFile::filePath(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  game::LooksFile file;
  file.load();
  std::map<std::string, int> perShow;
  for (const auto& look : file.looks) {
    if (look.show.empty() || ++perShow[look.show] > game::LooksFile::kMaxPerShow) __builtin_trap();
    if (!look.thumbnail.empty() && !game::LooksFile::validThumbnailName(look.thumbnail)) __builtin_trap();
    for (const auto& p : look.pieces)
      if (p.category.empty() || p.item < 0 || p.colour < 0 || p.colour >= game::kSwatchCount) __builtin_trap();
  }
  if (!file.save()) return 0;
  game::LooksFile again;
  again.load();
  if (game::LooksFile::serialize(again.looks) != game::LooksFile::serialize(file.looks)) __builtin_trap();
  return 0;
}
