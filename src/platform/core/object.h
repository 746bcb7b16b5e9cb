// Object identity and safe references.
//
// Every game object and component is an `Object`. A `Ref<T>` is how one object points at
// another: it turns null by itself when its target is destroyed, so a scene reference can
// never dangle. Dereferencing a null `Ref` throws `MissingReference`; the frame loop catches
// it around every component callback and timed sequence, logs it and goes on, so a missing
// scene reference costs one step of one component, never the game.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace eng {

// Shared between an object and every Ref to it; cleared when the object is destroyed.
struct LifeToken {
  bool alive = true;
};

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { life_->alive = false; }

  const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }
  bool alive() const { return life_->alive; }

 protected:
  // Called when destruction has been decided; Refs read null from here on.
  void markDead() { life_->alive = false; }

 private:
  std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
};

// Thrown when code dereferences a reference whose target is missing or destroyed.
class MissingReference : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), life_(p ? p->lifeToken() : nullptr) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  // The target, or nullptr when unset or destroyed.
  T* get() const { return (ptr_ && life_ && life_->alive) ? ptr_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &deref(); }
  T& operator*() const { return deref(); }

  void reset() { *this = Ref(); }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  T& deref() const {
    T* p = get();
    if (!p) throw MissingReference("a required reference is missing or was destroyed");
    return *p;
  }
  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> life_;
};

}  // namespace eng
