// The builder a type's reflect function fills in, and the macros that define a type's
// description in its source file.
//
//   Reflect<T>::field    a data member, or a field reached through an accessor
//   Reflect<T>::base     the component base type whose fields come first
//   Reflect<T>::method   an operation callable by name (buttons, delayed calls, the driver)
//   ENG_REGISTER_COMPONENT, ENG_REGISTER_RECORD   define staticType() (and typeInfo())
//
// Defining a component type does not register it: its folder's registerTypes() adds it to
// the registry by name, called once from app::registerTypes.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/type_codec.h"
#include "platform/core/type_info.h"
#include "platform/routine/routine.h"

namespace eng {

// The builder handed to a type's reflect function.
template <class T>
class Reflect {
 public:
  explicit Reflect(TypeInfo& t) : t_(t) {}

  // A field stored in a data member (of this type or of a base class).
  template <class F, class C>
  Reflect& field(const char* name, F C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    t_.fields.push_back(
        {name, &typeOf<F>(), [member](void* o) -> void* { return &(static_cast<C&>(*static_cast<T*>(o)).*member); }, {}});
    return *this;
  }
  // A field reached through an accessor returning a reference (for table-driven fields).
  template <class F, class Accessor>
  Reflect& field(const char* name, Accessor accessor) {
    t_.fields.push_back({name, &typeOf<F>(), [accessor](void* o) -> void* { return &accessor(*static_cast<T*>(o)); }, {}});
    return *this;
  }
  // A second name for the field declared last, which scene files may use for it.
  Reflect& alias(const char* name) {
    t_.fields.back().alias = name;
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
  cppName = detail::cppTypeName(typeid(T));
  Reflect<T> r(*this);
  T::reflect(r);
  checkFieldNames();
}

template <class T>
void ComponentType<T>::build() {
  cppName = detail::cppTypeName(typeid(T));
  Reflect<T> r(*this);
  T::reflect(r);
  checkFieldNames();
}

}  // namespace eng

// In the component's source file, in its namespace: defines the type's description (its
// folder's registerTypes() adds it to the registry by name).
#define ENG_REGISTER_COMPONENT(T)                             \
  const ::eng::TypeInfo& T::staticType() {                    \
    static ::eng::ComponentType<T>* t = [] {                  \
      auto p = std::make_unique<::eng::ComponentType<T>>(#T); \
      p->build(); /* throws on a duplicate field name */      \
      return p.release();                                     \
    }();                                                      \
    return *t;                                                \
  }                                                           \
  const ::eng::TypeInfo& T::typeInfo() const { return staticType(); }

// In the record's source file.
#define ENG_REGISTER_RECORD(T)                             \
  const ::eng::TypeInfo& T::staticType() {                 \
    static ::eng::RecordType<T>* t = [] {                  \
      auto p = std::make_unique<::eng::RecordType<T>>(#T); \
      p->build(); /* throws on a duplicate field name */   \
      return p.release();                                  \
    }();                                                   \
    return *t;                                             \
  }
