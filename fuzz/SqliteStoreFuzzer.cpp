// A save file damaged in any way (a bad disk, a half-copied file, a hand edit): the input is the
// whole database file. Opening never crashes and never plays on in memory when the folder can be
// written: a damaged file is moved aside unchanged and a fresh store takes its place; a file from
// a newer version is left untouched. Whatever opens writable keeps every later write across a
// reopen.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "engine/TraceLog.h"
#include "platform/SqliteStore.h"

namespace fs = std::filesystem;

namespace {

constexpr std::time_t kNow = 1704164645;  // names the moved-aside copy
const char* kAside = ".damaged-20240102-030405";

std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

[[noreturn]] void fault(const char* what, const tob::TraceLog& log) {
  std::fprintf(stderr, "store fuzzer: %s\n", what);
  for (const auto& line : log.lines()) std::fprintf(stderr, "  trace: %s\n", line.c_str());
  std::abort();
}

// One folder for the whole run, emptied before each input.
const fs::path& folder() {
  static const fs::path dir = [] {
    fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string tmpl = (base / "tobstore-fuzz-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    std::atexit([] { std::error_code ec; fs::remove_all(folder(), ec); });
    return fs::path(tmpl);
  }();
  return dir;
}

// The schema version in a database file's header (big-endian, at byte 60), or 0.
long headerVersion(const std::string& file) {
  if (file.size() < 64) return 0;
  std::uint32_t v = 0;
  for (std::size_t k = 60; k < 64; ++k) v = (v << 8) | static_cast<unsigned char>(file[k]);
  return static_cast<std::int32_t>(v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path& dir = folder();
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path(), ec);
  const fs::path db = dir / "tobrisen.db";
  const std::string input(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream out(db, std::ios::binary);
    out << input;
  }

  tob::TraceLog log;
  log.setSink([](const std::string&) {});
  auto clock = [] { return kNow; };
  std::map<std::string, tob::StoreValue> expected;
  {
    auto store = tob::SqliteStore::open(db.string(), log, clock);
    if (!store) fault("open gave no store", log);
    // What happened is read from the files, never from the trace, whose lines can quote any
    // text of the input (a table's name, say).
    const bool movedAside = fs::exists(db.string() + kAside);
    const bool newer = !movedAside && !store->persistent() && headerVersion(input) > tob::SqliteStore::kSchemaVersion;
    if (movedAside) {
      if (readBytes(db.string() + kAside) != input) fault("the moved-aside copy differs from the damaged file", log);
      if (!store->persistent()) fault("the fresh store in place of a damaged file cannot be written", log);
      if (!store->all().empty()) fault("the fresh store is not empty", log);
    } else if (!newer && !store->persistent()) {
      fault("a file that was neither moved aside nor newer is played in memory", log);
    }

    expected = store->all();
    store->read("saved");
    store->write("t1", true);
    store->write("saved", std::string("saved"));
    store->clear();
    store->write("t2", false);
    store->write("i3", std::string("text\nover two lines"));
    store->flush();
    store->write("h4", true);
    expected = {{"t2", false}, {"i3", std::string("text\nover two lines")}, {"h4", true}};
    if (store->all() != expected) fault("the store does not read back what was written", log);
    if (newer) {
      store.reset();
      if (readBytes(db) != input) fault("a file from a newer version was changed", log);
      return 0;
    }
  }

  tob::TraceLog again;
  again.setSink([](const std::string&) {});
  auto store = tob::SqliteStore::open(db.string(), again, clock);
  if (!store || !store->persistent()) fault("the store written last run cannot be opened again", again);
  if (again.contains("damaged")) fault("the store written last run is damaged", again);
  if (store->all() != expected) fault("writes were lost across a reopen", again);
  return 0;
}
