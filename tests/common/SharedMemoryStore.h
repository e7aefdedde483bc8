#pragma once
// A save store that outlives each opening of it, as a file on the device does: tests open it
// again for a new run of the application and find what the last run wrote.
#include <memory>

#include "engine/MemoryStore.h"

namespace tobtest {

class SharedMemoryStore : public tob::KeyValueStore {
 public:
  explicit SharedMemoryStore(std::shared_ptr<tob::MemoryStore> data) : data_(std::move(data)) {}
  std::optional<tob::StoreValue> read(const std::string& k) const override { return data_->read(k); }
  void write(const std::string& k, const tob::StoreValue& v) override { data_->write(k, v); }
  void clear() override { data_->clear(); }
  void flush() override {}
  std::map<std::string, tob::StoreValue> all() const override { return data_->all(); }

 private:
  std::shared_ptr<tob::MemoryStore> data_;
};

}  // namespace tobtest
