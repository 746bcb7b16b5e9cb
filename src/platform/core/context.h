// The context: everything one run of the game owns, in one object that the engine owns.
//
//   Context          one slot per kind of state, made on first use, dropped with the engine
//   Context::get<T>  the run's T (with a Tag, several slots may share a type)
//   Context::reset<T>  forgets the run's T; the next get makes a fresh one
//   context()        the current engine's context, or the process's own when no engine runs
//
// Each layer keeps its run state here rather than in globals: the record and run state
// (state), settings, preferences, paths, assets and templates (io), the random source
// (kernel), the SDK stand-ins (sdk). A new engine starts with an empty context, so a test's
// engine never sees the previous one's state and nothing needs resetting by hand. Slots are
// destroyed in the reverse order of their making.
#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace eng {

class Context {
 public:
  Context() = default;
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  ~Context() {
    while (!slots_.empty()) slots_.pop_back();
  }

  template <class T, class Tag = T>
  T& get() {
    const void* k = key<T, Tag>();
    for (auto& s : slots_)
      if (s.key == k) return static_cast<Holder<T>&>(*s.holder).value;
    auto holder = std::make_unique<Holder<T>>();
    T& value = holder->value;
    slots_.push_back({k, std::move(holder)});
    return value;
  }

  template <class T, class Tag = T>
  void reset() {
    const void* k = key<T, Tag>();
    for (auto& s : slots_)
      if (s.key == k) s.holder = std::make_unique<Holder<T>>();
  }

 private:
  struct HolderBase {
    virtual ~HolderBase() = default;
  };
  template <class T>
  struct Holder final : HolderBase {
    T value{};
  };
  struct Slot {
    const void* key;
    std::unique_ptr<HolderBase> holder;
  };
  template <class T, class Tag>
  static const void* key() {
    static const char k = 0;
    return &k;
  }
  std::vector<Slot> slots_;
};

// The current engine's context, or the process's own when no engine runs.
Context& context();

}  // namespace eng
