// The base of every loaded asset (sprites, sounds, textures, text files). Reflection keeps
// asset fields as pointers to these; io loads them.
#pragma once

#include <string>

namespace eng {

struct Asset {
  virtual ~Asset() = default;
  std::string path;      // relative to the assets folder, as written in scene files
  bool missing = false;  // the file could not be found or read
};

}  // namespace eng
