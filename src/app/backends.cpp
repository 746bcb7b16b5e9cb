// Which backend and interaction pass a run uses. The drawing backends live in
// platform/render; until a kind is available the logic-only backend stands in.
#include <memory>
#include <string>

#include "platform/core/backend.h"
#include "platform/core/log.h"

namespace app {

std::unique_ptr<eng::Backend> makeBackend(const std::string& kind) {
  if (kind != "logic") eng::Log::warning("backend '" + kind + "' is not available; running without drawing");
  return std::make_unique<eng::LogicOnlyBackend>();
}

std::unique_ptr<eng::InteractionSystem> makeInteraction() { return nullptr; }

}  // namespace app
