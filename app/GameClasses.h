#pragma once
// Registers every clip class of the game under the class name its symbols use.
#include "engine/ClassRegistry.h"

namespace tob::game {

void registerGameClasses(ClassRegistry& classes);

}  // namespace tob::game
