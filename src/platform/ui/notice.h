// A short message to the player on top of every scene (e.g. that progress cannot be saved):
// a dark band with a line of text at the top of the canvas, in the persistent scene, that
// lets the pointer through and goes away after a few seconds. Without an engine the message
// is only kept (and logged by whoever raised it).
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"
#include "platform/ui/graphic.h"

namespace eng {

class PlayerNotice : public Component {
  ENG_COMPONENT(PlayerNotice)
 public:
  static constexpr float kShownSeconds = 6;

  // Shows `text` now (replacing a notice still showing) for kShownSeconds of real time.
  static void show(const std::string& text);
  // The last text shown in this process (empty: none yet).
  static const std::string& last();
  // The text on screen now, or empty.
  static std::string showing();

  Ref<Text> label;
  void update() override;

 private:
  double until_ = 0;
};

}  // namespace eng
