// Reflection: one declaration of a type's fields and methods serves scene files, the save
// file and the automation driver.
//
// A component declares itself in its header with ENG_COMPONENT(Type) and in its source file
// lists its fields and methods once, under the names scene files use:
//
//   ENG_REGISTER_COMPONENT(FancyDressShow)
//   void FancyDressShow::reflect(eng::Reflect<FancyDressShow>& r) {
//     r.field("uIElements", &FancyDressShow::uIElements);
//     r.field<int>("ballDressRank", [](FancyDressShow& s) -> int& { return s.rank(0); });
//     r.method("SelectedCatagory", &FancyDressShow::SelectedCatagory);
//   }
//
// A plain record does the same with ENG_RECORD(Type) and a static reflect function. Fields
// are kept in declaration order, which is the order of the save file. Supported field types:
// bool, int, float, std::string, enums with ENG_ENUM_NAMES, Vec2, Vec3, Color, records,
// std::vector of any of these, Ref<GameObject>, Ref<SomeComponent>, asset pointers
// (std::shared_ptr<Sprite> and the like) and EventList.
//
// Reading JSON is by field name. In strict mode (scene files) an unknown field, a wrong type
// or a broken reference is an error naming the JSON location; in lenient mode (the save
// file) a wrong type is skipped with a warning and unknown fields are ignored.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/io/assets.h"
#include "platform/routine/routine.h"

namespace eng {

using Json = nlohmann::ordered_json;

// True when arrays and objects nest deeper than `limit`. Untrusted JSON (files, driver input)
// is checked before use: copying and printing a value walk it recursively.
bool jsonDeeperThan(const Json& j, int limit);
// Nesting limit for JSON read from files and the driver.
constexpr int kMaxJsonDepth = 128;
// Untrusted text as a JSON object: nothing when it does not parse, is not an object or nests
// deeper than kMaxJsonDepth.
std::optional<Json> parseJsonObject(std::string_view text);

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
  virtual std::unique_ptr<Component> create() const { return nullptr; }

  bool isA(std::string_view typeName) const;
  const FieldInfo* findField(std::string_view fieldName) const;
  // A method by name; with arity >= 0 only one taking that many arguments.
  const MethodInfo* findMethod(std::string_view methodName, int arity = -1) const;
  // Fields including those of the base types, base first.
  std::vector<const FieldInfo*> allFields() const;
};

// ------------------------------------------------------------------ registry

