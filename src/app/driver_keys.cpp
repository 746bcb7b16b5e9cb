// `key back`: the back key (Escape on a desktop, Android's back) pressed for one frame, as
// the window's event poll reports it; the answer names the button it pressed, or null.
#include "app/driver_commands.h"
#include "platform/io/reflection.h"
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

std::vector<CommandSpec> keyCommands() {
  return {{"key", key,
           {{"key back",
             "press the back key (Escape; Android's back) for one frame: it presses the topmost button a finger could press now "
             "among those named `Close` or `Back` or marked `BackKey` (so it closes the ad, panel or dialog on top, goes back, "
             "leaves results for the menu, in a show leaves for the show list with the look kept and in a competition asks "
             "first, or on the main menu asks whether to leave); answers `{\"pressed\":PATH}` or `{\"pressed\":null}`"}}}};
}

}  // namespace app
