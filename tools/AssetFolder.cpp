/*
 * Turns the running binary's path into an ordered list of possible asset folders and picks the
 * first that is a directory; nothing is opened there, so an empty folder also counts.
 */
#include "AssetFolder.h"

#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace tob {

std::vector<fs::path> AssetFolder::candidates(const fs::path& exe) {
  fs::path dir = exe.parent_path();
  std::vector<fs::path> out = {dir / "assets", (dir / ".." / "share" / "tobrisen" / "assets").lexically_normal()};
  std::ifstream note(dir / kSourceNote);
  std::string line;
  if (note && std::getline(note, line) && !line.empty()) out.emplace_back(line);
  return out;
}

std::optional<fs::path> AssetFolder::find(const fs::path& exe) {
  // With an error code, a candidate that cannot be examined counts as no folder instead of
  // throwing.
  std::error_code ec;
  for (const fs::path& p : candidates(exe))
    if (fs::is_directory(p, ec)) return p;
  return std::nullopt;
}

fs::path AssetFolder::runningBinary(const char* argv0) {
  std::error_code ec;
  // Started from PATH (a menu, a terminal), argv[0] is only the binary's name.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) return exe;
  exe = fs::absolute(fs::path(argv0 ? argv0 : ""), ec);
  return ec ? fs::path() : exe;
}

}  // namespace tob
