// The analytics SDK stand-in: initialised with the game and secret keys of the current
// platform from the settings ("analytics.<platform>.gameKey" / ".secretKey", never logged),
// it appends each design event as one JSON line {"event": ..., "time": ...} to
// "analytics_events.jsonl" in the persistent data folder. Nothing is sent anywhere.
#pragma once

#include <filesystem>
#include <string>

namespace eng::analytics {

// The settings section of this platform's keys ("desktop").
const char* platformName();
// Starts the SDK once per run of the engine; later calls do nothing. Returns whether it is ready.
bool initialize();
bool isInitialized();
// Records a design event; dropped with a warning before initialize().
void addDesignEvent(const std::string& eventId);
// The file the events are appended to.
std::filesystem::path eventsFile();

}  // namespace eng::analytics
