// Starting other programs and opening web addresses, without a shell.
//
//   launchDetached({"xdg-open", path})   starts a program found on PATH with exactly these
//                                        arguments (no shell, no word splitting), detached
//                                        from the game: it is reaped in the background and
//                                        never reads the game's input or writes its output
//   openUrl("https://...")               opens an http or https address in the system's
//                                        browser; any other scheme is refused with a
//                                        warning; without a display it is only logged
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Starts argv[0] (searched on PATH) with the arguments argv[1..]. Returns false with a
// warning when argv is empty or the program cannot be started.
bool launchDetached(const std::vector<std::string>& argv);

// True for an address the game may hand to the system: the scheme is http or https, a host
// follows "//", and there is no white space or control character anywhere.
bool isOpenableUrl(std::string_view url);

// Opens an address with the desktop's opener (xdg-open) when a display exists; in runs
// without a display it only logs the address. Refused addresses return false.
bool openUrl(const std::string& url);

}  // namespace eng
