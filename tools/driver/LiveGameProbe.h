/*
 * Implements GameProbe over a running Runtime, so that script checks, `set` and dumps work on the
 * real game. It keeps no game state of its own: each call reads or writes through the runtime or
 * the registry.
 */
#pragma once
// The driver's view of the running game: registry, save store, game screen and score.
#include "GameProbe.h"
#include "engine/Runtime.h"

namespace tob::driver {

class LiveGameProbe : public GameProbe {
 public:
  explicit LiveGameProbe(Runtime& rt) : rt_(rt) {}
  std::vector<std::string> trueFlags() const override;
  std::optional<bool> flag(const std::string& name) const override;
  std::optional<std::map<std::string, StoreValue>> store() const override;
  bool set(const std::string& name, const std::string& value, std::string& error) override;
  int timeCount() const override;
  std::vector<std::string> inventory() const override;
  bool locked() const override;
  std::optional<bool> zoomsvar() const override;
  std::optional<std::string> score() const override;
  nlohmann::json hint() const override;
  bool paused() const override;
  bool effctsound() const override;
  std::optional<std::map<std::string, StoreValue>> settings() const override;

 private:
  // Held by reference, so the runtime must outlive the probe.
  Runtime& rt_;
};

}  // namespace tob::driver
