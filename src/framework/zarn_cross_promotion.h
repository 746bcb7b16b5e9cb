// Cross-promotion: rotates through other games of one publisher, read once per process from
// an XML feed shipped with the game (Resources "CrossPromotion/Developers/<developer>"),
// showing each game's icon (and name, in banner form) for `RepeatRate` seconds and opening
// its store page when pressed.
//
// A feed that is missing, not XML or without games hides the promotion with a warning; an
// entry lacking one of its elements, or whose bundle id holds anything but letters, digits,
// '.', '_' and '-', is skipped with a warning, so an icon path never leaves the icons folder.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"
#include "platform/io/assets.h"

namespace eng {
struct Sprite;
class Image;
class Text;
}  // namespace eng

namespace game {

enum class Developers { Pellmora = 0, Trisk = 1, Ondabel = 2, Marrowick = 3, Zelvane = 4 };
ENG_ENUM_NAMES(Developers, {0, "Pellmora"}, {1, "Trisk"}, {2, "Ondabel"}, {3, "Marrowick"}, {4, "Zelvane"})

enum class Promo { Banner = 0, Frame = 1 };
ENG_ENUM_NAMES(Promo, {0, "Banner"}, {1, "Frame"})

// One promoted game.
struct Games {
  ENG_RECORD(Games)
 public:
  Games() = default;
  Games(std::string name_c, std::shared_ptr<eng::Sprite> icon_c, std::string bundleid_c, std::string appid_c)
      : Name(std::move(name_c)), Icon(std::move(icon_c)), BundleID(std::move(bundleid_c)), AppID(std::move(appid_c)) {}

  std::string Name;
  std::shared_ptr<eng::Sprite> Icon;  // may be missing
  std::string BundleID;               // the store identifier
  std::string AppID;                  // kept, not used
};

class Zarn_CrossPromotion : public eng::Component {
  ENG_COMPONENT(Zarn_CrossPromotion)
 public:
  bool EnabePromotion = false;
  Developers Developr = Developers::Pellmora;
  Promo PromoType = Promo::Banner;
  float RepeatRate = 5.0f;
  eng::Ref<eng::GameObject> PromotionPanel;
  eng::Ref<eng::GameObject> BannerPanel;
  eng::Ref<eng::GameObject> FramePanel;
  eng::Ref<eng::Image> Icon_banner;
  eng::Ref<eng::Image> Icon_frame;
  eng::Ref<eng::Text> Name_banner;
  std::shared_ptr<eng::TextAsset> DeveloperFile;

  // The feed has been read in this process; its games, shared by every promotion component.
  static bool Initialized;
  static std::vector<Games>& PromoGames();

  std::string promoLink;
  std::string promoName;
  int index = 0;

  // Button handler: opens the store page of the game on show (nothing before the first one).
  void OpenPromoGame();
  // Reads the feed into PromoGames.
  void GetGames();
  // The usable games of a feed's XML text (problems are logged and their entries skipped).
  static std::vector<Games> ParseFeed(std::string_view text, const std::string& developer, const std::string& label);
  // Shows the next game.
  void RepeatPromo();

  void start() override;

  // True for a store identifier: letters, digits, '.', '_' and '-' only, not empty.
  static bool IsStoreIdentifier(std::string_view id);
  // Percent-encodes a query value (everything but unreserved characters).
  static std::string EncodeQueryValue(std::string_view value);
  // The store page of a bundle id: the "promo.storePage" setting with "?id=" and the id.
  static std::string StoreLink(std::string_view bundleId);
  // Forgets the feed read in this process (tests that read several feeds).
  static void ForgetGames();

 private:
  void HidePromotion();
};

}  // namespace game
