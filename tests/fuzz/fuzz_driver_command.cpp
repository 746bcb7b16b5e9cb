// Any text as driver commands against a small scene: every line gets an answer and nothing
// crashes. Frame counts are bounded so that one input stays quick.
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "app/register_types.h"
#include "app/runtime.h"
#include "app/driver.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/io/scene_file.h"

namespace {
// Feeds the input, as lines of driver commands, to an engine holding one small scene with a
// camera, a coin counter, a button wired to it and an inactive object. The engine is built once
// and kept, while each input gets a driver of its own.
const char* kScene = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Coins", "components": [{"type": "Text", "text": "0"}, {"type": "CoinsAdder", "coins": "."}]},
    {"name": "Button", "components": [{"type": "Image"}, {"type": "Button",
      "onClick": [{"target": "/Canvas/Coins", "component": "CoinsAdder", "method": "ResetVlaues"}]}]},
    {"name": "Off", "active": false}
  ]}]})";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::unique_ptr<eng::Engine> engine = [] {
    eng::Log::setStderr(false);
    app::registerTypes();
    auto e = std::make_unique<eng::Engine>();
    app::setUpContext(*e, {});  // the asset loader and the scene drawer
    e->scenes.setBuildList({"Fuzz"});
    e->scenes.setLoader([](const std::string&, eng::Scene& into, std::string& error) {
      return eng::SceneFile::loadFromText(kScene, "fuzz scene", into, error);
    });
    return e;
  }();
  if (engine->scenes.activeScene().name() != "Fuzz") engine->scenes.loadSceneNow("Fuzz");
  app::Driver driver(*engine, 1.0f / 60);
  driver.setFrameLimit(120);
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out;
  driver.runAll(in, out);
  return 0;
}
