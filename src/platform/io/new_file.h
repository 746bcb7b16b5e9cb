// Writing a file under a name that must be new (gallery pictures): the file appears complete
// or not at all, and an existing file of that name is never replaced.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

// Hidden temporaries of these writes start with this; one older than a minute (or one named
// the way earlier versions named theirs) is left over from a write that was cut short and is
// removed by the next write in its folder.
inline constexpr const char* kNewFileTemporaryPrefix = ".dressup-new-";

// Writes `bytes` to `target`, creating missing folders. Returns false and fills `error` when
// it cannot; `existed` tells that the name was already taken (that file is left as it was).
bool writeNewFile(const std::filesystem::path& target, std::string_view bytes, std::string* error = nullptr,
                  bool* existed = nullptr);

// Writes `bytes` once into `folder` (made if missing) under the first free name of
// nameFor(1), nameFor(2), ... nameFor(tries), and returns that name; empty (with `error`)
// when none is free or the write fails. The bytes go to a private temporary, which link()
// then gives each name in turn until one is free.
std::string writeNewFileFirstFree(const std::filesystem::path& folder, const std::function<std::string(int)>& nameFor, int tries,
                                  std::string_view bytes, std::string* error = nullptr);

}  // namespace eng
