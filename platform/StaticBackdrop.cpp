#include "platform/StaticBackdrop.h"

#include <algorithm>

namespace tob {

namespace {
// Walks the frame bottom up: a draw goes into the backdrop when `joins` takes it and no draw
// left out beneath it overlaps it (drawn after the backdrop, that one would then cover it).
std::vector<bool> pick(const std::vector<QuadDraw>& frame, const std::function<bool(const QuadDraw&)>& joins,
                       std::size_t* count) {
  std::vector<bool> in(frame.size(), false);
  std::vector<Rect> out;
  *count = 0;
  for (std::size_t i = 0; i < frame.size(); ++i) {
    Rect r = frame[i].pixels();
    bool covered = std::any_of(out.begin(), out.end(), [&](const Rect& o) { return o.overlaps(r); });
    if (!covered && joins(frame[i])) {
      in[i] = true;
      ++*count;
    } else {
      out.push_back(r);
    }
  }
  return in;
}
}  // namespace

StaticBackdrop::Plan StaticBackdrop::plan(const std::vector<QuadDraw>& frame, const std::vector<QuadDraw>& composed,
                                          bool composedValid, const std::function<bool(const QuadDraw&)>& settled) {
  Plan reuse;
  bool fits = false;
  if (composedValid && !composed.empty()) {
    std::size_t next = 0;
    reuse.inBackdrop = pick(frame, [&](const QuadDraw& d) {
      if (next == composed.size() || d != composed[next]) return false;
      ++next;
      return true;
    }, &reuse.draws);
    fits = reuse.draws == composed.size();
  }
  Plan build;
  build.inBackdrop = pick(frame, settled, &build.draws);
  if (fits && build.draws < composed.size() + kMinDraws) {
    reuse.kind = Plan::Kind::Reuse;
    return reuse;
  }
  if (build.draws < kMinDraws) return Plan{};
  build.kind = Plan::Kind::Rebuild;
  if (fits) {
    // It grows when the backdrop's draws come first among the settled ones, in the same order.
    std::size_t n = 0;
    build.grows = true;
    for (std::size_t i = 0; i < frame.size() && n < composed.size(); ++i) {
      if (!build.inBackdrop[i]) continue;
      if (frame[i] != composed[n++]) {
        build.grows = false;
        break;
      }
    }
  }
  return build;
}

void StaticBackdrop::begin(int w, int h, unsigned rgb) {
  w_ = std::max(w, 1);
  h_ = std::max(h, 1);
  rgb_ = rgb;
  frame_.clear();
}

void StaticBackdrop::clear() {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, Uint8(rgb_ >> 16), Uint8(rgb_ >> 8), Uint8(rgb_), 255);
  SDL_RenderClear(renderer_);
}

bool StaticBackdrop::compose(const Plan& p, const std::function<void(const QuadDraw&)>& draw) {
  bool grows = p.grows && valid_;
  valid_ = false;
  if (!texture_ || textureW_ != w_ || textureH_ != h_) {
    grows = false;
    texture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w_, h_));
    textureW_ = w_, textureH_ = h_;
    if (!texture_) {
      textureW_ = textureH_ = 0;
      return false;
    }
    // Copied pixel for pixel, replacing what is beneath.
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
  }
  if (SDL_SetRenderTarget(renderer_, texture_.get()) != 0) return false;
  if (!grows) {
    clear();
    composed_.clear();
  }
  // Growing, the backdrop's draws come first among those of the plan: only the rest is drawn.
  std::size_t skip = composed_.size();
  for (std::size_t i = 0; i < frame_.size(); ++i) {
    if (!p.inBackdrop[i]) continue;
    if (skip > 0) {
      --skip;
      continue;
    }
    draw(frame_[i]);
    composed_.push_back(frame_[i]);
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  composedRgb_ = rgb_;
  valid_ = true;
  return true;
}

const StaticBackdrop::Plan& StaticBackdrop::finish(const std::function<void(const QuadDraw&)>& draw) {
  // Settled: in each of the last frames, as in this one.
  auto settled = [this](const QuadDraw& d) {
    return recent_.size() + 1 >= kSettleFrames &&
           std::all_of(recent_.begin(), recent_.end(), [&](const auto& s) { return s.count(d) > 0; });
  };
  bool sameOutput = textureW_ == w_ && textureH_ == h_ && composedRgb_ == rgb_;
  plan_ = plan(frame_, composed_, valid_ && sameOutput, settled);
  if (plan_.kind == Plan::Kind::Rebuild && !compose(plan_, draw)) plan_ = Plan{};
  if (plan_.kind == Plan::Kind::Direct) {
    clear();
    for (const QuadDraw& d : frame_) draw(d);
  } else {
    SDL_RenderCopy(renderer_, texture_.get(), nullptr, nullptr);
    for (std::size_t i = 0; i < frame_.size(); ++i)
      if (!plan_.inBackdrop[i]) draw(frame_[i]);
  }
  if (kSettleFrames > 1) {
    if (recent_.size() + 1 >= kSettleFrames) recent_.erase(recent_.begin());
    recent_.emplace_back(frame_.begin(), frame_.end());
  }
  frame_.clear();
  return plan_;
}

void StaticBackdrop::drop() {
  texture_.reset();
  textureW_ = textureH_ = 0;
  valid_ = false;
  composed_.clear();
  recent_.clear();
}

}  // namespace tob
