// `key back`: the back key (Escape on a desktop, Android's back) pressed for one frame, as
// the window's event poll reports it; the answer names the button it pressed, or null.
#include "app/driver.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"

namespace app {
namespace {

eng::Json key(Driver& d, const std::vector<std::string>& args, const std::string&) {
  if (args.size() != 1 || args[0] != "back") throw DriverError("usage: key back");
  eng::Engine& engine = d.engine();
  eng::Button* target = eng::EventSystem::backTarget(engine.scenes);
  eng::Json pressed = target ? eng::Json(target->gameObject().path()) : eng::Json();
  engine.input.back = true;
  d.runFrame();
  return eng::Json{{"pressed", pressed}};
}

}  // namespace

// Called once, from the driver.
void addKeyCommands() { Driver::addCommand("key", "key back", key); }

}  // namespace app
