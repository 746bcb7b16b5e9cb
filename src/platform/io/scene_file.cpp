#include "platform/io/scene_file.h"
#include "platform/io/reflection.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "platform/core/context.h"
#include "platform/core/engine.h"
#include "platform/core/job_pool.h"
#include "platform/core/log.h"
#include "platform/io/assets.h"
#include "platform/io/atomic_file.h"

namespace eng::SceneFile {
namespace {

// =============================================================================================
// Limits of a scene file
// =============================================================================================

constexpr int kMaxTemplateDepth = 16;
// Objects one file may have, its templates expanded (the largest scene has about 1400): a
// file that lists more, or templates that instance each other many times over, are refused,
// not built.
constexpr size_t kMaxObjects = 100000;
// Deeper object trees are refused: no scene needs them, and building walks them recursively.
constexpr int kMaxNesting = 64;

// =============================================================================================
// Building: templates expanded, objects made, then their fields set
// =============================================================================================

struct PendingFields {
  Component* component;
  GameObject* owner;
  const Json* fields;
  std::string pointer;
};

class Builder {
 public:
  // `root`: the assets folder templates are read from.
  Builder(std::string label, std::filesystem::path root) : label_(std::move(label)), root_(std::move(root)) {}

  // The first problem wins, since later ones may only be its consequences. Returning false lets
  // callers write `return fail(...)`.
  bool fail(const std::string& pointer, const std::string& problem) {
    if (error_.empty()) error_ = label_ + ": " + (pointer.empty() ? "/" : pointer) + ": " + problem;
    return false;
  }
  const std::string& error() const { return error_; }
  // `located` is "<json pointer>: <problem>".
  bool failAt(const std::string& located) {
    if (error_.empty()) error_ = label_ + ": " + located;
    return false;
  }

  // Replaces template instances by their expanded content, recursively. Every object of the
  // result is counted once, against kMaxObjects.
  bool expand(Json& node, const std::string& pointer, int depth, int nesting = 0) {
    if (!node.is_object()) return fail(pointer, "an object node must be a JSON object");
    if (nesting > kMaxNesting) return fail(pointer, "objects nest more than " + std::to_string(kMaxNesting) + " levels deep");
    size_t expanded = 0;  // children that came expanded from the template
    if (node.contains("template")) {
      if (!node["template"].is_string()) return fail(pointer + "/template", "expected a template name");
      std::string name = node["template"].get<std::string>();
      if (depth > kMaxTemplateDepth)
        return fail(pointer, "templates nest too deeply (does template '" + name + "' include itself?)");
      const Template& read = templateJson(name);
      usedTemplates_ = true;
      if (!read.found) return fail(pointer + "/template", "unknown template '" + name + "'");
      if (!read.json) return fail(pointer + "/template", "template '" + name + "' is not a valid JSON object");
      Json base = *read.json;
      // Problems inside a template are reported at the instance, naming the template once.
      std::string inside = depth == 0 ? pointer + " (template " + name + ")" : pointer;
      if (!expand(base, inside, depth + 1, nesting)) return false;
      if (auto it = base.find("children"); it != base.end() && it->is_array()) expanded = it->size();
      if (!mergeInstance(base, node, pointer)) return false;
      node = std::move(base);
    } else if (++objects_ > kMaxObjects) {
      if (!usedTemplates_) return fail(pointer, "the file has more than " + std::to_string(kMaxObjects) + " objects");
      return fail(pointer, "the file expands to more than " + std::to_string(kMaxObjects) +
                               " objects through its templates (do templates instance each other many times over?)");
    }
    if (auto it = node.find("children"); it != node.end()) {
      if (!it->is_array()) return fail(pointer + "/children", "expected an array of nodes");
      for (size_t i = expanded; i < it->size(); ++i)
        if (!expand((*it)[i], pointer + "/children/" + std::to_string(i), depth, nesting + 1)) return false;
    }
    return true;
  }

  struct Template {
    bool found = false;
    std::optional<Json> json;  // nothing when it is not a JSON object
  };
  // A template file, read and parsed once per file being built.
  const Template& templateJson(const std::string& name) {
    // Missing and malformed templates are cached too, so the file is not read again for each
    // instance. The returned reference survives later insertions because std::map does not move
    // its elements.
    auto it = templates_.find(name);
    if (it == templates_.end()) {
      Template t;
      // An empty path from resolveUnder is treated like a file that cannot be read: `found` stays
      // false.
      auto file = Assets::resolveUnder(root_, "templates/" + name + ".json");
      if (auto text = file.empty() ? std::nullopt : readWholeFile(file)) {
        t.found = true;
        t.json = parseJsonObject(*text);
      }
      it = templates_.emplace(name, std::move(t)).first;
    }
    return it->second;
  }

