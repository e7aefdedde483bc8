/*
 * Renders the stage straight to the output or, when the kept shape leaves edges, renders it twice:
 * first into a small texture, then at full size. The texture is then stretched over the edge bands
 * and dimmed. Without an output size or a usable texture, only the plain render happens.
 */
#include "platform/StagePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/Renderer.h"

namespace tob {

void StagePainter::paint(Stage& stage, SdlCanvas& canvas, unsigned background) {
  SDL_Renderer* r = canvas.renderer();
  int w = 0, h = 0;
  if (canvas.fit() != StageView::Fit::Keep || SDL_GetRendererOutputSize(r, &w, &h) != 0) {
    Renderer::render(stage, canvas, background);
    return;
  }
  StageView view(stage.stageWidth(), stage.stageHeight(), w, h, StageView::Fit::Keep);
  SDL_Texture* small = view.hasEdges() ? SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                                          kEdgeWidth, kEdgeHeight)
                                       : nullptr;
  if (small && SDL_SetRenderTarget(r, small) == 0) {
    // Fill squeezes the whole stage into the texture; target and fit are both put back before the
    // full-size render.
    canvas.setFit(StageView::Fit::Fill);
    Renderer::render(stage, canvas, background);
    SDL_SetRenderTarget(r, nullptr);
    canvas.setFit(StageView::Fit::Keep);
  } else if (small) {
    SDL_DestroyTexture(small);
    small = nullptr;
  }
  Renderer::render(stage, canvas, background);
  if (!small) return;
  // The small frame covers the whole output, centred as the picture is; only the edges show it.
  double cover = std::max(w / stage.stageWidth(), h / stage.stageHeight());
  double cw = stage.stageWidth() * cover, ch = stage.stageHeight() * cover;
  // Rounding outward leaves no gap: a 400x300 stage on 1600x900 has cover 4, so this is 0, -150,
  // 1601, 1201.
  SDL_Rect all{static_cast<int>(std::floor((w - cw) / 2)), static_cast<int>(std::floor((h - ch) / 2)),
               static_cast<int>(std::ceil(cw)) + 1, static_cast<int>(std::ceil(ch)) + 1};
  Rect pic = view.picture();
  int px = static_cast<int>(std::lround(pic.x)), py = static_cast<int>(std::lround(pic.y));
  int pw = static_cast<int>(std::lround(pic.w)), ph = static_cast<int>(std::lround(pic.h));
  // The edges lie left and right when px > 0, otherwise above and below.
  SDL_Rect bands[2] = {px > 0 ? SDL_Rect{0, 0, px, h} : SDL_Rect{0, 0, w, py},
                       px > 0 ? SDL_Rect{px + pw, 0, w - px - pw, h} : SDL_Rect{0, py + ph, w, h - py - ph}};
  SDL_SetTextureScaleMode(small, SDL_ScaleModeLinear);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r, 20, 12, 24, kEdgeDim);
  for (const SDL_Rect& band : bands) {
    if (band.w <= 0 || band.h <= 0) continue;
    // The clip keeps the stretched copy off the picture already drawn.
    SDL_RenderSetClipRect(r, &band);
    SDL_RenderCopy(r, small, nullptr, &all);
    SDL_RenderFillRect(r, &band);
  }
  SDL_RenderSetClipRect(r, nullptr);
  SDL_DestroyTexture(small);
}

}  // namespace tob
