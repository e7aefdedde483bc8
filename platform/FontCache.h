#pragma once
// The library's fonts through SDL_ttf: each file read once into memory, opened per pixel size
// (a few sizes kept open), text rendered white for the canvas to tint, and text measured exactly
// as it is drawn. Fonts must be closed before SDL_ttf stops: destroy this before SdlSystem.
#include <list>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <SDL_ttf.h>

#include "engine/Geometry.h"
#include "engine/Library.h"
#include "engine/TraceLog.h"
#include "platform/SdlPtr.h"

namespace tob {

class FontCache {
 public:
  static constexpr std::size_t kOpenFonts = 24;  // font sizes kept open at once
  static constexpr int kMaxPixels = 512;         // larger text is drawn from this size, stretched
  static constexpr std::size_t kMaxFontBytes = 16u << 20;

  FontCache(const Library& library, TraceLog& log) : library_(library), log_(log) {}
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // The pixel size at which a style of `size` units is drawn when one unit is `scale` pixels.
  static int pixelSize(double size, double scale);
  // The path of the font file that `style` draws with ("" when the library has none): its own
  // font, else the manifest's (an unknown name is traced once).
  std::string fontPath(const TextStyle& style);
  // That font at `px` pixels, or null (an unreadable file is traced once).
  TTF_Font* font(const TextStyle& style, int px);
  // The text drawn white at `px` pixels, wrapped at the style's width (scaled to `px`) and at
  // line breaks, its lines aligned as the style says; null for empty text or no font.
  SurfacePtr render(const TextStyle& style, const std::string& text, int px);
  // The size of the text block in the style's units, as `render` lays it out at the style's size.
  Point measure(const TextStyle& style, const std::string& text);

 private:
  void traceOnce(const std::string& key, const std::string& line);

  const Library& library_;
  TraceLog& log_;
  std::unordered_map<std::string, std::vector<char>> files_;  // path -> bytes, kept while fonts use them
  std::list<std::pair<std::string, TTF_Font*>> open_;          // "path|px", most recently used first
  std::unordered_map<std::string, Point> measured_;
  std::unordered_set<std::string> traced_, unreadable_;
};

}  // namespace tob
