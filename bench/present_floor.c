/* The floor of one frame in an SDL window, whatever the game draws: clear and present, then one
 * full-screen texture (opaque, blended) and five blended ones, 60 frames each. Not built by
 * CMake; see docs/performance.md:
 *   cc -O2 bench/present_floor.c -o /tmp/present_floor $(pkg-config --cflags --libs sdl2)
 *   DISPLAY=:71 SDL_RENDER_VSYNC=0 [SDL_RENDER_DRIVER=software] /tmp/present_floor 1920 1080 */
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>

static double ms(void) { return (double)SDL_GetPerformanceCounter() * 1000.0 / (double)SDL_GetPerformanceFrequency(); }

static int byValue(const void* a, const void* b) {
  double x = *(const double*)a, y = *(const double*)b;
  return (x > y) - (x < y);
}

int main(int argc, char** argv) {
  enum { kFrames = 60 };
  int w = argc > 1 ? atoi(argv[1]) : 1920, h = argc > 2 ? atoi(argv[2]) : 1080;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* win = SDL_CreateWindow("floor", 0, 0, w, h, 0);
  SDL_Renderer* r = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : NULL;
  if (!r && win) r = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
  if (!r) return 1;
  SDL_RendererInfo info;
  SDL_GetRendererInfo(r, &info);
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  Uint32* pixels = malloc((size_t)w * h * 4);
  for (size_t i = 0; i < (size_t)w * h; ++i) pixels[i] = 0x80ff8040u;
  SDL_UpdateTexture(t, NULL, pixels, w * 4);
  free(pixels);
  const char* names[] = {"clear + present", "+ 1 opaque picture", "+ 1 blended picture", "+ 5 blended pictures"};
  for (int mode = 0; mode < 4; ++mode) {
    double times[kFrames];
    SDL_SetTextureBlendMode(t, mode == 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    for (int f = 0; f < kFrames; ++f) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
      }
      double start = ms();
      SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
      SDL_RenderClear(r);
      int copies = mode == 0 ? 0 : mode == 3 ? 5 : 1;
      for (int k = 0; k < copies; ++k) SDL_RenderCopy(r, t, NULL, NULL);
      SDL_RenderPresent(r);
      times[f] = ms() - start;
    }
    qsort(times, kFrames, sizeof times[0], byValue);
    printf("%s %dx%d %-22s median %6.2f ms\n", info.name, w, h, names[mode], times[kFrames / 2]);
  }
  SDL_Quit();
  return 0;
}
