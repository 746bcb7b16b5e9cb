/*
 * Lets the pointer move an object under one of two coordinate rules and puts it back on release. A
 * press stores the rest position and the distance between pointer and object, and each drag event
 * applies that distance to the new pointer point, so a drag relies on values left by the press.
 * Disabling the component also ends in the rest position. The collider and ping-pong references
 * are looked up in start(), and the other handlers check them for null before use.
 */
#include "motion/drag.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/io/reflection.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/optional_refs.h"
#include "platform/ui/renderers.h"

namespace game {

namespace {

// Pointer point -> world point at depth z through the main camera (the canvas point itself
// when there is no camera).
eng::Vec3 toWorld(eng::Vec3 screen) {
  if (eng::Camera* cam = eng::Camera::main()) return cam->screenToWorldPoint(screen);
  return screen;
}

// The opposite conversion, with the same fallback: without a main camera the point comes back
// unchanged.
eng::Vec3 toScreen(eng::Vec3 world) {
  if (eng::Camera* cam = eng::Camera::main()) return cam->worldToScreenPoint(world);
  return world;
}

}  // namespace

ENG_REGISTER_COMPONENT(Drag)
void Drag::reflect(eng::Reflect<Drag>& r) {
  using T = Drag;
  r.field("isCanvasObject", &T::isCanvasObject).field("MouseDownSFX", &T::MouseDownSFX);
  r.field("MouseDownIndicator", &T::MouseDownIndicator).field("MouseUpIndicator", &T::MouseUpIndicator);
  r.field("MouseDown", &T::MouseDown).field("MouseUp", &T::MouseUp).field("TaskDone", &T::TaskDone);
  r.field("triggerParticles", &T::triggerParticles).field("downSortingOrder", &T::downSortingOrder);
  r.field("upSortinggOrder", &T::upSortinggOrder).field("totalTriggers", &T::totalTriggers);
  r.method("ColliderManager", &T::ColliderManager).method("DisableObjects", &T::DisableObjects);
}

void Drag::start() {
  restPos = true;
  boxCollider = gameObject().getComponent<eng::BoxCollider2D>();
  pingPong = gameObject().getComponent<ScalePingPong>();
  // Searches the children in order and stops at the first animator found in a child's subtree.
  for (size_t i = 0; i < gameObject().childCount() && !m_Animator; ++i)
    m_Animator = gameObject().child(i)->getComponentInChildren<eng::Animator>();
  // The list is a snapshot: colliders created after this point are not reached by ColliderManager.
  // Clearing it first prevents duplicates if start() runs again.
  boxColliders.clear();
  for (eng::BoxCollider2D* c : eng::findObjectsOfType<eng::BoxCollider2D>()) boxColliders.emplace_back(c);
  eng::refs::setActive(MouseUpIndicator, true);
}

void Drag::ColliderManager(bool isTrue) {
  for (auto& ref : boxColliders)
    if (eng::BoxCollider2D* c = ref.get(); c && c != boxCollider.get()) c->setEnabled(isTrue);
}

void Drag::DisableObjects() {
  // The own collider stays off until onEnable turns it on again.
  if (eng::BoxCollider2D* c = boxCollider.get()) c->setEnabled(false);
  eng::refs::setActive(MouseDownIndicator, false);
  eng::refs::setActive(MouseUpIndicator, false);
}

void Drag::SetSortingOrder(int order) {
  for (eng::Renderer* r : gameObject().getComponentsInChildren<eng::Renderer>()) r->sortingOrder = order;
}

void Drag::SetIndicatorImage(const eng::Ref<eng::GameObject>& indicator, bool on) {
  // The indicator's own image or the first one below it, hidden objects included.
  if (eng::GameObject* g = indicator.get())
    if (auto* image = g->getComponentInChildren<eng::Image>(true)) image->setEnabled(on);
}

void Drag::onEnable() {
  // This reference and the next are filled by start(), so an enabling that comes before it skips
  // both lines.
  if (eng::BoxCollider2D* c = boxCollider.get()) c->setEnabled(true);
  if (ScalePingPong* p = pingPong.get()) p->setEnabled(true);
  // Only the image component is switched here; whether the indicator object is active is decided
  // separately by press, release and trigger events.
  SetIndicatorImage(MouseDownIndicator, true);
  SetIndicatorImage(MouseUpIndicator, true);
}

void Drag::onDisable() {
  DisableObjects();
  SetIndicatorImage(MouseDownIndicator, false);
  SetIndicatorImage(MouseUpIndicator, false);
  // Without an earlier press there is no stored position, and the object stays where it is. Depth
  // is reset to 0.
  if (isPosAssigned) transform().localPosition = {InitialPosition.x, InitialPosition.y, 0};
}

void Drag::onPointerDown(const eng::PointerEvent& e) {
  // Listeners run first, before the sorting order, indicators or stored position change.
  MouseDown.invoke();
  SetSortingOrder(downSortingOrder);
  // Scaling pauses while the object is held and resumes on release.
  if (ScalePingPong* p = pingPong.get()) p->setEnabled(false);
  eng::refs::setActive(MouseDownIndicator, true);
  eng::refs::setActive(MouseUpIndicator, false);
  if (eng::ParticleSystem* ps = triggerParticles.get()) ps->gameObject().setActive(true);
  if (eng::AudioSource* sfx = MouseDownSFX.get()) sfx->play();
  eng::Transform& t = transform();
  // Only the first press counts: every release returns to where the object first stood.
  if (!isPosAssigned) {
    isPosAssigned = true;
    InitialPosition = {t.localPosition.x, t.localPosition.y};
  }
  if (!isCanvasObject) {
    eng::Vec3 world = toWorld({e.position.x, e.position.y, 0});
    // Keeps the grab point under the finger. With the pointer at world x 5 and the object at local
    // x 3, deltaX is 2; dragging to world x 9 then places the object at 7 instead of jumping to 9.
    deltaX = world.x - t.localPosition.x;
    deltaY = world.y - t.localPosition.y;
  } else {
    screenPoint = toScreen({e.position.x, e.position.y, 0});
    offset = t.position() - toWorld({e.position.x, e.position.y, screenPoint.z});
  }
}

void Drag::onDrag(const eng::PointerEvent& e) {
  eng::Transform& t = transform();
  if (!isCanvasObject) {
    eng::Vec3 world = toWorld({e.position.x, e.position.y, 0});
    MousePosition = {world.x, world.y};
    t.localPosition = {MousePosition.x - deltaX, MousePosition.y - deltaY, 0};
  } else {
    // Uses the depth stored by the press, because the offset was measured at that depth; another
    // depth would shift the object under the pointer.
    t.setPosition(toWorld({e.position.x, e.position.y, screenPoint.z}) + offset);
  }
}

void Drag::onPointerUp(const eng::PointerEvent&) {
  MouseUp.invoke();
  SetSortingOrder(upSortinggOrder);
  if (ScalePingPong* p = pingPong.get()) p->setEnabled(true);
  eng::refs::setActive(MouseDownIndicator, false);
  if (eng::ParticleSystem* ps = triggerParticles.get()) ps->gameObject().setActive(false);
  if (restPos) {
    // A release without a press first (the drag was enabled mid-press) leaves the object be.
    if (isPosAssigned) transform().localPosition = {InitialPosition.x, InitialPosition.y, 0};
    eng::refs::setActive(MouseUpIndicator, true);
  }
}

void Drag::onTriggerStay2D(eng::Collider2D&) {
  inTrigger = true;
  // This runs repeatedly while the overlap lasts, so the activeSelf check limits the call to the
  // moment the indicator is still showing.
  if (eng::GameObject* g = MouseDownIndicator.get(); g && g->activeSelf()) g->setActive(false);
}

void Drag::onTriggerExit2D(eng::Collider2D&) {
  inTrigger = false;
  if (eng::GameObject* g = MouseDownIndicator.get(); g && !g->activeSelf()) g->setActive(true);
}

}  // namespace game
