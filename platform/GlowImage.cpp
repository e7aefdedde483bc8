/*
 * Builds glow pictures by lifting the art's alpha into a plane of floats, blurring it and writing
 * it back as the alpha of a white picture. The outer glow blurs the shape itself on an enlarged
 * plane; the inner glow blurs the shape's complement and masks it with the shape. Planes are
 * stored row by row without gaps, whereas SDL surfaces are walked by their pitch.
 */
#include "platform/GlowImage.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tob {

namespace {
using Plane = std::vector<float>;

// One box blur along rows (step 1) or columns (step w); outside the plane counts as `border`.
void boxPass(Plane& p, int w, int h, int r, float border, bool rows) {
  int len = rows ? w : h, lines = rows ? h : w;
  std::size_t step = rows ? 1 : static_cast<std::size_t>(w);
  Plane line(static_cast<std::size_t>(len));
  float inv = 1.0f / static_cast<float>(2 * r + 1);
  for (int l = 0; l < lines; ++l) {
    std::size_t base = rows ? static_cast<std::size_t>(l) * static_cast<std::size_t>(w) : static_cast<std::size_t>(l);
    auto at = [&](int i) { return i < 0 || i >= len ? border : p[base + static_cast<std::size_t>(i) * step]; };
    float sum = 0;
    for (int i = -r; i <= r; ++i) sum += at(i);
    for (int i = 0; i < len; ++i) {
      // Results go to a separate line because the sliding sum still has to subtract original
      // samples to the left.
      line[static_cast<std::size_t>(i)] = sum * inv;
      sum += at(i + r + 1) - at(i - r);
    }
    for (int i = 0; i < len; ++i) p[base + static_cast<std::size_t>(i) * step] = line[static_cast<std::size_t>(i)];
  }
}

// Two box passes each way: close enough to a gaussian for a glow.
void blur(Plane& p, int w, int h, int r, float border) {
  for (int pass = 0; pass < 2; ++pass) {
    boxPass(p, w, h, r, border, true);
    boxPass(p, w, h, r, border, false);
  }
}

// The art's alpha, 0..1, placed `pad` px in from the edges of a larger plane.
Plane alphaPlane(SDL_Surface* art, int pad, float fill, int& w, int& h) {
  // RGBA32 means the bytes R, G, B, A in that order on any machine, so alpha is byte 3 of each
  // pixel.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(art, SDL_PIXELFORMAT_RGBA32, 0));
  w = art->w + 2 * pad;
  h = art->h + 2 * pad;
  Plane p(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill);
  // If the conversion fails, the plane holds only `fill`; both callers pass 0, so their glow comes
  // out fully transparent.
  if (!rgba) return p;
  SDL_LockSurface(rgba.get());
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x)
      p[static_cast<std::size_t>(y + pad) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x + pad)] =
          row[x * 4 + 3] / 255.0f;
  }
  SDL_UnlockSurface(rgba.get());
  return p;
}

SurfacePtr whiteWithAlpha(const Plane& a, int w, int h) {
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!out) return out;
  SDL_LockSurface(out.get());
  for (int y = 0; y < h; ++y) {
    auto* row = static_cast<std::uint8_t*>(out->pixels) + static_cast<std::ptrdiff_t>(y) * out->pitch;
    for (int x = 0; x < w; ++x) {
      // A strength above 1 can push values past 1, which would not fit in a byte.
      float v = std::clamp(a[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)], 0.0f, 1.0f);
      row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
      row[x * 4 + 3] = static_cast<std::uint8_t>(v * 255.0f + 0.5f);
    }
  }
  SDL_UnlockSurface(out.get());
  return out;
}
}  // namespace

SurfacePtr GlowImage::outer(SDL_Surface* art, int radius, double strength) {
  radius = std::max(radius, 1);
  int w = 0, h = 0;
  // Two box passes each spread alpha by `radius`, so the blur reaches exactly the 2 * radius of
  // padding. With radius 3, art of 10 x 10 gives a picture of 22 x 22.
  Plane a = alphaPlane(art, padding(radius), 0.0f, w, h);
  blur(a, w, h, radius, 0.0f);
  for (float& v : a) v *= static_cast<float>(strength);
  return whiteWithAlpha(a, w, h);
}

SurfacePtr GlowImage::inner(SDL_Surface* art, int radius, double strength) {
  radius = std::max(radius, 1);
  int w = 0, h = 0;
  Plane shape = alphaPlane(art, 0, 0.0f, w, h);
  // Blur what lies outside the shape (the picture's border counts as outside) and keep it
  // where the shape is.
  Plane out(shape.size());
  for (std::size_t i = 0; i < shape.size(); ++i) out[i] = 1.0f - shape[i];
  blur(out, w, h, radius, 1.0f);
  // Capping before the mask keeps the glow within the art's own alpha: a half-covered edge pixel
  // gets at most 0.5 however large `strength` is. Deep inside the shape the blurred outside is 0,
  // so nothing shows there.
  for (std::size_t i = 0; i < shape.size(); ++i) out[i] = std::min(1.0f, out[i] * static_cast<float>(strength)) * shape[i];
  return whiteWithAlpha(out, w, h);
}

}  // namespace tob
