#pragma once
// The save store on one SQLite file (format in docs/save-format.md). Every write is committed
// before it returns; flush() checkpoints the journal into the file. A damaged file is moved aside
// and a fresh store made in its place; a store that cannot be written keeps its values in memory.
// Never throws.
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/KeyValueStore.h"
#include "engine/TraceLog.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tob {

class SqliteStore : public KeyValueStore {
 public:
  using Clock = std::function<std::time_t()>;
  static constexpr int kSchemaVersion = 1;  // PRAGMA user_version of files this build writes

  // Opens (or creates) the store at `path`. `log` must outlive the store; `clock` names the
  // moved-aside copy of a damaged file (wall clock when empty).
  static std::unique_ptr<SqliteStore> open(const std::string& path, TraceLog& log, Clock clock = {});
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  std::optional<StoreValue> read(const std::string& key) const override;
  void write(const std::string& key, const StoreValue& value) override;
  void writeMany(const StoreEntries& entries) override;  // one transaction
  void clear() override;
  // Checkpoints the journal into the database file and syncs it to the device.
  void flush() override;
  std::map<std::string, StoreValue> all() const override { return values_; }

  // Writes reach the file (false: the file could not be opened or written; values live in memory).
  bool persistent() const { return db_ != nullptr && !failing_; }
  const std::string& path() const { return path_; }

 private:
  enum class Outcome { Ok, Damaged, Unwritable, Newer };

  SqliteStore(std::string path, TraceLog& log);
  Outcome connect();
  void disconnect();
  void loadReadOnly();
  int loadValues(sqlite3* db);  // SQLITE_DONE when every row was read
  int migrate(int fromVersion);  // runs inside the caller's transaction
  int exec(const char* sql);
  bool upsert(const std::string& key, const StoreValue& value);
  bool writeAll();  // the whole table from memory, in one transaction
  // Upserts the entries in one transaction, after emptying the table when `replaceAll`.
  template <typename It>
  bool commit(It first, It last, bool replaceAll);
  void writeFailed();
  void writeRecovered();
  Outcome fail(int rc);  // notes why a call failed and classifies the failure
  static Outcome classify(int rc);  // what a failure says about the file

  std::string path_;
  TraceLog& log_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  std::string reason_;  // why the last call into SQLite failed
  // Every value as the game last wrote it; reads come from here.
  std::map<std::string, StoreValue> values_;
  // A write failed: the file lags behind values_ and is rewritten whole at the next write.
  bool failing_ = false;
};

}  // namespace tob
