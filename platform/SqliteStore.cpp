#include "SqliteStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace tob {

namespace fs = std::filesystem;

namespace {

// Schema steps: step k brings a file from version k - 1 to version k. A later build appends
// steps; it never edits one that has shipped.
struct Migration {
  const char* sql;
  const char* setVersion;
};
constexpr std::array<Migration, SqliteStore::kSchemaVersion> kMigrations{{
    {"CREATE TABLE IF NOT EXISTS kv ("
     " key TEXT PRIMARY KEY NOT NULL,"
     " value ANY NOT NULL CHECK (typeof(value) IN ('integer', 'text'))"
     ") STRICT",
     "PRAGMA user_version = 1"},
}};

constexpr const char* kUpsert =
    "INSERT INTO kv (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kDeleteAll = "DELETE FROM kv";
constexpr const char* kSelectAll = "SELECT key, value FROM kv";

// Finalizes a statement on every path out of a scope.
struct Statement {
  sqlite3_stmt* st = nullptr;
  ~Statement() { sqlite3_finalize(st); }
};

std::string stamp(std::time_t t) {
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

bool taken(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

// The first free name "<file>.damaged-<UTC time>[-N]" for the file and its journals.
fs::path asideName(const fs::path& file, std::time_t now) {
  const std::string base = file.string() + ".damaged-" + stamp(now);
  for (int n = 1;; ++n) {
    fs::path p = n == 1 ? base : base + "-" + std::to_string(n);
    if (!taken(p) && !taken(p.string() + "-wal") && !taken(p.string() + "-journal")) return p;
  }
}

// Moves a damaged file aside together with its journals, which belong to it and must never be
// replayed into the fresh file; the shared-memory index is rebuilt by SQLite and is dropped.
// Returns the new name, or empty with `err` set.
fs::path moveAside(const fs::path& file, std::time_t now, std::string& err) {
  fs::path aside = asideName(file, now);
  std::error_code ec;
  fs::rename(file, aside, ec);
  if (ec) {
    err = ec.message();
    return {};
  }
  for (const char* journal : {"-wal", "-journal"}) {
    fs::path j = file.string() + journal;
    if (taken(j)) fs::rename(j, aside.string() + journal, ec);
  }
  fs::remove(file.string() + "-shm", ec);
  return aside;
}

// A file: URI for a path, so that SQLite reads it without taking locks or writing beside it.
std::string immutableUri(const std::string& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : path) {
    if (c == '%' || c == '?' || c == '#' || c < 0x21 || c > 0x7e) {
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    } else {
      uri += static_cast<char>(c);
    }
  }
  return uri + "?immutable=1";
}

}  // namespace

SqliteStore::SqliteStore(std::string path, TraceLog& log) : path_(std::move(path)), log_(log) {}

std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& path, TraceLog& log, Clock clock) {
  std::unique_ptr<SqliteStore> s(new SqliteStore(path, log));
  std::error_code ec;
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);

  Outcome o = s->connect();
  if (o == Outcome::Damaged) {
    s->disconnect();
    std::string err;
    fs::path aside = moveAside(path, clock ? clock() : std::time(nullptr), err);
    if (aside.empty()) {
      log.trace("save store: " + path + " is damaged (" + s->reason_ + ") and cannot be moved aside (" + err +
                "); the file is left as it is and play goes on in memory");
      return s;
    }
    log.trace("save store: " + path + " is damaged (" + s->reason_ + "); moved it aside to " + aside.string() +
              " and started an empty store");
    o = s->connect();
    // A fresh file that is damaged at once is a device fault: keep what is there and play on.
    if (o == Outcome::Damaged) o = Outcome::Unwritable;
  }
  if (o == Outcome::Unwritable) {
    s->disconnect();
    s->loadReadOnly();
    log.trace("save store: cannot write " + path + " (" + s->reason_ + "); play goes on in memory");
  } else if (o == Outcome::Newer) {
    s->disconnect();
    log.trace("save store: " + path + " was written by a newer version of the game (" + s->reason_ +
              "); it is left untouched and play goes on in memory");
  }
  return s;
}

SqliteStore::~SqliteStore() {
  if (db_) flush();
  disconnect();
}

