// What the game is made of, as JSON: every registered component type with its fields (name
// and type, in declaration order) and operations, and the shows' tables. Printed by
// `dressup --describe-types` for the scene generators and anyone scripting the game.
#pragma once

#include "platform/core/json.h"

namespace app {

eng::Json describeTypes();

}  // namespace app
