// Scenes and the scene manager.
//
// A scene is a list of root objects loaded from a scene file. The build list (a setting of
// the assets) fixes which scenes exist, their build index and the first one. One scene is
// active at a time; beside it lives the persistent scene that holds the objects marked to
// survive scene loads. A scene load is carried out at the end of the frame in which it was
// asked for; loading a name that is not in the build list logs an error and keeps the
// current scene.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/game_object.h"

namespace eng {

class Engine;

class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  ~Scene();

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }

  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  // Creates an empty active root object at the end of the root list.
  GameObject* createRoot(const std::string& name);
  void adoptRoot(std::unique_ptr<GameObject> root, int index = -1);
  std::unique_ptr<GameObject> releaseRoot(GameObject* root);
  int rootIndex(const GameObject* root) const;
  // Object by absolute path "/Root/Child"; nullptr when missing.
  GameObject* find(std::string_view path) const;
  // The engine whose scene manager holds this scene (nullptr for a scene of its own, such as
  // the templates).
  Engine* engine() const { return engine_; }
  void setEngine(Engine* engine) { engine_ = engine; }

 private:
  Engine* engine_ = nullptr;
  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

// Progress of a background scene load: 0 to 0.9 while loading, 1 and done once switched.
struct AsyncOperation {
  float progress = 0;
  bool isDone = false;
};

class SceneManager {
 public:
  // Reads a scene file into an empty scene; returns false with a message on failure.
  using Loader = std::function<bool(const std::string& sceneName, Scene& into, std::string& error)>;

  SceneManager();
  ~SceneManager();
  // The engine that owns this manager: every scene it makes belongs to it.
  void setEngine(Engine* engine);

  void setBuildList(std::vector<std::string> names) { buildList_ = std::move(names); }
  const std::vector<std::string>& buildList() const { return buildList_; }
  int buildIndexOf(const std::string& name) const;
  void setLoader(Loader loader) { loader_ = std::move(loader); }
  // Reads a scene file ahead of its load, where it can (on another thread).
  using Preparer = std::function<void(const std::string& sceneName)>;
  void setPreparer(Preparer preparer) { preparer_ = std::move(preparer); }
  // Gets `name` ready for a coming load (a loading bar's next scene); nothing when it is
  // not in the build list or nothing prepares.
  void prepare(const std::string& name);

  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return *persistent_; }
  // The active scene, then the persistent one.
  std::vector<Scene*> loadedScenes() { return {active_.get(), persistent_.get()}; }

  // Asks for `name` to replace the active scene at the end of this frame. Returns false and
  // logs an error when the name is not in the build list.
  bool loadScene(const std::string& name);
  // Same, in the background: progress rises over a few frames, then the scene switches.
  std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name);
  // Loads at once, outside the frame loop (start-up, tests, the automation driver).
  bool loadSceneNow(const std::string& name);
  bool hasPendingLoad() const { return !pending_.empty(); }

  // Moves a root object into the persistent scene (its parent chain is left first).
  void dontDestroyOnLoad(GameObject& obj);

  // Frame loop step: advances background loads and performs a pending load.
  void flushPending();
  // Destroys every scene's objects (engine shut-down).
  void clear();

 private:
  bool switchTo(const std::string& name);
  // True when `name` is in the build list; otherwise logs why a load of it fails.
  bool inBuildList(const std::string& name) const;
  struct Pending {
    std::string name;
    std::shared_ptr<AsyncOperation> op;  // null for a plain load
  };
  std::vector<std::string> buildList_;
  Loader loader_;
  Preparer preparer_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::vector<Pending> pending_;
  Engine* engine_ = nullptr;
};

}  // namespace eng
