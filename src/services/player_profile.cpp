/*
 * Maps an avatar index to a sprite through the list in the settings, and puts the saved choice on
 * an image. The list is read on each call, with no copy kept here.
 */
#include "services/player_profile.h"

#include <string>

#include "platform/core/log.h"
#include "platform/io/settings.h"
#include "platform/ui/graphic.h"
#include "platform/core/warn.h"
#include "state/save_data.h"

namespace game {

std::shared_ptr<eng::Sprite> PlayerAvatarSprite() { return AvatarSprite(SaveData::Instance().SelectedAvatar); }

std::shared_ptr<eng::Sprite> AvatarSprite(int index) {
  const eng::Json list = eng::Settings::get("profile.avatars");
  // The type and range checks come before list[index], so a bad saved index ends in a warning.
  if (!list.is_array() || index < 0 || static_cast<size_t>(index) >= list.size() || !list[index].is_string()) {
    ENG_WARN("PlayerProfile", "no avatar picture for avatar " + std::to_string(index) + " in the setting profile.avatars");
    return nullptr;
  }
  return eng::Assets::sprite(list[index].get<std::string>());
}

void ShowPlayerAvatar(eng::Image* image) {
  if (!image) return;
  if (auto sprite = PlayerAvatarSprite()) image->sprite = std::move(sprite);
}

}  // namespace game
