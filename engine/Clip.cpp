#include "Clip.h"

#include <algorithm>

#include "Runtime.h"

namespace tob {

namespace {
const std::map<std::string, int> kNoLabels;

double easeKey(KeyEase e, double t) {
  switch (e) {
    case KeyEase::Linear: return t;
    case KeyEase::In: return t * t;
    case KeyEase::Out: return t * (2 - t);
    case KeyEase::InOut: return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
  }
  return t;
}

// The value of one property at `frame`, interpolated between the keys that set it.
std::optional<double> keyed(const Placement& p, int frame, std::optional<double> TransformSpec::*field) {
  std::optional<double> v = p.base.*field;
  int vFrame = p.from;
  for (const auto& k : p.keys) {
    auto kv = k.values.*field;
    if (!kv) continue;
    if (k.frame <= frame) {
      v = kv;
      vFrame = k.frame;
      continue;
    }
    if (!v) return kv;  // no earlier value: hold the first key's
    double t = easeKey(k.ease, double(frame - vFrame) / double(k.frame - vFrame));
    return *v + (*kv - *v) * t;
  }
  return v;
}
}  // namespace

void Clip::bind(const Symbol* symbol, std::string className, nlohmann::json params) {
  symbol_ = symbol;
  className_ = std::move(className);
  params_ = params.is_object() ? std::move(params) : nlohmann::json::object();
  frame_ = 1;
  playing_ = totalFrames() > 1;
}

void Clip::buildFirstFrame() {
  reconcile(0, 1);
  pendingEnter_ = true;
}

std::string Clip::currentLabel() const {
  std::string best;
  int bestFrame = 0;
  for (const auto& [label, f] : labels())
    if (f <= frame_ && f > bestFrame) {
      best = label;
      bestFrame = f;
    }
  return best;
}

int Clip::frameOf(std::string_view label) const {
  auto& l = labels();
  auto it = l.find(std::string(label));
  return it == l.end() ? 0 : it->second;
}

const std::map<std::string, int>& Clip::labels() const { return symbol_ ? symbol_->labels : kNoLabels; }

bool Clip::gotoAndStop(std::string_view label) {
  int f = frameOf(label);
  if (f) goTo(f, false);
  return f != 0;
}

bool Clip::gotoAndPlay(std::string_view label) {
  int f = frameOf(label);
  if (f) goTo(f, true);
  return f != 0;
}

void Clip::nextFrameAndPlay() { goTo(frame_ >= totalFrames() ? 1 : frame_ + 1, true); }

void Clip::addFrameScript(int frame, std::function<void()> fn) {
  scripts_[frame].push_back(std::make_shared<std::function<void()>>(std::move(fn)));
}

int Clip::paramInt(const std::string& key, int fallback) const {
  auto it = params_.find(key);
  return it != params_.end() && it->is_number() ? it->get<int>() : fallback;
}

std::string Clip::paramString(const std::string& key, const std::string& fallback) const {
  auto it = params_.find(key);
  return it != params_.end() && it->is_string() ? it->get<std::string>() : fallback;
}

std::vector<int> Clip::paramInts(const std::string& key) const {
  std::vector<int> out;
  auto it = params_.find(key);
  if (it != params_.end() && it->is_array())
    for (const auto& v : *it)
      if (v.is_number()) out.push_back(v.get<int>());
  return out;
}

void Clip::goTo(int frame, bool play) {
  frame = std::clamp(frame, 1, totalFrames());
  playing_ = play && totalFrames() > 1;
  if (pendingEnter_ && !parent()) {
    // Not shown yet (made by code or in onCreated): its children follow now, and the scripts of
    // the frame it is on run when it is added to a parent.
    if (frame != frame_) {
      int old = frame_;
      frame_ = frame;
      ++serial_;
      reconcile(old, frame);
    }
    return;
  }
  if (frame == frame_) {
    // Going to the frame already shown changes nothing and runs no script.
    if (pendingEnter_) runPendingEnter();
    return;
  }
  Ptr keep = self();
  pendingEnter_ = false;
  int old = frame_;
  frame_ = frame;
  std::uint64_t serial = ++serial_;
  DisplayObject* parentThen = parent();
  reconcile(old, frame);
  if (!runChildrenPending(serial, parentThen)) return;
  runScripts(frame);
}

void Clip::runPendingEnter() {
  if (!pendingEnter_) return;
  Ptr keep = self();
  pendingEnter_ = false;
  std::uint64_t serial = serial_;
  if (!runChildrenPending(serial, parent())) return;
  runScripts(frame_);
}

bool Clip::runChildrenPending(std::uint64_t serial, DisplayObject* parentThen) {
  // A child's script may take an ancestor of this clip off the stage: nothing more runs here then.
  bool wasOnStage = onStage();
  auto still = [&] { return serial_ == serial && parent() == parentThen && (!wasOnStage || onStage()); };
  std::vector<Ptr> now(children().begin(), children().end());
  for (const auto& c : now) {
    if (c->parent() != this || !c->pendingEnter()) continue;
    c->runPendingEnter();
    if (!still()) return false;
  }
  return still();
}

void Clip::runScripts(int frame) {
  auto it = scripts_.find(frame);
  if (it == scripts_.end()) return;
  if (Runtime* rt = runtime()) rt->noteScriptRan();
  auto fns = it->second;  // a script may add scripts
  std::uint64_t serial = serial_;
  DisplayObject* parentThen = parent();
  bool wasOnStage = onStage();
  for (const auto& fn : fns) {
    (*fn)();
    // A script that moved the clip to another frame (whose scripts have run), took it off its
    // parent or took an ancestor off the stage ends this frame's work.
    if (serial_ != serial || parent() != parentThen || (wasOnStage && !onStage())) return;
  }
}

void Clip::reconcile(int oldFrame, int newFrame) {
  if (!symbol_) return;
  Runtime* rt = runtime();
  // Children whose span does not hold the new frame leave.
  std::vector<Ptr> now(children().begin(), children().end());
  for (const auto& c : now) {
    const Placement* p = c->placement();
    if (p && c->parent() == this && !p->covers(newFrame)) removeChild(c.get());
  }
  // Children whose span begins to hold the frame are made anew; kept ones follow their motion.
  for (const auto& layer : symbol_->layers)
    for (const auto& p : layer.items) {
      if (!p.covers(newFrame)) continue;
      if (p.covers(oldFrame)) {
        if (p.keys.empty()) continue;
        for (const auto& c : children())
          if (c->placement() == &p) applyMotion(*c, p, newFrame);
        continue;
      }
      if (!rt) continue;
      Ptr c = rt->instantiate(p);
      if (!c) continue;
      c->setPlacement(&p);
      if (!p.keys.empty()) applyMotion(*c, p, newFrame);
      insertByDepth(c, std::int64_t(p.layer) * 100000 + p.index);
    }
}

void Clip::applyMotion(DisplayObject& c, const Placement& p, int frame) const {
  if (auto v = keyed(p, frame, &TransformSpec::x)) c.x = *v;
  if (auto v = keyed(p, frame, &TransformSpec::y)) c.y = *v;
  if (auto v = keyed(p, frame, &TransformSpec::scaleX)) c.scaleX = *v;
  if (auto v = keyed(p, frame, &TransformSpec::scaleY)) c.scaleY = *v;
  if (auto v = keyed(p, frame, &TransformSpec::rotation)) c.rotation = *v;
  if (auto v = keyed(p, frame, &TransformSpec::alpha)) c.alpha = *v;
  std::optional<bool> vis = p.base.visible;
  for (const auto& k : p.keys)
    if (k.frame <= frame && k.values.visible) vis = k.values.visible;
  if (vis) c.visible = *vis;
}

}  // namespace tob
