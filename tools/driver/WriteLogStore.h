#pragma once
// A save store that appends every write that has reached the store below it to a log file, so
// a test that kills the game can check that the store holds everything written before the kill.
#include <memory>
#include <string>

#include "engine/KeyValueStore.h"

namespace tob::driver {

class WriteLogStore : public KeyValueStore {
 public:
  WriteLogStore(std::unique_ptr<KeyValueStore> inner, const std::string& logPath);
  ~WriteLogStore() override;
  std::optional<StoreValue> read(const std::string& key) const override { return inner_->read(key); }
  void write(const std::string& key, const StoreValue& value) override;
  void clear() override;
  void flush() override { inner_->flush(); }
  std::map<std::string, StoreValue> all() const override { return inner_->all(); }

 private:
  void append(const std::string& line);
  std::unique_ptr<KeyValueStore> inner_;
  int fd_ = -1;
};

}  // namespace tob::driver
