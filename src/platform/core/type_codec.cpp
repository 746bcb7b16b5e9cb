/*
 * Turns field values into JSON and back and copies them, with one TypeInfo object per type working
 * on untyped pointers. fieldsToJson, fieldsFromJson and fieldsCopy walk a type's fields and hand
 * each field's address to the codec of that field's type; the casts are unchecked, so the address
 * must hold exactly that type. A value codec that cannot read its input reports a problem to the
 * ReadContext, returns false and leaves the value as it was. References are read through
 * resolveRef and written through refPath.
 */
#include "platform/core/type_codec.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/core/component.h"
#include "platform/core/context.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace eng {

// Null tells the caller that this type describes nothing that can be made as a component.
std::unique_ptr<Component> TypeInfo::create() const { return nullptr; }

// ------------------------------------------------------------------ scalar types

namespace detail {
namespace {

// One codec for bool, int, float and string. The reading branch is picked at compile time, and
// input that no branch accepts falls through to the shared "expected ..." problem at the end.
template <class V>
class ScalarType final : public TypeInfo {
 public:
  using TypeInfo::TypeInfo;
  Json toJson(const void* v) const override {
    const V& x = *static_cast<const V*>(v);
    if constexpr (std::is_same_v<V, float>)
      return floatJson(x);
    else
      return Json(x);
  }
  bool fromJson(void* v, const Json& j, ReadContext& ctx) const override {
    V& x = *static_cast<V*>(v);
    if constexpr (std::is_same_v<V, bool>) {
      if (j.is_boolean()) return (x = j.get<bool>()), true;
    } else if constexpr (std::is_same_v<V, int>) {
      // Checked before the signed read below: 18446744073709551615 would turn into -1 as an
      // int64_t and pass the range test.
      if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)) {
        ctx.problem("number " + std::to_string(j.get<uint64_t>()) + " does not fit a 32-bit integer");
        return false;
      }
      if (j.is_number_integer()) {
        auto wide = j.get<int64_t>();
        if (wide < INT32_MIN || wide > INT32_MAX) {
          ctx.problem("number " + std::to_string(wide) + " does not fit a 32-bit integer");
          return false;
        }
        return (x = static_cast<int>(wide)), true;
      }
      // A whole number written as a float is accepted, so 3.0 reads as 3 while 3.5 falls through
      // to the error. The magnitude test comes before the cast because converting an out-of-range
      // double to int is undefined.
      if (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>() &&
          std::fabs(j.get<double>()) < 2147483648.0)
        return (x = static_cast<int>(j.get<double>())), true;
    } else if constexpr (std::is_same_v<V, float>) {
      if (j.is_number()) return (x = j.get<float>()), true;
    } else if constexpr (std::is_same_v<V, std::string>) {
      if (j.is_string()) return (x = j.get<std::string>()), true;
      // A null counts as the empty string; the other scalar types reject it.
      if (j.is_null()) return (x.clear()), true;
    }
    ctx.problem("expected " + name + ", found " + std::string(j.type_name()));
    return false;
  }
  void copy(void* d, const void* s, const CopyContext&) const override { *static_cast<V*>(d) = *static_cast<const V*>(s); }
};

// Reads [x, y, ...] or {"x": .., "y": ..} into `n` floats.
bool readFloats(const Json& j, float* out, int n, const char* const* names, ReadContext& ctx, const std::string& what) {
  // The length must equal `n`, except that four-part values may leave out the last one: a colour
  // [1, 0.5, 0] has 3 items, which is 4 - 1, and keeps the alpha already in `out`.
  if (j.is_array() && static_cast<int>(j.size()) >= n - (n == 4 ? 1 : 0) && static_cast<int>(j.size()) <= n) {
    for (size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) {
        ctx.problem("expected numbers in " + what);
        return false;
      }
      out[i] = j[i].get<float>();
    }
    return true;
  }
  // Names that are missing keep what the caller put in `out`, so {"y": 5} read over (1, 2) gives
  // (1, 5). Keys other than the expected names are ignored.
  if (j.is_object()) {
    for (int i = 0; i < n; ++i)
      if (auto it = j.find(names[i]); it != j.end()) {
        if (!it->is_number()) {
          ctx.problem(std::string("expected a number for '") + names[i] + "' in " + what);
          return false;
        }
        out[i] = it->get<float>();
      }
    return true;
  }
  ctx.problem("expected " + what + " as an array of numbers");
  return false;
}

