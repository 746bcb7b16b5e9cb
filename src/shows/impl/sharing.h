// Sharing the finished look once the frame is fully drawn.
#pragma once

#include "shows/dress_up_show.h"
#include "shows/share_picture.h"

namespace game {

template <class Table>
void DressUpShow<Table>::Sharing() {
  startRoutine(TakeScreenShotAndShare());
}

template <class Table>
eng::Routine DressUpShow<Table>::TakeScreenShotAndShare() {
  co_await eng::endOfFrame();
  ShareCurrentFrame();
}

}  // namespace game
