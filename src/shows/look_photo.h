// A photo of the look: the model alone on the show's backdrop at full resolution (1080 x 1920),
// drawn without the interface, ads or notices, saved to the gallery under the gallery's names
// (never over an existing picture) and announced once written.
//
// Only the `subjects` (the backdrop, the stage, the model) are drawn, without what `leaveOut`
// names (the model's sparkle). The model stands for the photo at `photoPosition` and
// `photoScale`, facing forward, under the orthographic camera, wherever the wardrobe zoom or the
// results had put it; it is back in place before the next frame.
#pragma once

#include <string>
#include <vector>

#include "platform/core/backend.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"
#include "platform/routine/routine.h"

namespace eng {
class Text;
}

namespace game {

class LookPhoto : public eng::Component {
  ENG_COMPONENT(LookPhoto)
 public:
  static constexpr int kWidth = 1080, kHeight = 1920;
  static constexpr float kNoticeTime = 2.0f;  // seconds of real time the notice stays up
  static constexpr const char* kSaved = "Photo Saved in Gallery";
  static constexpr const char* kFailed = "Photo could not be saved";

  std::vector<eng::Ref<eng::GameObject>> subjects;
  std::vector<eng::Ref<eng::GameObject>> leaveOut;
  eng::Ref<eng::GameObject> model;
  eng::Vec3 photoPosition{0, -50, 0};
  float photoScale = 1.0f;
  // The notice where there are no toasts: a panel shown for a moment and its label.
  eng::Ref<eng::GameObject> noticePanel;
  eng::Ref<eng::Text> noticeText;

  // Button handler: takes the photo at the end of this frame.
  void TakePhoto();
  // Draws the photo now into `out`; false when nothing draws.
  bool Render(eng::RgbImage& out);

  // The last photo written and its file ("" until one is written).
  const std::string& lastPath() const { return lastPath_; }
  const eng::RgbImage& lastPicture() const { return lastPicture_; }

 private:
  eng::Routine Photo();
  void save();
  eng::Routine HideNotice();
  void tell(const std::string& message);
  std::string lastPath_;
  eng::RgbImage lastPicture_;
};

}  // namespace game