SqliteStore::Outcome SqliteStore::fail(int rc) {
  reason_ = sqlite3_errstr(rc);
  if (db_) {
    std::string msg = sqlite3_errmsg(db_);
    if (msg != reason_) reason_ += ": " + msg;
  }
  return classify(rc);
}

SqliteStore::Outcome SqliteStore::classify(int rc) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_ERROR:  // a database, but not laid out as a save file
    case SQLITE_SCHEMA:
    case SQLITE_MISMATCH:
    case SQLITE_CONSTRAINT:
    // A size field of a damaged file can ask for more than SQLite ever allocates; opening a
    // store this small meets no real shortage of memory.
    case SQLITE_NOMEM:
    case SQLITE_TOOBIG:
      return Outcome::Damaged;
    default:  // read-only, cannot open, locked, I/O error, disk full
      return Outcome::Unwritable;
  }
}

SqliteStore::Outcome SqliteStore::connect() {
  values_.clear();
  failing_ = false;
  int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  // Until the file has proved sound, closing must not checkpoint: that would write the journal
  // into a damaged file (or one from a newer version) that is to be kept as it is.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(db_, 1000);

  {
    Statement check;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check.st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(check.st);
    if (rc != SQLITE_ROW) return fail(rc);
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(check.st, 0));
    std::string result = text ? text : "";
    if (result != "ok") {
      reason_ = "integrity check: " + result;
      return Outcome::Damaged;
    }
  }
  if (sqlite3_db_readonly(db_, "main") == 1) {
    // SQLite also refuses to write a file that we may write when its header names a newer file
    // format, which no save file of the game has: that header is damaged.
    if (::access(path_.c_str(), W_OK) == 0) {
      reason_ = "its header forbids writing";
      return Outcome::Damaged;
    }
    reason_ = "the file is read-only";
    return Outcome::Unwritable;
  }

  int version = 0;
  {
    Statement v;
    rc = sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &v.st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(v.st);
    if (rc != SQLITE_ROW) return fail(rc);
    version = sqlite3_column_int(v.st, 0);
  }
  if (version > kSchemaVersion) {
    reason_ = "schema version " + std::to_string(version) + ", this build knows " + std::to_string(kSchemaVersion);
    loadValues(db_);
    return Outcome::Newer;
  }
  if (version < 0) {
    reason_ = "schema version " + std::to_string(version);
    return Outcome::Damaged;
  }

  // Nothing in the file changes before it has shown itself to be a save file: the migration and
  // the checks of the table share one transaction, and the journal turns to WAL only after it.
  // Taking the write lock first also shows now whether the file can be written.
  // With a WAL journal each commit is in the file system when it returns (it survives a kill of
  // the game); the device sync happens at checkpoints (flush, close).
  if (rc = exec("PRAGMA synchronous = NORMAL"); rc != SQLITE_OK) return fail(rc);
  if (rc = exec("BEGIN IMMEDIATE"); rc != SQLITE_OK) return fail(rc);
  if (version < kSchemaVersion) rc = migrate(version);
  if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, kDeleteAll, -1, &deleteAll_, nullptr);
  if (rc == SQLITE_OK && (rc = loadValues(db_)) == SQLITE_DONE) rc = exec("COMMIT");
  if (rc != SQLITE_OK) {
    Outcome o = fail(rc);
    exec("ROLLBACK");
    return o;
  }

  {
    Statement wal;
    rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode = WAL", -1, &wal.st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(wal.st);
    if (rc != SQLITE_ROW) return fail(rc);
    auto mode = reinterpret_cast<const char*>(sqlite3_column_text(wal.st, 0));
    if (!mode || std::string(mode) != "wal")
      log_.trace("save store: " + path_ + " cannot use a WAL journal here; it keeps the " +
                 (mode ? mode : "default") + " journal");
  }
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return Outcome::Ok;
}

void SqliteStore::disconnect() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(deleteAll_);
  upsert_ = deleteAll_ = nullptr;
  sqlite3_close(db_);
  db_ = nullptr;
}

int SqliteStore::exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

