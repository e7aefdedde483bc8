#pragma once
// A calm line at the foot of the screen while progress cannot reach the save file: at once when
// another copy of the game holds the file, and once a lock or a full disk has lasted a few
// seconds. It never takes a tap and never stops play; it goes away when the file catches up.
// Its timer also makes the store try again to write what waits in memory.
#include <memory>
#include <string>

#include "engine/DisplayObject.h"
#include "engine/KeyValueStore.h"
#include "engine/TextObject.h"

namespace tob::game {

class StoreNotice : public DisplayObject {
 public:
  static constexpr std::int64_t kCheckMs = 1000;
  // Centred at the foot of the scene (the game page's inventory takes the right 100 pixels).
  static constexpr double kX = 350, kY = 448;
  static constexpr double kBandH = 28;
  static constexpr int kPatienceChecks = 3;  // a lock shorter than this is never mentioned
  // The string-table keys of its two lines.
  static constexpr const char* kBehindKey = "notice.store_behind";
  static constexpr const char* kInUseKey = "notice.store_in_use";

  StoreNotice();
  std::string className() const override { return "StoreNotice"; }
  // Starts checking `store` (which must outlive the notice, or be detached first).
  void watch(KeyValueStore* store);
  // One check: retries the store and shows or hides the line. The timer calls it.
  void check();
  const std::string& text() const { return text_->text(); }

 private:
  void show(const std::string& key);  // in the game's language, re-read at every check
  KeyValueStore* store_ = nullptr;
  int behindChecks_ = 0;
  std::shared_ptr<TextObject> shadow_, text_;
  std::shared_ptr<DisplayObject> band_;
};

}  // namespace tob::game
