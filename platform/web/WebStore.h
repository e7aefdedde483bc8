#pragma once
// The save store of the browser version, on the page's localStorage: one entry per key, named
// "tobrisen:" + key (or another prefix: a script's run keeps its own), holding JSON `true`,
// `false` or a text. Every write is handed to the browser
// before it returns (localStorage is written synchronously; the browser puts it on disk).
// Storage that is switched off (private modes, blocked site data) or full keeps the values in
// memory and play goes on: the trace log says so once, later writes keep trying, and the first
// one that succeeds writes every value again. An entry that holds neither a Boolean nor a text
// is skipped with a trace line. Never throws.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/KeyValueStore.h"
#include "engine/TraceLog.h"

namespace tob {

class WebStore : public KeyValueStore {
 public:
  static constexpr std::string_view kPrefix = "tobrisen:";  // of every entry of the player's store

  // Reads the store's entries (those whose names start with `prefix`) from localStorage. `log`
  // must outlive the store.
  static std::unique_ptr<WebStore> open(TraceLog& log, std::string_view prefix = kPrefix);

  std::optional<StoreValue> read(const std::string& key) const override;
  void write(const std::string& key, const StoreValue& value) override;
  void clear() override;
  // Nothing waits: every write is already with the browser.
  void flush() override {}
  std::map<std::string, StoreValue> all() const override { return values_; }

  // Writes reach localStorage (false: it is switched off or full, and values live in memory).
  bool persistent() const { return available_ && !failing_; }

 private:
  WebStore(TraceLog& log, std::string_view prefix) : log_(log), prefix_(prefix) {}
  void load();
  bool put(const std::string& key, const StoreValue& value);  // false, with reason_, when refused
  bool removeOthers();  // removes the entries of keys that values_ does not hold
  bool writeAll();
  void failed();
  void recovered();

  TraceLog& log_;
  const std::string prefix_;                  // of every entry of this store
  std::map<std::string, StoreValue> values_;  // every value as the game last wrote it
  std::string reason_;                        // why the browser refused the last call
  bool available_ = false;  // localStorage could be read
  bool failing_ = false;    // a write was refused: localStorage lags behind values_
};

}  // namespace tob
