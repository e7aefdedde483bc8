#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/TraceLog.h"
#include "platform/SqliteStore.h"
#include "state/Gamevar.h"
#include "state/SaveStore.h"

namespace fs = std::filesystem;
using tob::SqliteStore;
using tob::StoreValue;
using Values = std::map<std::string, StoreValue>;

namespace {

// 2024-01-02 03:04:05 UTC: the moved-aside copy of a damaged file is named after it.
constexpr std::time_t kNow = 1704164645;
const char* kAsideSuffix = ".damaged-20240102-030405";

std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

int linesWith(const tob::TraceLog& log, const std::string& fragment) {
  int n = 0;
  for (const auto& l : log.lines()) n += l.find(fragment) != std::string::npos ? 1 : 0;
  return n;
}

std::vector<std::string> asideFiles(const fs::path& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find(".damaged-") != std::string::npos) out.push_back(e.path().filename().string());
  return out;
}

// The runs of a store, as separate launches of the game see them.
class SqliteStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = ::testing::TempDir() + "tobstore-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    db = dir / "tobrisen.db";
    log.setSink([](const std::string&) {});
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
  }

  std::unique_ptr<SqliteStore> open() { return SqliteStore::open(db.string(), log, [] { return kNow; }); }

  // A store file with some progress in it, closed as the game closes it.
  void makeSave(const Values& v) {
    auto s = open();
    for (const auto& [k, val] : v) s->write(k, val);
  }

  fs::path dir, db;
  tob::TraceLog log;
};

TEST_F(SqliteStoreTest, ValuesSurviveClosingAndKeepTheirTypes) {
  {
    auto s = open();
    EXPECT_TRUE(s->persistent());
    EXPECT_TRUE(s->all().empty());
    s->write("t1", true);
    s->write("i1", true);
    s->write("i1", false);
    s->write("gone", true);
    s->clear();
    s->write("h48", true);
    s->write("i2", false);
    s->write("saved", std::string("saved"));
  }
  auto s = open();
  const Values expected{{"h48", true}, {"i2", false}, {"saved", std::string("saved")}};
  EXPECT_EQ(s->all(), expected);
  EXPECT_EQ(s->read("h48"), StoreValue(true));
  EXPECT_EQ(s->read("saved"), StoreValue(std::string("saved")));
  EXPECT_EQ(s->read("t1"), std::nullopt);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SqliteStoreTest, FileHasTheDocumentedLayout) {
  makeSave({{"t5", true}, {"i5", false}, {"saved", std::string("saved")}});
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open_v2(db.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  std::map<std::string, std::string> rows;
  auto query = [&](const char* sql, std::function<void(sqlite3_stmt*)> row) {
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, sql, -1, &st, nullptr), SQLITE_OK) << sql;
    while (sqlite3_step(st) == SQLITE_ROW) row(st);
    sqlite3_finalize(st);
  };
  int version = -1;
  std::string mode;
  query("PRAGMA user_version", [&](sqlite3_stmt* st) { version = sqlite3_column_int(st, 0); });
  query("PRAGMA journal_mode", [&](sqlite3_stmt* st) { mode = reinterpret_cast<const char*>(sqlite3_column_text(st, 0)); });
  query("SELECT key, typeof(value) || ':' || value FROM kv", [&](sqlite3_stmt* st) {
    rows[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
        reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
  });
  sqlite3_close(raw);
  EXPECT_EQ(version, SqliteStore::kSchemaVersion);
  EXPECT_EQ(mode, "wal");
  const std::map<std::string, std::string> expected{{"t5", "integer:1"}, {"i5", "integer:0"}, {"saved", "text:saved"}};
  EXPECT_EQ(rows, expected);
}

