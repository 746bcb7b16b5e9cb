/*
 * Parses JSON text without throwing and measures nesting with its own stack of pointers, so the
 * depth check itself does not recurse.
 */
#include "platform/core/json.h"

namespace eng {

bool jsonDeeperThan(const Json& j, int limit) {
  std::vector<std::pair<const Json*, int>> stack{{&j, 0}};
  while (!stack.empty()) {
    auto [v, depth] = stack.back();
    stack.pop_back();
    if (!v->is_structured()) continue;
    // The root has depth 0: with a limit of 1, `[1]` passes and `[[1]]` is too deep.
    if (depth >= limit) return true;
    for (auto& child : *v) stack.emplace_back(&child, depth + 1);
  }
  return false;
}

std::optional<Json> parseJsonObject(std::string_view text) {
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object() || jsonDeeperThan(j, kMaxJsonDepth)) return std::nullopt;
  return j;
}

}  // namespace eng
