// A portrait made of a figure's own pictures: its images are copies of the figure's body, its
// hair and the layers around its face, drawn behind a mask. Each frame every copy takes the
// sprite and colour of the layer it copies, so the portrait wears what the figure wears (the
// rival's portrait beside the rival on stage). The face layers' copies show and hide with
// their layers; the body and the hair always show: the portrait is up while the figure may
// still be hidden and undressed, its hair layer then holding the figure's first hair.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"
#include "platform/ui/graphic.h"

namespace game {

class FigurePortrait : public eng::Component {
  ENG_COMPONENT(FigurePortrait)
 public:
  eng::Ref<eng::Image> figure;               // the figure's body
  eng::Ref<eng::Image> body;                 // its copy in the portrait
  eng::Ref<eng::Image> hair;                 // the figure's hair layer
  eng::Ref<eng::Image> hairCopy;             // its copy
  std::vector<eng::Ref<eng::Image>> layers;  // the figure's layers around the face
  std::vector<eng::Ref<eng::Image>> copies;  // their copies, in the same order

  void start() override;
  void onEnable() override { mirror(); }
  void update() override { mirror(); }

  // Copies the figure's pictures onto the portrait now.
  void mirror();
};

}  // namespace game
