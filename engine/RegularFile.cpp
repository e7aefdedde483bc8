/*
 * Reads a whole file into memory under a byte limit and words sizes for the messages. read() opens
 * the path first and checks type and size on the open descriptor, so the checks and the reading
 * concern the same file even if the path is replaced meanwhile. On failure it returns nullopt and
 * sets error to a phrase without the path; on success error is left untouched.
 */
#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace tob {

std::string RegularFile::size(std::size_t bytes) {
  auto one = [](double v, const char* unit) {
    char buf[32];
    // A decimal appears only below 10 and when the fraction is at least 0.05: 1536 bytes give "1.5
    // KB", 2048 give "2 KB".
    std::snprintf(buf, sizeof buf, v < 10 && std::fmod(v, 1) >= 0.05 ? "%.1f %s" : "%.0f %s", v, unit);
    return std::string(buf);
  };
  if (bytes >= (1u << 20)) return one(double(bytes) / (1u << 20), "MB");
  if (bytes >= (1u << 10)) return one(double(bytes) / (1u << 10), "KB");
  return std::to_string(bytes) + " bytes";
}

std::optional<std::string> RegularFile::read(const std::string& path, std::size_t maxBytes, std::string& error) {
  // Opening a FIFO for reading waits for a writer unless it is opened without blocking.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = std::string("cannot be read (") + std::strerror(errno) + ")";
    return std::nullopt;
  }
  // Closes the descriptor on every return below.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st{};
  if (::fstat(fd, &st) != 0) {
    error = std::string("cannot be read (") + std::strerror(errno) + ")";
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    error = S_ISDIR(st.st_mode) ? "is a folder, not a file" : "is not a regular file";
    return std::nullopt;
  }
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    error = "is " + size(static_cast<std::size_t>(st.st_size)) + ", past the limit of " + size(maxBytes);
    return std::nullopt;
  }
  std::string bytes;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    // A signal interrupted the call before it read anything, so it is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = std::string("cannot be read (") + std::strerror(errno) + ")";
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<std::size_t>(n));
    // A file that grows while it is read is held to the same limit.
    if (bytes.size() > maxBytes) {
      error = "is past the limit of " + size(maxBytes);
      return std::nullopt;
    }
  }
  return bytes;
}

}  // namespace tob
