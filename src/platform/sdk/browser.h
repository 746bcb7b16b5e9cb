// The platform services of the browser build: opening an address in a new tab, sharing
// pictures with the Web Share API (or downloading them where the browser cannot share
// files), and downloading a file of the game's file system. On the desktop `inBrowser()` is
// false and the other calls do nothing and return false, so callers need no #ifdef.
#pragma once

#include <string>
#include <vector>

namespace eng::browser {

// True when the game runs in a web page (the WebAssembly build under node, which runs the
// driver scripts, behaves as the desktop).
bool inBrowser();

// Opens an address (already checked to be http or https) in a new tab; false when refused.
bool openInNewTab(const std::string& url);
// Shares the files through the browser's share sheet when it can share files, else
// downloads each of them.
bool shareFiles(const std::vector<std::string>& paths, const std::string& title);
// Offers a file of the game's file system as a download under its own name.
bool download(const std::string& path);
// How a link was handed on.
enum class LinkShared { none, sheet, clipboard };
// Hands a link (with a line of text) to the Web Share API, else writes the link to the
// clipboard; none outside a page or where the browser offers neither.
LinkShared shareLink(const std::string& text, const std::string& url);
// The page's address fragment ("#duel=..."), "" outside a page.
std::string pageFragment();

}  // namespace eng::browser
