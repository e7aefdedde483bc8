#include "platform/StaticBackdrop.h"

#include <algorithm>
#include <cstdlib>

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
  // Boxes that overlap are repaired as one: each box draws again what touches it and is read
  // back on its own (pictures side by side in the bag's column make a box each).
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < build.damage.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < build.damage.size() && !merged; ++j)
        if (build.damage[i].overlaps(build.damage[j])) {
          build.damage[i] = build.damage[i].united(build.damage[j]);
          build.damage.erase(build.damage.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
        }
  }
  build.kind = ordered && area < double(w) * h ? Plan::Kind::Repair : Plan::Kind::Rebuild;
  if (build.kind == Plan::Kind::Rebuild) build.damage.clear();
  return build;
}

SDL_Rect StaticBackdrop::box(const Rect& r) {
  return SDL_Rect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}

void StaticBackdrop::begin(int w, int h, unsigned rgb) {
  w_ = std::max(w, 1);
  h_ = std::max(h, 1);
  rgb_ = rgb;
  frame_.clear();
}

void StaticBackdrop::clear(const SDL_Rect* box) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, Uint8(rgb_ >> 16), Uint8(rgb_ >> 8), Uint8(rgb_), 255);
  if (box) SDL_RenderFillRect(renderer_, box);
  else SDL_RenderClear(renderer_);
}

void StaticBackdrop::drawBackdrop(const Plan& p, const std::function<void(const QuadDraw&)>& draw, const Rect* only) {
  for (std::size_t i = 0; i < frame_.size(); ++i)
    if (p.inBackdrop[i] && (!only || frame_[i].pixels().overlaps(*only))) draw(frame_[i]);
}

bool StaticBackdrop::fitTexture() {
  now_.valid = false;
  int tw = 0, th = 0;
  if (now_.texture && SDL_QueryTexture(now_.texture.get(), nullptr, nullptr, &tw, &th) == 0 && tw == w_ && th == h_)
    return true;
  now_.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w_, h_));
  if (!now_.texture) return false;
  // Copied pixel for pixel, replacing what is beneath.
  SDL_SetTextureBlendMode(now_.texture.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(now_.texture.get(), SDL_ScaleModeNearest);
  return true;
}

bool StaticBackdrop::capture(const SDL_Rect& box) {
  if (box.w <= 0 || box.h <= 0) return true;
  pixels_.resize(static_cast<std::size_t>(box.w) * static_cast<std::size_t>(box.h));
  return SDL_RenderReadPixels(renderer_, &box, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), box.w * 4) == 0 &&
         SDL_UpdateTexture(now_.texture.get(), &box, pixels_.data(), box.w * 4) == 0;
}

