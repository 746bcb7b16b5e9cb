// Which backend and interaction pass a run uses: "logic" draws nothing (tests of game
// logic), "offscreen" draws into a surface (headless runs, screenshots), "window" opens a
// window. A window that cannot be opened falls back to off-screen drawing.
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/core/backend.h"
#include "platform/core/log.h"
#include "platform/core/version.h"
#include "platform/io/paths.h"
#include "app/runtime.h"
#include "platform/render/sdl_backend.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scene_drawer.h"
#include "platform/core/warn.h"

namespace app {

namespace {
// Rasterised pictures are kept between runs in the cache folder.
std::filesystem::path rasterStore() { return eng::Paths::temporaryCachePath() / "rasters"; }
// The build may ship more, read-only: installed beside the assets, or in the build folder
// where it was made. DRESSUP_NO_PREBUILT_RASTERS=1 leaves it out (measuring a first run without it).
std::filesystem::path prebuiltRasters() {
  if (std::getenv("DRESSUP_NO_PREBUILT_RASTERS")) return {};
  return eng::Paths::shippedPath({"../share/dressup/rasters", "prebuilt-rasters/cache/rasters"}, "");
}
// The window's icon: the one the desktop shows for the game, installed with it or made beside
// the executable by the build.
std::filesystem::path windowIcon() {
  if (!*eng::appId()) return {};
  const std::string name = std::string(eng::appId()) + ".svg";
  std::filesystem::path dir =
      eng::Paths::shippedPath({"../share/icons/hicolor/scalable/apps", "icons/hicolor/scalable/apps"}, name);
  return dir.empty() ? dir : dir / name;
}
}  // namespace

std::unique_ptr<eng::Backend> makeBackend(const RuntimeOptions& options) {
  const std::string& kind = options.backend;
  const bool drawEveryFrame = options.drawEveryFrame;
  if (kind == "logic") return std::make_unique<eng::LogicOnlyBackend>();
  if (kind == "window") {
    if (auto b = eng::makeSdlBackend({.window = true, .width = options.windowWidth, .height = options.windowHeight,
                                      .rasterStore = rasterStore(), .prebuiltRasters = prebuiltRasters(), .icon = windowIcon()}))
      return b;
    ENG_WARN("start-up", "no window could be opened; drawing off-screen instead");
  } else if (kind != "offscreen") {
    ENG_WARN("start-up", "backend '" + kind + "' is unknown; drawing off-screen");
  }
  // Headless runs draw a frame only when a picture of it is asked for (or, for measuring,
  // every frame).
  if (auto b = eng::makeSdlBackend({.window = false, .drawOnDemand = !drawEveryFrame, .rasterStore = rasterStore(),
                                    .prebuiltRasters = prebuiltRasters(), .standIns = options.standIns}))
    return b;
  ENG_WARN("start-up", "off-screen drawing is not available; running without drawing");
  return std::make_unique<eng::LogicOnlyBackend>();
}

std::unique_ptr<eng::InteractionSystem> makeInteraction() { return std::make_unique<eng::EventSystem>(); }

}  // namespace app
