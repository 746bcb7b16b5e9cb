#include "platform/core/player_notice_sink.h"

namespace eng {
namespace {
std::function<void(const std::string&)>& sink() {
  static std::function<void(const std::string&)> s;
  return s;
}
}  // namespace

void noticePlayer(const std::string& text) {
  if (sink()) sink()(text);
}

void noticeProgressNotSaved(const std::string& reason, const std::string& where) {
  noticePlayer("Progress cannot be saved" + where + ": " + reason);
}

void setPlayerNoticeSink(std::function<void(const std::string&)> s) { sink() = std::move(s); }

}  // namespace eng