  // Pass 1: objects, transforms and empty components.
  std::unique_ptr<GameObject> build(const Json& node, const std::string& pointer) {
    // Creates this object, then its components, then its children, and returns null at the first
    // problem; the unique_ptrs free what was made so far. Expects a node that went through
    // `expand`.
    auto name = node.find("name");
    if (name != node.end() && !name->is_string()) return failNull(pointer + "/name", "expected a string");
    auto obj = std::make_unique<GameObject>(name != node.end() ? name->get<std::string>() : std::string("GameObject"));
    if (auto it = node.find("tag"); it != node.end()) {
      if (!it->is_string()) return failNull(pointer + "/tag", "expected a string");
      obj->tag = it->get<std::string>();
    }
    bool active = true;
    if (auto it = node.find("active"); it != node.end()) {
      if (!it->is_boolean()) return failNull(pointer + "/active", "expected true or false");
      active = it->get<bool>();
    }
    if (!applyTransform(*obj, node, pointer)) return nullptr;
    // Refuses misspelled keys: "componets" would otherwise load as an object with no components
    // and no message.
    for (auto it = node.begin(); it != node.end(); ++it) {
      static const char* known[] = {"name", "tag", "active", "transform", "components", "children", "template", "override"};
      bool ok = false;
      for (const char* k : known) ok = ok || it.key() == k;
      if (!ok) return failNull(pointer + "/" + it.key(), "unknown node key '" + it.key() + "'");
    }
    if (auto it = node.find("components"); it != node.end()) {
      if (!it->is_array()) return failNull(pointer + "/components", "expected an array of components");
      for (size_t i = 0; i < it->size(); ++i) {
        const Json& cj = (*it)[i];
        std::string cp = pointer + "/components/" + std::to_string(i);
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
          return failNull(cp, "a component needs a \"type\"");
        std::string type = cj["type"].get<std::string>();
        const TypeInfo* t = Registry::componentType(type);
        if (!t) return failNull(cp + "/type", "unknown component type '" + type + "'");
        auto comp = t->create();
        if (!comp) return failNull(cp + "/type", "component type '" + type + "' cannot be created from a scene");
        // `raw` stays valid after the move because the object now owns the component, and moving
        // the object's unique_ptr later does not move the object.
        Component* raw = obj->addComponent(std::move(comp));
        if (auto en = cj.find("enabled"); en != cj.end()) {
          if (!en->is_boolean()) return failNull(cp + "/enabled", "expected true or false");
          raw->setEnabled(en->get<bool>());
        }
        // Fields wait for pass 2, when objects that come later in the file can be found as well.
        pending_.push_back({raw, obj.get(), &cj, cp});
      }
    }
    if (auto it = node.find("children"); it != node.end()) {
      // No array check is needed here: `expand` has already refused a "children" value of another
      // type.
      for (size_t i = 0; i < it->size(); ++i) {
        auto child = build((*it)[i], pointer + "/children/" + std::to_string(i));
        if (!child) return nullptr;
        obj->adoptChild(std::move(child));
      }
    }
    // The flag is set last so that building never wakes anything up.
    if (!active) obj->setActive(false);
    return obj;
  }

  // Pass 2: component fields, now that every object exists.
  bool applyFields(const std::function<GameObject*(const GameObject*, std::string_view)>& resolver) {
    // Runs in the order components were built: an object's own before those of its children. The
    // first error ends the load.
    for (auto& p : pending_) {
      ReadContext ctx;
      ctx.strict = true;
      // Relative paths start at the object that holds the component.
      ctx.self = p.owner;
      ctx.resolve = resolver;
      fieldsFromJson(p.component->typeInfo(), p.component, *p.fields, ctx, "enabled");  // set in pass 1
      // The error begins with a location relative to the component, so joining the two gives the
      // full JSON pointer.
      if (ctx.failed()) return failAt(p.pointer + ctx.errors.front());
    }
    return true;
  }

 private:
  std::unique_ptr<GameObject> failNull(const std::string& pointer, const std::string& problem) {
    fail(pointer, problem);
    return nullptr;
  }

