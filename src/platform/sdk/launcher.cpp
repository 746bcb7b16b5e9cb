#include "platform/sdk/launcher.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/warn.h"
#include "platform/sdk/browser.h"

extern char** environ;

namespace eng {

namespace {

// Waits for a started program in the background so that it never lingers as a zombie.
[[maybe_unused]] void reapLater(pid_t pid) {
  std::thread([pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

// The address as one log line: control characters shown as '?', at most 300 characters.
std::string printable(std::string_view s) {
  std::string out;
  for (char c : s.substr(0, 300)) {
    auto u = static_cast<unsigned char>(c);
    out += (u < 0x20 || u == 0x7f) ? '?' : c;
  }
  if (s.size() > 300) out += "...";
  return out;
}

}  // namespace

bool launchDetached(const std::vector<std::string>& argv) {
  if (argv.empty() || argv[0].empty()) {
    ENG_WARN("launcher", "launch: no program given");
    return false;
  }
#ifdef __EMSCRIPTEN__
  // WebAssembly cannot start programs (in a page the browser opens addresses itself).
  ENG_WARN("launcher", "launch: cannot start '" + argv[0] + "' from WebAssembly");
  return false;
#else
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawnattr_t attr;
  posix_spawn_file_actions_init(&files);
  posix_spawnattr_init(&attr);
  // The child gets no input and cannot write into the game's output (the driver's answers
  // go to standard output); its error output stays visible for diagnostics.
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  // Its own session (no terminal signals from the game's terminal) and default signals.
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &all);
  short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
#ifdef POSIX_SPAWN_SETSID
  flags |= POSIX_SPAWN_SETSID;
#endif
  posix_spawnattr_setflags(&attr, flags);

  pid_t pid = 0;
  int rc = ::posix_spawnp(&pid, args[0], &files, &attr, args.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) {
    ENG_WARN("launcher", "launch: cannot start '" + argv[0] + "': " + std::strerror(rc));
    return false;
  }
  reapLater(pid);
  return true;
#endif
}

bool isOpenableUrl(std::string_view url) {
  size_t colon = url.find(':');
  if (colon == std::string_view::npos) return false;
  std::string scheme;
  for (char c : url.substr(0, colon)) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (scheme != "http" && scheme != "https") return false;
  std::string_view rest = url.substr(colon + 1);
  if (rest.size() < 3 || rest.substr(0, 2) != "//") return false;
  char host = rest[2];
  if (host == '/' || host == '?' || host == '#') return false;
  for (char c : url) {
    auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return false;
  }
  return true;
}

bool openUrl(const std::string& url) {
  if (!isOpenableUrl(url)) {
    ENG_WARN("launcher", "open address refused (only http and https addresses are opened): '" + printable(url) + "'");
    return false;
  }
  if (browser::inBrowser()) {
    Log::info("open address (new tab): " + url);
    return browser::openInNewTab(url);
  }
  bool display = Engine::exists() && Engine::current().backend().hasDisplay();
  if (!display) {
    Log::info("open address (no display, not opened): " + url);
    return true;
  }
  Log::info("open address: " + url);
  return launchDetached({"xdg-open", url});
}

}  // namespace eng
