// The two groups of scene references of a show screen: the wardrobe (`uIElements`) and the
// competition (`oppElements`). Per-category references are arrays indexed by the category
// value; reflection names each entry after the show's table (show_refs.cpp).
#pragma once

#include <array>

#include "platform/core/object.h"
#include "platform/core/type_info.h"
#include "shows/show_categories.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {

// Wardrobe references: panels, the category scrollers and the model layers.
template <size_t N>
struct ShowUiRefs {
  eng::Ref<eng::GameObject> AdPenl;        // notice shown just before an interstitial
  eng::Ref<eng::GameObject> aLLScrollers;  // parent of every category scroller
  eng::Ref<eng::GameObject> ItemsScroller;
  std::array<eng::Ref<eng::GameObject>, N> scroller;  // per category: holds its item buttons
  eng::Ref<eng::GameObject> sheIsReady;               // the ready button
  eng::Ref<eng::GameObject> notEnoughPanel;
  eng::Ref<eng::GameObject> videoNotAvalible;
  eng::Ref<eng::GameObject> coinSlot, videoSlot;
  eng::Ref<eng::GameObject> LevelComplete;
  std::array<eng::Ref<eng::Image>, N> layer;  // per category: the model layer
};

// Competition references: search, submit and judging panels and the opponent layers.
template <size_t N>
struct ShowOpponentRefs {
  eng::Ref<eng::GameObject> comparePanel, GamePanel, submitpanel;
  eng::Ref<eng::Image> botImagevspanel, botImageInAnim, BotInJudge;
  eng::Ref<eng::Text> IdTextvspanel, BotIdTextAnim, playerVoteText, oppoVoteText;
  std::array<eng::Ref<eng::Image>, N> layer;  // per category: the opponent layer (none for the background)
  eng::Ref<eng::GameObject> LetsStartBtn;
};

struct FancyDressUiElements : ShowUiRefs<enumCount(FancyDressSelectedItem{})> {
  ENG_RECORD(FancyDressUiElements)
};
struct FancyDressOpponent : ShowOpponentRefs<enumCount(FancyDressSelectedItem{})> {
  ENG_RECORD(FancyDressOpponent)
};
struct CasualLookUiElements : ShowUiRefs<enumCount(CasualSelectedItem{})> {
  ENG_RECORD(CasualLookUiElements)
};
struct CasualLookOppoElements : ShowOpponentRefs<enumCount(CasualSelectedItem{})> {
  ENG_RECORD(CasualLookOppoElements)
};
struct BoneFireUiElements : ShowUiRefs<enumCount(BoneFireSelectedItem{})> {
  ENG_RECORD(BoneFireUiElements)
};
struct BoneFireOpponent : ShowOpponentRefs<enumCount(BoneFireSelectedItem{})> {
  ENG_RECORD(BoneFireOpponent)
};

}  // namespace game
