/*
 * Gives one-shot clips their flag check, their frame 1 behaviour and their input lock, with
 * readFlag() needed before frame 1 runs.
 */
#include "OneShotClip.h"

#include "engine/Runtime.h"
#include "state/Gamevar.h"

namespace tob::game {

// An `unlock` of 0 adds no unlocking script, so the lock from frame 2 outlasts the animation.
void OneShotClip::lockWhilePlaying(Clip& clip, int unlock, int stop) {
  clip.addFrameScript(2, [] { Gamevar::enablefalse(); });
  if (unlock) clip.addFrameScript(unlock, [] { Gamevar::enabletrue(); });
  Clip* c = &clip;
  clip.addFrameScript(stop, [c] { c->stop(); });
}

void OneShotClip::readFlag(const std::string& role) {
  flag_ = paramString("flag");
  if (Gamevar::isFlag(flag_)) return;
  if (runtime()) runtime()->trace(role + " '" + name() + "' has no flag");
  // From here flag_ is either empty or a registry name, so frame 1 can call Gamevar::flag()
  // without a throw.
  flag_.clear();
}

void OneShotClip::restOrListen(const std::string& child, EventType type, std::function<void()> act) {
  addFrameScript(1, [this, child, type, act] {
    stop();
    if (flag_.empty()) return;
    if (Gamevar::flag(flag_)) {
      gotoAndStop(lastFrame());
      return;
    }
    if (DisplayObject* c = this->child(child)) {
      c->handCursor = true;
      // Frame 1 can run again; dropping the earlier listener keeps one tap from running `act`
      // twice.
      c->off(listener_);
      listener_ = c->on(type, [act](PointerEvent&) { act(); });
    }
  });
}

void OneShotClip::stopListening(const std::string& child) {
  if (DisplayObject* c = this->child(child)) c->off(listener_);
}

}  // namespace tob::game
