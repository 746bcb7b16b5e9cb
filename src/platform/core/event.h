// A multicast callback list. Subscribers either hold the `Connection` that `connect` answers
// (dropping it unsubscribes, and it may outlive the event) or subscribe under a key and
// remove that key themselves. Raising it calls every callback subscribed at that moment, in
// subscription order; one removed during the raise is not called after its removal.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

// An owning subscription: unsubscribes when dropped or reset. Move-only; harmless after the
// event it came from is gone.
class Connection {
 public:
  Connection() = default;
  explicit Connection(std::function<void()> drop) : drop_(std::move(drop)) {}
  Connection(Connection&& o) noexcept : drop_(std::exchange(o.drop_, nullptr)) {}
  Connection& operator=(Connection&& o) noexcept {
    if (this != &o) {
      disconnect();
      drop_ = std::exchange(o.drop_, nullptr);
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { disconnect(); }

  void disconnect() {
    if (auto drop = std::exchange(drop_, nullptr)) drop();
  }
  bool connected() const { return static_cast<bool>(drop_); }

 private:
  std::function<void()> drop_;
};

template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  Event() = default;
  // A copy has the same callbacks; connections keep controlling the original only.
  Event(const Event& o) { *this = o; }
  Event& operator=(const Event& o) {
    if (this == &o) return *this;
    clear();
    for (auto& s : o.subs_) add(s->key, s->cb);
    return *this;
  }
  ~Event() { clear(); }

  // Adds a callback for as long as the answered connection is held.
  [[nodiscard]] Connection connect(Callback cb) {
    auto key = std::make_shared<char>();
    add(key.get(), std::move(cb));
    std::weak_ptr<char> alive = alive_;
    return Connection([this, alive, key] {
      if (alive.lock()) remove(key.get());
    });
  }
  // Adds a callback under `key` (usually the subscriber's address).
  void add(const void* key, Callback cb) { subs_.push_back(std::make_shared<Sub>(Sub{key, std::move(cb)})); }
  // Removes the first callback subscribed under `key`.
  void remove(const void* key) {
    for (auto it = subs_.begin(); it != subs_.end(); ++it)
      if ((*it)->key == key) {
        (*it)->live = false;
        subs_.erase(it);
        return;
      }
  }
  bool empty() const { return subs_.empty(); }
  size_t count() const { return subs_.size(); }
  void clear() {
    for (auto& s : subs_) s->live = false;
    subs_.clear();
  }
  void raise(Args... args) const {
    auto copy = subs_;  // a callback may (un)subscribe
    for (auto& s : copy)
      if (s->live) s->cb(args...);
  }

 private:
  struct Sub {
    const void* key;
    Callback cb;
    bool live = true;
  };
  std::vector<std::shared_ptr<Sub>> subs_;
  // Expires with the event, so a connection that outlives it does nothing.
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace eng
