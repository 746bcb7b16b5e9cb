// Reflection of a show screen: its fields under the names scene files and the driver use,
// the per-category ones registered by walking the show's table in declaration order, and
// its public operations.
#pragma once

#include <string>

#include "motion/mrs_manager.h"
#include "platform/io/reflection.h"
#include "platform/ui/animator.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/graphic.h"
#include "platform/ui/particle_system.h"
#include "services/coins_adder.h"
#include "shows/dress_up_show.h"
#include "shows/item_info.h"

namespace game {

// Registers everything against Show::Base, where the members live, while the reflector is typed
// for the concrete show. One body therefore serves each show, and what differs between them comes
// from the table: the category field names and the order of the zoom buttons.
template <class Show>
void reflectShow(eng::Reflect<Show>& r) {
  using B = typename Show::Base;
  const auto& t = B::table();

  // The strings repeat the members' spelling exactly, odd ones such as "captuteBar" and
  // "palayerBot" included. Scene files use these names, so correcting a string here without
  // changing the scenes breaks the link between them.
  r.field("botname", &B::botname).field("uIElements", &B::uIElements).field("oppElements", &B::oppElements);
  r.field("selectedItem", &B::selectedItem).field("LoadingPanel", &B::LoadingPanel).field("waitpanel", &B::waitpanel);
  r.field("WinnerPanel", &B::WinnerPanel).field("ScorePanel", &B::ScorePanel);
  r.field("playerScorePartical", &B::playerScorePartical).field("oppoScorePartical", &B::oppoScorePartical);
  r.field("captuteBar", &B::captuteBar).field("Stage", &B::Stage).field("palayerBot", &B::palayerBot);
  // Both branches register the same two fields. The flag only decides which comes first, to follow
  // the show's declaration order.
  if (t.zoomInFirst)
    r.field("ZoominBtn", &B::ZoominBtn).field("ZoomOutBtn", &B::ZoomOutBtn);
  else
    r.field("ZoomOutBtn", &B::ZoomOutBtn).field("ZoominBtn", &B::ZoominBtn);
  r.field("fillBar", &B::fillBar).field("CharactorMover", &B::CharactorMover).field("OpponentMover", &B::OpponentMover);
  r.field("coinsAdder", &B::coinsAdder).field("VsAnim", &B::VsAnim).field("TotalCoins", &B::TotalCoins);
  r.field("oppoWaitText", &B::oppoWaitText);
  // The lambda takes each category's field name from its table row, and B::sprites is the member
  // behind those names. A category's sprites are thus renamed in the table, not here.
  reflectPerCategory(
      r, t, t.spriteFields, [](const auto& row) { return std::string(row.sprites); }, &B::sprites);
  r.field("selectionImage", &B::selectionImage).field("countryImage", &B::countryImage);
  r.field("selectionSprites", &B::selectionSprites).field("countrySprites", &B::countrySprites);
  r.field("botSprites", &B::botSprites).field("SubmitBGSprites", &B::SubmitBGSprites);
  // Works like the sprites above, with names from row.items. It stands at this point, not beside
  // the sprites, because registration follows declaration order.
  reflectPerCategory(
      r, t, t.itemFields, [](const auto& row) { return std::string(row.items); }, &B::items);
  r.field("tempItem", &B::tempItem).field("itemSelectSFX", &B::itemSelectSFX).field("purchaseSFX", &B::purchaseSFX);
  r.field("CategorySFX", &B::CategorySFX).field("CoinsSFX", &B::CoinsSFX).field("winSFX", &B::winSFX);
  r.field("LoseSFX", &B::LoseSFX).field("Confetti", &B::Confetti).field("ItemPartical", &B::ItemPartical);
  r.field("leaveDialog", &B::leaveDialog);
  r.field("selectionSelectedSprite", &B::selectionSelectedSprite);
  r.field("selectionDefaultSprite", &B::selectionDefaultSprite);
  r.field("selectedIndex", &B::selectedIndex).field("selectedDressIndex", &B::selectedDressIndex);
  r.field("ADTime", &B::ADTime).field("IsDressTrue", &B::IsDressTrue).field("IsHairTrue", &B::IsHairTrue);
  r.field("IsBangleTrue", &B::IsBangleTrue).field("IsNecklacetrue", &B::IsNecklacetrue);
  r.field("canShowInterstitial", &B::canShowInterstitial);
  // Makes one name builder per prefix. A row whose rank is null gives an empty name, and the test
  // also keeps a null pointer out of the std::string constructor, which does not accept one.
  auto rankNamed = [](const char* prefix) {
    return [prefix](const auto& row) { return row.rank ? prefix + std::string(row.rank) : std::string(); };
  };
  // The three calls share the table's rank names and differ in prefix and member: a row with rank
  // "X" yields "X" for rank, "oppoX" for oppoRank and "totalX" for totalRank. Renaming a rank in
  // the table therefore renames three fields at once.
  reflectPerCategory(r, t, t.rankFields, rankNamed(""), &B::rank);
  reflectPerCategory(r, t, t.rankFields, rankNamed("oppo"), &B::oppoRank);
  reflectPerCategory(r, t, t.rankFields, rankNamed("total"), &B::totalRank);
  r.field("rewardType", &B::rewardType);

  // Operations are registered under text names for scene files and the driver. A public method
  // added to the show is not reachable by name until it is listed here as well.
  r.method("SelectedCatagory", &B::SelectedCatagory).method("zoomIn", &B::zoomIn).method("zoomOut", &B::zoomOut);
  r.method("SetInitialValues", &B::SetInitialValues).method("DisableScrollers", &B::DisableScrollers);
  r.method("GetItemsInfo", &B::GetItemsInfo);
  r.method("SelectItem", &B::SelectItem).method("UnlockSingleItem", &B::UnlockSingleItem);
  r.method("CheckVideoStatus", &B::CheckVideoStatus).method("GetRewardedCoins", &B::GetRewardedCoins);
  r.method("OnRewardedVideoComplete", &B::OnRewardedVideoComplete).method("UneuipItem", &B::UneuipItem);
  r.method("ShowInterStitial", &B::ShowInterStitial).method("CheckInterstitialAD", &B::CheckInterstitialAD);
  // AdDelay has two overloads, so its address alone is ambiguous and the cast selects one. Both
  // are registered under the same name, one taking a float and the other nothing.
  r.method("AdDelay", static_cast<eng::Routine (B::*)(float)>(&B::AdDelay));
  r.method("AdDelay", static_cast<eng::Routine (B::*)()>(&B::AdDelay));
  r.method("ShowInterstitialAD", &B::ShowInterstitialAD).method("ShowAd", &B::ShowAd);
  r.method("ADTimeCounter", &B::ADTimeCounter);
  r.method("FindOponent", &B::FindOponent).method("LetsGo", &B::LetsGo).method("Ready", &B::Ready);
  r.method("SheIsReady", &B::SheIsReady).method("sheIsReadywithDelay", &B::sheIsReadywithDelay);
  r.method("Submit", &B::Submit).method("DressUpOpponent", &B::DressUpOpponent);
  r.method("waitforOpponent", &B::waitforOpponent).method("SubmitAnyWay", &B::SubmitAnyWay).method("Back", &B::Back);
  r.method("GetRank", &B::GetRank).method("GetRankValue", &B::GetRankValue);
  r.method("StartComparing", &B::StartComparing).method("Play", &B::Play).method("LoadingScene", &B::LoadingScene);
  r.method("LeaveShow", &B::LeaveShow).method("ConfirmLeave", &B::ConfirmLeave).method("StayInShow", &B::StayInShow);
  r.method("Sharing", &B::Sharing).method("TakeScreenShotAndShare", &B::TakeScreenShotAndShare);
}

}  // namespace game
