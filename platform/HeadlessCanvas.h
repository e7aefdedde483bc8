#pragma once
// A canvas that draws into a picture in memory, with SDL's software renderer: no window and no
// video driver. For headless runs, screenshots and tests.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/SdlCanvas.h"

namespace tob {

class HeadlessCanvas : public Canvas {
 public:
  // A picture of `width` x `height` pixels that the stage fills. Throws std::runtime_error when
  // SDL cannot make it.
  HeadlessCanvas(int width, int height, const Library& library, TraceLog& log);
  ~HeadlessCanvas() override;
  HeadlessCanvas(const HeadlessCanvas&) = delete;
  HeadlessCanvas& operator=(const HeadlessCanvas&) = delete;

  void clear(unsigned rgb) override { canvas_->clear(rgb); }
  void drawArt(const ArtDef& art, const Matrix& m, double alpha, const Glow* glow) override {
    canvas_->drawArt(art, m, alpha, glow);
  }
  void drawText(const TextObject& text, const Matrix& m, double alpha) override { canvas_->drawText(text, m, alpha); }
  void finish() override { canvas_->finish(); }

  // Writes the picture as a PNG; false (and a trace line) when it cannot.
  bool savePng(const std::string& path);
  // The colour at a pixel as 0xRRGGBB; 0 outside the picture.
  std::uint32_t pixel(int x, int y);
  int width() const;
  int height() const;
  SdlCanvas& canvas() { return *canvas_; }

 private:
  TraceLog& log_;
  SurfacePtr surface_;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlCanvas> canvas_;
};

}  // namespace tob
