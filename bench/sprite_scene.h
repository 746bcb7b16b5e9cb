// The benchmark scene of 300 sprites and 50 labels, shared by the drawing benchmarks.
#pragma once

#include <random>
#include <string>

namespace {

// 300 pictures of the game's art in rows, some turned or faded, and 50 labels.
std::string benchScene() {
  const char* sprites[] = {"sprites/ui/item_frame.svg", "sprites/ui/badge_coin.svg",  "sprites/ui/badge_lock.svg",
                           "sprites/ui/sparkle.svg",    "sprites/ui/button_pink.svg", "sprites/ui/coin_pill.svg"};
  // The fixed seed makes each call draw the same sequence, so benchmarks built with one standard
  // library measure the same layout.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(-480, 480), y(-900, 900), unit(0, 1);
  std::string children =
      R"({"name": "Background", "transform": {"stretch": true}, "components": [{"type": "Image", "sprite": "sprites/ui/bg/menu.svg"}]})";
  // 299 sprites, because the Background image above is the 300th.
  for (int i = 0; i < 299; ++i) {
    float size = 80 + 120 * unit(rng);
    // The angle is drawn only for every seventh sprite, so changing this test shifts the random
    // values that follow. The cast drops the fraction: a draw of 0.33 gives 118.8, written as 118.
    std::string rot = i % 7 == 0 ? ", \"rotation\": [0, 0, " + std::to_string(static_cast<int>(unit(rng) * 360)) + "]" : "";
    std::string color = i % 5 == 0 ? R"(, "color": "#ffffffb0")" : "";
    // Each entry starts with its own comma, which is valid JSON only because Background already
    // stands first in the list.
    children += ",{\"name\": \"S" + std::to_string(i) + "\", \"transform\": {\"position\": [" + std::to_string(x(rng)) + ", " +
                std::to_string(y(rng)) + "], \"size\": [" + std::to_string(size) + ", " + std::to_string(size) + "]" + rot +
                "}, \"components\": [{\"type\": \"Image\", \"sprite\": \"" + sprites[i % 6] + "\"" + color + "}" +
                (i % 3 == 0 ? R"(, {"type": "Button"})" : "") + "]}";
  }
  // Font sizes cycle through 30, 36, 42 and 48: label 7 has 7 % 4 = 3, so 30 + 3 * 6 = 48.
  for (int i = 0; i < 50; ++i)
    children += ",{\"name\": \"L" + std::to_string(i) + "\", \"transform\": {\"position\": [" + std::to_string(x(rng)) + ", " +
                std::to_string(y(rng)) + "], \"size\": [360, 80]}, \"components\": [{\"type\": \"Text\", \"text\": \"Label <b>" +
                std::to_string(i) + "</b> <color=#ff3d8b>coins</color>\", \"fontSize\": " + std::to_string(30 + i % 4 * 6) +
                (i % 4 == 0 ? R"(, "outline": true)" : "") + "}]}";
  return R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "orthographic": true}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" +
         children + "]}]}";
}

}  // namespace
