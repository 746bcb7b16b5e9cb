// Type information: what a reflected type is made of, found by name.
//
//   ReadContext, CopyContext   where a read or a copy happens and how references resolve
//   TypeKind, FieldInfo, MethodInfo, TypeInfo   the description of one type
//   Registry           component types by name, and the driver's named singletons
//   ENG_ENUM, ENG_ENUM_NAMES, enumName, enumCount   an enum's values and their names
//   typeOf<T>()        the description of a C++ type (defined in type_codec.h)
//   ENG_COMPONENT, ENG_RECORD  declare a type's reflection hooks inside its class
//
// A field name appears once per type (base types included) and a component type name once
// per process; breaking either is a programming error reported when the type is built or
// registered, naming both.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/json.h"

namespace eng {

class Component;
class GameObject;
class Object;
class TypeInfo;

// Where a read happens and how to resolve references while reading.
class ReadContext {
 public:
  bool strict = true;
  // Object that relative reference paths start from; nullptr for none.
  const GameObject* self = nullptr;
  // Resolves a reference path ("/Root/A", "Child/B", ".", "../X"); nullptr when missing.
  std::function<GameObject*(const GameObject* self, std::string_view path)> resolve;

  // JSON pointer of the value being read, for messages.
  std::vector<std::string> location;
  std::string pointer() const;
  // Records a problem. Strict: an error that fails the read. Lenient: a warning.
  void problem(const std::string& message);
  bool failed() const { return !errors.empty(); }
  std::vector<std::string> errors;    // strict problems
  std::vector<std::string> warnings;  // lenient problems

  struct Scope {
    ReadContext& ctx;
    Scope(ReadContext& c, std::string part) : ctx(c) { ctx.location.push_back(std::move(part)); }
    ~Scope() { ctx.location.pop_back(); }
  };
};

// Maps originals to copies while a template object is copied.
struct CopyContext {
  std::function<Object*(Object*)> remap;  // copy of an object inside the copied subtree, or the object itself
};

enum class TypeKind { Bool, Int, Float, String, Enum, Vec2, Vec3, Color, Record, Component, List, Ref, Asset, Event };

struct FieldInfo {
  std::string name;
  const TypeInfo* type = nullptr;
  std::function<void*(void*)> access;  // owner address -> field address
  std::string alias;                   // a second name scene files may use ("position"), or empty
};

struct MethodInfo {
  std::string name;
  std::vector<const TypeInfo*> params;
  // Calls the method on `self` with JSON arguments; returns its result (null for none).
  // Throws std::invalid_argument when an argument does not convert.
  std::function<Json(void* self, const std::vector<Json>& args)> call;
};

class TypeInfo {
 public:
  TypeInfo(std::string n, TypeKind k) : name(std::move(n)), kind(k) {}
  virtual ~TypeInfo() = default;

  std::string name;
  TypeKind kind;
  std::string cppName;             // the C++ type (records and components), for messages
  const TypeInfo* base = nullptr;  // component base type, whose fields come first
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  std::vector<std::pair<int, std::string>> enumValues;
  const TypeInfo* element = nullptr;  // list element or referenced type

  // Value as JSON (references as paths, assets as their path).
  virtual Json toJson(const void* value) const = 0;
  // Reads JSON into the value; problems go to ctx. Returns false when the value was not set.
  virtual bool fromJson(void* value, const Json& j, ReadContext& ctx) const = 0;
  // Copies src into dst (references remapped through ctx).
  virtual void copy(void* dst, const void* src, const CopyContext& ctx) const = 0;

  // Lists.
  virtual size_t size(const void*) const { return 0; }
  virtual void* at(void*, size_t) const { return nullptr; }
  // References: the object or component referred to, or nullptr.
  virtual Object* target(const void*) const { return nullptr; }
  // Components: a new instance of the type.
  virtual std::unique_ptr<Component> create() const;  // nullptr unless overridden

