/*
 * Remembers what the model wore in each show and puts it on again later. keep overwrites the
 * show's entry in a map held by the engine context, and restore passes that entry to
 * dressUnlocked, which checks each piece against the wardrobe as it is now.
 */
#include "shows/look_in_progress.h"

#include <map>

#include "platform/core/context.h"

namespace game::look_in_progress {
namespace {

// The run's looks in progress, by show name; a new engine starts without any.
struct LooksInProgress {
  std::map<std::string, WornLook> byShow;
};

std::map<std::string, WornLook>& looks() { return eng::context().get<LooksInProgress>().byShow; }

}  // namespace

void keep(const WardrobeModel& wardrobe) { looks()[wardrobe.showName()] = wardrobe.worn(); }

bool restore(WardrobeModel& wardrobe) {
  auto& kept = looks();
  auto it = kept.find(wardrobe.showName());
  if (it == kept.end()) return false;
  dressUnlocked(wardrobe, it->second);
  return true;
}

void dressUnlocked(WardrobeModel& wardrobe, const WornLook& wanted) {
  WornLook look = wardrobe.worn();
  for (size_t c = 0; c < look.size() && c < wanted.size(); ++c) {
    const WornPiece& piece = wanted[c];
    const int category = static_cast<int>(c);
    // Item -1 passes both tests, so a category left bare is bared again.
    if (piece.item >= wardrobe.itemCount(category)) continue;
    if (piece.item >= 0 && wardrobe.itemLocked(category, piece.item)) continue;
    look[c] = piece;
  }
  wardrobe.dress(look);
}

}  // namespace game::look_in_progress
