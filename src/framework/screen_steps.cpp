/*
 * Stateless helpers that the framework's screens call with their own labels, sources and panels,
 * most of which may be unset. The sound switches are read from SaveData, and a report goes to the
 * log first and then to LogEvents if one exists. HideAndCloseUpRow does the most work: it records
 * a row's extent before it moves what is left around the same centre.
 */
#include "framework/screen_steps.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/graphic.h"
#include "platform/ui/optional_refs.h"
#include "services/log_events.h"
#include "state/save_data.h"

namespace game::screen {

std::string CoinsText(int coins) { return coins <= 0 ? "000" : std::to_string(coins); }

eng::GameObject* Child(const eng::GameObject* parent, size_t index) { return parent ? parent->child(index) : nullptr; }

eng::Text* ChildText(const eng::GameObject* parent, size_t index) {
  eng::GameObject* c = Child(parent, index);
  return c ? c->getComponent<eng::Text>() : nullptr;
}

// Only ever disables. A source that the scene keeps off stays off, and turning a switch back on
// does not enable anything here.
void ApplySoundSwitches(const eng::Ref<eng::AudioSource>& music,
                        std::initializer_list<const eng::Ref<eng::AudioSource>*> effects) {
  const SaveData& data = SaveData::Instance();
  if (!data.isMusic) eng::refs::setEnabled(music, false);
  if (!data.isSound)
    for (const eng::Ref<eng::AudioSource>* s : effects) eng::refs::setEnabled(*s, false);
}

void ResumeTimeAndAudio() {
  eng::Time::setTimeScale(1);
  eng::AudioListener::setPause(false);
}

void Report(const std::string& name, const std::string& value) {
  eng::Log::info("event " + name + " / " + value);
  // The log line above is written even when no LogEvents instance exists to take the event.
  if (LogEvents* events = LogEvents::Instance()) events->Event(name, name, value);
}

std::string OwnSceneName(const eng::Component& component) {
  const eng::Scene* scene = component.gameObject().scene();
  return scene ? scene->name() : std::string();
}

// A progress of 0.456 shows "45%". From 0.9 on, the rounded text is replaced by "100%" and the bar
// is filled even when barFollows is false.
void ShowLoadProgress(eng::Text* label, eng::Image* bar, float progress, bool barFollows) {
  eng::refs::setText(label, std::to_string(static_cast<int>(std::floor(progress * 100))) + "%");
  if (barFollows) eng::refs::setFill(bar, progress);
  if (progress >= 0.9f) {
    eng::refs::setText(label, "100%");
    eng::refs::setFill(bar, 1);
  }
}

void HideAndCloseUpRow(eng::GameObject& button) {
  std::vector<eng::GameObject*> row;  // the row in its order, the hidden button included
  const float y = button.transform().localPosition.y;
  if (eng::GameObject* parent = button.parent()) {
    for (size_t i = 0; i < parent->childCount(); ++i) {
      eng::GameObject* g = parent->child(i);
      if (g && std::abs(g->transform().localPosition.y - y) < 0.5f) row.push_back(g);
    }
  }
  button.setActive(false);
  std::vector<eng::GameObject*> shown;
  for (eng::GameObject* g : row)
    if (g->activeSelf()) shown.push_back(g);
  // With fewer than two members the spacing below would divide by zero.
  if (row.size() < 2 || shown.empty()) return;
  std::sort(row.begin(), row.end(),
            [](auto* a, auto* b) { return a->transform().localPosition.x < b->transform().localPosition.x; });
  std::sort(shown.begin(), shown.end(),
            [](auto* a, auto* b) { return a->transform().localPosition.x < b->transform().localPosition.x; });
  // Both ends are read before anything moves, because row and shown point at the same objects. For
  // x = 0, 100, 200 with the middle one hidden, spacing is 100 and centre 100, so the two left go
  // to 50 and 150.
  const float first = row.front()->transform().localPosition.x, last = row.back()->transform().localPosition.x;
  const float spacing = (last - first) / static_cast<float>(row.size() - 1);
  const float centre = (first + last) / 2;
  for (size_t i = 0; i < shown.size(); ++i)
    shown[i]->transform().localPosition.x = centre + spacing * (static_cast<float>(i) - (shown.size() - 1) / 2.0f);
}

}  // namespace game::screen
