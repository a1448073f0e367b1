// The floor under the game's start and memory: a window that draws one frame. It says so, and waits to be
// ended.

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>

int main() {
  constexpr int kWidth = 750;
  constexpr int kHeight = 1334;
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, kWidth, kHeight, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) return EXIT_FAILURE;
  // Clearing alone would leave the driver's shaders unused.
  SDL_RenderClear(renderer);
  SDL_RenderFillRect(renderer, nullptr);
  SDL_RenderPresent(renderer);
  std::cout << "ready" << std::endl;
  pause();
}
