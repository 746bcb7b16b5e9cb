// The analytics SDK stand-in: initialised with the game and secret keys of the current
// platform from the settings ("analytics.<platform>.gameKey" / ".secretKey", never logged),
// it appends each design event as one JSON line {"event": ..., "time": ...} to
// "analytics_events.jsonl" in the persistent data folder. Nothing is sent anywhere, and
// nothing is written unless the player agreed (privacy.h).
#pragma once

#include <filesystem>
#include <string>

namespace eng::analytics {

// The settings section of this platform's keys ("desktop").
const char* platformName();
// Starts the SDK once per run of the engine; later calls do nothing. Returns whether it is ready.
bool initialize();
bool isInitialized();
// Records a design event; dropped with a warning before initialize(), and dropped (one info
// line per run) while the player has not agreed.
void addDesignEvent(const std::string& eventId);
// The file the events are appended to.
std::filesystem::path eventsFile();

}  // namespace eng::analytics
