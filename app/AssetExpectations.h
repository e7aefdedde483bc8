#pragma once
// What the game's code relies on in the assets, checked by `tobrisen --check-assets`: frame
// counts, labels and instance names of the game screen, its targets, triggers and puzzles,
// the inventory column, and that every swap puzzle starts unsolved and can be solved.
#include <string>
#include <vector>

#include "engine/ClassRegistry.h"
#include "engine/Library.h"

namespace tob::game {

class AssetExpectations {
 public:
  // Every unmet expectation, as a line naming the symbol or instance.
  static std::vector<std::string> check(const Library& library, const ClassRegistry& classes);
};

}  // namespace tob::game