namespace Registry {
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
//   ENG_ENUM_NAMES(FancyDressSelectedItem, {0, "BallDress"}, {1, "Frock"})
#define ENG_ENUM_NAMES(E, ...)                                          \
  inline std::span<const ::eng::EnumEntry> enumEntries(E) {             \
    static const ::eng::EnumEntry entries[] = {__VA_ARGS__};            \
    return entries;                                                     \
  }                                                                     \
  inline const char* enumTypeName(E) { return #E; }

// Name of an enum value, or its number as text when it has no name.
template <class E>
std::string enumName(E v) {
  for (auto& e : enumEntries(E{}))
    if (e.value == static_cast<int>(v)) return e.name;
  return std::to_string(static_cast<int>(v));
}

// ------------------------------------------------------------------ events

// A scene-configured list of calls (target object, component type, method, arguments),
// plus listeners added by code. Invoking it makes every call in order.
struct EventBinding {
  Ref<GameObject> target;
  std::string component;
  std::string method;
  std::vector<Json> args;
};

class EventList {
 public:
  std::vector<EventBinding> bindings;
  int addListener(std::function<void()> fn);
  void removeListener(int id);
  void removeAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }
  void invoke() const;

 private:
  std::vector<std::pair<int, std::function<void()>>> listeners_;
  int nextId_ = 1;
};

// Calls a reflected method on a component with JSON arguments (errors are logged).
// Returns the method's result, or null.
Json callMethod(Component& target, std::string_view method, const std::vector<Json>& args);

// ------------------------------------------------------------------ type access

template <class T>
const TypeInfo& typeOf();

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsAssetPtr : std::false_type {};
template <class T>
struct IsAssetPtr<std::shared_ptr<T>> : std::bool_constant<std::is_base_of_v<Asset, T>> {};

const TypeInfo& boolType();
const TypeInfo& intType();
const TypeInfo& floatType();
const TypeInfo& stringType();
const TypeInfo& vec2Type();
const TypeInfo& vec3Type();
const TypeInfo& colorType();
const TypeInfo& eventListType();
const TypeInfo& gameObjectType();

// Numbers as JSON with float noise removed (0.3f is written 0.3).
Json floatJson(float f);
std::shared_ptr<Asset> loadAsset(std::string_view path, const std::type_info& kind);
// Resolves a reference path through the context; records a problem when it is missing.
GameObject* resolveRef(ReadContext& ctx, const Json& j);
std::string refPath(const Object* o);
// Reads JSON args into a C++ value of type T (throws std::invalid_argument).
template <class T>
std::remove_cvref_t<T> argAs(const Json& j) {
  using V = std::remove_cvref_t<T>;
  V v{};
  ReadContext ctx;
  ctx.strict = true;
  ctx.resolve = [](const GameObject*, std::string_view) -> GameObject* { return nullptr; };
  const TypeInfo& t = typeOf<V>();
  // Numbers written as text ("5") are accepted for scalar parameters.
  if (j.is_string() && (t.kind == TypeKind::Int || t.kind == TypeKind::Float || t.kind == TypeKind::Bool)) {
    Json parsed = Json::parse(j.get<std::string>(), nullptr, false);
    if (!parsed.is_discarded() && !t.fromJson(&v, parsed, ctx)) throw std::invalid_argument(ctx.errors.empty() ? "bad argument" : ctx.errors.front());
    if (parsed.is_discarded()) throw std::invalid_argument("'" + j.get<std::string>() + "' is not a " + t.name);
    return v;
  }
  if (!t.fromJson(&v, j, ctx) || ctx.failed())
    throw std::invalid_argument(ctx.errors.empty() ? "bad argument for " + t.name : ctx.errors.front());
  return v;
}
}  // namespace detail

template <class E>
class EnumType final : public TypeInfo {
 public:
  EnumType() : TypeInfo(enumTypeName(E{}), TypeKind::Enum) {
    for (auto& e : enumEntries(E{})) enumValues.emplace_back(e.value, e.name);
  }
  Json toJson(const void* v) const override { return enumName(*static_cast<const E*>(v)); }
  bool fromJson(void* v, const Json& j, ReadContext& ctx) const override {
    if (j.is_number_integer()) {
      *static_cast<E*>(v) = static_cast<E>(j.get<int>());
      return true;
    }
    if (j.is_string()) {
      for (auto& [value, n] : enumValues)
        if (n == j.get<std::string>()) {
          *static_cast<E*>(v) = static_cast<E>(value);
          return true;
        }
      ctx.problem("'" + j.get<std::string>() + "' is not a value of " + name);
      return false;
    }
    ctx.problem("expected a value of " + name + " (name or number)");
    return false;
  }
  void copy(void* d, const void* s, const CopyContext&) const override { *static_cast<E*>(d) = *static_cast<const E*>(s); }
};

template <class V>
class ListType final : public TypeInfo {
  using Elem = typename V::value_type;

