#pragma once
#include "KeyValueStore.h"

namespace tob {

// A store that lives only in memory (tests, and play when no file can be written).
class MemoryStore : public KeyValueStore {
 public:
  std::optional<StoreValue> read(const std::string& key) const override {
    auto it = data_.find(key);
    if (it == data_.end()) return std::nullopt;
    return it->second;
  }
  void write(const std::string& key, const StoreValue& value) override { data_[key] = value; }
  void clear() override { data_.clear(); }
  void flush() override {}
  std::map<std::string, StoreValue> all() const override { return data_; }

 private:
  std::map<std::string, StoreValue> data_;
};

}  // namespace tob
