// svgpreview: rasterise an SVG the way the game does and save it as a PNG.
//
//   svgpreview in.svg out.png [W H] [--bg #rrggbb]
//
// The SVG goes through SDL2_image's IMG_LoadSizedSVG_RW (nanosvg), exactly as the game
// loads its art, at W x H (default: the size the file declares). The transparent result is
// composited over a grey checkerboard, or over a flat colour given with --bg, so that holes
// and soft edges are easy to see.
//
// Build: g++ -std=c++20 -O2 tools/svgpreview.cpp $(pkg-config --cflags --libs sdl2 SDL2_image) -o svgpreview

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

struct Rgb {
    Uint8 r, g, b;
};

std::optional<Rgb> parseColour(const char* s) {
    if (s[0] == '#') ++s;
    if (std::strlen(s) != 6) return std::nullopt;
    char* end = nullptr;
    unsigned long v = std::strtoul(s, &end, 16);
    if (*end != '\0') return std::nullopt;
    return Rgb{Uint8(v >> 16), Uint8(v >> 8), Uint8(v)};
}

int usage() {
    std::fprintf(stderr, "usage: svgpreview in.svg out.png [W H] [--bg #rrggbb]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const char* in = nullptr;
    const char* out = nullptr;
    int w = 0, h = 0;
    std::optional<Rgb> bg;
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--bg") == 0) {
            if (++i >= argc) return usage();
            bg = parseColour(argv[i]);
            if (!bg) {
                std::fprintf(stderr, "svgpreview: bad colour '%s'\n", argv[i]);
                return 2;
            }
            continue;
        }
        switch (positional++) {
        case 0: in = argv[i]; break;
        case 1: out = argv[i]; break;
        case 2: w = std::atoi(argv[i]); break;
        case 3: h = std::atoi(argv[i]); break;
        default: return usage();
        }
    }
    if (positional != 2 && positional != 4) return usage();

    if (SDL_Init(0) != 0) {
        std::fprintf(stderr, "svgpreview: SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);

    SDL_RWops* rw = SDL_RWFromFile(in, "rb");
    if (!rw) {
        std::fprintf(stderr, "svgpreview: cannot open %s: %s\n", in, SDL_GetError());
        return 1;
    }
    SDL_Surface* art = (w > 0 && h > 0) ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
    if (!art) {
        std::fprintf(stderr, "svgpreview: cannot rasterise %s: %s\n", in, IMG_GetError());
        return 1;
    }

    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, art->w, art->h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!canvas) {
        std::fprintf(stderr, "svgpreview: %s\n", SDL_GetError());
        return 1;
    }
    if (bg) {
        SDL_FillRect(canvas, nullptr, SDL_MapRGB(canvas->format, bg->r, bg->g, bg->b));
    } else {
        const Uint32 light = SDL_MapRGB(canvas->format, 0xcc, 0xcc, 0xcc);
        const Uint32 dark = SDL_MapRGB(canvas->format, 0x99, 0x99, 0x99);
        const int cell = 8;
        for (int y = 0; y < canvas->h; y += cell)
            for (int x = 0; x < canvas->w; x += cell) {
                SDL_Rect r{x, y, cell, cell};
                SDL_FillRect(canvas, &r, ((x / cell + y / cell) % 2) ? dark : light);
            }
    }
    SDL_SetSurfaceBlendMode(art, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(art, nullptr, canvas, nullptr);

    int rc = 0;
    if (IMG_SavePNG(canvas, out) != 0) {
        std::fprintf(stderr, "svgpreview: cannot save %s: %s\n", out, IMG_GetError());
        rc = 1;
    } else {
        std::printf("%s: %dx%d -> %s\n", in, art->w, art->h, out);
    }
    SDL_FreeSurface(canvas);
    SDL_FreeSurface(art);
    IMG_Quit();
    SDL_Quit();
    return rc;
}
