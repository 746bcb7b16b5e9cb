/*
 * Describes the progress record to the reflection system, holds its single instance and does the
 * coin arithmetic. The names given to the reflect methods become the JSON keys that Zarn_SaveLoad
 * writes, reads and hashes. Loading fills the existing instance in place, so references from
 * SaveData::Instance() stay good across a load but not across ResetInstance().
 */
#include "state/save_data.h"

#include <climits>
#include <memory>
#include "platform/io/reflection.h"

#include "platform/core/context.h"

namespace game {

ENG_REGISTER_RECORD(PlayerProps)
void PlayerProps::reflect(eng::Reflect<PlayerProps>& r) {
  // These strings are keys in players' save files: after a rename, the value stored under the old
  // key no longer reaches the field.
  r.field("playerName", &PlayerProps::playerName);
  r.field("playerHealth", &PlayerProps::playerHealth);
  r.field("playerDamage", &PlayerProps::playerDamage);
  r.field("playerRange", &PlayerProps::playerRange);
  r.field("isLocked", &PlayerProps::isLocked);
}

// A new Modesprops starts unlocked, whereas a new PlayerProps starts locked.
ENG_REGISTER_RECORD(Modesprops)
void Modesprops::reflect(eng::Reflect<Modesprops>& r) { r.field("isLocked", &Modesprops::isLocked); }

ENG_REGISTER_RECORD(FancyProps)
void FancyProps::reflect(eng::Reflect<FancyProps>& r) {
  using T = FancyProps;
  // Each list is stored as bare flags, so an item is known only by its position. Inserting an item
  // in the middle of a catalogue would give the flags after it to the wrong items.
  r.field("balldressLocked", &T::balldressLocked).field("frockLocked", &T::frockLocked).field("maxiLocked", &T::maxiLocked);
  r.field("topLocked", &T::topLocked).field("lowerLocked", &T::lowerLocked).field("hairLocked", &T::hairLocked);
  r.field("eyeShadesLocked", &T::eyeShadesLocked).field("blushonLocked", &T::blushonLocked);
  r.field("lipsTickLocked", &T::lipsTickLocked).field("bangelsLocked", &T::bangelsLocked);
  r.field("necklaceLocked", &T::necklaceLocked).field("earRingLocked", &T::earRingLocked);
  r.field("juicwLocked", &T::juicwLocked).field("shoesLocked", &T::shoesLocked).field("BGLocked", &T::BGLocked);
}

ENG_REGISTER_RECORD(casualProps)
void casualProps::reflect(eng::Reflect<casualProps>& r) {
  using T = casualProps;
  r.field("dressLocked", &T::dressLocked).field("shalwarQameezLocked", &T::shalwarQameezLocked);
  // Keys such as `hairLocked` occur in all three shows' records without clashing, because SaveData
  // nests each record under its own key.
  r.field("flowerLocked", &T::flowerLocked).field("hairLocked", &T::hairLocked);
  r.field("eyeShadesLocked", &T::eyeShadesLocked).field("blushonLocked", &T::blushonLocked);
  r.field("lipsTickLocked", &T::lipsTickLocked).field("bangelsLocked", &T::bangelsLocked);
  r.field("necklaceLocked", &T::necklaceLocked).field("earRingLocked", &T::earRingLocked);
  r.field("clutchLocked", &T::clutchLocked).field("shoesLocked", &T::shoesLocked).field("BGLocked", &T::BGLocked);
}

ENG_REGISTER_RECORD(BoneFireProps)
void BoneFireProps::reflect(eng::Reflect<BoneFireProps>& r) {
  using T = BoneFireProps;
  r.field("LongdressLocked", &T::LongdressLocked).field("shortDressLocked", &T::shortDressLocked);
  r.field("maxiLocked", &T::maxiLocked).field("hairLocked", &T::hairLocked);
  r.field("eyeShadesLocked", &T::eyeShadesLocked).field("blushonLocked", &T::blushonLocked);
  r.field("lipsTickLocked", &T::lipsTickLocked).field("bangelsLocked", &T::bangelsLocked);
  r.field("necklaceLocked", &T::necklaceLocked).field("earRingLocked", &T::earRingLocked);
  r.field("clutchLocked", &T::clutchLocked).field("shoesLocked", &T::shoesLocked).field("BGLocked", &T::BGLocked);
}

ENG_REGISTER_RECORD(SaveData)
void SaveData::reflect(eng::Reflect<SaveData>& r) {
  using T = SaveData;
  r.field("LevelsUnlocked", &T::LevelsUnlocked).field("Levels", &T::Levels).field("UserLostCount", &T::UserLostCount);
  // StampRecord() looks up `SelectedAvatar`, `soundindex`, `levelSelected`, `ProfileName`,
  // `ProfileCreated` and `hashOfSaveData` by these exact strings, so a rename has to be made there
  // too.
  r.field("EventsUnlocked", &T::EventsUnlocked).field("SelectedAvatar", &T::SelectedAvatar);
  r.field("soundindex", &T::soundindex).field("levelSelected", &T::levelSelected);
  r.field("ProfileName", &T::ProfileName).field("ProfileCreated", &T::ProfileCreated);
  r.field("isSound", &T::isSound).field("isMusic", &T::isMusic).field("isVibration", &T::isVibration);
  r.field("isRightControls", &T::isRightControls).field("Coins", &T::Coins).field("Players", &T::Players);
  r.field("fancyElements", &T::fancyElements).field("boneFireElements", &T::boneFireElements);
  r.field("casualElements", &T::casualElements).field("ModeProps", &T::ModeProps);
  r.field("hashOfSaveData", &T::hashOfSaveData);
}

namespace {
std::unique_ptr<SaveData>& slot() {
  return eng::context().get<std::unique_ptr<SaveData>>();  // the run's record
}
}  // namespace

SaveData& SaveData::Instance() {
  if (!slot()) slot() = std::make_unique<SaveData>();
  return *slot();
}

// The previous record is destroyed here, so fetch Instance() again instead of keeping a reference
// over this call.
void SaveData::ResetInstance() { slot() = std::make_unique<SaveData>(); }

// Delegates to the default constructor for the new-game values, then assigns in the body, since a
// delegating constructor cannot also initialise members. Watch the argument order: `levels` and
// `userLostCount` come near the end, and swapped ints or bools still compile.
SaveData::SaveData(int levelsUnlocked, int eventsUnlocked, int coins, bool soundOn, bool musicOn, bool vibrationOn,
                   bool rightControls, const std::vector<PlayerProps>& _players, const FancyProps& _lehngaLookElements,
                   const BoneFireProps& _boneFireElements, const casualProps& _casualProps, int levels, int userLostCount,
                   const std::vector<Modesprops>& _modeProps)
    : SaveData() {
  LevelsUnlocked = levelsUnlocked;
  EventsUnlocked = eventsUnlocked;
  Coins = coins;
  isSound = soundOn;
  isMusic = musicOn;
  isVibration = vibrationOn;
  isRightControls = rightControls;
  Players = _players;
  fancyElements = _lehngaLookElements;
  boneFireElements = _boneFireElements;
  casualElements = _casualProps;
  Levels = levels;
  UserLostCount = userLostCount;
  ModeProps = _modeProps;
}

// The clamp does not stop at zero: a balance of 50 and an amount of -80 give -30, so a caller that
// must not overspend checks the balance first.
int addCoinsClamped(int balance, long long amount) {
  // Widened before adding, as the sum of two ints could overflow. With 2147483600 and 100 the sum
  // is 2147483700, above INT_MAX, so 2147483647 is returned. The sum must itself fit in a long
  // long, as it does for any amount within int range.
  long long sum = static_cast<long long>(balance) + amount;
  if (sum > INT_MAX) return INT_MAX;
  if (sum < INT_MIN) return INT_MIN;
  return static_cast<int>(sum);
}

}  // namespace game
