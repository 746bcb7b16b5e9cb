// Any bytes as a scene file: loading either builds the scene or fails with a message, and
// never crashes. Templates come from the game's own assets.
#include <cstdint>
#include <memory>
#include <string>

#include "app/register_types.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/io/scene_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::unique_ptr<eng::Engine> engine = [] {
    eng::Log::setStderr(false);
    app::registerTypes();
    return std::make_unique<eng::Engine>();
  }();
  eng::Scene scene("Fuzz", 0);
  std::string error;
  bool ok = eng::SceneFile::loadFromText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json",
                                         scene, error);
  if (!ok && error.empty()) __builtin_trap();  // a failure always says why
  return 0;
}
