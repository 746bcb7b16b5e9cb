/*
 * Draws chosen objects into a picture, saves it to the gallery and tells the player how it went.
 * TakePhoto starts a routine that waits for the end of the frame; save then calls Render, hands
 * the picture on and reports through tell, by toast on Android and by a panel elsewhere. Render
 * changes the model and the main camera for the capture and restores both before it returns.
 */
#include "shows/look_photo.h"

#include <filesystem>
#include "platform/io/reflection.h"

#include "platform/core/log.h"
#include "platform/core/warn.h"
#include "platform/render/capture.h"
#include "platform/sdk/android_bridge.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/graphic.h"
#include "platform/ui/optional_refs.h"
#include "shows/capture_screenshot_mgr.h"
#include "shows/show_toast.h"

namespace game {

ENG_REGISTER_COMPONENT(LookPhoto)
void LookPhoto::reflect(eng::Reflect<LookPhoto>& r) {
  r.field("subjects", &LookPhoto::subjects).field("leaveOut", &LookPhoto::leaveOut).field("model", &LookPhoto::model);
  r.field("photoPosition", &LookPhoto::photoPosition).field("photoScale", &LookPhoto::photoScale);
  r.field("noticePanel", &LookPhoto::noticePanel).field("noticeText", &LookPhoto::noticeText);
  r.method("TakePhoto", &LookPhoto::TakePhoto);
}

void LookPhoto::TakePhoto() { startRoutine(Photo()); }

bool LookPhoto::Render(eng::RgbImage& out) {
  eng::DrawFilter filter;
  for (const auto& s : subjects)
    if (eng::GameObject* g = s.get()) filter.only.push_back(g);
  for (const auto& s : leaveOut)
    if (eng::GameObject* g = s.get()) filter.leaveOut.push_back(g);
  // With no living subject the capture is not tried, and out is emptied so that no earlier picture
  // stays in it.
  if (filter.only.empty()) {
    out = eng::RgbImage{};
    return false;
  }
  // The model poses for the photo and goes back where it was; nothing runs in between.
  eng::GameObject* m = model.get();
  eng::Camera* camera = eng::Camera::main();
  const eng::Vec3 position = m ? m->transform().localPosition : eng::Vec3{};
  const eng::Vec3 scale = m ? m->transform().localScale : eng::Vec3{1, 1, 1};
  const bool orthographic = camera && camera->orthographic;
  if (m) {
    m->transform().localPosition = photoPosition;
    m->transform().localScale = {photoScale, photoScale, 1};
  }
  if (camera) camera->orthographic = true;
  const bool drawn = eng::captureObjects(filter, kWidth, kHeight, out);
  if (camera) camera->orthographic = orthographic;
  // Put back whether or not the capture drew anything, since the result is only returned
  // afterwards.
  if (m) {
    m->transform().localPosition = position;
    m->transform().localScale = scale;
  }
  return drawn;
}

eng::Routine LookPhoto::Photo() {
  co_await eng::endOfFrame();
  save();
}

void LookPhoto::save() {
  eng::RgbImage picture;
  // Stays the reason when Render fails, because SaveToGallery, which may replace it, is then not
  // called.
  std::string error = "nothing could be drawn";
  std::string path;
  if (Render(picture)) path = CaptureScreenshotMgr::SaveToGallery(picture, CaptureScreenshotMgr::PictureName(), &error);
  if (path.empty()) {
    std::string line = kFailed;
    ENG_WARN(this, line.append(": ").append(error));
    tell(kFailed);
    return;
  }
  // Set only after a successful save, so the path and the picture belong together and a failed try
  // leaves the previous pair.
  lastPath_ = path;
  lastPicture_ = std::move(picture);
  std::string line = kSaved;
  eng::Log::info(line.append(": ").append(path));
  tell(kSaved);
}

void LookPhoto::tell(const std::string& message) {
  if (eng::android::bridge().isAndroid()) {
    ShowToast::showToastMessage(message);
    return;
  }
  eng::refs::setText(noticeText, message);
  if (auto* panel = noticePanel.get()) {
    panel->setActive(true);
    startRoutine(HideNotice());
  }
}

eng::Routine LookPhoto::HideNotice() {
  co_await eng::waitRealtime(kNoticeTime);
  eng::refs::setActive(noticePanel, false);
}

}  // namespace game
