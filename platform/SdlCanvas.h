#pragma once
// The canvas on an SDL_Renderer. The stage (the library's stage size) is stretched to fill the
// renderer's output exactly. Art is rasterised at the size it is shown (rounded up to a step;
// while the size keeps changing, RasterSizes picks a raster already made or a coarser one, so
// that a scale tween does not rasterise every frame) and drawn as a turned rectangle, or as
// triangles when the matrix shears, so every affine matrix is exact; text is rendered at its
// shown pixel size. Textures are cached, least recently used first out past a memory cap. The
// canvas must go before its renderer.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Canvas.h"
#include "engine/Library.h"
#include "engine/TextObject.h"
#include "engine/TraceLog.h"
#include "platform/BackgroundRasters.h"
#include "platform/FontCache.h"
#include "platform/QuadTriangles.h"
#include "platform/RasterSizes.h"
#include "platform/StageView.h"
#include "platform/StaticBackdrop.h"
#include "platform/SvgRasterizer.h"
#include "platform/TextureCache.h"

namespace tob {

class SdlCanvas : public Canvas {
 public:
  static constexpr std::size_t kArtCacheBytes = 64u << 20;
  static constexpr std::size_t kTextCacheBytes = 16u << 20;
  static constexpr int kMaxArtPixels = 4096;  // larger art (or the renderer's limit) is stretched
  // In the background mode, a picture shown for the first time is drawn from a draft at
  // 1/kDraftDivisor of its size until its whole raster is made when it has more pixels than
  // kDraftAbovePixels or when the frame has already spent kRasterBudgetMs rasterising.
  static constexpr double kDraftAbovePixels = 256 * 256;
  static constexpr int kDraftDivisor = 4;
  static constexpr std::uint64_t kRasterBudgetMs = 4;

  // Also makes TextObject measure text with this canvas's fonts (while the canvas lives).
  SdlCanvas(SDL_Renderer* renderer, const Library& library, TraceLog& log);
  ~SdlCanvas() override;
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  // Clears the output and takes its current size (call once per frame, before drawing).
  void clear(unsigned rgb) override;
  void drawArt(const ArtDef& art, const Matrix& m, double alpha, const Glow* glow) override;
  void drawText(const TextObject& text, const Matrix& m, double alpha) override;
  // Puts out the draws held back for the backdrop (composeStaticLayers); else nothing.
  void finish() override;

  // Forgets every texture (after the renderer lost them).
  void dropTextures();
  // From now on new rasters are made on a worker thread (BackgroundRasters): until one is ready
  // the picture is drawn from another size it has, or, when it has none, from a draft (above),
  // and a glow (made there too) is left out;
  // `wake` is called on the worker as each is done. For the window: headless pictures stay
  // exact and repeatable.
  void rasterInBackground(std::function<void()> wake);
  // From now on the draws of a frame on the renderer's own output (no target texture set) are
  // held back until `finish`, and the bottom of the frame that stands still from one frame to
  // the next is drawn from one texture (StaticBackdrop). For the window.
  void composeStaticLayers();
  // From now on each frame drawn through the backdrop is drawn once more directly, and a note
  // in `log` says whether the two pictures are the same (StaticBackdrop::check).
  void checkComposedFrames(TraceLog& log);
  // What the last frame did with the backdrop (Direct when there is none).
  const StaticBackdrop::Plan& lastBackdropPlan() const { return lastPlan_; }
  // The scale at which art of shown scale `k` (pixels per unit) is rasterised: `k` rounded up
  // to a step of 1/16 below 2, 1/8 below 4, 1/4 below 8, ...
  static double rasterScale(double k);

  const StageView& view() const { return view_; }
  // How the stage fills the output from the next frame on (filling it, or keeping its shape).
  void setFit(StageView::Fit fit) { fit_ = fit; }
  StageView::Fit fit() const { return fit_; }
  FontCache& fonts() { return *fonts_; }
  const TextureCache& artTextures() const { return art_; }
  const TextureCache& textTextures() const { return text_; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  void updateView();
  SDL_Texture* upload(TextureCache& cache, const std::string& key, SDL_Surface* s);
  void drawQuad(SDL_Texture* t, const Matrix& m, const Rect& local, unsigned rgb, double alpha);
  void emit(const QuadDraw& d);  // onto the renderer's current target

  SDL_Renderer* renderer_;
  const Library& library_;
  int maxPixels_ = kMaxArtPixels;
  // No raster is longer than the output's longer side: a picture shown bigger than the whole
  // screen (a glow swelling past its edges) is stretched from one raster of screen size rather
  // than made, uploaded and held anew at every size it grows through.
  int outputSide_ = 1;
  StageView view_;
  StageView::Fit fit_ = StageView::Fit::Fill;
  SvgRasterizer svg_;
  std::shared_ptr<FontCache> fonts_;
  TextureCache art_{kArtCacheBytes}, text_{kTextCacheBytes};
  // RasterSizes::nearest among the rasters still in the texture cache (the others are forgotten).
  const std::string* nearestHeld(const ArtDef& art, int w, bool inBand, int* madeW, int* madeH);
  QuadTriangles triangles_;
  RasterSizes sizes_;
  std::uint64_t rasterTicks_ = 0;  // spent rasterising in this frame (performance counter)
  std::uint64_t serials_ = 0;  // given to each texture made (SDL_SetTextureUserData)
  std::unique_ptr<StaticBackdrop> backdrop_;
  bool holding_ = false;  // this frame's draws go to the backdrop
  StaticBackdrop::Plan lastPlan_;
  std::unique_ptr<BackgroundRasters> background_;  // last: its worker stops first
};

}  // namespace tob
