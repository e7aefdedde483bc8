/*
 * Works out the stretch factors once: an 800-unit stage on a 1600-pixel output gives 2.
 */
#include "platform/StageView.h"

#include <algorithm>

namespace tob {

StageView::StageView(double stageWidth, double stageHeight, int outputWidth, int outputHeight)
    : w_(stageWidth),
      h_(stageHeight),
      sx_(std::max(outputWidth, 1) / stageWidth),
      sy_(std::max(outputHeight, 1) / stageHeight) {}

}  // namespace tob
