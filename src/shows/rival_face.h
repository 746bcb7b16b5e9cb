// The faces of a round: the rival's name, drawn from a list of names in the assets
// (rivals/names.json, checked at load with an error naming the file, the entry and what is
// wrong), and the player's own name beside their avatar. The rival's picture is its
// FigurePortrait, a copy of the figure on stage.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class GameObject;
}

namespace game {

struct RivalNames {
  std::vector<std::string> names;  // empty when the file is bad
  std::string error;               // "<file>: <entry>: <what is wrong>"
  bool ok() const { return error.empty(); }
};

inline constexpr const char* kRivalNamesFile = "rivals/names.json";
// Checks `text` as the list of rival names: {"names": [...]}, 1 to 200 names, each one line
// of 1 to 16 characters, none twice.
RivalNames parseRivalNames(std::string_view file, std::string_view text);
// The list from the assets, read once per run; a bad file is logged and leaves it empty.
const RivalNames& rivalNames();
// The name of the rival drawn with this number (the search's number): a name from the list
// that follows the number, so it draws nothing from the game's random numbers; "Rival"
// (translated) when the list is empty.
std::string rivalNameFor(std::string_view rivalNumber);
// The player's name as the panels show it: the profile's name, or "You" before one is set.
std::string playerDisplayName();
// Sets the label at `path` below `root` (inactive objects included); nothing when either is
// missing, so a scene without the label only goes without the name.
void setLabelAt(eng::GameObject* root, std::string_view path, const std::string& text);

}  // namespace game
