// Drag and drop: the player presses an object, drags it with the finger and lets go; on
// release it jumps back to where it was first pressed. Press and release are announced
// through scene-configured events, the object draws above others while held, and optional
// indicators, a sound and a particle effect mark the states.
#pragma once

#include <vector>

#include "motion/scale_ping_pong.h"
#include "platform/core/component.h"
#include "platform/core/event_list.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"
#include "platform/ui/animator.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/collider.h"
#include "platform/ui/particle_system.h"

namespace game {

class Drag : public eng::Component {
  ENG_COMPONENT(Drag)
 public:
  bool receivesPointer() const override { return true; }
  bool isCanvasObject = false;  // canvas rule (world position and depth) instead of the plain rule
  eng::Ref<eng::AudioSource> MouseDownSFX;
  eng::Ref<eng::GameObject> MouseDownIndicator;  // shown while held
  eng::Ref<eng::GameObject> MouseUpIndicator;    // shown while at rest
  eng::EventList MouseDown;
  eng::EventList MouseUp;
  eng::EventList TaskDone;
  eng::Ref<eng::ParticleSystem> triggerParticles;
  int downSortingOrder = 0;
  int upSortinggOrder = 0;
  int totalTriggers = 0;

  // Enables or disables every collider found at the start except the object's own.
  void ColliderManager(bool isTrue);
  // Turns the object's own collider off and hides both indicators.
  void DisableObjects();

  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onPointerDown(const eng::PointerEvent& e) override;
  void onDrag(const eng::PointerEvent& e) override;
  void onPointerUp(const eng::PointerEvent& e) override;
  void onTriggerStay2D(eng::Collider2D& other) override;
  void onTriggerExit2D(eng::Collider2D& other) override;

  // Read by tests and the driver.
  eng::Vec2 initialPosition() const { return InitialPosition; }
  bool isInTrigger() const { return inTrigger; }

 private:
  void SetSortingOrder(int order);
  void SetIndicatorImage(const eng::Ref<eng::GameObject>& indicator, bool on);

  eng::Vec2 InitialPosition{};
  eng::Vec2 MousePosition{};
  eng::Vec3 screenPoint{};
  eng::Vec3 offset{};
  float deltaX = 0, deltaY = 0;
  eng::Ref<ScalePingPong> pingPong;
  bool isPosAssigned = false;
  bool restPos = true;
  eng::Ref<eng::BoxCollider2D> boxCollider;
  std::vector<eng::Ref<eng::BoxCollider2D>> boxColliders;
  eng::Ref<eng::Animator> m_Animator;
  [[maybe_unused]] int didTrigger = 0;  // kept with the other drag state; nothing reads it
  bool inTrigger = false;
};

}  // namespace game
