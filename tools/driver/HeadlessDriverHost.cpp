#include "HeadlessDriverHost.h"

#include "engine/Renderer.h"
#include "platform/HeadlessCanvas.h"

namespace tob::driver {

HeadlessDriverHost::HeadlessDriverHost(Runtime& runtime, const Library& library, int width, int height)
    : runtime_(runtime), library_(library), width_(width), height_(height) {
  // Made at once: the canvas also measures text, so bounds are the same with or without shots.
  try {
    canvas_ = std::make_unique<HeadlessCanvas>(width_, height_, library_, runtime_.log());
  } catch (const std::exception& e) {
    runtime_.trace(std::string("screenshot canvas: ") + e.what());
  }
}

HeadlessDriverHost::~HeadlessDriverHost() = default;

bool HeadlessDriverHost::screenshot(const std::string& file) {
  if (!canvas_) {
    try {
      canvas_ = std::make_unique<HeadlessCanvas>(width_, height_, library_, runtime_.log());
    } catch (const std::exception& e) {
      runtime_.trace(std::string("screenshot: ") + e.what());
      return false;
    }
  }
  Renderer::render(runtime_.stage(), *canvas_, library_.stage().background);
  return canvas_->savePng(file);
}

}  // namespace tob::driver
