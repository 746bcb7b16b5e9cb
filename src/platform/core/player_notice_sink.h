// A short message to the player (a save that cannot be written, say), from layers that sit
// below the interface. The interface layer installs what shows it on the screen; until then
// it goes nowhere, so the caller logs what went wrong itself.
#pragma once

#include <functional>
#include <string>

namespace eng {

// Shows `text` to the player through the installed sink.
void noticePlayer(const std::string& text);
// Installs what shows notices on the screen (the interface layer does, once).
void setPlayerNoticeSink(std::function<void(const std::string&)> sink);

}  // namespace eng
