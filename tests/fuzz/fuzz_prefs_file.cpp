// Any bytes as the preference file: reading never crashes; a damaged file is set aside and
// the store starts empty.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/log.h"
#include "platform/io/paths.h"
#include "platform/io/prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::filesystem::path dir = [] {
    eng::Log::setStderr(false);
    auto d = std::filesystem::temp_directory_path() / ("dressup-fuzz-prefs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    eng::Paths::setDataDir(d);
    return d;
  }();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  {
    std::ofstream out(dir / "prefs.json", std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  eng::Prefs::reload();
  int v = eng::Prefs::getInt("IsFirstTime", -1);
  (void)eng::Prefs::getString("name");
  eng::Prefs::setInt("IsFirstTime", v + 1);
  if (!eng::Prefs::save()) return 0;  // more names than a preference file may hold: the file is kept
  eng::Prefs::reload();
  if (eng::Prefs::getInt("IsFirstTime", -1) != v + 1) __builtin_trap();  // a saved value reads back
  return 0;
}
