// A dress-up show screen, written once for the three shows. What differs between them is
// data: `Table` gives the category enumeration, the reference groups, the saved lock lists
// and the LookTable (show_tables.cpp). The three screen components FancyDressShow,
// CasualLook and BoneFireLook (show_screens.h) are this template over their table.
//
// Index:
//   wardrobe   screen start, catalogue setup, category buttons, zoom, badges  (shows/impl/wardrobe.h)
//   selection  equip rule, coin and video unlocks, rewards, take-off          (shows/impl/selection.h)
//   pacing     the wardrobe and button interstitials                          (shows/impl/pacing.h)
//   competition  opponent search, ready, submit, opponent dressing, countdown (shows/impl/competition.h)
//   judging    scores, verdict, winner's walk, leaving the show               (shows/impl/judging.h)
//   sharing    the shared picture of the look                                 (shows/impl/sharing.h)
//   look       what the model wears, for the wardrobe tools                   (shows/impl/look.h)
#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/io/reflection.h"
#include "platform/routine/routine.h"
#include "shows/judging_record.h"
#include "shows/show_refs.h"
#include "shows/show_tables.h"
#include "shows/wardrobe_model.h"

namespace eng {
class Image;
class Text;
class AudioSource;
class ParticleSystem;
class Animator;
}  // namespace eng

namespace game {

class ItemInfo;
class MRS_Manager;
class CoinsAdder;

template <class Table>
class DressUpShow : public eng::Component, public JudgedShow, public WardrobeModel {
 public:
  using Category = typename Table::Category;
  using UiElements = typename Table::UiElements;
  using Opponent = typename Table::Opponent;
  using ShowTable = Table;
  static constexpr int kCount = Table::kCount;
  using SpriteRef = std::shared_ptr<eng::Sprite>;
  using SpriteList = std::vector<SpriteRef>;
  using ItemList = std::vector<eng::Ref<ItemInfo>>;

  // What the next rewarded-video completion pays.
  enum class RewardType { none = 0, Coins = 1, SelectionItem = 2 };
  friend std::span<const eng::EnumEntry> enumEntries(RewardType) {
    static const eng::EnumEntry e[] = {{0, "none"}, {1, "Coins"}, {2, "SelectionItem"}};
    return e;
  }
  friend const char* enumTypeName(RewardType) { return "RewardType"; }

  // Bot names (only `botname` has this type).
  enum class Name {
    Abhigna, Aachal, Brinda, Bela, Binita, Chhaya, Amasa, Ariel, Janna, Diana, Eden, Elisha, Hannah, Hatita, Helah,
    Joanna
  };
  friend std::span<const eng::EnumEntry> enumEntries(Name) {
    static const eng::EnumEntry e[] = {{0, "Abhigna"}, {1, "Aachal"}, {2, "Brinda"},  {3, "Bela"},
                                       {4, "Binita"},  {5, "Chhaya"}, {6, "Amasa"},   {7, "Ariel"},
                                       {8, "Janna"},   {9, "Diana"},  {10, "Eden"},   {11, "Elisha"},
                                       {12, "Hannah"}, {13, "Hatita"}, {14, "Helah"}, {15, "Joanna"}};
    return e;
  }
  friend const char* enumTypeName(Name) { return "Name"; }

  static const auto& table() { return Table::get(); }

  // --- scene-configured references and values ---
  Name botname = Name::Abhigna;
  UiElements uIElements;
  Opponent oppElements;
  Category selectedItem{};
  eng::Ref<eng::GameObject> LoadingPanel, waitpanel, WinnerPanel, ScorePanel, playerScorePartical, oppoScorePartical,
      captuteBar, Stage, palayerBot, ZoomOutBtn, ZoominBtn;
  eng::Ref<eng::Image> fillBar;
  eng::Ref<MRS_Manager> CharactorMover, OpponentMover;
  eng::Ref<CoinsAdder> coinsAdder;
  eng::Ref<eng::Animator> VsAnim;
  eng::Ref<eng::Text> TotalCoins, oppoWaitText;
  std::array<SpriteList, kCount> sprites;  // per category (ballDressSprites, ...)
  eng::Ref<eng::Image> selectionImage, countryImage;
  SpriteList selectionSprites, countrySprites, botSprites;
  SpriteRef SubmitBGSprites;
  std::array<ItemList, kCount> items;  // per category (ballDressList, ...), filled at the screen start
  eng::Ref<ItemInfo> tempItem;
  eng::Ref<eng::AudioSource> itemSelectSFX, purchaseSFX, CategorySFX, CoinsSFX, winSFX, LoseSFX;
  eng::Ref<eng::GameObject> Confetti;
  eng::Ref<eng::GameObject> leaveDialog;  // "Leave the competition?" (Leave / Stay)
  eng::Ref<eng::ParticleSystem> ItemPartical;
  SpriteRef selectionSelectedSprite, selectionDefaultSprite;

  // --- state of one dress-up and competition ---
  int selectedIndex = 0;
  int selectedDressIndex = 0;
  bool ADTime = true;
  bool IsDressTrue = false, IsHairTrue = false, IsBangleTrue = false, IsNecklacetrue = false;
  bool canShowInterstitial = false;
  std::array<int, kCount> rank{};       // player ranks (ballDressRank, ...); the background has none
  std::array<int, kCount> oppoRank{};   // sum of the position ranks the opponent was given
  std::array<int, kCount> totalRank{};  // 10 per dressing of the opponent in the category
  RewardType rewardType = RewardType::none;
  std::array<int, kCount> colours{};  // chosen swatch per category (0: the item's own colours)

