// Gallery screenshots: the whole screen as a JPEG (quality 75) named "Screenshot_" + the
// local time + ".jpg" in the storage root's "DCIM" folder, then a media-scanner request.
// On Android the storage root is the persistent data path cut before "Android"; elsewhere it
// is the user's pictures folder. A name already taken (the timestamp has no leading zeros,
// so two moments can share one, and two captures can fall in one second) gets a suffix
// "_2", "_3" ... instead of replacing a picture. "Screenshot Saved in Gallery" is said only
// once the file is written (a toast on Android, the notice panel and a log line elsewhere);
// a failed write says so instead.
#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/backend.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"
#include "platform/routine/routine.h"

namespace eng {
class Text;
}

namespace game {

class CaptureScreenshotMgr : public eng::Component {
  ENG_COMPONENT(CaptureScreenshotMgr)
 public:
  static constexpr int kJpegQuality = 75;
  static constexpr float kNoticeTime = 2.0f;  // seconds of real time the notice stays up

  // Optional in-game notice where there are no toasts: a panel shown for a moment and its label.
  eng::Ref<eng::GameObject> noticePanel;
  eng::Ref<eng::Text> noticeText;

  // Button handler: captures the screen and saves it to the gallery.
  void CaptureScreenshot();
  // The local date and time as year, month, day, hour, minute, second without leading zeros.
  std::string GetCurTime();
  eng::Routine CutImage(std::string name);
  // Asks the media scanner to pick up files (Android only).
  static void ScanFile(const std::vector<std::string>& path);

  // The file name of the last capture and where it was written ("" until written).
  const std::string& lastName() const { return _name; }
  const std::string& lastPath() const { return lastPath_; }

  // The folder the pictures go to.
  static std::string GalleryFolder();
  // The gallery's name for a picture taken now: "Screenshot_" + the local time + ".jpg".
  static std::string PictureName();
  // Saves a picture to the gallery under `name` (or its first free "_2", "_3" ... form) as a
  // JPEG and asks the media scanner for it. Returns the written file's path, or "" with
  // `error` filled; an existing picture is never replaced.
  static std::string SaveToGallery(const eng::RgbImage& image, const std::string& name, std::string* error);
  // Encodes `image` and writes it to `folder` under the first free form of `name`; the full
  // path, or empty with `error`. Touches no game state, so it may run off the frame.
  static std::string WriteToGallery(const eng::RgbImage& image, const std::string& folder, const std::string& name,
                                    std::string* error);
  // Tells the system of a new picture in the gallery (the media scan; the page's download).
  static void Announce(const std::string& path);
  // The gallery's notices.
  static constexpr const char* kSaved = "Screenshot Saved in Gallery";
  static constexpr const char* kFailed = "Screenshot could not be saved";
  // The clock that names pictures (tests fix it); an empty function restores local time.
  static void SetClock(std::function<std::tm()> clock);

 private:
  eng::Routine HideNotice();
  void tell(const std::string& message);
  std::string _name;
  std::string lastPath_;
};

}  // namespace game
