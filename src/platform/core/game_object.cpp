/*
 * Keeps a tree of objects in which parents own their children, and tells components when they
 * wake, change state or go away. Changes of flag or parent first refresh the cached active flags
 * of the subtree; hooks follow only if the scene is being run. Since hooks may rearrange the tree,
 * a shared edit counter shows whether an activation walk must be repeated. Removal has two steps:
 * marking and queueing, then running the destroy hooks.
 */
#include "platform/core/game_object.h"
#include "platform/core/warn.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/type_info.h"

namespace eng {
namespace {

// True when the object's root belongs to a scene the engine runs (so lifecycle hooks fire).
bool isLive(const GameObject& g) { return runtime::exists() && runtime::runsScene(g.scene()); }

// One counter for all trees, so an edit outside the walked subtree also causes another pass.
uint64_t treeEdits = 0;
// Passes of one activation walk before the tree is taken to be changing for ever.
constexpr int kMaxActivationPasses = 16;

}  // namespace

void noteTreeEdit() {
  ++treeEdits;
  noteStructureChange();
}

// If a hook moves an object in pass 1, the counter goes from, say, 5 to 6 and the walk repeats;
// pass 2 leaves it at 6 and ends the loop.
void walkUntilSettled(const std::string& what, const std::function<void()>& walk) {
  for (int pass = 1;; ++pass) {
    const uint64_t before = treeEdits;
    walk();
    if (treeEdits == before) return;
    if (pass == kMaxActivationPasses) {
      Log::error("activating '" + what + "': its hooks kept rearranging the object tree for " + std::to_string(pass) +
                 " passes; objects they moved may not be woken");
      return;
    }
  }
}

GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject::~GameObject() {
  noteStructureChange();
  markDead();
  // Children and components go first so that nothing outlives its parent.
  children_.clear();
  // Implicit destruction would free the components before the children, as members go in reverse
  // order of declaration.
  components_.clear();
}

void GameObject::refreshActiveCache() {
  noteStructureChange();
  visitMutable([](GameObject& g) {
    // The walk reaches parents first, so the parent's flag read here is already up to date.
    g.activeInHierarchy_ = g.activeSelf_ && (!g.parent_ || g.parent_->activeInHierarchy_);
    return true;
  });
}

void GameObject::setActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  refreshActiveState();
}

// The parts of Component and Transform that need their object's definition.
Engine& Component::engine() const { return owner_->engine(); }

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && !destroying_ && owner_ && owner_->activeInHierarchy(); }

void warnFrom(const Component* who, const std::string& message, const char* file, int line) {
  if (!who) return warnFrom(std::string_view(), message, file, line);
  warnFrom(who->typeName() + " at " + who->gameObject().path(), message, file, line);
}

const Transform* Transform::parentTransform() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

Scene* GameObject::scene() const {
  const GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g->scene_;
}

void GameObject::refreshActiveState() {
  // Done even when the scene is not run, so the cached flags stay right without hooks.
  refreshActiveCache();
  if (!isLive(*this)) return;
  // A hook may move, reparent or reorder objects of the subtree while it is walked, so the
  // walk is repeated until a pass leaves the tree as it found it. Components remember what
  // they were told, so a repeated pass wakes and enables nothing twice.
  walkUntilSettled(name, [&] {
    visitMutable([&](GameObject& g) {
      bool active = g.activeInHierarchy();
      // Index loop: a hook may add components to this object.
      for (size_t i = 0; i < g.components_.size(); ++i) {
        Component* c = g.components_[i].get();
        if (c->destroying()) continue;
        if (active && !c->awoken()) c->runAwake();
        // The awake hook may have removed components, so the slot is compared with the pointer
        // before it is used again.
        if (i < g.components_.size() && g.components_[i].get() == c) {
          c->refreshEnabledState();
          if (!active) runtime::stopRoutines(*c);
        }
      }
      return true;
    });
  });
}