TEST_F(SqliteStoreTest, ProgressSurvivesTheGameBeingClosedAndContinued) {
  using tob::game::Gamevar;
  using tob::game::SaveStore;
  Gamevar::resets();
  {
    SaveStore save(open());
    save.markSaved();
    save.set("t20", true);
    save.set("i20", true);
    save.set("i20", false);
    save.set("h20", true);
    save.set("innerwindow1", true);
  }
  Gamevar::resets();
  SaveStore save(open());
  ASSERT_TRUE(save.hasSave());
  save.restore();
  EXPECT_TRUE(Gamevar::t(20));
  EXPECT_FALSE(Gamevar::i(20));
  EXPECT_TRUE(Gamevar::h(20));
  EXPECT_TRUE(Gamevar::innerwindow1);
  Gamevar::resets();
}

// A game killed right after a write loses none of its writes, even though it never flushed.
TEST_F(SqliteStoreTest, AKilledGameLosesNoWrite) {
  Values expected;
  for (int round = 1; round <= 30; ++round) {
    SCOPED_TRACE(round);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // Each round adds keys and overwrites one written before.
    Values batch{{"t" + std::to_string(round), true},
                 {"i" + std::to_string(round), round % 2 == 0},
                 {"h1", round % 3 == 0},
                 {"saved", std::string("saved")}};
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      tob::TraceLog quiet;
      quiet.setSink([](const std::string&) {});
      auto s = SqliteStore::open(db.string(), quiet);
      // odd rounds write one action's keys together, even rounds one by one
      if (round % 2) {
        s->writeMany(tob::StoreEntries(batch.begin(), batch.end()));
      } else {
        for (const auto& [k, v] : batch) s->write(k, v);
      }
      char byte = s->persistent() ? 'w' : 'm';
      if (write(ready[1], &byte, 1) != 1) _exit(2);
      for (;;) pause();
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(byte, 'w') << "the child could not open the store for writing";
    for (const auto& [k, v] : batch) expected[k] = v;
    EXPECT_EQ(open()->all(), expected);
  }
  EXPECT_TRUE(asideFiles(dir).empty());
}

