#pragma once
// A decoration that shows how a thing looks before and after a piece of progress elsewhere (the
// square's fountain, full until its tiles are solved in the close-up): frame 1 while its flag
// (param "flag") is false, its last frame once it holds. It takes no pointer of its own.
#include "engine/Clip.h"
#include "engine/Runtime.h"
#include "state/Gamevar.h"

namespace tob::game {

class FlagLook : public Clip {
 public:
  void onCreated() override {
    addFrameScript(1, [this] {
      stop();
      std::string flag = paramString("flag");
      if (!Gamevar::isFlag(flag)) {
        if (Runtime* rt = runtime()) rt->trace("look '" + name() + "' has no flag; it stays as it is");
        return;
      }
      if (Gamevar::flag(flag)) gotoAndStop(lastFrame());
    });
  }
};

}  // namespace tob::game
