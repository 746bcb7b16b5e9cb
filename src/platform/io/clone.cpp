// Copying a template object with its components (instantiate).
#include <map>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/warn.h"
#include "platform/io/reflection.h"

namespace eng {
namespace {

// Builds the objects and components of the copy but leaves the component fields alone, noting each
// source and copy in `pairs` for instantiate() to fill in. A field may point at an object later in
// the tree, which has no entry in `map` until the whole walk is done.
std::unique_ptr<GameObject> copyTree(const GameObject& src, std::map<const Object*, Object*>& map,
                                     std::vector<std::pair<const Component*, Component*>>& pairs) {
  auto dst = std::make_unique<GameObject>(src.name);
  dst->tag = src.tag;
  fieldsCopy(typeOf<Transform>(), &dst->transform(), &src.transform(), CopyContext{});
  map[&src] = dst.get();
  for (auto& c : src.components()) {
    if (c->destroying()) continue;
    auto copy = c->typeInfo().create();
    if (!copy) {
      ENG_WARN("clone", "instantiate: component " + c->typeName() + " cannot be copied; skipped");
      continue;
    }
    copy->setEnabled(c->enabled());
    Component* raw = dst->addComponent(std::move(copy));
    map[c.get()] = raw;
    pairs.emplace_back(c.get(), raw);
  }
  for (size_t i = 0; i < src.childCount(); ++i) {
    const GameObject* child = src.child(i);
    if (child->destroying()) continue;
    dst->adoptChild(copyTree(*child, map, pairs));
  }
  if (!src.activeSelf()) dst->setActive(false);
  return dst;
}

}  // namespace

GameObject* instantiate(const GameObject& original, GameObject* parent) {
  std::map<const Object*, Object*> map;
  std::vector<std::pair<const Component*, Component*>> pairs;
  auto copy = copyTree(original, map, pairs);
  CopyContext ctx;
  // A pointer to something inside the copied tree is swapped for its copy; one to anything
  // outside, such as a shared object, has no entry in `map` and stays as it is.
  ctx.remap = [&map](Object* o) -> Object* {
    auto it = map.find(o);
    return it == map.end() ? o : it->second;
  };
  for (auto& [src, dst] : pairs) fieldsCopy(src->typeInfo(), dst, src, ctx);
  // Taken before the move below, which leaves `copy` empty.
  GameObject* raw = copy.get();
  raw->name = original.name + "(Clone)";
  if (parent)
    parent->adoptChild(std::move(copy));
  else
    Engine::current().scenes.activeScene().adoptRoot(std::move(copy));
  return raw;
}

}  // namespace eng
