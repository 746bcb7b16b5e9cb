// The JSON codec of reflected values: how each kind of field is written, read and copied.
//
//   detail::*Type()    descriptions of the built-in scalar and vector types
//   EnumType, ListType, BoolListType, RefType, AssetType   descriptions of generic kinds
//   fieldsToJson, fieldsFromJson, fieldsCopy   a record's or component's fields, in order
//   RecordType, ComponentType   descriptions of reflected records and components
//   typeOf<T>()        the description of any supported C++ type
//   detail::setAssetLoader     how asset fields load their files (the current engine's, given by app::createEngine)
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/asset.h"
#include "platform/core/event_list.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/type_info.h"

namespace eng {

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

// The readable name of a C++ type ("game::FancyDressShow"), for messages.
std::string cppTypeName(const std::type_info& t);
// Numbers as JSON with float noise removed (0.3f is written 0.3).
Json floatJson(float f);
// Loads the asset of that kind at that path through the installed loader (nullptr, with a
// logged error, when none is installed).
std::shared_ptr<Asset> loadAsset(std::string_view path, const std::type_info& kind);
using AssetLoader = std::shared_ptr<Asset> (*)(std::string_view path, const std::type_info& kind);
void setAssetLoader(AssetLoader loader);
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
// `builderKey` names one more key that is not a field (a scene file's component "enabled").
bool fieldsFromJson(const TypeInfo& t, void* obj, const Json& j, ReadContext& ctx, std::string_view builderKey = {});
void fieldsCopy(const TypeInfo& t, void* dst, const void* src, const CopyContext& ctx);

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
