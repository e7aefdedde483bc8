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

void WriteLogStore::write(const std::string& key, const StoreValue& value) {
  inner_->write(key, value);
  if (auto* b = std::get_if<bool>(&value))
    append(key + (*b ? " true\n" : " false\n"));
  else
    append(key + " text " + std::get<std::string>(value) + "\n");
}

void WriteLogStore::clear() {
  inner_->clear();
  append("-clear\n");
}

}  // namespace tob::driver
