/*
 * Takes a picture of the screen and stores it as a new file without holding up the frame.
 * CaptureScreenshot picks the name and starts CutImage, which reads the screen at the end of the
 * frame, gives encoding and writing to a job, and ends in a callback that announces the file and
 * updates the component. SaveToGallery does the same write and announcement directly in its
 * caller.
 */
#include "shows/capture_screenshot_mgr.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include "platform/io/reflection.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/warn.h"
#include "platform/io/new_file.h"
#include "platform/io/paths.h"
#include "platform/render/capture.h"
#include "platform/render/image_codec.h"
#include "platform/sdk/android_bridge.h"
#include "platform/sdk/browser.h"
#include "platform/ui/graphic.h"
#include "platform/ui/optional_refs.h"
#include "platform/ui/system_overlay.h"
#include "shows/show_toast.h"

namespace game {
namespace {

// The replacement clock set by SetClock; while it is empty, localNow reads the system time.
std::function<std::tm()>& clock() {
  static std::function<std::tm()> c;
  return c;
}

std::tm localNow() {
  if (clock()) return clock()();
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  localtime_r(&now, &tm);
  return tm;
}

constexpr int kMaxSuffix = 1000;

// Joins the numbers without padding: 5 March 2024, 09:07:03 gives "202435973". Both 11 January and
// 1 November 2024 begin with "2024111", so the text alone does not make a name unique. tm_year
// counts from 1900 and tm_mon from 0, hence the additions.
std::string timeText() {
  std::tm t = localNow();
  return std::to_string(t.tm_year + 1900) + std::to_string(t.tm_mon + 1) + std::to_string(t.tm_mday) + std::to_string(t.tm_hour) +
         std::to_string(t.tm_min) + std::to_string(t.tm_sec);
}

}  // namespace

ENG_REGISTER_COMPONENT(CaptureScreenshotMgr)
void CaptureScreenshotMgr::reflect(eng::Reflect<CaptureScreenshotMgr>& r) {
  r.field("noticePanel", &CaptureScreenshotMgr::noticePanel).field("noticeText", &CaptureScreenshotMgr::noticeText);
  r.method("CaptureScreenshot", &CaptureScreenshotMgr::CaptureScreenshot);
  r.method("GetCurTime", &CaptureScreenshotMgr::GetCurTime);
  r.method("CutImage", &CaptureScreenshotMgr::CutImage);
}

void CaptureScreenshotMgr::SetClock(std::function<std::tm()> c) { clock() = std::move(c); }

std::string CaptureScreenshotMgr::GetCurTime() { return timeText(); }

std::string CaptureScreenshotMgr::PictureName() { return "Screenshot_" + timeText() + ".jpg"; }

std::string CaptureScreenshotMgr::GalleryFolder() {
  if (eng::android::bridge().isAndroid()) {
    std::string data = eng::Paths::persistentDataPath().string();
    // For example "/storage/emulated/0/Android/data/x/files" is cut to "/storage/emulated/0/"
    // before "DCIM" is joined. A path without "Android" falls through to the pictures folder.
    if (auto cut = data.find("Android"); cut != std::string::npos) return eng::Paths::join(data.substr(0, cut), "DCIM");
  }
  return eng::Paths::join(eng::Paths::picturesPath().string(), "DCIM");
}

void CaptureScreenshotMgr::CaptureScreenshot() {
  // _name holds the requested name from here on; the job's callback replaces it with the name
  // really taken.
  _name.clear();
  _name = PictureName();
  startRoutine(CutImage(_name));
}

eng::Routine CaptureScreenshotMgr::CutImage(std::string name) {
  eng::RgbImage image;
  co_await eng::endOfFrame();
  bool captured = eng::captureScreen(image);
  co_await eng::nextFrame();
  if (!captured) {
    ENG_WARN(this, std::string(kFailed) + ": the screen could not be read");
    tell(kFailed);
    co_return;
  }
  // Encoding and writing take far longer than a frame: they run off it, and the notice comes
  // once the file is complete (also when this component is gone by then).
  struct Result {
    std::string path, error;
  };
  // Shared by the job and its callback, because this routine ends as soon as the job is submitted.
  auto result = std::make_shared<Result>();
  eng::Ref<CaptureScreenshotMgr> self(this);
  // The pixels are moved into the job, and GalleryFolder() is evaluated here, before the job
  // starts, so the job works on its own data.
  engine().jobs.submit([image = std::move(image), folder = GalleryFolder(), name,
                        result] { result->path = WriteToGallery(image, folder, name, &result->error); },
                       [self, result] {
                         CaptureScreenshotMgr* me = self.get();
                         if (result->path.empty()) {
                           ENG_WARN("capture screenshot mgr", std::string(kFailed) + ": " + result->error);
                           if (me) me->tell(kFailed);
                           return;
                         }
                         eng::Log::info(std::string(kSaved) + ": " + result->path);
                         // Comes before the check of the component, so a finished picture is
                         // announced even when its component is gone.
                         Announce(result->path);
                         if (!me) return;
                         me->lastPath_ = result->path;
                         // The written name can differ from the requested one by its suffix, so it
                         // is taken from the path.
                         me->_name = std::filesystem::path(result->path).filename().string();
                         me->tell(kSaved);
                       });
}

std::string CaptureScreenshotMgr::WriteToGallery(const eng::RgbImage& image, const std::string& folder, const std::string& name,
                                                 std::string* error) {
  std::vector<uint8_t> jpeg;
  if (!eng::encodeJpeg(image, kJpegQuality, jpeg)) {
    if (error) *error = "the picture could not be encoded";
    return {};
  }
  // Split so that the number lands before the extension: for n = 2 "a.jpg" becomes "a_2.jpg",
  // while n = 1 asks for the name unchanged.
  const std::filesystem::path wanted(name);
  // The picture is written once; the first free name of Screenshot_<time>.jpg,
  // Screenshot_<time>_2.jpg, ... is then taken by linking.
  std::string file = eng::writeNewFileFirstFree(
      folder,
      [&](int n) { return n == 1 ? name : wanted.stem().string() + "_" + std::to_string(n) + wanted.extension().string(); },
      kMaxSuffix, std::string_view(reinterpret_cast<const char*>(jpeg.data()), jpeg.size()), error);
  // An error already filled in by the write is kept; "no free name" is used only when there is
  // none.
  if (file.empty()) {
    if (error && error->empty()) *error = "no free name";
    return {};
  }
  return eng::Paths::join(folder, file);
}

void CaptureScreenshotMgr::Announce(const std::string& path) {
  ScanFile({path});
  eng::browser::download(path);  // the browser's gallery is the downloads folder
}

std::string CaptureScreenshotMgr::SaveToGallery(const eng::RgbImage& image, const std::string& name, std::string* error) {
  std::string path = WriteToGallery(image, GalleryFolder(), name, error);
  if (!path.empty()) Announce(path);
  return path;
}

void CaptureScreenshotMgr::ScanFile(const std::vector<std::string>& path) {
  eng::android::Bridge& bridge = eng::android::bridge();
  if (!bridge.isAndroid()) return;
  // The handles are released when they go out of scope, also when a call throws.
  eng::android::Object activity = bridge.getStaticObject(eng::android::kPlayerClass, "currentActivity");
  eng::android::Object connection = bridge.construct("android.media.MediaScannerConnection", {activity, nullptr});
  bridge.callStatic("android.media.MediaScannerConnection", "scanFile", {activity, path, nullptr, nullptr});
}

void CaptureScreenshotMgr::tell(const std::string& message) {
  if (eng::android::bridge().isAndroid()) {
    ShowToast::showToastMessage(message);
    return;
  }
  eng::refs::setText(noticeText, message);
  if (auto* panel = noticePanel.get()) {
    // The stand-in for the phone's toast: on screen, never in a picture of the game.
    eng::markSystemOverlay(*panel);
    panel->setActive(true);
    startRoutine(HideNotice());
  }
}

eng::Routine CaptureScreenshotMgr::HideNotice() {
  // Counted in real time, so a slowed or paused game does not keep the notice up longer.
  co_await eng::waitRealtime(kNoticeTime);
  eng::refs::setActive(noticePanel, false);
}

}  // namespace game
