// The share sheet: hands files to the system's sharing. On desktop it opens each file with
// the desktop's default viewer when a display exists (xdg-open, started without a shell)
// and always logs what it shared.
//
//   ShareSheet().addFile(path).share();
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

class ShareSheet {
 public:
  // Adds one file by path (no type given: the receiver decides).
  ShareSheet& addFile(const std::string& path);
  // Opens the share sheet with the files added so far.
  void share();
  const std::vector<std::string>& files() const { return files_; }

  // Hands a link on: the browser's share sheet (or its clipboard), else the system's
  // clipboard. Answers how: "sheet", "clipboard", or "" when nothing took it (the caller
  // then shows it to copy by hand).
  static std::string shareLink(const std::string& text, const std::string& url);
  // Replaces what shareLink() does (tests); an empty function restores it.
  using LinkHandler = std::function<std::string(const std::string& text, const std::string& url)>;
  static void setLinkHandler(LinkHandler h);

  // Replaces what share() does with the files (tests); an empty function restores it.
  using Handler = std::function<void(const std::vector<std::string>& files)>;
  static void setHandler(Handler h);

 private:
  std::vector<std::string> files_;
};

}  // namespace eng
