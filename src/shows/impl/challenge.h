// A show screen playing a challenge (shows/challenge_round.h): the round beside it, and the
// rival dressed to a whole look in place of the competition's stage-by-stage dressing.
#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/optional_refs.h"
#include "shows/challenge_round.h"
#include "shows/dress_up_show.h"

namespace game {

template <class Table>
ChallengeRound* DressUpShow<Table>::challengeRound() const {
  auto* round = gameObject().template getComponent<ChallengeRound>();
  return round && round->active() ? round : nullptr;
}

template <class Table>
RivalWardrobe DressUpShow<Table>::rivalWardrobe() const {
  RivalWardrobe w;
  // The order and the first stage's categories are the competition's dressing; what a piece
  // takes off is the player's own equip rule, so the rival never wears two dresses at once.
  for (const auto& row : table().dressing) {
    const auto& equip = table().row(row.category);
    RivalWardrobe::Row r{
        static_cast<int>(row.category), {}, equip.alsoShows ? static_cast<int>(*equip.alsoShows) : -1, row.threshold <= 1};
    for (Category hidden : equip.hides) r.hides.push_back(static_cast<int>(hidden));
    // A category whose layer the rival lacks cannot be worn.
    if (oppElements.layer[at(row.category)]) w.rows.push_back(std::move(r));
  }
  for (int c = 0; c < kCount; ++c) {
    w.itemCounts.push_back(std::min(itemCount(c), static_cast<int>(items[static_cast<size_t>(c)].size())));
    w.garments.push_back(isGarment(c));
  }
  return w;
}

template <class Table>
void DressUpShow<Table>::dressOpponentTo(const WornLook& look) {
  for (size_t c = 0; c < static_cast<size_t>(kCount) && c < look.size(); ++c) {
    eng::Image* layer = oppElements.layer[c].get();
    if (!layer) continue;
    const auto sprite = itemSprite(static_cast<int>(c), look[c].item);
    layer->gameObject().setActive(sprite != nullptr);
    if (sprite) layer->sprite = sprite;
    const int colour = look[c].colour > 0 && look[c].colour < kSwatchCount ? look[c].colour : 0;
    if (isGarment(static_cast<int>(c))) layer->color = swatchColours()[static_cast<size_t>(colour)];
    // The judging's category points, as one dressing of the competition gives them.
    totalRank[c] = 10;
    oppoRank[c] = sprite ? PositionRank(look[c].item, static_cast<int>(items[c].size())) : 0;
  }
}

}  // namespace game