 public:
  ListType() : TypeInfo("list", TypeKind::List) {
    element = &typeOf<Elem>();
    name = "list of " + element->name;
  }
  Json toJson(const void* v) const override {
    Json out = Json::array();
    for (auto& e : *static_cast<const V*>(v)) out.push_back(element->toJson(&e));
    return out;
  }
  bool fromJson(void* v, const Json& j, ReadContext& ctx) const override {
    if (!j.is_array()) {
      ctx.problem("expected an array (" + name + ")");
      return false;
    }
    V result;
    result.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      ReadContext::Scope scope(ctx, std::to_string(i));
      Elem e{};
      bool ok = element->fromJson(&e, j[i], ctx);
      // A list is replaced whole; in lenient mode an unreadable element keeps its default.
      if (!ok && ctx.strict) return false;
      result.push_back(std::move(e));
    }
    *static_cast<V*>(v) = std::move(result);
    return true;
  }
  void copy(void* d, const void* s, const CopyContext& ctx) const override {
    auto& dst = *static_cast<V*>(d);
    auto& src = *static_cast<const V*>(s);
    dst.clear();
    dst.resize(src.size());
    for (size_t i = 0; i < src.size(); ++i) element->copy(&dst[i], &src[i], ctx);
  }
  size_t size(const void* v) const override { return static_cast<const V*>(v)->size(); }
  void* at(void* v, size_t i) const override {
    auto& vec = *static_cast<V*>(v);
    if constexpr (std::is_same_v<Elem, bool>) {
      return nullptr;  // std::vector<bool> has no element addresses; see BoolListType
    } else {
      return i < vec.size() ? &vec[i] : nullptr;
    }
  }
};

// std::vector<bool> stores bits, so it is reflected by a type of its own.
class BoolListType final : public TypeInfo {
 public:
  BoolListType();
  Json toJson(const void* v) const override;
  bool fromJson(void* v, const Json& j, ReadContext& ctx) const override;
  void copy(void* d, const void* s, const CopyContext&) const override;
  size_t size(const void* v) const override;
};
const TypeInfo& boolListType();

template <class T>
class RefType final : public TypeInfo {
 public:
  // The referenced type is looked up only when needed, so that two component types may
  // refer to each other.
  RefType() : TypeInfo("reference", TypeKind::Ref) {}
  Json toJson(const void* v) const override {
    T* t = static_cast<const Ref<T>*>(v)->get();
    return t ? Json(detail::refPath(t)) : Json(nullptr);
  }
  bool fromJson(void* v, const Json& j, ReadContext& ctx) const override {
    auto& ref = *static_cast<Ref<T>*>(v);
    if (j.is_null()) {
      ref.reset();
      return true;
    }
    GameObject* g = detail::resolveRef(ctx, j);
    if (!g) return false;
    if constexpr (std::is_same_v<T, GameObject>) {
      ref = Ref<T>(g);
    } else {
      T* c = g->getComponent<T>();
      if (!c) {
        ctx.problem("broken reference: object '" + g->path() + "' has no " + typeOf<T>().name);
        return false;
      }
      ref = Ref<T>(c);
    }
    return true;
  }
  void copy(void* d, const void* s, const CopyContext& ctx) const override {
    T* t = static_cast<const Ref<T>*>(s)->get();
    Object* mapped = (t && ctx.remap) ? ctx.remap(t) : t;
    *static_cast<Ref<T>*>(d) = Ref<T>(dynamic_cast<T*>(mapped));
  }
  Object* target(const void* v) const override { return static_cast<const Ref<T>*>(v)->get(); }
};

template <class A>
class AssetType final : public TypeInfo {
 public:
  AssetType() : TypeInfo("asset", TypeKind::Asset) {}
  Json toJson(const void* v) const override {
    auto& p = *static_cast<const std::shared_ptr<A>*>(v);
    return p ? Json(p->path) : Json(nullptr);
  }
  bool fromJson(void* v, const Json& j, ReadContext& ctx) const override {
    auto& p = *static_cast<std::shared_ptr<A>*>(v);
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
      p.reset();
      return true;
    }
    if (!j.is_string()) {
      ctx.problem("expected an asset path");
      return false;
    }
    p = std::static_pointer_cast<A>(detail::loadAsset(j.get<std::string>(), typeid(A)));
    return true;
  }
  void copy(void* d, const void* s, const CopyContext&) const override {
    *static_cast<std::shared_ptr<A>*>(d) = *static_cast<const std::shared_ptr<A>*>(s);
  }
};

// Shared reading and writing of field lists (records and components).
Json fieldsToJson(const TypeInfo& t, const void* obj);
bool fieldsFromJson(const TypeInfo& t, void* obj, const Json& j, ReadContext& ctx);
void fieldsCopy(const TypeInfo& t, void* dst, const void* src, const CopyContext& ctx);

