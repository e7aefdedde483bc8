#pragma once
// Reads a whole file that must be a regular file of at most a given size: a FIFO, a device or a
// folder in its place is refused at once (reading one would hang or never end), and so is a file
// past the size, before it is read.
#include <cstddef>
#include <optional>
#include <string>

namespace tob {

class RegularFile {
 public:
  // The bytes, or nothing with `error` saying why ("is not a regular file", "cannot be read (…)",
  // "is 4.5 MB, past the limit of 1 MB").
  static std::optional<std::string> read(const std::string& path, std::size_t maxBytes, std::string& error);
  // "1 MB", "340 KB", "12 bytes".
  static std::string size(std::size_t bytes);
};

}  // namespace tob
