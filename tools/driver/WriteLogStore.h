#pragma once
// A save store that logs every write to a file, before it goes to the store below and again once
// it has reached it, so a test that kills the game can check the store against what was written.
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
  void writeMany(const StoreEntries& entries) override;
  void clear() override;
  void flush() override { inner_->flush(); }
  std::map<std::string, StoreValue> all() const override { return inner_->all(); }
  StoreHealth health() const override { return inner_->health(); }
  void retry() override { inner_->retry(); }

 private:
  void append(const std::string& line);
  static std::string lineOf(const std::string& key, const StoreValue& value);
  std::unique_ptr<KeyValueStore> inner_;
  int fd_ = -1;
};

}  // namespace tob::driver
