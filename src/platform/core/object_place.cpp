// An object's place: under its parent or among its scene's roots, and the engine of that
// scene. Apart from game_object.cpp because a root's place is kept by its scene, which owns
// the objects.
#include <algorithm>
#include <memory>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/scene.h"

namespace eng {

Engine& GameObject::engine() const {
  // Objects outside an engine's scenes (templates, copies being built) use the current one.
  if (Scene* s = scene(); s && s->engine()) return *s->engine();
  return runtime::engine();
}

void GameObject::setParent(GameObject* newParent) {
  if (newParent == parent_) {
    setSiblingIndex(-1);
    return;
  }
  for (GameObject* p = newParent; p; p = p->parent_)
    if (p == this) {
      Log::error("setParent: '" + name + "' cannot become a child of its own descendant");
      return;
    }
  Scene* home = scene();
  std::unique_ptr<GameObject> self;
  if (parent_) {
    self = parent_->releaseChild(this);
  } else if (home) {
    self = home->releaseRoot(this);
  }
  if (!self) {
    Log::error("setParent: '" + name + "' is not attached to a scene");
    return;
  }
  if (newParent) {
    newParent->adoptChild(std::move(self));
  } else if (home) {
    home->adoptRoot(std::move(self));
  }
}

int GameObject::siblingIndex() const {
  if (parent_) {
    for (size_t i = 0; i < parent_->children_.size(); ++i)
      if (parent_->children_[i].get() == this) return static_cast<int>(i);
    return -1;
  }
  if (scene_) return scene_->rootIndex(this);
  return 0;
}

void GameObject::setSiblingIndex(int index) {
  if (!parent_) {
    if (scene_) {
      Scene* s = scene_;
      auto self = s->releaseRoot(this);
      s->adoptRoot(std::move(self), index);
    }
    return;
  }
  auto& list = parent_->children_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
  if (it == list.end()) return;
  std::unique_ptr<GameObject> self = std::move(*it);
  list.erase(it);
  if (index < 0 || index >= static_cast<int>(list.size()))
    list.push_back(std::move(self));
  else
    list.insert(list.begin() + index, std::move(self));
  noteTreeEdit();
}

}  // namespace eng
