// The player's chosen avatar outside the menu: the avatar pictures, in avatar order, are
// the setting `profile.avatars` (the menu's own list holds the same pictures).
#pragma once

#include <memory>

#include "platform/io/assets.h"

namespace eng {
class Image;
}

namespace game {

// The avatar picture `index`, or nullptr (logged) when the setting has no picture for it.
std::shared_ptr<eng::Sprite> AvatarSprite(int index);
// The picture of the progress record's SelectedAvatar (as AvatarSprite).
std::shared_ptr<eng::Sprite> PlayerAvatarSprite();
// Puts the chosen avatar on `image`; a missing picture leaves the image as it is.
void ShowPlayerAvatar(eng::Image* image);

}  // namespace game
