// A particle effect: `play` emits a visible burst of small sprites (or coloured dots) from
// the object's position that fly out, fall and fade over their lifetime.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/type_info.h"
#include "platform/io/assets.h"

namespace eng {
struct Sprite;

class ParticleSystem : public Component {
  ENG_COMPONENT(ParticleSystem)
 public:
  std::shared_ptr<Sprite> sprite;  // none: round dots
  std::vector<Color> colors{{1, 0.85f, 0.3f, 1}};
  int burstCount = 24;  // at most kMaxBurstCount are emitted
  // Largest burst: far above any effect, and small enough that a hostile scene file cannot
  // exhaust memory with one number.
  static constexpr int kMaxBurstCount = 2000;
  float lifetime = 1.2f;
  float speed = 600;  // canvas pixels per second
  float gravity = -900;
  float size = 24;
  bool playOnAwake = false;
  bool loop = false;  // emit a new burst whenever the last one ends

  struct Particle {
    Vec3 position;  // relative to the object
    Vec3 velocity;
    float age = 0;
    float rotation = 0;
    Color color;
  };

  void play();
  void stop();
  bool isPlaying() const { return !particles_.empty(); }
  const std::vector<Particle>& particles() const { return particles_; }

  void onEnable() override;
  void update() override;

 private:
  void emit();
  std::vector<Particle> particles_;
  bool warnedBurst_ = false;
};

}  // namespace eng
