#pragma once
// The save store "tobrisen" as the game uses it: write-through of progress flags, the marker,
// save detection, clear for a new game, and restoring a saved game into the registry.
#include <memory>
#include <string>

#include "engine/KeyValueStore.h"

namespace tob::game {

using tob::KeyValueStore;
using tob::StoreValue;

class SaveStore {
 public:
  explicit SaveStore(std::unique_ptr<KeyValueStore> backend);

  // Sets the registry flag and stores the same value under its name.
  void set(const std::string& flag, bool value);
  // Stores a value without touching the registry.
  void write(const std::string& key, const StoreValue& value);

  // One action of the player (an item taken into the bag, an item used, a puzzle solved with
  // the items it takes): while an Action lives, the registry changes at once but the store's
  // writes wait, and when the outermost Action ends they are written together, so that a crash
  // never keeps half of an action (an item gone from the scene but not in the bag).
  class Action {
   public:
    explicit Action(SaveStore* store);
    ~Action();
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

   private:
    SaveStore* store_;
  };
  // The marker: "saved" = "saved", then flush.
  void markSaved();
  bool hasSave() const;  // the key "saved" is present
  void clear();
  void flush() { backend_->flush(); }
  // Copies t1..t60, i1..i60, h1..h70, win1..15, clickNum1..14, Clue1..10 and innerwindow1 from
  // the store into the registry; an absent key sets false.
  void restore() const;
  KeyValueStore& backend() { return *backend_; }

 private:
  std::unique_ptr<KeyValueStore> backend_;
  int actions_ = 0;        // Actions alive
  StoreEntries pending_;   // their writes, in order
};

}  // namespace tob::game
