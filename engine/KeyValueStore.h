#pragma once
// A per-application persistent key-value store: text keys, Boolean or text values.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tob {

using StoreValue = std::variant<bool, std::string>;
using StoreEntries = std::vector<std::pair<std::string, StoreValue>>;

// How far the device keeps up with the game's writes.
enum class StoreHealth {
  Saving,  // every write is on the device
  Behind,  // some progress lives only in memory for now (a lock, a full disk); it keeps trying
  InUse,   // another copy of the game holds the store: this one plays in memory
};

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  // An absent key reads as nothing.
  virtual std::optional<StoreValue> read(const std::string& key) const = 0;
  // Each write reaches the device before it returns (where the device can be written).
  virtual void write(const std::string& key, const StoreValue& value) = 0;
  // Writes the entries together: where the device allows it, either all of them reach it or none
  // does. Entries later in the list win over earlier ones with the same key.
  virtual void writeMany(const StoreEntries& entries) {
    for (const auto& [key, value] : entries) write(key, value);
  }
  // Removes every key.
  virtual void clear() = 0;
  virtual void flush() = 0;
  virtual std::map<std::string, StoreValue> all() const = 0;
  virtual StoreHealth health() const { return StoreHealth::Saving; }
  // Tries again to write what waits in memory; cheap, and never waits long on the device.
  virtual void retry() {}
};

}  // namespace tob
