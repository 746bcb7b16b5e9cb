#include "platform/sdk/analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/warn.h"
#include "platform/io/paths.h"
#include "platform/io/settings.h"
#include "platform/sdk/per_engine.h"
#include "platform/sdk/privacy.h"

namespace eng::analytics {

namespace {

// The events file is started afresh (the old one kept as ".1") beyond this size.
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

struct State {
  bool initialized = false;
  bool writeWarned = false;
  bool refusalNoted = false;  // one line per run of events dropped for want of consent
  std::string gameKey;
  std::string secretKey;
};

State& state() { return sdk::perEngine<State>(); }

// Appends to the events file only if it is a regular file of its own: a symbolic link, FIFO
// or device planted at its name is not written through.
bool appendLine(const std::filesystem::path& file, const std::string& text) {
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  const char* p = text.data();
  size_t left = text.size();
  while (ok && left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      ok = false;
    else {
      p += n;
      left -= static_cast<size_t>(n);
    }
  }
  ::close(fd);
  return ok;
}

}  // namespace

const char* platformName() { return "desktop"; }

std::filesystem::path eventsFile() { return Paths::persistentDataPath() / "analytics_events.jsonl"; }

bool initialize() {
  State& s = state();
  if (s.initialized) return true;
  const std::string base = std::string("analytics.").append(platformName());
  s.gameKey = Settings::string(std::string(base).append(".gameKey"));
  s.secretKey = Settings::string(std::string(base).append(".secretKey"));
  if (s.gameKey.empty() || s.secretKey.empty()) {
    ENG_WARN("analytics", "analytics: the game key or the secret key is missing from " + base + "; events are not recorded");
    return false;
  }
  s.initialized = true;
  Log::info("analytics: initialised for " + std::string(platformName()));
  return true;
}

bool isInitialized() { return state().initialized; }

void addDesignEvent(const std::string& eventId) {
  State& s = state();
  // Asked at every event, so a withdrawal stops the log at once.
  if (!privacy::consented()) {
    if (!s.refusalNoted) Log::info("analytics: the player has not agreed to analytics; design events are not recorded");
    s.refusalNoted = true;
    return;
  }
  s.refusalNoted = false;
  if (!s.initialized) {
    ENG_WARN("analytics", "analytics: not initialised; design event dropped");
    return;
  }
  Json line = Json::object();
  line["event"] = eventId;
  line["time"] = Engine::exists() ? Engine::current().clock.realtime : 0.0;
  std::filesystem::path file = eventsFile();
  std::error_code ec;
  if (std::filesystem::file_size(file, ec) > kMaxFileBytes && !ec) {
    std::filesystem::path old = file;
    old += ".1";
    std::filesystem::rename(file, old, ec);
  }
  const std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
  if (!appendLine(file, text)) {
    if (!s.writeWarned) ENG_WARN("analytics", "analytics: cannot write " + file.string() + "; design events are lost");
    s.writeWarned = true;
    return;
  }
  s.writeWarned = false;
}

}  // namespace eng::analytics
