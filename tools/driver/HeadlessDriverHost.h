#pragma once
// The driver host of a headless run: waiting advances the virtual clock at once, the pointer is
// the runtime's own pointer input, screenshots come from the software renderer at the chosen
// size, and a real pause (`sleep`) lets real time pass while finished downloads are handed to the
// game; it is the only time they are.
#include <memory>

#include "DriverHost.h"
#include "platform/StageView.h"
#include "engine/Library.h"
#include "engine/Runtime.h"

namespace tob {
class CompletionQueue;
class HeadlessCanvas;
}

namespace tob::driver {

class HeadlessDriverHost : public DriverHost {
 public:
  // How screenshots show the stage: filling the picture, or keeping its shape (the setting).
  void setFit(StageView::Fit fit) { fit_ = fit; }
  // Screenshots are `width` x `height` pixels, the stage stretched to fill them.
  HeadlessDriverHost(Runtime& runtime, const Library& library, int width = 800, int height = 480);
  ~HeadlessDriverHost() override;

  void wait(std::int64_t ms) override { runtime_.advance(ms); }
  bool screenshot(const std::string& file) override;
  // Waits `ms` of real time, running the downloads' answers as they come; the clock stays.
  void sleepReal(std::int64_t ms) override;
  void move(Point p) override { runtime_.pointer().move(p); }
  void press(Point p) override { runtime_.pointer().press(p); }
  void release(Point p) override { runtime_.pointer().release(p); }
  void leave() override { runtime_.pointer().leave(); }
  // Where finished downloads wait for the display thread (null: none).
  void setCompletions(CompletionQueue* q) { completions_ = q; }

 private:
  Runtime& runtime_;
  const Library& library_;
  int width_, height_;
  CompletionQueue* completions_ = nullptr;
  StageView::Fit fit_ = StageView::Fit::Fill;
  std::unique_ptr<HeadlessCanvas> canvas_;  // made at the first screenshot, reused for its picture cache
};

}  // namespace tob::driver
