/*
 * Looks up reflected types, fields and methods by name, and records where a JSON read went wrong.
 * Member lookups start at a type and climb its base links, so a derived declaration is found
 * before a base one; field listing and the duplicate check go base first. The registry tables
 * store the addresses of type descriptions, not copies, so a registered description must outlive
 * every lookup. Enumerator text is split here into names numbered from 0.
 */
#include "platform/core/type_info.h"

#include <map>
#include <stdexcept>
#include <string>

#include "platform/core/log.h"

namespace eng {

// ------------------------------------------------------------------ ReadContext

std::string ReadContext::pointer() const {
  std::string p;
  for (auto& part : location) p += "/" + part;
  // Location parts "items" and "2" give "/items/2"; an empty location gives "/".
  return p.empty() ? "/" : p;
}

void ReadContext::problem(const std::string& message) {
  std::string line = pointer() + ": " + message;
  if (strict)
    errors.push_back(line);
  else
    warnings.push_back(line);
}

// ------------------------------------------------------------------ TypeInfo

bool TypeInfo::isA(std::string_view typeName) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t->name == typeName) return true;
  return false;
}

// The pointers refer into the types' own field vectors, so adding a field to one of them
// afterwards can leave them dangling.
std::vector<const FieldInfo*> TypeInfo::allFields() const {
  std::vector<const FieldInfo*> out;
  if (base) out = base->allFields();
  for (auto& f : fields) out.push_back(&f);
  return out;
}

// Compares names only; an alias is not matched here.
const FieldInfo* TypeInfo::findField(std::string_view fieldName) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& f : t->fields)
      if (f.name == fieldName) return &f;
  return nullptr;
}

// A negative arity accepts any parameter count, and the first match in declaration order wins.
const MethodInfo* TypeInfo::findMethod(std::string_view methodName, int arity) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& m : t->methods)
      if (m.name == methodName && (arity < 0 || static_cast<int>(m.params.size()) == arity)) return &m;
  return nullptr;
}

void TypeInfo::checkFieldNames() const {
  struct Seen {
    const std::string* name;
    const FieldInfo* field;
    const TypeInfo* owner;
  };
  std::vector<const TypeInfo*> chain;
  // Inserting at the front puts the root base first, so an error names the inherited field before
  // the derived one.
  for (const TypeInfo* t = this; t; t = t->base) chain.insert(chain.begin(), t);
  std::vector<Seen> seen;
  auto describe = [](const FieldInfo& f, const TypeInfo& owner) {
    return "'" + f.name + "' (" + (f.type ? f.type->name : std::string("?")) + ", declared by " + owner.name + ")";
  };
  for (const TypeInfo* t : chain)
    for (const FieldInfo& f : t->fields)
      for (const std::string* n : {&f.name, &f.alias}) {
        if (n->empty()) continue;
        for (const Seen& s : seen)
          if (*s.name == *n)
            throw std::logic_error(name + ": the field name '" + *n + "' is used twice: by " + describe(*s.field, *s.owner) +
                                   " and by " + describe(f, *t));
        // Added before the alias is checked, so an alias equal to its own field's name is also
        // reported.
        seen.push_back({n, &f, t});
      }
}

// ------------------------------------------------------------------ registry

namespace Registry {
namespace {
std::map<std::string, const TypeInfo*, std::less<>>& components() {
  // Built on first call, so types can register during static initialisation in any order.
  static std::map<std::string, const TypeInfo*, std::less<>> m;
  return m;
}
std::map<std::string, Singleton, std::less<>>& singletons() {
  static std::map<std::string, Singleton, std::less<>> m;
  return m;
}
}  // namespace

void addComponentType(const TypeInfo& t) {
  // emplace keeps an existing entry, so the address comparison below tells a repeat registration
  // from a name clash.
  auto [it, added] = components().emplace(t.name, &t);
  if (!added && it->second != &t)
    throw std::logic_error("two component types are named '" + t.name + "': " + it->second->cppName + " and " + t.cppName);
}

const TypeInfo* componentType(std::string_view name) {
  auto it = components().find(name);
  return it == components().end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> componentTypes() {
  std::vector<const TypeInfo*> out;
  for (auto& [n, t] : components()) out.push_back(t);
  return out;
}

void addSingleton(std::string name, const TypeInfo& type, std::function<void*()> instance) {
  // Unlike component types, a repeated name replaces the earlier entry.
  singletons()[std::move(name)] = {&type, std::move(instance)};
}

const Singleton* singleton(std::string_view name) {
  auto it = singletons().find(name);
  return it == singletons().end() ? nullptr : &it->second;
}
}  // namespace Registry

detail::EnumList::EnumList(std::string_view list) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  size_t start = 0;
  // With <=, the empty item after a final comma is kept: "A," yields "A" and "".
  while (start <= list.size()) {
    size_t end = list.find(',', start);
    if (end == std::string_view::npos) end = list.size();
    std::string_view item = list.substr(start, end - start);
    while (!item.empty() && isSpace(item.front())) item.remove_prefix(1);
    while (!item.empty() && isSpace(item.back())) item.remove_suffix(1);
    names.emplace_back(item);
    start = end + 1;
  }
  entries.reserve(names.size());
  // Runs only once names is complete, because growing that vector could move the strings and
  // invalidate their c_str() pointers.
  for (size_t i = 0; i < names.size(); ++i) entries.push_back({static_cast<int>(i), names[i].c_str()});
}

}  // namespace eng
