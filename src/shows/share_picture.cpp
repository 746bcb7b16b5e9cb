/*
 * Turns a picture into a PNG file and opens the share sheet on it. ShareCurrentFrame only captures
 * the screen and then follows the same path as a picture handed in. The slow work runs as a job,
 * and its second callback reports failure or shares the file.
 */
#include "shows/share_picture.h"

#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/io/atomic_file.h"
#include "platform/io/paths.h"
#include "platform/render/capture.h"
#include "platform/render/image_codec.h"
#include "platform/sdk/share_sheet.h"
#include "platform/core/warn.h"

namespace game {

std::string ShareCurrentFrame() {
  eng::RgbImage image;
  if (!eng::captureScreen(image)) {
    ENG_WARN("share picture", "nothing shared: the screen could not be read");
    return {};
  }
  return SharePicture(std::move(image));
}

std::string SharePicture(eng::RgbImage image) {
  const std::string path = eng::Paths::join(eng::Paths::temporaryCachePath().string(), kSharedImageName);
  // Encoding and writing take far longer than a frame: they run off it, and the share sheet
  // opens once the file is complete.
  struct Result {
    bool ok = false;
    std::string error;
  };
  // Both callbacks hold this pointer, since the function returns without waiting for them: the
  // first writes the outcome and the second reads it.
  auto result = std::make_shared<Result>();
  eng::Engine::current().jobs.start(
      [image = std::move(image), path, result] {
        std::vector<uint8_t> png;
        if (!eng::encodePng(image, png)) {
          result->error = "the picture could not be encoded";
          return;
        }
        result->ok = eng::writeFileAtomic(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), &result->error);
      },
      [path, result] {
        if (!result->ok) {
          ENG_WARN("share picture", "nothing shared: " + result->error);
          return;
        }
        eng::ShareSheet().addFile(path).share();
      });
  // Returned before the job is known to be done, so the path alone does not show that the file
  // exists.
  return path;
}

}  // namespace game