template <class T>
class Reflect;

template <class T>
class RecordType final : public TypeInfo {
 public:
  explicit RecordType(const char* n) : TypeInfo(n, TypeKind::Record) {}
  void build();
  Json toJson(const void* v) const override { return fieldsToJson(*this, v); }
  bool fromJson(void* v, const Json& j, ReadContext& ctx) const override { return fieldsFromJson(*this, v, j, ctx); }
  void copy(void* d, const void* s, const CopyContext& ctx) const override { fieldsCopy(*this, d, s, ctx); }
};

template <class T>
class ComponentType final : public TypeInfo {
 public:
  explicit ComponentType(const char* n) : TypeInfo(n, TypeKind::Component) {}
  void build();
  Json toJson(const void* v) const override { return fieldsToJson(*this, v); }
  bool fromJson(void* v, const Json& j, ReadContext& ctx) const override { return fieldsFromJson(*this, v, j, ctx); }
  void copy(void* d, const void* s, const CopyContext& ctx) const override { fieldsCopy(*this, d, s, ctx); }
  std::unique_ptr<Component> create() const override {
    if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
      return nullptr;
    } else {
      return std::make_unique<T>();
    }
  }
};

// The builder handed to a type's reflect function.
template <class T>
class Reflect {
 public:
  explicit Reflect(TypeInfo& t) : t_(t) {}

  // A field stored in a data member (of this type or of a base class).
  template <class F, class C>
  Reflect& field(const char* name, F C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    t_.fields.push_back({name, &typeOf<F>(), [member](void* o) -> void* {
                           return &(static_cast<C&>(*static_cast<T*>(o)).*member);
                         }});
    return *this;
  }
  // A field reached through an accessor returning a reference (for table-driven fields).
  template <class F, class Accessor>
  Reflect& field(const char* name, Accessor accessor) {
    t_.fields.push_back({name, &typeOf<F>(), [accessor](void* o) -> void* { return &accessor(*static_cast<T*>(o)); }});
    return *this;
  }
  // The component base type whose fields and methods this type inherits.
  template <class B>
  Reflect& base() {
    t_.base = &typeOf<B>();
    return *this;
  }
  // A public operation callable by name (buttons, delayed calls, the driver). An operation
  // returning Routine is started as a timed sequence of the component. Overloads with
  // different numbers of arguments may share a name.
  template <class C, class R, class... A>
  Reflect& method(const char* name, R (C::*m)(A...)) {
    static_assert(std::is_base_of_v<C, T>);
    return addMethod<R, A...>(name, [m](T* self, auto&&... a) -> R { return (static_cast<C*>(self)->*m)(a...); });
  }
  template <class C, class R, class... A>
  Reflect& method(const char* name, R (C::*m)(A...) const) {
    static_assert(std::is_base_of_v<C, T>);
    return addMethod<R, A...>(name, [m](T* self, auto&&... a) -> R { return (static_cast<const C*>(self)->*m)(a...); });
  }

 private:
  template <class R, class... A, class Fn>
  Reflect& addMethod(const char* name, Fn fn) {
    MethodInfo mi;
    mi.name = name;
    (mi.params.push_back(&typeOf<std::remove_cvref_t<A>>()), ...);
    mi.call = [fn](void* self, const std::vector<Json>& args) -> Json {
      if (args.size() != sizeof...(A))
        throw std::invalid_argument("expects " + std::to_string(sizeof...(A)) + " argument(s), got " +
                                    std::to_string(args.size()));
      return invokeWith<R, A...>(static_cast<T*>(self), fn, args, std::index_sequence_for<A...>{});
    };
    t_.methods.push_back(std::move(mi));
    return *this;
  }
  template <class R, class... A, class Fn, size_t... I>
  static Json invokeWith(T* self, Fn& fn, const std::vector<Json>& args, std::index_sequence<I...>) {
    if constexpr (std::is_same_v<R, void>) {
      fn(self, detail::argAs<A>(args[I])...);
      return nullptr;
    } else if constexpr (std::is_same_v<R, Routine>) {
      static_assert(std::is_base_of_v<Component, T>, "only components start timed sequences");
      self->startRoutine(fn(self, detail::argAs<A>(args[I])...));
      return nullptr;
    } else {
      R r = fn(self, detail::argAs<A>(args[I])...);
      return typeOf<std::remove_cvref_t<R>>().toJson(&r);
    }
  }
  TypeInfo& t_;
};

