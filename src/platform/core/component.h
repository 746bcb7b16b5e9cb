// Component: behaviour attached to a game object.
//
// Lifecycle, called by the engine in this order:
//   awake        once, when the object is first active in the hierarchy (at scene load or
//                instantiation for objects that are active then)
//   onEnable     every time the component becomes active and enabled (first time right
//                after awake, before start)
//   start        once, in the first frame after it was first enabled, before its first update
//   update       every frame while active and enabled
//   onDisable    every time it stops being active and enabled
//   onDestroy    once, when it or its object is destroyed (at the end of the frame)
//   onApplicationPause   when the application goes to or comes back from the background
// Pointer hooks are called by the user-interface event system for objects with a
// collider or a graphic that receives the pointer; trigger hooks by the 2D collider pass.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace eng {

class Engine;
class GameObject;
class Transform;
class TypeInfo;
class Routine;
class RoutineHandle;
class Collider2D;

// What the pointer did over an object, in canvas coordinates.
struct PointerEvent {
  Vec2 position{};       // canvas point under the pointer
  Vec2 pressPosition{};  // where the press started
};

class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  // The engine that runs this component's object (its clock, scenes, input, backend).
  // This and the other calls that need the object's definition are in game_object.cpp.
  Engine& engine() const;
  Transform& transform() const;

  // Behaviour switch (independent of the object's active flag).
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // True when enabled and the object is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Reflection data of the concrete type (fields, methods, name).
  virtual const TypeInfo& typeInfo() const = 0;
  const std::string& typeName() const;

  // --- lifecycle hooks ---
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onApplicationPause(bool /*paused*/) {}

  // --- pointer and trigger hooks ---
  // True for components that take the pointer (buttons, fields, draggables, scroll views).
  // A press goes to the nearest object up from the one hit that holds such a component;
  // every other component (pictures, sounds, animations, game logic) lets it pass.
  virtual bool receivesPointer() const { return false; }
  virtual void onPointerDown(const PointerEvent&) {}
  virtual void onDrag(const PointerEvent&) {}
  virtual void onPointerUp(const PointerEvent&) {}
  virtual void onPointerClick(const PointerEvent&) {}
  virtual void onTriggerEnter2D(Collider2D&) {}
  virtual void onTriggerStay2D(Collider2D&) {}
  virtual void onTriggerExit2D(Collider2D&) {}

  // --- timed sequences and delayed calls (see platform/routine; defined in scheduler.cpp) ---
  // Starts a timed sequence owned by this component; it runs at once up to its first wait.
  // It ends when its object is deactivated or destroyed, or through the handle it answers
  // (an inert handle when the sequence cannot start).
  RoutineHandle startRoutine(Routine routine);
  // Ends every timed sequence of this component.
  void stopAllRoutines();
  // Calls the reflected method `method` (no arguments) after `delay` seconds of scaled time.
  void invoke(const std::string& method, float delay);
  // Calls `method` after `delay` and then every `rate` seconds, for as long as the component lives.
  void invokeRepeating(const std::string& method, float delay, float rate);
  // Cancels pending delayed calls of `method`, or all of them when empty.
  void cancelInvoke(const std::string& method = {});
  bool isInvoking(const std::string& method = {}) const;

  // --- engine bookkeeping (not for game code) ---
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }
  bool destroying() const { return destroying_; }
  void attach(GameObject& owner) { owner_ = &owner; }
  void runAwake();
  void runStart();
  // Calls onEnable/onDisable when the effective state differs from the last one reported.
  void refreshEnabledState();
  void runDestroy();
  void markDestroying();

 private:
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool reportedEnabled_ = false;
  bool destroying_ = false;
  friend class GameObject;
};

}  // namespace eng
