// The data of the three shows, side by side: category bindings, equip rules, the catalogue
// order of the screen start, the opponent's dressing, the judging order with its waits, the
// winner's centre, the items' unlock routes and prices, and the declaration order of the
// per-category fields.
#include "shows/show_tables.h"

namespace game {
namespace {
// Values for the camera column of the category rows. In all three tables Hair, EyeShades, BlushOn,
// Lipstick, NeckLace and EarRings take the close-up and the other rows the full view. These are
// plain bools, so the compiler does not notice one put in another bool column.
constexpr bool kCloseUp = true, kFullView = false;
// Values for the take-off column, which follows the start rank. The same five categories carry
// kTakeOff in each show: EyeShades, Bangels, NeckLace, EarRings and Shoes. Clothes, hair and
// make-up stay, and clothes give way through the hides list instead.
constexpr bool kTakeOff = true, kStays = false;
// Values for the last column of the dressing rows, which says whether the item and the layer are
// tested. Bangels is the one row in each show with kNoTest.
constexpr bool kTests = true, kNoTest = false;
// Start rank column: an empty optional, which is not the same as -1. In these tables -1 is a rank
// that is given, while kUntouched gives none. Each show starts its first dress, Hair and Lipstick
// at 1.
constexpr std::nullopt_t kUntouched = std::nullopt;
// The same empty value as kUntouched, but for the "shows besides" column of the category and
// dressing rows. It has to be an empty optional because any enumerator would name a real category.
// Only Top and Lower of FancyDress fill that column, each naming the other.
constexpr std::nullopt_t kNone = std::nullopt;
// Routes without a price of their own; only the coins route states one.
constexpr Unlock kFree{UnlockRoute::free}, kVideo{UnlockRoute::video};
// Puts a price on the coins route, so coins(150) gives {UnlockRoute::coins, 150}. Each show's
// unlocks list has 13 entries: four free, three by video and six for coins, with the coin prices
// rising along the list.
constexpr Unlock coins(int price) { return {UnlockRoute::coins, price}; }
}  // namespace

// The tables read as columns: the formatter leaves them as written.
// clang-format off
const LookTable<FancyDressSelectedItem, FancyProps>& FancyDressTable::get() {
  using enum FancyDressSelectedItem;
  using P = FancyProps;
  using R = Readiness;
  // Built once, on the first call, and shared by all later ones. The equip rules work both ways,
  // since the player may pick clothes in any order: BallDress, Frock and Maxi each hide the other
  // two and also Top and Lower, while Top and Lower hide those three and bring each other along.
  // Picking Top therefore hides Maxi, Frock and BallDress and shows Lower. A new garment has to be
  // added to the hides list of every garment it excludes, as well as getting a list of its own.
  // The quoted scroller and layer names become reflection field names, so correcting a spelling
  // such as hairScrolleer renames the field.
  static const LookTable<Category, Props> t{
      .categories =
          {
              // category, scroller, layer, sprites, items, saved lock list, player rank, opponent layer,
              // camera, start rank, take-off, equip: hides, shows besides, flag
              {BallDress, "BallDressScroller", "BallDressImage", "ballDressSprites", "ballDressList", &P::balldressLocked,
               "ballDressRank", "oppoBallDressImage", kFullView, 1, kStays, {Maxi, Frock, Top, Lower}, kNone, R::dress},
              {Frock, "FrockScroller", "FrockImage", "FrockSprites", "FrockList", &P::frockLocked, "FrockRank",
               "oppoFrockImage", kFullView, -1, kStays, {Maxi, BallDress, Top, Lower}, kNone, R::dress},
              {Maxi, "MaxiScroller", "MaxiImage", "MaxiSprites", "MaxiList", &P::maxiLocked, "MaxiRank", "oppoMaxiImage",
               kFullView, -1, kStays, {BallDress, Frock, Top, Lower}, kNone, R::dress},
              {Top, "TopScroller", "TopImage", "TopSprites", "TopList", &P::topLocked, "TopRank", "oppoTopImage",
               kFullView, kUntouched, kStays, {Maxi, Frock, BallDress}, Lower, R::dress},
              {Lower, "LowerScroller", "LowerImage", "LowerSprites", "LowerList", &P::lowerLocked, "LowerRank",
               "opplowerImage", kFullView, -1, kStays, {Maxi, Frock, BallDress}, Top, R::none},
              {Hair, "hairScrolleer", "hairImage", "hairSprites", "hairList", &P::hairLocked, "HairRank",
               "oppohairImage", kCloseUp, 1, kStays, {}, kNone, R::hair},
              {EyeShades, "EyeShadesScroller", "EyeShadesImage", "EyeShadesSprites", "EyeShadesList",
               &P::eyeShadesLocked, "EyeShadesRank", "oppoeyeShadesImage", kCloseUp, -1, kTakeOff, {}, kNone, R::none},
              {BlushOn, "BlushOnScroller", "BlushOnImage", "BlushOnSprites", "BlushOnList", &P::blushonLocked,
               "BlushOnRank", "OppoBlushOnImage", kCloseUp, -1, kStays, {}, kNone, R::none},
              {Lipstick, "lipstickScroller", "lipstickImage", "lipsTickSprites", "lipstickList", &P::lipsTickLocked,
               "LipstickRank", "oppolipstickImage", kCloseUp, 1, kStays, {}, kNone, R::none},
              {Bangels, "BangelsScroller", "BangelsImage", "BangelsSprites", "BangelsList", &P::bangelsLocked,
               "BangelsRank", "oppobangelImage", kFullView, -1, kTakeOff, {}, kNone, R::bangle},
              {NeckLace, "necklaceScroller", "neckLaceImage", "necklaceSprites", "neckLaceList", &P::necklaceLocked,
               "NeckLaceRank", "opponeckLaceImage", kCloseUp, -1, kTakeOff, {}, kNone, R::necklace},
              {EarRings, "earRingScroller", "earRingsImage", "earRingsSprites", "earRingsList", &P::earRingLocked,
               "EarRingsRank", "oppoEarRingImage", kCloseUp, -1, kTakeOff, {}, kNone, R::none},
              {Juice, "JuiceScroller", "JuiceImage", "JuiceSprites", "JuiceList", &P::juicwLocked, "JuiceRank",
               "oppoJuiceImage", kFullView, kUntouched, kStays, {}, kNone, R::none},
              {Shoes, "shoeScroller", "shoesImage", "ShoesSprites", "ShoesList", &P::shoesLocked, "ShoesRank",
               "opposhoesImage", kFullView, -1, kTakeOff, {}, kNone, R::none},
              {BackGround, "BgScroller", "BgImage", "backgroundSprites", "backgroundList", &P::BGLocked, nullptr,
               nullptr, kFullView, kUntouched, kStays, {}, kNone, R::none},
          },
      .savedLists = &SaveData::fancyElements,
      .setupOrder = {BallDress, Maxi, Frock, Hair, Bangels, Shoes, EarRings, EyeShades, Lipstick, NeckLace, Lower,
                     BlushOn, Top, BackGround, Juice},
      .dressing =
          {
              // threshold, category, opponent layers hidden, shown besides, tests item and layer
              {1, BallDress, {}, kNone, kTests},
              {1, Maxi, {BallDress, Frock, Top, Lower}, kNone, kTests},
              {1, Frock, {BallDress, Maxi, Top, Lower}, kNone, kTests},
              {1, Lower, {BallDress, Frock, Maxi}, Top, kTests},
              {1, Top, {BallDress, Frock, Maxi}, Lower, kTests},
              {1, Hair, {}, kNone, kTests},
              {1, EyeShades, {}, kNone, kTests},
              {1, Lipstick, {}, kNone, kTests},
              {2, Bangels, {}, kNone, kNoTest},
              {2, EarRings, {}, kNone, kTests},
              {3, NeckLace, {}, kNone, kTests},
              {3, BlushOn, {}, kNone, kTests},
              {4, Shoes, {}, kNone, kTests},
              {4, Juice, {}, kNone, kTests},
          },
      .judgingOrder = {BallDress, Hair, Maxi, Bangels, Frock, EarRings, Top, EyeShades, Lipstick, NeckLace, Lower,
                       Shoes, BlushOn, Juice},
      .judgingWaits = {{NeckLace, 0.5f}},
      .lastJudgingWait = 0.5f,
      .winnerCentre = {50, -50, 0},
      .unlocks = {kFree, kFree, kFree, coins(150), kVideo, kFree, coins(300), coins(500), kVideo, coins(800), kVideo,
                  coins(1200), coins(2000)},
      .scrollerFields = {BallDress, Maxi, Frock, Hair, Bangels, Juice, Top, Shoes, EarRings, EyeShades, Lipstick,
                         NeckLace, BlushOn, Lower, BackGround},
      .layerFields = {BallDress, Maxi, Frock, Hair, Bangels, Shoes, EarRings, EyeShades, Lipstick, NeckLace, BlushOn,
                      Lower, BackGround, Top, Juice},
      .spriteFields = {BallDress, Maxi, Frock, Hair, Bangels, Shoes, EarRings, EyeShades, Lipstick, NeckLace, BlushOn,
                       Lower, BackGround, Juice, Top},
      .itemFields = {BallDress, Maxi, Frock, Hair, Bangels, Shoes, EarRings, EyeShades, Lipstick, NeckLace, Lower,
                     BlushOn, BackGround, Top, Juice},
      .rankFields = {BallDress, Maxi, Hair, Bangels, Frock, EarRings, EyeShades, Lipstick, NeckLace, Lower, Shoes,
                     BlushOn, Juice, Top},
      .oppoLayerFields = {BallDress, Maxi, Bangels, Hair, EyeShades, EarRings, Frock, NeckLace, Lower, Shoes, Lipstick,
                          BlushOn, Top, Juice},
  };
  // A new category needs a row above and a place in setupOrder and the field lists, which hold the
  // same categories in different orders. BackGround is left out of dressing, judgingOrder,
  // rankFields and oppoLayerFields, because its row has no rank or opponent layer name; those
  // lists hold 14 entries against 15 rows. The reference returned is to the static table, so it
  // stays valid for callers that keep it.
  return t;
}

// The casual show has two exclusive pairs among its equip rules: Dress with ShalwarQameez, and
// Flower with Clutch. Each side names the other, so whichever is picked last replaces its partner.
// Only the two garments raise the dress readiness flag; Flower and Clutch raise none. The
// enumerators come from CasualSelectedItem, so Hair or Shoes here is a different type from the one
// of that name in another show, and category values must not be carried between shows.
const LookTable<CasualSelectedItem, casualProps>& CasualTable::get() {
  using enum CasualSelectedItem;
  using P = casualProps;
  using R = Readiness;
  // The opponent's rules run one way, unlike the player's. Dress and ShalwarQameez both have
  // threshold 1, and only the second hides the first. Clutch comes at threshold 2 and hides
  // nothing, while Flower at 3 hides Clutch. An excluding row must therefore stay after the row it
  // hides; swapping Clutch and Flower would leave the pair without a rule for the later one. The
  // rows are also kept in rising threshold order, from 1 to 4.
  static const LookTable<Category, Props> t{
      .categories =
          {
              {Dress, "DressScroller", "DressImage", "DressSprites", "DressList", &P::dressLocked, "DressRank",
               "oppoDressImage", kFullView, 1, kStays, {ShalwarQameez}, kNone, R::dress},
              {ShalwarQameez, "ShalwarQameezScroller", "ShalwarQameezImage", "ShalwarQameezSprites",
               "ShalwarQameezList", &P::shalwarQameezLocked, "ShalwarQameezRank", "oppoShalwarQameezImage", kFullView,
               -1, kStays, {Dress}, kNone, R::dress},
              {Hair, "hairScrolleer", "hairImage", "hairSprites", "hairList", &P::hairLocked, "HairRank",
               "oppohairImage", kCloseUp, 1, kStays, {}, kNone, R::hair},
              {EyeShades, "EyeShadesScroller", "EyeShadesImage", "EyeShadesSprites", "EyeShadesList",
               &P::eyeShadesLocked, "EyeShadesRank", "oppoeyeShadesImage", kCloseUp, -1, kTakeOff, {}, kNone, R::none},
              {BlushOn, "BlushOnScroller", "BlushOnImage", "BlushOnSprites", "BlushOnList", &P::blushonLocked,
               "BlushOnRank", "OppoBlushOnImage", kCloseUp, -1, kStays, {}, kNone, R::none},
              {Lipstick, "lipstickScroller", "lipstickImage", "lipsTickSprites", "lipstickList", &P::lipsTickLocked,
               "LipstickRank", "oppolipstickImage", kCloseUp, 1, kStays, {}, kNone, R::none},
              {Bangels, "BangelsScroller", "BangelsImage", "BangelsSprites", "BangelsList", &P::bangelsLocked,
               "BangelsRank", "oppobangelImage", kFullView, -1, kTakeOff, {}, kNone, R::bangle},
              {NeckLace, "necklaceScroller", "neckLaceImage", "necklaceSprites", "neckLaceList", &P::necklaceLocked,
               "NeckLaceRank", "opponeckLaceImage", kCloseUp, -1, kTakeOff, {}, kNone, R::necklace},
              {Flower, "FlowerScroller", "FlowerImage", "FlowerSprites", "FlowerList", &P::flowerLocked, "FlowerRank",
               "oppoFlowerImage", kFullView, -1, kStays, {Clutch}, kNone, R::none},
              {EarRings, "earRingScroller", "earRingsImage", "earRingsSprites", "earRingsList", &P::earRingLocked,
               "EarRingsRank", "oppoEarRingImage", kCloseUp, -1, kTakeOff, {}, kNone, R::none},
              {Clutch, "ClutchScroller", "ClutchImage", "ClutchSprites", "ClutchList", &P::clutchLocked, "ClutchRank",
               "oppoClutchImage", kFullView, kUntouched, kStays, {Flower}, kNone, R::none},
              {Shoes, "shoeScroller", "shoesImage", "ShoesSprites", "ShoesList", &P::shoesLocked, "ShoesRank",
               "opposhoesImage", kFullView, -1, kTakeOff, {}, kNone, R::none},
              {BackGround, "BgScroller", "BgImage", "backgroundSprites", "backgroundList", &P::BGLocked, nullptr,
               nullptr, kFullView, kUntouched, kStays, {}, kNone, R::none},
          },
      .savedLists = &SaveData::casualElements,
      .setupOrder = {Dress, Flower, ShalwarQameez, Hair, Bangels, Shoes, EarRings, EyeShades, Lipstick, NeckLace,
                     BlushOn, BackGround, Clutch},
      .dressing =
          {
              {1, Dress, {}, kNone, kTests},
              {1, ShalwarQameez, {Dress}, kNone, kTests},
              {1, Hair, {}, kNone, kTests},
              {1, EyeShades, {}, kNone, kTests},
              {1, Lipstick, {}, kNone, kTests},
              {2, Clutch, {}, kNone, kTests},
              {2, EarRings, {}, kNone, kTests},
              {2, NeckLace, {}, kNone, kTests},
              {3, Shoes, {}, kNone, kTests},
              {3, Flower, {Clutch}, kNone, kTests},
              {4, BlushOn, {}, kNone, kTests},
              {4, Bangels, {}, kNone, kNoTest},
          },
      .judgingOrder = {Dress, Hair, Flower, Bangels, ShalwarQameez, EarRings, EyeShades, Lipstick, NeckLace, Shoes,
                       BlushOn, Clutch},
      .judgingWaits = {{Hair, 2.0f}},
      .lastJudgingWait = 0.5f,
      .winnerCentre = {-50, -50, 0},
      .unlocks = {kFree, kFree, kFree, kVideo, coins(100), kFree, coins(250), kVideo, coins(400), coins(600), kVideo,
                  coins(1000), coins(1500)},
      .scrollerFields = {Dress, Flower, ShalwarQameez, Hair, Bangels, Clutch, Shoes, EarRings, EyeShades, Lipstick,
                         NeckLace, BlushOn, BackGround},
      .layerFields = {Dress, Flower, ShalwarQameez, Hair, Bangels, Shoes, EarRings, EyeShades, Lipstick, NeckLace,
                      BlushOn, BackGround, Clutch},
      .spriteFields = {Dress, Flower, ShalwarQameez, Hair, Bangels, Shoes, EarRings, EyeShades, Lipstick, NeckLace,
                       BlushOn, BackGround, Clutch},
      .itemFields = {Dress, Flower, ShalwarQameez, Hair, Bangels, Shoes, EarRings, EyeShades, Lipstick, NeckLace,
                     BlushOn, BackGround, Clutch},
      .rankFields = {Dress, Flower, Hair, Bangels, ShalwarQameez, EarRings, EyeShades, Lipstick, NeckLace, Shoes,
                     BlushOn, Clutch},
      .oppoLayerFields = {Dress, Flower, Bangels, Hair, EyeShades, EarRings, ShalwarQameez, NeckLace, Shoes, Lipstick,
                          BlushOn, Clutch},
  };
  // judgingOrder is a separate list from dressing: it starts with Dress, Hair and Flower, although
  // Flower is one of the later dressing rows. judgingWaits holds only the categories with a wait
  // of their own, here Hair with 2.0, against NeckLace with 0.5 in FancyDress; lastJudgingWait is
  // 0.5 in all three shows. The winner's centre differs between the shows only in x: 50 for
  // FancyDress, -50 here and 0 for BoneFire.
  return t;
}

// Dress, ShortDress and Maxi exclude one another here, each hiding the other two, and all three
// raise the dress readiness flag. Clutch hides nothing, unlike in the casual show, because this
// show has no Flower to compete with it. Dress keeps its saved locks in LongdressLocked: the
// column holds a member pointer into BoneFireProps, so the name has to be that struct's own and a
// wrong one does not compile.
const LookTable<BoneFireSelectedItem, BoneFireProps>& BoneFireTable::get() {
  using enum BoneFireSelectedItem;
  using P = BoneFireProps;
  using R = Readiness;
  // Among the opponent's garments Dress comes first and hides nothing, while Maxi and ShortDress
  // each hide the other two, so their rules hold whichever of those two stands first. All three
  // have threshold 1. The accessories follow in pairs: Bangels and EarRings at 2, NeckLace and
  // BlushOn at 3, Shoes and Clutch at 4.
  static const LookTable<Category, Props> t{
      .categories =
          {
              {Dress, "DressScroller", "DressImage", "DressSprites", "DressList", &P::LongdressLocked, "DressRank",
               "oppoDressImage", kFullView, 1, kStays, {Maxi, ShortDress}, kNone, R::dress},
              {ShortDress, "ShortDressScroller", "ShortDressImage", "ShortDressSprites", "ShortDressList",
               &P::shortDressLocked, "ShortDressRank", "oppoShortDressImage", kFullView, -1, kStays, {Maxi, Dress},
               kNone, R::dress},
              {Maxi, "MaxiScroller", "MaxiImage", "MaxiSprites", "MaxiList", &P::maxiLocked, "MaxiRank", "oppoMaxiImage",
               kFullView, -1, kStays, {Dress, ShortDress}, kNone, R::dress},
              {Hair, "hairScrolleer", "hairImage", "hairSprites", "hairList", &P::hairLocked, "HairRank",
               "oppohairImage", kCloseUp, 1, kStays, {}, kNone, R::hair},
              {EyeShades, "EyeShadesScroller", "EyeShadesImage", "EyeShadesSprites", "EyeShadesList",
               &P::eyeShadesLocked, "EyeShadesRank", "oppoeyeShadesImage", kCloseUp, -1, kTakeOff, {}, kNone, R::none},
              {BlushOn, "BlushOnScroller", "BlushOnImage", "BlushOnSprites", "BlushOnList", &P::blushonLocked,
               "BlushOnRank", "OppoBlushOnImage", kCloseUp, -1, kStays, {}, kNone, R::none},
              {Lipstick, "lipstickScroller", "lipstickImage", "lipsTickSprites", "lipstickList", &P::lipsTickLocked,
               "LipstickRank", "oppolipstickImage", kCloseUp, 1, kStays, {}, kNone, R::none},
              {Bangels, "BangelsScroller", "BangelsImage", "BangelsSprites", "BangelsList", &P::bangelsLocked,
               "BangelsRank", "oppobangelImage", kFullView, -1, kTakeOff, {}, kNone, R::bangle},
              {NeckLace, "necklaceScroller", "neckLaceImage", "necklaceSprites", "neckLaceList", &P::necklaceLocked,
               "NeckLaceRank", "opponeckLaceImage", kCloseUp, -1, kTakeOff, {}, kNone, R::necklace},
              {EarRings, "earRingScroller", "earRingsImage", "earRingsSprites", "earRingsList", &P::earRingLocked,
               "EarRingsRank", "oppoEarRingImage", kCloseUp, -1, kTakeOff, {}, kNone, R::none},
              {Clutch, "ClutchScroller", "ClutchImage", "ClutchSprites", "ClutchList", &P::clutchLocked, "ClutchRank",
               "oppoClutchImage", kFullView, kUntouched, kStays, {}, kNone, R::none},
              {Shoes, "shoeScroller", "shoesImage", "ShoesSprites", "ShoesList", &P::shoesLocked, "ShoesRank",
               "opposhoesImage", kFullView, -1, kTakeOff, {}, kNone, R::none},
              {BackGround, "BgScroller", "BgImage", "backgroundSprites", "backgroundList", &P::BGLocked, nullptr,
               nullptr, kFullView, kUntouched, kStays, {}, kNone, R::none},
          },
      .savedLists = &SaveData::boneFireElements,
      .setupOrder = {Dress, Maxi, ShortDress, Hair, Bangels, Shoes, EarRings, EyeShades, Lipstick, NeckLace, BlushOn,
                     BackGround, Clutch},
      .dressing =
          {
              {1, Dress, {}, kNone, kTests},
              {1, Maxi, {Dress, ShortDress}, kNone, kTests},
              {1, ShortDress, {Dress, Maxi}, kNone, kTests},
              {1, Hair, {}, kNone, kTests},
              {1, EyeShades, {}, kNone, kTests},
              {1, Lipstick, {}, kNone, kTests},
              {2, Bangels, {}, kNone, kNoTest},
              {2, EarRings, {}, kNone, kTests},
              {3, NeckLace, {}, kNone, kTests},
              {3, BlushOn, {}, kNone, kTests},
              {4, Shoes, {}, kNone, kTests},
              {4, Clutch, {}, kNone, kTests},
          },
      .judgingOrder = {Dress, Hair, Maxi, Bangels, ShortDress, EarRings, EyeShades, Lipstick, NeckLace, Shoes, BlushOn,
                       Clutch},
      .judgingWaits = {{Hair, 2.0f}},
      .lastJudgingWait = 0.5f,
      .winnerCentre = {0, -50, 0},
      .unlocks = {kFree, kFree, kFree, coins(200), kFree, kVideo, coins(350), coins(600), kVideo, coins(900), kVideo,
                  coins(1400), coins(2500)},
      .scrollerFields = {Dress, Maxi, ShortDress, Hair, Bangels, Clutch, Shoes, EarRings, EyeShades, Lipstick,
                         NeckLace, BlushOn, BackGround},
      .layerFields = {Dress, Maxi, ShortDress, Hair, Bangels, Shoes, EarRings, EyeShades, Lipstick, NeckLace, BlushOn,
                      BackGround, Clutch},
      .spriteFields = {Dress, Maxi, ShortDress, Hair, Bangels, Shoes, EarRings, EyeShades, Lipstick, NeckLace, BlushOn,
                       BackGround, Clutch},
      .itemFields = {Dress, Maxi, ShortDress, Hair, Bangels, Shoes, EarRings, EyeShades, Lipstick, NeckLace, BlushOn,
                     BackGround, Clutch},
      .rankFields = {Dress, Maxi, Hair, Bangels, ShortDress, EarRings, EyeShades, Lipstick, NeckLace, Shoes, BlushOn,
                     Clutch},
      .oppoLayerFields = {Dress, Maxi, Bangels, Hair, EyeShades, EarRings, ShortDress, NeckLace, Shoes, Lipstick,
                          BlushOn, Clutch},
      .coinSlotField = "ConSilot",
      .videoSlotField = "VideoSlot",
      .zoomInFirst = true,
  };
  // This table alone sets coinSlotField, videoSlotField and zoomInFirst; the other two leave them
  // to the defaults of LookTable. Both slot strings are used as reflection field names for the
  // coin and video slots, so ConSilot has to keep its spelling for the field to keep its name.
  // Designated initialisers must follow the order in which LookTable declares its members, so a
  // new entry cannot simply be added at the end.
  return t;
}

// clang-format on

}  // namespace game
