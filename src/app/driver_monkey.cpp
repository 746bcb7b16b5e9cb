// `monkey STEPS SEED`: a seeded random player. Each step taps a random button that can be
// seen and pressed, taps or drags somewhere at random, or waits a little; coins are checked
// after every step, and at the end the save file must read back as a JSON object. The
// answer summarises the run; a negative balance or a damaged save file fails the command.
#include <algorithm>
#include <optional>
#include <set>

#include "app/driver_commands.h"
#include "platform/core/parse_number.h"
#include "platform/core/random.h"
#include "platform/io/atomic_file.h"
#include "platform/io/reflection.h"
#include "platform/ui/button.h"
#include "platform/ui/draw_list.h"
#include "state/save_data.h"
#include "state/zarn_save_load.h"

namespace app {
namespace {

// Buttons a player could press now: active, enabled, interactable and partly on screen.
std::vector<eng::GameObject*> pressableButtons(eng::Engine& engine) {
  std::vector<eng::GameObject*> out;
  for (eng::Scene* s : engine.scenes.loadedScenes())
    for (auto& root : s->roots())
      for (eng::Button* b : root->getComponentsInChildren<eng::Button>(false)) {
        if (!b->enabled() || !b->interactable) continue;
        eng::Rect r = eng::visibleRectOf(b->gameObject());
        if (r.width() > 1 && r.height() > 1) out.push_back(&b->gameObject());
      }
  return out;
}

eng::Json monkey(Driver& d, const std::vector<std::string>& args, const std::string&) {
  if (args.size() != 2) throw DriverError("usage: monkey STEPS SEED");
  int steps = 0;
  unsigned seed = 0;
  if (!eng::parseNumber(args[0], steps) || !eng::parseNumber(args[1], seed))
    throw DriverError("monkey: STEPS and SEED are whole numbers");
  if (steps < 0 || steps > 100000) throw DriverError("monkey: STEPS must be between 0 and 100000");
  eng::Random::Generator rng(seed);
  auto uniform = [&](float a, float b) { return rng.range(a, b); };
  eng::Engine& engine = d.engine();
  std::set<std::string> scenes{engine.scenes.activeScene().name()};
  int buttonTaps = 0, blindTaps = 0, drags = 0, waits = 0;
  int minCoins = game::SaveData::Instance().Coins;
  for (int i = 0; i < steps; ++i) {
    int kind = rng.range(0, 99);
    if (kind < 60) {
      auto buttons = pressableButtons(engine);
      if (!buttons.empty()) {
        eng::GameObject* g = buttons[static_cast<size_t>(rng.range(0, static_cast<int>(buttons.size()) - 1))];
        eng::Rect r = eng::visibleRectOf(*g);
        d.tapAt({uniform(r.xMin, r.xMax), uniform(r.yMin, r.yMax)});
        ++buttonTaps;
      } else {
        d.advance(0.2f);
        ++waits;
      }
    } else if (kind < 75) {
      d.tapAt({uniform(-540, 540), uniform(-960, 960)});
      ++blindTaps;
    } else if (kind < 80) {
      eng::Vec2 from{uniform(-540, 540), uniform(-960, 960)}, to{uniform(-540, 540), uniform(-960, 960)};
      d.dragAlong(from, to, 6);
      ++drags;
    } else {
      d.advance(uniform(0, 0.6f));
      ++waits;
    }
    scenes.insert(engine.scenes.activeScene().name());
    int coins = game::SaveData::Instance().Coins;
    minCoins = std::min(minCoins, coins);
    if (coins < 0)
      throw DriverError("monkey: the balance went negative (" + std::to_string(coins) + ") at step " + std::to_string(i));
  }
  std::string saveState = "none yet";
  const std::string& file = game::Zarn_SaveLoad::filePath();
  if (std::optional<std::string> text = eng::readWholeFile(file)) {
    eng::Json j = eng::Json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("Coins") || !j["Coins"].is_number_integer())
      throw DriverError("monkey: the save file does not read back after the run");
    if (j["Coins"].get<int>() < 0) throw DriverError("monkey: the saved balance is negative");
    saveState = "valid";
  }
  return eng::Json{{"steps", steps},
                   {"buttonTaps", buttonTaps},
                   {"blindTaps", blindTaps},
                   {"drags", drags},
                   {"waits", waits},
                   {"scenes", eng::Json(std::vector<std::string>(scenes.begin(), scenes.end()))},
                   {"finalScene", engine.scenes.activeScene().name()},
                   {"minCoins", minCoins},
                   {"saveFile", saveState}};
}

}  // namespace

std::vector<CommandSpec> monkeyCommands() {
  return {{"monkey",
           monkey,
           {{"monkey STEPS SEED",
             "a seeded random player: taps random pressable buttons, taps and drags at random, waits; fails if the balance goes "
             "negative or the save file stops reading back; answers a summary"}}}};
}

}  // namespace app