  bool applyTransform(GameObject& obj, const Json& node, const std::string& pointer) {
    auto it = node.find("transform");
    if (it == node.end()) return true;
    if (!it->is_object()) return fail(pointer + "/transform", "expected an object");
    Transform& t = obj.transform();
    const TypeInfo& type = typeOf<Transform>();
    ReadContext ctx;
    for (auto f = it->begin(); f != it->end(); ++f) {
      ReadContext::Scope s(ctx, f.key());
      const std::string& k = f.key();
      const FieldInfo* field = nullptr;
      for (const FieldInfo* candidate : type.allFields())
        if (candidate->name == k || candidate->alias == k) field = candidate;
      if (field)
        field->type->fromJson(field->access(&t), f.value(), ctx);
      else if (k == "anchor") {  // both anchors at one point
        typeOf<Vec2>().fromJson(&t.anchorMin, f.value(), ctx);
        t.anchorMax = t.anchorMin;
      } else if (k == "stretch") {  // fill the parent (true) with sizeDelta as margins
        if (!f.value().is_boolean())
          ctx.problem("expected true or false");
        else if (f.value().get<bool>()) {
          t.anchorMin = {0, 0};
          t.anchorMax = {1, 1};
          t.sizeDelta = {0, 0};
        }
      } else
        ctx.problem("unknown transform key '" + k + "'");
      if (ctx.failed()) return failAt(pointer + "/transform" + ctx.errors.front());
    }
    return true;
  }

  // Merges an instance node's own keys into its expanded template.
  bool mergeInstance(Json& base, const Json& inst, const std::string& pointer) {
    // The order matters: own keys first, then components, then children, and overrides last, so an
    // override has the final word on an object inside the template.
    for (const char* k : {"name", "active", "tag"})
      if (inst.contains(k)) base[k] = inst[k];
    if (auto it = inst.find("transform"); it != inst.end()) {
      if (!it->is_object()) return fail(pointer + "/transform", "expected an object");
      if (!base.contains("transform")) base["transform"] = Json::object();
      // Merged key by key: a template with position [0,0,0] and scale [2,2,2] under an instance
      // giving only position [5,0,0] ends with the new position and the old scale.
      for (auto f = it->begin(); f != it->end(); ++f) base["transform"][f.key()] = f.value();
    }
    if (auto it = inst.find("components"); it != inst.end()) {
      if (!it->is_array()) return fail(pointer + "/components", "expected an array");
      if (!mergeComponents(base, *it, pointer + "/components")) return false;
    }
    if (auto it = inst.find("children"); it != inst.end()) {
      if (!it->is_array()) return fail(pointer + "/children", "expected an array");
      if (!base.contains("children")) base["children"] = Json::array();
      // Appended unexpanded, behind the template's children; `expand` relies on that order to find
      // them afterwards.
      for (auto& c : *it) base["children"].push_back(c);
    }
    if (auto it = inst.find("override"); it != inst.end()) {
      if (!it->is_object()) return fail(pointer + "/override", "expected an object of paths");
      for (auto o = it->begin(); o != it->end(); ++o) {
        std::string op = pointer + "/override/" + o.key();
        // The path starts below the template's root, so the root's name is not part of it; "."
        // means the root itself.
        Json* target = findNode(base, o.key());
        if (!target) return fail(op, "the template has no object at '" + o.key() + "'");
        if (!o.value().is_object()) return fail(op, "expected an object");
        for (auto e = o.value().begin(); e != o.value().end(); ++e) {
          if (e.key() == "active" || e.key() == "name" || e.key() == "tag") {
            (*target)[e.key()] = e.value();
          } else if (e.key() == "transform") {
            if (!e.value().is_object()) return fail(op + "/transform", "expected an object");
            for (auto f = e.value().begin(); f != e.value().end(); ++f) (*target)["transform"][f.key()] = f.value();
          } else {
            // Any other key is taken as a component type: "Image": {"sprite": "a.svg"} becomes
            // {"type": "Image", "sprite": "a.svg"} and goes through the usual component merge. A
            // type the target lacks is added.
            Json entry = e.value();
            if (!entry.is_object()) return fail(op + "/" + e.key(), "expected the fields of " + e.key());
            entry["type"] = e.key();
            if (!mergeComponents(*target, Json::array({entry}), op)) return false;
          }
        }
      }
    }
    return true;
  }

