// Scene files and templates.
//
// A scene file (assets/scenes/<Name>.json) is {"objects": [node, ...]}; a node is
//
//   {"name": "Item", "active": true, "tag": "bg",
//    "transform": {"position": [x, y, z], "rotation": [x, y, z], "scale": [x, y, z],
//                  "size": [w, h], "anchorMin": [x, y], "anchorMax": [x, y], "pivot": [x, y]},
//    "components": [{"type": "Image", "sprite": "sprites/ui/star.svg"}, ...],
//    "children": [node, ...]}
//
// A node with "template": "Name" starts from assets/templates/Name.json: its own name, active
// flag, tag and transform keys replace the template's, its components are merged into the
// template's component of the same type (or added), its children follow the template's, and
// "override": {"Child/Path": {"Image": {...}, "active": false}} changes objects inside it.
//
// Reference fields hold paths: "/Root/Child" (absolute), "Child/Sub", "." or "../Sibling"
// (relative to the object that holds the component), or "template:Name" (a template object
// kept outside the scenes, for copying at run time).
//
// Any problem (syntax, unknown component type, unknown field, wrong value, broken reference)
// fails the whole load with one message naming the file, the JSON location and the problem.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/json.h"
#include "platform/core/scene.h"
#include "platform/core/type_info.h"

namespace eng {
class JobPool;
}

namespace eng::SceneFile {

// Builds a scene from JSON text; `label` names the file in messages.
bool loadFromText(std::string_view text, const std::string& label, Scene& into, std::string& error);
// Reads assets/scenes/<sceneName>.json (or takes what `prepare` read of it).
bool load(const std::string& sceneName, Scene& into, std::string& error);
// Reads, parses and expands that file on `jobs` (by default the current engine's), ahead of
// its load (while a loading bar fills); the next load of it builds from the result. One
// scene is prepared at a time.
void prepare(const std::string& sceneName, JobPool* jobs = nullptr);
// Reads assets/scenes/build.json: {"scenes": ["First", "Second", ...]}.
bool readBuildList(std::vector<std::string>& names, std::string& error);
// The template object of that name (built once per engine, never active); nullptr with a
// logged error when it cannot be read.
GameObject* templateObject(const std::string& name);
// Location of a byte offset in text, as "line L, column C".
std::string lineColumn(std::string_view text, size_t offset);

}  // namespace eng::SceneFile
