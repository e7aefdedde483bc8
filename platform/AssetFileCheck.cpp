/*
 * Tries out the art, sounds and fonts the library lists and returns one line per failing file, so
 * an empty result means no problem was found. check hands each file to the helper for its type,
 * which reads it through RegularFile and then decodes it. The helper answers with an empty string
 * or with the words that follow the path in the report.
 */
#include "platform/AssetFileCheck.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/RegularFile.h"
#include "platform/FontCache.h"
#include "platform/SdlPtr.h"
#include "platform/SdlSoundPlayer.h"
#include "platform/SvgRasterizer.h"

namespace tob {

namespace {

// nanosvg makes an empty picture of almost any text, and of a cut-off file the part before the
// cut: a picture must be a whole SVG document.
bool wholeSvg(const std::string& text) {
  // For a closing tag that ends at index 10 the compare starts at 5 and covers its six characters;
  // end >= 5 keeps the unsigned subtraction from wrapping.
  std::size_t end = text.find_last_not_of(" \t\r\n");
  return text.find("<svg") != std::string::npos && end != std::string::npos && end >= 5 &&
         text.compare(end - 5, 6, "</svg>") == 0;
}

std::string artProblem(const Library& lib, const ArtDef& a) {
  std::string error;
  auto text = RegularFile::read(lib.path(a.file), SvgRasterizer::kMaxSvgBytes, error);
  if (!text) return error;
  if (!wholeSvg(*text)) return "is not a whole SVG document";
  // An art size that rounds to 0 is still tried, as one pixel.
  int w = std::max(1, int(std::lround(a.w))), h = std::max(1, int(std::lround(a.h)));
  if (!SvgRasterizer::rasterizeText(*text, w, h)) return "cannot be rasterised";
  return "";
}

std::string soundProblem(const std::string& path) {
  std::string error;
  auto bytes = RegularFile::read(path, SdlSoundPlayer::kMaxSoundBytes, error);
  if (!bytes) return error;
  SDL_AudioSpec spec;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  // The 1 makes SDL close rw, on failure too; buf is allocated by SDL and goes back through
  // SDL_FreeWAV.
  if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buf, &len)) return std::string("is not a readable WAV (") + SDL_GetError() + ")";
  SDL_FreeWAV(buf);
  return len == 0 ? "holds no sound" : "";
}

std::string fontProblem(const std::string& path) {
  std::string error;
  auto bytes = RegularFile::read(path, FontCache::kMaxFontBytes, error);
  if (!bytes) return error;
  if (!TTF_WasInit() && TTF_Init() != 0) return std::string("cannot be checked (") + TTF_GetError() + ")";
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, 20) : nullptr;
  if (!font) return std::string("is not a readable font (") + TTF_GetError() + ")";
  // A font can open and still fail to draw, so a line is rendered. bytes must live until the font
  // is closed, since SDL_ttf reads glyphs from it on demand.
  SurfacePtr line(TTF_RenderUTF8_Blended(font, "Tobrisen 0123456789", SDL_Color{255, 255, 255, 255}));
  TTF_CloseFont(font);
  return line ? "" : std::string("cannot draw text (") + TTF_GetError() + ")";
}

}  // namespace

std::vector<std::string> AssetFileCheck::check(const Library& lib) {
  std::vector<std::string> out;
  auto note = [&](const std::string& what, const std::string& name, const std::string& file, const std::string& problem) {
    if (!problem.empty()) out.push_back(what + " '" + name + "': " + lib.path(file) + " " + problem);
  };
  for (const auto& [name, a] : lib.arts()) note("art", name, a.file, artProblem(lib, a));
  for (const auto& [name, f] : lib.sounds()) note("sound", name, f, soundProblem(lib.path(f)));
  for (const auto& [name, f] : lib.fonts()) note("font", name, f, fontProblem(lib.path(f)));
  return out;
}

}  // namespace tob
