/*
 * Finds the host by casting the runtime's root clip, and copes with its absence: record then sets
 * the registry flag directly, and action gets a null store.
 */
#include "GameHost.h"

#include "engine/Runtime.h"
#include "state/Gamevar.h"

namespace tob::game {

GameHost* GameHost::of(const DisplayObject& o) {
  Runtime* rt = o.runtime();
  return rt ? dynamic_cast<GameHost*>(rt->root()) : nullptr;
}

void GameHost::record(const DisplayObject& from, const std::string& flag, bool value) {
  GameHost* host = of(from);
  if (SaveStore* store = host ? host->sharedA() : nullptr)
    store->set(flag, value);
  else
    Gamevar::flag(flag) = value;
}

SaveStore::Action GameHost::action(const DisplayObject& from) {
  GameHost* host = of(from);
  return SaveStore::Action(host ? host->sharedA() : nullptr);
}

}  // namespace tob::game