TEST_F(SqliteStoreTest, ADamagedFileIsMovedAsideAndAFreshStoreWorks) {
  auto validDatabase = [this] {
    Values v;
    for (const auto& n : tob::game::Gamevar::familyNames()) v[n] = true;
    makeSave(v);
    return readBytes(db);
  };
  // The bytes of a valid file with one page overwritten: the first page of `object` (a table
  // or index), or page 2.
  auto tornPage = [&](const char* object) {
    std::string b = validDatabase();
    int page = 2;
    sqlite3* raw = nullptr;
    sqlite3_stmt* st = nullptr;
    sqlite3_open_v2(db.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    if (object && sqlite3_prepare_v2(raw, "SELECT rootpage FROM sqlite_schema WHERE name = ?1", -1, &st, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(st, 1, object, -1, SQLITE_STATIC);
      if (sqlite3_step(st) == SQLITE_ROW) page = sqlite3_column_int(st, 0);
    }
    sqlite3_finalize(st);
    sqlite3_close(raw);
    const std::size_t start = static_cast<std::size_t>(page - 1) * 4096;
    for (std::size_t k = start; k < start + 600 && k < b.size(); ++k) b[k] = '\x5a';
    return b;
  };
  // The journal that a game killed during play leaves beside its file: it holds the last
  // change, while the rest of the data lies in the file.
  auto journalOfAKilledGame = [&] {
    validDatabase();
    auto s = open();
    s->write("t1", false);
    return readBytes(db.string() + "-wal");
  };
  // A file that SQLite reads without fault but that holds something else than the save table.
  auto otherLayout = [this](const char* sql) {
    return [this, sql] {
      sqlite3* raw = nullptr;
      sqlite3_open(db.c_str(), &raw);
      sqlite3_exec(raw, sql, nullptr, nullptr, nullptr);
      sqlite3_close(raw);
      return readBytes(db);
    };
  };
  auto randomBytes = [] {
    std::mt19937 gen(42);
    std::string s(8192, '\0');
    for (auto& c : s) c = static_cast<char>(gen());
    return s;
  };
  struct Case {
    const char* what;
    std::function<std::string()> damage;  // the bytes left at the store's path
    bool asideNameTaken = false;
    bool withJournal = false;  // a journal from a killed game lies beside it
  } cases[] = {
      {"random bytes", randomBytes},
      {"a text file", [] { return std::string("t1=true\ni1=false\nsaved=saved\n"); }},
      {"a truncated database", [&] { std::string b = validDatabase(); return b.substr(0, b.size() / 2 + 100); }},
      {"a database with a torn page", [&] { return tornPage(nullptr); }},
      // Reading every value does not go through the key index: only a full check finds this.
      {"a database with a torn key index", [&] { return tornPage("sqlite_autoindex_kv_1"); }},
      {"random bytes, aside name in use", randomBytes, true},
      // The journal belongs to the damaged file and must not be replayed into the fresh one.
      {"random bytes and a journal", randomBytes, false, true},
      // Found only once the table is used: the file is still kept exactly as it was.
      {"a save file whose table is a view", otherLayout("CREATE VIEW kv AS SELECT 'a' AS key, 1 AS value;"
                                                        "PRAGMA user_version = 1;")},
      {"a new file whose table has other columns", otherLayout("CREATE TABLE kv (x);")},
      // SQLite reads such a file but never writes it.
      {"a database whose header says a newer write format", [&] { std::string b = validDatabase(); b[18] = 3; return b; }},
      // SQLite answers "out of memory" to the size that one of its records claims (kept by the fuzzer).
      {"a database with a record past any allocation",
       [] { return readBytes(fs::path(TOBRISEN_TEST_DATA) / "../fuzz/regressions/sqlite_store/size-past-any-allocation.db"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directory(dir);
    const std::string journal = c.withJournal ? journalOfAKilledGame() : "";
    log.clear();
    const std::string damaged = c.damage();
    writeBytes(db, damaged);
    if (c.withJournal) writeBytes(db.string() + "-wal", journal);
    fs::path aside = db.string() + kAsideSuffix;
    if (c.asideNameTaken) {
      writeBytes(aside, "older copy");
      aside = db.string() + kAsideSuffix + "-2";
    }

    {
      auto s = open();
      EXPECT_TRUE(s->persistent());
      EXPECT_TRUE(s->all().empty());
      s->write("t7", true);
    }
    EXPECT_EQ(readBytes(aside), damaged) << "the damaged file is kept as it was";
    EXPECT_EQ(linesWith(log, "damaged"), 1);
    EXPECT_EQ(linesWith(log, aside.string()), 1);
    if (c.asideNameTaken) {
      EXPECT_EQ(readBytes(db.string() + kAsideSuffix), "older copy");
    }
    if (c.withJournal) {
      EXPECT_EQ(readBytes(aside.string() + "-wal"), journal);
    }

    auto again = open();
    EXPECT_EQ(again->all(), (Values{{"t7", true}}));
    EXPECT_EQ(linesWith(log, "damaged"), 1) << "the fresh file is sound";
  }
}

TEST_F(SqliteStoreTest, AFileFromANewerVersionIsReadButNeverWritten) {
  makeSave({{"t3", true}, {"saved", std::string("saved")}});
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(raw, "PRAGMA user_version = 2", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(raw);
  const std::string before = readBytes(db);

  {
    auto s = open();
    EXPECT_FALSE(s->persistent());
    EXPECT_EQ(s->all(), (Values{{"t3", true}, {"saved", std::string("saved")}}));
    s->write("t4", true);
    EXPECT_EQ(s->read("t4"), StoreValue(true));
  }
  EXPECT_EQ(readBytes(db), before);
  EXPECT_EQ(linesWith(log, "newer version"), 1);
  EXPECT_TRUE(asideFiles(dir).empty());
}

// Runs `body` in a child process, which reports faults on stderr. An unprivileged child cannot
// write where the test made things read-only (root writes anywhere, so root drops to "nobody").
void inChild(const std::function<std::string()>& body, bool unprivileged) {
  EXPECT_EXIT(
      {
        if (unprivileged && geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
          _exit(3);
        std::string faults = body();
        std::fputs(faults.c_str(), stderr);
        _exit(faults.empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(SqliteStoreTest, AStoreThatCannotBeWrittenKeepsItsValuesInMemoryAndSaysSoOnce) {
  const Values saved{{"t9", true}, {"i9", false}, {"saved", std::string("saved")}};
  struct Case {
    const char* what;
    bool existing;  // a saved game is there
    fs::perms dirPerms, filePerms;
  } cases[] = {
      {"read-only folder, no file", false, fs::perms(0555), fs::perms(0)},
      {"read-only folder, writable file", true, fs::perms(0555), fs::perms(0666)},
      {"read-only file", true, fs::perms(0777), fs::perms(0444)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::permissions(dir, fs::perms::owner_all);
    fs::remove_all(dir);
    fs::create_directory(dir);
    if (c.existing) {
      makeSave(saved);
      fs::permissions(db, c.filePerms);
    }
    fs::permissions(dir, c.dirPerms);
    const std::string before = c.existing ? readBytes(db) : "";

    inChild([&]() -> std::string {
      std::ostringstream faults;
      auto s = open();
      if (s->persistent()) faults << "claims to write the file\n";
      if (s->all() != (c.existing ? saved : Values{})) faults << "does not hold the saved values\n";
      s->write("h30", true);
      s->write("h30", false);
      s->clear();
      s->write("t1", true);
      s->flush();
      if (s->all() != Values{{"t1", true}}) faults << "memory does not follow the writes\n";
      if (linesWith(log, "cannot write") != 1) faults << "said it " << linesWith(log, "cannot write") << " times\n";
      if (linesWith(log, "damaged") != 0) faults << "took it for a damaged file\n";
      return faults.str();
    }, true);

    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    EXPECT_TRUE(asideFiles(dir).empty());
    EXPECT_EQ(c.existing ? readBytes(db) : "", before) << "the file is left as it was";
    EXPECT_EQ(fs::exists(db), c.existing);
  }
}

// A disk that fills up during play: the game goes on in memory, says so once, and stores
// everything again once there is room.
TEST_F(SqliteStoreTest, ADiskThatFillsUpIsReportedOnceAndCaughtUpLater) {
  inChild([&]() -> std::string {
    std::ostringstream faults;
    signal(SIGXFSZ, SIG_IGN);
    {
      auto s = open();
      s->write("t1", true);
      s->flush();  // the journal is empty: every later commit needs new room
      rlimit full{0, RLIM_INFINITY};
      setrlimit(RLIMIT_FSIZE, &full);
      s->write("t2", true);
      s->write("t1", false);
      s->write("t3", true);
      if (s->persistent()) faults << "claims to write a full disk\n";
      if (linesWith(log, "cannot write") != 1) faults << "said it " << linesWith(log, "cannot write") << " times\n";
      rlimit room{RLIM_INFINITY, RLIM_INFINITY};
      setrlimit(RLIMIT_FSIZE, &room);
      s->write("t4", true);
      if (!s->persistent()) faults << "does not write again when there is room\n";
      if (linesWith(log, "can be written again") != 1) faults << "does not say that it writes again\n";
    }
    auto s = open();
    if (s->all() != Values{{"t1", false}, {"t2", true}, {"t3", true}, {"t4", true}})
      faults << "the file did not catch up with the writes made while the disk was full\n";
    return faults.str();
  }, false);
}

// Another program holds the save file's write lock when the game starts (a backup tool, a
// second look with the sqlite3 shell): the game reads the save, plays on, and every write it made
// meanwhile reaches the file once the lock goes away.
TEST_F(SqliteStoreTest, ALockAtStartUpCostsNoProgressOnceItGoesAway) {
  for (bool rollbackJournal : {false, true}) {
    SCOPED_TRACE(rollbackJournal ? "rollback journal: the lock keeps readers out too" : "WAL journal");
    fs::remove_all(dir);
    fs::create_directory(dir);
    makeSave({{"t9", true}, {"saved", std::string("saved")}});
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &other), SQLITE_OK);
    if (rollbackJournal) ASSERT_EQ(sqlite3_exec(other, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    if (rollbackJournal)  // an exclusive lock on a rollback journal is only taken by a write
      ASSERT_EQ(sqlite3_exec(other, "INSERT INTO kv VALUES ('other', 1)", nullptr, nullptr, nullptr), SQLITE_OK);
    log.clear();
    {
      auto s = open();
      EXPECT_EQ(s->health(), tob::StoreHealth::Saving) << "nothing is lost yet";
      if (!rollbackJournal) EXPECT_EQ(s->read("t9"), StoreValue(true)) << "the save can be continued";
      s->write("t10", true);
      s->writeMany({{"i10", true}, {"h48", true}});
      s->retry();
      EXPECT_EQ(s->health(), tob::StoreHealth::Behind);
      EXPECT_FALSE(s->persistent());
      EXPECT_EQ(linesWith(log, "cannot write"), 1);

      ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);  // the lock goes away
      s->retry();
      EXPECT_EQ(s->health(), tob::StoreHealth::Saving);
      EXPECT_TRUE(s->persistent());
      EXPECT_EQ(linesWith(log, "can be written again"), 1);
      EXPECT_EQ(s->all(), (Values{{"t9", true}, {"saved", std::string("saved")}, {"t10", true}, {"i10", true}, {"h48", true}}));
      s->write("t11", true);
    }
    sqlite3_close(other);
    EXPECT_EQ(open()->all(), (Values{{"t9", true}, {"saved", std::string("saved")}, {"t10", true}, {"i10", true},
                                     {"h48", true}, {"t11", true}}));
  }
}

// A lock that lasts to the end of the game: what the game played is written as it closes, if the
// lock has gone by then; a new game started meanwhile clears the file then, not before.
TEST_F(SqliteStoreTest, WritesWaitingForALockReachTheFileWhenTheGameCloses) {
  makeSave({{"t9", true}, {"saved", std::string("saved")}});
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  auto s = open();
  s->clear();
  s->write("saved", std::string("saved"));
  s->write("t1", true);
  EXPECT_EQ(s->health(), tob::StoreHealth::Behind);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  s.reset();
  EXPECT_EQ(open()->all(), (Values{{"saved", std::string("saved")}, {"t1", true}}));
}

// The journal is checkpointed as play goes: on a disk with little room a long game keeps every
// write (the journal of one play used to grow past a megabyte).
TEST_F(SqliteStoreTest, TheJournalStaysSmallOverALongGame) {
  inChild([&]() -> std::string {
    std::ostringstream faults;
    signal(SIGXFSZ, SIG_IGN);
    Values expected;
    {
      auto s = open();
      // No file may grow past 160 KB: the room a nearly full disk leaves.
      rlimit small{160 << 10, RLIM_INFINITY};
      setrlimit(RLIMIT_FSIZE, &small);
      std::uintmax_t largest = 0;
      for (int k = 0; k < 1500; ++k) {
        std::string key = (k % 3 ? "t" : "i") + std::to_string(k % 200);
        s->write(key, k % 2 == 0);
        expected[key] = k % 2 == 0;
        std::error_code ec;
        std::uintmax_t journal = fs::file_size(db.string() + "-wal", ec);
        if (!ec) largest = std::max(largest, journal);
        if (!s->persistent()) {
          faults << "write " << k << " did not reach the file\n";
          break;
        }
      }
      if (largest > std::uintmax_t(SqliteStore::kJournalPages + 8) * 4200)
        faults << "the journal grew to " << largest << " bytes\n";
    }
    if (open()->all() != expected) faults << "writes were lost\n";
    return faults.str();
  }, false);
}

// A disk that is full while the game flushes: the flush still gives back the journal's room.
TEST_F(SqliteStoreTest, AFlushOnAFullDiskStillCheckpoints) {
  inChild([&]() -> std::string {
    std::ostringstream faults;
    signal(SIGXFSZ, SIG_IGN);
    auto s = open();
    for (int k = 0; k < 6; ++k) s->write("t" + std::to_string(k), true);
    // No file may grow any more; what the files hold can still be rewritten, as on a full disk.
    rlimit full{static_cast<rlim_t>(fs::file_size(db.string() + "-wal")), RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &full);
    s->write("h48", true);  // waits in memory
    if (s->persistent()) faults << "the full disk took the write\n";
    s->flush();
    std::error_code ec;
    if (fs::file_size(db.string() + "-wal", ec) != 0) faults << "the journal kept its room\n";
    rlimit room{RLIM_INFINITY, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &room);
    s->flush();
    if (!s->persistent()) faults << "the flush did not write what waited\n";
    s.reset();
    if (open()->read("h48") != StoreValue(true)) faults << "h48 was lost\n";
    return faults.str();
  }, false);
}

// A read-only save file beside the journal that a crash left: continuing reads the journal too.
TEST_F(SqliteStoreTest, AReadOnlyFileIsReadWithItsJournal) {
  Values expected;
  for (int k = 1; k <= 89; ++k) expected["t" + std::to_string(k)] = true;
  {
    // A killed game: its commits are in the journal, none in the file.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      tob::TraceLog quiet;
      quiet.setSink([](const std::string&) {});
      auto s = SqliteStore::open(db.string(), quiet);
      for (const auto& [k, v] : expected) s->write(k, v);
      kill(getpid(), SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
  }
  ASSERT_TRUE(fs::file_size(db.string() + "-wal") > 0);
  fs::remove(db.string() + "-shm");
  fs::permissions(db, fs::perms(0444));
  fs::permissions(db.string() + "-wal", fs::perms(0444));
  fs::permissions(dir, fs::perms(0555));
  inChild([&]() -> std::string {
    auto s = open();
    if (s->all() != expected) return "read " + std::to_string(s->all().size()) + " of 89 keys\n";
    return "";
  }, true);
}

// A database of another program is no save file: it is moved aside, never given our table.
TEST_F(SqliteStoreTest, ADatabaseOfAnotherProgramIsMovedAside) {
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(raw, "CREATE TABLE contacts (name TEXT); INSERT INTO contacts VALUES ('Ann');", nullptr, nullptr,
                         nullptr), SQLITE_OK);
  sqlite3_close(raw);
  const std::string before = readBytes(db);
  {
    auto s = open();
    EXPECT_TRUE(s->persistent());
    EXPECT_TRUE(s->all().empty());
  }
  EXPECT_EQ(readBytes(db.string() + kAsideSuffix), before);
  EXPECT_EQ(linesWith(log, "another program"), 1);
}

// A second copy of the game on the same save file reads it but never writes it, and says so.
TEST_F(SqliteStoreTest, ASecondCopyOfTheGamePlaysInMemory) {
  makeSave({{"t9", true}, {"saved", std::string("saved")}});
  auto first = open();
  first->write("t10", true);
  {
    auto second = open();
    EXPECT_EQ(second->health(), tob::StoreHealth::InUse);
    EXPECT_EQ(second->read("t10"), StoreValue(true)) << "it shows the saved game";
    second->clear();
    second->write("t1", true);
    second->flush();
    EXPECT_EQ(linesWith(log, "in use by another copy of the game"), 1);
  }
  first->write("t11", true);
  EXPECT_EQ(first->health(), tob::StoreHealth::Saving);
  first.reset();
  EXPECT_EQ(open()->all(), (Values{{"t9", true}, {"saved", std::string("saved")}, {"t10", true}, {"t11", true}}));
  // Once the first has closed, the next copy writes again.
  EXPECT_EQ(open()->health(), tob::StoreHealth::Saving);
}

}  // namespace
