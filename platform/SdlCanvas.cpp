/*
 * Draws pictures, glows and text as textured quads, with the textures kept in two caches. A frame
 * runs from clear, which refits the view and takes in what the worker has finished, through
 * drawArt and drawText to finish. Both end in drawQuad, which emits a quad to SDL at once or, in a
 * held frame, gives it to the backdrop until finish. With a worker, a missing raster is requested,
 * and another size or a draft may stand in for it meanwhile.
 */
#include "platform/SdlCanvas.h"

#include <algorithm>
#include <cmath>

#include "platform/GlowImage.h"
#include "platform/MemoryImages.h"

namespace tob {

namespace {
Uint8 byte(double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }
}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const Library& library, TraceLog& log)
    : renderer_(renderer),
      library_(library),
      view_(library.stage().width, library.stage().height, 1, 1),
      svg_(library, log),
      fonts_(std::make_shared<FontCache>(library, log)) {
  updateView();
  SDL_RendererInfo info;
  // A renderer that reports 0 for its texture limits leaves maxPixels_ as it was, rather than
  // capping rasters at nothing.
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0)
    maxPixels_ = std::min({kMaxArtPixels, info.max_texture_width, info.max_texture_height});
  // The measuring function may outlive this canvas, so it holds the fonts weakly and estimates
  // once they are gone. At size 20, 30 bytes come to 330 wide; a style width of 200 makes that two
  // lines, 200 x 48.
  std::weak_ptr<FontCache> weak = fonts_;
  TextObject::setMeasure([weak](const TextStyle& style, const std::string& text) {
    if (auto f = weak.lock()) return f->measure(style, text);
    double w = 0.55 * style.size * static_cast<double>(text.size());
    if (style.width > 0 && w > style.width)
      return Point{style.width, std::ceil(w / style.width) * style.size * 1.2};
    return Point{w, style.size * 1.2};
  });
}

SdlCanvas::~SdlCanvas() = default;

void SdlCanvas::updateView() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) w = h = 1;
  outputSide_ = std::max(w, h);
  view_ = StageView(library_.stage().width, library_.stage().height, w, h, fit_);
}

// Must come before the frame's first drawing: the caches and sizes_ count frames from here.
void SdlCanvas::clear(unsigned rgb) {
  updateView();
  rasterTicks_ = 0;
  sizes_.nextFrame();
  art_.nextFrame();
  text_.nextFrame();
  if (background_) {
    // A glow is cached but not told to sizes_, which could otherwise offer it as a raster of the
    // picture itself.
    for (BackgroundRasters::Done& d : background_->take())
      if (upload(art_, d.key, d.surface.get()) && !d.glow) sizes_.made(*d.art, d.w, d.h, d.key);
  }
  // Only frames for the output itself are held back; with a render target set, quads are drawn at
  // once.
  holding_ = backdrop_ && !SDL_GetRenderTarget(renderer_);
  if (holding_) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    backdrop_->begin(w, h, rgb);
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), 255);
  SDL_RenderClear(renderer_);
}

void SdlCanvas::composeStaticLayers() {
  backdrop_ = std::make_unique<StaticBackdrop>(renderer_);
}

void SdlCanvas::checkComposedFrames(TraceLog& log) {
  if (backdrop_) backdrop_->check([&log](const std::string& line) { log.note(line); });
}

void SdlCanvas::finish() {
  if (!holding_) return;
  holding_ = false;
  lastPlan_ = backdrop_->finish([this](const QuadDraw& d) { emit(d); });
}

void SdlCanvas::rasterInBackground(std::function<void()> wake) {
  background_ = std::make_unique<BackgroundRasters>(std::move(wake));
}

// Later draws find no key and make their textures anew; sizes that sizes_ still lists are weeded
// out by nearestHeld.
void SdlCanvas::dropTextures() {
  if (backdrop_) backdrop_->drop();
  art_.clear();
  text_.clear();
}

