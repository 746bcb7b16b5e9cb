#include "platform/sdk/browser.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdlib>

namespace {

EM_JS(int, dressupInPage, (), { return typeof window === "object" && typeof document === "object" ? 1 : 0; });

EM_JS(int, dressupOpenTab, (const char* url), {
  var w = window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
  return w === null ? 0 : 1;
});

EM_JS(int, dressupDownload, (const char* path), {
  return Module.dressupDownload ? (Module.dressupDownload(UTF8ToString(path)) ? 1 : 0) : 0;
});

EM_JS(int, dressupShare, (const char* joined, const char* title), {
  var paths = UTF8ToString(joined).split("\n").filter(function(p) { return p.length > 0; });
  return Module.dressupShare ? (Module.dressupShare(paths, UTF8ToString(title)) ? 1 : 0) : 0;
});

// 1: the share sheet was asked, 2: the clipboard was written, 0: neither exists. Both answer
// later; a refused share falls back to the clipboard.
EM_JS(int, dressupShareLink, (const char* text, const char* url), {
  var t = UTF8ToString(text), u = UTF8ToString(url);
  var copy = function() {
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(u).catch(function() {});
  };
  if (navigator.share) {
    navigator.share({title: document.title, text: t, url: u}).catch(function(e) {
      if (!e || e.name !== "AbortError") copy();
    });
    return 1;
  }
  if (navigator.clipboard && navigator.clipboard.writeText) {
    copy();
    return 2;
  }
  return 0;
});

EM_JS(char*, dressupPageFragment, (), {
  var h = typeof location === "object" && location.hash ? String(location.hash).slice(0, 600) : "";
  if (!h) return 0;
  var n = lengthBytesUTF8(h) + 1;
  var p = _malloc(n);
  stringToUTF8(h, p, n);
  return p;
});

}  // namespace

namespace eng::browser {

bool inBrowser() {
  static const bool page = dressupInPage() != 0;
  return page;
}

// noopener makes window.open return null even when the tab opened, so only a refused call
// without noopener support could be told apart; the call is reported as made.
bool openInNewTab(const std::string& url) {
  dressupOpenTab(url.c_str());
  return true;
}

bool shareFiles(const std::vector<std::string>& paths, const std::string& title) {
  std::string joined;
  for (const auto& p : paths) joined += p + "\n";
  return dressupShare(joined.c_str(), title.c_str()) != 0;
}

bool download(const std::string& path) { return dressupDownload(path.c_str()) != 0; }

LinkShared shareLink(const std::string& text, const std::string& url) {
  if (!inBrowser()) return LinkShared::none;
  switch (dressupShareLink(text.c_str(), url.c_str())) {
    case 1: return LinkShared::sheet;
    case 2: return LinkShared::clipboard;
    default: return LinkShared::none;
  }
}

std::string pageFragment() {
  if (!inBrowser()) return {};
  char* h = dressupPageFragment();
  std::string out = h ? h : "";
  free(h);
  return out;
}

}  // namespace eng::browser

#else

namespace eng::browser {
bool inBrowser() { return false; }
bool openInNewTab(const std::string&) { return false; }
bool shareFiles(const std::vector<std::string>&, const std::string&) { return false; }
bool download(const std::string&) { return false; }
LinkShared shareLink(const std::string&, const std::string&) { return LinkShared::none; }
std::string pageFragment() { return {}; }
}  // namespace eng::browser

#endif
