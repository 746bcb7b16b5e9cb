// How long each frame took on the machine: its logic (input, updates, routines, tweens,
// destroys and scene loads) and its drawing (render and present), in milliseconds, with
// the active scene's name. For measuring only: game time never reads these clocks.
#pragma once

#include <cstdint>
#include <vector>

namespace eng {

struct FrameTime {
  uint64_t frame = 0;
  float logicMs = 0, drawMs = 0;
  char scene[32] = {};  // the active scene's name, cut to fit
  float ms() const { return logicMs + drawMs; }
};

class FrameTimes {
 public:
  void add(const FrameTime& t) {
    if (frames_.size() >= kKeep) frames_.erase(frames_.begin(), frames_.begin() + kKeep / 2);  // the oldest half goes
    frames_.push_back(t);
  }
  // The frames since the last take, handed over; the record starts again.
  std::vector<FrameTime> take() {
    std::vector<FrameTime> out;
    out.swap(frames_);
    return out;
  }
  size_t size() const { return frames_.size(); }

 private:
  static constexpr size_t kKeep = 1u << 18;
  std::vector<FrameTime> frames_;
};

}  // namespace eng
