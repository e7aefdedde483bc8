#include "Services.h"

#include "engine/MemoryStore.h"

#ifndef TOBRISEN_WALKTHROUGH_URL
#define TOBRISEN_WALKTHROUGH_URL "https://www.youtube.com/@tobrisen-games"
#endif

namespace tob::game {

Services& Services::get() {
  static Services s{[] { return std::make_unique<MemoryStore>(); }, [] {}, TOBRISEN_WALKTHROUGH_URL};
  return s;
}

}  // namespace tob::game
