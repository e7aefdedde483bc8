#pragma once
// Where the game binary finds its assets when --assets is not given. An installed game looks
// only beside itself: assets/ in its own folder, then ../share/tobrisen/assets (the prefix it was
// installed under, wherever that prefix was moved). A binary in its build folder also finds the
// source tree's assets through the note that CMake writes beside it (kSourceNote); that note is
// never installed, so an installed copy never reads the tree it was built from.
#include <filesystem>
#include <optional>
#include <vector>

namespace tob {

class AssetFolder {
 public:
  static constexpr const char* kSourceNote = "tobrisen-source-assets.txt";

  // The folders looked at for a binary at `exe`, in order.
  static std::vector<std::filesystem::path> candidates(const std::filesystem::path& exe);
  // The first candidate that is a folder; nothing when there is none.
  static std::optional<std::filesystem::path> find(const std::filesystem::path& exe);
  // The running binary (/proc/self/exe, else argv[0] made absolute).
  static std::filesystem::path runningBinary(const char* argv0);
};

}  // namespace tob
