// Sharing the finished look: the whole screen as "sharedImage.png" in the cache folder,
// handed to the share sheet.
#pragma once

#include "platform/core/log.h"
#include "shows/dress_up_show.h"

namespace game {

template <class Table>
void DressUpShow<Table>::Sharing() {
  startRoutine(TakeScreenShotAndShare());
}

template <class Table>
eng::Routine DressUpShow<Table>::TakeScreenShotAndShare() {
  co_await eng::endOfFrame();
  eng::Log::warning(typeName() + ": sharing is not available yet");
}

}  // namespace game
