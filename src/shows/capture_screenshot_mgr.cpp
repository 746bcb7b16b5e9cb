#include "shows/capture_screenshot_mgr.h"

#include <chrono>
#include <filesystem>
#include <memory>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/io/new_file.h"
#include "platform/io/paths.h"
#include "platform/render/capture.h"
#include "platform/ui/system_overlay.h"
#include "platform/render/image_codec.h"
#include "platform/sdk/android_bridge.h"
#include "platform/sdk/browser.h"
#include "platform/ui/graphic.h"
#include "platform/ui/optional_refs.h"
#include "shows/show_toast.h"

namespace game {
namespace {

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
const char* const kSaved = "Screenshot Saved in Gallery";
const char* const kFailed = "Screenshot could not be saved";

}  // namespace

ENG_REGISTER_COMPONENT(CaptureScreenshotMgr)
void CaptureScreenshotMgr::reflect(eng::Reflect<CaptureScreenshotMgr>& r) {
  r.field("noticePanel", &CaptureScreenshotMgr::noticePanel).field("noticeText", &CaptureScreenshotMgr::noticeText);
  r.method("CaptureScreenshot", &CaptureScreenshotMgr::CaptureScreenshot);
  r.method("GetCurTime", &CaptureScreenshotMgr::GetCurTime);
  r.method("CutImage", &CaptureScreenshotMgr::CutImage);
}

void CaptureScreenshotMgr::SetClock(std::function<std::tm()> c) { clock() = std::move(c); }

std::string CaptureScreenshotMgr::GetCurTime() {
  std::tm t = localNow();
  return std::to_string(t.tm_year + 1900) + std::to_string(t.tm_mon + 1) + std::to_string(t.tm_mday) +
         std::to_string(t.tm_hour) + std::to_string(t.tm_min) + std::to_string(t.tm_sec);
}

std::string CaptureScreenshotMgr::GalleryFolder() {
  if (eng::android::bridge().isAndroid()) {
    std::string data = eng::Paths::persistentDataPath().string();
    if (auto cut = data.find("Android"); cut != std::string::npos) return eng::Paths::join(data.substr(0, cut), "DCIM");
  }
  return eng::Paths::join(eng::Paths::picturesPath().string(), "DCIM");
}

void CaptureScreenshotMgr::CaptureScreenshot() {
  _name.clear();
  _name = "Screenshot_" + GetCurTime() + ".jpg";
  startRoutine(CutImage(_name));
}

eng::Routine CaptureScreenshotMgr::CutImage(std::string name) {
  eng::RgbImage image;
  co_await eng::endOfFrame();
  bool captured = eng::captureScreen(image);
  co_await eng::nextFrame();
  if (!captured) {
    eng::Log::warning(std::string(kFailed) + ": the screen could not be read");
    tell(kFailed);
    co_return;
  }
  // Encoding and writing take far longer than a frame: they run off it, and the notice comes
  // once the file is complete (also when this component is gone by then).
  struct Result {
    bool encoded = false;
    std::string path, file, error;
  };
  auto result = std::make_shared<Result>();
  eng::Ref<CaptureScreenshotMgr> self(this);
  eng::Engine::current().jobs.start(
      [image = std::move(image), folder = GalleryFolder(), name, result] {
        std::vector<uint8_t> jpeg;
        if (!eng::encodeJpeg(image, kJpegQuality, jpeg)) return;
        result->encoded = true;
        const std::filesystem::path wanted(name);
        // The picture is written once; the first free name of Screenshot_<time>.jpg,
        // Screenshot_<time>_2.jpg, ... is then taken by linking.
        result->file = eng::writeNewFileFirstFree(
            folder,
            [&](int n) { return n == 1 ? name : wanted.stem().string() + "_" + std::to_string(n) + wanted.extension().string(); },
            kMaxSuffix, std::string_view(reinterpret_cast<const char*>(jpeg.data()), jpeg.size()), &result->error);
        if (!result->file.empty()) result->path = eng::Paths::join(folder, result->file);
      },
      [self, result] {
        CaptureScreenshotMgr* me = self.get();
        if (!result->encoded || result->path.empty()) {
          std::string why = !result->encoded ? "the screen could not be read" : result->error.empty() ? "no free name" : result->error;
          eng::Log::warning(std::string(kFailed) + ": " + why);
          if (me) me->tell(kFailed);
          return;
        }
        eng::Log::info(std::string(kSaved) + ": " + result->path);
        if (!me) return;
        me->lastPath_ = result->path;
        me->_name = result->file;
        me->tell(kSaved);
        me->ScanFile({result->path});
        eng::browser::download(result->path);  // the browser's gallery is the downloads folder
      });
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
  co_await eng::waitRealtime(kNoticeTime);
  eng::refs::setActive(noticePanel, false);
}

}  // namespace game
