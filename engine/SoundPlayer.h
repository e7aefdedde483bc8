#pragma once
// Sound effects by name: played once from their start, several at once; stop all.
#include <string>
#include <vector>

namespace tob {

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Plays the named sound once; an unknown name plays nothing.
  virtual void play(const std::string& name) = 0;
  virtual void stopAll() = 0;
};

// Plays nothing; remembers what it was asked, for tests and headless runs.
class NullSoundPlayer : public SoundPlayer {
 public:
  void play(const std::string& name) override { played.push_back(name); }
  void stopAll() override { ++stops; }
  std::vector<std::string> played;
  int stops = 0;
};

}  // namespace tob
