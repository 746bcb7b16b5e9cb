#include "platform/ui/input_field.h"

#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/core/translate.h"
#include "platform/core/utf8.h"
#include "platform/io/reflection.h"
#include "platform/ui/graphic.h"
#include "platform/ui/notice.h"

namespace eng {
namespace {
// Number of UTF-8 code points in s.
size_t codePoints(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// The code point of one whole UTF-8 sequence of `len` bytes.
char32_t decode(const std::string& cp, size_t len) {
  static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t v = static_cast<unsigned char>(cp[0]) & kLeadMask[len];
  for (size_t k = 1; k < len; ++k) v = (v << 6) | (static_cast<unsigned char>(cp[k]) & 0x3F);
  return v;
}
}  // namespace

ENG_REGISTER_COMPONENT(InputField)
void InputField::reflect(Reflect<InputField>& r) {
  r.field("textComponent", &InputField::textComponent);
  r.field("placeholder", &InputField::placeholder);
  r.field("caret", &InputField::caret);
  r.field("characterLimit", &InputField::characterLimit);
  r.field("focused", &InputField::focused);
  r.field("onEndEdit", &InputField::onEndEdit);
  r.method("setText", &InputField::setText);
  r.method("type", &InputField::type);
}

const std::string& InputField::text() const { return buffer_; }

void InputField::setText(const std::string& t) {
  buffer_.clear();
  add(t, false);
}

void InputField::type(const std::string& utf8) { add(utf8, true); }

void InputField::add(const std::string& utf8, bool typed) {
  // Whole code points are added until the limit; control characters are dropped, and so are
  // typed characters the label's font would draw as boxes (the player is told which).
  Text* label = textComponent.get();
  const bool ask = typed && label && Engine::exists();
  std::string refused;
  size_t i = 0;
  while (i < utf8.size()) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    size_t len = utf8Length(c);
    if (i + len > utf8.size()) break;
    std::string cp = utf8.substr(i, len);
    i += len;
    if (len == 1 && (c < 0x20 || c == 0x7F)) continue;
    if (len == 1 && c >= 0x80) continue;  // a stray continuation byte
    if (characterLimit > 0 && codePoints(buffer_) >= static_cast<size_t>(characterLimit)) break;
    if (ask && c >= 0x80 && !engine().backend().fontDraws(label->font, label->bold, decode(cp, len))) {
      if (codePoints(refused) < 8) refused += cp;
      continue;
    }
    buffer_ += cp;
  }
  if (!refused.empty()) PlayerNotice::show(trf("The game's letters have no {0}; those characters were left out", {refused}));
  if (auto* t = textComponent.get()) t->text = buffer_;
  if (auto* p = placeholder.get()) p->gameObject().setActive(buffer_.empty());
}

void InputField::backspace() {
  if (buffer_.empty()) return;
  size_t i = buffer_.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(buffer_[i]) & 0xC0) == 0x80) --i;
  buffer_.erase(i);
  if (auto* t = textComponent.get()) t->text = buffer_;
  if (auto* p = placeholder.get()) p->gameObject().setActive(buffer_.empty());
}

void InputField::awake() {
  // What the player types is shown as typed, never looked up in a catalog.
  if (auto* t = textComponent.get()) {
    buffer_ = t->text;
    t->translated = false;
  }
  if (auto* bar = caret.get()) bar->translated = false;
}

void InputField::onPointerClick(const PointerEvent&) {
  focused = true;
  blink_ = 0;
}

void InputField::update() {
  // The platform's text input (a phone's keyboard) follows the focus.
  if (focused != textInputOn_) {
    textInputOn_ = focused;
    engine().backend().setTextInput(focused, buffer_);
  }
  if (focused) {
    Input& in = engine().input;
    if (!in.textTyped.empty()) type(in.textTyped);
    if (in.backspace) backspace();
  }
  // Half a second on, half a second off; it shows at once after focusing or typing.
  blink_ = focused ? blink_ + Time::unscaledDeltaTime() : 0;
  showCaret(focused && static_cast<int>(blink_ * 2) % 2 == 0);
}

void InputField::onDisable() {
  focused = false;
  showCaret(false);
  if (!textInputOn_) return;
  textInputOn_ = false;
  if (Engine::exists()) engine().backend().setTextInput(false, buffer_);
}

void InputField::showCaret(bool on) {
  Text* bar = caret.get();
  if (!bar) return;
  if (on) {
    const Text* t = textComponent.get();
    bar->richText = true;
    if (t) {
      bar->fontSize = t->fontSize;
      bar->font = t->font;
      bar->alignment = t->alignment;
    }
    // Angle brackets would read as tags; the hidden copy only has to be as wide. Its alpha is
    // 1/255, not 0: the font library draws a fully transparent colour opaque.
    std::string hidden = buffer_;
    for (char& c : hidden)
      if (c == '<' || c == '>') c = 'x';
    bar->text = "<color=#ffffff01>" + hidden + "</color>|";
  }
  if (bar->gameObject().activeSelf() != on) bar->gameObject().setActive(on);
}

}  // namespace eng
