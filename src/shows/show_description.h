// The three shows' data as JSON, for the tools that build the scenes and art around them:
// each show's component, scene and art folder, its categories in value order with the field
// names bound to them and their captions, its items' unlock routes and prices, and the
// orders its screens walk them in. The scene and art generators read this instead of
// declaring the same names again.
#pragma once

#include "platform/core/json.h"

namespace game {

eng::Json describeShows();

}  // namespace game