// Vec2 uses the first two names and Vec3 the first three, so the order must match the order of the
// floats.
const char* const kXyzw[] = {"x", "y", "z", "w"};
const char* const kRgba[] = {"r", "g", "b", "a"};

class Vec2Type final : public TypeInfo {
 public:
  Vec2Type() : TypeInfo("Vector2", TypeKind::Vec2) {}
  Json toJson(const void* v) const override {
    auto& p = *static_cast<const Vec2*>(v);
    return Json::array({floatJson(p.x), floatJson(p.y)});
  }
  bool fromJson(void* v, const Json& j, ReadContext& ctx) const override {
    Vec2 p = *static_cast<Vec2*>(v);
    // Filled with the current value, since readFloats may set only some parts. Reading into this
    // array also keeps a half-read value out of the target.
    float f[2] = {p.x, p.y};
    if (!readFloats(j, f, 2, kXyzw, ctx, name)) return false;
    *static_cast<Vec2*>(v) = {f[0], f[1]};
    return true;
  }
  void copy(void* d, const void* s, const CopyContext&) const override { *static_cast<Vec2*>(d) = *static_cast<const Vec2*>(s); }
};

class Vec3Type final : public TypeInfo {
 public:
  Vec3Type() : TypeInfo("Vector3", TypeKind::Vec3) {}
  Json toJson(const void* v) const override {
    auto& p = *static_cast<const Vec3*>(v);
    return Json::array({floatJson(p.x), floatJson(p.y), floatJson(p.z)});
  }
  bool fromJson(void* v, const Json& j, ReadContext& ctx) const override {
    Vec3 p = *static_cast<Vec3*>(v);
    float f[3] = {p.x, p.y, p.z};
    // [4, 5] read over (1, 2, 3) gives (4, 5, 3). This case needs its own call because readFloats
    // would refuse two items when asked for three.
    if (j.is_array() && j.size() == 2) {
      // A 2-vector is taken as x, y with z unchanged.
      if (!readFloats(j, f, 2, kXyzw, ctx, name)) return false;
    } else if (!readFloats(j, f, 3, kXyzw, ctx, name)) {
      return false;
    }
    *static_cast<Vec3*>(v) = {f[0], f[1], f[2]};
    return true;
  }
  void copy(void* d, const void* s, const CopyContext&) const override { *static_cast<Vec3*>(d) = *static_cast<const Vec3*>(s); }
};

// Gives 0 to 15 in either letter case, or -1 for a character that is no hexadecimal digit.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