// Rounds a scale up so that close sizes share a raster. The step is a sixteenth of the power of
// two at or below k: 3.05 has steps of 0.125 and becomes 3.125. Below 1 the step stays 1/16, which
// is also the least result and the answer for zero, negative or NaN.
double SdlCanvas::rasterScale(double k) {
  if (!(k > 0)) return 1.0 / 16;
  double step = std::exp2(std::floor(std::log2(std::max(k, 1.0)))) / 16;
  // A scale a hair above a step (from rounding in the matrix) stays on that step.
  return std::max(1.0, std::ceil(k / step - 1e-6)) * step;
}

// Null when there is no surface or SDL fails, and then nothing is cached. The serial stored as
// user data is what drawQuad reads back to identify the texture.
SDL_Texture* SdlCanvas::upload(TextureCache& cache, const std::string& key, SDL_Surface* s) {
  if (!s) return nullptr;
  TexturePtr t(SDL_CreateTextureFromSurface(renderer_, s));
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
  SDL_SetTextureUserData(t.get(), reinterpret_cast<void*>(static_cast<std::uintptr_t>(++serials_)));
  return cache.insert(key, std::move(t), static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h) * 4);
}

void SdlCanvas::drawQuad(SDL_Texture* t, const Matrix& m, const Rect& local, unsigned rgb, double alpha) {
  // An alpha of 0.0019 comes to 0.48 of 255 and is skipped; 0.002 comes to 0.51 and is drawn at 1.
  if (byte(alpha) == 0) return;
  QuadDraw d{t, static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(t))), m, local, rgb,
             alpha};
  // Held back, the texture stays valid: the cache keeps what this frame has used.
  if (holding_) backdrop_->add(d);
  else emit(d);
}

void SdlCanvas::emit(const QuadDraw& q) {
  SDL_Texture* t = q.texture;
  const Matrix& m = q.m;
  const Rect& local = q.local;
  SDL_Color c{Uint8(q.rgb >> 16), Uint8(q.rgb >> 8), Uint8(q.rgb), byte(q.alpha)};
  // Without skew the quad is a scaled, rotated rectangle: RenderCopyEx draws it and clips it
  // safely (the software renderer's triangles misbehave when they reach far off the target).
  double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  // The matrix's axes are at right angles when their dot product is 0; scaling the tolerance by
  // both lengths makes the test the same at every size.
  if (sx > 0 && sy > 0 && std::abs(m.a * m.c + m.b * m.d) < 1e-6 * sx * sy) {
    // The angle follows the x axis alone, so a mirrored matrix becomes a vertical flip and a turn:
    // a = -1, d = 1 gives 180 degrees with a flip, which is a left-right mirror.
    bool flip = m.determinant() < 0;
    Point centre = m.apply(Point{local.x + local.w / 2, local.y + local.h / 2});
    float w = float(local.w * sx), h = float(local.h * sy);
    SDL_FRect dst{float(centre.x) - w / 2, float(centre.y) - h / 2, w, h};
    double angle = std::atan2(m.b, m.a) * 180.0 / M_PI;
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    SDL_RenderCopyExF(renderer_, t, nullptr, &dst, angle, nullptr, flip ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    // The tint is state of the cached texture, not of this draw, so it goes back to neutral for
    // the next user.
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    return;
  }
  // A sheared quad (a turned picture on a stretched output) goes as triangles.
  const Point corners[4] = {{local.x, local.y}, {local.right(), local.y}, {local.right(), local.bottom()}, {local.x, local.bottom()}};
  const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  SDL_Vertex quad[4];
  for (int i = 0; i < 4; ++i) {
    Point p = m.apply(corners[i]);
    quad[i] = SDL_Vertex{SDL_FPoint{static_cast<float>(p.x), static_cast<float>(p.y)}, c, uv[i]};
  }
  int w = 0, h = 0, tw = 0, th = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || SDL_QueryTexture(t, nullptr, nullptr, &tw, &th) != 0) return;
  const std::vector<SDL_Vertex>& v = triangles_.cut(quad, w, h, std::max(tw, th));
  if (!v.empty()) SDL_RenderGeometry(renderer_, t, v.data(), int(v.size()), nullptr, 0);
}

