/*
 * Checks that the save store keeps the flag registry and a key-value backend in step. Setting a
 * flag changes both, an action holds the backend writes until it ends, and restoring copies from
 * the backend to the registry. A recording backend keeps real values in memory and notes each
 * call, so the tests can compare contents as well as the number and order of writes. The registry
 * is static, so the fixture resets it around each test.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/MemoryStore.h"
#include <vector>

#include <gtest/gtest.h>

#include "state/Gamevar.h"
#include "state/SaveStore.h"

using tob::StoreValue;
using tob::game::Gamevar;
using tob::game::SaveStore;

namespace {

// A memory store that also records the calls made to it, in order.
struct RecordingStore : tob::MemoryStore {
  // Borrowed, not owned: the list belongs to the fixture and has to outlive this store.
  std::vector<std::string>* calls;
  explicit RecordingStore(std::vector<std::string>* c) : calls(c) {}
  void write(const std::string& k, const StoreValue& v) override {
    calls->push_back("write " + k);
    MemoryStore::write(k, v);
  }
  void writeMany(const tob::StoreEntries& entries) override {
    std::string line = "writeMany";
    for (const auto& [k, v] : entries) line += " " + k;
    calls->push_back(line);
    // The qualified call skips the override above, which would otherwise add a `write` line for
    // each key and hide that the keys came as one batch.
    for (const auto& [k, v] : entries) MemoryStore::write(k, v);
  }
  void clear() override {
    calls->push_back("clear");
    MemoryStore::clear();
  }
  // Memory has nothing to flush, so the call is only noted.
  void flush() override { calls->push_back("flush"); }
};

// `restore()` does not copy these five, which makes them the exceptions when the other family
// flags are expected to turn false.
bool isOneOfH71ToH75(const std::string& n) { return n == "h71" || n == "h72" || n == "h73" || n == "h74" || n == "h75"; }

class SaveStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { Gamevar::resets(); }
  void TearDown() override { Gamevar::resets(); }

  // The order of these three members matters. The initializer of `store` uses `calls` and fills in
  // `backend`, so both must be initialized before it. With `backend` declared last, its `nullptr`
  // would overwrite the pointer.
  std::vector<std::string> calls;
  RecordingStore* backend = nullptr;
  SaveStore store = [this] {
    auto b = std::make_unique<RecordingStore>(&calls);
    // Taken before the move, because afterwards the save store owns the object and `b` is empty.
    backend = b.get();
    return SaveStore(std::move(b));
  }();
};

TEST_F(SaveStoreTest, SetWritesTheRegistryAndTheStore) {
  store.set("h48", true);
  store.set("i7", true);
  store.set("i7", false);
  store.set("innerwindow1", true);
  EXPECT_TRUE(Gamevar::h(48));
  EXPECT_FALSE(Gamevar::i(7));
  EXPECT_TRUE(Gamevar::innerwindow1);
  // `i7` was set twice and the last value counts. A false flag stays in the store as a key holding
  // false, it is not removed.
  const std::map<std::string, StoreValue> expected{{"h48", true}, {"i7", false}, {"innerwindow1", true}};
  EXPECT_EQ(backend->all(), expected);
}

TEST_F(SaveStoreTest, AnActionChangesTheRegistryAtOnceAndWritesTheStoreOnceAtItsEnd) {
  {
    SaveStore::Action taking(&store);
    store.set("t44", true);
    {
      SaveStore::Action inner(&store);  // an action inside another belongs to it
      store.set("i44", true);
    }
    EXPECT_TRUE(Gamevar::t(44));
    EXPECT_TRUE(Gamevar::i(44));
    // The registry already shows both flags here, although the inner action has ended: only the
    // end of the outer one writes.
    EXPECT_TRUE(calls.empty());
  }
  // One batch, with the keys in the order they were set.
  EXPECT_EQ(calls, (std::vector<std::string>{"writeMany t44 i44"}));
  EXPECT_EQ(backend->read("i44"), std::optional<StoreValue>(true));
  store.set("h44", true);  // outside an action each write goes at once
  EXPECT_EQ(calls.back(), "write h44");
  { SaveStore::Action nothing(&store); }
  // Still the batch and the single write of `h44`: an action in which nothing was set does not
  // reach the backend.
  EXPECT_EQ(calls.size(), 2u);
}

// `innerwindow` is a flag of the registry but not a stored one, so `set` refuses it too. The name
// is checked before anything changes, as the empty call list and the unchanged flag show.
TEST_F(SaveStoreTest, ANameThatIsNoStoredFlagThrowsAndWritesNothing) {
  for (const char* name : {"h76", "t0", "x5", "win16click", "t05", "innerwindow", "saved", "palno", ""}) {
    EXPECT_THROW(store.set(name, true), std::logic_error) << name;
  }
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(Gamevar::innerwindow);
}

TEST_F(SaveStoreTest, MarkerIsTextThenFlushedAndClearRemovesEveryKey) {
  EXPECT_FALSE(store.hasSave());
  store.set("t3", true);
  EXPECT_FALSE(store.hasSave()) << "progress alone is no saved game";
  store.markSaved();
  EXPECT_TRUE(store.hasSave());
  EXPECT_EQ(backend->read("saved"), StoreValue(std::string("saved")));
  // The marker has to be written before the flush, or the flush would not cover it.
  EXPECT_EQ(calls, (std::vector<std::string>{"write t3", "write saved", "flush"}));

  store.clear();
  EXPECT_FALSE(store.hasSave());
  EXPECT_TRUE(backend->all().empty());
  EXPECT_TRUE(Gamevar::t(3)) << "clearing the store leaves the registry to the caller";
}

TEST_F(SaveStoreTest, OnlyTheMarkerRestoresAnAllFalseGameAndTouchesNothingElse) {
  // Everything starts out true, so a flag that `restore()` fails to overwrite shows up below.
  for (const auto& n : Gamevar::familyNames()) Gamevar::flag(n) = true;
  Gamevar::innerwindow = Gamevar::innerwindow1 = true;
  Gamevar::timeCount = 77;
  Gamevar::palno = 3;
  Gamevar::effctsound = false;
  Gamevar::WalkThrough_url = "walk";
  // The marker is the only key in the store, so each flag that is copied finds no value and must
  // become false.
  store.markSaved();

  store.restore();

  for (const auto& n : Gamevar::familyNames()) EXPECT_EQ(Gamevar::flag(n), isOneOfH71ToH75(n)) << n;
  EXPECT_FALSE(Gamevar::innerwindow1);
  // Not a stored flag, so it keeps the true it was given above, unlike `innerwindow1`.
  EXPECT_TRUE(Gamevar::innerwindow);
  EXPECT_EQ(Gamevar::timeCount, 77);
  EXPECT_EQ(Gamevar::palno, 3);
  EXPECT_FALSE(Gamevar::effctsound);
  EXPECT_EQ(Gamevar::WalkThrough_url, "walk");
  EXPECT_EQ(backend->all().size(), 1u) << "restore writes nothing";
}

TEST_F(SaveStoreTest, RestoreCopiesStoredValuesByName) {
  struct Case {
    const char* key;
    StoreValue stored;
    bool restored;
  } cases[] = {
      {"t20", true, true},                        // item 20 collected ...
      {"i20", false, false},                      // ... no longer held ...
      {"h20", true, true},                        // ... and used on its target
      {"i21", true, true},                        // held
      {"h70", true, true},                        // last used flag that is copied
      {"h71", true, false},                       // h71..h75 are not copied
      {"h75", true, false},                       //
      {"win15click", true, true},                 //
      {"clickNum14_Corrected", true, true},       //
      {"Clue10_Saw", true, true},                 //
      {"innerwindow1", true, true},               //
      {"t1", std::string("true"), false},         // text where a Boolean belongs reads as false
      {"i60", std::string("saved"), false},       //
  };
  // Written straight to the backend, because `store.set` would change the registry as well and
  // takes no text values.
  for (const auto& c : cases) backend->write(c.key, c.stored);
  backend->write("innerwindow", true);  // not a stored flag: ignored
  store.restore();
  for (const auto& c : cases) EXPECT_EQ(Gamevar::flag(c.key), c.restored) << c.key;
  EXPECT_FALSE(Gamevar::innerwindow);
  EXPECT_FALSE(Gamevar::t(2)) << "an absent key reads as false";
}

}  // namespace
