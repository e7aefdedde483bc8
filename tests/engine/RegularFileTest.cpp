// Whole files read only when they are regular files within their limit.
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/RegularFile.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

TEST(RegularFile, ReadsOnlyRegularFilesWithinTheLimit) {
  std::string tmpl = (fs::temp_directory_path() / "tob-file-XXXXXX").string();
  // mkdtemp writes the real name over the X's in place, so dir can be taken from tmpl only after
  // this call.
  ASSERT_TRUE(mkdtemp(tmpl.data()));
  const fs::path dir = tmpl;
  { std::ofstream(dir / "ten.txt") << "0123456789"; }
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0644), 0);  // reading it would wait for a writer
  // A link to itself never resolves, so this is a path that exists as a folder entry and still
  // can't be opened.
  fs::create_symlink(dir / "loop", dir / "loop");
  const struct {
    fs::path path;
    std::size_t limit;
    const char* error;  // empty: read
  } cases[] = {
      {dir / "ten.txt", 10, ""},
      {dir / "ten.txt", 9, "is 10 bytes, past the limit of 9 bytes"},
      {dir / "fifo", 100, "is not a regular file"},
      {"/dev/zero", 100, "is not a regular file"},
      {dir, 100, "is a folder"},
      {dir / "loop", 100, "cannot be read"},
      {dir / "absent", 100, "cannot be read (No such file"},
  };
  for (const auto& c : cases) {
    std::string error;
    auto bytes = tob::RegularFile::read(c.path.string(), c.limit, error);
    // The empty error marks the one case that reads: ten bytes with a limit of 10, so the limit
    // itself is allowed and 9 is one too few.
    if (!*c.error) {
      ASSERT_TRUE(bytes) << c.path << ": " << error;
      EXPECT_EQ(*bytes, "0123456789");
    } else {
      EXPECT_FALSE(bytes) << c.path;
      EXPECT_THAT(error, HasSubstr(c.error)) << c.path;
    }
  }
  fs::remove_all(dir);
}

TEST(RegularFile, SizesReadAsAPersonWritesThem) {
  EXPECT_EQ(tob::RegularFile::size(12), "12 bytes");
  // Units step by 1024: 340 << 10 is 348160 bytes, 4718592 / 1048576 is 4.5, and a whole number
  // such as 16 MB prints without a decimal.
  EXPECT_EQ(tob::RegularFile::size(340u << 10), "340 KB");
  EXPECT_EQ(tob::RegularFile::size(4718592), "4.5 MB");
  EXPECT_EQ(tob::RegularFile::size(16u << 20), "16 MB");
}

}  // namespace
