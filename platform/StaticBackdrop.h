#pragma once
// The still part of a frame, composed once into one texture of the output's size. A frame's
// draws are held back until it is finished; the draws that have stood still for the last few
// frames (the scene and whatever lies still on it) are drawn into the backdrop once, and every
// frame that has those same draws copies the backdrop (opaque, pixel for pixel) and draws only
// the others, in their order.
//
// A draw that moves may lie beneath still ones (a flickering flame low in the scene): it is
// drawn after the backdrop, which is the same picture as long as no still draw above it in the
// frame touches its pixels; a still draw that does is left out of the backdrop too. So what is
// seen does not change: the same draws go through the same renderer, the ones that overlap in
// the same order, some only into the texture first.
//
// The backdrop takes in only draws that have stood still for kSettleFrames frames, so that a
// picture that moves every other frame does not have it redrawn at every frame. When a draw
// joins it or leaves it (a tile picked up, a door that starts to swing), only the pixels that
// draw touches are composed anew in it (the renderer clipped to them), not the whole backdrop.
//
// The backdrop is composed on the output itself, as the frame is drawn there, and read back
// into the texture before the draws left out of it follow: its pixels are the output's own. (A
// target texture would not do: its rows run the other way in OpenGL, and a picture drawn into
// it, even mirrored to match, has its corners and texture coordinates rounded otherwise, which
// shows as pixels one step off here and there.) Reading back costs a whole output's pixels when
// the backdrop is made and only the repaired boxes after that.
//
// The backdrop a new one replaces is kept beside it, so that a frame that goes back to it (a
// panel or a close-up closed over a scene that stood still meanwhile) reuses it at once instead
// of composing the scene again.
#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/QuadDraw.h"
#include "platform/SdlPtr.h"

namespace tob {

class StaticBackdrop {
 public:
  // The fewest draws worth composing: one picture is as quick to draw as its copy.
  static constexpr std::size_t kMinDraws = 2;
  // The frames a draw must stand still before the backdrop grows to hold it.
  static constexpr std::size_t kSettleFrames = 3;

  // What a finished frame does with the backdrop.
  struct Plan {
    enum class Kind { Direct, Reuse, Repair, Rebuild } kind = Kind::Direct;
    std::vector<bool> inBackdrop;  // for each draw of the frame (all but Direct)
    std::size_t draws = 0;         // how many of them
    std::vector<Rect> damage;      // Repair: the output pixels to compose anew
  };
  // The plan for `frame` on an output of w x h pixels, given the draws in the backdrop
  // (`composed`, usable when `composedValid`) and which draws have settled: reuse the backdrop
  // when the frame has all its draws, unless at least kMinDraws more have settled; else repair
  // it where draws joined or left it, or make it anew when that is most of the output; else
  // (fewer than kMinDraws to hold) draw directly. A draw goes into the backdrop only when no
  // draw left out of it beneath it overlaps it.
  static Plan plan(const std::vector<QuadDraw>& frame, const std::vector<QuadDraw>& composed, bool composedValid,
                   const std::function<bool(const QuadDraw&)>& settled, int w, int h);

  explicit StaticBackdrop(SDL_Renderer* renderer) : renderer_(renderer) {}

  // A frame begins on an output of w x h pixels, cleared to `rgb`.
  void begin(int w, int h, unsigned rgb);
  // Holds a draw back for `finish`.
  void add(const QuadDraw& d) { frame_.push_back(d); }
  // Draws the frame: the backdrop and the draws not in it, or all of them; `draw` puts one draw
  // on the renderer's current target. Returns what was done.
  const Plan& finish(const std::function<void(const QuadDraw&)>& draw);
  // Forgets the backdrop (the renderer lost its textures).
  void drop();
  // From now on every frame drawn through the backdrop is read back, drawn once more directly
  // (what the output then shows) and read again, and `report` gets one line for it: "frame
  // check: same" or how the two pictures differ. Slow: for checking that the backdrop changes
  // nothing that is seen (bench/frametimes.sh CHECK=1).
  void check(std::function<void(const std::string&)> report) { report_ = std::move(report); }

 private:
  void clear(const SDL_Rect* box);  // the whole output, or one box of it
  // Draws the frame's draws that go into the backdrop, or those of them that touch `only`.
  void drawBackdrop(const Plan& p, const std::function<void(const QuadDraw&)>& draw, const Rect* only);
  // A backdrop: its texture, what it was composed for and of, and whether it holds that.
  struct Composed {
    TexturePtr texture;
    int w = 0, h = 0;
    unsigned rgb = 0;
    bool valid = false;
    std::vector<QuadDraw> draws;
  };
  // Whether `c` was composed for this frame's output.
  bool fits(const Composed& c) const { return c.valid && c.w == w_ && c.h == h_ && c.rgb == rgb_; }
  // Makes sure the texture has the output's size; false when it cannot be made.
  bool fitTexture();
  // Reads `box` of the output into the texture; false when it cannot.
  bool capture(const SDL_Rect& box);
  static SDL_Rect box(const Rect& r);
  // The output now against the frame drawn directly; draws it so and reports.
  void checkAgainstDirect(const std::function<void(const QuadDraw&)>& draw);

  SDL_Renderer* renderer_;
  Composed now_, kept_;  // the backdrop in use, and the one it replaced
  int w_ = 0, h_ = 0;
  unsigned rgb_ = 0;
  std::vector<QuadDraw> frame_;
  std::vector<Uint32> pixels_;  // read back from the output
  std::function<void(const std::string&)> report_;
  // The draws of the last kSettleFrames - 1 frames, newest last.
  std::vector<std::unordered_set<QuadDraw, QuadDraw::Hash>> recent_;
  Plan plan_;
};

}  // namespace tob
