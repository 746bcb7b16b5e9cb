#include "shows/share_picture.h"

#include <vector>

#include "platform/core/log.h"
#include "platform/io/atomic_file.h"
#include "platform/io/paths.h"
#include "platform/render/capture.h"
#include "platform/render/image_codec.h"
#include "platform/sdk/share_sheet.h"

namespace game {

std::string ShareCurrentFrame() {
  eng::RgbImage image;
  std::vector<uint8_t> png;
  if (!eng::captureScreen(image) || !eng::encodePng(image, png)) {
    eng::Log::warning("nothing shared: the screen could not be read");
    return {};
  }
  const std::string path = eng::Paths::join(eng::Paths::temporaryCachePath().string(), kSharedImageName);
  std::string error;
  if (!eng::writeFileAtomic(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), &error)) {
    eng::Log::warning("nothing shared: " + error);
    return {};
  }
  eng::ShareSheet().addFile(path).share();
  return path;
}

}  // namespace game