  // Merges each entry into the first component of the same type. Two entries of one type therefore
  // end as a single component, and when the template holds two of that type only the first is
  // changed.
  bool mergeComponents(Json& node, const Json& entries, const std::string& pointer) {
    if (!node.contains("components")) node["components"] = Json::array();
    Json& list = node["components"];
    for (size_t i = 0; i < entries.size(); ++i) {
      const Json& e = entries[i];
      if (!e.is_object() || !e.contains("type") || !e["type"].is_string())
        return fail(pointer + "/" + std::to_string(i), "a component needs a \"type\"");
      // Searched again for each entry, since push_back may move the list's elements and leave an
      // older pointer dangling.
      Json* existing = nullptr;
      for (auto& c : list)
        if (c.is_object() && c.contains("type") && c["type"] == e["type"]) {
          existing = &c;
          break;
        }
      if (!existing) {
        list.push_back(e);
      } else {
        // Each field is replaced whole: an array given here takes the place of the template's
        // array and is not joined to it.
        for (auto f = e.begin(); f != e.end(); ++f) (*existing)[f.key()] = f.value();
      }
    }
    return true;
  }

  // Follows child names down from `node` and returns null when one is not found. Among children of
  // the same name the first is taken; ".." has no special meaning here, unlike in reference
  // fields.
  static Json* findNode(Json& node, std::string_view path) {
    Json* cur = &node;
    size_t pos = 0;
    // The `<=` gives an empty path, or the empty part after a trailing slash, one turn that is
    // skipped, so "Panel/" finds the same node as "Panel".
    while (pos <= path.size()) {
      size_t slash = path.find('/', pos);
      std::string_view part = path.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos);
      if (!part.empty() && part != ".") {
        Json* next = nullptr;
        if (auto it = cur->find("children"); it != cur->end() && it->is_array())
          for (auto& c : *it)
            if (auto n = c.is_object() ? c.find("name") : c.end(); n != c.end() && n->is_string() && *n == part) {
              next = &c;
              break;
            }
        if (!next) return nullptr;
        cur = next;
      }
      if (slash == std::string_view::npos) break;
      pos = slash + 1;
    }
    return cur;
  }

  std::string label_;
  std::filesystem::path root_;
  std::string error_;
  std::vector<PendingFields> pending_;
  std::map<std::string, Template> templates_;
  bool usedTemplates_ = false;  // whether any object came from a template
  // Runs on across all roots of the file, so the limit applies to their sum.
  size_t objects_ = 0;
};

// =============================================================================================
// Reference paths and the template store
// =============================================================================================

// Resolves reference paths inside the scene being built (and the loaded scenes).
GameObject* resolvePath(Scene& scene, const GameObject* self, std::string_view path) {
  // Skips the 9 characters of "template:". This may build the template in the middle of
  // applyFields, with a Builder of its own.
  if (path.starts_with("template:")) return templateObject(std::string(path.substr(9)));
  if (!path.empty() && path.front() == '/') {
    // The scene being built comes before the persistent one, so its object is chosen when both
    // have the same path.
    if (GameObject* g = scene.find(path)) return g;
    if (Engine::exists())
      if (GameObject* g = Engine::current().scenes.persistentScene().find(path)) return g;
    return nullptr;
  }
  if (!self) return nullptr;
  return self->find(path);
}

// `scene` owns every object here; `holder` and `byName` only point into it, so all three must be
// reset together. A null in `byName` records a template that failed to load.
struct TemplateStore {
  std::unique_ptr<Scene> scene = std::make_unique<Scene>("Templates", -1);
  GameObject* holder = nullptr;
  std::map<std::string, GameObject*> byName;
  uint64_t owner = 0;  // serial of the engine the templates belong to
};

TemplateStore& store() { return context().get<TemplateStore>(); }

}  // namespace

// =============================================================================================
// Locations in a file
// =============================================================================================

std::string lineColumn(std::string_view text, size_t offset) {
  size_t line = 1, col = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      col = 1;
    } else {
      ++col;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(col);
}

