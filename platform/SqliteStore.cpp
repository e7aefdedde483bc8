#include "SqliteStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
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
// It ignores a journal beside the file: only for a file without one.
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

  if (!s->lock()) {
    s->inUse_ = true;
    s->loadReadOnly(s->values_);
    log.trace("save store: " + path + " is in use by another copy of the game; this one plays in memory and saves nothing");
    return s;
  }
  Values file;
  Outcome o = s->connect(file, kOpenWaitMs);
  if (o == Outcome::Damaged) {
    s->disconnect();
    std::string err;
    fs::path aside = moveAside(path, clock ? clock() : std::time(nullptr), err);
    if (aside.empty()) {
      s->saidBehind_ = true;
      log.trace("save store: " + path + " is damaged (" + s->reason_ + ") and cannot be moved aside (" + err +
                "); the file is left as it is and play goes on in memory");
      return s;
    }
    log.trace("save store: " + path + " is damaged (" + s->reason_ + "); moved it aside to " + aside.string() +
              " and started an empty store");
    o = s->connect(file, kOpenWaitMs);
    // A fresh file that is damaged at once is a device fault: keep what is there and play on.
    if (o == Outcome::Damaged) o = Outcome::Unwritable;
  }
  if (o == Outcome::Unwritable) {
    s->disconnect();
    // A lock or a full disk goes away: every later write tries again, and so does retry().
    s->retryOpen_ = true;
    s->unread_ = !s->loadReadOnly(s->values_);
    s->saidBehind_ = true;
    log.trace("save store: cannot write " + path + " (" + s->reason_ + "); play goes on in memory" +
              (s->unread_ ? " (the file cannot be read now either)" : "") + " and it tries again");
  } else if (o == Outcome::Newer) {
    s->disconnect();
    s->values_ = std::move(file);
    s->saidBehind_ = true;
    log.trace("save store: " + path + " was written by a newer version of the game (" + s->reason_ +
              "); it is left untouched and play goes on in memory");
  } else {
    s->values_ = std::move(file);
  }
  return s;
}

SqliteStore::~SqliteStore() {
  if (db_ || retryOpen_) flush();
  disconnect();
  if (lockFd_ >= 0) ::close(lockFd_);  // the lock goes with it
}

bool SqliteStore::lock() {
  // An advisory lock on a file beside the store, held while the store is open; the system drops
  // it when the game ends in any way. Where no lock file can be made (a read-only folder, a file
  // system without locks) the store is opened as it would be without it.
  lockFd_ = ::open((path_ + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lockFd_ < 0) return true;
  if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) return true;
  bool held = errno == EWOULDBLOCK;
  ::close(lockFd_);
  lockFd_ = -1;
  return !held;
}

StoreHealth SqliteStore::health() const {
  if (inUse_) return StoreHealth::InUse;
  return behind() ? StoreHealth::Behind : StoreHealth::Saving;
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

SqliteStore::Outcome SqliteStore::connect(Values& fileValues, int waitMs) {
  fileValues.clear();
  int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  // Until the file has proved sound, closing must not checkpoint: that would write the journal
  // into a damaged file (or one from a newer version) that is to be kept as it is.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(db_, waitMs);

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
    loadValues(db_, fileValues);
    return Outcome::Newer;
  }
  if (version < 0) {
    reason_ = "schema version " + std::to_string(version);
    return Outcome::Damaged;
  }
  if (version == 0) {
    // A new file is empty. One of another program (a database with tables of its own) is not
    // ours to add a table to: it is moved aside like any other file that is no save file.
    Statement other;
    rc = sqlite3_prepare_v2(db_, "SELECT name FROM sqlite_schema WHERE name NOT IN ('kv', 'sqlite_autoindex_kv_1')",
                            -1, &other.st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(other.st);
    if (rc == SQLITE_ROW) {
      auto name = reinterpret_cast<const char*>(sqlite3_column_text(other.st, 0));
      reason_ = std::string("a database of another program (it holds '") + (name ? name : "") + "')";
      return Outcome::Damaged;
    }
    if (rc != SQLITE_DONE) return fail(rc);
  }

  // Nothing in the file changes before it has shown itself to be a save file: the migration and
  // the checks of the table share one transaction, and the journal turns to WAL only after it.
  // Taking the write lock first also shows now whether the file can be written.
  // With a WAL journal each commit is in the file system when it returns (it survives a kill of
  // the game); the device sync happens at checkpoints.
  if (rc = exec("PRAGMA synchronous = NORMAL"); rc != SQLITE_OK) return fail(rc);
  if (rc = exec("BEGIN IMMEDIATE"); rc != SQLITE_OK) return fail(rc);
  if (version < kSchemaVersion) rc = migrate(version);
  if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, kDeleteAll, -1, &deleteAll_, nullptr);
  if (rc == SQLITE_OK && (rc = loadValues(db_, fileValues)) == SQLITE_DONE) rc = exec("COMMIT");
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
  // The journal is written into the file every few commits and cut back to a small size, so that
  // it never takes the room that a nearly full disk has left (the data itself is a few pages).
  exec(("PRAGMA wal_autocheckpoint = " + std::to_string(kJournalPages)).c_str());
  exec(("PRAGMA journal_size_limit = " + std::to_string(kJournalPages * 4096)).c_str());
  sqlite3_busy_timeout(db_, kWriteWaitMs);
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

int SqliteStore::loadValues(sqlite3* db, Values& into) {
  Statement sel;
  int rc = sqlite3_prepare_v2(db, kSelectAll, -1, &sel.st, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(sel.st)) == SQLITE_ROW) {
    auto k = reinterpret_cast<const char*>(sqlite3_column_text(sel.st, 0));
    if (!k) continue;
    std::string key = k;
    switch (sqlite3_column_type(sel.st, 1)) {
      case SQLITE_INTEGER:
        into[key] = sqlite3_column_int64(sel.st, 1) != 0;
        break;
      case SQLITE_TEXT: {
        auto t = reinterpret_cast<const char*>(sqlite3_column_text(sel.st, 1));
        into[key] = std::string(t ? t : "");
        break;
      }
      default:
        log_.trace("save store: key '" + key + "' in " + path_ + " holds neither a Boolean nor a text; ignored");
    }
  }
  return rc;
}

