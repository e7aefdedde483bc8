/*
 * Paints the runtime's stage into an off-screen canvas for screenshots, and lets real time pass
 * while download completions run on the calling thread. The canvas is made in the constructor; if
 * that throws, the message is traced and the next screenshot tries again.
 */
#include "HeadlessDriverHost.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/Renderer.h"
#include "platform/CompletionQueue.h"
#include "platform/HeadlessCanvas.h"
#include "platform/StagePainter.h"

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

// Defined here because the header only forward-declares HeadlessCanvas, and unique_ptr needs the
// complete type to delete it.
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
  canvas_->canvas().setFit(fit_);
  StagePainter::paint(runtime_.stage(), canvas_->canvas(), library_.stage().background);
  return canvas_->savePng(file);
}

// The end time is fixed once, so time spent in completions counts towards the sleep. Pending
// completions run before the time check, so even a sleep of 0 ms hands over what is waiting.
void HeadlessDriverHost::sleepReal(std::int64_t ms) {
  using Clock = std::chrono::steady_clock;
  auto end = Clock::now() + std::chrono::milliseconds(std::max<std::int64_t>(ms, 0));
  if (!completions_) {
    std::this_thread::sleep_until(end);
    return;
  }
  for (;;) {
    completions_->runPending();
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    if (left.count() <= 0) break;
    completions_->waitFor(left);
  }
}

}  // namespace tob::driver
