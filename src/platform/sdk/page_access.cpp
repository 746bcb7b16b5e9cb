// The JavaScript written into this file (EM_JS, EM_ASM) is not C++: the formatter leaves it as
// written.
// clang-format off
#include "platform/sdk/page_access.h"

#include "platform/sdk/browser.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

namespace {

// Answers 0 where there is no window or no matchMedia, so the query does not throw outside a page.
EM_JS(int, dressupPrefersReducedMotion, (), {
  return typeof window === "object" && window.matchMedia && window.matchMedia("(prefers-reduced-motion: reduce)").matches
             ? 1 : 0;
});

// The page supplies Module.dressupAnnounce; without it the text is dropped. UTF8ToString makes a
// JavaScript string at once, so the C pointer need not outlive the call.
EM_JS(void, dressupAnnounce, (const char* text), {
  if (Module.dressupAnnounce) Module.dressupAnnounce(UTF8ToString(text));
});

EM_JS(void, dressupSetLang, (const char* tag), {
  if (typeof document === "object") document.documentElement.lang = UTF8ToString(tag);
});

}  // namespace
#endif

namespace eng::page {

bool isLanguageTag(const std::string& tag) {
  // Rejects a hyphen at either end here, since the loop below lets hyphens through anywhere.
  if (tag.empty() || tag.size() > 35 || tag.front() == '-' || tag.back() == '-') return false;
  for (char c : tag)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-')) return false;
  return true;
}

// Run a catalog code through this before setLanguage(): "pt_BR" fails isLanguageTag() on its
// underscore, while "pt-BR" passes.
std::string languageTag(const std::string& catalogCode) {
  std::string tag = catalogCode;
  for (char& c : tag)
    if (c == '_') c = '-';
  return tag;
}

#ifdef __EMSCRIPTEN__
// The browser check comes first so that the script is not called outside a page.
bool prefersReducedMotion() { return browser::inBrowser() && dressupPrefersReducedMotion() != 0; }
void announce(const std::string& text) {
  if (browser::inBrowser()) dressupAnnounce(text.c_str());
}
void setLanguage(const std::string& tag) {
  if (browser::inBrowser() && isLanguageTag(tag)) dressupSetLang(tag.c_str());
}
#else
bool prefersReducedMotion() { return false; }
void announce(const std::string&) {}
void setLanguage(const std::string&) {}
#endif

}  // namespace eng::page
// clang-format on