namespace {

// =============================================================================================
// Reading a file: parsed and expanded, then built
// =============================================================================================

// A scene file's text parsed, checked and expanded through its templates: the part of a load
// that needs no engine, so that it can run on another thread ahead of the load.
struct Expanded {
  Json doc;
  std::string error;                             // empty when the text is good so far
  std::vector<std::shared_ptr<Sprite>> sprites;  // read ahead with it: the pictures it names
};

// Every picture file the document names (strings ending in .svg or .png), each once.
void namedPictures(const Json& j, std::set<std::string>& out) {
  if (j.is_string()) {
    const auto& v = j.get_ref<const std::string&>();
    auto endsWith = [&v](std::string_view ext) {
      return v.size() > ext.size() && v.compare(v.size() - ext.size(), ext.size(), ext) == 0;
    };
    if (endsWith(".svg") || endsWith(".png")) out.insert(v);
  } else if (j.is_structured()) {
    for (const auto& item : j) namedPictures(item, out);
  }
}

Expanded expandText(std::string_view text, const std::string& label, const std::filesystem::path& root) {
  Expanded out;
  JsonRead read = readJson(text);
  if (read.syntax) {
    out.error = label + ": " + lineColumn(text, read.errorByte > 0 ? read.errorByte - 1 : 0) + ": " + read.error;
    return out;
  }
  if (!read.value && !read.overLimit) {
    out.error = label + ": " + read.error;  // numbers too large to hold, and the like
    return out;
  }
  Builder b(label, root);
  if (read.value) out.doc = std::move(*read.value);
  if (read.overLimit) {
    b.fail("", read.error);
  } else if (read.bytesAfterNul > 0) {
    b.fail("", "the text stops at a NUL byte with " + std::to_string(read.bytesAfterNul - 1) + " more after it");
  } else if (!out.doc.is_object() || !out.doc.contains("objects") || !out.doc["objects"].is_array()) {
    b.fail("", "a scene file must be an object with an \"objects\" array");
  } else {
    Json& objects = out.doc["objects"];
    for (size_t i = 0; i < objects.size(); ++i)
      if (!b.expand(objects[i], "/objects/" + std::to_string(i), 0)) break;
  }
  out.error = b.error();
  return out;
}

// Builds the objects of an expanded file into the scene.
bool buildExpanded(const Expanded& expanded, const std::string& label, Scene& into, std::string& error) {
  if (!expanded.error.empty()) {
    error = expanded.error;
    return false;
  }
  Builder b(label, Assets::root());
  const Json& objects = expanded.doc["objects"];
  // Roots are gathered here first, so a failure in pass 1 leaves `into` untouched. A failure in
  // pass 2 returns with them already in the scene.
  std::vector<std::unique_ptr<GameObject>> roots;
  for (size_t i = 0; i < objects.size(); ++i) {
    auto root = b.build(objects[i], "/objects/" + std::to_string(i));
    if (!root) {
      error = b.error();
      return false;
    }
    roots.push_back(std::move(root));
  }
  // The roots join the (not yet running) scene so that absolute paths resolve.
  for (auto& r : roots) into.adoptRoot(std::move(r));
  if (!b.applyFields([&into](const GameObject* self, std::string_view path) { return resolvePath(into, self, path); })) {
    error = b.error();
    return false;
  }
  return true;
}

std::string fileOf(const std::string& sceneName) { return "scenes/" + sceneName + ".json"; }

Expanded readAndExpand(const std::string& sceneName, const std::filesystem::path& root) {
  std::string rel = fileOf(sceneName);
  auto file = Assets::resolveUnder(root, rel);
  auto text = file.empty() ? std::nullopt : readWholeFile(file);
  // The message is carried in the result, as a reader on another thread has no caller to report
  // to; buildExpanded passes it on.
  if (!text) return {Json(), rel + ": the scene file is missing or unreadable", {}};
  return expandText(*text, rel, root);
}

// The same, with the sizes of the pictures it names read too (the files' headers): ahead of
// a load, so that building the scene finds its sprites known.
Expanded readAndExpandWithSprites(const std::string& sceneName, const std::filesystem::path& root) {
  Expanded out = readAndExpand(sceneName, root);
  if (!out.error.empty()) return out;
  std::set<std::string> paths;
  namedPictures(out.doc, paths);
  // A picture that gives no sprite is skipped without an error, because a string that merely looks
  // like a picture path must not fail the load.
  for (const auto& path : paths)
    if (auto sprite = Assets::readSpriteUnder(root, path)) out.sprites.push_back(std::move(sprite));
  return out;
}

// =============================================================================================
// Reading ahead of a load, on the job pool
// =============================================================================================

// The scene file read ahead of its load (one at a time: a loading bar's next scene), on the
// job pool; without one it is read when loaded.
struct PreparedScene {
  std::string name;
  std::filesystem::path root;
  JobPool* jobs = nullptr;
  JobPool::Handle handle = 0;
  std::shared_ptr<std::optional<Expanded>> expanded;  // filled by the work
};

}  // namespace