bool SqliteStore::loadReadOnly(Values& into) {
  into.clear();
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(path_, ec))) return true;  // nothing saved yet
  if (!fs::is_regular_file(path_, ec)) return false;
  auto read = [&](const std::string& name, int flags, int waitMs) {
    sqlite3* db = nullptr;
    Values v;
    int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_busy_timeout(db, waitMs);
      rc = loadValues(db, v);
    }
    sqlite3_close(db);
    if (rc == SQLITE_DONE) into = std::move(v);
    return rc;
  };
  // A plain read-only connection honours locks and reads the journal beside the file.
  int rc = read(path_, SQLITE_OPEN_READONLY, kOpenWaitMs);
  if (rc == SQLITE_DONE) return true;
  if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) return false;  // a writer is busy with it
  const std::string journal = path_ + "-wal";
  if (fs::is_regular_file(journal, ec) && fs::file_size(journal, ec) > 0) {
    // The journal holds the latest writes, but SQLite cannot read it where it may not make its
    // index beside it: file and journal are read from a private copy instead.
    std::string tmpl = (fs::temp_directory_path(ec) / "tobrisen-read-XXXXXX").string();
    if (!ec && ::mkdtemp(tmpl.data())) {
      const fs::path copy = fs::path(tmpl) / "copy.db";
      fs::copy_file(path_, copy, ec);
      if (!ec) fs::copy_file(journal, copy.string() + "-wal", ec);
      // The copies keep the originals' modes: a read-only copy would meet the same wall.
      for (const fs::path& f : {copy, fs::path(copy.string() + "-wal")})
        if (!ec) fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
      if (!ec) rc = read(copy.string(), SQLITE_OPEN_READWRITE, 0);
      fs::remove_all(tmpl, ec);
      if (rc == SQLITE_DONE) return true;
    }
  }
  return read(immutableUri(path_), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, 0) == SQLITE_DONE;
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

bool SqliteStore::commitPending() {
  if (!commit(pending_.begin(), pending_.end(), pendingClear_)) return false;
  pending_.clear();
  pendingClear_ = false;
  return true;
}

template <typename It>
bool SqliteStore::commit(It first, It last, bool clearFirst) {
  int rc = exec("BEGIN IMMEDIATE");
  if (rc == SQLITE_OK && clearFirst) rc = exec(kDeleteAll);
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
  if (saidBehind_) return;
  saidBehind_ = true;
  log_.trace("save store: cannot write " + path_ + " (" + reason_ + "); play goes on in memory and it tries again");
}

void SqliteStore::catchUp() {
  if (inUse_) return;
  if (!db_) {
    if (!retryOpen_) return;  // a newer version's file, or a damaged one that could not be moved
    Values file;
    if (connect(file, kWriteWaitMs) != Outcome::Ok) {
      disconnect();
      return;
    }
    retryOpen_ = false;
    if (unread_) {
      // What the file held joins what was played meanwhile, which wins.
      Values merged = pendingClear_ ? Values{} : std::move(file);
      for (const auto& [k, v] : pending_) merged[k] = v;
      values_ = std::move(merged);
      unread_ = false;
    }
  }
  if (behind() && !commitPending()) return;
  if (saidBehind_) log_.trace("save store: " + path_ + " can be written again; every value is stored");
  saidBehind_ = false;
}

std::optional<StoreValue> SqliteStore::read(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void SqliteStore::write(const std::string& key, const StoreValue& value) {
  values_[key] = value;
  if (inUse_) return;
  if (db_ && !behind()) {
    if (upsert(key, value)) return;
    queue(key, value);
    writeFailed();
    return;
  }
  // The file lags behind: what waits and this write go in together, in one commit.
  queue(key, value);
  catchUp();
}

void SqliteStore::writeMany(const StoreEntries& entries) {
  for (const auto& [key, value] : entries) values_[key] = value;
  if (inUse_) return;
  if (db_ && !behind()) {
    if (commit(entries.begin(), entries.end(), false)) return;
    for (const auto& [key, value] : entries) queue(key, value);
    writeFailed();
    return;
  }
  for (const auto& [key, value] : entries) queue(key, value);
  catchUp();
}

void SqliteStore::clear() {
  values_.clear();
  if (inUse_) return;
  if (db_ && !behind()) {
    int rc = sqlite3_step(deleteAll_);
    sqlite3_reset(deleteAll_);
    if (rc == SQLITE_DONE) return;
    fail(rc);
  }
  pendingClear_ = true;
  pending_.clear();
  if (db_ && !saidBehind_) writeFailed();
  else catchUp();
}

void SqliteStore::retry() {
  if (behind()) catchUp();
}

void SqliteStore::flush() {
  if (inUse_) return;
  // The checkpoint comes first even while writes wait: it gives back the journal's room.
  const bool wasBehind = behind();
  if (db_) sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (wasBehind) catchUp();
  if (db_ && wasBehind && !behind())
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

}  // namespace tob
