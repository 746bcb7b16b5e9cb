// Running tweens: requests with named parameters, the per-frame advance, loops and delays.
#include "platform/tween/tween.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/core/accessibility.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/core/warn.h"

namespace eng::tween {

namespace {

// Sums of fixed frame steps meet their targets within this tolerance (as the scheduler's waits do).
constexpr double kEpsilon = 1e-6;
// A tween never runs more repetitions than this in one frame (a tiny time with a long frame).
constexpr int kMaxRunsPerTick = 64;

enum class Type { Number, Flag, Text };
struct Param {
  const char* name;
  Type type;
};
constexpr Param kParams[] = {
    {"x", Type::Number},      {"y", Type::Number},        {"z", Type::Number},     {"time", Type::Number},
    {"delay", Type::Number},  {"rotation", Type::Number}, {"islocal", Type::Flag}, {"ignoretimescale", Type::Flag},
    {"easetype", Type::Text}, {"looptype", Type::Text},
};

const char* requestName(Kind k) { return k == Kind::Move ? "move-to" : k == Kind::Rotate ? "rotate-to" : "scale-to"; }

}  // namespace

// ------------------------------------------------------------------ parameters

Args& Args::set(std::string name, Value v) {
  for (auto& [n, val] : values_)
    if (sameText(n, name)) {
      val = std::move(v);
      return *this;
    }
  values_.emplace_back(std::move(name), std::move(v));
  return *this;
}

const Value* Args::find(std::string_view name) const {
  for (auto& [n, v] : values_)
    if (sameText(n, name)) return &v;
  return nullptr;
}

float Args::number(std::string_view name, float fallback) const {
  const Value* v = find(name);
  if (auto* f = v ? std::get_if<float>(v) : nullptr) return *f;
  return fallback;
}

bool Args::flag(std::string_view name, bool fallback) const {
  const Value* v = find(name);
  if (auto* b = v ? std::get_if<bool>(v) : nullptr) return *b;
  return fallback;
}

std::string Args::text(std::string_view name, std::string_view fallback) const {
  const Value* v = find(name);
  if (auto* s = v ? std::get_if<std::string>(v) : nullptr) return *s;
  return std::string(fallback);
}

// ------------------------------------------------------------------ the tween

struct Runner::Tween {
  uint64_t id = 0;
  Kind kind = Kind::Move;
  Ref<GameObject> target;
  const GameObject* targetAddress = nullptr;  // identity for look-ups; only compared, never followed
  Ease ease = Ease::Linear;
  Loop loop = Loop::None;
  double duration = 1;
  float delay = 0;  // pause before every repetition (and before the first run)
  bool isLocal = false;
  bool ignoreTimeScale = false;
  bool named[3] = {false, false, false};  // which axes the request gave
  float goal[3] = {0, 0, 0};
  float extraTurns = 0;  // rotate-to: whole turns added to the path, degrees
  bool reduced = false;  // asked under reduced motion: no travel (see advance)

  int64_t bornFrame = -1;  // frame of the request; the tween first advances in the next one
  bool begun = false;      // the first run has started and the start value is taken
  bool forward = true;     // pingPong: false on the way back
  bool waiting = true;     // in a pause (the first delay or one between repetitions)
  double pauseLeft = 0;
  double elapsed = 0;
  bool done = false;
  Vec3 from{}, pathFrom{}, to{};

  Vec3 read(GameObject& g) const {
    Transform& tr = g.transform();
    switch (kind) {
      case Kind::Move:
        return isLocal ? tr.localPosition : tr.position();
      case Kind::Rotate: {
        Vec3 r = tr.localEulerAngles;
        if (!isLocal)
          if (GameObject* p = g.parent()) r.z += p->transform().worldRotationZ();
        return r;
      }
      case Kind::Scale:
        return tr.localScale;
    }
    return {};
  }

  void write(GameObject& g, Vec3 v) const {
    Transform& tr = g.transform();
    switch (kind) {
      case Kind::Move:
        if (isLocal)
          tr.localPosition = v;
        else
          tr.setPosition(v);
        break;
      case Kind::Rotate:
        if (!isLocal)
          if (GameObject* p = g.parent()) v.z -= p->transform().worldRotationZ();
        tr.localEulerAngles = v;
        break;
      case Kind::Scale:
        tr.localScale = v;
        break;
    }
  }

