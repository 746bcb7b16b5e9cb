// A multicast callback list with subscription by key, for events that code subscribes to
// and unsubscribes from (screens subscribe while they are active). Raising it calls every
// callback subscribed at that moment, in subscription order.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace eng {

template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  // Adds a callback under `key` (usually the subscriber's address).
  void add(const void* key, Callback cb) { subs_.push_back({key, std::move(cb)}); }
  // Removes the first callback subscribed under `key`.
  void remove(const void* key) {
    for (auto it = subs_.begin(); it != subs_.end(); ++it)
      if (it->first == key) {
        subs_.erase(it);
        return;
      }
  }
  bool empty() const { return subs_.empty(); }
  size_t count() const { return subs_.size(); }
  void clear() { subs_.clear(); }
  void raise(Args... args) const {
    auto copy = subs_;  // a callback may (un)subscribe
    for (auto& [key, cb] : copy) cb(args...);
  }

 private:
  std::vector<std::pair<const void*, Callback>> subs_;
};

}  // namespace eng
