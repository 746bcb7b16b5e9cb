// Reflection of the reference groups: the fixed fields by name, the per-category ones named
// after the show's table, in the table's declaration order.
#include "shows/show_refs.h"

#include "platform/ui/graphic.h"
#include "shows/show_tables.h"

namespace game {

// Each show's count, category enum and per-category reference arrays must agree: the show
// indexes all of them by the category value.
template <class T>
constexpr bool countsAgree() {
  // BackGround has to be the last enumerator, because its value plus one is taken as the count:
  // with 15 categories it must be 14. The wardrobe's layer array needs no test of its own, as it
  // shares its size parameter with scroller.
  return T::kCount == static_cast<int>(T::Category::BackGround) + 1 &&
         std::tuple_size_v<decltype(T::UiElements::scroller)> == static_cast<size_t>(T::kCount) &&
         std::tuple_size_v<decltype(T::Opponent::layer)> == static_cast<size_t>(T::kCount);
}
// The check stands here because show_tables.h only forward-declares the reference groups, and
// measuring their arrays needs the complete types from show_refs.h.
static_assert(countsAgree<FancyDressTable>() && countsAgree<CasualTable>() && countsAgree<BoneFireTable>());

namespace {

// Rec and Table must belong to the same show. Nothing here checks the pairing, and two shows with
// equal category counts would compile when mixed up, giving fields the other show's names.
template <class Rec, class Table>
void reflectUiElements(eng::Reflect<Rec>& r) {
  const auto& t = Table::get();
  r.field("AdPenl", &Rec::AdPenl).field("aLLScrollers", &Rec::aLLScrollers).field("ItemsScroller", &Rec::ItemsScroller);
  // The field list sets the order and the row supplies the name, so FancyDress registers
  // BallDressScroller, then MaxiScroller, although Frock's row stands before Maxi's. The lambda is
  // generic because each table has its own row type.
  reflectPerCategory(r, t, t.scrollerFields, [](const auto& row) { return std::string(row.scroller); }, &Rec::scroller);
  r.field("sheIsReady", &Rec::sheIsReady).field("notEnoughPanel", &Rec::notEnoughPanel);
  r.field("videoNotAvalible", &Rec::videoNotAvalible);
  // The slot names come from the table because they are not the same in every show: BoneFireTable
  // sets its own pair.
  r.field(t.coinSlotField, &Rec::coinSlot).field(t.videoSlotField, &Rec::videoSlot);
  r.field("LevelComplete", &Rec::LevelComplete);
  reflectPerCategory(r, t, t.layerFields, [](const auto& row) { return std::string(row.layer); }, &Rec::layer);
}

template <class Rec, class Table>
void reflectOpponent(eng::Reflect<Rec>& r) {
  const auto& t = Table::get();
  r.field("comparePanel", &Rec::comparePanel)
      .field("GamePanel", &Rec::GamePanel)
      .field("submitpanel", &Rec::submitpanel);
  r.field("botImagevspanel", &Rec::botImagevspanel).field("botImageInAnim", &Rec::botImageInAnim);
  r.field("BotInJudge", &Rec::BotInJudge).field("IdTextvspanel", &Rec::IdTextvspanel);
  r.field("BotIdTextAnim", &Rec::BotIdTextAnim).field("playerVoteText", &Rec::playerVoteText);
  r.field("oppoVoteText", &Rec::oppoVoteText);
  // The background row has a null opponent layer, and a std::string must not be built from a null
  // pointer, so null becomes an empty name.
  reflectPerCategory(r, t, t.oppoLayerFields, [](const auto& row) { return row.oppoLayer ? std::string(row.oppoLayer) : std::string(); }, &Rec::layer);
  r.field("LetsStartBtn", &Rec::LetsStartBtn);
}

}  // namespace

ENG_REGISTER_RECORD(FancyDressUiElements)
void FancyDressUiElements::reflect(eng::Reflect<FancyDressUiElements>& r) {
  reflectUiElements<FancyDressUiElements, FancyDressTable>(r);
}
ENG_REGISTER_RECORD(FancyDressOpponent)
void FancyDressOpponent::reflect(eng::Reflect<FancyDressOpponent>& r) {
  reflectOpponent<FancyDressOpponent, FancyDressTable>(r);
}
ENG_REGISTER_RECORD(CasualLookUiElements)
void CasualLookUiElements::reflect(eng::Reflect<CasualLookUiElements>& r) {
  reflectUiElements<CasualLookUiElements, CasualTable>(r);
}
ENG_REGISTER_RECORD(CasualLookOppoElements)
void CasualLookOppoElements::reflect(eng::Reflect<CasualLookOppoElements>& r) {
  reflectOpponent<CasualLookOppoElements, CasualTable>(r);
}
ENG_REGISTER_RECORD(BoneFireUiElements)
void BoneFireUiElements::reflect(eng::Reflect<BoneFireUiElements>& r) {
  reflectUiElements<BoneFireUiElements, BoneFireTable>(r);
}
ENG_REGISTER_RECORD(BoneFireOpponent)
void BoneFireOpponent::reflect(eng::Reflect<BoneFireOpponent>& r) {
  reflectOpponent<BoneFireOpponent, BoneFireTable>(r);
}

}  // namespace game
