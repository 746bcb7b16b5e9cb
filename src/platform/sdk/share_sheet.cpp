/*
 * Collects file paths and passes them on through the first route that applies: a handler set for
 * the whole process, the browser's sharing, or a desktop viewer started per file.
 */
#include "platform/sdk/share_sheet.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/sdk/browser.h"
#include "platform/sdk/launcher.h"

namespace eng {
namespace {
ShareSheet::Handler& handler() {
  static ShareSheet::Handler h;
  return h;
}
}  // namespace

ShareSheet& ShareSheet::addFile(const std::string& path) {
  files_.push_back(path);
  return *this;
}

void ShareSheet::share() {
  for (const auto& f : files_) Log::info("share sheet: shared " + f);
  if (handler()) {
    handler()(files_);
    return;
  }
  if (browser::inBrowser()) {
    browser::shareFiles(files_, "Dress-up Show");
    return;
  }
  // Without an engine there is no backend to ask, so that counts as no display.
  bool display = Engine::exists() && Engine::current().backend().hasDisplay();
  if (!display) return;
  for (const auto& f : files_) launchDetached({"xdg-open", f});
}

void ShareSheet::setHandler(Handler h) { handler() = std::move(h); }

}  // namespace eng
