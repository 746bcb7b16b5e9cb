#include "platform/core/player_notice_sink.h"

#include "platform/core/context.h"

namespace eng {
namespace {
// The current engine's sink: each engine is given its own by whoever builds it.
struct SinkSlot {
  std::function<void(const std::string&)> sink;
};
std::function<void(const std::string&)>& sink() { return context().get<SinkSlot>().sink; }
}  // namespace

void noticePlayer(const std::string& text) {
  if (sink()) sink()(text);
}

void noticeProgressNotSaved(const std::string& reason, const std::string& where) {
  noticePlayer("Progress cannot be saved" + where + ": " + reason);
}

void setPlayerNoticeSink(std::function<void(const std::string&)> s) { sink() = std::move(s); }

}  // namespace eng
