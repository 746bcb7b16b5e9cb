/*
 * Runs the layers' registrations in one fixed order, once, however often it is called.
 */
#include "app/register_types.h"

#include "ads/register_types.h"
#include "framework/register_types.h"
#include "motion/register_types.h"
#include "platform/sdk/register_types.h"
#include "platform/ui/register_types.h"
#include "screens/register_types.h"
#include "services/register_types.h"
#include "shows/register_types.h"
#include "state/register_types.h"

namespace app {

void registerTypes() {
  // The initialiser of a function-local static runs on the first call only, and C++ makes a
  // concurrent first call wait until it ends; the bool exists just to carry it.
  static const bool done = [] {
    // Lower layers first, as the build targets depend.
    eng::ui::registerTypes();
    eng::sdk::registerTypes();
    game::state::registerTypes();
    game::services::registerTypes();
    game::motion::registerTypes();
    game::ads::registerTypes();
    game::shows::registerTypes();
    game::screens::registerTypes();
    game::framework::registerTypes();
    return true;
  }();
  (void)done;
}

}  // namespace app
