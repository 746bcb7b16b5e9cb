// Who the rival is when a friend's look is played: the friend's name and avatar, as the
// versus and judging panels show them. Panels that draw the rival read DuelRivalIdentity();
// without a duel it is empty and they keep the computer rival's picture and number.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class GameObject;
class Text;
struct Sprite;
}  // namespace eng

namespace game {

struct RivalIdentity {
  std::string name;  // checked when the code was read: letters, digits, spaces, 12 at most
  int avatar = 0;
  bool answer = false;  // the friend answered the opener's own duel
};

// The friend of the duel played now, or nullopt.
std::optional<RivalIdentity> DuelRivalIdentity();
// Writes a received name into `label`, never in a larger font than `own`, the label that
// names the player (left as it is when there is none).
void ShowReceivedName(eng::Text* label, const eng::Text* own, std::string_view name);
// A label below `root` by object name (inactive ones included), or nullptr.
eng::Text* DuelLabel(eng::GameObject* root, std::string_view name);

}  // namespace game
