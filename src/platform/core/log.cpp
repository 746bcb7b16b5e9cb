/*
 * Passes each log line to standard error, when that is on, and then to the sinks, under one lock
 * that keeps lines from different threads apart.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace eng::Log {
namespace {
struct State {
  std::map<int, Sink> sinks;
  int nextId = 1;
  bool toStderr = true;
  // Recursive because sinks run while it is held: one that logs or removes itself locks it again
  // on the same thread.
  std::recursive_mutex lock;  // lines may come from worker threads (background jobs)
};
// Built on first use, so static initialisers elsewhere can already log.
State& state() {
  static State s;
  return s;
}
const char* prefix(LogLevel l) {
  switch (l) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}
}  // namespace

void write(LogLevel level, const std::string& line) {
  State& s = state();
  std::lock_guard<std::recursive_mutex> hold(s.lock);
  if (s.toStderr) std::fprintf(stderr, "[%s] %s\n", prefix(level), line.c_str());
  // Copy: a sink may remove itself.
  auto sinks = s.sinks;
  // Ids only grow, so sinks run in the order they were added; one removed during this line still
  // gets it.
  for (auto& [id, sink] : sinks) sink(level, line);
}

void info(const std::string& line) { write(LogLevel::Info, line); }
void warning(const std::string& line) { write(LogLevel::Warning, line); }
void error(const std::string& line) { write(LogLevel::Error, line); }

int addSink(Sink sink) {
  State& s = state();
  std::lock_guard<std::recursive_mutex> hold(s.lock);
  int id = s.nextId++;
  s.sinks[id] = std::move(sink);
  return id;
}
void removeSink(int id) {
  std::lock_guard<std::recursive_mutex> hold(state().lock);
  // An id that is not registered erases nothing.
  state().sinks.erase(id);
}
void setStderr(bool on) { state().toStderr = on; }

}  // namespace eng::Log
