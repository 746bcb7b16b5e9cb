// A one-line text input: a press focuses it; while focused, typed text goes into its label
// (up to `characterLimit` characters, 0 for no limit) and backspace removes the last
// character. Pressing anywhere else ends the editing.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/io/reflection.h"

namespace eng {

class Text;

class InputField : public Component {
  ENG_COMPONENT(InputField)
 public:
  Ref<Text> textComponent;
  Ref<Text> placeholder;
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
  std::string buffer_;
  bool textInputOn_ = false;  // the platform's text input was started for this field
};

}  // namespace eng
