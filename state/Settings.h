#pragma once
// The player's settings, in their own store "tobrisen-settings" beside the save store: a new
// game clears the progress, never these. Each setting reads as its default (how the game is
// meant to be played) until the player changes it.
#include <map>
#include <memory>
#include <string>

#include "engine/KeyValueStore.h"

namespace tob::game {

class Settings {
 public:
  // Keys of the store.
  static constexpr const char* kSound = "effctsound";  // true: sound effects on (default true)
  static constexpr const char* kLang = "lang";          // the language's code; absent: the device's
  static constexpr const char* kShape = "shape";        // "fill" (default) or "keep"
  static constexpr const char* kIntroSeen = "introSeen";  // the intro was shown at a launch before

  // `backend` null: the settings live in memory.
  explicit Settings(std::unique_ptr<KeyValueStore> backend);

  bool sound() const;
  void setSound(bool on);
  std::string lang() const;  // "" until the player picks one
  void setLang(const std::string& code);
  // The picture keeps its own proportion (centred, the edges filled) instead of filling the screen.
  bool keepShape() const;
  void setKeepShape(bool keep);
  bool introSeen() const;
  void setIntroSeen();

  std::map<std::string, StoreValue> all() const { return backend_->all(); }
  void flush() { backend_->flush(); }

 private:
  bool flag(const char* key, bool otherwise) const;

  std::unique_ptr<KeyValueStore> backend_;
};

}  // namespace tob::game
