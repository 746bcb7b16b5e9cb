#include "shows/look_in_progress.h"

#include <map>

#include "platform/core/engine.h"

namespace game::look_in_progress {
namespace {

// Per engine (tests make one per case), by show name.
std::map<std::string, WornLook>& looks() {
  static uint64_t owner = 0;
  static std::map<std::string, WornLook> kept;
  const uint64_t serial = eng::Engine::exists() ? eng::Engine::current().serial() : 0;
  if (serial != owner) {
    kept.clear();
    owner = serial;
  }
  return kept;
}

}  // namespace

void keep(const WardrobeModel& wardrobe) { looks()[wardrobe.showName()] = wardrobe.worn(); }

bool restore(WardrobeModel& wardrobe) {
  auto& kept = looks();
  auto it = kept.find(wardrobe.showName());
  if (it == kept.end()) return false;
  WornLook look = wardrobe.worn();
  const WornLook& left = it->second;
  for (size_t c = 0; c < look.size() && c < left.size(); ++c) {
    const WornPiece& piece = left[c];
    const int category = static_cast<int>(c);
    if (piece.item >= wardrobe.itemCount(category)) continue;
    if (piece.item >= 0 && wardrobe.itemLocked(category, piece.item)) continue;
    look[c] = piece;
  }
  wardrobe.dress(look);
  return true;
}

}  // namespace game::look_in_progress