std::unique_ptr<GameObject> GameObject::releaseChild(GameObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](auto& p) { return p.get() == child; });
  if (it == children_.end()) return nullptr;
  // Ownership is taken out before the erase, which would otherwise delete the child.
  std::unique_ptr<GameObject> owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  noteTreeEdit();
  // Only the flags are refreshed here; hooks wait until adoptChild, when the new parent is known.
  owned->refreshActiveCache();
  return owned;
}

// Needs a non-null child. With three children, index 1 inserts before the second, while -1 or 3
// appends.
void GameObject::adoptChild(std::unique_ptr<GameObject> child, int index) {
  GameObject* raw = child.get();
  raw->parent_ = this;
  raw->scene_ = nullptr;
  if (index < 0 || index >= static_cast<int>(children_.size()))
    children_.push_back(std::move(child));
  else
    children_.insert(children_.begin() + index, std::move(child));
  noteTreeEdit();
  raw->refreshActiveState();
}

// Empty and "." steps stay in place and ".." goes to the parent, so "A/../B" finds this object's
// child B. An empty path gives this object, and a leading slash does not start from the root.
GameObject* GameObject::find(std::string_view relativePath) const {
  const GameObject* cur = this;
  size_t pos = 0;
  while (cur && pos <= relativePath.size()) {
    size_t slash = relativePath.find('/', pos);
    std::string_view part = relativePath.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos);
    if (!part.empty() && part != ".") {
      const GameObject* next = nullptr;
      if (part == "..") {
        next = cur->parent_;
      } else {
        // The first child of that name wins; those being destroyed are passed over, so a
        // replacement with the same name can be found.
        for (auto& c : cur->children_)
          if (c->name == part && !c->destroying_) {
            next = c.get();
            break;
          }
      }
      cur = next;
    }
    if (slash == std::string_view::npos) break;
    pos = slash + 1;
  }
  return const_cast<GameObject*>(cur);
}

std::string GameObject::path() const {
  std::string p = "/" + name;
  for (const GameObject* g = parent_; g; g = g->parent_) p = "/" + g->name + p;
  return p;
}

Component* GameObject::addComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->attach(*this);
  // Stored before the awake hook runs, so the hook can already find the component on its object.
  // On an inactive object, waking is left to a later refreshActiveState.
  components_.push_back(std::move(c));
  noteStructureChange();
  if (isLive(*this) && activeInHierarchy()) {
    raw->runAwake();
    raw->refreshEnabledState();
  }
  return raw;
}

void GameObject::removeComponent(Component* c) {
  auto it = std::find_if(components_.begin(), components_.end(), [&](auto& p) { return p.get() == c; });
  if (it != components_.end()) components_.erase(it);
  noteStructureChange();
}

Component* GameObject::getComponent(std::string_view typeName) const {
  for (auto& c : components_)
    if (!c->destroying() && c->typeInfo().isA(typeName)) return c.get();
  return nullptr;
}

// Descendants get the flag too, but only this object is queued; marking one of them later returns
// at once.
void GameObject::markForDestroy() {
  if (destroying_) return;
  noteStructureChange();
  visitMutable([](GameObject& g) {
    g.destroying_ = true;
    return true;
  });
  if (runtime::exists()) runtime::queueDestroy(*this);
}

void GameObject::runDestroy() {
  noteStructureChange();
  visitMutable([](GameObject& g) {
    // Set again because a child adopted after the marking would not have the flag.
    g.destroying_ = true;
    for (size_t i = 0; i < g.components_.size(); ++i) g.components_[i]->runDestroy();
    return true;
  });
  // A second walk, so that no object of the subtree is marked dead here until the destroy hooks
  // have run.
  visitMutable([](GameObject& g) {
    g.markDead();
    return true;
  });
}

void warnFrom(const GameObject* who, const std::string& message, const char* file, int line) {
  // The view points into a temporary path string, which lives until the call has returned.
  warnFrom(who ? std::string_view(who->path()) : std::string_view(), message, file, line);
}

}  // namespace eng
