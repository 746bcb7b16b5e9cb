// The scheduler resumes timed sequences and runs delayed calls by method name.
// The frame loop calls `tick` after the components' updates and `tickEndOfFrame` after
// drawing; both are safe against sequences that start, stop or destroy things while they run.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/routine/routine.h"

namespace eng {

class Component;
struct LifeToken;

class Scheduler {
 public:
  Scheduler();
  ~Scheduler();

  // Starts a sequence owned by `owner` and runs it up to its first wait. Returns its id.
  uint64_t start(Component& owner, Routine routine);
  // Ends every sequence of `owner`.
  void stopAll(const Component& owner);
  // Ends the sequence `id` (with its sub-sequences); unknown or ended ids are ignored.
  void stop(uint64_t id);
  // True while the sequence `id` has neither finished nor been stopped.
  bool running(uint64_t id) const;
  size_t runningCount() const;
  size_t runningCount(const Component& owner) const;

  // Delayed call of the reflected method `method` of `owner` after `delay` seconds of scaled
  // time; with rate >= 0 it repeats every `rate` seconds (a rate of 0 repeats every frame).
  void invoke(Component& owner, const std::string& method, float delay, float rate = -1);
  void cancelInvoke(const Component& owner, const std::string& method);
  bool isInvoking(const Component& owner, const std::string& method) const;

  // Ends sequences and delayed calls of a component that is being destroyed.
  void forget(const Component& owner);

  // Frame loop steps.
  void tick();
  void tickEndOfFrame();
  // Drops everything (engine shut-down).
  void clear();

 private:
  struct Entry;
  struct Call;
  void resume(Entry& e);
  void collect();
  std::vector<std::unique_ptr<Entry>> entries_;
  std::vector<Call> calls_;
  uint64_t nextId_ = 1;
  int depth_ = 0;  // nesting of tick/start, to defer removals
};

}  // namespace eng
