#include "platform/StaticBackdrop.h"

#include <algorithm>
#include <cstring>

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
                                          bool composedValid, const std::function<bool(const QuadDraw&)>& settled, int w,
                                          int h) {
  if (!composedValid || composed.empty()) {
    Plan build;
    build.inBackdrop = pick(frame, settled, &build.draws);
    if (build.draws < kMinDraws) return Plan{};
    build.kind = Plan::Kind::Rebuild;
    return build;
  }
  // Reused, the backdrop's draws must all be in the frame, in their order.
  Plan reuse;
  std::size_t next = 0;
  reuse.inBackdrop = pick(frame, [&](const QuadDraw& d) {
    if (next == composed.size() || d != composed[next]) return false;
    ++next;
    return true;
  }, &reuse.draws);
  bool fits = reuse.draws == composed.size();
  // What the backdrop would hold now: what it holds and is still drawn, and what has settled.
  std::unordered_map<QuadDraw, std::size_t, QuadDraw::Hash> index;
  for (std::size_t k = composed.size(); k-- > 0;) index[composed[k]] = k;
  Plan build;
  build.inBackdrop = pick(frame, [&](const QuadDraw& d) { return index.count(d) > 0 || settled(d); }, &build.draws);
  if (fits && build.draws < composed.size() + kMinDraws) {
    reuse.kind = Plan::Kind::Reuse;
    return reuse;
  }
  if (build.draws < kMinDraws) return Plan{};
  // Repaired where draws joined or left it; its draws that stay must keep their order.
  std::vector<bool> kept(composed.size(), false);
  std::size_t last = 0;
  bool ordered = true, any = false;
  double area = 0;
  Rect bounds = Rect::of(0, 0, w, h);
  auto damaged = [&](const QuadDraw& d) {
    Rect r = d.pixels();
    if (!r.overlaps(bounds)) return;
    double l = std::max(r.x, 0.0), t = std::max(r.y, 0.0);
    r = Rect::of(l, t, std::min(r.right(), double(w)) - l, std::min(r.bottom(), double(h)) - t);
    if (r.empty) return;
    area += r.w * r.h;
    build.damage.push_back(r);
  };
  for (std::size_t i = 0; i < frame.size(); ++i) {
    if (!build.inBackdrop[i]) continue;
    auto it = index.find(frame[i]);
    if (it == index.end() || kept[it->second]) {
      damaged(frame[i]);
      continue;
    }
    if (any && it->second < last) ordered = false;
    kept[it->second] = true;
    last = it->second;
    any = true;
  }
  for (std::size_t k = 0; k < composed.size(); ++k)
    if (!kept[k]) damaged(composed[k]);
  build.kind = ordered && area < double(w) * h ? Plan::Kind::Repair : Plan::Kind::Rebuild;
  if (build.kind == Plan::Kind::Rebuild) build.damage.clear();
  return build;
}

bool StaticBackdrop::targetsUpsideDown(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::strncmp(info.name, "opengl", 6) == 0;
}

QuadDraw StaticBackdrop::intoTexture(const QuadDraw& d) const {
  if (!upsideDown_) return d;
  QuadDraw m = d;
  m.m = Matrix{1, 0, 0, -1, 0, double(h_)} * d.m;
  return m;
}

SDL_Rect StaticBackdrop::intoTexture(const Rect& r) const {
  int x = static_cast<int>(r.x), y = static_cast<int>(r.y), w = static_cast<int>(r.w), h = static_cast<int>(r.h);
  return SDL_Rect{x, upsideDown_ ? h_ - y - h : y, w, h};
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

void StaticBackdrop::drawInto(const Plan& p, const std::function<void(const QuadDraw&)>& draw, const Rect* only) {
  for (std::size_t i = 0; i < frame_.size(); ++i)
    if (p.inBackdrop[i] && (!only || frame_[i].pixels().overlaps(*only))) draw(intoTexture(frame_[i]));
}

bool StaticBackdrop::compose(const Plan& p, const std::function<void(const QuadDraw&)>& draw) {
  bool repair = p.kind == Plan::Kind::Repair && valid_;
  valid_ = false;
  if (!texture_ || textureW_ != w_ || textureH_ != h_) {
    repair = false;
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
  if (repair) {
    // Each damaged box is cleared and every draw of the backdrop that touches it drawn again,
    // clipped to it: inside the box the pixels are those of the whole backdrop drawn anew.
    for (const Rect& r : p.damage) {
      SDL_Rect box = intoTexture(r);
      SDL_RenderSetClipRect(renderer_, &box);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, Uint8(rgb_ >> 16), Uint8(rgb_ >> 8), Uint8(rgb_), 255);
      SDL_RenderFillRect(renderer_, &box);
      drawInto(p, draw, &r);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
  } else {
    clear();
    drawInto(p, draw, nullptr);
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  composed_.clear();
  for (std::size_t i = 0; i < frame_.size(); ++i)
    if (p.inBackdrop[i]) composed_.push_back(frame_[i]);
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
  plan_ = plan(frame_, composed_, valid_ && sameOutput, settled, w_, h_);
  bool composes = plan_.kind == Plan::Kind::Rebuild || plan_.kind == Plan::Kind::Repair;
  if (composes && !compose(plan_, draw)) plan_ = Plan{};
  if (plan_.kind == Plan::Kind::Direct) {
    clear();
    for (const QuadDraw& d : frame_) draw(d);
  } else {
    SDL_RenderCopyEx(renderer_, texture_.get(), nullptr, nullptr, 0, nullptr,
                     upsideDown_ ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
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