  // Takes the start value when the first run begins; later runs reuse it.
  void begin(GameObject& g) {
    if (begun) return;
    begun = true;
    from = read(g);
    to = from;
    float* toAxes[3] = {&to.x, &to.y, &to.z};
    for (int i = 0; i < 3; ++i)
      if (named[i]) *toAxes[i] = goal[i];
    pathFrom = from;
    if (kind == Kind::Rotate && extraTurns != 0) {
      // Extra turns start the path that many turns earlier, so it still ends on the target.
      float* pf[3] = {&pathFrom.x, &pathFrom.y, &pathFrom.z};
      const float* t[3] = {&to.x, &to.y, &to.z};
      bool any = false;
      for (int i = 0; i < 3; ++i)
        if (named[i] && goal[i] != 0) {
          *pf[i] -= (*t[i] >= *pf[i] ? 1.0f : -1.0f) * extraTurns;
          any = true;
        }
      if (!any) pathFrom.z -= (to.z >= pathFrom.z ? 1.0f : -1.0f) * extraTurns;
    }
  }

  Vec3 valueAt(double fraction) const {
    float f = static_cast<float>(forward ? fraction : 1 - fraction);
    return Vec3::lerp(pathFrom, to, evaluate(ease, f));
  }

  // Advances by dt seconds of this tween's clock. Under reduced motion a single run waits
  // its delay and then puts the object on the target at once (the runner fades it in), and
  // a repeating one keeps the object still: its motion is only decoration.
  void advance(GameObject& g, double dt, Runner& runner) {
    if (reduced) {
      if (loop != Loop::None) return;
      if (pauseLeft > dt + kEpsilon) {
        pauseLeft -= dt;
        return;
      }
      begin(g);
      write(g, to);
      done = true;
      runner.fadeIn(g);
      return;
    }
    for (int runs = 0; runs < kMaxRunsPerTick && !done; ++runs) {
      if (waiting) {
        if (pauseLeft > dt + kEpsilon) {
          pauseLeft -= dt;
          return;
        }
        dt = std::max(0.0, dt - pauseLeft);
        pauseLeft = 0;
        waiting = false;
        elapsed = 0;
        begin(g);
      }
      elapsed += dt;
      dt = 0;
      if (elapsed + kEpsilon < duration) {
        write(g, valueAt(elapsed / duration));
        return;
      }
      // The run is over: land exactly on its end.
      double leftover = std::max(0.0, elapsed - duration);
      write(g, forward ? to : from);
      if (loop == Loop::None) {
        done = true;
        return;
      }
      if (loop == Loop::PingPong) forward = !forward;
      waiting = true;
      pauseLeft = delay;
      // Stay on the end for this frame unless time is left over for the next run.
      if (leftover <= kEpsilon || duration + delay <= kEpsilon) return;
      dt = leftover;
    }
  }
};

// ------------------------------------------------------------------ runner

Runner::Runner() = default;
Runner::~Runner() = default;

uint64_t Runner::add(std::unique_ptr<Tween> t) {
  t->id = nextId_++;
  t->bornFrame = runtime::exists() ? Time::frameCount() : -1;
  uint64_t id = t->id;
  tweens_.push_back(std::move(t));
  return id;
}

Runner::Tween* Runner::find(uint64_t id) {
  for (auto& t : tweens_)
    if (t->id == id && !t->done && t->target) return t.get();
  return nullptr;
}

void Runner::tick(float scaledDelta, float unscaledDelta) {
  const int64_t frame = runtime::exists() ? Time::frameCount() : -2;
  for (auto& t : tweens_) {
    GameObject* g = t->target.get();
    if (!g || g->destroying()) {
      t->done = true;
      continue;
    }
    if (t->done || t->bornFrame == frame) continue;
    t->advance(*g, t->ignoreTimeScale ? unscaledDelta : scaledDelta, *this);
  }
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->done; }), tweens_.end());
  for (auto& f : fades_) f.left -= unscaledDelta;
  fades_.erase(std::remove_if(fades_.begin(), fades_.end(), [](const Fade& f) { return f.left <= 0 || !f.object; }),
               fades_.end());
}

void Runner::fadeIn(GameObject& g) {
  for (auto& f : fades_)
    if (f.object.get() == &g) {
      f.left = access::kFadeSeconds;
      return;
    }
  fades_.push_back({Ref<GameObject>(&g), access::kFadeSeconds});
}

float Runner::fadeOf(const GameObject& g) const {
  if (fades_.empty()) return 1;
  float alpha = 1;
  for (const GameObject* p = &g; p; p = p->parent())
    for (const auto& f : fades_)
      if (f.object.get() == p) alpha *= std::clamp(1.0f - static_cast<float>(f.left) / access::kFadeSeconds, 0.0f, 1.0f);
  return alpha;
}

void Runner::clear() { tweens_.clear(); }

// ------------------------------------------------------------------ requests