// =============================================================================================
// Loading scenes and templates
// =============================================================================================

bool loadFromText(std::string_view text, const std::string& label, Scene& into, std::string& error) {
  return buildExpanded(expandText(text, label, Assets::root()), label, into, error);
}

void prepare(const std::string& sceneName, JobPool* jobs) {
  if (!jobs && Engine::exists()) jobs = &Engine::current().jobs;
  auto& prepared = context().get<PreparedScene>();
  if (prepared.expanded && prepared.name == sceneName && prepared.root == Assets::root()) return;
  prepared.name = sceneName;
  prepared.root = Assets::root();
  prepared.jobs = jobs;
  prepared.expanded = std::make_shared<std::optional<Expanded>>();
  prepared.handle = 0;
  if (jobs)
    // At the frame's priority: the load that follows waits for it (ahead of the pictures
    // being prepared for the same scene).
    prepared.handle = jobs->submit(
        [slot = prepared.expanded, sceneName, root = prepared.root] { *slot = readAndExpandWithSprites(sceneName, root); }, {},
        JobPool::Priority::Frame);
}

bool load(const std::string& sceneName, Scene& into, std::string& error) {
  auto& prepared = context().get<PreparedScene>();
  if (prepared.expanded && prepared.name == sceneName && prepared.root == Assets::root()) {
    if (prepared.jobs) prepared.jobs->waitFor(prepared.handle);  // not started yet: read here
    auto slot = std::move(prepared.expanded);
    Expanded expanded = *slot ? std::move(**slot) : readAndExpandWithSprites(sceneName, prepared.root);
    prepared.name.clear();
    Assets::adoptSprites(expanded.sprites);
    bool ok = buildExpanded(expanded, fileOf(sceneName), into, error);
    // A large document takes milliseconds to free: not on the frame that shows the scene.
    if (prepared.jobs) prepared.jobs->submit([doc = std::move(expanded.doc)]() mutable { Json().swap(doc); });
    return ok;
  }
  return buildExpanded(readAndExpand(sceneName, Assets::root()), fileOf(sceneName), into, error);
}

bool readBuildList(std::vector<std::string>& names, std::string& error) {
  auto text = Assets::readText("scenes/build.json");
  if (!text) {
    error = "scenes/build.json is missing";
    return false;
  }
  std::optional<Json> read = parseJsonObject(*text);
  Json j = read ? std::move(*read) : Json();
  if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array()) {
    error = "scenes/build.json: expected {\"scenes\": [\"Name\", ...]}";
    return false;
  }
  names.clear();
  for (auto& n : j["scenes"]) {
    if (!n.is_string()) {
      error = "scenes/build.json: /scenes: every entry must be a scene name";
      return false;
    }
    names.push_back(n.get<std::string>());
  }
  return true;
}

GameObject* templateObject(const std::string& name) {
  TemplateStore& s = store();
  // Serial 0 stands for having no engine and matches the store's initial `owner`.
  const uint64_t engine = Engine::exists() ? Engine::current().serial() : 0;
  if (s.owner != engine) {
    // Templates belong to one engine's lifetime; a new engine starts a new store.
    s.byName.clear();
    s.scene = std::make_unique<Scene>("Templates", -1);
    s.holder = nullptr;
    s.owner = engine;
  }
  // Also returns a remembered null, so a broken template is logged once per engine and not
  // retried.
  if (auto it = s.byName.find(name); it != s.byName.end()) return it->second;
  if (!s.holder) {
    s.holder = s.scene->createRoot("Templates");
    s.holder->setActive(false);  // never active: templates are only copied
  }
  // dump() quotes and escapes the name, so one containing a quote still gives valid JSON.
  std::string text = "{\"objects\": [{\"template\": " + Json(name).dump() + "}]}";
  // A scene of its own keeps a failed build out of the store; its objects vanish with it on
  // return.
  Scene temp("template " + name, -1);
  std::string error;
  if (!loadFromText(text, "templates/" + name + ".json", temp, error)) {
    Log::error(error);
    s.byName[name] = nullptr;
    return nullptr;
  }
  // The text above lists exactly one object, so a successful load has one root to take.
  auto root = temp.releaseRoot(temp.roots().front().get());
  GameObject* raw = root.get();
  s.holder->adoptChild(std::move(root));
  s.byName[name] = raw;
  return raw;
}

}  // namespace eng::SceneFile
