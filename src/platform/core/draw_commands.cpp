#include "platform/core/draw_commands.h"

#include "platform/core/context.h"

namespace eng {
namespace {
// The current engine's drawer: each engine is given its own by whoever builds it.
struct DrawerSlot {
  SceneDrawer drawer = nullptr;
};
}  // namespace

void setSceneDrawer(SceneDrawer drawer) { context().get<DrawerSlot>().drawer = drawer; }
SceneDrawer sceneDrawer() { return context().get<DrawerSlot>().drawer; }

}  // namespace eng
