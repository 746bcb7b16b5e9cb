// A one-line text input: a press focuses it; while focused, typed text goes into its label
// (up to `characterLimit` characters, 0 for no limit) and backspace removes the last
// character. A typed character the label's font cannot draw (it would show as a box) is
// left out and the player is told so. Pressing anywhere else ends the editing. While focused, an optional `caret`
// label blinks a text cursor just after the typed text: it holds the same text drawn
// transparent and then a bar, so the bar lands where the text ends in any alignment.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/event_list.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"

namespace eng {

class Text;

class InputField : public Component {
  ENG_COMPONENT(InputField)
 public:
  bool receivesPointer() const override { return true; }
  Ref<Text> textComponent;
  Ref<Text> placeholder;
  Ref<Text> caret;
  int characterLimit = 16;
  bool focused = false;
  EventList onEndEdit;

  const std::string& text() const;
  void setText(const std::string& t);
  // Adds typed text (UTF-8), respecting the limit in characters.
  void type(const std::string& utf8);
  void backspace();

  void awake() override;
  void onPointerClick(const PointerEvent&) override;
  void update() override;
  void onDisable() override;

 private:
  void showCaret(bool on);
  // Adds `utf8` to the text; `typed` checks each character against the label's font.
  void add(const std::string& utf8, bool typed);
  std::string buffer_;
  float blink_ = 0;
  bool textInputOn_ = false;  // the platform's text input was started for this field
};

}  // namespace eng
