// `key NAME`: a key pressed for one frame, as the window's event poll reports it. `back` is
// the back key (Escape; Android's back); the others move the keyboard focus or press what it
// rests on (platform/ui/focus.h). `key tab-to ADDRESS` presses Tab until the focus rests on
// that object, so a script reaches a button by the keyboard alone.
#include <array>
#include <utility>

#include "app/driver_commands.h"
#include "platform/core/engine.h"
#include "platform/io/reflection.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/focus.h"

namespace app {
namespace {

constexpr std::array<std::pair<const char*, eng::NavKey>, 9> kKeys{{
    {"tab", eng::NavKey::Next},
    {"shift-tab", eng::NavKey::Previous},
    {"up", eng::NavKey::Up},
    {"down", eng::NavKey::Down},
    {"left", eng::NavKey::Left},
    {"right", eng::NavKey::Right},
    {"enter", eng::NavKey::Press},
    {"space", eng::NavKey::Press},
    {"a", eng::NavKey::Press},
}};

eng::Json pathOr(eng::GameObject* g) { return g ? eng::Json(g->path()) : eng::Json(); }

eng::Json focusedNow() { return eng::focus::visible() ? pathOr(eng::focus::focused()) : eng::Json(); }

eng::Json pressKey(Driver& d, eng::NavKey key) {
  // The path is taken before the frame: a press may close the panel and free its objects.
  const eng::Json before = eng::focus::visible() ? pathOr(eng::focus::focused()) : eng::Json();
  d.engine().input.navKeys.push_back(key);
  d.runFrame();
  if (key == eng::NavKey::Press) return eng::Json{{"pressed", before}, {"focused", focusedNow()}};
  return eng::Json{{"focused", focusedNow()}};
}

eng::Json tabTo(Driver& d, const std::string& address) {
  eng::GameObject& goal = d.objectOf(address);
  // Once round every stop and one more for the key that shows the ring; the stops are
  // counted again after each key, as a press may open a panel.
  constexpr size_t kMostPresses = 500;
  size_t stops = 0;
  for (size_t presses = 0; presses < kMostPresses; ++presses) {
    if (eng::focus::visible() && eng::focus::focused() == &goal) return eng::Json{{"focused", goal.path()}, {"presses", presses}};
    stops = eng::focus::candidates(d.engine().scenes).size();
    if (presses > stops + 1) break;
    pressKey(d, eng::NavKey::Next);
  }
  throw DriverError("key tab-to: Tab never reaches '" + goal.path() + "' (the focus goes round " + std::to_string(stops) +
                    " stops)");
}

eng::Json key(Driver& d, const std::vector<std::string>& args, const std::string&) {
  if (args.size() == 2 && args[0] == "tab-to") return tabTo(d, args[1]);
  if (args.size() != 1) throw DriverError("usage: key back|tab|shift-tab|up|down|left|right|enter|space|a|b|tab-to ADDRESS");
  const std::string& name = args[0];
  if (name == "back" || name == "b") {
    eng::Engine& engine = d.engine();
    eng::Button* target = eng::EventSystem::backTarget(engine.scenes);
    eng::Json pressed = pathOr(target ? &target->gameObject() : nullptr);
    engine.input.back = true;
    d.runFrame();
    return eng::Json{{"pressed", pressed}};
  }
  for (auto [word, nav] : kKeys)
    if (name == word) return pressKey(d, nav);
  throw DriverError("key: unknown key '" + name + "'");
}

}  // namespace

std::vector<CommandSpec> keyCommands() {
  return {{"key",
           key,
           {{"key back",
             "press the back key (Escape; Android's back) for one frame: it presses the topmost button a finger could press now "
             "among those named `Close` or `Back` or marked `BackKey` (so it closes the ad, panel or dialog on top, goes back, "
             "leaves results for the menu, in a show leaves for the show list with the look kept and in a competition asks "
             "first, or on the main menu asks whether to leave); answers `{\"pressed\":PATH}` or `{\"pressed\":null}`"},
            {"key tab|shift-tab|up|down|left|right",
             "press a focus key for one frame: the first one shows the focus ring where it rests, then Tab and Shift-Tab go "
             "to the next and previous button, slider or field of the topmost panel in reading order (wrapping round) and "
             "an arrow to the nearest one that way (on a slider Left and Right move its value); answers "
             "`{\"focused\":PATH}`"},
            {"key enter|space",
             "press what the focus rests on (as a controller's A; an input field starts or ends taking typed text); answers "
             "`{\"pressed\":PATH,\"focused\":PATH}`"},
            {"key a|b", "a game controller's A (as Enter) and B (as the back key)"},
            {"key tab-to ADDRESS",
             "press Tab until the focus rests on that object; answers `{\"focused\":PATH,\"presses\":N}`, fails when Tab "
             "goes round without reaching it"}}}};
}

}  // namespace app
