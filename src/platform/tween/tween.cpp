// Placeholder until the tween library lands: requests are accepted and applied at once.
#include "platform/tween/tween.h"

#include <algorithm>
#include <cctype>

#include "platform/core/game_object.h"

namespace eng::tween {

namespace {
bool iequals(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

Args& Args::set(std::string name, Value v) {
  for (auto& [n, val] : values_)
    if (iequals(n, name)) {
      val = std::move(v);
      return *this;
    }
  values_.emplace_back(std::move(name), std::move(v));
  return *this;
}

const Value* Args::find(std::string_view name) const {
  for (auto& [n, v] : values_)
    if (iequals(n, name)) return &v;
  return nullptr;
}

float Args::number(std::string_view name, float fallback) const {
  const Value* v = find(name);
  if (!v) return fallback;
  if (auto* f = std::get_if<float>(v)) return *f;
  return fallback;
}

bool Args::flag(std::string_view name, bool fallback) const {
  const Value* v = find(name);
  if (!v) return fallback;
  if (auto* b = std::get_if<bool>(v)) return *b;
  return fallback;
}

std::string Args::text(std::string_view name, std::string_view fallback) const {
  const Value* v = find(name);
  if (!v) return std::string(fallback);
  if (auto* s = std::get_if<std::string>(v)) return *s;
  return std::string(fallback);
}

bool parseEase(std::string_view, Ease& out) {
  out = Ease::Linear;
  return true;
}
bool parseLoop(std::string_view, Loop& out) {
  out = Loop::None;
  return true;
}
float evaluate(Ease, float t) { return t; }

uint64_t moveTo(GameObject& target, const Args& a) {
  Vec3& p = target.transform().localPosition;
  p = {a.number("x", p.x), a.number("y", p.y), a.number("z", p.z)};
  return 0;
}
uint64_t rotateTo(GameObject&, const Args&) { return 0; }
uint64_t scaleTo(GameObject&, const Args&) { return 0; }
std::vector<Info> tweensOn(const GameObject&) { return {}; }
bool setDelay(uint64_t, float) { return false; }
void stopAll(const GameObject&) {}
void stop(uint64_t) {}
bool isRunning(uint64_t) { return false; }

struct Runner::Tween {};
Runner::Runner() = default;
Runner::~Runner() = default;
void Runner::tick(float, float) {}
void Runner::clear() { tweens_.clear(); }

}  // namespace eng::tween
