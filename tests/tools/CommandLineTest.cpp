// The game binary against odd command lines and odd files: every refusal exits with its code and
// a message, before anything is made or touched (the player's data folder stays as it was).
#include <gmock/gmock.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Each test starts the game binary as a child process and judges it by its exit code and by what
// it wrote to stderr. The fixture gives each test a scratch folder with an empty home in it. The
// tests put scripts and damaged copies of the assets there, pass their paths to `run`, and compare
// the result. The expected codes are 2 for a refused command line or script, 1 for broken assets
// and 0 for a script that runs through.
extern char** environ;

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so the template has to be a writable string and holds the
    // real path afterwards.
    std::string tmpl = (fs::temp_directory_path() / "tob-cli-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(tmpl.data()));
    dir_ = tmpl;
    home_ = dir_ / "home";
    fs::create_directories(home_);
  }
  void TearDown() override {
    std::error_code ec;
    // remove_all deletes links without following them, so the shipped assets that `assetCopy`
    // links to survive this.
    fs::remove_all(dir_, ec);
  }

  struct Result {
    // Stays -1 when the game could not be started, which no real exit status can equal.
    int code = -1;
    std::string err;
  };
  // Runs the game with `args`, its home (and so its data folder) inside the test's folder.
  Result run(const std::vector<std::string>& args) {
    // This is the child's whole environment; nothing is inherited from the test run. The data
    // folder lies inside the home, so `homeUntouched` notices when the game creates it.
    std::vector<std::string> env{"HOME=" + home_.string(), "XDG_DATA_HOME=" + (home_ / "data").string(),
                                 "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
    // The pointers refer to strings in `args` and `env`, so both must stay unchanged until the
    // spawn. Both arrays end in a null pointer, as posix_spawn requires.
    std::vector<char*> argv{const_cast<char*>(TOBRISEN_BINARY)}, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string errFile = (dir_ / "stderr").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A file, unlike a pipe, cannot fill up and block the child while the parent waits for its
    // exit. Truncating it keeps the messages of an earlier run in the same test out of this
    // result.
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    Result r;
    if (posix_spawn(&pid, TOBRISEN_BINARY, &actions, nullptr, argv.data(), envp.data()) != 0) return r;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    waitpid(pid, &status, 0);
    // A death by signal becomes 128 plus its number: SIGSEGV (11) gives 139, so a crash never
    // matches an expected 0, 1 or 2.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(errFile);
    r.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return r;
  }

  std::string file(const std::string& name, const std::string& text) {
    fs::path p = dir_ / name;
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // a child opens it.
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }

  // A copy of the shipped assets (art, sounds and fonts are linked unless `files`).
  fs::path assetCopy(bool files = false) {
    // The folder name is fixed, so a caller in a loop must remove the copy before asking for the
    // next one.
    fs::path a = dir_ / "assets";
    fs::create_directories(a);
    const fs::path real = TOBRISEN_ASSETS;
    fs::copy(real / "manifest.json", a / "manifest.json");
    // Copied rather than linked, because tests add to or replace the library. Without the
    // recursive option only the files directly inside are copied.
    fs::copy(real / "library", a / "library");
    if (fs::exists(real / "strings")) fs::copy(real / "strings", a / "strings");
    for (const char* sub : {"art", "sounds", "fonts"}) {
      // A test that damages art, sounds or fonts must pass `files`: writing through a link would
      // change the shipped files.
      if (files) fs::copy(real / sub, a / sub);
      else fs::create_directory_symlink(real / sub, a / sub);
    }
    return a;
  }

  bool homeUntouched() const { return fs::is_empty(home_); }

  fs::path dir_, home_;
};

TEST_F(CommandLineTest, EmptyOrMissingValuesTouchNothing) {
  // A valid script, so that the cases using it can only be refused for their other option.
  const std::string script = file("a.tob", "wait 10\n");
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--headless", "--store", "", "--script", script}, "--store needs a value"},
      {{"--headless", "--script", ""}, "--script needs a value"},
      {{"--headless"}, "--headless needs --script FILE"},
      {{"--headless", "--script", "/dev/zero"}, "is not a regular file"},
      {{"--headless", "--script", dir_.string()}, "is a folder"},
      {{"--headless", "--script", (dir_ / "absent.tob").string()}, "cannot be read"},
      {{"--headless", "--script", script, "--write-log", (dir_ / "no/such/folder/w.log").string()},
       "cannot write the write log"},
  };
  for (const auto& c : cases) {
    Result r = run(c.args);
    EXPECT_EQ(r.code, 2) << c.message << ": " << r.err;
    EXPECT_THAT(r.err, HasSubstr(c.message));
    EXPECT_TRUE(homeUntouched()) << c.message;
  }
}

TEST_F(CommandLineTest, AScriptPastTheSizeLimitIsRefusedBeforeItIsRead) {
  const std::string big = (dir_ / "big.tob").string();
  { std::ofstream(big) << "wait 1\n"; }
  // 16 << 20 is 16777216 bytes, so the file is a single byte over the limit.
  fs::resize_file(big, (16u << 20) + 1);  // sparse: nothing is written
  Result r = run({"--headless", "--script", big});
  EXPECT_EQ(r.code, 2);
  EXPECT_THAT(r.err, HasSubstr("past the limit of 16 MB"));
}

