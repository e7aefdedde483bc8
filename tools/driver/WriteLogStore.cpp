#include "WriteLogStore.h"

#include <fcntl.h>
#include <unistd.h>

namespace tob::driver {

WriteLogStore::WriteLogStore(std::unique_ptr<KeyValueStore> inner, const std::string& logPath)
    : inner_(std::move(inner)), fd_(::open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644)) {}

WriteLogStore::~WriteLogStore() {
  if (fd_ >= 0) ::close(fd_);
}

void WriteLogStore::append(const std::string& line) {
  // One write(2) per line: a kill leaves whole lines behind.
  if (fd_ >= 0 && ::write(fd_, line.data(), line.size()) < 0) return;
}

std::string WriteLogStore::lineOf(const std::string& key, const StoreValue& value) {
  if (auto* b = std::get_if<bool>(&value)) return key + (*b ? " true\n" : " false\n");
  return key + " text " + std::get<std::string>(value) + "\n";
}

// Each write is logged before it goes to the store and confirmed after it has reached it, so a
// kill between the two leaves one write in doubt: the store may hold it or the value before it.
void WriteLogStore::write(const std::string& key, const StoreValue& value) {
  append(lineOf(key, value));
  inner_->write(key, value);
  append("ok\n");
}

// The writes of one action share one confirmation: a kill before it leaves all of them in doubt,
// and the store must then hold all of them or none.
void WriteLogStore::writeMany(const StoreEntries& entries) {
  std::string lines;
  for (const auto& [key, value] : entries) lines += lineOf(key, value);
  append(lines);
  inner_->writeMany(entries);
  append("ok\n");
}

void WriteLogStore::clear() {
  append("-clear\n");
  inner_->clear();
  append("ok\n");
}

}  // namespace tob::driver
