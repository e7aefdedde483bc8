/*
 * Turns a text style into an open font, and that into a white surface or a size. render and
 * measure both go through font, which takes the path from fontPath, the bytes from files_ and the
 * sized font from open_. Open fonts read straight from those bytes, so an entry of files_ must
 * stay unchanged while a font uses it. Without a usable font, render gives null and measure an
 * estimate.
 */
#include "platform/FontCache.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/RegularFile.h"

namespace tob {

namespace {
bool wraps(const TextStyle& style, const std::string& text) {
  // SDL_ttf's plain calls do not break at a newline, so such text needs the wrapped one even
  // without a width.
  return style.width > 0 || text.find('\n') != std::string::npos;
}

int wrappedAlign(TextStyle::Align a) {
  switch (a) {
    case TextStyle::Align::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case TextStyle::Align::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextStyle::Align::Left: break;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

// Without a font the engine's own estimate stands, so that bounds still make sense.
Point estimate(const TextStyle& s, const std::string& t) {
  // At size 10, 40 bytes come to 220 units; a width of 100 makes that 3 lines, 36 high.
  double w = 0.55 * s.size * static_cast<double>(t.size());
  if (s.width > 0 && w > s.width) return Point{s.width, std::ceil(w / s.width) * s.size * 1.2};
  return Point{w, s.size * 1.2};
}
}  // namespace

FontCache::~FontCache() {
  for (auto& [key, f] : open_) TTF_CloseFont(f);
}

int FontCache::pixelSize(double size, double scale) {
  double px = std::round(size * scale);
  // Written as a negation so that NaN gives 1 too; below, the cap comes before the cast to keep
  // huge values within int.
  if (!(px >= 1)) return 1;
  return static_cast<int>(std::min(px, static_cast<double>(kMaxPixels)));
}

void FontCache::traceOnce(const std::string& key, const std::string& line) {
  if (traced_.insert(key).second) log_.trace(line);
}

std::string FontCache::fontPath(const TextStyle& style) {
  const auto& fonts = library_.fonts();
  std::string name = style.font.empty() ? library_.defaultFont() : style.font;
  auto it = fonts.find(name);
  if (it == fonts.end() && name != library_.defaultFont()) {
    traceOnce("name:" + name, "font '" + name + "' is not in the library; drawing with '" + library_.defaultFont() + "'");
    it = fonts.find(library_.defaultFont());
  }
  if (it == fonts.end()) {
    traceOnce("default", "the library has no font '" + library_.defaultFont() + "'; text is not drawn");
    return "";
  }
  return library_.path(it->second);
}

TTF_Font* FontCache::font(const TextStyle& style, int px) {
  std::string path = fontPath(style);
  if (path.empty() || unreadable_.count(path)) return nullptr;
  std::string key = path + "|" + std::to_string(px);
  for (auto it = open_.begin(); it != open_.end(); ++it)
    if (it->first == key) {
      open_.splice(open_.begin(), open_, it);
      return it->second;
    }
  auto file = files_.find(path);
  if (file == files_.end()) {
    std::string error;
    auto text = RegularFile::read(path, kMaxFontBytes, error);
    if (!text || text->empty()) {
      unreadable_.insert(path);
      log_.trace("font file " + path + " " + (text ? "is empty" : error) + "; its text is not drawn");
      return nullptr;
    }
    file = files_.emplace(path, std::vector<char>(text->begin(), text->end())).first;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(file->second.data(), static_cast<int>(file->second.size()));
  TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
  if (!f) {
    // Marks the path, not the size, so no other size of this file is tried again.
    unreadable_.insert(path);
    log_.trace("font file " + path + " is not a readable font (" + TTF_GetError() + "); its text is not drawn");
    return nullptr;
  }
  // Goes in front before the trimming, so the font returned here survives; a pointer handed out
  // earlier dies once 24 other sizes have been used since.
  open_.emplace_front(key, f);
  while (open_.size() > kOpenFonts) {
    TTF_CloseFont(open_.back().second);
    open_.pop_back();
  }
  return f;
}

SurfacePtr FontCache::render(const TextStyle& style, const std::string& text, int px) {
  if (text.empty()) return nullptr;
  TTF_Font* f = font(style, px);
  if (!f) return nullptr;
  const SDL_Color white{255, 255, 255, 255};
  SurfacePtr s;
  if (wraps(style, text)) {
    // Width 100 at size 10 wraps at 250 px when px is 25. 0 means newlines only, so a tiny width
    // is held at 1.
    int wrapPx = style.width > 0 ? std::max(1, static_cast<int>(std::lround(style.width * px / style.size))) : 0;
    // The alignment is kept on the font, which other styles may share, so it is set before each
    // wrapped text.
    TTF_SetFontWrappedAlign(f, wrappedAlign(style.align));
    s.reset(TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, static_cast<Uint32>(wrapPx)));
  } else {
    s.reset(TTF_RenderUTF8_Blended(f, text.c_str(), white));
  }
  if (!s) traceOnce("render:" + text, "text '" + text + "' cannot be drawn: " + TTF_GetError());
  return s;
}

Point FontCache::measure(const TextStyle& style, const std::string& text) {
  int px = pixelSize(style.size, 1.0);
  TTF_Font* f = font(style, px);
  if (!f) return estimate(style, text);
  // Size 12.4 opens at 12 px, so 60 measured pixels count as 62 units.
  double unit = style.size / px;
  if (text.empty()) return Point{0, TTF_FontHeight(f) * unit};
  if (!wraps(style, text)) {
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return estimate(style, text);
    return Point{w * unit, h * unit};
  }
  // Wrapped text: lay it out once as it is drawn and remember the size.
  std::string key = fontPath(style) + "|" + std::to_string(px) + "|" + std::to_string(style.width) + "|" + text;
  if (auto it = measured_.find(key); it != measured_.end()) return it->second;
  SurfacePtr s = render(style, text, px);
  Point size = s ? Point{s->w * unit, s->h * unit} : estimate(style, text);
  // Emptied whole at 4096 entries, so changing text cannot grow it without bound.
  if (measured_.size() >= 4096) measured_.clear();
  measured_[key] = size;
  return size;
}

}  // namespace tob