int SqliteStore::migrate(int fromVersion) {
  int rc = SQLITE_OK;
  for (int v = fromVersion; rc == SQLITE_OK && v < kSchemaVersion; ++v) {
    const Migration& m = kMigrations[static_cast<std::size_t>(v)];
    rc = exec(m.sql);
    if (rc == SQLITE_OK) rc = exec(m.setVersion);
  }
  return rc;
}

int SqliteStore::loadValues(sqlite3* db) {
  Statement sel;
  int rc = sqlite3_prepare_v2(db, kSelectAll, -1, &sel.st, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(sel.st)) == SQLITE_ROW) {
    auto k = reinterpret_cast<const char*>(sqlite3_column_text(sel.st, 0));
    if (!k) continue;
    std::string key = k;
    switch (sqlite3_column_type(sel.st, 1)) {
      case SQLITE_INTEGER:
        values_[key] = sqlite3_column_int64(sel.st, 1) != 0;
        break;
      case SQLITE_TEXT: {
        auto t = reinterpret_cast<const char*>(sqlite3_column_text(sel.st, 1));
        values_[key] = std::string(t ? t : "");
        break;
      }
      default:
        log_.trace("save store: key '" + key + "' in " + path_ + " holds neither a Boolean nor a text; ignored");
    }
  }
  return rc;
}

void SqliteStore::loadReadOnly() {
  values_.clear();
  std::error_code ec;
  if (!fs::is_regular_file(path_, ec)) return;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(immutableUri(path_).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK)
    loadValues(db);
  sqlite3_close(db);
}

bool SqliteStore::upsert(const std::string& key, const StoreValue& value) {
  sqlite3_reset(upsert_);
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (const bool* b = std::get_if<bool>(&value))
    sqlite3_bind_int(upsert_, 2, *b ? 1 : 0);
  else {
    const std::string& s = std::get<std::string>(value);
    sqlite3_bind_text(upsert_, 2, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
  }
  int rc = sqlite3_step(upsert_);
  if (rc != SQLITE_DONE) fail(rc);
  sqlite3_reset(upsert_);
  return rc == SQLITE_DONE;
}

bool SqliteStore::writeAll() { return commit(values_.begin(), values_.end(), true); }

template <typename It>
bool SqliteStore::commit(It first, It last, bool replaceAll) {
  int rc = exec("BEGIN IMMEDIATE");
  if (rc == SQLITE_OK && replaceAll) rc = exec(kDeleteAll);
  bool ok = rc == SQLITE_OK;
  for (auto it = first; ok && it != last; ++it) ok = upsert(it->first, it->second);
  if (ok && (rc = exec("COMMIT")) != SQLITE_OK) ok = false;
  if (!ok) {
    if (rc != SQLITE_OK) fail(rc);
    exec("ROLLBACK");
  }
  return ok;
}

void SqliteStore::writeFailed() {
  if (failing_) return;
  failing_ = true;
  log_.trace("save store: cannot write " + path_ + " (" + reason_ + "); play goes on in memory");
}

void SqliteStore::writeRecovered() {
  failing_ = false;
  log_.trace("save store: " + path_ + " can be written again; every value is stored");
}

std::optional<StoreValue> SqliteStore::read(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void SqliteStore::write(const std::string& key, const StoreValue& value) {
  values_[key] = value;
  if (!db_) return;
  // After a failed write the file lags behind: it is brought up to date whole, in one commit.
  if (failing_) {
    if (writeAll()) writeRecovered();
    return;
  }
  if (!upsert(key, value)) writeFailed();
}

void SqliteStore::writeMany(const StoreEntries& entries) {
  for (const auto& [key, value] : entries) values_[key] = value;
  if (!db_) return;
  if (failing_) {
    if (writeAll()) writeRecovered();
    return;
  }
  if (!commit(entries.begin(), entries.end(), false)) writeFailed();
}

void SqliteStore::clear() {
  values_.clear();
  if (!db_) return;
  if (failing_) {
    if (writeAll()) writeRecovered();
    return;
  }
  int rc = sqlite3_step(deleteAll_);
  sqlite3_reset(deleteAll_);
  if (rc != SQLITE_DONE) {
    fail(rc);
    writeFailed();
  }
}

void SqliteStore::flush() {
  if (!db_) return;
  if (failing_) {
    if (!writeAll()) return;
    writeRecovered();
  }
  sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

}  // namespace tob
