// Writing a file under a name that must be new (gallery pictures): the file appears complete
// or not at all, and an existing file of that name is never replaced.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

// Writes `bytes` to `target`, creating missing folders. Returns false and fills `error` when
// it cannot; `existed` tells that the name was already taken (that file is left as it was).
bool writeNewFile(const std::filesystem::path& target, std::string_view bytes, std::string* error = nullptr,
                  bool* existed = nullptr);

}  // namespace eng
