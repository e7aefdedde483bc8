#pragma once
// The still part of a frame, composed once into one texture of the output's size. A frame's
// draws are held back until it is finished; the draws that have stood still for the last few
// frames (the scene and whatever lies still on it) are drawn into the backdrop once, and every
// frame that has those same draws copies the backdrop (opaque, pixel for pixel) and draws only
// the others, in their order.
//
// A draw that moves may lie beneath still ones (a flickering flame low in the scene): it is
// drawn after the backdrop, which is the same picture as long as no still draw above it in the
// frame touches its pixels; a still draw that does is left out of the backdrop too. So what is
// seen does not change: the same draws go through the same renderer, the ones that overlap in
// the same order, some only into the texture first.
//
// The backdrop takes in only draws that have stood still for kSettleFrames frames, so that a
// picture that moves every other frame does not have it redrawn at every frame. When a draw
// joins it or leaves it (a tile picked up, a door that starts to swing), only the pixels that
// draw touches are composed anew in it (the renderer clipped to them), not the whole backdrop.
// The renderer must be able to draw into textures (SDL_RenderTargetSupported).
//
// OpenGL keeps a texture's rows bottom up, so that a target texture is drawn upside down
// against the window: a picture's edge that falls exactly on a row of pixel centres would be
// filled on the other side of it (the rasteriser's tie rule), a line of pixels off. On such a
// renderer (`upsideDown`) the backdrop is drawn mirrored, upright in the renderer's own rows as
// the window is, and copied back mirrored, so that every edge falls as it does in the window.
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/QuadDraw.h"
#include "platform/SdlPtr.h"

namespace tob {

class StaticBackdrop {
 public:
  // The fewest draws worth composing: one picture is as quick to draw as its copy.
  static constexpr std::size_t kMinDraws = 2;
  // The frames a draw must stand still before the backdrop grows to hold it.
  static constexpr std::size_t kSettleFrames = 3;

  // What a finished frame does with the backdrop.
  struct Plan {
    enum class Kind { Direct, Reuse, Repair, Rebuild } kind = Kind::Direct;
    std::vector<bool> inBackdrop;  // for each draw of the frame (all but Direct)
    std::size_t draws = 0;         // how many of them
    std::vector<Rect> damage;      // Repair: the output pixels to compose anew
  };
  // The plan for `frame` on an output of w x h pixels, given the draws in the backdrop
  // (`composed`, usable when `composedValid`) and which draws have settled: reuse the backdrop
  // when the frame has all its draws, unless at least kMinDraws more have settled; else repair
  // it where draws joined or left it, or make it anew when that is most of the output; else
  // (fewer than kMinDraws to hold) draw directly. A draw goes into the backdrop only when no
  // draw left out of it beneath it overlaps it.
  static Plan plan(const std::vector<QuadDraw>& frame, const std::vector<QuadDraw>& composed, bool composedValid,
                   const std::function<bool(const QuadDraw&)>& settled, int w, int h);

  StaticBackdrop(SDL_Renderer* renderer, bool upsideDown) : renderer_(renderer), upsideDown_(upsideDown) {}
  // Whether the renderer keeps target textures upside down against its window (OpenGL's).
  static bool targetsUpsideDown(SDL_Renderer* renderer);

  // A frame begins on an output of w x h pixels, cleared to `rgb`.
  void begin(int w, int h, unsigned rgb);
  // Holds a draw back for `finish`.
  void add(const QuadDraw& d) { frame_.push_back(d); }
  // Draws the frame: the backdrop and the draws not in it, or all of them; `draw` puts one draw
  // on the renderer's current target. Returns what was done.
  const Plan& finish(const std::function<void(const QuadDraw&)>& draw);
  // Forgets the backdrop (the renderer lost its textures).
  void drop();

 private:
  void clear();
  bool compose(const Plan& p, const std::function<void(const QuadDraw&)>& draw);
  void drawInto(const Plan& p, const std::function<void(const QuadDraw&)>& draw, const Rect* only);

  QuadDraw intoTexture(const QuadDraw& d) const;  // mirrored when upside down
  SDL_Rect intoTexture(const Rect& r) const;

  SDL_Renderer* renderer_;
  bool upsideDown_;
  TexturePtr texture_;
  int w_ = 0, h_ = 0, textureW_ = 0, textureH_ = 0;
  unsigned rgb_ = 0, composedRgb_ = 0;
  bool valid_ = false;
  std::vector<QuadDraw> frame_, composed_;
  // The draws of the last kSettleFrames - 1 frames, newest last.
  std::vector<std::unordered_set<QuadDraw, QuadDraw::Hash>> recent_;
  Plan plan_;
};

}  // namespace tob
