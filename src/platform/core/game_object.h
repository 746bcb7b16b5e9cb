// GameObject: a named node of a scene with a transform, components and children.
//
// Active state: an object is active in the hierarchy when its own flag and every
// ancestor's flag are set. Changing a flag calls onEnable/onDisable on every component
// whose effective state changed (depth-first, parent before children), awakes components
// that become active for the first time, and ends the timed sequences of components whose
// object went inactive.
//
// Destruction is deferred: `destroy` marks the object and the engine removes it at the end
// of the frame; until then it stays usable.
#pragma once

#include <cstdint>
#include <functional>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/structure_version.h"
#include "platform/core/transform.h"

namespace eng {

class Engine;
class Scene;

// Records a change of the object tree's shape (a child or root added, removed or reordered).
void noteTreeEdit();
// Runs `walk` (an activation walk over part of the tree) again until a run of it changes
// the tree's shape no more; after many passes it gives up with an error naming `what`.
void walkUntilSettled(const std::string& what, const std::function<void()>& walk);

class GameObject final : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  std::string name;
  std::string tag;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // --- active state ---
  bool activeSelf() const { return activeSelf_; }
  // Own flag and every ancestor's; kept up to date as flags and parents change.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool on);

  // --- hierarchy ---
  GameObject* parent() const { return parent_; }
  Scene* scene() const;
  // The engine that runs this object's scene. This and the calls that move an object among
  // its scene's roots are in object_place.cpp, which sits above the scene.
  Engine& engine() const;
  size_t childCount() const { return children_.size(); }
  GameObject* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  // Moves this object under `newParent` (nullptr: to the root of its scene) as the last child.
  // The local transform is kept as it is.
  void setParent(GameObject* newParent);
  int siblingIndex() const;
  // Moves this object among its siblings; -1 or any index past the end means last.
  void setSiblingIndex(int index);
  void setAsLastSibling() { setSiblingIndex(-1); }
  // Child by relative path "A/B/C"; nullptr when any step is missing.
  GameObject* find(std::string_view relativePath) const;
  // Path from the scene root, "/Root/Child".
  std::string path() const;

  // --- components ---
  template <class T>
  T* addComponent() {
    auto c = std::make_unique<T>();
    T* raw = c.get();
    addComponent(std::move(c));
    return raw;
  }
  // Adds an already built component (the type registry uses this for named types).
  Component* addComponent(std::unique_ptr<Component> c);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Removes and deletes a component at once (the engine's deferred destroy uses this).
  void removeComponent(Component* c);

  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying()) out.push_back(t);
    return out;
  }
  // Components of type T on this object and its descendants, depth-first in hierarchy
  // order; objects inactive in the hierarchy are skipped unless includeInactive.
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    visit([&](const GameObject& g) {
      if (!includeInactive && !g.activeInHierarchy()) return false;
      for (auto& c : g.components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying()) out.push_back(t);
      return true;
    });
    return out;
  }
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    auto all = getComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  // Component by registered type name, or nullptr.
  Component* getComponent(std::string_view typeName) const;

  // Depth-first walk, this object first; `fn` returns false to skip an object's children.
  template <class Fn>
  void visit(Fn&& fn) const {
    if (!fn(*this)) return;
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->visit(fn);
  }
  template <class Fn>
  void visitMutable(Fn&& fn) {
    if (!fn(*this)) return;
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->visitMutable(fn);
  }

  // --- engine bookkeeping ---
  bool destroying() const { return destroying_; }
  // Marks this object (and so its subtree) for removal at the end of the frame.
  void markForDestroy();
  // Calls the lifecycle hooks of every component in the subtree whose effective state changed.
  void refreshActiveState();
  // Detaches a child and hands over its ownership.
  std::unique_ptr<GameObject> releaseChild(GameObject* child);
  void adoptChild(std::unique_ptr<GameObject> child, int index = -1);
  void setSceneOfRoot(Scene* s) { scene_ = s; }
  // Runs onDestroy of the subtree's components and marks everything dead.
  void runDestroy();

 private:
  // Recomputes the cached active-in-hierarchy flag of this subtree.
  void refreshActiveCache();

  Transform transform_{*this};
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on roots only
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace eng
