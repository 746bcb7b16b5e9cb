// A short message to the player (a save that cannot be written, say), from layers that sit
// below the interface. Each engine is given what shows it on the screen (app::createEngine); until then
// it goes nowhere, so the caller logs what went wrong itself.
#pragma once

#include <functional>
#include <string>

namespace eng {

// Shows `text` to the player through the installed sink.
void noticePlayer(const std::string& text);
// Tells the player that their progress is not being kept: "Progress cannot be saved<where>:
// <reason>". The one call for it on every platform: the save file's reads and writes use it,
// and the browser page calls it (where = " in this browser") when its storage fails.
void noticeProgressNotSaved(const std::string& reason, const std::string& where = "");
// Installs what shows notices on the screen, for the current engine.
void setPlayerNoticeSink(std::function<void(const std::string&)> sink);

}  // namespace eng