class ColorType final : public TypeInfo {
 public:
  ColorType() : TypeInfo("Color", TypeKind::Color) {}
  Json toJson(const void* v) const override {
    auto& c = *static_cast<const Color*>(v);
    return Json::array({floatJson(c.r), floatJson(c.g), floatJson(c.b), floatJson(c.a)});
  }
  bool fromJson(void* v, const Json& j, ReadContext& ctx) const override {
    Color c = *static_cast<Color*>(v);
    if (j.is_string()) {
      // "#rrggbb" or "#rrggbbaa"
      std::string s = j.get<std::string>();
      // The leading # is optional; the length test that follows counts digits only.
      if (!s.empty() && s[0] == '#') s.erase(0, 1);
      if (s.size() != 6 && s.size() != 8) {
        ctx.problem("expected a colour like \"#ff8800\" or \"#ff8800cc\"");
        return false;
      }
      // Alpha starts at 1, so six digits give an opaque colour. This differs from the array form,
      // where a missing alpha keeps its old value.
      float comp[4] = {1, 1, 1, 1};
      for (size_t i = 0; i < s.size() / 2; ++i) {
        int hi = hexDigit(s[2 * i]), lo = hexDigit(s[2 * i + 1]);
        if (hi < 0 || lo < 0) {
          ctx.problem("'" + j.get<std::string>() + "' is not a hexadecimal colour");
          return false;
        }
        // Two digits make one byte scaled to 0..1: "88" is 8 * 16 + 8 = 136, and 136 / 255 is
        // about 0.533.
        comp[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
      }
      *static_cast<Color*>(v) = {comp[0], comp[1], comp[2], comp[3]};
      return true;
    }
    float f[4] = {c.r, c.g, c.b, c.a};
    if (!readFloats(j, f, 4, kRgba, ctx, name)) return false;
    *static_cast<Color*>(v) = {f[0], f[1], f[2], f[3]};
    return true;
  }
  void copy(void* d, const void* s, const CopyContext&) const override { *static_cast<Color*>(d) = *static_cast<const Color*>(s); }
};

// Reads, writes and copies a list of calls, each made of a target object, a component name, a
// method name and arguments.
class EventListType final : public TypeInfo {
 public:
  EventListType() : TypeInfo("EventList", TypeKind::Event) {}
  Json toJson(const void* v) const override {
    Json out = Json::array();
    for (auto& b : static_cast<const EventList*>(v)->bindings) {
      Json e = Json::object();
      e["target"] = b.target ? Json(refPath(b.target.get())) : Json(nullptr);
      e["component"] = b.component;
      e["method"] = b.method;
      e["args"] = b.args;
      out.push_back(e);
    }
    return out;
  }
  bool fromJson(void* v, const Json& j, ReadContext& ctx) const override {
    if (!j.is_array()) {
      ctx.problem("expected an array of calls {\"target\", \"component\", \"method\", \"args\"}");
      return false;
    }
    // Collected apart from the target list, which is replaced only after every call has passed;
    // one bad call leaves the old list whole.
    std::vector<EventBinding> out;
    for (size_t i = 0; i < j.size(); ++i) {
      ReadContext::Scope scope(ctx, std::to_string(i));
      const Json& e = j[i];
      if (!e.is_object() || !e.contains("method") || !e["method"].is_string()) {
        ctx.problem("a call needs at least a \"method\"");
        return false;
      }
      EventBinding b;
      // A call without a "target" key goes to the object being read. The const_cast is needed
      // because the reference holds a mutable object.
      b.target = Ref<GameObject>(const_cast<GameObject*>(ctx.self));
      if (e.contains("target")) {
        ReadContext::Scope s2(ctx, "target");
        GameObject* g = resolveRef(ctx, e["target"]);
        // resolveRef has already reported the problem.
        if (!g) return false;
        b.target = Ref<GameObject>(g);
      }
      b.component = e.value("component", std::string());
      b.method = e["method"].get<std::string>();
      if (e.contains("args")) {
        if (!e["args"].is_array()) {
          ctx.problem("\"args\" must be an array");
          return false;
        }
        for (auto& a : e["args"]) b.args.push_back(a);
      }
      // Check the call now, so that a scene with a misspelt handler fails at load.
      GameObject* g = b.target.get();
      // Stays null when no component is named, so the method check below covers only calls that
      // name one. The target's components must already be attached when this runs, or the lookup
      // fails.
      Component* c = g ? (b.component.empty() ? nullptr : g->getComponent(b.component)) : nullptr;
      if (g && !b.component.empty() && !c) {
        ctx.problem("object '" + g->path() + "' has no component " + b.component);
        return false;
      }
      if (c && !c->typeInfo().findMethod(b.method, static_cast<int>(b.args.size()))) {
        ctx.problem(b.component + " has no method '" + b.method + "' taking " + std::to_string(b.args.size()) +
                    " argument(s)");
        return false;
      }
      out.push_back(std::move(b));
    }
    static_cast<EventList*>(v)->bindings = std::move(out);
    return true;
  }
  void copy(void* d, const void* s, const CopyContext& ctx) const override {
    auto& dst = *static_cast<EventList*>(d);
    dst.bindings = static_cast<const EventList*>(s)->bindings;
    // The copied bindings still point at the source's targets. A remap, when given, swaps each for
    // its counterpart, so that a copied tree can call its own objects; without one the targets
    // stay. A remap result that is not a game object leaves the target null.
    for (auto& b : dst.bindings)
      if (GameObject* g = b.target.get()) b.target = Ref<GameObject>(dynamic_cast<GameObject*>(ctx.remap ? ctx.remap(g) : g));
  }
};

// A game object reached through a field path (only references point at objects).
class GameObjectType final : public TypeInfo {
 public:
  GameObjectType() : TypeInfo("GameObject", TypeKind::Record) {}
  Json toJson(const void* v) const override { return refPath(static_cast<const GameObject*>(v)); }
  bool fromJson(void*, const Json&, ReadContext& ctx) const override {
    ctx.problem("a game object cannot be written as a value");
    return false;
  }
  // Nothing is copied, as the object is only reached through the field and is not a value of it.
  void copy(void*, const void*, const CopyContext&) const override {}
};

}  // namespace

