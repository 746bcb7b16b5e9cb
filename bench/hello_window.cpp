// The floor for the game's first drawn frame in a window: the least an SDL program does to
// show one frame (open a window, clear its surface, present it once, quit); with --renderer
// it clears and presents through SDL's default renderer instead. Timed from outside beside
// `dressup --window` drawing its first frame (see bench/RESULTS.md).
//
// Usage: hello_window [WIDTHxHEIGHT] [--renderer]   (540x960 by default)
#include <SDL.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  int w = 540, h = 960;
  bool useRenderer = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--renderer") == 0) {
      useRenderer = true;
    } else if (std::sscanf(argv[i], "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) {
      std::fprintf(stderr, "usage: hello_window [WIDTHxHEIGHT] [--renderer]\n");
      return 2;
    }
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "no video: %s\n", SDL_GetError());
    return 1;
  }
  // Without this SDL backs the surface by a texture of a renderer of its own (GL, on the CPU here).
  if (!useRenderer) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Window* window = SDL_CreateWindow("hello", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
  bool shown = false;
  if (window && useRenderer) {
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0)) {
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
      SDL_RenderPresent(renderer);
      SDL_DestroyRenderer(renderer);
      shown = true;
    }
  } else if (window) {
    if (SDL_Surface* surface = SDL_GetWindowSurface(window)) {
      SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
      shown = SDL_UpdateWindowSurface(window) == 0;
    }
  }
  if (!shown) std::fprintf(stderr, "no window shown: %s\n", SDL_GetError());
  if (window) SDL_DestroyWindow(window);
  SDL_Quit();
  return shown ? 0 : 1;
}
