#pragma once
// A per-application persistent key-value store: text keys, Boolean or text values.
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace tob {

using StoreValue = std::variant<bool, std::string>;

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  // An absent key reads as nothing.
  virtual std::optional<StoreValue> read(const std::string& key) const = 0;
  // Each write reaches the device before it returns (where the device can be written).
  virtual void write(const std::string& key, const StoreValue& value) = 0;
  // Removes every key.
  virtual void clear() = 0;
  virtual void flush() = 0;
  virtual std::map<std::string, StoreValue> all() const = 0;
};

}  // namespace tob
