// Each layer of the source includes only what lies below it: engine/ knows neither SDL nor the
// game, platform/ nothing of the game, and nothing below app/ reaches up into it (the game finds
// the application through GameHost).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The include lines of `source` whose path (leading "../" and "./" taken off) begins with one of
// `forbidden`, as "LINE: PATH".
std::vector<std::string> forbiddenIncludes(const std::string& source, const std::vector<std::string>& forbidden) {
  static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
  std::vector<std::string> found;
  std::istringstream lines(source);
  std::string line;
  for (int n = 1; std::getline(lines, line); ++n) {
    std::smatch m;
    if (!std::regex_search(line, m, include)) continue;
    std::string path = m[1];
    while (path.rfind("../", 0) == 0 || path.rfind("./", 0) == 0) path.erase(0, path.find('/') + 1);
    for (const std::string& f : forbidden)
      if (path.rfind(f, 0) == 0) found.push_back(std::to_string(n) + ": " + path);
  }
  return found;
}

struct Layer {
  const char* folder;
  std::vector<std::string> forbidden;
};

const std::vector<std::string> kGame = {"app/", "platform/", "SDL"};
const Layer kLayers[] = {
    {"engine", {"app/", "state/", "game/", "scene/", "puzzles/", "platform/", "SDL"}},
    {"platform", {"app/", "state/", "game/", "scene/", "puzzles/"}},
    {"state", {"app/", "game/", "scene/", "puzzles/", "platform/", "SDL"}},
    {"game", kGame},
    {"scene", kGame},
    {"puzzles", kGame},
};

TEST(LayerIncludes, AnIncludeIsFoundWhereverItsPathLeadsAndOnlyOnAnIncludeLine) {
  const std::string source =
      "#include \"GameHost.h\"\n"
      "#include \"game/GameScreen.h\"\n"
      "#include \"app/AppRoot.h\"\n"
      "  #  include \"../app/Services.h\"\n"
      "#include <SDL2/SDL.h>\n"
      "// #include \"app/AppRoot.h\" (a comment)\n"
      "const char* s = \"app/AppRoot.h\";\n";
  EXPECT_EQ(forbiddenIncludes(source, kGame),
            (std::vector<std::string>{"3: app/AppRoot.h", "4: app/Services.h", "5: SDL2/SDL.h"}));
}

TEST(LayerIncludes, NoLayerIncludesALayerAboveIt) {
  for (const Layer& layer : kLayers) {
    SCOPED_TRACE(layer.folder);
    int files = 0;
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(fs::path(TOBRISEN_SOURCE) / layer.folder)) {
      std::string ext = entry.path().extension().string();
      if (ext != ".h" && ext != ".cpp") continue;
      ++files;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      for (const std::string& f : forbiddenIncludes(text.str(), layer.forbidden))
        found.push_back(std::string(layer.folder) + "/" + entry.path().filename().string() + ":" + f);
    }
    EXPECT_GT(files, 0);
    EXPECT_EQ(found, std::vector<std::string>{});
  }
}

}  // namespace
