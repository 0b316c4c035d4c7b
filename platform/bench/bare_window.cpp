// The floor the programs are measured against (scripts/measure-floor): an SDL2 program with one
// window of 640 x 480 times QUARMELO_SCALE (default 1), drawn once through the window surface
// in memory as ours (no GL), that sleeps in SDL_WaitEvent and ends at its close button. What
// an SDL2 program of that kind costs before it does anything of its own.
#include <SDL.h>

#include <cstdlib>

int main(int, char**) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  const char* v = std::getenv("QUARMELO_SCALE");
  int scale = v && std::atoi(v) > 0 ? std::atoi(v) : 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        640 * scale, 480 * scale, 0);
  if (!window) return 1;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return 1;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0xAA, 0xAA));
  SDL_UpdateWindowSurface(window);
  SDL_Event e;
  while (SDL_WaitEvent(&e)) {
    if (e.type == SDL_QUIT) break;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED)
      SDL_UpdateWindowSurface(window);
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