// The cache may have evicted rasters that sizes_ remembers: each such key is forgotten and the
// search repeated, until a held one or null is left. The result points into the records of sizes_,
// so copy it before changing them.
const std::string* SdlCanvas::nearestHeld(const ArtDef& art, int w, bool inBand, int* madeW, int* madeH) {
  const std::string* key = nullptr;
  while ((key = sizes_.nearest(art, w, inBand, madeW, madeH)) && !art_.find(*key)) sizes_.forget(art, *key);
  return key;
}

void SdlCanvas::drawArt(const ArtDef& art, const Matrix& m, double alpha, const Glow* glow) {
  if (svg_.failed(art) || art.w <= 0 || art.h <= 0) return;
  Matrix out = view_.stageToOutput() * m;
  double shown = std::max(std::hypot(out.a, out.b), std::hypot(out.c, out.d)) * art.detail;
  int pw = 0, ph = 0;
  std::string key;
  // `fit` shrinks both sides alike when the longer one would pass the cap: art of 400 x 200 at k =
  // 4 under a cap of 800 gets 0.5, so 800 x 400.
  auto rasterSize = [&](double k) {
    double fit = std::min(1.0, std::min(maxPixels_, outputSide_) / (std::max(art.w, art.h) * k));
    pw = std::max(1, static_cast<int>(std::ceil(art.w * k * fit - 1e-6)));
    ph = std::max(1, static_cast<int>(std::ceil(art.h * k * fit - 1e-6)));
    key = art.file + "@" + std::to_string(pw) + "x" + std::to_string(ph);
  };
  rasterSize(rasterScale(shown));
  // changing() is asked first because it also counts the size as wanted in this frame; behind the
  // cache lookup, cached sizes would go uncounted.
  if (sizes_.changing(art, key) && !art_.find(key)) {
    // The size keeps changing: the nearest raster made, else one on the coarse ladder.
    int w = 0, h = 0;
    if (const std::string* near = nearestHeld(art, pw, true, &w, &h)) pw = w, ph = h, key = *near;
    else rasterSize(RasterSizes::coarseScale(shown));
  }
  if (background_ && !art_.find(key) && !MemoryImages::isMemory(art.file) && !background_->failed(key)) {
    // In the window this raster is made on the worker; meanwhile the picture is drawn from
    // another size it has, or, shown for the first time, big or past this frame's budget for
    // rasterising, from a draft made now.
    int w = 0, h = 0;
    const std::string* other = nearestHeld(art, pw, false, &w, &h);
    // With no other size, a small picture within the budget leaves svg null and is rasterised at
    // full size below.
    bool draft = double(pw) * ph > kDraftAbovePixels || rasterTicks_ > kRasterBudgetMs * SDL_GetPerformanceFrequency() / 1000;
    const std::string* svg = other || draft ? svg_.text(art) : nullptr;
    if (svg) {
      background_->request(art, key, *svg, pw, ph);  // when the worker has room; else next frame
      if (other) pw = w, ph = h, key = *other;
      else rasterSize(rasterScale(shown) / kDraftDivisor);
    }
  }
  Rect local = Rect::of(-art.ox, -art.oy, art.w, art.h);

  SurfacePtr raster;
  // Runs only when a texture is missing; picture and glow share the result, and its time counts
  // against the frame's budget.
  auto rasterized = [&]() -> SDL_Surface* {
    if (!raster) {
      std::uint64_t start = SDL_GetPerformanceCounter();
      raster = MemoryImages::isMemory(art.file) ? MemoryImages::get().scaled(art.file, pw, ph) : svg_.rasterize(art, pw, ph);
      rasterTicks_ += SDL_GetPerformanceCounter() - start;
    }
    return raster.get();
  };
  auto artTexture = [&]() -> SDL_Texture* {
    if (SDL_Texture* t = art_.find(key)) return t;
    SDL_Texture* t = upload(art_, key, rasterized());
    if (t) sizes_.made(art, pw, ph, key);
    return t;
  };
  // Each texture is drawn as soon as it is found: a later insert may evict it.
  auto drawGlow = [&]() {
    int radius = std::max(1, static_cast<int>(std::lround(glow->blur * view_.scale() * 0.45)));
    // Colour and alpha stay out of the key: they are applied in drawQuad, so a glow that fades or
    // changes colour keeps its texture.
    std::string gkey = key + (glow->inner ? "|inner" : "|outer") + std::to_string(radius) + "|" +
                       std::to_string(std::lround(glow->strength * 100));
    SDL_Texture* t = art_.find(gkey);
    if (!t && background_ && !MemoryImages::isMemory(art.file)) {
      // Made on the worker; the glow shows from the frame after.
      const std::string* svg = background_->failed(gkey) ? nullptr : svg_.text(art);
      BackgroundRasters::GlowSpec spec{glow->inner, radius, glow->strength};
      if (svg) background_->request(art, gkey, *svg, pw, ph, &spec);
      return;
    }
    if (!t && rasterized()) {
      SurfacePtr g = glow->inner ? GlowImage::inner(raster.get(), radius, glow->strength)
                                 : GlowImage::outer(raster.get(), radius, glow->strength);
      t = upload(art_, gkey, g.get());
    }
    if (!t) return;
    Rect r = local;
    // An outer glow's texture has a margin of pad pixels on each side, and the quad grows to
    // match. For art 100 wide, a texture of 220 and a pad of 10, ux is 0.5 and each side gains 5
    // units.
    if (!glow->inner) {
      int tw = 0, th = 0, pad = GlowImage::padding(radius);
      SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
      double ux = art.w / std::max(1, tw - 2 * pad), uy = art.h / std::max(1, th - 2 * pad);
      r = Rect::of(local.x - pad * ux, local.y - pad * uy, local.w + 2 * pad * ux, local.h + 2 * pad * uy);
    }
    drawQuad(t, out, r, glow->color, alpha * glow->alpha);
  };

  // An outer glow goes under the picture and an inner one over it.
  if (glow && !glow->inner && glow->alpha > 0) drawGlow();
  if (SDL_Texture* t = artTexture()) drawQuad(t, out, local, 0xffffff, alpha);
  if (glow && glow->inner && glow->alpha > 0) drawGlow();
}

