/*
 * Gathers the type registry, the show and item-tag tables and the language codes into one JSON
 * object. The component types are put in name order first, so the output does not depend on the
 * order in which they were registered.
 */
#include "app/describe_types.h"
#include "platform/io/reflection.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/type_info.h"
#include "platform/io/language.h"
#include "shows/item_tags.h"
#include "shows/show_description.h"

namespace app {

eng::Json describeTypes() {
  std::vector<const eng::TypeInfo*> types = eng::Registry::componentTypes();
  std::sort(types.begin(), types.end(), [](const eng::TypeInfo* a, const eng::TypeInfo* b) { return a->name < b->name; });
  eng::Json list = eng::Json::array();
  for (const eng::TypeInfo* t : types) {
    eng::Json fields = eng::Json::array(), methods = eng::Json::array();
    // A field with no type description gets an empty type name; its null pointer is not followed.
    for (const eng::FieldInfo* f : t->allFields()) fields.push_back({{"name", f->name}, {"type", f->type ? f->type->name : ""}});
    for (const eng::MethodInfo& m : t->methods) methods.push_back({{"name", m.name}, {"arguments", m.params.size()}});
    // A type without a base gets null here, which a reader can tell from a name.
    list.push_back({{"name", t->name},
                    {"base", t->base ? eng::Json(t->base->name) : eng::Json(nullptr)},
                    {"fields", std::move(fields)},
                    {"methods", std::move(methods)}});
  }
  eng::Json out = {{"types", std::move(list)}, {"shows", game::describeShows()}};
  out["itemTags"] = game::describeItemTags();
  eng::Json languages = eng::Json::array();
  for (const auto& l : eng::Language::all()) languages.push_back(l.code);
  out["languages"] = std::move(languages);
  return out;
}

}  // namespace app