namespace {

Runner* runner() { return runtime::exists() ? &runtime::tweens() : nullptr; }

// Reads and checks a request; returns nullptr (with one logged error) when it is bad.
std::unique_ptr<Runner::Tween> build(Kind kind, GameObject& target, const Args& args) {
  const std::string what = std::string("tween: ") + requestName(kind) + " on '" + target.name + "'";
  for (const auto& [name, value] : args.values()) {
    const Param* known = nullptr;
    for (const auto& p : kParams)
      if (sameText(name, p.name)) known = &p;
    if (!known) {
      ENG_WARN("tween", what + ": unknown parameter '" + name + "' is ignored");
      continue;
    }
    bool ok = (known->type == Type::Number && std::holds_alternative<float>(value)) ||
              (known->type == Type::Flag && std::holds_alternative<bool>(value)) ||
              (known->type == Type::Text && std::holds_alternative<std::string>(value));
    if (!ok) {
      const char* expected = known->type == Type::Number ? "a number" : known->type == Type::Flag ? "true or false" : "a name";
      Log::error(what + ": parameter '" + name + "' must be " + expected);
      return nullptr;
    }
    if (auto* f = std::get_if<float>(&value); f && !std::isfinite(*f)) {
      Log::error(what + ": parameter '" + name + "' is not a finite number");
      return nullptr;
    }
  }

  auto t = std::make_unique<Runner::Tween>();
  t->kind = kind;
  t->target = Ref<GameObject>(&target);
  t->targetAddress = &target;
  if (const Value* v = args.find("easetype")) {
    const std::string& name = std::get<std::string>(*v);
    if (!parseEase(name, t->ease)) {
      Log::error(what + ": unknown ease type '" + name + "'");
      return nullptr;
    }
  }
  if (const Value* v = args.find("looptype")) {
    const std::string& name = std::get<std::string>(*v);
    if (!parseLoop(name, t->loop)) {
      Log::error(what + ": unknown loop type '" + name + "'");
      return nullptr;
    }
  }
  const char* axes[3] = {"x", "y", "z"};
  for (int i = 0; i < 3; ++i)
    if (args.find(axes[i])) {
      t->named[i] = true;
      t->goal[i] = args.number(axes[i], 0);
    }
  t->duration = std::max(0.0f, args.number("time", 1));
  t->delay = std::max(0.0f, args.number("delay", 0));
  t->pauseLeft = t->delay;
  t->isLocal = args.flag("islocal", false);
  t->ignoreTimeScale = args.flag("ignoretimescale", false);
  t->reduced = access::reducedMotion();
  if (kind == Kind::Rotate) t->extraTurns = std::round(args.number("rotation", 0) / 360.0f) * 360.0f;
  return t;
}

uint64_t request(Kind kind, GameObject& target, const Args& args) {
  Runner* r = runner();
  if (!r) {
    Log::error(std::string("tween: ") + requestName(kind) + " on '" + target.name + "' without a running engine");
    return 0;
  }
  auto t = build(kind, target, args);
  if (!t) return 0;
  // A new tween replaces a tween of the same kind still running on the object: two moves
  // would fight over one position, and the newer request is the one the game means.
  for (auto& old : r->tweens())
    if (old->targetAddress == &target && old->kind == kind && old->target) old->done = true;
  auto& all = r->tweens();
  all.erase(std::remove_if(all.begin(), all.end(), [](const auto& x) { return x->done; }), all.end());
  return r->add(std::move(t));
}

}  // namespace

uint64_t moveTo(GameObject& target, const Args& args) { return request(Kind::Move, target, args); }
uint64_t rotateTo(GameObject& target, const Args& args) { return request(Kind::Rotate, target, args); }
uint64_t scaleTo(GameObject& target, const Args& args) { return request(Kind::Scale, target, args); }

std::vector<Info> tweensOn(const GameObject& target) {
  std::vector<Info> out;
  if (Runner* r = runner())
    for (auto& t : r->tweens())
      if (!t->done && t->targetAddress == &target && t->target) out.push_back({t->id, t->kind});
  return out;
}

bool setDelay(uint64_t id, float delay) {
  Runner* r = runner();
  Runner::Tween* t = r ? r->find(id) : nullptr;
  if (!t) return false;
  t->delay = std::isfinite(delay) ? std::max(0.0f, delay) : 0.0f;
  return true;
}

float delayOf(uint64_t id) {
  Runner* r = runner();
  Runner::Tween* t = r ? r->find(id) : nullptr;
  return t ? t->delay : -1.0f;
}

void stopAll(const GameObject& target) {
  if (Runner* r = runner())
    for (auto& t : r->tweens())
      if (t->targetAddress == &target) t->done = true;
}

void stop(uint64_t id) {
  if (Runner* r = runner())
    if (Runner::Tween* t = r->find(id)) t->done = true;
}

float fadeOf(const GameObject& target) {
  Runner* r = runner();
  return r ? r->fadeOf(target) : 1.0f;
}

bool isRunning(uint64_t id) {
  Runner* r = runner();
  return r && r->find(id) != nullptr;
}

}  // namespace eng::tween
