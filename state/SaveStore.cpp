/*
 * Passes writes to the backend, or queues them while an Action lives; the last Action to end sends
 * the queue in one writeMany(). set() goes from registry to store, restore() the other way. Reads
 * ask the backend alone, so queued writes are not yet visible to them.
 */
#include "SaveStore.h"

#include <stdexcept>

#include "Gamevar.h"
#include "engine/MemoryStore.h"

namespace tob::game {

namespace {
const std::string kMarker = "saved";

// h71..h75 are set by nothing and are left out of a restore.
bool restoredByContinue(const std::string& name) {
  if (name.size() != 3 || name[0] != 'h') return true;
  // With the length fixed at three, text order matches number order: "h70" passes, "h73" does not.
  return name < "h71" || name > "h75";
}
}  // namespace

SaveStore::SaveStore(std::unique_ptr<KeyValueStore> backend) : backend_(std::move(backend)) {
  if (!backend_) backend_ = std::make_unique<tob::MemoryStore>();
}

void SaveStore::set(const std::string& flag, bool value) {
  // The name is checked before anything is written, so that a wrong name never becomes a key.
  if (!Gamevar::isStored(flag)) throw std::logic_error("'" + flag + "' is no stored registry flag");
  Gamevar::flag(flag) = value;
  write(flag, value);
}

void SaveStore::write(const std::string& key, const StoreValue& value) {
  if (actions_ > 0)
    pending_.emplace_back(key, value);
  else
    backend_->write(key, value);
}

SaveStore::Action::Action(SaveStore* store) : store_(store) {
  if (store_) ++store_->actions_;
}

SaveStore::Action::~Action() {
  // An inner Action only lowers the count, say from 2 to 1, and leaves the queue to the outer one.
  if (!store_ || --store_->actions_ > 0 || store_->pending_.empty()) return;
  StoreEntries entries;
  entries.swap(store_->pending_);
  store_->backend_->writeMany(entries);
}

void SaveStore::markSaved() {
  // Goes straight to the backend, even while an Action is holding other writes back.
  backend_->write(kMarker, kMarker);
  backend_->flush();
}

bool SaveStore::hasSave() const { return backend_->read(kMarker).has_value(); }

void SaveStore::clear() { backend_->clear(); }

void SaveStore::restore() const {
  auto copy = [this](const std::string& name) {
    auto v = backend_->read(name);
    // A value of another type is treated like an absent key and sets the flag false.
    const bool* b = v ? std::get_if<bool>(&*v) : nullptr;
    Gamevar::flag(name) = b && *b;
  };
  for (const std::string& name : Gamevar::familyNames())
    if (restoredByContinue(name)) copy(name);
  copy("innerwindow1");
}

}  // namespace tob::game
