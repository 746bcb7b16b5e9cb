// Sharing the finished look once the frame is fully drawn.
#pragma once

#include "shows/dress_up_show.h"
#include "platform/core/engine.h"
#include "shows/share_card.h"
#include "shows/share_picture.h"

namespace game {

template <class Table>
void DressUpShow<Table>::Sharing() {
  startRoutine(TakeScreenShotAndShare());
}

template <class Table>
eng::Routine DressUpShow<Table>::TakeScreenShotAndShare() {
  co_await eng::endOfFrame();
  // The scene's share card when it has one; else the frame as it is.
  if (auto* card = eng::findObjectOfType<ShareCard>(true)) {
    card->Share();
    co_return;
  }
  ShareCurrentFrame();
}

}  // namespace game
