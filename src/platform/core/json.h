// JSON for scenes, the save file, settings and the driver, and guards for untrusted input.
//
//   Json               ordered JSON (objects keep the order they were written in)
//   jsonDeeperThan     true when a value nests deeper than a limit
//   kMaxJsonDepth      nesting limit for JSON read from files and the driver
//   parseJsonObject    untrusted text as a JSON object, or nothing
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace eng {

using Json = nlohmann::ordered_json;

// True when arrays and objects nest deeper than `limit`. Untrusted JSON (files, driver input)
// is checked before use: copying and printing a value walk it recursively.
bool jsonDeeperThan(const Json& j, int limit);
// Nesting limit for JSON read from files and the driver.
constexpr int kMaxJsonDepth = 128;
// Untrusted text as a JSON object: nothing when it does not parse, is not an object or nests
// deeper than kMaxJsonDepth.
std::optional<Json> parseJsonObject(std::string_view text);

}  // namespace eng
