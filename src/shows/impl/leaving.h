// Leaving a show by its Home button (or the back key): what the model wears is kept for the
// next visit in free play, and a competition still being dressed for asks first.
#pragma once

#include "platform/ui/optional_refs.h"
#include "shows/dress_up_show.h"
#include "shows/look_in_progress.h"
#include "state/game_manager.h"

namespace game {

template <class Table>
void DressUpShow<Table>::LeaveShow() {
  const bool competing = GameManager::Instance().selectedmode == 1 && !eng::refs::activeInHierarchy(uIElements.LevelComplete);
  if (competing && leaveDialog) {
    eng::refs::setActive(leaveDialog, true);
    return;
  }
  ConfirmLeave();
}

template <class Table>
void DressUpShow<Table>::ConfirmLeave() {
  eng::refs::setActive(leaveDialog, false);
  look_in_progress::keep(*this);
  Play("ShowSelection");
}

template <class Table>
void DressUpShow<Table>::StayInShow() {
  eng::refs::setActive(leaveDialog, false);
}

template <class Table>
void DressUpShow<Table>::restoreLookInProgress() {
  if (GameManager::Instance().selectedmode == 0) look_in_progress::restore(*this);
}

}  // namespace game
