// The look a player leaves a show with, kept for the rest of the run: the next visit to that
// show in free play starts with the model dressed as it was left. One look per show.
#pragma once

#include <string>

#include "shows/wardrobe_model.h"

namespace game::look_in_progress {

// Keeps what `wardrobe` wears now as its show's look in progress.
void keep(const WardrobeModel& wardrobe);
// Dresses `wardrobe` in its show's look in progress, if one was kept; a piece that is locked
// now (or unknown to the wardrobe) leaves that category as it is. True when it dressed.
bool restore(WardrobeModel& wardrobe);
// Dresses `wardrobe` in `look` where the player may wear it: a piece that is locked now (or
// unknown to the wardrobe) leaves that category as it is.
void dressUnlocked(WardrobeModel& wardrobe, const WornLook& look);

}  // namespace game::look_in_progress
