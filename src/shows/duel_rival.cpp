/*
 * Gives panels the friend's identity from the duel being played, and finds and fills the labels
 * that show it.
 */
#include "shows/duel_rival.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/ui/graphic.h"
#include "shows/duel.h"

namespace game {

std::optional<RivalIdentity> DuelRivalIdentity() {
  // A duel that is taken but not yet begun does not count here.
  const DuelRecord* duel = Duels::Instance().current();
  if (!duel) return std::nullopt;
  return RivalIdentity{duel->rival.name, duel->rival.avatar, duel->mine.has_value()};
}

void ShowReceivedName(eng::Text* label, const eng::Text* own, std::string_view name) {
  if (!label) return;
  label->text = std::string(name);
  // The size can only shrink, so repeated calls are harmless.
  if (own) label->fontSize = std::min(label->fontSize, own->fontSize);
}

eng::Text* DuelLabel(eng::GameObject* root, std::string_view name) {
  if (!root) return nullptr;
  for (eng::Text* t : root->getComponentsInChildren<eng::Text>(true))
    if (t->gameObject().name == name) return t;
  return nullptr;
}

}  // namespace game
