/*
 * Keeps scenes as ordered lists of the root objects they own, and swaps the active scene for
 * another by name. A load request is checked against the build list and queued; flushPending later
 * takes the front request to switchTo, which fills a fresh scene through the installed loader
 * before it touches the old one. loadSceneNow goes to switchTo directly. A switch leaves the
 * persistent scene alone, which is why dontDestroyOnLoad moves roots there. A loader must be
 * installed before the first switch.
 */
#include "platform/core/scene.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/warn.h"

namespace eng {

// ---------------------------------------------------------------- Scene

Scene::~Scene() {
  // Roots are torn down last to first so that later objects never outlive earlier ones.
  while (!roots_.empty()) roots_.pop_back();
}

GameObject* Scene::createRoot(const std::string& name) {
  auto obj = std::make_unique<GameObject>(name);
  GameObject* raw = obj.get();
  adoptRoot(std::move(obj));
  return raw;
}

// An index below 0 or past the last root appends. The scene is set and the root is in the list
// before refreshActiveState, so that the refresh sees the object in its final place.
void Scene::adoptRoot(std::unique_ptr<GameObject> root, int index) {
  GameObject* raw = root.get();
  raw->setSceneOfRoot(this);
  if (index < 0 || index >= static_cast<int>(roots_.size()))
    roots_.push_back(std::move(root));
  else
    roots_.insert(roots_.begin() + index, std::move(root));
  noteTreeEdit();
  raw->refreshActiveState();
}

// Hands ownership to the caller, who must store the pointer or the object dies with it. Null when
// `root` is not a root of this scene.
std::unique_ptr<GameObject> Scene::releaseRoot(GameObject* root) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == root; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  roots_.erase(it);
  owned->setSceneOfRoot(nullptr);
  noteTreeEdit();
  return owned;
}

int Scene::rootIndex(const GameObject* root) const {
  for (size_t i = 0; i < roots_.size(); ++i)
    if (roots_[i].get() == root) return static_cast<int>(i);
  return -1;
}

// "/Root/Child" splits into "Root" and "Child", and the rest goes to the root's own find. Roots
// may share a name, so a failed search goes on to the next match.
GameObject* Scene::find(std::string_view path) const {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (auto& r : roots_) {
    if (r->name != first || r->destroying()) continue;
    if (slash == std::string_view::npos) return r.get();
    if (GameObject* g = r->find(path.substr(slash + 1))) return g;
  }
  return nullptr;
}

// ---------------------------------------------------------------- SceneManager

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("", -1)), persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

SceneManager::~SceneManager() = default;

int SceneManager::buildIndexOf(const std::string& name) const {
  for (size_t i = 0; i < buildList_.size(); ++i)
    if (buildList_[i] == name) return static_cast<int>(i);
  return -1;
}

bool SceneManager::inBuildList(const std::string& name) const {
  if (buildIndexOf(name) >= 0) return true;
  Log::error("Scene '" + name + "' couldn't be loaded because it is not in the build list");
  return false;
}

void SceneManager::setEngine(Engine* engine) {
  engine_ = engine;
  active_->setEngine(engine);
  persistent_->setEngine(engine);
}

bool SceneManager::loadScene(const std::string& name) {
  if (!inBuildList(name)) {
    return false;
  }
  pending_.push_back({name, nullptr});
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  if (!inBuildList(name)) {
    return op;  // never done: the caller keeps waiting and the current scene stays
  }
  pending_.push_back({name, op});
  return op;
}

void SceneManager::prepare(const std::string& name) {
  if (preparer_ && buildIndexOf(name) >= 0) preparer_(name);
}

bool SceneManager::loadSceneNow(const std::string& name) {
  if (!inBuildList(name)) {
    return false;
  }
  return switchTo(name);
}

bool SceneManager::switchTo(const std::string& name) {
  if (!loader_) {
    Log::error("Scene '" + name + "' couldn't be loaded: no scene loader is installed");
    return false;
  }
  // Filled apart from the active scene, so a loader that fails halfway costs only this new object.
  auto next = std::make_unique<Scene>(name, buildIndexOf(name));
  next->setEngine(engine_);
  std::string error;
  if (!loader_(name, *next, error)) {
    Log::error("Scene '" + name + "' couldn't be loaded: " + error + "; the current scene stays");
    return false;
  }
  // The old scene goes first, with its hooks, then the new one wakes up.
  for (auto& root : active_->roots()) root->runDestroy();
  active_ = std::move(next);
  walkUntilSettled(name, [&] {
    // Indexed, with the size read each round, because waking objects may add roots and so
    // invalidate iterators.
    for (size_t i = 0; i < active_->roots().size(); ++i) active_->roots()[i]->refreshActiveState();
  });
  return true;
}

void SceneManager::flushPending() {
  if (pending_.empty()) return;
  // A plain load wins at once; a background load advances one step per frame.
  Pending p = pending_.front();
  // A background load goes 0, 0.3, 0.6, 0.9 over three calls and switches on the fourth; requests
  // behind it wait.
  if (p.op && p.op->progress < 0.9f) {
    p.op->progress = std::min(0.9f, p.op->progress + 0.3f);  // the operation is shared with the caller
    return;
  }
  // `p` is a copy, so the request can leave the queue before the switch runs hooks that may queue
  // more.
  pending_.erase(pending_.begin());
  bool ok = switchTo(p.name);
  if (p.op) {
    p.op->progress = 1;
    p.op->isDone = ok;
  }
  // Loads asked for by the scene that was just replaced do not carry over.
  if (ok) pending_.clear();
}

void SceneManager::dontDestroyOnLoad(GameObject& obj) {
  GameObject* root = &obj;
  if (root->parent()) {
    ENG_WARN("scene manager", "DontDestroyOnLoad only works for root objects; moving '" + obj.name + "' to the root");
    root->setParent(nullptr);
  }
  Scene* from = root->scene();
  if (!from || from == persistent_.get()) return;
  auto owned = from->releaseRoot(root);
  if (owned) persistent_->adoptRoot(std::move(owned));
}

// Both scenes run their destroy hooks before either is replaced, so a hook can still reach the
// other scene. Requests queued by those hooks are dropped at the end.
void SceneManager::clear() {
  for (auto& root : active_->roots()) root->runDestroy();
  for (auto& root : persistent_->roots()) root->runDestroy();
  active_ = std::make_unique<Scene>("", -1);
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
  active_->setEngine(engine_);
  persistent_->setEngine(engine_);
  pending_.clear();
}

}  // namespace eng
