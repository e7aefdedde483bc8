#pragma once
// Starts SDL, SDL_image and SDL_ttf for the life of the object and shuts them (and SDL_mixer)
// down after it. Create one before any other platform object and destroy it last.
#include <stdexcept>

namespace tob {

class SdlSystem {
 public:
  // `video` starts the video subsystem (a window); headless runs leave it off. Throws NoDisplay
  // when `video` is asked for and there is no display (SDL_VIDEODRIVER=offscreen or dummy asks
  // for a virtual one by name), std::runtime_error when SDL or SDL_ttf cannot start.
  explicit SdlSystem(bool video);
  ~SdlSystem();
  SdlSystem(const SdlSystem&) = delete;
  SdlSystem& operator=(const SdlSystem&) = delete;

  bool video() const { return video_; }

 private:
  bool video_;
};

}  // namespace tob
