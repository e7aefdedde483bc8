/*
 * Works out once, on construction, the scale and offset between stage and output.
 */
#include "platform/StageView.h"

#include <algorithm>

namespace tob {

StageView::StageView(double stageWidth, double stageHeight, int outputWidth, int outputHeight, Fit fit)
    : w_(stageWidth),
      h_(stageHeight),
      outW_(std::max(outputWidth, 1)),
      outH_(std::max(outputHeight, 1)),
      sx_(outW_ / stageWidth),
      sy_(outH_ / stageHeight),
      fit_(fit) {
  if (fit == Fit::Keep) {
    // The smaller scale fits both axes: 400x300 on 1600x900 gives 3, with ox_ 200.
    sx_ = sy_ = std::min(sx_, sy_);
    ox_ = (outW_ - w_ * sx_) / 2;
    oy_ = (outH_ - h_ * sy_) / 2;
  }
}

}  // namespace tob