// Each accessor keeps its codec in a function-local static: it is built on first use, so other
// static initialisers can call it in whatever order they run, and its address stays the same
// afterwards.
const TypeInfo& boolType() { static ScalarType<bool> t("bool", TypeKind::Bool); return t; }
const TypeInfo& intType() { static ScalarType<int> t("int", TypeKind::Int); return t; }
const TypeInfo& floatType() { static ScalarType<float> t("float", TypeKind::Float); return t; }
const TypeInfo& stringType() { static ScalarType<std::string> t("string", TypeKind::String); return t; }
const TypeInfo& vec2Type() { static Vec2Type t; return t; }
const TypeInfo& vec3Type() { static Vec3Type t; return t; }
const TypeInfo& colorType() { static ColorType t; return t; }
const TypeInfo& eventListType() { static EventListType t; return t; }
const TypeInfo& gameObjectType() { static GameObjectType t; return t; }

std::string cppTypeName(const std::type_info& t) {
  int status = 0;
  // With a null buffer the function allocates the result with malloc, so it must be released with
  // free. The text is copied into `out` first; on failure the raw name is used and freeing null
  // does nothing.
  char* readable = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && readable ? readable : t.name();
  std::free(readable);
  return out;
}

Json floatJson(float f) {
  // JSON has no way to write infinity or NaN, so they become null.
  if (!std::isfinite(f)) return nullptr;
  char buf[32];
  // Seven significant digits drop the noise of widening: 0.1f is 0.10000000149 as a double, but
  // prints as "0.1" and is read back as 0.1.
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(f));
  double d = std::strtod(buf, nullptr);
  // Whole values are written as integers, 100 rather than 100.0. The bound keeps the cast well
  // inside the range of int64_t.
  if (d == std::floor(d) && std::fabs(d) < 1e15) return static_cast<int64_t>(d);
  return d;
}

namespace {
// The current engine's loader: each engine is given its own by whoever builds it.
struct AssetLoaderSlot {
  AssetLoader loader = nullptr;
};
// Returns a reference into the current context, so setAssetLoader assigns through it and engines
// with separate contexts keep separate loaders.
AssetLoader& assetLoader() { return context().get<AssetLoaderSlot>().loader; }
}  // namespace

void setAssetLoader(AssetLoader loader) { assetLoader() = loader; }

std::shared_ptr<Asset> loadAsset(std::string_view path, const std::type_info& kind) {
  if (!assetLoader()) {
    Log::error("asset '" + std::string(path) + "' not loaded: no asset loader is installed");
    return nullptr;
  }
  return assetLoader()(path, kind);
}

// Reports each failure itself, so callers need only pass on the null. A context without a resolver
// counts as a broken reference.
GameObject* resolveRef(ReadContext& ctx, const Json& j) {
  if (!j.is_string()) {
    ctx.problem("expected a reference path (\"/Root/Child\", \"Child\" or \".\")");
    return nullptr;
  }
  std::string path = j.get<std::string>();
  GameObject* g = ctx.resolve ? ctx.resolve(ctx.self, path) : nullptr;
  if (!g) ctx.problem("broken reference: no object at '" + path + "'");
  return g;
}

