// Easing curves and loop modes: pure functions on 0..1, kept apart from the running tweens.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/tween/tween.h"

namespace eng::tween {
namespace {

constexpr float kBack = 1.70158f;   // Penner's overshoot: about 10 % past the target
constexpr float kBounce = 7.5625f;  // Penner's bounce parabola
constexpr float kElasticPeriod = 0.3f;

struct EaseEntry {
  Ease ease;
  const char* name;
};
constexpr EaseEntry kEases[] = {
    {Ease::Linear, "linear"},
    {Ease::Spring, "spring"},
    {Ease::EaseOutBack, "easeOutBack"},
    {Ease::EaseInBack, "easeInBack"},
    {Ease::EaseInBounce, "easeInBounce"},
    {Ease::EaseOutBounce, "easeOutBounce"},
    {Ease::EaseOutElastic, "easeOutElastic"},
    {Ease::EaseInElastic, "easeInElastic"},
};

struct LoopEntry {
  Loop loop;
  const char* name;
};
constexpr LoopEntry kLoops[] = {{Loop::None, "none"}, {Loop::Loop, "loop"}, {Loop::PingPong, "pingPong"}};

// Four arcs of one parabola, each shifted so that they meet at 1: at t = 1/2.75 the first gives 1,
// and the second starts at 0.25 + 0.75 = 1, then dips to 0.75.
float outBounce(float t) {
  if (t < 1 / 2.75f) return kBounce * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return kBounce * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return kBounce * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return kBounce * t * t + 0.984375f;
}

}  // namespace

// The size test must come first, since std::equal reads as many characters from b as a has. The
// casts keep negative char values out of std::tolower, where they are undefined.
bool sameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// On an unknown name out is left untouched, so a caller's default survives.
bool parseEase(std::string_view name, Ease& out) {
  for (const auto& e : kEases)
    if (sameText(name, e.name)) {
      out = e.ease;
      return true;
    }
  return false;
}

bool parseLoop(std::string_view name, Loop& out) {
  for (const auto& l : kLoops)
    if (sameText(name, l.name)) {
      out = l.loop;
      return true;
    }
  return false;
}

const char* easeName(Ease ease) {
  for (const auto& e : kEases)
    if (e.ease == ease) return e.name;
  return "linear";
}

const char* loopName(Loop loop) {
  for (const auto& l : kLoops)
    if (l.loop == loop) return l.name;
  return "none";
}

// A NaN t fails the t > 0 test and so gives 0 too.
float evaluate(Ease ease, float t) {
  // The ends are exact whatever the curve's rounding, so a finished tween sits on its target.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    // Passes the target early and settles back: t = 0.5 already gives about 1.05.
    case Ease::Spring: {
      float rest = 1 - t;
      return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(rest, 2.2f) + t) * (1 + 1.2f * rest);
    }
    // Negative until t = kBack / (kBack + 1), about 0.63, so the value first backs away from the
    // start.
    case Ease::EaseInBack:
      return t * t * ((kBack + 1) * t - kBack);
    case Ease::EaseOutBack: {
      float u = t - 1;
      return u * u * ((kBack + 1) * u + kBack) + 1;
    }
    case Ease::EaseOutBounce:
      return outBounce(t);
    // The out curve with time and value both reversed.
    case Ease::EaseInBounce:
      return 1 - outBounce(1 - t);
    // The quarter-period shift s makes the sine -1 at t = 0, so the curve starts at 0. Near t = 1
    // the formula tends to about 1.0005, which the early return above replaces by exactly 1.
    case Ease::EaseOutElastic: {
      const float s = kElasticPeriod / 4;
      return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / kElasticPeriod) + 1;
    }
    case Ease::EaseInElastic: {
      const float s = kElasticPeriod / 4, u = t - 1;
      return -(std::pow(2.0f, 10 * u) * std::sin((u - s) * 2 * kPi / kElasticPeriod));
    }
  }
  return t;
}

}  // namespace eng::tween
