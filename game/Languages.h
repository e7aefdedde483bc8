#pragma once
// The languages the player can choose in the menu (those the string tables offer), and the one
// place where a choice is applied to the texts on screen.
#include <string>
#include <vector>

namespace tob {
class Runtime;
}

namespace tob::game {

class Languages {
 public:
  // The codes of the string tables, the game's own first.
  static std::vector<std::string> offered(const Runtime& runtime);
  // The code after `code` in offered(), wrapping round.
  static std::string next(const Runtime& runtime, const std::string& code);
  // Shows the game's texts in `code` from now on.
  static void apply(Runtime& runtime, const std::string& code);
};

}  // namespace tob::game