  // --- lifecycle ---
  void start() override;
  void onEnable() override;
  void onDisable() override;

  // --- wardrobe ---
  void SetInitialValues();
  void SetupItemData(std::vector<bool>& unlockItems, ItemList& _ItemsInfo);
  void SetItemIcon(ItemList& refList, const SpriteList& btnIcons);
  void DisableScrollers();
  void SelectedCatagory(int index);
  void zoomIn();
  void zoomOut();
  void GetItemsInfo();
  void SetItemsInfo(ItemList& _ItemInfo);

  // --- selection, unlocking and rewards ---
  void SelectItem(int index);
  void CheckSelectedItem(ItemList& itemInfoList, const SpriteList& itemSprites, const eng::Ref<eng::Image>& itemImage);
  void UnlockSingleItem();
  void CheckVideoStatus();
  void GetRewardedCoins();
  void OnRewardedVideoComplete();
  void UneuipItem();

  // --- interstitial pacing ---
  void ShowInterStitial();
  void CheckInterstitialAD();
  eng::Routine AdDelay(float _Delay);
  eng::Routine ShowInterstitialAD();
  void ShowAd();
  eng::Routine AdDelay();
  eng::Routine ADTimeCounter();

  // --- competition ---
  eng::Routine FindOponent();
  void LetsGo();
  void Ready();
  void SheIsReady();
  eng::Routine sheIsReadywithDelay();
  void Submit();
  void DressUpOpponent();
  eng::Routine waitforOpponent();
  void SubmitAnyWay();
  void Back();
  eng::Routine EnableOrDisable(float _Delay, eng::Ref<eng::GameObject> activateObject, bool isTrue);
  eng::Routine EnableAnim(float _Delay, eng::Ref<eng::Animator> activateObject);

  // --- judging and results ---
  int GetRank(int selectedCard, int totalItems);
  int GetRankValue(int _Rank);
  eng::Routine StartComparing();
  void Play(std::string str);
  eng::Routine LoadingScene(std::string str);

  // --- leaving (impl/leaving.h) ---
  // Home: keeps the look and leaves for the show list; in a competition asks first.
  void LeaveShow();
  void ConfirmLeave();
  void StayInShow();

  // --- sharing ---
  void Sharing();
  eng::Routine TakeScreenShotAndShare();

  // The saved lock list of a category in the progress record.
  std::vector<bool>& lockList(Category c);
  // The judging scores of a category, as StartComparing adds them up.
  int playerCategoryScore(Category c);
  int opponentCategoryScore(Category c);
  // The points of the last judging, category by category, as StartComparing gave them.
  const JudgingRecord& judgingRecord() const override { return judged_; }

  // --- the wardrobe tools' view (WardrobeModel) ---
  std::string showName() const override { return typeName(); }
  // The wardrobe lives as long as this component, so Refs to it read null with it.
  const std::shared_ptr<eng::LifeToken>& lifeToken() const override { return eng::Component::lifeToken(); }
  int categoryCount() const override { return kCount; }
  std::string categoryName(int category) const override;
  std::string layerName(int category) const override;
  bool isGarment(int category) const override;
  int currentCategory() const override { return static_cast<int>(selectedItem); }
  int itemCount(int category) const override;
  bool itemLocked(int category, int item) const override;
  std::shared_ptr<eng::Sprite> itemSprite(int category, int item) const override;
  eng::GameObject* modelFigure() const override;
  int backdropCategory() const override { return static_cast<int>(Category::BackGround); }
  eng::GameObject* layerObject(int category) const override;
  WornLook worn() const override;
  void dress(const WornLook& look) override;

 private:
  eng::Connection rewardDone_;  // the ad manager's rewarded video, while enabled
  static bool isCategory(int index) { return index >= 0 && index < kCount; }
  static size_t at(Category c) { return static_cast<size_t>(c); }
  size_t current() const { return static_cast<size_t>(selectedItem); }
  void moveModel(eng::Vec3 target, float duration);
  void showBalance();
  void applyReadiness(Readiness flag);
  // In free play, dresses the model as it was when the player last left this show.
  void restoreLookInProgress();
  float opponentStepWait(size_t step) const;
  // The player's side of the versus and judging panels shows the chosen avatar and name.
  void showPlayerAvatar();
  // The rival's name, drawn once a rival is found, on the search, versus and judging panels.
  void showRivalName();
  std::string rivalName_;
  // A label of the scene found by object name below `root` (inactive ones included).
  static eng::Text* labelNamed(const eng::Ref<eng::GameObject>& root, std::string_view name);
  JudgingRecord judged_;
  void applyColour(size_t category);
  // The swatch the player chose for an item of a garment category this visit (0: none chosen);
  // the item's button shows it.
  int chosenColour(size_t category, int item) const;
  void rememberColour(size_t category, int item, int colour);
  std::array<std::map<int, int>, kCount> chosenColours_;
  int changeDepth_ = 0;  // nesting of SelectItem (a purchase equips from inside it)
};

}  // namespace game
