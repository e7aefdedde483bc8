#pragma once
// The asset library: the manifest, symbols, art, sounds and fonts read from assets/.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "StringTable.h"
#include "Symbol.h"

namespace tob {

class ClassRegistry;

// A loading error; the message names the file and what is wrong.
struct AssetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct StageSettings {
  double width = 800, height = 480;
  int fps = 30;
  unsigned background = 0x000000;
};

class Library {
 public:
  // Reads `dir`/manifest.json, every `dir`/library/*.json and the string table
  // `dir`/strings/<code>.json of each language the manifest lists. Throws AssetError.
  static Library load(const std::string& dir);
  // Reads one library document (for tests): `name` stands for its file in messages.
  void addDocument(const std::string& json, const std::string& name);
  // Throws AssetError when a symbol contains itself, directly or through others (it could never be
  // built); the message names the chain. load() runs it once every document is read.
  void checkCycles() const;

  const std::string& dir() const { return dir_; }
  const StageSettings& stage() const { return stage_; }
  const std::string& rootSymbol() const { return root_; }
  const std::string& defaultFont() const { return font_; }

  const Symbol* symbol(const std::string& name) const;
  const Symbol* symbolOfClass(const std::string& className) const;  // the first symbol bound to it
  const ArtDef* art(const std::string& name) const;
  const std::map<std::string, Symbol>& symbols() const { return symbols_; }
  const std::map<std::string, ArtDef>& arts() const { return art_; }
  const std::map<std::string, std::string>& sounds() const { return sounds_; }  // name -> file
  const std::map<std::string, std::string>& fonts() const { return fonts_; }
  std::string path(const std::string& file) const { return dir_ + "/" + file; }
  const StringTable& strings() const { return strings_; }
  StringTable& strings() { return strings_; }

  // A data document named in the manifest's "data" table (name -> file under the assets), for
  // the game to read as it likes; null when the manifest names none, or when the file is missing
  // or holds no valid JSON (the reason is then among problems()).
  const nlohmann::json& data(const std::string& name) const;
  // Puts a data document in place (for tests).
  void setData(const std::string& name, nlohmann::json doc) { data_[name] = std::move(doc); }

  // Every missing symbol, art, sound or font reference, unknown class and out-of-range frame.
  // With string tables also every text key missing in a language and every text placed as
  // words rather than as a key.
  std::vector<std::string> problems(const ClassRegistry& classes, bool checkFiles = true) const;

 private:
  void parseSymbol(const std::string& name, const nlohmann::json& j, const std::string& file);

  std::string dir_;
  StageSettings stage_;
  std::string root_ = "AppRoot", font_ = "main";
  std::map<std::string, Symbol> symbols_;
  std::map<std::string, ArtDef> art_;
  std::map<std::string, std::string> sounds_, fonts_;
  std::map<std::string, std::string> definedIn_;
  StringTable strings_;
  std::map<std::string, nlohmann::json> data_;
  std::vector<std::string> dataProblems_;
};

unsigned parseColor(const std::string& s);
// A language code as the tables use it: two or three small letters ("en", "de").
bool isLanguageCode(const std::string& code);
// Whether a text holds a letter of any script (digits and signs alone hold none).
bool hasLetter(const std::string& text);

}  // namespace tob
