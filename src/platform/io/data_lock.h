// One copy of the game per data folder: an advisory lock (flock) on "dressup.lock" in the
// folder, taken at start-up before anything there is read or written and held for the run.
// A second copy on the same folder is told so and does not start. The lock is per process:
// taking it again for the folder it already holds is a no-op, and taking it for another
// folder gives up the first one. Children started with exec do not inherit it.
#pragma once

#include <filesystem>
#include <string>

namespace eng::DataLock {

// The lock file's name inside the data folder.
inline constexpr const char* kFileName = "dressup.lock";

// Takes the folder's lock. False (with `message` telling the player) only when another
// process holds it; a folder where no lock can be made (read-only, no flock) is used without one.
bool acquire(const std::filesystem::path& dir, std::string* message = nullptr);
// Called before each save: when the lock file is gone (the folder was removed during the run)
// makes the folder and the lock again. False (with `message`) when another process took the
// folder meanwhile; the save must then not be written.
bool confirm(std::string* message = nullptr);
// Gives the lock up (tests, a new data folder).
void release();
// The folder whose lock this process holds, or an empty path.
std::filesystem::path heldFolder();

}  // namespace eng::DataLock
