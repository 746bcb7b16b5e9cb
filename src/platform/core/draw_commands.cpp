/*
 * Keeps one process-wide drawer function, null until setSceneDrawer() supplies one.
 */
#include "platform/core/draw_commands.h"

namespace eng {
namespace {
SceneDrawer g_drawer = nullptr;
}

void setSceneDrawer(SceneDrawer drawer) { g_drawer = drawer; }
SceneDrawer sceneDrawer() { return g_drawer; }

}  // namespace eng
