// Small builders of scene JSON for the framework screens' fixture scenes.
#pragma once

#include <string>

#include "platform/io/reflection.h"

namespace fw_test {

using eng::Json;

// Builds scene objects as JSON values that nest through their children, with SceneText turning the
// finished roots into the text a scene loader reads. The other object builders go through Node,
// which writes a key only when it differs from the default, so a missing "active" means active.
inline Json Node(const std::string& name, Json components = Json::array(), Json children = Json::array(), bool active = true) {
  // nlohmann's JSON reads a brace list of string-led pairs as an object, so this gives an object
  // with one key, not a nested array.
  Json n = {{"name", name}};
  if (!active) n["active"] = false;
  if (!components.empty()) n["components"] = std::move(components);
  if (!children.empty()) n["children"] = std::move(children);
  return n;
}

inline Json Label(const std::string& name, const std::string& text = "") {
  return Node(name, Json::array({{{"type", "Text"}, {"text", text}}}));
}

inline Json Picture(const std::string& name, Json children = Json::array()) {
  return Node(name, Json::array({{{"type", "Image"}}}), std::move(children));
}

inline Json FillBar(const std::string& name) {
  // Starts empty, so any fill seen later was set by the running scene.
  return Node(name, Json::array({{{"type", "Image"}, {"imageType", "Filled"}, {"fillAmount", 0}}}));
}

inline Json ButtonNode(const std::string& name, Json children = Json::array(), bool active = true) {
  return Node(name, Json::array({{{"type", "Image"}}, {{"type", "Button"}}}), std::move(children), active);
}

inline Json Sound(const std::string& name) { return Node(name, Json::array({{{"type", "AudioSource"}}})); }

inline std::string SceneText(Json objects) { return Json{{"objects", std::move(objects)}}.dump(); }

}  // namespace fw_test