TEST_F(CommandLineTest, AScriptWithAByteOrderMarkRuns) {
  // The mark sits directly before `wait`; if it were read as part of that word, the first command
  // would not be recognised. Exit code 0 also needs the `expect` to hold.
  const std::string script = file("bom.tob", "\xEF\xBB\xBFwait 7500\nexpect root.label start\n");
  Result r = run({"--headless", "--ads", "none", "--store", (dir_ / "s.db").string(), "--script", script,
                  "--out", dir_.string()});
  EXPECT_EQ(r.code, 0) << r.err;
}

TEST_F(CommandLineTest, BrokenAssetsAreAClearErrorNeverACrash) {
  const struct {
    const char* name;
    void (*damage)(const fs::path& assets);
    const char* message;
  } cases[] = {
      {"a loop of links in place of the library",
       [](const fs::path& a) {
         fs::remove_all(a / "library");
         // The link points at its own path, so resolving it never reaches a folder.
         fs::create_directory_symlink(a / "library", a / "library");
       },
       "cannot load the assets"},
      {"a FIFO in place of a library document",
       [](const fs::path& a) {
         // Opening a FIFO for reading blocks until a writer comes, and `run` waits without a time
         // limit, so a game that opened it would hang this test.
         fs::path doc = a / "library" / "zz-fifo.json";
         ASSERT_EQ(mkfifo(doc.c_str(), 0644), 0);
       },
       "is not a regular file"},
      {"a symbol that contains itself",
       [](const fs::path& a) {
         std::ofstream(a / "library" / "zz-cycle.json")
             << R"({ "symbols": { "Me": { "layers": [ { "items": [ { "name": "me", "symbol": "Me" } ] } ] } } })";
       },
       "'Me' -> 'Me'"},
  };
  for (const auto& c : cases) {
    fs::path a = assetCopy();
    c.damage(a);
    for (const char* mode : {"--check-assets", "--headless"}) {
      std::vector<std::string> args{mode, "--assets", a.string()};
      // Without a script, --headless is refused with code 2 before the assets matter.
      if (std::string(mode) == "--headless") {
        args.push_back("--script");
        args.push_back(file("a.tob", "wait 10\n"));
      }
      Result r = run(args);
      EXPECT_EQ(r.code, 1) << c.name << " " << mode << ": " << r.err;
      EXPECT_THAT(r.err, HasSubstr(c.message)) << c.name;
    }
    fs::remove_all(a);
  }
}

// --check-assets decodes every picture, sound and font: a damaged file is named, and a FIFO in
// a file's place is refused at once instead of holding up the check (or the game) for good.
TEST_F(CommandLineTest, CheckAssetsDecodesEveryFile) {
  // Keeps the first half, rounded down: 11 bytes become 5. The file is read completely first,
  // since reopening it with trunc empties it.
  auto cut = [](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::string b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.close();
    std::ofstream(p, std::ios::binary | std::ios::trunc) << b.substr(0, b.size() / 2);
  };
  const struct {
    // Both the path to damage and a text that the error must contain.
    const char* file;
    std::function<void(const fs::path&)> damage;
    const char* message;
  } cases[] = {
      {"art/backdrop.svg", [](const fs::path& p) { fs::remove(p); mkfifo(p.c_str(), 0644); }, "is not a regular file"},
      {"art/backdrop.svg", [](const fs::path& p) { std::ofstream(p) << "garbage, no picture"; }, "is not a whole SVG"},
      {"art/backdrop.svg", [](const fs::path& p) { std::ofstream(p, std::ios::trunc); }, "is not a whole SVG"},
      {"art/backdrop.svg", cut, "is not a whole SVG"},
      {"art/backdrop.svg",
       [](const fs::path& p) {
         std::ofstream out(p, std::ios::trunc);
         out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"480\">";
         // Each circle takes at least 43 bytes, so 30000 of them exceed 1.29 million bytes, past 1
         // MB (1048576). The SVG is otherwise well formed, which leaves its size as the reason for
         // refusal.
         for (int k = 0; k < 30000; ++k) out << "<circle cx=\"" << k % 800 << "\" cy=\"240\" r=\"9\" fill=\"#abc\"/>";
         out << "</svg>";
       },
       "past the limit of 1 MB"},
      {"sounds/itemcollect.wav", [](const fs::path& p) { std::ofstream(p, std::ios::trunc) << "RIFF garbage"; }, "is not a readable WAV"},
      {"sounds/itemcollect.wav", [](const fs::path& p) { std::ofstream(p, std::ios::trunc); }, "is not a readable WAV"},
      {"fonts/Comfortaa-Bold.ttf", [](const fs::path& p) { std::ofstream(p, std::ios::trunc); }, "is not a readable font"},
      {"fonts/Comfortaa-Bold.ttf", cut, "Comfortaa-Bold.ttf"},
  };
  for (const auto& c : cases) {
    // Real copies, because each case overwrites or replaces a file; a fresh set per case keeps one
    // damage from showing up in the next.
    fs::path a = assetCopy(true);
    c.damage(a / c.file);
    Result r = run({"--check-assets", "--assets", a.string()});
    EXPECT_EQ(r.code, 1) << c.file << ": " << c.message << ": " << r.err;
    EXPECT_THAT(r.err, HasSubstr(c.file)) << c.message;
    EXPECT_THAT(r.err, HasSubstr(c.message)) << c.file;
    fs::remove_all(a);
  }
}

}  // namespace