void SdlCanvas::drawText(const TextObject& text, const Matrix& m, double alpha) {
  const TextStyle& style = text.style();
  if (text.text().empty() || !(style.size > 0)) return;
  Matrix out = view_.stageToOutput() * m;
  int px = FontCache::pixelSize(style.size, std::max(std::hypot(out.a, out.b), std::hypot(out.c, out.d)));
  std::string path = fonts_->fontPath(style);
  if (path.empty()) return;
  // Colour is left out, since the texture is tinted when drawn.
  std::string key = path + "|" + std::to_string(px) + "|" + std::to_string(style.width) + "|" +
                    std::to_string(static_cast<int>(style.align)) + "|" + text.text();
  SDL_Texture* t = text_.find(key);
  if (!t) {
    SurfacePtr s = fonts_->render(style, text.text(), px);
    t = upload(text_, key, s.get());
  }
  if (!t) return;
  int tw = 0, th = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
  // Turns texture pixels back into text units: size 20 rendered at 40 pixels gives 0.5, so a
  // texture 300 wide covers 150. The alignment then decides whether x = 0 is the left edge, middle
  // or right edge.
  double unit = style.size / px, w = tw * unit, h = th * unit;
  double left = 0;
  if (style.align == TextStyle::Align::Center) left = -w / 2;
  if (style.align == TextStyle::Align::Right) left = -w;
  drawQuad(t, out, Rect::of(left, text.top(), w, h), style.color, alpha);
}

}  // namespace tob
