// A friend's look as the rival: the search panel names the friend instead of searching, the
// rival's figure wears the friend's look (items the player has not unlocked included: they
// are only shown, never unlocked), and both looks are judged by the same rule, each worn
// category by its item's place in the category. Opening an answer also dresses the model in
// the look the player sent. Nothing here touches the progress record.
#pragma once

#include <algorithm>

#include "platform/routine/routine.h"
#include "platform/core/translate.h"
#include "platform/ui/graphic.h"
#include "platform/ui/optional_refs.h"
#include "services/player_profile.h"
#include "shows/duel.h"
#include "shows/duel_rival.h"
#include "shows/show_categories.h"

namespace game {

// Puts the friend's look on the rival's figure and sets the rival's points from it.
template <class Show>
void DressRivalAsFriend(Show& show, const DuelRecord& duel) {
  const size_t count = static_cast<size_t>(Show::kCount);
  const size_t backdrop = static_cast<size_t>(show.backdropCategory());
  for (size_t c = 0; c < count && c < duel.rival.pieces.size(); ++c) {
    if (c == backdrop) continue;  // the stage keeps the player's backdrop
    const WornPiece& piece = duel.rival.pieces[c];
    // An untouched category counts as the player's does: its start rank, else nothing.
    const auto& row = Show::table().row(static_cast<typename Show::Category>(c));
    show.totalRank[c] = 10;
    show.oppoRank[c] = row.startRank ? std::max(*row.startRank, 0) : 0;
    eng::Image* layer = show.oppElements.layer[c].get();
    auto sprite = show.itemSprite(static_cast<int>(c), piece.item);
    if (!sprite) {
      if (layer) layer->gameObject().setActive(false);
      continue;
    }
    show.oppoRank[c] = PositionRank(piece.item, show.itemCount(static_cast<int>(c)));
    if (!layer) continue;
    layer->sprite = sprite;
    layer->gameObject().setActive(true);
    if (show.isGarment(static_cast<int>(c)))
      layer->color = swatchColours()[static_cast<size_t>(piece.colour >= 0 && piece.colour < kSwatchCount ? piece.colour : 0)];
  }
}

// The search panel, the versus panel and the judging band name the friend.
template <class Show>
void ShowFriendLook(Show& show, const DuelRecord& duel) {
  auto& opp = show.oppElements;
  eng::GameObject* vs = show.VsAnim.get() ? &show.VsAnim.get()->gameObject() : nullptr;
  const eng::Text* own = vs ? DuelLabel(vs->find("Player"), "Name") : nullptr;
  eng::GameObject* search = opp.comparePanel.get();
  if (eng::Text* title = DuelLabel(search, "Title"))
    title->text = duel.mine ? eng::tr("Your friend's answer") : eng::tr("Your friend's look");
  if (auto avatar = AvatarSprite(duel.rival.avatar)) {
    eng::refs::setSprite(opp.botImagevspanel, avatar);
    // The portraits show the friend's own avatar in their frame, in place of the figure's head.
    for (eng::Image* portrait : {opp.botImageInAnim.get(), opp.BotInJudge.get()}) {
      if (!portrait) continue;
      portrait->sprite = avatar;
      portrait->color = {1, 1, 1, 1};
      for (const char* cover : {"Backdrop", "Head"})
        if (eng::GameObject* part = portrait->gameObject().find(cover)) part->setActive(false);
    }
  }
  if (search)
    if (eng::GameObject* flag = search->find("Card/Flag")) flag->setActive(false);
  const std::string name = duel.rival.name.empty() ? eng::tr("Your friend") : duel.rival.name;
  ShowReceivedName(opp.IdTextvspanel.get(), own, name);
  ShowReceivedName(opp.BotIdTextAnim.get(), own, name);
  if (eng::GameObject* tag = opp.BotInJudge.get() ? &opp.BotInJudge.get()->gameObject() : nullptr) {
    const eng::Text* ownTag = nullptr;
    if (auto* judge = show.palayerBot.get()) ownTag = DuelLabel(judge, "Name");
    ShowReceivedName(DuelLabel(tag, "Name"), ownTag, name);
  }
  DressRivalAsFriend(show, duel);
  if (duel.mine) show.dress(duel.mine->pieces);
  eng::refs::setActive(opp.LetsStartBtn, true);
}

}  // namespace game