const StaticBackdrop::Plan& StaticBackdrop::finish(const std::function<void(const QuadDraw&)>& draw) {
  // Settled: in each of the last frames, as in this one.
  auto settled = [this](const QuadDraw& d) {
    return recent_.size() + 1 >= kSettleFrames &&
           std::all_of(recent_.begin(), recent_.end(), [&](const auto& s) { return s.count(d) > 0; });
  };
  plan_ = plan(frame_, now_.draws, fits(now_), settled, w_, h_);
  // The kept backdrop instead, when the frame has gone back to it or nearly.
  auto area = [](const Plan& p) {
    double a = 0;
    for (const Rect& r : p.damage) a += r.w * r.h;
    return a;
  };
  if (plan_.kind != Plan::Kind::Reuse && fits(kept_)) {
    Plan back = plan(frame_, kept_.draws, true, settled, w_, h_);
    bool better = back.kind == Plan::Kind::Reuse ||
                  (back.kind == Plan::Kind::Repair &&
                   (plan_.kind != Plan::Kind::Repair || area(back) < area(plan_)));
    if (better) {
      std::swap(now_, kept_);
      plan_ = std::move(back);
    }
  }
  if (plan_.kind == Plan::Kind::Rebuild) {
    // The backdrop replaced is kept; the new one takes the texture of the one kept before.
    if (fits(now_)) std::swap(now_, kept_);
    if (!fitTexture()) plan_ = Plan{};
  }
  switch (plan_.kind) {
    case Plan::Kind::Direct:
      clear(nullptr);
      for (const QuadDraw& d : frame_) draw(d);
      break;
    case Plan::Kind::Reuse:
      SDL_RenderCopy(renderer_, now_.texture.get(), nullptr, nullptr);
      break;
    case Plan::Kind::Rebuild: {
      clear(nullptr);
      drawBackdrop(plan_, draw, nullptr);
      now_.valid = capture(SDL_Rect{0, 0, w_, h_});
      break;
    }
    case Plan::Kind::Repair: {
      // Each damaged box is cleared and every draw of the backdrop that touches it drawn again,
      // clipped to it: inside the box the pixels are those of the whole backdrop drawn anew.
      SDL_RenderCopy(renderer_, now_.texture.get(), nullptr, nullptr);
      for (const Rect& r : plan_.damage) {
        SDL_Rect b = box(r);
        SDL_RenderSetClipRect(renderer_, &b);
        clear(&b);
        drawBackdrop(plan_, draw, &r);
      }
      SDL_RenderSetClipRect(renderer_, nullptr);
      now_.valid = std::all_of(plan_.damage.begin(), plan_.damage.end(), [&](const Rect& r) { return capture(box(r)); });
      break;
    }
  }
  if (plan_.kind == Plan::Kind::Rebuild || plan_.kind == Plan::Kind::Repair) {
    now_.draws.clear();
    for (std::size_t i = 0; i < frame_.size(); ++i)
      if (plan_.inBackdrop[i]) now_.draws.push_back(frame_[i]);
    now_.w = w_, now_.h = h_, now_.rgb = rgb_;
  }
  // What the backdrop left out follows it, in its order; the frame is whole either way.
  if (plan_.kind != Plan::Kind::Direct)
    for (std::size_t i = 0; i < frame_.size(); ++i)
      if (!plan_.inBackdrop[i]) draw(frame_[i]);
  if (!now_.valid) now_.draws.clear();
  if (report_ && plan_.kind != Plan::Kind::Direct) checkAgainstDirect(draw);
  if (kSettleFrames > 1) {
    if (recent_.size() + 1 >= kSettleFrames) recent_.erase(recent_.begin());
    recent_.emplace_back(frame_.begin(), frame_.end());
  }
  frame_.clear();
  return plan_;
}

void StaticBackdrop::checkAgainstDirect(const std::function<void(const QuadDraw&)>& draw) {
  static const char* const kinds[] = {"direct", "reuse", "repair", "rebuild"};
  std::string kind = kinds[static_cast<int>(plan_.kind)];
  std::size_t n = static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_);
  std::vector<Uint32> composed(n), direct(n);
  bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, composed.data(), w_ * 4) == 0;
  clear(nullptr);
  for (const QuadDraw& d : frame_) draw(d);
  read = read && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, direct.data(), w_ * 4) == 0;
  if (!read) {
    report_("frame check: " + kind + ", cannot read the output: " + SDL_GetError());
    return;
  }
  std::size_t differ = 0;
  int worst = 0, l = w_, t = h_, r = -1, b = -1;
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      Uint32 p = composed[std::size_t(y) * w_ + x], q = direct[std::size_t(y) * w_ + x];
      if (((p ^ q) & 0xffffff) == 0) continue;
      ++differ;
      for (int s = 0; s < 24; s += 8) worst = std::max(worst, std::abs(int((p >> s) & 255) - int((q >> s) & 255)));
      l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
    }
  if (differ == 0) {
    report_("frame check: " + kind + ", same");
    return;
  }
  report_("frame check: " + kind + ", " + std::to_string(differ) + " pixels differ, in (" + std::to_string(l) + ", " +
          std::to_string(t) + ")-(" + std::to_string(r) + ", " + std::to_string(b) + "), by up to " +
          std::to_string(worst));
}

void StaticBackdrop::drop() {
  now_ = Composed{};
  kept_ = Composed{};
  recent_.clear();
}

}  // namespace tob
