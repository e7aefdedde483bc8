/*
 * Stateless integer geometry: defaultSize gives a size at the origin, which still needs onScreen
 * to shrink and centre it.
 */
#include "platform/WindowPlacement.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tob {

WindowPlacement::Rect WindowPlacement::defaultSize(const Rect& usable, int stageW, int stageH, double share) {
  int g = std::gcd(std::max(stageW, 1), std::max(stageH, 1));
  int stepW = std::max(stageW, 1) / g, stepH = std::max(stageH, 1) / g;
  // An 800x480 stage steps by 5x3; in 1280x720 at 0.8, min(204.8, 192) gives 192 steps, so
  // 960x576.
  int steps = static_cast<int>(std::floor(std::min(share * usable.w / stepW, share * usable.h / stepH)));
  steps = std::max(steps, 1);
  return {0, 0, steps * stepW, steps * stepH};
}

WindowPlacement::Rect WindowPlacement::onScreen(const Rect& usable, int w, int h, const Frame& frame) {
  // At least 1 pixel of room remains under an oversized frame, because std::clamp below needs its
  // upper bound not under 1.
  int roomW = std::max(usable.w - frame.left - frame.right, 1), roomH = std::max(usable.h - frame.top - frame.bottom, 1);
  w = std::max(w, 1);
  h = std::max(h, 1);
  if (w > roomW || h > roomH) {
    double k = std::min(static_cast<double>(roomW) / w, static_cast<double>(roomH) / h);
    w = std::clamp(static_cast<int>(std::floor(w * k)), 1, roomW);
    // Flooring can reach 0: 1000x1 in a room 500 wide has k = 0.5, and the height is raised to 1.
    h = std::clamp(static_cast<int>(std::floor(h * k)), 1, roomH);
  }
  return {usable.x + frame.left + (roomW - w) / 2, usable.y + frame.top + (roomH - h) / 2, w, h};
}

}  // namespace tob
