#pragma once
// The few keys the game answers: the host turns its own key events (Escape on a keyboard, the
// back action of a phone or a browser) into these. One handler (the root's) decides what a key
// does; a key it leaves alone goes back to the host, which may use it itself.
#include <functional>

namespace tob {

enum class Key {
  Back,  // Escape, or the back action: opens and closes the game's menu
};

class KeyInput {
 public:
  using Handler = std::function<bool(Key)>;  // true: the key was used
  void setHandler(Handler fn) { handler_ = std::move(fn); }
  // True when the game used the key.
  bool press(Key key) {
    Handler fn = handler_;  // a handler may replace itself
    return fn && fn(key);
  }

 private:
  Handler handler_;
};

}  // namespace tob