template <class T>
void RecordType<T>::build() {
  Reflect<T> r(*this);
  T::reflect(r);
}

template <class T>
void ComponentType<T>::build() {
  Reflect<T> r(*this);
  T::reflect(r);
}

template <class T>
const TypeInfo& typeOf() {
  using V = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<V, bool>) {
    return detail::boolType();
  } else if constexpr (std::is_same_v<V, int> || std::is_same_v<V, int32_t>) {
    return detail::intType();
  } else if constexpr (std::is_same_v<V, float>) {
    return detail::floatType();
  } else if constexpr (std::is_same_v<V, std::string>) {
    return detail::stringType();
  } else if constexpr (std::is_same_v<V, Vec2>) {
    return detail::vec2Type();
  } else if constexpr (std::is_same_v<V, Vec3>) {
    return detail::vec3Type();
  } else if constexpr (std::is_same_v<V, Color>) {
    return detail::colorType();
  } else if constexpr (std::is_same_v<V, EventList>) {
    return detail::eventListType();
  } else if constexpr (std::is_same_v<V, GameObject>) {
    return detail::gameObjectType();
  } else if constexpr (std::is_enum_v<V>) {
    static const EnumType<V> t;
    return t;
  } else if constexpr (std::is_same_v<V, std::vector<bool>>) {
    return boolListType();
  } else if constexpr (detail::IsVector<V>::value) {
    static const ListType<V> t;
    return t;
  } else if constexpr (detail::IsRef<V>::value) {
    static const RefType<typename std::pointer_traits<decltype(std::declval<V>().get())>::element_type> t;
    return t;
  } else if constexpr (detail::IsAssetPtr<V>::value) {
    static const AssetType<typename V::element_type> t;
    return t;
  } else {
    return V::staticType();  // components and records
  }
}

}  // namespace eng

// Inside a component class: declares its reflection hooks.
#define ENG_COMPONENT(T)                                  \
 public:                                                  \
  static const ::eng::TypeInfo& staticType();             \
  const ::eng::TypeInfo& typeInfo() const override;       \
  static void reflect(::eng::Reflect<T>& r);

// Inside a plain serialisable record.
#define ENG_RECORD(T)                         \
 public:                                      \
  static const ::eng::TypeInfo& staticType(); \
  static void reflect(::eng::Reflect<T>& r);

// In the component's source file, in its namespace: defines the type and registers it by name.
#define ENG_REGISTER_COMPONENT(T)                                                   \
  const ::eng::TypeInfo& T::staticType() {                                          \
    static ::eng::ComponentType<T>* t = [] {                                        \
      auto* p = new ::eng::ComponentType<T>(#T);                                    \
      p->build();                                                                   \
      return p;                                                                     \
    }();                                                                            \
    return *t;                                                                      \
  }                                                                                 \
  const ::eng::TypeInfo& T::typeInfo() const { return staticType(); }               \
  namespace {                                                                       \
  [[maybe_unused]] const bool registered_##T = (::eng::Registry::addComponentType(T::staticType()), true); \
  }

// In the record's source file.
#define ENG_REGISTER_RECORD(T)                                  \
  const ::eng::TypeInfo& T::staticType() {                      \
    static ::eng::RecordType<T>* t = [] {                       \
      auto* p = new ::eng::RecordType<T>(#T);                   \
      p->build();                                               \
      return p;                                                 \
    }();                                                        \
    return *t;                                                  \
  }
