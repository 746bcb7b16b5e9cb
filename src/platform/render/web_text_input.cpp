// The JavaScript written into this file (EM_JS, EM_ASM) is not C++: the formatter leaves it as
// written.
// clang-format off
#include "platform/render/web_text_input.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdlib>

namespace {

EM_JS(void, dressupTextFocus, (int on, const char* current), {
  if (Module.dressupTextFocus) Module.dressupTextFocus(on !== 0, UTF8ToString(current));
});

// The next chunk of typing: text up to and including the first backspace ("\b").
EM_JS(char*, dressupTextTake, (), {
  var s = Module.dressupTextTake ? Module.dressupTextTake() : "";
  if (!s) return 0;
  var n = lengthBytesUTF8(s) + 1;
  var p = _malloc(n);
  stringToUTF8(s, p, n);
  return p;
});

}  // namespace

namespace eng::webtext {

void setActive(bool on, const std::string& current) { dressupTextFocus(on ? 1 : 0, current.c_str()); }

void poll(Input& in) {
  char* chunk = dressupTextTake();
  if (!chunk) return;
  std::string s(chunk);
  // The JavaScript side allocated the chunk with _malloc, so it is freed here once copied.
  std::free(chunk);
  // For example, "ab\b" adds "ab" to textTyped and sets backspace; the control character itself
  // never reaches the text.
  if (!s.empty() && s.back() == '\b') {
    s.pop_back();
    in.backspace = true;
  }
  in.textTyped += s;
}

}  // namespace eng::webtext

#else

namespace eng::webtext {
void setActive(bool, const std::string&) {}
void poll(Input&) {}
}  // namespace eng::webtext

#endif
// clang-format on
