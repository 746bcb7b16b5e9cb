/*
 * Passes files and links to the first receiver that can take them: an installed handler, then the
 * browser, then the desktop. Files gather in the object until share(), while a link goes out
 * through one static call.
 */
#include "platform/sdk/share_sheet.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/sdk/browser.h"
#include "platform/sdk/launcher.h"

namespace eng {
namespace {
// A function-local static is built on first use, so a handler can be set at any time during
// startup.
ShareSheet::Handler& handler() {
  static ShareSheet::Handler h;
  return h;
}
ShareSheet::LinkHandler& linkHandler() {
  static ShareSheet::LinkHandler h;
  return h;
}
}  // namespace

std::string ShareSheet::shareLink(const std::string& text, const std::string& url) {
  Log::info("share sheet: shared a link");
  if (linkHandler()) return linkHandler()(text, url);
  switch (browser::shareLink(text, url)) {
    case browser::LinkShared::sheet: return "sheet";
    case browser::LinkShared::clipboard: return "clipboard";
    case browser::LinkShared::none: break;
  }
  // Only the url reaches the clipboard here; the text is left out.
  if (Engine::exists() && Engine::current().backend().setClipboardText(url)) return "clipboard";
  return {};
}

void ShareSheet::setLinkHandler(LinkHandler h) { linkHandler() = std::move(h); }

ShareSheet& ShareSheet::addFile(const std::string& path) {
  files_.push_back(path);
  return *this;
}

// The list is not cleared, so a second share() on the same object sends the same files again.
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
  bool display = Engine::exists() && Engine::current().backend().hasDisplay();
  if (!display) return;
  for (const auto& f : files_) launchDetached({"xdg-open", f});
}

void ShareSheet::setHandler(Handler h) { handler() = std::move(h); }

}  // namespace eng
