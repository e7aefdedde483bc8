#pragma once
// What the scripted driver can read and set of the game beyond the display tree: the registry,
// the save store and the game screen's state. The game provides the live implementation.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/KeyValueStore.h"

namespace tob::driver {

class GameProbe {
 public:
  virtual ~GameProbe() = default;
  // Names of every registry flag that is true, in registry order.
  virtual std::vector<std::string> trueFlags() const = 0;
  // A registry flag's value; nothing when the name is no flag.
  virtual std::optional<bool> flag(const std::string& name) const = 0;
  // Every key of the save store with its value; nothing when no store is open.
  virtual std::optional<std::map<std::string, StoreValue>> store() const = 0;
  // Writes a registry field and the same key to the store, as the game writes progress.
  // Returns false with a reason when the name or value is not one the registry knows.
  virtual bool set(const std::string& name, const std::string& value, std::string& error) = 0;
  virtual int timeCount() const = 0;
  // Inventory item names in column order (empty before the game screen exists).
  virtual std::vector<std::string> inventory() const = 0;
  virtual bool locked() const = 0;
  virtual std::optional<bool> zoomsvar() const = 0;  // nothing when no game screen
  virtual std::optional<std::string> score() const = 0;
  // The hint the hint card would show now, as `dump` writes it; null when there is none.
  virtual nlohmann::json hint() const { return nullptr; }
  // The game screen is paused on its menu.
  virtual bool paused() const { return false; }
  // The sound-effects switch of the registry.
  virtual bool effctsound() const { return true; }
  // Every key of the settings store with its value; nothing when there is none.
  virtual std::optional<std::map<std::string, StoreValue>> settings() const { return std::nullopt; }
};

}  // namespace tob::driver
