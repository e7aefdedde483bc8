#pragma once
// Sound effects through SDL_mixer: every sound of the library is loaded when the player is made;
// each play takes a free channel of 16 (with all busy, it is left out). Without an
// audio device the game runs silently after one trace line.
#include <map>
#include <set>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/Library.h"
#include "engine/SoundPlayer.h"
#include "engine/TraceLog.h"

namespace tob {

class SdlSoundPlayer : public SoundPlayer {
 public:
  static constexpr int kChannels = 16;
  static constexpr std::size_t kMaxSoundBytes = 16u << 20;

  // Opens the audio device (44100 Hz, stereo) and loads the library's sounds; a sound that does
  // not load is traced and left out.
  SdlSoundPlayer(const Library& library, TraceLog& log);
  ~SdlSoundPlayer() override;
  SdlSoundPlayer(const SdlSoundPlayer&) = delete;
  SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

  // An unknown name plays nothing (and is traced once).
  void play(const std::string& name) override;
  void stopAll() override;

  bool audioOpen() const { return open_; }
  bool has(const std::string& name) const { return chunks_.count(name) > 0; }  // loaded
  int channelsPlaying() const;

 private:
  const Library& library_;
  TraceLog& log_;
  std::set<std::string> unknown_;  // names already traced
  bool subsystem_ = false, open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace tob
