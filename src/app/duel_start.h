// A duel handed to the game as it starts: `dressup --duel CODE` on the desktop, the page's
// "#duel=CODE" in the browser. The friend's look is taken and its show becomes the first
// scene, as a competition; a code that cannot be played leaves `first` as it was.
#pragma once

#include <string>

namespace app {

// "" when the duel was taken (`first` is then its show's scene), else the reason.
std::string takeDuelAtStart(const std::string& text, std::string& first);

}  // namespace app