// A component is written as the path of its object, so the text does not say which component was
// meant. A null pointer fails both casts and gives an empty string.
std::string refPath(const Object* o) {
  if (auto* g = dynamic_cast<const GameObject*>(o)) return g->path();
  if (auto* c = dynamic_cast<const Component*>(o)) return c->gameObject().path();
  return "";
}

}  // namespace detail

// ------------------------------------------------------------------ bool lists

BoolListType::BoolListType() : TypeInfo("list of bool", TypeKind::List) { element = &detail::boolType(); }

// std::vector<bool> packs its items into bits, so there is no bool whose address could be passed
// to the element codec. This type therefore handles the items itself, by value.
Json BoolListType::toJson(const void* v) const {
  Json out = Json::array();
  for (bool b : *static_cast<const std::vector<bool>*>(v)) out.push_back(b);
  return out;
}

bool BoolListType::fromJson(void* v, const Json& j, ReadContext& ctx) const {
  if (!j.is_array()) {
    ctx.problem("expected an array of true/false");
    return false;
  }
  // Read in full before the target is replaced, so one wrong item leaves the old list in place.
  std::vector<bool> out;
  out.reserve(j.size());
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_boolean()) {
      ReadContext::Scope scope(ctx, std::to_string(i));
      ctx.problem("expected true or false, found " + std::string(j[i].type_name()));
      return false;
    }
    out.push_back(j[i].get<bool>());
  }
  *static_cast<std::vector<bool>*>(v) = std::move(out);
  return true;
}

void BoolListType::copy(void* d, const void* s, const CopyContext&) const {
  *static_cast<std::vector<bool>*>(d) = *static_cast<const std::vector<bool>*>(s);
}

size_t BoolListType::size(const void* v) const { return static_cast<const std::vector<bool>*>(v)->size(); }

const TypeInfo& boolListType() {
  static BoolListType t;
  return t;
}

// ------------------------------------------------------------------ field lists

Json fieldsToJson(const TypeInfo& t, const void* obj) {
  Json out = Json::object();
  // The accessor takes a mutable pointer, hence the cast; toJson gets the result as const.
  for (const FieldInfo* f : t.allFields()) out[f->name] = f->type->toJson(f->access(const_cast<void*>(obj)));
  return out;
}

// Fields missing from `j` keep their values. A bad entry does not stop the loop, so one pass
// reports every problem, and entries that read well are stored even when the result is false.
// Input that is not an object fails in lenient mode too.
bool fieldsFromJson(const TypeInfo& t, void* obj, const Json& j, ReadContext& ctx, std::string_view builderKey) {
  if (!j.is_object()) {
    ctx.problem("expected an object with the fields of " + t.name);
    return false;
  }
  bool ok = true;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "type") continue;  // component entries carry their type name
    // The caller names one key that is not a field here; it is skipped so that strict mode does
    // not report it as unknown.
    if (!builderKey.empty() && it.key() == builderKey) continue;
    ReadContext::Scope scope(ctx, it.key());
    const FieldInfo* f = t.findField(it.key());
    if (!f) {
      // A lenient read passes over unknown names without recording anything.
      if (ctx.strict) {
        ctx.problem(t.name + " has no field '" + it.key() + "'");
        ok = false;
      }
      continue;
    }
    if (!f->type->fromJson(f->access(obj), it.value(), ctx)) {
      if (ctx.strict) ok = false;
      // lenient: the field keeps its value; the problem was recorded as a warning
    }
  }
  return ok;
}

// Goes through each field's own codec rather than a plain assignment, so that references inside
// the fields can be remapped through `ctx`. Both objects must be of type `t`.
void fieldsCopy(const TypeInfo& t, void* dst, const void* src, const CopyContext& ctx) {
  for (const FieldInfo* f : t.allFields()) f->type->copy(f->access(dst), f->access(const_cast<void*>(src)), ctx);
}

}  // namespace eng
