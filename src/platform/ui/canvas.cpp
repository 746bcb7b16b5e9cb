#include "platform/ui/canvas.h"

#include "platform/core/engine.h"

namespace eng {

ENG_REGISTER_COMPONENT(Canvas)
void Canvas::reflect(Reflect<Canvas>& r) {
  r.field("referenceResolution", &Canvas::referenceResolution);
  r.field("sortingOrder", &Canvas::sortingOrder);
}

void Canvas::awake() {
  // A root canvas spans the reference resolution around the origin.
  if (!gameObject().parent()) {
    Transform& t = transform();
    t.anchorMin = t.anchorMax = {0.5f, 0.5f};
    t.pivot = {0.5f, 0.5f};
    t.sizeDelta = referenceResolution;
  }
}

ENG_REGISTER_COMPONENT(Camera)
void Camera::reflect(Reflect<Camera>& r) {
  r.field("orthographic", &Camera::orthographic);
  r.field("perspectiveDistance", &Camera::perspectiveDistance);
  r.field("backgroundColor", &Camera::backgroundColor);
}

namespace {
// The last answer of Camera::main, kept in the engine's context.
struct MainCameraCache {
  bool known = false;
  uint64_t version = 0;
  Ref<Camera> found;
};
}  // namespace

Camera* Camera::main() {
  // The search walks every object; its answer holds until an object's active state, place,
  // components or their enabled state change. Each engine keeps its own.
  MainCameraCache& cache = context().get<MainCameraCache>();
  if (Engine::exists() && cache.known && cache.version == structureVersion()) return cache.found.get();
  cache.found = nullptr;
  for (GameObject* g : findGameObjectsWithTag("MainCamera"))
    if (auto* c = g->getComponent<Camera>(); c && c->isActiveAndEnabled()) {
      cache.found = c;
      break;
    }
  cache.known = true;
  cache.version = structureVersion();
  return cache.found.get();
}

float Camera::depthScale(float z) const {
  if (orthographic) return 1;
  float camZ = transform().position().z;
  float denom = perspectiveDistance + (z - camZ);
  // Keeps the division below away from zero and negative values. With distance 1800 and the camera
  // at z 0, z = -900 gives 1800 / 900 = 2.
  if (denom <= 1) return 0;
  return perspectiveDistance / denom;
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
  Vec3 cam = transform().position();
  float s = depthScale(world.z);
  return {cam.x + (world.x - cam.x) * s, cam.y + (world.y - cam.y) * s, world.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
  Vec3 cam = transform().position();
  float s = depthScale(screen.z);
  // At scale 0 there is no inverse, so the camera's own x and y are returned.
  if (s == 0) return {cam.x, cam.y, screen.z};
  return {cam.x + (screen.x - cam.x) / s, cam.y + (screen.y - cam.y) / s, screen.z};
}

}  // namespace eng