  bool isA(std::string_view typeName) const;
  const FieldInfo* findField(std::string_view fieldName) const;
  // A method by name; with arity >= 0 only one taking that many arguments.
  const MethodInfo* findMethod(std::string_view methodName, int arity = -1) const;
  // Fields including those of the base types, base first.
  std::vector<const FieldInfo*> allFields() const;
  // Throws std::logic_error when two fields (base types included) share a name or an alias,
  // naming both.
  void checkFieldNames() const;
};

// ------------------------------------------------------------------ registry

namespace Registry {
// Adds a component type by name; adding the same one again does nothing. Throws
// std::logic_error when another type already has the name, naming both.
void addComponentType(const TypeInfo& t);
const TypeInfo* componentType(std::string_view name);
std::vector<const TypeInfo*> componentTypes();
// Plain objects reachable by name from the driver ("SaveData", "GameManager").
void addSingleton(std::string name, const TypeInfo& type, std::function<void*()> instance);
struct Singleton {
  const TypeInfo* type;
  std::function<void*()> instance;
};
const Singleton* singleton(std::string_view name);
}  // namespace Registry

// ------------------------------------------------------------------ enums

struct EnumEntry {
  int value;
  const char* name;
};

// Declares the names of an enum's values (at namespace scope, after the enum):
//   ENG_ENUM_NAMES(RewardType, {0, "Coins"}, {2, "Video"})
#define ENG_ENUM_NAMES(E, ...)                               \
  inline std::span<const ::eng::EnumEntry> enumEntries(E) {  \
    static const ::eng::EnumEntry entries[] = {__VA_ARGS__}; \
    return entries;                                          \
  }                                                          \
  inline const char* enumTypeName(E) { return #E; }

namespace detail {
// Enumerators in the stringised list "A, B, C" of ENG_ENUM.
constexpr size_t countEnumerators(std::string_view list) {
  size_t n = 1;
  for (char c : list)
    if (c == ',') ++n;
  return n;
}
// True when every item of the list is a bare name: none sets its own value (names are then
// numbered in order) and none is empty (a trailing comma would count one too many).
constexpr bool plainEnumerators(std::string_view list) {
  bool empty = true;
  for (char c : list) {
    if (c == '=') return false;
    if (c == ',') {
      if (empty) return false;
      empty = true;
    } else if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
      empty = false;
    }
  }
  return !empty;
}

// The names of a stringised enumerator list, valued 0, 1, ... in order; built in place so
// that the entries' names point into `names` for as long as it lives.
struct EnumList {
  explicit EnumList(std::string_view list);
  EnumList(const EnumList&) = delete;
  EnumList& operator=(const EnumList&) = delete;
  std::vector<std::string> names;
  std::vector<EnumEntry> entries;
};
}  // namespace detail

// Declares an enum class of plain enumerators and its value names in one list, so that a
// name is written once (at namespace scope):
//   ENG_ENUM(FancyDressSelectedItem, BallDress, Frock, Maxi)
// enumCount(E{}) is the number of enumerators, usable in constant expressions.
#define ENG_ENUM(E, ...)                                                                                         \
  enum class E { __VA_ARGS__ };                                                                                  \
  static_assert(::eng::detail::plainEnumerators(#__VA_ARGS__), #E ": ENG_ENUM takes bare names, one per comma"); \
  inline std::span<const ::eng::EnumEntry> enumEntries(E) {                                                      \
    static const ::eng::detail::EnumList list(#__VA_ARGS__);                                                     \
    return list.entries;                                                                                         \
  }                                                                                                              \
  constexpr size_t enumCount(E) { return ::eng::detail::countEnumerators(#__VA_ARGS__); }                        \
  inline const char* enumTypeName(E) { return #E; }

// Name of an enum value, or its number as text when it has no name.
template <class E>
std::string enumName(E v) {
  for (auto& e : enumEntries(E{}))
    if (e.value == static_cast<int>(v)) return e.name;
  return std::to_string(static_cast<int>(v));
}

template <class T>
const TypeInfo& typeOf();

template <class T>
class Reflect;

}  // namespace eng

// Inside a component class: declares its reflection hooks.
#define ENG_COMPONENT(T)                            \
 public:                                            \
  static const ::eng::TypeInfo& staticType();       \
  const ::eng::TypeInfo& typeInfo() const override; \
  static void reflect(::eng::Reflect<T>& r);

// Inside a plain serialisable record.
#define ENG_RECORD(T)                         \
 public:                                      \
  static const ::eng::TypeInfo& staticType(); \
  static void reflect(::eng::Reflect<T>& r);
