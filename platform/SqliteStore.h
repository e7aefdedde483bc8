#pragma once
// The save store on one SQLite file (format in docs/save-format.md). Every write is committed
// before it returns; flush() checkpoints the journal into the file, and the journal is also
// checkpointed as play goes so that it stays small. A damaged file is moved aside and a fresh
// store made in its place. Writes that cannot reach the file (a lock, a full disk) wait in memory
// and are written at the next write or retry() that can. While another copy of the game holds
// the store (a lock file beside it) this one reads it but never writes it. Never throws.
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
  StoreHealth health() const override;
  void retry() override;

  // Writes reach the file (false: some values live only in memory for now, or for good).
  bool persistent() const { return db_ != nullptr && !behind(); }
  const std::string& path() const { return path_; }

  static constexpr int kOpenWaitMs = 250;  // for a lock held by another program, at start-up
  static constexpr int kWriteWaitMs = 10;  // later: a frame never waits on the disk for long
  static constexpr int kJournalPages = 16;  // checkpoint once the journal holds this many pages

 private:
  enum class Outcome { Ok, Damaged, Unwritable, Newer };
  using Values = std::map<std::string, StoreValue>;

  SqliteStore(std::string path, TraceLog& log);
  bool lock();  // false: another copy of the game holds the lock file
  Outcome connect(Values& fileValues, int waitMs);
  void disconnect();
  // What can be read from a file that cannot be written (false: nothing could be read).
  bool loadReadOnly(Values& into);
  int loadValues(sqlite3* db, Values& into);  // SQLITE_DONE when every row was read
  int migrate(int fromVersion);  // runs inside the caller's transaction
  int exec(const char* sql);
  bool upsert(const std::string& key, const StoreValue& value);
  // The waiting changes (a clear, then writes) in one transaction; true when they are all in.
  bool commitPending();
  template <typename It>
  bool commit(It first, It last, bool clearFirst);
  bool behind() const { return pendingClear_ || !pending_.empty(); }
  void queue(const std::string& key, const StoreValue& value) { pending_[key] = value; }
  void catchUp();  // reconnects if need be and writes what waits
  void writeFailed();
  Outcome fail(int rc);  // notes why a call failed and classifies the failure
  static Outcome classify(int rc);  // what a failure says about the file

  std::string path_;
  TraceLog& log_;
  int lockFd_ = -1;
  bool inUse_ = false;      // another copy of the game holds the store: never written
  bool retryOpen_ = false;  // the file could not be opened for writing; later writes try again
  bool unread_ = false;     // the file could not even be read: its values join values_ on reconnect
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  std::string reason_;  // why the last call into SQLite failed
  // Every value as the game last wrote it; reads come from here.
  Values values_;
  // What the file still lacks: a clear (before the writes) and the latest value of each key.
  bool pendingClear_ = false;
  Values pending_;
  bool saidBehind_ = false;  // the trace has said that writes wait in memory
};

}  // namespace tob
